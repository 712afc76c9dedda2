#include "weights/flanges.h"

#include "common/number_text.h"
#include "engineering/part_weights.h"
#include "forms/box_text.h"
#include "weights/sketch_place.h"

namespace qv {

namespace {
const FontSpec kFont{kSongTi, 9};
constexpr int kFrameWidth = 4740, kFrameHeight = 4500;
}  // namespace

void 法兰重量计算::Design() {
    Form("50.法兰重量计算", 9960, 5400);
    SSTab1.At(120, 120, 9720, 5160).Tabs({"法兰重量计算1", "法兰重量计算2"}, 0).Font(kFont);
    int label = 0;
    auto text = [&](Control& frame, const char* caption, int left, int top, int width = 900) -> Control& {
        return Label1[label++].In(frame).At(left, top, width, 240).Caption(caption).Font(kFont);
    };
    auto at = [](Control& c, Control& frame, int left, int top, int width, int height) -> Control& {
        return c.In(frame).At(left, top, width, height).Font(kFont);
    };
    // The controls below the sketch, alike in every frame.
    struct Bottom {
        Control& mm;
        Control& inch;
        Control& gravity;
        Control* pieces;
        Control& result;
        Control& calculate;
        Control& clear;
        const char* calculateCaption;
        const char* clearCaption;
    };
    auto bottom = [&](Control& frame, const Bottom& b) {
        at(b.mm, frame, 240, 3120, 720, 255).Caption("mm").Checked();
        at(b.inch, frame, 1020, 3120, 840, 255).Caption("英寸");
        text(frame, "输入比重", 2280, 3135);
        at(b.gravity, frame, 3240, 3105, 780, 285).Text("7.8");
        if (b.pieces) {
            text(frame, "输入只数", 2280, 3555);
            at(*b.pieces, frame, 3240, 3525, 780, 285).Text("1");
        }
        at(b.result, frame, 240, 3525, 1275, 285);
        text(frame, "Kg", 1560, 3555, 300);
        at(b.calculate, frame, 2280, 3960, 840, 360).Caption(b.calculateCaption);
        at(b.clear, frame, 3240, 3960, 840, 360).Caption(b.clearCaption);
    };
    auto frameAt = [&](int index, int page, int left, const char* caption) -> Control& {
        return Frame2[index].In(SSTab1, page).At(left, 480, kFrameWidth, kFrameHeight).Caption(caption).Font(kFont);
    };
    auto picture = [&](int index, Control& frame, const char* resource) -> Control& {
        return Image1[index].In(frame).At(120, 300, 4440, 2700).Image(resource);
    };
    auto diameter = [&](Control& frame, const Control& pic, double x, double y, int width = 615) {
        DiameterMark(Label1[label++], frame, pic, x, y, width);
        Label1[label - 1].Font(kFont);
    };
    auto on = [&](Control& c, Control& frame, const Control& pic, double x, double y, int width = 615) -> Control& {
        return OnSketch(c, frame, pic, x, y, width).Font(kFont);
    };

    // Page 1, left: a flange with a bore and through bolt holes.
    Control& f4 = frameAt(4, 0, 120, "法兰重量计算1");
    Control& p4 = picture(0, f4, "assets/weights/flange_through.svg");
    on(w90, f4, p4, 160, 30);
    diameter(f4, p4, 160, 30);
    on(w91, f4, p4, 34, 85);
    // A bore too narrow for its box between the arrows: the arrows come from outside.
    on(w92, f4, p4, 164.5, 140).Text("0");
    diameter(f4, p4, 164.5, 140);
    on(Text14, f4, p4, 230, 152, 390).Text("0");
    diameter(f4, p4, 276, 152, 555);
    on(Text15, f4, p4, 276, 152, 555).Text("0");
    bottom(f4, {Option29, Option30, w93, &Text6, w94, Commandw90, Command5, "计算", "清除"});

    // Page 1, right: tapped blind holes in both faces.
    Control& f1 = frameAt(1, 0, 4920, "双面栽丝法兰重量计算3");
    Control& p1 = picture(1, f1, "assets/weights/flange_tapped.svg");
    on(Text9, f1, p1, 120, 30);
    diameter(f1, p1, 120, 30);
    on(Text8, f1, p1, 16, 90, 480);
    // The bore's line runs out to the left, its box at the end.
    on(Text2, f1, p1, 67.5, 150).Text("0");
    diameter(f1, p1, 67.5, 150);
    // Count, "￠" diameter, "*" depth on each leader: the top face above, the bottom face below.
    auto holeRow = [&](Control& count, Control& dia, Control& depth, double y) {
        on(count, f1, p1, 218, y, 360).Text("0");
        on(dia, f1, p1, 253, y, 360).Text("0");
        diameter(f1, p1, 253, y, 360);
        on(depth, f1, p1, 286, y, 360).Text("0");
        Label1[label++].In(f1).At(p1.Left() + 270 * kTwipsPerPixel - 30, p1.Top() + static_cast<int>(y * kTwipsPerPixel) - 120, 150, 240)
            .Caption("*").Font(kFont);
    };
    holeRow(Text13, Text12, Text16, 38);
    holeRow(Text10, Text11, Text1, 124);
    text(f1, "孔数-￠孔径*孔深", p1.Left() + 200 * kTwipsPerPixel, p1.Top() + 146 * kTwipsPerPixel, 1440);
    bottom(f1, {Option2, Option1, Text7, nullptr, Text5, Command2, Command1, "计算", "清除"});

    // Page 2, left: a recess in the top face.
    Control& f0 = frameAt(0, 1, 120, "法兰重量计算2");
    Control& p0 = picture(2, f0, "assets/weights/flange_recess.svg");
    on(Text33, f0, p0, 160, 20);
    diameter(f0, p0, 160, 20);
    on(Text29, f0, p0, 160, 42).Text("0");
    diameter(f0, p0, 160, 42);
    on(Text32, f0, p0, 34, 88);
    on(Text4, f0, p0, 280, 92, 450).Text("0");
    on(Text3, f0, p0, 165.5, 146, 540).Text("0");
    diameter(f0, p0, 165.5, 146, 540);
    on(Text35, f0, p0, 230, 154, 390).Text("0");
    diameter(f0, p0, 276, 154, 555);
    on(Text34, f0, p0, 276, 154, 555).Text("0");
    bottom(f0, {Option5, Option4, Text31, &Text28, Text30, Command7, Command6, "计 算", "清 除"});

    // Page 2, right: a disc with two holes.
    Control& f2 = frameAt(2, 1, 4920, "法兰重量计算1");
    Control& p2 = picture(3, f2, "assets/weights/disc_two_holes.svg");
    on(Text17, f2, p2, 160, 30);
    diameter(f2, p2, 160, 30);
    on(Text18, f2, p2, 34, 82);
    // The two holes are narrower than their boxes: each line runs out to a box at its end.
    on(Text21, f2, p2, 67.5, 140).Text("0");
    diameter(f2, p2, 67.5, 140);
    on(Text24, f2, p2, 261.5, 140).Text("0");
    diameter(f2, p2, 261.5, 140);
    bottom(f2, {Option3, Option6, Text19, nullptr, Text20, Command3, Command4, "计算", "清除"});

    Commandw90.OnClick([this] { Commandw90_Click(); });
    Command2.OnClick([this] { Command2_Click(); });
    Command7.OnClick([this] { Command7_Click(); });
    Command3.OnClick([this] { Command3_Click(); });
    Command5.OnClick([this] { Command5_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    Command6.OnClick([this] { Command6_Click(); });
    Command4.OnClick([this] { Command4_Click(); });
}

// "计算" of the flange with a bore and bolt holes.
void 法兰重量计算::Commandw90_Click() {
    if (!CheckNumbers({{&w90, "请输入参数"}, {&w91, "请输入参数"}})) return;
    auto V = [this] { return FlangeVolume(Number(w90), Number(w91), Number(w92), Number(Text14), Number(Text15)); };
    if (Option29.IsChecked()) w94.SetText(PlainText(FlangeWeight(Number(w93), Number(Text6), V(), false)));
    if (Option30.IsChecked()) w94.SetText(PlainText(FlangeWeight(Number(w93), Number(Text6), V(), true)));
    Reformat(w94, "0.000");
}

// "计算" of the flange with tapped holes in both faces.
void 法兰重量计算::Command2_Click() {
    if (!CheckNumbers({{&Text8, "请输入参数"}, {&Text9, "请输入参数"}})) return;
    auto V = [this] {
        return TappedFlangeVolume(Number(Text9), Number(Text8), Number(Text2), Number(Text13), Number(Text12), Number(Text16),
                                  Number(Text10), Number(Text11), Number(Text1));
    };
    if (Option2.IsChecked()) Text5.SetText(PlainText(FlangeWeight(Number(Text7), 1, V(), false)));
    if (Option1.IsChecked()) Text5.SetText(PlainText(FlangeWeight(Number(Text7), 1, V(), true)));
    Reformat(Text5, "0.000");
}

// "计 算" of the flange with a recess; nothing is checked first, an empty box stops it in the guard.
void 法兰重量计算::Command7_Click() {
    auto V = [this] {
        return RecessedFlangeVolume(Number(Text33), Number(Text32), Number(Text29), Number(Text4), Number(Text3), Number(Text35),
                                    Number(Text34));
    };
    if (Option5.IsChecked()) Text30.SetText(PlainText(FlangeWeight(Number(Text31), Number(Text28), V(), false)));
    if (Option4.IsChecked()) Text30.SetText(PlainText(FlangeWeight(Number(Text31), Number(Text28), V(), true)));
    Reformat(Text30, "0.000");
}

// "计算" of the disc with two holes.
void 法兰重量计算::Command3_Click() {
    if (!CheckNumbers({{&Text17, "请输入参数"}, {&Text18, "请输入参数"}})) return;
    auto V = [this] { return TwoHoleDiscVolume(Number(Text17), Number(Text18), Number(Text21), Number(Text24)); };
    if (Option3.IsChecked()) Text20.SetText(PlainText(FlangeWeight(Number(Text19), 1, V(), false)));
    if (Option6.IsChecked()) Text20.SetText(PlainText(FlangeWeight(Number(Text19), 1, V(), true)));
    Reformat(Text20, "0.000");
}

// "清除": the pieces box keeps its count.
void 法兰重量计算::Command5_Click() {
    for (Control* box : {&w90, &w91, &w94}) box->SetText("");
    for (Control* box : {&w92, &Text14, &Text15}) box->SetText("0");
}

void 法兰重量计算::Command1_Click() {
    for (Control* box : {&Text5, &Text8, &Text9}) box->SetText("");
    for (Control* box : {&Text1, &Text2, &Text10, &Text11, &Text12, &Text13, &Text16}) box->SetText("0");
}

// "清 除": one piece again.
void 法兰重量计算::Command6_Click() {
    for (Control* box : {&Text30, &Text32, &Text33}) box->SetText("");
    for (Control* box : {&Text4, &Text3, &Text34, &Text35, &Text29}) box->SetText("0");
    Text28.SetText("1");
}

// "清除" of the disc, like its siblings.
void 法兰重量计算::Command4_Click() {
    for (Control* box : {&Text17, &Text18, &Text20}) box->SetText("");
    for (Control* box : {&Text21, &Text24}) box->SetText("0");
}

QV_REGISTER_WINDOW(法兰重量计算)

}  // namespace qv
