/*
 * Lays out and drives the boring-machine time window. It is a tabbed form: one page has the
 * loading frame, three pages are roughness calculators built by RoughnessPageLayout, and the last
 * page has drilling, outer-circle and chamfer frames stacked by CalculatorRows. Design places
 * every control and wires each button to its handler. Each handler reads its input boxes, calls a
 * time formula from machine_time or DrillingTimeFormula and writes the results. The finer
 * roughness classes are scaled from the class 12.5 time, either read back from its box or
 * recomputed.
 */
#include "machining_time/boring_machine_time.h"

#include "common/number_text.h"
#include "engineering/drilling_time.h"
#include "engineering/machine_tool_times.h"
#include "forms/box_text.h"
#include "machining_time/calculator_rows.h"
#include "machining_time/roughness_page.h"

namespace qv {

using namespace machine_time;

void 镗床加工工时计算::Design() {
    Form("25.镗床加工工时计算", 8400, 4800);
    SSTab1.At(0, 0, 8400, 4800)
        .Tabs({"工件装卸及说明", "平旋盘镗孔及铣面", "单头刀镗孔", "硬质合金刀盘铣面", "钻孔镗外圆倒角"}, 1)
        .FontSize(9);
    // Every layout helper shares this one caption counter, so each caption takes the next free
    // element of Label1 and no element is reused across pages.
    int label = 0;
    Frame6.In(SSTab1, 0).At(240, 600, 7920, 3960).Caption("装卸时间标准").FontSize(9);

    RoughnessPageLayout facing{SSTab1, 1, Label1, label};
    facing.Inputs(Frame4, {{&Text16, "直径(D)"}, {&Text15, "走刀长度(L)"}}, &Command2, "显示");
    facing.Results(Frame2[1], {{&Text14, "粗糙度12.5"}, {&Text9, "粗糙度6.3"}, {&Text10, "粗糙度3.2"}, {&Text11, "粗糙度1.6"}});

    RoughnessPageLayout single{SSTab1, 2, Label1, label};
    single.Inputs(Frame1, {{&Text1, "直径(D)"}, {&Text2, "长度(L)"}}, &Command1, "显示");
    single.Results(Frame2[0], {{&Text3, "粗糙度12.5"}, {&Text8, "粗糙度6.3"}, {&Text7, "粗糙度3.2"}, {&Text6, "粗糙度1.6"}});
    Frame3.In(SSTab1, 2).At(3120, 1860, 4650, 1320).Caption("备注").FontSize(9);
    Label2.In(Frame3).At(150, 330, 4350, 840)
        .Caption("       单刀镗圆孔吃刀深4.0,单刀镗半圆孔吃刀深5.0,镗内台阶孔K=1.25,镗孔深度精度≤0.25,K=1.25;≤0.10,K=1.5.")
        .FontSize(9);

    RoughnessPageLayout milling{SSTab1, 3, Label1, label};
    milling.Inputs(Frame5, {{&Text17, "宽度(B)"}, {&Text18, "走刀长度(L)"}, {&Text4, "走刀次数"}}, &Command3, "显示");
    milling.Results(Frame2[2], {{&Text19, "粗糙度12.5"}, {&Text24, "粗糙度6.3"}, {&Text23, "粗糙度3.2"}, {&Text22, "粗糙度1.6"}});
    // The pass count defaults to one, and with n = 1 the class 12.5 formula below reduces to the
    // single-pass time T.
    Text4.Text("1");

    // Zero width and height are placeholders, because CalculatorRows sizes the frame round its
    // rows when Button closes it.
    Frame7.In(SSTab1, 4).At(240, 600, 0, 0).Caption("钻孔时间标准").FontSize(9);
    CalculatorRows(Frame7, Label1, label, 600).Box(Text25, "孔径").Box(Text26, "孔深").Box(Text27, "工时")
        .Button(Command4, "计算");
    Frame8.In(SSTab1, 4).At(2640, 600, 0, 0).Caption("镗外圆时间标准").FontSize(9);
    CalculatorRows(Frame8, Label1, label, 960)
        .Box(Text30, "孔径")
        .Box(Text29, "长度")
        .Box(Text28, "粗糙度12.5")
        .Box(Text31, "粗糙度6.3")
        .Box(Text32, "粗糙度3.2")
        .Button(Command5, "计 算");
    Frame10.In(SSTab1, 4).At(5040, 600, 3120, 3960).Caption("倒角时间标准").FontSize(9);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    // These boxes get raw PlainText results or products, so their change handler reformats each
    // one to the 0.0 pattern. Text28 is not in the list, so the factors read from it work on its
    // unrounded value.
    for (TextBox* box : {&Text19, &Text27, &Text31, &Text32}) box->OnChange([box] { Reformat(*box, "0.0"); }, {box});
}

// Single-point boring: the finer classes from the class 12.5 time as shown.
void 镗床加工工时计算::Command1_Click() {
    Text3.SetText(Format(SinglePointBoringTime(Number(Text1), Number(Text2)), "0.00"));
    // The factors are applied to the value read back from the box after two-decimal formatting, so
    // a shown 10.00 gives 15.8, 18.8 and 32.0.
    Text8.SetText(Format(Number(Text3) * 1.58, "0.0"));
    Text7.SetText(Format(Number(Text3) * 1.88, "0.0"));
    Text6.SetText(Format(Number(Text3) * 3.2, "0.0"));
}

void 镗床加工工时计算::Command2_Click() {
    Text14.SetText(Format(FacingHeadBoringTime(Number(Text16), Number(Text15)), "0.00"));
    Text9.SetText(Format(Number(Text14) * 1.4, "0.0"));
    Text10.SetText(Format(Number(Text14) * 1.79, "0.0"));
    Text11.SetText(Format(Number(Text14) * 3.1, "0.0"));
}

// Carbide face milling: n passes for class 12.5, one pass for the finer classes.
void 镗床加工工时计算::Command3_Click() {
    double T = BoringMachineFaceMillingPass(Number(Text17), Number(Text18));
    // 85% of the single-pass time is repeated for each pass and 15% is counted once, so T = 10
    // with 3 passes gives 8.5 × 3 + 1.5 = 27.
    Text19.SetText(PlainText(T * 0.85 * Number(Text4) + T * 0.15));
    // The finer classes recompute the single-pass time instead of reading Text19, so they do not
    // depend on the pass count.
    Text24.SetText(Format(BoringMachineFaceMillingPass(Number(Text17), Number(Text18)) * 1.1, "0.0"));
    Text23.SetText(Format(BoringMachineFaceMillingPass(Number(Text17), Number(Text18)) * 1.2, "0.0"));
    Text22.SetText(Format(BoringMachineFaceMillingPass(Number(Text17), Number(Text18)) * 1.3, "0.0"));
}

void 镗床加工工时计算::Command4_Click() {
    Text27.SetText(PlainText(DrillingTimeFormula::BoringMachine(Number(Text25), Number(Text26))));
}

// Outer circles: the class 12.5 time unrounded, the finer ones from it.
void 镗床加工工时计算::Command5_Click() {
    Text28.SetText(PlainText(BoringOuterCircleTime(Number(Text30), Number(Text29))));
    Text31.SetText(PlainText(Number(Text28) * 1.3));
    Text32.SetText(PlainText(Number(Text28) * 2.07));
}

QV_REGISTER_WINDOW(镗床加工工时计算)

}  // namespace qv
