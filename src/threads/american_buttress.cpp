/*
 * Runs the American buttress thread window: Design lays out the external-thread page and the
 * internal-thread page, then connects the buttons and text-change handlers. Command2_Click on page
 * 0 turns an inch diameter and a threads-per-inch count into millimetre limits, a root flat and a
 * three-wire value. Command1_Click on page 1 does the same for the internal thread. Both take the
 * class tolerance from inch_buttress::AmericanTolerance with the diameter and the pitch 1/n, and
 * leave the deviation boxes untouched when it gives none. Text15_Change shows the best wire while
 * the count is typed; the other change handlers only round their own box.
 */
#include "threads/american_buttress.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/number_text.h"
#include "engineering/inch_buttress_tables.h"
#include "engineering/measuring_wires.h"
#include "forms/box_text.h"
#include "forms/caption_width.h"
#include "threads/thread_layout.h"

namespace qv {

namespace {

using thread_layout::Box;
using thread_layout::Note;
using thread_layout::Text;

// The window's text is 宋体 9 pt throughout: its boxes are 270 twips high.
constexpr double kPoints = 9;

// Tooltip shared by the two wire-choice labels beside txtd01.
const char* const kWireTip = "选择的实际三针直径要≥理论三针直径";

}  // namespace

void 美制锯齿形螺纹::Design() {
    Form("37.美制锯齿形螺纹(BUTT)", 6405, 6720);
    SSTab1.At(-30, 0, 6495, 6765).Tabs({"美制锯齿形螺纹外螺纹参数", "美制锯齿形螺纹内螺纹参数"}, 0).FontSize(kPoints);
    DesignExternalPage();
    DesignInternalPage();
    // Command1 is the internal page's "计 算", so it, not page 0's Command2, is the default button.
    SetDefaultButton(Command1);

    Command2.OnClick([this] { Command2_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Text15.OnChange([this] { Text15_Change(); }, {&Text16});
    t9.OnChange([this] { T9_Change(); }, {&t9});
    Text1.OnChange([this] { Text1_Change(); }, {&Text1});
    Text10.OnChange([this] { Text10_Change(); }, {&Text10});
    Text16.OnChange([this] { Text16_Change(); }, {&Text16});
}

void 美制锯齿形螺纹::DesignExternalPage() {
    Frame1.In(SSTab1, 0).At(270, 540, 3930, 795).Caption("三针直径计算").FontSize(kPoints);
    Text(lblExt[0], Frame1, 90, 390, "输入螺距");
    Box(Text15, Frame1, 870, 345, 560, 285);
    Text(lblExt[1], Frame1, 1455, 390, "牙/寸");
    Text(lblExt[2], Frame1, 1980, 390, "计算三针直径");
    Box(Text16, Frame1, 3120, 345, 720, 285);

    Frame3[1].In(SSTab1, 0).At(4260, 540, 1995, 795).Caption("命令").FontSize(kPoints);
    Command2.In(Frame3[1]).At(180, 300, 750, 360).Caption("计算").FontSize(kPoints);
    Command4.In(Frame3[1]).At(1065, 300, 750, 360).Caption("打印").FontSize(kPoints);

    Frame3[0].In(SSTab1, 0).At(270, 1590, 6000, 1065)
        .Caption("输入螺纹尺寸(承载牙侧角7°.非承载牙侧角45°)").FontSize(kPoints);
    Text(lblExt[3], Frame3[0], 90, 390, "公称直径D");
    Box(t1, Frame3[0], 960, 360, 600);
    Text(lblExt[4], Frame3[0], 1575, 390, "英寸");
    Text(lblExt[5], Frame3[0], 2010, 390, "螺距P");
    Box(t2, Frame3[0], 2520, 360, 510);
    Text(lblExt[6], Frame3[0], 3045, 390, "牙/寸");
    Text(lblExt[7], Frame3[0], 3570, 390, "选择实际三针").Tip(kWireTip);
    // The drop-down offers the measuring-wire sizes; Form_Load puts 0.118 in it.
    Box(txtd01, Frame3[0], 4710, 345, 1170, 300).Items(MeasuringWireItems());
    Text(lblExt[8], Frame3[0], 4200, 720, "实际三针≥理论三针").Tip(kWireTip);

    // Limits of size: each diameter with its two deviations, the upper one above; the boxes hold
    // magnitudes below the size ("-").
    Frame3[2].In(SSTab1, 0).At(240, 2760, 6000, 1545).Caption("外螺纹参数(美制锯齿形螺纹)(单位mm)").FontSize(kPoints);
    Op2A.In(Frame3[2]).At(1200, 300, 615, 255).Caption("2A").FontSize(kPoints);
    Op3A.In(Frame3[2]).At(2400, 300, 615, 255).Caption("3A").FontSize(kPoints).Checked();
    lnExt[0].In(Frame3[2]).From(0, 630, 6000, 630);
    lnExt[1].In(Frame3[2]).From(2010, 630, 2010, 1545);
    lnExt[2].In(Frame3[2]).From(4110, 630, 4110, 1545);
    Text(lblExt[9], Frame3[2], 90, 930, "大径");
    Box(t3, Frame3[2], 480, 900, 720);
    Text(lblExt[10], Frame3[2], 1230, 750, "-");
    Box(Text2, Frame3[2], 1350, 720, 600);
    Text(lblExt[11], Frame3[2], 1230, 1110, "-");
    Box(t5, Frame3[2], 1350, 1080, 600);
    Text(lblExt[12], Frame3[2], 2070, 930, "中径");
    Box(t6, Frame3[2], 2460, 900, 840);
    Text(lblExt[13], Frame3[2], 3330, 750, "-");
    Box(t7, Frame3[2], 3450, 720, 600);
    Text(lblExt[14], Frame3[2], 3330, 1110, "-");
    Box(t8, Frame3[2], 3450, 1080, 600);
    Text(lblExt[15], Frame3[2], 4170, 930, "小径≥");
    Box(t9, Frame3[2], 4770, 900, 960);

    Frame3[4].In(SSTab1, 0).At(240, 4620, 2625, 1485).Caption("外螺纹三针测量").FontSize(kPoints);
    Text(lblExt[16], Frame3[4], 360, 480, "M值");
    Box(t16, Frame3[4], 120, 780, 1020);
    Text(lblExt[17], Frame3[4], 1200, 600, "-");
    Box(t17, Frame3[4], 1320, 570, 840);
    Text(lblExt[18], Frame3[4], 1200, 1020, "-");
    Box(t18, Frame3[4], 1320, 990, 840);

    // One tooth: the 45° flank up to the crest, the crest, the 7° load flank down to the root, the
    // root and the next 45° flank; the centre line through the crest, marks over the root's ends
    // and a base line at root level.
    Frame2.In(SSTab1, 0).At(3450, 4620, 2775, 1515).Caption("螺纹牙形").FontSize(kPoints);
    // Indices 0 to 2 of lnExt are the rules of the limits frame, so the profile starts at 3 and
    // takes 3 to 11.
    int line = 3;
    // The crest is wide enough that the load flank passes right of Text10, not under it.
    lnExt[line++].In(Frame2).From(100, 1300, 850, 550);
    lnExt[line++].In(Frame2).From(850, 550, 1450, 550);
    // The load flank runs 92 across for 750 down, about 7°; the trailing flank before it ran 750
    // by 750, 45°, and the next one runs 600 by 600.
    lnExt[line++].In(Frame2).From(1450, 550, 1542, 1300);
    lnExt[line++].In(Frame2).From(1542, 1300, 2100, 1300);
    lnExt[line++].In(Frame2).From(2100, 1300, 2700, 700);
    // Centre line at x = 1150, halfway along the crest from 850 to 1450.
    lnExt[line++].In(Frame2).From(1150, 380, 1150, 1420);
    lnExt[line++].In(Frame2).From(1542, 1240, 1542, 700);
    lnExt[line++].In(Frame2).From(2100, 1240, 2100, 700);
    lnExt[line++].In(Frame2).From(900, 1300, 1542, 1300);
    // Text10 spans 870 to 1430, inside the crest; Text1 spans 1576 to 2066, between the root marks
    // at 1542 and 2100.
    Box(Text10, Frame2, 870, 840, 560);
    Box(Text1, Frame2, 1576, 840, 490);
}

void 美制锯齿形螺纹::DesignInternalPage() {
    Frame3[5].In(SSTab1, 1).At(630, 1020, 4845, 1725).Caption("输入尺寸(承载牙侧角7°.非承载牙侧角45°)").FontSize(kPoints);
    Text(lblInt[0], Frame3[5], 150, 480, "公称直径D");
    Box(Text3, Frame3[5], 1020, 450, 720);
    Text(lblInt[1], Frame3[5], 1770, 480, "英寸");
    Text(lblInt[2], Frame3[5], 2280, 480, "螺距");
    Box(Text4, Frame3[5], 2700, 450, 600);
    Text(lblInt[3], Frame3[5], 3330, 480, "牙/寸");
    Command1.In(Frame3[5]).At(1000, 1050, 1100, 420).Caption("计 算").FontSize(kPoints);
    Command3.In(Frame3[5]).At(2800, 1050, 1100, 420).Caption("打 印").FontSize(kPoints);

    // Limits of size: each diameter under its name; the tolerance after "+", "0" the lower deviation.
    Frame3[3].In(SSTab1, 1).At(600, 3270, 4875, 2220).Caption("内螺纹参数(单位mm)").FontSize(kPoints);
    // 2B starts checked here, while page 0 starts on 3A.
    Op2B.In(Frame3[3]).At(1200, 330, 615, 255).Caption("2B").FontSize(kPoints).Checked();
    Op3B.In(Frame3[3]).At(2400, 330, 615, 255).Caption("3B").FontSize(kPoints);
    lnInt[0].In(Frame3[3]).From(0, 720, 4875, 720);
    lnInt[1].In(Frame3[3]).From(1110, 720, 1110, 2220);
    lnInt[2].In(Frame3[3]).From(3110, 720, 3110, 2220);
    Text(lblInt[4], Frame3[3], 270, 960, "大径≥");
    Box(Text5, Frame3[3], 120, 1260, 900);
    Text(lblInt[5], Frame3[3], 1500, 960, "中径");
    Box(Text6, Frame3[3], 1180, 1260, 1000);
    Text(lblInt[6], Frame3[3], 2210, 1140, "+");
    Box(Text9, Frame3[3], 2340, 1110, 690);
    Text(lblInt[7], Frame3[3], 2610, 1470, "0");
    Text(lblInt[8], Frame3[3], 3420, 960, "小径");
    Box(Text7, Frame3[3], 3170, 1260, 840);
    Text(lblInt[9], Frame3[3], 4030, 1140, "+");
    Box(Text8, Frame3[3], 4150, 1110, 660);
    Text(lblInt[10], Frame3[3], 4410, 1470, "0");
}

void 美制锯齿形螺纹::Form_Load() { txtd01.SetText("0.118"); }

// "计算" of the external thread: every size in mm from the inch size; the deviations of the class.
void 美制锯齿形螺纹::Command2_Click() {
    // For d = 2 and n = 8, P = 0.125 in, the example used in the steps below.
    const double d = Number(t1);
    const double P = 1 / Number(t2);  // pitch, inches
    t3.SetText(PlainText(d * 25.4));
    // Pitch diameter d − 0.6P: 2 − 0.075 = 1.925 in, 48.895 mm.
    t6.SetText(PlainText((d - P * 0.6) * 25.4));
    // Smallest minor diameter d − 1.32542P: 1.83432 in, 46.592 mm once T9_Change rounds the box to
    // three decimals.
    t9.SetText(PlainText((d - P * 1.32542) * 25.4));
    // 0.3P = 0.0375 in, 0.9525 mm; Text10_Change and Text1_Change round these two boxes to two
    // decimals, giving 0.95 and, for the root flat 0.0928P = 0.0116 in, 0.29.
    Text10.SetText(PlainText(P * 0.6 / 2 * 25.4));
    Text1.SetText(PlainText(P * 0.0928 * 25.4));
    // Reads the pitch diameter back from t6, so it has to come after t6 is written. M = E +
    // 3.1569W − 0.8906P in mm: with W = 0.118, 48.895 + 0.3725 − 2.8277 = 46.440.
    t16.SetText(PlainText(Number(t6) + Number(txtd01) * 3.1569 - P * 0.8906 * 25.4));

    // Both deviations sit 0.6667 T below the size, the lower one a further T (2A) or 0.6667 T (3A).
    if (Op2A.IsChecked()) {
        // Without a tolerance for this diameter and pitch, Text2 and t5 keep their earlier text,
        // which the copies below still pass on.
        if (std::optional<double> T = inch_buttress::AmericanTolerance(Number(t1), 1 / Number(t2))) {
            // With T = 0.006 in, the upper deviation is 0.1016 mm and the 2A lower one 0.1016 +
            // 0.1524 = 0.2540 mm; 3A gives 0.1016 + 0.1016 = 0.2032 mm.
            Text2.SetText(PlainText(*T * 0.6667 * 25.4));
            t5.SetText(PlainText(Number(Text2) + *T * 25.4));
        }
    }
    if (Op3A.IsChecked()) {
        if (std::optional<double> T = inch_buttress::AmericanTolerance(Number(t1), 1 / Number(t2))) {
            Text2.SetText(PlainText(*T * 0.6667 * 25.4));
            t5.SetText(PlainText(Number(Text2) + *T * 25.4 * 0.6667));
        }
    }
    // The pitch-diameter and M deviations repeat the major diameter's, copied before rounding.
    t7.SetText(Text2.GetText());
    t17.SetText(Text2.GetText());
    t8.SetText(t5.GetText());
    t18.SetText(t5.GetText());

    // Only these boxes are rounded here; t3 and t6 keep the full text PlainText gives.
    for (Control* box : {&Text2, &t16, &t17, &t18, &t5, &t7, &t8}) Reformat(*box, "0.000");
}

// "计 算" of the internal thread: sizes in mm, the class tolerance in inches turned into mm.
void 美制锯齿形螺纹::Command1_Click() {
    const double D = Number(Text3);
    const double n = Number(Text4);
    // Smallest major diameter D + 0.12542/n: for D = 2, n = 8, 2.01568 in, 51.198 mm; pitch and
    // minor diameter give 48.895 mm and 46.990 mm.
    Text5.SetText(PlainText((D + 0.12542 / n) * 25.4));
    Text6.SetText(PlainText((D - 0.6 / n) * 25.4));
    Text7.SetText(PlainText((D - 1.2 / n) * 25.4));

    // matched keeps a missing tolerance from reconverting text that is already in mm: without it,
    // Text8 and Text9 would be multiplied by 25.4 a second time.
    bool matched = false;
    if (Op2B.IsChecked()) {
        if (std::optional<double> T = inch_buttress::AmericanTolerance(Number(Text3), 1 / Number(Text4))) {
            // Text8 holds inches until the conversion below; 3B takes 0.6667 of the 2B value.
            Text8.SetText(PlainText(*T));
            matched = true;
        }
    }
    if (Op3B.IsChecked()) {
        if (std::optional<double> T = inch_buttress::AmericanTolerance(Number(Text3), 1 / Number(Text4))) {
            Text8.SetText(PlainText(*T * 0.6667));
            matched = true;
        }
    }
    // The pitch-diameter tolerance is shown equal to the minor-diameter one.
    if (matched) Text9.SetText(Text8.GetText());

    // Text5 is the only size rounded; Text6 and Text7 keep their full text.
    Reformat(Text5, "0.000");
    if (matched) {
        // T = 0.006 in becomes 0.152 mm in both boxes.
        Text8.SetText(Format(Number(Text8) * 25.4, "0.000"));
        Text9.SetText(Format(Number(Text9) * 25.4, "0.000"));
    }
}

// The best wire of the 45°/7° profile for the thread count being typed: 0.6143 P in mm.
void 美制锯齿形螺纹::Text15_Change() {
    const double n = Number(Text15);
    // A count of 0 clears the box rather than dividing by it.
    if (n == 0) {
        Text16.SetText("");
        return;
    }
    // n = 8: 0.125 × 0.6143 = 0.07679 in, 1.9504 mm, which Text16_Change rounds to 1.950.
    Text16.SetText(PlainText(1 / n * 0.6143 * 25.4));
}

void 美制锯齿形螺纹::T9_Change() { Reformat(t9, "0.000"); }
void 美制锯齿形螺纹::Text1_Change() { Reformat(Text1, "0.00"); }
void 美制锯齿形螺纹::Text10_Change() { Reformat(Text10, "0.00"); }
void 美制锯齿形螺纹::Text16_Change() { Reformat(Text16, "0.000"); }

// Both print buttons do the same.
void 美制锯齿形螺纹::Command4_Click() { PrintForm(); }
void 美制锯齿形螺纹::Command3_Click() { PrintForm(); }

QV_REGISTER_WINDOW(美制锯齿形螺纹)

}  // namespace qv
