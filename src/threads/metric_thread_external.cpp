// Page 0 of the metric thread window: limits of size of an external thread, its three-wire value
// and lead angle, the GO and NOT-GO thread ring gauges that inspect it and their blanks.
//
// Values pass between the steps as the boxes show them: es is the text of mm4, the pitch
// diameter the text of mm6, the reduction the text of cc; each later step reads the box again.
#include <optional>

#include "common/fault.h"
#include "engineering/measuring_wires.h"
#include "engineering/metric_thread_tables.h"
#include "common/number_text.h"
#include "forms/box_text.h"
#include "threads/metric_thread.h"

namespace qv {

namespace {
const char* const kNoThread = "螺纹无参数";
}  // namespace

// "后计算" of the external thread.
void 米制普通螺纹::Command3_Click() {
    // Nominal diameter and pitch.
    if (!CheckNumbers({{&txtd, "请输入公称直径"}, {&txte, "请输入螺距"}})) return;
    double d = LenientNumber(txtd.GetText());
    double P = LenientNumber(txte.GetText());

    // Position and grade are typed into editable drop-downs: a text that is not one of their
    // items names no tolerance class.
    std::optional<metric::Position> position = metric::PositionFromText(Combo2.GetText());
    std::optional<int> grade = metric::GradeFromText(Combo1.GetText(), metric::ToleranceClassLists::ExternalGrades);
    if (!position || !grade) {
        MsgBox(kNoThread);
        return;
    }

    double Dm = metric::DiameterStepMean(d);

    // Upper deviation es into mm4; e and f reject fine pitches.
    if (!WriteUpperDeviation(*position, P)) return;

    // Major- and pitch-diameter tolerances of the grade. Their formulas take roots and logarithms
    // of the pitch, which has to be above 0.
    if (P <= 0) throw InputFault("the pitch must be above 0");
    std::optional<double> Td = metric::MajorDiameterTolerance(*grade, P);
    if (!Td) {
        MsgBox(kNoThread);
        return;
    }
    std::optional<double> Td2 = metric::PitchDiameterTolerance(*grade, d, P, Dm);
    if (!Td2) {
        MsgBox(kNoThread);
        return;
    }

    // Ring-gauge tolerances by the band of Td2; outside every band they count as 0.
    RingGaugeValues gauge;
    if (std::optional<metric::RingGaugeTolerances> band = metric::RingGaugeTolerancesFor(*Td2)) {
        gauge.TR = band->TR;
        gauge.ZR = band->ZR;
        gauge.WGO = band->WGO;
        gauge.WNG = band->WNG;
        gauge.TPL = ToSingle(band->TPL);
    }

    // Reduction of the NOT-GO ring's minimum major diameter, 0 where the table has none.
    cc.SetText("0");
    if (std::optional<double> reduction = metric::GaugeReduction(*position, *grade, d, P))
        cc.SetText(PlainText(*reduction));

    // Limits of size and the three-wire value.
    mm3.SetText(PlainText(d));
    mm5.SetText(PlainText(Number(mm4) + *Td));
    mm6.SetText(Format(d - P * 0.64952, "0.000"));
    mm7.SetText(mm4.GetText());
    mm8.SetText(PlainText(Number(mm4) + *Td2));
    mm9.SetText(PlainText((d - P * 1.51554375) + (P * 0.866025) / 3 + Number(mm4)));
    Text24.SetText(PlainText((d - P * 1.51554375) + 2 * (P * 0.125) + Number(mm8)));
    double W = Number(txtd01);
    mm10.SetText(PlainText(ThreeWireMValue(Number(mm6), W, P)));
    mm11.SetText(mm7.GetText());
    mm12.SetText(mm8.GetText());

    WriteRingGaugeResults(d, P, *Td2, gauge);
    FormatExternalResults();
    WriteRingGaugeTerms(P, *Td2, gauge);
    WriteRingBlanks(d, P);
    Text18.SetText(Text17.GetText());

    // Position h: the upper deviations read 0, not 0.000.
    if (Combo2.GetText() == "h") {
        for (Control* box : {&mm4, &mm7, &mm11, &Text26, &Text29, &Text35, &Text41, &Text45, &Text49})
            Reformat(*box, "0");
    }

    // The nominal diameter with one decimal, a diameter of 1 or less as a whole number.
    Reformat(mm3, d > 1 ? "0.0" : "0");

    // Lead angle of the single-start thread on the unrounded pitch diameter.
    Text120.SetText(PlainText(LeadAngle(P, d - P * 0.64952, 3.1415, 3.1415)));
    Reformat(Text120, "0.000");
}

// es of the position into mm4: the formula value with three decimals, replaced by the standard
// value of the pitch, or 0 for h. False when the position does not cover the pitch (the message
// is shown; mm4 keeps the formula value).
bool 米制普通螺纹::WriteUpperDeviation(metric::Position position, double P) {
    if (position == metric::Position::h) {
        mm4.SetText("0");
        return true;
    }
    mm4.SetText(Format(metric::FundamentalDeviationFormula(position, P), "0.000"));
    if (std::optional<std::string> reject = metric::FundamentalDeviationReject(position, P)) {
        MsgBox(*reject);
        return false;
    }
    if (std::optional<double> fixed = metric::FundamentalDeviationFixed(position, P))
        mm4.SetText(PlainText(*fixed));
    return true;
}

// Sizes of the GO and NOT-GO ring gauges, from d, es (mm4), the pitch diameter (mm6) and the
// reduction (cc).
void 米制普通螺纹::WriteRingGaugeResults(double d, double P, double Td2, const RingGaugeValues& gauge) {
    double es = Number(mm4);
    double d2 = Number(mm6);
    double TPL = static_cast<double>(gauge.TPL);
    double TR = gauge.TR;
    // GO ring
    Text1.SetText(PlainText((d + es) + TPL));
    Text2.SetText(PlainText(((d2 - gauge.ZR) - TR / 2) + es));
    Text5.SetText(PlainText(((d - 1.08253 * P) + es) - TR / 2));
    Text7.SetText(PlainText(TR));
    Text8.SetText(PlainText(TR));
    Text9.SetText(PlainText(gauge.WGO + TR / 2));
    // NOT-GO ring
    Text10.SetText(PlainText(gauge.WNG + TR / 2));
    Text11.SetText(PlainText(TR * 2));
    Text12.SetText(PlainText(TR));
    Text14.SetText(PlainText((((d2 + Td2) - 1.5 * TR) + es) - 0.2 * P));
    Text15.SetText(PlainText(((d2 + Td2) - TR) + es));
    Text16.SetText(PlainText(((d + es) + TPL) - Number(cc)));
}

// Every result rewritten from its own text with its pattern; the basic sizes mm3 and mm6 keep
// their text.
void 米制普通螺纹::FormatExternalResults() {
    for (Control* box : {&mm4, &mm5, &mm7, &mm8}) Reformat(*box, "0.000");
    Reformat(cc, "0.0000");
    for (Control* box : {&mm9, &mm10, &mm11, &mm12}) Reformat(*box, "0.000");
    Reformat(Text1, "0.000");
    Reformat(Text2, "0.0000");
    Reformat(Text5, "0.0000");
    for (Control* box : {&Text7, &Text8, &Text9, &Text10, &Text11, &Text12}) Reformat(*box, "0.000");
    for (Control* box : {&Text14, &Text15}) Reformat(*box, "0.0000");
    Reformat(Text16, "0.000");
    Reformat(Text24, "0.000");
}

// The terms of each ring-gauge size, in the rows under their headings; a box under a heading
// with a factor ("-0.5*TR", "-2*F1") shows the bare term.
void 米制普通螺纹::WriteRingGaugeTerms(double P, double Td2, const RingGaugeValues& gauge) {
    auto term = [](Control& box, double value) { box.SetText(Format(value, "0.0000")); };
    auto copy = [](Control& box, const Control& from) { box.SetText(FormatText(from.GetText(), "0.0000")); };
    // GO: major, pitch, minor diameter and wear deviation
    Text25.SetText(FormatText(mm3.GetText(), "0.00"));
    copy(Text26, mm7);
    Text27.SetText(FormatSingle(gauge.TPL, "0.0000"));
    copy(Text28, mm6);
    copy(Text29, mm4);
    term(Text30, gauge.ZR);
    term(Text33, gauge.TR);
    copy(Text34, mm9);
    copy(Text35, mm4);
    term(Text36, gauge.TR);
    term(Text37, gauge.WGO);
    term(Text38, gauge.TR);
    // NOT-GO: major, pitch and minor diameter
    copy(Text40, mm3);
    copy(Text41, mm4);
    Text42.SetText(FormatSingle(gauge.TPL, "0.0000"));
    copy(Text44, mm6);
    copy(Text45, mm4);
    term(Text46, Td2);
    term(Text47, gauge.TR);
    copy(Text48, mm6);
    copy(Text49, mm4);
    term(Text50, Td2);
    term(Text51, gauge.TR);
    term(Text69, 0.1 * P);
}

// Outer diameter and widths of the ring blanks; where the table has no row the boxes keep what
// they show.
void 米制普通螺纹::WriteRingBlanks(double d, double P) {
    if (std::optional<metric::RingGaugeBlank> blank = metric::RingGaugeBlankFor(d, P)) {
        Text17.SetText(PlainText(blank->outerDiameter));
        Text6.SetText(PlainText(blank->goWidth));
        Text13.SetText(PlainText(blank->notGoWidth));
    }
}

}  // namespace qv
