// Page 0 of the buttress thread window: limits of size of an external buttress thread of class
// 7e, 8e, 8c or 9c, its three-wire value, and the GO and NOT-GO thread ring gauges that inspect it.
//
// Values pass between the steps as the boxes show them: the pitch diameter is the text of t6, es
// the text of t7, the lower deviation of the pitch diameter the text of t8; each later step reads
// the box again.
#include <optional>

#include "common/number_text.h"
#include "engineering/buttress_tables.h"
#include "forms/box_text.h"
#include "threads/buttress_thread.h"

namespace qv {

namespace {
const char* const kNoThread = "螺纹无参数";
}  // namespace

// "计算" of the external thread.
void 米制锯齿形螺纹::Command2_Click() {
    if (!CheckNumbers({{&t1, "请输入公称直径"}, {&t2, "请输入螺距"}})) return;

    // Only the standard's sizes have tolerances; the gauges of any other size would be made from
    // the deviations of an earlier thread.
    if (!buttress::DiameterPitchKeyIndex(Number(t1), Number(t2))) {
        MsgBox(kNoThread);
        return;
    }

    // Major diameter: as typed, with −IT9 as its lower deviation.
    if (std::optional<double> IT9 = buttress::MajorToleranceIT9(Number(t1))) t5.SetText(PlainText(-*IT9));
    t3.SetText(t1.GetText());

    // Basic pitch and minor diameters and the three-wire value over wires of diameter W.
    t6.SetText(PlainText(Number(t1) - 0.75 * Number(t2)));
    t9.SetText(PlainText(Number(t1) - 1.735534 * Number(t2)));
    t16.SetText(PlainText(Number(t6) + 4.4237 * Number(txtd01) - 1.5879 * Number(t2)));

    // The class that is set writes the deviations.
    if (Op8c.IsChecked()) RunExternalClassBlock(buttress::ExternalClass::c8);
    if (Op9c.IsChecked()) RunExternalClassBlock(buttress::ExternalClass::c9);
    if (Op7e.IsChecked()) RunExternalClassBlock(buttress::ExternalClass::e7);
    if (Op8e.IsChecked()) RunExternalClassBlock(buttress::ExternalClass::e8);

    WriteRingGauges();

    for (Control* box : {&t16, &t17, &t18, &t34, &t5, &t7, &t8}) Reformat(*box, "0.000");
}

// Deviations of one tolerance class: es of the pitch diameter by pitch, its lower deviation
// es − Td2 and that of the minor diameter by size and pitch, and the same deviations for M.
void 米制锯齿形螺纹::RunExternalClassBlock(buttress::ExternalClass cls) {
    if (std::optional<double> es = buttress::UpperDeviation(cls, Number(t2))) t7.SetText(PlainText(*es));
    if (std::optional<double> Td2 = buttress::ExternalPitchTolerance(cls, Number(t1), Number(t2)))
        t8.SetText(PlainText(Number(t7) - *Td2));
    if (std::optional<double> ei = buttress::ExternalMinorDeviation(cls, Number(t1), Number(t2)))
        t34.SetText(PlainText(*ei));
    t17.SetText(t7.GetText());
    t18.SetText(t8.GetText());
}

// The GO and NOT-GO thread ring gauges, from the thread's deviations as t7 and t8 show them; the
// gauge tolerances by the band of Td2 (0 below the first band).
void 米制锯齿形螺纹::WriteRingGauges() {
    const double d = Number(t1);
    const double P = Number(t2);
    const double d2 = Number(t6);
    const double es = Number(t7);
    const double Td2 = Number(t7) - Number(t8);
    buttress::RingGaugeTolerances g{0, 0, 0, 0, 0};
    if (std::optional<buttress::RingGaugeTolerances> band = buttress::RingGaugeTolerancesFor(Td2)) g = *band;
    auto F = [](double value) { return Format(value, "0.000"); };

    Te140.SetText(PlainText(d2 + es - Td2 - 1.5 * g.TR - 0.2 * P));  // NOT-GO minor diameter
    Te32.SetText(PlainText(d - 1.5 * P - g.TR / 2));                 // GO minor diameter
    Te19.SetText(F(2 * g.TR));
    Te34.SetText(PlainText(d - 1.5 * P));
    Te23.SetText(F(g.TR));
    Te36.SetText(F(g.TR));
    Te22.SetText(F(g.WGO + g.TR / 2));  // GO wear deviation
    Te20.SetText(F(g.WNG + g.TR / 2));  // NOT-GO wear deviation
    Te24.SetText(F(g.TR));
    Te120.SetText(F(g.TR));
    Te70.SetText(PlainText(Number(t3) + g.TPL));  // GO smallest major diameter
    Te14.SetText(PlainText(Number(t3) + g.TPL));  // NOT-GO smallest major diameter
    Te39.SetText(PlainText(d2 + es - g.ZR - g.TR / 2));  // GO pitch diameter
    Te26.SetText(PlainText(g.TPL));
    Te110.SetText(PlainText(d2 + es - Td2 - g.TR));  // NOT-GO pitch diameter
    Te27.SetText(t3.GetText());
    Te45.SetText(FormatText(t7.GetText(), "0.000"));
    Te41.SetText(FormatText(t7.GetText(), "0.000"));
    Te44.SetText(t6.GetText());
    Te40.SetText(t6.GetText());
    Te48.SetText(t2.GetText());
    Te42.SetText(F(Td2));
    Te46.SetText(F(Td2));
    Te33.SetText(F(g.TR));
    Te30.SetText(F(g.ZR));
    Te28.SetText(t6.GetText());
    Te47.SetText(F(g.TR));
    Te43.SetText(F(g.TR));
    Te25.SetText(t3.GetText());
    Te35.SetText(F(g.TPL));
    Te29.SetText(FormatText(t7.GetText(), "0.000"));
}

}  // namespace qv
