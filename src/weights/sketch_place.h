#pragma once
// Placing boxes on a part sketch: a sketch is a stretched picture whose SVG pixels are 15 twips
// each, so a point of the drawing is found from the picture's corner.
#include "forms/control.h"

namespace qv {

inline constexpr int kTwipsPerPixel = 15;

// Puts `c` into `container`, centred on the point (x, y) of the sketch `picture`.
inline Control& OnSketch(Control& c, Control& container, const Control& picture, double x, double y, int width = 615,
                         int height = 270) {
    int left = picture.Left() + static_cast<int>(x * kTwipsPerPixel) - width / 2;
    int top = picture.Top() + static_cast<int>(y * kTwipsPerPixel) - height / 2;
    return c.In(container).At(left, top, width, height);
}

// A diameter box: the "￠" label just left of a box centred on (x, y).
inline void DiameterMark(Control& label, Control& container, const Control& picture, double x, double y,
                         int boxWidth = 615) {
    int left = picture.Left() + static_cast<int>(x * kTwipsPerPixel) - boxWidth / 2 - 165;
    int top = picture.Top() + static_cast<int>(y * kTwipsPerPixel) - 120;
    label.In(container).At(left, top, 165, 240).Caption("￠");
}

}  // namespace qv
