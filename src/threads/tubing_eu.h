#pragma once
// External-upset tubing round thread (EU UP TBG): the twin of the non-upset window with its own
// tables; its coupling page derives the bore at the inner end of the thread.
#include "threads/tubing_window.h"

namespace qv {

class 外加厚油管螺纹 : public TubingThreadWindow {
public:
    外加厚油管螺纹();

    TextBox Text8{this, "Text8"};  // bore at the inner end of the thread, CC − KK × 0.0625
    TextBox Text6{this, "Text6"};  // complete thread length summed from its parts (off the page)

protected:
    void DesignBoreBoxes() override;
    void AfterCouplingRows(const tubing::CouplingRow& row) override;
};

}  // namespace qv
