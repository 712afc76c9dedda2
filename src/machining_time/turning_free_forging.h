#pragma once
// 59. Turning times of a part whose blank is a free (open-die) forging.
#include "machining_time/turning_forging.h"

namespace qv {

class 自由锻件加工工时 : public TurningForgingCalculator {
public:
    自由锻件加工工时() : TurningForgingCalculator("自由锻件加工工时", BlankType::FreeForging) {}

    void Command8_Click() override;   // set-up time of a batch
    void Command11_Click() override;  // loading and unloading time
};

}  // namespace qv
