/*
 * Lays out a shaping-time window of five calculators and answers their buttons. The calculators
 * are plane, vertical face, straight slot, chamfer and six-face block. Design places each frame's
 * captions, boxes, sketch lines and buttons, then the loading-time frame, the set-up table and the
 * notes, and binds every button last. Each 显示 handler reads its input boxes, gets minutes from the
 * machine_time functions, writes them with PlainText and then rounds the shown text with Reformat.
 * Each 清除 handler empties its frame's boxes.
 */
#include "machining_time/shaper_time.h"

#include <string>

#include "common/number_text.h"
#include "engineering/machine_tool_times.h"
#include "forms/box_text.h"
#include "machining_time/calculator_rows.h"

namespace qv {

using namespace machine_time;

namespace {

// Font size shared by every control the window places.
constexpr double kPoints = 9;

// Reads a box through LenientNumber; the plane, vertical-face and slot handlers use it, while the
// chamfer and block handlers read with Number.
double Lenient(const Control& box) { return LenientNumber(box.GetText()); }

// Two buttons side by side at the foot of a frame laid out by rows, then the frame closed.
void TwoButtons(CalculatorRows& rows, Control& frame, Control& show, const char* showCaption, Control& clear) {
    // Skip reserves a row the buttons' height and gives its top; the two 1000-wide buttons at x
    // 150 and 1290 leave a 140 gap between them.
    int top = rows.Skip(375);
    show.In(frame).At(150, top + 30, 1000, 375).Caption(showCaption).FontSize(kPoints);
    clear.In(frame).At(1290, top + 30, 1000, 375).Caption("清 除").FontSize(kPoints);
    rows.Skip(60);
    rows.Close();
}

}  // namespace

void 刨加工工时计算::Design() {
    Form("23.刨加工工时计算", 11880, 8160);
    // Running indexes into the shared Label1 and Line1 arrays: each placed caption or line takes
    // the next element, so the order of placement decides which element each gets.
    int label = 0, line = 0;
    constexpr int kCaption = 960;

    // Given no size here, unlike Frame2 and Frame4 which get fixed sizes below.
    Frame1.At(120, 120, 0, 0).Caption("刨平面").FontSize(kPoints);
    CalculatorRows plane(Frame1, Label1, label, kCaption, 1200);
    plane.Box(Text1, "加工长度").Box(Text2, "加工宽度").Box(Text12, "粗刨刀数").Box(Text3, "粗刨工时").Box(Text4, "精刨工时");
    TwoButtons(plane, Frame1, Command1, "显 示", Command51);
    // The rough-cut count starts at one cut; the clear button leaves it.
    Text12.Text("1");

    Frame5.At(2760, 120, 0, 0).Caption("刨垂面").FontSize(kPoints);
    CalculatorRows vertical(Frame5, Label1, label, kCaption, 1200);
    vertical.Box(Text14, "加工长度").Box(Text15, "加工深度").Box(Text13, "粗刨刀数").Box(Text16, "粗刨工时")
        .Box(Text17, "精刨工时");
    TwoButtons(vertical, Frame5, Command4, "显 示", Command52);
    Text13.Text("1");

    Frame6.At(5400, 120, 0, 0).Caption("刨直槽").FontSize(kPoints);
    CalculatorRows slot(Frame6, Label1, label, kCaption, 1200);
    slot.Box(Text21, "加工槽长").Box(Text20, "加工槽宽").Box(Text22, "加工槽深").Box(Text19, "粗刨工时").Box(Text18, "精刨工时");
    // The slot frame has no cut-count box; its finishing time is derived from the rough pass.
    TwoButtons(slot, Frame6, Command5, "显 示", Command53);

    // Chamfer: the legs of the chamfer drawn on the work's corner.
    Frame3.At(8040, 120, 0, 0).Caption("刨倒角").FontSize(kPoints);
    CalculatorRows chamfer(Frame3, Label1, label, kCaption, 1200);
    chamfer.Box(Text10, "倒角高度").Box(Text9, "倒角长度").Box(Text11, "加工工时");
    // Reserves a 900-high band for the sketch; its lines run from top + 60 to top + 840.
    int top = chamfer.Skip(900);
    Line1[line++].In(Frame3).From(300, top + 840, 2100, top + 840);   // bottom face
    Line1[line++].In(Frame3).From(300, top + 840, 300, top + 360);    // side
    Line1[line++].In(Frame3).From(300, top + 360, 780, top + 60);     // the chamfer
    Line1[line++].In(Frame3).From(780, top + 60, 2100, top + 60);     // top face
    // Drawn in grey, these two lines show the corner as it was before the chamfer was cut.
    Line1[line++].In(Frame3).From(300, top + 60, 780, top + 60).Fore(Rgb{128, 128, 128});   // the corner cut away
    Line1[line++].In(Frame3).From(300, top + 60, 300, top + 360).Fore(Rgb{128, 128, 128});
    chamfer.Note("倒角不是45°时将两边倒角高度相加再除2。", 2);
    chamfer.Button(Command3, "显  示");

    // Block: the three dimensions on a sketch of the block.
    Frame2.At(120, 3480, 5280, 3480).Caption("粗刨长方体工时计算(加工六面工时合计)").FontSize(kPoints);
    // Frame2 is not laid out by rows, so its block sketch uses fixed coordinates inside the frame.
    Line1[line++].In(Frame2).From(300, 1200, 2100, 1200);   // front face
    Line1[line++].In(Frame2).From(2100, 1200, 2100, 2100);
    Line1[line++].In(Frame2).From(2100, 2100, 300, 2100);
    Line1[line++].In(Frame2).From(300, 2100, 300, 1200);
    Line1[line++].In(Frame2).From(300, 1200, 780, 720);     // top face
    Line1[line++].In(Frame2).From(780, 720, 2580, 720);
    Line1[line++].In(Frame2).From(2580, 720, 2100, 1200);
    Line1[line++].In(Frame2).From(2580, 720, 2580, 1620);   // side face
    Line1[line++].In(Frame2).From(2580, 1620, 2100, 2100);
    Text70.In(Frame2).At(780, 2220, 900, 285).FontSize(kPoints);   // length along the front
    Text50.In(Frame2).At(2700, 1740, 900, 285).FontSize(kPoints);  // depth at the side
    Text60.In(Frame2).At(2640, 780, 900, 285).FontSize(kPoints);   // width along the top
    Label1[label++].In(Frame2).At(780, 2550, 900, 240).Caption("加工长度").FontSize(kPoints);
    Label1[label++].In(Frame2).At(2700, 2070, 900, 240).Caption("加工深度").FontSize(kPoints);
    Label1[label++].In(Frame2).At(3600, 810, 900, 240).Caption("加工宽度").FontSize(kPoints);
    // Op1 starts checked, so Command6 finds one choice selected.
    Op1.In(Frame2).At(240, 2940, 1500, 285).Caption("二面各一刀").FontSize(kPoints).Checked();
    Op2.In(Frame2).At(1800, 2940, 1500, 285).Caption("二面三刀").FontSize(kPoints);
    Op3.In(Frame2).At(3360, 2940, 1500, 285).Caption("二面各二刀").FontSize(kPoints);
    Label1[label++].In(Frame2).At(240, 360, 900, 240).Caption("工时合计").FontSize(kPoints);
    Text80.In(Frame2).At(1140, 330, 900, 285).FontSize(kPoints);
    Label1[label++].In(Frame2).At(2160, 360, 1500, 240).Caption("(不含装卸工时)").FontSize(kPoints);
    Command6.In(Frame2).At(4080, 1860, 1000, 375).Caption("显 示").FontSize(kPoints);
    Command20.In(Frame2).At(4080, 1320, 1000, 375).Caption("清 除").FontSize(kPoints);

    // Clear of the chamfer frame that reaches down beside it.
    Frame4.At(5520, 3480, 2400, 3480).Caption("装卸时间标准").FontSize(kPoints);

    // Set-up and finishing times.
    准终时间.At(120, 7080, 8280, 900).Caption("准终时间").FontSize(kPoints);
    // Each set-up row: its class, its minutes and what makes a job that class.
    const char* rows[2][3] = {{"简单", "15", "  二个以内视图，二种以内量具，台钳夹紧，粗略找正。"},
                              {"复杂", "35", "  三个以上视图，三种以上量具，压板压紧，精确找正。"}};
    for (int r = 0; r < 2; ++r) {
        int y = 300 + r * 270;
        Label1[label++].In(准终时间).At(180, y + 30, 600, 240).Caption(rows[r][0]).FontSize(kPoints);
        Label1[label++].In(准终时间).At(900, y + 30, 480, 240).Caption(rows[r][1]).FontSize(kPoints);
        Label1[label++].In(准终时间).At(1500, y + 30, 6660, 240).Caption(rows[r][2]).FontSize(kPoints);
        Line1[line++].In(准终时间).From(120, y, 8160, y);
    }
    Line1[line++].In(准终时间).From(120, 840, 8160, 840);
    // Column rulings at 840 and 1440 fall between the labels at 180, 900 and 1500.
    Line1[line++].In(准终时间).From(840, 300, 840, 840);
    Line1[line++].In(准终时间).From(1440, 300, 1440, 840);

    const char* notes[] = {"1:材料系数：钢K=1. 铸铁：K=0.8.", "2.适用设备:B6050.B60100系数K=1.5", "3.B6050切削深度≤4.",
                           "4.图纸上粗糙度是3.2按粗刨一刀(粗刨余量超出部分按粗刨切削深度的倍数加查刀数)+精刨一刀工时查给.",
                           "5.图纸上尺寸控制在≤±0.20按精刨一刀工时查给."};
    int y = 3840;
    for (const char* note : notes) {
        // Counts bytes, not characters, so each Chinese character counts as three.
        // "3.B6050切削深度≤4." is 24 bytes and gets one line, and the next note then starts at 3840 +
        // 240 + 120 = 4200.
        int lines = std::string(note).size() > 60 ? 3 : std::string(note).size() > 40 ? 2 : 1;
        // Placed on the form itself, right of the set-up table.
        Label1[label++].At(8520, y, 3240, 240 * lines).Caption(note).FontSize(kPoints);
        y += 240 * lines + 120;
    }

    // Handlers are bound only after every control is placed.
    Command1.OnClick([this] { Command1_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
    Command51.OnClick([this] { Command51_Click(); });
    Command52.OnClick([this] { Command52_Click(); });
    Command53.OnClick([this] { Command53_Click(); });
    Command20.OnClick([this] { Command20_Click(); });
}

// Plane: rough cuts and one finishing cut; empty boxes read as 0.
void 刨加工工时计算::Command1_Click() {
    // T is one cut's time; it is shown as the finishing time, and the rough time is T for the
    // number of cuts in Text12.
    double T = ShaperPlaneCut(Lenient(Text1), Lenient(Text2));
    Text3.SetText(PlainText(ShaperRoughCuts(T, Lenient(Text12))));
    Text4.SetText(PlainText(T));
    Reformat(Text3, "0.0");
    Reformat(Text4, "0.0");
}

void 刨加工工时计算::Command4_Click() {
    // Same steps as the plane, with the depth in place of the width and Text13 as the cut count.
    double T = ShaperVerticalCut(Lenient(Text14), Lenient(Text15));
    Text16.SetText(PlainText(ShaperRoughCuts(T, Lenient(Text13))));
    Text17.SetText(PlainText(T));
    Reformat(Text16, "0.0");
    Reformat(Text17, "0.0");
}

// Straight slot: one rough pass; finishing 1.42 times it.
void 刨加工工时计算::Command5_Click() {
    double rough = ShaperSlotTime(Lenient(Text20), Lenient(Text21), Lenient(Text22));
    Text19.SetText(PlainText(rough));
    // Rough 10.0 gives finishing 14.2.
    Text18.SetText(PlainText(rough * 1.42));
    Reformat(Text19, "0.0");
    Reformat(Text18, "0.0");
}

// Chamfer: rough cuts and the chamfer's own finishing cut.
void 刨加工工时计算::Command3_Click() {
    // Reads with Number rather than Lenient.
    Text11.SetText(PlainText(ShaperChamferTime(Number(Text10), Number(Text9))));
    Reformat(Text11, "0.0");
}

// Block: the rough cuts of the six faces, by the cuts on each pair of faces.
void 刨加工工时计算::Command6_Click() {
    // The sum for the faces is multiplied by the option chosen: s = 10 gives 20, 28.5 or 37. With
    // no option checked, Text80 keeps its old text, but it is still reformatted to whole minutes.
    double s = ShaperBlockFaces(Number(Text50), Number(Text60), Number(Text70));
    if (Op1.IsChecked()) {
        Text80.SetText(PlainText(2 * s));
    } else if (Op2.IsChecked()) {
        Text80.SetText(PlainText(2.85 * s));
    } else if (Op3.IsChecked()) {
        Text80.SetText(PlainText(3.7 * s));
    }
    Reformat(Text80, "0");
}

void 刨加工工时计算::Command51_Click() {
    // The cut count in Text12 is not cleared.
    for (TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->SetText("");
}
void 刨加工工时计算::Command52_Click() {
    // The cut count in Text13 is not cleared.
    for (TextBox* box : {&Text14, &Text15, &Text16, &Text17}) box->SetText("");
}
void 刨加工工时计算::Command53_Click() {
    for (TextBox* box : {&Text18, &Text19, &Text20, &Text21, &Text22}) box->SetText("");
}
void 刨加工工时计算::Command20_Click() {
    // The chosen option is left as it stands.
    for (TextBox* box : {&Text50, &Text60, &Text70, &Text80}) box->SetText("");
}

QV_REGISTER_WINDOW(刨加工工时计算)

}  // namespace qv
