/*
 * Lays out and fills the line pipe thread window: a five-tab control holding the thread form, the
 * external thread, the internal thread, the make-up and a reference page, plus an API 6A
 * internal-thread frame and a full-thread-length box placed on the form to the right of the tabs.
 * Design builds the pages in a fixed order, taking unnamed captions from NextLabel, and binds the
 * size list, three self-formatting boxes and five print buttons. Picking a size copies the texts
 * of that row of linepipe::LinePipeSizeTable and of its thread form into every page. It then
 * copies some boxes onto the make-up page and derives the gauge-plane and small-end major
 * diameters, the make-up allowance and the full thread length.
 */
#include "threads/line_pipe_thread.h"

#include <string>

#include "common/number_text.h"
#include "forms/box_text.h"
#include "threads/pipe_layout.h"

namespace qv {

using namespace pipe_layout;

namespace {

const char* const kProfile = "assets/pipe/lp_profile.svg";
const char* const kPipeEnd = "assets/pipe/lp_pipe_end.svg";
const char* const kMakeUp = "assets/pipe/lp_make_up.svg";
const char* const kInternal = "assets/pipe/lp_internal.svg";
// The same drawing for the API 6A frame, whose boxes have no labels beside them.
const char* const kInternalApi = "assets/pipe/lp_internal_api.svg";
// Right edge of the labels of L1, L2 and L4 on the external-thread page (frame twips).
constexpr int kLengthLabelsRight = 2930;

}  // namespace

void L22管线管螺纹::Design() {
    // label_ is zeroed before any page method runs, because every page method takes its captions
    // through NextLabel.
    label_ = 0;
    // Wider than the tab control, so that the full thread length and the API 6A frame beside it
    // are in view.
    Form("22.管线管螺纹(LP)-执行GB/T9253.2-1999", 17150, 7410);
    // The tab control ends at x 8715 (−60 + 8775). The API frame at x 8970, 8055 wide, ends at
    // 17025, inside the form's 17150.
    SSTab1.At(-60, -30, 8775, 7470)
        .Tabs({"牙形尺寸", "外螺纹", "内螺纹", "配合参数", "管螺纹知识"}, 0)
        .FontSize(kPoints);
    DesignFormPage();
    DesignExternalPage();
    DesignInternalPage();
    DesignMakeUpPage();
    // The reference tab holds only this frame, which has no caption.
    Frame9.In(SSTab1, 4).At(390, 630, 8115, 5865).FontSize(kPoints);
    DesignApiFrame();

    ListR.OnClick([this] { ListR_Click(); });
    fcs.OnChange([this] { fcs_Change(); }, {&fcs});
    eee.OnChange([this] { eee_Change(); }, {&eee});
    ttt.OnChange([this] { ttt_Change(); }, {&ttt});
    // All five buttons print the whole form, including Command1 in the API frame, whatever page is
    // in view.
    for (CommandButton* print : {&Command30, &Command40, &Command50, &Command60, &Command1})
        print->OnClick([this] { PrintForm(); });
}

void L22管线管螺纹::DesignFormPage() {
    Frame1[1].In(SSTab1, 0).At(510, 540, 7680, 1590).Caption("选择尺寸代号").FontSize(kPoints);
    std::vector<std::string> items;
    // Items are listed in table order, so ListR's index is also the row index read in ListR_Click.
    for (const linepipe::LinePipeRow& row : linepipe::LinePipeSizeTable) items.emplace_back(row.item);
    ListR.In(Frame1[1]).At(420, 300, 6885, 1110).Items(items).FontSize(kPoints);

    Frame5.In(SSTab1, 0).At(450, 2400, 7695, 4785).Caption("牙形尺寸").FontSize(kPoints);
    Image1[0].In(Frame5).At(180, 300, 7335, 4185).Image(kProfile);
    Text(NextLabel(), Frame5, 570, 360, "牙顶削平高度");
    Box(fcs, Frame5, 780, 570, 645);
    Text(NextLabel(), Frame5, 1740, 390, "螺距");
    Box(R1, Frame5, 2130, 360, 645);
    Text(NextLabel(), Frame5, 2820, 420, "牙数/英寸");
    Text(NextLabel(), Frame5, 4110, 420, "公称尺寸");
    Box(Text3, Frame5, 4890, 360, 735);
    // R3 and R2 have no labels beside them and sit on the drawing; ListR_Click fills them with the
    // form's h and H.
    Box(R3, Frame5, 6120, 2310, 645);
    Box(R2, Frame5, 6810, 2310, 645);
    Text(NextLabel(), Frame5, 3270, 3450, "锥度1：16，62.5mm/m");
    Text(NextLabel(), Frame5, 3270, 3750, "倾斜角：1°47′24″");
    Command30.In(Frame5).At(6840, 4020, 585, 315).Caption("打印").FontSize(kPoints);
}

void L22管线管螺纹::DesignExternalPage() {
    Frame4.In(SSTab1, 1).At(690, 660, 7215, 6405).Caption("外螺纹加工工艺尺寸").FontSize(kPoints);
    Image1[1].In(Frame4).At(540, 360, 6015, 4875).Image(kPipeEnd);
    Note(NextLabel(), Frame4, 4980, 450, 2160, 540,
         "小端大径 = 基面大径-0.0625*端面至基面距离(注:0.0625是锥度值)");
    Box(E1, Frame4, 3270, 450, 795);
    Text(NextLabel(), Frame4, 1920, 1590, "基面大径 = 基面中径+原始三角形高度-2*牙顶削平高度");
    Text(NextLabel(), Frame4, 540, 1770, "外螺纹大端直径");
    Box(D4, Frame4, 510, 2190, 795);
    // The caption is re-sized to a fixed 420 by 480 twips after Text places it.
    Text(NextLabel(), Frame4, 2550, 2040, "基面大径").At(2550, 2040, 420, 480);
    Box(eee, Frame4, 2970, 2070, 795);
    Box(U, Frame4, 4800, 2190, 795);
    Text(NextLabel(), Frame4, 5760, 1980, "小端大径");
    Box(ttt, Frame4, 5730, 2220, 795);
    // These limits belong to the small-end major diameter in ttt beside them.
    Text(NextLabel(), Frame4, 6510, 2160, "+0.051");
    Text(NextLabel(), Frame4, 6510, 2340, "-0.152");
    // The length labels end left of the vanish point's extension line, so that no line of the
    // drawing runs through them.
    auto length = [&](int top, const char* caption) {
        // Right-aligns each caption at kLengthLabelsRight. A caption 1500 twips wide, for example,
        // starts at 2930 − 1500 = 1430.
        Text(NextLabel(), Frame4, kLengthLabelsRight - PipeCaptionWidth(caption), top, caption);
    };
    length(4080, "外螺纹端面至基面");
    Box(l12, Frame4, 3900, 4020, 795);
    length(4440, "外螺纹有效螺纹长度");
    Box(L2, Frame4, 3240, 4410, 795);
    length(4830, "外螺纹端面至螺纹消失点长度");
    Box(L4, Frame4, 3300, 4800, 795);
    Command40.In(Frame4).At(5760, 4680, 585, 315).Caption("打印").FontSize(kPoints);
    // A full-width rule at y 5400 separates the drawing from the note below it.
    Line1[0].In(Frame4).From(0, 5400, 7200, 5400);
    // This note uses a fixed label, lblLabels[2], rather than NextLabel.
    Note(lblLabels[2], Frame4, 1110, 5580, 4815, 615,
         "     图纸上设计的有效螺纹长度大于标准上规定的'外螺纹有效螺纹长度'时计算外螺纹大端直径:"
         "小端大径+0.0625*图纸上设计的有效螺纹长度.");
}

void L22管线管螺纹::DesignInternalPage() {
    Frame6.In(SSTab1, 2).At(420, 1470, 8025, 4995).Caption("内螺纹加工工艺尺寸").FontSize(kPoints);
    Image1[3].In(Frame6).At(150, 510, 7335, 4185).Image(kInternal);
    Text(NextLabel(), Frame6, 450, 930, "注：p=25.4/螺距");
    // Uses font size 8 and a fixed 1160 by 240 size, not the window's 9 pt.
    NextLabel().In(Frame6).At(30, 2040, 1160, 240).Caption("内螺纹镗孔直径").FontSize(8);
    Box(A, Frame6, 60, 2430, 675);
    Text(NextLabel(), Frame6, 750, 2340, "+0.5");
    // The counterbore depth's label, the +0.127 of C and the 完整螺纹 of L stand left of the plane
    // lines of the end face and of the counterbore bottom, which run down to the lengths.
    Text(NextLabel(), Frame6, 1110, 1260, "内螺纹镗孔深度").At(1110, 1260, 780, 480);
    Box(B, Frame6, 2190, 1290, 675);
    Text(NextLabel(), Frame6, 2880, 1230, "+0.5");
    Text(NextLabel(), Frame6, 1350, 1980, "+0.127");
    Box(C, Frame6, 1200, 2190, 675);
    Text(NextLabel(), Frame6, 1500, 2520, "+0.127");
    Box(G, Frame6, 780, 2640, 675);
    Text(NextLabel(), Frame6, 2460, 960, "有效螺纹");
    Box(E, Frame6, 3210, 900, 675);
    Text(NextLabel(), Frame6, 3870, 930, "±1*p");
    Text(NextLabel(), Frame6, 3270, 570, "≥");
    Box(F, Frame6, 3480, 540, 915);
    Text(NextLabel(), Frame6, 2820, 1980, "完整螺纹");
    Box(K, Frame6, 2820, 2190, 675);
    Text(NextLabel(), Frame6, 3480, 2220, "±0.127");
    Text(NextLabel(), Frame6, 1370, 3120, "完整螺纹");
    Box(L, Frame6, 2790, 3060, 675);
    Text(NextLabel(), Frame6, 3450, 3090, "±0.127");
    Box(H, Frame6, 3330, 3870, 675);
    Text(NextLabel(), Frame6, 4020, 3900, "±0.5");
    Text(NextLabel(), Frame6, 3540, 4290, "≥");
    Box(J, Frame6, 3780, 4290, 915);
    Box(D, Frame6, 6750, 2490, 675);
    Text(NextLabel(), Frame6, 7380, 2490, "±0.5");
    Note(NextLabel(), Frame6, 3390, 1320, 2025, 375, "有效螺纹=完整螺纹+机紧后管端至接箍中心距离");
    Note(NextLabel(), Frame6, 2190, 2550, 3045, 405, "完整螺纹长度=内螺纹端面至基面距离+外螺纹端面至基面+机紧上扣的留量");

    // The drilling frame sits inside Frame6. The API frame repeats the same layout in Frame3, 30
    // twips further right and down.
    Frame7.In(Frame6).At(5880, 450, 1875, 1515).Caption("钻攻丝参数").FontSize(kPoints);
    Text(NextLabel(), Frame7, 150, 240, "钻孔直径").At(150, 240, 420, 420);
    Box(Text4, Frame7, 570, 270, 585);
    Text(NextLabel(), Frame7, 1170, 300, "±0.1");
    Text(NextLabel(), Frame7, 150, 660, "钻孔深度").At(150, 660, 420, 420);
    Box(Text5, Frame7, 570, 660, 585);
    Text(NextLabel(), Frame7, 1200, 660, "±0.5");
    Text(NextLabel(), Frame7, 150, 1080, "攻丝深度").At(150, 1080, 420, 420);
    Box(Text6, Frame7, 570, 1080, 585);
    Text(NextLabel(), Frame7, 1200, 1080, "±0.127");
    Command50.In(Frame6).At(6300, 4110, 675, 285).Caption("打印").FontSize(kPoints);
}

void L22管线管螺纹::DesignMakeUpPage() {
    // The make-up page uses Image1[2], although the internal page before it already took
    // Image1[3].
    Frame8.In(SSTab1, 3).At(450, 540, 7905, 6825).FontSize(kPoints);
    Image1[2].In(Frame8).At(150, 300, 7455, 6375).Image(kMakeUp);
    // The coupling face stops at the coupling's outside, under the label above it.
    const int lines[7][4] = {{390, 2640, 4620, 2640}, {4620, 2670, 4620, 1350}, {810, 3510, 810, 960},
                             {1170, 1410, 1140, 5160}, {3960, 420, 3960, 3900}, {3270, 1050, 3960, 1050},
                             {4080, 2490, 4080, 2910}};
    // Line1[0] is the external page's rule, so these seven segments, each given as x1, y1, x2, y2,
    // go to Line1[1] through Line1[7].
    for (int i = 0; i < 7; ++i) Line1[i + 1].In(Frame8).From(lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
    Text(NextLabel(), Frame8, 2070, 2790, "内螺纹");
    Text(NextLabel(), Frame8, 2700, 3270, "外螺纹");
    Text(NextLabel(), Frame8, 3360, 780, "基面");
    Box(JJJ, Frame8, 270, 3510, 525);
    Text(NextLabel(), Frame8, 4050, 1050, "内螺纹端面至基面距离");
    Box(M1, Frame8, 4050, 1800, 525);
    Text(NextLabel(), Frame8, 3240, 2130, "内螺纹镗孔深度").At(3240, 2130, 750, 480);
    Box(q, Frame8, 3990, 2160, 615);
    Text(NextLabel(), Frame8, 4680, 1590, "机紧上扣的留量");
    Box(AAA1, Frame8, 4650, 2160, 615);
    Text(NextLabel(), Frame8, 1290, 3660, "外螺纹端面至基面");
    Box(L11, Frame8, 2790, 3600, 795);
    Text(NextLabel(), Frame8, 4050, 3570, "基面中径");
    Box(E11, Frame8, 4020, 3780, 795);
    Text(NextLabel(), Frame8, 1260, 4380, "外螺纹有效螺纹长度");
    Box(L22, Frame8, 2910, 4320, 795);
    Text(NextLabel(), Frame8, 3930, 4140, "内螺纹镗孔直径").At(3930, 4140, 720, 480);
    Box(A1, Frame8, 4650, 4170, 645);
    Text(NextLabel(), Frame8, 5340, 3960, "外螺纹大端直径");
    Box(DD4, Frame8, 5310, 4350, 795);
    Text(NextLabel(), Frame8, 1260, 4800, "外螺纹端面至螺纹消失点长度");
    Box(L44, Frame8, 3660, 4770, 795);
    Command60.In(Frame8).At(6570, 5160, 585, 315).Caption("打印").FontSize(kPoints);
}

void L22管线管螺纹::DesignApiFrame() {
    // Placed on the form itself, not in a frame, and sized by PipeCaptionWidth. Text1 beside it
    // shows the full thread length that ListR_Click computes.
    NextLabel().At(8970, 1410, PipeCaptionWidth("完整螺纹长度"), 240).Caption("完整螺纹长度").FontSize(kPoints);
    Text1.At(10140, 1380, 1545, 285).FontSize(kPoints);

    // Frame2 is placed on the form, to the right of the tab control, so it stays in view on every
    // tab.
    Frame2.At(8970, 1950, 8055, 5265).Caption("API 6A 内螺纹加工工艺尺寸").FontSize(kPoints);
    Image1[4].In(Frame2).At(180, 540, 7335, 4185).Image(kInternalApi);
    Note(NextLabel(), Frame2, 2040, 720, 885, 285, "牙数/英寸");
    Box(AA, Frame2, 90, 2460, 675);
    Box(BB, Frame2, 2220, 1320, 675);
    Box(CC, Frame2, 1230, 2220, 675);
    Box(GG, Frame2, 810, 2670, 675);
    Box(EE, Frame2, 3240, 930, 675);
    Box(FF, Frame2, 3510, 570, 915);
    Box(KK, Frame2, 2850, 2220, 675);
    Box(LL, Frame2, 2820, 3090, 675);
    Box(HH, Frame2, 3360, 3900, 675);
    Box(JJ, Frame2, 3810, 4320, 915);
    Box(DD, Frame2, 6780, 2520, 675);

    Frame3.In(Frame2).At(5910, 480, 1875, 1515).Caption("钻攻丝参数").FontSize(kPoints);
    Text(NextLabel(), Frame3, 150, 240, "钻孔直径").At(150, 240, 420, 420);
    Box(Text16, Frame3, 570, 270, 585);
    Text(NextLabel(), Frame3, 1170, 300, "±0.1");
    Text(NextLabel(), Frame3, 150, 660, "钻孔深度").At(150, 660, 420, 420);
    Box(Text17, Frame3, 570, 660, 585);
    Text(NextLabel(), Frame3, 1200, 660, "±0.5");
    Text(NextLabel(), Frame3, 150, 1080, "攻丝深度").At(150, 1080, 420, 420);
    Box(Text18, Frame3, 570, 1080, 585);
    Text(NextLabel(), Frame3, 1200, 1080, "±0.127");
    // This button also prints the whole form, like the page buttons bound in Design.
    Command1.In(Frame2).At(6330, 4140, 825, 285).Caption("打 印").FontSize(kPoints);
}

// A pick fills every page: the table's texts in their order, then the copies onto the make-up
// page and the values derived from the row.
void L22管线管螺纹::ListR_Click() {
    // ListIndex is negative when nothing is picked; every box then keeps its text.
    int entry = ListR.ListIndex();
    if (entry < 0) return;
    // at throws std::out_of_range for an index past the table. The row's form field selects its
    // entry in linepipe::ThreadForms.
    const linepipe::LinePipeRow& row = linepipe::LinePipeSizeTable.at(static_cast<std::size_t>(entry));
    const linepipe::ThreadForm& form = linepipe::ThreadForms.at(static_cast<std::size_t>(row.form));
    // Copies each table text as a std::string, unchanged.
    auto put = [](Control& box, std::string_view text) { box.SetText(std::string(text)); };

    put(JJJ, row.J);
    // These two are computed, not copied. Their change handlers round them to three decimals.
    eee.SetText(PlainText(linepipe::GaugePlaneMajorDiameter(row)));
    ttt.SetText(PlainText(linepipe::SmallEndMajorDiameter(row)));
    put(D4, row.D4);
    put(L2, row.L2);
    put(L4, row.L4);
    put(E1, row.E1);
    put(U, row.U);
    // API 6A internal thread: its own counterbore and bore diameters, the lengths of the page's.
    put(AA, row.api.AA);
    put(BB, row.api.BB);
    put(CC, row.api.CC);
    put(DD, row.internal.D);
    put(EE, row.internal.E);
    put(FF, row.internal.F);
    put(GG, row.api.GG);
    put(HH, row.internal.H);
    put(JJ, row.internal.J);
    put(KK, row.internal.K);
    put(LL, row.internal.L);
    put(Text16, row.drilling.diameter);
    put(Text17, row.drilling.depth);
    put(Text18, row.drilling.tapDepth);
    put(A, row.internal.A);
    put(B, row.internal.B);
    put(C, row.internal.C);
    put(D, row.internal.D);
    put(E, row.internal.E);
    put(F, row.internal.F);
    put(G, row.internal.G);
    put(H, row.internal.H);
    put(J, row.internal.J);
    put(K, row.internal.K);
    put(L, row.internal.L);
    put(Text4, row.drilling.diameter);
    put(Text5, row.drilling.depth);
    put(Text6, row.drilling.tapDepth);
    put(Text3, row.nominal);
    put(R1, form.threadsPerInch);
    put(R2, form.H);
    put(R3, form.h);
    put(fcs, form.f);

    // These copies read boxes filled above, so they must stay after the puts: DD4 shows D4's text,
    // q shows B's, A1 shows A's.
    DD4.SetText(D4.GetText());
    q.SetText(B.GetText());
    A1.SetText(A.GetText());
    E11.SetText(E1.GetText());
    L44.SetText(L4.GetText());
    L22.SetText(L2.GetText());
    L11.SetText(PlainText(row.L1));
    // The allowance reads threads per inch back from R1, which must already hold the form's text
    // from put(R1) above.
    double allowance = linepipe::MakeUpAllowance(Number(R1));
    M1.SetText(PlainText(row.M));
    AAA1.SetText(PlainText(allowance));
    l12.SetText(PlainText(row.L1));
    // Full thread length: make-up allowance + end face of the internal thread to gauge plane +
    // pipe end to gauge plane.
    Text1.SetText(Format(allowance + row.M + row.L1, "0.00"));
}

// Each handler rounds its own box's text to three decimals after it changes.
void L22管线管螺纹::fcs_Change() { Reformat(fcs, "0.000"); }
void L22管线管螺纹::eee_Change() { Reformat(eee, "0.000"); }
void L22管线管螺纹::ttt_Change() { Reformat(ttt, "0.000"); }

// Registers the class so the window can be reached by its class name.
QV_REGISTER_WINDOW(L22管线管螺纹)

}  // namespace qv
