/*
 * Lays out the four-page common-calculations window and answers each of its calculator buttons.
 * Design resets the shared label_ and line_ counters, then builds the pages in tab order. Each
 * page takes the next free elements of Label1 and Line1, so the order of the four page calls, and
 * of the steps inside them, decides which index each label and line receives. Every handler reads
 * its own boxes, calls a workshop or chord_arc formula and writes text back; several results are
 * then rewritten by the change handlers Design attaches. The clear buttons empty their frame's
 * boxes, and the triangle and hexagon handlers rely on that emptiness to tell inputs from
 * unknowns.
 */
#include "tools/common_calculations.h"

#include <cmath>
#include <string>

#include "common/number_text.h"
#include "engineering/chord_arc.h"
#include "engineering/workshop_calculations.h"
#include "forms/box_text.h"
#include "forms/place.h"

namespace qv {

using namespace workshop;

namespace {

using place9::Place;

constexpr double kPoints = 9;
// Height of every text box in the window.
constexpr int kBox = 285;

}  // namespace

void 常用计算::Design() {
    Form("6.常用计算", 9720, 6120);
    // The tab control fills the whole 9720 by 6120 window. Its four captions are tabs 0 to 3, the
    // page numbers passed to Place in the page methods.
    SSTab1.At(0, 0, 9720, 6120).Tabs({"公英制尺寸转换", "角度转换", "参数计算", "弦弧计算"}, 1).FontSize(kPoints);
    // The pages number their labels and lines with label_++ and line_++ from here, so both
    // counters must be zero before the first page draws.
    label_ = 0;
    line_ = 0;
    DesignSizePage();
    DesignAnglePage();
    DesignGeometryPage();
    DesignChordPage();

    Command1000.OnClick([this] { Command1000_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command12.OnClick([this] { Command12_Click(); });
    Command13.OnClick([this] { Command13_Click(); });
    Command101.OnClick([this] { Command101_Click(); });
    Command201.OnClick([this] { Command201_Click(); });
    Command121.OnClick([this] { Command121_Click(); });
    Command20.OnClick([this] { Command20_Click(); });
    Command789.OnClick([this] { Command789_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command11.OnClick([this] { Command11_Click(); });
    Command21.OnClick([this] { Command21_Click(); });
    CommandL.OnClick([this] { CommandL_Click(); });
    CommandM.OnClick([this] { CommandM_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    CommandPP.OnClick([this] { CommandPP_Click(); });
    CommandP0.OnClick([this] { CommandP0_Click(); });
    // A double-click opens the chart file by its path; OLE1 itself shows only a caption.
    OLE1.OnDblClick([this] { OpenDocument("assets/tools/surface_finish_chart.svg"); });

    // Results that show their pattern, whoever writes them.
    txtText1100.OnChange([this] { Reformat(txtText1100, "0.0000"); }, {&txtText1100});
    // The ten listed boxes show three decimals after any write, txtText1100 shows four, and c30
    // shows whole seconds.
    for (TextBox* box : {&txtzul3, &txtzul4, &txtzul6, &txtzul7, &txtzul8, &Text003, &Text01, &c44, &zul66, &X2})
        box->OnChange([box] { Reformat(*box, "0.000"); }, {box});
    c30.OnChange([this] { Reformat(c30, "0"); }, {&c30});
}

// ---------------------------------------------------------------------------- 公英制尺寸转换

void 常用计算::DesignSizePage() {
    // Inch fraction.
    Place(Frame400, SSTab1, 0, 120, 540, 4680, 2280).Caption("公英制尺寸转换小程序1");
    // With SSTab1 as container, the third argument picks the tab page; every frame on this page
    // passes 0.
    Place(txtText1000, Frame400, 150, 450, 720, kBox);
    Place(Label1[label_++], Frame400, 900, 480, 150, 240).Caption("-");
    Place(txttext3000, Frame400, 1080, 300, 540, kBox);
    // The fraction's slash, drawn from upper right to lower left between the numerator and
    // denominator boxes.
    Line1[line_++].In(Frame400).From(1740, 330, 1560, 900);
    Place(txttext4000, Frame400, 1680, 600, 540, kBox);
    Place(Label1[label_++], Frame400, 2280, 480, 480, 240).Caption("英寸");
    Place(Label1[label_++], Frame400, 150, 1050, 240, 240).Caption("=");
    Place(txtText2000, Frame400, 390, 1020, 1320, kBox);
    Place(Label1[label_++], Frame400, 1770, 1050, 360, 240).Caption("mm");
    Place(Label1[label_++], Frame400, 150, 1470, 240, 240).Caption("=");
    Place(txtText1100, Frame400, 390, 1440, 1320, kBox);
    Place(Label1[label_++], Frame400, 1770, 1470, 480, 240).Caption("英寸");
    Place(Command1000, Frame400, 3120, 1020, 1320, 375).Caption("英制转公制");
    Place(Label1[label_++], Frame400, 150, 1890, 4380, 240).Caption("例:将1-2/3英寸转换成42.333毫米");

    // Inch limits.
    Control& limits = Frame2[0];
    Place(limits, SSTab1, 0, 4920, 540, 4680, 2280).Caption("公英制尺寸转换小程序2");
    Place(Label1[label_++], limits, 150, 330, 1200, 240).Caption("输入英制尺寸");
    Place(txtzul1, limits, 150, 630, 1080, kBox);
    Place(txtzul2, limits, 150, 960, 1080, kBox);
    Place(Label1[label_++], limits, 150, 1290, 480, 240).Caption("英寸");
    Place(Label1[label_++], limits, 1290, 810, 240, 240).Caption("=");
    const char* signs[3] = {"+", "±", "-"};
    TextBox* sizes[3] = {&txtzul3, &txtzul4, &txtzul5};
    TextBox* deviations[3] = {&txtzul6, &txtzul7, &txtzul8};
    // Three rows 390 apart, at y 390, 780 and 1170. Each sign label sits 30 lower so it lines up
    // with the text in the boxes.
    for (int i = 0; i < 3; ++i) {
        int y = 390 + i * 390;
        Place(*sizes[i], limits, 1530, y, 960, kBox);
        Place(Label1[label_++], limits, 2520, y + 30, 240, 240).Caption(signs[i]);
        Place(*deviations[i], limits, 2760, y, 720, kBox);
    }
    Place(Label1[label_++], limits, 2880, 1560, 360, 240).Caption("mm");
    Place(Command4, limits, 3570, 780, 1020, 375).Caption("英制转公制");
    Place(Label1[label_++], limits, 150, 1800, 4380, 420)
        .Caption("例:将外国图纸上1.23∽1.25英寸转换成我国图纸上使用的有上下偏差表达式.");

    // Power: the exponent set high at the base's right.
    Control& power = Frame1[3];
    Place(power, SSTab1, 0, 120, 2940, 3000, 1680);
    Place(Text001, power, 150, 480, 840, kBox);
    Place(Text002, power, 1020, 270, 420, kBox);
    Place(Label1[label_++], power, 1500, 510, 180, 240).Caption("=");
    Place(Text003, power, 1710, 480, 1140, kBox);
    Place(Command12, power, 1800, 1080, 960, 375).Caption("计 算");
    Place(Label1[label_++], power, 150, 1170, 1080, 240).Caption("例:2  =64");
    // A small "6" raised over the example's "2", so the example reads 2 to the sixth = 64.
    Place(Label1[label_++], power, 660, 1020, 150, 180).Caption("6").FontSize(7.5);

    // Root: the index in the crook of the sign, the radicand under its bar.
    Control& root = Frame2[2];
    Place(root, SSTab1, 0, 3240, 2940, 3000, 1680);
    Place(Text03, root, 120, 270, 420, kBox);
    // The radical sign is a tick, a rising stroke and a bar. The bar runs from 630 to 1650, over
    // Text02, which spans 690 to 1590.
    Line1[line_++].In(root).From(420, 660, 510, 780);
    Line1[line_++].In(root).From(510, 780, 630, 360);
    Line1[line_++].In(root).From(630, 360, 1650, 360);
    Place(Text02, root, 690, 450, 900, kBox);
    Place(Label1[label_++], root, 1680, 480, 180, 240).Caption("=");
    Place(Text01, root, 1890, 450, 960, kBox);
    Place(Command13, root, 1890, 1080, 960, 375).Caption("计 算");
    Place(Label1[label_++], root, 150, 1200, 360, 240).Caption("例:");
    Place(Label1[label_++], root, 480, 1080, 150, 180).Caption("6").FontSize(7.5);
    // A smaller radical for the example, sixth root of 64 = 2, with its index "6" in the crook.
    Line1[line_++].In(root).From(570, 1290, 630, 1380);
    Line1[line_++].In(root).From(630, 1380, 720, 1140);
    Line1[line_++].In(root).From(720, 1140, 1080, 1140);
    Place(Label1[label_++], root, 750, 1200, 330, 240).Caption("64");
    Place(Label1[label_++], root, 1140, 1200, 180, 240).Caption("=");
    Place(Label1[label_++], root, 1380, 1200, 180, 240).Caption("2");

    // The surface-finish chart, opened by the desktop on double-click.
    Place(Frame5, SSTab1, 0, 6360, 2940, 3240, 1680).Caption("表面光洁度转换");
    OLE1.In(Frame5).At(120, 330, 3000, 1200).Caption("表面光洁度转换");
}

// Inch fraction: millimetres to three decimals, decimal inches to four.
void 常用计算::Command1000_Click() {
    // Each box is read leniently and narrowed to float, so the fraction is worked in single
    // precision.
    float W = ToSingle(LenientNumber(txtText1000.GetText()));
    float N = ToSingle(LenientNumber(txttext3000.GetText()));
    float D = ToSingle(LenientNumber(txttext4000.GetText()));
    double inch = InchFraction(W, N, D);
    // 25.4 mm to the inch: 1.6667 inch gives 42.333 mm at three decimals.
    double mm = 25.4 * inch;
    // The millimetres are rounded by Format and parsed back, so the box shows the rounded value.
    // The inches go in unrounded, and txtText1100's handler formats them to four places.
    txtText2000.SetText(SignedNumberText(StrictNumber(Format(mm, "0.000"))));
    txtText1100.SetText(SignedNumberText(inch));
}

// Inch limits: lower limit +tolerance, mean ±half, upper limit −tolerance.
void 常用计算::Command4_Click() {
    float A = ToSingle(LenientNumber(txtzul1.GetText()));
    float B = ToSingle(LenientNumber(txtzul2.GetText()));
    InchLimitsMm mm = InchLimits(A, B);
    // txtzul6 and txtzul8 both show the full tolerance: the lower limit takes it as plus, the
    // upper limit as minus. Only the mean row uses half.
    txtzul3.SetText(SignedSingleText(mm.lower));
    txtzul4.SetText(SignedSingleText(mm.mean));
    // txtzul5 is not among the boxes reformatted to three decimals, so it keeps the form
    // SignedSingleText gives it.
    txtzul5.SetText(SignedSingleText(mm.upper));
    txtzul6.SetText(SignedSingleText(mm.tolerance));
    txtzul7.SetText(SignedSingleText(mm.half));
    txtzul8.SetText(SignedSingleText(mm.tolerance));
}

void 常用计算::Command12_Click() {
    if (!CheckNumbers({{&Text001, "请输入参数"}, {&Text002, "请输入参数"}})) return;
    // Text001 is the base and Text002 the exponent: 2 and 6 give 64, as in the example.
    Text003.SetText(PlainText(Power(Number(Text001), Number(Text002))));
}

void 常用计算::Command13_Click() {
    if (!CheckNumbers({{&Text03, "请输入参数"}, {&Text02, "请输入参数"}})) return;
    // Root takes the radicand first and the index second, the reverse of the boxes' order on
    // screen. 64 and 6 give 2.
    Text01.SetText(PlainText(Root(Number(Text02), Number(Text03))));
}

// ---------------------------------------------------------------------------- 角度转换

void 常用计算::DesignAnglePage() {
    // A 240-square label for a unit sign, taking the next Label1 index.
    auto unit = [&](Control& frame, int left, int top, const char* text) {
        Place(Label1[label_++], frame, left, top, 240, 240).Caption(text);
    };
    Control& dms = Frame1[0];
    Place(dms, SSTab1, 1, 120, 540, 4680, 2280).Caption("角度转换1");
    Place(Label1[label_++], dms, 150, 360, 1200, 240).Caption("输入度角分");
    Place(c1, dms, 150, 690, 720, kBox);
    unit(dms, 900, 690, "°");
    Place(c2, dms, 1140, 690, 720, kBox);
    unit(dms, 1890, 690, "′");
    Place(c3, dms, 2130, 690, 720, kBox);
    unit(dms, 2880, 690, "″");
    Place(Label1[label_++], dms, 150, 1170, 240, 240).Caption("=");
    Place(c44, dms, 390, 1140, 1200, kBox);
    unit(dms, 1620, 1140, "°");
    Place(Command101, dms, 3360, 690, 1080, 375).Caption("计算");
    Place(Command201, dms, 3360, 1140, 1080, 375).Caption("清除");
    Place(Label1[label_++], dms, 150, 1770, 4380, 240).Caption("例:将8°5′8″转换成8.08555°");

    Control& degrees = Frame1[1];
    Place(degrees, SSTab1, 1, 4920, 540, 4680, 2280).Caption("角度转换2");
    Place(Label1[label_++], degrees, 150, 360, 1200, 240).Caption("输入度");
    Place(c440, degrees, 150, 690, 1200, kBox);
    unit(degrees, 1380, 690, "°");
    Place(Label1[label_++], degrees, 150, 1170, 240, 240).Caption("=");
    Place(c10, degrees, 390, 1140, 720, kBox);
    unit(degrees, 1140, 1140, "°");
    Place(c20, degrees, 1380, 1140, 720, kBox);
    unit(degrees, 2130, 1140, "′");
    Place(c30, degrees, 2370, 1140, 720, kBox);
    unit(degrees, 3120, 1140, "″");
    Place(Command121, degrees, 3420, 690, 1080, 375).Caption("计算");
    Place(Command20, degrees, 3420, 1560, 1080, 375).Caption("清除");
    Place(Label1[label_++], degrees, 150, 1770, 3180, 240).Caption("例:将8.08555°转换成8°5′8″");

    Control& toRadians = Frame2[1];
    Place(toRadians, SSTab1, 1, 120, 2940, 4680, 1920).Caption("角度转换3");
    Place(Label1[label_++], toRadians, 150, 390, 1080, 240).Caption("输入度数");
    Place(zul55, toRadians, 1260, 360, 1200, kBox);
    unit(toRadians, 2490, 360, "°");
    Place(Label1[label_++], toRadians, 150, 840, 240, 240).Caption("=");
    Place(zul66, toRadians, 1260, 810, 1200, kBox);
    Place(Label1[label_++], toRadians, 2490, 840, 480, 240).Caption("弧度");
    Place(Command789, toRadians, 3360, 570, 1080, 375).Caption("计算");
    Place(Label1[label_++], toRadians, 150, 1380, 4380, 240).Caption("例:将60°转换成1.047198弧度");

    Place(Frame3, SSTab1, 1, 4920, 2940, 4680, 1920).Caption("角度转换4");
    Place(Label1[label_++], Frame3, 150, 390, 1080, 240).Caption("输入弧度");
    Place(X1, Frame3, 1260, 360, 1200, kBox);
    Place(Label1[label_++], Frame3, 150, 840, 240, 240).Caption("=");
    Place(X2, Frame3, 1260, 810, 1200, kBox);
    unit(Frame3, 2490, 810, "°");
    Place(Command1, Frame3, 3360, 570, 1080, 375).Caption("计算");
    Place(Label1[label_++], Frame3, 150, 1380, 4380, 240).Caption("例:将弧度1.0471转换成60°");
}

// No check here. The page's own example shows 8°5′8″ as 8.08555°.
void 常用计算::Command101_Click() { c44.SetText(PlainText(DmsToDegrees(Number(c1), Number(c2), Number(c3)))); }

void 常用计算::Command201_Click() {
    for (TextBox* box : {&c1, &c2, &c3, &c44}) box->SetText("");
}

// Degrees to degrees, minutes and seconds from the whole degrees and minutes as shown; the seconds
// are not carried into the minutes.
void 常用计算::Command121_Click() {
    // Worked example with 8.08555: c10 becomes 8 and c20 becomes floor(0.08555 × 60 = 5.133) = 5.
    // c30 becomes (5.133 − 5) × 60 = 7.998, which c30's whole-number handler shows as 8.
    double v = Number(c440);
    c10.SetText(PlainText(std::floor(v)));
    // The degrees are read back from c10's text rather than reusing floor(v), so the minutes
    // follow the degrees as written.
    c20.SetText(PlainText(std::floor((v - Number(c10)) * 60)));
    c30.SetText(PlainText(((v - Number(c10)) * 60 - Number(c20)) * 60));
}

void 常用计算::Command20_Click() {
    for (TextBox* box : {&c10, &c20, &c30, &c440}) box->SetText("");
}

// zul66's change handler then cuts the radians to three decimals.
void 常用计算::Command789_Click() { zul66.SetText(PlainText(Radians(Number(zul55)))); }
// X2 is likewise cut to three decimals by its change handler.
void 常用计算::Command1_Click() { X2.SetText(PlainText(Degrees(Number(X1)))); }

// ---------------------------------------------------------------------------- 参数计算

void 常用计算::DesignGeometryPage() {
    // Right triangle: the right angle at the lower left, the angle θ at the lower right.
    Control& triangle = Frame1[2];
    Place(triangle, SSTab1, 2, 120, 540, 4680, 3720).Caption("直角三角形参数计算");
    Place(Label1[label_++], triangle, 120, 300, 4440, 480).Caption("   使用说明:输入任意两个尺寸,可以计算出另两个尺寸.");
    // The right angle is at (960, 2760) and θ at (3600, 2760); the square mark two lines below
    // sits inside that corner.
    Line1[line_++].In(triangle).From(960, 840, 960, 2760);    // vertical leg a
    Line1[line_++].In(triangle).From(960, 2760, 3600, 2760);  // horizontal leg b
    Line1[line_++].In(triangle).From(960, 840, 3600, 2760);   // hypotenuse c
    Line1[line_++].In(triangle).From(960, 2580, 1140, 2580);  // the right angle
    Line1[line_++].In(triangle).From(1140, 2580, 1140, 2760);
    Place(Text11, triangle, 120, 1590, 780, kBox);
    Place(Text21, triangle, 1830, 1658, 900, kBox);   // centred on the hypotenuse's middle
    Place(Text31, triangle, 1830, 2400, 900, kBox);
    Place(Text41, triangle, 3660, 2460, 660, kBox);
    Place(Label1[label_++], triangle, 4350, 2460, 180, 240).Caption("°");
    Place(Command11, triangle, 1200, 3120, 1080, 375).Caption("显 示");
    Place(Command21, triangle, 2520, 3120, 1080, 375).Caption("清 除");

    // Regular hexagon, flats at the top and bottom.
    Control& hexagon = Frame1[4];
    Place(hexagon, SSTab1, 2, 4920, 540, 4680, 3720).Caption("六边形参数计算");
    Place(Label1[label_++], hexagon, 120, 300, 4440, 480).Caption("   使用说明:输入任意一个尺寸,可以计算出另两个尺寸.");
    // h is r·√3/2 rounded: 900 × 0.866 = 779, so the six corners form a regular hexagon 1800
    // across corners.
    const int cx = 2340, cy = 2130, r = 900, h = 779;  // centre, corner radius, half the width across flats
    const int pts[6][2] = {{cx - r, cy}, {cx - r / 2, cy - h}, {cx + r / 2, cy - h},
                           {cx + r, cy}, {cx + r / 2, cy + h}, {cx - r / 2, cy + h}};
    // (i + 1) % 6 joins the last corner back to the first and closes the outline.
    for (int i = 0; i < 6; ++i)
        Line1[line_++].In(hexagon).From(pts[i][0], pts[i][1], pts[(i + 1) % 6][0], pts[(i + 1) % 6][1]);
    // The across-corners dimension at y 960, with extension lines down to the two side corners at
    // cy.
    Line1[line_++].In(hexagon).From(cx - r, 960, cx + r, 960);          // across corners, above
    Line1[line_++].In(hexagon).From(cx - r, 900, cx - r, cy);
    Line1[line_++].In(hexagon).From(cx + r, 900, cx + r, cy);
    Line1[line_++].In(hexagon).From(cx, cy - h, cx, cy + h);            // across flats, through the centre
    // Parallel to the lower-left side, shifted 240 left and 140 down: the dimension line for the
    // side next to Text310.
    Line1[line_++].In(hexagon).From(cx - r - 240, cy + 140, cx - r / 2 - 240, cy + h + 140);  // the lower left side
    Place(Text210, hexagon, cx - 450, 810, 900, kBox);
    // cy − 142 centres the 285-high box on the centre line; cx − 450 centres the 900-wide boxes on
    // cx.
    Place(Text110, hexagon, cx - 450, cy - 142, 900, kBox);
    Place(Text310, hexagon, 480, cy + 480, 840, kBox);
    Place(CommandL, hexagon, 1200, 3120, 1080, 375).Caption("显 示");
    Place(CommandM, hexagon, 2520, 3120, 1080, 375).Caption("清 除");

    // Hypotenuse: √(Text2² + Text3²).
    Place(Frame6, SSTab1, 2, 120, 4380, 9480, 1500).Caption("勾股计算");
    // A three-line radical whose bar, 510 to 3480, spans both squares.
    Line1[line_++].In(Frame6).From(300, 690, 390, 810);
    Line1[line_++].In(Frame6).From(390, 810, 510, 360);
    Line1[line_++].In(Frame6).From(510, 360, 3480, 360);
    Place(Text2, Frame6, 600, 480, 1080, kBox);
    Place(Label1[label_++], Frame6, 1710, 390, 150, 180).Caption("2").FontSize(7.5);
    Place(Label1[label_++], Frame6, 1980, 510, 180, 240).Caption("+");
    Place(Text3, Frame6, 2220, 480, 1080, kBox);
    Place(Label1[label_++], Frame6, 3330, 390, 150, 180).Caption("2").FontSize(7.5);
    Place(Label1[label_++], Frame6, 3600, 510, 180, 240).Caption("=");
    Place(Text4, Frame6, 3840, 480, 1320, kBox);
    Place(Command2, Frame6, 5520, 450, 1080, 375).Caption("显 示");
}

// Right triangle from any two of a, c, b, θ: the first case whose two boxes are both empty.
void 常用计算::Command11_Click() {
    auto empty = [](const TextBox& box) { return box.GetText().empty(); };
    auto write = [](TextBox& box, double value) { box.SetText(Format(value, "0.000")); };
    // Each case writes exactly its two empty boxes. With two boxes given, only the case matching
    // the two empty ones passes, and the later tests then see every box filled.
    if (empty(Text11) && empty(Text21)) {
        write(Text11, OppositeFromAdjacent(Number(Text31), Number(Text41)));
        write(Text21, HypotenuseFromAdjacent(Number(Text31), Number(Text41)));
    }
    if (empty(Text11) && empty(Text31)) {
        write(Text11, OppositeFromHypotenuse(Number(Text21), Number(Text41)));
        write(Text31, AdjacentFromHypotenuse(Number(Text21), Number(Text41)));
    }
    if (empty(Text11) && empty(Text41)) {
        write(Text11, LegFromHypotenuse(Number(Text21), Number(Text31)));
        // The angle reads Text11 after it was written as "0.000" text, so θ comes from the rounded
        // leg.
        write(Text41, AngleFromLegs(Number(Text11), Number(Text31)));
    }
    if (empty(Text21) && empty(Text31)) {
        write(Text21, HypotenuseFromOpposite(Number(Text11), Number(Text41)));
        write(Text31, AdjacentFromOpposite(Number(Text11), Number(Text41)));
    }
    if (empty(Text21) && empty(Text41)) {
        write(Text21, HypotenuseFromLegs(Number(Text11), Number(Text31)));
        write(Text41, AngleFromLegs(Number(Text11), Number(Text31)));
    }
    if (empty(Text31) && empty(Text41)) {
        write(Text31, LegFromHypotenuse(Number(Text21), Number(Text11)));
        // The angle here likewise reads the Text31 just written with three decimals.
        write(Text41, AngleFromLegs(Number(Text11), Number(Text31)));
    }
}

void 常用计算::Command21_Click() {
    for (TextBox* box : {&Text11, &Text21, &Text31, &Text41}) box->SetText("");
}

// Hexagon from any one of s, e, a.
void 常用计算::CommandL_Click() {
    auto empty = [](const TextBox& box) { return box.GetText().empty(); };
    auto write = [](TextBox& box, double value) { box.SetText(Format(value, "0.000")); };
    if (empty(Text110) && empty(Text210)) {
        write(Text110, HexagonFlatsFromSide(Number(Text310)));
        // Across corners is twice the side: side 10 gives 20.000.
        write(Text210, 2 * Number(Text310));
    }
    if (empty(Text110) && empty(Text310)) {
        write(Text110, HexagonFlatsFromCorners(Number(Text210)));
        // The side is half the across-corners width: 20 gives 10.000.
        write(Text310, Number(Text210) / 2);
    }
    if (empty(Text210) && empty(Text310)) {
        write(Text210, HexagonCornersFromFlats(Number(Text110)));
        // Halves the Text210 just written, so the side comes from the three-decimal value.
        write(Text310, Number(Text210) / 2);
    }
}

void 常用计算::CommandM_Click() {
    for (TextBox* box : {&Text110, &Text210, &Text310}) box->SetText("");
}

void 常用计算::Command2_Click() {
    // Text4 has no change handler, so it is formatted here: 3 and 4 give 5.000.
    Text4.SetText(PlainText(Hypotenuse(Number(Text2), Number(Text3))));
    Reformat(Text4, "0.000");
}

// ---------------------------------------------------------------------------- 弦弧计算

void 常用计算::DesignChordPage() {
    Control& frame = Frame2[3];
    Place(frame, SSTab1, 3, 240, 600, 9240, 4800);
    Image8.In(frame).At(300, 360, 3600, 3600).Image("assets/tools/chord_arc.svg");
    struct Row {
        TextBox* box;
        const char* caption;
    };
    const Row rows[] = {{&P9, "输入半径"}, {&P5, "输入距离"}, {&P09, "显示角度"}, {&P05, "显示弧长"}, {&P06, "显示弦长"}};
    // Rows 510 apart, at y 600, 1110, 1620, 2130 and 2640. The loop leaves y at 3150, so the
    // buttons sit at 3390.
    int y = 600;
    for (const Row& row : rows) {
        Place(Label1[label_++], frame, 4560, y + 30, 1080, 240).Caption(row.caption);
        Place(*row.box, frame, 5700, y, 1320, kBox);
        y += 510;
    }
    // The degree sign beside the third row, the angle P09, at 1620.
    Place(Label1[label_++], frame, 7080, 600 + 2 * 510, 240, 240).Caption("°");
    Place(CommandPP, frame, 5700, y + 240, 1080, 375).Caption("计 算");
    Place(CommandP0, frame, 6960, y + 240, 1080, 375).Caption("清 除");
}

// Central angle, arc from the angle as shown, chord.
void 常用计算::CommandPP_Click() {
    // Only radius and distance are inputs; a failed check leaves all three results unchanged.
    if (!CheckNumbers({{&P5, "请输入参数"}, {&P9, "请输入参数"}})) return;
    P09.SetText(Format(chord_arc::SegmentAngle(Number(P5), Number(P9)), "0.00"));
    // P05 reads P09's text, so the angle must be written first, and the arc uses the two-decimal
    // angle.
    P05.SetText(Format(chord_arc::ArcLength(Number(P09), Number(P9)), "0.00"));
    P06.SetText(Format(chord_arc::ChordLength(Number(P5), Number(P9)), "0.00"));
}

void 常用计算::CommandP0_Click() {
    // Clears the inputs and the results alike.
    for (TextBox* box : {&P06, &P05, &P9, &P5, &P09}) box->SetText("");
}

QV_REGISTER_WINDOW(常用计算)

}  // namespace qv
