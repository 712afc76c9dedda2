#include "wellhead/spool_weight.h"

#include <algorithm>
#include <initializer_list>

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/spool_body.h"
#include "forms/box_text.h"

namespace qv {

namespace {

// Most of the window's text is 宋体 9 pt; the length box and the weight line 10.5 pt.
constexpr double kPoints = 9;
constexpr double kWeightPoints = 10.5;
const FontSpec kFont{kSongTi, kPoints};
// The sketch frame's corner: the sketch is drawn in window coordinates.
constexpr int kSketchLeft = 2580, kSketchTop = 1260;
constexpr Rgb kLengthLabelBack{128, 255, 255};

struct Rect {
    int x1, y1, x2, y2;
};

}  // namespace

void 同规格升高短节重量计算::Design() {
    Form("48.同规格升高短节重量计算", 8520, 5910);
    Frame1.At(0, 0, 8565, 5955).FontSize(kPoints);
    Frame2.In(Frame1).At(360, 180, 2085, 5550).Caption("输入公称通径").FontSize(kPoints);
    // Sixteen bores and the 3-1/16 label, one row each, evenly down the frame.
    flange.bores.Place(Frame2, {.left = 180, .top = 300, .width = 1800, .height = 255, .rows = 17, .rowStep = 300, .font = kFont},
                       api::NominalBore::b2_1_16);
    Frame3.In(Frame1).At(2580, 180, 5625, 1065).Caption("选择额定压力").FontSize(kPoints);
    // Three columns of two: 2000 over 3000, 5000 over 10000, 15000 over 20000.
    flange.pressures.Place(Frame3,
                           {.left = 90, .top = 330, .width = 1860, .height = 255, .rows = 2, .rowStep = 390,
                            .columnStep = 1830, .font = kFont},
                           api::RatedPressure::psi5000);

    Frame4.In(Frame1).At(kSketchLeft, kSketchTop, 5625, 4485).FontSize(kPoints);
    DesignSketch();

    // Boxes and labels, in window coordinates.
    auto box = [this](Control& c, int left, int top, int width, int height) -> Control& {
        return c.In(Frame4).At(left - kSketchLeft, top - kSketchTop, width, height).FontSize(kPoints);
    };
    int label = 0;
    auto text = [&](const char* caption, int left, int top, int width, int height) -> Control& {
        return box(Label1[label++], left, top, width, height).Caption(caption);
    };
    text("注：两端法兰尺寸一致", 5280, 1380, 2700, 240);
    text("输入比重:", 2940, 1560, 900, 240);
    box(W19, 2940, 1800, 615, 285).Text("7.8");
    box(w11, 3990, 1710, 735, 285);
    text("可输入各种材料的比重进行计算.", 4800, 1590, 1440, 480);
    box(w12, 6360, 1755, 735, 285);
    text("￠", 3060, 3030, 150, 240);
    box(w13, 3210, 3000, 735, 285);
    text("￠", 4140, 3030, 150, 240);
    box(w14, 4290, 3000, 735, 285);
    text("￠", 5100, 3030, 150, 240);
    box(W15, 5250, 3000, 735, 285);
    text("￠", 7170, 3030, 150, 240);
    box(w16, 7320, 3000, 735, 285);
    text("输入长度", 4530, 3870, 720, 240).Fore(colors::Blue).Back(kLengthLabelBack);
    box(W17, 5250, 3840, 735, 285).Back(colors::LightRed).Fore(colors::DarkBlue).FontSize(kWeightPoints, true);
    box(T17, 4740, 4470, 465, 270);
    text("-", 5340, 4485, 150, 240);
    text("￠", 5550, 4485, 150, 240);
    box(T18, 5700, 4470, 615, 270);
    text("法兰小孔(通孔)只数-直径", 4740, 4785, 2220, 240);
    text("输入只数", 3000, 4410, 900, 240);
    box(T12, 3000, 4650, 675, 315).Text("1");

    // The weight line: bolting of both flanges + body = total.
    text("上下法兰螺栓及螺母重", 2640, 5160, 1080, 480);
    box(Text11, 3720, 5220, 825, 315).FontSize(kWeightPoints);
    text("+", 4590, 5265, 150, 255);
    text("本体重", 4710, 5280, 540, 255);
    box(WW, 5250, 5250, 885, 285).FontSize(kWeightPoints);
    text("=", 6165, 5265, 150, 255);
    text("总重", 6330, 5280, 405, 255);
    box(Text1, 6750, 5220, 1065, 315).FontSize(kWeightPoints);
    text("Kg", 7860, 5280, 330, 255);

    box(Commandwg2, 7230, 4110, 645, 315).Caption("显 示");
    box(Commandwg3, 7170, 4590, 660, 315).Caption("清 除");
    Commandwg2.OnClick([this] { Commandwg2_Click(); });
    Commandwg3.OnClick([this] { Commandwg3_Click(); });
}

// A longitudinal section of the spool: both flanges, the neck, the bore, hatched walls, the
// bolt holes and the dimension lines the boxes stand on.
void 同规格升高短节重量计算::DesignSketch() {
    int n = 0;
    auto line = [&](int x1, int y1, int x2, int y2) -> Control& {
        return Line1[n++].In(Frame4).From(x1 - kSketchLeft, y1 - kSketchTop, x2 - kSketchLeft, y2 - kSketchTop);
    };
    // A dimension line, extension line or leader of the quantity in `box`.
    auto dim = [&](const Control& box, int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2).Dimensions(box); };
    auto rect = [&](const Rect& r) {
        line(r.x1, r.y1, r.x2, r.y1);
        line(r.x1, r.y2, r.x2, r.y2);
        line(r.x1, r.y1, r.x1, r.y2);
        line(r.x2, r.y1, r.x2, r.y2);
    };
    // Hatching at 45°, lines x + y = c clipped to the wall's rectangle.
    auto hatch = [&](const Rect& r) {
        constexpr int kStep = 150;
        int first = ((r.x1 + r.y1) / kStep + 1) * kStep;
        for (int c = first; c < r.x2 + r.y2; c += kStep) {
            int xa = std::max(r.x1, c - r.y2), xb = std::min(r.x2, c - r.y1);
            if (xb - xa < 30) continue;
            line(xa, c - xa, xb, c - xb);
        }
    };

