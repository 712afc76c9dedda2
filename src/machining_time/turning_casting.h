#pragma once
// 60. Turning times of a part whose blank is a casting or a die forging.
#include "machining_time/turning_forging.h"

namespace qv {

class 模锻件加工工时 : public TurningForgingCalculator {
public:
    模锻件加工工时() : TurningForgingCalculator("模锻件加工工时", BlankType::CastingDieForging) {}

    void Command8_Click() override;   // set-up time of a batch
    void Command11_Click() override;  // loading and unloading time
};

}  // namespace qv
