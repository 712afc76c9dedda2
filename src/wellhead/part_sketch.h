#pragma once
// Line work of the part sketches in the wellhead weight windows: outlines, hatched walls and
// dimension lines with arrow heads, drawn as Line controls of one control array into a frame.
#include <algorithm>

#include "forms/control.h"

namespace qv {

class PartSketch {
public:
    // Lines are elements `next`, `next + 1`, ... of `lines`, placed in `frame` (frame twips).
    PartSketch(ControlArray<Line>& lines, int& next, Control& frame, int page = -1)
        : lines_(lines), next_(next), frame_(frame), page_(page) {}

    Control& L(int x1, int y1, int x2, int y2) {
        return lines_[next_++].In(frame_, page_).From(x1, y1, x2, y2);
    }
    void Rect(int x1, int y1, int x2, int y2) {
        L(x1, y1, x2, y1);
        L(x1, y2, x2, y2);
        L(x1, y1, x1, y2);
        L(x2, y1, x2, y2);
    }
    // 45° hatching of a cut wall, lines x + y = c clipped to the rectangle.
    void Hatch(int x1, int y1, int x2, int y2, int step = 120) {
        int first = ((x1 + y1) / step + 1) * step;
        for (int c = first; c < x2 + y2; c += step) {
            int xa = std::max(x1, c - y2), xb = std::min(x2, c - y1);
            if (xb - xa < 30) continue;
            L(xa, c - xa, xb, c - xb);
        }
    }
    // The same hatching with a gap where a label stands: the parts of each line inside the label's
    // rectangle (kx1, ky1)-(kx2, ky2) are left out.
    void HatchAround(int x1, int y1, int x2, int y2, int kx1, int ky1, int kx2, int ky2, int step = 120) {
        int first = ((x1 + y1) / step + 1) * step;
        for (int c = first; c < x2 + y2; c += step) {
            int xa = std::max(x1, c - y2), xb = std::min(x2, c - y1);
            int ka = std::max({xa, kx1, c - ky2}), kb = std::min({xb, kx2, c - ky1});
            if (ka >= kb) {
                if (xb - xa >= 30) L(xa, c - xa, xb, c - xb);
                continue;
            }
            if (ka - xa >= 30) L(xa, c - xa, ka, c - ka);
            if (xb - kb >= 30) L(kb, c - kb, xb, c - xb);
        }
    }
    // Arrow heads alone, for a dimension line drawn in pieces around a label.
    void HArrows(int x1, int x2, int y) {
        L(x1, y, x1 + 90, y - 45);
        L(x1, y, x1 + 90, y + 45);
        L(x2, y, x2 - 90, y - 45);
        L(x2, y, x2 - 90, y + 45);
    }
    // A horizontal dimension line at y from x1 to x2, arrow heads at both ends.
    void HDim(int x1, int x2, int y) {
        L(x1, y, x2, y);
        L(x1, y, x1 + 90, y - 45);
        L(x1, y, x1 + 90, y + 45);
        L(x2, y, x2 - 90, y - 45);
        L(x2, y, x2 - 90, y + 45);
    }
    // A vertical dimension line at x from y1 to y2, arrow heads at both ends.
    void VDim(int x, int y1, int y2) {
        L(x, y1, x, y2);
        L(x, y1, x - 45, y1 + 90);
        L(x, y1, x + 45, y1 + 90);
        L(x, y2, x - 45, y2 - 90);
        L(x, y2, x + 45, y2 - 90);
    }

private:
    ControlArray<Line>& lines_;
    int& next_;
    Control& frame_;
    int page_;
};

}  // namespace qv
