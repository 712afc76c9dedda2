/*
 * Builds and runs the casing-head weight window. A bore list and a pressure grid choose an API 6A
 * flange, a sectional sketch of the part carries the dimension boxes, and "计 算" computes the
 * weight from them. When the pair has a table row, the flange's outside diameter, thickness, hub,
 * bore and bolt holes come from it; the other ten boxes, tinted light blue, are typed by the user.
 * written_ remembers the box texts at load, after each table fill and after clearing, so a pair
 * without a row is computed only once those texts have been changed.
 */
#include "wellhead/casing_head_weight.h"

#include <initializer_list>
#include <string>

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/wellhead_bodies.h"
#include "forms/box_text.h"
#include "wellhead/casing_head_sketch.h"

namespace qv {

namespace {

constexpr double kPoints = 9;
const FontSpec kFont{kSongTi, kPoints};

}  // namespace

void 套管头重量计算::Design() {
    // PartSketch takes its Line1 indices from nextLine_, so resetting it makes each layout draw
    // from Line1[0] again.
    nextLine_ = 0;
    Form("套管头(侧面是法兰式)重量计算", 9060, 5910);
    Frame1.At(0, 0, 9105, 5955).Font(kFont);
    Frame2.In(Frame1).At(360, 180, 2085, 5460).Caption("输入公称通径").Font(kFont);
    flange.bores.Place(Frame2, {.left = 180, .top = 300, .width = 1800, .height = 255, .rows = 17, .rowStep = 300, .font = kFont},
                       api::NominalBore::b2_1_16);
    Frame3.In(Frame1).At(2580, 180, 6135, 1065).Caption("选择额定压力").Font(kFont);
    // Three columns of two: 2000 over 3000, 5000 over 10000, 15000 over 20000.
    flange.pressures.Place(Frame3,
                           {.left = 90, .top = 330, .width = 1860, .height = 255, .rows = 2, .rowStep = 390,
                            .columnStep = 2010, .font = kFont},
                           api::RatedPressure::psi5000);

    Frame4.In(Frame1).At(2580, 1380, 6135, 4260).Font(kFont);
    PartSketch k(Line1, nextLine_, Frame4);
    // The labels "请输入尺寸" and "￠" below stand over the drawing: its lines leave gaps for them.
    for (auto [left, top] : {std::pair{540, 150}, {2550, 570}, {3660, 570}, {5130, 1530}, {3060, 1800}, {4200, 2910},
                             {2610, 2970}, {2460, 3690}})
        k.Gap(left, top, left + 900, top + 225);
    // (The "￠" of the flange-end bore at (420, 1950) stands over no line: the flange's outside
    // diameter passes along its left edge, clear of the sign.)
    for (auto [left, top] : {std::pair{2430, 240}, {2550, 840}, {180, 1290}, {5100, 1770}, {3060, 2070}, {2070, 1920},
                             {4410, 2160}})
        k.Gap(left, top, left + 150, top + 240);
    // The boxes stand against the drawing otherwise than on the part-weights page.
    DrawCasingHeadSketch(k, *this,
                         {.dy = -120,
                          .flangeDiameterX = 420,
                          .throughBoreArrowsOutside = true,
                          .hubHeightBoxY = 3465,
                          .lowerHeightBoxY = 3405,
                          .lowerHeightBoxBottom = 3540,
                          .totalY = 3915,
                          .boltLeaderEnd = {2100, 540}});

    // Places a control in the sketch frame, 615 by 270 twips unless another size is given.
    auto box = [this](Control& c, int left, int top, int width = 615, int height = 270) -> Control& {
        return c.In(Frame4).At(left, top, width, height).Font(kFont);
    };
    // Labels take Label1 indices in call order: the eight prompts, eight ￠ signs and five other
    // captions fill Label1[0] through Label1[20], so reordering the calls renumbers them.
    int label = 0;
    auto text = [&](const char* caption, int left, int top, int width, int height = 225) -> Control& {
        return box(Label1[label++], left, top, width, height).Caption(caption);
    };
    auto ask = [&](int left, int top) { text("请输入尺寸", left, top, 945); };
    auto dia = [&](int left, int top, int width = 240) { text("￠", left, top, width, 255); };
    // Light blue marks the boxes the user types; the flange boxes and the weight box stay plain.
    auto typed = [](Control& c) -> Control& { return c.Back(colors::LightBlue); };

    ask(540, 150);
    typed(box(Text17, 630, 360));
    box(Text14, 1830, 180, 465, 270);
    text("-", 2310, 195, 120, 225);
    dia(2430, 240);
    box(Text15, 2610, 180);
    text("显示重量", 4950, 540, 780);
    box(Text11, 4950, 780, 735, 270);
    text("Kg", 5730, 810, 300);
    ask(2550, 570);
    dia(2550, 840);
    typed(box(Text6, 2730, 780));
    ask(3660, 570);
    text("端距", 3420, 810, 390);
    typed(box(Text31, 3810, 780));
    dia(180, 1290);
    box(Text4, 360, 1230);
    ask(5130, 1530);
    dia(5100, 1770);
    typed(box(Text5, 5310, 1740));
    typed(box(Text13, 4110, 1770, 555, 270));
    ask(3060, 1800);
    dia(3060, 2070, 150);
    typed(box(Text9, 3210, 2010));
    dia(420, 1950);
    box(Text16, 630, 1920);
    dia(2070, 1920, 210);
    box(Text3, 2280, 1920);
    dia(4410, 2160, 180);
    typed(box(Text12, 4590, 2100));
    ask(4200, 2910);
    typed(box(Text7, 4290, 3150));
    ask(2610, 2970);
    typed(box(Text2, 2820, 3210));
    box(Text8, 1440, 3300);
    text("输入比重", 240, 3450, 780);
    // The specific gravity defaults to 7.8, and "清 除" leaves it as it is.
    box(Text10, 240, 3690, 735, 270).Text("7.8");
    ask(2460, 3690);
    typed(box(Text1, 3360, 3660));
    box(Command12, 5250, 3060, 735, 285).Caption("计 算");
    box(Command13, 5250, 3510, 735, 285).Caption("清 除");

    Command12.OnClick([this] { Command12_Click(); });
    Command13.OnClick([this] { Command13_Click(); });
}

// The texts the window opens with become the first remembered state.
void 套管头重量计算::Form_Load() { written_.Remember(); }

// "计 算": the check, the flange from the table, the weight with two decimals.
void 套管头重量计算::Command12_Click() {
    // Only the ten typed boxes are checked here; the flange boxes may still be empty, because the
    // table fills them below.
    if (!CheckNumbers({{&Text5, "请输入参数"}, {&Text2, "请输入参数"}, {&Text7, "请输入参数"}, {&Text1, "请输入参数"},
                       {&Text17, "请输入参数"}, {&Text6, "请输入参数"}, {&Text31, "请输入参数"}, {&Text13, "请输入参数"},
                       {&Text12, "请输入参数"}, {&Text9, "请输入参数"}}))
        return;
    const api::ApiFlange* row = nullptr;
    if (auto key = flange.Selected()) row = api::FlangeRow(api::ApiFlangeTable, *key);
    // Without a row, the weight is computed only if the texts differ from the last remembered
    // state, that is, once the user has entered flange dimensions of their own.
    if (!row && written_.Untouched()) {
        // No flange of this pair, and the flange boxes hold another flange's data or nothing.
        MsgBox("请输入参数");
        return;
    }
    if (row) {
        Text4.SetText(PlainText(row->outsideDiameter));
        Text8.SetText(PlainText(row->thickness));
        Text3.SetText(PlainText(row->hubDiameter));
        Text16.SetText(PlainText(row->bore));
        Text15.SetText(PlainText(row->holeDiameter));
        Text14.SetText(PlainText(row->holes));
    }
    // Every box except the weight goes in, flange boxes included, whether they were filled from
    // the table or typed.
    double W = CasingHeadBody({.Text1 = Number(Text1), .Text2 = Number(Text2), .Text3 = Number(Text3),
                               .Text4 = Number(Text4), .Text5 = Number(Text5), .Text6 = Number(Text6),
                               .Text7 = Number(Text7), .Text8 = Number(Text8), .Text9 = Number(Text9),
                               .Text10 = Number(Text10), .Text12 = Number(Text12), .Text13 = Number(Text13),
                               .Text14 = Number(Text14), .Text15 = Number(Text15), .Text16 = Number(Text16),
                               .Text17 = Number(Text17), .Text31 = Number(Text31)});
    Text11.SetText(PlainText(W));
    // The weight is written as a plain number first and then redisplayed with two decimals.
    Reformat(Text11, "0.00");
    // Remembering only after a table fill makes the filled texts count as untouched, so choosing a
    // pair without a row next still prompts unless the user edits them.
    if (row) written_.Remember();
}

// "清 除": every dimension and the weight; the specific gravity and the options stay.
void 套管头重量计算::Command13_Click() {
    for (Control* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text11, &Text12,
                         &Text13, &Text14, &Text15, &Text16, &Text17, &Text31})
        box->SetText("");
    // The emptied boxes become the remembered state, so a pair without a row prompts until the
    // boxes are changed.
    written_.Remember();
}

QV_REGISTER_WINDOW(套管头重量计算)

}  // namespace qv
