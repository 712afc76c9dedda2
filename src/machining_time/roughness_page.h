#pragma once
// The pages of the vertical-lathe, boring-machine and planer time windows: an input frame of
// dimensions with its button, beside a frame "显示工时" holding one box per surface roughness class,
// each captioned above its box.
#include <string>
#include <utility>
#include <vector>

#include "forms/control.h"

namespace qv {

struct RoughnessPageLayout {
    Control& tabs;
    int page;
    ControlArray<Label>& labels;
    int& next;
    static constexpr double kPoints = 9;

    // The input frame at the left of the page: boxes one under the other with their captions on the
    // left, the button below them.
    void Inputs(Control& frame, const std::vector<std::pair<Control*, std::string>>& boxes, Control* button,
                const std::string& caption) {
        frame.In(tabs, page).At(240, 600, 2640, 0).Caption("输入参数").FontSize(kPoints);
        int y = 360;
        for (const auto& [box, text] : boxes) {
            labels[next++].In(frame).At(150, y + 30, 1260, 240).Caption(text).FontSize(kPoints);
            box->In(frame).At(1440, y, 1000, 285).FontSize(kPoints);
            y += 420;
        }
        if (button) {
            button->In(frame).At(1440, y + 60, 1000, 375).Caption(caption).FontSize(kPoints);
            y += 435;
        }
        frame.At(240, 600, 2640, y + 180);
    }
    // The result frame to the right: one column per roughness class, caption above its box.
    void Results(Control& frame, const std::vector<std::pair<Control*, std::string>>& boxes, int height = 1080) {
        frame.In(tabs, page).At(3120, 600, 0, height).Caption("显示工时").FontSize(kPoints);
        int x = 150;
        for (const auto& [box, text] : boxes) {
            labels[next++].In(frame).At(x, 330, 1080, 240).Caption(text).FontSize(kPoints);
            box->In(frame).At(x, 630, 1000, 285).FontSize(kPoints);
            x += 1140;
        }
        frame.At(3120, 600, x + 90, height);
    }
};

}  // namespace qv
