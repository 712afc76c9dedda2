#include "machining_time/turning_round_bar.h"

#include <cmath>

#include "common/number_text.h"
#include "engineering/turning_time.h"
#include "forms/box_text.h"

namespace qv {

using namespace turning;

void 圆钢加工工时::DesignBlankType() {
    // Notes of the outside-turning page.
    OnPage(Label6[0], 1, 630, 540, 6400, 285).Caption("1.粗车毛坯外圆按1刀计.如余量较大按粗车多刀查给工时.");
    OnPage(Label10, 1, 630, 870, 6400, 285).Caption("2.车螺纹前、磨外圆前半精车1刀，按粗糙度6.3查给");
    // Notes of the facing page.
    OnPage(Label8, 2, 630, 720, 6300, 285).Caption("车端面单边吃刀深取车外圆的2/3进行计算");
    OnPage(Label6[4], 2, 630, 1140, 6300, 480)
        .Caption("   此软件计算的工时是综合工时,包括机动时间、测量时间、磨刀时间、休息时间等。");
    OnPage(Label2[0], 2, 630, 4500, 6300, 720)
        .Caption("   车一端面按精车1刀查给(不给粗车工时)，调面车另一端面并控制总长按精车1刀加粗车1刀。车反端面、内端面K=1.25");
}

// Set-up time of a batch: the lathe's base minutes × slenderness × diameter, whole minutes.
void 圆钢加工工时::Command8_Click() {
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}})) return;
    double d = Number(D);
    double kr = SetUpSlendernessFactor(Number(L) / d);
    double kd = SetUpDiameterFactor(d);
    double B = RoundBarSetUpBase(LatheSize());
    Text23m.SetText(PlainText((B * kr) * kd));
    Reformat(Text23m, "0");
}

// Loading and unloading: √(bar weight) × chucking × lathe size, × batch, × adjustment, × the
// weight factor.
void 圆钢加工工时::Command11_Click() {
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}})) return;
    double W = BarWeight(Number(D), Number(L));
    double b = std::sqrt(W) * RoundBarChuckingFactor(ChuckingChoice(), W) * LatheSizeFactor(LatheSize());
    double t = b * BatchFactor();
    t = t * AdjustmentFactor();
    eee.SetText(PlainText(t * RoundBarLoadingWeightFactor(W)));
    Reformat(eee, "0.0");
}

QV_REGISTER_WINDOW(圆钢加工工时)

}  // namespace qv
