// The operations every turning-time window shares, whatever the blank: each reads its own frame's
// boxes and the choices of the page "选择参数" as they stand, and writes its own result boxes.
#include <cmath>

#include "common/number_text.h"
#include "engineering/drilling_time.h"
#include "engineering/turning_time.h"
#include "forms/box_text.h"
#include "machining_time/turning_time_calculator.h"

namespace qv {

using namespace turning;

namespace {
// x written with a pattern and read back.
double Rounded(double x, std::string_view pattern) { return StrictNumber(Format(x, pattern)); }
}  // namespace

void TurningTimeCalculator::WriteFinishClasses(double T5, TextBox& first,
                                               std::initializer_list<std::pair<TextBox*, double>> finer) {
    first.SetText(PlainText(T5));
    Reformat(first, "0.0");
    double shown = Number(first);
    for (const auto& [box, multiplier] : finer) box->SetText(Format(shown * multiplier, "0.0"));
}

// ---------------------------------------------------------------------------- 车外圆

// Rough turning from the blank diameter D2 down to the drawing size D22 in passes of the lathe's
// depth of cut; the first pass counts whole, every further pass three quarters.
void TurningTimeCalculator::Command1_Click() {
    Text10.SetText("");
    Text3a.SetText("");
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}, {&D2, kNoParam}, {&D22, kNoParam2}, {&L2, kNoParam2}})) return;
    double r = Number(L) / Number(D);
    double ks = TurningSlendernessFactor(r);
    double d2 = Number(D2);
    double a = RoughDepthOfCut(LatheSize(), RoughDepthColumn(d2, r));
    double N = (d2 - Number(D22)) / 2 / a;
    Text10.SetText(Format(N, "0"));
    // Every pass is timed at the blank diameter.
    double p = TurningPassTime(Number(L2), d2) * ks + 0.3;
    double n = Number(Text10);
    double T0 = p * 0.25 + p * 0.75 * n;
    double T3 = T0 * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor();
    // The lathe type leaves rough turning as it is.
    double T5 = T3 * AdjustmentFactor();
    Text3a.SetText(PlainText(T5));
    Reformat(Text3a, "0.0");
    if (Number(Text10) == 0) Text3a.SetText("0");
}

// Finish turning: one pass over L1 at D1, for roughness 12.5 and three finer classes.
void TurningTimeCalculator::Command10_Click() {
    const char* noL1 = Blank() == BlankType::FreeForging ? kNoParam : kNoParam2;
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}, {&D1, kNoParam}, {&L1, noL1}})) return;
    double ks = TurningSlendernessFactor(Number(L) / Number(D));
    double T0 = TurningPassTime(Number(L1), Number(D1)) * ks + 0.3;
    double T5 = T0 * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor() * LatheTypeFactor() *
                AdjustmentFactor();
    WriteFinishClasses(T5, Text43, {{&Text4, 1.25}, {&Text7, 1.5}, {&Text8, 1.75}});
}

// ---------------------------------------------------------------------------- 车端面

// Facing one end: one pass over the facing length (D − d) / 2 at the drawing diameter.
void TurningTimeCalculator::Command5_Click() {
    if (!CheckNumbers({{&Text1, kNoParam}, {&Text2, kNoParam2}})) return;
    double T0 = TurningPassTime(Number(Text2), Number(Text1)) * 1.1 + 0.3;
    double T5 = T0 * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor() * LatheTypeFactor() *
                AdjustmentFactor();
    WriteFinishClasses(T5, Text19, {{&Text13, 1.25}, {&Text12, 1.5}, {&Text11, 1.75}});
}

// ---------------------------------------------------------------------------- 车内孔

// The constant allowance of a boring time: a forged bore takes 0.4 min, other blanks 0.3.
static double BoringAllowance(BlankType blank) { return blank == BlankType::FreeForging ? 0.4 : 0.3; }

