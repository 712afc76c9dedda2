// The nine calculators of the part weights window: each reads its own boxes, computes with the
// body formulas of engineering/wellhead_bodies.h and writes its own result box.
#include <initializer_list>

#include "common/number_text.h"
#include "engineering/wellhead_bodies.h"
#include "forms/box_text.h"
#include "wellhead/api_part_weights.h"

namespace qv {

namespace {

// A box read as the lenient calculators read it, held in single precision.
double LenientSingle(const Control& box) { return ToSingle(LenientNumber(box.GetText())); }

// Sets each listed box to empty text. Boxes left out of a list keep what the user typed, such as
// the rho boxes of the tubing head, hanger, stem, gate plate and choke.
void Empty(std::initializer_list<Control*> boxes) {
    for (Control* box : boxes) box->SetText("");
}

}  // namespace

// ---------------------------------------------------------------------------- tubing head

void API产品类重量计算I::Commandw80_Click() {
    // A lambda so that each option branch reads the boxes afresh; with both options checked it
    // runs twice.
    auto tubingHead = [this] {
        TubingHeadDimensions t{};
        t.topThickness = LenientSingle(txtw70);
        t.topBore = LenientSingle(txtw71);
        t.topDiameter = LenientSingle(txtw72);
        t.rho = LenientSingle(txtw73);
        t.upperNeck = LenientSingle(txtw74);
        t.lowerNeck = LenientSingle(txtw75);
        t.body = LenientSingle(txtw76);
        t.bodyLength = LenientSingle(txtw77);
        t.height = LenientSingle(txtw78);
        t.bottomThickness = LenientSingle(txtw79);
        t.bottomDiameter = LenientSingle(txtw80);
        t.lowerNeckLength = LenientSingle(txtw81);
        // From here on the boxes go through Number at full double precision, unlike the twelve
        // lenient single-precision reads above.
        t.flats = Number(P5);
        t.bottomHoles = Number(Text18);
        t.topBoreDepth = Number(Text19);
        t.throughBore = Number(Text20);
        t.bottomBore = Number(Text21);
        t.bottomBoreDepth = Number(Text22);
        t.bottomHoleDiameter = Number(Text32);
        t.topHoles = Number(Text33);
        t.topHoleDiameter = Number(Text34);
        t.screwHoleDiameter = Number(Text36);
        t.screwHoles = Number(Text37);
        return TubingHeadBody(t);
    };
    // Stays 0 when neither option is checked, so txtw82 then shows 0.000.
    double W = 0;
    if (Option31.IsChecked()) W = tubingHead();
    if (Option3.IsChecked()) W = tubingHead() * kCubicInchFactor;
    // W is rounded to single precision before it becomes text, and Reformat then fixes three
    // decimals; a weight of 12.3456 ends as 12.346.
    txtw82.SetText(SingleText(ToSingle(W)));
    Reformat(txtw82, "0.000");
}

void API产品类重量计算I::Commandw81_Click() {
    txtw70.SetText("");
    // txtw71 goes back to 0 rather than empty. txtw73, Text36 and Text37 are not touched, so they
    // carry over to the next calculation.
    txtw71.SetText("0");
    Empty({&txtw72, &txtw74, &txtw75, &txtw76, &txtw77, &txtw78, &txtw79, &txtw80, &txtw81, &txtw82, &P5});
    for (Control* box : {&Text34, &Text33, &Text32, &Text18, &Text19, &Text20, &Text21, &Text22}) box->SetText("0");
}

// ---------------------------------------------------------------------------- tubing hanger

void API产品类重量计算I::CommandA_Click() {
    // The seven hanger dimensions are read leniently and held as singles, in box order txtT1 to
    // txtt7.
    double V = HangerVolume(LenientSingle(txtT1), LenientSingle(txtT2), LenientSingle(txtT3), LenientSingle(txtt4),
                            LenientSingle(txtt5), LenientSingle(txtt6), LenientSingle(txtt7));
    double rho = LenientSingle(txtt8);
    // A float, so the written result is single precision like the other lenient calculators; it
    // stays 0 when neither option is checked.
    float W = 0;
    if (Op105.IsChecked()) W = ToSingle(HangerWeight(V, rho, false));
    if (Op106.IsChecked()) W = ToSingle(HangerWeight(V, rho, true));
    txtT9.SetText(SingleText(W));
    Reformat(txtT9, "0.000");
}

void API产品类重量计算I::Commandb_Click() { Empty({&txtT1, &txtT2, &txtT3, &txtt4, &txtt5, &txtt6, &txtt7, &txtT9}); }

// ---------------------------------------------------------------------------- valve stem

void API产品类重量计算I::Command2_Click() {
    // The arguments are not in box-number order: Text230 comes second, Text27 and Text28 come
    // before Text26, and Text26 is last.
    double V = StemVolume(Number(Text24), Number(Text230), Number(Text25), Number(Text27), Number(Text28),
                          Number(Text26));
    double rho = Number(Text38);
    if (Option1.IsChecked()) Text39.SetText(PlainText(StemWeight(V, rho, false)));
    if (Option2.IsChecked()) Text39.SetText(PlainText(StemWeight(V, rho, true)));
    // Runs even when no option is checked, so an old result is shown again at three decimals.
    Reformat(Text39, "0.000");
}

void API产品类重量计算I::Command30_Click() { Empty({&Text230, &Text24, &Text25, &Text26, &Text27, &Text28, &Text39}); }

// ---------------------------------------------------------------------------- gate plate

void API产品类重量计算I::Command3_Click() {
    // Every field comes from Number; Text46 supplies rho and is not cleared by Command4.
    GatePlateDimensions g{.overallLength = Number(Text2300), .blockLength = Number(Text40), .width = Number(Text35),
                          .thickness = Number(Text41), .port = Number(Text42), .boss = Number(Text45),
                          .hole = Number(Text43), .holeDepth = Number(Text44), .rho = Number(Text46)};
    Text47.SetText(PlainText(GatePlateWeight(g)));
    Reformat(Text47, "0.000");
}

void API产品类重量计算I::Command4_Click() {
    Empty({&Text35, &Text40, &Text41, &Text42, &Text43, &Text44, &Text45, &Text47, &Text2300});
}

// ---------------------------------------------------------------------------- casing head

void API产品类重量计算I::Command12_Click() {
    // Text11 is absent from the fields because it is the result box.
    auto casingHead = [this] {
        return CasingHeadBody({.Text1 = Number(Text1), .Text2 = Number(Text2), .Text3 = Number(Text3),
                               .Text4 = Number(Text4), .Text5 = Number(Text5), .Text6 = Number(Text6),
                               .Text7 = Number(Text7), .Text8 = Number(Text8), .Text9 = Number(Text9),
                               .Text10 = Number(Text10), .Text12 = Number(Text12), .Text13 = Number(Text13),
                               .Text14 = Number(Text14), .Text15 = Number(Text15), .Text16 = Number(Text16),
                               .Text17 = Number(Text17), .Text31 = Number(Text31)});
    };
    if (Op26.IsChecked()) Text11.SetText(PlainText(casingHead()));  // formats itself
    // The explicit Reformat gives the same three decimals that Text11_Change applies.
    if (Op27.IsChecked()) {
        Text11.SetText(PlainText(casingHead() * kCubicInchFactor));
        Reformat(Text11, "0.000");
    }
}

void API产品类重量计算I::Command13_Click() {
    // Text11, the result, is emptied along with the inputs.
    Empty({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text11, &Text12, &Text13, &Text14,
           &Text15, &Text16, &Text17, &Text31});
}

// The casing-head and weld-neck weights show three decimals whoever writes them.
void API产品类重量计算I::Text11_Change() { Reformat(Text11, "0.000"); }
void API产品类重量计算I::Text67_Change() { Reformat(Text67, "0.000"); }

// ---------------------------------------------------------------------------- weld-neck flange

void API产品类重量计算I::Command85_Click() {
    // Text66 is read with the other inputs but is kept by the clear button.
    auto weldNeck = [this] {
        return WeldNeckWeight({.Text29 = Number(Text29), .Text30 = Number(Text30), .Text60 = Number(Text60),
                               .Text61 = Number(Text61), .Text62 = Number(Text62), .Text63 = Number(Text63),
                               .Text64 = Number(Text64), .Text65 = Number(Text65), .Text66 = Number(Text66)});
    };
    if (Op98.IsChecked()) Text67.SetText(PlainText(weldNeck()));
    if (Op99.IsChecked()) Text67.SetText(PlainText(weldNeck() * kCubicInchFactor));
    // Rounded to two decimals, then shown again with three by the box itself.
    Reformat(Text67, "0.00");
}

void API产品类重量计算I::Command86_Click() {
    // Text29 and Text30 reset to 0 and the other inputs to empty; Text66 is left alone.
    Text29.SetText("0");
    Text30.SetText("0");
    Empty({&Text60, &Text61, &Text62, &Text63, &Text64, &Text65, &Text67});
}

// ---------------------------------------------------------------------------- valve body

void API产品类重量计算I::Command10_Click() {
    auto valveBody = [this] {
        return ValveBodyWeight({.t80 = Number(t80), .t81 = Number(t81), .t82 = Number(t82), .t83 = Number(t83),
                                .t84 = Number(t84), .t85 = Number(t85), .t86 = Number(t86), .t87 = Number(t87),
                                .t88 = Number(t88), .t89 = Number(t89), .Text48 = Number(Text48),
                                .Text49 = Number(Text49)});
    };
    // If both options are checked, the Op2 value overwrites the Op1 value; if neither is checked,
    // t90 keeps its previous text.
    if (Op1.IsChecked()) t90.SetText(PlainText(valveBody()));
    if (Op2.IsChecked()) t90.SetText(PlainText(valveBody() * kCubicInchFactor));
    Reformat(t90, "0.000");
}

void API产品类重量计算I::Command11_Click() {
    // t89 is not in the list, and Text48 and Text49 return to 0 rather than empty.
    Empty({&t80, &t81, &t82, &t83, &t84, &t85, &t86, &t87, &t88, &t90});
    Text49.SetText("0");
    Text48.SetText("0");
}

// ---------------------------------------------------------------------------- choke

void API产品类重量计算I::Command101_Click() {
    // Value-initialised, so any field not set below stays zero; all fifteen set here come from
    // lenient single reads.
    ChokeDimensions d{};
    d.P1 = LenientSingle(txtP1);
    d.P2 = LenientSingle(txtP2);
    d.P3 = LenientSingle(txtP3);
    d.P4 = LenientSingle(txtP4);
    d.P5 = LenientSingle(txtP5);
    d.P6 = LenientSingle(txtP6);
    d.P7 = LenientSingle(txtP7);
    d.P8 = LenientSingle(txtP8);
    d.P9 = LenientSingle(txtP9);
    d.P10 = LenientSingle(txtP10);
    d.P11 = LenientSingle(txtP11);
    d.P12 = LenientSingle(txtP12);
    d.P13 = LenientSingle(txtP13);
    d.p14 = LenientSingle(txtp14);
    d.rho = LenientSingle(txtP01);
    // The double result is cut to single precision before formatting, as for the tubing head.
    txtPP1.SetText(SingleText(ToSingle(ChokeWeight(d))));
    Reformat(txtPP1, "0.000");
}

void API产品类重量计算I::Command1_Click() {
    // txtP01, the rho box, is not cleared.
    Empty({&txtP1, &txtP2, &txtP3, &txtP4, &txtP5, &txtP6, &txtP7, &txtP8, &txtP9, &txtP10, &txtP11, &txtP12,
           &txtP13, &txtp14, &txtPP1});
}

// ---------------------------------------------------------------------------- combination valve

void API产品类重量计算I::Command2q_Click() {
    // x is set before z, the reverse of their declaration order in the window.
    double W = CombinationValveWeight({.x = Number(x), .z = Number(z), .v = Number(v), .a = Number(a),
                                       .s = Number(s), .b = Number(b), .n = Number(n), .c = Number(c),
                                       .Text58 = Number(Text58), .Text23 = Number(Text23)});
    // Formatted to one decimal with no Reformat afterwards; 152.46 is shown as 152.5.
    m.SetText(Format(W, "0.0"));
}

void API产品类重量计算I::Command1q_Click() { Empty({&z, &x, &c, &v, &b, &n, &m, &a, &s}); }

}  // namespace qv
