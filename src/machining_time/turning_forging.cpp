/*
 * Adds the blank-type pages to the shared turning calculator. DesignBlankType puts the outside,
 * face and bore frames and a notes frame on pages 1 to 3 and binds their buttons. Each button
 * checks its inputs, and WritePassCount fills its count box from the pass-count table chosen by
 * the blank type. The handler then reads that box back and multiplies it by one pass's time. It
 * adds 0.3 min and scales the sum by lathe size, material, batch and adjustment.
 */
#include "machining_time/turning_forging.h"

#include <optional>
#include <string>

#include "common/number_text.h"
#include "forms/box_text.h"

namespace qv {

using namespace turning;

namespace {
// Colour of the total-time boxes, which set them apart from the pass counts.
constexpr Rgb kMainResultText = colors::DarkBlue;
// Used both when a blank size is missing and when the pass table has no count for the size given.
constexpr const char* kNoBlankDiameter = "请输入“工件毛坯直径”";
constexpr const char* kNoBlankLength = "请输入“工件毛坯长度”";
}  // namespace

void TurningForgingCalculator::DesignBlankType() {
    OnPage(Frame4, 1, 510, 450, 6585, 765).Caption("粗车毛坯外圆--根据毛坯直径和长度本软件自动决定走刀次数");
    Caption(Frame4, "图纸直径", 660, 730, 460, 420);
    Input(D6, Frame4, 1140, 780, 675, 315);
    Caption(Frame4, "车削长度", 1900, 730, 460, 420);
    Input(L6, Frame4, 2400, 780, 675, 315);
    Caption(Frame4, "自动显示走刀次数", 3160, 730, 870, 420);
    Result(N, Frame4, 4050, 780, 675, 315);
    Caption(Frame4, "总工时", 4790, 730, 470, 420);
    Result(Text5, Frame4, 5280, 780, 765, 315).Fore(kMainResultText);
    InFrame(Command3, Frame4, 6270, 750, 615, 315).Caption("计算");

    OnPage(Frame23, 2, 510, 810, 6465, 1365).Caption("粗车毛坯端面--根据毛坯直径和长度本软件自动决定走刀次数");
    Caption(Frame23, "图纸直径", 960, 1260, 880, 240).Alignment(Align::Right);
    Input(D7, Frame23, 1860, 1230, 675, 315);
    // The caption tells the user to enter (D-d)/2 as the facing length in L7.
    Caption(Frame23, "长度取(D-d)/2.d为车刀在车端面结束时的直径.", 2640, 1140, 2340, 480);
    Input(L7, Frame23, 5010, 1200, 675, 315);
    Caption(Frame23, "自动显示走刀次数", 1620, 1740, 1540, 240).Alignment(Align::Right);
    Result(NN, Frame23, 3180, 1710, 675, 315);
    Caption(Frame23, "总工时", 4020, 1740, 720, 240).Alignment(Align::Right);
    Result(Text16, Frame23, 4770, 1710, 765, 315).Fore(kMainResultText);
    InFrame(Command6, Frame23, 5970, 1410, 735, 345).Caption("计算");

    OnPage(Frame27, 2, 510, 4440, 6465, 1635);
    InFrame(Label12[0], Frame27, 900, 4860, 4485, 315).Caption("1、车端面单边吃刀深取车外圆的2/3进行计算.");
    InFrame(Label12[1], Frame27, 900, 5370, 2715, 225).Caption("2、车反端面、内端面K=1.25");

    // Only the wording of the bore frame's caption depends on the blank type.
    std::string own = Blank() == BlankType::FreeForging ? "锻件自带的内孔" : "工件自带的内孔";
    OnPage(Frame24, 3, 390, 660, 6585, 765).Caption("粗车毛坯内孔(" + own + ")--根据毛坯内孔直径和长度本软件自动走刀次数");
    Caption(Frame24, "图纸直径", 540, 940, 460, 420);
    Input(D8, Frame24, 1020, 990, 675, 315);
    Caption(Frame24, "车削长度", 1780, 940, 460, 420);
    Input(L8, Frame24, 2280, 990, 675, 315);
    Caption(Frame24, "自动显示走刀次数", 3040, 940, 870, 420);
    Result(NNN, Frame24, 3930, 990, 675, 315);
    Caption(Frame24, "总工时", 4670, 940, 470, 420);
    Result(Text20, Frame24, 5160, 990, 765, 315).Fore(kMainResultText);
    InFrame(Command7, Frame24, 6150, 960, 615, 315).Caption("计算");

    Bind(Command3, [this] { Command3_Click(); });
    Bind(Command6, [this] { Command6_Click(); });
    Bind(Command7, [this] { Command7_Click(); });
}

PassCounts TurningForgingCalculator::Counts() const {
    // Free forgings use their own pass-count table; castings and die forgings share the other.
    return Blank() == BlankType::FreeForging ? PassCounts::FreeForging : PassCounts::CastingDieForging;
}

// A free forging adds 10 to each turned length: L6 = 200 is timed as 210. Castings and die
// forgings add nothing.
double TurningForgingCalculator::Approach() const { return Blank() == BlankType::FreeForging ? 10 : 0; }

void TurningForgingCalculator::WritePassCount(TextBox& count, double d, double l) {
    std::optional<int> passes = PassCountTable(Counts(), d, l);
    // The message names the fault: a diameter of 0 or less names the diameter, anything else the
    // length.
    if (!passes) Refuse(d <= 0 ? kNoBlankDiameter : kNoBlankLength);
    // Callers read the count back from this box with Number, so the box carries it to the time
    // formula.
    count.SetText(PlainText(*passes));
}

// Rough turning of the blank's outside: the counted passes over the turned length, scaled by the
// workpiece's slenderness, plus 0.3 min, then lathe size, material, batch and adjustment.
void TurningForgingCalculator::Command3_Click() {
    // The part's own D and L are checked too, because the slenderness factor uses L / D.
    if (!CheckNumbers({{&D, kNoD}, {&L, kNoL}, {&D6, kNoBlankDiameter}, {&L6, kNoBlankLength}})) return;
    double k = TurningSlendernessFactor(Number(L) / Number(D));
    double d = Number(D6);
    double l = Number(L6);
    WritePassCount(N, d, l);
    double t = TurningPassTime(l + Approach(), d);
    double n = Number(N);
    // With n = 2, t = 1.5 and k = 1, T = 0.3 + 3 = 3.3; the 0.3 is scaled by the factors that
    // follow.
    double T = 0.3 + k * (n * t);
    T = T * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor();
    Text5.SetText(PlainText(T * AdjustmentFactor()));
    Reformat(Text5, "0.0");
}

// Rough facing of the blank: the passes counted from the diameter and the travel to the centre,
// over the facing length, plus 0.3 min.
void TurningForgingCalculator::Command6_Click() {
    if (!CheckNumbers({{&D7, kNoBlankDiameter}, {&L7, kNoBlankLength}})) return;
    double d = Number(D7);
    // The count uses half the diameter, the travel from rim to centre: d = 100 is counted as
    // length 50.
    WritePassCount(NN, d, d / 2);
    // The time uses the entered facing length plus the approach, and it has no slenderness factor,
    // unlike the outside.
    double t = TurningPassTime(Number(L7) + Approach(), d);
    double T = Number(NN) * t + 0.3;
    T = T * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor();
    Text16.SetText(PlainText(T * AdjustmentFactor()));
    Reformat(Text16, "0.0");
}

// Rough boring of the blank's own bore: the counted boring passes with the three boring factors,
// plus 0.3 min.
void TurningForgingCalculator::Command7_Click() {
    if (!CheckNumbers({{&D8, kNoBlankDiameter}, {&L8, kNoBlankLength}})) return;
    double d = Number(D8);
    double l = Number(L8);
    WritePassCount(NNN, d, l);
    // The boring time uses the bore length without the approach.
    double T = BoringPassTime(l, d) * Number(NNN) + 0.3;
    T = T * LatheSizeFactor(LatheSize()) * MaterialFactor() * BatchFactor();
    Text20.SetText(PlainText(T * AdjustmentFactor()));
    Reformat(Text20, "0.0");
}

}  // namespace qv
