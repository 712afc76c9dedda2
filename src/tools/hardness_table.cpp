/*
 * Shows a hardness conversion table. Design fills a six-column list with each row's HRC value from
 * hardness::HardnessConversionTable, so a list index is also a table row, and places four result
 * boxes below the list. Clicking the list copies that row's Brinell, HRA, Vickers and strength
 * values into those boxes.
 */
#include "tools/hardness_table.h"

#include <string>
#include <vector>

#include "engineering/hardness_table.h"

namespace qv {

namespace {
constexpr Rgb kDarkBlue{0, 0, 128};
const FontSpec kTableFont{kSongTi, 12};
}  // namespace

void 硬度换算表::Design() {
    Form("9.硬度换算表", 6570, 3510);
    Frame1.At(0, 0, 6570, 3510).Caption("硬度换算表").FontSize(9);
    Label1.In(Frame1).At(465, 495, 2400, 255).Caption("选择HRC洛氏硬度:").FontSize(9);
    std::vector<std::string> entries;
    // Entries follow table order, which List1_Click relies on to map ListIndex back to a row.
    for (const hardness::HardnessRow& row : hardness::HardnessConversionTable) entries.emplace_back(row.hrc);
    List1.In(Frame1).At(585, 795, 5475, 1500).Items(entries).Columns(6).Font(kTableFont).Fore(kDarkBlue)
        .Back(colors::White).Tip("压头类型:120°金刚石圆锥体,总载荷150Kg,适用范围:一般淬火钢件.");
    struct Result {
        Label* label;
        const char* caption;
        TextBox* box;
        int left;
        const char* tip;
    };
    const Result results[] = {
        {&Label2, "HB30D2布氏硬度", &HB, 615, "压头类型:淬硬的直径10mm钢球,总载荷3000Kg,适用范围:各种退火及调质类钢件."},
        {&Label3, "HRA洛氏硬度", &HRA, 2070, "压头类型:120°金刚石圆锥体,总载荷60Kg,适用范围:表面淬火钢.硬度合金."},
        {&Label4, "HV维氏硬度", &HV, 3570, "压头类型:136°金刚石正四棱锥体,总载荷10Kg,适用范围:工件薄的表面硬化层或金属镀层."},
        {&Label5, "近似强度(MPa)", &QD, 5085, "抗拉强度:金属拉断前的最大应力.单位:MPa"},
    };
    for (const Result& r : results) {
        // Each caption stands 60 twips left of its box and 285 above it.
        r.label->In(Frame1).At(r.left - 60, 2460, 1440, 255).Caption(r.caption).FontSize(9);
        r.box->In(Frame1).At(r.left, 2745, 915, 300).Font(kTableFont).Fore(kDarkBlue).Back(colors::White).Tip(r.tip);
    }
    List1.OnClick([this] { List1_Click(); });
}

// The picked row's four values; with no entry picked, the last row.
void 硬度换算表::List1_Click() {
    // The last row is the default, and a picked index is used only when it is below that. So a
    // ListIndex of -1 (nothing picked) and the last entry itself both end on the last row.
    std::size_t row = hardness::HardnessConversionTable.size() - 1;
    int picked = List1.ListIndex();
    if (picked >= 0 && picked < static_cast<int>(row)) row = static_cast<std::size_t>(picked);
    const hardness::HardnessRow& values = hardness::HardnessConversionTable[row];
    HB.SetText(std::string(values.hb));
    HRA.SetText(std::string(values.hra));
    HV.SetText(std::string(values.hv));
    QD.SetText(std::string(values.strength));
}

QV_REGISTER_WINDOW(硬度换算表)

}  // namespace qv