    // Outline: left flange, neck, right flange.
    line(3990, 2280, 4710, 2280);
    line(3990, 2280, 3990, 4020);
    line(3990, 4020, 4710, 4020);
    line(4710, 2280, 4710, 2580);
    line(4710, 3720, 4710, 4020);
    line(4710, 2580, 6330, 2580);
    line(4710, 3720, 6330, 3720);
    line(6330, 2340, 7110, 2340);
    line(7110, 2340, 7110, 3960);
    line(6330, 3960, 7110, 3960);
    line(6330, 2340, 6330, 2580);
    line(6330, 3720, 6330, 3960);
    // The bore over the whole length.
    line(3990, 2880, 7110, 2880);
    line(3990, 3420, 7110, 3420);
    // Bolt holes through both flanges.
    for (const Rect& hole : {Rect{3990, 2370, 4710, 2490}, Rect{3990, 3810, 4710, 3930}, Rect{6330, 2400, 7110, 2520},
                             Rect{6330, 3780, 7110, 3900}})
        rect(hole);
    for (const Rect& wall : {Rect{3990, 2280, 4710, 2370}, Rect{3990, 2490, 4710, 2880}, Rect{4710, 2580, 6330, 2880},
                             Rect{6330, 2340, 7110, 2400}, Rect{6330, 2520, 7110, 2880}, Rect{3990, 3420, 4710, 3810},
                             Rect{3990, 3930, 4710, 4020}, Rect{4710, 3420, 6330, 3720}, Rect{6330, 3420, 7110, 3780},
                             Rect{6330, 3900, 7110, 3960}})
        hatch(wall);

