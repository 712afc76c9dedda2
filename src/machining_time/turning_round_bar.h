#pragma once
// 58. Turning times of a part made from round bar: the turning-time calculator with the round
// bar's own set-up and loading times.
#include "machining_time/turning_time_calculator.h"

namespace qv {

class 圆钢加工工时 : public TurningTimeCalculator {
public:
    圆钢加工工时() : TurningTimeCalculator("圆钢加工工时", BlankType::RoundBar) {}

    void Command8_Click() override;   // set-up time of a batch
    void Command11_Click() override;  // loading and unloading time

protected:
    void DesignBlankType() override;
};

}  // namespace qv
