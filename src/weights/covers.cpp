/*
 * Builds a three-page window of four frames for hollow round parts, each a sketch with dimension
 * boxes laid on it, and computes each part's weight in kilograms. Design lays out every control
 * through local lambdas and wires the buttons. Each calculate handler reads its frame's boxes in
 * single or double precision and calls a volume or weight routine. It then applies the gravity and
 * unit factor and writes the weight box. The clear handlers empty the dimension and weight boxes,
 * leaving the gravity box and unit choice unchanged.
 */
#include "weights/covers.h"

#include "common/number_text.h"
#include "engineering/part_weights.h"
#include "forms/box_text.h"
#include "weights/sketch_place.h"

namespace qv {

namespace {

const FontSpec kFont{kSongTi, 9};
constexpr int kFrameWidth = 4740, kFrameHeight = 4500;

// A box read leniently and held in single precision.
double SingleBox(const Control& box) { return ToSingle(LenientNumber(box.GetText())); }
// Reads a box without single-precision rounding, for the values that keep full double precision.
double DoubleBox(const Control& box) { return LenientNumber(box.GetText()); }

}  // namespace

void 罩类重量计算::Design() {
    Form("54.罩类重量计算", 9960, 5400);
    // Three pages: the first holds two frames side by side, and each of the other two holds one
    // frame.
    SSTab1.At(120, 120, 9720, 5160).Tabs({"Tab 0", "Tab 1", "Tab 2"}, 0).Font(kFont);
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
    // This lambda places the box before its diameter mark and returns nothing, so no default text
    // can be chained onto it; no box in this window is given one.
    auto diameter = [&](Control& c, Control& frame, const Control& pic, double x, double y, int width = 615) {
        on(c, frame, pic, x, y, width);
        DiameterMark(Label1[label++], frame, pic, x, y, width);
        Label1[label - 1].Font(kFont);
    };
    // The row under each sketch; its captions vary per frame, such as "mm" against "MM" and "Kg"
    // against "单位：Kg".
    struct Bottom {
        Control& mm;
        const char* mmCaption;
        Control& inch;
        Control& gravity;
        Control& result;
        const char* resultLabel;  // before the result box, or nullptr
        const char* unitLabel;
        Control& calculate;
        const char* calculateCaption;
        Control& clear;
        const char* clearCaption;
    };
    auto bottom = [&](Control& frame, const Bottom& b) {
        at(b.mm, frame, 240, 3120, 720, 255).Caption(b.mmCaption).Checked();
        at(b.inch, frame, 1020, 3120, 840, 255).Caption("英寸");
        text(frame, "输入比重", 2520, 3135);
        at(b.gravity, frame, 3480, 3105, 780, 285).Text("7.8");
        // With resultLabel, the result box moves from 240 to 1080 and the unit label to 2220, 60
        // past the box's width; without it, the unit label sits at 1380.
        int left = 240;
        if (b.resultLabel) {
            text(frame, b.resultLabel, 240, 3555, 840);
            left = 1080;
        }
        at(b.result, frame, left, 3525, 1080, 285);
        text(frame, b.unitLabel, left + 1140, 3555, 1020);
        at(b.calculate, frame, 2520, 3960, 840, 360).Caption(b.calculateCaption);
        at(b.clear, frame, 3480, 3960, 840, 360).Caption(b.clearCaption);
    };
    // Frames are 4740 wide: lefts 120 and 4920 put two side by side on page 0, and 2490 centres a
    // lone frame on the 9720-wide tab, since (9720 − 4740) / 2 = 2490.
    auto frameAt = [&](Control& f, int page, int left) -> Control& {
        return f.In(SSTab1, page).At(left, 480, kFrameWidth, kFrameHeight).Font(kFont);
    };
    auto picture = [&](Control& p, Control& frame, const char* resource) -> Control& {
        return p.In(frame).At(120, 300, 4440, 2700).Image(resource);
    };

    // "Tab 0", left: the cup.
    Control& f1 = frameAt(Frame1[3], 0, 120).Caption("1");
    Control& p1 = picture(Image1[0], f1, "assets/weights/cup.svg");
    on(txtwg21, f1, p1, 140, 20);
    diameter(txtwg22, f1, p1, 30, 90, 555);
    on(txtwg23, f1, p1, 170, 160);
    diameter(txtwg24, f1, p1, 252, 90, 480);
    bottom(f1, {Option27, "mm", Option28, txtwg26, txtwg25, nullptr, "Kg", Commandwg5, "显 示", Commandwg6, "清 除"});
    // Only the cup frame carries the note about other materials; it comes after the bottom row, so
    // it takes the next Label1 index.
    text(f1, "可输入各种材料的比重进行计算.", 2520, 3480, 2160, 450);

    // "Tab 0", right: the cover.
    Control& f2 = frameAt(Frame3, 0, 4920).Caption("2");
    Control& p2 = picture(Image1[1], f2, "assets/weights/cover.svg");
    on(txtt35, f2, p2, 170, 22);
    on(txtt36, f2, p2, 140, 162);
    diameter(txtt30, f2, p2, 26, 90, 480);
    diameter(txtt31, f2, p2, 252, 90, 480);
    diameter(txtt32, f2, p2, 80, 90, 555);
    bottom(f2, {Op202, "MM", Op203, txtt34, txtt37, "显示重量", "Kg", CommandM, "计 算", Command6, "清 除"});

    // "Tab 1": the sleeve with a three-step bore.
    Control& f3 = frameAt(Frame7, 1, 2490).Caption("3");
    Control& p3 = picture(Image1[2], f3, "assets/weights/sleeve_steps.svg");
    on(txtText35, f3, p3, 85, 28, 555);
    on(txtText37, f3, p3, 150, 10, 555);
    on(txtText31, f3, p3, 160, 164);
    diameter(txtText33, f3, p3, 36, 90, 555);
    diameter(txtText32, f3, p3, 88, 90, 420);
    diameter(txtText36, f3, p3, 152, 90, 480);
    diameter(txtText34, f3, p3, 228, 90, 555);
    bottom(f3, {Option25, "mm", Option26, txtText30, txtText29, "显示重量", "Kg", Command15, "计 算", Command14, "清 除"});

    // "Tab 2": the sleeve counterbored from both ends, on its picture.
    Control& f4 = frameAt(Frame1[1], 2, 2490).Caption("4");
    // Image2 is placed directly, 30 higher and larger than the pictures made by picture(), and
    // every box below takes it as the sketch reference.
    Control& p4 = Image2.In(f4).At(120, 270, 4500, 2850).Image("assets/weights/sleeve_counterbored.svg");
    diameter(txtI4, f4, p4, 262, 112, 480);  // low on its line, clear of the bore boxes
    on(txtI7, f4, p4, 140, 172);
    on(txtI5, f4, p4, 65, 150, 555);
    on(txtI6, f4, p4, 210, 150, 555);
    diameter(txtI1, f4, p4, 60, 85, 480);
    diameter(txtI2, f4, p4, 135, 85, 480);
    diameter(txtI3, f4, p4, 215, 85, 480);
    bottom(f4, {OptionI, "mm", OptionII, txtI01, txtII1, "显示重量", "单位：Kg", Commandi, "计 算", Commandi1, "清 除"});

    Commandwg5.OnClick([this] { Commandwg5_Click(); });
    CommandM.OnClick([this] { CommandM_Click(); });
    Command15.OnClick([this] { Command15_Click(); });
    Commandi.OnClick([this] { Commandi_Click(); });
    Commandwg6.OnClick([this] { Commandwg6_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
    Command14.OnClick([this] { Command14_Click(); });
    Commandi1.OnClick([this] { Commandi1_Click(); });
}

// "显 示" of the cup: the dimensions are held in single precision, the weight in double.
void 罩类重量计算::Commandwg5_Click() {
    // Dimensions and gravity are rounded to single through SingleBox, but CupWeight's result is
    // written in double through PlainText.
    double L = SingleBox(txtwg21), D = SingleBox(txtwg22), d = SingleBox(txtwg24), h = SingleBox(txtwg23);
    double rho = SingleBox(txtwg26);
    double w = CupWeight(L, D, d, h, rho);
    if (Option27.IsChecked()) txtwg25.SetText(PlainText(w));
    // The inch branch multiplies by 25.4³ = 16387.064 written out here, where the cover and the
    // three-step sleeve use kCubicInchFactor.
    if (Option28.IsChecked()) txtwg25.SetText(PlainText(w * 25.4 * 25.4 * 25.4));
    Reformat(txtwg25, "0.000");
}

// "计 算" of the cover: single precision throughout.
void 罩类重量计算::CommandM_Click() {
    double L = SingleBox(txtt36), D = SingleBox(txtt30), d1 = SingleBox(txtt31), h = SingleBox(txtt35);
    double d2 = SingleBox(txtt32), rho = SingleBox(txtt34);
    double V = CoverVolume(L, D, d1, h, d2);
    // A quarter of 3.1415 and the 1E-06 scale are applied to the volume here: rho 7.8 and V =
    // 1,000,000 give 7.8 × 0.785375 ≈ 6.126 kg before ToSingle.
    double w = V * (rho * 3.1415 * 0.25) * 1E-06;
    if (Op202.IsChecked()) txtt37.SetText(SingleText(ToSingle(w)));
    if (Op203.IsChecked()) txtt37.SetText(SingleText(ToSingle(w * kCubicInchFactor)));
    Reformat(txtt37, "0.000");
}

// "计 算" of the three-step sleeve: double precision, but the end of the second bore is single.
void 罩类重量计算::Command15_Click() {
    double L = DoubleBox(txtText31), D = DoubleBox(txtText33), d1 = DoubleBox(txtText32), l1 = DoubleBox(txtText35);
    // Only l2 goes through SingleBox, so it is rounded to single while every other dimension and
    // the gravity keep double precision.
    double d2 = DoubleBox(txtText36), l2 = SingleBox(txtText37), d3 = DoubleBox(txtText34), rho = DoubleBox(txtText30);
    double V = SteppedSleeveVolume(L, D, d1, l1, d2, l2, d3);
    double w = (rho * 3.1415 * 0.25) * V * 1E-06;
    if (Option25.IsChecked()) txtText29.SetText(PlainText(w));
    if (Option26.IsChecked()) txtText29.SetText(PlainText(w * kCubicInchFactor));
    Reformat(txtText29, "0.000");
}

// "计 算" of the counterbored sleeve: single precision dimensions and weight, double gravity.
void 罩类重量计算::Commandi_Click() {
    double D = SingleBox(txtI4), L = SingleBox(txtI7), d1 = SingleBox(txtI1), l1 = SingleBox(txtI5);
    double d3 = SingleBox(txtI3), l3 = SingleBox(txtI6), d2 = SingleBox(txtI2), rho = DoubleBox(txtI01);
    // With rho 7.8 and V = 100,000, the mm branch gives 3.1415 × 7.8 × 0.1 ≈ 2.450 kg, and the
    // inch branch gives 51479.961556 × 7.8 × 0.1 ≈ 40154.37, each rounded to single.
    double V = CounterboredSleeveVolume(D, L, d1, l1, d3, l3, d2);
    // From inches π and the cubic inch are one constant, 3.1415 × 16387.064.
    if (OptionI.IsChecked()) txtII1.SetText(SingleText(ToSingle(3.1415 * rho * 1E-06 * V)));
    if (OptionII.IsChecked()) txtII1.SetText(SingleText(ToSingle(51479.961556 * rho * 1E-06 * V)));
    Reformat(txtII1, "0.000");
}

void 罩类重量计算::Commandwg6_Click() {
    // Clears the cup's dimensions and weight; the gravity box keeps its value, and no box is reset
    // to "0".
    for (Control* box : {&txtwg21, &txtwg22, &txtwg23, &txtwg24, &txtwg25}) box->SetText("");
}

void 罩类重量计算::Command6_Click() {
    for (Control* box : {&txtt30, &txtt31, &txtt32, &txtt35, &txtt36, &txtt37}) box->SetText("");
}

void 罩类重量计算::Command14_Click() {
    // All seven dimensions of the three-step sleeve and its weight become empty, while the gravity
    // stays.
    for (Control* box : {&txtText29, &txtText31, &txtText32, &txtText33, &txtText34, &txtText35, &txtText36, &txtText37})
        box->SetText("");
}

void 罩类重量计算::Commandi1_Click() {
    for (Control* box : {&txtI1, &txtI2, &txtI3, &txtI4, &txtI5, &txtI6, &txtI7, &txtII1}) box->SetText("");
}

QV_REGISTER_WINDOW(罩类重量计算)

}  // namespace qv
