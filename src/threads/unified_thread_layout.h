#pragma once
// Placing the controls of the unified thread window: every position is written in window twips,
// as the window's layout gives it, and converted here to the control's container. The tab control
// stands at the window's top-left, so its pages count from the window's corner too.
#include <string>
#include <string_view>

#include "forms/control.h"
#include "forms/caption_width.h"

namespace qv::unified_layout {

// The window's text is 宋体 9 pt throughout.
inline constexpr double kPoints = 9;
// The tab control and the window, sized around the page frame L646 T2076 W6765 H10455.
inline constexpr int kWindowWidth = 7740;
inline constexpr int kWindowHeight = 12780;

// Left and top of a container in window twips.
inline int WindowLeft(const Control& c) { return c.Container() ? c.Left() + WindowLeft(*c.Container()) : c.Left(); }
inline int WindowTop(const Control& c) { return c.Container() ? c.Top() + WindowTop(*c.Container()) : c.Top(); }

// A control at window position (left, top) inside `container` (page: the tab page, when the
// container is the tab control).
inline Control& Place(Control& control, Control& container, int left, int top, int width, int height, int page = -1) {
    return control.In(container, page)
        .At(left - WindowLeft(container), top - WindowTop(container), width, height)
        .FontSize(kPoints);
}

// A line between two window points inside `container`.
inline Control& Stroke(Control& line, Control& container, int x1, int y1, int x2, int y2) {
    int dx = WindowLeft(container), dy = WindowTop(container);
    return line.In(container).From(x1 - dx, y1 - dy, x2 - dx, y2 - dy);
}


// A one-line label sized to its caption, at window position (left, top).
inline Control& Words(Control& label, Control& container, int left, int top, std::string caption) {
    int width = CaptionWidth(caption);
    return Place(label, container, left, top, width, 225).Caption(std::move(caption));
}

// A label with the box the layout gives it (captions that wrap).
inline Control& Note(Control& label, Control& container, int left, int top, int width, int height, std::string caption) {
    return Place(label, container, left, top, width, height).Caption(std::move(caption));
}

// The lower deviation of a box: a "0" over a "-" in front of it, the "-" level with the box.
inline void ZeroOverMinus(Control& zero, Control& minus, Control& container, int left, int boxTop) {
    Note(zero, container, left, boxTop - 195, 135, 195, "0");
    Note(minus, container, left, boxTop + 30, 135, 195, "-");
}

inline const char* const kWireTip = "选择的实际三针直径要≥理论三针直径";
inline const char* const kLeadAngleNote = "注：螺纹升角>3度时应用<多线螺纹、大螺旋角螺纹三针测量M值计算>";

}  // namespace qv::unified_layout
