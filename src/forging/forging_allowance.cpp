#include "forging/forging_allowance.h"

#include <optional>
#include <string>

#include "common/number_text.h"
#include "engineering/ring_forging_tables.h"
#include "forms/box_text.h"
#include "forms/place.h"

namespace qv {

namespace {

using place9::Place;

constexpr double kPoints = 9;  // the window's own text
constexpr Rgb kInputBack{192, 255, 192};
constexpr Rgb kNoteColour{0, 0, 192};
constexpr Rgb kSeparator{128, 128, 128};

// A dimension as typed, held in single precision; a size beyond single precision has no forging.
float SingleInput(const TextBox& box) { return ToSingle(LenientNumber(box.GetText())); }

}  // namespace

void 锻件余量与公差::Design() {
    Form("34.锻件余量与公差(锻件精度等级F)", 11610, 11940);
    SSTab1.At(0, 0, 11640, 11955)
        .Tabs({"盘柱、光轴", "台阶、台阶轴", "套筒孔圆盘圆环", "方形、矩形", "Tab 4"}, 2)
        .FontSize(kPoints);
    Frame2[2].In(SSTab1, 2).At(2550, 3780, 5505, 5355).Caption("圆环类产品重量").Font({kSongTi, 10.5});
    Control& frame = Frame2[2];

    DesignSection();
    Image3[0].In(frame).At(2340, 1380, 1005, 855).Image("assets/forging/ring.svg");

    Place(txtText49, frame, 4170, 1680, 735, 285).Back(kInputBack);
    Place(txtText54, frame, 4170, 2700, 735, 285).Back(kInputBack);
    Place(txtText57, frame, 4170, 3210, 735, 285).Back(kInputBack);
    Place(Text101, frame, 2310, 750, 615, 270).Text("7.8").Back(colors::LightGreen);
    Place(Text50, frame, 390, 900, 645, 285);
    Place(Text51, frame, 1260, 900, 405, 285);
    Place(Text55, frame, 390, 1710, 645, 285);
    Place(Text56, frame, 1260, 1710, 405, 285);
    Place(Text52, frame, 390, 2670, 645, 285);
    Place(Text53, frame, 1290, 2670, 375, 285);
    Place(Text47, frame, 1500, 3840, 855, 285);
    Place(Text48, frame, 4050, 3840, 855, 285);
    Place(Command12, frame, 3570, 240, 675, 315).Caption("计 算");
    Place(Command19, frame, 4470, 510, 675, 315).Caption("打 印");
    Place(Command13, frame, 3570, 690, 675, 315).Caption("清 除");

    Place(Label1[140], frame, 2040, 330, 1260, 375).Caption("可输入各种材料的比重进行计算");
    Place(Label1[85], frame, 330, 630, 1515, 195).Caption("显示锻件外圆直径");
    Place(Label1[86], frame, 1080, 930, 210, 255).Caption("±");
    Place(Label1[84], frame, 3990, 1350, 1245, 195).Caption("输入产品直径D");
    Place(Label1[87], frame, 240, 1440, 1515, 195).Caption("显示锻件内孔直径");
    Place(Label1[96], frame, 1080, 1740, 210, 255).Caption("±");
    Place(Label1[93], frame, 420, 2310, 1095, 195).Caption("显示锻件高度");
    Place(Label1[95], frame, 3960, 2400, 1245, 195).Caption("输入产品高度H");
    Place(Label1[94], frame, 1080, 2700, 210, 255).Caption("±");
    Place(Label1[101], frame, 2190, 3330, 1215, 195).Caption("输入内孔直径d");
    Place(Label1[45], frame, 360, 3900, 1095, 195).Caption("显示锻件重量");
    Place(Label1[49], frame, 2430, 3870, 330, 255).Caption("Kg");
    Place(Label1[82], frame, 2910, 3900, 1095, 195).Caption("显示产品重量");
    Place(Label1[83], frame, 4980, 3870, 330, 255).Caption("Kg");
    Line59[4].In(frame).From(30, 4350, 5580, 4350).Fore(kSeparator);
    Label1[32].In(frame).At(480, 4530, 4440, 525).Caption("  1：本软件执行GB/T 15826.4-1995标准。")
        .Font({kSongTi, 10.5}).Fore(kNoteColour);
    Label1[112].In(frame).At(480, 4830, 4440, 465).Caption("  2：本软件适用于零件尺寸符合0.2*(D-d)≤H≤D圆环类。")
        .Font({kSongTi, 10.5}).Fore(kNoteColour);

    Command12.OnClick([this] { Command12_Click(); });
    Command13.OnClick([this] { Command13_Click(); });
    Command19.OnClick([this] { Command19_Click(); });
}

// The ring's axial section: the forging's two walls drawn heavy and hatched, the finished part's
// walls inside them, the axis between; the forging's dimensions lead to the result boxes on the
// left, the part's to the input boxes on the right. The lines lie on whole pixels; the hatching,
// the arrowheads and the short extension lines come from a picture laid under them.
void 锻件余量与公差::DesignSection() {
    Control& frame = Frame2[2];
    constexpr int kPx = 15;  // twips per pixel
    Image3[1].In(frame).At(110 * kPx, 75 * kPx, 170 * kPx, 172 * kPx).Image("assets/forging/ring_section.svg");
    int n = 0;
    auto line = [&](int x1, int y1, int x2, int y2, int width) {
        Line1[n++].In(frame).From(x1 * kPx, y1 * kPx, x2 * kPx, y2 * kPx).BorderWidth(width);
    };
    auto wall = [&](int left, int right, int top, int bottom, int width) {
        line(left, top, left, bottom, width);
        line(right, top, right, bottom, width);
        line(left, top, right, top, width);
        line(left, bottom, right, bottom, width);
    };
    // The forging's walls, the finished part inside them, the axis between.
    wall(126, 153, 157, 217, 2);
    wall(227, 254, 157, 217, 2);
    wall(131, 149, 162, 212, 1);
    wall(231, 249, 162, 212, 1);
    line(190, 150, 190, 221, 1);
    // The forging: outside diameter under Text50, bore under Text55, height beside Text52.
    line(26, 82, 254, 82, 1);
    line(126, 79, 126, 157, 1);
    line(254, 79, 254, 157, 1);
    line(26, 153, 227, 153, 1);
    line(119, 157, 119, 217, 1);
    // The finished ring: D above txtText49, d under txtText57, H led to txtText54.
    line(131, 107, 327, 107, 1);
    line(131, 103, 131, 162, 1);
    line(249, 103, 249, 162, 1);
    line(149, 240, 327, 240, 1);
    // d's left extension line leaves a gap where "输入内孔直径d" stands across it; H keeps clear of
    // the label "输入产品高度H" beside its upper end.
    line(149, 212, 149, 220, 1);
    line(149, 237, 149, 244, 1);
    line(231, 212, 231, 244, 1);
    line(258, 162, 258, 212, 1);
    line(258, 189, 278, 189, 1);
}

// "计 算": the forging of a ring of class F and both weights.
void 锻件余量与公差::Command12_Click() {
    float D = SingleInput(txtText49);
    float H = SingleInput(txtText54);
    float d = SingleInput(txtText57);

    // Rings only: 0.2 (D - d) <= H <= D.
    if (ToSingle(0.2 * (static_cast<double>(D) - static_cast<double>(d))) > H || H > D) {
        MsgBox("该产品不适用圆环类，请用孔圆盘或套筒类");
        return;
    }
    float t = ToSingle(static_cast<double>(D) / 2 - static_cast<double>(d) / 2);
    float k1 = forging::RingForgingCoefficient(D, t);
    float k2 = forging::RingToleranceFactor(t);

    // A ring outside the allowance table has no forging: weighing the boxes of an earlier ring
    // would show a wrong forging weight.
    std::optional<forging::RingAllowance> row = forging::RingForgingAllowance(D, H);
    if (!row) {
        MsgBox("请输入参数");
        return;
    }
    Text50.SetText(SingleText(ToSingle(static_cast<double>(D) + row->a)));
    Text52.SetText(FormatSingle(ToSingle(static_cast<double>(H) + row->x1 * static_cast<double>(k1)), "0"));
    Text55.SetText(FormatSingle(ToSingle(static_cast<double>(d) - row->x2 * static_cast<double>(k1)), "0"));
    Text51.SetText(std::to_string(row->b));
    Text53.SetText(FormatSingle(ToSingle(row->y1 * static_cast<double>(k2)), "0"));
    Text56.SetText(FormatSingle(ToSingle(row->y2 * static_cast<double>(k2)), "0"));

    double rho = Number(Text101);
    Text48.SetText(PlainText(forging::RingWeight(rho, D, d, H)));

    // The forging as shown: outside diameter and height up, bore down, by half their tolerance.
    rho = Number(Text101);
    double outside = Number(Text50) + Number(Text51) / 2;
    double height = Number(Text52) + Number(Text53) / 2;
    double bore = Number(Text55) - Number(Text56) / 2;
    Text47.SetText(PlainText(forging::RingWeight(rho, outside, bore, height)));

    Reformat(Text48, "0.00");
    Reformat(Text47, "0.00");
}

// "清 除": the dimensions and results; the specific gravity stays.
void 锻件余量与公差::Command13_Click() {
    for (TextBox* box : {&Text50, &Text51, &Text55, &Text56, &Text52, &Text53, &Text47, &txtText49, &txtText54,
                         &txtText57, &Text48})
        box->SetText("");
}

// "打 印"
void 锻件余量与公差::Command19_Click() { PrintForm(); }

QV_REGISTER_WINDOW(锻件余量与公差)

}  // namespace qv
