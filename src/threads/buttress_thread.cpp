/*
 * Lays out the metric buttress thread window on three tab pages: the external thread with its GO
 * and NOT-GO ring-gauge frames, the internal thread with its plug-gauge frame, and reference
 * images. Design calls the page builders, then connects buttons and change handlers. Drawings are
 * straight segments held in line arrays; the Teeth helper and each builder carry the next free
 * index forward, so no two segments share one. The logic kept here is the best-wire display of
 * 0.5433 P for each page's pitch box, the three-decimal minor diameter and printing.
 */
#include "threads/buttress_thread.h"

#include <string>
#include <string_view>

#include "common/number_text.h"
#include "engineering/measuring_wires.h"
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

// Tooltip of the wire-choice labels on both pages.
const char* const kWireTip = "选择的实际三针直径要≥理论三针直径";

// Buttress teeth drawn with lines along a horizontal edge at `y`, from `x` on: each tooth a
// trailing flank at 30°, a crest, a load flank at 3° and a root, `depth` deep (down where depth is
// positive). Returns the next free line index.
int Teeth(ControlArray<Line>& lines, int index, Control& frame, int x, int y, int count, int pitch, int depth) {
    // The runs are worked out from the magnitude, so a tooth drawn upwards (negative depth) has
    // the same shape as one drawn down.
    const int h = depth < 0 ? -depth : depth;
    // Integer twips in thousandths: the trailing flank runs h·tan 30° across, so it leans 30° from
    // the vertical, and the load flank below leans 3°.
    const int trailing = h * 577 / 1000;  // tan 30°
    const int load = h * 52 / 1000;       // tan 3°
    const int crest = pitch * 264 / 1000;
    // The root takes what is left of the pitch, with integer division truncating. For the profile
    // frame, h = 600 and pitch 780 give trailing 346, crest 205, load 31, root 198; for the ring
    // sections, h = 150 and pitch 300 give 86, 79, 7 and 128.
    const int root = pitch - trailing - crest - load;
    for (int i = 0; i < count; ++i) {
        // Teeth abut, so count teeth cover count × pitch from x and take 4 × count indices.
        int x0 = x + i * pitch;
        int x1 = x0 + trailing, x2 = x1 + crest, x3 = x2 + load, x4 = x3 + root;
        // Trailing flank from the edge out to the crest line y + depth; the load flank two lines
        // on returns to the edge.
        lines[index++].In(frame).From(x0, y, x1, y + depth);
        lines[index++].In(frame).From(x1, y + depth, x2, y + depth);
        lines[index++].In(frame).From(x2, y + depth, x3, y);
        lines[index++].In(frame).From(x3, y, x4, y);
    }
    return index;
}

}  // namespace

