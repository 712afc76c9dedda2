#include "tools/hole_circle_tab.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "engineering/hole_circle.h"
#include "forms/box_text.h"

namespace qv {

namespace {

constexpr double kPoints = 9;
constexpr int kMargin = 240;      // from the frame's edge to what stands in its corners
constexpr int kStackGap = 90;     // between stacked buttons
constexpr int kSignWidth = 360;   // the sign-label column left of a result box
constexpr int kRowPitch = 300;    // the Y box stands this far below the X box
constexpr int kClearance = 150;   // from the circle to the nearest result box
constexpr int kPush = 300;        // a group that meets another moves this much further out
constexpr int kLineOverhang = 120;  // centre lines reach this far beyond the circle
constexpr int kHubMargin = 60;      // the diameters stop this far above the caption at the centre
constexpr double kDegree = 3.14159265358979323846 / 180;  // for the drawing only

// The centre of the pitch circle in the frame, and its radius (twips).
constexpr double kCentreX = HoleCircleTab::kCircleLeft +
                            (HoleCircleTab::kCircleBoxWidth - HoleCircleTab::kCircleDiameter) / 2 +
                            HoleCircleTab::kCircleDiameter / 2.0;
constexpr double kCentreY = HoleCircleTab::kCircleTop + HoleCircleTab::kCircleDiameter / 2.0;
constexpr double kRadius = HoleCircleTab::kCircleDiameter / 2.0;

int Round(double twips) { return static_cast<int>(std::lround(twips)); }

struct Point {
    double x, y;
};

// A point at `distance` from the centre in the direction of `angle` (counterclockwise on the screen).
Point FromCentre(double angle, double distance) {
    return {kCentreX + distance * std::cos(angle * kDegree), kCentreY - distance * std::sin(angle * kDegree)};
}

// The point where the segment from `from` to `to` first enters one of the rectangles (`to` where it
// meets none).
Point FirstEntry(Point from, Point to, const FrameRect (&rects)[2]) {
    double first = 1;
    for (const FrameRect& r : rects) {
        double enter = 0, leave = 1;
        const double d[2] = {to.x - from.x, to.y - from.y};
        const double lo[2] = {r.left - from.x, r.top - from.y};
        const double hi[2] = {r.left + r.width - from.x, r.top + r.height - from.y};
        bool misses = false;
        for (int axis = 0; axis < 2; ++axis) {
            if (d[axis] == 0) {
                if (lo[axis] > 0 || hi[axis] < 0) misses = true;
                continue;
            }
            double t1 = lo[axis] / d[axis], t2 = hi[axis] / d[axis];
            enter = std::max(enter, std::min(t1, t2));
            leave = std::min(leave, std::max(t1, t2));
        }
        if (!misses && enter <= leave) first = std::min(first, enter);
    }
    return {from.x + first * (to.x - from.x), from.y + first * (to.y - from.y)};
}

bool Overlap(const FrameRect& a, const FrameRect& b, int margin) {
    return a.left < b.left + b.width + margin && b.left < a.left + a.width + margin &&
           a.top < b.top + b.height + margin && b.top < a.top + a.height + margin;
}

// One hole to lay out: its angle, its boxes, and the captions of its two rows.
struct HoleGroup {
    double angle;
    Control* upper;  // X box (none for a hole on the vertical centre line)
    Control* lower;  // Y box (none for a hole on the horizontal centre line)
    std::string upperCaption, lowerCaption;
    FrameRect at;
};

std::string XSign(double angle) { return angle < 90 || angle > 270 ? "X+" : "X-"; }
std::string YSign(double angle) { return angle < 180 ? "Y+" : "Y-"; }

}  // namespace

FrameRect HoleCircleTab::AtCorner(Corner corner, int index, int width, int height) {
    int step = index * (height + kStackGap);
    switch (corner) {
    case Corner::TopLeft:
        return {kMargin, kMargin + step, width, height};
    case Corner::TopRight:
        return {kFrameWidth - kMargin - width, kMargin + step, width, height};
    case Corner::BottomRight:
        break;
    }
    return {kFrameWidth - kMargin - width, kFrameHeight - kMargin - height - step, width, height};
}

FrameRect HoleCircleTab::InputAtCorner(Corner corner, int width, int height) {
    FrameRect at = AtCorner(corner, 0, width, height);
    at.top += 300;
    return at;
}

FrameRect HoleCircleTab::AtCentre(int width, int height) {
    return {Round(kCentreX - width / 2.0), Round(kCentreY - height / 2.0), width, height};
}

FrameRect HoleCircleTab::BelowCentre(const FrameRect& input, int index, int width, int height) {
    return {Round(kCentreX - width / 2.0), input.top + input.height + kClearance + index * (height + kStackGap), width,
            height};
}

void HoleCircleTab::Design(const HoleCircleParts& parts, const HoleCircleLook& look, std::vector<HoleRow> rows,
                           CentreBoxes centre, Control& input, FrameRect inputAt,
                           const std::vector<std::pair<Control*, FrameRect>>& buttons) {
    rows_ = std::move(rows);
    centre_ = centre;
    input_ = &input;
    Control& frame = *parts.frame;
    int shape = parts.base, line = parts.base, label = parts.base;

    frame.In(*parts.tabs, parts.page).At(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight).FontSize(kPoints);
    (*parts.shapes)[shape++].In(frame).At(kCircleLeft, kCircleTop, kCircleBoxWidth, kCircleDiameter).Circle();
    const int labelWidth = 1800;  // "输入孔中心距(直径)", centred over its box and kept inside the frame
    const FrameRect labelAt{std::clamp(inputAt.left + (inputAt.width - labelWidth) / 2, kMargin,
                                       kFrameWidth - kMargin - labelWidth),
                            inputAt.top - 285, labelWidth, 255};
    // Where the input and its label stand at the centre, the diameters stop short of them, so that no
    // line runs into the caption's letters or shows between the caption and the box.
    const bool atCentre = std::hypot(labelAt.left + labelAt.width / 2.0 - kCentreX, labelAt.top - kCentreY) < kRadius;
    const FrameRect hub[2] = {{labelAt.left, labelAt.top - kHubMargin, labelAt.width, inputAt.top - labelAt.top + kHubMargin},
                              inputAt};
    for (double angle : look.lines) {
        Point a = FromCentre(angle, kRadius + kLineOverhang), b = FromCentre(angle + 180, kRadius + kLineOverhang);
        if (atCentre) {
            Point p = FirstEntry(a, b, hub), q = FirstEntry(b, a, hub);
            (*parts.lines)[line++].In(frame).From(Round(a.x), Round(a.y), Round(p.x), Round(p.y));
            (*parts.lines)[line++].In(frame).From(Round(b.x), Round(b.y), Round(q.x), Round(q.y));
        } else {
            (*parts.lines)[line++].In(frame).From(Round(a.x), Round(a.y), Round(b.x), Round(b.y));
        }
    }

    // The holes, counterclockwise from the positive X axis.
    std::vector<HoleGroup> groups;
    for (const HoleRow& row : rows_) {
        const double angles[4] = {row.theta, 180 - row.theta, 180 + row.theta, 360 - row.theta};
        for (int i = 0; i < 4; ++i)
            if (row.holes[i].x)
                groups.push_back({angles[i], row.holes[i].x, row.holes[i].y, XSign(angles[i]), YSign(angles[i]), {}});
    }
    const double centreAngles[4] = {0, 90, 180, 270};
    for (int i = 0; i < 4; ++i) {
        if (!centre_[i]) continue;
        if (i % 2 == 0) groups.push_back({centreAngles[i], centre_[i], nullptr, XSign(centreAngles[i]), "Y:0", {}});
        else groups.push_back({centreAngles[i], nullptr, centre_[i], "X:0", YSign(centreAngles[i]), {}});
    }
    std::sort(groups.begin(), groups.end(), [](const HoleGroup& a, const HoleGroup& b) { return a.angle < b.angle; });

    // Each hole's boxes just outside the circle in the hole's direction, moved further out where they
    // would meet boxes placed before them, the diameter box or a button.
    std::vector<FrameRect> taken{labelAt, inputAt};
    for (const auto& [button, at] : buttons) taken.push_back(at);
    const int width = kSignWidth + kBoxWidth, height = kRowPitch + kBoxHeight;
    for (HoleGroup& group : groups) {
        double ux = std::cos(group.angle * kDegree), uy = std::sin(group.angle * kDegree);
        double clearance = std::max(kClearance, look.holeMark / 2 + 90);  // clear of the hole's mark
        double reach = kRadius + clearance + std::abs(ux) * width / 2.0 + std::abs(uy) * height / 2.0;
        for (int tries = 0; tries < 12; ++tries, reach += kPush) {
            Point mid = FromCentre(group.angle, reach);
            group.at = {Round(mid.x - width / 2.0), Round(mid.y - height / 2.0), width, height};
            if (std::none_of(taken.begin(), taken.end(), [&](const FrameRect& r) { return Overlap(r, group.at, 60); }))
                break;
        }
        taken.push_back(group.at);
    }

    // Holes whose boxes stand off from them, and those the window asks for, get a leader line.
    for (const HoleGroup& group : groups) {
        Point hole = FromCentre(group.angle, kRadius);
        const FrameRect& r = group.at;
        double nx = std::clamp(hole.x, double(r.left), double(r.left + r.width));
        double ny = std::clamp(hole.y, double(r.top), double(r.top + r.height));
        bool asked = std::find(look.leaders.begin(), look.leaders.end(), group.angle) != look.leaders.end();
        if (asked || std::hypot(nx - hole.x, ny - hole.y) > 600)
            (*parts.lines)[line++].In(frame).From(Round(hole.x), Round(hole.y), Round(nx), Round(ny));
    }
    if (look.holeMark > 0) {
        for (const HoleGroup& group : groups) {
            Point hole = FromCentre(group.angle, kRadius);
            int m = look.holeMark;
            (*parts.shapes)[shape++].In(frame).At(Round(hole.x - m / 2.0), Round(hole.y - m / 2.0), m, m).Circle();
        }
    }
    for (const auto& [angle, caption] : look.angleLabels) {
        Point at = FromCentre(angle, 1000);
        (*parts.labels)[label++].In(frame).At(Round(at.x), Round(at.y - 128), 600, 255).Caption(caption).FontSize(kPoints);
    }

    for (const HoleGroup& group : groups) {
        const FrameRect& r = group.at;
        (*parts.labels)[label++].In(frame).At(r.left, r.top + 30, kSignWidth - 15, 255).Caption(group.upperCaption)
            .FontSize(kPoints);
        if (group.upper) group.upper->In(frame).At(r.left + kSignWidth, r.top, kBoxWidth, kBoxHeight).FontSize(kPoints);
        (*parts.labels)[label++].In(frame).At(r.left, r.top + kRowPitch + 30, kSignWidth - 15, 255)
            .Caption(group.lowerCaption).FontSize(kPoints);
        if (group.lower)
            group.lower->In(frame).At(r.left + kSignWidth, r.top + kRowPitch, kBoxWidth, kBoxHeight).FontSize(kPoints);
    }

    Control& inputLabel = (*parts.labels)[label++].In(frame).At(labelAt.left, labelAt.top, labelAt.width, labelAt.height)
        .Caption("输入孔中心距(直径)")
        .FontSize(kPoints);
    // Inside the circle the label stands centred on the page's grey.
    if (atCentre)
        inputLabel.Alignment(Align::Center).Back(Rgb{239, 239, 239});
    input.In(frame).At(inputAt.left, inputAt.top, inputAt.width, inputAt.height).FontSize(kPoints);
    for (const auto& [button, at] : buttons) button->In(frame).At(at.left, at.top, at.width, at.height).FontSize(kPoints);
}

void HoleCircleTab::Calculate(bool sineForX) {
    const double d = Number(*input_);
    for (const HoleRow& row : rows_) {
        const double k = hole_circle::AngleConstantOf(row.theta);
        const double along = hole_circle::CosineDistance(d, k), across = hole_circle::SineDistance(d, k);
        for (const HolePair& hole : row.holes) {
            if (hole.x) hole.x->SetText(PlainText(sineForX ? across : along));
            if (hole.y) hole.y->SetText(PlainText(sineForX ? along : across));
        }
    }
    for (Control* box : centre_)
        if (box) box->SetText(PlainText(hole_circle::Radius(d)));
    for (const HoleRow& row : rows_) {
        for (const HolePair& hole : row.holes) {
            if (hole.x) Reformat(*hole.x, "0.00");
            if (hole.y) Reformat(*hole.y, "0.00");
        }
    }
}

void HoleCircleTab::Clear() {
    for (const HoleRow& row : rows_) {
        for (const HolePair& hole : row.holes) {
            if (hole.x) hole.x->SetText("");
            if (hole.y) hole.y->SetText("");
        }
    }
    for (Control* box : centre_)
        if (box) box->SetText("");
}

}  // namespace qv
