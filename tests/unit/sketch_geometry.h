#pragma once
// Geometry of the sketch tests: line segments and boxes in window twips.
#include <algorithm>

namespace qv::sketch {

struct Rect {
    int left, top, right, bottom;
    Rect Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
};

struct Segment {
    int index;
    int x1, y1, x2, y2;
    bool Vertical() const { return x1 == x2; }
    bool Horizontal() const { return y1 == y2; }
    int MinY() const { return std::min(y1, y2); }
    int MaxY() const { return std::max(y1, y2); }
};

// Whether the segment has a point inside or on the rectangle (clipped against each side in turn).
inline bool Touches(const Segment& s, const Rect& r) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {double(s.x1 - r.left), double(r.right - s.x1), double(s.y1 - r.top), double(r.bottom - s.y1)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else if (p[i] < 0) {
            t0 = std::max(t0, q[i] / p[i]);
        } else {
            t1 = std::min(t1, q[i] / p[i]);
        }
    }
    return t0 <= t1;
}

// Whether the segment passes through the inside of the rectangle, not just along or onto an edge.
inline bool RunsUnder(const Segment& s, const Rect& r) {
    return Touches(s, Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
}

}  // namespace qv::sketch
