#include "wellhead/tubing_head_weight.h"

#include <initializer_list>
#include <string>

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/wellhead_bodies.h"
#include "forms/box_text.h"
#include "wellhead/part_sketch.h"

namespace qv {

namespace {

constexpr double kPoints = 9;
const FontSpec kFont{kSongTi, kPoints};
constexpr int kSketchLeft = 3150, kSketchTop = 30;  // the centre frame's corner, window twips

int TextWidth(const std::string& text) {
    int width = 60;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int bytes = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        width += bytes == 1 ? 100 : 185;
        i += bytes;
    }
    return width;
}

}  // namespace

void 油管头重量计算::Design() {
    nextLine_ = 0;
    Form("27.油管头重量计算", 12300, 8700);

    // Top flange on the left, bottom flange on the right: bores above pressures.
    Frame2[1].At(0, 30, 2985, 8445).Caption("选择上法兰参数").Font(kFont);
    Frame1[1].In(Frame2[1]).At(390, 300, 2145, 5460).Caption("选择公称通径").Font(kFont);
    top.bores.Place(Frame1[1], {.left = 150, .top = 300, .width = 1900, .height = 255, .rows = 17, .rowStep = 300, .font = kFont},
                    api::NominalBore::b2_1_16);
    Frame2[0].In(Frame2[1]).At(390, 5910, 2115, 2415).Caption("选择额定压力").Font(kFont);
    top.pressures.Place(Frame2[0], {.left = 120, .top = 330, .width = 1900, .height = 255, .rows = 6, .rowStep = 330, .font = kFont},
                        api::RatedPressure::psi5000);
    Frame2[2].At(9210, 0, 2985, 8445).Caption("选择下法兰参数").Font(kFont);
    Frame1[2].In(Frame2[2]).At(420, 300, 2145, 5460).Caption("选择公称通径").Font(kFont);
    bottom.bores.Place(Frame1[2], {.left = 150, .top = 300, .width = 1900, .height = 255, .rows = 17, .rowStep = 300, .font = kFont},
                       api::NominalBore::b2_1_16);
    Frame2[3].In(Frame2[2]).At(450, 5850, 2115, 2415).Caption("选择额定压力").Font(kFont);
    bottom.pressures.Place(Frame2[3], {.left = 120, .top = 330, .width = 1900, .height = 255, .rows = 6, .rowStep = 330, .font = kFont},
                           api::RatedPressure::psi5000);

    Control& f = Frame1[0];
    f.At(kSketchLeft, kSketchTop, 5835, 8445).Font(kFont);
    DesignSketch();

    // Boxes and labels in window coordinates.
    auto box = [&](Control& c, int left, int top, int width, int height = 285) -> Control& {
        return c.In(f).At(left - kSketchLeft, top - kSketchTop, width, height).Font(kFont);
    };
    int label = 0;
    auto text = [&](const std::string& caption, int left, int top) -> Control& {
        return box(Label1[label++], left, top, TextWidth(caption), 240).Caption(caption);
    };
    auto dia = [&](Control& c, int left, int top, int width, int height = 285) -> Control& {
        box(Label1[label++], left - 180, top + 30, 180, 240).Caption("￠");
        return box(c, left, top, width, height);
    };
    auto typed = [](Control& c) -> Control& { return c.Back(colors::LightBlue); };

    box(Option2, 6420, 480, 1395, 345).Caption("输入英制尺寸");
    box(Option1, 4080, 510, 1425, 315).Caption("输入公制尺寸").Checked();
    text("请输入尺寸", 7620, 1080);
    typed(box(P5, 7680, 1290, 765));
    text("法兰端距", 6900, 1320);
    dia(w74, 5700, 1290, 735);
    text("顶丝孔数", 3330, 1470);
    typed(box(Text37, 4080, 1410, 375, 270)).Text("0");
    box(w70, 4560, 1650, 585);
    dia(w75, 5700, 1710, 735);
    typed(dia(Text36, 3600, 1800, 585, 270)).Text("0");
    box(w79, 7830, 1950, 735);
    text("请输入尺寸", 5610, 2070);
    typed(dia(w76, 5700, 2280, 735));
    dia(w80, 8040, 2640, 735);
    typed(box(Text20, 5610, 2910, 615, 270)).Fore(colors::Red);
    typed(box(Text22, 6990, 3210, 615)).Fore(colors::Red);
    dia(w71, 3810, 3300, 735).Fore(colors::Red);
    typed(dia(Text21, 7920, 3300, 615)).Fore(colors::Red);
    dia(w72, 3600, 3840, 735);
    typed(box(w77, 5670, 4320, 735));
    text("请输入尺寸", 7080, 4470);
    text("请输入尺寸", 3660, 4530);
    typed(box(Text19, 4590, 4500, 615, 270)).Fore(colors::Red);
    typed(box(w81, 7110, 4680, 735));
    text("请输入尺寸", 5610, 4920);
    typed(box(w78, 5670, 5130, 735));
    box(Text33, 4170, 5610, 465, 270);
    text("-", 4710, 5625);
    dia(Text34, 5130, 5610, 615, 270);
    box(Text18, 6510, 5640, 465, 270);
    text("-", 7050, 5655);
    dia(Text32, 7470, 5640, 615, 270);
    text("法兰小孔(通孔)只数-直径", 3840, 6060);
    text("法兰小孔(通孔)只数-直径", 6180, 6090);
    text("输入比重", 3630, 6870);
    box(w73, 3630, 7110, 735).Text("7.8");
    box(Label1[label++], 4650, 7050, 1590, 435).Caption("可输入各种材料的比重进行计算.");
    box(w82, 6270, 7170, 915);
    text("Kg", 7290, 7170);
    box(Commandw81, 7830, 5040, 675, 315).Caption("清 除");
    box(Commandw80, 7710, 7140, 675, 315).Caption("计 算");

    Commandw80.OnClick([this] { Commandw80_Click(); });
    Commandw81.OnClick([this] { Commandw81_Click(); });
}

