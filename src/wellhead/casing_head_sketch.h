#pragma once
// The casing-head sketch: a side view, axis horizontal, flange at the left, hub, body with its
// flats, lower section, the three bores, one bolt hole, hatching and a dimension line for every
// box; frame twips, shifted dy down.
#include <initializer_list>
#include <utility>

#include "wellhead/part_sketch.h"

namespace qv {

inline void DrawCasingHeadSketch(PartSketch& k, int dy) {
    // Outline in section: flange, hub, body (its top and bottom edges the flats) and lower section
    // as one piece, so no line where one joins the next and none across the bore's openings.
    auto path = [&](std::initializer_list<std::pair<int, int>> points) {
        const std::pair<int, int>* p = points.begin();
        for (const std::pair<int, int>* q = p + 1; q != points.end(); p = q++)
            k.L(p->first, p->second + dy, q->first, q->second + dy);
    };
    path({{1320, 990}, {2160, 990}, {2160, 1500}, {2745, 1500}, {2745, 1320}, {4140, 1320}, {4140, 1500},
          {4740, 1500}});
    path({{1320, 3330}, {2160, 3330}, {2160, 2850}, {2745, 2850}, {2745, 3030}, {4140, 3030}, {4140, 2850},
          {4740, 2850}});
    path({{1320, 990}, {1320, 1800}});
    path({{1320, 2550}, {1320, 3330}});
    path({{4740, 1500}, {4740, 1800}});
    path({{4740, 2550}, {4740, 2850}});
    // The bores: at the flange end, through, at the bottom end.
    path({{1320, 1800}, {1950, 1800}, {1950, 1890}, {4020, 1890}, {4020, 1800}, {4740, 1800}});
    path({{1320, 2550}, {1950, 2550}, {1950, 2430}, {4020, 2430}, {4020, 2550}, {4740, 2550}});
    k.Rect(1320, 1140 + dy, 2160, 1350 + dy);  // one bolt hole
    k.Hatch(1320, 990 + dy, 2160, 1140 + dy);
    k.Hatch(1320, 1350 + dy, 2160, 1800 + dy);
    k.Hatch(1320, 2550 + dy, 2160, 3330 + dy);
    k.Hatch(2160, 1500 + dy, 2745, 1890 + dy);
    k.Hatch(2160, 2430 + dy, 2745, 2850 + dy);
    k.Hatch(2745, 1320 + dy, 4020, 1890 + dy);
    k.Hatch(2745, 2430 + dy, 4020, 3030 + dy);
    k.Hatch(4020, 1500 + dy, 4740, 1800 + dy);
    k.Hatch(4020, 2550 + dy, 4740, 2850 + dy);
    // Diameters.
    k.VDim(1050, 990 + dy, 3330 + dy);
    k.L(1020, 990 + dy, 1320, 990 + dy);
    k.L(1020, 3330 + dy, 1320, 3330 + dy);
    k.VDim(1620, 1800 + dy, 2550 + dy);
    k.VDim(2450, 1500 + dy, 2850 + dy);
    k.VDim(3100, 1170 + dy, 3030 + dy);
    k.L(2745, 1170 + dy, 4140, 1170 + dy);
    k.VDim(3700, 1890 + dy, 2430 + dy);
    k.VDim(4400, 1800 + dy, 2550 + dy);
    k.VDim(5000, 1500 + dy, 2850 + dy);
    k.L(4740, 1500 + dy, 5060, 1500 + dy);
    k.L(4740, 2850 + dy, 5060, 2850 + dy);
    // Depths and heights.
    k.HDim(1320, 1950, 780 + dy);
    k.L(1950, 780 + dy, 1950, 1790 + dy);
    k.HDim(4020, 4740, 2160 + dy);
    k.HDim(1320, 2160, 3500 + dy);
    k.HDim(2160, 2745, 3100 + dy);
    k.HDim(4140, 4740, 3100 + dy);
    for (int xe : {1320, 2160, 2745, 4140, 4740}) k.L(xe, 3040 + dy, xe, 3720 + dy);
    k.HDim(1320, 4740, 3690 + dy);
    k.L(1740, 1140 + dy, 2760, 660 + dy);
}

}  // namespace qv
