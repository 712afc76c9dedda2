/*
 * Computes external-thread values for positions e, f, g and h: the fundamental deviation es, the
 * major-diameter tolerance Td and the pitch-diameter tolerance Td2, plus ring-gauge tolerance
 * bands, gauge reductions and ring-gauge blanks. The formulas give negative values, and a table
 * row at the exact pitch replaces them (for Td2, a row at the step of d as well). Only the es and
 * Td2 formula values pass through Format with "0.000" and StrictNumber before they are returned.
 * DiameterStepMean maps a diameter to the geometric mean of its step, and
 * FundamentalDeviationFixed also serves the internal-thread G deviation.
 */
#include "engineering/metric_thread_tables.h"

#include <cmath>
#include <limits>

#include "common/number_text.h"

namespace qv::metric {

namespace {

// Infinite end for the blank-table pitch ranges that have no lower or upper limit.
constexpr double kOpen = std::numeric_limits<double>::infinity();

// d ≤ 1.4 takes the first mean whatever its lower value; above 355 there is no mean.
struct StepMean {
    // Upper end of the step, included; the lower end is the previous entry's upTo.
    double upTo;
    double mean;
};
// GB/T 197 geometric means of the nominal-diameter steps, mm.
constexpr std::array<StepMean, 9> kStepMeans{{
    {1.4, 1.177}, {2.8, 1.98}, {5.6, 3.96}, {11.2, 7.92}, {22.4, 15.839},
    {45, 31.749}, {90, 63.64}, {180, 127.279}, {355, 252.784},
}};

// Index of grade 3 to 8 in a column array that starts at grade `first`.
std::size_t Column(int grade, int first) { return static_cast<std::size_t>(grade - first); }

}  // namespace

std::optional<Position> PositionFromText(std::string_view text) {
    // Only these four lowercase letters match; any other text, including uppercase, gives nothing.
    if (text == "e") return Position::e;
    if (text == "f") return Position::f;
    if (text == "g") return Position::g;
    if (text == "h") return Position::h;
    return std::nullopt;
}

// Returns the mean of the step that holds d: d 10 lies over 5.6 up to 11.2 and gives 7.92, and d
// 1.4 itself gives 1.177.
double DiameterStepMean(double d) {
    if (d <= kStepMeans[0].upTo) return kStepMeans[0].mean;
    for (std::size_t i = 1; i < kStepMeans.size(); ++i)
        if (kStepMeans[i - 1].upTo < d && d <= kStepMeans[i].upTo) return kStepMeans[i].mean;
    // Above 355 the diameter itself comes back, so a formula given this as Dm works with d.
    return d;
}

// ---- es

double FundamentalDeviationFormula(Position position, double P) {
    switch (position) {
    // g at P 1 gives −(15 + 11) / 1000 = −0.026; h breaks out of the switch to 0.
    case Position::e: return -(50 + 11 * P) / 1000;
    case Position::f: return -(30 + 11 * P) / 1000;
    case Position::g: return -(15 + 11 * P) / 1000;
    case Position::h: break;
    }
    return 0;
}

std::optional<double> FundamentalDeviationFixed(Position position, double P) {
    for (const FundamentalDeviationRow& row : FundamentalDeviationTable) {
        // Matches on the exact pitch, and the first matching row answers. h gives nothing even on
        // a match, so FundamentalDeviation tests h before calling this.
        if (row.pitch != P) continue;
        switch (position) {
        case Position::e: return row.e;
        case Position::f: return row.f;
        case Position::g: return row.g;
        case Position::h: return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FundamentalDeviationReject(Position position, double P) {
    // Only e below 0.5 and f below 0.35 are refused; g and h have no pitch limit here.
    if (position == Position::e && P < 0.5) return "螺距<0.5,基本偏差e级的螺纹无参数";
    if (position == Position::f && P < 0.35) return "螺距<0.35,基本偏差f级的螺纹无参数";
    return std::nullopt;
}

double FundamentalDeviation(Position position, double P) {
    // h returns 0 before the table is consulted, since the table yields no h value.
    if (position == Position::h) return 0;
    if (std::optional<double> fixed = FundamentalDeviationFixed(position, P)) return *fixed;
    // Only the formula value goes through Format with "0.000" and StrictNumber; a table value is
    // returned as stored.
    return StrictNumber(Format(FundamentalDeviationFormula(position, P), "0.000"));
}

// ---- Td

double MajorDiameterToleranceFormula(int grade, double P) {
    // Grades 4 and below take −0.63, grades 5 to 7 take −1, and grade 8 and above take −1.6; the
    // sign makes Td negative.
    double k = grade <= 4 ? -0.63 : grade <= 7 ? -1 : -1.6;
    // X is P^(2/3). Grade 6, P 1: (180 × 1 − 3.15 / 1) × −1 / 1000 = −0.17685, left unrounded.
    double cubeRoot = std::exp(std::log(P) / 3);
    double X = cubeRoot * cubeRoot;
    return (180 * X - 3.15 / std::sqrt(P)) * k / 1000;
}

std::optional<double> MajorDiameterTolerance(int grade, double P) {
    double Td = MajorDiameterToleranceFormula(grade, P);
    for (const MajorDiameterToleranceRow& row : MajorDiameterToleranceTable) {
        if (row.pitch != P) continue;
        // A matching pitch returns its column even when that column is empty, so grade 8 at the
        // finest pitches gets nothing rather than the formula value; only a pitch with no row
        // returns Td.
        if (grade <= 4) return row.grades3and4;
        if (grade <= 7) return row.grades5to7;
        return row.grade8;  // nothing at the finest pitches: grade 8 does not cover them
    }
    return Td;
}

// ---- Td2

double PitchDiameterToleranceGradeConstant(int grade) {
    constexpr std::array<double, 6> kK2{45, 56.7, 72, 90, 112.5, 144};
    // Column 0 is grade 3; at() throws std::out_of_range for grades outside 3 to 8.
    return kK2.at(Column(grade, 3));
}

double PitchDiameterToleranceFormula(int grade, double P, double Dm) {
    double Y = std::exp(std::log(P) / 5);
    double Z = std::exp(std::log(Dm) / 10);
    // Grade 6, P 1, Dm 7.92: 90 × 1 × 1.2299 / 1000 ≈ 0.1107, which then passes through "0.000"
    // and is negated.
    double N = PitchDiameterToleranceGradeConstant(grade) * (Y * Y) * Z / 1000;
    return -StrictNumber(Format(N, "0.000"));
}

bool PitchDiameterToleranceRejects(int grade, double d, double P) {
    // Grade 7 is refused for d up to 2.8 below pitch 0.3, and grade 8 for d up to 11.2 at pitches
    // up to 0.775; other grades are never refused.
    if (grade == 7) return d <= 2.8 && P < 0.3;
    if (grade == 8) return d <= 11.2 && P <= 0.775;
    return false;
}

std::optional<double> PitchDiameterToleranceFixed(int grade, double d, double P) {
    for (const PitchDiameterToleranceRow& row : PitchDiameterToleranceTable)
        if (row.step.Contains(d) && row.pitch == P) return row.grades.at(Column(grade, 3));
    return std::nullopt;
}

std::optional<double> PitchDiameterTolerance(int grade, double d, double P, double Dm) {
    double Td2 = PitchDiameterToleranceFormula(grade, P, Dm);
    // Rejection is tested before the table, so a refused thread gets nothing even where a row
    // exists, and the formula value computed above goes unused.
    if (PitchDiameterToleranceRejects(grade, d, P)) return std::nullopt;
    if (std::optional<double> fixed = PitchDiameterToleranceFixed(grade, d, P)) return *fixed;
    return Td2;
}

// ---- ring gauges

std::optional<RingGaugeTolerances> RingGaugeTolerancesFor(double Td2) {
    const RingGaugeToleranceBand& first = MetricRingGaugeTolerances[0];
    // Bands hold positive from/to values while Td2 is negative, so the test is on magnitude. The
    // first band includes both of its ends; later bands take magnitudes over from up to to, so Td2
    // −0.111 fits the band with from < 0.111 ≤ to.
    if (-first.to <= Td2 && Td2 <= -first.from) return first.values;
    for (std::size_t i = 1; i < MetricRingGaugeTolerances.size(); ++i) {
        const RingGaugeToleranceBand& band = MetricRingGaugeTolerances[i];
        if (-band.to <= Td2 && Td2 < -band.from) return band.values;
    }
    return std::nullopt;
}

std::optional<double> GaugeReduction(Position position, int grade, double d, double P) {
    // Only positions g and h with grades 4 to 8 can have a reduction; e, f and other grades give
    // nothing rather than 0.
    if (position != Position::g && position != Position::h) return std::nullopt;
    if (grade < 4 || grade > 8) return std::nullopt;
    for (const GaugeReductionRow& row : GaugeReductionTable)
        if (row.step.Contains(d) && row.pitch == P) return row.grades.at(Column(grade, 4));
    return std::nullopt;
}

// ---- ring gauge blanks

namespace {
// d over `low` up to `high`.
constexpr Range Over(double low, double high) { return {low, false, high, true}; }
// P up to `high`; over `low` up to `high`; over `low` below `high`; from `low`; over `low`.
constexpr Range UpTo(double high) { return {-kOpen, false, high, true}; }
// Builds the same range as Over: low excluded, high included.
constexpr Range Between(double low, double high) { return {low, false, high, true}; }
constexpr Range Below(double low, double high) { return {low, false, high, false}; }
constexpr Range From(double low) { return {low, true, kOpen, false}; }
constexpr Range Above(double low) { return {low, false, kOpen, false}; }
}  // namespace

// GB/T 10920 thread ring gauge blanks: outer diameter, GO width, NOT-GO width, mm.
const std::array<RingGaugeBlankRow, 49> RingGaugeBlankTable{{
    {{1, true, 2.5, true}, UpTo(0.45), {22, 4, 4}},
    {Over(2.5, 5), UpTo(0.6), {22, 5, 5}},
    {Over(2.5, 5), Above(0.6), {22, 6, 5}},
    {Over(5, 10), UpTo(1), {32, 8, 5}},
    {Over(5, 10), Below(1, 1.5), {32, 12, 8}},
    {Over(10, 15), UpTo(1), {38, 8, 6}},
    {Over(10, 15), Between(1, 1.5), {38, 12, 8}},
    {Over(10, 15), From(1.5), {38, 16, 10}},
    {Over(15, 20), UpTo(1), {45, 8, 6}},
    {Over(15, 20), Between(1, 1.5), {45, 12, 8}},
    {Over(15, 20), Between(1.5, 2), {45, 16, 12}},
    {Over(15, 20), Above(2), {45, 20, 12}},
    {Over(20, 25), UpTo(1), {53, 8, 8}},
    {Over(20, 25), Between(1, 1.5), {53, 14, 8}},
    {Over(20, 25), Between(1.5, 2), {53, 16, 12}},
    {Over(20, 25), Above(2), {53, 24, 16}},
    {Over(25, 32), UpTo(1), {63, 8, 8}},
    {Over(25, 32), Between(1, 1.5), {63, 16, 8}},
    {Over(25, 32), Between(1.5, 2), {63, 16, 12}},
    {Over(25, 32), Between(2, 3), {63, 24, 18}},
    {Over(25, 32), Above(3), {63, 28, 24}},
    {Over(32, 40), UpTo(1), {71, 12, 8}},
    {Over(32, 40), Between(1, 1.5), {71, 16, 10}},
    {Over(32, 40), Between(1.5, 2), {71, 16, 12}},
    {Over(32, 40), Between(2, 3), {71, 24, 18}},
    {Over(32, 40), Between(3, 3.5), {71, 32, 18}},
    {Over(32, 40), Above(3.5), {71, 32, 24}},
    {Over(40, 50), UpTo(1.5), {85, 16, 10}},
    {Over(40, 50), Between(1.5, 2), {85, 16, 12}},
    {Over(40, 50), Between(2, 3), {85, 24, 18}},
    {Over(40, 50), Between(3, 4), {85, 32, 24}},
    {Over(40, 50), Above(4), {85, 40, 30}},
    {Over(50, 60), UpTo(2), {100, 16, 12}},
    {Over(50, 60), Between(2, 3), {100, 24, 18}},
    {Over(50, 60), Between(3, 4), {100, 32, 24}},
    {Over(50, 60), Between(4, 5), {100, 45, 30}},
    {Over(50, 60), Above(5), {100, 45, 32}},
    {Over(60, 70), UpTo(2), {112, 16, 12}},
    {Over(60, 70), Between(2, 3), {112, 24, 18}},
    {Over(60, 70), Between(3, 4), {112, 32, 24}},
    {Over(60, 70), Above(4), {112, 50, 32}},
    {Over(70, 80), UpTo(2), {125, 16, 12}},
    {Over(70, 80), Between(2, 3), {125, 24, 18}},
    {Over(70, 80), Between(3, 4), {125, 32, 24}},
    {Over(70, 80), Above(4), {125, 50, 32}},
    {Over(80, 90), UpTo(2), {140, 16, 14}},
    {Over(80, 90), Between(2, 3), {140, 24, 18}},
    {Over(80, 90), Between(3, 4), {140, 32, 24}},
    {Over(80, 90), Above(4), {140, 50, 32}},
}};

std::optional<RingGaugeBlank> RingGaugeBlankFor(double d, double P) {
    std::optional<RingGaugeBlank> found;
    for (const RingGaugeBlankRow& row : RingGaugeBlankTable)
        if (row.diameter.Contains(d) && row.pitch.Contains(P)) found = row.blank;
    return found;
}

}  // namespace qv::metric
