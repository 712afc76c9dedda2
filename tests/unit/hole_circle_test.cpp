// Bolt-hole circles: the angle constants, and the pages the two windows open on.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engineering/hole_circle.h"
#include "tools/hole_circle_centred.h"
#include "tools/hole_circle_turned.h"

namespace qv {
namespace {

// Each constant is 3.1415926 × θ written out: a mistyped digit shows here.
TEST(HoleCircle, AngleConstantsAreTheDegreesTimesTheRoundedPi) {
    for (const hole_circle::AngleConstant& row : hole_circle::kAngleConstants) {
        EXPECT_NEAR(row.k, 3.1415926 * row.theta, 1e-9) << row.theta;
        EXPECT_EQ(hole_circle::AngleConstantOf(row.theta), row.k);
    }
    EXPECT_THROW(hole_circle::AngleConstantOf(20), std::out_of_range);
}

// The rounded π puts 45° a hair short: the sine comes out below the cosine, as the drawings show.
TEST(HoleCircle, DistancesFollowTheRoundedPi) {
    const double k = hole_circle::AngleConstantOf(45);
    EXPECT_LT(hole_circle::SineDistance(81.19, k), hole_circle::CosineDistance(81.19, k));
    EXPECT_DOUBLE_EQ(hole_circle::CosineDistance(100, hole_circle::AngleConstantOf(60)), 50 * std::cos(188.495556 / 180));
    EXPECT_EQ(hole_circle::Radius(100.123), 100.123 / 2);
}

TEST(HoleCircle, WindowsOpenOnTheirNamedPages) {
    auto* centred = static_cast<孔中心距计算1*>(OpenWindow("孔中心距计算1"));
    auto* turned = static_cast<孔中心距计算2*>(OpenWindow("孔中心距计算2"));
    ASSERT_NE(centred, nullptr);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(centred->SSTab1.CurrentTab(), 6);  // "24只孔"
    EXPECT_EQ(centred->SSTab1.TabCaptions().at(6), "24只孔");
    EXPECT_EQ(turned->SSTab1.CurrentTab(), 0);  // "8只孔"
    ResetAllWindows();
}

// Where the input stands at the centre of the circle, no diameter runs into its caption or its box:
// each line is sampled along its length against the caption, the gap below it and the box (shrunk by
// a pixel, so that an end resting on an edge passes).
TEST(HoleCircle, DiametersStopShortOfTheCentredInputAndItsCaption) {
    auto* turned = static_cast<孔中心距计算2*>(OpenWindow("孔中心距计算2"));
    ASSERT_NE(turned, nullptr);
    struct Page {
        int page;
        const Control* input;
    };
    for (const Page& page : {Page{1, &turned->T25}, Page{2, &turned->A0}}) {
        const Control* frame = &turned->Frame1[page.page];
        const Control* caption = nullptr;
        for (const auto& [index, label] : turned->Label1.Elements())
            if (label->Container() == frame && label->CaptionText() == "输入孔中心距(直径)") caption = label.get();
        ASSERT_NE(caption, nullptr) << "page " << page.page;
        // The caption reaching down to the box (no line may show in the gap between them), and the box.
        struct Rect {
            const char* what;
            int left, top, right, bottom;
        };
        const Control& input = *page.input;
        const Rect rects[] = {
            {"the caption", caption->Left(), caption->Top(), caption->Left() + caption->Width(), input.Top()},
            {"the input box", input.Left(), input.Top(), input.Left() + input.Width(), input.Top() + input.Height()},
        };
        int lines = 0;
        for (const auto& [index, line] : turned->Line1.Elements()) {
            if (line->Container() != frame) continue;
            ++lines;
            for (const Rect& r : rects) {
                for (int step = 0; step <= 200; ++step) {
                    double t = step / 200.0;
                    double x = line->Left() + t * (line->Width() - line->Left());
                    double y = line->Top() + t * (line->Height() - line->Top());
                    bool inside = x > r.left + 15 && x < r.right - 15 && y > r.top + 15 && y < r.bottom - 15;
                    EXPECT_FALSE(inside) << "page " << page.page << ": Line1(" << index << ") crosses " << r.what;
                    if (inside) break;
                }
            }
        }
        EXPECT_GT(lines, 0) << "page " << page.page;
    }
    ResetAllWindows();
}

}  // namespace
}  // namespace qv
