// Page 0 of the ACME thread window: limits of size of an external thread of class 2G, 3G or 4G,
// its three-wire value and lead angle, and the GO and NOT-GO thread ring gauges that inspect it.
//
// Values pass between the steps as the boxes hold them: the ring gauges take the pitch-diameter
// tolerance from the texts of w9 and w10, the three-wire value and the lead angle take the pitch
// diameter from the text of w11, and the final pass rounds the boxes only at the end.
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "engineering/acme_tables.h"
#include "engineering/measuring_wires.h"
#include "forms/box_text.h"
#include "threads/acme_thread.h"

namespace qv {

using acme::AcmeClass;

// "计算" of the external thread.
void ACME螺纹::Command101_Click() {
    if (!CheckNumbers({{&txtw4, "请输入螺距"}})) return;
    const double TPI = LenientNumber(txtw4.GetText());
    const double W = LenientNumber(txtd01.GetText());

    // The size as typed: whole inches and denominator pass through the GO ring frame's Text24 and
    // Text23 (the ring-gauge steps overwrite both later on); an empty denominator counts 1.
    Text24.SetText(PlainText(LenientNumber(txtText24.GetText())));
    const double numerator = LenientNumber(txtText55.GetText());
    Text23.SetText(txtText23.GetText().empty() ? "1" : PlainText(LenientNumber(txtText23.GetText())));
    const double d = Number(Text24) + numerator / Number(Text23);

    // Pitch in inches with eight decimals; the thread height; the clearance of the ring gauges.
    const double P = StrictNumber(Format(1 / TPI, "0.00000000"));
    w17.SetText(PlainText((P * 0.5 + 0.01) * 25.4));
    const double cl = TPI <= 10 ? 0.02 : 0.01;

    const AcmeClass cls = Op1.IsChecked() ? AcmeClass::G2 : Op2.IsChecked() ? AcmeClass::G3 : AcmeClass::G4;

    // The class's limits, three-wire value and ring gauges.
    WriteExternalLimits(d, P, TPI, cls);
    const double Pmm = 25.4 / TPI;
    const acme::ThreeWireResult M = acme::AcmeThreeWireM(Number(w11), W, Pmm, Option4.IsChecked());
    if (!M.large)
        w50.SetText(PlainText(M.M));
    else
        w50.SetText(Format(M.M, cls == AcmeClass::G2 ? "0.0000" : "0.000"));
    w51.SetText(w12.GetText());
    WriteRingGauges(d, P, TPI, cl, cls);

    // Lead angle on the maximum pitch diameter; the ring gauges' major diameter.
    Text101.SetText(Format(LeadAngle(Pmm, Number(w11), acme::kWirePi, acme::kWirePi), "0.000"));
    Text70.SetText(PlainText((Number(w5) + 0.01) * 25.4));
    Text5.SetText(PlainText((Number(w5) + 0.01) * 25.4));

    FormatExternalResults();
}

// Major, pitch and minor diameter of the external thread in inches (maximum, minimum) and in
// millimetres (maximum, tolerance), and the widths of the profile's flats.
void ACME螺纹::WriteExternalLimits(double d, double P, double TPI, AcmeClass cls) {
    const acme::ClassFactors f = acme::FactorsOf(cls);
    w5.SetText(PlainText(d));
    w6.SetText(PlainText(TPI >= 12 ? d - 0.005 : d - 0.05 * P));
    w7.SetText(PlainText(d * 25.4));
    w8.SetText(PlainText((Number(w5) - Number(w6)) * 25.4));

    const double A = acme::AcmeAllowance(d, cls);
    const double Td2u = acme::AcmePitchDiameterTolerance(P, d, cls);
    const double Td2 = acme::AcmePitchDiameterTolerance6(P, d, cls);
    w9.SetText(PlainText((d - P * 0.5) - A));
    w10.SetText(PlainText(((d - P * 0.5) - Td2) - A));
    // The millimetre maximum takes c √d for every size, not the tabulated allowance.
    w11.SetText(PlainText(((d - P * 0.5) - f.c * std::sqrt(d)) * 25.4));
    w12.SetText(PlainText(Td2u * 25.4));

    const double Z = TPI >= 12 ? 0.01 : 0.02;
    w13.SetText(PlainText((d - P) - Z));
    w14.SetText(PlainText(((d - P) - Z) - 1.5 * Td2u));
    w15.SetText(PlainText(((d - P) - Z) * 25.4));
    w16.SetText(PlainText(1.5 * Td2u * 25.4));

    // Root flat: half the pitch less the flanks' spread over the height (tan 14.5° = 0.258617).
    w18.SetText(PlainText((25.4 / TPI) / 2 - ((Number(w11) - Number(w15)) / 2 * 0.258617 * 2)));
}

// GO and NOT-GO thread ring gauges: each size with the terms it is made of, in millimetres.
void ACME螺纹::WriteRingGauges(double d, double P, double TPI, double cl, AcmeClass cls) {
    const double A = acme::AcmeAllowance(d, cls);
    const double Td2 = Number(w9) - Number(w10);
    const double TR = acme::AcmeRingGaugeTolerance(Td2);
    const double tdr = TPI >= 12 ? 0.001 : 0.002;

    Text39.SetText(Format((d - 0.5 * P - A - 1.5 * TR) * 25.4, "0.000"));  // GO pitch diameter
    Text29.SetText(PlainText(A * 25.4));
    Text28.SetText(PlainText((d - 0.5 * P) * 25.4));  // basic pitch diameter
    Text33.SetText(PlainText(TR * 25.4));
    Text24.SetText(PlainText(TR * 25.4));
    Text120.SetText(PlainText(TR * 25.4));
    Text110.SetText(Format((d - 0.5 * P - A - Td2) * 25.4, "0.000"));  // NOT-GO pitch diameter
    Text44.SetText(PlainText((d - 0.5 * P) * 25.4));
    Text45.SetText(PlainText(A * 25.4));
    Text46.SetText(PlainText(Td2 * 25.4));
    Text32.SetText(PlainText((d - P - 0.5 * cl - tdr) * 25.4));  // GO minor diameter
    Text34.SetText(PlainText((d - P) * 25.4));                  // basic minor diameter
    Text36.SetText(PlainText(cl * 25.4));
    Text4.SetText(PlainText(tdr * 25.4));
    Text23.SetText(PlainText(tdr * 25.4));
    Text19.SetText(PlainText(tdr * 25.4));
    Text140.SetText(PlainText((d - 0.75 * P) * 25.4));  // NOT-GO minor diameter
}

// Every result rewritten from its own text with its pattern; the profile's crest flat takes the
// root flat's rounded text.
void ACME螺纹::FormatExternalResults() {
    for (Control* box : {&Text28, &Text29, &Text33, &Text24, &Text120, &Text44, &Text45, &Text46, &Text32,
                         &Text23, &Text4, &Text36, &Text34, &Text19, &Text140})
        Reformat(*box, "0.000");
    for (Control* box : {&w5, &w6}) Reformat(*box, "0.0000");
    for (Control* box : {&w7, &w8}) Reformat(*box, "0.000");
    for (Control* box : {&w9, &w10}) Reformat(*box, "0.0000");
    for (Control* box : {&w11, &w12}) Reformat(*box, "0.000");
    for (Control* box : {&w13, &w14}) Reformat(*box, "0.0000");
    for (Control* box : {&w15, &w16}) Reformat(*box, "0.000");
    for (Control* box : {&w17, &w18}) Reformat(*box, "0.00");
    Text1.SetText(w18.GetText());
    for (Control* box : {&w50, &w51}) Reformat(*box, "0.000");
}

}  // namespace qv
