#include "weights/spools.h"

#include <utility>

#include "common/number_text.h"
#include "engineering/cone_spool_body.h"
#include "engineering/part_weights.h"
#include "forms/box_text.h"
#include "weights/sketch_place.h"

namespace qv {

namespace {

const FontSpec kFont{kSongTi, 9};
constexpr int kFrameWidth = 7320, kFrameHeight = 4860, kRight = 5160;

// A box read leniently and held in single precision.
double SingleBox(const Control& box) { return ToSingle(LenientNumber(box.GetText())); }

}  // namespace

void 升高短节重量计算::Design() {
    Form("51.升高短节重量计算", 7800, 5700);
    SSTab1.At(120, 120, 7560, 5460).Tabs({"Tab 0", "Tab 1", "Tab 2", "Tab 3"}, 0).Font(kFont);
    int label = 0;
    auto text = [&](Control& frame, const char* caption, int left, int top, int width = 900, int height = 240) -> Control& {
        return Label1[label++].In(frame).At(left, top, width, height).Caption(caption).Font(kFont);
    };
    auto at = [](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    auto on = [&](Control& c, Control& frame, const Control& pic, double x, double y, int width = 615) -> Control& {
        return OnSketch(c, frame, pic, x, y, width).Font(kFont);
    };
    auto diameter = [&](Control& c, Control& frame, const Control& pic, double x, double y, int width = 615) -> Control& {
        DiameterMark(Label1[label++], frame, pic, x, y, width);
        Label1[label - 1].Font(kFont);
        return on(c, frame, pic, x, y, width);
    };
    auto frameAt = [&](Control& f, int page) -> Control& {
        return f.In(SSTab1, page).At(120, 480, kFrameWidth, kFrameHeight).Font(kFont);
    };
    // The bolt holes of each flange under the sketch: count, "￠", diameter.
    auto holes = [&](Control& frame, Control& leftCount, Control& leftDia, Control& rightCount, Control& rightDia) {
        for (int side = 0; side < 2; ++side) {
            int x = side == 0 ? 240 : 2760;
            text(frame, "法兰小孔(通孔)只数-直径", x, 3900, 2400);
            at(side == 0 ? leftCount : rightCount, frame, x, 4200, 480, 285).Text("0");
            text(frame, "￠", x + 570, 4230, 165);
            at(side == 0 ? leftDia : rightDia, frame, x + 750, 4200, 615, 285).Text("0");
        }
    };
    struct Right {
        Control* mm;
        Control* inch;
        const char* gravityLabel;
        Control& gravity;
        bool note;
        Control* pieces;
        const char* resultLabel;
        Control& result;
        Control& calculate;
        const char* calculateCaption;
        Control& clear;
    };
    auto right = [&](Control& f, const Right& r) {
        if (r.mm) {
            at(*r.mm, f, kRight, 300, 720, 255).Caption("mm").Checked();
            at(*r.inch, f, kRight + 840, 300, 840, 255).Caption("英寸");
        }
        int top = 720;
        if (r.note) {
            text(f, "可输入各种材料的比重进行计算.", kRight, top, 2040, 450);
            top += 540;
        }
        text(f, r.gravityLabel, kRight, top + 30);
        at(r.gravity, f, kRight + 960, top, 780, 285).Text("7.8");
        if (r.pieces) {
            text(f, "输入只数", kRight, 1740);
            at(*r.pieces, f, kRight + 960, 1710, 780, 285).Text("1");
        }
        if (r.resultLabel) text(f, r.resultLabel, kRight, 2130);
        at(r.result, f, kRight, 2400, 1275, 285);
        text(f, "Kg", kRight + 1320, 2430, 300);
        at(r.calculate, f, kRight, 2880, 840, 375).Caption(r.calculateCaption);
        at(r.clear, f, kRight + 960, 2880, 840, 375).Caption("清 除");
    };
    auto picture = [&](Control& p, Control& f, const char* resource, int height) -> Control& {
        return p.In(f).At(120, 240, 4800, height).Image(resource);
    };

    // "Tab 0": the plain spool.
    Control& f0 = frameAt(Frame2[3], 0);
    Control& p0 = picture(Image1[0], f0, "assets/weights/spool_plain.svg", 3225);
    on(txtwg11, f0, p0, 80, 22, 555);
    on(txtwg12, f0, p0, 235, 14, 555);
    diameter(txtwg13, f0, p0, 36, 110, 540);
    diameter(txtwg14, f0, p0, 130, 110, 540).Text("0");
    diameter(txtwg15, f0, p0, 185, 110, 540);
    diameter(txtwg16, f0, p0, 296, 110, 480);
    on(txtwg17, f0, p0, 160, 200);
    holes(f0, Text17, Text18, Text13, Text16);
    right(f0, {&Option23, &Option24, "输入比重:", txtwg19, true, &Text12, nullptr, txtwg18, Commandwg2, "显 示", Commandwg3});

    // "Tab 1": the spool with a hub step.
    Control& f1 = frameAt(Frame2[5], 1);
    Control& p1 = picture(Image1[1], f1, "assets/weights/spool_hub.svg", 3375);
    diameter(txtt11, f1, p1, 36, 110, 540);
    diameter(txtt12, f1, p1, 113, 110, 480);
    diameter(txtt13, f1, p1, 177, 110, 480);
    diameter(txtt14, f1, p1, 245, 110, 480);
    diameter(txtt15, f1, p1, 296, 110, 480);
    on(txtt16, f1, p1, 78, 200, 480);
    on(txtt17, f1, p1, 152, 200, 480);  // the hub is too short for its box: the box at its line's end
    on(txtt18, f1, p1, 245, 200, 555);
    on(txtt19, f1, p1, 163, 218);
    holes(f1, Text2, Text1, Text23, Text5);
    right(f1, {&Op107, &Op108, "输入比重", txtt20, false, nullptr, "显示重量", txtt21, Commandd, "计 算", Commandc});

    // "Tab 2": the spool with a recess in its right end.
    Control& f2 = frameAt(Frame2[0], 2);
    Control& p2 = picture(Image1[2], f2, "assets/weights/spool_recess.svg", 3225);
    on(Text20M, f2, p2, 80, 22, 555);
    on(Text15M, f2, p2, 235, 14, 555);
    diameter(Text6M, f2, p2, 36, 110, 540);
    diameter(Text19M, f2, p2, 130, 110, 540);
    diameter(Text7M, f2, p2, 185, 110, 540);
    // The recess's diameter stands right of the recess, so the outer diameter's box goes lower on its line.
    diameter(Text9M, f2, p2, 296, 165, 480);
    diameter(Text8M, f2, p2, 270, 122, 450);
    on(Text3M, f2, p2, 245, 97, 450);
    on(Text10M, f2, p2, 160, 200);
    holes(f2, Text2M, Text1M, Text5M, Text4M);
    right(f2, {&Option1, &Option2, "输入比重:", Text11M, true, nullptr, nullptr, Text14M, Command20M, "显 示", Command1M});

    // "Tab 3": the adapter on its picture.
    Control& f3 = frameAt(Frame1, 3);
    Control& p3 = Image3.In(f3).At(120, 240, 4950, 4500).Image("assets/weights/adapter.svg");
    diameter(T3, f3, p3, 150, 30);
    on(T4, f3, p3, 246, 65, 450);
    on(T15, f3, p3, 252, 24, 420);
    diameter(T14, f3, p3, 300, 24, 495);
    on(T20, f3, p3, 252, 110, 420);
    diameter(T19, f3, p3, 300, 110, 495);
    on(T1, f3, p3, 300, 150, 555);
    on(T6, f3, p3, 272, 226, 450);
    // The bore and the hub are too narrow for a box: their lines run out to the left, the boxes at the ends.
    diameter(T10, f3, p3, 90, 96, 540);
    diameter(T11, f3, p3, 90, 120, 540);
    diameter(T7, f3, p3, 156, 256, 540);
    diameter(T8, f3, p3, 196, 272, 540);
    diameter(T9, f3, p3, 104, 290, 540);
    // "45°" beside each cone's angle arc: the hub cone's in the air right of its arc, the bore
    // cone's in the bottom flange right of its arc, where the hatching leaves room for it.
    for (auto [x, y] : {std::pair{212, 172}, std::pair{191, 228}})
        text(f3, "45°", p3.Left() + x * kTwipsPerPixel, p3.Top() + y * kTwipsPerPixel, 375);
    for (Control* box : {&T15, &T14, &T20, &T19}) box->Text("0");
    right(f3, {nullptr, nullptr, "输入比重:", T21, true, nullptr, nullptr, T22, Command2, "显 示", Command1});

    Commandwg2.OnClick([this] { Commandwg2_Click(); });
    Commandd.OnClick([this] { Commandd_Click(); });
    Command20M.OnClick([this] { Command20M_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Commandwg3.OnClick([this] { Commandwg3_Click(); });
    Commandc.OnClick([this] { Commandc_Click(); });
    Command1M.OnClick([this] { Command1M_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
}

// "显 示" of the plain spool: single-precision dimensions and weight.
void 升高短节重量计算::Commandwg2_Click() {
    double a = SingleBox(txtwg11), b = SingleBox(txtwg12), A = SingleBox(txtwg13), d = SingleBox(txtwg14);
    double N = SingleBox(txtwg15), B = SingleBox(txtwg16), L = SingleBox(txtwg17), G = SingleBox(txtwg19);
    double S = SpoolWithHolesWeight(a, b, A, d, N, B, L, G, Number(Text17), Number(Text18), Number(Text13), Number(Text16));
    double n = Number(Text12);
    if (Option23.IsChecked()) txtwg18.SetText(SingleText(ToSingle(n * 1E-06 * S)));
    if (Option24.IsChecked()) txtwg18.SetText(SingleText(ToSingle(n * 1E-06 * S * kCubicInchFactor)));
    Reformat(txtwg18, "0.000");
}

// "计 算" of the spool with a hub step.
void 升高短节重量计算::Commandd_Click() {
    double A = SingleBox(txtt11), H = SingleBox(txtt12), N = SingleBox(txtt13), d = SingleBox(txtt14);
    double B = SingleBox(txtt15), a = SingleBox(txtt16), h = SingleBox(txtt17), b = SingleBox(txtt18);
    double L = SingleBox(txtt19), G = SingleBox(txtt20);
    double V = HubbedSpoolVolume(A, H, N, d, B, a, h, b, L, Number(Text2), Number(Text1), Number(Text23), Number(Text5));
    double w = V * (G * 3.1415 * 0.25) * 1E-06;
    if (Op107.IsChecked()) txtt21.SetText(SingleText(ToSingle(w)));
    if (Op108.IsChecked()) txtt21.SetText(SingleText(ToSingle(w * kCubicInchFactor)));
    Reformat(txtt21, "0.000");
}

// "显 示" of the spool with a recess (π/4 × 1E-06 as 7.853E-07 here).
void 升高短节重量计算::Command20M_Click() {
    double V = RecessedSpoolVolume(Number(Text20M), Number(Text6M), Number(Text15M), Number(Text9M), Number(Text7M),
                                   Number(Text10M), Number(Text19M), Number(Text8M), Number(Text3M), Number(Text2M),
                                   Number(Text1M), Number(Text5M), Number(Text4M));
    double G = Number(Text11M);
    if (Option1.IsChecked()) Text14M.SetText(PlainText(7.853E-07 * G * V));
    if (Option2.IsChecked()) Text14M.SetText(PlainText(kCubicInchFactor * 7.853E-07 * G * V));
    Reformat(Text14M, "0.000");
}

// "显 示" of the adapter: the overall height first.
void 升高短节重量计算::Command2_Click() {
    if (!CheckNumbers({{&T1, "请输入长度"}})) return;
    ConeSpoolDimensions s{};
    s.T1 = Number(T1);
    s.T3 = Number(T3);
    s.T4 = Number(T4);
    s.T6 = Number(T6);
    s.T7 = Number(T7);
    s.T8 = Number(T8);
    s.T9 = Number(T9);
    s.T10 = Number(T10);
    s.T11 = Number(T11);
    s.T14 = Number(T14);
    s.T15 = Number(T15);
    s.T19 = Number(T19);
    s.T20 = Number(T20);
    s.T21 = Number(T21);
    T22.SetText(PlainText(ConeSpoolBody(s)));
    Reformat(T22, "0.000");
}

// "清 除" of the plain spool: the bore is emptied too; pieces and gravity stay.
void 升高短节重量计算::Commandwg3_Click() {
    for (Control* box : {&txtwg11, &txtwg12, &txtwg13, &txtwg14, &txtwg15, &txtwg16, &txtwg17, &txtwg18}) box->SetText("");
    for (Control* box : {&Text13, &Text16, &Text17, &Text18}) box->SetText("0");
}

void 升高短节重量计算::Commandc_Click() {
    for (Control* box : {&txtt11, &txtt12, &txtt13, &txtt14, &txtt15, &txtt16, &txtt17, &txtt18, &txtt19, &txtt21})
        box->SetText("");
    for (Control* box : {&Text1, &Text2, &Text23, &Text5}) box->SetText("0");
}

// "清 除" of the recessed spool: the gravity becomes 7.85.
void 升高短节重量计算::Command1M_Click() {
    for (Control* box : {&Text3M, &Text6M, &Text7M, &Text8M, &Text9M, &Text10M, &Text14M, &Text15M, &Text19M, &Text20M})
        box->SetText("");
    for (Control* box : {&Text1M, &Text2M, &Text4M, &Text5M}) box->SetText("0");
    Text11M.SetText("7.85");
}

void 升高短节重量计算::Command1_Click() {
    for (Control* box : {&T3, &T4, &T11, &T10, &T6, &T7, &T8, &T9, &T22, &T1}) box->SetText("");
    for (Control* box : {&T15, &T14, &T20, &T19}) box->SetText("0");
}

QV_REGISTER_WINDOW(升高短节重量计算)

}  // namespace qv
