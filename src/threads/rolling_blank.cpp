#include "threads/rolling_blank.h"

#include <optional>
#include <string>

#include "common/fault.h"
#include "engineering/metric_thread_tables.h"
#include "common/number_text.h"
#include "forms/box_text.h"
#include "forms/place.h"

namespace qv {

namespace {

using place9::Place;

// The window's text is 宋体 9 pt throughout.
constexpr double kPoints = 9;
// Text boxes, and the drop-downs of the metric page, on light blue-violet.
constexpr Rgb kBoxBack = colors::LightBlue;
const char* const kFormulaPicture = "assets/threads/rolling_blank_rule.svg";
const char* const kNoThread = "螺纹无参数";

// x written with a pattern and read back.
double Rounded(double x, std::string_view pattern) { return StrictNumber(Format(x, pattern)); }

// The diameter the pitch-diameter tolerance formula uses for d, in single precision: the mean of
// d's diameter step, and the last step's mean 252.784 for every d above 180, since the blank is
// estimated with the formula alone where the standard has no rows (above 355).
float RollingDiameterStepMean(double d) {
    if (d > 180) return 252.784f;
    return ToSingle(metric::DiameterStepMean(d));
}

}  // namespace

void 搓滚丝毛坯直径::Design() {
    Form("32.搓滚丝毛坯直径", 5505, 5250);
    SSTab1.At(0, 0, 5505, 5265)
        .Tabs({"米制普通螺纹-适用非标计算", "美制统一螺纹-适用非标计算"}, 1)
        .FontSize(kPoints);
    DesignMetricPage();
    DesignUnifiedPage();

    Command3.OnClick([this] { Command3_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Text3.OnChange([this] { Text3_Change(); }, {&Text3});
    Text10.OnChange([this] { Text10_Change(); }, {&Text10});
    Text12.OnChange([this] { Text12_Change(); }, {&Text12});
}

// ---------------------------------------------------------------------------- page 0

void 搓滚丝毛坯直径::DesignMetricPage() {
    Place(Frame3[9], SSTab1, 0, 450, 510, 4635, 1350).Caption("输入螺纹参数(单位:mm)");
    Place(lblMD[29], Frame3[9], 210, 450, 795, 225).Caption("公称直径");
    Place(txtd, Frame3[9], 1020, 390, 675, 330).Back(kBoxBack);
    Place(lblMD[30], Frame3[9], 1800, 450, 405, 225).Caption("螺距");
    Place(txte, Frame3[9], 2340, 330, 945, 360).Back(kBoxBack);
    Place(Combo1, Frame3[9], 3480, 330, 855, 360)
        .Items(metric::ItemTexts(metric::ToleranceClassLists::CheckPlugGrades))
        .Back(kBoxBack);
    Place(lblMD[0], Frame3[9], 300, 960, 1935, 225).Caption("螺纹单边镀层厚度(mm)");
    Place(Text101, Frame3[9], 2340, 870, 945, 345).Text("0").Back(kBoxBack);
    Place(Combo2, Frame3[9], 3480, 870, 855, 360)
        .Items(metric::ItemTexts(metric::ToleranceClassLists::Positions))
        .Back(kBoxBack);

    Place(Frame3[1], SSTab1, 0, 420, 1950, 4665, 2415).Caption("经验估算毛坯直径");
    Place(Label17, Frame3[1], 240, 480, 435, 345).Caption("最大直径").FontSize(8);
    Place(d0max, Frame3[1], 750, 510, 975, 315).Back(kBoxBack).Fore(colors::Blue);
    Place(Label16, Frame3[1], 240, 960, 435, 345).Caption("最小直径").FontSize(8);
    Place(d0min, Frame3[1], 750, 990, 975, 315).Back(kBoxBack);
    Place(Label15, Frame3[1], 1860, 780, 195, 285).Caption("=");
    Place(Text2, Frame3[1], 2100, 750, 975, 315).Back(kBoxBack);
    Place(Label14, Frame3[1], 3120, 810, 195, 225).Caption("±");
    Place(Text1, Frame3[1], 3330, 750, 765, 315).Back(kBoxBack);
    Image1.In(Frame3[1]).At(60, 1500, 4560, 675).Image(kFormulaPicture);

    Place(Command3, SSTab1, 0, 4110, 4530, 855, 375).Caption("计 算");
    Place(Label6, SSTab1, 0, 420, 4590, 3615, 285).Caption("  注:本软件执行GB/T18685-2002标准。");
}

// "计 算" of the metric page. Every value is double precision except the step mean Dm.
void 搓滚丝毛坯直径::Command3_Click() {
    if (!CheckNumbers({{&txtd, "请输入公称直径"}, {&txte, "请输入螺距"}})) return;
    double d = LenientNumber(txtd.GetText());
    double P = LenientNumber(txte.GetText());
    double Dm = static_cast<double>(RollingDiameterStepMean(d));

    // Upper deviation es of positions e, f, g; "h", and any text that is no position, reads 0.
    double es = 0;
    std::optional<metric::Position> position = metric::PositionFromText(Combo2.GetText());
    if (position && *position != metric::Position::h) {
        if (std::optional<std::string> reject = metric::FundamentalDeviationReject(*position, P)) {
            MsgBox(*reject);
            return;
        }
        es = metric::FundamentalDeviation(*position, P);
    }

    // Pitch-diameter tolerance of grades 3 to 8. Grade 9, and any other text, has no tolerance
    // data: a blank estimated with a zero tolerance would show limits that are not the thread's.
    std::optional<int> grade = metric::GradeFromText(Combo1.GetText(), metric::ToleranceClassLists::ExternalGrades);
    if (!grade) {
        MsgBox(kNoThread);
        return;
    }
    // The tolerance formula takes the logarithm of the pitch.
    if (P <= 0) throw InputFault("the pitch must be above 0");
    std::optional<double> Td2 = metric::PitchDiameterTolerance(*grade, d, P, Dm);
    if (!Td2) {
        MsgBox(kNoThread);
        return;
    }

    // Largest blank: the largest pitch diameter moved 0.3 Td2 inwards; smallest: the smallest
    // pitch diameter moved 0.3 Td2 inwards; both less four plating thicknesses, by which a plated
    // 60° thread's pitch diameter grows.
    auto largest = [&] { return (((d - 0.64952 * P) + es) + 0.3 * *Td2) - Number(Text101) * 4; };
    auto smallest = [&] { return ((((d - 0.64952 * P) + es) + *Td2) - 0.3 * *Td2) - Number(Text101) * 4; };

    d0max.SetText(Format(largest(), "0.000"));
    double smallestShown = Rounded(smallest(), "0.000");
    Text2.SetText(PlainText((Number(d0max) + smallestShown) / 2));
    Reformat(Text2, "0.000");
    d0min.SetText(Format(smallest(), "0.000"));
    // The half range from the texts shown: mean + half range is the largest diameter shown.
    Text1.SetText(PlainText(Number(d0max) - Number(Text2)));
    Reformat(Text1, "0.000");
}

// ---------------------------------------------------------------------------- page 1

void 搓滚丝毛坯直径::DesignUnifiedPage() {
    Place(Frame3[17], SSTab1, 1, 510, 480, 4275, 1425).Caption("输入螺纹尺寸(牙形角60°)");
    Place(lblMD[53], Frame3[17], 180, 420, 435, 360).Caption("公称直径");
    Place(txtText24, Frame3[17], 630, 495, 675, 270);
    Place(lblMD[54], Frame3[17], 1380, 540, 135, 120).Caption("-");
    Place(txtText55, Frame3[17], 1515, 405, 435, 270);
    Line5.In(Frame3[17]).From(2175, 540, 1875, 840);
    Place(txtText23, Frame3[17], 2145, 630, 435, 270);
    Place(lblMD[55], Frame3[17], 2670, 450, 225, 375).Caption("英寸");
    Place(lblMD[56], Frame3[17], 3030, 450, 285, 405).Caption("螺距");
    Place(txtw4, Frame3[17], 3270, 510, 495, 270);
    Place(lblMD[57], Frame3[17], 3840, 420, 300, 345).Caption("牙/寸").FontSize(8);
    Place(lblMD[1], Frame3[17], 660, 1080, 1935, 225).Caption("螺纹单边镀层厚度(mm)");
    Place(Text3, Frame3[17], 2610, 990, 945, 315).Text("0").Back(kBoxBack);

    Place(Frame3[19], SSTab1, 1, 510, 1980, 4275, 720).Caption("选择螺纹公差级别");
    Place(Op1, Frame3[19], 810, 300, 585, 375).Caption("1A");
    Place(Op2, Frame3[19], 2010, 300, 585, 375).Caption("2A").Checked();
    Place(Op3, Frame3[19], 3210, 300, 585, 375).Caption("3A");

    Place(Frame3[0], SSTab1, 1, 510, 2760, 4275, 1515).Caption("经验估算毛坯直径");
    Place(Command1, Frame3[0], 3300, 300, 720, 345).Caption("计算");
    Place(Label11, Frame3[0], 240, 480, 435, 345).Caption("最大直径").FontSize(8);
    Place(Text30, Frame3[0], 750, 510, 975, 315).Back(kBoxBack).Fore(colors::Blue);
    Place(Label10, Frame3[0], 240, 960, 435, 345).Caption("最小直径").FontSize(8);
    Place(Text40, Frame3[0], 750, 990, 975, 315).Back(kBoxBack);
    Place(Label9, Frame3[0], 1860, 780, 195, 285).Caption("=");
    Place(Text10, Frame3[0], 2040, 750, 975, 315).Back(kBoxBack);
    Place(Label8, Frame3[0], 3090, 810, 195, 225).Caption("±");
    Place(Text12, Frame3[0], 3330, 750, 765, 315).Back(kBoxBack);

    Image2.In(SSTab1, 1).At(480, 4440, 4560, 675).Image(kFormulaPicture);
}

// "计算" of the unified page. Lengths in inches until the blank limits, which are millimetres.
void 搓滚丝毛坯直径::Command1_Click() {
    if (!CheckNumbers({{&txtw4, "请输入螺距"}})) return;
    // The size as typed, whole number plus fraction, not rounded; an empty denominator is 1.
    double W = LenientNumber(txtText24.GetText());
    double N = LenientNumber(txtText55.GetText());
    double Dn = txtText23.GetText().empty() ? 1 : LenientNumber(txtText23.GetText());
    double D = W + N / Dn;
    double n = LenientNumber(txtw4.GetText());
    double P = Rounded(1 / n, "0.00000000");

    double LE = unified::EngagementLength(D, n, P);
    float T = unified::RollingBlankPitchTolerance(D, P, LE);

    if (Op1.IsChecked()) WriteUnifiedBlank(unified::ExternalClass::c1A, D, P, T);
    if (Op2.IsChecked()) WriteUnifiedBlank(unified::ExternalClass::c2A, D, P, T);
    if (Op3.IsChecked()) WriteUnifiedBlank(unified::ExternalClass::c3A, D, P, T);

    Reformat(Text30, "0.000");
    Reformat(Text40, "0.000");
}

void 搓滚丝毛坯直径::WriteUnifiedBlank(unified::ExternalClass cls, double D, double P, float T) {
    double t = static_cast<double>(T);
    double f = unified::ClassFactor(cls);
    // Basic pitch diameter; the largest pitch diameter lies the allowance below it (3A: none).
    double pd = D - Rounded(0.64951905 * P, "0.000000");
    double A = cls == unified::ExternalClass::c3A ? pd : pd - unified::Allowance(cls, t);
    // Smallest pitch diameter: the largest with four decimals less the class's tolerance.
    double B = Rounded(A, "0.0000") - Rounded(f * t, "0.000000");

    double largest = (A - 0.3 * f * t) * 25.4 - 4 * Number(Text3);
    double smallest = (B + 0.3 * f * t) * 25.4 - 4 * Number(Text3);
    Text30.SetText(PlainText(largest));
    Text40.SetText(PlainText(smallest));
    Text10.SetText(PlainText((largest + smallest) / 2));
    // The half range from the mean as shown: mean + half range is the largest diameter.
    Text12.SetText(PlainText(Number(Text30) - Number(Text10)));
}

// The plating thickness, the mean and the half range show three decimals, however they are
// written; text that is not a number stays as it is.
void 搓滚丝毛坯直径::Text3_Change() { Reformat(Text3, "0.000"); }
void 搓滚丝毛坯直径::Text10_Change() { Reformat(Text10, "0.000"); }
void 搓滚丝毛坯直径::Text12_Change() { Reformat(Text12, "0.000"); }

QV_REGISTER_WINDOW(搓滚丝毛坯直径)

}  // namespace qv