// A side view in half section, top flange at the left; window coordinates.
void 油管头重量计算::DesignSketch() {
    PartSketch k(Line1, nextLine_, Frame1[0]);
    // The labels placed in Design stand over the drawing: its lines leave gaps for them.
    auto gap = [&](int left, int top, int width) { k.Gap(left - kSketchLeft, top - kSketchTop, left - kSketchLeft + width, top - kSketchTop + 240); };
    for (auto [left, top] : {std::pair{7620, 1080}, {5610, 2070}, {7080, 4470}, {3660, 4530}, {5610, 4920}})
        gap(left, top, 900);
    gap(6900, 1320, 720);  // "法兰端距"
    gap(3330, 1470, 720);  // "顶丝孔数"
    for (auto [left, top] : {std::pair{5700, 1290}, {5700, 1710}, {3600, 1800}, {5700, 2280}, {8040, 2640},
                             {3810, 3300}, {7920, 3300}, {3600, 3840}, {5130, 5610}, {7470, 5640}})
        gap(left - 180, top + 30, 165);  // "￠"
    auto L = [&](int x1, int y1, int x2, int y2) { k.L(x1 - kSketchLeft, y1 - kSketchTop, x2 - kSketchLeft, y2 - kSketchTop); };
    auto R = [&](int x1, int y1, int x2, int y2) { k.Rect(x1 - kSketchLeft, y1 - kSketchTop, x2 - kSketchLeft, y2 - kSketchTop); };
    auto H = [&](int x1, int y1, int x2, int y2) { k.Hatch(x1 - kSketchLeft, y1 - kSketchTop, x2 - kSketchLeft, y2 - kSketchTop); };
    auto HD = [&](int x1, int x2, int y) { k.HDim(x1 - kSketchLeft, x2 - kSketchLeft, y - kSketchTop); };
    auto VD = [&](int x, int y1, int y2) { k.VDim(x - kSketchLeft, y1 - kSketchTop, y2 - kSketchTop); };
    auto DIA = [&](const Control& box, int x, int y1, int y2, int from, int to) {
        k.VDimWithExtensions(box, x - kSketchLeft, y1 - kSketchTop, y2 - kSketchTop, from - kSketchLeft, to - kSketchLeft);
    };

    R(4560, 2520, 5100, 4320);  // top flange
    R(5100, 2820, 5580, 4020);  // upper neck
    R(5580, 2640, 6480, 4200);  // body, its top and bottom edges the flats
    R(6480, 2880, 6960, 3960);  // lower neck
    R(6960, 2460, 7680, 4380);  // bottom flange
    R(4560, 3150, 5220, 3750);  // top bore
    R(5220, 3270, 6840, 3600);  // through bore
    R(6840, 3090, 7680, 3780);  // bottom bore
    R(4710, 2520, 4950, 3150);  // one top-screw hole
    L(4560, 3420, 7740, 3420);  // axis, up to the bottom bore's "￠"
    H(4560, 2520, 4710, 3150);
    H(4950, 2520, 5100, 3150);
    H(4560, 3750, 5100, 4320);
    H(5220, 2820, 5580, 3270);
    H(5220, 3600, 5580, 4020);
    H(5580, 2640, 6480, 3270);
    H(5580, 3600, 6480, 4200);
    H(6480, 2880, 6840, 3270);
    H(6480, 3600, 6840, 3960);
    H(6960, 2460, 7680, 3090);
    H(6960, 3780, 7680, 4380);
    // Dimension lines and leaders to the boxes, each naming its box.
    // The top bore as the bottom one: its diameter out to the left of the flange, through its
    // box, between extension lines from the bore's walls; the top flange's outside diameter
    // further out, through its own box only.
    DIA(w71, 4200, 3150, 3750, 4140, 4530);
    DIA(w72, 3590, 2520, 4320, 3530, 4530);
    {
        auto on = k.For(w70);  // top flange thickness, just under its box
        HD(4560, 5100, 1960);
        L(4560, 1880, 4560, 2500);
        L(5100, 1880, 5100, 2800);
    }
    {
        auto on = k.For(Text19);  // top bore depth
        HD(4560, 5220, 4440);
        L(5220, 3760, 5220, 4500);
    }
    {
        auto on = k.For(w74);  // upper neck
        VD(5340, 2820, 4020);
        L(5340, 2820, 5700, 1430);
    }
    {
        auto on = k.For(w75);  // lower neck
        VD(6720, 2880, 3960);
        L(6720, 2880, 6300, 1850);
    }
    {
        auto on = k.For(w76);  // body
        VD(6330, 2640, 4200);  // right of the through bore's box
        L(6330, 2640, 6330, 2560);
    }
    {
        auto on = k.For(P5);  // the flats
        L(6450, 2640, 7680, 1430);  // from the body's end, clear of its diameter box
    }
    {
        auto on = k.For(Text20);  // through bore, on up into its box
        VD(5900, 3270, 3600);
        L(5900, 3100, 5900, 3270);
    }
    // The bottom bore: its depth from the bottom face along the upper half of the bore, under its
    // box and clear of the axis; its diameter out to the right of the flange, through its box,
    // between extension lines from the bore's walls.
    {
        auto on = k.For(Text22);
        HD(6840, 7680, 3300);
    }
    DIA(Text21, 8230, 3090, 3780, 7710, 8290);
    // The bottom flange's outside diameter further out, through its own box only.
    DIA(w80, 8700, 2460, 4380, 7710, 8760);
    {
        auto on = k.For(w79);  // bottom flange thickness
        HD(6960, 7680, 2220);
        L(7680, 2220, 7900, 2220);  // on to its box
        L(6960, 2200, 6960, 2440);
        L(7680, 2180, 7680, 2440);
    }
    {
        auto on = k.For(w77);  // body length
        HD(5580, 6480, 4560);
        L(5580, 4220, 5580, 4620);
        L(6480, 4220, 6480, 4750);
    }
    {
        // Lower neck length: arrow heads at the neck's ends, the line running on under its box.
        auto on = k.For(w81);
        L(6480, 4680, 7950, 4680);
        k.HArrows(6480 - kSketchLeft, 6960 - kSketchLeft, 4680 - kSketchTop);
        L(6960, 4400, 6960, 4750);
    }
    {
        auto on = k.For(w78);  // total height
        L(4560, 4340, 4560, 5160);
        L(7680, 4400, 7680, 4665);  // broken behind the lower neck's box
        L(7680, 4980, 7680, 5160);
        HD(4560, 7680, 5100);
    }
    {
        auto on = k.For(Text37, Text36);  // top screws: to the count, a branch to the diameter
        L(4830, 2520, 4300, 1560);
        L(4507, 1935, 4185, 1935);
    }
    {
        // Top bolt holes: past the top bore's depth box on its right, down to the pair.
        auto on = k.For(Text33, Text34);
        L(5090, 4300, 5300, 4380);
        L(5300, 4380, 5300, 5610);
    }
    {
        auto on = k.For(Text18, Text32);  // bottom bolt holes, left of the lower neck's box
        L(7100, 4380, 6850, 5640);
    }
}

