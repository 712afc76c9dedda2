#include "threads/three_wire.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/large_lead_angle_wire.h"
#include "engineering/measuring_wires.h"
#include "forms/box_text.h"
#include "forms/caption_width.h"
#include "threads/thread_layout.h"

namespace qv {

namespace {

using thread_layout::Box;
using thread_layout::Note;
using thread_layout::Text;

// π of every page of this window.
constexpr double kPi = 3.1415926;

// The window's text is 宋体 9 pt; its boxes are 270 twips high.
constexpr double kPoints = 9;

const char* const kWireTip = "选择的实际三针直径要≥理论三针直径";
const char* const kAsk = "请输入参数";

Control& Button(Control& button, Control& frame, int left, int top, int width, std::string caption) {
    return button.In(frame).At(left, top, width, 330).Caption(std::move(caption)).FontSize(kPoints);
}

// The half flank angle in radians, ((a / 2) × π) / 180.
double HalfAngle(double flankAngle) { return ((flankAngle / 2) * kPi) / 180; }

// The wire and pitch factors of M = d2 + k1 W − k2 P for a flank angle, each rounded as the page
// shows it before M is formed: k1 = 1 / sin + 1 through `k1Pattern`, k2 = 0.5 / tan through "0.000".
struct WireFactors {
    double k1, k2;
};
WireFactors Factors(double flankAngle, std::string_view k1Pattern) {
    const double theta = HalfAngle(flankAngle);
    const double s = std::sin(theta), t = std::tan(theta);
    return {StrictNumber(Format(1 / s + 1, k1Pattern)), StrictNumber(Format((1 / t) * 0.5, "0.000"))};
}

}  // namespace

void 通用三针测量M值::Design() {
    Form("8.通用三针测量M值", 4920, 5265);
    SSTab1.At(0, 0, 4965, 5325).Tabs({"螺距：mm/牙", "螺距：牙/英寸", "多线大螺旋角螺纹"}, 2).FontSize(kPoints);
    DesignMillimetrePage();
    DesignInchPage();
    DesignMultiStartPage();

    Command3.OnClick([this] { Command3_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    sz3.OnChange([this] { Sz3_Change(); }, {&sz3});
    sz8.OnChange([this] { Sz8_Change(); }, {&sz8});
    Command6.OnClick([this] { Command6_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    sz30.OnChange([this] { Sz30_Change(); }, {&sz30});
    sz80.OnChange([this] { Sz80_Change(); }, {&sz80});
    Command9.OnClick([this] { Command9_Click(); });
    Command101.OnClick([this] { Command101_Click(); });
    Command7.OnClick([this] { Command7_Click(); });
    Text8.OnChange([this] { Text8_Change(); }, {&Text8});
}

// ---------------------------------------------------------------------------- layout

namespace {

// The best-wire frame of a page: pitch and flank angle on the left, one above the other with
// their units; the best wire at the upper right with "显示" below it; the wire hint at the bottom.
struct BestWireControls {
    Control &frame, &pitch, &angle, &wire, &show;
    ControlArray<Label>& labels;
    int firstLabel;
    const char* pitchUnit;
};
void DesignBestWireFrame(const BestWireControls& c, Control& tab, int page, int left, int top) {
    c.frame.In(tab, page).At(left, top, 4335, 1320).Caption("三针直径计算").FontSize(kPoints);
    int i = c.firstLabel;
    Text(c.labels[i++], c.frame, 90, 315, "输入螺距");
    Box(c.pitch, c.frame, 1410, 285, 570);
    Text(c.labels[i++], c.frame, 2010, 315, c.pitchUnit);
    Text(c.labels[i++], c.frame, 90, 675, "输入螺纹牙形角");
    Box(c.angle, c.frame, 1410, 645, 570);
    Text(c.labels[i++], c.frame, 2010, 675, "°");
    Text(c.labels[i++], c.frame, 90, 1005, "实际三针≥理论三针").Tip(kWireTip);
    Text(c.labels[i++], c.frame, 2790, 255, "显示理论三针直径");
    Box(c.wire, c.frame, 2880, 555, 1170);
    Button(c.show, c.frame, 3120, 915, 690, "显示");
}

// The M frame of pages 0 and 1: pitch and flank angle on the left, the wire and the pitch
// diameter on the right under their labels, and a row of print, "显示M值" and the M value.
struct MValueControls {
    Control &frame, &pitch, &angle, &wire, &d2, &m, &show, &print;
    ControlArray<Label>& labels;
    int firstLabel;
    const char* pitchUnit;
};
void DesignMValueFrame(const MValueControls& c, Control& tab, int page) {
    c.frame.In(tab, page).At(315, 2025, 4335, 1770).Caption("三针测量M值计算").FontSize(kPoints);
    int i = c.firstLabel;
    Text(c.labels[i++], c.frame, 2790, 255, "输入实际三针直径");
    Box(c.wire, c.frame, 2880, 525, 1170, 300).Items(MeasuringWireItems()).Text("0.118");
    Text(c.labels[i++], c.frame, 90, 570, "输入螺距");
    Box(c.pitch, c.frame, 1410, 540, 570);
    Text(c.labels[i++], c.frame, 2010, 570, c.pitchUnit);
    Text(c.labels[i++], c.frame, 2790, 870, "输入外螺纹中径值");
    Text(c.labels[i++], c.frame, 90, 1170, "输入螺纹牙形角");
    Box(c.angle, c.frame, 1410, 1140, 570);
    Text(c.labels[i++], c.frame, 2010, 1170, "°");
    Box(c.d2, c.frame, 2880, 1140, 1170);
    Button(c.print, c.frame, 90, 1455, 735, "打 印");
    Button(c.show, c.frame, 915, 1455, 945, "显示M值");
    Box(c.m, c.frame, 2880, 1485, 1170);
    Text(c.labels[i++], c.frame, 4080, 1500, "mm");
}

}  // namespace

void 通用三针测量M值::DesignMillimetrePage() {
    DesignBestWireFrame({Frame1, sz1, sz2, sz3, Command3, lblMm, 0, "mm/牙"}, SSTab1, 0, 315, 585);
    DesignMValueFrame({Frame2, sz4, sz5, d01, sz7, sz8, Command2, Command1, lblMm, 6, "mm/牙"}, SSTab1, 0);
    lblMm[13].In(SSTab1, 0).At(375, 3975, 4215, 435).FontSize(kPoints)
        .Caption("  1. 此程序适用于所有螺纹的三针测量.如牙形角15°、30°等螺纹.单位:mm");
    lblMm[14].In(SSTab1, 0).At(495, 4635, 2805, 315).FontSize(kPoints).Caption(" 2. M值公差等于外螺纹中径公差");
}

void 通用三针测量M值::DesignInchPage() {
    DesignBestWireFrame({Frame3, sz10, sz20, sz30, Command6, lblTpi, 0, "牙/英寸"}, SSTab1, 1, 315, 585);
    DesignMValueFrame({Frame4, sz40, sz50, Combo1, sz70, sz80, Command5, Command4, lblTpi, 6, "牙/英寸"}, SSTab1, 1);
    lblTpi[13].In(SSTab1, 1).At(315, 4005, 4215, 435).FontSize(kPoints)
        .Caption("  1. 此程序适用于所有螺纹的三针测量.如牙形角15°、30°等螺纹.单位:mm");
    lblTpi[14].In(SSTab1, 1).At(435, 4665, 2835, 315).FontSize(kPoints).Caption(" 2. M值公差等于外螺纹中径公差");
}

void 通用三针测量M值::DesignMultiStartPage() {
    DesignBestWireFrame({Frame5, Text6, Text7, Text8, Command9, lblLead, 0, "mm/牙"}, SSTab1, 2, 240, 480);

    // Inputs one under the other, each after its label; "显示M值" beside the starts; under a rule
    // the lead angle and M.
    Frame6.In(SSTab1, 2).At(210, 1980, 4335, 2685).Caption("多线螺纹、大螺旋角螺纹三针测量M值计算").FontSize(kPoints);
    Text(lblLead[6], Frame6, 90, 345, "输入外螺纹中径值");
    Box(txtd2, Frame6, 1620, 315, 840);
    Text(lblLead[7], Frame6, 90, 705, "螺距");
    Box(txtt, Frame6, 1620, 675, 840);
    Text(lblLead[8], Frame6, 2490, 705, "mm/牙(英寸的要换算)");
    Text(lblLead[9], Frame6, 90, 1065, "输入牙形角");
    Box(txtr, Frame6, 1620, 1035, 840);
    Text(lblLead[10], Frame6, 2490, 1065, "°");
    Text(lblLead[11], Frame6, 90, 1425, "输入实际三针直径");
    Box(txtd0, Frame6, 1620, 1380, 1170, 300).Items(MeasuringWireItems()).Text("0.118");
    Text(lblLead[12], Frame6, 90, 1785, "输入线数");
    Box(txtn, Frame6, 1620, 1755, 840).Text("1");
    Button(Command101, Frame6, 2940, 1725, 1110, "显示M值");
    Line1.In(Frame6).From(90, 2160, 4245, 2160);
    Text(lblLead[13], Frame6, 90, 2325, "螺纹升角");
    Box(Text101, Frame6, 900, 2295, 1050);
    Text(lblLead[14], Frame6, 2250, 2325, "M值");
    Box(txtm, Frame6, 2700, 2295, 1350);

    lblLead[15].In(SSTab1, 2).At(300, 4800, 3075, 315).FontSize(kPoints).Caption("注:螺旋角≥3°要用此软件计算.");
    Command7.In(SSTab1, 2).At(3630, 4770, 645, 315).Caption("举例").FontSize(kPoints);
}

// ---------------------------------------------------------------------------- page 0

// The best wire for a pitch in millimetres.
void 通用三针测量M值::Command3_Click() {
    if (!CheckNumbers({{&sz1, kAsk}, {&sz2, kAsk}})) return;
    const double P = Number(sz1);
    const double a = Number(sz2);
    sz3.SetText(PlainText(BestWire(P, a, kPi)));
}

// M over the chosen wire: M = (d2 + W k1) − P k2, k1 to four decimals on this page.
void 通用三针测量M值::Command2_Click() {
    if (!CheckNumbers({{&sz7, kAsk}, {&sz5, kAsk}, {&sz4, kAsk}})) return;
    const double a = Number(sz5);
    if (a == 0) throw InputFault("no wire seats on a flank angle of 0");
    const WireFactors k = Factors(a, "0.0000");
    const double d2 = Number(sz7), W = Number(d01), P = Number(sz4);
    sz8.SetText(PlainText((d2 + W * k.k1) - P * k.k2));
}

void 通用三针测量M值::Command1_Click() { PrintForm(); }
void 通用三针测量M值::Sz3_Change() { Reformat(sz3, "0.000"); }
void 通用三针测量M值::Sz8_Change() { Reformat(sz8, "0.000"); }

// ---------------------------------------------------------------------------- page 1

// The best wire for a pitch in threads per inch, the pitch 25.4 / n formed first.
void 通用三针测量M值::Command6_Click() {
    if (!CheckNumbers({{&sz10, kAsk}, {&sz20, kAsk}})) return;
    const double n = Number(sz10);
    const double a = Number(sz20);
    if (n == 0) throw InputFault("no pitch at 0 threads per inch");
    sz30.SetText(PlainText(BestWire(25.4 / n, a, kPi)));
}

// M over the chosen wire with the pitch 25.4 / n; k1 to three decimals on this page.
void 通用三针测量M值::Command5_Click() {
    if (!CheckNumbers({{&sz70, kAsk}, {&sz50, kAsk}, {&sz40, kAsk}})) return;
    const double a = Number(sz50);
    if (a == 0) throw InputFault("no wire seats on a flank angle of 0");
    const WireFactors k = Factors(a, "0.000");
    const double n = Number(sz40);
    if (n == 0) throw InputFault("no pitch at 0 threads per inch");
    const double d2 = Number(sz70), W = Number(Combo1);
    sz80.SetText(PlainText((d2 + W * k.k1) - (25.4 / n) * k.k2));
}

void 通用三针测量M值::Command4_Click() { PrintForm(); }
void 通用三针测量M值::Sz30_Change() { Reformat(sz30, "0.000"); }
void 通用三针测量M值::Sz80_Change() { Reformat(sz80, "0.000"); }

// ---------------------------------------------------------------------------- page 2

void 通用三针测量M值::Command9_Click() {
    if (!CheckNumbers({{&Text6, kAsk}, {&Text7, kAsk}})) return;
    const double P = Number(Text6);
    const double a = Number(Text7);
    Text8.SetText(PlainText(BestWire(P, a, kPi)));
}

// M of a multi-start or large-helix thread by the large-lead-angle method (one correction of the
// wire's contact radius for the helix), and the lead angle. An empty or unreadable wire counts as 0.
void 通用三针测量M值::Command101_Click() {
    if (!CheckNumbers({{&txtd2, kAsk}, {&txtt, kAsk}, {&txtr, kAsk}, {&txtn, kAsk}})) return;
    const double P = LenientNumber(txtt.GetText());
    const double n = LenientNumber(txtn.GetText());
    const double d2 = LenientNumber(txtd2.GetText());
    const double W = LenientNumber(txtd0.GetText());
    const double a = LenientNumber(txtr.GetText());
    // The method divides by the lead, the sine and tangent of the half angle, and the lead angle
    // by the pitch diameter.
    if (n == 0 || P == 0 || d2 == 0 || a == 0) throw InputFault("no helix to measure over");
    const HalfFlankAngle beta = RoundedHalfFlankAngle(a, kPi);
    const double M = LargeLeadAngleWireMethod(d2, P, n, W, beta, kPi, WireAxialPrecision::Single).M;
    txtm.SetText(Format(M, "0.000"));
    const double leadAngle = (std::atan((P * n) / (kPi * d2)) * 180) / kPi;
    Text101.SetText(Format(leadAngle, "0.000"));
}

void 通用三针测量M值::Command7_Click() { OpenWindow("多头螺纹三针测量计算举例"); }
void 通用三针测量M值::Text8_Change() { Reformat(Text8, "0.000"); }

QV_REGISTER_WINDOW(通用三针测量M值)

}  // namespace qv
