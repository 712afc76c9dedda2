#include "wellhead/threaded_casing_head_weight.h"

#include <initializer_list>

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/wellhead_bodies.h"
#include "forms/box_text.h"
#include "wellhead/part_sketch.h"

namespace qv {

namespace {

constexpr double kPoints = 9;
const FontSpec kFont{kSongTi, kPoints};
constexpr int kSketchLeft = 2580, kSketchTop = 1440;  // the sketch frame's corner, window twips

}  // namespace

void 套管头重量计算1::Design() {
    nextLine_ = 0;
    Form("套管头(侧面螺纹式)、丝扣法兰重量计算", 9090, 5955);
    Frame3.At(0, 0, 9135, 6000).Font(kFont);
    Frame1[1].In(Frame3).At(360, 180, 2085, 5460).Caption("输入公称通径").Font(kFont);
    flange.bores.Place(Frame1[1], {.left = 180, .top = 300, .width = 1800, .height = 255, .rows = 17, .rowStep = 300, .font = kFont},
                       api::NominalBore::b2_1_16);
    Frame2.In(Frame3).At(2580, 180, 6135, 1065).Caption("选择额定压力").Font(kFont);
    flange.pressures.Place(Frame2,
                           {.left = 90, .top = 330, .width = 1860, .height = 255, .rows = 2, .rowStep = 390,
                            .columnStep = 2010, .font = kFont},
                           api::RatedPressure::psi5000);
    Frame1[0].In(Frame3).At(kSketchLeft, kSketchTop, 6225, 4185).Font(kFont);
    DesignSketch();

    auto box = [this](Control& c, int left, int top, int width, int height = 285) -> Control& {
        return c.In(Frame1[0]).At(left - kSketchLeft, top - kSketchTop, width, height).Font(kFont);
    };
    int label = 0;
    auto text = [&](const char* caption, int left, int top, int width, int height = 240) -> Control& {
        return box(Label1[label++], left, top, width, height).Caption(caption);
    };
    auto typed = [](Control& c) -> Control& { return c.Back(colors::LightBlue); };

    text("请输入长度", 4650, 1620, 960);
    typed(box(Text8, 4650, 1860, 735));
    text("输入比重:", 6660, 1830, 870);
    box(Text3, 7530, 1800, 735).Text("7.8");
    box(Label1[label++], 7320, 2160, 1440, 480).Caption("可输入各种材料的比重进行计算.");
    box(Text4, 4140, 2370, 735);
    box(Text1, 5490, 2580, 465, 270);
    text("-", 5970, 2595, 120);
    text("￠", 6090, 2595, 180);
    box(Text2, 6270, 2580, 615, 270);
    text("￠", 2940, 3570, 180);
    box(Text7, 3120, 3540, 735);
    box(Text6, 4020, 3540, 735).Text("0");
    text("请输入直径", 5100, 3420, 960);
    text("￠", 4920, 3690, 180);
    typed(box(Text5, 5100, 3660, 735)).Text("0");
    text("￠", 6180, 3570, 180);
    box(Text10, 6360, 3540, 735);
    text("请输入长度", 5130, 4320, 960);
    typed(box(Text9, 5130, 4560, 735)).Text("0");
    // The weight line: body + studs and nuts = total.
    text("本体重量", 2760, 5130, 420, 420);
    box(Text12, 3210, 5190, 915);
    text("+", 4170, 5220, 150);
    text("螺栓及螺母重量", 4350, 5130, 760, 420);
    box(Text11, 5130, 5190, 795, 315);
    text("=", 5955, 5220, 150);
    text("总重量", 6120, 5220, 600);
    box(Text13, 6720, 5190, 915);
    text("Kg", 7680, 5220, 300);
    box(Command2, 7590, 3900, 645, 315).Caption("清 除");
    box(Command19, 7560, 4380, 675, 315).Caption("显 示");

    Command19.OnClick([this] { Command19_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
}

// A half-section side view, flange on the left, hub on the right; window coordinates.
void 套管头重量计算1::DesignSketch() {
    PartSketch k(Line1, nextLine_, Frame1[0]);
    // The labels placed in Design stand over the drawing: its lines leave gaps for them.
    auto gap = [&](int left, int top, int width) { k.Gap(left - kSketchLeft, top - kSketchTop, left - kSketchLeft + width, top - kSketchTop + 240); };
    for (auto [left, top] : {std::pair{4650, 1620}, {5100, 3420}, {5130, 4320}}) gap(left, top, 900);
    for (auto [left, top] : {std::pair{6090, 2595}, {2940, 3570}, {4920, 3690}, {6180, 3570}}) gap(left, top, 165);
    auto L = [&](int x1, int y1, int x2, int y2) { k.L(x1 - kSketchLeft, y1 - kSketchTop, x2 - kSketchLeft, y2 - kSketchTop); };
    // Dimension lines, their extension lines and leaders name the box they dimension.
    auto DL = [&](const Control& box, int x1, int y1, int x2, int y2) {
        k.L(box, x1 - kSketchLeft, y1 - kSketchTop, x2 - kSketchLeft, y2 - kSketchTop);
    };
    auto HD = [&](const Control& box, int x1, int x2, int y) { k.HDim(box, x1 - kSketchLeft, x2 - kSketchLeft, y - kSketchTop); };
    auto VD = [&](const Control& box, int x, int y1, int y2) { k.VDim(box, x - kSketchLeft, y1 - kSketchTop, y2 - kSketchTop); };

    // Flange: face, edges, back face.
    L(3990, 2730, 3990, 4620);
    L(3990, 2730, 4980, 2730);
    L(3990, 4620, 4950, 4620);
    L(4980, 2730, 4980, 3180);
    L(4950, 4200, 4950, 4620);
    // Hub.
    L(4980, 3180, 6150, 3180);
    L(4950, 4200, 6150, 4200);
    L(6150, 3180, 6150, 4200);
    // Wider bore to the step, narrower bore to the hub end.
    L(3990, 3330, 4770, 3330);
    L(3990, 4050, 4770, 4050);
    L(4770, 3330, 4770, 3420);
    L(4770, 3960, 4770, 4050);
    L(4770, 3420, 6150, 3420);
    L(4770, 3960, 6150, 3960);
    // Bolt holes.
    L(3990, 2850, 4980, 2850);
    L(3990, 3060, 4980, 3060);
    L(3990, 4290, 4950, 4290);
    L(3990, 4500, 4950, 4500);
    // Hatching of the cut walls: twenty short diagonals.
    for (int x = 4080; x <= 4860; x += 195) {
        L(x, 2850, x + 120, 2730);
        L(x, 3330, x + 150, 3180);
        L(x, 4200, x + 150, 4050);
        L(x, 4620, x + 120, 4500);
    }
    for (int x = 5130; x <= 5930; x += 400) {
        L(x, 3420, x + 180, 3240);
        L(x, 4200, x + 180, 4020);
    }
    // Dimension lines.
    DL(Text8, 3990, 2100, 3990, 2700);  // overall length; the hub end's extension line leaves the bolt-hole callout clear
    DL(Text8, 6150, 2100, 6150, 2550);
    DL(Text8, 6150, 2880, 6150, 3160);
    HD(Text8, 3990, 6150, 2190);
    DL(Text8, 5010, 2115, 5010, 2190);  // from its box, just above the line, down to the line
    DL(Text4, 4980, 2430, 4980, 2700);  // flange thickness
    HD(Text4, 3990, 4980, 2520);
    DL(Text7, 3480, 2730, 3970, 2730);  // flange outside diameter
    DL(Text7, 3480, 4620, 3970, 4620);
    VD(Text7, 3570, 2730, 4620);
    DL(Text10, 6180, 3180, 6720, 3180);  // hub diameter
    DL(Text10, 6180, 4200, 6720, 4200);
    VD(Text10, 6630, 3180, 4200);
    VD(Text6, 4350, 3330, 4050);  // wider bore
    // The narrower bore across its label and box, which fill its height: the arrow heads stand
    // outside its walls, pointing at them.
    DL(Text5, 5430, 3270, 5430, 4110);
    DL(Text5, 5430, 3420, 5385, 3330);
    DL(Text5, 5430, 3420, 5475, 3330);
    DL(Text5, 5430, 3960, 5385, 4050);
    DL(Text5, 5430, 3960, 5475, 4050);
    // The depth of the wider bore: from the face to the step, where the arrow heads stand; the
    // line runs on under its box.
    DL(Text9, 3990, 4640, 3990, 4920);
    DL(Text9, 4770, 4060, 4770, 4920);
    DL(Text9, 3990, 4860, 5970, 4860);
    k.HArrows(Text9, 3990 - kSketchLeft, 4770 - kSketchLeft, 4860 - kSketchTop);
    {
        auto on = k.For(Text1, Text2);  // leader to the bolt holes: the count, the dash, the diameter
        L(4500, 2950, 5520, 2692);
    }

    for (Control* box : std::initializer_list<Control*>{&Text8, &Text4, &Text7, &Text10, &Text6, &Text5, &Text9, &Text1})
        box->GivesDimension();
}

void 套管头重量计算1::Form_Load() { written_.Remember(); }

// "显 示": the check, the flange and its studs from the table, body and total weight.
void 套管头重量计算1::Command19_Click() {
    if (!CheckNumbers({{&Text8, "请输入参数"}, {&Text5, "请输入参数"}, {&Text9, "请输入参数"}})) return;
    const api::ApiFlange* row = nullptr;
    if (auto key = flange.Selected()) row = api::FlangeRow(api::ApiFlangeTable, *key);
    if (!row && written_.Untouched()) {
        // No flange of this pair, and the boxes still hold another flange's data (or nothing).
        MsgBox("请输入参数");
        return;
    }
    if (row) {
        Text7.SetText(PlainText(row->outsideDiameter));
        Text4.SetText(PlainText(row->thickness));
        Text10.SetText(PlainText(row->hubDiameter));
        Text6.SetText(PlainText(row->bore));
        Text2.SetText(PlainText(row->holeDiameter));
        Text1.SetText(PlainText(row->holes));
        Text11.SetText(PlainText(row->setWeight));
    }
    double V = FlangedHubVolume(Number(Text8), Number(Text4), Number(Text7), Number(Text10), Number(Text6),
                                Number(Text9), Number(Text5), Number(Text1), Number(Text2));
    double body = FlangedHubWeight(V, Number(Text3), false);
    Text12.SetText(Format(body, "0.0"));
    // The studs and nuts of the one flange, counted once.
    Text13.SetText(Format(body + Number(Text11), "0.0"));
    if (row) written_.Remember();
}

// "清 除": every box but the specific gravity, the bores and depth included.
void 套管头重量计算1::Command2_Click() {
    for (Control* box : {&Text7, &Text8, &Text10, &Text4, &Text5, &Text9, &Text6, &Text2, &Text1, &Text12, &Text13,
                         &Text11})
        box->SetText("");
    written_.Remember();
}

QV_REGISTER_WINDOW(套管头重量计算1)

}  // namespace qv
