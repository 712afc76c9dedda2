// Page 0 of the Stub ACME window: limits of size of the external and internal thread of any size,
// the GO and NOT-GO thread plug gauges, the lead angle and three three-wire values.
//
// Values pass between the steps as the boxes hold them: the tolerances of s8, s20 and s28, the
// minor diameters s14, s15, the gauges' pitch diameters A3 and A7 and every three-wire value read
// the boxes written before them; a fixed text of a standard size is written right after the
// computed one, so the later steps take it.
#include <cmath>
#include <string>

#include "common/number_text.h"
#include "engineering/acme_tables.h"
#include "forms/box_text.h"
#include "threads/stub_acme.h"

namespace qv {

using acme::StubBox;

namespace {

// A box's text rounded to four or three decimals and read back.
double Rounded(const Control& box, const char* pattern) { return StrictNumber(FormatText(box.GetText(), pattern)); }
double Rounded(double value, const char* pattern) { return StrictNumber(Format(value, pattern)); }

}  // namespace

// "计 算": the any-size calculation.
void STUB::Command5_Click() {
    if (!CheckNumbers({{&txts4, "请输入螺距"}})) return;
    const double n = LenientNumber(txts4.GetText());
    const double W = LenientNumber(txtd01.GetText());
    const double whole = LenientNumber(txtText52.GetText());
    const double numerator = LenientNumber(txtText53.GetText());
    const double denominator = txtText54.GetText().empty() ? 1 : LenientNumber(txtText54.GetText());
    const double d = whole + numerator / denominator;

    const double A = acme::AcmeAllowance(d, acme::AcmeClass::G2);
    const acme::StubTolerance tol = acme::StubAcmePitchDiameterTolerance(n, d);
    const double Td2 = tol.Td2;
    const double P = 1 / n;       // the pitch, never rounded
    const double Pmm = 25.4 / n;
    const double z = n > 10 ? 0.01 : 0.02;   // internal major allowance, external minor clearance
    const double zg = n >= 12 ? 0.01 : 0.02;  // GO plug gauge's major diameter

    // A limit box of a standard size takes the standard's text right after the computed one.
    auto fixed = [&](Control& box, StubBox which) {
        if (const char* text = acme::StubAcmeFixedText(which, d, n)) box.SetText(text);
    };

    // External thread.
    s6.SetText(Format(d - 0.05 * P, "0.0000"));
    s5.SetText(PlainText(d));
    s7.SetText(PlainText(d * 25.4));
    s8.SetText(PlainText((Number(s5) - Number(s6)) * 25.4));
    s9.SetText(PlainText(d - 0.3 * P - A));
    s10.SetText(PlainText(d - 0.3 * P - Td2 - A));
    fixed(s10, StubBox::s10);
    s11.SetText(Format((d - 0.3 * P - A) * 25.4, "0.000"));
    s12.SetText(PlainText(Td2 * 25.4));
    s13.SetText(PlainText(d - 0.6 * P - z));
    fixed(s13, StubBox::s13);
    s14.SetText(PlainText(Number(s13) - Td2));
    fixed(s14, StubBox::s14);
    s15.SetText(PlainText(Rounded(s13, "0.0000") * 25.4));
    // The minor-diameter tolerance takes the pitch term unrounded.
    s16.SetText(PlainText((0.03 * std::sqrt(P) + tol.t2) * 25.4));

    // Internal thread.
    s17.SetText(PlainText(d + z));
    s18.SetText(PlainText(d + z + Td2));
    s19.SetText(PlainText((d + z) * 25.4));
    s20.SetText(PlainText((Number(s18) - Number(s17)) * 25.4));
    s21.SetText(PlainText(d - 0.3 * P));
    fixed(s21, StubBox::s21);
    s22.SetText(PlainText(d - 0.3 * P + Td2));
    fixed(s22, StubBox::s22);
    s23.SetText(PlainText(Rounded(s21, "0.0000") * 25.4));
    s24.SetText(PlainText(Td2 * 25.4));
    s25.SetText(PlainText(d - 0.6 * P));
    s26.SetText(PlainText(d - 0.6 * P + 0.05 * P));
    fixed(s26, StubBox::s26);
    s27.SetText(PlainText((d - 0.6 * P) * 25.4));
    s28.SetText(PlainText((Rounded(s26, "0.0000") - Rounded(s25, "0.0000")) * 25.4));

    // GO and NOT-GO thread plug gauges, mm.
    A4.SetText(PlainText(n <= 10 ? 0.0508 : 0.0254));
    if (n > 10)
        A1.SetText(PlainText((d + zg - 0.005) * 25.4 + Number(A4)));
    else
        A1.SetText(PlainText((d + zg - 0.01) * 25.4 + Number(A4)));
    A3.SetText(Format(Number(s22) * 25.4, "0.000"));
    A10.SetText(PlainText(acme::StubAcmePlugTolerance(n)));
    const double minor = (Number(s25) - 0.01) * 25.4;
    A11.SetText(PlainText(minor));
    A8.SetText(PlainText(minor));
    A5.SetText(PlainText((d - 0.3 * P / 2) * 25.4));
    if (const char* text = acme::StubAcmeNotGoMajor(d)) A5.SetText(text);
    A13.SetText(PlainText(n <= 10 ? 0.0508 : 0.0254));
    A7.SetText(Format(Number(A10) + Number(s21) * 25.4, "0.000"));
    A12.SetText(A10.GetText());
    Text3.SetText(A10.GetText());
    Text7.SetText(A12.GetText());
    A2.SetText(Format(8 * Pmm, "0"));
    A6.SetText(Format(5 * Pmm, "0"));

    // Lead angle at the external thread's maximum pitch diameter, one start.
    Text101.SetText(Format((std::atan(Pmm / (Number(s11) * acme::kWirePi)) * 180) / acme::kWirePi, "0.000"));

    // Three-wire values of the external thread and of both gauges; the method test always takes
    // the external thread's maximum pitch diameter, with 0.3P to four or three decimals.
    WriteThreeWireValue(w50, Number(s11), Rounded(0.3 * P, "0.0000"), d, A, W, Pmm);
    WriteThreeWireValue(w32, Number(A7), Rounded(0.3 * P, "0.000"), d, A, W, Pmm);
    WriteThreeWireValue(w33, Number(A3), Rounded(0.3 * P, "0.000"), d, A, W, Pmm);

    FormatCalculatorResults();
}

// The plain three-wire value over pitch diameter D, or by the large-lead-angle method when it is
// chosen and the test angle exceeds 3 degrees.
void STUB::WriteThreeWireValue(Control& box, double D, double r, double d, double A, double W, double Pmm) {
    if (Option1.IsChecked()) {
        box.SetText(PlainText(acme::AcmeThreeWireM0(D, W, Pmm)));
        return;
    }
    const double pi = acme::kWirePi;
    const double testAngle = (180 / pi) * std::atan(Pmm / (pi * (d - r - A) * 25.4));
    if (testAngle <= 3)
        box.SetText(PlainText(acme::AcmeThreeWireM0(D, W, Pmm)));
    else
        box.SetText(Format(acme::AcmeThreeWireM1(D, W, Pmm), "0.000"));
}

void STUB::FormatCalculatorResults() {
    Reformat(Text101, "0.000");
    for (Control* box : {&s5, &s6}) Reformat(*box, "0.0000");
    for (Control* box : {&s7, &s8}) Reformat(*box, "0.000");
    for (Control* box : {&s9, &s10}) Reformat(*box, "0.0000");
    Reformat(s12, "0.000");
    for (Control* box : {&s13, &s14}) Reformat(*box, "0.0000");
    for (Control* box : {&s15, &s16}) Reformat(*box, "0.000");
    for (Control* box : {&s17, &s18}) Reformat(*box, "0.0000");
    for (Control* box : {&s19, &s20}) Reformat(*box, "0.000");
    for (Control* box : {&s21, &s22}) Reformat(*box, "0.0000");
    for (Control* box : {&s23, &s24}) Reformat(*box, "0.000");
    for (Control* box : {&s25, &s26}) Reformat(*box, "0.0000");
    for (Control* box : {&s27, &s28}) Reformat(*box, "0.000");
    for (Control* box : {&w32, &w33, &w50, &Text3, &Text7}) Reformat(*box, "0.000");
    for (Control* box : {&A1, &A4, &A5, &A8, &A10, &A11, &A12, &A13}) Reformat(*box, "0.000");
}

}  // namespace qv
