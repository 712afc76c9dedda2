/*
 * Builds the three tab pages of the turned hole-circle window, for 8, 12 and 16 holes, and links
 * each page's buttons to the HoleCircleTab at the same index of pages_. Design gives every page
 * its share of the window's controls, its drawing and its rows of hole boxes. After that,
 * calculate and clear act only on their own page, and print calls PrintForm on every page. Every
 * hole lies half a pitch off the axes, so the centre boxes are null on each page.
 */
#include "tools/hole_circle_turned.h"

namespace qv {

namespace {

using Corner = HoleCircleTab::Corner;
// Font size in points given to the tab control.
constexpr int kPoints = 9;

}  // namespace

void 孔中心距计算2::Design() {
    Form("33.孔中心距计算2", HoleCircleTab::kWindowWidth, HoleCircleTab::kWindowHeight);
    SSTab1.At(0, 0, HoleCircleTab::kWindowWidth, HoleCircleTab::kWindowHeight)
        .Tabs({"8只孔", "12只孔", "16只孔"}, 0)
        .FontSize(kPoints);

    // "8只孔"
    const FrameRect input0 = HoleCircleTab::InputAtCorner(Corner::TopLeft, 1320, 330);
    // Pitch 45°, first hole at 22.5°: each diameter at 22.5°, 67.5°, 112.5° and 157.5° also passes
    // through the opposite hole, so these four lines and the horizontal one reach all eight holes.
    // Each caption sits halfway into the angle it names: 11.25° for the 22.5° offset and 45° for
    // the 45° pitch.
    HoleCircleLook look0{{0, 22.5, 67.5, 112.5, 157.5}, {}, 495, {{11.25, "22.5°"}, {45, "45°"}}};
    // Two reference angles, each taken into four quadrants, give the eight holes: 22.5° yields
    // 22.5°, 157.5°, 202.5° and 337.5°.
    std::vector<HoleRow> rows0{
        {22.5, {{{&X2, &X3}, {&X11, &Text4}, {&X9, &X10}, {&X4, &Text3}}}},
        {67.5, {{{&Text5, &X1}, {&X12, &X13}, {&Text6, &X8}, {&X5, &X6}}}},
    };
    // Bases 0, 100 and 200 give each page its own run of the shared shape, line and label arrays.
    // Here the diameter box sits top left, so the three buttons stack down the top-right corner.
    pages_[0].Design({&SSTab1, 0, &Frame1[0], &Shape1, &Line1, &Label1, 0}, look0, std::move(rows0),
                     {nullptr, nullptr, nullptr, nullptr}, X15, input0,
                     {{&Command10, HoleCircleTab::AtCorner(Corner::TopRight, 0, 915, 330)},
                      {&Command9, HoleCircleTab::AtCorner(Corner::TopRight, 1, 915, 330)},
                      {&Command4, HoleCircleTab::AtCorner(Corner::TopRight, 2, 915, 330)}});
    Command10.Caption("显 示").OnClick([this] { Command10_Click(); });
    Command9.Caption("打 印").OnClick([this] { Command9_Click(); });
    Command4.Caption("清 除").OnClick([this] { Command4_Click(); });

    // "12只孔"
    const FrameRect input1 = HoleCircleTab::AtCentre(1020, 300);
    // Pitch 30°, first hole at 15°: six diameters through the holes cover all twelve.
    HoleCircleLook look1{{0, 15, 45, 75, 105, 135, 165}, {}, 345, {{7.5, "15°"}, {30, "30°"}}};
    std::vector<HoleRow> rows1{
        {15, {{{&T8, &Text7}, {&T22, &T21}, {&Text9, &T20}, {&T10, &T9}}}},
        {45, {{{&T6, &T5}, {&T24, &T23}, {&T18, &T17}, {&T12, &T11}}}},
        {75, {{{&T4, &T3}, {&Text8, &T2}, {&T16, &T15}, {&Text10, &T13}}}},
    };
    pages_[1].Design({&SSTab1, 1, &Frame1[1], &Shape1, &Line1, &Label1, 100}, look1, std::move(rows1),
                     {nullptr, nullptr, nullptr, nullptr}, T25, input1,
                     {{&Command1, HoleCircleTab::AtCorner(Corner::TopRight, 0, 915, 330)},
                      {&Command2, HoleCircleTab::AtCorner(Corner::TopLeft, 0, 915, 330)},
                      {&Command5, HoleCircleTab::AtCorner(Corner::BottomRight, 0, 915, 330)}});
    Command1.Caption("显 示").OnClick([this] { Command1_Click(); });
    Command2.Caption("打 印").OnClick([this] { Command2_Click(); });
    Command5.Caption("清 除").OnClick([this] { Command5_Click(); });

    // "16只孔"
    const FrameRect input2 = HoleCircleTab::AtCentre(1050, 330);
    // Pitch 22.5°, first hole at 11.25°: eight diameters cover the sixteen holes, with no
    // horizontal line and no angle captions.
    HoleCircleLook look2{{11.25, 33.75, 56.25, 78.75, 101.25, 123.75, 146.25, 168.75}, {}, 285, {}};
    std::vector<HoleRow> rows2{
        {11.25, {{{&A8, &Text1}, {&A23, &A24}, {&Text2, &A22}, {&A9, &A10}}}},
        {33.75, {{{&A6, &A7}, {&A25, &A26}, {&A20, &A21}, {&A11, &A12}}}},
        {56.25, {{{&A4, &A5}, {&A27, &A28}, {&A18, &A19}, {&A13, &A14}}}},
        {78.75, {{{&A2, &A3}, {&Text11, &A1}, {&A16, &A17}, {&Text12, &A15}}}},
    };
    pages_[2].Design({&SSTab1, 2, &Frame1[2], &Shape1, &Line1, &Label1, 200}, look2, std::move(rows2),
                     {nullptr, nullptr, nullptr, nullptr}, A0, input2,
                     {{&Command11, HoleCircleTab::AtCorner(Corner::TopRight, 0, 765, 360)},
                      {&Command12, HoleCircleTab::AtCorner(Corner::TopLeft, 0, 765, 360)},
                      {&Command3, HoleCircleTab::AtCorner(Corner::TopLeft, 1, 765, 360)}});
    Command11.Caption("显 示").OnClick([this] { Command11_Click(); });
    Command12.Caption("打 印").OnClick([this] { Command12_Click(); });
    Command3.Caption("清 除").OnClick([this] { Command3_Click(); });
}

// Each page here calculates with sineForX left false.
void 孔中心距计算2::Command10_Click() { pages_[0].Calculate(); }

void 孔中心距计算2::Command4_Click() { pages_[0].Clear(); }

// All three print buttons do the same thing: each calls PrintForm.
void 孔中心距计算2::Command9_Click() { PrintForm(); }

void 孔中心距计算2::Command1_Click() { pages_[1].Calculate(); }

void 孔中心距计算2::Command5_Click() { pages_[1].Clear(); }

void 孔中心距计算2::Command2_Click() { PrintForm(); }

void 孔中心距计算2::Command11_Click() { pages_[2].Calculate(); }

void 孔中心距计算2::Command3_Click() { pages_[2].Clear(); }

void 孔中心距计算2::Command12_Click() { PrintForm(); }

QV_REGISTER_WINDOW(孔中心距计算2)

}  // namespace qv
