#pragma once
// Layout helpers of the thread windows, whose text is 宋体 9 pt throughout: boxes 270 twips high,
// one-line labels sized to their caption, and labels with the box their layout gives them.
#include <string>
#include <utility>

#include "forms/caption_width.h"
#include "forms/control.h"

namespace qv::thread_layout {

inline constexpr double kThreadPoints = 9;

// A text box of the window: 9 pt, 270 twips high unless told.
inline Control& Box(Control& box, Control& frame, int left, int top, int width, int height = 270) {
    return box.In(frame).At(left, top, width, height).FontSize(kThreadPoints);
}

// A one-line label sized to its caption.
inline Control& Text(Control& label, Control& frame, int left, int top, std::string caption, int height = 255) {
    int width = CaptionWidth(caption);
    return label.In(frame).At(left, top, width, height).Caption(std::move(caption)).FontSize(kThreadPoints);
}

// A label with the box the layout gives it (captions that wrap).
inline Control& Note(Control& label, Control& frame, int left, int top, int width, int height, std::string caption) {
    return label.In(frame).At(left, top, width, height).Caption(std::move(caption)).FontSize(kThreadPoints);
}

}  // namespace qv::thread_layout
