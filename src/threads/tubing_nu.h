#pragma once
// Non-upset tubing round thread (NU TBG): thread form, make-up, pin and coupling dimensions of the
// nine tubing sizes, one list per page.
#include "threads/tubing_window.h"

namespace qv {

class 不加厚油管螺纹 : public TubingThreadWindow {
public:
    不加厚油管螺纹();
};

}  // namespace qv
