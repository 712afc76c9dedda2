/*
 * Lays out the two pages of the metric trapezoidal thread window, one for the external thread and
 * its ring gauges and one for the internal thread and its plug gauges, and handles the window's
 * small events. Design builds the tab control, has each page placed through the thread_layout
 * helpers, then attaches the click and change handlers. The gauge and profile sketches are drawn
 * as runs of lines by a Pen, and each sketch fills its own line array from element 0. Form_Load
 * sets the default wire and start count. The change handlers show the best wire of the 30° profile
 * or show boxes with two decimals, the "先清除" buttons empty the computed boxes, and the "后打印"
 * buttons print the form.
 */
#include "threads/trapezoidal_thread.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "engineering/measuring_wires.h"
#include "engineering/trapezoidal_tables.h"
#include "forms/box_text.h"
#include "forms/caption_width.h"
#include "threads/thread_layout.h"

namespace qv {

namespace {

using thread_layout::Box;
using thread_layout::Note;
using thread_layout::Text;

// The window's text is 宋体 9 pt throughout: its boxes are 270 twips high.
constexpr double kPoints = 9;

// The tooltip of the labels beside each wire drop-down on both pages.
const char* const kWireTip = "选择的实际三针直径要≥理论三针直径";
// Captions of the option pairs in Frame12 on page 0 and in Frame11 on page 1, in that order, with
// the plain option checked at layout.
const char* const kPlainWire = "不考虑螺纹升角的三针M值";
const char* const kLeadAngleWire = "考虑螺纹升角的三针M值(在螺纹升角>3度时启用大螺旋角三针测量的方法)";
// Items of the start drop-downs Combo1 and Combo2; Form_Load picks "1".
const std::vector<std::string> kStarts{"1", "2", "3", "4", "5"};

// Draws lines one after another into a control array, from its next free element.
class Pen {
public:
    // The array and frame are held by reference, so they must outlive the pen. A new pen starts at
    // element 0, which is why each sketch uses a separate array (lnGo, lnNotGo, lnTooth, lnPlug);
    // a second pen on the same array would place its lines over the first pen's.
    Pen(ControlArray<Line>& lines, Control& frame) : lines_(lines), frame_(frame) {}
    // Each call takes the next array element, so Rect uses four, Hatch one per stripe and Teeth
    // four per pitch.
    void operator()(int x1, int y1, int x2, int y2) { lines_[next_++].In(frame_).From(x1, y1, x2, y2); }
    // A rectangle's four sides.
    void Rect(int x1, int y1, int x2, int y2) {
        (*this)(x1, y1, x2, y1);
        (*this)(x2, y1, x2, y2);
        (*this)(x2, y2, x1, y2);
        (*this)(x1, y2, x1, y1);
    }
    // 45° hatching inside a rectangle, lines `step` apart.
    void Hatch(int x1, int y1, int x2, int y2, int step) {
        // Stripes rise at 45° from the bottom edge, starting at s and ending h to the right. For
        // the ring walls (150..990 by 420..1140, step 150), h is 720 and s runs from −420 to 930,
        // giving ten stripes; s = x1 − h would only touch the corner, so the loop starts one step
        // later.
        int h = y2 - y1;
        for (int s = x1 - h + step; s < x2; s += step) {
            int ax = s, ay = y2, bx = s + h, by = y1;
            // A stripe that starts left of the rectangle is slid up its own line to the left side;
            // one that ends past the right side is slid back down. So s = −420 becomes
            // (150,570)–(300,420), and s = 930 becomes (930,1140)–(990,1080).
            if (ax < x1) { ay -= x1 - ax; ax = x1; }
            if (bx > x2) { by += bx - x2; bx = x2; }
            (*this)(ax, ay, bx, by);
        }
    }
    // A thread's teeth along a horizontal edge at y, from x1 to x2: crest flats and flanks,
    // teeth pointing up (depth < 0) or down (depth > 0).
    void Teeth(int x1, int x2, int y, int depth, int pitch) {
        // Integer quarter pitch: the upward flank, crest flat and downward flank take one quarter
        // each, and the last flat takes the rest. With pitch 168, q is 42; with pitch 150, q is 37
        // and the last flat is 39.
        int q = pitch / 4;
        // Only whole pitches are drawn. The ring wall's 840 span holds exactly 5 teeth of 168, and
        // the plug's 1200 span holds 8 teeth of 150; any remainder stays flat.
        for (int x = x1; x + pitch <= x2; x += pitch) {
            (*this)(x, y, x + q, y + depth);
            (*this)(x + q, y + depth, x + 2 * q, y + depth);
            (*this)(x + 2 * q, y + depth, x + 3 * q, y);
            (*this)(x + 3 * q, y, x + pitch, y);
        }
    }

private:
    ControlArray<Line>& lines_;
    Control& frame_;
    // The number of elements used so far, which is also the index of the next line.
    int next_ = 0;
};

// Section of a thread ring gauge: the two walls, hatched, with the thread on the bore and the
// axis between them.
void DrawRingSection(Pen& pen) {
    // The upper wall spans 420..1140 and the lower wall 1860..2580, so the axis at 1500 lies
    // midway between the bores. Each wall takes 4 + 10 + 20 lines.
    pen.Rect(150, 420, 990, 1140);
    pen.Hatch(150, 420, 990, 1140, 150);
    // Teeth sit on each wall's bore edge and point toward the axis: down from the upper wall
    // (depth 120), up from the lower wall (depth −120).
    pen.Teeth(150, 990, 1140, 120, 168);
    pen.Rect(150, 1860, 990, 2580);
    pen.Hatch(150, 1860, 990, 2580, 150);
    pen.Teeth(150, 990, 1860, -120, 168);
    // The axis is dashed with 90-long dashes and 60-long gaps; seven dashes from x 60 to 1100.
    // With the walls, the section uses 75 elements.
    for (int x = 60; x < 1080; x += 150) pen(x, 1500, x + 90, 1500);
}

// A thread plug gauge seen from the side: the threaded end between threadLeft and threadRight,
// the handle between handleLeft and handleRight, the axis through both.
void DrawPlug(Pen& pen, int threadLeft, int threadRight, int handleLeft, int handleRight) {
    // Both threaded edges point away from the axis, and the axis at 810 lies midway between the
    // crests at 420 and 1200.
    const int top = 420, bottom = 1200, axis = 810;
    pen.Teeth(threadLeft, threadRight, top, -90, 150);
    pen.Teeth(threadLeft, threadRight, bottom, 90, 150);
    pen(threadLeft, top, threadLeft, bottom);
    pen(threadRight, top, threadRight, bottom);
    // The handle spans 570..1050, narrower than the thread and also centred on 810.
    pen.Rect(handleLeft, 570, handleRight, 1050);
    // The dashed axis runs 90 past the outer end of thread or handle on each side. For both plugs
    // this gives 13 dashes, so each plug uses 64 + 2 + 4 + 13 = 83 elements.
    int lo = std::min(threadLeft, handleLeft) - 90, hi = std::max(threadRight, handleRight) + 90;
    for (int x = lo; x < hi; x += 150) pen(x, axis, x + 90, axis);
}

}  // namespace

// The pages are laid out before any handler is attached.
void 米制梯形螺纹::Design() {
    Form("19.米制梯形螺纹(执行GB2005标准)-可输入任意参数计算", 9375, 10170);
    SSTab1.At(0, 0, 9375, 10170)
        .Tabs({"外螺纹参数(梯形螺纹牙形角30°)", "内螺纹参数(梯形螺纹牙形角30°)"}, 0)
        .FontSize(kPoints);
    DesignExternalPage();
    DesignInternalPage();

    Command5.OnClick([this] { Command5_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    // Text15 and Text18 pass the box their handler writes (Text16, Text17) as the second argument,
    // while the other change handlers pass their own box.
    Text15.OnChange([this] { Text15_Change(); }, {&Text16});
    Text10.OnChange([this] { Text10_Change(); }, {&Text10});
    Command6.OnClick([this] { Command6_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Text18.OnChange([this] { Text18_Change(); }, {&Text17});
    txtT10.OnChange([this] { txtT10_Change(); }, {&txtT10});
    txtT40.OnChange([this] { txtT40_Change(); }, {&txtT40});
    txtT41.OnChange([this] { txtT41_Change(); }, {&txtT41});
}

// ---------------------------------------------------------------------------- page 0

void 米制梯形螺纹::DesignExternalPage() {
    // Every control of page 0 sits in Frame1; Frame3 is a control array whose elements serve as
    // separate frames on both pages.
    Frame1.In(SSTab1, 0).At(270, 495, 8895, 9435).FontSize(kPoints);

    Frame3[0].In(Frame1).At(210, 210, 8445, 885).Caption("输入螺纹尺寸(可输入任意参数计算)").FontSize(kPoints);
    Text(Label1[0], Frame3[0], 90, 435, "公称直径Tr");
    Box(t1, Frame3[0], 1050, 405, 600);
    Text(Label1[1], Frame3[0], 1725, 435, "螺距");
    Box(t2, Frame3[0], 2145, 405, 540);
    Text(Label1[2], Frame3[0], 2760, 435, "选择线数");
    Box(Combo1, Frame3[0], 3540, 390, 510, 300).Items(kStarts);
    Text(Label1[3], Frame3[0], 4125, 165, "实际三针≥理论三针", 210).Tip(kWireTip);
    Text(Label1[4], Frame3[0], 4125, 435, "选择实际三针").Tip(kWireTip);
    Box(txtd01, Frame3[0], 5265, 390, 870, 300).Items(MeasuringWireItems());
    // Left to right: clear, compute, print.
    Command5.In(Frame3[0]).At(6210, 360, 705, 375).Caption("先清除").FontSize(kPoints);
    Command2.In(Frame3[0]).At(6945, 360, 705, 375).Caption("再计算").FontSize(kPoints);
    Command4.In(Frame3[0]).At(7680, 360, 705, 375).Caption("后打印").FontSize(kPoints);

    Frame2.In(Frame1).At(210, 1230, 2190, 1215).Caption("理论三针直径计算").FontSize(kPoints);
    Text(Label1[5], Frame2, 120, 375, "输入螺距");
    Box(Text15, Frame2, 900, 345, 690);
    Text(Label1[6], Frame2, 1620, 375, "mm/牙");
    Text(Label1[7], Frame2, 120, 795, "计算理论三针");
    Box(Text16, Frame2, 1260, 765, 825);

    // Limits of size: each size with its upper deviation above and its lower one below.
    Frame3[2].In(Frame1).At(210, 2610, 2175, 3075).Caption("外螺纹参数").FontSize(kPoints);
    // Each class option as wide as its circle and caption, a little room before the next circle:
    // the four just fit the frame's width in one row.
    Op7h.In(Frame3[2]).At(45, 300, 540, 255).Caption("7h").FontSize(kPoints).Checked();
    Op7e.In(Frame3[2]).At(585, 300, 540, 255).Caption("7e").FontSize(kPoints);
    Op8e.In(Frame3[2]).At(1125, 300, 540, 255).Caption("8e").FontSize(kPoints);
    Op8c.In(Frame3[2]).At(1665, 300, 480, 255).Caption("8c").FontSize(kPoints);
    Text(Label1[8], Frame3[2], 60, 960, "大径");
    Box(t3, Frame3[2], 480, 930, 780);
    // The upper deviation of the major diameter is a fixed "0" label; t5 below it holds the lower
    // deviation, the arrangement the comment above describes. The minor diameter follows the same
    // pattern with Label1[12] and t34.
    Text(Label1[9], Frame3[2], 1425, 780, "0", 210);
    Box(t5, Frame3[2], 1320, 1065, 765);
    Text(Label1[10], Frame3[2], 60, 1740, "中径");
    Box(t6, Frame3[2], 480, 1710, 780);
    Box(t7, Frame3[2], 1320, 1545, 765);
    Box(t8, Frame3[2], 1320, 1845, 765);
    Text(Label1[11], Frame3[2], 60, 2520, "小径");
    Box(t9, Frame3[2], 480, 2490, 780);
    Text(Label1[12], Frame3[2], 1425, 2340, "0", 210);
    Box(t34, Frame3[2], 1320, 2625, 765);

    Frame3[4].In(Frame1).At(210, 5850, 2175, 1365).Caption("外螺纹三针测量").FontSize(kPoints);
    Text(Label1[13], Frame3[4], 60, 630, "M值");
    Box(t16, Frame3[4], 480, 600, 780);
    // The M value gets boxes above and below it, like the sizes in the frame above.
    Box(t17, Frame3[4], 1320, 435, 765);
    Box(t18, Frame3[4], 1320, 735, 765);

    // GO ring gauge: section of the ring with its sizes, then the terms of each size.
    Frame7.In(Frame1).At(2550, 1230, 6135, 2745).Caption("通端--环规参数及计算过程").FontSize(kPoints);
    {
        // The ring section fills elements 0–74 of lnGo. The vertical rule at x 3000 and the three
        // horizontal rules follow it, splitting the term rows of the major, pitch, minor and WGO
        // sizes.
        Pen pen(lnGo, Frame7);
        DrawRingSection(pen);
        pen(3000, 150, 3000, 2745);
        pen(3000, 780, 6135, 780);
        pen(3000, 1410, 6135, 1410);
        pen(3000, 2100, 6135, 2100);
    }
    Text(Label1[14], Frame7, 1140, 360, "大径:≥");
    Box(Text70, Frame7, 1920, 300, 900);
    Text(Label1[15], Frame7, 1140, 810, "中径:");
    Text(Label1[16], Frame7, 2070, 930, "+");
    Box(Text24, Frame7, 2220, 810, 645);
    Box(Text39, Frame7, 1230, 1050, 810);
    Text(Label1[17], Frame7, 1140, 1410, "小径:");
    Text(Label1[18], Frame7, 2070, 1560, "+");
    Box(Text23, Frame7, 2220, 1470, 645);
    Box(Text32, Frame7, 1230, 1650, 810);
    Text(Label1[19], Frame7, 1380, 2040, "中径磨损偏差");
    Box(Text22, Frame7, 1650, 2310, 765);
    Text(Label1[20], Frame7, 3300, 210, "公称直径");
    Text(Label1[21], Frame7, 4380, 210, "2*ac");
    Box(Text25, Frame7, 3240, 420, 855);
    Text(Label1[22], Frame7, 4140, 450, "+");
    Box(Text26, Frame7, 4320, 420, 645);
    Text(Label1[23], Frame7, 3300, 840, "中径");
    Text(Label1[24], Frame7, 3900, 840, "+偏差");
    Text(Label1[25], Frame7, 4740, 840, "-ZR");
    Text(Label1[26], Frame7, 5310, 840, "-0.5*TR");
    Box(Text28, Frame7, 3090, 1050, 750);
    Box(Text29, Frame7, 3870, 1050, 675);
    Box(Text30, Frame7, 4575, 1050, 675);
    Box(Text33, Frame7, 5280, 1050, 675);
    Text(Label1[27], Frame7, 3360, 1500, "小径");
    Text(Label1[28], Frame7, 4200, 1500, "-0.5*TR");
    Box(Text34, Frame7, 3180, 1710, 765);
    Box(Text36, Frame7, 4200, 1710, 675);
    Text(Label1[29], Frame7, 3480, 2160, "WGO");
    Text(Label1[30], Frame7, 4380, 2160, "0.5*TR");
    Box(Text37, Frame7, 3330, 2370, 675);
    Text(Label1[31], Frame7, 4080, 2400, "+");
    Box(Text38, Frame7, 4260, 2370, 675);

    // NOT-GO ring gauge.
    Frame8.In(Frame1).At(2550, 4110, 6135, 2745).Caption("止端--螺纹环规及计算过程").FontSize(kPoints);
    {
        // The same section, but its rules sit at 750, 1350 and 2280 because the NOT-GO terms take
        // two pitch-diameter rows and a "-2*F1" line before WNG.
        Pen pen(lnNotGo, Frame8);
        DrawRingSection(pen);
        pen(3000, 150, 3000, 2745);
        pen(3000, 750, 6135, 750);
        pen(3000, 1350, 6135, 1350);
        pen(3000, 2280, 6135, 2280);
    }
    Text(Label1[32], Frame8, 1140, 360, "大径:≥");
    Box(Text5, Frame8, 1920, 300, 900);
    Text(Label1[33], Frame8, 1140, 810, "中径:");
    Text(Label1[34], Frame8, 2070, 930, "+");
    Box(Text120, Frame8, 2220, 810, 645);
    Box(Text110, Frame8, 1230, 1050, 810);
    Text(Label1[35], Frame8, 1140, 1410, "小径:");
    Text(Label1[36], Frame8, 2070, 1560, "+");
    Box(Text19, Frame8, 2220, 1470, 645);
    Box(Text140, Frame8, 1230, 1650, 810);
    Text(Label1[37], Frame8, 1380, 2040, "中径磨损偏差");
    Box(Text20, Frame8, 1650, 2310, 765);
    Text(Label1[38], Frame8, 3300, 210, "公称直径");
    Text(Label1[39], Frame8, 4380, 210, "2*ac");
    Box(Text27, Frame8, 3240, 420, 855);
    Text(Label1[40], Frame8, 4140, 450, "+");
    Box(Text35, Frame8, 4320, 420, 645);
    Text(Label1[41], Frame8, 3300, 810, "中径");
    Text(Label1[42], Frame8, 3900, 810, "+偏差");
    Text(Label1[43], Frame8, 4650, 810, "+公差");
    Text(Label1[44], Frame8, 5460, 810, "-TR");
    Box(Text44, Frame8, 3090, 1020, 750);
    Box(Text45, Frame8, 3870, 1020, 675);
    Box(Text46, Frame8, 4575, 1020, 675);
    Box(Text47, Frame8, 5280, 1020, 675);
    Text(Label1[45], Frame8, 3300, 1410, "中径");
    Text(Label1[46], Frame8, 3900, 1410, "+偏差");
    Text(Label1[47], Frame8, 4650, 1410, "+公差");
    Text(Label1[48], Frame8, 5310, 1410, "-1.5*TR");
    Box(Text40, Frame8, 3090, 1620, 750);
    Box(Text41, Frame8, 3870, 1620, 675);
    Box(Text42, Frame8, 4575, 1620, 675);
    Box(Text43, Frame8, 5280, 1620, 675);
    Text(Label1[49], Frame8, 3300, 1965, "-2*F1");
    Box(Text48, Frame8, 3870, 1935, 675);
    Text(Label1[50], Frame8, 3090, 2400, "= WNG");
    Box(Text51, Frame8, 3690, 2370, 675);
    Text(Label1[51], Frame8, 4440, 2400, "+0.5*TR");
    Box(Text69, Frame8, 5160, 2370, 675);

    // One tooth space of the profile: crests, flanks and the root flat, with the thread height
    // beside it and the root flat's width below.
    Frame6.In(Frame1).At(240, 7380, 2145, 1635).Caption("螺纹牙形").FontSize(kPoints);
    {
        // The profile in twips: crest at y 480, root flat from x 480 to 1020 at y 1200, flanks
        // between them. The lines at x 1590 and down from the root ends mark the thread height and
        // the root width.
        Pen pen(lnTooth, Frame6);
        pen(60, 480, 300, 480);
        pen(300, 480, 480, 1200);
        pen(480, 1200, 1020, 1200);
        pen(1020, 1200, 1200, 480);
        pen(1200, 480, 1440, 480);
        pen(1440, 480, 1680, 480);  // extension of the crest
        pen(1020, 1200, 1680, 1200);  // extension of the root
        pen(1590, 480, 1590, 1200);  // thread height
        pen(480, 1200, 480, 1560);
        pen(1020, 1200, 1020, 1560);
    }
    // Text10 sits beside the height line, and Text1 under the root flat between its two marks.
    Box(Text10, Frame6, 1620, 705, 480);
    Box(Text1, Frame6, 510, 1275, 480);

    Frame12.In(Frame1).At(2550, 6975, 2025, 2040).FontSize(kPoints);
    Text(Label1[52], Frame12, 120, 270, "螺纹升角");
    Box(Text103, Frame12, 960, 240, 825);
    Option3.In(Frame12).At(120, 630, 1815, 420).Caption(kPlainWire).FontSize(kPoints).Checked();
    Option4.In(Frame12).At(120, 1110, 1815, 840).Caption(kLeadAngleWire).FontSize(kPoints);

    // Filled with the thread designations from the trapezoidal tables.
    L1.In(Frame1).At(4695, 7050, 3990, 1950).FontSize(kPoints).Items(trapezoidal::DesignationListItems());
}

// ---------------------------------------------------------------------------- page 1

void 米制梯形螺纹::DesignInternalPage() {
    Frame5.In(SSTab1, 1).At(1380, 420, 6885, 9615).FontSize(kPoints);

    Frame4.In(Frame5).At(450, 240, 3510, 735).Caption("三针直径计算").FontSize(kPoints);
    Text(Label2[0], Frame4, 90, 345, "输入螺距");
    Box(Text18, Frame4, 855, 300, 600, 285);
    Text(Label2[1], Frame4, 1485, 345, "mm/牙");
    Note(Label2[2], Frame4, 2010, 255, 570, 420, "计算理论三针");
    Box(Text17, Frame4, 2610, 300, 825, 285);

    Frame3[7].In(Frame5).At(4050, 240, 2325, 735).Caption("命令").FontSize(kPoints);
    Command6.In(Frame3[7]).At(120, 300, 630, 330).Caption("先清除").FontSize(kPoints);
    Command1.In(Frame3[7]).At(840, 300, 630, 330).Caption("再计算").FontSize(kPoints);
    Command3.In(Frame3[7]).At(1560, 300, 630, 330).Caption("后打印").FontSize(kPoints);

    Frame3[5].In(Frame5).At(450, 1020, 5925, 855).Caption("输入螺纹尺寸").FontSize(kPoints);
    Text(Label2[3], Frame3[5], 90, 465, "公称直径Tr");
    Box(Text3, Frame3[5], 1050, 435, 700);
    Text(Label2[4], Frame3[5], 1830, 465, "螺距");
    Box(Text4, Frame3[5], 2250, 435, 600);
    Text(Label2[5], Frame3[5], 2940, 465, "选择线数");
    Box(Combo2, Frame3[5], 3720, 420, 540, 300).Items(kStarts);
    Text(Label2[6], Frame3[5], 4200, 180, "实际三针≥理论三针", 210).Tip(kWireTip);
    Note(Label2[7], Frame3[5], 4350, 405, 570, 420, "选择实际三针").Tip(kWireTip);
    Box(txtd02, Frame3[5], 4950, 420, 900, 300).Items(MeasuringWireItems());

    Frame3[3].In(Frame5).At(450, 1950, 5925, 990).Caption("内螺纹参数(可输入任意参数计算)").FontSize(kPoints);
    // The three class options stand one above the other, with 7H checked.
    Op7.In(Frame3[3]).At(120, 255, 540, 225).Caption("7H").FontSize(kPoints).Checked();
    Op8.In(Frame3[3]).At(120, 480, 540, 225).Caption("8H").FontSize(kPoints);
    Op9.In(Frame3[3]).At(120, 705, 540, 225).Caption("9H").FontSize(kPoints);
    Text(Label2[8], Frame3[3], 720, 480, "大径≥");
    Box(txtT10, Frame3[3], 1320, 450, 720);
    Text(Label2[9], Frame3[3], 2130, 480, "中 径");
    Box(txtT11, Frame3[3], 2640, 450, 720);
    // The pitch-diameter and minor-diameter upper deviations sit above at top 300, with a fixed
    // "0" label below each at 630 as the lower deviation.
    Box(txtTT12, Frame3[3], 3420, 300, 600);
    Text(Label2[10], Frame3[3], 3630, 630, "0", 210);
    Text(Label2[11], Frame3[3], 4110, 480, "小径");
    Box(txtT13, Frame3[3], 4530, 450, 690);
    Box(txtT14, Frame3[3], 5250, 300, 600);
    Text(Label2[12], Frame3[3], 5460, 630, "0", 210);

    // The plug gauges: the GO plug on the left, the NOT-GO plug on the right, each sketched with
    // its sizes below; the lead angle between them; the four sums term by term at the foot.
    Frame3[6].In(Frame5).At(450, 2970, 5925, 5625).Caption("螺纹规参数").FontSize(kPoints);
    {
        // Each plug takes 83 elements of lnPlug, the GO plug first.
        Pen pen(lnPlug, Frame3[6]);
        DrawPlug(pen, 180, 1380, 1380, 1920);
        // The NOT-GO plug is mirrored, with its handle to the left of its thread.
        DrawPlug(pen, 4530, 5730, 3990, 4530);
        // One rule just above each of the four sum rows, whose tops are 3795, 4245, 4710 and 5160.
        for (int y : {3660, 4140, 4590, 5040}) pen(0, y, 5925, y);
    }
    Text(Label2[13], Frame3[6], 660, 1335, "螺通规");  // clear of the thread under it
    Text(Label2[14], Frame3[6], 4680, 1335, "螺止规");
    struct PlugColumn {
        int x;
        TextBox &major, &majorLower, &pitch, &pitchLower, &m, &wear, &minor;
    };
    // The GO column at x 0 sits under the left plug, and the NOT-GO column at 3870 under the right
    // one.
    const PlugColumn columns[] = {
        {0, txtT23, txtT24, Text6, txtT28, txtT27, Text8, txtT40},
        {3870, txtT25, txtT26, Text7, txtT31, txtT30, Text9, txtT41},
    };
    // Label2 indices continue from 15 so each element is used once: 15–28 for the two columns,
    // 29–45 for the four rows (the third row has five terms), and 46 for the lead-angle label.
    int label = 15;
    for (const PlugColumn& c : columns) {
        Text(Label2[label++], Frame3[6], c.x + 60, 1620, "大径");
        Box(c.major, Frame3[6], c.x + 480, 1590, 765);
        Text(Label2[label++], Frame3[6], c.x + 1380, 1440, "0", 210);
        Box(c.majorLower, Frame3[6], c.x + 1290, 1725, 675);
        Text(Label2[label++], Frame3[6], c.x + 60, 2220, "中径");
        Box(c.pitch, Frame3[6], c.x + 480, 2190, 765);
        Text(Label2[label++], Frame3[6], c.x + 1380, 2040, "0", 210);
        Box(c.pitchLower, Frame3[6], c.x + 1290, 2325, 675);
        Text(Label2[label++], Frame3[6], c.x + 60, 2760, "三针M值");
        Box(c.m, Frame3[6], c.x + 840, 2730, 765);
        Text(Label2[label++], Frame3[6], c.x + 60, 3090, "磨损偏差");
        Box(c.wear, Frame3[6], c.x + 840, 3060, 765);
        Text(Label2[label++], Frame3[6], c.x + 60, 3390, "小径:≤");
        Box(c.minor, Frame3[6], c.x + 840, 3360, 765);
    }

    // The four sums: a caption, then each term's label and box in a row.
    struct Term {
        const char* label;
        TextBox& box;
        int width;
    };
    // The row is packed left to right from x 60. Each caption or label is as wide as its text,
    // each box as wide as given, with 30 twips after every box. In the first row, Text65 follows
    // the caption "通规大径=D" directly, then the label "+EI" and Text66, and so on.
    auto row = [&](int top, const char* caption, std::initializer_list<Term> terms) {
        int x = 60;
        Text(Label2[label++], Frame3[6], x, top + 30, caption);
        x += CaptionWidth(caption);
        bool first = true;
        for (const Term& term : terms) {
            // The first term has no label of its own because the caption already ends in "=D" or
            // "=D2".
            if (!first) {
                Text(Label2[label++], Frame3[6], x, top + 30, term.label);
                x += CaptionWidth(term.label);
            }
            first = false;
            Box(term.box, Frame3[6], x, top, term.width);
            x += term.width + 30;
        }
    };
    row(3795, "通规大径=D", {{"", Text65, 765}, {"+EI", Text66, 450}, {"+ZPL", Text67, 645}, {"+TPL", Text68, 645}});
    row(4245, "通规中径=D2", {{"", Text64, 765}, {"+EI", Text58, 450}, {"+ZPL", Text57, 645}, {"+0.5*TPL", Text56, 645}});
    row(4710, "止规大径=D2",
        {{"", Text63, 660}, {"+EI", Text62, 300}, {"+TD2", Text61, 555}, {"+1.5*TPL", Text60, 555}, {"+2*F1", Text59, 510}});
    row(5160, "止规中径=D2", {{"", Text52, 765}, {"+EI", Text53, 450}, {"+TD2", Text54, 645}, {"+TPL", Text55, 645}});
    // The four "+EI" boxes start showing "0" once the rows have placed them.
    for (Control* ei : {&Text66, &Text58, &Text62, &Text53}) ei->Text("0");

    // Frame11 sits between the two columns (2040 to 3825, the right column starting at 3870) and
    // holds the lead angle and the M option pair.
    Frame11.In(Frame3[6]).At(2040, 720, 1785, 2595).FontSize(kPoints);
    Text(Label2[label++], Frame11, 120, 270, "螺纹升角");
    Box(Text101, Frame11, 960, 240, 735);
    Option1.In(Frame11).At(90, 660, 1620, 600).Caption(kPlainWire).FontSize(kPoints).Checked();
    Option2.In(Frame11).At(90, 1350, 1620, 1110).Caption(kLeadAngleWire).FontSize(kPoints);

    // The factors of the multi-start tolerance, a printed table along the foot of the page.
    Image1.In(Frame5).At(-150, 8610, 7365, 1050).Image("assets/threads/trapezoidal_start_factors.svg");
}

// ---------------------------------------------------------------------------- the window

void 米制梯形螺纹::Form_Load() {
    // Default wire 0.118 in both wire drop-downs and one start on both pages.
    txtd01.SetText("0.118");
    txtd02.SetText("0.118");
    Combo1.SetText("1");
    Combo2.SetText("1");
}

namespace {

// The best wire of the 30° profile while its pitch is typed, with three decimals.
void ShowBestWire(const Control& pitchBox, Control& resultBox) {
    // The typed pitch is read and passed with the flank angle fixed at 30.
    double P = StrictNumber(pitchBox.GetText());
    resultBox.SetText(PlainText(BestWire(P, 30)));
    // The written text is read back and shown with three decimals.
    resultBox.SetText(FormatText(resultBox.GetText(), "0.000"));
}

// Empties each box given, in order; nothing else on the page changes.
void Clear(std::initializer_list<Control*> boxes) {
    for (Control* box : boxes) box->SetText("");
}

}  // namespace

void 米制梯形螺纹::Text15_Change() { ShowBestWire(Text15, Text16); }
void 米制梯形螺纹::Text18_Change() { ShowBestWire(Text18, Text17); }

// Boxes that show themselves with two decimals whatever is written into them.
void 米制梯形螺纹::Text10_Change() { Reformat(Text10, "0.00"); }
// Like Text10, these boxes re-show whatever is written into them with two decimals.
void 米制梯形螺纹::txtT10_Change() { Reformat(txtT10, "0.00"); }
void 米制梯形螺纹::txtT40_Change() { Reformat(txtT40, "0.00"); }
void 米制梯形螺纹::txtT41_Change() { Reformat(txtT41, "0.00"); }

// External page: every box the calculation writes; inputs, drop-downs, options, the best-wire
// frame and the list stay.
void 米制梯形螺纹::Command5_Click() {
    Clear({&t3, &t5, &t6, &t7, &t9, &t8, &t34, &t17, &t16, &t18, &Text1, &Text10, &Text70, &Text24,
           &Text39, &Text32, &Text23, &Text22, &Text5, &Text120, &Text110, &Text19, &Text20, &Text25,
           &Text26, &Text28, &Text29, &Text30, &Text33, &Text36, &Text34, &Text37, &Text103, &Text140,
           &Text38, &Text27, &Text35, &Text44, &Text45, &Text46, &Text47, &Text40, &Text41, &Text42,
           &Text43, &Text48, &Text51, &Text69});
}

// Internal page: every box the calculation writes; the "+EI" terms keep their 0.
void 米制梯形螺纹::Command6_Click() {
    // The list includes the lead angle Text101 and both plugs' minor diameters, txtT40 and txtT41.
    Clear({&txtT10, &txtT11, &txtTT12, &txtT13, &txtT14, &Text6, &txtT23, &txtT24, &Text9, &Text61,
           &Text63, &Text56, &Text57, &Text64, &Text68, &Text67, &Text65, &txtT41, &Text7, &Text101,
           &Text60, &Text59, &Text52, &Text54, &Text55, &txtT30, &txtT31, &txtT26, &txtT25, &txtT27,
           &txtT40, &Text8, &txtT28});
}

// Both print buttons print the whole form, whichever page is showing.
void 米制梯形螺纹::Command4_Click() { PrintForm(); }
void 米制梯形螺纹::Command3_Click() { PrintForm(); }

QV_REGISTER_WINDOW(米制梯形螺纹)

}  // namespace qv
