// Page 2 of the unified thread window: the thread series of the common sizes, three notes on the
// series and the picture of the pitch-diameter tolerance zones.
#include "engineering/unified_thread_series.h"
#include "threads/unified_thread.h"
#include "threads/unified_thread_layout.h"

namespace qv {

using namespace unified_layout;

void 美制统一螺纹::DesignSeriesPage() {
    Place(fraSeries, SSTab1, 946, 2436, 6105, 4380, 2).Caption("标准系列");
    Place(L1, fraSeries, 1126, 2736, 1800, 3915)
        .Items({unified::UnifiedSeriesSizes.begin(), unified::UnifiedSeriesSizes.end()});
    Place(T1, fraSeries, 3106, 2736, 3765, 1215).MultiLine(false);

    Place(lblSeries[0], SSTab1, 946, 7056, 6105, 495, 2)
        .Caption("    1.UN与UNR的区别:UNR仅应用于外螺纹.UN螺纹规定了平的或任选的圆型牙底轮廓,而UNR螺纹只规定了圆型牙底轮廓.  ");
    Place(lblSeries[1], SSTab1, 946, 7611, 6105, 735, 2)
        .Caption("    2.UNC(粗牙)、UNF(细牙)、UNEF(超细牙)、UN(不变螺距系列,有每英寸4、6、8、12、16、20、28和32牙共8种)和UNS(特殊的螺距直径组合).");
    Place(lblSeries[2], SSTab1, 946, 8226, 6105, 735, 2)
        .Caption("    3.粗牙螺纹系列一般用于螺钉.螺栓和螺母的大批量生产中.细牙螺纹系列用于要求螺栓.螺母的强度较高的场合.超细牙螺纹系列特别适于进行微调的设备和螺纹部件.");
    Place(OLE1, SSTab1, 946, 9141, 2400, 1320, 2).Caption("中径公差带位置图.gif");
}

// The series of the picked size; the last size, like every size above 4 inch, the UN series alone.
void 美制统一螺纹::L1_Click() {
    int picked = L1.ListIndex();
    if (picked >= 0 && picked < static_cast<int>(unified::UnifiedThreadSeriesTable.size()))
        T1.SetText(unified::UnifiedThreadSeriesTable[picked]);
    else
        T1.SetText(unified::kUnifiedSeriesAboveFourInch);
}

}  // namespace qv
