/*
 * Weighs 2" and 3" line-pipe double-male nipples. Each size has its own frame with a picture, a
 * length box and a weight box. Every change to a length recomputes its weight as the length times
 * a per-millimetre constant, written with two decimals. Focus starts in the 3" length box.
 */
#include "wellhead/nipple_weights.h"

#include "common/number_text.h"
#include "engineering/line_pipe_nipples.h"
#include "forms/box_text.h"

namespace qv {

void 双公短节::Design() {
    Form("2\"LP 3\"LP双公短节重量计算", 9525, 11580);
    const FontSpec caption{kSongTi, 12};
    const FontSpec text{kSongTi, 10.5};
    // Positions in window coordinates; each frame counts from its own corner.
    auto in = [&](Control& c, Frame& frame, int left, int top, int width, int height) -> Control& {
        // The frame's own position is subtracted, so each frame must be placed before the controls
        // inside it, as Frame2 and Frame1 are below.
        return c.In(frame).At(left - frame.Left(), top - frame.Top(), width, height).Font(text);
    };
    Frame2.At(90, 90, 9315, 5595).Caption("2\"LP双公短节重量计算").Font(caption);
    in(Image2, Frame2, 390, 540, 8685, 4845).Image("assets/wellhead/nipple_2lp.svg");
    in(Label6, Frame2, 3690, 510, 885, 285).Caption("输入长度");
    in(Text4, Frame2, 4620, 510, 885, 300);
    in(Label5, Frame2, 5790, 2010, 885, 285).Caption("重量(Kg)");
    in(Text3, Frame2, 5760, 2340, 885, 300);
    Frame1.At(90, 5850, 9315, 5595).Caption("3\"LP双公短节重量计算").Font(caption);
    in(Image1, Frame1, 390, 6180, 8670, 4965).Image("assets/wellhead/nipple_3lp.svg");
    in(Label1, Frame1, 3690, 6300, 885, 285).Caption("输入长度");
    in(Text1, Frame1, 4620, 6270, 885, 300);
    in(Label2, Frame1, 5790, 7830, 885, 285).Caption("重量(Kg)");
    in(Text2, Frame1, 5760, 8100, 885, 300);

    // Live: a length that is no number empties its weight.
    Text4.OnChange([this] { Text4_Change(); }, {&Text3});
    Text1.OnChange([this] { Text1_Change(); }, {&Text2});
}

// The 3" length box gets focus, even though the 2" frame is laid out first.
void 双公短节::Form_Load() { Text1.SetFocus(); }

// The 2" and 3" handlers differ only in their boxes and their per-millimetre constant.
void 双公短节::Text4_Change() { Text3.SetText(Format(Number(Text4) * kNipple2LpWeightPerMm, "0.00")); }

void 双公短节::Text1_Change() { Text2.SetText(Format(Number(Text1) * kNipple3LpWeightPerMm, "0.00")); }

QV_REGISTER_WINDOW(双公短节)

}  // namespace qv
