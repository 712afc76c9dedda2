#pragma once
// Lays out the small calculator frames of the machine-tool time windows: each box on a row of its
// own with its caption on the left, rows stacked from the top of the frame, the frame's button
// last, and the frame closed round them.
#include <string>

#include "forms/control.h"

namespace qv {

class CalculatorRows {
public:
    // Captions are labels of `labels`, numbered on from `next`.
    CalculatorRows(Control& frame, ControlArray<Label>& labels, int& next, int captionWidth, int boxWidth = 900)
        : frame_(frame), labels_(labels), next_(next), captionWidth_(captionWidth), boxWidth_(boxWidth) {}

    // A box with its caption on the left; a caption of more than one line takes `lines` rows of text.
    CalculatorRows& Box(Control& box, const std::string& caption, int lines = 1) {
        int textHeight = 240 * lines;
        int rowHeight = textHeight > 285 ? textHeight : 285;
        labels_[next_++].In(frame_).At(kLeft, y_ + (rowHeight - textHeight) / 2 + 15, captionWidth_, textHeight)
            .Caption(caption).FontSize(kPoints);
        box.In(frame_).At(kLeft + captionWidth_ + 60, y_ + (rowHeight - 285) / 2, boxWidth_, 285).FontSize(kPoints);
        y_ += rowHeight + 90;
        return *this;
    }
    // A caption across the frame (a note), `lines` rows of text.
    CalculatorRows& Note(const std::string& caption, int lines = 1) { return Note(labels_[next_++], caption, lines); }
    // The same with a label of its own name.
    CalculatorRows& Note(Control& label, const std::string& caption, int lines = 1) {
        label.In(frame_).At(kLeft, y_, Width() - 2 * kLeft, 240 * lines).Caption(caption).FontSize(kPoints);
        y_ += 240 * lines + 90;
        return *this;
    }
    // A thin rule across the frame.
    CalculatorRows& Rule(Control& line) {
        line.In(frame_).From(kLeft, y_ + 30, Width() - kLeft, y_ + 30);
        y_ += 120;
        return *this;
    }
    // Room for a sketch: returns the top of the room.
    int Skip(int height) {
        int top = y_;
        y_ += height + 90;
        return top;
    }
    // The frame's button at the right, then the frame sized round its rows.
    void Button(Control& button, const std::string& caption) {
        int width = 1000;
        button.In(frame_).At(Width() - kLeft - width, y_ + 30, width, 375).Caption(caption).FontSize(kPoints);
        y_ += 375 + 180;
        Close();
    }
    void Close() { frame_.At(frame_.Left(), frame_.Top(), Width(), y_); }
    int Height() const { return y_; }

private:
    static constexpr int kLeft = 120;
    static constexpr double kPoints = 9;
    int Width() const { return kLeft + captionWidth_ + 60 + boxWidth_ + kLeft; }

    Control& frame_;
    ControlArray<Label>& labels_;
    int& next_;
    int captionWidth_, boxWidth_;
    int y_ = 330;
};

}  // namespace qv
