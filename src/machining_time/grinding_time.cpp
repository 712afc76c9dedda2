/*
 * Lays out and drives the grinding-machine time window. One tab notes that loading time may be
 * left out. The other tabs hold calculator frames stacked by CalculatorRows for cylindrical
 * grinding, end faces, surface grinding at two roughness classes and internal grinding. Each
 * button reads its frame's inputs, calls one machine_time formula and reformats the result to one
 * decimal. The cylindrical frame also derives a loading time and a finish time.
 */
#include "machining_time/grinding_time.h"

#include "common/number_text.h"
#include "engineering/machine_tool_times.h"
#include "forms/box_text.h"
#include "machining_time/calculator_rows.h"

namespace qv {

using namespace machine_time;

void 磨床加工工时计算::Design() {
    Form("26.磨床加工工时计算", 7260, 6120);
    SSTab1.At(0, 0, 7260, 6120).Tabs({"装卸工时", "外磨床工时", "平磨工时", "磨内孔工时"}, 1).FontSize(9);
    Label11.In(SSTab1, 0).At(600, 900, 4000, 300).Caption("磨床加工可不考虑装卸工时").FontSize(10.5);
    // Every frame shares this caption counter, so each CalculatorRows takes fresh Label1 elements.
    int label = 0;

    Frame3.In(SSTab1, 1).At(240, 540, 0, 0).Caption("磨外圆工时计算").FontSize(9);
    // The frame is 120 + 2280 + 60 + 900 + 120 = 3480 wide, so starting at 240 it ends at 3720,
    // left of the frames placed at 4080.
    CalculatorRows(Frame3, Label1, label, 2280)
        .Box(Text14, "工件或工装最大总长")
        .Box(Text13, "工件或工装最小直径")
        .Box(L, "磨削长度")
        .Box(D, "磨削直径")
        .Box(h, "粗磨单边余量")
        .Box(T0, "粗磨(粗糙度1.6)工时")
        .Box(Text5, "精磨(粗糙度0.8)工时")
        .Rule(Line1)
        .Box(E, "装卸时间(毛坯重>20Kg的已按使用行车算)", 2)
        .Button(Command3, "计 算");
    // Three 375 rows and a 555 button row after the 330 top margin make this frame 2010 high. It
    // ends at 2550, so the note frame at 2640 sits just below it.
    Frame5.In(SSTab1, 1).At(4080, 540, 0, 0).Caption("磨端面工时计算").FontSize(9);
    CalculatorRows(Frame5, Label1, label, 1440)
        .Box(Text16, "磨削端面大径")
        .Box(Text17, "磨削单边高度")
        .Box(Text18, "工时")
        .Button(Command4, "计 算");
    Frame4.In(SSTab1, 1).At(4080, 2640, 2640, 840).Caption("说明").FontSize(9);
    Label3.In(Frame4).At(120, 360, 2400, 300).Caption("2.磨锥外圆K=1.25.").FontSize(9);

    Frame1.In(SSTab1, 2).At(240, 540, 0, 0).Caption("表面粗糙度1.6").FontSize(9);
    CalculatorRows(Frame1, Label1, label, 1320)
        .Box(Text1, "输入磨削长度")
        .Box(Text2, "输入磨削宽度")
        .Box(Text3, "输入磨削余量")
        .Box(Text4, "工 时")
        .Button(Command1, "计 算");
    Frame2.In(SSTab1, 2).At(3120, 540, 0, 0).Caption("表面粗糙度0.8").FontSize(9);
    CalculatorRows(Frame2, Label1, label, 1320)
        .Box(Text6, "输入磨削长度")
        .Box(Text7, "输入磨削宽度")
        .Box(Text8, "输入磨削余量")
        .Box(Text9, "工 时")
        .Button(Command2, "计 算");

    Frame7.In(SSTab1, 3).At(240, 540, 0, 0).Caption("磨内孔工时计算").FontSize(9);
    CalculatorRows(Frame7, Label1, label, 1320)
        .Box(Text19, "输入磨削直径")
        .Box(Text22, "输入磨削长度")
        .Box(Text20, "输入磨削余量")
        .Box(Text23, "粗糙度1.6工时")
        .Button(Command5, "计 算");

    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
}

// Cylindrical grinding: loading time, rough time and the finish time from the rough one.
void 磨床加工工时计算::Command3_Click() {
    // Only the two overall sizes are checked, and on failure the handler writes nothing.
    if (!CheckNumbers({{&Text13, "输入工件或工装最小直径"}, {&Text14, "请输入工件或工装总长”"}})) return;
    double Lt = Number(Text14), Dm = Number(Text13), length = Number(L), diameter = Number(D), allowance = Number(h);

    // The part weight is taken from the overall length and the ground diameter, not from the
    // smallest diameter.
    E.SetText(PlainText(GrindingLoadingTime(GrindingPartWeight(Lt, diameter))));
    Reformat(E, "0.0");
    T0.SetText(PlainText(CylindricalRoughGrindingTime(Lt, Dm, length, diameter, allowance)));
    // T0 is read before it is reformatted, so the finish time scales the unrounded rough time:
    // 20.37 gives 10.3887, shown as 10.4.
    Text5.SetText(PlainText(Number(T0) * 0.51));
    Reformat(T0, "0.0");
    Reformat(Text5, "0.0");
}

void 磨床加工工时计算::Command4_Click() {
    Text18.SetText(PlainText(EndFaceGrindingTime(Number(Text16), Number(Text17))));
    Reformat(Text18, "0.0");
}

void 磨床加工工时计算::Command1_Click() {
    Text4.SetText(PlainText(SurfaceGrindingTime16(Number(Text1), Number(Text2), Number(Text3))));
    Reformat(Text4, "0.0");
}

void 磨床加工工时计算::Command2_Click() {
    Text9.SetText(PlainText(SurfaceGrindingTime08(Number(Text6), Number(Text7), Number(Text8))));
    Reformat(Text9, "0.0");
}

void 磨床加工工时计算::Command5_Click() {
    Text23.SetText(PlainText(InternalGrindingTime(Number(Text19), Number(Text22), Number(Text20))));
    Reformat(Text23, "0.0");
}

QV_REGISTER_WINDOW(磨床加工工时计算)

}  // namespace qv
