// The casing-head sketches: each bore and outside diameter stands on a line that spans exactly that
// diameter, from wall to wall, and the depths carry their arrow heads where the depth ends. Lines
// and boxes are compared in the twips of the frame that holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "sketch_geometry.h"
#include "wellhead/api_part_weights.h"
#include "wellhead/casing_head_weight.h"
#include "wellhead/threaded_casing_head_weight.h"

namespace qv {
namespace {

using sketch::Rect;
using sketch::RunsUnder;
using sketch::Segment;

std::vector<Segment> LinesOf(const ControlArray<Line>& lines, const Control& frame, const Control& box) {
    std::vector<Segment> found;
    for (const auto& [index, line] : lines.Elements())
        if (line->Container() == &frame && line->DimensionOf() == box.Name())
            found.push_back({index, line->Left(), line->Top(), line->Width(), line->Height()});
    return found;
}

Rect BoxOf(const Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

// Where the arrow heads of a horizontal dimension at y point: the x of each end that two slanted
// strokes share on that level.
std::set<int> ArrowTipsAt(const std::vector<Segment>& lines, int y) {
    std::vector<int> ends;
    for (const Segment& s : lines) {
        if (s.Horizontal() || s.Vertical()) continue;
        if (s.y1 == y) ends.push_back(s.x1);
        if (s.y2 == y) ends.push_back(s.x2);
    }
    std::set<int> tips;
    for (int x : ends)
        if (std::count(ends.begin(), ends.end(), x) >= 2) tips.insert(x);
    return tips;
}

struct Span {
    const char* box;
    int from, to;  // the diameter's walls, drawing twips (before the window's shift)
};

// The bores and outside diameters of the drawing: flange-end bore, bottom bore, flange, lower section.
constexpr Span kDiameters[] = {{"Text16", 1800, 2550}, {"Text12", 1800, 2550}, {"Text4", 990, 3330}, {"Text5", 1500, 2850}};

// Each box stands on a vertical line of its own dimension that runs from wall to wall (the arrow
// heads may stand outside the walls, the line then runs on past them; a line may be broken where
// a caption stands over it).
void ExpectDiametersOnTheirWalls(const Window& window, const ControlArray<Line>& lines, const Control& frame, int dy) {
    for (const Span& d : kDiameters) {
        const Control* box = window.FindControl(d.box);
        ASSERT_NE(box, nullptr) << d.box;
        const std::vector<Segment> own = LinesOf(lines, frame, *box);
        bool spans = false;
        for (const Segment& under : own) {
            if (!under.Vertical() || !RunsUnder(under, BoxOf(*box))) continue;
            int top = under.MinY(), bottom = under.MaxY();
            for (const Segment& s : own)
                if (s.Vertical() && s.x1 == under.x1) top = std::min(top, s.MinY()), bottom = std::max(bottom, s.MaxY());
            spans = spans || (top <= d.from + dy && bottom >= d.to + dy && bottom - top <= d.to - d.from + 300);
        }
        EXPECT_TRUE(spans) << window.ClassName() << ": no line from wall to wall under " << d.box;
    }
}

class CasingHeadSketch : public ::testing::Test {
protected:
    void TearDown() override { ResetAllWindows(); }
};

TEST_F(CasingHeadSketch, DiametersStandOnTheirOwnWallsInBothWindows) {
    auto* flanged = static_cast<套管头重量计算*>(OpenWindow("套管头重量计算"));
    ASSERT_NE(flanged, nullptr);
    ExpectDiametersOnTheirWalls(*flanged, flanged->Line1, flanged->Frame4, -120);
    ResetAllWindows();
    auto* parts = static_cast<API产品类重量计算I*>(OpenWindow("API产品类重量计算I"));
    ASSERT_NE(parts, nullptr);
    ExpectDiametersOnTheirWalls(*parts, parts->Line1, parts->Frame1[4], 0);
}

// The bottom bore's depth runs from the step to the bottom face, arrowed at both, through its box.
TEST_F(CasingHeadSketch, BottomBoreDepthArrowedAtStepAndFace) {
    auto* w = static_cast<套管头重量计算*>(OpenWindow("套管头重量计算"));
    ASSERT_NE(w, nullptr);
    const std::vector<Segment> depth = LinesOf(w->Line1, w->Frame4, w->Text13);
    const int y = 2025 - 120;
    EXPECT_EQ(ArrowTipsAt(depth, y), (std::set<int>{4020, 4740}));
    bool under = false;
    for (const Segment& s : depth) under = under || (s.Horizontal() && RunsUnder(s, BoxOf(w->Text13)));
    EXPECT_TRUE(under);
}

// The threaded casing head's bore depth: its line runs from the face past the step to its box, but
// the depth ends at the step, so the arrow heads stand at the face and at the step.
TEST_F(CasingHeadSketch, ThreadedBoreDepthArrowedAtFaceAndStep) {
    auto* w = static_cast<套管头重量计算1*>(OpenWindow("套管头重量计算1"));
    ASSERT_NE(w, nullptr);
    const Control& frame = w->Frame1[0];
    const int left = frame.Left(), top = frame.Top();  // window twips of the frame's corner
    const std::vector<Segment> depth = LinesOf(w->Line1, frame, w->Text9);
    EXPECT_EQ(ArrowTipsAt(depth, 4860 - top), (std::set<int>{3990 - left, 4770 - left}));
    bool runsOn = false;
    for (const Segment& s : depth)
        runsOn = runsOn || (s.Horizontal() && s.y1 == 4860 - top && std::max(s.x1, s.x2) == 5970 - left);
    EXPECT_TRUE(runsOn) << "the line no longer runs on to x 5970 under Text9";
}

}  // namespace
}  // namespace qv
