/*
 * Lays out the bolt-design window and turns its boxes into the smallest bolt minor diameter, once
 * for a static load and once for a pulsating load. Design places every frame, box and note, and
 * calls DesignSketch to draw the cylinder sketch. It then wires the two buttons and the two result
 * boxes, so nothing responds until Design has run. Each button reads its inputs with Number,
 * passes them to a bolt_design formula and writes the result into m4 or m10. Their change handlers
 * then show that result to two decimals.
 */
#include "tools/bolt_design.h"

#include <string>

#include "common/number_text.h"
#include "engineering/bolt_design.h"
#include "forms/box_text.h"
#include "forms/place.h"

namespace qv {

namespace {

using place9::Place;

constexpr double kPoints = 9;

}  // namespace

void 螺栓设计及计算::Design() {
    Form("13.螺栓设计及计算", 9600, 10710);
    Place(Frame1[0], 120, 120, 3600, 2700).Caption("气缸简图");
    DesignSketch();

    Place(Label1[0], 3900, 300, 1700, 255).Caption("输入气缸工作压力:");
    Place(m1, 5640, 255, 1000, 285);
    Place(Label1[1], 6720, 300, 500, 255).Caption("MPa");
    Place(Label1[2], 3900, 720, 1700, 255).Caption("输入气缸内径:");
    Place(m2, 5640, 675, 1000, 285);
    Place(Label1[3], 6720, 720, 500, 255).Caption("MM");
    Place(Label1[4], 3900, 1140, 1700, 255).Caption("输入螺栓数目:");
    Place(m3, 5640, 1095, 1000, 285);

    // A control placed in a frame counts its position from that frame's corner. m4's 150 is inside
    // Frame1[1], which itself stands at 7440 in the window.
    Place(Frame1[1], 7440, 120, 2040, 1290).Caption("显示螺栓小径");
    Place(Label1[5], Frame1[1], 150, 330, 600, 255).Caption("d1≥");
    Place(m4, Frame1[1], 150, 660, 1740, 285);

    Place(Frame1[2], 3840, 1530, 5640, 1290).Caption("输入螺栓材料屈服强度MPa");
    Place(m5, Frame1[2], 150, 300, 1000, 285);
    Place(Label1[6], Frame1[2], 150, 660, 5340, 540)
        .Caption(std::string(24, ' ') + "如:10号钢/屈服强度210MPa..Q235/240..35/320..45/360..40Cr/650");

    Place(Frame1[3], 120, 2940, 9360, 1260).Caption("输入相对刚性系数(Kc)");
    Place(m6, Frame1[3], 150, 300, 1000, 285);
    Place(Label1[7], Frame1[3], 150, 630, 9090, 540)
        .Caption(std::string(14, ' ') +
                 "1.钢板联接+金属密封垫(或无密封垫)/相对刚性系数Kc=0.3..2.钢板联接+皮革密封垫/相对刚性系数Kc=0.7..3."
                 "钢板联接+铜皮密封垫(或石棉密封垫)/相对刚性系数Kc=0.8..4.钢板联接+橡胶密封垫/相对刚性系数Kc=0.9");

    Place(Frame1[4], 120, 4320, 9360, 870).Caption("输入预紧系数(Ko)");
    Place(m7, Frame1[4], 150, 330, 1000, 285);
    Place(Label1[8], Frame1[4], 1290, 270, 7950, 540)
        .Caption("要求紧固,静载荷/预紧系数Ko=1.6..要求紧固.变载荷Ko=3..要求紧密.软垫联接Ko=2..要求紧密.金属平垫联接Ko=4..要求"
                 "紧密.金属成型垫联接Ko=3");

    Place(Command1, 3540, 5280, 2520, 405).Caption("计算静载荷螺栓小径");

    // Frame1[5] holds three nested frames. Their own controls count from their own frame, two
    // levels below the window, while the result row at the bottom counts from Frame1[5].
    Place(Frame1[5], 120, 5790, 9360, 3465).Caption("变载荷(脉动变化)还要通过疲劳校核");
    Place(Frame1[6], Frame1[5], 150, 270, 9060, 840).Caption("输入尺寸系数");
    Place(m8, Frame1[6], 150, 330, 1000, 285);
    Place(Label1[9], Frame1[6], 1290, 270, 7650, 540)
        .Caption("螺栓直径12/尺寸系数1.0.  24/0.75. 36/0.65. 48/0.58.. 60/0.5.如螺栓直径不在上面,用插入法选取尺寸系数.");
    Place(Frame1[7], Frame1[5], 150, 1170, 9060, 1020).Caption("输入有效应力集中系数");
    Place(m9, Frame1[7], 150, 360, 1000, 285);
    Place(Label1[10], Frame1[7], 1290, 270, 7650, 690)
        .Caption("抗拉强度400MPa/应力集中系数3.. 600/3.9 .800/4.8..1000/5.2.如抗拉强度不在上面,用插入法选取有效应力集中"
                 "系数.注:10号钢/抗拉强度340MPa..Q235/410..35/540..45/610..40Cr/750");
    Place(Frame1[8], Frame1[5], 150, 2250, 9060, 660).Caption("输入螺栓材料拉压疲劳强度");
    Place(m11, Frame1[8], 150, 270, 1000, 285);
    Place(Label1[11], Frame1[8], 1230, 300, 450, 255).Caption("MPa");
    Place(Label1[12], Frame1[8], 1710, 300, 7230, 255)
        .Caption(" 如:10号钢/拉压疲劳强度130MPa..Q235/140..35/200..45/230..40Cr/290");
    Place(Label1[13], Frame1[5], 300, 3045, 1350, 255).Caption("显示螺栓小径:");
    Place(Label1[14], Frame1[5], 1680, 3045, 450, 255).Caption("d1≥");
    Place(m10, Frame1[5], 2160, 3000, 1500, 285);
    Place(Command2, Frame1[5], 3900, 2970, 2520, 375).Caption("计算变载荷螺栓小径");

    Place(Label1[15], 120, 9360, 9360, 255).Caption("注:1.1兆帕(MPa)=1牛顿每平方毫米(N/mm2).");
    Place(Label1[16], 120, 9630, 9360, 255).Caption("2.取材料许用安全系数n=3.取应力幅安全系数Na=3.");
    Place(Label1[17], 120, 9900, 9360, 420)
        .Caption("3.预紧系数(Ko)的选择:有\"O\"形圈无密封垫片的按\"要求紧固\"选择;无\"O\"形圈仅依靠密封垫片进行密封的按\"要求紧密\""
                 "选择.");
    Place(Label1[18], 120, 10350, 9360, 255).Caption("4.如是变载还要通过疲劳校核.取两种螺栓小径最大值.");

    // Handlers are attached after every control is placed.
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    // Both result boxes rewrite themselves on every change in the "0.00" pattern. So the PlainText
    // a button writes, say 12.3456, is shown as 12.35.
    m4.OnChange([this] { m4_Change(); }, {&m4});
    m10.OnChange([this] { m10_Change(); }, {&m10});
}

// A section through the end of the cylinder: the cover on the cylinder's flange, two bolts with
// nuts through both, the sealing gasket between them and the O-ring in its groove.
void 螺栓设计及计算::DesignSketch() {
    Control& frame = Frame1[0];
    int n = 0;
    // Each call takes the next Line1 element, with coordinates relative to the frame and no
    // offset. The sketch uses 43 elements: three boxes of four lines, four wall lines, ten per
    // bolt for two bolts, five for the O-ring and two leaders.
    auto line = [&](int x1, int y1, int x2, int y2) { Line1[n++].In(frame).From(x1, y1, x2, y2); };
    // A box is four lines round the rectangle, corner to corner, so each box costs four Line1
    // elements.
    auto box = [&](int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y1);
        line(x2, y1, x2, y2);
        line(x2, y2, x1, y2);
        line(x1, y2, x1, y1);
    };
    // The three boxes stack with shared edges: cover 960 to 1290, gasket 1290 to 1350, flange 1350
    // to 1710.
    box(300, 960, 3300, 1290);    // cover
    box(300, 1290, 3300, 1350);   // gasket
    box(300, 1350, 3300, 1710);   // cylinder flange
    line(780, 1710, 780, 2550);   // cylinder wall, left
    line(1020, 1710, 1020, 2550);
    line(2580, 1710, 2580, 2550); // cylinder wall, right
    line(2820, 1710, 2820, 2550);
    // Each bolt runs from 720 to 1950, from the top of the upper nut to the bottom of the lower
    // one. It therefore crosses the cover, gasket and flange.
    for (int x : {480, 3120}) {
        line(x - 60, 720, x - 60, 1950);  // bolt
        line(x + 60, 720, x + 60, 1950);
        box(x - 150, 720, x + 150, 960);   // nut on the cover
        box(x - 150, 1710, x + 150, 1950); // nut under the flange
    }
    box(1110, 1200, 1290, 1350);  // O-ring in its groove
    line(1200, 1200, 1200, 1350);
    line(1800, 1320, 2100, 540);  // leader to the gasket label
    line(1200, 1350, 1500, 2160); // leader to the O-ring label
    // The leaders end next to these labels: (2100, 540) below the gasket label's row at 300, and
    // (1500, 2160) just above the O-ring label at 2190.
    Place(Label1[20], frame, 1950, 300, 1000, 255).Caption("密封垫片");
    Place(Label1[21], frame, 1350, 2190, 1000, 255).Caption("\"O\"形圈");
}

