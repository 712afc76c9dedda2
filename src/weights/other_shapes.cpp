/*
 * Builds the 其它类重量计算 window: a tab control with a density list and pages for a ring, cones and a
 * trapezoid prism, a plate segment, section steel and a flat-sided bar, and bar, tube and plate
 * stock. Design lays out every page and wires each button. Each click handler reads that page's
 * text boxes, hands the numbers to a shapes:: or chord_arc:: routine and writes the result box.
 * Labels and drawn lines come from the shared Label1 and Line1 control arrays, indexed by the
 * running counters label_ and line_. Each page-design method takes the next free slots from those
 * counters.
 */
#include "weights/other_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "engineering/chord_arc.h"
#include "forms/box_text.h"
#include "forms/place.h"
#include "wellhead/part_sketch.h"

namespace qv {

using shapes::StockMaterial;

namespace {

using place9::Place;

// Point size for the whole tab control's font.
constexpr double kPoints = 9;
// Common height of every entry and result box on all pages.
constexpr int kBoxHeight = 285;

// Parses leniently, then narrows to float. Handlers that read through this helper compute in
// single precision, while those that call LenientNumber directly keep doubles.
float Single(const Control& box) { return ToSingle(LenientNumber(box.GetText())); }

}  // namespace

// The form and the tab control share one size, so the tabs fill the window. Tab 0 holds only the
// density list; the other pages are laid out in the Design*Page methods below.
void 其它类重量计算::Design() {
    Form("55.其它类重量计算", 9840, 7440);
    SSTab1.At(0, 0, 9840, 7440)
        .Tabs({"比重", "圆环重量", "圆维重量", "弓形重量", "型钢重I", "型钢重II", "Tab 6"}, 0)
        .FontSize(kPoints);
    // Both counters must be zero before any page is designed, because every page takes its labels
    // and lines from the current counter values onward.
    label_ = 0;
    line_ = 0;

    // One list item per entry of shapes::MaterialDensityList, in table order, shown on tab 0 for
    // reference only; no handler reads List3.
    std::vector<std::string> densities;
    for (const shapes::MaterialDensity& entry : shapes::MaterialDensityList)
        densities.push_back(shapes::MaterialDensityItem(entry));
    Place(List3, SSTab1, 0, 240, 600, 5400, 6600).Items(densities);

    // Because the counters run on, calling these in another order changes which Label1 and Line1
    // slots each page gets, though not where they appear.
    DesignRingPage();
    DesignConePage();
    DesignSegmentPage();
    DesignSectionPage();
    DesignStockPage();

    // Handlers are attached only after every page is laid out, so the controls they read already
    // have their places and defaults.
    CommandA.OnClick([this] { CommandA_Click(); });
    CommandU.OnClick([this] { CommandU_Click(); });
    CommandUU.OnClick([this] { CommandUU_Click(); });
    Commandb.OnClick([this] { Commandb_Click(); });
    Commandbb.OnClick([this] { Commandbb_Click(); });
    Commandw10.OnClick([this] { Commandw10_Click(); });
    CommandPP.OnClick([this] { CommandPP_Click(); });
    CommandP0.OnClick([this] { CommandP0_Click(); });
    Command106.OnClick([this] { Command106_Click(); });
    Command202.OnClick([this] { Command202_Click(); });
    Command8.OnClick([this] { Command8_Click(); });
    Command001.OnClick([this] { Command001_Click(); });
    Command002.OnClick([this] { Command002_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command123.OnClick([this] { Command123_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command456.OnClick([this] { Command456_Click(); });
    // Results that show three decimals, whoever writes them.
    for (TextBox* box : {&txtt54, &txtq3, &txtq6, &txtq9, &txtzul41, &txtq13})
        box->OnChange([box] { Reformat(*box, "0.000"); }, {box});
}

// ---------------------------------------------------------------------------- 圆环重量

void 其它类重量计算::DesignRingPage() {
    // The ring page sits on tab 1; its boxes are placed over the sketch so each one lands on the
    // dimension it feeds.
    Place(Frame3, SSTab1, 1, 1200, 900, 6600, 4500);
    Image7.In(Frame3).At(300, 300, 3000, 2700).Image("assets/weights/ring_section.svg");
    Place(A1, Frame3, 1350, 2648, 900, kBoxHeight);  // on the centre-line diameter D
    Place(A2, Frame3, 2730, 458, 900, kBoxHeight);   // at the end of the section diameter d
    Place(Label1[label_++], Frame3, 4560, 390, 900, 240).Caption("输入比重");
    Place(A0, Frame3, 5460, 360, 900, kBoxHeight);
    Place(Label1[label_++], Frame3, 4560, 870, 900, 240).Caption("输入只数");
    // The piece count starts at 1, so a single ring is weighed unless the user changes it.
    Place(Text1, Frame3, 5460, 840, 900, kBoxHeight).Text("1");
    Place(AA, Frame3, 4560, 2220, 1500, kBoxHeight);
    Place(Label1[label_++], Frame3, 6120, 2250, 240, 240).Caption("g");
    Place(CommandA, Frame3, 5160, 3540, 1000, 375).Caption("计 算");
}

// Ring of round section: grams, times the pieces.
void 其它类重量计算::CommandA_Click() {
    // Only the diameters and the specific gravity are read before the first write; the piece count
    // is read afterwards.
    double D = Number(A1), d = Number(A2), p = Number(A0);
    // The single-ring weight is written first and then read back from AA, so the multiplication
    // uses the value as the text shows it.
    AA.SetText(PlainText(shapes::RingWeightGrams(p, D, d)));
    double n = Number(Text1);
    // For example, with a ring of 12.5 g and 4 pieces, AA shows 50.000.
    AA.SetText(Format(Number(AA) * n, "0.000"));
}

// ---------------------------------------------------------------------------- 圆维重量

void 其它类重量计算::DesignConePage() {
    // One frame holds both cone methods, the two-diameter one to the left of x = 4800 and the
    // half-angle one to the right.
    Control& cones = Frame1[3];
    Place(cones, SSTab1, 2, 120, 540, 9600, 4080);
    // Vertical divider between the two cone methods, full frame height.
    Line1[line_++].In(cones).From(4800, 120, 4800, 3960);

    // By two diameters.
    Image4.In(cones).At(420, 660, 2400, 2340).Image("assets/weights/cone_two_diameters.svg");
    Place(txtU1, cones, 1275, 608, 690, kBoxHeight);   // small diameter, on its line at the top
    Place(txtU2, cones, 1170, 1680, 900, kBoxHeight);  // bore
    Place(txtU3, cones, 1170, 2768, 900, kBoxHeight);  // large diameter, on its line at the bottom
    Place(txtU4, cones, 2490, 2018, 480, kBoxHeight);  // height, on its line at the right
    // Specific gravity defaults to 7.8.
    Place(txtU01, cones, 3780, 420, 780, kBoxHeight).Text("7.8");
    // Check boxes, not options, so both units, or neither, can be ticked; CommandU_Click handles
    // all four cases.
    Place(CheckU, cones, 3780, 900, 900, 285).Caption("mm");
    Place(CheckUU, cones, 3780, 1260, 900, 285).Caption("英寸");
    Place(Label1[label_++], cones, 3780, 2100, 900, 240).Caption("单位：Kg");
    Place(txtUU1, cones, 3240, 2430, 1440, kBoxHeight);
    Place(CommandU, cones, 3240, 3000, 660, 375).Caption("计算");
    Place(CommandUU, cones, 4020, 3000, 660, 375).Caption("清除");

    // By the half-angle.
    Image3.In(cones).At(5220, 660, 2400, 2340).Image("assets/weights/cone_half_angle.svg");
    // The caption stands just over the sketch's top edge, where the leader from the slanted side ends.
    Place(Label1[label_++], cones, 5040, 450, 900, 240).Caption("圆锥半角");
    // Half-angle in degrees, as the ° label beside it shows.
    Place(txtb1, cones, 5940, 420, 780, kBoxHeight);
    Place(Label1[label_++], cones, 6750, 420, 240, 240).Caption("°");
    Place(txtB2, cones, 5970, 1680, 900, kBoxHeight);  // bore
    Place(txtB4, cones, 5970, 2768, 900, kBoxHeight);  // large diameter, on its line at the bottom
    Place(txtB3, cones, 7290, 2018, 480, kBoxHeight);  // height, on its line at the right
    Place(txtb01, cones, 8580, 420, 780, kBoxHeight).Text("7.8");
    // Unlike the check boxes on the left half, these are options with mm preselected.
    Place(Optionb, cones, 8580, 900, 900, 285).Caption("mm").Checked();
    Place(Optionbb, cones, 8580, 1260, 900, 285).Caption("英寸");
    Place(txtbb1, cones, 8040, 2430, 1440, kBoxHeight);
    Place(Commandb, cones, 8040, 3000, 660, 375).Caption("计算");
    Place(Commandbb, cones, 8820, 3000, 660, 375).Caption("清除");

    // Trapezoid prism: the section drawn with its dimensions.
    Control& prism = Frame1[7];
    // Second frame on tab 2, below the cone frame, for the trapezoid prism.
    Place(prism, SSTab1, 2, 120, 4740, 9600, 2520).Caption("梯形产品");
    // The top side spans x 1500 to 2700 and the bottom side 900 to 3300. The two slanted sides
    // join them, giving a symmetric trapezoid 900 twips high.
    Line1[line_++].In(prism).From(1500, 960, 2700, 960);    // top side
    Line1[line_++].In(prism).From(900, 1860, 3300, 1860);   // bottom side
    Line1[line_++].In(prism).From(1500, 960, 900, 1860);
    Line1[line_++].In(prism).From(2700, 960, 3300, 1860);
    // Each dimension line runs just under, over or beside its box.
    PartSketch k(Line1, line_, prism);
    // The top-width dimension line lies at y = 795. Its extension lines rise from just above the
    // top side (930) to 750, so they pass through it.
    k.HDim(txtw50, 1500, 2700, 795);  // dimension of the top width
    k.L(txtw50, 1500, 930, 1500, 750);
    k.L(txtw50, 2700, 930, 2700, 750);
    // The bottom-width line sits at y = 2040, below the bottom side at 1860, with extensions from
    // 1890 to 2100.
    k.HDim(txtw53, 900, 3300, 2040);  // of the bottom width
    k.L(txtw53, 900, 1890, 900, 2100);
    k.L(txtw53, 3300, 1890, 3300, 2100);
    // The height dimension is vertical at x = 3630, from the top side's level to the bottom's. Its
    // extensions run right from just past each corner to 3690.
    k.VDim(txtw51, 3630, 960, 1860);  // of the height
    k.L(txtw51, 2760, 960, 3690, 960);
    k.L(txtw51, 3360, 1860, 3690, 1860);
    Place(txtw50, prism, 1650, 480, 900, kBoxHeight);
    Place(txtw53, prism, 1650, 2070, 900, kBoxHeight);
    Place(txtw51, prism, 3660, 1260, 900, kBoxHeight);
    Place(Label1[label_++], prism, 5160, 510, 1000, 240).Caption("输入厚度");
    Place(txtw52, prism, 6240, 480, 900, kBoxHeight);
    Place(Label1[label_++], prism, 5160, 960, 1000, 240).Caption("输入比重");
    Place(txtw54, prism, 6240, 930, 900, kBoxHeight).Text("7.8");
    Place(txtw55, prism, 6240, 1380, 900, kBoxHeight);
    Place(Label1[label_++], prism, 7200, 1410, 400, 240).Caption("Kg");
    Place(Commandw10, prism, 6240, 1860, 900, 375).Caption("计 算");
}

// Cone by two diameters: the inch result replaces the millimetre one; neither ticked, no weight.
void 其它类重量计算::CommandU_Click() {
    // All inputs go through Single, so the volume is computed from float values.
    float D1 = Single(txtU1), d = Single(txtU2), D2 = Single(txtU3), H = Single(txtU4), p = Single(txtU01);
    double V = shapes::ReducedFrustumVolume(D1, D2, d, H);
    // Tracks whether any unit was ticked, so an unticked form shows an empty box rather than a
    // weight of 0.
    bool weighed = false;
    double w = 0;
    if (CheckU.IsChecked()) {
        w = shapes::FrustumWeightMm(V, p);
        weighed = true;
    }
    if (CheckUU.IsChecked()) {
        w = shapes::FrustumWeightInch(V, p);
        weighed = true;
    }
    txtUU1.SetText(weighed ? PlainText(w) : "");
}

// Clears the four dimensions and the result; the specific gravity and the unit ticks are kept.
void 其它类重量计算::CommandUU_Click() {
    for (TextBox* box : {&txtU1, &txtU2, &txtU3, &txtU4, &txtUU1}) box->SetText("");
}

// Cone by the half-angle: the small diameter from the large one.
void 其它类重量计算::Commandb_Click() {
    // The small diameter is not typed here; it is derived from the large diameter, the height and
    // the half-angle.
    float alpha = Single(txtb1), d = Single(txtB2), H = Single(txtB3), D2 = Single(txtB4), p = Single(txtb01);
    float D1 = shapes::FrustumSmallDiameter(D2, H, alpha);
    double V = shapes::ReducedFrustumVolume(D1, D2, d, H);
    // If neither option is checked, txtbb1 keeps its previous text rather than being blanked as in
    // CommandU_Click.
    if (Optionb.IsChecked()) {
        txtbb1.SetText(PlainText(shapes::FrustumWeightMm(V, p)));
    } else if (Optionbb.IsChecked()) {
        txtbb1.SetText(PlainText(shapes::FrustumWeightInch(V, p)));
    }
}

// Clears the angle, bore, height, large diameter and result; the specific gravity and the unit
// options are kept.
void 其它类重量计算::Commandbb_Click() {
    for (TextBox* box : {&txtb1, &txtB2, &txtB3, &txtB4, &txtbb1}) box->SetText("");
}

void 其它类重量计算::Commandw10_Click() {
    // a and b are the top and bottom widths, h the height between them, t the thickness and p the
    // specific gravity.
    float a = Single(txtw50), h = Single(txtw51), t = Single(txtw52), b = Single(txtw53), p = Single(txtw54);
    txtw55.SetText(SingleText(shapes::TrapezoidPrismWeight(a, b, h, t, p)));
}

// ---------------------------------------------------------------------------- 弓形重量

void 其它类重量计算::DesignSegmentPage() {
    // Frame2[3] is the segment page's frame on tab 3.
    Control& frame = Frame2[3];
    Place(frame, SSTab1, 3, 240, 600, 9360, 5400);
    Image8.In(frame).At(240, 360, 3720, 3300).Image("assets/weights/segment_plate.svg");
    struct Row {
        TextBox* box;
        const char* caption;
    };
    // Rows are stacked 480 twips apart from y = 480. Text2, the fifth row, lands at 480 + 4 × 480
    // = 2400, which is where the ° label is placed. After the seven rows y is 3840, so PP sits at
    // 3960 and the buttons at 4560.
    const Row rows[] = {{&P5, "输入距离"}, {&P9, "输入半径"}, {&P2, "输入厚度"}, {&P01, "输入比重"},
                        {&Text2, "显示角度"}, {&P05, "显示弧长"}, {&P06, "显示弦长"}};
    int y = 480;
    for (const Row& row : rows) {
        Place(Label1[label_++], frame, 4740, y + 30, 1000, 240).Caption(row.caption);
        Place(*row.box, frame, 5820, y, 1200, kBoxHeight);
        y += 480;
    }
    // Set after placement, so the specific gravity starts at 7.8.
    P01.Text("7.8");
    Place(Label1[label_++], frame, 7080, 480 + 4 * 480, 240, 240).Caption("°");
    Place(PP, frame, 5820, y + 120, 1200, kBoxHeight);
    Place(Label1[label_++], frame, 7080, y + 150, 400, 240).Caption("Kg");
    // Leaders from the distance and radius labels to the sketch: the distance to its dimension
    // line right of the part, the radius round below that dimension to the radius line.
    Line1[line_++].In(frame).From(4720, 620, 2880, 2115).Dimensions(P5);
    // The radius leader is drawn in two pieces, down to (3840, 2700) and then across to the radius
    // line, both tied to P9.
    Line1[line_++].In(frame).From(4720, 1100, 3840, 2700).Dimensions(P9);
    Line1[line_++].In(frame).From(3840, 2700, 1980, 2115).Dimensions(P9);
    Place(CommandPP, frame, 5820, y + 720, 900, 375).Caption("计 算");
    Place(CommandP0, frame, 6840, y + 720, 900, 375).Caption("清 除");
}

// The segment: angle, plate weight, arc and chord; the arc and the weight from the angle as shown.
void 其它类重量计算::CommandPP_Click() {
    // Only distance, radius and thickness are checked; if any fails, the handler returns before
    // writing any result.
    if (!CheckNumbers({{&P5, "请输入参数"}, {&P9, "请输入参数"}, {&P2, "请输入参数"}})) return;
    double d = Number(P5), R = Number(P9);
    // The angle is shown with two decimals and then read back.
    Text2.SetText(Format(chord_arc::SegmentAngle(d, R), "0.00"));
    double angle = Number(Text2);
    double p = Number(P01), t = Number(P2);
    PP.SetText(PlainText(chord_arc::SegmentPlateWeight(angle, d, R, p, t)));
    // The plate weight is trimmed to two decimals after being written.
    Reformat(PP, "0.00");
    P05.SetText(Format(chord_arc::ArcLength(angle, R), "0.00"));
    // The chord comes straight from the distance and radius, not from the rounded angle.
    P06.SetText(Format(chord_arc::ChordLength(d, R), "0.00"));
}

void 其它类重量计算::CommandP0_Click() {
    // Clears every input and output of the page except the specific gravity P01.
    for (TextBox* box : {&Text2, &P2, &PP, &P06, &P05, &P9, &P5}) box->SetText("");
}

// ---------------------------------------------------------------------------- 型钢重I

void 其它类重量计算::DesignSectionPage() {
    // Builds one section-steel frame on tab 4. The list holds the table's items in table order, so
    // a list index maps straight to the table row that the click handlers read with at().
    auto sectionFrame = [&](Frame& frame, int left, const char* caption, const char* listCaption, ListBox& list,
                            const auto& table, TextBox& length, TextBox& count, TextBox& weight, CommandButton& button,
                            const char* buttonCaption) {
        Place(frame, SSTab1, 4, left, 600, 3000, 6000).Caption(caption);
        Place(Label1[label_++], frame, 150, 330, 2700, 240).Caption(listCaption);
        std::vector<std::string> items;
        for (const shapes::SectionSize& size : table) items.emplace_back(size.item);
        Place(list, frame, 150, 630, 2700, 3300).Items(items);
        Place(Label1[label_++], frame, 150, 4140, 1080, 240).Caption("长度:mm");
        Place(length, frame, 1260, 4110, 1200, kBoxHeight);
        Place(Label1[label_++], frame, 150, 4590, 1080, 240).Caption("根数");
        Place(count, frame, 1260, 4560, 1200, kBoxHeight).Text("1");
        Place(Label1[label_++], frame, 150, 5040, 1080, 240).Caption("重量:Kg");
        Place(weight, frame, 1260, 5010, 1200, kBoxHeight);
        Place(button, frame, 1260, 5460, 1000, 375).Caption(buttonCaption);
    };
    sectionFrame(Frame108, 240, "等边角钢重量计算", "选择角钢规格", List101, shapes::AngleSteelWeightTable, txte1, Text47,
                 txte2, Command106, "计 算");
    sectionFrame(Frame109, 3360, "普通槽钢重量计算", "选择槽钢规格", List103, shapes::ChannelSteelWeightTable, txte3, Text54,
                 txte4, Command202, "计算");

    // Round bar with two flats: the hatched section between its flats.
    Place(Frame5, SSTab1, 4, 6480, 600, 3120, 6000);
    // Coordinates in twips within Frame5. The flats stand 660 either side of the centre on a
    // circle of radius 840.
    const int cx = 1260, cy = 1500, r = 840, half = 660;  // centre, radius, half the width across the flats
    // Half the length of each flat: sqrt(840² − 660²) = sqrt(270000) ≈ 519.6.
    const double flatHalf = std::sqrt(static_cast<double>(r * r - half * half));
    // Approximates an arc with 8 chords. y is taken as cy minus r·sin because screen y grows
    // downwards.
    auto arc = [&](double from, double to) {  // the circle from one flat to the other, in degrees
        const int steps = 8;
        for (int i = 0; i < steps; ++i) {
            double a0 = (from + (to - from) * i / steps) * 3.14159265358979 / 180;
            double a1 = (from + (to - from) * (i + 1) / steps) * 3.14159265358979 / 180;
            Line1[line_++].In(Frame5).From(cx + static_cast<int>(r * std::cos(a0)), cy - static_cast<int>(r * std::sin(a0)),
                                          cx + static_cast<int>(r * std::cos(a1)), cy - static_cast<int>(r * std::sin(a1)));
        }
    };
    // Angle of a flat's end from the horizontal: atan2(519.6, 660) ≈ 38.2°. The top arc therefore
    // runs from about 38.2° to 141.8°.
    double flatAngle = std::atan2(flatHalf, half) * 180 / 3.14159265358979;
    arc(flatAngle, 180 - flatAngle);   // top
    arc(180 + flatAngle, 360 - flatAngle);  // bottom
    // Truncated to 519 for the flat lines and the width extension lines.
    const int fh = static_cast<int>(flatHalf);
    Line1[line_++].In(Frame5).From(cx - half, cy - fh, cx - half, cy + fh);  // flats
    Line1[line_++].In(Frame5).From(cx + half, cy - fh, cx + half, cy + fh);
    // Hatching at 45°, lines u + w = k (u, w from the centre, w downwards) 90 twips apart, each
    // cut to the circle and to the flats.
    for (int k = -1170; k <= 1170; k += 90) {
        // Substituting w = k − u into u² + w² = r² gives u = (k ± root) / 2, with root = sqrt(2r²
        // − k²). Since 2r² = 1411200, root stays real for |k| ≤ 1170.
        double root = std::sqrt(2.0 * r * r - static_cast<double>(k) * k);
        // Clamping u to ±660 cuts each hatch line at the flats. At k = 0, root ≈ 1187.9 and u runs
        // from −594 to 594, so no clamp applies.
        double u1 = std::max((k - root) / 2, -static_cast<double>(half));
        double u2 = std::min((k + root) / 2, static_cast<double>(half));
        // Pieces shorter than 30 twips near the ends of the range are skipped rather than drawn as
        // specks.
        if (u2 - u1 < 30) continue;
        // Each endpoint's screen y is cy + (k − u), which keeps the line on u + w = k.
        Line1[line_++].In(Frame5).From(cx + static_cast<int>(u1), cy + k - static_cast<int>(u1), cx + static_cast<int>(u2),
                                      cy + k - static_cast<int>(u2));
    }
    // Thin dimension lines with arrowheads at both ends, and their extension lines.
    PartSketch dims(Line1, line_, Frame5);
    const int dx = 2640, wy = cy + r + 240;  // the diameter line right of the bar, the width line below it
    // Extension lines from the top and bottom of the circle out to the vertical diameter
    // dimension.
    dims.L(txtt52, cx + 60, cy - r, dx + 90, cy - r);
    dims.L(txtt52, cx + 60, cy + r, dx + 90, cy + r);
    dims.VDim(txtt52, dx, cy - r, cy + r);
    // Width extensions start 60 below each flat's lower end and reach past the width line at wy.
    dims.L(txtt51, cx - half, cy + fh + 60, cx - half, wy + 90);
    dims.L(txtt51, cx + half, cy + fh + 60, cx + half, wy + 90);
    dims.HDim(txtt51, cx - half, cx + half, wy);
    Place(Label1[label_++], Frame5, dx - 630, cy - 120, 240, 240).Caption("￠");
    Place(txtt52, Frame5, dx - 390, cy - 142, 780, kBoxHeight);
    Place(txtt51, Frame5, cx - 390, wy - 142, 780, kBoxHeight);
    Place(Label1[label_++], Frame5, 150, 3240, 1080, 240).Caption("厚");
    Place(txtt50, Frame5, 1260, 3210, 1200, kBoxHeight);
    Place(Label1[label_++], Frame5, 150, 3690, 1080, 240).Caption("输入比重");
    // This page defaults to specific gravity 7.85, unlike the 7.8 used on the other pages.
    Place(txtt53, Frame5, 1260, 3660, 1200, kBoxHeight).Text("7.85");
    // Millimetres preselected.
    Place(OpL, Frame5, 150, 4110, 900, 285).Caption("MM").Checked();
    Place(OpK, Frame5, 1260, 4110, 900, 285).Caption("英寸");
    Place(Label1[label_++], Frame5, 150, 4590, 1080, 240).Caption("显示重量");
    Place(txtt54, Frame5, 1260, 4560, 1200, kBoxHeight);
    Place(Label1[label_++], Frame5, 2520, 4590, 400, 240).Caption("Kg");
    Place(Command8, Frame5, 1260, 5160, 1000, 375).Caption("计 算");
}

// The length is read as a float, the bar count as a double.
void 其它类重量计算::Command106_Click() {
    float L = Single(txte1);
    float w = 0;
    int selected = List101.ListIndex();
    // With no list row selected, the weight stays 0 and is shown as zero.
    if (selected >= 0)
        w = shapes::SectionBarsWeight(Number(Text47), L,
                                      shapes::AngleSteelWeightTable.at(static_cast<std::size_t>(selected)).kgPerMetre);
    txte2.SetText(SingleText(w));
    Reformat(txte2, "0.000");
}

// Same as the angle-steel handler, but reads the channel-steel table, length, count and weight
// boxes.
void 其它类重量计算::Command202_Click() {
    float L = Single(txte3);
    float w = 0;
    int selected = List103.ListIndex();
    if (selected >= 0)
        w = shapes::SectionBarsWeight(Number(Text54), L,
                                      shapes::ChannelSteelWeightTable.at(static_cast<std::size_t>(selected)).kgPerMetre);
    txte4.SetText(SingleText(w));
    Reformat(txte4, "0.000");
}

// Round bar with two flats; the box shows three decimals after a pass through two.
void 其它类重量计算::Command8_Click() {
    // If neither unit option is checked, the result keeps its previous value but is still
    // reformatted.
    float T = Single(txtt50), W = Single(txtt51), D = Single(txtt52), p = Single(txtt53);
    if (OpL.IsChecked()) {
        txtt54.SetText(SingleText(shapes::FlatSidedBarWeight(D, W, T, p, false)));
    } else if (OpK.IsChecked()) {
        txtt54.SetText(SingleText(shapes::FlatSidedBarWeight(D, W, T, p, true)));
    }
    Reformat(txtt54, "0.00");
}

// ---------------------------------------------------------------------------- 型钢重II

void 其它类重量计算::DesignStockPage() {
    struct Input {
        TextBox* box;
        const char* caption;
    };
    // Frames start with height 0 and are resized at the end once the contents are placed. The four
    // options must stay in the same order as the materials in StockMaterialOf.
    auto stockFrame = [&](Control& frame, int left, int top, const char* caption, std::array<OptionButton*, 4> options,
                          std::vector<Input> inputs, TextBox& count, TextBox& result, const char* resultCaption,
                          CommandButton& button, CommandButton* clear) {
        Place(frame, SSTab1, 5, left, top, 3120, 0).Caption(caption);
        const char* materials[4] = {"碳素钢", "紫铜", "黄铜", "铝"};
        // Each option as wide as its circle and caption, a little room before the next circle.
        const int optionLeft[4] = {90, 1020, 1770, 2520}, optionWidth[4] = {930, 750, 750, 555};
        // Option widths are fixed per caption; the first option, carbon steel, starts checked.
        for (int i = 0; i < 4; ++i)
            Place(*options[i], frame, optionLeft[i], 300, optionWidth[i], 285).Caption(materials[i]).Checked(i == 0);
        // Inputs stack 420 twips apart. With two inputs the count sits at 1560, the result at 1980
        // and the buttons at 2460, giving a frame height of 2460 + 375 + 150 = 2985.
        int y = 720;
        for (const Input& input : inputs) {
            Place(Label1[label_++], frame, 150, y + 30, 1200, 240).Caption(input.caption);
            Place(*input.box, frame, 1380, y, 1020, kBoxHeight);
            Place(Label1[label_++], frame, 2460, y + 30, 400, 240).Caption("mm");
            y += 420;
        }
        Place(Label1[label_++], frame, 150, y + 30, 1200, 240).Caption("输入只数");
        Place(count, frame, 1380, y, 1020, kBoxHeight).Text("1");
        y += 420;
        // An empty caption places no label, so that frame takes one fewer Label1 slot.
        if (*resultCaption) Place(Label1[label_++], frame, 150, y + 30, 1200, 240).Caption(resultCaption);
        Place(result, frame, 1380, y, 1020, kBoxHeight);
        Place(Label1[label_++], frame, 2460, y + 30, 400, 240).Caption("Kg");
        y += 480;
        // With a clear button the compute button moves left to 720 so both fit side by side.
        Place(button, frame, clear ? 720 : 1380, y, 900, 375).Caption("计 算");
        if (clear) Place(*clear, frame, 1740, y, 900, 375).Caption("清 除");
        // Frame height fits the last row plus a 150-twip margin. The three-input tube frame at top
        // 3780 reaches 3780 + 3405 = 7185, inside the 7440 tab.
        frame.At(left, top, 3120, y + 375 + 150);
    };
    stockFrame(Frame1[1], 120, 540, "1、圆钢类", {&Option1, &Option2, &Option3, &Option4},
               {{&txtq1, "输入直径"}, {&txtq2, "输入长度"}}, Text18, txtq3, "", Command001, nullptr);
    stockFrame(Frame2[1], 3300, 540, "2、四方钢类", {&Option5, &Option6, &Option7, &Option8},
               {{&txtq4, "输入四方"}, {&txtq5, "输入长度"}}, Text19, txtq6, "", Command002, nullptr);
    stockFrame(Frame2[2], 6480, 540, "3.六角钢类", {&Option9, &Option10, &Option11, &Option12},
               {{&txtq7, "输入对边宽"}, {&txtq8, "输入长度"}}, Text20, txtq9, "", Command3, nullptr);
    stockFrame(Frame1[2], 120, 3780, "4.钢管类", {&Option13, &Option14, &Option15, &Option16},
               {{&txtzul11, "输入外圆直径"}, {&txtzul21, "输入内孔直径"}, {&txtzul31, "输入零件长度"}}, Text21, txtzul41,
               "显示零件重量", Command123, &Command456);
    stockFrame(Frame2[0], 3300, 3780, "5.钢板类", {&Option17, &Option18, &Option19, &Option20},
               {{&txtq10, "输入长度"}, {&txtq11, "输入宽度"}, {&txtq12, "输入厚度"}}, Text22, txtq13, "显示重量", Command2,
               nullptr);
}

// The first checked option wins. If none is checked it returns false and leaves material
// untouched, so callers must not read it then.
bool 其它类重量计算::StockMaterialOf(const OptionButton* const (&options)[4], StockMaterial& material) {
    const StockMaterial materials[4] = {StockMaterial::CarbonSteel, StockMaterial::Copper, StockMaterial::Brass,
                                        StockMaterial::Aluminium};
    for (int i = 0; i < 4; ++i) {
        if (options[i]->IsChecked()) {
            material = materials[i];
            return true;
        }
    }
    return false;
}

void 其它类重量计算::Command001_Click() {
    // These inputs are parsed as doubles, unlike the tube handler's floats.
    double D = LenientNumber(txtq1.GetText()), L = LenientNumber(txtq2.GetText());
    // Left uninitialised; it is read only after StockMaterialOf has returned true and set it.
    StockMaterial material;
    if (StockMaterialOf({&Option1, &Option2, &Option3, &Option4}, material))
        txtq3.SetText(PlainText(shapes::RoundBarWeight(Number(Text18), D, L, material)));
}

void 其它类重量计算::Command002_Click() {
    double a = LenientNumber(txtq4.GetText()), L = LenientNumber(txtq5.GetText());
    StockMaterial material;
    if (StockMaterialOf({&Option5, &Option6, &Option7, &Option8}, material))
        txtq6.SetText(PlainText(shapes::SquareBarWeight(Number(Text19), a, L, material)));
}

void 其它类重量计算::Command3_Click() {
    double s = LenientNumber(txtq7.GetText()), L = LenientNumber(txtq8.GetText());
    StockMaterial material;
    if (StockMaterialOf({&Option9, &Option10, &Option11, &Option12}, material))
        txtq9.SetText(PlainText(shapes::HexagonBarWeight(Number(Text20), s, L, material)));
}

// The only stock handler that reads its dimensions as floats and writes the result through
// SingleText.
void 其它类重量计算::Command123_Click() {
    float D = Single(txtzul11), d = Single(txtzul21), L = Single(txtzul31);
    StockMaterial material;
    if (StockMaterialOf({&Option13, &Option14, &Option15, &Option16}, material))
        txtzul41.SetText(SingleText(shapes::TubeWeight(Number(Text21), D, d, L, material)));
}

// Plate length, width and thickness, each in mm per the frame's labels.
void 其它类重量计算::Command2_Click() {
    double L = LenientNumber(txtq10.GetText()), W = LenientNumber(txtq11.GetText()), T = LenientNumber(txtq12.GetText());
    StockMaterial material;
    if (StockMaterialOf({&Option17, &Option18, &Option19, &Option20}, material))
        txtq13.SetText(PlainText(shapes::PlateWeight(Number(Text22), L, W, T, material)));
}

// Clears the tube's three dimensions and its weight; the piece count and the material choice are
// kept.
void 其它类重量计算::Command456_Click() {
    for (TextBox* box : {&txtzul11, &txtzul21, &txtzul31, &txtzul41}) box->SetText("");
}

QV_REGISTER_WINDOW(其它类重量计算)

}  // namespace qv
