/*
 * Builds the single-page window for 55° non-sealing parallel pipe threads and fills it when a size
 * is picked from ListG. The list items come from PipeThread55BasicSizes with an inch mark added.
 * The list index therefore selects the same position in PipeThread55BasicSizes and
 * NonSealingSizeRows, and that row's band number selects its tolerance band. ListG_Click only
 * copies and joins table texts; no value is derived arithmetically.
 */
#include "threads/pipe55_parallel.h"

#include <string>

#include "common/number_text.h"
#include "threads/pipe_layout.h"

namespace qv {

using namespace pipe_layout;

namespace {

// A stated size with its two limit deviations, "7.142(0/+0.107)".
std::string WithLimits(std::string_view size, std::string_view sign, std::string_view tolerance) {
    // The lower limit is always written as 0, and the sign is put directly in front of the
    // tolerance text. A tolerance text that already carried a sign would therefore show two signs.
    return std::string(size) + "(0/" + std::string(sign) + std::string(tolerance) + ")";
}

// A label that ends just before the box at x.
Control& Before(Control& label, int x, int top, std::string caption) {
    // The label's width comes from PipeCaptionWidth and its left edge is x minus that width, so
    // its right edge meets the box. For example, a 600-twip caption before a box at 2535 starts at
    // 1935 and is 240 twips high.
    int width = PipeCaptionWidth(caption);
    return label.At(x - width, top, width, 240).Caption(std::move(caption)).FontSize(kPoints);
}

}  // namespace

void 英制非密封管螺纹::Design() {
    // Only the label counter is reset here. The sketch addresses Line5 by explicit index, so it
    // keeps no line counter.
    label_ = 0;
    Form("英制非密封管螺纹55°", 6435, 8595);

    Frame1[11].At(210, 240, 1500, 2400).Caption("选择尺寸代号").FontSize(kPoints);
    std::vector<std::string> items;
    for (const pipe55::BasicSize& row : pipe55::PipeThread55BasicSizes) items.push_back(std::string(row.designation) + "\"");
    ListG.At(390, 510, 1125, 1950).Items(items).FontSize(kPoints);
    Command3.At(480, 2760, 780, 285).Caption("打 印").FontSize(kPoints);

    Frame1[12].At(1875, 240, 1635, 1500).Caption("牙形尺寸").FontSize(kPoints);
    NextLabel().At(1935, 450, 600, 400).Caption("牙数/英寸").FontSize(kPoints);
    G1.At(2535, 480, 735, 285).FontSize(kPoints);
    Before(NextLabel(), 2535, 900, "螺距");
    G2.At(2535, 870, 735, 285).FontSize(kPoints);
    NextLabel().At(1935, 1230, 600, 400).Caption("牙形高度").FontSize(kPoints);
    G3.At(2535, 1260, 735, 285).FontSize(kPoints);

    Frame1[13].At(3570, 270, 2565, 1515).Caption("内螺纹参数").FontSize(kPoints);
    Before(NextLabel(), 4335, 570, "大径");
    G4.At(4335, 540, 1395, 285).FontSize(kPoints);
    Before(NextLabel(), 4200, 930, "中径");
    G5.At(4200, 900, 1755, 285).FontSize(kPoints);
    Before(NextLabel(), 4200, 1335, "小径");
    G6.At(4200, 1305, 1755, 285).FontSize(kPoints);

    Frame1[14].At(1815, 1815, 4320, 1245).Caption("外螺纹参数").FontSize(kPoints);
    NextLabel().At(2175, 1995, 420, 180).Caption("大径").FontSize(kPoints);
    G7.At(2175, 2175, 1620, 285).FontSize(kPoints);
    Before(NextLabel(), 4335, 2160, "中径A级");
    G8.At(4335, 2130, 1665, 285).FontSize(kPoints);
    Before(NextLabel(), 4335, 2655, "中径B级");
    G80.At(4335, 2625, 1665, 285).FontSize(kPoints);
    Before(NextLabel(), 2400, 2655, "小径");
    G9.At(2400, 2625, 1170, 285).FontSize(kPoints);

    // Thread plug gauges: the GO gauge left, the NOT-GO gauge right, joined by the handle.
    Frame3.At(165, 3210, 5970, 2700).Caption("螺纹规参数").FontSize(kPoints);
    const int sketch[27][4] = {
        {1155, 3570, 2055, 3570}, {2055, 3570, 2055, 4470}, {2055, 4470, 1155, 4470}, {1155, 4470, 1155, 3570},
        {1155, 3660, 2055, 3660}, {1155, 4380, 2055, 4380},
        {1155, 4470, 1155, 5055}, {2055, 4470, 2055, 5010}, {1155, 4920, 2055, 4920},
        {4125, 3570, 4710, 3570}, {4710, 3570, 4710, 4425}, {4710, 4425, 4125, 4425}, {4125, 4425, 4125, 3570},
        {4125, 3660, 4710, 3660}, {4125, 4335, 4710, 4335},
        {4125, 4425, 4125, 4875}, {4710, 4425, 4710, 4875}, {4065, 4860, 5325, 4860},
        {2055, 3795, 4125, 3795}, {2055, 4170, 4125, 4170},
        {750, 3570, 750, 4470}, {690, 3570, 1155, 3570}, {690, 4470, 1155, 4470},
        {5295, 3570, 5295, 4425}, {4710, 3570, 5355, 3570}, {4710, 4425, 5355, 4425},
        {3045, 3300, 3045, 5910},
    };
    // The 27 sketch lines go to Line5[0] through Line5[26] in table order: the GO gauge first,
    // then the NOT-GO gauge, the handle, the dimension lines and the centre line.
    for (int i = 0; i < 27; ++i) Line5[i].From(sketch[i][0], sketch[i][1], sketch[i][2], sketch[i][3]);
    NextLabel().At(300, 3390, 600, 240).Caption("螺通规").FontSize(kPoints).Fore(colors::Blue);
    NextLabel().At(5400, 3390, 600, 240).Caption("螺止规").FontSize(kPoints).Fore(colors::Blue);
    NextLabel().At(345, 3660, 420, 225).Caption("大径").FontSize(kPoints);
    G10.At(345, 3885, 1560, 270).FontSize(kPoints);
    // Left of the gauge's side line, under the end of the thread-length line.
    NextLabel().At(735, 4560, 400, 400).Caption("螺纹长度").FontSize(kPoints);
    G11.At(1305, 4560, 540, 285).FontSize(kPoints);
    Before(NextLabel(), 765, 5085, "中径");
    G12.At(765, 5070, 1500, 270).FontSize(kPoints);
    Before(NextLabel(), 1245, 5475, "小径:≤");
    G13.At(1245, 5460, 795, 270).FontSize(kPoints);
    NextLabel().At(2235, 4350, 780, 240).Caption("磨损极限").FontSize(kPoints);
    Text1.At(2235, 4590, 690, 285).FontSize(kPoints);
    NextLabel().At(4350, 3660, 420, 225).Caption("大径").FontSize(kPoints);
    G14.At(4350, 3885, 1590, 270).FontSize(kPoints);
    NextLabel().At(5535, 4470, 400, 400).Caption("螺纹长度").FontSize(kPoints);
    G15.At(4965, 4530, 555, 270).FontSize(kPoints);
    Before(NextLabel(), 3825, 5055, "中径");
    G16.At(3825, 5040, 1545, 270).FontSize(kPoints);
    Before(NextLabel(), 4395, 5475, "小径:≤");
    G17.At(4395, 5460, 855, 270).FontSize(kPoints);
    NextLabel().At(3255, 4350, 780, 240).Caption("磨损极限").FontSize(kPoints);
    Text2.At(3255, 4590, 690, 285).FontSize(kPoints);

    Frame2[4].At(210, 6090, 4200, 1035).Caption("标记示例").FontSize(kPoints);
    lblMD[0].At(330, 6390, 3960, 240).Caption("尺寸代号为2的右旋非密封圆柱内螺纹:G2").FontSize(kPoints);
    lblMD[1].At(330, 6720, 3960, 240).Caption("尺寸代号为3的A级右旋非密封圆柱外螺纹:G3A").FontSize(kPoints);
    Frame4.At(4530, 6090, 1605, 1065).Caption("钻头直径").FontSize(kPoints);
    Text3.At(4950, 6570, 735, 285).FontSize(kPoints);
    Frame2[5].At(210, 7260, 5925, 1125).Caption("有关知识").FontSize(kPoints);
    lblMD[2].At(330, 7530, 5700, 240).Caption("1.中国标准号:GB/T7307-2001").FontSize(kPoints);
    lblMD[3].At(330, 7800, 5700, 240).Caption("2.尺寸代号约等于管子孔径").FontSize(kPoints);
    lblMD[4].At(330, 8070, 5700, 240).Caption("3.三针测量M值的计算参照<通用三针直径、M值计算>软件.").FontSize(kPoints);

    ListG.OnClick([this] { ListG_Click(); });
    Command3.OnClick([this] { PrintForm(); });
}

// A pick writes the size's texts: basic sizes bare or with their limits, the plug gauges with
// theirs, the wear limits and the tap drill; the NOT-GO gauge's minor diameter repeats the GO one.
void 英制非密封管螺纹::ListG_Click() {
    int entry = ListG.ListIndex();
    if (entry < 0) return;
    const pipe55::BasicSize& basic = pipe55::PipeThread55BasicSizes.at(static_cast<std::size_t>(entry));
    const pipe55::NonSealingRow& row = pipe55::NonSealingSizeRows.at(static_cast<std::size_t>(entry));
    // row.band counts from 1, so a band of 1 selects the first tolerance band.
    const pipe55::ToleranceBand& band = pipe55::NonSealingToleranceBands.at(static_cast<std::size_t>(row.band - 1));
    // The basic diameters are turned into text once and reused in several boxes, so each one shows
    // the same digits wherever it appears.
    std::string d = PlainText(basic.d), d2 = PlainText(basic.d2), d1 = PlainText(basic.d1);

    G1.SetText(PlainText(basic.n));
    G2.SetText(PlainText(basic.P));
    G3.SetText(PlainText(basic.h));
    G4.SetText(d);
    // Internal pitch and minor diameters take their tolerance with a plus sign. The external
    // diameters below take theirs with a minus sign.
    G5.SetText(WithLimits(d2, "+", band.TD2));
    G6.SetText(WithLimits(d1, "+", band.TD1));
    G7.SetText(WithLimits(d, "-", band.Td));
    G8.SetText(WithLimits(d2, "-", band.TD2));
    G80.SetText(WithLimits(d2, "-", band.Td));
    G9.SetText(d1);
    G10.SetText(WithLimits(row.texts.goMajor, "-", band.gaugeMajor));
    G11.SetText(std::string(row.texts.goLength));
    G12.SetText(WithLimits(row.texts.goPitch, "-", band.gaugePitch));
    G13.SetText(d1);
    G14.SetText(WithLimits(row.texts.notGoMajor, "-", band.gaugeMajor));
    G15.SetText(std::string(row.texts.notGoLength));
    G16.SetText(WithLimits(row.texts.notGoPitch, "-", band.gaugePitch));
    Text1.SetText(std::string(band.goWear));
    Text2.SetText(std::string(band.notGoWear));
    Text3.SetText(std::string(row.texts.tapDrill));
    // G17 copies the text of G13, so it must be written after G13 has been set in this pick.
    G17.SetText(G13.GetText());
}

QV_REGISTER_WINDOW(英制非密封管螺纹)

}  // namespace qv
