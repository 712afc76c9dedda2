#include "machining_time/turning_casting.h"

#include "common/number_text.h"
#include "engineering/turning_time.h"
#include "forms/box_text.h"

namespace qv {

using namespace turning;

// Set-up time of a batch: blank weight × (diameter × (slenderness × the lathe's base minutes)),
// whole minutes.
void 模锻件加工工时::Command8_Click() {
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}})) return;
    double d = Number(D);
    double l = Number(L);
    double kW = ForgingSetUpWeightFactor(ForgingSetUpWeight(d, l));
    double kLD = SetUpSlendernessFactor(l / d);
    double kD = SetUpDiameterFactor(d);
    double B = ForgingSetUpBase(LatheSize());
    Text23m.SetText(PlainText(kW * (kD * (kLD * B))));
    Reformat(Text23m, "0");
}

// Loading and unloading: the table's minutes × lathe size × chucking × batch × adjustment.
void 模锻件加工工时::Command11_Click() {
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}})) return;
    double t = ForgingLoadingTimeTable(Number(D), Number(L));
    t = t * LatheSizeFactor(LatheSize());
    ChuckingFactor chucking = ForgingChuckingFactor(ChuckingChoice());
    t = t * chucking.factor;
    if (chucking.fourJaw) t = t * 2;
    t = t * BatchFactor();
    eee.SetText(PlainText(t * AdjustmentFactor()));
    Reformat(eee, "0.0");
}

QV_REGISTER_WINDOW(模锻件加工工时)

}  // namespace qv
