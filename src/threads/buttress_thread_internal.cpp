// Page 1 of the buttress thread window: limits of size of an internal buttress thread and the
// thread plug gauges that inspect it.
#include "threads/buttress_thread.h"

namespace qv {

// "计算" of the internal thread: not yet calculating.
void 米制锯齿形螺纹::Command1_Click() {}

}  // namespace qv
