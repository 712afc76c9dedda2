// Page 0 of the unified thread window: limits of size of an external thread of class 1A, 2A or
// 3A in inches and millimetres, its thread depth, tool-tip width, three-wire value and lead angle,
// and the GO and NOT-GO thread ring gauges that inspect it.
//
// Values pass between the steps as the boxes show them: each later step reads w5, w9, w10, w11,
// w17 and Text5 again from their texts, as they stand at that moment.
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/measuring_wires.h"
#include "engineering/unified_thread_tables.h"
#include "forms/box_text.h"
#include "threads/unified_thread.h"
#include "threads/unified_thread_layout.h"

namespace qv {

using namespace unified_layout;

void 美制统一螺纹::DesignExternalPage() {
    Place(fraExternal, SSTab1, 646, 2076, 6765, 10455, 0);
    Control& page = fraExternal;

    Place(Command9, page, 4366, 2556, 765, 675).Caption("有关\n资料");  // broken between its words, not inside one

    Place(fraWire0, page, 946, 2436, 3285, 810).Caption("理论三针直径计算");
    Note(lblExt[0], fraWire0, 1036, 2826, 765, 225, "输入螺距");
    Place(txtsz10, fraWire0, 1816, 2796, 690, 285);
    Words(lblExt[1], fraWire0, 2551, 2826, "牙/寸");
    Words(lblExt[2], fraWire0, 3061, 2616, "计算理论三针");
    Place(txtsz30, fraWire0, 3196, 2856, 825, 285);

    Place(fraClass0, page, 5266, 2436, 1800, 810).Caption("公差");
    Place(Op1, fraClass0, 5416, 2706, 555, 375).Caption("1A");
    Place(Op2, fraClass0, 5926, 2706, 525, 375).Caption("2A").Checked();
    Place(Op3, fraClass0, 6466, 2706, 525, 375).Caption("3A");

    // The size as whole inches and a fraction: the numerator raised, the denominator lowered
    // behind a slanted stroke.
    Place(fraInput0, page, 946, 3426, 6105, 900).Caption("输入螺纹尺寸(牙形角60°)");
    Note(lblExt[3], fraInput0, 1006, 3786, 435, 420, "公称直径");
    Place(txtText24, fraInput0, 1456, 3846, 555, 270);
    Words(lblExt[4], fraInput0, 2081, 3876, "-");
    Place(txtText55, fraInput0, 2236, 3696, 555, 270);
    Stroke(lnExt[0], fraInput0, 2956, 3831, 2716, 4131);
    Place(txtText23, fraInput0, 2926, 3996, 555, 270);
    Words(lblExt[5], fraInput0, 3526, 4026, "英寸");
    Words(lblExt[6], fraInput0, 4156, 3696, "螺距");
    Place(w4, fraInput0, 4066, 3936, 555, 270);
    Words(lblExt[7], fraInput0, 4651, 3966, "牙/寸");
    Note(lblExt[8], fraInput0, 5326, 3606, 1665, 225, "实际三针≥理论三针").Tip(kWireTip);
    Note(lblExt[9], fraInput0, 5236, 3846, 585, 420, "选择实际三针").Tip(kWireTip);
    Place(txtd01, fraInput0, 5866, 3906, 1035, 300).Items(MeasuringWireItems()).Text("txtd01");

    Place(fraLimits0, page, 946, 4506, 6135, 2100).Caption("螺纹参数");
    Control& limits = fraLimits0;
    Words(lblExt[10], limits, 1126, 4866, "大径");
    Place(w5, limits, 1606, 4806, 735, 270);
    Words(lblExt[11], limits, 2386, 4866, "-");
    Place(w6, limits, 2536, 4821, 735, 270);
    Note(lblExt[12], limits, 3346, 4956, 195, 420, "英寸");
    Place(w7, limits, 3556, 4821, 735, 270);
    ZeroOverMinus(lblExt[13], lblExt[14], limits, 4366, 4911);
    Place(w8, limits, 4516, 4911, 645, 270);
    Words(lblExt[15], limits, 1126, 5256, "中径");
    Place(w9, limits, 1621, 5226, 735, 270);
    Words(lblExt[16], limits, 2386, 5256, "-");
    Place(w10, limits, 2536, 5226, 735, 270);
    Place(w11, limits, 3556, 5226, 735, 270);
    ZeroOverMinus(lblExt[17], lblExt[18], limits, 4366, 5316);
    Place(w12, limits, 4516, 5316, 645, 270);
    Note(lblExt[19], limits, 5221, 5091, 255, 420, "mm");
    Words(lblExt[20], limits, 1126, 5676, "小径");
    Words(lblExt[21], limits, 1546, 5676, "＜");
    Place(Text5, limits, 1756, 5646, 720, 270);
    Words(lblExt[22], limits, 2536, 5706, "英寸");
    Place(w34, limits, 3046, 5646, 780, 270);
    Words(lblExt[23], limits, 3856, 5676, "mm");
    Note(lblExt[24], limits, 5596, 4806, 690, 420, "牙形实际高度");
    Place(w13, limits, 6286, 4836, 555, 270);
    Words(lblExt[25], limits, 5536, 5286, "刀尖宽度");
    Place(w14, limits, 6286, 5226, 555, 270);
    Note(lblExt[26], limits, 1156, 6186, 1005, 225, "三针测量M值");
    Place(Text2, limits, 2176, 6156, 765, 270);
    ZeroOverMinus(lblExt[27], lblExt[28], limits, 2986, 6186);
    Place(Text4, limits, 3136, 6186, 645, 270);
    Words(lblExt[29], limits, 4396, 5856, "螺纹升角");
    Place(Text13, limits, 4366, 6096, 735, 270);
    Note(lblExt[30], limits, 5326, 5706, 1455, 705, kLeadAngleNote).FontSize(8.5);

    Place(fraCommand0, page, 946, 6771, 6135, 930).Caption("命令");
    Place(Command4, fraCommand0, 1696, 7131, 885, 345).Caption("先清除");
    Place(Command1, fraCommand0, 3436, 7131, 885, 345).Caption("后计算");
    Place(Command6, fraCommand0, 5176, 7131, 885, 345).Caption("再打印");

    // GO ring gauge: the gauge's sizes beside a sketch of its thread on the left, the terms of
    // its pitch- and minor-diameter lines behind a rule on the right.
    Place(fraGo, page, 916, 7881, 6135, 2115).Caption("通端--环规参数及计算过程");
    Control& go = fraGo;
    Place(imgGo, go, 976, 8106, 615, 420).Image("assets/threads/unified_ring_gauge_thread.svg");
    Words(lblExt[31], go, 976, 8571, "大径:≥");
    Place(Text300, go, 1186, 8811, 735, 270);
    Words(lblExt[32], go, 1651, 8451, "中径:");
    Place(Text600, go, 2146, 8421, 735, 270);
    Words(lblExt[33], go, 2926, 8331, "+");
    Place(Text1200, go, 3046, 8301, 705, 270);
    Words(lblExt[34], go, 1651, 9081, "小径:");
    Place(Text700, go, 2146, 9051, 735, 270);
    Words(lblExt[35], go, 2926, 8901, "+");
    Place(Text1400, go, 3046, 8871, 705, 270);
    Words(lblExt[36], go, 1186, 9531, "中径磨损偏差");
    Words(lblExt[37], go, 2326, 9531, "+");
    Place(Text22, go, 2446, 9501, 765, 270);
    Stroke(lnExt[1], go, 3901, 8001, 3901, 9996);
    Stroke(lnExt[2], go, 3901, 9006, 7051, 9006);
    // pitch diameter = basic + deviation - ZR - 0.5 TR
    Words(lblExt[38], go, 4336, 8211, "中径");
    Place(Text28, go, 4726, 8181, 885, 270);
    Words(lblExt[39], go, 5656, 8211, "+偏差");
    Place(Text29, go, 6166, 8181, 735, 270);
    Words(lblExt[40], go, 4366, 8661, "-ZR");
    Place(Text30, go, 4726, 8631, 675, 270);
    Words(lblExt[41], go, 5536, 8721, "-0.5*");
    Words(lblExt[42], go, 6196, 8466, "TR");
    Place(Text33, go, 6046, 8691, 675, 270);
    // minor diameter = basic pitch diameter + deviation - Ta - 1.732 P / 4
    Words(lblExt[43], go, 4576, 9066, "中径");
    Place(Text34, go, 4396, 9291, 765, 270);
    Words(lblExt[44], go, 5341, 9066, "+偏差");
    Place(Text36, go, 5206, 9291, 765, 270);
    Words(lblExt[45], go, 6286, 9066, "-Ta");
    Place(Text11, go, 6166, 9291, 645, 270);
    Words(lblExt[46], go, 4066, 9711, "-1.732*P/4");
    Place(Text12, go, 5056, 9681, 645, 270);
    Words(lblExt[47], go, 5746, 9711, "P=25.4*1/螺距");

    // NOT-GO ring gauge.
    Place(fraNotGo, page, 916, 10146, 6135, 2085).Caption("止端--螺纹环规及计算过程");
    Control& notGo = fraNotGo;
    Place(imgNotGo, notGo, 976, 10371, 615, 420).Image("assets/threads/unified_ring_gauge_thread.svg");
    Words(lblExt[48], notGo, 976, 10926, "大径:≥");
    Place(Text800, notGo, 1066, 11166, 765, 270);
    Words(lblExt[49], notGo, 1681, 10836, "中径:");
    Place(Text900, notGo, 2176, 10806, 735, 270);
    Words(lblExt[50], notGo, 2941, 10686, "+");
    Place(Text100, notGo, 3046, 10656, 705, 270);
    Words(lblExt[51], notGo, 1681, 11406, "小径:");
    Place(Text1000, notGo, 2176, 11376, 735, 270);
    Words(lblExt[52], notGo, 2941, 11286, "+");
    Place(Text400, notGo, 3046, 11256, 705, 270);
    Stroke(lnExt[3], notGo, 3901, 10266, 3901, 12231);
    Stroke(lnExt[4], notGo, 3901, 11226, 7051, 11226);
    // pitch diameter = thread's pitch diameter + deviation - tolerance - 0.5 TR
    Words(lblExt[53], notGo, 4336, 10386, "中径");
    Place(Text44, notGo, 4726, 10356, 705, 270);
    Words(lblExt[54], notGo, 5521, 10386, "+偏差");
    Place(Text45, notGo, 6046, 10356, 675, 270);
    Words(lblExt[55], notGo, 4396, 10836, "-公差");
    Place(Text46, notGo, 4906, 10806, 645, 270);
    Words(lblExt[56], notGo, 5611, 10896, "-0.5*");
    Words(lblExt[57], notGo, 6256, 10626, "TR");
    Place(Text47, notGo, 6106, 10866, 645, 270);
    // minor diameter = pitch diameter + deviation - tolerance - 1.732 P / 8
    Words(lblExt[58], notGo, 4486, 11271, "中径");
    Place(Text40, notGo, 4306, 11496, 735, 270);
    Words(lblExt[59], notGo, 5341, 11301, "+偏差");
    Place(Text41, notGo, 5206, 11526, 765, 270);
    Words(lblExt[60], notGo, 6181, 11301, "-公差");
    Place(Text42, notGo, 6106, 11526, 645, 270);
    Words(lblExt[61], notGo, 4066, 11916, "-1.732*P/8");
    Place(Text48, notGo, 5056, 11886, 645, 270);
    Words(lblExt[62], notGo, 5746, 11916, "P=25.4*1/螺距");
}

namespace {

// x written with a pattern and read back: the number the text shows.
double Rounded(double x, std::string_view pattern) { return StrictNumber(Format(x, pattern)); }
double R3(double x) { return Rounded(x, "0.000"); }
double R4(double x) { return Rounded(x, "0.0000"); }
double R6(double x) { return Rounded(x, "0.000000"); }
double R7(double x) { return Rounded(x, "0.0000000"); }
double R8(double x) { return Rounded(x, "0.00000000"); }

double CubeRoot(double x) { return std::exp(std::log(x) / 3); }

void Plain(Control& box, double value) { box.SetText(PlainText(value)); }

}  // namespace

// "后计算" of the external thread.
void 美制统一螺纹::Command1_Click() {
    if (!CheckNumbers({{&w4, "请输入螺距"}})) return;

    ExternalThread t;
    t.W = LenientNumber(txtd01.GetText());
    // The size: whole inches plus the fraction, an empty denominator counting as 1, held with four
    // decimals.
    double whole = LenientNumber(txtText24.GetText());
    double numerator = LenientNumber(txtText55.GetText());
    double denominator = txtText23.GetText().empty() ? 1 : LenientNumber(txtText23.GetText());
    if (denominator == 0) throw InputFault("the denominator of the size is 0");
    t.D = R4(whole + numerator / denominator);
    t.n = Number(w4);
    if (t.n <= 0) throw InputFault("threads per inch must be above 0");
    t.P = R8(1 / t.n);
    // The tolerance formula takes roots of the size and the pitch.
    if (t.P <= 0) throw InputFault("the pitch rounds to 0");
    if (t.D <= 0) throw InputFault("the size must be above 0");

    // Tool-tip width and thread depth, mm.
    Plain(w14, 0.16 * t.P * 25.4);
    Plain(w13, 0.63145 * t.P * 25.4);

    // Ring-gauge tolerances; an unset one counts as 0.
    unified::UnifiedRingGaugeTolerances gauge = unified::UnifiedRingGaugeTolerance(t.n, t.D);
    t.c = gauge.c.value_or(0);
    t.TR = gauge.TR.value_or(0);
    t.hasTR = gauge.TR.has_value();
    t.Ta = gauge.Ta.value_or(0);
    Text22.SetText(Format(2 * t.c * 25.4, "0.000"));

    double LE = unified::EngagementLength(t.D, t.n, t.P);
    t.Td2 = unified::ExternalThreadPitchTolerance(t.D, t.P, LE);
    t.es = unified::Allowance(unified::ExternalClass::c2A, t.Td2);

    // Basic pitch diameter, inch, on the internal page; the ring gauges start from it.
    w17.SetText(Format(t.D - R6(0.64951905 * t.P), "0.0000"));
    Text28.SetText(Format(Number(w17) * 25.4, "0.000"));
    Text34.SetText(Text28.GetText());

    if (Op1.IsChecked()) WriteClass1A(t);
    if (Op2.IsChecked()) WriteClass2A(t);
    if (Op3.IsChecked()) WriteClass3A(t);

    // Ring-gauge tolerances as they are, the same for every class.
    Plain(Text400, t.Ta * 25.4);
    Plain(Text1400, t.Ta * 25.4);
    for (Control* box : {&Text100, &Text1200, &Text47}) box->SetText(t.hasTR ? PlainText(t.TR) : "");
    Text33.SetText(t.hasTR ? Format(t.TR, "0.000") : "");

    for (Control* box : {&Text44, &Text40, &Text100, &Text300, &Text400, &Text600, &Text700, &Text800,
                         &Text900, &Text1000, &Text1200, &Text1400})
        Reformat(*box, "0.000");
    for (Control* box : {&w5, &w6}) Reformat(*box, "0.0000");
    for (Control* box : {&w7, &w8}) Reformat(*box, "0.000");
    for (Control* box : {&w9, &w10}) Reformat(*box, "0.0000");
    Reformat(w11, "0.000");
    for (Control* box : {&w13, &w14}) Reformat(*box, "0.00");
    for (Control* box : {&Text2, &Text4, &Text47}) Reformat(*box, "0.000");
    Reformat(Text5, "0.0000");

    // The pitch-diameter tolerance again from the limits as shown, and the minor diameter in mm.
    Plain(w12, 25.4 * (Number(w9) - Number(w10)));
    Reformat(w12, "0.000");
    Plain(w34, 25.4 * Number(Text5));
    Reformat(w34, "0.000");

    // Lead angle of a lead of one pitch on the largest pitch diameter as shown, in mm.
    double lead = 25.4 / t.n;
    Text13.SetText(Format(180 / 3.1415926 * std::atan(lead / (Number(w9) * 3.1415926 * 25.4)), "0.000"));
}

// Three-wire value over the block's largest pitch diameter in mm, to four decimals.
namespace {
double MValue(const Control& w11, double W, double n) { return ThreeWireMValue(R4(Number(w11)), W, 25.4 / n); }
}  // namespace

// Class 1A: allowance es; the basic depth to six decimals, w11 from w9 to four.
void 美制统一螺纹::WriteClass1A(const ExternalThread& t) {
    double cube = CubeRoot(t.P);
    double Td = R4(0.09 * (cube * cube));
    Plain(w5, t.D - t.es);
    Plain(w6, Number(w5) - Td);
    Plain(w7, 25.4 * (t.D - t.es));
    Plain(w8, 25.4 * (Number(w5) - Number(w6)));
    Plain(w9, t.D - R6(0.64951905 * t.P) - t.es);
    w10.SetText(Format(R4(Number(w9)) - R6(1.5 * t.Td2), "0.0000"));
    Plain(w11, 25.4 * R4(Number(w9)));
    Plain(w12, 25.4 * (Number(w9) - Number(w10)));
    Plain(Text2, MValue(w11, t.W, t.n));
    Text4.SetText(w12.GetText());
    Plain(Text5, R4(t.D - t.es) - R7(1.19078493 * t.P));
    WriteRingGaugeLines(t, unified::ExternalClass::c1A);
}

// Class 2A: allowance es; the major-diameter tolerance in three roundings, the basic depth to
// four decimals, w11 from w9 to six.
void 美制统一螺纹::WriteClass2A(const ExternalThread& t) {
    double Td = R6(0.06 * R6(CubeRoot(R6(t.P * t.P))));
    Plain(w5, t.D - t.es);
    Plain(w6, R4(Number(w5)) - R4(Td));
    Plain(w7, 25.4 * (t.D - t.es));
    Plain(w8, 25.4 * (Number(w5) - Number(w6)));
    Plain(w9, Number(w5) - R4(0.64951905 * t.P));
    w10.SetText(Format(R4(Number(w9)) - R4(t.Td2), "0.0000"));
    // 1-8 UNC 2A: the standard's smallest pitch diameter.
    if (t.D == 1 && t.n == 8) w10.SetText("0.9101");
    Plain(w11, 25.4 * R6(Number(w9)));
    Plain(w12, 25.4 * (Number(w9) - Number(w10)));
    Plain(Text2, MValue(w11, t.W, t.n));
    Text4.SetText(w12.GetText());
    Plain(Text5, R4(t.D - t.es) - R7(1.19078493 * t.P));
    WriteRingGaugeLines(t, unified::ExternalClass::c2A);
}

// Class 3A: no allowance; the basic depth to six decimals, w11 from w9 to six.
void 美制统一螺纹::WriteClass3A(const ExternalThread& t) {
    double cube = CubeRoot(t.P);
    double Td = R4(0.06 * (cube * cube));
    w5.SetText(Format(t.D, "0.0000"));
    Plain(w6, t.D - Td);
    Plain(w7, 25.4 * t.D);
    Plain(w8, 25.4 * (Number(w5) - Number(w6)));
    w9.SetText(Format(t.D - R6(0.64951905 * t.P), "0.000000"));
    w10.SetText(Format(R4(Number(w9)) - R6(0.75 * t.Td2), "0.0000"));
    Plain(w11, 25.4 * R6(Number(w9)));
    Plain(w12, 25.4 * (Number(w9) - Number(w10)));
    Plain(Text2, MValue(w11, t.W, t.n));
    Text4.SetText(w12.GetText());
    Plain(Text5, R4(t.D) - R7(1.19078493 * t.P));
    WriteRingGaugeLines(t, unified::ExternalClass::c3A);
}

// The ring-gauge lines of the class, mm: GO and NOT-GO sizes from the limits the class block has
// just written (w7, w9, w10) and the basic pitch diameter w17, and the terms beside them.
void 美制统一螺纹::WriteRingGaugeLines(const ExternalThread& t, unified::ExternalClass cls) {
    const bool c3A = cls == unified::ExternalClass::c3A;
    const double D = t.D, P = t.P, es = t.es, TR = t.TR, Ta = t.Ta;
    const double w17value = Number(w17);
    const double t4 = R4(1.732 * R6(P / 4));
    const double t8 = R4(1.732 * R6(P / 8));
    const double factor = unified::ClassFactor(cls);

    // GO ring
    Plain(Text300, c3A ? D * 25.4 : (D - es) * 25.4);
    Plain(Text600, c3A ? (w17value - 2 * t.c) * 25.4 : (w17value - es - 2 * t.c) * 25.4);
    double pitchDiameter = c3A ? R4(D - R6(0.64951905 * P)) : R4(Number(w9));
    Plain(Text700, (pitchDiameter - Ta - t4) * 25.4);
    std::string deviation = c3A ? "0" : Format(-es * 25.4, "0.000");
    Text29.SetText(deviation);
    Text36.SetText(deviation);
    Text30.SetText(Format(1.5 * TR, "0.000"));
    Text11.SetText(Format(Ta * 25.4, c3A ? "0.0000" : "0.000"));
    Text12.SetText(Format(P * 25.4, c3A ? "0.0000" : "0.000"));

    // NOT-GO ring
    if (c3A)
        Plain(Text800, D * 25.4);
    else
        Text800.SetText(w7.GetText());
    double smallest = 0;  // smallest pitch diameter of the thread, mm, three decimals
    switch (cls) {
    case unified::ExternalClass::c1A:
        smallest = R3(R4(R4(D - es - R6(0.64951905 * P)) - R4(1.5 * t.Td2)) * 25.4);
        break;
    case unified::ExternalClass::c2A: smallest = R3(Number(w10) * 25.4); break;
    case unified::ExternalClass::c3A:
        smallest = R3(R4(R4(D - R4(0.64951905 * P)) - R4(0.75 * t.Td2)) * 25.4);
        break;
    }
    Plain(Text900, smallest - TR / 2);
    Plain(Text1000, (R4(Number(w10)) - t8) * 25.4);
    if (cls == unified::ExternalClass::c1A)
        Plain(Text44, R6(D - 0.64951905 * P) * 25.4);
    else
        Plain(Text44, R4(D - 0.64951905 * P) * 25.4);
    if (c3A)
        Text40.SetText(Text44.GetText());
    else
        Plain(Text40, R6(D - 0.64951905 * P) * 25.4);
    Text45.SetText(deviation);
    Text41.SetText(deviation);
    std::string tolerance = Format(factor * t.Td2 * 25.4, "0.000");
    Text46.SetText(tolerance);
    Text42.SetText(tolerance);
    Text48.SetText(Format(P * 25.4, "0.000"));
}

// "先清除": the inputs, every result and ring-gauge box of the page, and the boxes of the other
// pages that belong to the same thread; the wire, the class and the best-wire frame stay.
void 美制统一螺纹::Command4_Click() {
    for (Control* box : {&txtText24, &txtText55, &txtText23, &w4, &w5, &w6, &w7, &w8, &w9, &w10, &w11,
                         &w12, &w13, &w14, &w34, &Text2, &Text4, &Text5, &Text13,
                         &Text300, &Text600, &Text1200, &Text700, &Text1400, &Text22, &Text28, &Text29,
                         &Text30, &Text33, &Text34, &Text36, &Text11, &Text12,
                         &Text800, &Text900, &Text100, &Text1000, &Text400, &Text40, &Text41, &Text42,
                         &Text44, &Text45, &Text46, &Text47, &Text48,
                         &Text1, &Text10, &Text19, &Text32, &Text39})
        box->SetText("");
}

void 美制统一螺纹::Command6_Click() { PrintForm(); }

void 美制统一螺纹::Command9_Click() { OpenWindow("美制统一螺纹有关资料"); }

}  // namespace qv
