#include "threads/stub_acme.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_text.h"
#include "engineering/acme_tables.h"
#include "engineering/measuring_wires.h"
#include "forms/box_text.h"
#include "forms/caption_width.h"

namespace qv {

namespace {

// The window's text is 宋体 9 pt throughout.
constexpr double kPoints = 9;


// Page 0's layout gives every place from the tab control's corner: a control inside a frame is
// placed at that point less the frame's corner.
struct Place {
    Control& frame;
    int left, top;  // the frame's corner on the tab page
    Control& Box(Control& box, int l, int t, int w, int h = 270) const {
        return box.In(frame).At(l - left, t - top, w, h).FontSize(kPoints);
    }
    Control& Text(Control& label, int l, int t, std::string caption) const {
        int w = CaptionWidth(caption);
        return label.In(frame).At(l - left, t - top, w, 255).Caption(std::move(caption)).FontSize(kPoints);
    }
    Control& Note(Control& label, int l, int t, int w, int h, std::string caption) const {
        return label.In(frame).At(l - left, t - top, w, h).Caption(std::move(caption)).FontSize(kPoints);
    }
    Control& Sign(Control& label, int l, int t, std::string caption) const {
        return label.In(frame).At(l - left, t - top, 120, 195).Caption(std::move(caption)).FontSize(kPoints);
    }
    void Rule(Control& line, int x1, int y1, int x2, int y2) const {
        line.In(frame).From(x1 - left, y1 - top, x2 - left, y2 - top);
    }
};

const char* const kWireTip = "选择的实际三针直径要≥理论三针直径";

}  // namespace

void STUB::Design() {
    // Large enough for every frame: page 0 reaches 9120 twips down, page 1 6480 across.
    Form("18.STUB ACME(ASMEB1.8-1988标准)", 6630, 9300);
    SSTab1.At(0, 0, 6630, 9300)
        .Tabs({"非标系列--STUB ACME螺纹参数", "标准系列--STUB ACME螺纹参数"}, 0)
        .FontSize(kPoints);
    DesignCalculatorPage();
    DesignPlugGauges();
    DesignStandardPage();

    txtT1.OnChange([this] { txtT1_Change(); }, {&txtT2});
    Command5.OnClick([this] { Command5_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Commandacme.OnClick([this] { Commandacme_Click(); });
    ListN.OnClick([this] { ListN_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
}

// ---------------------------------------------------------------------------- page 0

void STUB::DesignCalculatorPage() {
    // Best wire and lead angle.
    Frame9.In(SSTab1, 0).At(540, 420, 5505, 780).Caption("三针直径计算").FontSize(kPoints);
    const Place wire{Frame9, 540, 420};
    wire.Note(Label1[0], 810, 690, 405, 420, "输入螺距");
    wire.Box(txtT1, 1260, 780, 555, 285);
    wire.Text(Label1[1], 1860, 825, "牙/寸");
    wire.Note(Label1[2], 2400, 690, 765, 420, "理论三针直径");
    wire.Box(txtT2, 3180, 750, 945, 285);
    wire.Rule(Line1[0], 4320, 540, 4320, 1170);
    wire.Note(Label1[3], 4470, 690, 405, 420, "螺纹升角");
    wire.Box(Text101, 4950, 750, 855, 270);

    // Size as a mixed inch fraction, threads per inch, wire.
    Fra12.In(SSTab1, 0).At(540, 1275, 5505, 1065).Caption("输入螺纹尺寸(牙形角29°)--标准矮牙(0.3P)").FontSize(kPoints);
    const Place size{Fra12, 540, 1275};
    size.Note(Label1[4], 630, 1725, 435, 420, "公称直径");
    size.Box(txtText52, 1080, 1785, 555);
    size.Text(Label1[5], 1710, 1815, "-");
    size.Box(txtText53, 1860, 1635, 555);
    size.Rule(Line1[1], 2550, 1785, 2250, 2085);
    size.Box(txtText54, 2550, 1935, 465);
    size.Note(Label1[6], 3030, 1785, 195, 420, "英寸");
    size.Text(Label1[7], 3450, 1635, "螺距");
    size.Box(txts4, 3360, 1875, 555);
    size.Note(Label1[8], 3960, 1695, 375, 420, "牙/寸");
    size.Note(Label1[9], 4350, 1455, 1665, 195, "实际三针≥理论三针").Tip(kWireTip);
    size.Note(Label1[10], 4350, 1665, 435, 585, "选择实际三针");
    size.Box(txtd01, 4830, 1815, 1035, 300).Items(MeasuringWireItems()).Text("txtd01");

    // External limits, the external three-wire value and the method options.
    Fra32[0].In(SSTab1, 0).At(540, 2460, 5505, 2070).Caption("外螺纹参数(STUB ACME螺纹)").FontSize(kPoints);
    const Place ext{Fra32[0], 540, 2460};
    struct Row {
        ControlArray<Label>& caption;
        const char* text;
        int top;
        TextBox &a, &b, &mm, &tol;
    };
    const Row extRows[] = {{lblMadt, "大径", 2850, s5, s6, s7, s8},
                           {lblPat1, "中径", 3300, s9, s10, s11, s12},
                           {lblins1, "小径", 3750, s13, s14, s15, s16}};
    int label = 30;
    for (const Row& row : extRows) {
        ext.Note(row.caption[2], 630, row.top - 30, 195, 375, row.text);
        ext.Box(row.a, 915, row.top, 765);
        ext.Text(Label15[label], 1695, row.top + 30, "-");
        ext.Box(row.b, 1770, row.top, 765);
        ext.Note(Label25[label], 2550, row.top - 60, 180, 390, "英寸");
        ext.Box(row.mm, 2730, row.top, 765);
        ext.Sign(Label5n[label], 3525, row.top - 30, "0");
        ext.Sign(Label5n[label + 10], 3525, row.top + 165, "-");
        ext.Box(row.tol, 3660, row.top + 90, 615);
        ext.Text(Label12[label], 4290, row.top + 150, "mm");
        ++label;
    }
    ext.Text(Label1[11], 1020, 4200, "三针测量M值");
    ext.Box(w50, 2220, 4170, 855, 270);
    ext.Rule(Line1[2], 4680, 2640, 4680, 4440);
    Option1.In(Fra32[0]).At(4800 - 540, 2640 - 2460, 1095, 675).Caption("不考虑螺纹升角的三针M值").FontSize(kPoints).Checked();
    Option2.In(Fra32[0]).At(4800 - 540, 3300 - 2460, 1215, 1095)
        .Caption("考虑螺纹升角的三针M值(在螺纹升角>3度时启用)")
        .FontSize(kPoints);

    // Internal limits.
    Fra32[1].In(SSTab1, 0).At(540, 4650, 4290, 1635).Caption("内螺纹参数(STUB ACME螺纹)").FontSize(kPoints);
    const Place in{Fra32[1], 540, 4650};
    const Row intRows[] = {{lblMadt, "大径", 4965, s17, s18, s19, s20},
                           {lblPat1, "中径", 5415, s21, s22, s23, s24},
                           {lblins1, "小径", 5865, s25, s26, s27, s28}};
    for (const Row& row : intRows) {
        in.Note(row.caption[3], 660, row.top - 30, 195, 375, row.text);
        in.Box(row.a, 1020, row.top, 675);
        in.Text(Label15[label], 1740, row.top + 30, "-");
        in.Box(row.b, 1890, row.top, 675);
        in.Note(Label25[label], 2610, row.top - 60, 180, 390, "英寸");
        in.Box(row.mm, 2820, row.top, 765);
        in.Sign(Label5n[label], 3660, row.top - 150, "+");
        in.Sign(Label5n[label + 10], 3660, row.top + 45, "0");
        in.Box(row.tol, 3825, row.top - 135, 615);
        in.Text(Label12[label], 4455, row.top - 75, "mm");
        ++label;
    }

    // Command buttons.
    Frame3[0].In(SSTab1, 0).At(4950, 4650, 1080, 1650).Caption("命令").FontSize(kPoints);
    const Place cmd{Frame3[0], 4950, 4650};
    cmd.Box(Command2, 5160, 4980, 645, 300).Caption("清 除");
    cmd.Box(Command5, 5160, 5400, 645, 300).Caption("计 算");
    cmd.Box(Commandacme, 5160, 5850, 645, 300).Caption("打 印");
}

// The GO gauge (left) and the NOT-GO gauge (right), each outlined with its handle, the thread
// notches and its axis, the boxes on and beside the outline.
void STUB::DesignPlugGauges() {
    Frame3[11].In(SSTab1, 0).At(540, 6300, 5505, 2820).Caption("螺纹塞规参数").FontSize(kPoints);
    const Place g{Frame3[11], 540, 6300};
    int line = 10;
    auto rule = [&](int x1, int y1, int x2, int y2) { g.Rule(Line1[line++], x1, y1, x2, y2); };
    rule(3555, 6480, 3555, 9120);  // between the two gauges

    // A filled arrowhead 6 px long at the end of the thread's length, drawn as a fan of pixel lines.
    auto arrow = [&](int tip, int y, int direction) {
        for (int dy : {-30, -15, 15, 30}) rule(tip, y, tip + 90 * direction, y + dy);
    };

    // GO gauge: handle 600..900, thread 900..2520 over 7380..8100, axis at 7740; the axis inside the
    // thread, arrowed at the thread's ends, is its length under A2. On the side of the minor-diameter
    // box the axis stops at the thread's end, so that only the box's leader runs out to it.
    for (auto [x1, y1, x2, y2] : {std::array{900, 7380, 2520, 7380}, {2520, 7380, 2520, 8100}, {2520, 8100, 900, 8100},
                                  {900, 8100, 900, 7380}, {900, 7500, 600, 7500}, {600, 7500, 600, 7980},
                                  {600, 7980, 900, 7980}, {540, 7740, 2520, 7740}})
        rule(x1, y1, x2, y2);
    for (int x : {1020, 1200, 2220}) {  // thread notches along the crest
        rule(x, 7380, x + 60, 7470);
        rule(x + 60, 7470, x + 120, 7380);
    }
    rule(1110, 7260, 1110, 7380);  // major diameter up to A1
    rule(2520, 7695, 2655, 7695);  // minor diameter out to A11
    arrow(900, 7740, 1);
    arrow(2520, 7740, -1);

    // NOT-GO gauge: thread 4320..5910 over 7380..8100, handle 5910..6000, axis at 7740, the thread's
    // length under A6 as on the GO gauge.
    for (auto [x1, y1, x2, y2] : {std::array{4320, 7380, 5910, 7380}, {5910, 7380, 5910, 8100}, {5910, 8100, 4320, 8100},
                                  {4320, 8100, 4320, 7380}, {5910, 7500, 6000, 7500}, {6000, 7500, 6000, 7980},
                                  {6000, 7980, 5910, 7980}, {4320, 7740, 6030, 7740}})
        rule(x1, y1, x2, y2);
    for (int x : {4410, 4590, 5670}) {
        rule(x, 7380, x + 60, 7470);
        rule(x + 60, 7470, x + 120, 7380);
    }
    rule(4890, 7215, 4890, 7380);  // major diameter up to A5
    rule(4260, 7695, 4320, 7695);  // minor diameter out to A8
    arrow(4320, 7740, 1);
    arrow(5910, 7740, -1);

    g.Text(Label1[20], 2700, 6540, "螺通规");
    g.Text(Label1[21], 3600, 6540, "螺止规");
    // GO
    g.Text(Label1[22], 900, 6750, "大径");
    g.Box(A1, 720, 6990, 765);
    g.Sign(Label5n[60], 1485, 6960, "0");
    g.Sign(Label5n[61], 1485, 7170, "-");
    g.Box(A4, 1590, 7080, 615);
    g.Text(Label1[23], 1020, 7785, "螺纹长度");
    g.Box(A2, 1815, 7620, 540, 285);
    g.Text(Label1[24], 2700, 7320, "小径<");
    g.Box(A11, 2655, 7560, 765);
    g.Text(Label1[25], 1155, 8235, "中径");
    g.Box(A7, 1575, 8205, 915);
    g.Sign(Label5n[62], 2565, 8175, "0");
    g.Sign(Label5n[63], 2565, 8385, "-");
    g.Box(A10, 2700, 8280, 615);
    g.Text(Label1[26], 810, 8595, "三针M值");
    g.Box(w32, 1575, 8565, 915, 285);
    g.Sign(Label5n[64], 2565, 8595, "0");
    g.Sign(Label5n[65], 2565, 8805, "-");
    g.Box(Text3, 2700, 8700, 615);
    // NOT-GO
    g.Text(Label1[27], 4680, 6705, "大径");
    g.Box(A5, 4500, 6945, 780);
    g.Sign(Label5n[66], 5280, 6960, "0");
    g.Sign(Label5n[67], 5280, 7170, "-");
    g.Box(A13, 5400, 7080, 525);
    g.Text(Label1[28], 3660, 7320, "小径<");
    g.Box(A8, 3645, 7560, 615);
    g.Text(Label1[29], 4395, 7785, "螺纹长度");
    g.Box(A6, 5175, 7590, 615);
    g.Text(Label1[30], 3840, 8160, "中径");
    g.Box(A3, 4275, 8130, 870);
    g.Sign(Label5n[68], 5175, 8100, "0");
    g.Sign(Label5n[69], 5175, 8310, "-");
    g.Box(A12, 5310, 8220, 615);
    g.Text(Label1[31], 3600, 8520, "三针M值");
    g.Box(w33, 4275, 8490, 870, 285);
    g.Sign(Label5n[70], 5175, 8565, "0");
    g.Sign(Label5n[71], 5175, 8775, "-");
    g.Box(Text7, 5310, 8670, 615);
}

// ---------------------------------------------------------------------------- page 1

void STUB::DesignStandardPage() {
    Frame1[1].In(SSTab1, 1).At(270, 780, 1500, 2640).Caption("选择尺寸代号").FontSize(kPoints);
    std::vector<std::string> sizes;
    for (const acme::StubStandardSize& row : acme::StubAcmeStandardSizes) sizes.emplace_back(row.text);
    ListN.In(Frame1[1]).At(450 - 270, 1050 - 780, 1125, 2160).Items(sizes).FontSize(kPoints);
    Command1.In(SSTab1, 1).At(480, 3780, 1005, 285).Caption("打  印").FontSize(kPoints);
    Frame2.In(SSTab1, 1).At(270, 4410, 1455, 825).Caption("螺距").FontSize(kPoints);
    N1.In(Frame2).At(360 - 270, 4770 - 4410, 555, 270).FontSize(kPoints);
    lblPD01.In(Frame2).At(990 - 270, 4815 - 4410, 690, 255).Caption("牙/英寸").FontSize(kPoints);

    // The limits of the chosen size; places from the frame's corner.
    struct Cell {
        Control& control;
        int left, top, width, height;
        const char* caption;  // a label's caption; nullptr for a box
    };
    auto place = [](Control& frame, std::initializer_list<Cell> cells) {
        for (const Cell& c : cells) {
            c.control.In(frame).At(c.left, c.top, c.width, c.height).FontSize(kPoints);
            if (c.caption) c.control.Caption(c.caption);
        }
    };
    Fra32[3].In(SSTab1, 1).At(1890, 765, 4590, 2055).Caption("外螺纹参数(STUB ACME螺纹)--标准矮牙(0.3P)").FontSize(kPoints);
    place(Fra32[3], {
        {lblMadt[1], 240, 360, 195, 375, "大径"}, {N2, 480, 360, 615, 270, nullptr},
        {Label15[6], 1200, 420, 255, 195, "-"}, {N3, 1380, 360, 675, 270, nullptr},
        {Label25[20], 2160, 420, 165, 390, "英寸"}, {N4, 2400, 360, 705, 270, nullptr},
        {Label15[19], 3180, 600, 255, 195, "-"}, {N5, 3390, 540, 705, 270, nullptr},
        {Label12[5], 4170, 600, 240, 165, "mm"},
        {lblPat1[1], 240, 900, 195, 375, "中径"}, {N6, 480, 960, 615, 270, nullptr},
        {Label15[7], 1200, 1020, 255, 195, "-"}, {N7, 1380, 960, 675, 270, nullptr},
        {Label25[21], 2160, 960, 225, 390, "英寸"}, {N8, 2400, 960, 735, 270, nullptr},
        {Label15[20], 3180, 1140, 255, 195, "-"}, {N9, 3390, 1080, 705, 270, nullptr},
        {Label12[8], 4170, 1140, 240, 165, "mm"},
        {lblins1[1], 240, 1500, 195, 375, "小径"}, {N10, 480, 1560, 615, 270, nullptr},
        {Label15[18], 1200, 1560, 255, 195, "-"}, {N11, 1380, 1560, 675, 270, nullptr},
        {Label25[22], 2160, 1500, 165, 390, "英寸"}, {N12, 2400, 1560, 765, 270, nullptr},
        {Label15[21], 3180, 1740, 255, 195, "-"}, {N13, 3390, 1680, 705, 270, nullptr},
        {Label12[9], 4200, 1710, 240, 165, "mm"},
    });
    Fra32[2].In(SSTab1, 1).At(1890, 3285, 4560, 1995).Caption("内螺纹参数(STUB ACME螺纹)--标准矮牙(0.3P)").FontSize(kPoints);
    place(Fra32[2], {
        {lblMadt[0], 240, 360, 195, 375, "大径"}, {N14, 480, 360, 615, 270, nullptr},
        {Label15[3], 1260, 420, 255, 195, "-"}, {N15, 1440, 360, 615, 270, nullptr},
        {Label25[17], 2160, 300, 165, 450, "英寸"}, {N16, 2400, 360, 675, 270, nullptr},
        {Label5n[3], 3180, 240, 135, 135, "+"}, {N17, 3360, 210, 735, 270, nullptr},
        {Label12[10], 4200, 300, 240, 165, "mm"},
        {lblPat1[0], 240, 900, 195, 375, "中径"}, {N18, 480, 960, 615, 270, nullptr},
        {Label15[4], 1260, 1020, 255, 195, "-"}, {N19, 1440, 960, 615, 270, nullptr},
        {Label25[18], 2160, 900, 225, 450, "英寸"}, {N20, 2370, 960, 705, 270, nullptr},
        {Label5n[4], 3180, 840, 135, 135, "+"}, {N21, 3360, 780, 735, 270, nullptr},
        {Label12[11], 4200, 840, 240, 165, "mm"},
        {lblins1[0], 240, 1500, 195, 375, "小径"}, {N22, 480, 1560, 615, 270, nullptr},
        {Label15[5], 1260, 1620, 255, 195, "-"}, {N23, 1440, 1560, 615, 270, nullptr},
        {Label25[19], 2160, 1440, 225, 390, "英寸"}, {N24, 2370, 1500, 705, 270, nullptr},
        {Label5n[5], 3180, 1440, 135, 135, "+"}, {N25, 3360, 1380, 735, 270, nullptr},
        {Label12[12], 4200, 1440, 240, 165, "mm"},
    });

    Frame3[1].In(SSTab1, 1).At(270, 5610, 6135, 1965).Caption("有关知识").FontSize(kPoints);
    const char* const notes[] = {"1.用途:仅用于空间受限制的极特殊场合.", "2.公差带:2G(只有一个公差带).",
                                 "3.标准:ASME B1.8:1988", "4.标记:Stub Acme", "5.牙高:0.3P的标准矮牙梯形螺纹."};
    const int tops[] = {5940, 6247, 6554, 6861, 7170};
    for (int i = 0; i < 5; ++i)
        lblNote[i].In(Frame3[1]).At(600 - 270, tops[i] - 5610, 3255, 255).Caption(notes[i]).FontSize(kPoints);
}

// ---------------------------------------------------------------------------- the window

// Start value: the smallest wire.
void STUB::Form_Load() { txtd01.SetText("0.118"); }

// The theoretical best wire of a 29° thread while its threads per inch are typed (single
// precision, three decimals). A count that reads as 0 (empty, "0", letters) has no wire: the box
// is emptied.
void STUB::txtT1_Change() {
    const float T = ToSingle(LenientNumber(txtT1.GetText()));
    if (T == 0) {
        txtT2.SetText("");
        return;
    }
    const float W = ToSingle(BestWire(25.4 / static_cast<double>(T), 29, 3.1415));
    txtT2.SetText(SingleText(W));
    Reformat(txtT2, "0.000");
}

// Page 0: the threads per inch and every result; the size, the wire, the best-wire boxes and the
// lead angle stay.
void STUB::Command2_Click() {
    for (Control* box : {&txts4, &s5, &s6, &s7, &s8, &s9, &s10, &s11, &s12, &s13, &s14, &s15, &s16, &s17, &s18, &s19,
                         &s20, &s21, &s22, &s23, &s24, &s25, &s26, &s27, &s28, &w50, &A1, &A2, &A3, &A4, &A5, &A6, &A7,
                         &A8, &A10, &A11, &A12, &A13, &w32, &w33, &Text3, &Text7})
        box->SetText("");
}

void STUB::Commandacme_Click() { PrintForm(); }
void STUB::Command1_Click() { PrintForm(); }

// A standard size picked: its threads per inch and both threads' limits, the millimetre values
// from the inch texts.
void STUB::ListN_Click() {
    const int picked = ListN.ListIndex();
    const acme::StubStandardSize& row = acme::StubAcmeStandardSizes.at(picked >= 0 && picked <= 21 ? picked : 22);
    N1.SetText(PlainText(row.tpi));
    // Each diameter: two inch limits, the first in millimetres, their difference in millimetres.
    auto diameter = [](Control& first, Control& second, Control& mm, Control& tol, double a, double b) {
        first.SetText(PlainText(a));
        second.SetText(PlainText(b));
        mm.SetText(PlainText(Number(first) * 25.4));
        tol.SetText(PlainText((Number(first) - Number(second)) * 25.4));
    };
    const auto& e = row.external;
    diameter(N2, N3, N4, N5, e[0], e[1]);
    diameter(N6, N7, N8, N9, e[2], e[3]);
    diameter(N10, N11, N12, N13, e[4], e[5]);
    // Internal: minimum first, the tolerance is maximum less minimum.
    auto internal = [](Control& min, Control& max, Control& mm, Control& tol, double a, double b) {
        min.SetText(PlainText(a));
        max.SetText(PlainText(b));
        mm.SetText(PlainText(Number(min) * 25.4));
        tol.SetText(PlainText((Number(max) - Number(min)) * 25.4));
    };
    const auto& i = row.internal;
    internal(N14, N15, N16, N17, i[0], i[1]);
    internal(N18, N19, N20, N21, i[2], i[3]);
    internal(N22, N23, N24, N25, i[4], i[5]);

    // Inch limits with four decimals, millimetres with three, in box-number order.
    Control* const rows[][4] = {{&N2, &N3, &N4, &N5},     {&N6, &N7, &N8, &N9},     {&N10, &N11, &N12, &N13},
                                {&N14, &N15, &N16, &N17}, {&N18, &N19, &N20, &N21}, {&N22, &N23, &N24, &N25}};
    for (Control* const* boxes : rows) {
        Reformat(*boxes[0], "0.0000");
        Reformat(*boxes[1], "0.0000");
        Reformat(*boxes[2], "0.000");
        Reformat(*boxes[3], "0.000");
    }
}

QV_REGISTER_WINDOW(STUB)

}  // namespace qv
