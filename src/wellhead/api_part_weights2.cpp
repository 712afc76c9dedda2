/*
 * Lays out the second part weights window: one form holding a five-page tab control.
 */
#include "wellhead/api_part_weights2.h"

namespace qv {

void API产品类重量计算II::Design() {
    Form("39.API产品类重量计算II", 9330, 8850);
    SSTab1.At(0, 0, 9345, 8880).Tabs({"方组合阀", "螺纹四通", "铸件四通", "Y型组合阀", "园组合阀"}, 0).FontSize(9);
}

QV_REGISTER_WINDOW(API产品类重量计算II)

}  // namespace qv
