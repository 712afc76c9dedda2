#pragma once
// The sketch of a flat flange disc (blind or instrument flange) drawn with straight lines: a
// section with the thickness across and the outside diameter upright, one bolt hole near each rim,
// the bore as a band through the middle where the flange has one, hatching on the cut material,
// and the dimension lines the boxes stand on. Positions are twips inside `frame`.
#include "forms/control.h"

namespace qv {

// Where the boxes of the sketch stand, for the window to place them.
struct FlangeDiscSketch {
    static constexpr int kLeft = 1500, kRight = 2400, kTop = 780, kBottom = 3420;  // the disc
    static constexpr int kBoreTop = 1920, kBoreBottom = 2280;                     // the bore band
};

// The boxes the dimension lines carry; the disc has a bore where `bore` is given.
struct FlangeDiscBoxes {
    const Control& thickness;
    const Control& diameter;
    const Control* bore;
    const Control& holeCount;
    const Control& holeDiameter;
};

// Draws the disc into `lines` (elements first, first + 1, …) inside `frame`; returns the next
// free element.
int DrawFlangeDisc(ControlArray<Line>& lines, int first, Control& frame, const FlangeDiscBoxes& boxes);

}  // namespace qv
