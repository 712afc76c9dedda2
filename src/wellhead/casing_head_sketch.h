#pragma once
// The casing-head sketch: a side view, axis horizontal, flange at the left, hub, body with its
// flats, lower section, the three bores, one bolt hole, hatching and a dimension for every box
// that gives one; frame twips of the part-weights page, shifted dy down in a window that draws it
// higher. Each dimension line, its extension lines and its leader name the box they dimension.
#include <initializer_list>
#include <utility>

#include "wellhead/part_sketch.h"

namespace qv {

// Where one window's boxes stand against the drawing, in the drawing's own twips (before dy).
struct CasingHeadPlaces {
    int dy = 0;
    int flangeDiameterX = 400;             // the flange's outside diameter, under the left of `Text4`
    bool throughBoreArrowsOutside = false;  // `Text9` fills the bore's height: arrows outside the walls
    int hubHeightBoxY = 3285;              // mid-height of `Text2`, where its leader ends
    int lowerHeightBoxY = 3285;            // mid-height of `Text7`, where its leader ends
    int lowerHeightBoxBottom = 3420;       // the bottom face's extension line resumes below `Text7`
    int totalY = 3870;                     // the total height, through `Text1`
    std::pair<int, int> boltLeaderEnd{2790, 645};  // inside `Text14`
};

// The boxes are those of the casing-head calculator, by their names in either window.
template <class Boxes>
void DrawCasingHeadSketch(PartSketch& k, Boxes& w, const CasingHeadPlaces& p) {
    const int dy = p.dy;
    // Outline in section: flange, hub, body (its top and bottom edges the flats) and lower section
    // as one piece, so no line where one joins the next and none across the bore's openings.
    auto path = [&](std::initializer_list<std::pair<int, int>> points) {
        const std::pair<int, int>* a = points.begin();
        for (const std::pair<int, int>* b = a + 1; b != points.end(); a = b++)
            k.L(a->first, a->second + dy, b->first, b->second + dy);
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

    auto L = [&](const Control& box, int x1, int y1, int x2, int y2) { k.L(box, x1, y1 + dy, x2, y2 + dy); };
    auto HD = [&](const Control& box, int x1, int x2, int y) { k.HDim(box, x1, x2, y + dy); };
    auto VD = [&](const Control& box, int x, int y1, int y2) { k.VDim(box, x, y1 + dy, y2 + dy); };
    auto DIA = [&](const Control& box, int x, int y1, int y2, int from, int to) {
        k.VDimWithExtensions(box, x, y1 + dy, y2 + dy, from, to);
    };
    // A diameter whose box fills the space between the walls: the arrow heads stand outside the
    // walls and point at them, and the line runs on through the box.
    auto VDOutside = [&](const Control& box, int x, int y1, int y2) {
        L(box, x, y1 - 150, x, y2 + 150);
        L(box, x, y1, x - 45, y1 - 90);
        L(box, x, y1, x + 45, y1 - 90);
        L(box, x, y2, x - 45, y2 + 90);
        L(box, x, y2, x + 45, y2 + 90);
    };

    // The flange's outside diameter, face to face, left of everything else at the flange end.
    const int od = p.flangeDiameterX;
    DIA(w.Text4, od, 990, 3330, 1300, od - 60);
    // The bore at the flange end: out through its box between extension lines from its walls.
    DIA(w.Text16, 1110, 1800, 2550, 1300, 1050);
    // Its depth from the flange face to the step, above the flange, carried on into its box.
    L(w.Text17, 1320, 970, 1320, 640);
    L(w.Text17, 1950, 1790, 1950, 640);
    HD(w.Text17, 1320, 1950, 700);
    L(w.Text17, 1090, 700, 1320, 700);
    // Hub, body circle (above the flats, up into its box) and the distance across the flats
    // (from flat to flat, on into its box; it passes along the step of the bottom bore).
    VD(w.Text3, 2450, 1500, 2850);
    VD(w.Text6, 2975, 1170, 3030);
    L(w.Text6, 2975, 1170, 2975, 1050);
    VD(w.Text31, 4020, 1320, 3030);
    L(w.Text31, 4020, 1320, 4020, 1050);
    // The through bore.
    if (p.throughBoreArrowsOutside)
        VDOutside(w.Text9, 3700, 1890, 2430);
    else
        VD(w.Text9, 3700, 1890, 2430);
    // The bottom bore: its depth from the step to the bottom face through its box; its diameter
    // right of the bottom face between extension lines from its walls, through its box.
    HD(w.Text13, 4020, 4740, 2025);
    L(w.Text13, 4740, 1800, 4740, 2085);
    L(w.Text12, 4760, 1800, 5070, 1800);
    L(w.Text12, 4760, 2550, 5070, 2550);
    VDOutside(w.Text12, 5010, 1800, 2550);
    // The lower section's outside diameter further out, through its own box only.
    DIA(w.Text5, 5620, 1500, 2850, 4760, 5680);
    // Lengths below the part: flange thickness through its box; hub and lower-section heights
    // between the faces that bound them, each led down into its box; the total height.
    HD(w.Text8, 1320, 2160, 3500);
    L(w.Text8, 2160, 3350, 2160, 3560);
    HD(w.Text2, 2160, 2745, 2940);
    L(w.Text2, 2300, 2940, 2300, p.hubHeightBoxY);
    L(w.Text2, 2300, p.hubHeightBoxY, 2900, p.hubHeightBoxY);
    HD(w.Text7, 4140, 4740, 2940);
    L(w.Text7, 4740, 2870, 4740, 3000);
    L(w.Text7, 4440, 2940, 4440, p.lowerHeightBoxY);
    HD(w.Text1, 1320, 4740, p.totalY);
    L(w.Text1, 1320, 3350, 1320, p.totalY + 60);
    L(w.Text1, 4740, p.lowerHeightBoxBottom + 40, 4740, p.totalY + 60);
    // The bolt holes: a leader from the hole to the count, which the dash joins to the diameter.
    {
        auto on = k.For(w.Text14, w.Text15);
        k.L(2040, 1140 + dy, p.boltLeaderEnd.first, p.boltLeaderEnd.second + dy);
    }

    for (Control* box : std::initializer_list<Control*>{&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text6, &w.Text7,
                         &w.Text8, &w.Text9, &w.Text12, &w.Text13, &w.Text14, &w.Text16, &w.Text17, &w.Text31})
        box->GivesDimension();
}

}  // namespace qv