// The tab control fills the 12945 by 6450 window; the ring-gauge frames go on page 0 after its own
// frames, the plug-gauge frame on page 1.
void 米制锯齿形螺纹::Design() {
    Form("35.米制锯齿形螺纹(B)", 12945, 6450);
    SSTab1.At(0, 0, 12945, 6450).Tabs({"外螺纹参数", "内螺纹参数", "有关资料"}, 0).FontSize(kPoints);
    DesignExternalPage();
    DesignRingGaugeFrames();
    DesignInternalPage();
    DesignPlugGaugeFrame();
    DesignReferencePage();

    Command2.OnClick([this] { Command2_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
    // Each page's pitch box updates its own best-wire box: Text15 feeds Text16 here, Te17 feeds
    // Te18 below.
    Text15.OnChange([this] { Text15_Change(); }, {&Text16});
    t9.OnChange([this] { T9_Change(); }, {&t9});
    Command1.OnClick([this] { Command1_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Te17.OnChange([this] { Te17_Change(); }, {&Te18});
}

// ---------------------------------------------------------------------------- page 0

void 米制锯齿形螺纹::DesignExternalPage() {
    Frame1.In(SSTab1, 0).At(270, 540, 3780, 795).Caption("三针直径计算").FontSize(kPoints);
    Text(lblExt[0], Frame1, 90, 390, "输入螺距");
    Box(Text15, Frame1, 870, 345, 600, 285);
    Text(lblExt[1], Frame1, 1500, 390, "mm/牙");
    Note(lblExt[2], Frame1, 2040, 270, 780, 480, "计算理论三针直径");
    Box(Text16, Frame1, 2850, 345, 810, 285);

    Frame3[1].In(SSTab1, 0).At(4260, 540, 1995, 795).Caption("命令").FontSize(kPoints);
    Command2.In(Frame3[1]).At(180, 300, 750, 360).Caption("计算").FontSize(kPoints);
    Command4.In(Frame3[1]).At(1065, 300, 750, 360).Caption("打印").FontSize(kPoints);

    Frame3[0].In(SSTab1, 0).At(240, 1560, 6000, 1005)
        .Caption("输入螺纹尺寸(承载牙侧角3°.非承载牙侧角30°)").FontSize(kPoints);
    Text(lblExt[3], Frame3[0], 120, 420, "公称直径D");
    Box(t1, Frame3[0], 990, 390, 780);
    Text(lblExt[4], Frame3[0], 1920, 420, "螺距P");
    Box(t2, Frame3[0], 2430, 390, 660);
    Text(lblExt[5], Frame3[0], 3240, 315, "选择实际三针").Tip(kWireTip);
    Text(lblExt[6], Frame3[0], 3240, 645, "实际三针≥理论三针").Tip(kWireTip);
    // The drop-down lists the measuring-wire sizes.
    Box(txtd01, Frame3[0], 4470, 270, 1380, 300).Items(MeasuringWireItems());

    // Limits of size: each diameter with its deviations, the upper one above, the lower below;
    // "0" stands for an upper deviation that is always zero.
    Frame3[2].In(SSTab1, 0).At(240, 2760, 6000, 1545).Caption("外螺纹参数(米制锯齿形螺纹)").FontSize(kPoints);
    // 7e starts checked.
    Op7e.In(Frame3[2]).At(480, 330, 615, 255).Caption("7e").FontSize(kPoints).Checked();
    Op8e.In(Frame3[2]).At(1380, 330, 615, 255).Caption("8e").FontSize(kPoints);
    Op8c.In(Frame3[2]).At(2280, 330, 615, 255).Caption("8c").FontSize(kPoints);
    Op9c.In(Frame3[2]).At(3180, 330, 615, 255).Caption("9c").FontSize(kPoints);
    Text(lblExt[7], Frame3[2], 120, 930, "大径");
    Box(t3, Frame3[2], 540, 900, 780);
    Text(lblExt[8], Frame3[2], 1650, 750, "0");
    Box(t5, Frame3[2], 1410, 1080, 660);
    Text(lblExt[9], Frame3[2], 2160, 930, "中径");
    Box(t6, Frame3[2], 2580, 900, 780);
    Box(t7, Frame3[2], 3420, 720, 660);
    Box(t8, Frame3[2], 3420, 1080, 660);
    Text(lblExt[10], Frame3[2], 4170, 930, "小径");
    Box(t9, Frame3[2], 4590, 900, 700);
    Text(lblExt[11], Frame3[2], 5580, 750, "0");
    Box(t34, Frame3[2], 5340, 1080, 600);

    Frame3[4].In(SSTab1, 0).At(240, 4620, 2625, 1485).Caption("外螺纹三针测量").FontSize(kPoints);
    Text(lblExt[12], Frame3[4], 360, 480, "M值");
    Box(t16, Frame3[4], 120, 780, 1020);
    Box(t17, Frame3[4], 1320, 570, 840);
    Box(t18, Frame3[4], 1320, 990, 840);

    // The buttress profile: three teeth on the thread's root line, the thread axis below.
    Frame2.In(SSTab1, 0).At(3450, 4620, 2775, 1515).Caption("螺纹牙形").FontSize(kPoints);
    // Teeth spaced 780 from x = 180 rise 600 from y = 1260 to crests at 660 and end at x = 2520;
    // they take lnProfile 0 to 11, so the axis gets 12.
    int line = Teeth(lnProfile, 0, Frame2, 180, 1260, 3, 780, -600);
    lnProfile[line++].In(Frame2).From(120, 1380, 2655, 1380);
    Box(Text10, Frame2, 300, 330, 600);
    Box(Text1, Frame2, 1650, 330, 600);
}

// The two ring-gauge frames: at the left a section of the ring and the gauge's sizes, beyond the
// vertical rule the sums that make them up, each term in a box under its sign and factor.
void 米制锯齿形螺纹::DesignRingGaugeFrames() {
    // The two frames differ only in their frame, line and label arrays and six boxes, so one loop
    // draws and fills both; the boxes are listed in member order, major diameter first and wear
    // last.
    struct Ring {
        Frame& frame;
        ControlArray<Line>& lines;
        ControlArray<Label>& labels;
        TextBox &major, &pitch, &pitchTol, &minor, &minorTol, &wear;
    };
    Frame7.In(SSTab1, 0).At(6450, 540, 6135, 2745).Caption("通端--环规参数及计算过程").FontSize(kPoints);
    Frame8.In(SSTab1, 0).At(6450, 3420, 6135, 2745).Caption("止端--螺纹环规及计算过程").FontSize(kPoints);
    for (const Ring& ring : {Ring{Frame7, lnGo, lblGo, Te70, Te39, Te24, Te32, Te23, Te22},
                             Ring{Frame8, lnNotGo, lblNotGo, Te14, Te110, Te120, Te140, Te19, Te20}}) {
        Frame& f = ring.frame;
        // Section of the ring: two walls with the thread on their bore, the axis between them.
        int line = 0;
        // Top and bottom walls run from x = 150 to 1050, 900 wide, which the three 300-twip teeth
        // of each bore fill exactly.
        for (int y : {420, 2580}) ring.lines[line++].In(f).From(150, y, 1050, y);
        ring.lines[line++].In(f).From(150, 420, 150, 1140);
        ring.lines[line++].In(f).From(1050, 420, 1050, 1140);
        ring.lines[line++].In(f).From(150, 1860, 150, 2580);
        ring.lines[line++].In(f).From(1050, 1860, 1050, 2580);
        // The upper wall's thread hangs from y = 1140 to 1290 and the lower wall's rises from 1860
        // to 1710; the axis at 1500 lies midway between 1140 and 1860.
        line = Teeth(ring.lines, line, f, 150, 1140, 3, 300, 150);
        line = Teeth(ring.lines, line, f, 150, 1860, 3, 300, -150);
        ring.lines[line++].In(f).From(60, 1500, 1140, 1500);
        // The loop uses indices 0 to 31 of each line array (2 + 4 + 12 + 12 + 2), clear of the 100
        // and 101 the column rules take below.
        ring.lines[line++].In(f).From(3000, 150, 3000, 2745);

        // Ring labels 0 to 5 are placed in the loop; the right-hand column's labels start at 6.
        Text(ring.labels[0], f, 1320, 360, "大径:≥");
        Box(ring.major, f, 1980, 300, 825);
        Text(ring.labels[1], f, 1350, 810, "中径:");
        Text(ring.labels[2], f, 2070, 930, "+");
        Box(ring.pitchTol, f, 2220, 810, 645);
        Box(ring.pitch, f, 1230, 1050, 765);
        Text(ring.labels[3], f, 1350, 1410, "小径:");
        Text(ring.labels[4], f, 2070, 1560, "+");
        Box(ring.minorTol, f, 2220, 1470, 645);
        Box(ring.minor, f, 1230, 1650, 765);
        Text(ring.labels[5], f, 1500, 2040, "中径磨损偏差");
        Box(ring.wear, f, 1770, 2310, 735);
    }

    // GO: major diameter, pitch diameter, minor diameter.
    lnGo[100].In(Frame7).From(3000, 930, 6135, 930);
    lnGo[101].In(Frame7).From(3000, 1740, 6135, 1740);
    Text(lblGo[6], Frame7, 3270, 270, "公称直径");
    Box(Te25, Frame7, 3150, 540, 900);
    Text(lblGo[7], Frame7, 4170, 570, "+");
    Text(lblGo[8], Frame7, 4560, 270, "TPL");
    Box(Te26, Frame7, 4380, 540, 750);
    Text(lblGo[9], Frame7, 3300, 1080, "中径");
    Text(lblGo[10], Frame7, 3990, 1080, "+偏差");
    Text(lblGo[11], Frame7, 4800, 1080, "-ZR");
    Text(lblGo[12], Frame7, 5400, 1080, "-0.5*TR");
    Box(Te28, Frame7, 3120, 1350, 705);
    Box(Te29, Frame7, 3870, 1350, 705);
    Box(Te30, Frame7, 4620, 1350, 705);
    Box(Te33, Frame7, 5370, 1350, 705);
    Text(lblGo[13], Frame7, 3300, 1920, "小径");
    Text(lblGo[14], Frame7, 4650, 1920, "-0.5*TR");
    Box(Te34, Frame7, 3120, 2190, 900);
    Box(Te36, Frame7, 4620, 2190, 705);

    // NOT-GO: major diameter, pitch diameter, minor diameter.
    lnNotGo[100].In(Frame8).From(3000, 930, 6135, 930);
    lnNotGo[101].In(Frame8).From(3000, 1590, 6135, 1590);
    Text(lblNotGo[6], Frame8, 3270, 270, "公称直径");
    Box(Te27, Frame8, 3150, 540, 900);
    Text(lblNotGo[7], Frame8, 4170, 570, "+");
    Text(lblNotGo[8], Frame8, 4560, 270, "TPL");
    Box(Te35, Frame8, 4380, 540, 750);
    Text(lblNotGo[9], Frame8, 3300, 1005, "中径");
    Text(lblNotGo[10], Frame8, 3990, 1005, "+偏差");
    Text(lblNotGo[11], Frame8, 4740, 1005, "-公差");
    Text(lblNotGo[12], Frame8, 5550, 1005, "-TR");
    Box(Te44, Frame8, 3120, 1260, 705);
    Box(Te45, Frame8, 3870, 1260, 705);
    Box(Te46, Frame8, 4620, 1260, 705);
    Box(Te47, Frame8, 5370, 1260, 705);
    Text(lblNotGo[13], Frame8, 3300, 1665, "中径");
    Text(lblNotGo[14], Frame8, 3990, 1665, "+偏差");
    Text(lblNotGo[15], Frame8, 4740, 1665, "-公差");
    Text(lblNotGo[16], Frame8, 5370, 1665, "-1.5*TR");
    Box(Te40, Frame8, 3120, 1920, 705);
    Box(Te41, Frame8, 3870, 1920, 705);
    Box(Te42, Frame8, 4620, 1920, 705);
    Box(Te43, Frame8, 5370, 1920, 705);
    Text(lblNotGo[17], Frame8, 4620, 2340, "-0.2*P");
    Box(Te48, Frame8, 5370, 2310, 705);
}

// ---------------------------------------------------------------------------- page 1

void 米制锯齿形螺纹::DesignInternalPage() {
    // Te17 is this page's pitch for the best wire, Te18 its result.
    Frame3[5].In(SSTab1, 1).At(900, 540, 5085, 975).Caption("输入尺寸(承载牙侧角3°.非承载牙侧角30°)").FontSize(kPoints);
    Text(lblInt[0], Frame3[5], 120, 300, "螺距");
    Box(Te17, Frame3[5], 540, 270, 660);
    Text(lblInt[1], Frame3[5], 1230, 300, "mm/牙");
    Text(lblInt[2], Frame3[5], 120, 630, "计算理论三针直径");
    Box(Te18, Frame3[5], 1620, 600, 780);
    Text(lblInt[3], Frame3[5], 2700, 300, "选择实际三针").Tip(kWireTip);
    Text(lblInt[4], Frame3[5], 2700, 630, "实际三针≥理论三针").Tip(kWireTip);
    Box(txtd02, Frame3[5], 3870, 240, 1080, 300).Items(MeasuringWireItems());

    Frame4.In(SSTab1, 1).At(900, 1620, 5100, 795).Caption("三针直径计算").FontSize(kPoints);
    Text(lblInt[5], Frame4, 120, 360, "公称直径D");
    Box(Te3, Frame4, 990, 330, 780);
    Text(lblInt[6], Frame4, 1890, 360, "螺距P");
    Box(Te4, Frame4, 2400, 330, 660);
    Command1.In(Frame4).At(3240, 270, 780, 375).Caption("计算").FontSize(kPoints);
    Command3.In(Frame4).At(4170, 270, 780, 375).Caption("打印").FontSize(kPoints);

    // Limits of size: each diameter under its name, its tolerance after a "+"; "0" below stands
    // for the lower deviation, always zero for position H.
    Frame3[3].In(SSTab1, 1).At(900, 2610, 5085, 1680).Caption("内螺纹参数").FontSize(kPoints);
    // 7H starts checked.
    Op7H.In(Frame3[3]).At(600, 330, 615, 255).Caption("7H").FontSize(kPoints).Checked();
    Op8H.In(Frame3[3]).At(1500, 330, 615, 255).Caption("8H").FontSize(kPoints);
    Op9H.In(Frame3[3]).At(2400, 330, 615, 255).Caption("9H").FontSize(kPoints);
    Text(lblInt[7], Frame3[3], 330, 720, "大径");
    Box(Te5, Frame3[3], 150, 1020, 740);
    Text(lblInt[8], Frame3[3], 905, 870, "+");
    Box(T11, Frame3[3], 1020, 840, 560);
    Text(lblInt[9], Frame3[3], 1230, 1200, "0");
    Text(lblInt[10], Frame3[3], 1920, 720, "中径");
    Box(Te6, Frame3[3], 1740, 1020, 740);
    Text(lblInt[11], Frame3[3], 2495, 1050, "+");
    Box(Te2, Frame3[3], 2610, 1020, 560);
    Text(lblInt[12], Frame3[3], 3510, 720, "小径");
    Box(Te7, Frame3[3], 3330, 1020, 740);
    Text(lblInt[13], Frame3[3], 4085, 870, "+");
    Box(Te8, Frame3[3], 4200, 840, 560);
    Text(lblInt[14], Frame3[3], 4410, 1200, "0");

    // The four parts of the buttress thread standard.
    Image1.In(SSTab1, 1).At(900, 4500, 5085, 1635).Image("assets/threads/buttress_standard_parts.svg");
}

// The plug-gauge frame: the two plugs side by side with their sizes (GO left, NOT-GO right),
// then the four sums spelled out term by term.
void 米制锯齿形螺纹::DesignPlugGaugeFrame() {
    Control& f = Frame3[6];
    f.In(SSTab1, 1).At(6210, 540, 5925, 5625).Caption("螺纹规参数").FontSize(kPoints);
    // The frame is 5925 wide, so the vertical rule at 2962 halves it; the rule at 3120 closes the
    // plug drawings off from the formula rows.
    lnPlug[0].In(f).From(2962, 240, 2962, 3120);
    lnPlug[1].In(f).From(0, 3120, 5925, 3120);
    // GO and NOT-GO share every coordinate but the x offset of their half, so one loop draws both.
    struct Plug {
        int x;
        const char* name;
        TextBox &major, &majorDev, &pitch, &pitchDev, &m, &wear, &minor;
    };
    int line = 2, label = 0;
    for (const Plug& plug : {Plug{0, "螺通规", T23, T24, Te9, T28, T27, Te12, T40},
                             Plug{2962, "螺止规", T25, T26, Te11, T31, T30, Te13, T41}}) {
        const int x = plug.x;
        // The plug seen from the side: the threaded end above with its teeth, the handle below.
        lnPlug[line++].In(f).From(x + 300, 600, x + 780, 600);
        // Four teeth 300 high from y = 600 to 1800, each side going out 120 over 70, straight for
        // 80, back over 7 and straight for 143; the right side mirrors the left about the plug's
        // centre at x + 540.
        for (int i = 0; i < 4; ++i) {
            const int y = 600 + i * 300;
            lnPlug[line++].In(f).From(x + 300, y, x + 180, y + 70);
            lnPlug[line++].In(f).From(x + 180, y + 70, x + 180, y + 150);
            lnPlug[line++].In(f).From(x + 180, y + 150, x + 300, y + 157);
            lnPlug[line++].In(f).From(x + 300, y + 157, x + 300, y + 300);
            lnPlug[line++].In(f).From(x + 780, y, x + 900, y + 70);
            lnPlug[line++].In(f).From(x + 900, y + 70, x + 900, y + 150);
            lnPlug[line++].In(f).From(x + 900, y + 150, x + 780, y + 157);
            lnPlug[line++].In(f).From(x + 780, y + 157, x + 780, y + 300);
        }
        // The threaded end is closed at 1800; the handle, x + 390 to x + 690, hangs down to 2880.
        lnPlug[line++].In(f).From(x + 300, 1800, x + 780, 1800);
        lnPlug[line++].In(f).From(x + 390, 1800, x + 390, 2880);
        lnPlug[line++].In(f).From(x + 690, 1800, x + 690, 2880);
        lnPlug[line++].In(f).From(x + 390, 2880, x + 690, 2880);
        Text(lblPlug[label++], f, x + 1290, 300, plug.name);
        // Each "0" sits above a deviation box, at the same x + 2400 for major and pitch diameter.
        Text(lblPlug[label++], f, x + 2400, 540, "0");
        Text(lblPlug[label++], f, x + 975, 810, "大径");
        Box(plug.major, f, x + 1395, 780, 760);
        Box(plug.majorDev, f, x + 2205, 780, 660);
        Text(lblPlug[label++], f, x + 2400, 1140, "0");
        Text(lblPlug[label++], f, x + 975, 1410, "中径");
        Box(plug.pitch, f, x + 1395, 1380, 760);
        Box(plug.pitchDev, f, x + 2205, 1380, 660);
        Text(lblPlug[label++], f, x + 975, 1920, "三针M值");
        Box(plug.m, f, x + 1860, 1890, 780);
        Text(lblPlug[label++], f, x + 975, 2340, "磨损偏差");
        Box(plug.wear, f, x + 1860, 2310, 780);
        Text(lblPlug[label++], f, x + 975, 2760, "小径:≤");
        Box(plug.minor, f, x + 1860, 2730, 780);
    }

    // "通规大径 = D" "+ZPL" "+TPL"
    Text(lblPlug[20], f, 90, 3390, "通规大径 = D");
    // Each row's first box starts at 1350; a box after "+0.5*TPL" or "+1.5*TPL" sits at 3930
    // rather than 3570 to clear the longer label.
    Box(Te65, f, 1350, 3360, 690);
    Text(lblPlug[21], f, 2070, 3390, "+ZPL");
    Box(Te67, f, 2490, 3360, 630);
    Text(lblPlug[22], f, 3150, 3390, "+TPL");
    Box(Te68, f, 3570, 3360, 630);
    // "通规中径 = D2" "+ZPL" "+0.5*TPL"
    Text(lblPlug[23], f, 90, 3930, "通规中径 = D2");
    Box(Te64, f, 1350, 3900, 690);
    Text(lblPlug[24], f, 2070, 3930, "+ZPL");
    Box(Te57, f, 2490, 3900, 630);
    Text(lblPlug[25], f, 3150, 3930, "+0.5*TPL");
    Box(Te56, f, 3930, 3900, 630);
    // "止规大径 = D2" "+TD2" "+1.5*TPL" "+0.2*P"
    Text(lblPlug[26], f, 90, 4470, "止规大径 = D2");
    Box(Te63, f, 1350, 4440, 690);
    Text(lblPlug[27], f, 2070, 4470, "+TD2");
    Box(Te61, f, 2490, 4440, 630);
    Text(lblPlug[28], f, 3150, 4470, "+1.5*TPL");
    Box(Te60, f, 3930, 4440, 630);
    Text(lblPlug[29], f, 4590, 4470, "+0.2*P");
    Box(Te59, f, 5190, 4440, 630);
    // "止规中径 = D2" "+TD2" "+TPL"
    Text(lblPlug[30], f, 90, 5010, "止规中径 = D2");
    Box(Te52, f, 1350, 4980, 690);
    Text(lblPlug[31], f, 2070, 5010, "+TD2");
    Box(Te54, f, 2490, 4980, 630);
    Text(lblPlug[32], f, 3150, 5010, "+TPL");
    Box(Te55, f, 3570, 4980, 630);
}

// ---------------------------------------------------------------------------- page 2

void 米制锯齿形螺纹::DesignReferencePage() {
    // Three images, the tolerance classes across the full width below the other two.
    Image2.In(SSTab1, 2).At(420, 420, 5985, 3255).Image("assets/threads/buttress_basic_profile.svg");
    Image3.In(SSTab1, 2).At(6720, 420, 5685, 3255).Image("assets/threads/buttress_designation.svg");
    Image4.In(SSTab1, 2).At(420, 3750, 11985, 2715).Image("assets/threads/buttress_tolerance_classes.svg");
}

// ---------------------------------------------------------------------------- the window

// Both wire drop-downs start at the smallest wire.
void 米制锯齿形螺纹::Form_Load() {
    txtd01.SetText("0.118");
    txtd02.SetText("0.118");
}

namespace {
// The best wire of the buttress profile while its pitch is typed: 0.5433 P.
void ShowBestWire(const Control& pitchBox, Control& resultBox) {
    // A pitch of 6 gives 3.2598, shown as 3.260; the text is rounded here rather than by a change
    // handler, and a pitch of 0 just gives 0.000, as nothing divides by it.
    resultBox.SetText(Format(Number(pitchBox) * 0.5433, "0.000"));
}
}  // namespace

void 米制锯齿形螺纹::Text15_Change() { ShowBestWire(Text15, Text16); }
void 米制锯齿形螺纹::Te17_Change() { ShowBestWire(Te17, Te18); }

// The minor diameter shows three decimals, whoever writes it.
void 米制锯齿形螺纹::T9_Change() { Reformat(t9, "0.000"); }

// Both print buttons do the same.
void 米制锯齿形螺纹::Command4_Click() { PrintForm(); }
void 米制锯齿形螺纹::Command3_Click() { PrintForm(); }

QV_REGISTER_WINDOW(米制锯齿形螺纹)

}  // namespace qv
