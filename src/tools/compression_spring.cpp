/*
 * Lays out the compression-spring window and computes its results on demand. Design places seven
 * captioned frames, the input rows, the sketch with its dimension boxes and leader lines, then
 * hooks up the two buttons and the result formatting. 计算 reads the two drop-downs and five text
 * boxes and hands them to spring::SpringDesignOf in one call. It then writes the returned values,
 * and three of the inputs, into the boxes; each write passes through the OnChange reformatting set
 * up in Design. 清除 empties the text boxes.
 */
#include "tools/compression_spring.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "common/number_text.h"
#include "engineering/compression_spring.h"
#include "forms/box_text.h"
#include "forms/place.h"

namespace qv {

namespace {

using place9::Place;

constexpr double kPoints = 9;
// The sketch frame's corner on the window: the sketch's boxes are placed by window coordinates.
constexpr int kSketchLeft = 3360, kSketchTop = 150;

// Shifts window coordinates into the sketch frame by its corner: Image1 at 3600, 750 on the window
// lands at 240, 600 inside Frame1[4].
Control& OnSketch(Control& control, Control& sketch, int left, int top, int width, int height) {
    return Place(control, sketch, left - kSketchLeft, top - kSketchTop, width, height);
}

// Reads a box's text through LenientNumber and narrows it with ToSingle, so every input reaches
// the calculation as a float.
float SingleOf(const Control& box) { return ToSingle(LenientNumber(box.GetText())); }

}  // namespace

void 压缩弹簧设计计算::Design() {
    Form("14.压缩弹簧设计计算", 7605, 7740);
    Place(Frame1[0], 120, 150, 3135, 3675).Caption("输入参数");
    Place(Frame1[1], 120, 3930, 3135, 1635).Caption("技术要求");
    Place(Frame1[2], 120, 5670, 3135, 1095).Caption("螺旋导角");
    Place(Frame1[3], 120, 6870, 3135, 675).Caption("命令");
    // This frame's corner, 3360, 150, is the same pair as kSketchLeft and kSketchTop; moving it
    // without changing those constants would misplace everything put on the sketch through
    // OnSketch.
    Place(Frame1[4], 3360, 150, 4095, 4635).Caption("简图");
    Place(Frame1[5], 3360, 4890, 4095, 1515).Caption("弹簧指数");
    Place(Frame1[6], 3360, 6510, 4095, 1035).Caption("稳定性验算");

    // Inputs, one row each: label, box, unit.
    struct Row {
        Control* box;
        const char* label;
        const char* unit;
    };
    // The order here is the order on screen, and the loop below counts to 8, the length of this
    // array.
    const Row rows[] = {
        {&txtCombo2, "截面直径d=", nullptr},     {&txtCombo1, "弹簧中径D2=", nullptr},
        {&txtA12, "安装高度H1=", nullptr},        {&txtA21, "压缩量H1-H2=", "MM"},
        {&txtA13, "最小工作负荷F1=", "N"},        {&txtA14, "最大工作负荷F2=", "N"},
        {&txtA18, "许用切应力τρ=", "MPa"},        {&txtA10, "切变模量G=", "GPa"},
    };
    // One running index into Label1 for the whole of Design, so inserting a label shifts every
    // later one; the input rows use 13 (eight captions, five units), and the
    // technical-requirements frame starts at Label1[13].
    int label = 0;
    for (int i = 0; i < 8; ++i) {
        // Rows stand 405 twips apart from 360: the fourth row (i = 3) sits at 1575, and its
        // caption 45 lower so that it lines up with the box text.
        int y = 360 + i * 405;
        Place(Label1[label++], Frame1[0], 90, y + 45, 1500, 255).Caption(rows[i].label).Alignment(Align::Right);
        // The drop-downs are wider: they open on the heading "第一系列".
        Place(*rows[i].box, Frame1[0], 1620, y, rows[i].unit || i > 1 ? 900 : 1350, 285);
        // Only five rows carry a unit, so only those rows take a second label.
        if (rows[i].unit) Place(Label1[label++], Frame1[0], 2580, y + 45, 480, 255).Caption(rows[i].unit);
    }
    // The list holds the first-series sizes, then the entry 第二系列 as a divider, then the
    // second-series sizes; the box opens showing the heading 第一系列, not a size.
    txtCombo2.Items({"0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5", "0.6", "0.8", "1.0", "1.2", "1.6",
                     "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "8.0", "10", "12", "16", "第二系列", "0.7",
                     "0.9", "1.4", "1.8", "2.2", "2.8", "3.2", "3.8", "4.2", "5.5", "7", "9", "14", "18"})
        .Text("第一系列");
    txtCombo1.Items({"0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.2", "1.6", "2", "2.5", "3.0", "3.5", "4",
                     "4.5", "5", "6", "7", "8", "9", "10", "12", "16", "20", "25", "30", "35", "40", "45", "50", "55",
                     "60", "70", "80", "90", "100", "110", "120", "第二系列", "1.4", "1.8", "2.2", "2.8", "3.2", "3.8",
                     "4.2", "4.8", "5.5", "6.5", "7.5", "8.5", "9.5", "14", "18", "22", "28", "32", "38", "42", "48",
                     "52", "58", "65", "75", "85", "95", "105", "115"})
        .Text("第一系列");

    Place(Label1[label++], Frame1[1], 90, 375, 1320, 255).Caption("1.展开长度:L≈");
    Place(txtA15, Frame1[1], 1440, 330, 900, 285);
    Place(Label1[label++], Frame1[1], 2400, 375, 480, 255).Caption("MM");
    Place(Label1[label++], Frame1[1], 90, 795, 1320, 255).Caption("2.有效圈数:n =");
    Place(txtA16, Frame1[1], 1440, 750, 900, 285);
    Place(Label1[label++], Frame1[1], 90, 1215, 1320, 255).Caption("3.总圈数:n1 =");
    Place(txtA170, Frame1[1], 1440, 1170, 900, 285);
    Place(Label1[label++], Frame1[1], 2400, 1215, 600, 255).Caption("±0.25");

    Place(Label1[label++], Frame1[2], 90, 375, 1140, 255).Caption("螺旋导角γ=");
    Place(txtA25, Frame1[2], 1260, 330, 900, 285);
    Place(Label1[label++], Frame1[2], 2220, 375, 240, 255).Caption("°");
    Place(Label1[label++], Frame1[2], 90, 750, 2940, 255).Caption("注:螺旋导角推荐γ=5°≈9°");

    Place(Command1, Frame1[3], 330, 240, 1080, 330).Caption("计  算");
    Place(Command2, Frame1[3], 1710, 240, 1080, 330).Caption("清  除");

    // The sketch and the boxes over its dimensions.
    Control& sketch = Frame1[4];
    OnSketch(Image1, sketch, 3600, 750, 3105, 3825).Image("assets/tools/compression_spring.svg");
    // Each pair is a box and its window position; the loop below gives all nine the same 675 by
    // 270 size.
    const std::pair<TextBox*, std::pair<int, int>> boxes[] = {
        {&txtA1, {5400, 510}}, {&txtA2, {5880, 810}}, {&txtA3, {6600, 1050}}, {&txtA4, {4080, 1170}},
        {&txtA5, {4200, 1530}}, {&txtA6, {4860, 1770}}, {&txtA7, {4740, 3090}}, {&txtA8, {3900, 4110}},
        {&txtA9, {4800, 4290}},
    };
    for (const auto& [box, at] : boxes) OnSketch(*box, sketch, at.first, at.second, 675, 270);
    // Load and height marks beside the boxes, each taking the next Label1 entry.
    const std::pair<const char*, std::pair<int, int>> marks[] = {
        {"F3", {5640, 270}}, {"N", {6120, 510}}, {"F2", {6300, 570}}, {"N", {6600, 810}}, {"F1", {6900, 810}},
        {"N", {6900, 1350}}, {"H3", {3840, 1170}}, {"H2", {3960, 1530}}, {"H1", {4620, 1830}}, {"H0", {5040, 4050}},
    };
    for (const auto& [text, at] : marks) OnSketch(Label1[label++], sketch, at.first, at.second, 240, 240).Caption(text);
    int line = 0;
    // Each tuple holds two endpoints in window coordinates, converted by hand because lines are
    // placed with From, not Place; the first runs from 5100, 810 to 5100, 630, which is 1740, 660
    // to 1740, 480 in the frame.
    for (auto [x1, y1, x2, y2] : {std::tuple{5100, 810, 5100, 630}, std::tuple{5100, 630, 5400, 630},
                                   std::tuple{5520, 930, 5940, 930}, std::tuple{6060, 1170, 6600, 1170}})
        Line1[line++].In(sketch).From(x1 - kSketchLeft, y1 - kSketchTop, x2 - kSketchLeft, y2 - kSketchTop);

    Place(Label1[label++], Frame1[5], 90, 375, 1500, 255).Caption("弹簧指数C=D2/d");
    Place(txtA20, Frame1[5], 1620, 330, 900, 285);
    Place(Label1[label++], Frame1[5], 90, 720, 3900, 720)
        .Caption("注:弹簧指数C的推荐值:d=0.2∽0.4/C=7∽14..d=0.5∽1/C=5∽12..d=1.2∽2.2/C=5∽10..d=2.5∽6/C=4∽9..d=7∽16/"
                 "C=4∽8..d=18∽50/C=4∽6..");
    Place(Label1[label++], Frame1[6], 90, 300, 1410, 255).Caption("高径比b=H0/D2");
    Place(txtA22, Frame1[6], 150, 630, 900, 285);
    Place(Label1[label++], Frame1[6], 1530, 270, 2460, 720)
        .Caption("注:弹簧两端固定b≤5.3..一端固定另一端回转b≤3.7..两端回转b≤2.6..");

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    // Results that show a pattern, whoever writes them.
    const std::pair<TextBox*, std::string_view> patterns[] = {
        {&txtA1, "0"},    {&txtA4, "0"},    {&txtA9, "0"},     {&txtA15, "0"},   {&txtA16, "0.0"}, {&txtA170, "0.0"},
        {&txtA7, "0.00"}, {&txtA8, "0.00"}, {&txtA20, "0.00"}, {&txtA22, "0.00"}, {&txtA25, "0.00"},
    };
    // Boxes not listed here, such as txtA2 and txtA5, keep their text exactly as written.
    for (const auto& [box, pattern] : patterns) {
        // A C++17 lambda cannot capture structured bindings, so the box and pattern are copied
        // first; the views point at string literals, which outlive Design.
        TextBox* b = box;
        std::string_view p = pattern;
        box->OnChange([b, p] { Reformat(*b, p); }, {b});
    }
}

// "计  算": every result is computed before the first is written.
void 压缩弹簧设计计算::Command1_Click() {
    // All seven inputs are read before any box is written; the allowable shear stress in txtA18 is
    // never read.
    float D2 = SingleOf(txtCombo1);
    float d = SingleOf(txtCombo2);
    float G = SingleOf(txtA10);
    float H1 = SingleOf(txtA12);
    float F1 = SingleOf(txtA13);
    float F2 = SingleOf(txtA14);
    float h = SingleOf(txtA21);
    spring::SpringDesign s = spring::SpringDesignOf(d, D2, G, H1, F1, F2, h);

    txtA1.SetText(SignedSingleText(s.solidLoad));
    // F2, F1 and H1 are copied from the inputs onto their places on the sketch.
    txtA2.SetText(SignedSingleText(F2));
    txtA3.SetText(SignedSingleText(F1));
    txtA4.SetText(SignedSingleText(s.solidHeight));
    txtA5.SetText(SignedSingleText(s.workingHeight));
    txtA6.SetText(SignedSingleText(H1));
    txtA7.SetText(SignedSingleText(s.outerDiameter));
    txtA8.SetText(SignedSingleText(s.pitch));
    txtA9.SetText(SignedSingleText(s.freeHeight));
    txtA15.SetText(SignedSingleText(s.wireLength));
    txtA16.SetText(SignedSingleText(s.activeCoils));
    txtA170.SetText(SignedSingleText(s.totalCoils));
    txtA20.SetText(SignedSingleText(s.index));
    txtA22.SetText(SignedSingleText(s.slenderness));
    txtA25.SetText(SignedSingleText(s.helixAngle));
}

// "清  除": every text box, inputs included; the drop-downs keep their choice.
void 压缩弹簧设计计算::Command2_Click() {
    // Lists 21 boxes: every TextBox member, inputs and results alike.
    for (TextBox* box : {&txtA1, &txtA2, &txtA3, &txtA4, &txtA5, &txtA6, &txtA7, &txtA8, &txtA9, &txtA10, &txtA12,
                         &txtA13, &txtA14, &txtA15, &txtA16, &txtA18, &txtA20, &txtA21, &txtA22, &txtA25, &txtA170})
        box->SetText("");
}

QV_REGISTER_WINDOW(压缩弹簧设计计算)

}  // namespace qv
