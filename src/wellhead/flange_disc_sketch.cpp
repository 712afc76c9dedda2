#include "wellhead/flange_disc_sketch.h"

#include "wellhead/part_sketch.h"

namespace qv {

int DrawFlangeDisc(ControlArray<Line>& lines, int first, Control& frame, const FlangeDiscBoxes& boxes) {
    using S = FlangeDiscSketch;
    int n = first;
    PartSketch k(lines, n, frame);
    constexpr int kStep = 150;
    const bool withBore = boxes.bore != nullptr;
    constexpr int kHoleTop1 = 1020, kHoleBottom1 = 1260, kHoleTop2 = 2940, kHoleBottom2 = 3180;

    // The disc and its bolt holes.
    k.L(S::kLeft, S::kTop, S::kRight, S::kTop);
    k.L(S::kLeft, S::kBottom, S::kRight, S::kBottom);
    k.L(S::kLeft, S::kTop, S::kLeft, S::kBottom);
    k.L(S::kRight, S::kTop, S::kRight, S::kBottom);
    for (int y : {kHoleTop1, kHoleBottom1, kHoleTop2, kHoleBottom2}) k.L(S::kLeft, y, S::kRight, y);
    // Hole axes and the flange axis, dash-free centre lines running a little beyond the disc.
    k.L(S::kLeft - 120, (kHoleTop1 + kHoleBottom1) / 2, S::kRight + 120, (kHoleTop1 + kHoleBottom1) / 2);
    k.L(S::kLeft - 120, (kHoleTop2 + kHoleBottom2) / 2, S::kRight + 120, (kHoleTop2 + kHoleBottom2) / 2);
    k.L(S::kLeft - 180, (S::kTop + S::kBottom) / 2, S::kRight + 180, (S::kTop + S::kBottom) / 2);
    if (withBore) {
        k.L(S::kLeft, S::kBoreTop, S::kRight, S::kBoreTop);
        k.L(S::kLeft, S::kBoreBottom, S::kRight, S::kBoreBottom);
    }
    k.Hatch(S::kLeft, S::kTop, S::kRight, kHoleTop1, kStep);
    if (withBore) {
        k.Hatch(S::kLeft, kHoleBottom1, S::kRight, S::kBoreTop, kStep);
        k.Hatch(S::kLeft, S::kBoreBottom, S::kRight, kHoleTop2, kStep);
    } else {
        k.Hatch(S::kLeft, kHoleBottom1, S::kRight, kHoleTop2, kStep);
    }
    k.Hatch(S::kLeft, kHoleBottom2, S::kRight, S::kBottom, kStep);

    // Thickness, above the disc, just under its box.
    k.L(boxes.thickness, S::kLeft, S::kTop - 30, S::kLeft, 360);
    k.L(boxes.thickness, S::kRight, S::kTop - 30, S::kRight, 360);
    k.L(boxes.thickness, S::kLeft - 150, 435, S::kRight + 150, 435);
    // Outside diameter, left of the disc.
    k.L(boxes.diameter, S::kLeft - 30, S::kTop, 780, S::kTop);
    k.L(boxes.diameter, S::kLeft - 30, S::kBottom, 780, S::kBottom);
    k.L(boxes.diameter, 870, S::kTop - 150, 870, S::kBottom + 150);
    // Bore, right of the disc.
    if (withBore) {
        k.L(*boxes.bore, S::kRight + 30, S::kBoreTop, 3030, S::kBoreTop);
        k.L(*boxes.bore, S::kRight + 30, S::kBoreBottom, 3030, S::kBoreBottom);
        k.L(*boxes.bore, 2940, S::kBoreTop - 240, 2940, S::kBoreBottom + 240);
    }
    // Leader from the upper bolt hole to the hole callout at the upper right.
    {
        auto on = k.For(boxes.holeCount, boxes.holeDiameter);
        k.L(2100, (kHoleTop1 + kHoleBottom1) / 2, 2640, 690);
        k.L(2640, 690, 4260, 690);
    }
    return n;
}

}  // namespace qv
