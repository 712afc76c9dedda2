// Page 2 of the metric thread window: the six check plugs of the GO and NOT-GO thread ring gauges
// of an external thread (TT, TZ, TS for the GO ring, ZT, ZZ, ZS for the NOT-GO ring), each with
// its major diameter and lower deviation, pitch diameter, largest minor diameter and three-wire
// value M, and the lead angle of the thread.
//
// Unlike page 0 this page keeps es, Td2 and the gauge values as numbers of the calculation; only
// the pitch diameters pass through their boxes (M is taken from the pitch diameter as written).
#include <cmath>
#include <optional>
#include <string>

#include "common/fault.h"
#include "engineering/measuring_wires.h"
#include "engineering/metric_checkplug_tables.h"
#include "engineering/metric_thread_tables.h"
#include "common/number_text.h"
#include "forms/box_text.h"
#include "threads/metric_thread.h"

namespace qv {

namespace {
const char* const kNoThread = "螺纹无参数";

// The step mean of d, which enters the tolerance formula in single precision on this page; a
// diameter beyond the single-precision range has none.
float SingleStepMean(double d) { return ToSingle(metric::DiameterStepMean(d)); }

}  // namespace

// "后计算" of the check plugs.
void 米制普通螺纹::Command6_Click() {
    // Nominal diameter and pitch.
    if (!CheckNumbers({{&txtZ, "请输入公称直径"}, {&txtX, "请输入螺距"}})) return;
    double d = LenientNumber(txtZ.GetText());
    double P = LenientNumber(txtX.GetText());

    // Position and grade are typed into editable drop-downs: a text that is not one of their
    // items names no tolerance class.
    std::optional<metric::Position> position = metric::PositionFromText(Combo3.GetText());
    std::optional<int> grade = metric::GradeFromText(Combo5.GetText(), metric::ToleranceClassLists::CheckPlugGrades);
    if (!position || !grade) {
        MsgBox(kNoThread);
        return;
    }

    float Dm = SingleStepMean(d);

    // Upper deviation es; e and f reject fine pitches.
    if (std::optional<std::string> reject = metric::FundamentalDeviationReject(*position, P)) {
        MsgBox(*reject);
        return;
    }
    double es = metric::FundamentalDeviation(*position, P);

    // Pitch-diameter tolerance of the grade; its formula takes the logarithm of the pitch, and
    // grade 9 has none, so a pitch of 0 or below is refused here for every grade.
    if (P <= 0) throw InputFault("the pitch must be above 0");
    std::optional<double> Td2 = metric::CheckPlugPitchDiameterTolerance(*grade, d, P, Dm);
    if (!Td2) {
        MsgBox(kNoThread);
        return;
    }

    // Gauge values by the band of Td2, reduction amounts of the plugs' major diameters; each 0
    // where there is none.
    metric::RingGaugeTolerances gauge{};
    if (std::optional<metric::RingGaugeTolerances> band = metric::RingGaugeTolerancesFor(*Td2)) gauge = *band;
    metric::CheckPlugReductions reduction = metric::CheckPlugReductionFor(*position, *grade, d, P);

    WriteCheckPlugs(d, P, es, *Td2, gauge, reduction);

    // Lead angle of the single-start thread on the unrounded basic pitch diameter.
    Text70.SetText(PlainText(LeadAngle(P, d - P * 0.64952, 3.1415926, 3.1415)));

    FormatCheckPlugTable();
}

// The six check plugs, row by row, as plain number text. The basic pitch diameter d2r is rounded to
// 0.001 (as the thread's pitch diameter is shown); so is the basic minor diameter d1r of the TT plug,
// while the other plugs start from d1 unrounded.
void 米制普通螺纹::WriteCheckPlugs(double d, double P, double es, double Td2,
                                   const metric::RingGaugeTolerances& gauge,
                                   const metric::CheckPlugReductions& reduction) {
    double d2r = StrictNumber(Format(d - 0.64952 * P, "0.000"));
    double d1 = d - 1.08253 * P;
    double d1r = StrictNumber(Format(d1, "0.000"));
    const double TR = gauge.TR, TPL = gauge.TPL, TCP = gauge.TCP, X = gauge.X, ZR = gauge.ZR;
    const double WGO = gauge.WGO, WNG = gauge.WNG;
    auto write = [](Control& box, double value) { box.SetText(PlainText(value)); };
    // M over the chosen wires from the plug's pitch diameter as its box shows it now.
    auto writeM = [&](Control& box, const Control& pitchBox) {
        double W = StrictNumber(txtd03.GetText());
        double p = StrictNumber(pitchBox.GetText());
        box.SetText(PlainText((p - 0.866 * P) + W * 3));
    };

    // TT: GO check plug of the GO ring
    write(tt1, d + es + TPL - reduction.redTT);
    write(Text20, -2 * TPL);
    write(tt2, d2r - ZR - X + es + TCP / 2);
    write(Text32, -TCP);
    write(tt3, d1r + es - ZR - X);
    write(Text39, -TCP);
    writeM(tt22, tt2);
    // TZ: NOT-GO check plug of the GO ring
    write(tz1, d2r + es + TR / 2 - ZR + 0.2 * P + TPL / 2);
    write(Text31, -TPL);
    write(Text43, -TPL);
    write(tz2, d2r + es + TR / 2 - ZR + TPL / 2);
    write(tz3, d1 + es - TR / 2);
    writeM(tz22, tz2);
    // TS: wear check plug of the GO ring
    write(ts1, d2r + es - ZR + WGO + 0.2 * P + TPL / 2);
    write(ts2, d2r + es - ZR + WGO + TCP / 2);
    write(ts3, d1 + es - TR / 2);
    writeM(ts22, ts2);
    // ZT: GO check plug of the NOT-GO ring
    write(zt1, d + es + TPL - reduction.redZT);
    write(Text21, -2 * TPL);
    write(Text22, -2 * TPL);
    write(Text23, -2 * TPL);
    write(zt2, d2r + es + Td2 - TR / 2 - X + TCP / 2);
    write(zt3, d1 + es + Td2 - TR / 2 - X);
    writeM(zt22, zt2);
    // ZZ: NOT-GO check plug of the NOT-GO ring
    write(zz1, d + es + Td2 + TPL - reduction.redZZ);
    write(zz2, d2r + es + Td2 + TCP / 2);
    write(zz3, d1 + es + Td2);
    writeM(zz22, zz2);
    // ZS: wear check plug of the NOT-GO ring
    write(zs1, d + es + Td2 - TR / 2 + WNG + TPL - reduction.redZS);
    write(zs2, d2r + es + Td2 - TR / 2 + WNG + TCP / 2);
    write(zs3, d1 + es + Td2);
    writeM(zs22, zs2);
}

// Every box rewritten from its own text: major, pitch and M diameters and the lead angle with four
// decimals, minor diameters and deviations with three, the TS plug's lower deviation with four.
void 米制普通螺纹::FormatCheckPlugTable() {
    Reformat(Text70, "0.0000");
    struct Plug {
        TextBox &major, &pitch, &minor, &m;
    };
    const Plug plugs[] = {{tt1, tt2, tt3, tt22}, {tz1, tz2, tz3, tz22}, {ts1, ts2, ts3, ts22},
                          {zt1, zt2, zt3, zt22}, {zz1, zz2, zz3, zz22}, {zs1, zs2, zs3, zs22}};
    for (const Plug& plug : plugs) {
        Reformat(plug.major, "0.0000");
        Reformat(plug.pitch, "0.0000");
        Reformat(plug.minor, "0.000");
        Reformat(plug.m, "0.0000");
        if (&plug.major == &zt1) Reformat(Text21, "0.0000");
    }
    Reformat(Text43, "0.000");
    for (Control* box : {&Text20, &Text32, &Text39, &Text31}) Reformat(*box, "0.000");
    Reformat(Text43, "0.0000");
    for (Control* box : {&Text21, &Text22, &Text23}) Reformat(*box, "0.000");
}

}  // namespace qv
