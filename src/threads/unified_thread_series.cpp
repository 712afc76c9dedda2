// Page 2 of the unified thread window: the thread series of the common sizes.
#include "threads/unified_thread.h"
#include "threads/unified_thread_layout.h"

namespace qv {

using namespace unified_layout;

void 美制统一螺纹::DesignSeriesPage() {
    Place(fraSeries, SSTab1, 646, 2076, 6765, 10455, 2).Caption("标准系列");
}

}  // namespace qv
