/*
 * Builds a seven-page window, one page per hole count, and drives each page through one
 * HoleCircleTab in pages_. Design hands each page its frame, drawing look, hole rows, centre-line
 * boxes, diameter box and its position, and two buttons; the tab lays these out and keeps them.
 * Each 显示 button checks its page's diameter box and only then calls that page's Calculate, which
 * reads the rows and boxes stored by that page's Design.
 */
#include "tools/hole_circle_centred.h"

namespace qv {

namespace {

using Corner = HoleCircleTab::Corner;
// Font size in points for the tab captions.
constexpr int kPoints = 9;

}  // namespace

void 孔中心距计算1::Design() {
    Form("28.孔中心距计算", HoleCircleTab::kWindowWidth, HoleCircleTab::kWindowHeight);
    SSTab1.At(0, 0, HoleCircleTab::kWindowWidth, HoleCircleTab::kWindowHeight)
        .Tabs({"3只孔", "6只孔", "8只孔", "12只孔", "16只孔", "20只孔", "24只孔"}, 6)
        .FontSize(kPoints);

    // "3只孔"
    const FrameRect input0 = HoleCircleTab::InputAtCorner(Corner::TopRight, 1320, 330);
    // Diameters are drawn at 0°, 60° and 120°, with no forced leaders, no hole marks and no angle
    // captions.
    HoleCircleLook look0{{0, 60, 120}, {}, 0, {}};
    // A row at θ = 60 stands for holes at 60°, 120°, 240° and 300°. Only the 120° and 240° slots
    // have boxes, and Text1 adds the hole at 0°: three holes.
    std::vector<HoleRow> rows0{
        {60, {{{}, {&T97, &T98}, {&T95, &T96}, {}}}},
    };
    // Base 0 starts this page's Shape1, Line1 and Label1 indices at 0, and each later page starts
    // 100 further on, so no page may use more than 100 of any of them.
    pages_[0].Design({&SSTab1, 0, &Frame1[0], &Shape1, &Line1, &Label1, 0}, look0, std::move(rows0),
                     {&Text1, nullptr, nullptr, nullptr}, T99, input0,
                     {{&Command7, HoleCircleTab::AtCorner(Corner::BottomRight, 1, 915, 330)},
                      {&Command8, HoleCircleTab::AtCorner(Corner::BottomRight, 0, 915, 330)}});
    // At BottomRight, index 1 stacks above index 0, so 显示 stands over 打印.
    Command7.Caption("显 示").OnClick([this] { Command7_Click(); });
    Command8.Caption("打 印").OnClick([this] { Command8_Click(); });

    // "6只孔"
    const FrameRect input1 = HoleCircleTab::AtCentre(1320, 330);
    HoleCircleLook look1{{0, 60, 120}, {}, 0, {}};
    // All four slots at θ = 60 are filled, and T37 and T27 take the 0° and 180° distances: six
    // holes.
    std::vector<HoleRow> rows1{
        {60, {{{&T40, &T41}, {&T7, &T14}, {&T30, &T31}, {&T33, &T34}}}},
    };
    pages_[1].Design({&SSTab1, 1, &Frame1[1], &Shape1, &Line1, &Label1, 100}, look1, std::move(rows1),
                     {&T37, nullptr, &T27, nullptr}, T1, input1,
                     {{&Command4, HoleCircleTab::BelowCentre(input1, 0, 915, 330)},
                      {&Command3, HoleCircleTab::BelowCentre(input1, 1, 915, 330)}});
    Command4.Caption("显 示").OnClick([this] { Command4_Click(); });
    Command3.Caption("打 印").OnClick([this] { Command3_Click(); });

    // "8只孔"
    const FrameRect input2 = HoleCircleTab::InputAtCorner(Corner::TopLeft, 1320, 330);
    // θ = 45 gives 45°, 135°, 225° and 315°. With all four centre boxes the page has eight holes;
    // X1 and X8, at 90° and 270°, are Y boxes under an X:0 caption.
    HoleCircleLook look2{{0, 90, 45, 135}, {}, 0, {}};
    std::vector<HoleRow> rows2{
        {45, {{{&X2, &X3}, {&X12, &X13}, {&X9, &X10}, {&X5, &X6}}}},
    };
    pages_[2].Design({&SSTab1, 2, &Frame1[2], &Shape1, &Line1, &Label1, 200}, look2, std::move(rows2),
                     {&X4, &X1, &X11, &X8}, X15, input2,
                     {{&Command10, HoleCircleTab::AtCorner(Corner::TopRight, 0, 915, 330)},
                      {&Command9, HoleCircleTab::AtCorner(Corner::TopRight, 1, 915, 330)}});
    Command10.Caption("显 示").OnClick([this] { Command10_Click(); });
    Command9.Caption("打 印").OnClick([this] { Command9_Click(); });

    // "12只孔"
    const FrameRect input3 = HoleCircleTab::AtCentre(1320, 330);
    // Two rows, at 30° and 60°, give eight holes, and the four centre boxes make twelve.
    HoleCircleLook look3{{0, 90, 30, 60, 120, 150}, {}, 0, {}};
    std::vector<HoleRow> rows3{
        {30, {{{&T6, &T5}, {&T22, &T21}, {&T18, &T17}, {&T10, &T9}}}},
        {60, {{{&T4, &T3}, {&T24, &T23}, {&T16, &T15}, {&T12, &T11}}}},
    };
    pages_[3].Design({&SSTab1, 3, &Frame1[3], &Shape1, &Line1, &Label1, 300}, look3, std::move(rows3),
                     {&T8, &T2, &T20, &T13}, T25, input3,
                     {{&Command1, HoleCircleTab::BelowCentre(input3, 0, 915, 330)},
                      {&Command2, HoleCircleTab::BelowCentre(input3, 1, 915, 330)}});
    Command1.Caption("显 示").OnClick([this] { Command1_Click(); });
    Command2.Caption("打 印").OnClick([this] { Command2_Click(); });

    // "16只孔"
    const FrameRect input4 = HoleCircleTab::InputAtCorner(Corner::TopLeft, 1320, 330);
    // Three rows at 22.5° steps plus four centre boxes make 16 holes.
    HoleCircleLook look4{{0, 22.5, 45, 67.5, 90, 112.5, 135, 157.5}, {}, 0, {}};
    std::vector<HoleRow> rows4{
        {22.5, {{{&A6, &A7}, {&A23, &A24}, {&A20, &A21}, {&A9, &A10}}}},
        {45, {{{&A4, &A5}, {&A25, &A26}, {&A18, &A19}, {&A11, &A12}}}},
        {67.5, {{{&A2, &A3}, {&A27, &A28}, {&A16, &A17}, {&A13, &A14}}}},
    };
    pages_[4].Design({&SSTab1, 4, &Frame1[4], &Shape1, &Line1, &Label1, 400}, look4, std::move(rows4),
                     {&A8, &A1, &A22, &A15}, A0, input4,
                     {{&Command11, HoleCircleTab::AtCorner(Corner::TopRight, 0, 915, 330)},
                      {&Command12, HoleCircleTab::AtCorner(Corner::TopRight, 1, 915, 330)}});
    Command11.Caption("显 示").OnClick([this] { Command11_Click(); });
    Command12.Caption("打 印").OnClick([this] { Command12_Click(); });

    // "20只孔"
    const FrameRect input5 = HoleCircleTab::InputAtCorner(Corner::TopLeft, 1320, 330);
    // Four rows plus the centre boxes make 20 holes, and the 288° hole from the 72° row always
    // gets a leader line.
    HoleCircleLook look5{{0, 18, 36, 54, 72, 90, 108, 126, 144, 162}, {288}, 0, {}};
    std::vector<HoleRow> rows5{
        {18, {{{&B8, &B9}, {&B29, &B30}, {&B26, &B27}, {&B11, &B12}}}},
        {36, {{{&B6, &B7}, {&B31, &B32}, {&B24, &B25}, {&B13, &B14}}}},
        {54, {{{&B4, &B5}, {&B33, &B34}, {&B22, &B23}, {&B15, &B16}}}},
        {72, {{{&B2, &B3}, {&B35, &B36}, {&B20, &B21}, {&B17, &B18}}}},
    };
    pages_[5].Design({&SSTab1, 5, &Frame1[5], &Shape1, &Line1, &Label1, 500}, look5, std::move(rows5),
                     {&B10, &B1, &B28, &B19}, B40, input5,
                     {{&Command14, HoleCircleTab::AtCorner(Corner::TopRight, 0, 915, 330)},
                      {&Command13, HoleCircleTab::AtCorner(Corner::TopRight, 1, 915, 330)}});
    Command14.Caption("显 示").OnClick([this] { Command14_Click(); });
    Command13.Caption("打 印").OnClick([this] { Command13_Click(); });

    // "24只孔"
    const FrameRect input6 = HoleCircleTab::InputAtCorner(Corner::TopLeft, 1320, 330);
    // Five rows at 15° steps plus four centre boxes make 24 holes, and six listed angles always
    // get leader lines.
    HoleCircleLook look6{{0, 15, 30, 45, 60, 75, 90, 105, 120, 135, 150, 165}, {135, 255, 285, 300, 315, 45}, 0, {}};
    std::vector<HoleRow> rows6{
        {15, {{{&T59, &T60}, {&T84, &T85}, {&T81, &T82}, {&T62, &T63}}}},
        {30, {{{&T57, &T58}, {&T86, &T87}, {&T79, &T80}, {&T64, &T65}}}},
        {45, {{{&T55, &T56}, {&T88, &T89}, {&T77, &T78}, {&T66, &T67}}}},
        {60, {{{&T53, &T54}, {&T90, &T91}, {&T75, &T76}, {&T68, &T69}}}},
        {75, {{{&T51, &T52}, {&T92, &T93}, {&T73, &T74}, {&T70, &T71}}}},
    };
    pages_[6].Design({&SSTab1, 6, &Frame1[6], &Shape1, &Line1, &Label1, 600}, look6, std::move(rows6),
                     {&T61, &Text2, &T83, &T72}, T94, input6,
                     {{&Command5, HoleCircleTab::AtCorner(Corner::TopRight, 0, 915, 330)},
                      {&Command6, HoleCircleTab::AtCorner(Corner::TopRight, 1, 915, 330)}});
    Command5.Caption("显 示").OnClick([this] { Command5_Click(); });
    Command6.Caption("打 印").OnClick([this] { Command6_Click(); });
}

void 孔中心距计算1::Command7_Click() {
    // Nothing is computed unless CheckNumbers accepts T99; the message given is 请输入参数.
    if (!CheckNumbers({{&T99, "请输入参数"}})) return;
    // Calculate writes the same two distances into every hole of a row, leaving the sign to the
    // X+/X- and Y+/Y- captions. It puts the radius into the centre boxes, and then reformats only
    // the hole boxes to 0.00.
    pages_[0].Calculate();
}

// Every 打印 button calls the same PrintForm, whichever page it sits on.
void 孔中心距计算1::Command8_Click() { PrintForm(); }

void 孔中心距计算1::Command4_Click() {
    if (!CheckNumbers({{&T1, "请输入参数"}})) return;
    pages_[1].Calculate();
}

void 孔中心距计算1::Command3_Click() { PrintForm(); }

void 孔中心距计算1::Command10_Click() {
    if (!CheckNumbers({{&X15, "请输入参数"}})) return;
    // On this page the X boxes take the sine and the Y boxes the cosine.
    pages_[2].Calculate(true);
}

void 孔中心距计算1::Command9_Click() { PrintForm(); }

void 孔中心距计算1::Command1_Click() {
    if (!CheckNumbers({{&T25, "请输入参数"}})) return;
    pages_[3].Calculate();
}

void 孔中心距计算1::Command2_Click() { PrintForm(); }

void 孔中心距计算1::Command11_Click() {
    if (!CheckNumbers({{&A0, "请输入参数"}})) return;
    pages_[4].Calculate();
}

void 孔中心距计算1::Command12_Click() { PrintForm(); }

void 孔中心距计算1::Command14_Click() {
    if (!CheckNumbers({{&B40, "请输入参数"}})) return;
    pages_[5].Calculate();
}

void 孔中心距计算1::Command13_Click() { PrintForm(); }

void 孔中心距计算1::Command5_Click() {
    if (!CheckNumbers({{&T94, "请输入参数"}})) return;
    pages_[6].Calculate();
}

void 孔中心距计算1::Command6_Click() { PrintForm(); }

QV_REGISTER_WINDOW(孔中心距计算1)

}  // namespace qv
