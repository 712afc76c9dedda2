// Page 1 of the trapezoidal thread window: limits of size of an internal thread, the GO and
// NOT-GO thread plug gauges that inspect it, their three-wire values and the lead angle.
//
// The tolerances and the basic diameters pass between the steps as numbers; the three-wire values
// take the plugs' pitch diameters as Text6 and Text7 show them. The limits are written in
// sign-position form (" 36.5") and most of them then rewritten with three decimals.
#include <cmath>
#include <optional>
#include <string>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/large_lead_angle_wire.h"
#include "engineering/trapezoidal_tables.h"
#include "forms/box_text.h"
#include "threads/trapezoidal_thread.h"

namespace qv {

namespace {
const char* const kNoThread = "螺纹无参数";
// π of the three-wire values and the lead angle.
constexpr double kPi = 3.1415926;
}  // namespace

using trapezoidal::InternalClass;

// "再计算" of the internal thread.
void 米制梯形螺纹::Command1_Click() {
    // Nominal diameter and pitch, then the number of starts: the drop-down takes any typed text,
    // and only "1" to "5" name a thread.
    if (!CheckNumbers({{&Text3, "请输入公称直径"}, {&Text4, "请输入螺距"}})) return;
    std::optional<double> k = trapezoidal::StartCountFactor(Combo2.GetText());
    if (!k) {
        MsgBox(kNoThread);
        return;
    }
    const int n = *trapezoidal::StartCount(Combo2.GetText());
    const double D = Number(Text3);
    const double P = Number(Text4);
    // The tolerance formulas take roots and logarithms of the pitch.
    if (P <= 0) throw InputFault("the pitch must be above 0");

    const float ag = trapezoidal::DiameterStepMean(D);
    // Base pitch-diameter tolerance of the formula, already widened for the starts.
    const double baseTD2 = trapezoidal::InternalBaseTolerance(P, ag, *k);
    const double ac = trapezoidal::CrestClearance(P);
    const double TD1 = trapezoidal::InternalMinorTolerance(P);

    // TD2 of the class: the base value times the class factor, or the standard's row of the
    // diameter step and the pitch. A row holds one-start values, so only a row is widened for the
    // starts here: the formula value has it already.
    InternalClass c = InternalClass::H7;
    if (Op8.IsChecked()) c = InternalClass::H8;
    if (Op9.IsChecked()) c = InternalClass::H9;
    double TD2 = baseTD2 * trapezoidal::InternalClassFactor(c);
    if (const trapezoidal::PitchToleranceRow* row = trapezoidal::PitchToleranceRowFor(D, P))
        TD2 = row->internal[static_cast<int>(c)] * *k;

    // Plug-gauge tolerances by the band of TD2.
    const trapezoidal::PlugGaugeTolerances plug = trapezoidal::PlugGaugeTolerancesFor(TD2);
    const double TPL = plug.TPL, ZPL = plug.ZPL, WGO = plug.WGO, WNG = plug.WNG;

    // Basic diameters and the GO plug.
    const double D4 = D + 2 * ac;
    const double D2 = D - P * 0.5;
    const double D1 = D - P;
    if (D2 == 0) throw InputFault("no lead angle on a pitch diameter of 0");
    const double goMajor = D + ZPL + TPL;
    Text65.SetText(Text3.GetText());  // "通规大径=D"
    Text67.SetText(Format(ZPL, "0.000"));
    Text68.SetText(Format(TPL, "0.000"));
    Text6.SetText(PlainText(D2 + ZPL + TPL / 2));  // GO pitch diameter
    Text64.SetText(PlainText(D2));  // "通规中径=D2"
    Text57.SetText(Format(ZPL, "0.000"));
    Text56.SetText(Format(TPL, "0.000"));
    const double goMajorLower = -TPL * 2;
    const double notGoMajor = D2 + TD2 + 1.5 * TPL + 0.2 * P;
    Text63.SetText(PlainText(D2));  // "止规大径=D2"
    Text61.SetText(Format(TD2, "0.000"));
    Text60.SetText(Format(TPL, "0.000"));
    Text59.SetText(Format(P * 0.1, "0.00"));  // F1
    const double notGoMajorLower = -TPL * 2;

    // Three-wire values over the chosen wire, on each plug's pitch diameter as shown: plain, or
    // with "考虑螺纹升角" and a lead angle above 3° (as shown, three decimals) by the
    // large-lead-angle method.
    const double W = Number(txtd02);
    const double leadAngle = std::atan(n * P / (kPi * D2)) * 180 / kPi;
    const bool largeLead = Option2.IsChecked() && StrictNumber(Format(leadAngle, "0.000")) > 3;
    const HalfFlankAngle alpha = RoundedHalfFlankAngle(30, kPi);
    const double goPlain = (Number(Text6) + W * 4.864) - P * 1.866;
    std::string goLarge;
    if (largeLead) goLarge = Format(LargeLeadAngleWireMethod(Number(Text6), P, n, W, alpha, kPi).M, "0.000");
    Text7.SetText(PlainText(D2 + TD2 + TPL));  // NOT-GO pitch diameter
    const double notGoPlain = ((D2 + TD2) + TPL + W * 4.864) - P * 1.866;
    std::string notGoLarge;
    if (largeLead) notGoLarge = Format(LargeLeadAngleWireMethod(Number(Text7), P, n, W, alpha, kPi).M, "0.000");
    const double goPitchLower = -TPL;
    Text52.SetText(PlainText(D2));  // "止规中径=D2"
    Text54.SetText(Format(TD2, "0.000"));
    Text55.SetText(Format(TPL, "0.000"));
    Text101.SetText(Format(std::atan(P * n / (kPi * D2)) * 180 / kPi, "0.000"));
    const double notGoPitchLower = -TPL;
    Text8.SetText(Format(-WGO - TPL / 2, "0.000"));
    Text9.SetText(Format(-WNG - TPL / 2, "0.000"));
    const double minorLimit = (D - P) - 2 * ac;

    // The limits of the thread and the gauges.
    txtT10.SetText(SignedNumberText(D4));
    txtT11.SetText(SignedNumberText(D2));
    txtTT12.SetText(SignedNumberText(TD2));
    txtT13.SetText(SignedNumberText(D1));
    txtT14.SetText(SignedNumberText(TD1));
    txtT23.SetText(SignedNumberText(goMajor));
    txtT24.SetText(SignedNumberText(goMajorLower));
    txtT25.SetText(SignedNumberText(notGoMajor));
    txtT26.SetText(SignedNumberText(notGoMajorLower));
    txtT27.SetText(largeLead ? goLarge : SignedNumberText(goPlain));
    txtT28.SetText(SignedNumberText(goPitchLower));
    txtT30.SetText(largeLead ? notGoLarge : SignedNumberText(notGoPlain));
    txtT31.SetText(SignedNumberText(notGoPitchLower));
    txtT40.SetText(SignedNumberText(minorLimit));
    txtT41.SetText(SignedNumberText(minorLimit));

    for (Control* box : {&txtTT12, &txtT14, &txtT23, &txtT24, &txtT25, &txtT26, &txtT27, &txtT28, &txtT30,
                         &txtT31, &Text7, &Text9})
        Reformat(*box, "0.000");
}

}  // namespace qv
