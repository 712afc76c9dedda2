/*
 * Computes the weight of square and rectangular tubes from their sides, wall, length, specific
 * gravity and piece count. Design places each group of controls inside its frame over a section
 * picture, then wires the two buttons and the two weight boxes' change events. Each button reads
 * its own frame's boxes, calls the tube-weight function and writes the result, which the change
 * handler then rewrites to three decimals. The mm and inch options only decide whether the result
 * is also scaled by kCubicInchFactor.
 */
#include "weights/square_tube.h"

#include "common/number_text.h"
#include "engineering/part_weights.h"
#include "forms/box_text.h"

namespace qv {

namespace {
const FontSpec kFont{kSongTi, 9};
}  // namespace

void 方管重量计算::Design() {
    Form("3.方管重量计算", 6900, 6180);
    // at places a control inside a frame, at coordinates relative to that frame, and gives it the
    // shared font; frame does the same for the frame itself on the form.
    auto at = [](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    auto frame = [](Control& c, int left, int top, int width, int height) -> Control& {
        return c.At(left, top, width, height).Font(kFont);
    };

    // Square tube: the section with A above and t at the left, the inputs at the right.
    Control& sq = frame(Frame2[4], 120, 60, 6660, 2940);
    at(Image1[0], sq, 120, 150, 3600, 2700).Image("assets/weights/tube_square.svg");
    // Boxes that sit on the picture are written as the picture's origin plus an offset into the
    // sketch, so moving the picture means changing the first term of each of its boxes.
    at(w90, sq, 120 + 1643, 150 + 165, 615, 270);
    at(w91, sq, 120 + 90, 150 + 1785, 630, 270);
    at(Option29, sq, 3960, 300, 720, 255).Caption("mm").Checked();
    at(Option30, sq, 4800, 300, 840, 255).Caption("英寸");
    at(Label1[0], sq, 3960, 780, 900, 240).Caption("钢管长度");
    at(w92, sq, 4920, 750, 900, 285);
    at(Label1[1], sq, 3960, 1200, 900, 240).Caption("输入比重");
    at(w93, sq, 4920, 1170, 900, 285).Text("7.8");
    at(Label1[2], sq, 3960, 1620, 900, 240).Caption("输入件数");
    at(Text1, sq, 4920, 1590, 900, 285).Text("1");
    at(w94, sq, 3960, 2160, 1275, 285);
    at(Label1[3], sq, 5280, 2190, 300, 240).Caption("Kg");
    at(Command1, sq, 5700, 2100, 795, 375).Caption("计 算");

    // Rectangular tube: A above, B at the right, t at the left.
    Control& re = frame(Frame2[3], 120, 3120, 6660, 2940);
    at(Image1[1], re, 60, 150, 3900, 2700).Image("assets/weights/tube_rect.svg");
    at(Text26, re, 60 + 1583, 150 + 285, 615, 270);
    at(Text28, re, 60 + 3023, 150 + 1290, 615, 270);
    at(Text25, re, 60 + 45, 150 + 1725, 630, 270);
    at(Option24, re, 3960, 300, 720, 255).Caption("mm").Checked();
    at(Option23, re, 4800, 300, 840, 255).Caption("英寸");
    at(Label1[4], re, 4080, 720, 900, 240).Caption("钢管长度");
    at(Text27, re, 5040, 690, 900, 285);
    at(Label1[5], re, 4080, 1110, 900, 240).Caption("输入比重");
    at(Text24, re, 5040, 1080, 900, 285).Text("7.8");
    at(Label1[6], re, 4080, 1410, 2040, 450).Caption("可输入各种材料的比重进行计算.");
    at(Label1[7], re, 4080, 1890, 900, 240).Caption("输入件数");
    at(Text2, re, 5040, 1860, 900, 285).Text("1");
    at(Text23, re, 4080, 2400, 1275, 285);
    at(Label1[8], re, 5400, 2430, 300, 240).Caption("Kg");
    at(Command4, re, 5760, 2340, 795, 375).Caption("计 算");

    Command1.OnClick([this] { Command1_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    w94.OnChange([this] { w94_Change(); });
    Text23.OnChange([this] { Text23_Change(); });
}

// "计 算" of the square tube.
void 方管重量计算::Command1_Click() {
    // Both branches make the same weight call on the typed numbers; the inch branch only
    // multiplies by kCubicInchFactor as well. With neither option checked, no branch runs and the
    // weight box keeps its previous text.
    if (Option29.IsChecked()) {
        double w = SquareTubeWeight(Number(w90), Number(w91), Number(w92), Number(w93));
        w94.SetText(PlainText(w * Number(Text1)));
    }
    if (Option30.IsChecked()) {
        double w = SquareTubeWeight(Number(w90), Number(w91), Number(w92), Number(w93));
        w94.SetText(PlainText(w * kCubicInchFactor * Number(Text1)));
    }
}

// "计 算" of the rectangular tube.
void 方管重量计算::Command4_Click() {
    if (Option24.IsChecked()) {
        double w = RectangularTubeWeight(Number(Text26), Number(Text28), Number(Text25), Number(Text27), Number(Text24));
        // The result is one piece's weight times the piece count: a weight of 2.5 with 3 pieces
        // writes 7.5, which the change handler then shows as 7.500.
        Text23.SetText(PlainText(w * Number(Text2)));
    }
    if (Option23.IsChecked()) {
        double w = RectangularTubeWeight(Number(Text26), Number(Text28), Number(Text25), Number(Text27), Number(Text24));
        Text23.SetText(PlainText(w * kCubicInchFactor * Number(Text2)));
    }
}

// The weight boxes keep three decimals, whatever is written or typed into them.
void 方管重量计算::w94_Change() { Reformat(w94, "0.000"); }
void 方管重量计算::Text23_Change() { Reformat(Text23, "0.000"); }

QV_REGISTER_WINDOW(方管重量计算)

}  // namespace qv
