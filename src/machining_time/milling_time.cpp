/*
 * Lays out and drives the vertical-milling time window: seven calculator frames in a three-column
 * grid plus an empty loading-time frame. Each calculator frame is stacked by CalculatorRows, and
 * all of them share one caption counter. Each button reads its frame's input boxes, calls the
 * machine_time formulas for that operation and reformats the results to one decimal. The general
 * keyway derives its accurate time from the plain one, while the face and standard keyway frames
 * call a separate accurate formula.
 */
#include "machining_time/milling_time.h"

#include "common/number_text.h"
#include "engineering/machine_tool_times.h"
#include "forms/box_text.h"
#include "machining_time/calculator_rows.h"

namespace qv {

using namespace machine_time;

void 立铣加工工时计算::Design() {
    Form("24.立铣加工工时计算", 8760, 7920);
    int label = 0;
    // Each frame is 120 + 1560 + 60 + 900 + 120 = 2760 wide. Columns at 120, 3000 and 5880
    // therefore leave gaps of 120, and the last column ends at 8640, inside the 8760 form.
    constexpr int kCaption = 1560;

    Frame1.At(120, 120, 0, 0).Caption("立铣平面(使用硬质合金刀盘)").FontSize(9);
    // This helper is kept in a variable because the note has to go in after the boxes and before
    // the button, which closes the frame.
    CalculatorRows rows1(Frame1, Label1, label, kCaption);
    rows1.Box(Text1, "输入长度").Box(Text2, "输入宽度").Box(Text3, "无精度要求").Box(Text4, "有精度要求");
    rows1.Note(Label2, "1.铣床粗铣平面吃刀深为3");
    // The rows add up to 330 + 4 × 375 + 330 for the note + 555 = 2715. This frame therefore ends
    // at 2835, above the second row of frames at 3060.
    rows1.Button(Command1, "计 算");
    Frame5.At(3000, 120, 0, 0).Caption("立铣平面(使用高速钢立铣刀)").FontSize(9);
    CalculatorRows rows5(Frame5, Label1, label, kCaption);
    rows5.Box(Text20, "输入长度").Box(Text19, "输入宽度").Box(Text15, "无精度要求").Box(Text14, "有精度要求");
    rows5.Note(Label3, "1.铣床粗铣平面吃刀深为3");
    rows5.Button(Command5, "计 算");
    Frame3.At(5880, 120, 0, 0).Caption("立铣一般键槽(使用高速钢铣刀)").FontSize(9);
    CalculatorRows(Frame3, Label1, label, kCaption)
        .Box(Text9, "输入槽长")
        .Box(Text10, "输入槽宽")
        .Box(Text13, "输入槽深")
        .Box(Text11, "无精度要求")
        .Box(Text12, "有精度要求")
        .Button(Command3, "计 算");

    // Four rows and the button make a height of 2385, ending at 5445, just above the third row at
    // 5520.
    Frame2.At(120, 3060, 0, 0).Caption("立铣标准键槽(使用高速钢铣刀)").FontSize(9);
    CalculatorRows(Frame2, Label1, label, kCaption)
        .Box(Text5, "输入槽长")
        .Box(Text6, "输入槽宽")
        .Box(Text7, "无精度要求")
        .Box(Text8, "有精度要求")
        .Button(Command2, "计算");
    Frame4.At(3000, 3060, 0, 0).Caption("立铣钻头钻孔(使用高速钢铣刀)").FontSize(9);
    CalculatorRows(Frame4, Label1, label, kCaption)
        .Box(Text18, "输入孔径")
        .Box(Text17, "输入孔深")
        .Box(Text16, "工时")
        .Button(Command4, "计 算");
    Frame6.At(5880, 3060, 0, 0).Caption("立铣四方(使用高速钢铣刀)").FontSize(9);
    CalculatorRows(Frame6, Label1, label, kCaption)
        .Box(Text21, "输入外径")
        .Box(Text22, "输入长度")
        .Box(Text23, "工时")
        .Button(Command6, "计 算");

    Frame7.At(120, 5520, 0, 0).Caption("立铣六方(使用高速钢铣刀)").FontSize(9);
    CalculatorRows(Frame7, Label1, label, kCaption)
        .Box(Text26, "输入外径")
        .Box(Text25, "输入长度")
        .Box(Text24, "工时")
        .Button(Command7, "计 算");
    // The loading-time table: no picture of it is packaged.
    Frame8.At(3000, 5520, 5640, 1980).Caption("装卸时间标准").FontSize(9);

    Command1.OnClick([this] { Command1_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
    Command7.OnClick([this] { Command7_Click(); });
}

// Faces, carbide cutter head.
void 立铣加工工时计算::Command1_Click() {
    double length = Number(Text1), width = Number(Text2);
    Text3.SetText(PlainText(CarbideFaceMilling(length, width)));
    Text4.SetText(PlainText(CarbideFaceMillingAccurate(length, width)));
    Reformat(Text3, "0.0");
    Reformat(Text4, "0.0");
}

// Faces, high-speed-steel end mill.
void 立铣加工工时计算::Command5_Click() {
    double length = Number(Text20), width = Number(Text19);
    Text15.SetText(PlainText(EndMillFaceMilling(length, width)));
    Text14.SetText(PlainText(EndMillFaceMillingAccurate(length, width)));
    Reformat(Text14, "0.0");
    Reformat(Text15, "0.0");
}

// General keyway: with an accuracy requirement 1.2 times the unrounded time.
void 立铣加工工时计算::Command3_Click() {
    Text11.SetText(PlainText(GeneralKeywayMilling(Number(Text9), Number(Text10), Number(Text13))));
    // Text11 is read before it is reformatted, so 12.34 gives 14.808, shown as 14.8.
    Text12.SetText(PlainText(Number(Text11) * 1.2));
    Reformat(Text11, "0.0");
    Reformat(Text12, "0.0");
}

// Standard keyway.
void 立铣加工工时计算::Command2_Click() {
    // The standard keyway takes only length and width, with no depth box as the general keyway
    // has.
    double length = Number(Text5), width = Number(Text6);
    Text7.SetText(PlainText(StandardKeywayMilling(length, width)));
    Text8.SetText(PlainText(StandardKeywayMillingAccurate(length, width)));
    Reformat(Text7, "0.0");
    Reformat(Text8, "0.0");
}

void 立铣加工工时计算::Command4_Click() {
    Text16.SetText(PlainText(MillingMachineDrilling(Number(Text18), Number(Text17))));
    Reformat(Text16, "0.0");
}

void 立铣加工工时计算::Command6_Click() {
    Text23.SetText(PlainText(SquareMilling(Number(Text21), Number(Text22))));
    Reformat(Text23, "0.0");
}

void 立铣加工工时计算::Command7_Click() {
    Text24.SetText(PlainText(HexagonMilling(Number(Text26), Number(Text25))));
    Reformat(Text24, "0.0");
}

QV_REGISTER_WINDOW(立铣加工工时计算)

}  // namespace qv
