// Page 1 of the ACME thread window: limits of size of an internal thread of class 2G, 3G or 4G,
// the GO and NOT-GO thread plug gauges that inspect it with their three-wire values, the lead
// angle and the two wear limits.
//
// Values pass between the steps as the boxes hold them: the gauges read the thread's minimum
// major diameter from w20, its maximum pitch diameter from w25 (already rounded to four decimals),
// its pitch-diameter tolerance from w27 and its minimum minor diameter from w28; the GO gauge's
// pitch diameter takes the tolerance from the text of A10, the three-wire values and the lead
// angle the pitch diameters from the texts of A7 and A3.
#include <cmath>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "engineering/acme_tables.h"
#include "engineering/measuring_wires.h"
#include "forms/box_text.h"
#include "threads/acme_thread.h"

namespace qv {

using acme::AcmeClass;

// "后计算" of the internal thread.
void ACME螺纹::Command10_Click() {
    if (!CheckNumbers({{&txtw400, "请输入螺距"}})) return;
    const double whole = LenientNumber(txtw100.GetText());
    const double numerator = LenientNumber(txtw200.GetText());
    const double denominator = txtw300.GetText().empty() ? 1 : LenientNumber(txtw300.GetText());
    const double n = LenientNumber(txtw400.GetText());
    // The wire, held in single precision where the three-wire values use it: a count without
    // gauges is refused before the wire has any say.
    const double wire = LenientNumber(txtd02.GetText());
    const AcmeClass cls = Op10.IsChecked() ? AcmeClass::G2 : Op20.IsChecked() ? AcmeClass::G3 : AcmeClass::G4;

    // A threads-per-inch count without a plug-gauge tolerance of the class has no gauges (0 and
    // negative counts among them): refused before anything is written.
    const std::optional<double> gaugeTolerance = acme::AcmePlugGaugePitchTolerance(cls, n);
    if (!gaugeTolerance) {
        MsgBox("螺纹无参数");
        return;
    }

    const double D = whole + numerator / denominator;

    // Thread lengths of the gauges: eight and five pitches.
    A2.SetText(PlainText(8 * 25.4 / n));
    A6.SetText(PlainText(5 * 25.4 / n));

    const double P = StrictNumber(Format(1 / n, "0.00000000"));
    WriteInternalLimits(D, P, n, cls);

    // GO and NOT-GO plug gauges of the class.
    A4.SetText(PlainText(n <= 10 ? 0.0508 : 0.0254));
    A1.SetText(PlainText((Number(w20) - (n > 10 ? 0.005 : 0.01)) * 25.4 + Number(A4)));
    A3.SetText(PlainText(Number(w25) * 25.4));
    A10.SetText(PlainText(*gaugeTolerance));
    const double minor = (Number(w28) - 0.01) * 25.4;
    A11.SetText(PlainText(minor));
    A8.SetText(PlainText(minor));
    A13.SetText(PlainText(n <= 10 ? 0.0508 : 0.0254));
    A12.SetText(PlainText(*gaugeTolerance));
    Text3.SetText(A10.GetText());
    Text7.SetText(A12.GetText());
    const acme::PlugGaugeWear wear = acme::AcmePlugGaugeWear(cls, Number(w27));

    // NOT-GO major diameter from the quarter pitch with four decimals; GO pitch diameter from the
    // half pitch rounded to four decimals, halves to even.
    const double q = StrictNumber(Format(P / 4, "0.0000"));
    A5.SetText(PlainText((D - q) * 25.4));
    const double h = RoundHalfEven(P / 2, 4);
    A7.SetText(PlainText((D - h) * 25.4 + Number(A10)));

    // Three-wire values: the GO gauge's lead angle decides the method for both gauges.
    const double Pm = 25.4 / n;
    const double Wd = static_cast<double>(ToSingle(wire));
    const double EGo = Number(A7);
    const double ENg = Number(A3);
    const bool large = Option2.IsChecked() &&
                       StrictNumber(Format(LeadAngle(Pm, EGo, acme::kWirePi, acme::kWirePi), "0.0000")) > 3;
    if (large) {
        w33.SetText(Format(acme::AcmeThreeWireM1(ENg, Wd, Pm), "0.000"));
        w32.SetText(Format(acme::AcmeThreeWireM1(EGo, Wd, Pm), "0.000"));
    } else {
        w33.SetText(PlainText(acme::AcmeThreeWireM0(ENg, Wd, Pm)));
        w32.SetText(PlainText(acme::AcmeThreeWireM0(EGo, Wd, Pm)));
    }

    // Lead angle on the GO gauge's pitch diameter; wear limits of the gauges.
    Text2.SetText(Format(LeadAngle(25.4 / n, Number(A7), acme::kWirePi, acme::kWirePi), "0.000"));
    Text10.SetText(PlainText(-(wear.WGO + wear.TPL / 2)));
    Text11.SetText(PlainText(-(wear.WGO + wear.TPL / 2) - Number(A12)));

    FormatInternalResults();
}

// Major, pitch and minor diameter of the internal thread in inches (minimum, maximum) and in
// millimetres (minimum, tolerance). The internal thread has no allowance.
void ACME螺纹::WriteInternalLimits(double D, double P, double n, AcmeClass cls) {
    const double a = n >= 12 ? 0.01 : 0.02;  // minimum major diameter above D
    const double t = n >= 12 ? 0.01 : 0.02;  // major-diameter tolerance
    const double Td2u = acme::AcmePitchDiameterTolerance(P, D, cls);
    w20.SetText(PlainText(D + a));
    w21.SetText(PlainText((D + a) + t));
    w22.SetText(PlainText((D + a) * 25.4));
    w23.SetText(PlainText((Number(w21) - Number(w20)) * 25.4));
    w24.SetText(PlainText(D - 0.5 * P));
    w25.SetText(Format((D - 0.5 * P) + Td2u, "0.0000"));
    w26.SetText(PlainText((D - 0.5 * P) * 25.4));
    w27.SetText(PlainText(Td2u * 25.4));
    w28.SetText(PlainText(D - P));
    w29.SetText(PlainText(n >= 12 ? (D - P) + 0.005 : (D - P) + 0.05 * P));
    w30.SetText(PlainText((D - P) * 25.4));
    w31.SetText(PlainText((Number(w29) - Number(w28)) * 25.4));
}

void ACME螺纹::FormatInternalResults() {
    for (Control* box : {&w20, &w21, &w24, &w25, &w28, &w29}) Reformat(*box, "0.0000");
    for (Control* box : {&w22, &w23, &w26, &w27, &w30, &w31}) Reformat(*box, "0.000");
    for (Control* box : {&A1, &A4, &A7, &A10, &w32, &Text3, &A11, &A5, &A13, &A3, &A12, &w33, &Text7, &A8})
        Reformat(*box, "0.000");
    for (Control* box : {&A2, &A6}) Reformat(*box, "0");
    for (Control* box : {&Text10, &Text11}) Reformat(*box, "0.0000");
}

}  // namespace qv
