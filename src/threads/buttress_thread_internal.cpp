// Page 1 of the buttress thread window: limits of size of an internal buttress thread of class
// 7H, 8H or 9H, and the GO and NOT-GO thread plug gauges that inspect it with their three-wire
// values.
//
// Values pass between the steps as the boxes show them: D2 and D1 are the texts of Te6 and Te7,
// TD2 the text of Te2, and the plugs' pitch diameters enter their three-wire values as the
// three-decimal texts of Te9 and Te11.
#include <optional>
#include <utility>

#include "common/number_text.h"
#include "engineering/buttress_tables.h"
#include "forms/box_text.h"
#include "threads/buttress_thread.h"

namespace qv {

namespace {
const char* const kNoThread = "螺纹无参数";
}  // namespace

// "计算" of the internal thread.
void 米制锯齿形螺纹::Command1_Click() {
    if (!CheckNumbers({{&Te3, "请输入公称直径"}, {&Te4, "请输入螺距"}})) return;

    // Only the standard's sizes have tolerances; the plugs of any other size would be made from
    // the TD2 of an earlier thread.
    if (!buttress::DiameterPitchKeyIndex(Number(Te3), Number(Te4))) {
        MsgBox(kNoThread);
        return;
    }

    // Basic diameters: the major as typed, pitch and minor from it.
    Te5.SetText(Te3.GetText());
    Te6.SetText(PlainText(Number(Te3) - Number(Te4) * 0.75));
    Te7.SetText(PlainText(Number(Te3) - Number(Te4) * 1.5));

    // Tolerances of the major and minor diameters, then TD2 of the class that is set.
    if (std::optional<double> IT10 = buttress::MajorToleranceIT10(Number(Te3))) T11.SetText(PlainText(*IT10));
    if (std::optional<double> TD1 = buttress::InternalMinorTolerance(Number(Te4))) Te8.SetText(PlainText(*TD1));
    const std::pair<const OptionButton*, buttress::InternalClass> classes[] = {
        {&Op7H, buttress::InternalClass::H7},
        {&Op8H, buttress::InternalClass::H8},
        {&Op9H, buttress::InternalClass::H9},
    };
    for (const auto& [option, cls] : classes) {
        if (!option->IsChecked()) continue;
        if (std::optional<double> TD2 = buttress::InternalPitchTolerance(cls, Number(Te3), Number(Te4)))
            Te2.SetText(PlainText(*TD2));
    }

    WritePlugGauges();

    for (Control* box : {&T11, &Te2, &Te8, &Te9}) Reformat(*box, "0.000");

    // Three-wire values of the two plugs over wires of diameter W.
    const double W = Number(txtd02);
    T27.SetText(Format((4.4237 * W + Number(Te9)) - 1.5879 * Number(Te4), "0.000"));
    T30.SetText(Format((4.4237 * W + Number(Te11)) - 1.5879 * Number(Te4), "0.000"));
}

// The GO and NOT-GO thread plug gauges and the sums that make them up; the gauge tolerances by the
// band of TD2 (0 below the first band).
void 米制锯齿形螺纹::WritePlugGauges() {
    const double D = Number(Te3);
    const double P = Number(Te4);
    const double D2 = Number(Te6);
    const double D1 = Number(Te7);
    const double TD2 = Number(Te2);
    buttress::PlugGaugeTolerances g{0, 0, 0, 0};
    if (std::optional<buttress::PlugGaugeTolerances> band = buttress::PlugGaugeTolerancesFor(TD2)) g = *band;
    auto F = [](double value) { return Format(value, "0.000"); };

    T23.SetText(PlainText(D + g.ZPL + g.TPL));                         // GO major diameter
    T25.SetText(PlainText(((D2 + TD2) + 0.2 * P) + 1.5 * g.TPL));     // NOT-GO major diameter
    Te9.SetText(F(D2 + g.ZPL + g.TPL / 2));                            // GO pitch diameter
    Te11.SetText(F(D2 + TD2 + g.TPL));                                 // NOT-GO pitch diameter
    // Largest minor diameter of both plugs; the profile term 0.117767 P is taken to three decimals.
    const double m = StrictNumber(F(0.117767 * P));
    T40.SetText(F(D1 - 2 * m));
    T41.SetText(T40.GetText());
    Te13.SetText(F(-g.WNG - g.TPL / 2));  // NOT-GO wear deviation
    Te12.SetText(F(-g.WGO - g.TPL / 2));  // GO wear deviation
    Te55.SetText(F(g.TPL));
    Te54.SetText(FormatText(Te2.GetText(), "0.000"));
    Te52.SetText(FormatText(Te6.GetText(), "0.000"));
    T31.SetText(F(-g.TPL));
    T28.SetText(F(-g.TPL));
    Te56.SetText(F(g.TPL));
    Te57.SetText(F(g.ZPL));
    Te64.SetText(FormatText(Te6.GetText(), "0.000"));
    T26.SetText(F(-2 * g.TPL));
    T24.SetText(F(-2 * g.TPL));
    Te59.SetText(Te4.GetText());
    Te60.SetText(F(g.TPL));
    Te61.SetText(FormatText(Te2.GetText(), "0.000"));
    Te63.SetText(FormatText(Te6.GetText(), "0.000"));
    Te68.SetText(F(g.TPL));
    Te67.SetText(F(g.ZPL));
    Te65.SetText(Te5.GetText());
}

}  // namespace qv
