#include "threads/tubing_window.h"

#include <vector>

#include "common/number_text.h"
#include "forms/box_text.h"
#include "threads/pipe_layout.h"

namespace qv {

using namespace pipe_layout;

namespace {

const Rgb kPink{255, 192, 192};
const Rgb kListText{0, 0, 128};
const Rgb kDarkRed{192, 0, 0};
constexpr double kBigPoints = 10.5;
constexpr double kListPoints = 12;

std::vector<std::string> SizeItems() { return {tubing::TubingSizeList.begin(), tubing::TubingSizeList.end()}; }

void Put(Control& box, std::string_view text) { box.SetText(std::string(text)); }

}  // namespace

void TubingThreadWindow::Design() {
    label_ = 0;
    line_ = 0;
    Form(layout_.caption, layout_.clientWidth, 8895);
    SSTab1.At(0, 0, 8775, 8940).Tabs({"牙形尺寸", "配合参数", "外螺纹", "内螺纹"}, 0).FontSize(kPoints);
    DesignFormPage();
    DesignFitPage();
    DesignPinPage();
    DesignCouplingPage();
    DesignBoreBoxes();

    ListR.OnClick([this] { ListR_Click(); });
    List2.OnClick([this] { List2_Click(); });
    List1.OnClick([this] { List1_Click(); });
    List3.OnClick([this] { List3_Click(); });
    Text1.OnChange([this] { Text1_Change(); }, {&Text1});
    for (CommandButton* print : {&Command30, &Command60, &Command2, &Command1})
        print->OnClick([this] { PrintForm(); });
}

// ---------------------------------------------------------------------------- "牙形尺寸"

void TubingThreadWindow::DesignFormPage() {
    const int dy = layout_.formDy;
    ListR.In(SSTab1, 0).At(540, layout_.listRTop, 7635, 780).Items(SizeItems()).Columns(9)
        .Font({kSongTi, kListPoints}).Fore(kListText).Back(colors::White);
    Frame5.In(SSTab1, 0).At(480, layout_.frame5Top, 7695, 4785).Caption("牙形尺寸").FontSize(kPoints);
    Image1[0].In(SSTab1, 0).At(660, layout_.profileTop, 7335, 4185).Image("assets/pipe/tubing_profile.svg");

    TextOn(NextLabel(), SSTab1, 0, layout_.r1Left - PipeCaptionWidth("螺距"), layout_.r1Top + 30, "螺距");
    BoxOn(R1, SSTab1, 0, layout_.r1Left, layout_.r1Top, 645);
    if (layout_.unitLabelAbove) {
        TextOn(NextLabel(), SSTab1, 0, layout_.r1Left - 60, layout_.r1Top - 270, "牙数/英寸");
        TextOn(NextLabel(), SSTab1, 0, 6120, 3060, "mm");
    } else {
        TextOn(NextLabel(), SSTab1, 0, layout_.r1Left + 690, layout_.r1Top + 30, "牙数/英寸");
    }
    TextOn(NextLabel(), SSTab1, 0, 7455 - PipeCaptionWidth("内螺纹牙底削平高度"), 3510 + dy, "内螺纹牙底削平高度");
    BoxOn(fcs, SSTab1, 0, 6810, 3750 + dy, 645);
    NoteOn(NextLabel(), SSTab1, 0, 6600, 4500 + dy, 645, 420, "牙形高度").Alignment(Align::Center);
    BoxOn(R3, SSTab1, 0, 6600, 4920 + dy, 645);
    NoteOn(NextLabel(), SSTab1, 0, 7290, 4380 + dy, 700, 540, "原始三角形高度").Alignment(Align::Center);
    BoxOn(R2, SSTab1, 0, 7290, 4920 + dy, 645);
    TextOn(NextLabel(), SSTab1, 0, 7485 - PipeCaptionWidth("内螺纹牙顶削平高度"), 5790 + dy, "内螺纹牙顶削平高度");
    BoxOn(Text1, SSTab1, 0, 6840, 6030 + dy, 645);
    TextOn(NextLabel(), SSTab1, 0, 1500, 3450 + dy, "外螺纹牙顶削平高度");
    BoxOn(Text2, SSTab1, 0, 1500, 3690 + dy, 645);
    TextOn(NextLabel(), SSTab1, 0, 1740, 5400 + dy, "外螺纹牙底削平高度");
    BoxOn(Text4, SSTab1, 0, 1740, 5640 + dy, 645);
    TextOn(NextLabel(), SSTab1, 0, 3200, 3330 + dy, "内螺纹轮廓");
    TextOn(NextLabel(), SSTab1, 0, 3600, 5400 + dy, "外螺纹轮廓");
    TextOn(NextLabel(), SSTab1, 0, 3750, 6060 + dy, "锥度1：16，62.5mm/m").Fore(kDarkRed);
    TextOn(NextLabel(), SSTab1, 0, 3750, 6360 + dy, "倾斜角：1°47′24″").Fore(colors::Red);
    // Leaders from the truncation and height boxes to the profile, and from the thread count to
    // the pitch. Each runs from its box (which lies dy lower in the twin window) to a point of the
    // profile (which lies pdy lower); Text4's and Text1's continue on the drawing.
    const int pdy = layout_.profileTop - 2940;
    const int leaders[][4] = {{2145, 3890, 2500, 4225}, {1740, 5782, 1420, 5782}, {6810, 3770, 4440, 4178},
                              {6840, 6172, 5710, 6172}, {6600, 5062, 6360, 5062}, {7760, 5205, 6060, 5380}};
    for (const auto& l : leaders) Line1[line_++].In(SSTab1, 0).From(l[0], l[1] + dy, l[2], l[3] + pdy);
    const int pitchX = 4310, pitchY = 3700 + pdy;  // on the p line
    Line1[line_++].In(SSTab1, 0).From(layout_.r1Left + 50, layout_.r1Top + 285, pitchX, pitchY);
    if (layout_.unitLabelAbove)  // the twin's eighth line: the crest's extension line up to p and p/2
        Line1[line_++].In(SSTab1, 0).From(4360, 3650 + pdy, 4360, 3900 + pdy);
    Command30.In(SSTab1, 0).At(7320, 6630 + dy, 585, 315).Caption("打印").FontSize(kPoints);
}

// Thread form of the size's thread count; the external thread's truncations show the internal
// thread's, taken from the texts just written.
void TubingThreadWindow::ListR_Click() {
    int entry = Entry(ListR);
    if (entry < 0) return;
    const tubing::ThreadForm& form = tubing::FormOf(tables_, entry);
    Put(R1, form.threadsPerInch);
    Put(R2, form.H);
    Put(R3, form.h);
    Put(fcs, form.rootTruncation);
    Text1.SetText(PlainText(form.crestTruncation));
    Text2.SetText(FormatText(Text1.GetText(), "0.000"));
    Text4.SetText(FormatText(fcs.GetText(), "0.000"));
}

void TubingThreadWindow::Text1_Change() { Reformat(Text1, "0.000"); }

// ---------------------------------------------------------------------------- "配合参数"

void TubingThreadWindow::DesignFitPage() {
    const int dx = layout_.fitDx, dy = layout_.fitDy;
    Frame3.In(SSTab1, 1).At(270 + dx, 900 + dy, 8355, 6885).FontSize(kPoints);
    Image1[1].In(SSTab1, 1).At(510 + dx, 1200 + dy, 7905, 6375).Image("assets/pipe/tubing_joint.svg");
    List2.In(SSTab1, 1).At(6330 + dx, 2970 + dy, 1995, 1110).Items(SizeItems())
        .Font({kSongTi, kBigPoints}).Fore(kListText).Back(colors::White);
    Command60.In(SSTab1, 1).At(7350 + dx, 1500 + dy, 585, 315).Caption("打印").FontSize(kPoints);
    TextOn(NextLabel(), SSTab1, 1, 4560 + dx, 1500 + dy, "基面");
    NoteOn(NextLabel(), SSTab1, 1, 600 + dx, 2250 + dy, 560, 1000, "内螺纹完整螺纹长度").Fore(colors::Blue);

    auto box = [&](Control& b, int left, int top, int width) {
        BoxOn(b, SSTab1, 1, left + dx, top + dy, width).Font({kSongTi, kBigPoints});
    };
    auto before = [&](int right, int top, const char* caption) {
        TextOn(NextLabel(), SSTab1, 1, right + dx - PipeCaptionWidth(caption) - 30, top + dy + 30, caption).Fore(colors::Blue);
    };
    before(5460, 3240, "内螺纹端面至手紧面距离");
    box(M, 5460, 3240, 615);
    // Below its box, so that the leader to the thread leaves from the box's top.
    TextOn(NextLabel(), SSTab1, 1, 5040 + dx, 6075 + dy, "手紧面处中径").Fore(colors::Blue);
    box(E1, 5040, 5760, layout_.e1Width);
    NoteOn(NextLabel(), SSTab1, 1, 600 + dx, 5280 + dy, 1200, 480, "机紧后管端至接箍中心").Fore(colors::Blue);
    box(J, 870, 5790, 645);
    before(3360, 5850, "管端至手紧面长度");
    box(L1, 3360, 5850, 795);
    before(3930, 6390, "外螺纹有效螺纹长度");
    box(L2, 3930, 6390, 795);
    TextOn(NextLabel(), SSTab1, 1, 6480 + dx, 6330 + dy, "外螺纹大端直径").Fore(colors::Blue);
    box(D4, 6480, 6570, 795);
    before(4200, 7110, "外螺纹管端至消失点总长度");
    box(L4, 4200, 7110, 795);
    // Leaders from the boxes up to the dimension lines of the drawing (M, L1, L2, L4, D4), from
    // the pitch-diameter box to the thread where the hand-tight plane crosses it, the power-tight
    // pipe end down to J, and the line under "基面"; the drawing carries each of them too.
    const int leaders[][4] = {{5767, 3240, 5767, 2300}, {5660, 5760, 5415, 4306}, {1740, 5800, 1740, 6170},
                              {3757, 5850, 3757, 5200}, {4327, 6390, 4327, 5325}, {7010, 6330, 7160, 4185},
                              {4910, 7110, 4910, 5450}, {4560, 1760, 5415, 1760}};
    // The twin windows' drawings differ by one plane: the EU one has no leader to the gauge plane.
    int count = layout_.unitLabelAbove ? 7 : 8;
    for (int i = 0; i < count; ++i)
        Line1[line_++].In(SSTab1, 1).From(leaders[i][0] + dx, leaders[i][1] + dy, leaders[i][2] + dx, leaders[i][3] + dy);
}

void TubingThreadWindow::List2_Click() {
    int entry = Entry(List2);
    if (entry < 0) return;
    const tubing::FitRow& row = tables_.fit.at(static_cast<std::size_t>(entry));
    Put(D4, row.D4);
    Put(L1, row.L1);
    Put(L2, row.L2);
    Put(L4, row.L4);
    Put(E1, row.E1);
    Put(M, row.M);
    Put(J, row.J);
}

// ---------------------------------------------------------------------------- "外螺纹"

void TubingThreadWindow::DesignPinPage() {
    Frame6.In(SSTab1, 2).At(840, 390, 6975, 8355).FontSize(kPoints);
    Image1[2].In(SSTab1, 2).At(1140, 3630, 6015, 4965).Image("assets/pipe/tubing_pin_end.svg");
    const auto& d = layout_.pinDrawingBox;
    Image1[3].In(SSTab1, 2).At(d[0], d[1], d[2], d[3]).Image(layout_.pinDrawing);
    List1.In(SSTab1, 2).At(1200, 690, 1185, 2700).Items(SizeItems())
        .Font({kSongTi, kListPoints}).Fore(kListText).Back(colors::White);
    NoteOn(NextLabel(), SSTab1, 2, 2640, 810, 1035, 2445,
           "     图纸上设计的有效螺纹长度大于标准上规定的'外螺纹有效螺纹长度'时计算外螺纹大端直径:"
           "小端大径+0.0625*图纸上设计的有效螺纹长度.").Fore(colors::Blue);

    auto box = [&](Control& b, int left, int top, int width) {
        BoxOn(b, SSTab1, 2, left, top, width).Font({kSongTi, kBigPoints});
    };
    auto before = [&](int right, int top, const char* caption) {
        TextOn(NextLabel(), SSTab1, 2, right - PipeCaptionWidth(caption) - 30, top + 30, caption).Fore(colors::Blue);
    };
    before(3810, 3720, "手紧面中径");
    box(AEE1, 3810, 3720, 795);
    NoteOn(NextLabel(), SSTab1, 2, 2400, 4980, 2700, 480, "手紧面大径 = 手紧面中径+原始三角形高度-2*牙顶削平高度")
        .Fore(colors::Blue);
    before(3510, 5520, "手紧面大径");
    box(Text3, 3510, 5520, 1005);
    if (layout_.baseLabels)
        NoteOn(NextLabel(), SSTab1, 2, 5580, 3810, 2160, 720, "小端大径 = 基面大径-0.0625*端面至基面距离(注:0.0625是锥度值)")
            .Fore(colors::Blue);
    TextOn(NextLabel(), SSTab1, 2, 5550, 5340, "倒角直径").Fore(colors::Blue);
    box(AUU, 5550, 5580, 795);
    TextOn(NextLabel(), SSTab1, 2, 6390, 5340, "小端大径").Fore(colors::Blue);
    box(AFF, 6390, 5580, 795);
    TextOn(NextLabel(), SSTab1, 2, 7190, 5490, "+0.051");
    TextOn(NextLabel(), SSTab1, 2, 7190, 5700, "-0.152");
    TextOn(NextLabel(), SSTab1, 2, 5550, 6090, "小端小径").Fore(colors::Blue);
    box(Text7, 5550, 6330, 795);
    TextOn(NextLabel(), SSTab1, 2, 1140, 6210, "外螺纹大端直径").Fore(colors::Blue);
    box(ADD4, 1140, 6450, 795);
    // The length labels end left of the vanish point's extension line, so that no line of the
    // drawing runs through them; the EU window names L1 twice, one name above the other.
    constexpr int lengthLabelsRight = 3560;
    if (layout_.baseLabels) {
        before(lengthLabelsRight, 7220, "管端至手紧面长度");
        before(lengthLabelsRight, 7460, "外螺纹端面至基面");
    } else {
        before(lengthLabelsRight, 7350, "管端至手紧面长度");
    }
    box(ALL1, 4440, 7350, 795);
    before(lengthLabelsRight, 7770, "外螺纹有效螺纹长度");
    box(ALL2, 3840, 7770, 795);
    TextOn(NextLabel(), SSTab1, 2, 4665, 7800, "±0.5");
    before(lengthLabelsRight, 8160, "外螺纹端面至螺纹消失点长度");
    box(ALL4, 3900, 8160, 795);
    TextOn(NextLabel(), SSTab1, 2, 4725, 8190, "±1*p");
    NoteOn(NextLabel(), SSTab1, 2, 5580, 7440, 2160, 720, "小端大径 = 手紧面大径-0.0625*管端至手紧面长度(注:0.0625是锥度值)")
        .Fore(colors::Blue);
    Command2.In(SSTab1, 2).At(2250, 6510, 585, 315).Caption("打印").FontSize(kPoints);
    // Leaders of the hand-tight plane's pitch and major diameters, down the plane of the drawing.
    Line1[line_++].In(SSTab1, 2).From(4320, 4005, 4320, 4739);
    Line1[line_++].In(SSTab1, 2).From(4320, 5805, 4320, 7140);
}

// The pin: the make-up columns it repeats, then its chamfer and small-end diameters, and the two
// diameters derived from the texts just written.
void TubingThreadWindow::List1_Click() {
    int entry = Entry(List1);
    if (entry < 0) return;
    const tubing::FitRow& fit = tables_.fit.at(static_cast<std::size_t>(entry));
    const tubing::PinRow& pin = tables_.pin.at(static_cast<std::size_t>(entry));
    const tubing::ThreadForm& form = tubing::FormOf(tables_, entry);
    Put(ADD4, fit.D4);
    Put(ALL1, fit.L1);
    Put(ALL2, fit.L2);
    Put(ALL4, fit.L4);
    Put(AEE1, fit.E1);
    Put(AUU, pin.AUU);
    Put(AFF, pin.AFF);
    Text3.SetText(PlainText(tubing::HandTightMajorDiameter(Number(AEE1), form)));
    Text7.SetText(PlainText(tubing::SmallEndMinorDiameter(Number(AFF), form)));
}

// ---------------------------------------------------------------------------- "内螺纹"

void TubingThreadWindow::DesignCouplingPage() {
    Frame2.In(SSTab1, 3).At(840, 480, 7215, 8145).FontSize(kPoints);
    Image1[4].In(SSTab1, 3).At(1140, 3720, 6690, 4185).Image("assets/pipe/tubing_coupling_end.svg");
    const auto& d = layout_.couplingDrawingBox;
    Image1[5].In(SSTab1, 3).At(d[0], d[1], d[2], d[3]).Image(layout_.couplingDrawing);
    List3.In(SSTab1, 3).At(1170, 810, 1125, 2700).Items(SizeItems())
        .Font({kSongTi, kListPoints}).Fore(kListText).Back(colors::White);

    auto note = [&](int left, int top, int width, int height, const char* caption) {
        NoteOn(NextLabel(), SSTab1, 3, left, top, width, height, caption).Font({kSongTi, 8}).Fore(colors::Blue);
    };
    const int noteRight = d[0] - 60;
    note(2400, 840, noteRight - 2400, 420, "有效螺纹=完整螺纹+4个螺距");
    note(2400, 1290, noteRight - 2400, 1080,
         "完整螺纹长度=内螺纹端面与手紧面距离+外螺纹管端至手紧面长度+机紧上扣的留量+机紧后管端至接箍中心");
    note(2400, 2370, noteRight - 2400, 1140,
         "孔口镗孔直径=手紧面中径+0.0625*端面与手紧面距离-原始三角形高度+内螺纹牙顶削平高度*2");
    TextOn(NextLabel(), SSTab1, 3, 1170, 3540, "注：p=25.4/螺距");
    note(layout_.example1[0], layout_.example1[1], 7980 - layout_.example1[0], 660, layout_.example1Text.c_str());
    note(layout_.example2[0], layout_.example2[1], 7980 - layout_.example2[0], 480, layout_.example2Text.c_str());
    TextOn(NextLabel(), SSTab1, 3, 5400, 7200, "手紧面(基面)").Fore(colors::Blue);

    auto box = [&](Control& b, int left, int top, int width) { BoxOn(b, SSTab1, 3, left, top, width).Back(kPink); };
    TextOn(NextLabel(), SSTab1, 3, layout_.eeLeft - PipeCaptionWidth("有效螺纹长度") - 30, 3900, "有效螺纹长度").Fore(colors::Blue);
    box(EE, layout_.eeLeft, 3870, 675);
    TextOn(NextLabel(), SSTab1, 3, layout_.eeLeft + 690, 3900, "±1*p");
    box(BB, 3360, 4350, 675);
    TextOn(NextLabel(), SSTab1, 3, 4050, 4380, "+0.5");
    TextOn(NextLabel(), SSTab1, 3, 2280, 5490, "工艺尺寸").Fore(colors::Blue);
    box(CC, 2280, 5730, 855);
    TextOn(NextLabel(), SSTab1, 3, 2280, 6030, "孔口镗孔直径").Fore(colors::Blue);
    TextOn(NextLabel(), SSTab1, 3, 3150, 5760, "+0.127");
    box(AA, layout_.aaLeft, layout_.aaTop, 675);
    TextOn(NextLabel(), SSTab1, 3, layout_.aaLeft + 690, layout_.aaTop + 30, "+0.5");
    TextOn(NextLabel(), SSTab1, 3, 7080, 5730, "内孔直径").Fore(colors::Blue);
    TextOn(NextLabel(), SSTab1, 3, 6870, 6000, "≤");
    NoteOn(NextLabel(), SSTab1, 3, 6300, 6300, 1680, 660, "内孔直径=孔口镗孔直径-0.0625*完整螺纹长度")
        .Font({kSongTi, 8}).Fore(colors::Blue);
    box(KK, layout_.kkLeft, 6510, 675);
    TextOn(NextLabel(), SSTab1, 3, layout_.kkLeft, 6810, "完整螺纹长度").Fore(colors::Blue);
    TextOn(NextLabel(), SSTab1, 3, layout_.kkLeft + 690, 6540, "±0.127");
    // Above its box, so that the line from the hand-tight plane runs on to the box.
    TextOn(NextLabel(), SSTab1, 3, 5280, 7530, "端面与手紧面距离").Fore(colors::Blue);
    box(Text5, 5280, 7770, 675);
    TextOn(NextLabel(), SSTab1, 3, 4830 - PipeCaptionWidth("手紧面中径") - 30, 8190, "手紧面中径").Fore(colors::Blue);
    box(Text60, 4830, 8160, 735);
    Command1.In(SSTab1, 3).At(6690, 8040, 825, 315).Caption("打 印").FontSize(kPoints);
    // The drawing's leaders and plane lines that tie the boxes to it: the diameters ØA, ØC and ØD,
    // B carried on to its box, the hand-tight plane with its name, and the planes of the face, the
    // recess bottom and the thread ends down to their rows.
    const int leaders[][4] = {{1560, 5140, 1560, layout_.aaTop}, {3070, 5321, 3070, 5730}, {6700, 5408, 6700, 6010},
                              {2040, 4492, 3360, 4492}, {5390, 7320, 3740, 7320}, {3740, 5378, 3740, 7900},
                              {1155, 5170, 1155, 7900}, {2040, 5110, 2040, 4432}, {5270, 5438, 5270, 6712},
                              {5510, 5307, 5510, 4965}, {1155, 4950, 1155, 3952}};
    for (const auto& l : leaders) Line1[line_++].In(SSTab1, 3).From(l[0], l[1], l[2], l[3]);
}

void TubingThreadWindow::DesignBoreBoxes() { BoxOn(DD, SSTab1, 3, 7080, 5970, 675).Back(kPink); }

// The coupling: the table's row and the make-up values it needs. The pin page's boxes stay as
// they are: its small-end minor diameter is the pin list's.
void TubingThreadWindow::List3_Click() {
    int entry = Entry(List3);
    if (entry < 0) return;
    const tubing::CouplingRow& row = tables_.coupling.at(static_cast<std::size_t>(entry));
    const tubing::FitRow& fit = tables_.fit.at(static_cast<std::size_t>(entry));
    Put(AA, row.AA);
    Put(BB, row.BB);
    Put(CC, row.CC);
    Put(DD, row.DD);
    Put(EE, row.EE);
    Put(KK, row.KK);
    Put(Text5, fit.M);
    Put(Text60, fit.E1);
    AfterCouplingRows(row);
}

}  // namespace qv
