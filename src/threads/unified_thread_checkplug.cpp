// Page 3 of the unified thread window: the six check plugs of the GO and NOT-GO thread ring
// gauges of an external thread of class 1A, 2A or 3A (JB/T 10865), with their major, pitch and
// minor diameters and the M value over the chosen wire.
//
// The size, the fraction and the threads per inch are taken as the numbers of their plain texts;
// each M value is worked out from the pitch-diameter text just written in its row.
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/measuring_wires.h"
#include "engineering/unified_checkplug_tables.h"
#include "engineering/unified_thread_tables.h"
#include "forms/box_text.h"
#include "threads/unified_thread.h"
#include "threads/unified_thread_layout.h"

namespace qv {

using namespace unified_layout;

void 美制统一螺纹::DesignCheckPlugPage() {
    Place(fraCheckPlug, SSTab1, 646, 2076, 6765, 10455, 3);
    Control& page = fraCheckPlug;

    Place(fraWire3, page, 946, 2436, 3285, 810).Caption("理论三针直径计算");
    Note(lblPlug[0], fraWire3, 1036, 2826, 765, 225, "输入螺距");
    Place(Text120, fraWire3, 1816, 2796, 690, 285);
    // The unit in two lines beside its box: on one line it would reach the result box.
    Note(lblPlug[1], fraWire3, 2566, 2733, 405, 420, "牙/英寸");
    Words(lblPlug[2], fraWire3, 3061, 2616, "计算理论三针");
    Place(Text1010, fraWire3, 3196, 2856, 825, 285);

    Place(fraClass3, page, 4366, 2436, 2685, 810).Caption("选择螺纹公差级别");
    Place(Option1, fraClass3, 4606, 2736, 555, 375).Caption("1A");
    Place(Option2, fraClass3, 5386, 2736, 555, 375).Caption("2A").Checked();
    Place(Option3, fraClass3, 6166, 2736, 555, 375).Caption("3A");

    // The size as whole inches and a fraction, as on the external page.
    Place(fraInput3, page, 946, 3426, 6105, 900).Caption("输入螺纹尺寸(牙形角60°)");
    Note(lblPlug[3], fraInput3, 1006, 3786, 435, 420, "公称直径");
    Place(txtText43, fraInput3, 1456, 3846, 555, 270);
    Words(lblPlug[4], fraInput3, 2081, 3876, "-");
    Place(txtText42, fraInput3, 2236, 3696, 555, 270);
    Stroke(lnPlug[0], fraInput3, 2956, 3831, 2716, 4131);
    Place(txtText41, fraInput3, 2926, 3996, 555, 270);
    Words(lblPlug[5], fraInput3, 3526, 4026, "英寸");
    Words(lblPlug[6], fraInput3, 4156, 3696, "螺距");
    Place(txtText40, fraInput3, 4066, 3936, 555, 270);
    Words(lblPlug[7], fraInput3, 4651, 3966, "牙/寸");
    Note(lblPlug[8], fraInput3, 5236, 3846, 585, 420, "选择实际三针").Tip(kWireTip);
    Place(txtd03, fraInput3, 5866, 3906, 1035, 300).Items(MeasuringWireItems()).Text("txtd03");

    Place(fraCommand3, page, 946, 4506, 6105, 810).Caption("命令");
    Place(Command5, fraCommand3, 1696, 4821, 885, 345).Caption("先清除");
    Place(Command8, fraCommand3, 3436, 4821, 885, 345).Caption("后计算");
    Place(Command7, fraCommand3, 5176, 4821, 885, 345).Caption("再打印");

    Words(lblPlug[9], page, 946, 5466, "执行国标:JB/T10865-2008.统一螺纹量规");

    // The check-plug table: a head row with the diagonal "参数"/"代号" corner and the column
    // tolerances, then one row per plug. Columns (window twips): captions 946-2446, major to 3586,
    // pitch to 4726, M to 5866, minor to 7051.
    Place(fraTable3, page, 946, 5796, 6105, 4800);
    Control& table = fraTable3;
    int line = 1;
    for (int x : {2446, 3586, 4726, 5866}) Stroke(lnPlug[line++], table, x, 5886, x, 10596);
    const int rowTops[] = {6786, 7416, 8046, 8676, 9306, 9936};
    for (int y : rowTops) Stroke(lnPlug[line++], table, 946, y, 7051, y);
    Stroke(lnPlug[line++], table, 946, 5886, 2446, 6786);
    Words(lblPlug[10], table, 1906, 5946, "参数");
    Words(lblPlug[11], table, 1036, 6486, "代号");
    Words(lblPlug[12], table, 2836, 5976, "大径");
    ZeroOverMinus(lblPlug[13], lblPlug[14], table, 2521, 6456);
    Place(Text31, table, 2686, 6456, 765, 270);
    Words(lblPlug[15], table, 3976, 5976, "中径");
    ZeroOverMinus(lblPlug[16], lblPlug[17], table, 3661, 6456);
    Place(Text32, table, 3826, 6456, 765, 270);
    Note(lblPlug[18], table, 4756, 5886, 1110, 420, "选用实际三针  M值").Tip(kWireTip);
    ZeroOverMinus(lblPlug[19], lblPlug[20], table, 4801, 6456);
    Place(Text39, table, 4966, 6456, 765, 270);
    Words(lblPlug[21], table, 6196, 6306, "小径≤");

    struct PlugRow {
        const char* caption;
        TextBox& major;
        TextBox& pitch;
        TextBox& m;
        TextBox& minor;
    };
    const PlugRow rows[] = {
        {"校通--通    TT", tt1, tt2, tt22, tt3}, {"校通--止    TZ", tz1, tz2, tz22, tz3},
        {"校通--损    TS", ts1, ts2, ts22, ts3}, {"校止--通    ZT", zt1, zt2, zt22, zt3},
        {"校止--止    ZZ", zz1, zz2, zz22, zz3}, {"校止--损    ZS", zs1, zs2, zs22, zs3},
    };
    int label = 22;
    for (int i = 0; i < 6; ++i) {
        const PlugRow& row = rows[i];
        int top = rowTops[i];
        Words(lblPlug[label++], table, 1006, top + 210, row.caption);
        Place(row.major, table, 2566, top + 165, 900, 285);
        Place(row.pitch, table, 3706, top + 165, 900, 285);
        Place(row.m, table, 4846, top + 165, 900, 285);
        Place(row.minor, table, 6011, top + 165, 900, 285);
    }
}

namespace {

const char* const kNoThread = "螺纹无参数";

double Rounded(double x, std::string_view pattern) { return StrictNumber(Format(x, pattern)); }
double R4(double x) { return Rounded(x, "0.0000"); }
double R6(double x) { return Rounded(x, "0.000000"); }
double R8(double x) { return Rounded(x, "0.00000000"); }

// A number as its plain text shows it.
double AsShown(double x) { return StrictNumber(PlainText(x)); }

void Three(Control& box, double value) { box.SetText(Format(value, "0.000")); }

}  // namespace

// "后计算" of the check plugs.
void 美制统一螺纹::Command8_Click() {
    if (!CheckNumbers({{&txtText40, "请输入参数"}})) return;

    CheckPlugThread t;
    // The size, the fraction (an empty denominator is 1) and the threads per inch.
    double whole = LenientNumber(txtText43.GetText());
    double numerator = AsShown(LenientNumber(txtText42.GetText()));
    double denominator = txtText41.GetText().empty() ? 1 : AsShown(LenientNumber(txtText41.GetText()));
    t.n = AsShown(LenientNumber(txtText40.GetText()));
    t.W = LenientNumber(txtd03.GetText());
    if (t.n == 0) throw InputFault("threads per inch must not be 0");
    t.P = R8(1 / t.n);
    if (denominator == 0) throw InputFault("the denominator of the size is 0");
    t.D = R4(whole + numerator / denominator);

    // The gauge tolerances. A thread without offsets or without a ring-gauge tolerance has no
    // check plugs: both enter every plug diameter.
    std::optional<double> TR = unified::UnifiedRingGaugeTolerance(t.n, t.D).TR;
    std::optional<unified::CheckPlugOffsets> offsets = unified::CheckPlugOffset(t.n);
    std::optional<double> Tmaj = unified::CheckPlugMajorTolerance(t.n, t.D);
    std::optional<double> Tpit = unified::CheckPlugPitchTolerance(t.n, t.D);
    if (!TR || !offsets) {
        MsgBox(kNoThread);
        return;
    }
    t.TR = ToSingle(*TR);
    t.Ogo = offsets->go;
    t.Ong = offsets->notGo;
    t.Tmaj = Tmaj.value_or(0);
    t.Tpit = Tpit.value_or(0);

    // The tolerance formula takes roots of the size and of the length of engagement.
    if (t.D <= 0 || t.P <= 0) throw InputFault("the size and the pitch must be above 0");
    double LE = unified::EngagementLength(t.D, t.n, t.P);
    t.Td2 = unified::ExternalThreadPitchTolerance(t.D, t.P, LE);

    Three(Text32, t.Tpit);
    Three(Text31, t.Tmaj);
    Three(Text39, t.Tpit);

    t.ZR = R4(1.5 * static_cast<double>(t.TR));
    t.es = unified::Allowance(unified::ExternalClass::c2A, t.Td2);
    t.Q = R4(R6(t.P / 5) * 25.4);
    t.POver1732 = R6(t.P / 1.732);

    if (Option1.IsChecked()) WriteCheckPlugs(t, unified::ExternalClass::c1A);
    if (Option2.IsChecked()) WriteCheckPlugs(t, unified::ExternalClass::c2A);
    if (Option3.IsChecked()) WriteCheckPlugs(t, unified::ExternalClass::c3A);
}

// The 24 boxes of the table for one class, mm with three decimals: majors, pitches, M values
// over the pitch texts just written, minors.
void 美制统一螺纹::WriteCheckPlugs(const CheckPlugThread& t, unified::ExternalClass cls) {
    const bool c1A = cls == unified::ExternalClass::c1A;
    const bool c2A = cls == unified::ExternalClass::c2A;
    const bool c3A = cls == unified::ExternalClass::c3A;
    const double allow = c3A ? 0 : t.es;
    const double kc = unified::ClassFactor(cls);
    const double Qc = c3A ? t.P / 5 * 25.4 : t.Q;
    const double D = t.D, es = t.es, Td2 = t.Td2, Tmaj = t.Tmaj, Tpit = t.Tpit, Ogo = t.Ogo, Ong = t.Ong;
    const double ZR = t.ZR, Q = t.Q, p1732 = t.POver1732;
    const double TR = static_cast<double>(t.TR);
    const double TR2 = static_cast<double>(t.TR + t.TR);

    // Largest pitch diameter of the thread, inch (single precision) and mm.
    const float d2maxSingle = ToSingle(R4(D - R6(0.64951905 * t.P) - allow));
    const double d2max = static_cast<double>(d2maxSingle);
    const double d2mm = R4(25.4 * d2max);

    // Major diameters.
    if (c1A) Three(tt1, 25.4 * ((D - es) + Tmaj / 25.4));
    if (c2A) Three(tt1, 25.4 * (D - es) + Tmaj);
    if (c3A) Three(tt1, 25.4 * (D + Tmaj / 25.4));
    Three(tz1, d2mm - TR + Q + Tpit / 2 + Tmaj);
    Three(ts1, d2mm - TR + Qc + Ogo + Tmaj);
    Three(zt1, 25.4 * (D - allow) + Tmaj);
    double notGoMajor = 0;
    if (c1A) notGoMajor = 25.4 * (D - es) - 25.4 * (1.5 * Td2) + Tmaj;
    if (c2A) notGoMajor = 25.4 * (D - es - Td2) + Tmaj;
    if (c3A) notGoMajor = 25.4 * D - 25.4 * (0.75 * Td2) + Tmaj;
    Three(zz1, notGoMajor);
    Three(zs1, notGoMajor);

    // Pitch diameters.
    if (c2A) {
        Three(tt2, d2mm - TR2 - 0.009 + Tpit);
        Three(tz2, d2mm - TR + Tpit / 2);
    } else {
        Three(tt2, d2mm - ZR - TR / 2 - Ogo + Tpit);
        Three(tz2, d2mm - ZR + TR / 2 + Tpit / 2);
    }
    Three(ts2, d2mm - ZR + TR / 2 + Ogo);
    Three(zt2, d2mm - 25.4 * (kc * Td2) - TR / 2 - Ong + Tpit);
    Three(zz2, d2mm - 25.4 * (kc * Td2) + TR / 2 + Tpit / 2);
    Three(zs2, d2mm - 25.4 * (kc * Td2) + Ong + Tpit);

    // M values over the wire, from the pitch diameters as shown.
    const std::pair<Control*, Control*> mRows[] = {{&tt22, &tt2}, {&tz22, &tz2}, {&ts22, &ts2},
                                                   {&zt22, &zt2}, {&zz22, &zz2}, {&zs22, &zs2}};
    for (auto [m, pitch] : mRows) Three(*m, ThreeWireMValue(Number(*pitch), t.W, 25.4 / t.n));

    // Minor diameters, upper limits.
    Three(tt3, d2mm - TR2 - 25.4 * p1732);
    if (c2A)
        Three(tz3, 25.4 * (d2max - p1732) - TR);
    else
        Three(tz3, 25.4 * (d2max - TR / 25.4 - p1732));
    Three(ts3, 25.4 * (d2max - TR / 25.4 - p1732));
    double notGoMinor = 25.4 * (d2max - kc * Td2 - p1732);
    Three(zt3, notGoMinor);
    Three(zz3, notGoMinor);
    Three(zs3, notGoMinor);
}

// The best wire while threads per inch are typed: three decimals. A count that reads as 0 has no
// wire: the box is emptied.
void 美制统一螺纹::Text120_Change() {
    if (!NumericCheck(Text120.GetText())) {
        MsgBox("请输入参数");
        return;
    }
    double n = Number(Text120);
    if (n == 0) {
        Text1010.SetText("");
        return;
    }
    double c = std::cos(60.0 / 2 * 3.1415 / 180);
    Text1010.SetText(PlainText(25.4 / n / (2 * c)));
    Reformat(Text1010, "0.000");
}

// "先清除": the external page's pitch box of the GO ring gauge, the inputs and the table; the
// wire, the class and the best-wire frame stay.
void 美制统一螺纹::Command5_Click() {
    for (Control* box : {&Text12, &txtText43, &txtText42, &txtText41, &txtText40,
                         &Text31, &tt1, &tz1, &ts1, &zt1, &zz1, &zs1,
                         &Text32, &tt2, &tz2, &ts2, &zt2, &zz2, &zs2,
                         &Text39, &tt22, &tz22, &ts22, &zt22, &zz22, &zs22,
                         &tt3, &tz3, &ts3, &zt3, &zz3, &zs3})
        box->SetText("");
}

void 美制统一螺纹::Command7_Click() { PrintForm(); }

}  // namespace qv
