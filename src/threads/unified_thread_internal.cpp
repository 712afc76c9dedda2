// Page 1 of the unified thread window: limits of size of an internal thread of class 1B, 2B or
// 3B in inches and millimetres, its GO and NOT-GO thread plug gauges to JB/T 10865 or ASME B1.2,
// the plain minor-diameter gauges and the tapping data.
//
// Values pass between the steps as the boxes show them: w16, w17, w19, k, Text8, A1, A3, A4, A7
// and A10 are read back from their texts.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/measuring_wires.h"
#include "engineering/unified_internal_tables.h"
#include "engineering/unified_thread_tables.h"
#include "forms/box_text.h"
#include "threads/unified_thread.h"
#include "threads/unified_thread_layout.h"

namespace qv {

using namespace unified_layout;

void 美制统一螺纹::DesignInternalPage() {
    Place(fraInternal, SSTab1, 646, 2076, 6765, 10455, 1);
    Control& page = fraInternal;

    Place(fraWire1, page, 946, 2436, 3285, 810).Caption("理论三针直径计算");
    Note(lblInt[0], fraWire1, 1036, 2826, 765, 225, "输入螺距");
    Place(txtT1, fraWire1, 1816, 2796, 690, 285);
    // The unit in two lines beside its box: on one line it would reach the result box.
    Note(lblInt[1], fraWire1, 2566, 2733, 405, 420, "牙/英寸");
    Words(lblInt[2], fraWire1, 3241, 2616, "理论三针");
    Place(txtT2, fraWire1, 3196, 2856, 825, 285);

    Place(fraClass1, page, 4366, 2436, 2685, 810).Caption("公差");
    Place(Op10, fraClass1, 4606, 2736, 555, 375).Caption("1B");
    Place(Op20, fraClass1, 5386, 2736, 555, 375).Caption("2B").Checked();
    Place(Op30, fraClass1, 6166, 2736, 555, 375).Caption("3B");

    // The size as whole inches and a fraction, as on the external page.
    Place(fraInput1, page, 946, 3426, 6105, 900).Caption("输入螺纹尺寸(牙形角60°美制统一螺纹)");
    Note(lblInt[3], fraInput1, 1006, 3786, 435, 420, "公称直径");
    Place(txtText52, fraInput1, 1456, 3846, 555, 270);
    Words(lblInt[4], fraInput1, 2081, 3876, "-");
    Place(txtText53, fraInput1, 2236, 3696, 555, 270);
    Stroke(lnInt[0], fraInput1, 2956, 3831, 2716, 4131);
    Place(txtText54, fraInput1, 2926, 3996, 555, 270);
    Words(lblInt[5], fraInput1, 3526, 4026, "英寸");
    Words(lblInt[6], fraInput1, 4156, 3696, "螺距");
    Place(txtw400, fraInput1, 4066, 3936, 555, 270);
    Words(lblInt[7], fraInput1, 4651, 3966, "牙/寸");
    Note(lblInt[8], fraInput1, 5326, 3606, 1665, 225, "实际三针≥理论三针").Tip(kWireTip);
    Note(lblInt[9], fraInput1, 5236, 3846, 585, 420, "选择实际三针").Tip(kWireTip);
    Place(txtd02, fraInput1, 5866, 3906, 1035, 300).Items(MeasuringWireItems()).Text("txtd02");

    Place(fraStandard, page, 946, 4416, 6105, 780).Caption("螺纹规标准");
    Place(Op6, fraStandard, 1126, 4671, 5700, 255).Caption("国标:JB/T10865-2008.统一螺纹量规").Checked();
    Place(Op7, fraStandard, 1126, 4911, 5700, 255).Caption("美标:ASME B1.2-1983统一螺纹量规和测量");

    // Limits: inch maximum and minimum, then the minimum in mm with its tolerance over a lower
    // deviation of 0.
    Place(fraLimits1, page, 946, 5286, 6105, 1560).Caption("内螺纹参数");
    Control& limits = fraLimits1;
    Words(lblInt[10], limits, 1126, 5616, "大径");
    Words(lblInt[11], limits, 1546, 5616, "＞");
    Place(Text1, limits, 1756, 5586, 720, 270);
    Words(lblInt[12], limits, 2536, 5616, "英寸");
    Place(w15, limits, 3046, 5586, 780, 270);
    Words(lblInt[13], limits, 3856, 5616, "mm");
    Words(lblInt[14], limits, 1126, 6006, "中径");
    Place(w16, limits, 1606, 5976, 735, 270);
    Words(lblInt[15], limits, 2386, 6006, "-");
    Place(w17, limits, 2536, 5976, 735, 270);
    Note(lblInt[16], limits, 3346, 6096, 195, 420, "英寸");
    Place(w18, limits, 3556, 5976, 735, 270);
    Words(lblInt[17], limits, 4381, 5946, "+");
    Place(w19, limits, 4516, 5916, 645, 270);
    Note(lblInt[18], limits, 4381, 6201, 135, 195, "0");
    Note(lblInt[19], limits, 5191, 6111, 255, 420, "mm");
    Words(lblInt[20], limits, 1126, 6396, "小径");
    Place(k, limits, 1606, 6366, 735, 270);
    Words(lblInt[21], limits, 2386, 6396, "-");
    Place(Text8, limits, 2536, 6366, 735, 270);
    Place(Text6, limits, 3556, 6366, 735, 270);
    Words(lblInt[22], limits, 4381, 6336, "+");
    Place(w23, limits, 4516, 6306, 645, 270);
    Note(lblInt[23], limits, 4381, 6591, 135, 195, "0");
    Note(lblInt[24], limits, 5596, 5556, 690, 420, "牙形实际高度");
    Place(w24, limits, 6286, 5586, 555, 270);
    Words(lblInt[25], limits, 5536, 6036, "刀尖宽度");
    Place(w25, limits, 6286, 5976, 555, 270);

    // Plug gauges: the row captions on the left, the GO plug ("螺通规") and the NOT-GO plug
    // ("螺止规") in two columns, each a size with its tolerance; below, the JB/T sums term by term.
    Place(fraGauge1, page, 946, 6936, 6105, 3930).Caption("螺纹规参数");
    Control& gauge = fraGauge1;
    Words(lblInt[26], gauge, 2446, 7206, "螺通规");
    Words(lblInt[27], gauge, 4696, 7206, "螺止规");
    Stroke(lnInt[1], gauge, 4021, 7206, 4021, 9756);
    Stroke(lnInt[2], gauge, 946, 9786, 7051, 9786);
    struct GaugeRow {
        const char* caption;
        int top;
        Control* go;
        Control* goTolerance;
        Control* notGo;
        Control* notGoTolerance;
        bool zeroOver;  // the tolerance a lower deviation under an upper deviation of 0
    };
    const GaugeRow rows[] = {
        {"大径", 7476, &A1, &A4, &A5, &A13, false},
        {"中径", 7866, &A7, &A10, &A3, &A12, true},
        {"三针M值", 8256, &w32, &Text3, &w33, &Text7, true},
        {"国标小径≤", 8646, &A11, nullptr, &A8, nullptr, false},
        {"磨损偏差", 9036, &Text10, nullptr, nullptr, nullptr, false},
        {"美标小径光滑规", 9426, &Text18, &Text140, &Text19, &Text21, false},
    };
    int label = 28;
    for (const GaugeRow& row : rows) {
        Words(lblInt[label++], gauge, 1006, row.top + 30, row.caption);
        for (int side = 0; side < 2; ++side) {
            Control* size = side == 0 ? row.go : row.notGo;
            Control* tolerance = side == 0 ? row.goTolerance : row.notGoTolerance;
            int left = side == 0 ? 2266 : 4156;
            if (size) Place(*size, gauge, left, row.top, 855, 270);
            if (!tolerance) continue;
            // a lower deviation under an upper deviation of 0 stands a little lower than its size
            int top = row.zeroOver ? row.top + 90 : row.top;
            if (row.zeroOver)
                ZeroOverMinus(lblInt[label], lblInt[label + 1], gauge, left + 900, top);
            else
                Note(lblInt[label], gauge, left + 900, top + 30, 135, 195, "-");
            label += 2;
            Place(*tolerance, gauge, left + 1035, top, 645, 270);
        }
    }
    // GO pitch diameter = D2 + ZPL + 0.5 TPL; NOT-GO pitch diameter = D2 + TD2; minor diameter of
    // both = D2 - P / 1.732
    Words(lblInt[60], gauge, 1006, 9906, "通规中径=D2");
    Place(Text65, gauge, 2071, 9876, 765, 270);
    Words(lblInt[61], gauge, 2881, 9906, "+ZPL");
    Place(Text67, gauge, 3301, 9876, 645, 270);
    Words(lblInt[62], gauge, 3991, 9906, "+0.5*TPL");
    Place(Text68, gauge, 4771, 9876, 645, 270);
    Words(lblInt[63], gauge, 1006, 10236, "止规中径=D2");
    Place(Text63, gauge, 2071, 10206, 765, 270);
    Words(lblInt[64], gauge, 2881, 10236, "+TD2");
    Place(Text61, gauge, 3301, 10206, 645, 270);
    Words(lblInt[65], gauge, 1006, 10566, "通规、止规小径=D2");
    Place(Text64, gauge, 2611, 10536, 765, 270);
    Words(lblInt[66], gauge, 3421, 10566, "-P/1.732");
    Place(Text58, gauge, 4201, 10536, 645, 270);
    Words(lblInt[67], gauge, 4891, 10566, "P=25.4*1/螺距");

    Place(fraTapping, page, 946, 10956, 3600, 900).Caption("攻丝");
    Words(lblInt[68], fraTapping, 1126, 11226, "底孔直径");
    Place(w29, fraTapping, 1126, 11466, 735, 270);
    Words(lblInt[69], fraTapping, 2146, 11226, "底孔深度");
    Place(w30, fraTapping, 2146, 11466, 735, 270);
    Words(lblInt[70], fraTapping, 3166, 11226, "螺孔深度");
    Place(w31, fraTapping, 3166, 11466, 735, 270);

    Place(fraCommand1, page, 4636, 10956, 2415, 900).Caption("命令");
    Place(Command3, fraCommand1, 4756, 11316, 675, 345).Caption("先清除");
    Place(Command10, fraCommand1, 5536, 11316, 675, 345).Caption("后计算");
    Place(Command2, fraCommand1, 6316, 11316, 675, 345).Caption("再打印");
}

namespace {

const char* const kNoThread = "螺纹无参数";

double Rounded(double x, std::string_view pattern) { return StrictNumber(Format(x, pattern)); }
double R4(double x) { return Rounded(x, "0.0000"); }
double R6(double x) { return Rounded(x, "0.000000"); }
double R8(double x) { return Rounded(x, "0.00000000"); }

void Plain(Control& box, double value) { box.SetText(PlainText(value)); }

// Minor diameters of sizes from No. 6 (0.138 inch) up show three decimals, the smaller ones four.
std::string_view MinorPattern(double D) { return D >= 0.138 ? "0.000" : "0.0000"; }

}  // namespace

// "后计算" of the internal thread.
void 美制统一螺纹::Command10_Click() {
    if (!CheckNumbers({{&txtw400, "请输入螺距"}})) return;

    InternalThread t;
    t.n = LenientNumber(txtw400.GetText());
    t.whole = LenientNumber(txtText52.GetText());
    double numerator = LenientNumber(txtText53.GetText());
    double denominator = txtText54.GetText().empty() ? 1 : LenientNumber(txtText54.GetText());
    if (denominator == 0) throw InputFault("the denominator of the size is 0");
    t.D = R4(t.whole + numerator / denominator);
    t.W = LenientNumber(txtd02.GetText());
    if (t.n <= 0) throw InputFault("threads per inch must be above 0");
    t.P = R8(1 / t.n);
    // The tolerance formulas take roots of the size and the pitch, and divide by the size.
    if (t.P <= 0 || t.D <= 0) throw InputFault("the size and the pitch must be above 0");

    // A thread without plug-gauge tolerances has no gauges: refused before anything is written.
    std::optional<double> pitchTolerance = unified::UnifiedPlugGaugeTolerance(t.n, t.D);
    std::optional<double> majorTolerance = unified::UnifiedPlugMajorTolerance(t.n, t.D);
    if (!pitchTolerance || !majorTolerance) {
        MsgBox(kNoThread);
        return;
    }

    // Tool-tip width and thread depth, mm.
    Plain(w25, 0.125 * t.P * 25.4);
    Plain(w24, 0.63145 * t.P * 25.4);

    t.fV = unified::PlainGaugeTolerance(t.D);
    double LE = unified::EngagementLength(t.D, t.n, t.P);
    t.Td2 = unified::InternalThreadPitchTolerance(t.D, t.P, LE);

    // Major diameter, its minimum the size itself.
    Plain(w15, 25.4 * t.D);
    Plain(Text1, t.D);

    // Gauge tolerances and the basic sizes every class starts from.
    Plain(A10, *pitchTolerance);
    A12.SetText(A10.GetText());
    Plain(A4, *majorTolerance);
    Plain(A1, Number(A4) + 25.4 * t.D);
    w17.SetText(Format(t.D - R6(0.64951905 * t.P), "0.0000"));
    A13.SetText(A4.GetText());
    Text7.SetText(A10.GetText());
    Text8.SetText(Format(t.D - 1.0825 * t.P, MinorPattern(t.D)));
    Plain(Text6, Number(Text8) * 25.4);

    if (Op10.IsChecked()) WriteInternalClass(t, unified::InternalClass::c1B);
    if (Op20.IsChecked()) WriteInternalClass(t, unified::InternalClass::c2B);
    if (Op30.IsChecked()) WriteInternalClass(t, unified::InternalClass::c3B);

    // Tapping: drill, drilled depth and thread depth, mm.
    if (25.4 * t.P <= 1)
        Plain(w29, 25.4 * (t.D - t.P));
    else
        Plain(w29, 25.4 * (t.D - 1.06 * t.P));
    Plain(w30, 1.05 * (25.4 * t.D) + 10);
    Plain(w31, 1.05 * (25.4 * t.D));

    // The gauge major diameters to three decimals, a half to the even digit, without trailing zeros.
    auto halfEven = [](Control& box) { box.SetText(PlainText(RoundHalfEven(Number(box), 3))); };
    halfEven(A1);
    for (Control* box : {&A3, &A4}) Reformat(*box, "0.000");
    halfEven(A5);
    for (Control* box : {&A7, &A8, &A10, &A11, &A12, &A13, &w15, &w18, &w19, &w23}) Reformat(*box, "0.000");
    for (Control* box : {&w24, &w25}) Reformat(*box, "0.00");
    Reformat(w29, "0.0");
    for (Control* box : {&w30, &w31}) Reformat(*box, "0");
    for (Control* box : {&w32, &w33}) Reformat(*box, "0.000");
    Reformat(Text1, "0.0000");
    for (Control* box : {&Text3, &Text6, &Text7, &Text10}) Reformat(*box, "0.000");
    // The external page's minor-diameter term of the GO ring gauge.
    Reformat(Text11, "0.0000");
}

// One class: the pitch- and minor-diameter limits, then the plug-gauge lines.
void 美制统一螺纹::WriteInternalClass(const InternalThread& t, unified::InternalClass cls) {
    const double D = t.D, P = t.P;
    double Td2 = R4(unified::InternalClassFactor(cls) * t.Td2);
    w16.SetText(Format(Number(w17) + Td2, "0.0000"));
    // No. 6-32 UNC 3B typed as 0.138: the standard's largest pitch diameter.
    if (cls == unified::InternalClass::c3B && t.whole == 0.138 && t.n == 32) w16.SetText("0.1204");
    Plain(w18, Number(w17) * 25.4);
    if (cls == unified::InternalClass::c2B)
        Plain(w19, R4(1.3 * t.Td2) * 25.4);
    else
        Plain(w19, (Number(w16) - Number(w17)) * 25.4);

    // Largest minor diameter.
    switch (cls) {
    case unified::InternalClass::c1B:
        k.SetText(Format(D - 1.0825 * P + 0.25 * P - 0.4 * (P * P), MinorPattern(D)));
        break;
    case unified::InternalClass::c2B:
        if (D <= 0.25)
            k.SetText(Format(D - R8(1.08253175 * P) + unified::UnifiedMinorTolerance(cls, D, P, t.n), "0.0000"));
        else
            Plain(k, D - R8(1.08253175 * P) + R8(0.25 * P) - R8(0.4 * (P * P)));
        Reformat(k, MinorPattern(D));
        break;
    case unified::InternalClass::c3B:
        k.SetText(Format(D - R8(1.08253175 * P) + unified::UnifiedMinorTolerance(cls, D, P, t.n), "0.0000"));
        // 1-12 UNF and No. 6-32 UNC typed as whole numbers: the standard's values.
        if (t.whole == 1 && t.n == 12) k.SetText("0.9198");
        if (t.whole == 0.138 && t.n == 32) k.SetText("0.1139");
        break;
    }
    Plain(w23, (Number(k) - Number(Text8)) * 25.4);

    WritePlugGaugeLines(t, cls);
}

// The plug gauges of the class, mm, by the gauge standard that is set.
void 美制统一螺纹::WritePlugGaugeLines(const InternalThread& t, unified::InternalClass cls) {
    const bool c2B = cls == unified::InternalClass::c2B;
    const bool c3B = cls == unified::InternalClass::c3B;
    const double P = t.P, W = t.W, n = t.n;
    const double a = Number(A10);
    const double c = c2B ? 1.73205 : 1.732;

    Plain(A7, 25.4 * Number(w17) + 2 * a);
    Plain(A5, Number(w19) + 25.4 * Number(w17) + 25.4 * c * P / 4);
    if (c2B) Plain(A3, Number(w19) + 25.4 * Number(w17));
    // M over the wire: pitch diameter + 3 W - 0.866 × 25.4 / n.
    auto mValue = [&](const Control& pitchBox) { return Number(pitchBox) + 3 * W - 0.866 * 25.4 / n; };

    if (Op6.IsChecked()) {
        double pOverRoot3 = P / std::sqrt(3.0);
        if (c2B) pOverRoot3 = R4(pOverRoot3);
        double minor = (Number(w17) - pOverRoot3) * 25.4;
        Plain(A11, minor);
        Plain(A8, minor);
        if (cls == unified::InternalClass::c1B) Plain(A3, Number(w19) + 25.4 * Number(w17));
        if (c3B) Plain(A3, 25.4 * Number(w16));
        Plain(w32, mValue(A7));
        Plain(w33, mValue(A3));
        Plain(Text10, -2 * a);
        Text3.SetText(A10.GetText());
        Text65.SetText(Format(25.4 * Number(w17), "0.000"));
        Text67.SetText(Format(1.5 * a, "0.000"));
        Text68.SetText(Format(a, "0.000"));
        Text64.SetText(Format(25.4 * Number(w17), "0.000"));
        Text58.SetText(Format(25.4 * P, "0.000"));
        Text63.SetText(Format(25.4 * Number(w17), "0.000"));
        Text61.SetText(Format(Number(w19), "0.000"));
    }
    if (Op7.IsChecked()) {
        if (!c2B) Plain(A3, Number(w19) + 25.4 * Number(w17));
        Plain(A7, 25.4 * Number(w17) + a);
        Plain(w32, mValue(A7));
        Plain(w33, mValue(A3));
        Text3.SetText(A10.GetText());
        // Plain minor-diameter plugs; a size without a plain-gauge tolerance counts it as 0.
        double fV = t.fV.value_or(0);
        Text18.SetText(Format(25.4 * Number(Text8) + fV, "0.000"));
        Text140.SetText(Format(fV, "0.000"));
        Text19.SetText(Format(25.4 * Number(k), "0.000"));
        Text21.SetText(Format(fV, "0.000"));
    }
}

// "先清除": every box of the page but the wire and the best-wire frame; the options stay.
void 美制统一螺纹::Command3_Click() {
    for (Control* box : {&Text1, &Text18, &Text19, &Text21, &w33, &A1, &A4, &A5, &A3, &A7, &A8, &A10, &A11,
                         &A12, &A13, &Text3, &Text7, &Text8, &Text10, &w15, &w16, &w17, &w18, &w19, &k,
                         &w23, &Text6, &w24, &w25, &w29, &w30, &w31, &w32, &Text58, &Text61, &Text63,
                         &Text64, &Text65, &Text67, &Text68, &Text140, &txtText52, &txtText53, &txtText54,
                         &txtw400})
        box->SetText("");
}

void 美制统一螺纹::Command2_Click() { PrintForm(); }

}  // namespace qv
