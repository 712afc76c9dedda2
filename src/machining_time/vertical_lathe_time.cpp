/*
 * Builds the vertical lathe window and works out its times. Design lays out five tabs: the loading
 * and chamfering tabs get only a captioned frame, while the turning, boring and groove tabs each
 * get inputs, a "显示" button and result boxes through RoughnessPageLayout, all sharing Label1 and
 * one label counter. Each click handler writes the class 12.5 time first, then reads that box back
 * and multiplies it for the finer classes, so the finer classes scale the rounded figure the user
 * sees.
 */
#include "machining_time/vertical_lathe_time.h"

#include "common/number_text.h"
#include "engineering/machine_tool_times.h"
#include "forms/box_text.h"
#include "machining_time/roughness_page.h"

namespace qv {

using namespace machine_time;

void 立车加工工时计算::Design() {
    Form("12.立车加工工时计算", 8400, 4560);
    SSTab1.At(0, 0, 8400, 4560).Tabs({"工件装卸", "车外圆端面", "镗内孔", "车内外槽", "倒角"}, 1).FontSize(9);
    int label = 0;
    // The tables of these two pages are not packaged with the program.
    Frame6.In(SSTab1, 0).At(240, 600, 7920, 3720).Caption("装卸时间标准").FontSize(9);
    Frame10.In(SSTab1, 4).At(240, 600, 7920, 3720).Caption("倒角时间标准").FontSize(9);

    RoughnessPageLayout turning{SSTab1, 1, Label1, label};
    turning.Inputs(Frame4, {{&Text16, "直径(D)"}, {&Text15, "走刀长度(L)"}}, &Command2, "显示");
    turning.Results(Frame2[1], {{&Text14, "粗糙度12.5"}, {&Text9, "粗糙度6.3"}, {&Text10, "粗糙度3.2"}, {&Text11, "粗糙度1.6"}});
    Frame3.In(SSTab1, 1).At(3120, 1860, 4650, 1320).Caption("备注").FontSize(9);
    Label2.In(Frame3).At(150, 330, 4350, 840)
        .Caption("       断续切削K=1.25，车颈部、反端面K=1.25；立车外圆吃刀深8，端面、颈部吃刀深5。")
        .FontSize(9);

    RoughnessPageLayout boring{SSTab1, 2, Label1, label};
    boring.Inputs(Frame1, {{&Text1, "直径(D)"}, {&Text2, "长度(L)"}}, &Command1, "显示");
    boring.Results(Frame2[0], {{&Text3, "粗糙度12.5"}, {&Text8, "粗糙度6.3"}, {&Text7, "粗糙度3.2"}, {&Text6, "粗糙度1.6"}});

    RoughnessPageLayout grooves{SSTab1, 3, Label1, label};
    grooves.Inputs(Frame5, {{&Text17, "直径(D)"}, {&Text18, "槽宽(B)"}, {&Text32, "槽深(T)"}}, &Command3, "显示");
    grooves.Results(Frame2[2], {{&Text19, "粗糙度12.5"}, {&Text24, "粗糙度6.3"}, {&Text23, "粗糙度3.2"}});

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
}

// Boring: the finer classes from the class 12.5 time as shown.
void 立车加工工时计算::Command1_Click() {
    // Two decimals here. For example, a time of 1.234 shows as 1.23, so Text8 gets 1.23 × 1.54 =
    // 1.8942, written as "1.9".
    Text3.SetText(Format(VerticalLatheBoringTime(Number(Text1), Number(Text2)), "0.00"));
    Text8.SetText(Format(Number(Text3) * 1.54, "0.0"));
    Text7.SetText(Format(Number(Text3) * 2.15, "0.0"));
    Text6.SetText(Format(Number(Text3) * 3, "0.0"));
}

void 立车加工工时计算::Command2_Click() {
    // Rounded to one decimal before the finer classes are taken from it. Text9 is 1.45 times this
    // shown value.
    Text14.SetText(Format(VerticalLatheTurningTime(Number(Text16), Number(Text15)), "0.0"));
    Text9.SetText(Format(Number(Text14) * 1.45, "0.0"));
    Text10.SetText(Format(Number(Text14) * 1.94, "0.0"));
    Text11.SetText(Format(Number(Text14) * 2.47, "0.0"));
}

void 立车加工工时计算::Command3_Click() {
    // The groove page has only three classes, so class 1.6 has no box.
    Text19.SetText(Format(VerticalLatheGrooveTime(Number(Text17), Number(Text18), Number(Text32)), "0.00"));
    Text24.SetText(Format(Number(Text19) * 1.1, "0.0"));
    Text23.SetText(Format(Number(Text19) * 1.21, "0.0"));
}

QV_REGISTER_WINDOW(立车加工工时计算)

}  // namespace qv
