/*
 * Lays out and drives the planer time window. The first page holds two empty table frames, and the
 * other pages are roughness calculators built by RoughnessPageLayout with one shared caption
 * counter. Each button reads its inputs, calls a planing formula from machine_time and fills the
 * roughness classes, scaling the finer ones from the class 12.5 box. The T-slot page is laid out
 * differently: its inputs frame has no button, a sketch sits beside it, and the button goes inside
 * the result frame.
 */
#include "machining_time/planer_time.h"

#include "common/number_text.h"
#include "engineering/machine_tool_times.h"
#include "forms/box_text.h"
#include "machining_time/roughness_page.h"

namespace qv {

using namespace machine_time;

void 龙门刨加工工时计算::Design() {
    Form("30.龙门刨加工工时计算", 8400, 4800);
    SSTab1.At(0, 0, 8400, 4800).Tabs({"工件装卸", "刨平侧面", "刨斜面", "刨直槽", "刨T槽"}, 1).FontSize(9);
    int label = 0;
    // The tables of the first page are not packaged with the program.
    Frame6.In(SSTab1, 0).At(240, 600, 3840, 3960).Caption("装卸时间标准").FontSize(9);
    Frame10.In(SSTab1, 0).At(4320, 600, 3840, 3960).Caption("倒角时间标准").FontSize(9);

    RoughnessPageLayout faces{SSTab1, 1, Label1, label};
    faces.Inputs(Frame4, {{&Text16, "宽度(B)"}, {&Text15, "长度(L)"}}, &Command2, "显示");
    faces.Results(Frame2[1], {{&Text14, "粗糙度12.5"}, {&Text9, "粗糙度6.3"}, {&Text10, "粗糙度3.2"}, {&Text11, "粗糙度1.6"}});

    RoughnessPageLayout inclined{SSTab1, 2, Label1, label};
    inclined.Inputs(Frame1, {{&Text1, "宽度(B)"}, {&Text2, "长度(L)"}}, &Command1, "显示");
    inclined.Results(Frame2[0], {{&Text3, "粗糙度12.5"}, {&Text8, "粗糙度6.3"}, {&Text7, "粗糙度3.2"}, {&Text6, "粗糙度1.6"}});

    RoughnessPageLayout slots{SSTab1, 3, Label1, label};
    slots.Inputs(Frame5, {{&Text17, "槽长(L)"}, {&Text18, "槽宽(B)"}, {&Text32, "槽深(T)"}}, &Command3, "显示");
    slots.Results(Frame2[2], {{&Text19, "粗糙度12.5"}, {&Text24, "粗糙度6.3"}, {&Text23, "粗糙度3.2"}});

    // T-slots: the result frame carries the button.
    RoughnessPageLayout tslot{SSTab1, 4, Label1, label};
    // Passing nullptr and an empty caption leaves the inputs frame without a button; Command4 is
    // placed in the results frame instead.
    tslot.Inputs(Frame3, {{&Text21, "槽长(L)"}, {&Text22, "B"}, {&Text25, "t"}, {&Text30, "b"}, {&Text31, "h"}}, nullptr, "");
    Image1.In(SSTab1, 4).At(3120, 600, 2700, 2160).Image("assets/machining_time/t_slot.svg");
    tslot.Results(Frame2[3], {{&Text26, "粗糙度12.5"}, {&Text29, "粗糙度6.3"}}, 1620);
    // This call comes after Results, so its coordinates replace whatever position Results gave the
    // frame. That puts the frame under the sketch, which ends at 600 + 2160 = 2760.
    Frame2[3].At(3120, 2880, 2460, 1620);
    Command4.In(Frame2[3]).At(150, 1080, 1000, 375).Caption("显  示").FontSize(9);

    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    // The T-slot results arrive as PlainText, so their change handler reformats them to one
    // decimal.
    for (TextBox* box : {&Text26, &Text29}) box->OnChange([box] { Reformat(*box, "0.0"); }, {box});
}

// Inclined faces: the finer classes from the class 12.5 time as shown.
void 龙门刨加工工时计算::Command1_Click() {
    Text3.SetText(Format(PlanerInclinedTime(Number(Text1), Number(Text2)), "0.00"));
    Text8.SetText(Format(Number(Text3) * 1.7, "0.0"));
    Text7.SetText(Format(Number(Text3) * 2.04, "0.0"));
    Text6.SetText(Format(Number(Text3) * 2.58, "0.0"));
}

void 龙门刨加工工时计算::Command2_Click() {
    // Length is passed first and width second, the reverse of the order the two boxes are listed
    // in on the page.
    Text14.SetText(Format(PlanerFaceTime(Number(Text15), Number(Text16)), "0.00"));
    Text9.SetText(Format(Number(Text14) * 1.15, "0.0"));
    Text10.SetText(Format(Number(Text14) * 1.53, "0.0"));
    Text11.SetText(Format(Number(Text14) * 1.95, "0.0"));
}

void 龙门刨加工工时计算::Command3_Click() {
    // This page has only three classes, and class 12.5 is already one decimal: 7.3 gives 10.0 and
    // 14.6.
    Text19.SetText(Format(PlanerSlotTime(Number(Text17), Number(Text18), Number(Text32)), "0.0"));
    Text24.SetText(Format(Number(Text19) * 1.37, "0.0"));
    Text23.SetText(Format(Number(Text19) * 2, "0.0"));
}

// T-slots: neck and head; class 6.3 from the class 12.5 time as shown.
void 龙门刨加工工时计算::Command4_Click() {
    Text26.SetText(PlainText(PlanerTSlotTime(Number(Text21), Number(Text22), Number(Text25), Number(Text30), Number(Text31))));
    Text29.SetText(PlainText(Number(Text26) * 1.3));
}

QV_REGISTER_WINDOW(龙门刨加工工时计算)

}  // namespace qv
