// Page 1 of the trapezoidal thread window: limits of size of an internal thread, the GO and
// NOT-GO thread plug gauges that inspect it, their three-wire values and the lead angle.
#include "threads/trapezoidal_thread.h"

namespace qv {

void 米制梯形螺纹::Command1_Click() {}

}  // namespace qv
