// Page 3 of the unified thread window: the six check plugs of the GO and NOT-GO thread ring
// gauges of an external thread of class 1A, 2A or 3A.
#include "engineering/measuring_wires.h"
#include "threads/unified_thread.h"
#include "threads/unified_thread_layout.h"

namespace qv {

using namespace unified_layout;

void 美制统一螺纹::DesignCheckPlugPage() {
    Place(fraCheckPlug, SSTab1, 646, 2076, 6765, 10455, 3);
    Control& page = fraCheckPlug;

    Place(fraInput3, page, 946, 3426, 6105, 900).Caption("输入螺纹尺寸(牙形角60°)");
    Note(lblPlug[0], fraInput3, 5236, 3846, 585, 420, "选择实际三针").Tip(kWireTip);
    Place(txtd03, fraInput3, 5866, 3906, 1035, 300).Items(MeasuringWireItems()).Text("txtd03");

    Place(fraTable3, page, 946, 5586, 6105, 4695);
    Place(Text32, fraTable3, 3466, 6051, 705, 270);
    Place(Text39, fraTable3, 4786, 6051, 765, 270);
}

}  // namespace qv