void 油管头重量计算::Form_Load() {
    topWritten_.Remember();
    bottomWritten_.Remember();
}

// "计 算": the check, both flanges from the table, inch entry to millimetres, the weight, back.
void 油管头重量计算::Commandw80_Click() {
    if (!CheckNumbers({{&P5, "请输入参数"}, {&w76, "请输入参数"}, {&Text20, "请输入参数"}, {&w77, "请输入参数"},
                       {&w81, "请输入参数"}, {&Text22, "请输入参数"}, {&Text21, "请输入参数"}, {&Text19, "请输入参数"}}))
        return;

    const bool inches = Option2.IsChecked();
    const api::ApiFlange* topRow = nullptr;
    const api::ApiFlange* bottomRow = nullptr;
    if (auto key = top.Selected()) topRow = api::FlangeRow(api::ApiFlangeTable, *key);
    if (auto key = bottom.Selected()) bottomRow = api::FlangeRow(api::ApiFlangeTable, *key);
    // A flange without a row whose boxes still hold what this window wrote there (another
    // flange's data, inch figures, or nothing) is not weighed; in inches the shown figures
    // could never be read as millimetres.
    if ((!topRow && (inches || topWritten_.Untouched())) || (!bottomRow && (inches || bottomWritten_.Untouched()))) {
        MsgBox("请输入参数");
        return;
    }

    if (topRow) {
        w72.SetText(PlainText(topRow->outsideDiameter));
        w70.SetText(PlainText(topRow->thickness));
        w74.SetText(PlainText(topRow->hubDiameter));
        w71.SetText(PlainText(topRow->bore));
        Text34.SetText(PlainText(topRow->holeDiameter));
        Text33.SetText(PlainText(topRow->holes));
    }
    if (bottomRow) {
        w80.SetText(PlainText(bottomRow->outsideDiameter));
        w79.SetText(PlainText(bottomRow->thickness));
        w75.SetText(PlainText(bottomRow->hubDiameter));
        Text32.SetText(PlainText(bottomRow->holeDiameter));
        Text18.SetText(PlainText(bottomRow->holes));
    }

    // Typed inch lengths (the top-screw diameter with them) as millimetres for the calculation.
    const std::initializer_list<Control*> typedLengths{&Text19, &Text20, &Text21, &Text22, &P5,
                                                       &w76,    &w77,    &w78,    &w81,    &Text36};
    if (inches) {
        double mm[10];
        int i = 0;
        for (Control* box : typedLengths) mm[i++] = Number(*box) * 25.4;  // all read before any is written
        i = 0;
        for (Control* box : typedLengths) box->SetText(PlainText(mm[i++]));
    }

    TubingHeadDimensions t{};
    t.topThickness = Number(w70);
    t.topBore = Number(w71);
    t.topDiameter = Number(w72);
    t.rho = Number(w73);
    t.upperNeck = Number(w74);
    t.lowerNeck = Number(w75);
    t.body = Number(w76);
    t.bodyLength = Number(w77);
    t.height = Number(w78);
    t.bottomThickness = Number(w79);
    t.bottomDiameter = Number(w80);
    t.lowerNeckLength = Number(w81);
    t.flats = Number(P5);
    t.bottomHoles = Number(Text18);
    t.topBoreDepth = Number(Text19);
    t.throughBore = Number(Text20);
    t.bottomBore = Number(Text21);
    t.bottomBoreDepth = Number(Text22);
    t.bottomHoleDiameter = Number(Text32);
    t.topHoles = Number(Text33);
    t.topHoleDiameter = Number(Text34);
    t.screwHoleDiameter = Number(Text36);
    t.screwHoles = Number(Text37);
    w82.SetText(PlainText(TubingHeadBody(t)));
    Reformat(w82, "0.000");

    if (inches) {
        // The typed lengths show the user's inches again, the flange dimensions in inches.
        for (Control* box : typedLengths) box->SetText(PlainText(Number(*box) / 25.4));
        for (Control* box : {&Text32, &Text34, &w70, &w71, &w72, &w74, &w75, &w79, &w80})
            box->SetText(Format(Number(*box) / 25.4, "0.000"));
    }
    // Boxes of a flange without a row hold the user's own values: nothing of ours to remember.
    if (topRow) topWritten_.Remember();
    if (bottomRow) bottomWritten_.Remember();
}

// "清 除": the dimensions and the weight; specific gravity, top screws and options stay.
void 油管头重量计算::Commandw81_Click() {
    for (Control* box : {&w70, &w71, &w72, &w74, &w75, &w76, &w77, &w78, &w79, &w80, &w81, &w82, &P5, &Text34,
                         &Text33, &Text32, &Text18, &Text19, &Text20, &Text21, &Text22})
        box->SetText("");
    topWritten_.Remember();
    bottomWritten_.Remember();
}

QV_REGISTER_WINDOW(油管头重量计算)

}  // namespace qv
