// Every line sketch of the weight windows: each dimension line, its extension lines, leaders and
// arrow heads name the box they dimension, and that names what may stand on them. A tagged line
// runs through no other box (nor another box's "￠"), every box that gives a dimension has a line
// of its own under it or led to it, and no sketch goes without tagged lines. Window twips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/window.h"
#include "sketch_geometry.h"

namespace qv {
namespace {

using sketch::Rect;
using sketch::RunsUnder;
using sketch::Segment;
using sketch::Touches;

// The frames that hold a line sketch whose dimension lines name their boxes, by window.
const std::map<std::string, std::vector<std::string>> kSketches = {
    {"油管头重量计算", {"Frame1(0)"}},
    {"API产品类重量计算I", {"Frame1(0)", "Frame1(1)", "Frame1(5)", "Frame1(2)", "Frame1(4)", "Frame2", "Frame1(6)"}},
    {"套管头重量计算", {"Frame4"}},
    {"套管头重量计算1", {"Frame1(0)"}},
    {"API三通重量计算", {"Frame1(6)"}},
    {"API四通重量计算", {"Frame1(6)"}},
    {"同规格升高短节重量计算", {"Frame4"}},
    {"API井口装置", {"Frame14"}},
    {"盲法兰重量计算", {"Frame1(0)"}},
    {"连接法兰", {"Frame1(0)"}},
    {"其它类重量计算", {"Frame1(7)", "Frame2(3)", "Frame5"}},
};

// A control's place in the window: its rectangle in window twips (a line's two ends), and the tab
// pages it lies on, outermost first.
struct Placement {
    Rect rect{};
    Segment segment{};
    std::vector<std::pair<const Control*, int>> pages;
};

Placement Place(const Control& c) {
    Placement p;
    int dx = 0, dy = 0;
    int page = c.Page();
    for (const Control* in = c.Container(); in; page = in->Page(), in = in->Container()) {
        if (in->Kind() == ControlKind::TabControl) p.pages.insert(p.pages.begin(), {in, page});
        dx += in->Left();
        dy += in->Top();
    }
    if (c.Kind() == ControlKind::Line) {
        p.segment = {0, c.Left() + dx, c.Top() + dy, c.Width() + dx, c.Height() + dy};
    } else {
        p.rect = {c.Left() + dx, c.Top() + dy, c.Left() + c.Width() + dx, c.Top() + c.Height() + dy};
    }
    return p;
}

// Controls on different pages of one tab control never meet.
bool Meet(const Placement& a, const Placement& b) {
    for (const auto& [tab, page] : a.pages)
        for (const auto& [otherTab, otherPage] : b.pages)
            if (tab == otherTab && page != otherPage) return false;
    return true;
}

std::string Where(const Window& window, const Control& c) {
    std::ostringstream out;
    out << window.ClassName();
    const Control* frame = c.Container();
    for (const Control* in = &c; in->Container(); in = in->Container()) {
        if (in->Container()->Kind() == ControlKind::TabControl) {
            const auto& tabs = in->Container()->TabCaptions();
            if (in->Page() >= 0 && in->Page() < static_cast<int>(tabs.size())) out << ", page " << tabs[in->Page()];
            break;
        }
    }
    if (frame) out << ", " << frame->Name();
    return out.str();
}

// The diameter mark before a box: "￠", or "Φ" on the combination valve.
bool IsMark(const Control& c) {
    return c.Kind() == ControlKind::Label && (c.CaptionText() == "￠" || c.CaptionText() == "Φ");
}

// The "￠" standing just left of a box, in its container: it ends at the box's left edge, a little
// short of it, or (a sign wider than its character) a little inside it. Null where there is none.
const Control* MarkOf(const Window& window, const Control& box) {
    const Placement b = Place(box);
    for (const Control* c : window.Placed()) {
        if (!IsMark(*c) || c->Container() != box.Container() || c->Page() != box.Page()) continue;
        const Rect m = Place(*c).rect;
        if (m.left < b.rect.left && m.right >= b.rect.left - 30 && m.right <= b.rect.left + 90 && m.top < b.rect.bottom &&
            m.bottom > b.rect.top)
            return c;
    }
    return nullptr;
}

// The caption that names a box from just left of it on its row ("输入距离" before the distance
// box); null where there is none. A leader led to the caption is led to the box.
const Control* CaptionOf(const Window& window, const Control& box) {
    const Placement b = Place(box);
    for (const Control* c : window.Placed()) {
        if (c->Kind() != ControlKind::Label || IsMark(*c) || c->Container() != box.Container() || c->Page() != box.Page())
            continue;
        const Rect m = Place(*c).rect;
        if (m.right <= b.rect.left + 30 && m.right >= b.rect.left - 120 && m.top < b.rect.bottom && m.bottom > b.rect.top)
            return c;
    }
    return nullptr;
}

class SketchDimensions : public ::testing::Test {
protected:
    void TearDown() override { ResetAllWindows(); }
};

TEST_F(SketchDimensions, EveryBoxOnItsOwnDimensionAndNoLineThroughAnother) {
    for (const std::string& className : RegisteredWindowClasses()) {
        if (className == "frmMain") continue;
        ResetAllWindows();
        Window* window = OpenWindow(className);
        ASSERT_NE(window, nullptr) << className;

        std::vector<const Control*> boxes, marks, tagged;
        std::set<std::string> sketchFrames;
        auto listed = kSketches.find(className);
        if (listed != kSketches.end()) sketchFrames.insert(listed->second.begin(), listed->second.end());
        for (const Control* c : window->Placed()) {
            if (c->Kind() == ControlKind::TextBox) boxes.push_back(c);
            if (IsMark(*c)) marks.push_back(c);
            if (c->Kind() == ControlKind::Line && !c->DimensionOf().empty()) {
                tagged.push_back(c);
                if (c->Container()) sketchFrames.insert(c->Container()->Name());
            }
        }
        auto inSketch = [&](const Control& c) { return c.Container() && sketchFrames.count(c.Container()->Name()); };

        // No sketch goes without tagged lines.
        if (listed != kSketches.end()) {
            for (const std::string& frame : listed->second) {
                bool any = false;
                for (const Control* line : tagged) any = any || line->Container()->Name() == frame;
                EXPECT_TRUE(any) << className << ", " << frame << ": the sketch has no line that names the box it dimensions";
            }
        }

        // The boxes that give a dimension: those with a "￠" in a sketch, those a sketch names,
        // and those a tagged line names.
        std::map<const Control*, const Control*> markOf;
        std::set<const Control*> dimensionBoxes;
        for (const Control* box : boxes) {
            const Control* mark = MarkOf(*window, *box);
            if (mark) markOf[box] = mark;
            if ((mark && inSketch(*box)) || box->IsDimensionBox()) dimensionBoxes.insert(box);
        }

        // A box with its "￠", in window twips.
        auto area = [&](const Control* box) {
            Rect r = Place(*box).rect;
            if (markOf.count(box)) r.left = std::min(r.left, Place(*markOf[box]).rect.left);
            return r;
        };
        // Where a line of its dimension reaches a box: the box with its "￠" and its caption.
        auto reachArea = [&](const Control* box) {
            Rect r = area(box);
            if (const Control* caption = CaptionOf(*window, *box)) r.left = std::min(r.left, Place(*caption).rect.left);
            return r;
        };
        // The boxes a line of their dimension reaches; a leader to a pair (a hole count and its
        // diameter, joined by a dash) reaches both where it reaches one.
        std::set<const Control*> reached;
        for (const Control* line : tagged) {
            const Placement l = Place(*line);
            std::set<const Control*> own;
            for (const std::string& name : line->DimensionsOf()) {
                const Control* box = window->FindControl(name);
                if (!box) {
                    ADD_FAILURE() << Where(*window, *line) << ": " << line->Name() << " names " << name
                                  << ", which is no control of the window";
                    continue;
                }
                own.insert(box);
                if (markOf.count(box)) own.insert(markOf[box]);
                dimensionBoxes.insert(box);
            }
            bool reaches = false;
            for (const Control* box : own)
                if (box->Kind() == ControlKind::TextBox) reaches = reaches || Touches(l.segment, reachArea(box).Grown(30));
            if (reaches)
                for (const Control* box : own) reached.insert(box);
            for (const std::vector<const Control*>* others : {&boxes, &marks}) {
                for (const Control* other : *others) {
                    if (own.count(other)) continue;
                    const Placement o = Place(*other);
                    if (!Meet(l, o) || !RunsUnder(l.segment, o.rect)) continue;
                    const Control* markedBox = nullptr;
                    for (const auto& [b, m] : markOf)
                        if (m == other) markedBox = b;
                    ADD_FAILURE() << Where(*window, *line) << ": " << line->Name() << " (" << l.segment.x1 << ", "
                                  << l.segment.y1 << ")-(" << l.segment.x2 << ", " << l.segment.y2 << "), of the dimension of "
                                  << line->DimensionOf() << ", runs under "
                                  << (markedBox ? "the \"￠\" of " + markedBox->Name() : other->Name());
                }
            }
        }

        // A dimension line broken only where its caption stands over the box reaches the box too.
        for (const Control* box : dimensionBoxes) {
            const Rect r = area(box).Grown(30);
            std::vector<Segment> level;
            for (const Control* line : tagged) {
                const Segment s = Place(*line).segment;
                if (line->DimensionOf() == box->Name() && s.Horizontal() && s.y1 >= r.top && s.y1 <= r.bottom)
                    level.push_back(s);
            }
            for (const Segment& a : level)
                for (const Segment& b : level)
                    if (a.y1 == b.y1 && std::max(a.x1, a.x2) <= r.left + 30 && std::min(b.x1, b.x2) >= r.right - 30 &&
                        std::min(b.x1, b.x2) - std::max(a.x1, a.x2) < 1200)
                        reached.insert(box);
        }

        for (const Control* box : dimensionBoxes) {
            EXPECT_TRUE(reached.count(box)) << Where(*window, *box) << ": " << box->Name()
                                 << " gives a dimension, but no line of that dimension stands under it or is led to it";
        }
    }
}

}  // namespace
}  // namespace qv
