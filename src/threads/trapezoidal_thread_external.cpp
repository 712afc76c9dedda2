// Page 0 of the trapezoidal thread window: limits of size of an external thread, its three-wire
// value and lead angle, and the GO and NOT-GO thread ring gauges that inspect it.
//
// Values pass between the steps as the boxes show them: es is the text of t7 (three decimals, or
// "0" for 7h), the pitch diameter of the three-wire value and the lead angle the text of t6 (two
// decimals).
#include <cmath>
#include <optional>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/large_lead_angle_wire.h"
#include "engineering/measuring_wires.h"
#include "engineering/trapezoidal_tables.h"
#include "forms/box_text.h"
#include "threads/trapezoidal_thread.h"

namespace qv {

namespace {
const char* const kNoThread = "螺纹无参数";
// π of the three-wire value and the lead angle.
constexpr double kPi = 3.1415926;
}  // namespace

using trapezoidal::ExternalClass;

// "再计算" of the external thread.
void 米制梯形螺纹::Command2_Click() {
    // Nominal diameter and pitch, then the number of starts: the drop-down takes any typed text,
    // and only "1" to "5" name a thread.
    if (!CheckNumbers({{&t1, "请输入公称直径"}, {&t2, "请输入螺距"}})) return;
    std::optional<double> k = trapezoidal::StartCountFactor(Combo1.GetText());
    if (!k) {
        MsgBox(kNoThread);
        return;
    }
    // The tolerance formulas take roots and logarithms of the pitch.
    if (Number(t2) <= 0) throw InputFault("the pitch must be above 0");

    const float ag = trapezoidal::DiameterStepMean(Number(t1));
    const double ac = trapezoidal::CrestClearance(Number(t2));
    // Grade-4 pitch-diameter tolerance of the formula, already widened for the starts.
    const double B = trapezoidal::ExternalBaseTolerance(Number(t2), ag, *k);

    ExternalClass c = ExternalClass::h7;
    if (Op7e.IsChecked()) c = ExternalClass::e7;
    if (Op8e.IsChecked()) c = ExternalClass::e8;
    if (Op8c.IsChecked()) c = ExternalClass::c8;

    // es into t7; the tolerance of the class and the minor diameter's lower deviation into t34,
    // from the formula or from the standard's row of the diameter step and the pitch. A row holds
    // one-start values, so only a row's Td2 is widened for the starts here: the formula value has
    // it already.
    WriteUpperDeviation(c, Number(t2));
    double T = B * trapezoidal::ExternalClassFactor(c);
    double minorLower = B * trapezoidal::ExternalMinorFactor(c);
    if (c != ExternalClass::h7) minorLower = minorLower + Number(t7);
    t34.SetText(PlainText(minorLower));
    float Td2 = ToSingle(T);
    if (const trapezoidal::PitchToleranceRow* row = trapezoidal::PitchToleranceRowFor(Number(t1), Number(t2))) {
        bool grade7 = c == ExternalClass::h7 || c == ExternalClass::e7;
        T = grade7 ? row->grade7 : row->grade8;
        t34.SetText(PlainText(row->minorLower[static_cast<int>(c)]));
        Td2 = ToSingle(T * *k);
    }
    // Ring-gauge tolerances by the band of Td2; outside every band they count as 0.
    trapezoidal::RingGaugeTolerances ring{0, 0, 0, 0};
    if (std::optional<trapezoidal::RingGaugeTolerances> band = trapezoidal::RingGaugeTolerancesFor(Td2, c))
        ring = *band;

    // Major-diameter tolerance, grade 4: the formula, or the standard's row of the pitch.
    t5.SetText(Format(trapezoidal::MajorToleranceFormula(Number(t2)), "-0.000"));
    if (std::optional<double> lower = trapezoidal::MajorToleranceRowValue(Number(t2))) t5.SetText(PlainText(*lower));

    // Limits of size and the profile.
    const double d = Number(t1);
    const double P = Number(t2);
    t8.SetText(PlainText(Number(t7) + static_cast<double>(Td2)));
    t17.SetText(t7.GetText());
    t18.SetText(t8.GetText());
    t3.SetText(t1.GetText());
    t6.SetText(PlainText(d - 0.5 * P));
    Text10.SetText(PlainText(0.5 * P + ac));        // thread height
    Text1.SetText(Format(0.366 * P - 0.536 * ac, "0.00"));  // root flat width
    t9.SetText(PlainText((d - P) - 2 * ac));

    WriteRingGauges(ac, Td2, ring);

    Reformat(t5, "0.000");
    Reformat(t6, "0.00");
    Reformat(t8, "0.000");
    Reformat(t9, "0.00");
    Reformat(t18, "0.000");
    Reformat(t34, "0.000");

    WriteThreeWireValue();
}

// es of the class into t7 with its pattern: "0" for 7h (and t17), else the formula value
// replaced by the standard's row of the pitch, with three decimals.
void 米制梯形螺纹::WriteUpperDeviation(ExternalClass c, double P) {
    if (c == ExternalClass::h7) {
        t7.SetText(Format(0, "0"));
        t17.SetText(Format(0, "0"));
        return;
    }
    const bool positionC = c == ExternalClass::c8;
    t7.SetText(Format(positionC ? trapezoidal::DeviationFormulaC(P) : trapezoidal::DeviationFormulaE(P), "0.000"));
    std::optional<double> fixed = positionC ? trapezoidal::DeviationRowC(P) : trapezoidal::DeviationRowE(P);
    if (fixed) t7.SetText(PlainText(*fixed));
    Reformat(t7, "0.000");
}

// The GO and NOT-GO ring gauges: their sizes, and each size's terms under their headings (a box
// under a heading with a factor shows the bare term).
void 米制梯形螺纹::WriteRingGauges(double ac, float Td2Single, const trapezoidal::RingGaugeTolerances& ring) {
    const double d = Number(t1);
    const double P = Number(t2);
    const double d2 = d - 0.5 * P;
    const double es = Number(t7);
    const double Td2 = static_cast<double>(Td2Single);
    const double TR = ring.TR, WGO = ring.WGO, WNG = ring.WNG, ZR = ring.ZR;
    // GO ring
    Text70.SetText(Format(d + 2 * ac, "0.00"));
    Text25.SetText(t1.GetText());
    Text26.SetText(Format(ac, "0.00"));
    Text39.SetText(Format(((es + d2) - ZR) - TR / 2, "0.000"));
    Text24.SetText(Format(TR, "0.000"));
    Text28.SetText(Format(d - 0.5 * P, "0.00"));
    Text29.SetText(FormatText(t7.GetText(), "0.000"));
    Text30.SetText(Format(ZR, "0.000"));
    Text33.SetText(Format(TR, "0.000"));
    Text22.SetText(Format(WGO + 0.5 * TR, "+0.000"));
    Text38.SetText(Format(TR, "-0.000"));
    Text37.SetText(Format(-WGO, "0.000"));
    Text34.SetText(Format(d - P, "0.00"));
    Text36.SetText(Format(0.5 * TR, "0.000"));
    Text32.SetText(Format((d - P) - 0.5 * TR, "0.000"));
    Text23.SetText(Format(TR, "0.000"));
    // NOT-GO ring
    Text5.SetText(Format(d + 2 * ac, "0.00"));
    Text27.SetText(t1.GetText());
    Text35.SetText(Format(ac, "0.00"));
    Text110.SetText(Format(((es + d2) + Td2) - TR, "0.000"));
    Text120.SetText(Format(TR, "0.000"));
    Text44.SetText(Format(d - 0.5 * P, "0.00"));
    Text45.SetText(FormatText(t7.GetText(), "0.000"));
    Text46.SetText(FormatSingle(Td2Single, "0.000"));
    Text47.SetText(Format(TR, "0.000"));
    Text20.SetText(Format(WNG + 0.5 * TR, "+0.000"));
    Text51.SetText(Format(WNG, "0.000"));
    Text69.SetText(Format(TR, "0.000"));
    Text140.SetText(Format((((es + d2) + Td2) - 1.5 * TR) - 0.2 * P, "0.000"));
    Text48.SetText(Format(0.1 * P, "0.00"));  // F1
    Text40.SetText(Format(d - 0.5 * P, "0.00"));
    Text41.SetText(FormatText(t7.GetText(), "0.000"));
    Text42.SetText(FormatSingle(Td2Single, "0.000"));
    Text43.SetText(Format(TR, "0.000"));
    Text19.SetText(Format(2 * TR, "0.000"));
}

// The three-wire value over the chosen wire, on the pitch diameter as t6 shows it, and the lead
// angle. With "考虑螺纹升角" a lead angle above 3° (as shown, three decimals) takes the
// large-lead-angle method.
void 米制梯形螺纹::WriteThreeWireValue() {
    const int n = *trapezoidal::StartCount(Combo1.GetText());
    const double W = Number(txtd01);
    const double d2 = Number(t6);
    const double P = Number(t2);
    if (d2 == 0) throw InputFault("no lead angle on a pitch diameter of 0");
    const double leadAngle = std::atan((P * n) / (d2 * kPi)) * 180 / kPi;
    const double plain = (W * 4.864 + d2) - P * 1.866;
    if (Option3.IsChecked()) t16.SetText(PlainText(plain));
    if (Option4.IsChecked()) {
        if (StrictNumber(Format(leadAngle, "0.000")) <= 3) {
            t16.SetText(PlainText(plain));
        } else {
            HalfFlankAngle alpha = RoundedHalfFlankAngle(30, kPi);
            t16.SetText(Format(LargeLeadAngleWireMethod(d2, P, n, W, alpha, kPi).M, "0.000"));
        }
    }
    Text103.SetText(Format(leadAngle, "0.000"));
    Reformat(t16, "0.000");
}

}  // namespace qv