// Finish boring: one pass over the depth L4 at D4.
void TurningTimeCalculator::Command4_Click() {
    if (!CheckNumbers({{&L4, kNoParam}, {&D4, kNoParam2}})) return;
    double B = BoringPassTime(Number(L4), Number(D4)) + BoringAllowance(Blank());
    double T5 = B * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor() * LatheTypeFactor() *
                AdjustmentFactor();
    WriteFinishClasses(T5, Text31, {{&Text30, 1.5}, {&Text27, 2}, {&Text26, 2.5}});
}

// Rough boring from the initial bore D5 to the drawing size in passes of two thirds of the
// lathe's depth of cut.
void TurningTimeCalculator::Command2_Click() {
    if (!CheckNumbers({{&D5, kNoParam}, {&Text18, kNoParam2}, {&L5, kNoParam2}})) return;
    Text17.SetText("");
    Text22.SetText("");
    double d5 = Number(D5);
    double N = (Number(Text18) - d5) / 2 / BoringDepthOfCut(LatheSize());
    Text17.SetText(Format(N, "0"));
    double B = BoringPassTime(Number(L5), d5) + BoringAllowance(Blank());
    double n = Number(Text17);
    double T0 = B * 0.25 + B * 0.75 * n;
    // The lathe type leaves rough boring as it is.
    double T5 = T0 * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor() * AdjustmentFactor();
    Text22.SetText(PlainText(T5));
    Reformat(Text22, "0.0");
    if (Number(Text17) == 0) Text22.SetText("0");
}

// ---------------------------------------------------------------------------- 其它1

// Outside and inside taper; the numerically controlled lathe halves both.
void TurningTimeCalculator::Command13_Click() {
    double t = TaperTime(Number(Text60), Number(Text61));
    double k = TaperLatheFactor(LatheSize());
    Text65.SetText(PlainText(t * k));
    Text66.SetText(PlainText(t * k * 1.5));
    if (Option8.IsChecked()) {
        double outer = Number(Text65) * 0.5;
        double inner = Number(Text66) * 0.5;
        Text65.SetText(Format(outer, "0.0"));
        Text66.SetText(Format(inner, "0.0"));
    } else {
        Reformat(Text65, "0.0");
        Reformat(Text66, "0.0");
    }
}

// Centre drilling, while the diameter is typed: the table's pair × 1.3.
void TurningTimeCalculator::txtT1_Change() {
    float d = ToSingle(LenientNumber(txtT1.GetText()));
    CentreDrillTimes times = CentreDrillTimeTable(d, LatheSize());
    txtT2.SetText(PlainText(static_cast<double>(times.plain) * 1.3));
    txtT3.SetText(PlainText(static_cast<double>(times.protectedCone) * 1.3));
    Reformat(txtT2, "0.0");
    Reformat(txtT3, "0.0");
}

// 55° and 60° threads: the base time by pitch band, the shop's factors, then once more from the
// box's text the slenderness, the thread diameter and 2.
void TurningTimeCalculator::CommandM_Click() {
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}, {&M1, kNoParam2}, {&M2, kNoParam2}, {&M3, kNoParam2}})) return;
    double ks = SetUpSlendernessFactor(Number(L) / Number(D));
    double d = Number(M1);
    double kd = ThreadDiameterFactor(d);
    ThreadCoefficients ab = ThreadPitchCoefficients(Number(M2));
    double T0 = ThreadBaseTime(d, ab, Number(M3));
    turning::LatheSize size = LatheSize();
    double T1 = T0 * MaterialFactor() * LatheSizeFactor(size) * ThreadLatheTypeFactor(size, Option8.IsChecked());
    double T2 = T1 * AdjustmentFactor();
    MMM.SetText(PlainText(T2 * BatchFactor()));
    MMM.SetText(Format(Number(MMM) * ks * kd * 2, "0.0"));
}

// Parting off: the base time rounded to one decimal, then lathe size, material and batch.
void TurningTimeCalculator::Command18_Click() {
    double T0 = Rounded(PartingTime(Number(Text59), Number(Text63)), "0.0");
    Text62.SetText(PlainText(T0 * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor()));
    Reformat(Text62, "0.0");
}

