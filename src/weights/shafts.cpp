/*
 * Lays out a four-page tab window for the weights of a solid round bar and three kinds of stepped
 * shaft, and works out each weight when its button is clicked. Design fills each page with a
 * frame, a sketch and boxes through local helper lambdas, then binds every button to its handler.
 * Each calculate handler reads the dimension boxes, gets a volume or weight from the engineering
 * functions, applies the specific gravity and the chosen unit, and shows the result to three
 * decimals. The clear handlers empty the dimension and result boxes but leave the gravity and unit
 * options as they are.
 */
#include "weights/shafts.h"

#include "common/number_text.h"
#include "engineering/part_weights.h"
#include "engineering/wellhead_bodies.h"
#include "forms/box_text.h"
#include "weights/sketch_place.h"

namespace qv {

namespace {
const FontSpec kFont{kSongTi, 9};
// Every page's frame gets the same rectangle through frameAt, so the four pages line up.
constexpr int kFrameLeft = 420, kFrameTop = 1170, kFrameWidth = 5100, kFrameHeight = 3375;
}  // namespace

void 长轴类重量计算::Design() {
    Form("56.长轴类重量计算", 6180, 4920);
    SSTab1.At(120, 120, 5940, 4680).Tabs({"Tab 0", "Tab 1", "Tab 2", "Tab 3"}, 0).Font(kFont);
    // Shared counter for text, diameter and dia: each call takes the next Label1 entry, so the
    // order of these calls decides which label is which.
    int label = 0;
    auto text = [&](Control& frame, const char* caption, int left, int top, int width = 900) -> Control& {
        return Label1[label++].In(frame).At(left, top, width, 240).Caption(caption).Font(kFont);
    };
    auto box = [](Control& c, Control& frame, int left, int top, int width = 615, int height = 270) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    // Centres a box on sketch pixel (x, y) at 15 twips per pixel. For Text36 at (145, 145) on p0
    // (left 60, top 180), left is 60 + 2175 - 307 = 1928 and top is 180 + 2175 - 135 = 2220.
    auto on = [&](Control& c, Control& frame, const Control& pic, double x, double y, int width = 615) -> Control& {
        return OnSketch(c, frame, pic, x, y, width).Font(kFont);
    };
    auto diameter = [&](Control& c, Control& frame, const Control& pic, double x, double y, int width = 615) {
        on(c, frame, pic, x, y, width);
        // DiameterMark returns nothing, so the label it just used is reached again as label - 1 to
        // set its font.
        DiameterMark(Label1[label++], frame, pic, x, y, width);
        Label1[label - 1].Font(kFont);
    };
    auto frameAt = [&](Control& f, int page) -> Control& {
        return f.In(SSTab1, page).At(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight).Font(kFont);
    };

    // "Tab 0": the picture of a round bar, millimetres only.
    Control& f0 = frameAt(Frame1[6], 0);
    Control& p0 = Image10.In(f0).At(60, 180, 4980, 3135).Image("assets/weights/round_bar.svg");
    on(Text36, f0, p0, 145, 145);
    diameter(Text37, f0, p0, 300, 90, 540);
    // The Tab 0 controls under the sketch are placed relative to the picture's corner, so moving
    // p0 moves them too.
    text(f0, "输入比重", p0.Left() + 300, p0.Top() + 2640);
    box(Text38, f0, p0.Left() + 1200, p0.Top() + 2610, 690, 285).Text("7.8");
    box(Text39, f0, p0.Left() + 2160, p0.Top() + 2610, 1080, 285);
    text(f0, "Kg", p0.Left() + 3300, p0.Top() + 2640, 300);
    box(Command4, f0, p0.Left() + 3780, p0.Top() + 2580, 780, 345).Caption("计算");

    // "Tab 1": the stem of three diameters, laid out as in the part-weights window.
    Control& f1 = frameAt(Frame1[5], 1);
    Image1[0].In(f1).At(0, 0, kFrameWidth, kFrameHeight).Image("assets/weights/stem.svg");
    auto dia = [&](Control& c, int left, int top) {
        Label1[label++].In(f1).At(left - 180, top + 15, 180, 240).Caption("￠").Font(kFont);
        box(c, f1, left, top);
    };
    box(Option1, f1, 135, 420, 510, 240).Caption("mm").Checked();
    box(Option2, f1, 690, 450, 690, 240).Caption("英寸");
    dia(Text27, 240, 1800);
    dia(Text28, 1170, 1575);
    box(Text230, f1, 2040, 1800, 555, 270);
    dia(Text26, 4320, 1575);
    box(Text25, f1, 3090, 1800);
    box(Text24, f1, 2220, 2280);
    text(f1, "输入比重", 3150, 330, 780);
    box(Text1, f1, 3930, 300).Text("7.8");
    text(f1, "显示重量", 120, 2850, 780);
    box(Text2, f1, 900, 2820, 750, 270);
    text(f1, "Kg", 1710, 2850, 300);
    box(Command2, f1, 2970, 2820, 690, 285).Caption("计 算");
    box(Command30, f1, 4020, 2820, 690, 285).Caption("清 除");

    // "Tab 2" and "Tab 3": a sketch across the top, the unit, gravity, weight and buttons below.
    struct Lower {
        Control& mm;
        Control& inch;
        Control& gravity;
        Control& result;
        Control& calculate;
        Control& clear;
    };
    auto lower = [&](Control& f, const Lower& l) {
        // The mm option starts checked, because the handlers write a result only when one of the
        // two options is checked.
        box(l.mm, f, 240, 2250, 720, 255).Caption("mm").Checked();
        box(l.inch, f, 1020, 2250, 840, 255).Caption("英寸");
        text(f, "输入比重", 2400, 2265, 900);
        box(l.gravity, f, 3360, 2235, 780, 285).Text("7.8");
        text(f, "可输入各种材料的比重进行计算.", 2400, 2580, 2640);
        box(l.result, f, 240, 2910, 1080, 285);
        text(f, "Kg", 1380, 2940, 300);
        box(l.calculate, f, 2970, 2880, 690, 315).Caption("显 示");
        box(l.clear, f, 4020, 2880, 690, 315).Caption("清 除");
    };
    Control& f2 = frameAt(Frame5, 2);
    Control& p2 = Image1[1].In(f2).At(0, 180, kFrameWidth, 1950).Image("assets/weights/shaft_two.svg");
    on(wg07, f2, p2, 175, 12);
    on(wg01, f2, p2, 120, 32);
    diameter(wg02, f2, p2, 46, 84, 540);
    diameter(wg05, f2, p2, 314, 84, 540);
    lower(f2, {Option26, Option25, wg03, wg08, Commandwg0, Command3});

    Control& f3 = frameAt(Frame2, 3);
    Control& p3 = Image1[2].In(f3).At(0, 180, kFrameWidth, 1950).Image("assets/weights/shaft_three.svg");
    on(Text6, f3, p3, 230, 12);
    on(Text4, f3, p3, 100, 32, 555);
    on(Text10, f3, p3, 175, 32, 555);
    diameter(Text5, f3, p3, 40, 84, 480);
    diameter(Text9, f3, p3, 175, 84, 540);
    diameter(Text7, f3, p3, 320, 84, 480);
    lower(f3, {Option3, Option4, Text3, Text8, Command1, Command5});

    Command4.OnClick([this] { Command4_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Commandwg0.OnClick([this] { Commandwg0_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command30.OnClick([this] { Command30_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
}

// "计算" of the round bar.
void 长轴类重量计算::Command4_Click() {
    // Tab 0 has no unit choice, so the result is always in millimetre terms. The diameter is
    // passed before the length.
    Text39.SetText(PlainText(RoundBarWeight(Number(Text37), Number(Text36), Number(Text38))));
    Reformat(Text39, "0.000");
}

// "计 算" of the stem.
void 长轴类重量计算::Command2_Click() {
    double V = StemVolume(Number(Text24), Number(Text230), Number(Text25), Number(Text27), Number(Text28), Number(Text26));
    // Both tests are independent. If neither option is checked, Text2 keeps its earlier text,
    // which is then reformatted.
    if (Option1.IsChecked()) Text2.SetText(PlainText(StemWeight(V, Number(Text1), false)));
    if (Option2.IsChecked()) Text2.SetText(PlainText(StemWeight(V, Number(Text1), true)));
    Reformat(Text2, "0.000");
}

// "显 示" of the two-diameter shaft.
void 长轴类重量计算::Commandwg0_Click() {
    double V = TwoDiameterShaftVolume(Number(wg07), Number(wg01), Number(wg02), Number(wg05));
    double rho = Number(wg03);
    if (Option26.IsChecked()) wg08.SetText(PlainText(7.85E-07 * rho * V));
    // The inch factor scales the whole product. Command1_Click applies it to rho first instead,
    // which gives the same value.
    if (Option25.IsChecked()) wg08.SetText(PlainText(7.85E-07 * rho * V * kCubicInchFactor));
    Reformat(wg08, "0.000");
}

// "显 示" of the three-diameter shaft.
void 长轴类重量计算::Command1_Click() {
    double V = ThreeDiameterShaftVolume(Number(Text6), Number(Text4), Number(Text5), Number(Text10), Number(Text9), Number(Text7));
    double rho = Number(Text3);
    if (Option3.IsChecked()) Text8.SetText(PlainText(7.85E-07 * rho * V));
    if (Option4.IsChecked()) Text8.SetText(PlainText(7.85E-07 * (rho * kCubicInchFactor) * V));
    Reformat(Text8, "0.000");
}

// Text1 (gravity) and the unit options are left as they are, so a new calculation reuses them.
void 长轴类重量计算::Command30_Click() {
    for (Control* box : {&Text230, &Text24, &Text25, &Text26, &Text27, &Text28, &Text2}) box->SetText("");
}

// wg03, the gravity, is not cleared.
void 长轴类重量计算::Command3_Click() {
    for (Control* box : {&wg01, &wg02, &wg05, &wg07, &wg08}) box->SetText("");
}

// Text3, the gravity, is not cleared.
void 长轴类重量计算::Command5_Click() {
    for (Control* box : {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10}) box->SetText("");
}

QV_REGISTER_WINDOW(长轴类重量计算)

}  // namespace qv
