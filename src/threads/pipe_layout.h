#pragma once
// Layout helpers shared by the pipe and tubing thread windows: their text is 宋体 9 pt unless a
// window says otherwise, boxes are 285 twips high, and a one-line label is as wide as its caption.
#include <string>
#include <string_view>

#include "forms/control.h"
#include "forms/caption_width.h"

namespace qv::pipe_layout {

inline constexpr double kPoints = 9;

// Width of a one-line caption at the given size, twips, with a little room.
inline int PipeCaptionWidth(std::string_view caption, double points = kPoints) {
    return static_cast<int>(CaptionTextWidth(caption) * points / 9) + 60;
}

// A text box: 285 twips high unless told.
inline Control& Box(Control& box, Control& container, int left, int top, int width, int height = 285) {
    return box.In(container).At(left, top, width, height).FontSize(kPoints);
}
inline Control& BoxOn(Control& box, Control& tabs, int page, int left, int top, int width, int height = 285) {
    return box.In(tabs, page).At(left, top, width, height).FontSize(kPoints);
}

// A one-line label sized to its caption.
inline Control& Text(Control& label, Control& container, int left, int top, std::string caption,
                     double points = kPoints) {
    int width = PipeCaptionWidth(caption, points);
    int height = static_cast<int>(points * 20) + 60;
    return label.In(container).At(left, top, width, height).Caption(std::move(caption)).FontSize(points);
}
inline Control& TextOn(Control& label, Control& tabs, int page, int left, int top, std::string caption,
                     double points = kPoints) {
    int width = PipeCaptionWidth(caption, points);
    int height = static_cast<int>(points * 20) + 60;
    return label.In(tabs, page).At(left, top, width, height).Caption(std::move(caption)).FontSize(points);
}

// A label in the box the layout gives it (captions that wrap).
inline Control& Note(Control& label, Control& container, int left, int top, int width, int height,
                     std::string caption) {
    return label.In(container).At(left, top, width, height).Caption(std::move(caption)).FontSize(kPoints);
}

inline Control& NoteOn(Control& label, Control& tabs, int page, int left, int top, int width, int height,
                       std::string caption) {
    return label.In(tabs, page).At(left, top, width, height).Caption(std::move(caption)).FontSize(kPoints);
}

}  // namespace qv::pipe_layout
