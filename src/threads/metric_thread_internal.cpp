// Page 1 of the metric thread window: limits of size of an internal thread, its tapping data and
// lead angle, and the GO and NOT-GO thread plug gauges that inspect it.
//
// Values pass between the steps as the boxes show them: EI is taken again from the text of EI1
// for the minor diameter's upper deviation, the basic pitch diameter from the text of m7, the GO
// plug's pitch diameter from the text of m18 and the major diameter from the text of m6.
#include <optional>
#include <string>

#include "engineering/measuring_wires.h"
#include "engineering/metric_internal_tables.h"
#include "engineering/metric_thread_tables.h"
#include "common/number_text.h"
#include "forms/box_text.h"
#include "threads/metric_thread.h"

namespace qv {

namespace {
const char* const kNoThread = "螺纹无参数";

// A gauge tolerance that no band sets shows as an empty box.
std::string GaugeText(const std::optional<double>& value) { return value ? PlainText(*value) : std::string(); }
}  // namespace

// "后计算" of the internal thread.
void 米制普通螺纹::Command1_Click() {
    // Nominal diameter and pitch.
    if (!CheckNumbers({{&txta, "请输入公称直径"}, {&txtb, "请输入螺距"}})) return;
    double D = LenientNumber(txta.GetText());
    double P = LenientNumber(txtb.GetText());
    double Dm = metric::DiameterStepMean(D);

    // The grade is typed into an editable drop-down: a text that is not one of its items names no
    // tolerance. Each grade covers pitches from its own finest one on. (A pitch of 0 or less only
    // passes with grade 4, whose TD2 formula takes the logarithm of the pitch and so fails.)
    std::optional<int> grade = metric::GradeFromText(Combo4.GetText(), metric::ToleranceClassLists::InternalGrades);
    if (!grade || metric::InternalGradeRejects(*grade, P)) {
        MsgBox(kNoThread);
        return;
    }

    // Fundamental deviation EI, single precision, into EI1.
    const bool positionH = OpH.IsChecked();
    const metric::InternalPosition position = positionH ? metric::InternalPosition::H : metric::InternalPosition::G;
    float EI = 0;
    if (positionH) {
        EI1.SetText("0");
    } else {
        EI = metric::InternalFundamentalDeviationG(P);
        EI1.SetText(SingleText(EI));
    }
    const double ei = static_cast<double>(EI);

    // Minor- and pitch-diameter tolerances of the grade.
    double TD1 = metric::InternalMinorTolerance(*grade, P);
    std::optional<double> TD2 = metric::InternalPitchTolerance(*grade, D, P, Dm);
    if (!TD2) {
        MsgBox(kNoThread);
        return;
    }

    // Plug gauge blank and the thread lengths of its two ends (the boxes show whole millimetres).
    if (std::optional<metric::PlugGaugeBlank> blank = metric::PlugGaugeBlankFor(D, P)) {
        l.SetText(PlainText(blank->length));
        dd1.SetText(PlainText(blank->handleDiameter));
    }
    tl2.SetText(PlainText(8.5 * P));
    zl2.SetText(PlainText(5.5 * P));

    // Plug-gauge tolerances by TD2 (a value no band sets counts as 0) and the NOT-GO plug's
    // minor-diameter reduction.
    const metric::PlugGaugeTolerances gauge = metric::PlugGaugeTolerancesFor(*TD2);
    const double ZPL = gauge.ZPL.value_or(0);
    const double TPL = gauge.TPL.value_or(0);
    const double WGO = gauge.WGO.value_or(0);
    const double WNG = gauge.WNG.value_or(0);
    const double R = metric::PlugGaugeReduction(position, *grade, D, P);

    // Limits of size of the internal thread and the tapping data.
    m6.SetText(PlainText(D + ei));
    m7.SetText(Format(D - 0.64952 * P, "0.000"));
    m9.SetText(PlainText(D - (P == 1 || P == 3 ? 1.0826666 : 1.08253) * P));
    m10.SetText(PlainText(TD1 + Number(EI1)));
    m11.SetText(PlainText(P <= 1 ? D - P : D - 1.06 * P));  // tap drill
    m12.SetText(PlainText(1.05 * D + 10));                 // drilled depth
    m13.SetText(PlainText(1.05 * D));                      // threaded depth
    m14.SetText(PlainText(0.5413 * P));                    // thread height
    m15.SetText(PlainText(0.16 * P));                      // tip width of the tool

    // GO and NOT-GO thread plug gauges, from the basic pitch diameter as shown in m7 and the basic
    // minor diameter rounded to four and three decimals.
    const double D2r = Number(m7);
    const double D1 = D - 1.08253 * P;
    const double D1r4 = StrictNumber(Format(D1, "0.0000"));
    const double D1r3 = StrictNumber(Format(D1, "0.000"));
    m16.SetText(PlainText(D + ZPL + TPL + ei));            // GO major diameter
    m17.SetText(PlainText(-2 * TPL));
    m18.SetText(PlainText(D2r + ZPL + TPL / 2 + ei));      // GO pitch diameter
    m19.SetText(PlainText(-TPL));
    m20.SetText(PlainText(Number(m18) - 0.866 * P + 3 * Number(txtd02)));  // GO three-wire value
    m21.SetText(PlainText(-(WGO + TPL / 2)));              // GO wear limit
    m22.SetText(PlainText(D1r4 + ei));                     // GO minor diameter, at most
    m23.SetText(PlainText(D2r + ei + *TD2 + 1.5 * TPL + 0.2 * P));  // NOT-GO major diameter
    m24.SetText(PlainText(-2 * TPL));
    m25.SetText(PlainText(D2r + ei + *TD2 + TPL));         // NOT-GO pitch diameter
    m26.SetText(PlainText(-TPL));
    m27.SetText(PlainText(D2r + *TD2 + ei + TPL - 0.866 * P + 3 * Number(txtd02)));  // NOT-GO three-wire value
    m28.SetText(PlainText(-(WNG + TPL / 2)));              // NOT-GO wear limit
    m29.SetText(PlainText(D1r3 + ei + R));                 // NOT-GO minor diameter, at most

    // Upper deviation of the pitch diameter.
    m30.SetText(PlainText(ei + *TD2));

    // Lead angle of the single-start thread, on the major diameter as shown in m6.
    Text71.SetText(PlainText(LeadAngle(P, Number(m6) - 0.64952 * P, 3.1415, 3.1415)));
    Reformat(Text71, "0.000");

    // The terms of the four plug-gauge sums, each bare under its labelled heading.
    Text63.SetText(m7.GetText());
    Text62.SetText(SingleText(EI));
    Text61.SetText(PlainText(*TD2));
    Text60.SetText(GaugeText(gauge.TPL));
    Text59.SetText(PlainText(0.1 * P));  // F1
    Text52.SetText(m7.GetText());
    Text53.SetText(SingleText(EI));
    Text54.SetText(PlainText(*TD2));
    Text55.SetText(GaugeText(gauge.TPL));
    Text65.SetText(PlainText(D));
    Text66.SetText(SingleText(EI));
    Text67.SetText(GaugeText(gauge.ZPL));
    Text68.SetText(GaugeText(gauge.TPL));
    Text64.SetText(PlainText(D - 0.64952 * P));
    Text58.SetText(SingleText(EI));
    Text57.SetText(GaugeText(gauge.ZPL));
    Text56.SetText(GaugeText(gauge.TPL));

    // Every result rewritten from its own text with its pattern; m6, Text65, the blank and the
    // thread lengths keep theirs.
    Reformat(m7, "0.000");
    Reformat(m9, "0.000");
    Reformat(m10, "+0.000");
    Reformat(m11, "0.0");
    Reformat(m12, "0");
    Reformat(m13, "0");
    Reformat(m14, "0.00");
    Reformat(m15, "0.00");
    Reformat(m30, "+0.000");
    for (Control* box : {&m16, &m18, &m20, &m23, &m25, &m27}) Reformat(*box, "0.0000");
    for (Control* box : {&Text52, &Text53, &Text54, &Text55, &Text56, &Text57, &Text58, &Text59, &Text60,
                         &Text61, &Text62, &Text63, &Text64, &Text66, &Text67, &Text68})
        Reformat(*box, "0.0000");
    for (Control* box : {&m17, &m19, &m21, &m22, &m24, &m26, &m28, &m29}) Reformat(*box, "0.000");

    // The lower deviation EI: "0" for H, with its sign and three decimals for G.
    if (positionH) {
        Reformat(EI1, "0");
        for (Control* box : {&Text53, &Text58, &Text62, &Text66}) Reformat(*box, "0");
        EI00.SetText(FormatSingle(EI, "0"));
    } else {
        Reformat(EI1, "+0.000");
        EI00.SetText(FormatSingle(EI, "+0.000"));
    }
}

}  // namespace qv
