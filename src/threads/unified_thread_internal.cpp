// Page 1 of the unified thread window: limits of size of an internal thread of class 1B, 2B or
// 3B, its GO and NOT-GO thread plug gauges and the tapping data.
#include "engineering/measuring_wires.h"
#include "threads/unified_thread.h"
#include "threads/unified_thread_layout.h"

namespace qv {

using namespace unified_layout;

void 美制统一螺纹::DesignInternalPage() {
    Place(fraInternal, SSTab1, 646, 2076, 6765, 10455, 1);
    Control& page = fraInternal;

    Place(fraWire1, page, 946, 2436, 3285, 810).Caption("理论三针直径计算");
    Note(lblInt[0], fraWire1, 1036, 2826, 765, 225, "输入螺距");
    Place(txtT1, fraWire1, 1816, 2796, 690, 285);
    Words(lblInt[1], fraWire1, 2551, 2826, "牙/英寸");
    Words(lblInt[2], fraWire1, 3241, 2616, "理论三针");
    Place(txtT2, fraWire1, 3196, 2856, 825, 285);

    Place(fraInput1, page, 946, 3426, 6105, 900).Caption("输入螺纹尺寸(牙形角60°美制统一螺纹)");
    Note(lblInt[3], fraInput1, 5326, 3606, 1620, 225, "实际三针≥理论三针").Tip(kWireTip);
    Note(lblInt[4], fraInput1, 5236, 3846, 585, 420, "选择实际三针").Tip(kWireTip);
    Place(txtd02, fraInput1, 5866, 3906, 1035, 300).Items(MeasuringWireItems()).Text("txtd02");

    Place(fraLimits1, page, 946, 5196, 6105, 1500).Caption("内螺纹参数");
    Words(lblInt[5], fraLimits1, 1126, 5556, "大径");
    Words(lblInt[6], fraLimits1, 1546, 5556, "＞");
    Place(Text1, fraLimits1, 1756, 5526, 720, 270);
    Words(lblInt[7], fraLimits1, 1126, 5946, "中径");
    Place(w17, fraLimits1, 2536, 5916, 735, 270);

    Place(fraGauge1, page, 946, 6786, 6105, 4215).Caption("螺纹规参数");
    Words(lblInt[8], fraGauge1, 1126, 9996, "磨损偏差");
    Place(Text10, fraGauge1, 1936, 9966, 735, 270);
    Words(lblInt[9], fraGauge1, 3346, 10416, "美标小径光滑规");
    Place(Text19, fraGauge1, 4846, 10386, 735, 270);
}

}  // namespace qv
