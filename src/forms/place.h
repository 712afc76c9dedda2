#pragma once
// Placing the controls of a window whose text is 宋体 9 pt throughout: in a frame or picture box, on
// a tab page, or on the window itself, each control taking the window's font size.
#include "forms/control.h"

namespace qv::place9 {

inline constexpr double kPoints = 9;

inline Control& Place(Control& control, Control& container, int left, int top, int width, int height) {
    return control.In(container).At(left, top, width, height).FontSize(kPoints);
}
inline Control& Place(Control& control, Control& tabs, int page, int left, int top, int width, int height) {
    return control.In(tabs, page).At(left, top, width, height).FontSize(kPoints);
}
// A control standing on the window itself.
inline Control& Place(Control& control, int left, int top, int width, int height) {
    return control.At(left, top, width, height).FontSize(kPoints);
}

}  // namespace qv::place9
