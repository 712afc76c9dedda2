#include "wellhead/reducing_flange.h"

#include <initializer_list>

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/cone_spool_body.h"
#include "forms/box_text.h"

namespace qv {

namespace {

const FontSpec kFont{kSongTi, 9};
// The drawing's corner in Frame1(0): the boxes stand on its dimension lines.
constexpr int kImageLeft = 90, kImageTop = 600;

Control& At(Control& c, Control& frame, int left, int top, int width, int height) {
    return c.In(frame).At(left, top, width, height).Font(kFont);
}

// One connection's row into its seven boxes: outside diameter, thickness, hub, bore, hole
// diameter, holes, bolts and nuts.
void Fill(WrittenTexts& written, const api::ApiFlange& row, std::initializer_list<Control*> boxes) {
    Control* const* b = boxes.begin();
    written.Write(*(b[0]), PlainText(row.outsideDiameter));
    written.Write(*(b[1]), PlainText(row.thickness));
    written.Write(*(b[2]), PlainText(row.hubDiameter));
    written.Write(*(b[3]), PlainText(row.bore));
    written.Write(*(b[4]), PlainText(row.holeDiameter));
    written.Write(*(b[5]), PlainText(row.holes));
    written.Write(*(b[6]), PlainText(row.setWeight));
}

const api::ApiFlange* RowOf(const FlangeSelector& selector) {
    std::optional<api::FlangeKey> key = selector.Selected();
    return key ? api::FlangeRow(api::ApiFlangeTable, *key) : nullptr;
}

}  // namespace

void 变径法兰重量计算::Design() {
    Form("61.变径法兰重量计算", 11640, 8160);
    written_.Forget();

    // Top connection at the left, bottom connection at the right; each a bore frame above a
    // pressure frame whose options stand in one column.
    struct Side {
        FlangeSelector& selector;
        int outer, bores, pressures, left;
        const char* caption;
    };
    for (const Side& side : {Side{top, 1, 1, 0, 60, "选择上法兰参数"}, Side{bottom, 2, 2, 3, 9180, "选择下法兰参数"}}) {
        Frame2[side.outer].At(side.left, 60, 2400, 8040).Caption(side.caption).Font(kFont);
        At(Frame1[side.bores], Frame2[side.outer], 90, 270, 2220, 5280).Caption("选择公称通径");
        side.selector.bores.Place(Frame1[side.bores],
                                  {.left = 120, .top = 270, .width = 1860, .height = 255, .rows = 17, .rowStep = 290,
                                   .font = kFont},
                                  api::NominalBore::b2_1_16);
        At(Frame2[side.pressures], Frame2[side.outer], 90, 5640, 2220, 2280).Caption("选择额定压力");
        side.selector.pressures.Place(Frame2[side.pressures],
                                      {.left = 90, .top = 300, .width = 2100, .height = 255, .rows = 6,
                                       .rowStep = 320, .font = kFont},
                                      api::RatedPressure::psi5000);
    }

    Control& middle = Frame1[0].At(2520, 60, 6600, 8040).Font(kFont);
    At(Option1, middle, 240, 210, 1600, 285).Caption("输入公制尺寸").Checked();
    At(Option2, middle, 2040, 210, 1600, 285).Caption("输入英制尺寸");
    Image3.In(middle).At(kImageLeft, kImageTop, 6405, 5445).Image("assets/wellhead/reducing_flange.svg");

    // Boxes on the drawing's dimension lines, in the drawing's own twips.
    auto on = [&](Control& c, int left, int top, int width, int height) -> Control& {
        return At(c, middle, kImageLeft + left, kImageTop + top, width, height);
    };
    auto diameter = [&](int label, Control& box, int left, int top) {
        on(Label1[label], left - 150, top + 30, 150, 225).Caption("￠");
        on(box, left, top, 690, 285);
    };
    on(Label1[1], 60, 1020, 1400, 480).Caption("可输入各种材料的比重进行计算.");
    on(Label1[0], 60, 1560, 900, 240).Caption("输入比重:");
    on(T21, 60, 1800, 700, 285).Text("7.8");
    diameter(9, T3, 2355, 180);
    on(T4, 4170, 670, 600, 285);
    diameter(8, T11, 2355, 1160);
    diameter(7, T10, 2355, 1860);
    // Top bolt holes: count - ￠ diameter, over the underline.
    on(T15, 4200, 1440, 450, 270);
    Line1[0].In(middle).From(kImageLeft + 4680, kImageTop + 1575, kImageLeft + 4800, kImageTop + 1575);
    on(Label1[3], 4830, 1470, 150, 225).Caption("￠");
    on(T14, 4980, 1440, 600, 270);
    on(Label1[15], 5160, 1980, 1200, 240).Caption("只要输入总高");
    on(T1, 5400, 2220, 900, 285);
    // Bottom bolt holes.
    on(T20, 4140, 2940, 450, 270);
    Line1[1].In(middle).From(kImageLeft + 4620, kImageTop + 3075, kImageLeft + 4740, kImageTop + 3075);
    on(Label1[2], 4770, 2970, 150, 225).Caption("￠");
    on(T19, 4920, 2940, 600, 270);
    on(T6, 4980, 3720, 600, 285);
    diameter(6, T7, 2410, 4360);  // right of the bore's left arrow
    diameter(5, T8, 2355, 4710);
    diameter(4, T9, 2355, 5060);
    on(Command2, 4980, 4410, 900, 345).Caption("显 示");
    on(Command1, 4980, 4890, 900, 345).Caption("清 除");

    // The weight line, each label above its box.
    At(Label1[10], middle, 90, 6150, 1680, 240).Caption("上法兰螺栓及螺母重");
    At(Text11, middle, 90, 6420, 1200, 285);
    At(Label2[0], middle, 1380, 6450, 150, 240).Caption("+");
    At(Label1[11], middle, 1800, 6150, 1680, 240).Caption("下法兰螺栓及螺母重");
    At(Text12, middle, 1800, 6420, 1200, 285);
    At(Label2[2], middle, 3090, 6450, 150, 240).Caption("+");
    At(Label1[13], middle, 3510, 6150, 600, 240).Caption("本体重");
    At(T22, middle, 3510, 6420, 1200, 285);
    At(Label2[3], middle, 4740, 6450, 150, 240).Caption("=");
    At(Label1[14], middle, 4920, 6150, 450, 240).Caption("总重");
    At(Text1, middle, 4920, 6420, 1200, 285);
    At(Label2[1], middle, 6150, 6450, 300, 240).Caption("Kg");

    Command2.OnClick([this] { Command2_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
}

void 变径法兰重量计算::Form_Load() { T1.SetFocus(); }

// "显 示": the height check, both connections' rows, the height in millimetres, body and total
// weight, and in inch mode the dimensions shown in inches.
void 变径法兰重量计算::Command2_Click() {
    if (!CheckNumbers({{&T1, "请输入长度"}})) return;
    const api::ApiFlange* topRow = RowOf(top);
    const api::ApiFlange* bottomRow = RowOf(bottom);
    // A connection that is no flange weighs what its boxes show, unless those are only what this
    // window wrote there itself; in inch mode they would be inch texts read as millimetres.
    bool inch = Option2.IsChecked();
    if ((!topRow && (inch || written_.Unchanged({&T3, &T4, &T11, &T10, &T14, &T15, &Text11}))) ||
        (!bottomRow && (inch || written_.Unchanged({&T9, &T6, &T8, &T7, &T19, &T20, &Text12})))) {
        MsgBox("请输入参数");
        return;
    }

    WrittenTexts written = written_;
    if (topRow) Fill(written, *topRow, {&T3, &T4, &T11, &T10, &T14, &T15, &Text11});
    if (bottomRow) Fill(written, *bottomRow, {&T9, &T6, &T8, &T7, &T19, &T20, &Text12});
    if (inch) T1.SetText(PlainText(Number(T1) * 25.4));

    double Wb = ConeSpoolBody({.T1 = Number(T1), .T3 = Number(T3), .T4 = Number(T4), .T6 = Number(T6),
                               .T7 = Number(T7), .T8 = Number(T8), .T9 = Number(T9), .T10 = Number(T10),
                               .T11 = Number(T11), .T14 = Number(T14), .T15 = Number(T15), .T19 = Number(T19),
                               .T20 = Number(T20), .T21 = Number(T21)});
    T22.SetText(Format(Wb, "0.00"));
    Text1.SetText(Format((Wb + Number(Text11)) + Number(Text12), "0.00"));

    if (inch) {
        for (Control* box : {&T9, &T6, &T8, &T7, &T19, &T3, &T4, &T11, &T10, &T14})
            written.Write(*box, Format(Number(*box) / 25.4, "0.00"));
        T1.SetText(PlainText(Number(T1) / 25.4));
    }
    written_ = written;
}

// "清 除": "0" into the hole boxes, "" into the others; the gravity and the options stay.
void 变径法兰重量计算::Command1_Click() {
    WrittenTexts written = written_;
    for (Control* box : {&T14, &T15, &T19, &T20}) written.Write(*box, "0");
    for (Control* box : {&T1, &T3, &T4, &T6, &T7, &T8, &T9, &T10, &T11, &T22, &Text1, &Text11, &Text12})
        written.Write(*box, "");
    written_ = written;
}

QV_REGISTER_WINDOW(变径法兰重量计算)

}  // namespace qv
