/*
 * Builds the turning-time menu: a frame of three buttons, one for each blank type, above a frame
 * of fixed notes. Each button's click opens the matching calculator window by its registered name,
 * and the class registers itself at the end.
 */
#include "machining_time/turning_menu.h"

namespace qv {

void 车工时::Design() {
    Form("1.车工时", 6015, 3975);
    Frame1.At(180, 120, 5655, 1155).Caption("选择毛坯类型").FontSize(10.5);
    Command10.In(Frame1).At(300, 420, 1455, 495).Caption("圆 钢").FontSize(10.5);
    Command7.In(Frame1).At(2100, 420, 1455, 495).Caption("铸件或模锻件").FontSize(10.5);
    Command8.In(Frame1).At(3900, 420, 1455, 495).Caption("自由锻件").FontSize(10.5);

    Frame2.At(180, 1380, 5655, 2400).FontSize(10.5);
    Label1[0].In(Frame2).At(240, 240, 5175, 285).Caption("1.本软件单位：分。").FontSize(10.5);
    Label1[2].In(Frame2).At(240, 630, 5175, 855)
        .Caption("2.工时定额编制的最高境界：同一张图纸、在相同的加工工艺情况下，不同的工艺人员编制的工时定额要一样，"
                 "同一人过去和现在编制的工时定额要一样。")
        .FontSize(10.5);
    Label1[3].In(Frame2).At(240, 1560, 5175, 645)
        .Caption("3. 此软件计算的工时是综合工时,包括机动时间、测量时间、磨刀时间、休息时间等(装卸时间和准终时间要另算)。")
        .FontSize(10.5);

    // Command10 opens the round-bar window, Command7 the casting or die-forging window and
    // Command8 the free-forging window. The button numbers do not follow their left-to-right
    // order.
    Command10.OnClick([this] { Command10_Click(); });
    Command7.OnClick([this] { Command7_Click(); });
    Command8.OnClick([this] { Command8_Click(); });
}

void 车工时::Command10_Click() { OpenWindow("圆钢加工工时"); }
void 车工时::Command7_Click() { OpenWindow("模锻件加工工时"); }
void 车工时::Command8_Click() { OpenWindow("自由锻件加工工时"); }

QV_REGISTER_WINDOW(车工时)

}  // namespace qv