    // Flange thicknesses, above the flanges, their extension lines up to the boxes.
    dim(w11, 3990, 2250, 3990, 2010);
    dim(w11, 4710, 2250, 4710, 2010);
    dim(w11, 3990, 2070, 4710, 2070);
    dim(w12, 6330, 2310, 6330, 2070);
    dim(w12, 7110, 2310, 7110, 2070);
    dim(w12, 6330, 2130, 7110, 2130);
    // Outside diameter of the left flange, left of it; of the right flange, right of it.
    dim(w13, 3480, 2280, 3960, 2280);
    dim(w13, 3480, 4020, 3960, 4020);
    dim(w13, 3570, 2280, 3570, 4020);
    dim(w16, 7140, 2340, 7800, 2340);
    dim(w16, 7140, 3960, 7800, 3960);
    dim(w16, 7710, 2340, 7710, 3960);
    // Bore and neck diameters.
    dim(w14, 4560, 2880, 4560, 3420);
    dim(W15, 5610, 2580, 5610, 3720);
    // Overall length, face to face, below the spool.
    dim(W17, 3990, 4050, 3990, 4170);
    dim(W17, 7110, 3990, 7110, 4170);
    dim(W17, 3990, 4110, 7110, 4110);
    // Leaders from the bottom bolt holes to the hole count and diameter; the left one passes
    // left of the length's caption.
    line(4230, 3870, 4860, 4470).Dimensions(T17).Dimensions(T18);
    line(6720, 3840, 6000, 4470).Dimensions(T17).Dimensions(T18);
}

void 同规格升高短节重量计算::Form_Load() {
    writtenText11_.clear();  // a new window has written no bolting weight yet
    W17.SetFocus();
}

// "显 示": the flange data into the sketch, then bolting, body and total weight.
void 同规格升高短节重量计算::Commandwg2_Click() {
    if (!CheckNumbers({{&W17, "请输入长度"}})) return;

    double V = 0;
    std::string written = writtenText11_;
    const api::ApiFlange* row = nullptr;
    if (std::optional<api::FlangeKey> key = flange.Selected()) row = api::FlangeRow(api::ApiFlangeTable, *key);
    if (row) {
        Text11.SetText(PlainText(row->setWeight * 2));
        written = Text11.GetText();
        w13.SetText(PlainText(row->outsideDiameter));
        w11.SetText(PlainText(row->thickness));
        W15.SetText(PlainText(row->hubDiameter));
        w14.SetText(PlainText(row->bore));
        T18.SetText(PlainText(row->holeDiameter));
        T17.SetText(PlainText(row->holes));
        V = SpoolBodyVolume({.T = Number(w11), .D = Number(w13), .H = Number(W15), .B = Number(w14),
                             .n = Number(T17), .d = Number(T18), .L = Number(W17)});
    } else if (Text11.GetText() == writtenText11_) {
        // No flange of this pair, and the bolting box still holds a weight of another flange.
        MsgBox("请输入参数");
        return;
    }

    WW.SetText(Format(SpoolBodyWeight(V, Number(T12), Number(W19)), "0.0"));
    // The bolting is counted once, whatever the number of pieces.
    Text1.SetText(Format(SpoolBodyWeight(V, Number(T12), Number(W19)) + Number(Text11), "0.0"));
    w12.SetText(w11.GetText());
    w16.SetText(w13.GetText());
    writtenText11_ = written;
}

// "清 除": the flange data and the weights; pieces, specific gravity and the options stay.
void 同规格升高短节重量计算::Commandwg3_Click() {
    for (Control* c : {&T17, &T18, &w11, &w12, &w13, &w14, &W15, &w16}) c->SetText("");
    W17.SetText("0");
    WW.SetText("");
    Text1.SetText("");
    Text11.SetText("");
    writtenText11_ = "";
}

QV_REGISTER_WINDOW(同规格升高短节重量计算)

}  // namespace qv
