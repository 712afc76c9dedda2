/*
 * Lays out the three tab pages of a 60° metric thread calculator: the external thread with its GO
 * and NOT-GO ring gauges, the internal thread with its plug gauges, and the six check plugs.
 * Design builds the pages first, then wires each button and input box to its handler. Form_Load
 * fills in the start grades, positions and wires. The handlers in this file fill the best wire
 * while a pitch is typed, round the plug gauge's thread lengths, empty a page's boxes, or print
 * the window. Each page has its own pitch box, best-wire box, thread inputs, tolerance choices and
 * its own clear, compute and print buttons.
 */
#include "threads/metric_thread.h"

#include <initializer_list>
#include <string>

#include "engineering/measuring_wires.h"
#include "common/number_text.h"
#include "forms/caption_width.h"
#include "threads/thread_layout.h"

namespace qv {

namespace {

using thread_layout::Box;
using thread_layout::Note;
using thread_layout::Text;

// The window's text is 宋体 9 pt throughout: its boxes are 270 twips high.
constexpr double kPoints = 9;
// Labels whose given box holds two lines of 9 pt text with no row to spare take 8 pt.
constexpr double kSmallPoints = 8;

// Tooltip for the "选择实际三针" and "实际三针≥理论三针" labels on the external and internal pages and for the
// M-value column head of the check-plug table, so all of them show one wording.
const char* const kWireTip = "选择的实际三针直径要≥理论三针直径";
// Lead-angle note shared by the external page, the internal page and the foot of the check-plug
// page; each places it in a box tall enough for several wrapped lines.
const char* const kLeadAngleNote = "注：螺纹升角>3度时应用<多线螺纹、大螺旋角螺纹三针测量M值计算>";

}  // namespace

// The form has the same 7380 by 10800 size as SSTab1 at 0,0, so the tab control fills the window.
// The trailing 0 in Tabs marks the external page as the first one.
void 米制普通螺纹::Design() {
    Form("15.米制普通螺纹(执行GB2003标准)", 7380, 10800);
    SSTab1.At(0, 0, 7380, 10800)
        .Tabs({"外螺纹参数(米制普通螺纹)", "内螺纹参数(米制普通螺纹)", "校对螺纹塞规参数"}, 0)
        .FontSize(kPoints);
    // All three pages are built before any handler is attached, so every control a handler names
    // already exists by then.
    DesignExternalPage();
    DesignInternalPage();
    DesignCheckPlugPage();

    Command3.OnClick([this] { Command3_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    Command8.OnClick([this] { Command8_Click(); });
    // The braced list in each OnChange call names the box that handler writes: Text3 for Text4, m2
    // for m1, Text101 for Text19. tl2 and zl2 list themselves because their handlers rewrite their
    // own text.
    Text4.OnChange([this] { Text4_Change(); }, {&Text3});
    Command5.OnClick([this] { Command5_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    m1.OnChange([this] { m1_Change(); }, {&m2});
    tl2.OnChange([this] { tl2_Change(); }, {&tl2});
    zl2.OnChange([this] { zl2_Change(); }, {&zl2});
    Command6.OnClick([this] { Command6_Click(); });
    Command9.OnClick([this] { Command9_Click(); });
    Command7.OnClick([this] { Command7_Click(); });
    Text19.OnChange([this] { Text19_Change(); }, {&Text101});
}

// ---------------------------------------------------------------------------- page 0

void 米制普通螺纹::DesignExternalPage() {
    // Coordinates are in twips, relative to the container passed to In; the second argument of
    // In(SSTab1, n) selects the tab page.
    Frame1.In(SSTab1, 0).At(330, 540, 6645, 9975).Caption("可输入任意参数计算").FontSize(kPoints);

    Frame2.In(Frame1).At(210, 270, 6135, 750).Caption("三针直径计算").FontSize(kPoints);
    Note(Label1[1], Frame2, 540, 345, 780, 285, "输入螺距");
    Box(Text4, Frame2, 1320, 300, 690, 285);
    Note(Label1[3], Frame2, 2295, 360, 555, 240, "mm/牙");
    Note(Label1[2], Frame2, 3420, 345, 1095, 270, "计算理论三针");
    Box(Text3, Frame2, 4680, 315, 825, 285);

    Frame3[0].In(Frame1).At(210, 1062, 4335, 900).Caption("输入螺纹尺寸(牙形角60°)").FontSize(kPoints);
    Note(Label1[7], Frame3[0], 2610, 150, 1665, 195, "实际三针≥理论三针").Tip(kWireTip);
    // The 435-wide label wraps "公称直径M" onto two lines in a 345-high box, which is why it drops to
    // kSmallPoints.
    Note(lblMD[29], Frame3[0], 180, 360, 435, 345, "公称直径M").FontSize(kSmallPoints);
    Box(txtd, Frame3[0], 585, 405, 735, 270);
    Note(lblMD[30], Frame3[0], 1440, 360, 285, 345, "螺距").FontSize(kSmallPoints);
    Box(txte, Frame3[0], 1710, 405, 615, 270);
    Note(Label1[14], Frame3[0], 2475, 360, 645, 420, "选择实际三针").Tip(kWireTip);
    // Wire choices come from MeasuringWireItems; Form_Load preselects the same first value in all
    // three wire boxes.
    Box(txtd01, Frame3[0], 3105, 405, 1035, 300).Items(MeasuringWireItems());

    Frame4.In(Frame1).At(4680, 1080, 1680, 885).Caption("选择公差及偏差").FontSize(kPoints);
    // Combo1 lists the external grades and Combo2 the positions. Form_Load starts them at "6" and
    // "h".
    Box(Combo1, Frame4, 150, 360, 645, 360).Items(metric::ItemTexts(metric::ToleranceClassLists::ExternalGrades));
    Box(Combo2, Frame4, 900, 360, 645, 360).Items(metric::ItemTexts(metric::ToleranceClassLists::Positions));

    // Each of the three columns (大径, 中径, 小径) has one box level with its label, plus two boxes
    // stacked to its right. For 小径, mm9 and Text24 are the stacked pair and there is no box level
    // with the label.
    Frame5.In(Frame1).At(210, 2040, 6135, 1035).Caption("外螺纹参数").FontSize(kPoints);
    Note(lblMD[95], Frame5, 270, 510, 360, 210, "大径");
    Box(mm3, Frame5, 690, 480, 780);
    Box(mm4, Frame5, 1530, 255, 720);
    Box(mm5, Frame5, 1530, 570, 720);
    Note(lblMD[32], Frame5, 2340, 510, 405, 225, "中径");
    Box(mm6, Frame5, 2730, 480, 780);
    Box(mm7, Frame5, 3570, 240, 720);
    Box(mm8, Frame5, 3570, 600, 720);
    Note(lblMD[46], Frame5, 4440, 480, 465, 255, "小径");
    Box(mm9, Frame5, 4950, 240, 810);
    Box(Text24, Frame5, 4950, 600, 810);

    // Text120 is the lead-angle result, and Command4 empties it. The note beside it says when the
    // multi-start or large-helix M-value method applies instead.
    Frame6.In(Frame1).At(210, 3120, 4200, 1020).Caption("外螺纹三针测量M值").FontSize(kPoints);
    Note(lblMD[40], Frame6, 390, 330, 360, 255, "M值");
    Box(mm10, Frame6, 120, 540, 825);
    Box(mm11, Frame6, 1050, 315, 675);
    Box(mm12, Frame6, 1050, 630, 705);
    Note(lblMD[97], Frame6, 1830, 360, 945, 255, "螺纹升角°");
    Box(Text120, Frame6, 1800, 600, 735);
    Note(lblMD[98], Frame6, 2700, 210, 1455, 720, kLeadAngleNote);

    // The captions read clear first, compute next, print last. Command4, Command3 and Command8 are
    // the external page's three buttons.
    Frame3[3].In(Frame1).At(4500, 3150, 1845, 1020).Caption("命令").FontSize(kPoints);
    Command4.In(Frame3[3]).At(120, 420, 690, 315).Caption("先清除").FontSize(kPoints);
    Command3.In(Frame3[3]).At(930, 210, 690, 315).Caption("后计算").FontSize(kPoints);
    Command8.In(Frame3[3]).At(930, 600, 675, 315).Caption("再打印").FontSize(kPoints);

    // GO ring gauge: section of the ring with its blank, results, and the terms of each result.
    Frame7.In(Frame1).At(210, 4233, 6135, 2745).Caption("通端--环规参数及计算过程").FontSize(kPoints);
    // Image2 and Image3 show the same section drawing. Text17 and Text6 sit on the drawing, and
    // the other boxes and labels of the column sit to its right.
    Image2.In(Frame7).At(120, 390, 960, 2280).Image("assets/threads/metric_ring_gauge_section.svg");
    Box(Text17, Frame7, 270, 1140, 675);
    Box(Text6, Frame7, 270, 2340, 675);
    Text(lblGo[0], Frame7, 1320, 360, "大径:≥");
    Box(Text1, Frame7, 1980, 300, 825);
    Text(lblGo[1], Frame7, 1350, 810, "中径:");
    Text(lblGo[2], Frame7, 2070, 930, "+");
    Box(Text7, Frame7, 2220, 810, 645);
    Box(Text2, Frame7, 1230, 1050, 765);
    Text(lblGo[3], Frame7, 1350, 1410, "小径:");
    Text(lblGo[4], Frame7, 2070, 1560, "+");
    Box(Text8, Frame7, 2220, 1470, 645);
    Box(Text5, Frame7, 1230, 1650, 765);
    Text(lblGo[5], Frame7, 1500, 2040, "中径磨损偏差");
    Text(lblGo[6], Frame7, 1650, 2340, "+");
    Box(Text9, Frame7, 1770, 2310, 735);
    // The vertical rule at x=3000 separates the drawing column from the formula column. The three
    // horizontal rules divide the formulas into four bands: major, pitch, minor and wear.
    lnGo[0].In(Frame7).From(3000, 150, 3000, 2745);
    lnGo[1].In(Frame7).From(3000, 780, 6135, 780);
    lnGo[2].In(Frame7).From(3000, 1410, 6135, 1410);
    lnGo[3].In(Frame7).From(3000, 2100, 6135, 2100);
    // "大径" + "上偏差" + "TPL"
    Text(lblGo[7], Frame7, 3480, 210, "大径");
    Text(lblGo[8], Frame7, 4260, 210, "上偏差");
    Text(lblGo[9], Frame7, 5310, 210, "TPL");
    Text(lblGo[10], Frame7, 3120, 450, "=");
    // Text25, Text26 and Text27 are the three terms of the major-diameter sum headed 大径, 上偏差 and
    // TPL.
    Box(Text25, Frame7, 3330, 420, 645);
    Text(lblGo[11], Frame7, 4020, 480, "+");
    Box(Text26, Frame7, 4200, 420, 645);
    Text(lblGo[12], Frame7, 4980, 450, "+");
    Box(Text27, Frame7, 5190, 420, 645);
    // "中径" "+上偏差" "-ZR" "-0.5*TR"
    Text(lblGo[13], Frame7, 3360, 840, "中径");
    Text(lblGo[14], Frame7, 3960, 840, "+上偏差");
    Text(lblGo[15], Frame7, 4860, 840, "-ZR");
    Text(lblGo[16], Frame7, 5340, 840, "-0.5*TR");
    Text(lblGo[17], Frame7, 3060, 1080, "=");
    // Four terms: pitch diameter, upper deviation, ZR and 0.5*TR, matching the heads above.
    Box(Text28, Frame7, 3180, 1050, 705);
    Box(Text29, Frame7, 3930, 1050, 675);
    Box(Text30, Frame7, 4620, 1050, 645);
    Box(Text33, Frame7, 5370, 1050, 675);
    // "小径" + "上偏差" "-0.5*TR"
    Text(lblGo[18], Frame7, 3420, 1500, "小径");
    Text(lblGo[19], Frame7, 4140, 1500, "上偏差");
    Text(lblGo[20], Frame7, 3090, 1710, "=");
    Box(Text34, Frame7, 3180, 1680, 705);
    Text(lblGo[21], Frame7, 3960, 1740, "+");
    Box(Text35, Frame7, 4110, 1710, 645);
    Text(lblGo[22], Frame7, 4740, 1710, "-0.5*TR");
    Box(Text36, Frame7, 5370, 1680, 645);
    // "WGO" + "0.5*TR"
    Text(lblGo[23], Frame7, 3720, 2160, "WGO");
    Text(lblGo[24], Frame7, 4500, 2160, "0.5*TR");
    Text(lblGo[25], Frame7, 3300, 2400, "=");
    // Text37 and Text38 are the WGO and 0.5*TR terms of the wear size.
    Box(Text37, Frame7, 3570, 2370, 645);
    Text(lblGo[26], Frame7, 4320, 2400, "+");
    Box(Text38, Frame7, 4470, 2370, 645);

    // NOT-GO ring gauge.
    Frame8.In(Frame1).At(210, 7080, 6135, 2745).Caption("止端--螺纹环规及计算过程").FontSize(kPoints);
    Image3.In(Frame8).At(120, 390, 960, 2280).Image("assets/threads/metric_ring_gauge_section.svg");
    Box(Text18, Frame8, 270, 1140, 675);
    Box(Text13, Frame8, 270, 2340, 675);
    Text(lblNotGo[0], Frame8, 1320, 360, "大径:≥");
    Box(Text16, Frame8, 1980, 300, 825);
    Text(lblNotGo[1], Frame8, 1350, 810, "中径:");
    Text(lblNotGo[2], Frame8, 2070, 930, "+");
    Box(Text12, Frame8, 2220, 810, 645);
    Box(Text15, Frame8, 1230, 1050, 765);
    Text(lblNotGo[3], Frame8, 1350, 1410, "小径:");
    Text(lblNotGo[4], Frame8, 2070, 1560, "+");
    Box(Text11, Frame8, 2220, 1470, 645);
    Box(Text14, Frame8, 1230, 1650, 765);
    Text(lblNotGo[5], Frame8, 1500, 2040, "中径磨损偏差");
    Text(lblNotGo[6], Frame8, 1560, 2370, "+");
    Box(Text10, Frame8, 1710, 2310, 795);
    // Only two horizontal rules here, because the NOT-GO minor-diameter formula runs over two text
    // lines (1500 to 2220) and reaches the frame's foot.
    lnNotGo[0].In(Frame8).From(3000, 150, 3000, 2745);
    lnNotGo[1].In(Frame8).From(3000, 750, 6135, 750);
    lnNotGo[2].In(Frame8).From(3000, 1380, 6135, 1380);
    // "大径" "+上偏差" "+TPL" "-减少量"
    Text(lblNotGo[7], Frame8, 3420, 180, "大径");
    Text(lblNotGo[8], Frame8, 3990, 180, "+上偏差");
    Text(lblNotGo[9], Frame8, 4830, 180, "+TPL");
    Text(lblNotGo[10], Frame8, 5340, 180, "-减少量");
    Text(lblNotGo[11], Frame8, 3120, 450, "=");
    Box(Text40, Frame8, 3210, 390, 705);
    Box(Text41, Frame8, 3930, 390, 675);
    Box(Text42, Frame8, 4650, 390, 645);
    // cc holds the "-减少量" term, the fourth summand of the NOT-GO major diameter.
    Box(cc, Frame8, 5340, 390, 645);
    // "中径" "+上偏差" "-公差" "-TR"
    Text(lblNotGo[12], Frame8, 3420, 840, "中径");
    Text(lblNotGo[13], Frame8, 4020, 840, "+上偏差");
    Text(lblNotGo[14], Frame8, 4860, 840, "-公差");
    Text(lblNotGo[15], Frame8, 5580, 840, "-TR");
    Text(lblNotGo[16], Frame8, 3120, 1080, "=");
    Box(Text44, Frame8, 3240, 1050, 705);
    Box(Text45, Frame8, 3960, 1050, 675);
    Box(Text46, Frame8, 4680, 1050, 705);
    Box(Text47, Frame8, 5400, 1050, 645);
    // "中径" "上偏差" "-公差", then "-1.5*TR" "-2*F1": the minor diameter
    Text(lblNotGo[17], Frame8, 3570, 1500, "中径");
    Text(lblNotGo[18], Frame8, 4380, 1500, "上偏差");
    Text(lblNotGo[19], Frame8, 5220, 1500, "-公差");
    Text(lblNotGo[20], Frame8, 3150, 1710, "=");
    // Text48 to Text50 take the first three terms. The sum continues on the next line with Text51
    // (1.5*TR) and Text69 (2*F1).
    Box(Text48, Frame8, 3300, 1710, 795);
    Box(Text49, Frame8, 4200, 1710, 795);
    Box(Text50, Frame8, 5220, 1710, 765);
    Text(lblNotGo[21], Frame8, 3270, 2220, "-1.5*TR");
    Box(Text51, Frame8, 3960, 2190, 645);
    Text(lblNotGo[22], Frame8, 4740, 2220, "-2*F1");
    Box(Text69, Frame8, 5250, 2190, 645);
}

// ---------------------------------------------------------------------------- page 1

void 米制普通螺纹::DesignInternalPage() {
    // The internal page, laid out like page 0 but with its own controls. Its clear, compute and
    // print buttons are Command5, Command1 and Command2.
    Frame13.In(SSTab1, 1).At(330, 540, 6855, 10035).Caption("可输入任意参数计算").FontSize(kPoints);

    Frame14.In(Frame13).At(390, 300, 3525, 750).Caption("三针直径计算").FontSize(kPoints);
    Text(Label1[4], Frame14, 90, 345, "输入螺距");
    Box(m1, Frame14, 855, 300, 600, 285);
    Text(Label1[5], Frame14, 1485, 345, "mm/牙");
    Note(Label1[6], Frame14, 2010, 255, 570, 420, "计算理论三针");
    Box(m2, Frame14, 2610, 300, 825, 285);

    // The lead angle and its note sit directly in Frame13, to the right of the best-wire frame,
    // not inside a frame of their own.
    Note(lblMD[100], Frame13, 4110, 390, 915, 255, "螺纹升角°");
    Box(Text71, Frame13, 4110, 630, 735, 315);
    Note(lblInt[0], Frame13, 5055, 330, 1740, 810, kLeadAngleNote);

    Frame3[1].In(Frame13).At(360, 1155, 4140, 960).Caption("输入螺纹尺寸(牙形角60°)").FontSize(kPoints);
    Note(Label1[10], Frame3[1], 2400, 195, 1665, 195, "实际三针≥理论三针").Tip(kWireTip);
    Note(lblMD[35], Frame3[1], 150, 480, 435, 345, "公称直径").FontSize(kSmallPoints);
    Box(txta, Frame3[1], 690, 525, 645);
    Note(lblMD[36], Frame3[1], 1380, 555, 390, 255, "螺距");
    Box(txtb, Frame3[1], 1770, 525, 570);
    Note(Label1[11], Frame3[1], 2430, 450, 570, 420, "选择实际三针").Tip(kWireTip);
    Box(txtd02, Frame3[1], 3030, 525, 1035, 300).Items(MeasuringWireItems());

    Frame15.In(Frame13).At(4605, 1185, 1920, 915).Caption("选择公差级别").FontSize(kPoints);
    Box(Combo4, Frame15, 180, 330, 645, 360).Items(metric::ItemTexts(metric::ToleranceClassLists::InternalGrades));
    // OpH starts checked, so H is the position shown until G is picked. Combo4 starts at "6" from
    // Form_Load.
    OpH.In(Frame15).At(960, 360, 375, 285).Caption("H").FontSize(kPoints).Checked();
    OpG.In(Frame15).At(1410, 360, 375, 285).Caption("G").FontSize(kPoints);

    Frame16.In(Frame13).At(360, 2175, 4935, 1125).Caption("内螺纹参数").FontSize(kPoints);
    Text(lblInt[1], Frame16, 210, 285, "大径D:≥");
    Text(lblInt[2], Frame16, 1200, 255, "中径D2");
    Text(lblInt[3], Frame16, 3090, 285, "小径");
    Box(m6, Frame16, 210, 540, 780);
    Box(m7, Frame16, 1200, 510, 735);
    // m30 and EI00 stack at tops 330 and 660 beside the pitch-diameter box m7, as m10 and EI1 do
    // beside m9.
    Box(m30, Frame16, 2025, 330, 780);
    Box(EI00, Frame16, 2010, 660, 810);
    Box(m9, Frame16, 3090, 540, 735);
    Box(m10, Frame16, 3930, 330, 780);
    Box(EI1, Frame16, 3930, 660, 780);

    Frame3[5].In(Frame13).At(5325, 2175, 1215, 2085).Caption("命令").FontSize(kPoints);
    Command5.In(Frame3[5]).At(240, 360, 735, 375).Caption("先清除").FontSize(kPoints);
    Command1.In(Frame3[5]).At(240, 900, 735, 375).Caption("后计算").FontSize(kPoints);
    Command2.In(Frame3[5]).At(240, 1440, 735, 375).Caption("再打印").FontSize(kPoints);

    Frame17.In(Frame13).At(360, 3405, 4950, 840).Caption("攻丝要素").FontSize(kPoints);
    Note(lblInt[4], Frame17, 90, 300, 390, 420, "底孔直径");
    Box(m11, Frame17, 495, 360, 525);
    Note(lblInt[5], Frame17, 1035, 300, 390, 420, "底孔深度");
    Box(m12, Frame17, 1440, 360, 540);
    Note(lblInt[6], Frame17, 2025, 300, 390, 420, "螺孔深度");
    Box(m13, Frame17, 2430, 360, 525);
    Note(lblInt[7], Frame17, 2970, 300, 390, 420, "牙形高度");
    Box(m14, Frame17, 3375, 360, 600);
    Note(lblInt[8], Frame17, 3975, 300, 390, 420, "刀尖宽度");
    Box(m15, Frame17, 4380, 360, 480);

    // The plug-gauge frame: the sketch with its dimension boxes, then rows of results (GO left,
    // NOT-GO right) and the four sums spelled out term by term.
    Frame18.In(Frame13).At(390, 4350, 6195, 5520).Caption("螺纹规参数").FontSize(kPoints);
    // The sketch spans the full width of Frame18. The boxes placed later with tops from 240 to
    // 1410 sit over it as dimension values.
    imgPlugGauge.In(Frame18).At(0, 240, 6195, 1620).Image("assets/threads/metric_plug_gauge.svg");
    Text(lblInt[9], Frame18, 195, 600, "大径");
    Text(lblInt[10], Frame18, 4695, 600, "大径");
    Text(lblInt[11], Frame18, 180, 1560, "螺通规");
    Text(lblInt[12], Frame18, 5010, 1530, "螺止规");
    // rule counts the Line controls as they are placed. The seven horizontal rules take lnInt[0]
    // to [6], and the vertical one takes lnInt[7].
    int rule = 0;
    for (int y : {1860, 2430, 2850, 3360, 3900, 4440, 4980}) lnInt[rule++].In(Frame18).From(0, y, 6195, y);
    // The vertical rule runs only from 1860 to 3360, so it splits just the three two-sided rows
    // (中径, 三针M值, 磨损尺寸) into GO on the left and NOT-GO on the right. The formula rows below run the
    // full width.
    lnInt[rule++].In(Frame18).From(2970, 1860, 2970, 3360);
    Text(lblInt[13], Frame18, 180, 2040, "中径");
    Text(lblInt[14], Frame18, 3195, 2055, "中径");
    Text(lblInt[15], Frame18, 180, 2550, "三针M值");
    Text(lblInt[16], Frame18, 3195, 2550, "三针M值");
    Note(lblInt[17], Frame18, 180, 2940, 450, 405, "磨损尺寸");
    Text(lblInt[18], Frame18, 1380, 3030, "小径:≤");
    Note(lblInt[19], Frame18, 3240, 2910, 450, 405, "磨损尺寸");
    Text(lblInt[20], Frame18, 4545, 3000, "小径:≤");
    // "通规大径=D" "+EI" "+ZPL" "+TPL"
    Note(lblInt[21], Frame18, 90, 3510, 540, 375, "通规大径=D");
    Text(lblInt[22], Frame18, 1395, 3570, "+EI");
    Text(lblInt[23], Frame18, 2535, 3570, "+ZPL");
    Text(lblInt[24], Frame18, 3855, 3570, "+TPL");
    // "通规中径=D2" "+EI" "+ZPL" "+0.5*TPL"
    Note(lblInt[25], Frame18, 90, 3990, 510, 375, "通规中径=D2").FontSize(kSmallPoints);
    Text(lblInt[26], Frame18, 1395, 4050, "+EI");
    Text(lblInt[27], Frame18, 2535, 4050, "+ZPL");
    Text(lblInt[28], Frame18, 3765, 4050, "+0.5*TPL");
    // "止规大径=D2" "+EI" "+TD2" "+1.5*TPL" "+2*F1"
    Note(lblInt[29], Frame18, 90, 4560, 510, 375, "止规大径=D2").FontSize(kSmallPoints);
    Text(lblInt[30], Frame18, 1395, 4620, "+EI");
    Text(lblInt[31], Frame18, 2415, 4620, "+TD2");
    Text(lblInt[32], Frame18, 3495, 4620, "+1.5*TPL");
    Text(lblInt[33], Frame18, 4905, 4620, "+2*F1");
    // "止规中径=D2" "+EI" "+TD2" "+TPL"
    Note(lblInt[34], Frame18, 90, 5040, 540, 375, "止规中径=D2");
    Text(lblInt[35], Frame18, 1395, 5130, "+EI");
    Text(lblInt[36], Frame18, 2415, 5130, "+TD2");
    Text(lblInt[37], Frame18, 3855, 5130, "+TPL");
    Box(l, Frame18, 2550, 240, 645);
    Box(m16, Frame18, 75, 825, 765);
    Box(dd1, Frame18, 2610, 780, 645);
    Box(m23, Frame18, 4425, 870, 765);
    Box(m17, Frame18, 960, 960, 645);
    Box(m24, Frame18, 5325, 1005, 645);
    // tl2 and zl2 hold the thread lengths of the plug gauge's GO and NOT-GO ends. Their change
    // handlers round them to whole millimetres.
    Box(tl2, Frame18, 2040, 1410, 645);
    Box(zl2, Frame18, 3270, 1410, 645);
    Box(m18, Frame18, 630, 2010, 765);
    Box(m25, Frame18, 3600, 2010, 765);
    Box(m19, Frame18, 1560, 2100, 645);
    Box(m26, Frame18, 4620, 2100, 645);
    Box(m20, Frame18, 870, 2490, 765);
    Box(m27, Frame18, 3900, 2490, 765);
    Box(m22, Frame18, 2070, 2940, 765);
    Box(m28, Frame18, 3690, 2955, 765);
    Box(m29, Frame18, 5250, 2955, 765);
    Box(m21, Frame18, 630, 3000, 765);
    Box(Text65, Frame18, 630, 3540, 645);
    Box(Text66, Frame18, 1710, 3540, 645);
    Box(Text67, Frame18, 2940, 3540, 645);
    Box(Text68, Frame18, 4260, 3540, 645);
    Box(Text64, Frame18, 600, 4020, 645);
    Box(Text58, Frame18, 1710, 4020, 645);
    Box(Text57, Frame18, 2940, 4020, 645);
    Box(Text56, Frame18, 4530, 4020, 645);
    // The NOT-GO major row has five boxes, one for the leading D2 and one for each of its four
    // terms. The other formula rows have four.
    Box(Text63, Frame18, 600, 4590, 645);
    Box(Text62, Frame18, 1710, 4590, 645);
    Box(Text61, Frame18, 2820, 4590, 645);
    Box(Text60, Frame18, 4260, 4590, 645);
    Box(Text59, Frame18, 5400, 4590, 645);
    Box(Text53, Frame18, 1710, 5070, 645);
    Box(Text54, Frame18, 2820, 5070, 645);
    Box(Text55, Frame18, 4260, 5070, 645);
    // Text52 is the leftmost box of the last row, although it is placed after Text53 to Text55.
    Box(Text52, Frame18, 630, 5100, 645);
}

// ---------------------------------------------------------------------------- page 2

void 米制普通螺纹::DesignCheckPlugPage() {
    // The check-plug page. Its clear, compute and print buttons are Command9, Command6 and
    // Command7.
    Frame9.In(SSTab1, 2).At(300, 480, 6525, 7785).Caption("可输入任意参数计算").FontSize(kPoints);

    Frame10.In(Frame9).At(270, 300, 5895, 750).Caption("三针直径计算").FontSize(kPoints);
    Note(Label1[8], Frame10, 540, 360, 825, 240, "输入螺距");
    Box(Text19, Frame10, 1350, 315, 690, 285);
    Note(Label1[0], Frame10, 2205, 360, 735, 240, "mm/牙");
    Note(Label1[9], Frame10, 3330, 360, 1230, 225, "计算理论三针");
    Box(Text101, Frame10, 4635, 315, 825, 285);

    Frame3[2].In(Frame9).At(270, 1110, 5895, 870).Caption("输入螺纹尺寸(牙形角60°)").FontSize(kPoints);
    Note(lblMD[45], Frame3[2], 270, 420, 780, 240, "公称直径");
    Box(txtZ, Frame3[2], 1080, 390, 675);
    Note(lblMD[41], Frame3[2], 2070, 420, 405, 255, "螺距");
    Box(txtX, Frame3[2], 2520, 390, 585);
    Note(Label1[12], Frame3[2], 3270, 420, 1095, 195, "选择实际三针");
    Box(txtd03, Frame3[2], 4470, 360, 1215, 300).Items(MeasuringWireItems());

    Frame12.In(Frame9).At(270, 2040, 2250, 735).Caption("选择公差级别").FontSize(kPoints);
    // Combo5 lists the check-plug grades and Combo3 the positions. Form_Load starts them at "4"
    // and "h".
    Box(Combo5, Frame12, 240, 240, 795, 360).Items(metric::ItemTexts(metric::ToleranceClassLists::CheckPlugGrades));
    Box(Combo3, Frame12, 1260, 240, 735, 360).Items(metric::ItemTexts(metric::ToleranceClassLists::Positions));

    Frame3[4].In(Frame9).At(2700, 2010, 3465, 780).Caption("命令").FontSize(kPoints);
    Command9.In(Frame3[4]).At(450, 300, 675, 315).Caption("先清除").FontSize(kPoints);
    Command6.In(Frame3[4]).At(1440, 300, 735, 315).Caption("后计算").FontSize(kPoints);
    Command7.In(Frame3[4]).At(2460, 300, 675, 315).Caption("再打印").FontSize(kPoints);

    // The table of the six check plugs: a grid of lines, column heads, one row per plug.
    Frame11.In(Frame9).At(270, 2790, 5910, 4695).FontSize(kPoints);
    // line counts the Line controls placed in the table grid: four vertical rules, six horizontal
    // ones and one diagonal, which is eleven in all, lnPlug[0] to [10].
    int line = 0;
    // The rule at x=2400 starts at 120 instead of 90, so it stops short of the frame's top edge.
    for (int x : {1125, 2400, 3540, 4860}) lnPlug[line++].In(Frame11).From(x, x == 2400 ? 120 : 90, x, 4695);
    for (int y : {855, 1485, 2115, 2745, 3375, 4005}) lnPlug[line++].In(Frame11).From(0, y, 5895, y);
    // The diagonal crosses the top-left header cell, with "参数" above it and "代号" below, as a split
    // column and row head.
    lnPlug[line++].In(Frame11).From(0, 90, 1125, 855);
    Note(lblPlug[0], Frame11, 630, 180, 435, 255, "参数");
    Note(lblPlug[1], Frame11, 90, 540, 435, 255, "代号");
    Note(lblPlug[2], Frame11, 1440, 360, 615, 285, "大 径");
    Note(lblPlug[3], Frame11, 2460, 270, 285, 420, "中径");
    Note(lblPlug[4], Frame11, 2760, 270, 165, 210, "0");
    Box(Text32, Frame11, 2700, 495, 705);
    Note(lblPlug[5], Frame11, 3600, 180, 555, 600, "选用实际三针  M值").Tip(kWireTip);
    Note(lblPlug[6], Frame11, 4185, 315, 165, 210, "0");
    Box(Text39, Frame11, 4080, 495, 765);
    Note(lblPlug[7], Frame11, 5040, 405, 735, 285, "小径≤");

    // A PlugRow holds references to existing boxes, so the loop positions the window's own
    // controls instead of copies. Each row needs its own tops because the six rows are not evenly
    // spaced.
    struct PlugRow {
        const char* caption;
        int labelTop;
        TextBox& major;
        int majorTop;
        int zeroLeft, zeroTop;
        TextBox& lower;
        int lowerTop;
        TextBox& pitch;
        int pitchTop;
        TextBox& m;
        TextBox& minor;
        int mTop;  // the M and minor boxes share their top
    };
    // One entry per check plug in table order: TT, TZ, TS, ZT, ZZ, ZS. Each entry gives its
    // caption, the boxes for major, lower, pitch, M and minor, and their tops.
    const PlugRow rows[] = {
        {"校通-通    TT", 990, tt1, 1050, 1635, 930, Text20, 1110, tt2, 1020, tt22, tt3, 1020},
        {"校通-止    TZ", 1635, tz1, 1680, 1620, 1560, Text31, 1758, tz2, 1650, tz22, tz3, 1650},
        {"校通-损    TS", 2235, ts1, 2265, 1590, 2190, Text43, 2406, ts2, 2280, ts22, ts3, 2265},
        {"校止-通    ZT", 2895, zt1, 2940, 1605, 2850, Text21, 3054, zt2, 2910, zt22, zt3, 2910},
        {"校止-止    ZZ", 3495, zz1, 3540, 1605, 3480, Text22, 3702, zz2, 3540, zz22, zz3, 3525},
        {"校止-损    ZS", 4140, zs1, 4200, 1605, 4170, Text23, 4350, zs2, 4170, zs22, zs3, 4185},
    };
    // The table head uses lblPlug[0] to [7]. Each row then takes two labels, its caption and its
    // "0", so TT takes lblPlug[8] and [9], and ZS takes [18] and [19].
    int label = 8;
    for (const PlugRow& row : rows) {
        Note(lblPlug[label++], Frame11, 135, row.labelTop, 915, 420, row.caption);
        // Only the ZS major box is 720 wide; the other five are 750.
        Box(row.major, Frame11, 900, row.majorTop, &row.major == &zs1 ? 720 : 750, 285);
        Note(lblPlug[label++], Frame11, row.zeroLeft, row.zeroTop, 165, 210, "0");
        Box(row.lower, Frame11, 1710, row.lowerTop, 630);
        Box(row.pitch, Frame11, 2520, row.pitchTop, 900, 285);
        Box(row.m, Frame11, 3780, row.mTop, 900, 285);
        Box(row.minor, Frame11, 5040, row.mTop, 690, 285);
    }

    // These controls sit directly on tab page 2 below Frame9, which ends at 480+7785=8265, so they
    // are not inside any frame.
    lblMD[102].In(SSTab1, 2).At(330, 8490, 915, 255).Caption("螺纹升角°").FontSize(kPoints);
    Text70.In(SSTab1, 2).At(270, 8820, 735, 315).FontSize(kPoints);
    lblMD[101].In(SSTab1, 2).At(1140, 8550, 1455, 720).Caption(kLeadAngleNote).FontSize(kPoints);
    // The note pairs pitch-diameter tolerance grades with major-diameter grades for the check
    // plugs.
    lblMD[96].In(SSTab1, 2).At(2700, 8400, 1845, 1095)
        .Caption("   中径公差3、4对应大径4;中径公差5、6、7对应大径6;中径公差8、9对应大径8.")
        .FontSize(kPoints);
    // The standard's formula of the pitch-diameter tolerance and its words on d, the step mean.
    Image5.In(SSTab1, 2).At(240, 9510, 3015, 1035).Image("assets/threads/metric_checkplug_td2_formula.svg");
    // Image1 and Image5 are two picture controls placed next to each other under the lead-angle
    // row.
    Image1.In(SSTab1, 2).At(3270, 9540, 3705, 405).Image("assets/threads/metric_checkplug_step_mean.svg");
    lblMD[31].In(SSTab1, 2).At(3300, 9990, 3645, 615)
        .Caption("  我软件是按国标做的，而老外螺纹软件d值选的是公称直径，所以用我软件计算结果与老外有误差，误差在0.01左右.")
        .FontSize(kPoints);
}

// ---------------------------------------------------------------------------- the window

// Start values: grade and position of each page, and the smallest wire everywhere.
void 米制普通螺纹::Form_Load() {
    Combo1.SetText("6");
    Combo2.SetText("h");
    Combo5.SetText("4");
    Combo3.SetText("h");
    Combo4.SetText("6");
    txtd02.SetText("0.118");
    txtd01.SetText("0.118");
    txtd03.SetText("0.118");
}

// The best wire of a 60° thread while its pitch is typed. A pitch of 0 has no wire: the box is
// emptied, as for a text that is not a number.
void 米制普通螺纹::ShowBestWire(const Control& pitchBox, Control& resultBox, std::string_view pattern) {
    // StrictNumber turns the typed text into the pitch. Only exactly 0 takes the empty branch; a
    // negative pitch goes on to BestWire.
    double P = StrictNumber(pitchBox.GetText());
    if (P == 0) {
        resultBox.SetText("");
        return;
    }
    // The box is written twice. The second write rounds the first write's unrounded text with
    // pattern, so the box ends with the rounded value.
    resultBox.SetText(PlainText(BestWire(P)));
    resultBox.SetText(FormatText(resultBox.GetText(), pattern));
}

// The external page shows the best wire to four places. The internal and check-plug pages show
// three.
void 米制普通螺纹::Text4_Change() { ShowBestWire(Text4, Text3, "0.0000"); }
void 米制普通螺纹::m1_Change() { ShowBestWire(m1, m2, "0.000"); }
void 米制普通螺纹::Text19_Change() { ShowBestWire(Text19, Text101, "0.000"); }

// The thread lengths of the plug gauge's ends show whole millimetres, however they are written.
void 米制普通螺纹::tl2_Change() { tl2.SetText(FormatText(tl2.GetText(), "0")); }
// The handler writes back into the box that fired it, which is why Design lists zl2 itself as the
// box it changes. tl2 works the same way.
void 米制普通螺纹::zl2_Change() { zl2.SetText(FormatText(zl2.GetText(), "0")); }

namespace {
// Every pointer in the list must be valid. An empty list leaves everything unchanged.
void Clear(std::initializer_list<Control*> boxes) {
    for (Control* box : boxes) box->SetText("");
}
}  // namespace

// External page: the inputs, every result, ring-gauge and blank box, and the four deviation
// boxes of the check-plug table; grade, position, wire and the best-wire frame stay.
void 米制普通螺纹::Command4_Click() {
    // Text18 and Text40 are also emptied by Command9, so either clear button empties them. The
    // check-plug rows' own boxes (tt1 and so on) stay.
    Clear({&txtd, &txte, &mm3, &mm4, &mm5, &mm6, &mm7, &mm8, &mm9, &mm10, &mm11, &mm12,
           &Text1, &Text2, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12,
           &Text13, &Text14, &Text15, &Text16, &Text17, &Text18,
           &Text24, &Text25, &Text26, &Text27, &Text28, &Text29, &Text30, &Text31, &Text32,
           &Text33, &Text34, &Text35, &Text36, &Text37, &Text38, &Text39, &Text40, &Text41,
           &Text42, &Text43, &Text44, &Text45, &Text46, &Text47, &Text48, &Text49, &Text50,
           &Text51, &cc, &Text69, &Text120});
}

// Internal page: every result and gauge box; the inputs, the grade, the position and the
// best-wire frame stay.
void 米制普通螺纹::Command5_Click() {
    // The lead angle Text71 is emptied here, but txta, txtb, m1 and m2 are kept so the same thread
    // can be computed again.
    Clear({&m6, &m7, &m9, &m10, &m11, &m12, &m13, &m14, &m15, &m16, &m17, &m18, &m19, &m20,
           &m21, &m22, &m23, &m24, &m25, &m26, &m27, &m28, &m29, &m30, &EI00, &EI1, &l, &dd1,
           &tl2, &zl2, &Text52, &Text53, &Text54, &Text55, &Text56, &Text57, &Text58, &Text59,
           &Text60, &Text61, &Text62, &Text63, &Text64, &Text65, &Text66, &Text67, &Text68,
           &Text71});
}

// Check-plug page: the table and, on the external page, the NOT-GO ring's blank diameter and
// major-diameter term; the lead angle, the inputs and the best-wire frame stay.
void 米制普通螺纹::Command9_Click() {
    // The check-plug page's lead angle Text70 is not in the list, so it keeps its last value after
    // clearing.
    Clear({&tt1, &tt2, &tt3, &tt22, &tz1, &tz2, &tz3, &tz22, &ts1, &ts2, &ts3, &ts22,
           &zt1, &zt2, &zt3, &zt22, &zz1, &zz2, &zz3, &zz22, &zs1, &zs2, &zs3, &zs22,
           &Text20, &Text21, &Text22, &Text23, &Text31, &Text32, &Text39, &Text43, &Text18, &Text40});
}

// All three print buttons call the same PrintForm, so each prints the whole window whichever page
// it is on.
void 米制普通螺纹::Command8_Click() { PrintForm(); }
void 米制普通螺纹::Command2_Click() { PrintForm(); }
void 米制普通螺纹::Command7_Click() { PrintForm(); }

// Registers the window class through the QV_REGISTER_WINDOW macro.
QV_REGISTER_WINDOW(米制普通螺纹)

}  // namespace qv