// Trapezoidal threads: passes by pitch at 60 m/min, the thread diameter and slenderness, then the
// whole chain.
void TurningTimeCalculator::Command14_Click() {
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}, {&Text34, kNoParam}, {&Text38, kNoParam2}, {&Text55, kNoParam2}}))
        return;
    double d = Number(Text34);
    double kd = TrapezoidalDiameterFactor(d);
    double ks = SetUpSlendernessFactor(Number(L) / Number(D));
    double T0 = TrapezoidalThreadTime(d, Number(Text38), Number(Text55), kd, ks);
    double T5 = T0 * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor() * LatheTypeFactor() *
                AdjustmentFactor();
    Text37.SetText(PlainText(T5));
    Reformat(Text37, "0.0");
}

// Outer and inner corner radius; the lathe size alone scales them.
void TurningTimeCalculator::CommandK_Click() {
    double t = CornerRadiusTime(Number(K1), Number(K2));
    double k = LatheSizeFactor(LatheSize());
    K3.SetText(PlainText(t * k));
    K4.SetText(PlainText(t * k * 1.3));
    Reformat(K3, "0.0");
    Reformat(K4, "0.0");
}

// ---------------------------------------------------------------------------- 其它2

// Outer and inner chamfer; the lathe size alone scales them.
void TurningTimeCalculator::Command12_Click() {
    double c = Number(Text51);
    double d = Number(Text50);
    double k = LatheSizeFactor(LatheSize());
    Text52.SetText(PlainText(OuterChamferTime(d, c) * k));
    Text53.SetText(PlainText(InnerChamferTime(d, c) * k * 1.3));
    Reformat(Text52, "0.0");
    Reformat(Text53, "0.0");
}

// Gasket-ring groove in a face: every class from the unrounded time.
void TurningTimeCalculator::Command16_Click() {
    if (!CheckNumbers({{&Text47, kNoParam}, {&Text70, kNoParam2}, {&Text71, kNoParam2}})) return;
    double T0 = FaceRingGrooveTime(Number(Text47), Number(Text70), Number(Text71));
    double T5 = T0 * FaceGrooveLatheFactor(LatheSize()) * MaterialFactor() * BatchFactor() * LatheTypeFactor() *
                AdjustmentFactor();
    Text48.SetText(Format(T5, "0.0"));
    Text80.SetText(Format(T5 * 1.25, "0.0"));
    Text81.SetText(Format(T5 * 1.5, "0.0"));
    Text82.SetText(Format(T5 * 1.75, "0.0"));
    Text14.SetText(Format(T5 * 2, "0.0"));
}

// Drilling on the lathe, × 1.2 from the box's text.
void TurningTimeCalculator::Command15_Click() {
    if (!CheckNumbers({{&Text39, kNoParam}, {&Text46, kNoParam2}})) return;
    double T = DrillingTimeFormula::Lathe(Number(Text46), Number(Text39));
    Text42.SetText(PlainText(T * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor() * AdjustmentFactor()));
    Text42.SetText(Format(Number(Text42) * 1.2, "0.0"));
}

// Straight groove in a face.
void TurningTimeCalculator::Command17_Click() {
    if (!CheckNumbers({{&Text56, kNoParam}, {&Text58, kNoParam2}, {&Text57, kNoParam2}})) return;
    double T0 = FaceStraightGrooveTime(Number(Text56), Number(Text58), Number(Text57));
    double T5 = T0 * FaceGrooveLatheFactor(LatheSize()) * MaterialFactor() * BatchFactor() * LatheTypeFactor() *
                AdjustmentFactor();
    WriteFinishClasses(T5, Text3, {{&Text54, 1.25}, {&Text49, 1.5}});
}

// Straight groove in an outside diameter.
void TurningTimeCalculator::Command19_Click() {
    double T0 = OutsideGrooveTime(Number(Text64), Number(Text67), Number(Text68));
    double T5 = T0 * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor() * LatheTypeFactor() *
                AdjustmentFactor();
    WriteFinishClasses(T5, Text74, {{&Text69, 1.25}, {&Text72, 1.5}});
}

}  // namespace qv
