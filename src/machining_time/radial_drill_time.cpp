/*
 * Lays out and drives the radial-drill time window. Its calculator frames cover drilling,
 * enlarging, straight and taper reaming, tapping and a flange job, all stacked by CalculatorRows
 * with one caption counter. The window also has a loading-time frame, a hand-drawn set-up time
 * table and notes. Each button reads its frame's inputs and calls one time formula. It then
 * derives the longer-drill, Z80 or taper-thread times by scaling the first result before it is
 * rounded.
 */
#include "machining_time/radial_drill_time.h"

#include <utility>

#include "common/number_text.h"
#include "engineering/drilling_time.h"
#include "engineering/machine_tool_times.h"
#include "forms/box_text.h"
#include "machining_time/calculator_rows.h"

namespace qv {

using namespace machine_time;

namespace {
// Point size used by every frame and label that this window places by hand.
constexpr double kPoints = 9;
}

void 摇臂钻床加工工时计算::Design() {
    Form("5.摇臂钻床加工工时计算", 11520, 8280);
    int label = 0;

    Frame3.At(120, 120, 0, 0).Caption("钻孔").FontSize(kPoints);
    // A caption width of 2460 makes this frame 3660 wide, ending at 3780, before the next column
    // at 3840. The four-line and two-line captions grow their rows to 960 and 480, giving a height
    // of 4005. The loading frame is therefore placed at 120 + 4005 + 120 = 4245 and ends at 6525,
    // above the set-up table at 6720.
    CalculatorRows(Frame3, Label1, label, 2460)
        .Box(Text9, "输入孔径")
        .Box(Text10, "输入孔深")
        .Box(Text13, "输入孔数")
        .Box(Text11, "1、工时K=1")
        .Box(Text14, "2、划线钻孔、有深度要求、打角度斜孔、对穿同心孔、半穿孔，深度小于5、一次钻孔深度≥210为加长钻K=1.25", 4)
        .Box(Text1, "3、Z80钻床、一次钻孔深度≥350 K=1.5", 2)
        .Button(Command3, "计 算");
    Text13.Text("1");

    // 840-wide captions give frames 2040 wide and 2010 high, so they stack at 120, 2220 and 4320
    // with 90 between them.
    Frame2.At(3840, 120, 0, 0).Caption("扩孔").FontSize(kPoints);
    CalculatorRows(Frame2, Label1, label, 840).Box(Text4, "输入孔径").Box(Text5, "输入孔深").Box(Text6, "工时")
        .Button(Command2, "计 算");
    Frame4.At(3840, 2220, 0, 0).Caption("铰直孔").FontSize(kPoints);
    CalculatorRows(Frame4, Label1, label, 840).Box(Text17, "输入孔径").Box(Text16, "输入孔深").Box(Text2, "工时")
        .Button(Command4, "计 算");
    Frame5.At(3840, 4320, 0, 0).Caption("铰锥孔").FontSize(kPoints);
    CalculatorRows(Frame5, Label1, label, 840).Box(Text18, "输入孔径").Box(Text19, "输入孔深").Box(Text20, "工时")
        .Button(Command5, "计 算");

    Frame1.At(6000, 120, 0, 0).Caption("攻螺纹(英制螺纹换算成公制尺寸)").FontSize(kPoints);
    CalculatorRows(Frame1, Label1, label, 1680)
        .Box(Text15, "输入螺径")
        .Box(Text12, "输入螺深")
        .Box(Text7, "输入螺数")
        .Box(Text8, "1、工时K=1")
        .Box(Text3, "2、Z80钻床K=1.5.")
        .Box(Text21, "3、锥螺纹K=2.")
        .Button(Command1, "计 算");
    Text7.Text("1");

    Frame6.At(6000, 3300, 0, 0).Caption("法兰钻孔倒角攻螺纹综合工时(不含装卸工时)").FontSize(kPoints);
    CalculatorRows flange(Frame6, Label1, label, 2700);  // wide enough for the frame's caption
    // The two-line caption makes a 480 row, so the four boxes end at 2025, where the sketch room
    // begins.
    flange.Box(Text22, "输入螺孔公称直径\n  (英制螺纹换算成公制尺寸)", 2)
        .Box(Text23, "输入螺孔数")
        .Box(Text24, "Z50工时")
        .Box(Text26, "Z80工时");
    // A flange with its bolt holes, in section and from above; nothing computes with it.
    int top = flange.Skip(1020);
    // Thirteen shapes are drawn in all, with their offsets measured from the top that Skip
    // returned.
    int s = 0;
    Shape3[s++].In(Frame6).At(300, top + 390, 1500, 150);                 // flange in section
    for (int x : {420, 1560}) Shape3[s++].In(Frame6).At(x, top + 345, 120, 240);  // tapped holes
    Shape3[s++].In(Frame6).At(900, top + 240, 300, 450);                  // hub
    Shape3[s++].In(Frame6).At(2280, top, 960, 960);                       // flange from above
    Shape3[s++].In(Frame6).At(2610, top + 330, 300, 300);                 // bore
    // Each hole's centre lies 360 from the plan view's centre at (2760, top + 480); for example,
    // (2700, 60) centres at (2760, top + 120).
    for (auto [x, y] : {std::pair{2700, 60}, std::pair{2970, 150}, std::pair{3060, 420}, std::pair{2970, 690},
                        std::pair{2700, 780}, std::pair{2430, 690}, std::pair{2340, 420}})
        Shape3[s++].In(Frame6).At(x, top + y, 120, 120);                  // bolt holes on their circle
    flange.Button(Command6, "计 算");

    // Below the drilling frame, clear of it.
    Frame7.At(120, Frame3.Top() + Frame3.Height() + 120, 3600, 2280).Caption("装卸时间标准").FontSize(kPoints);

    // Set-up and finishing times by the number of hole sizes.
    准终时间.At(120, 6720, 5280, 1200).Caption("准终时间").FontSize(kPoints);
    const char* rows[3][3] = {{"简单", "20", "产品有不同尺寸加工孔≤4种"},
                              {"中等", "40", "产品有不同尺寸加工孔＞4种,≤6种"},
                              {"复杂", "60", ""}};
    int line = 0;
    for (int r = 0; r < 3; ++r) {
        // Rows are 270 apart starting at 300, and each gets a rule along its top. The rules after
        // the loop close the bottom at 300 + 3 × 270 = 1110 and split the three columns at 840 and
        // 1440.
        int y = 300 + r * 270;
        Label1[label++].In(准终时间).At(180, y + 30, 600, 240).Caption(rows[r][0]).FontSize(kPoints);
        Label1[label++].In(准终时间).At(900, y + 30, 480, 240).Caption(rows[r][1]).FontSize(kPoints);
        Label1[label++].In(准终时间).At(1500, y + 30, 3660, 240).Caption(rows[r][2]).FontSize(kPoints);
        Line1[line++].In(准终时间).From(120, y, 5160, y);
    }
    Line1[line++].In(准终时间).From(120, 1110, 5160, 1110);
    Line1[line++].In(准终时间).From(840, 300, 840, 1110);
    Line1[line++].In(准终时间).From(1440, 300, 1440, 1110);

    Label1[label++].At(5640, 7200, 5760, 240).Caption("1:材料系数：钢K=1. 铸铁：0.8.").FontSize(kPoints);
    Label1[label++].At(5640, 7470, 5760, 240).Caption("2.适用设备:Z50.").FontSize(kPoints);
    Label1[label++].At(5640, 7740, 5760, 240).Caption("3、孔口倒角0.1、锪平面有精度3、无精度2、孔口去除铁屑0.1").FontSize(kPoints);

    Command3.OnClick([this] { Command3_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
}

// Drilling n holes; the longer drill and the Z80 from the unrounded time.
void 摇臂钻床加工工时计算::Command3_Click() {
    double T = DrillingTimeFormula::RadialDrill(Number(Text9), Number(Text10));
    // Text14 and Text1 read Text11 before any reformatting, so a time of 8.4 gives 10.5 and 12.6.
    Text11.SetText(PlainText(EqualHoles(T, Number(Text13))));
    Text14.SetText(PlainText(Number(Text11) * 1.25));
    Text1.SetText(PlainText(Number(Text11) * 1.5));
    Reformat(Text14, "0.0");
    Reformat(Text11, "0.0");
    Reformat(Text1, "0.0");
}

// Enlarging: two decimals.
void 摇臂钻床加工工时计算::Command2_Click() {
    Text6.SetText(PlainText(RadialEnlargingTime(Number(Text4), Number(Text5))));
    Reformat(Text6, "0.00");
}

void 摇臂钻床加工工时计算::Command4_Click() {
    Text2.SetText(PlainText(RadialStraightReamingTime(Number(Text17), Number(Text16))));
    Reformat(Text2, "0.0");
}

void 摇臂钻床加工工时计算::Command5_Click() {
    Text20.SetText(PlainText(RadialTaperReamingTime(Number(Text18), Number(Text19))));
    Reformat(Text20, "0.0");
}

// Tapping n threads; Z80 and taper threads from the unrounded time.
void 摇臂钻床加工工时计算::Command1_Click() {
    double T = RadialTappingTime(Number(Text15), Number(Text12));
    Text8.SetText(PlainText(EqualHoles(T, Number(Text7))));
    Text3.SetText(PlainText(Number(Text8) * 1.5));
    Text21.SetText(PlainText(Number(Text8) * 2));
    Reformat(Text8, "0.0");
    Reformat(Text3, "0.0");
    Reformat(Text21, "0.0");
}

// Flange bolt holes, whole minutes; Z80 from the unrounded Z50 time.
void 摇臂钻床加工工时计算::Command6_Click() {
    Text24.SetText(PlainText(FlangeBoltHolesTime(Number(Text22), Number(Text23))));
    Text26.SetText(PlainText(Number(Text24) * 1.5));
    // A Z50 time of 13.4 gives a Z80 time of 20.1, and the two are shown as 13 and 20.
    Reformat(Text24, "0");
    Reformat(Text26, "0");
}

QV_REGISTER_WINDOW(摇臂钻床加工工时计算)

}  // namespace qv
