/*
 * Lays out and runs one window for both the tee and the cross block weight. IsCross() chooses the
 * caption, the sketch, the keyboard order, the stud weight and the volume factor. Design places
 * the calculation frame and its sketch first, then the pressure, branch-bore and main-bore option
 * groups, all by window coordinates. Commandw60_Click looks the block up by pressure, main bore
 * and branch bore, writes its dimensions, computes the body weight from the boxes and adds the
 * stud weight when a row was found. Tt8_Change keeps the body weight at one decimal.
 */
#include "wellhead/tee_cross_weights.h"

#include <optional>
#include <vector>

#include "common/number_text.h"
#include "engineering/tee_cross.h"
#include "forms/box_text.h"
#include "wellhead/part_sketch.h"

namespace qv {

namespace {

constexpr double kPoints = 9;
const FontSpec kFont{kSongTi, kPoints};

// A control's rectangle in window coordinates, in twips.
struct Place {
    int left, top, width, height;
};

}  // namespace

void TeeCrossWeightWindow::Design() {
    // The sketch's running index into Line1, handed to PartSketch; it is reset so every Design
    // numbers the lines from the start.
    nextLine_ = 0;
    bool cross = IsCross();
    if (cross)
        Form("47.四通重量计算", 8505, 4665);
    else
        Form("46.三通重量计算", 8475, 4650);
    Frame3.At(0, 0, 8535, 4665).Font(kFont);

    // Controls are placed by window coordinates; a frame inside Frame3 counts from its own corner.
    auto in = [](Control& c, Control& frame, const Place& p) -> Control& {
        // Converts window coordinates to frame coordinates by subtracting the Left and Top of the
        // frame and of each container above it that itself has a container. For example, w600 at
        // (6390, 570) in the calculation frame at (4620, 240) of Frame3 becomes (1770, 330).
        int left = p.left, top = p.top;
        for (Control* f = &frame; f && f->Container(); f = f->Container()) {
            left -= f->Left();
            top -= f->Top();
        }
        return c.In(frame).At(left, top, p.width, p.height).Font(kFont);
    };

    // The calculation frame first: the keyboard goes through its buttons and boxes, in the
    // window's own order, before the option groups.
    Control& calc = Frame1[6];
    // Placed before DesignSketch and before any box, because both read its Left and Top to convert
    // coordinates.
    calc.In(Frame3).At(4620, 240, 3675, 4155).Caption("计算").Font(kFont);
    DesignSketch();
    // Both orders start with the button that Form_Load focuses: 清 除 for the cross, 计 算 for the
    // tee.
    const std::vector<Control*> keyboardOrder =
        cross ? std::vector<Control*>{&Command4, &Tt2, &Tt1, &w600, &w610, &w62, &w640, &Commandw60, &Tt8}
              : std::vector<Control*>{&Commandw60, &Command4, &Tt2, &Tt1, &w600, &w610, &w62, &w640, &Tt8};
    struct Box {
        Control* box;
        Place place;
        const char* caption;
    };
    const Box boxes[] = {{&w600, {6390, 570, 675, 255}, nullptr},          {&Tt1, {6420, 930, 615, 255}, nullptr},
                         {&w610, {4950, 1620, 675, 255}, nullptr},         {&Tt2, {7140, 1710, 555, 255}, nullptr},
                         {&w62, {6420, 2580, 675, 255}, nullptr},          {&Tt8, {5130, 3390, 915, 285}, nullptr},
                         {&w640, {6750, 3390, 915, 285}, nullptr},         {&Commandw60, {5580, 3930, 675, 315}, "计 算"},
                         {&Command4, {6930, 3900, 675, 315}, "清 除"}};
    // Walks the keyboard order and finds each control's place, so controls are placed in that
    // order rather than in the table's.
    for (Control* c : keyboardOrder)
        for (const Box& b : boxes)
            if (b.box == c) {
                in(*c, calc, b.place);
                if (b.caption) c->Caption(b.caption);
            }
    in(Label1[101], calc, {6240, 960, 180, 240}).Caption("￠");
    in(Label1[102], calc, {6960, 1740, 180, 240}).Caption("￠");
    in(Label1[61], calc, {5640, 2610, 780, 240}).Caption("显示厚度");
    in(Label1[3], calc, {5100, 3150, 1140, 240}).Caption(cross ? "四通本体重量" : "三通本体重量");
    in(Label1[2], calc, {6060, 3390, 300, 240}).Caption("Kg");
    in(Label1[1], calc, {6780, 3000, 975, 375}).Caption("含栽丝螺栓及单母重量");
    in(Label1[62], calc, {7680, 3390, 300, 240}).Caption("Kg");

    Frame2[0].In(Frame3).At(210, 240, 4245, 1335).Caption("选择额定压力").Font(kFont);
    // The cross moves the second pressure option 30 twips lower than the tee does.
    const Place pressurePlaces[] = {{450, 540, 1800, 240},
                                    {450, cross ? 870 : 840, 1800, 240},
                                    {450, 1185, 1785, 195},
                                    {2430, 510, 1890, 195},
                                    {2430, 810, 1905, 240},
                                    {2430, 1110, 1815, 285}};
    // i serves both as the RatedPressure enumerator and as the caption index, so the enum order
    // and RatedPressureOptions must agree; the same holds for the bores below.
    for (int i = 0; i < 6; ++i) {
        auto p = static_cast<api::RatedPressure>(i);
        in(pressures[p], Frame2[0], pressurePlaces[i]).Caption(api::RatedPressureOptions[i]);
    }
    pressures[api::RatedPressure::psi10000].Checked();

    Frame12.In(Frame3).At(2400, 1680, 2070, 2715).Caption("选择旁通径通径").Font(kFont);
    // Rows step by 301 twips with one row left empty: 2883 + 301 = 3184 holds the 3-1/16 label,
    // and the next option follows at 3485.
    const Place branchPlaces[] = {{2640, 1980, 1680, 180}, {2640, 2281, 1725, 180}, {2640, 2582, 1770, 180},
                                  {2640, 2883, 1725, 180}, {2640, 3485, 1770, 180}, {2640, 3786, 1755, 180},
                                  {2640, 4087, 1755, 180}};
    for (int i = 0; i < 7; ++i) {
        auto b = static_cast<api::NominalBore>(i);
        in(branches[b], Frame12, branchPlaces[i]).Caption(api::NominalBoreOptions[i]);
    }
    in(*branches.BoreLabel(), Frame12, {2910, 3184, 1095, 180}).Caption(api::kBore3_1_16Label);
    branches[api::NominalBore::b2_1_16].Checked();

    Frame1[0].In(Frame3).At(180, 1650, 2085, 2730).Caption("选择主通径通径").Font(kFont);
    // The gap between 2865 and 3360 holds the 3-1/16 label at 3120.
    const Place mainPlaces[] = {{345, 1980, 1665, 240}, {345, 2235, 1620, 285}, {345, 2550, 1500, 285},
                                {345, 2865, 1545, 240}, {345, 3360, 1605, 195}, {345, 3675, 1650, 195},
                                {345, 3990, 1650, 195}};
    for (int i = 0; i < 7; ++i) {
        auto b = static_cast<api::NominalBore>(i);
        in(mains[b], Frame1[0], mainPlaces[i]).Caption(api::NominalBoreOptions[i]);
    }
    in(*mains.BoreLabel(), Frame1[0], {600, 3120, 1305, 285}).Caption(api::kBore3_1_16Label);
    mains[api::NominalBore::b2_1_16].Checked();


    Commandw60.OnClick([this] { Commandw60_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Tt8.OnChange([this] { Tt8_Change(); });
}

// A section through both bore axes, in window coordinates.
void TeeCrossWeightWindow::DesignSketch() {
    Control& calc = Frame1[6];
    // The calculation frame's offset in the window; the lambdas below subtract it so the sketch
    // coordinates can be written in window terms.
    const int ox = calc.Left() + Frame3.Left(), oy = calc.Top() + Frame3.Top();
    PartSketch k(Line1, nextLine_, calc);
    auto L = [&](int x1, int y1, int x2, int y2) { k.L(x1 - ox, y1 - oy, x2 - ox, y2 - oy); };
    auto H = [&](int x1, int y1, int x2, int y2) { k.Hatch(x1 - ox, y1 - oy, x2 - ox, y2 - oy, 90); };
    auto HD = [&](int x1, int x2, int y) { k.HDim(x1 - ox, x2 - ox, y - oy); };
    auto VD = [&](int x, int y1, int y2) { k.VDim(x - ox, y1 - oy, y2 - oy); };

    // Body outline.
    L(5760, 1230, 7725, 1230);
    L(5760, 2370, 7725, 2370);
    L(5760, 1230, 5760, 2370);
    L(7725, 1230, 7725, 2370);
    // A tee bores the branch from one face only, so its whole left wall is hatched; a cross has
    // walls above and below the branch on both sides.
    if (!IsCross()) {
        // Main bore through the height; the branch bore from the right face ends in a drill point.
        L(6420, 1230, 6420, 2370);
        L(7050, 1230, 7050, 1620);
        L(7050, 2040, 7050, 2370);
        L(7050, 1620, 7725, 1620);
        L(7050, 2040, 7725, 2040);
        L(7050, 1620, 6810, 1845);
        L(7050, 2040, 6810, 1845);
        H(5760, 1230, 6420, 2370);
    } else {
        // Main bore and a branch bore right through; diagonals where they cross.
        L(6420, 1230, 6420, 1590);
        L(6420, 2040, 6420, 2340);
        L(7050, 1230, 7050, 1620);
        L(7050, 2040, 7050, 2370);
        L(5760, 1620, 6420, 1620);
        L(5760, 2040, 6420, 2040);
        L(7050, 1620, 7725, 1620);
        L(7050, 2040, 7725, 2040);
        L(6420, 1620, 7050, 2040);
        L(6390, 2040, 7050, 1620);
        H(5760, 1230, 6420, 1620);
        H(5760, 2040, 6420, 2370);
    }
    // The right-hand walls above and below the branch bore are hatched in both shapes.
    H(7050, 1230, 7725, 1620);
    H(7050, 2040, 7725, 2370);
    // The line across the branch bore that carries the branch box.
    {
        // Each block keeps the object from k.For alive only for its own lines, so those lines, and
        // no later ones, go with that box.
        auto on = k.For(Tt2);
        L(7380, 1590, 7380, 2040);
    }
    // The main bore's diameter across the bore above the branch, led up to its box over the bore.
    {
        auto on = k.For(Tt1);
        HD(6420, 7050, 1410);
        L(6735, 1410, 6735, 1185);
    }
    // Width, above the body; height, left of it.
    {
        auto on = k.For(w600);
        HD(5730, 7710, 720);
        L(5760, 720, 5760, 1320);
        L(7725, 720, 7725, 1320);
    }
    {
        auto on = k.For(w610);
        VD(5280, 1230, 2370);
        L(5160, 1230, 5760, 1230);
        L(5160, 2370, 5880, 2370);
    }
}

void TeeCrossWeightWindow::Form_Load() {
    // Focuses the first control of this shape's keyboard order.
    if (IsCross())
        Command4.SetFocus();
    else
        Commandw60.SetFocus();
}

// "计 算": the row of the chosen pressure and bores, the block, its weight, the studs.
void TeeCrossWeightWindow::Commandw60_Click() {
    // With no row these stay zero: width and height show 0, the bore boxes keep their old text,
    // and the total is the body weight alone.
    double a = 0, b = 0, s = 0;
    const TeeCrossRow* row = nullptr;
    std::optional<api::RatedPressure> p = pressures.Selected();
    std::optional<api::NominalBore> main = mains.Selected(), branch = branches.Selected();
    if (p && main && branch) row = FindTeeCross(*p, *main, *branch);
    if (row) {
        a = row->halfWidth;
        b = row->halfHeight;
        s = IsCross() ? row->crossStudWeight : row->teeStudWeight;
        Tt1.SetText(row->mainBore);
        Tt2.SetText(row->branchBore);
    }
    // The row holds half sizes: a half width of 150 shows a width of 300.
    w600.SetText(PlainText(a * 2));
    w610.SetText(PlainText(b * 2));
    // The thickness box takes the width, so the block is as deep as it is wide.
    w62.SetText(w600.GetText());
    // Every dimension is read back from its box; the last argument is 1 for a cross and 0.5 for a
    // tee.
    double weight = TeeCrossBodyWeight(Number(w600), Number(w610), Number(w62), Number(Tt1), Number(Tt2),
                                       IsCross() ? 1 : 0.5);
    Tt8.SetText(PlainText(weight));  // shows itself with one decimal
    // Tt8 is read back after it reformats itself, so the studs are added to the weight as shown:
    // 123.46 shows as 123.5, and with 20 kg of studs gives 143.5.
    if (row)
        w640.SetText(PlainText(Number(Tt8) + s));
    else
        w640.SetText(Tt8.GetText());
}

void TeeCrossWeightWindow::Command4_Click() {
    // Clears results and dimensions only; the chosen pressure and bores stay.
    for (Control* box : {&w600, &w610, &w62, &w640, &Tt1, &Tt2, &Tt8}) box->SetText("");
}

// Runs on every change of Tt8, including the write in Commandw60_Click.
void TeeCrossWeightWindow::Tt8_Change() { Reformat(Tt8, "0.0"); }

// The same class is registered twice, once for each window name.
QV_REGISTER_WINDOW(API三通重量计算)
QV_REGISTER_WINDOW(API四通重量计算)

}  // namespace qv
