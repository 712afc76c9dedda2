#pragma once
// One tab page of a bolt-hole circle window: a frame holding the pitch circle with lines through its
// centre, the diameter box under "输入孔中心距(直径)", the buttons, and beside every hole its X and Y
// boxes with the sign labels "X+", "X-", "Y+", "Y-" (a hole on a centre line: one box, and "X:0" or
// "Y:0" for the coordinate that is zero). The boxes show magnitudes; the labels give the signs.
#include <array>
#include <string>
#include <vector>

#include "forms/window.h"

namespace qv {

// The X and Y boxes of one hole off the centre lines (both null where the pattern has no hole there).
struct HolePair {
    Control* x = nullptr;
    Control* y = nullptr;
};

// The holes of one reference angle θ: at θ, 180° − θ, 180° + θ and 360° − θ, in that order.
struct HoleRow {
    double theta;
    std::array<HolePair, 4> holes;
};

// The one box of each hole on a centre line: at 0°, 90°, 180° and 270° (null: no hole there).
using CentreBoxes = std::array<Control*, 4>;

// A rectangle in the page frame's twips.
struct FrameRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// What a window draws on a page beyond the pitch circle.
struct HoleCircleLook {
    std::vector<double> lines;    // diameters through the centre, by the angle of one end (0: horizontal)
    std::vector<double> leaders;  // holes, by angle, with a leader line to their boxes
    int holeMark = 0;             // diameter of the small circle drawn at each hole, twips (0: none)
    std::vector<std::pair<double, std::string>> angleLabels;  // captions near the centre, by angle
};

// The window's controls a page uses besides its own boxes and buttons: the page frame, and arrays of
// shapes, lines and labels of which the page takes the elements from `base` on.
struct HoleCircleParts {
    Control* tabs = nullptr;
    int page = 0;
    Control* frame = nullptr;
    ControlArray<Shape>* shapes = nullptr;
    ControlArray<Line>* lines = nullptr;
    ControlArray<Label>* labels = nullptr;
    int base = 0;
};

class HoleCircleTab {
public:
    // The page frame on its tab page, and the pitch circle in the frame (twips).
    static constexpr int kFrameLeft = 120, kFrameTop = 450, kFrameWidth = 9660, kFrameHeight = 9900;
    static constexpr int kCircleLeft = 1965, kCircleTop = 2153, kCircleBoxWidth = 5730, kCircleDiameter = 5595;
    static constexpr int kBoxWidth = 690, kBoxHeight = 285;
    // The client size of a window made of such pages.
    static constexpr int kWindowWidth = 9900, kWindowHeight = 10500;

    enum class Corner { TopLeft, TopRight, BottomRight };
    // A control of the given size, `index` places from a corner of the frame (stacked downwards at the
    // top, upwards at the bottom).
    static FrameRect AtCorner(Corner corner, int index, int width, int height);
    // The diameter box in a top corner, its label above it.
    static FrameRect InputAtCorner(Corner corner, int width, int height);
    // The diameter box at the centre of the circle, and what stands below it inside the circle.
    static FrameRect AtCentre(int width, int height);
    static FrameRect BelowCentre(const FrameRect& input, int index, int width, int height);

    // Lays the page out. `input` with its label above it and the buttons are placed first, then the
    // drawing, then each hole's boxes beside it outside the circle, clear of everything placed before.
    void Design(const HoleCircleParts& parts, const HoleCircleLook& look, std::vector<HoleRow> rows,
                CentreBoxes centre, Control& input, FrameRect inputAt,
                const std::vector<std::pair<Control*, FrameRect>>& buttons);

    // The coordinate rule: D from the diameter box (the guard takes a text that is no number); every box
    // first gets its plain number text, then the boxes of holes off the centre lines are rewritten with
    // "0.00". `sineForX` swaps the functions (one page of the first window takes the sine for X).
    void Calculate(bool sineForX = false);
    // Empties every result box of the page; the diameter stays.
    void Clear();

private:
    std::vector<HoleRow> rows_;
    CentreBoxes centre_{};
    Control* input_ = nullptr;
};

}  // namespace qv
