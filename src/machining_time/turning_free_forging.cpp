#include "machining_time/turning_free_forging.h"

#include "common/number_text.h"
#include "engineering/turning_time.h"
#include "forms/box_text.h"

namespace qv {

using namespace turning;

// Set-up time of a batch: the lathe's base minutes × slenderness × diameter × blank weight, whole
// minutes.
void 自由锻件加工工时::Command8_Click() {
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}})) return;
    double d = Number(D);
    double l = Number(L);
    double kw = ForgingSetUpWeightFactor(ForgingSetUpWeight(d, l));
    double kr = SetUpSlendernessFactor(l / d);
    double kd = SetUpDiameterFactor(d);
    Text23m.SetText(PlainText(ForgingSetUpBase(LatheSize()) * kr * kd * kw));
    Reformat(Text23m, "0");
}

// Loading and unloading: the table's minutes × lathe size × chucking × the loading time's own
// batch factor × adjustment.
void 自由锻件加工工时::Command11_Click() {
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}})) return;
    double t = ForgingLoadingTimeTable(Number(D), Number(L));
    t = t * LatheSizeFactor(LatheSize());
    ChuckingFactor chucking = ForgingChuckingFactor(ChuckingChoice());
    t = t * chucking.factor;
    if (chucking.fourJaw) t = t * 2;
    t = t * FreeForgingLoadingBatchFactor(BatchChoice());
    eee.SetText(PlainText(t * AdjustmentFactor()));
    Reformat(eee, "0.0");
}

QV_REGISTER_WINDOW(自由锻件加工工时)

}  // namespace qv
