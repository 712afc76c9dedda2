/*
 * Builds a two-page window of four frames, each a sketch of a boss-type part with its dimension
 * boxes laid over it, and computes each part's weight in kilograms. Design places every control
 * through a few local lambdas and then wires the eight buttons. Each calculate handler reads its
 * own frame's boxes and passes them to a volume or weight routine. It writes the result into that
 * frame's weight box, scaled by 25.4³ when the inch option is chosen; frame 3 instead passes the
 * inch choice to its weight routine. Each clear handler empties the dimension boxes and puts "0"
 * back into the optional ones, leaving the gravity box and unit choice as they are.
 */
#include "weights/bosses.h"

#include "common/number_text.h"
#include "engineering/part_weights.h"
#include "engineering/wellhead_bodies.h"
#include "forms/box_text.h"
#include "weights/sketch_place.h"

namespace qv {

namespace {

const FontSpec kFont{kSongTi, 9};
// Frames are 4740 wide and sit at left 120 and 4920 on each tab page: 120 + 4740 leaves a 60 gap
// before the second frame, which ends at 9660, inside the 9720-wide tab.
constexpr int kFrameWidth = 4740, kFrameHeight = 4500;

// A box read leniently and held in single precision.
double SingleBox(const Control& box) { return ToSingle(LenientNumber(box.GetText())); }

}  // namespace

void 凸台类重量计算::Design() {
    Form("52.凸台类重量计算", 9960, 5400);
    SSTab1.At(120, 120, 9720, 5160).Tabs({"Tab 0", "Tab 1"}, 0).Font(kFont);
    // Running index into Label1: text and diameter each take the next element, so labels are
    // numbered in the order the calls below run, and moving a call renumbers every label after it.
    int label = 0;
    auto text = [&](Control& frame, const char* caption, int left, int top, int width = 900, int height = 240) -> Control& {
        return Label1[label++].In(frame).At(left, top, width, height).Caption(caption).Font(kFont);
    };
    auto at = [](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    auto on = [&](Control& c, Control& frame, const Control& pic, double x, double y, int width = 615) -> Control& {
        return OnSketch(c, frame, pic, x, y, width).Font(kFont);
    };
    // Places the diameter mark label before the box itself and returns the box, so a default text
    // can be chained onto the call, as with .Text("0") below.
    auto diameter = [&](Control& c, Control& frame, const Control& pic, double x, double y, int width = 615) -> Control& {
        DiameterMark(Label1[label++], frame, pic, x, y, width);
        Label1[label - 1].Font(kFont);
        return on(c, frame, pic, x, y, width);
    };
    // Bottom row of each frame, passed as one aggregate so all four frames share one layout; note
    // adds the hint about other materials, and resultLabel, when not null, is written before the
    // result box.
    struct Bottom {
        Control& mm;
        Control& inch;
        const char* gravityLabel;
        Control& gravity;
        bool note;
        Control& result;
        const char* resultLabel;
        Control& calculate;
        const char* calculateCaption;
        Control& clear;
    };
    auto bottom = [&](Control& f, const Bottom& b) {
        // The mm option starts checked, so a frame computes in millimetres until the inch option
        // is picked; the gravity box starts at 7.8.
        at(b.mm, f, 240, 3120, 720, 255).Caption("mm").Checked();
        at(b.inch, f, 1020, 3120, 840, 255).Caption("英寸");
        text(f, b.gravityLabel, 2520, 3135);
        at(b.gravity, f, 3480, 3105, 780, 285).Text("7.8");
        if (b.note) text(f, "可输入各种材料的比重进行计算.", 2520, 3480, 2160, 450);
        int left = 240;
        // A result label pushes the result box from 240 to 1080, and the "Kg" label follows 60
        // past the box's 1080 width at left + 1140: 2220 with a label, 1380 without.
        if (b.resultLabel) {
            text(f, b.resultLabel, 240, 3555, 840);
            left = 1080;
        }
        at(b.result, f, left, 3525, 1080, 285);
        text(f, "Kg", left + 1140, 3555, 300);
        at(b.calculate, f, 2520, 3960, 840, 360).Caption(b.calculateCaption);
        at(b.clear, f, 3480, 3960, 840, 360).Caption("清 除");
    };
    auto frameAt = [&](Control& f, int page, int left, const char* caption) -> Control& {
        return f.In(SSTab1, page).At(left, 480, kFrameWidth, kFrameHeight).Caption(caption).Font(kFont);
    };
    auto picture = [&](int index, Control& f, const char* resource) -> Control& {
        return Image1[index].In(f).At(120, 300, 4440, 2700).Image(resource);
    };

    // In every frame the flange diameter D1 stands low on its line, clear of the counterbore box
    // on the axis.

    // Frame "1": flange and hub bored through, bolt holes.
    Control& f1 = frameAt(Frame5[1], 0, 120, "1");
    Control& p1 = picture(0, f1, "assets/weights/boss_through.svg");
    on(txtwg07, f1, p1, 190, 10);
    on(txtwg01, f1, p1, 70, 22, 480);
    diameter(txtwg02, f1, p1, 30, 128, 480);
    diameter(txtwg05, f1, p1, 268, 96, 480);
    // Bore and bolt-hole boxes start at "0", so they already hold a number before anything is
    // typed into them.
    diameter(txtwg04, f1, p1, 165, 96, 480).Text("0");
    on(Text25, f1, p1, 112, 165, 420).Text("0");
    diameter(Text24, f1, p1, 156, 165, 555).Text("0");
    bottom(f1, {Option26, Option25, "输入比重", txtwg03, true, txtwg08, nullptr, Commandwg0, "显 示", Command3});

    // Frame "2": counterbored, several pieces.
    Control& f2 = frameAt(复杂件重量计算, 0, 4920, "2");
    Control& p2 = picture(1, f2, "assets/weights/boss_counterbore.svg");
    on(txtwg7, f2, p2, 190, 10);
    on(txtwg1, f2, p2, 70, 22, 480);
    diameter(txtwg2, f2, p2, 30, 128, 480);
    diameter(txtwg5, f2, p2, 268, 96, 480);
    diameter(txtwg3, f2, p2, 65, 96, 420).Text("0");
    on(txtwg6, f2, p2, 65, 170, 420).Text("0");
    diameter(txtwg4, f2, p2, 165, 96, 480).Text("0");
    bottom(f2, {Option21, Option22, "输入比重:", txtwg9, true, txtwg8, nullptr, Commandwg22, "显 示", Commandwg1});
    // Frame 2 alone has a pieces box, under the result row and starting at 1; its clear handler
    // never resets it.
    text(f2, "输入只数", 240, 3990, 840);
    at(Text11, f2, 1080, 3960, 780, 285).Text("1");

    // Frame "3": counterbored, bolt holes.
    Control& f3 = frameAt(Frame1, 1, 120, "3");
    Control& p3 = picture(2, f3, "assets/weights/boss_hub_body.svg");
    on(Text8, f3, p3, 190, 10);
    on(Text4, f3, p3, 70, 22, 480);
    diameter(Text7, f3, p3, 30, 128, 480);
    diameter(Text10, f3, p3, 268, 96, 480);
    diameter(Text6, f3, p3, 65, 96, 420).Text("0");
    on(Text9, f3, p3, 65, 170, 420).Text("0");
    diameter(Text5, f3, p3, 165, 96, 480).Text("0");
    on(Text1, f3, p3, 120, 165, 420).Text("0");
    diameter(Text2, f3, p3, 164, 165, 555).Text("0");
    bottom(f3, {Option1, Option2, "输入比重:", Text3, true, Text12, nullptr, Command19, "显 示", Command2});

    // Frame "4": flange, collar and hub.
    Control& f4 = frameAt(Frame5[0], 1, 4920, "4");
    Control& p4 = picture(3, f4, "assets/weights/boss_collar.svg");
    on(txtt69, f4, p4, 180, 176);
    on(txtt67, f4, p4, 65, 160, 420);
    on(txtt68, f4, p4, 100, 160, 420);
    diameter(txtt60, f4, p4, 30, 128, 480);
    diameter(txtt62, f4, p4, 100, 96, 420);
    diameter(txtt65, f4, p4, 268, 96, 480);
    diameter(txtt61, f4, p4, 60, 96, 390);
    on(txtt66, f4, p4, 27, 26, 390);  // the counterbore is too shallow for its box: the box at its line's end
    diameter(txtt64, f4, p4, 180, 96, 480);
    on(Text32, f4, p4, 112, 7, 420).Text("0");
    diameter(Text33, f4, p4, 156, 7, 555).Text("0");
    bottom(f4, {Op303, Op304, "输入比重", txtt70, false, txtt71, "显示重量", Command9, "计 算", Command8});

    // Buttons are wired only after all controls are placed, and each handler reads only its own
    // frame's boxes.
    Commandwg0.OnClick([this] { Commandwg0_Click(); });
    Commandwg22.OnClick([this] { Commandwg22_Click(); });
    Command19.OnClick([this] { Command19_Click(); });
    Command9.OnClick([this] { Command9_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Commandwg1.OnClick([this] { Commandwg1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command8.OnClick([this] { Command8_Click(); });
}

// "显 示" of frame "1": single-precision dimensions and weight.
void 凸台类重量计算::Commandwg0_Click() {
    // Dimensions and gravity go through SingleBox, but the bolt-hole count and diameter are read
    // with Number, so they reach BossThroughBore without single rounding.
    double L = SingleBox(txtwg07), L1 = SingleBox(txtwg01), D1 = SingleBox(txtwg02), D2 = SingleBox(txtwg05);
    double d = SingleBox(txtwg04), rho = SingleBox(txtwg03);
    double S = BossThroughBore(L, L1, D1, D2, d, Number(Text25), Number(Text24), rho);
    // S × 1E-06 gives kilograms, and the inch branch also multiplies by 25.4³ = 16387.064, so S ×
    // 1E-06 = 0.5 shows 8193.532. With neither option checked, txtwg08 keeps its old text when
    // Reformat runs.
    if (Option26.IsChecked()) txtwg08.SetText(SingleText(ToSingle(S * 1E-06)));
    if (Option25.IsChecked()) txtwg08.SetText(SingleText(ToSingle(S * 1E-06 * 25.4 * 25.4 * 25.4)));
    Reformat(txtwg08, "0.000");
}

// "显 示" of frame "2": the pieces are read in the branch of the unit.
void 凸台类重量计算::Commandwg22_Click() {
    double L = SingleBox(txtwg7), L1 = SingleBox(txtwg1), D1 = SingleBox(txtwg2), D2 = SingleBox(txtwg5);
    double dc = SingleBox(txtwg3), c = SingleBox(txtwg6), d = SingleBox(txtwg4), rho = SingleBox(txtwg9);
    double A = BossCounterbored(L, L1, D1, D2, dc, c, d, rho);
    // The pieces multiply the weight inside each branch, before ToSingle: A × 1E-06 = 1.2 with 3
    // pieces gives 3.6 in mm, and 3.6 × 16387.064 in inches.
    if (Option21.IsChecked()) txtwg8.SetText(SingleText(ToSingle(Number(Text11) * (A * 1E-06))));
    if (Option22.IsChecked())
        txtwg8.SetText(SingleText(ToSingle(Number(Text11) * (A * 1E-06 * 25.4 * 25.4 * 25.4))));
    Reformat(txtwg8, "0.000");
}

// "显 示" of frame "3": the flanged hub body, double precision.
void 凸台类重量计算::Command19_Click() {
    // All nine dimensions are read with Number in double precision, and no unit factor is applied
    // here: the checked option only chooses the last argument of FlangedHubWeight.
    double V = FlangedHubVolume(Number(Text8), Number(Text4), Number(Text7), Number(Text10), Number(Text6), Number(Text9),
                                Number(Text5), Number(Text1), Number(Text2));
    if (Option1.IsChecked()) Text12.SetText(PlainText(FlangedHubWeight(V, Number(Text3), false)));
    if (Option2.IsChecked()) Text12.SetText(PlainText(FlangedHubWeight(V, Number(Text3), true)));
    Reformat(Text12, "0.000");
}

// "计 算" of frame "4": single-precision dimensions and weight.
void 凸台类重量计算::Command9_Click() {
    double L = SingleBox(txtt69), L1 = SingleBox(txtt67), L2 = SingleBox(txtt68), D1 = SingleBox(txtt60);
    double D2 = SingleBox(txtt62), D3 = SingleBox(txtt65), dc = SingleBox(txtt61), c = SingleBox(txtt66);
    double d = SingleBox(txtt64), rho = SingleBox(txtt70);
    double V = CollaredBossVolume(L, L1, L2, D1, D2, D3, dc, c, d, Number(Text32), Number(Text33));
    // 7.85375E-07 is 3.1415 × 0.25 × 1E-06 folded into one factor; with rho 7.8 and V = 1,000,000,
    // the mm branch gives about 6.126 kg.
    if (Op303.IsChecked()) txtt71.SetText(SingleText(ToSingle(7.85375E-07 * rho * V)));
    if (Op304.IsChecked()) txtt71.SetText(SingleText(ToSingle(7.85375E-07 * rho * V * 25.4 * 25.4 * 25.4)));
    Reformat(txtt71, "0.000");
}

void 凸台类重量计算::Command3_Click() {
    // Empties frame 1's dimensions, bore and weight, and restores "0" only to the two bolt-hole
    // boxes; the gravity box and unit choice are kept.
    for (Control* box : {&txtwg01, &txtwg02, &txtwg04, &txtwg05, &txtwg07, &txtwg08}) box->SetText("");
    for (Control* box : {&Text24, &Text25}) box->SetText("0");
}

void 凸台类重量计算::Commandwg1_Click() {
    // Puts "0" back in frame 2's counterbore, depth and bore boxes, and keeps the pieces count and
    // gravity.
    for (Control* box : {&txtwg1, &txtwg2, &txtwg5, &txtwg7, &txtwg8}) box->SetText("");
    for (Control* box : {&txtwg3, &txtwg4, &txtwg6}) box->SetText("0");
}

// "清 除" of frame "3": bore, counterbore and depth become "0", so the frame computes again
// once the outside dimensions are typed.
void 凸台类重量计算::Command2_Click() {
    for (Control* box : {&Text7, &Text4, &Text10, &Text8, &Text12}) box->SetText("");
    for (Control* box : {&Text5, &Text9, &Text6, &Text2, &Text1}) box->SetText("0");
}

void 凸台类重量计算::Command8_Click() {
    // Empties every frame 4 dimension and the weight, restores "0" to the bolt-hole boxes and
    // keeps the gravity.
    for (Control* box : {&txtt60, &txtt61, &txtt62, &txtt64, &txtt65, &txtt66, &txtt67, &txtt68, &txtt69, &txtt71})
        box->SetText("");
    for (Control* box : {&Text32, &Text33}) box->SetText("0");
}

QV_REGISTER_WINDOW(凸台类重量计算)

}  // namespace qv
