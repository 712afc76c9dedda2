#pragma once
// Line work of the part sketches in the wellhead weight windows: outlines, hatched walls and
// dimension lines with arrow heads, drawn as Line controls of one control array into a frame.
// Dimension lines, their extension lines, leaders and arrow heads name the box they dimension:
// draw them inside `For(box)` or with the overloads that take the box first.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "forms/control.h"

namespace qv {

class PartSketch {
public:
    // Lines are elements `next`, `next + 1`, ... of `lines`, placed in `frame` (frame twips).
    PartSketch(ControlArray<Line>& lines, int& next, Control& frame, int page = -1)
        : lines_(lines), next_(next), frame_(frame), page_(page) {}

    // While one lives, every line drawn names `box` (and `also`, for a leader to a pair of boxes
    // such as a hole count and its diameter) as the box it dimensions.
    class Scope {
    public:
        Scope(PartSketch& sketch, const Control& box, const Control* also = nullptr)
            : sketch_(sketch), outer_(sketch.boxes_) {
            sketch.boxes_ = {&box, also};
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { sketch_.boxes_ = outer_; }

    private:
        PartSketch& sketch_;
        std::array<const Control*, 2> outer_;
    };
    [[nodiscard]] Scope For(const Control& box) { return Scope(*this, box); }
    [[nodiscard]] Scope For(const Control& box, const Control& also) { return Scope(*this, box, &also); }

    // A line; the parts of it inside a gap (see Gap) are left out.
    void L(int x1, int y1, int x2, int y2) {
        if (gaps_.empty()) {
            Piece(x1, y1, x2, y2);
            return;
        }
        // The stretches [t0, t1] of the line (0 at its start, 1 at its end) that lie in a gap.
        std::vector<std::array<double, 2>> hidden;
        const double dx = x2 - x1, dy = y2 - y1;
        for (const std::array<int, 4>& g : gaps_) {
            const double p[4] = {-dx, dx, -dy, dy};
            const double q[4] = {double(x1 - g[0]), double(g[2] - x1), double(y1 - g[1]), double(g[3] - y1)};
            double t0 = 0, t1 = 1;
            bool outside = false;
            for (int i = 0; i < 4 && !outside; ++i) {
                if (p[i] == 0) {
                    outside = q[i] < 0;
                } else if (p[i] < 0) {
                    t0 = std::max(t0, q[i] / p[i]);
                } else {
                    t1 = std::min(t1, q[i] / p[i]);
                }
            }
            if (!outside && t0 < t1) hidden.push_back({t0, t1});
        }
        std::sort(hidden.begin(), hidden.end());
        const double length = std::max(std::abs(dx), std::abs(dy));
        double from = 0;
        auto piece = [&](double a, double b) {
            if ((b - a) * length < 20) return;
            Piece(static_cast<int>(x1 + a * dx), static_cast<int>(y1 + a * dy), static_cast<int>(x1 + b * dx),
                  static_cast<int>(y1 + b * dy));
        };
        for (const std::array<double, 2>& h : hidden) {
            if (h[0] > from) piece(from, h[0]);
            from = std::max(from, h[1]);
        }
        if (from < 1) piece(from, 1);
    }
    // A rectangle where a label stands: lines drawn after this leave a gap there.
    void Gap(int x1, int y1, int x2, int y2) { gaps_.push_back({x1, y1, x2, y2}); }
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
    // The same hatching with a gap where a label stands, the rectangle (kx1, ky1)-(kx2, ky2).
    void HatchAround(int x1, int y1, int x2, int y2, int kx1, int ky1, int kx2, int ky2, int step = 120) {
        gaps_.push_back({kx1, ky1, kx2, ky2});
        Hatch(x1, y1, x2, y2, step);
        gaps_.pop_back();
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

    // The same for the dimension of `box`: an extension line or a leader, the dimension lines.
    void L(const Control& box, int x1, int y1, int x2, int y2) {
        Scope on(*this, box);
        L(x1, y1, x2, y2);
    }
    void HArrows(const Control& box, int x1, int x2, int y) {
        Scope on(*this, box);
        HArrows(x1, x2, y);
    }
    void HDim(const Control& box, int x1, int x2, int y) {
        Scope on(*this, box);
        HDim(x1, x2, y);
    }
    void VDim(const Control& box, int x, int y1, int y2) {
        Scope on(*this, box);
        VDim(x, y1, y2);
    }
    // The vertical dimension of `box` at x from y1 to y2 (a diameter from wall to wall, a height),
    // with its extension lines at y1 and y2, each running from x `from` to x `to`.
    void VDimWithExtensions(const Control& box, int x, int y1, int y2, int from, int to) {
        Scope on(*this, box);
        L(from, y1, to, y1);
        L(from, y2, to, y2);
        VDim(x, y1, y2);
    }

private:
    void Piece(int x1, int y1, int x2, int y2) {
        Control& line = lines_[next_++].In(frame_, page_).From(x1, y1, x2, y2);
        for (const Control* box : boxes_)
            if (box) line.Dimensions(*box);
    }

    ControlArray<Line>& lines_;
    int& next_;
    Control& frame_;
    int page_;
    std::vector<std::array<int, 4>> gaps_;
    std::array<const Control*, 2> boxes_{};
};

}  // namespace qv