// "计算静载荷螺栓小径"
void 螺栓设计及计算::Command1_Click() {
    // Every input the static formula reads is checked here. When CheckNumbers returns false the
    // handler stops and m4 keeps its old text.
    if (!CheckNumbers({{&m2, "请输入参数"}, {&m1, "请输入参数"}, {&m6, "请输入参数"}, {&m7, "请输入参数"},
                       {&m5, "请输入参数"}, {&m3, "请输入参数"}}))
        return;
    // m2 is the bore, m1 the pressure, m6 Kc, m7 Ko, m5 σs and m3 the bolt count. The formula
    // takes them in its own order: D, p, z, Kc, Ko, σs.
    double D = Number(m2), p = Number(m1), Kc = Number(m6), Ko = Number(m7), sigmaS = Number(m5), z = Number(m3);
    m4.SetText(PlainText(bolt_design::StaticMinorDiameter(D, p, z, Kc, Ko, sigmaS)));
}

// "计算变载荷螺栓小径": no check of its own; a box that is no number ends in the guard.
void 螺栓设计及计算::Command2_Click() {
    // D, p, z and Kc come from the same boxes as in the static case, plus m9, m8 and m11. Ko and
    // σs play no part in this result.
    double D = Number(m2), p = Number(m1), z = Number(m3), Ksigma = Number(m9), Kc = Number(m6), epsilon = Number(m8),
           sigmaFatigue = Number(m11);
    m10.SetText(PlainText(bolt_design::FatigueMinorDiameter(D, p, z, Ksigma, Kc, epsilon, sigmaFatigue)));
}

// Both result boxes keep two decimals whoever writes them.
void 螺栓设计及计算::m4_Change() { Reformat(m4, "0.00"); }
void 螺栓设计及计算::m10_Change() { Reformat(m10, "0.00"); }

QV_REGISTER_WINDOW(螺栓设计及计算)

}  // namespace qv
