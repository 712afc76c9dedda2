#include "wellhead/flange_disc_sketch.h"

#include <algorithm>

namespace qv {

namespace {
struct Rect {
    int x1, y1, x2, y2;
};
}  // namespace

int DrawFlangeDisc(ControlArray<Line>& lines, int first, Control& frame, bool withBore) {
    using S = FlangeDiscSketch;
    int n = first;
    auto line = [&](int x1, int y1, int x2, int y2) { lines[n++].In(frame).From(x1, y1, x2, y2); };
    auto hatch = [&](const Rect& r) {
        constexpr int kStep = 150;
        for (int c = ((r.x1 + r.y1) / kStep + 1) * kStep; c < r.x2 + r.y2; c += kStep) {
            int xa = std::max(r.x1, c - r.y2), xb = std::min(r.x2, c - r.y1);
            if (xb - xa >= 30) line(xa, c - xa, xb, c - xb);
        }
    };
    constexpr int kHoleTop1 = 1020, kHoleBottom1 = 1260, kHoleTop2 = 2940, kHoleBottom2 = 3180;

    // The disc and its bolt holes.
    line(S::kLeft, S::kTop, S::kRight, S::kTop);
    line(S::kLeft, S::kBottom, S::kRight, S::kBottom);
    line(S::kLeft, S::kTop, S::kLeft, S::kBottom);
    line(S::kRight, S::kTop, S::kRight, S::kBottom);
    for (int y : {kHoleTop1, kHoleBottom1, kHoleTop2, kHoleBottom2}) line(S::kLeft, y, S::kRight, y);
    // Hole axes and the flange axis, dash-free centre lines running a little beyond the disc.
    line(S::kLeft - 120, (kHoleTop1 + kHoleBottom1) / 2, S::kRight + 120, (kHoleTop1 + kHoleBottom1) / 2);
    line(S::kLeft - 120, (kHoleTop2 + kHoleBottom2) / 2, S::kRight + 120, (kHoleTop2 + kHoleBottom2) / 2);
    line(S::kLeft - 180, (S::kTop + S::kBottom) / 2, S::kRight + 180, (S::kTop + S::kBottom) / 2);
    if (withBore) {
        line(S::kLeft, S::kBoreTop, S::kRight, S::kBoreTop);
        line(S::kLeft, S::kBoreBottom, S::kRight, S::kBoreBottom);
    }
    hatch({S::kLeft, S::kTop, S::kRight, kHoleTop1});
    if (withBore) {
        hatch({S::kLeft, kHoleBottom1, S::kRight, S::kBoreTop});
        hatch({S::kLeft, S::kBoreBottom, S::kRight, kHoleTop2});
    } else {
        hatch({S::kLeft, kHoleBottom1, S::kRight, kHoleTop2});
    }
    hatch({S::kLeft, kHoleBottom2, S::kRight, S::kBottom});

    // Thickness, above the disc.
    line(S::kLeft, S::kTop - 30, S::kLeft, 360);
    line(S::kRight, S::kTop - 30, S::kRight, 360);
    line(S::kLeft - 150, 450, S::kRight + 150, 450);
    // Outside diameter, left of the disc.
    line(S::kLeft - 30, S::kTop, 780, S::kTop);
    line(S::kLeft - 30, S::kBottom, 780, S::kBottom);
    line(870, S::kTop - 150, 870, S::kBottom + 150);
    // Bore, right of the disc.
    if (withBore) {
        line(S::kRight + 30, S::kBoreTop, 3030, S::kBoreTop);
        line(S::kRight + 30, S::kBoreBottom, 3030, S::kBoreBottom);
        line(2940, S::kBoreTop - 240, 2940, S::kBoreBottom + 240);
    }
    // Leader from the upper bolt hole to the hole callout at the upper right.
    line(2100, (kHoleTop1 + kHoleBottom1) / 2, 2640, 690);
    line(2640, 690, 4260, 690);
    return n;
}

}  // namespace qv
