// The tubing-head weight window's sketch: the bottom bore's two typed boxes stand on the bore's own
// dimensions, not on the bottom flange's. Lines and boxes are compared in window twips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "sketch_geometry.h"
#include "wellhead/tubing_head_weight.h"

namespace qv {
namespace {

using sketch::Rect;
using sketch::Segment;
using sketch::Touches;
using sketch::RunsUnder;

class TubingHeadSketch : public ::testing::Test {
protected:
    void SetUp() override {
        window = static_cast<油管头重量计算*>(OpenWindow("油管头重量计算"));
        ASSERT_NE(window, nullptr);
        const Control& frame = window->Frame1[0];
        dx = frame.Left();
        dy = frame.Top();
        for (const auto& [index, line] : window->Line1.Elements())
            if (line->Container() == &frame)
                lines.push_back({index, line->Left() + dx, line->Top() + dy, line->Width() + dx, line->Height() + dy});
        ASSERT_GT(lines.size(), 50u);
    }
    void TearDown() override { ResetAllWindows(); }

    Rect BoxOf(const Control& c) const {
        return {c.Left() + dx, c.Top() + dy, c.Left() + c.Width() + dx, c.Top() + c.Height() + dy};
    }
    // A box together with the "￠" standing just left of it: the two read as one.
    Rect WithMark(const Control& box) const {
        Rect r = BoxOf(box);
        for (const auto& [index, label] : window->Label1.Elements()) {
            if (label->Container() != box.Container() || label->CaptionText() != "￠") continue;
            const Rect m = BoxOf(*label);
            if (std::abs(m.right - r.left) <= 30 && m.top < r.bottom && m.bottom > r.top) r.left = std::min(r.left, m.left);
        }
        return r;
    }

    油管头重量计算* window = nullptr;
    int dx = 0, dy = 0;
    std::vector<Segment> lines;
    // The bottom bore in window twips: from the end of the through bore to the bottom face, its walls.
    static constexpr int kStep = 6840, kFace = 7680, kUpperWall = 3090, kLowerWall = 3780;
};

// Every line that touches the bore's diameter box or its "￠" (within two pixels) stays between the
// bore's walls: no flange diameter runs past it. And the box stands on a dimension line that spans
// exactly from wall to wall.
TEST_F(TubingHeadSketch, BottomBoreDiameterBoxStandsOnTheBoreAlone) {
    const Rect box = WithMark(window->Text21);
    ASSERT_LT(box.left, window->Text21.Left() + dx) << "the box's \"￠\"";
    bool onItsDimension = false;
    for (const Segment& s : lines) {
        if (!Touches(s, box.Grown(30))) continue;
        EXPECT_GE(s.MinY(), kUpperWall) << "Line1(" << s.index << ") reaches above the bottom bore";
        EXPECT_LE(s.MaxY(), kLowerWall) << "Line1(" << s.index << ") reaches below the bottom bore";
        if (s.Vertical() && RunsUnder(s, BoxOf(window->Text21)) && s.MinY() == kUpperWall && s.MaxY() == kLowerWall)
            onItsDimension = true;
    }
    EXPECT_TRUE(onItsDimension) << "no wall-to-wall dimension line under Text21";
}

// The depth box of the bottom bore has no diameter under it, and the bore's depth is drawn: a
// dimension line from the step to the bottom face inside the bore, clear of the walls.
TEST_F(TubingHeadSketch, BottomBoreDepthBoxIsOffEveryDiameter) {
    const Rect box = BoxOf(window->Text22);
    bool depthDrawn = false;
    for (const Segment& s : lines) {
        if (s.Vertical()) {
            EXPECT_FALSE(RunsUnder(s, box)) << "Line1(" << s.index << ") runs under Text22";
        }
        if (s.Horizontal() && std::min(s.x1, s.x2) == kStep && std::max(s.x1, s.x2) == kFace && s.y1 > kUpperWall + 60 &&
            s.y1 < kLowerWall - 60)
            depthDrawn = true;
    }
    EXPECT_TRUE(depthDrawn) << "no depth line from the step to the bottom face";
}

// The bottom flange's outside diameter is drawn face to face at the right of the flange, and no box
// but its own comes within two pixels of it.
TEST_F(TubingHeadSketch, BottomFlangeDiameterTouchesOnlyItsOwnBox) {
    const Segment* diameter = nullptr;
    for (const Segment& s : lines)
        if (s.Vertical() && s.x1 > kFace && s.MinY() == 2460 && s.MaxY() == 4380) diameter = &s;
    ASSERT_NE(diameter, nullptr) << "no outside-diameter line of the bottom flange";
    EXPECT_TRUE(Touches(*diameter, BoxOf(window->w80))) << "w80 does not stand on it";
    for (const Control* c : window->Placed()) {
        if (c == &window->w80 || c->Container() != &window->Frame1[0]) continue;
        if (c->Kind() == ControlKind::Line) continue;
        EXPECT_FALSE(Touches(*diameter, BoxOf(*c).Grown(30))) << c->Name() << " touches the flange diameter";
    }
}

}  // namespace
}  // namespace qv
