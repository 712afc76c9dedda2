/*
 * Builds and fills a five-page tab window for 55° sealing pipe threads. Design lays out the pages
 * in a fixed order and draws every caption and sketch line from two shared control arrays, each
 * through its own running counter. It then wires the size list and the three print buttons. A pick
 * in the list copies that size's table values into the boxes. ListR_Click then derives the
 * remaining dimensions step by step, and later steps read texts that earlier steps wrote, so the
 * order of those steps decides the results.
 */
#include "threads/pipe55_sealing.h"

#include <string>
#include <vector>

#include "common/number_text.h"
#include "forms/box_text.h"
#include "threads/pipe_layout.h"

namespace qv {

using namespace pipe_layout;

namespace {
// Right edge of the labels of L1, L2 and L4 on the external-thread page (tab twips): left of the
// vanish point's extension line, so that no line of the drawing runs through them.
constexpr int kLengthLabelsRight = 3245;
}  // namespace

void 英制密封管螺纹::Design() {
    // Both counters restart at zero, so a repeat of Design hands out the same Label1 and Line1
    // elements again. Labels are taken in the order the page methods place them, so reordering the
    // calls below moves captions onto different elements.
    label_ = 0;
    line_ = 0;
    Form("英制密封管螺纹55°", 8805, 7560);
    SSTab1.At(0, 0, 8805, 7560).Tabs({"牙形尺寸", "外螺纹", "内螺纹", "标记示例", "管螺纹知识"}, 0).FontSize(kPoints);
    DesignFormPage();
    DesignExternalPage();
    DesignInternalPage();
    DesignNotePages();

    ListR.OnClick([this] { ListR_Click(); });
    // The three print buttons, one each on the first three pages, all call the same PrintForm.
    for (CommandButton* print : {&Command30, &Command40, &Command1}) print->OnClick([this] { PrintForm(); });
}

void 英制密封管螺纹::DesignFormPage() {
    Frame1[1].In(SSTab1, 0).At(420, 450, 7680, 1350).Caption("选择尺寸代号").FontSize(kPoints);
    std::vector<std::string> items;
    // Each entry is the designation followed by an inch mark, in table order, so a list index is
    // also a row index into SealingSizeRows.
    for (const pipe55::SealingRow& row : pipe55::SealingSizeRows) items.push_back(std::string(row.designation) + "\"");
    ListR.In(SSTab1, 0).At(810, 720, 6945, 900).Items(items).Columns(7).FontSize(kPoints);
    Frame5.In(SSTab1, 0).At(390, 1830, 7725, 5655).Caption("牙形尺寸").FontSize(kPoints);
    Image1[0].In(SSTab1, 0).At(630, 2130, 7335, 5265).Image("assets/pipe/pipe55_profile.svg");
    BoxOn(f3, SSTab1, 0, 1590, 2970, 645);
    TextOn(NextLabel(), SSTab1, 0, 2250, 2820, "牙顶削平高度");
    BoxOn(R3, SSTab1, 0, 2310, 3060, 765, 255);
    BoxOn(N3, SSTab1, 0, 3870, 3090, 645);
    TextOn(NextLabel(), SSTab1, 0, 1050, 4200, "锥度1：16，62.5mm/m");
    TextOn(NextLabel(), SSTab1, 0, 1050, 4530, "倾斜角：1°47′24″=1.79°");
    // Left edge is the box's left less the caption width, so the caption ends exactly where box R1
    // starts at 6210. P= and 圈数 are placed against R2 and R11 the same way.
    TextOn(NextLabel(), SSTab1, 0, 6210 - PipeCaptionWidth("螺距"), 4680, "螺距");
    BoxOn(R1, SSTab1, 0, 6210, 4650, 825);
    NoteOn(NextLabel(), SSTab1, 0, 7050, 4620, 540, 420, "牙数/英寸");
    TextOn(NextLabel(), SSTab1, 0, 6210 - PipeCaptionWidth("P="), 5100, "P=");
    BoxOn(R2, SSTab1, 0, 6210, 5070, 825);
    TextOn(NextLabel(), SSTab1, 0, 7050, 5100, "mm");
    Frame1[0].In(SSTab1, 0).At(750, 6000, 3645, 645).Caption("装配余量").FontSize(kPoints);
    BoxOn(R10, SSTab1, 0, 1350, 6270, 675);
    TextOn(NextLabel(), SSTab1, 0, 2040, 6300, "mm");
    TextOn(NextLabel(), SSTab1, 0, 3300 - PipeCaptionWidth("圈数"), 6270, "圈数");
    BoxOn(R11, SSTab1, 0, 3300, 6240, 675);
    Command30.In(SSTab1, 0).At(7050, 5910, 585, 315).Caption("打印").FontSize(kPoints);
}

void 英制密封管螺纹::DesignExternalPage() {
    Frame4.In(SSTab1, 1).At(360, 1230, 7905, 5295).Caption("外螺纹加工工艺尺寸").FontSize(kPoints);
    Image1[1].In(SSTab1, 1).At(855, 1590, 6015, 4875).Image("assets/pipe/pipe55_external.svg");
    BoxOn(R5, SSTab1, 1, 3570, 1680, 765);
    NoteOn(NextLabel(), SSTab1, 1, 5340, 1680, 1425, 900, "小端大径 = 基面大径-0.0625*端面至基面距离(注:0.0625是锥度值)");
    Frame1[8].In(SSTab1, 1).At(2880, 2910, 2175, 735).Caption("基准平面内").FontSize(kPoints);
    TextOn(NextLabel(), SSTab1, 1, 2900, 3210, "大径", 8);
    BoxOn(R4, SSTab1, 1, 3210, 3180, 765);
    TextOn(NextLabel(), SSTab1, 1, 4230, 2970, "小径", 8);
    BoxOn(R6, SSTab1, 1, 4230, 3180, 705);
    TextOn(NextLabel(), SSTab1, 1, 1020, 3150, "外螺纹大端直径≥");
    BoxOn(D4, SSTab1, 1, 1020, 3420, 795);
    // The two small-end labels break after "小端面", six characters a line, with a character's
    // room between them so each reads apart over its own box.
    NoteOn(NextLabel(), SSTab1, 1, 5310, 3000, 1125, 420, "外螺纹小端面基本小径");
    BoxOn(U1, SSTab1, 1, 5310, 3450, 795);
    NoteOn(NextLabel(), SSTab1, 1, 6570, 3000, 1125, 420, "外螺纹小端面基本大径");
    BoxOn(U2, SSTab1, 1, 6240, 3450, 795);
    TextOn(NextLabel(), SSTab1, 1, 7065, 3480, "±");
    BoxOn(Text3, SSTab1, 1, 7260, 3450, 675);
    // Each length caption starts at kLengthLabelsRight less its own width, so all three end on one
    // right edge and a longer caption grows leftwards.
    TextOn(NextLabel(), SSTab1, 1, kLengthLabelsRight - PipeCaptionWidth("外螺纹端面至基面"), 5280, "外螺纹端面至基面");
    BoxOn(R7, SSTab1, 1, 4140, 5250, 675);
    TextOn(NextLabel(), SSTab1, 1, 4845, 5250, "±");
    BoxOn(Text10, SSTab1, 1, 5040, 5220, 525);
    TextOn(NextLabel(), SSTab1, 1, kLengthLabelsRight - PipeCaptionWidth("外螺纹有效螺纹长度"), 5670, "外螺纹有效螺纹长度");
    BoxOn(R12, SSTab1, 1, 3630, 5640, 675);
    TextOn(NextLabel(), SSTab1, 1, 4335, 5670, "±");
    BoxOn(Text11, SSTab1, 1, 4530, 5640, 525);
    TextOn(NextLabel(), SSTab1, 1, kLengthLabelsRight - PipeCaptionWidth("外螺纹端面至螺纹消失点长度"), 6060, "外螺纹端面至螺纹消失点长度");
    BoxOn(L4, SSTab1, 1, 3660, 6030, 795);
    Command40.In(SSTab1, 1).At(6120, 5910, 585, 315).Caption("打印").FontSize(kPoints);
}

void 英制密封管螺纹::DesignInternalPage() {
    Frame6.In(SSTab1, 2).At(660, 480, 7185, 4245).Caption("内螺纹加工工艺尺寸").FontSize(kPoints);
    Image1[2].In(SSTab1, 2).At(900, 840, 5985, 3555).Image("assets/pipe/pipe55_internal.svg");
    // Narrow, so that the face's plane line of the drawing passes right of it.
    NoteOn(NextLabel(), SSTab1, 2, 930, 1020, 950, 960, "内螺纹大端镗孔直径=基准平面内的小径");
    BoxOn(B6, SSTab1, 2, 930, 2010, 855);
    TextOn(NextLabel(), SSTab1, 2, 1800, 2010, "±");
    BoxOn(Text9, SSTab1, 2, 1980, 1980, 675);
    TextOn(NextLabel(), SSTab1, 2, 2670, 2250, "基准距离");
    BoxOn(Text8, SSTab1, 2, 2670, 2490, 675);
    TextOn(NextLabel(), SSTab1, 2, 3375, 2520, "±");
    BoxOn(Text4, SSTab1, 2, 3570, 2490, 525);
    NoteOn(NextLabel(), SSTab1, 2, 6300, 1290, 1500, 840, "内螺纹小端镗孔直径=外螺纹小端面的基本小径");
    BoxOn(N11, SSTab1, 2, 6840, 2190, 675);
    BoxOn(Text13, SSTab1, 2, 2850, 3450, 675);
    // Right of Text13 between its row's line pieces, clear of the plane lines of H and J.
    NoteOn(NextLabel(), SSTab1, 2, 3600, 3240, 1300, 720, "有效螺纹=基准距离+装配余量+基准平面偏差");
    BoxOn(Text7, SSTab1, 2, 3240, 3990, 675, 270);
    TextOn(NextLabel(), SSTab1, 2, 3240, 4290, "有效螺纹+螺尾");
    Command1.In(SSTab1, 2).At(1140, 3900, 735, 285).Caption("打 印").FontSize(kPoints);

    Frame7.In(SSTab1, 2).At(5820, 3210, 2025, 1515).Caption("钻攻丝参数").FontSize(kPoints);
    NoteOn(NextLabel(), SSTab1, 2, 5900, 3450, 460, 420, "钻孔直径");
    BoxOn(Text12, SSTab1, 2, 6390, 3480, 705);
    TextOn(NextLabel(), SSTab1, 2, 7110, 3510, "±0.1");
    NoteOn(NextLabel(), SSTab1, 2, 5900, 3840, 460, 420, "钻孔深度");
    BoxOn(Text5, SSTab1, 2, 6390, 3870, 705);
    NoteOn(NextLabel(), SSTab1, 2, 5900, 4260, 460, 420, "攻丝深度");
    BoxOn(Text6, SSTab1, 2, 6390, 4290, 705);
    TextOn(NextLabel(), SSTab1, 2, 7110, 4320, "±1P");

    Frame1[10].In(SSTab1, 2).At(660, 4920, 7185, 2415).Caption("圆锥光滑量规参数").FontSize(kPoints);
    DesignGaugeSketches();
    BoxOn(R20, SSTab1, 2, 1170, 5340, 675, 270);
    BoxOn(R21, SSTab1, 2, 1590, 5850, 675, 270);
    TextOn(NextLabel(), SSTab1, 2, 2280, 5955, "-0.05");
    BoxOn(R22, SSTab1, 2, 2775, 5100, 645, 270);
    BoxOn(R23, SSTab1, 2, 1290, 6750, 675, 270);
    BoxOn(R24, SSTab1, 2, 2670, 6690, 675, 270);
    BoxOn(R25, SSTab1, 2, 4020, 6060, 585, 285);
    BoxOn(R26, SSTab1, 2, 6240, 5190, 690, 270);
    BoxOn(R27, SSTab1, 2, 6000, 6030, 705, 270);
    TextOn(NextLabel(), SSTab1, 2, 6750, 5970, "+0.05");
    BoxOn(R28, SSTab1, 2, 6150, 6810, 675, 270);
}

// The plain taper plug gauge (left) and ring gauge (right), each with its taper mark.
void 英制密封管螺纹::DesignGaugeSketches() {
    // Each row is one straight line (x1, y1, x2, y2 in twips on tab page 2) and takes the next
    // Line1 element in row order. Adding a row uses one more Line1 element but shifts no label,
    // since labels have their own counter.
    const int lines[][4] = {
        // plug: handle and cone, the step at the top of the large end
        {1080, 5700, 2400, 5700}, {1080, 6240, 2400, 6240}, {1080, 5700, 1080, 6240},
        {2400, 5340, 2400, 6600}, {3570, 5550, 3570, 6420},
        {2400, 5340, 2520, 5340}, {2520, 5340, 2520, 5400}, {2520, 5400, 3570, 5550}, {2400, 6600, 3570, 6420},
        // plug: large-end diameter, step, total length, cone length
        {1950, 5340, 1950, 6600}, {1890, 5340, 2400, 5340}, {1890, 6600, 2400, 6600},
        {2400, 5220, 2520, 5220}, {2400, 5340, 2400, 5160}, {2520, 5340, 2520, 5160},
        {1080, 7110, 3570, 7110}, {1080, 6240, 1080, 7170}, {3570, 6420, 3570, 7170},
        {2400, 6870, 3570, 6870}, {2400, 6600, 2400, 6930},
        // plug: taper mark
        {2760, 6090, 2960, 6090}, {2760, 6090, 2960, 6010}, {2960, 6010, 2960, 6090},
        // ring: body around the taper bore, the step on the right face
        {4650, 5490, 5970, 5490}, {4650, 6870, 5970, 6870},
        {4650, 5490, 4650, 5730}, {4650, 6630, 4650, 6870}, {5970, 5490, 5970, 5940}, {5970, 6420, 5970, 6870},
        {4650, 5730, 5850, 5920}, {5850, 5920, 5850, 5940}, {5850, 5940, 5970, 5940},
        {4650, 6630, 5850, 6440}, {5850, 6440, 5850, 6420}, {5850, 6420, 5970, 6420},
        // ring: hatching of the section
        {4740, 5700, 4920, 5520}, {4980, 5740, 5190, 5520}, {5220, 5780, 5460, 5520}, {5460, 5820, 5730, 5520},
        {5700, 5860, 5950, 5600}, {4740, 6840, 4950, 6640}, {5010, 6840, 5250, 6600}, {5280, 6840, 5550, 6560},
        {5550, 6840, 5850, 6520},
        // ring: outside diameter, step, small-end bore, length
        {4320, 5490, 4320, 6870}, {4260, 5490, 4650, 5490}, {4260, 6870, 4650, 6870},
        {5850, 5370, 5970, 5370}, {5850, 5920, 5850, 5310}, {5970, 5490, 5970, 5310},
        {6420, 5940, 6420, 6420}, {5970, 5940, 6480, 5940}, {5970, 6420, 6480, 6420},
        {4650, 7140, 5970, 7140}, {4650, 6870, 4650, 7200}, {5970, 6870, 5970, 7200},
        // ring: taper mark
        {5040, 6180, 5240, 6180}, {5040, 6180, 5240, 6100}, {5240, 6100, 5240, 6180},
    };
    for (const auto& l : lines) NextLine().In(SSTab1, 2).From(l[0], l[1], l[2], l[3]);
    // The two taper marks sit over the short triangles drawn last in each part of the table.
    TextOn(NextLabel(), SSTab1, 2, 2760, 5790, "1:16");
    TextOn(NextLabel(), SSTab1, 2, 5040, 5880, "1:16");
}

void 英制密封管螺纹::DesignNotePages() {
    Image1[3].In(SSTab1, 3).At(330, 750, 8280, 3150).Image("assets/pipe/pipe55_marking.svg");
    Frame2[2].In(SSTab1, 3).At(390, 4110, 7065, 1470).Caption("有关知识").FontSize(kPoints);
    NoteOn(NextLabel(), SSTab1, 3, 510, 4380, 6840, 240, "1.内外螺纹有两种配合形式:\"锥/锥\"和\"柱/锥\".");
    NoteOn(NextLabel(), SSTab1, 3, 510, 4620, 6840, 450,
           "2.中国标准号:锥/锥配合的密封管螺纹GB/T7306.2-2000.柱/锥配合的密封管螺纹GB/T7306.1-2000.非密封管螺纹GB/T7307-2001");
    NoteOn(NextLabel(), SSTab1, 3, 510, 5070, 6840, 240, "3.尺寸代号约等于管子孔径.");
    NoteOn(NextLabel(), SSTab1, 3, 510, 5310, 6840, 240, "4.内外螺纹最小有效长度=最大基准距离+装配余量.");
    Frame2[3].In(SSTab1, 3).At(360, 5820, 7065, 885).Caption("标记示例").FontSize(kPoints);
    NoteOn(NextLabel(), SSTab1, 3, 480, 6090, 6840, 480,
           "   英制密封圆柱内螺纹代号:Rp.圆锥内螺纹代号:Rc.圆锥外螺纹代号:R1(与圆柱内螺纹配合使用).圆锥外螺纹代号:R2(与圆锥内螺纹配合使用).");
    Image1[4].In(SSTab1, 4).At(240, 1200, 8160, 5280).Image("assets/pipe/pipe55_designations.svg");
}

// A pick writes the size's table texts on every page, then derives the rest in order, each step
// reading the texts the steps before it wrote.
void 英制密封管螺纹::ListR_Click() {
    int entry = ListR.ListIndex();
    // ListIndex is below zero when nothing is picked; the window is then left unchanged.
    if (entry < 0) return;
    // The list was filled from this same table, so the index is in range; at() throws if the two
    // ever differ in length.
    const pipe55::SealingRow& row = pipe55::SealingSizeRows.at(static_cast<std::size_t>(entry));
    const pipe55::BasicSize* basic = pipe55::FindBasicSize(row.designation);
    // The profile dimensions come from a second table looked up by designation; a size missing
    // there leaves every box as it was.
    if (!basic) return;

    R1.SetText(PlainText(basic->n));
    R2.SetText(PlainText(basic->P));
    R3.SetText(PlainText(basic->h));
    R4.SetText(PlainText(basic->d));
    R5.SetText(PlainText(basic->d2));
    R6.SetText(PlainText(basic->d1));
    Text12.SetText(std::string(row.drill));
    R7.SetText(PlainText(row.basicDistance));
    R10.SetText(PlainText(row.allowance));
    R11.SetText(std::string(row.allowanceTurns));
    R12.SetText(PlainText(row.usefulLength));
    // Plain taper gauges up to 2 inch; the plug's box for the cone length shows the tabled length.
    Control* gauges[9] = {&R20, &R21, &R22, &R23, &R24, &R25, &R26, &R27, &R28};
    for (std::size_t i = 0; i < 9; ++i) {
        if (entry < static_cast<int>(pipe55::SealingTaperGaugeRows.size()))
            gauges[i]->SetText(std::string(pipe55::SealingTaperGaugeRows.at(static_cast<std::size_t>(entry)).texts.at(i)));
        else
            gauges[i]->SetText("0");
    }

    // The pitch is taken from the text just written into R2, so every later step uses the pitch as
    // shown in that box.
    double P = Number(R2);
    double k = row.k;
    f3.SetText(Format(pipe55::ProfileHeight(P), "0.000"));
    N3.SetText(Format(pipe55::ProfileRadius(P), "0.000"));
    // R4 and R7 are both written above; this passes the gauge-plane major diameter and the basic
    // distance to get the major diameter at the small end.
    U2.SetText(Format(pipe55::AtSmallEnd(Number(R4), Number(R7)), "0.000"));
    // One pitch to one decimal, as a turn of the 1:16 taper on the diameter.
    std::string t = Format(StrictNumber(FormatText(R2.GetText(), "0.0")) * 0.0625, "0.000");
    Text3.SetText(t);
    U1.SetText(Format(pipe55::AtSmallEnd(Number(R6), Number(R7)), "0.000"));
    // The basic distance tolerance is that same one-decimal pitch. Text11 copies it, so the
    // useful-length tolerance always equals Text10 as shown.
    Text10.SetText(FormatText(R2.GetText(), "0.0"));
    Text11.SetText(Text10.GetText());
    // L4 must be written before the next line reads it for the large-end diameter.
    L4.SetText(Format(pipe55::VanishLength(P, Number(R12)), "0.000"));
    D4.SetText(Format(pipe55::LargeEndDiameter(Number(L4), Number(U2)), "0.000"));
    // The internal basic-distance tolerance is k times the one-decimal pitch, with k from the size
    // row. For example, Text10 "1.8" with a k of 1.5 gives 2.7.
    Text4.SetText(PlainText(Number(Text10) * k));
    // The internal page repeats external values: its basic distance is R7, and its thread length
    // with run-out (next lines) is the vanish length L4.
    Text8.SetText(R7.GetText());
    Text13.SetText(PlainText(row.internalLength));
    Text7.SetText(L4.GetText());
    // Large-end bore equals the gauge-plane minor diameter, and small-end bore equals the
    // small-end minor diameter U1, as the captions on that page state.
    B6.SetText(R6.GetText());
    N11.SetText(U1.GetText());
    // This reads t, the three-decimal text, so the bore tolerance is k times the rounded small-end
    // tolerance and not k times the unrounded product.
    Text9.SetText(Format(k * StrictNumber(t), "0.000"));
    // Drilling depth copies Text7 and tapping depth copies Text13, so these two lines must stay
    // after both of those boxes are written.
    Text5.SetText(Text7.GetText());
    Text6.SetText(Text13.GetText());
}

QV_REGISTER_WINDOW(英制密封管螺纹)

}  // namespace qv
