/*
 * Builds the five tab pages of the NPT window and fills four of them when a size is picked from
 * that page's own list. Design resets the label and line counters and lays out the pages in a
 * fixed order. Each page takes its controls from the shared Label1 and Line1 arrays through
 * NextLabel and NextLine. Design then wires the four lists and the four print buttons. Each list
 * handler uses the list index to pick the pitch group and that page's table row, and writes the
 * tabled texts into boxes. The external and internal handlers then derive further values by
 * reading numbers back from the boxes they just wrote, so every write must come before the read
 * that uses it.
 */
#include "threads/npt_thread.h"

#include <string>
#include <vector>

#include "common/number_text.h"
#include "forms/box_text.h"
#include "threads/pipe_layout.h"

namespace qv {

using namespace pipe_layout;

namespace {

// Dark red is used for the taper caption and plain red for the inclination caption on the
// thread-form page.
const Rgb kDarkRed{192, 0, 0};
const Rgb kRed{255, 0, 0};
// Right edge of the labels of L2 and L4 on the external-thread page (tab twips).
constexpr int kLengthLabelsRight = 3305;

// Every page's list gets the same items in NptSizeList order. The handlers pass the list index
// straight to PitchGroupOf and the row tables, so this order must match the order of every NPT
// table.
std::vector<std::string> SizeItems() { return {npt::NptSizeList.begin(), npt::NptSizeList.end()}; }

// Copies a table text into a box unchanged, so tabled values keep their own digits instead of
// being reformatted.
void Put(Control& box, std::string_view text) { box.SetText(std::string(text)); }

}  // namespace

void 美制一般密封管螺纹::Design() {
    // The counters restart at 0 so each run of Design hands out Label1 and Line1 elements from the
    // start. Because NextLabel and NextLine take the next element on every call, the order of the
    // page calls below, and of the calls inside each page, decides which element each caption or
    // line becomes.
    label_ = 0;
    line_ = 0;
    Form("美制一般密封管螺纹(NPT)-B1.20.2M-2006", 8805, 9390);
    SSTab1.At(-30, 0, 8835, 9420)
        .Tabs({"牙形尺寸", "外螺纹", "内螺纹", "配合参数", "管螺纹知识"}, 1)
        .FontSize(kPoints);
    DesignFormPage();
    DesignExternalPage();
    DesignInternalPage();
    DesignFitPage();
    DesignKnowledgePage();

    ListN.OnClick([this] { ListN_Click(); });
    List1.OnClick([this] { List1_Click(); });
    List2.OnClick([this] { List2_Click(); });
    List4.OnClick([this] { List4_Click(); });
    // All four print buttons, one per page with a list, run the same PrintForm.
    for (CommandButton* print : {&Command30, &Command40, &Command1, &Command60})
        print->OnClick([this] { PrintForm(); });
}

// ---------------------------------------------------------------------------- "牙形尺寸"

void 美制一般密封管螺纹::DesignFormPage() {
    ListN.In(SSTab1, 0).At(510, 1110, 7650, 1500).Items(SizeItems()).Columns(4).FontSize(kPoints);
    Frame5.In(SSTab1, 0).At(480, 3000, 7695, 4785).Caption("牙形尺寸").FontSize(kPoints);
    Image1[1].In(SSTab1, 0).At(660, 3390, 7335, 4185).Image("assets/pipe/npt_profile.svg");
    TextOn(NextLabel(), SSTab1, 0, 6690, 3840, "螺 距");
    BoxOn(N1, SSTab1, 0, 6690, 4080, 675);
    TextOn(NextLabel(), SSTab1, 0, 7395, 4110, "牙数/英寸").At(7395, 4110, 540, 420);
    TextOn(NextLabel(), SSTab1, 0, 6420, 4530, "P=");
    BoxOn(N2, SSTab1, 0, 6690, 4500, 765);
    TextOn(NextLabel(), SSTab1, 0, 7485, 4530, "mm");
    BoxOn(N3, SSTab1, 0, 5220, 4350, 825);
    TextOn(NextLabel(), SSTab1, 0, 5400, 3450, "牙顶削平高度");
    BoxOn(f3, SSTab1, 0, 5580, 3690, 645);
    BoxOn(R3, SSTab1, 0, 840, 4830, 645);
    TextOn(NextLabel(), SSTab1, 0, 3960, 5970, "锥度1：16，62.5mm/m").Fore(kDarkRed);
    TextOn(NextLabel(), SSTab1, 0, 3930, 6210, "倾斜角：1°47′24″=1.79°").Fore(kRed);
    Command30.In(SSTab1, 0).At(7140, 7080, 585, 315).Caption("打印").FontSize(kPoints);
}

// Thread form: threads per inch, pitch and thread height of the size's group, then f and H
// from the pitch as shown.
void 美制一般密封管螺纹::ListN_Click() {
    int entry = ListN.ListIndex();
    // An index below 0 means nothing is selected; the handler returns and the boxes keep their
    // previous texts. The other three handlers follow the same rule.
    if (entry < 0) return;
    const npt::PitchGroup& group = npt::PitchGroupOf(entry);
    Put(N1, group.threadsPerInch);
    Put(N2, group.P);
    Put(N3, group.hShown);
    // P is read back from the text now in N2 rather than from the group, so f and H follow the
    // pitch exactly as it is displayed. Both are then shown to three decimals.
    double P = Number(N2);
    f3.SetText(Format(npt::CrestTruncation(P), "0.000"));
    R3.SetText(Format(npt::TriangleHeight(P), "0.000"));
}

// ---------------------------------------------------------------------------- "外螺纹"

void 美制一般密封管螺纹::DesignExternalPage() {
    List1.In(SSTab1, 1).At(420, 480, 4140, 2220).Items(SizeItems()).Columns(2).FontSize(kPoints);
    Image4.In(SSTab1, 1).At(4740, 480, 3555, 2475).Image("assets/pipe/npt_external_callout.svg");
    Frame4.In(SSTab1, 1).At(420, 2940, 7905, 6285).Caption("外螺纹加工工艺尺寸").FontSize(kPoints);
    Image1[3].In(SSTab1, 1).At(915, 3300, 6015, 4875).Image("assets/pipe/npt_pipe_end.svg");
    BoxOn(NN5, SSTab1, 1, 3690, 3390, 795);
    NoteOn(NextLabel(), SSTab1, 1, 5520, 3390, 2025, 585, "小端大径 = 基面大径-0.0625*端面至基面距离(注:0.0625是锥度值)").Fore(colors::Blue);
    // The two small-end labels break after "小端面", six characters a line, with a character's
    // room between them so each reads apart over its own box.
    NoteOn(NextLabel(), SSTab1, 1, 5370, 4680, 1125, 450, "外螺纹小端面基本小径");
    BoxOn(NN11, SSTab1, 1, 5370, 5160, 795);
    NoteOn(NextLabel(), SSTab1, 1, 6630, 4680, 1125, 450, "外螺纹小端面基本大径");
    BoxOn(U2, SSTab1, 1, 6300, 5160, 795);
    TextOn(NextLabel(), SSTab1, 1, 7140, 5190, "±");
    BoxOn(Text3, SSTab1, 1, 7320, 5160, 675);
    TextOn(NextLabel(), SSTab1, 1, 1110, 5070, "管子外径");
    TextOn(NextLabel(), SSTab1, 1, 900, 5370, "≥");
    BoxOn(D4, SSTab1, 1, 1110, 5340, 795);
    TextOn(NextLabel(), SSTab1, 1, 4320, 6690, "基准距离");
    BoxOn(l12, SSTab1, 1, 4320, 6960, 795);
    // The length labels end left of the vanish point's extension line of the drawing.
    NoteOn(NextLabel(), SSTab1, 1, kLengthLabelsRight - 2100, 7290, 2100, 450, "有效螺纹=基准距离+装配余量+基准平面偏差")
        .Alignment(Align::Right);
    BoxOn(NN16, SSTab1, 1, 3660, 7350, 795);
    TextOn(NextLabel(), SSTab1, 1, 4500, 7380, "+0.5");
    // This caption has the same right edge as the note above it. Its width from PipeCaptionWidth
    // is subtracted from kLengthLabelsRight, so a caption 1200 twips wide starts at 2105.
    TextOn(NextLabel(), SSTab1, 1, kLengthLabelsRight - PipeCaptionWidth("有效螺纹+螺尾"), 7770, "有效螺纹+螺尾");
    BoxOn(L4, SSTab1, 1, 3720, 7740, 795);
    TextOn(NextLabel(), SSTab1, 1, 4560, 7770, "+0.5");
    TextOn(NextLabel(), SSTab1, 1, 990, 8370, "举例1：12\"NPT有效螺纹=34.544 + 6.35 + 3.175。螺尾=3.47*3.175")
        .Fore(colors::Blue);
    TextOn(NextLabel(), SSTab1, 1, 930, 8670,
           "举例2：12\"NPT管子外径=外螺纹小端面基本大径+0.0625*(有效螺纹+螺尾)=320.873+55.086")
        .Fore(colors::Blue);
    Command40.In(SSTab1, 1).At(6180, 7620, 585, 315).Caption("打印").FontSize(kPoints);
}

// External thread: E1, L1 and the small-end minor diameter from the table, then the effective
// length, the small-end major diameter with its tolerance, the length with the vanish and the
// least pipe outside diameter, each from the boxes just written.
void 美制一般密封管螺纹::List1_Click() {
    int entry = List1.ListIndex();
    if (entry < 0) return;
    const npt::PitchGroup& group = npt::PitchGroupOf(entry);
    double P = StrictNumber(group.P);
    const npt::ExternalRow& row = npt::NptExternalRows.at(static_cast<std::size_t>(entry));
    Put(NN5, row.E1);
    Put(l12, row.L1);
    Put(NN11, row.minorSmallEnd);
    // A row with an empty L2 text gets EffectiveLength8 of the L1 now shown in l12. For that
    // reason l12 has to be written before this step.
    if (!row.L2.empty())
        Put(NN16, row.L2);
    else
        NN16.SetText(PlainText(npt::EffectiveLength8(Number(l12))));
    // The small-end major diameter is the minor diameter read back from NN11 plus twice the
    // group's thread height. For example, 10.0 and h = 0.5 give 11.
    U2.SetText(PlainText(Number(NN11) + 2 * group.h));
    Text3.SetText(Format(npt::TaperPerTurn(P), "0.000"));
    // L4 is computed from the L2 shown in NN16, whether that text came from the table or from
    // EffectiveLength8. D4 in turn reads both U2 and L4, so these three lines must stay in this
    // order.
    L4.SetText(Format(npt::WithVanish(Number(NN16), P), "0.000"));
    D4.SetText(Format(npt::AlongTaper(Number(U2), Number(L4)), "0.000"));
}

// ---------------------------------------------------------------------------- "内螺纹"

void 美制一般密封管螺纹::DesignInternalPage() {
    List2.In(SSTab1, 2).At(720, 540, 3630, 1740).Items(SizeItems()).Columns(3).FontSize(kPoints);
    Image2.In(SSTab1, 2).At(4890, 420, 2955, 2085).Image("assets/pipe/npt_internal_callout.svg");
    Frame6.In(SSTab1, 2).At(690, 2520, 7185, 4245).Caption("内螺纹加工工艺尺寸").FontSize(kPoints);
    Image1[0].In(SSTab1, 2).At(960, 2880, 5985, 3555).Image("assets/pipe/npt_internal.svg");
    NoteOn(NextLabel(), SSTab1, 2, 2880, 2700, 4905, 225, "举例：2NPT(有效螺纹+螺尾)=10.16+6.626+2.209+3.47*2.209").Fore(colors::Blue);
    // The drawing's leaders: ØG at the face to its box, ØD at the inner end to its box, E1 on the
    // gauge plane to its box, and the face's plane down to the lengths.
    const int leaders[7][4] = {{2760, 3500, 2690, 3990}, {2690, 3990, 1390, 3990}, {1390, 3990, 1390, 4050},
                               {6080, 3880, 6080, 4370}, {6080, 4370, 6870, 4370}, {4460, 4012, 3795, 4012},
                               {2760, 3530, 2760, 6225}};
    // Each leader takes the next Line1 element on tab 2, drawn from (x1, y1) to (x2, y2).
    for (const auto& l : leaders) NextLine().In(SSTab1, 2).From(l[0], l[1], l[2], l[3]);
    NoteOn(NextLabel(), SSTab1, 2, 960, 3510, 1650, 450, "内螺纹大端镗孔直径=基准平面内的小径");
    BoxOn(NN6, SSTab1, 2, 960, 4050, 855);
    TextOn(NextLabel(), SSTab1, 2, 1860, 4050, "±");
    BoxOn(Text9, SSTab1, 2, 2010, 4020, 675);
    TextOn(NextLabel(), SSTab1, 2, 3060, 3630, "基面中径");
    BoxOn(Text10, SSTab1, 2, 3060, 3870, 735);
    TextOn(NextLabel(), SSTab1, 2, 3060, 4290, "基准距离");
    BoxOn(Text8, SSTab1, 2, 3060, 4530, 675);
    // Centred over B16, apart from the note on its right.
    TextOn(NextLabel(), SSTab1, 2, 3000, 5250, "完整螺纹长度");
    BoxOn(B16, SSTab1, 2, 3180, 5490, 675, 270);
    // Right of B16 between its row's line pieces, clear of the plane lines of H and J.
    NoteOn(NextLabel(), SSTab1, 2, 4280, 5280, 1300, 720, "有效螺纹=基准距离+装配余量+基准平面偏差");
    BoxOn(Text7, SSTab1, 2, 3270, 6030, 675, 270);
    TextOn(NextLabel(), SSTab1, 2, 3270, 6330, "有效螺纹+螺尾");
    NoteOn(NextLabel(), SSTab1, 2, 6240, 3000, 1365, 1125, "内螺纹小端镗孔直径=内螺纹大端镗孔直径-0.0625*基准距离(注:0.0625是锥度值)");
    BoxOn(N11, SSTab1, 2, 6870, 4230, 675);

    Frame7.In(SSTab1, 2).At(5850, 5250, 2025, 1515).Caption("钻攻丝参数").FontSize(kPoints);
    NoteOn(NextLabel(), SSTab1, 2, 5940, 5490, 450, 420, "钻孔直径");
    BoxOn(Text4, SSTab1, 2, 6420, 5520, 705).Back(colors::LightRed);
    TextOn(NextLabel(), SSTab1, 2, 7140, 5550, "±0.1");
    NoteOn(NextLabel(), SSTab1, 2, 5940, 5880, 450, 420, "钻孔深度");
    BoxOn(Text5, SSTab1, 2, 6420, 5910, 705).Back(colors::LightRed);
    NoteOn(NextLabel(), SSTab1, 2, 5940, 6300, 450, 420, "攻丝深度");
    BoxOn(Text6, SSTab1, 2, 6420, 6330, 705).Back(colors::LightRed);
    TextOn(NextLabel(), SSTab1, 2, 7140, 6360, "±1P");

    Frame1[15].In(SSTab1, 2).At(690, 6780, 7185, 2415).Caption("圆锥光滑量规参数").FontSize(kPoints);
    // The sketch's lines take the Line1 elements that follow the page's seven leaders. The gauge
    // boxes added after it are placed over the drawing.
    DesignGaugeSketch();
    BoxOn(N12, SSTab1, 2, 1200, 7200, 675, 270);
    BoxOn(N13, SSTab1, 2, 2805, 6960, 645, 270);
    BoxOn(N14, SSTab1, 2, 1620, 7710, 675, 270);
    BoxOn(N15, SSTab1, 2, 1320, 8610, 675, 270);
    BoxOn(N160, SSTab1, 2, 2700, 8550, 675, 270);
    BoxOn(N17, SSTab1, 2, 4050, 7920, 585, 285);
    BoxOn(N18, SSTab1, 2, 6270, 7050, 690, 270);
    BoxOn(N19, SSTab1, 2, 6030, 7890, 705, 270);
    BoxOn(N20, SSTab1, 2, 6180, 8670, 675, 270);
    TextOn(NextLabel(), SSTab1, 2, 2355, 7815, "-0.05");
    TextOn(NextLabel(), SSTab1, 2, 6780, 7830, "+0.05");
    TextOn(NextLabel(), SSTab1, 2, 2880, 8070, "1:16");
    TextOn(NextLabel(), SSTab1, 2, 5280, 8040, "1:16");
    lblMD[1].In(SSTab1, 2).At(3795, 6960, 1665, 240).FontSize(kPoints);
    Command1.In(SSTab1, 2).At(6960, 8220, 735, 285).Caption("打 印").FontSize(kPoints);
}

// The plain taper plug gauge (left) and ring gauge (right), drawn with straight lines.
void 美制一般密封管螺纹::DesignGaugeSketch() {
    const int lines[][4] = {
        // plug: handle, tapered body with the step at the large end
        {1110, 7560, 2430, 7560}, {1110, 8100, 2430, 8100}, {1110, 7560, 1110, 8100},
        {2430, 7200, 2430, 8460}, {3600, 7410, 3600, 8280},
        {2430, 7200, 2550, 7200}, {2550, 7200, 2550, 7260}, {2550, 7260, 3600, 7410}, {2430, 8460, 3600, 8280},
        // plug: large-end diameter, handle diameter, overall and taper length, step
        {1980, 7200, 1980, 8460}, {1920, 7200, 2430, 7200}, {1920, 8460, 2430, 8460},
        {1440, 7320, 1440, 8100},
        {1110, 8970, 3600, 8970}, {1110, 8100, 1110, 9030}, {3600, 8280, 3600, 9030},
        {2430, 8730, 3600, 8730}, {2430, 8460, 2430, 8790},
        {2430, 7050, 2550, 7050}, {2430, 7200, 2430, 7000}, {2550, 7200, 2550, 7000},
        {2700, 8010, 2880, 8010},
        // ring: outline around the tapered bore, the step at the small end
        {4680, 7350, 6000, 7350}, {4680, 8730, 6000, 8730},
        {4680, 7350, 4680, 7590}, {4680, 8490, 4680, 8730}, {6000, 7350, 6000, 7800}, {6000, 8280, 6000, 8730},
        {4680, 7590, 5880, 7780}, {5880, 7780, 5880, 7800}, {5880, 7800, 6000, 7800},
        {4680, 8490, 5880, 8300}, {5880, 8300, 5880, 8280}, {5880, 8280, 6000, 8280},
        // ring: hatching of the section
        {4800, 7560, 4980, 7380}, {5040, 7590, 5250, 7380}, {5280, 7640, 5520, 7380}, {5520, 7680, 5790, 7380},
        {5760, 7720, 5990, 7480}, {4800, 8700, 5000, 8500}, {5100, 8700, 5320, 8460}, {5400, 8700, 5640, 8420},
        {5700, 8700, 5950, 8390},
        // ring: outside diameter, small-end bore, length, step
        {4350, 7350, 4350, 8730}, {4290, 7350, 4680, 7350}, {4290, 8730, 4680, 8730},
        {6450, 7800, 6450, 8280}, {6000, 7800, 6510, 7800}, {6000, 8280, 6510, 8280},
        {4680, 9000, 6960, 9000}, {4680, 8730, 4680, 9060}, {6000, 8730, 6000, 9060},
        {5880, 7170, 6000, 7170}, {5880, 7780, 5880, 7110}, {6000, 7350, 6000, 7110},
        {5070, 8100, 5250, 8100}, {5160, 8100, 5160, 8220},
    };
    for (const auto& l : lines) NextLine().In(SSTab1, 2).From(l[0], l[1], l[2], l[3]);
}

// Internal thread: E1, the large-end bore and L1 from the table; drilling data up to 1 inch;
// the plain taper gauges up to 2 inch; then Le, the small-end bore, the length with the vanish
// and the tolerance of the bore.
void 美制一般密封管螺纹::List2_Click() {
    int entry = List2.ListIndex();
    if (entry < 0) return;
    const npt::PitchGroup& group = npt::PitchGroupOf(entry);
    double P = StrictNumber(group.P);
    const npt::InternalRow& row = npt::NptInternalRows.at(static_cast<std::size_t>(entry));
    Put(Text10, row.E1);
    Put(NN6, row.boreLargeEnd);
    Put(Text8, row.L1);
    // Drilling data is written only when the row has a drill text. In that case row.Le is parsed
    // strictly and the group's drillVanish is dereferenced, so both must be set for every such
    // row. The drilling depth is Le plus that vanish, shown to three decimals.
    if (!row.drill.empty()) {
        double Le = StrictNumber(row.Le);
        Put(Text4, row.drill);
        Put(Text6, row.Le);
        Text5.SetText(Format(Le + *group.drillVanish, "0.000"));
    } else {
        // Sizes without drilling data show 0 in all three boxes, so a value left over from an
        // earlier pick is never displayed.
        Text4.SetText("0");
        Text5.SetText("0");
        Text6.SetText("0");
    }
    // The boxes are listed in the same order as the nine texts of a taper-gauge row. Changing one
    // order without the other would put values in the wrong boxes.
    Control* gauges[9] = {&N12, &N13, &N14, &N15, &N160, &N17, &N18, &N19, &N20};
    for (std::size_t i = 0; i < 9; ++i) {
        // Only indices below the size of NptTaperGaugeRows have gauge data. Any later size shows 0
        // in all nine boxes.
        if (entry < static_cast<int>(npt::NptTaperGaugeRows.size()))
            Put(*gauges[i], npt::NptTaperGaugeRows.at(static_cast<std::size_t>(entry)).texts.at(i));
        else
            gauges[i]->SetText("0");
    }
    // Le comes from the row when the row has one. Otherwise it is EffectiveLength8 of the L1
    // already written to Text8.
    double Le = row.Le.empty() ? npt::EffectiveLength8(Number(Text8)) : StrictNumber(row.Le);
    B16.SetText(PlainText(Le));
    // Passing L1 negated runs the taper the opposite way from the large-end bore read back from
    // NN6. This gives the small-end bore described in the note on this page.
    N11.SetText(Format(npt::AlongTaper(Number(NN6), -Number(Text8)), "0.000"));
    // The length with the vanish uses the same Le that B16 shows. The bore tolerance is one turn
    // of taper at this pitch, as on the external page.
    Text7.SetText(Format(npt::WithVanish(Le, P), "0.000"));
    Text9.SetText(Format(npt::TaperPerTurn(P), "0.000"));
}

// ---------------------------------------------------------------------------- "配合参数"

void 美制一般密封管螺纹::DesignFitPage() {
    List4.In(SSTab1, 3).At(600, 1080, 7665, 1110).Items(SizeItems()).Columns(5).FontSize(kPoints);
    Frame8.In(SSTab1, 3).At(570, 2640, 7695, 6195).FontSize(kPoints);
    Image1[4].In(SSTab1, 3).At(810, 3270, 7125, 5295).Image("assets/pipe/npt_axial.svg");
    Frame1[3].In(SSTab1, 3).At(810, 3300, 1725, 1560).Caption("基准平面内").FontSize(kPoints);
    TextOn(NextLabel(), SSTab1, 3, 960, 3600, "大径");
    BoxOn(N4, SSTab1, 3, 1440, 3570, 855);
    TextOn(NextLabel(), SSTab1, 3, 960, 4005, "中径");
    BoxOn(N5, SSTab1, 3, 1440, 3975, 855);
    TextOn(NextLabel(), SSTab1, 3, 960, 4410, "小径");
    BoxOn(N6, SSTab1, 3, 1440, 4380, 855);
    Frame1[4].In(SSTab1, 3).At(2730, 4110, 1455, 975).Caption("基准距离").FontSize(kPoints);
    TextOn(NextLabel(), SSTab1, 3, 2850, 4380, "圈数");
    BoxOn(N7, SSTab1, 3, 3300, 4350, 675);
    TextOn(NextLabel(), SSTab1, 3, 2850, 4710, "mm");
    BoxOn(N8, SSTab1, 3, 3300, 4680, 675);
    Frame1[5].In(SSTab1, 3).At(6150, 4140, 1140, 990).Caption("装配余量").FontSize(kPoints);
    BoxOn(N10, SSTab1, 3, 6240, 4380, 675);
    TextOn(NextLabel(), SSTab1, 3, 6930, 4410, "mm");
    BoxOn(N9, SSTab1, 3, 6240, 4710, 675);
    TextOn(NextLabel(), SSTab1, 3, 6930, 4740, "圈数");
    const int lines[3][4] = {{5130, 4920, 6150, 4920}, {5520, 5490, 5520, 3750}, {4980, 5310, 4980, 5730}};
    for (const auto& l : lines) NextLine().In(SSTab1, 3).From(l[0], l[1], l[2], l[3]);
    Command60.In(SSTab1, 3).At(6930, 3540, 585, 315).Caption("打印").FontSize(kPoints);
}

// Fit at the gauge plane: the row as tabled.
void 美制一般密封管螺纹::List4_Click() {
    int entry = List4.ListIndex();
    if (entry < 0) return;
    const npt::FitRow& row = npt::NptFitRows.at(static_cast<std::size_t>(entry));
    Control* boxes[7] = {&N4, &N5, &N6, &N7, &N8, &N9, &N10};
    // The row's seven texts go to N4 through N10 in order. Entry i of texts must therefore be the
    // value for the box at position i of the boxes array.
    for (std::size_t i = 0; i < 7; ++i) Put(*boxes[i], row.texts.at(i));
}

// ---------------------------------------------------------------------------- "管螺纹知识"

void 美制一般密封管螺纹::DesignKnowledgePage() {
    Frame9.In(SSTab1, 4).At(180, 1050, 8445, 6885).FontSize(kPoints);
    Image5.In(Frame9).At(150, 240, 8145, 2400).Image("assets/pipe/npt_marking.svg");
    Frame1[6].In(Frame9).At(150, 2760, 8145, 780).Caption("偏差计算").FontSize(kPoints);
    Image6.In(Frame1[6]).At(150, 300, 7800, 360).Image("assets/pipe/npt_deviation.svg");
    Frame1[7].In(Frame9).At(150, 3660, 8145, 1620).Caption("标记示例").FontSize(kPoints);
    const char* const examples[] = {"尺寸代号为4的左旋美制一般密封圆锥管螺纹:", "中国标准:  NPT 4-LH",
                                    "美国标准:  4-8NPT-LH", "尺寸代号为3的右旋美制一般密封圆柱内螺纹:",
                                    "中国标准:  NPSC3", "美国标准:  3-8NPSC"};
    // Entries 0 and 3 are the headings and start at x 240; the examples under them are indented to
    // 600. Rows are 210 twips apart from 270 down, so entry 4 sits at (600, 1110).
    for (int i = 0; i < 6; ++i)
        Text(NextLabel(), Frame1[7], i % 3 == 0 ? 240 : 600, 270 + 210 * i, examples[i]);
    Frame1[8].In(Frame9).At(150, 5400, 8145, 1320).Caption("有关知识").FontSize(kPoints);
    Text(NextLabel(), Frame1[8], 240, 300, "1.内外螺纹有两种配合形式:\"锥/锥\"和\"柱/锥\".");
    Text(NextLabel(), Frame1[8], 240, 630, "2.中国标准号:GB/T12716-2002");
    Text(NextLabel(), Frame1[8], 240, 960, "3.内外螺纹最小有效长度=最大基准距离+装配余量+轴向偏差.");
}

QV_REGISTER_WINDOW(美制一般密封管螺纹)

}  // namespace qv
