/*
 * Lays out the worm window's inputs, commands and result grid, and turns the three inputs into
 * seventeen results when 计算 is pressed. Command2_Click checks the input boxes and reads them in
 * single precision. It then takes the wire diameter, the lead angle and the remaining dimensions
 * from the worm routines and writes each into its box. Change handlers set up in Design round
 * twelve of these boxes to two decimals; the quotient, the wire diameter and the three angle parts
 * keep the text they are given.
 */
#include "tools/worm.h"

#include <utility>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/worm.h"
#include "forms/box_text.h"
#include "forms/place.h"

namespace qv {

namespace {

using place9::Place;

constexpr double kPoints = 9;

}  // namespace

void 阿基米德蜗杆::Design() {
    Form("11.阿基米德蜗杆", 7200, 4680);
    Place(Frame1, 120, 120, 5280, 975).Caption("输入蜗杆规格(齿形角20°)");
    Place(Label1[0], Frame1, 150, 450, 1000, 255).Caption("分度圆直径");
    Place(txtdf, Frame1, 1170, 405, 700, 285);
    Place(Label1[1], Frame1, 2040, 450, 800, 255).Caption("轴向模数");
    Place(txtmc, Frame1, 2880, 405, 700, 285);
    Place(Label1[2], Frame1, 3780, 450, 450, 255).Caption("头数");
    Place(txtz1, Frame1, 4260, 405, 700, 285);

    Place(Frame2, 5520, 120, 1560, 975).Caption("命令");
    Place(Command2, Frame2, 120, 390, 600, 375).Caption("计算");
    Place(Command1, Frame2, 840, 390, 600, 375).Caption("打印");

    Place(Frame3, 120, 1215, 6960, 3345).Caption("输出结果");
    // Rows of three results, each labelled on its left.
    struct Cell {
        TextBox* box;
        const char* label;
    };
    const Cell rows[4][3] = {
        {{&txtde1, "顶圆直径"}, {&txtdi1, "根圆直径"}, {&txtText1, "轴向齿距"}},
        {{&txttn, "法向螺距"}, {&txtan, "法向齿形角"}, {&txtq, "特性系数"}},
        {{&txtsn, "法向弦齿厚"}, {&txthx, "弦齿高"}, {&txtsc, "轴向齿厚"}},
        {{&txtf, "齿顶宽"}, {&txtw, "齿根宽"}, {&txth, "齿高"}},
    };
    // Label1[0] to [2] caption the inputs, so the result captions start at 3. The counter runs on
    // past the grid for the three single captions and the three angle signs, ending at index 20.
    int label = 3;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Columns step 2280 twips and rows 450. For example, the third column of the second
            // row has its caption at x 4710, y 855 and its box at x 5790, y 810.
            int x = 150 + c * 2280, y = 360 + r * 450;
            Place(Label1[label++], Frame3, x, y + 45, 1000, 255).Caption(rows[r][c].label).Alignment(Align::Right);
            Place(*rows[r][c].box, Frame3, x + 1080, y, 1000, 285);
        }
    }
    Place(Label1[label++], Frame3, 150, 2205, 1000, 255).Caption("三针直径").Alignment(Align::Right);
    Place(txtd0, Frame3, 1230, 2160, 1000, 285);
    Place(Label1[label++], Frame3, 150, 2655, 1000, 255).Caption("M值").Alignment(Align::Right);
    Place(txtm5, Frame3, 1230, 2610, 1000, 285);
    Place(Label1[label++], Frame3, 2430, 2430, 1000, 255).Caption("螺旋升角").Alignment(Align::Right);
    // The degree, minute and second boxes run left to right at 3510, 4530 and 5550, each followed
    // 630 twips on by its sign.
    int x = 3510;
    for (auto [box, sign] : {std::pair{&txtc10, "°"}, std::pair{&txtc20, "′"}, std::pair{&txtc30, "″"}}) {
        Place(*box, Frame3, x, 2385, 600, 285);
        Place(Label1[label++], Frame3, x + 630, 2400, 300, 255).Caption(sign);
        x += 1020;
    }

    Command2.OnClick([this] { Command2_Click(); });
    Command1.OnClick([this] { Command1_Click(); });
    // Twelve results show two decimals, whoever writes them.
    for (TextBox* box : {&txtde1, &txtdi1, &txtText1, &txttn, &txtan, &txtsn, &txthx, &txtsc, &txtf, &txtw, &txth,
                         &txtm5})
        box->OnChange([box] { Reformat(*box, "0.00"); }, {box});
}

// "计算"
void 阿基米德蜗杆::Command2_Click() {
    // If any input box fails the check, the calculation stops before any box is read or written.
    if (!CheckNumbers({{&txtdf, "请输入参数"}, {&txtmc, "请输入参数"}, {&txtz1, "请输入参数"}})) return;
    // Each input is read as a double and narrowed to single precision, so every result is computed
    // from float values.
    float d1 = ToSingle(LenientNumber(txtdf.GetText()));
    float m = ToSingle(LenientNumber(txtmc.GetText()));
    float z1 = ToSingle(LenientNumber(txtz1.GetText()));
    // A worm of no diameter or no module has no lead angle.
    if (d1 == 0 || m == 0) throw InputFault("pitch diameter and module must not be 0");

    // The wire diameter depends on the module alone. It is computed first because WormDimensionsOf
    // takes it as an argument.
    float d0 = worm::WormWireDiameter(m);
    worm::LeadAngleDms angle = worm::WormLeadAngle(d1, m, z1);
    worm::WormDimensions w = worm::WormDimensionsOf(d1, m, z1, d0);

    // No result box feeds another, so the order of these writes does not matter.
    txtd0.SetText(SignedSingleText(d0));
    txtm5.SetText(SignedSingleText(w.overWires));
    txttn.SetText(SignedSingleText(w.normalPitch));
    txtan.SetText(SignedSingleText(w.normalAngle));
    txth.SetText(SignedSingleText(w.toothDepth));
    txtsn.SetText(SignedSingleText(w.normalThickness));
    txtq.SetText(SignedSingleText(w.quotient));
    txtText1.SetText(SignedSingleText(w.axialPitch));
    txtde1.SetText(SignedSingleText(w.tipDiameter));
    txtsc.SetText(SignedSingleText(w.axialThickness));
    txtdi1.SetText(SignedSingleText(w.rootDiameter));
    txtf.SetText(SignedSingleText(w.tipWidth));
    txtw.SetText(SignedSingleText(w.rootWidth));
    txthx.SetText(SignedSingleText(w.chordalHeight));
    txtc10.SetText(SignedSingleText(angle.degrees));
    txtc20.SetText(SignedSingleText(angle.minutes));
    txtc30.SetText(SignedSingleText(angle.seconds));
}

// "打印"
void 阿基米德蜗杆::Command1_Click() { PrintForm(); }

QV_REGISTER_WINDOW(阿基米德蜗杆)

}  // namespace qv
