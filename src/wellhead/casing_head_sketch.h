#pragma once
// The casing-head sketch: a side view, axis horizontal, flange at the left, hub, body with its
// flats, lower section, the three bores, one bolt hole, hatching and a dimension line for every
// box; frame twips, shifted dy down.
#include "wellhead/part_sketch.h"

namespace qv {

inline void DrawCasingHeadSketch(PartSketch& k, int dy) {
    k.Rect(1320, 990 + dy, 2160, 3330 + dy);   // flange
    k.Rect(2160, 1500 + dy, 2745, 2850 + dy);  // hub
    k.Rect(2745, 1320 + dy, 4140, 3030 + dy);  // body, its top and bottom edges the flats
    k.Rect(4140, 1500 + dy, 4740, 2850 + dy);  // lower section
    k.Rect(1320, 1800 + dy, 1950, 2550 + dy);  // bore at the flange end
    k.Rect(1950, 1890 + dy, 4020, 2430 + dy);  // through bore
    k.Rect(4020, 1800 + dy, 4740, 2550 + dy);  // bore at the bottom end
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
