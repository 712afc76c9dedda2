#pragma once
// ISO metric 60° thread (GB/T 197, GB/T 2516): the tolerance data of external threads and of the
// thread ring gauges that inspect them, as the metric thread window uses them.
//
// Conventions of every table here:
// - lengths in millimetres, double precision;
// - tolerances (Td, Td2) are negative: the distance of the lower deviation below the upper
//   deviation es, so es + Td and es + Td2 are lower deviations;
// - a pitch key matches only by exact numeric equality with the entered pitch (1.0 matches 1,
//   0.9 matches nothing);
// - a diameter step excludes its lower bound and includes its upper bound;
// - standard values replace the formula value where their key matches; where none matches, the
//   formula value stands.
// Windows that need other values (the trapezoidal, buttress or unified windows) keep their own
// tables; these are the metric thread's.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::metric {

// ---------------------------------------------------------------- tolerance classes

// Fundamental-deviation position of an external thread.
enum class Position { e, f, g, h };

// The fixed item lists of the tolerance drop-downs, compared with the drop-down's whole text
// exactly ("E", " g" or "6.0" match nothing).
namespace ToleranceClassLists {
inline constexpr std::array<const char*, 4> Positions{"e", "f", "g", "h"};
// "3" to "8": the external-thread page.
inline constexpr std::array<const char*, 6> ExternalGrades{"3", "4", "5", "6", "7", "8"};
// "3" to "9": the check-plug page, and the rolling-blank window.
inline constexpr std::array<const char*, 7> CheckPlugGrades{"3", "4", "5", "6", "7", "8", "9"};
// "4" to "8": the internal-thread page.
inline constexpr std::array<const char*, 5> InternalGrades{"4", "5", "6", "7", "8"};
}  // namespace ToleranceClassLists

// Items of a drop-down, as the window design takes them.
template <std::size_t N>
std::vector<std::string> ItemTexts(const std::array<const char*, N>& items) {
    return std::vector<std::string>(items.begin(), items.end());
}

// The position whose item text equals `text` exactly, or nothing.
std::optional<Position> PositionFromText(std::string_view text);

// The tolerance grade (3 to 9) whose item text in `items` equals `text` exactly, or nothing.
template <std::size_t N>
std::optional<int> GradeFromText(std::string_view text, const std::array<const char*, N>& items) {
    for (const char* item : items)
        if (text == item) return item[0] - '0';
    return std::nullopt;
}

// ---------------------------------------------------------------- pitches and diameters

// GB/T 193 standard pitches, mm: the keys of the tolerance tables.
inline constexpr std::array<double, 25> StandardPitchList{
    0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.75, 0.8, 1, 1.25,
    1.5, 1.75, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 8};

// A nominal-diameter step: over `over` mm, up to and including `upTo` mm.
struct DiameterStep {
    double over;
    double upTo;
    constexpr bool Contains(double d) const { return over < d && d <= upTo; }
};

// GB/T 197 nominal-diameter steps, mm, that key the standard tolerance and reduction rows.
// The first step begins above 0.99; nothing below it or above 355 has a row.
inline constexpr std::array<DiameterStep, 9> DiameterSteps{{
    {0.99, 1.4}, {1.4, 2.8}, {2.8, 5.6}, {5.6, 11.2}, {11.2, 22.4},
    {22.4, 45}, {45, 90}, {90, 180}, {180, 355},
}};

// The diameter the tolerance formulas use in place of d: the geometric mean of the bounds of
// d's step, rounded as the standard lists it. Every d up to 1.4 (also 0 or below) takes the first
// step's 1.177; above 355 the diameter itself. A window that holds it in single precision rounds
// this value to float.
double DiameterStepMean(double d);

// ---------------------------------------------------------------- fundamental deviation es

// GB/T 197 upper deviation es of an external thread by pitch, mm; {} : no standard value, the
// formula applies (position h is always 0 and has no column).
struct FundamentalDeviationRow {
    double pitch;
    std::optional<double> e, f, g;
};
inline constexpr std::array<FundamentalDeviationRow, 25> FundamentalDeviationTable{{
    {0.2, {}, {}, -0.017},
    {0.25, {}, {}, -0.018},
    {0.3, {}, {}, -0.018},
    {0.35, {}, -0.034, -0.019},
    {0.4, {}, -0.034, -0.019},
    {0.45, {}, -0.035, -0.02},
    {0.5, -0.05, -0.036, -0.02},
    {0.6, -0.053, -0.036, -0.021},
    {0.7, -0.056, -0.038, -0.022},
    {0.75, -0.056, -0.038, -0.022},
    {0.8, -0.06, -0.038, -0.024},
    {1, -0.06, -0.04, -0.026},
    {1.25, -0.063, -0.042, -0.028},
    {1.5, -0.067, -0.045, -0.032},
    {1.75, -0.071, -0.048, -0.034},
    {2, -0.071, -0.052, -0.038},
    {2.5, -0.08, -0.058, -0.042},
    {3, -0.085, -0.063, -0.048},
    {3.5, -0.09, -0.07, -0.053},
    {4, -0.095, -0.075, -0.06},
    {4.5, -0.1, -0.08, -0.063},
    {5, -0.106, -0.085, -0.071},
    {5.5, -0.112, -0.09, -0.075},
    {6, -0.118, -0.095, -0.08},
    {8, -0.14, -0.118, -0.1},
}};

// es by the ISO formula, unrounded: e −(50 + 11 P)/1000, f −(30 + 11 P)/1000, g −(15 + 11 P)/1000,
// h 0. The windows round it to three decimals with the pattern "0.000".
double FundamentalDeviationFormula(Position position, double P);

// The standard value of the row whose pitch equals P, for e, f and g; nothing for h or no row.
std::optional<double> FundamentalDeviationFixed(Position position, double P);

// Positions e and f have no values for fine pitches: e below 0.5 mm, f below 0.35 mm. The
// message a window shows then and ends its calculation; nothing for a pitch that has values.
std::optional<std::string> FundamentalDeviationReject(Position position, double P);

// es as a number: the formula value rounded to three decimals through the pattern "0.000",
// replaced by the standard value of the pitch's row; 0 for h. (The caller tests the rejection
// first.)
double FundamentalDeviation(Position position, double P);

// ---------------------------------------------------------------- major-diameter tolerance Td

// GB/T 197 major-diameter tolerance Td of an external thread, mm, by pitch: grades 3 and 4 share
// the grade-4 column, grades 5, 6 and 7 the grade-6 column; grade 8 has no value ({}) for the
// ten finest pitches, where the window rejects the thread.
struct MajorDiameterToleranceRow {
    double pitch;
    double grades3and4;
    double grades5to7;
    std::optional<double> grade8;
};
inline constexpr std::array<MajorDiameterToleranceRow, 25> MajorDiameterToleranceTable{{
    {0.2, -0.036, -0.056, {}},
    {0.25, -0.042, -0.067, {}},
    {0.3, -0.048, -0.075, {}},
    {0.35, -0.053, -0.085, {}},
    {0.4, -0.06, -0.095, {}},
    {0.45, -0.063, -0.1, {}},
    {0.5, -0.067, -0.106, {}},
    {0.6, -0.08, -0.125, {}},
    {0.7, -0.09, -0.14, {}},
    {0.75, -0.09, -0.14, {}},
    {0.8, -0.095, -0.15, -0.236},
    {1, -0.112, -0.18, -0.28},
    {1.25, -0.132, -0.212, -0.335},
    {1.5, -0.15, -0.236, -0.375},
    {1.75, -0.17, -0.265, -0.425},
    {2, -0.18, -0.28, -0.45},
    {2.5, -0.212, -0.335, -0.53},
    {3, -0.236, -0.375, -0.6},
    {3.5, -0.265, -0.425, -0.67},
    {4, -0.3, -0.475, -0.75},
    {4.5, -0.315, -0.5, -0.8},
    {5, -0.335, -0.53, -0.85},
    {5.5, -0.355, -0.56, -0.9},
    {6, -0.375, -0.6, -0.95},
    {8, -0.45, -0.71, -1.18},
}};

// Td by the ISO formula, unrounded: (180 P^(2/3) − 3.15/√P) × k / 1000 with k = −0.63 (grades 3,
// 4), −1 (5 to 7), −1.6 (8); P^(2/3) is formed as the square of e^(ln P / 3). P must be above 0.
double MajorDiameterToleranceFormula(int grade, double P);

// Td for grade 3 to 8: the formula value, replaced by the row of the pitch; nothing where grade 8
// has no value (pitches 0.2 to 0.75: "螺纹无参数").
std::optional<double> MajorDiameterTolerance(int grade, double P);

// ---------------------------------------------------------------- pitch-diameter tolerance Td2

// GB/T 197 pitch-diameter tolerance Td2 of an external thread, mm, by the diameter step of the
// nominal diameter as typed and the pitch; columns grades 3 to 8; {} : no standard value (grades
// 7 and 8 reject those threads by their limits, see PitchDiameterToleranceReject).
struct PitchDiameterToleranceRow {
    DiameterStep step;
    double pitch;
    std::array<std::optional<double>, 6> grades;  // grades 3, 4, 5, 6, 7, 8
};
inline constexpr std::array<PitchDiameterToleranceRow, 47> PitchDiameterToleranceTable{{
    {{0.99, 1.4}, 0.2, {{-0.024, -0.03, -0.038, -0.048, {}, {}}}},
    {{0.99, 1.4}, 0.25, {{-0.026, -0.034, -0.042, -0.053, {}, {}}}},
    {{0.99, 1.4}, 0.3, {{-0.028, -0.036, -0.045, -0.056, {}, {}}}},
    {{1.4, 2.8}, 0.2, {{-0.025, -0.032, -0.04, -0.05, {}, {}}}},
    {{1.4, 2.8}, 0.25, {{-0.028, -0.036, -0.045, -0.056, {}, {}}}},
    {{1.4, 2.8}, 0.35, {{-0.032, -0.04, -0.05, -0.063, -0.08, {}}}},
    {{1.4, 2.8}, 0.4, {{-0.034, -0.042, -0.053, -0.067, -0.085, {}}}},
    {{1.4, 2.8}, 0.45, {{-0.036, -0.045, -0.056, -0.071, -0.09, {}}}},
    {{2.8, 5.6}, 0.35, {{-0.034, -0.042, -0.053, -0.067, -0.085, {}}}},
    {{2.8, 5.6}, 0.5, {{-0.038, -0.048, -0.06, -0.075, -0.095, {}}}},
    {{2.8, 5.6}, 0.6, {{-0.042, -0.053, -0.067, -0.085, -0.106, {}}}},
    {{2.8, 5.6}, 0.7, {{-0.045, -0.056, -0.071, -0.09, -0.112, {}}}},
    {{2.8, 5.6}, 0.75, {{-0.045, -0.056, -0.071, -0.09, -0.112, {}}}},
    {{2.8, 5.6}, 0.8, {{-0.048, -0.06, -0.075, -0.095, -0.118, -0.15}}},
    {{5.6, 11.2}, 0.75, {{-0.05, -0.063, -0.08, -0.1, -0.125, {}}}},
    {{5.6, 11.2}, 1, {{-0.056, -0.071, -0.09, -0.112, -0.14, -0.18}}},
    {{5.6, 11.2}, 1.25, {{-0.06, -0.075, -0.095, -0.118, -0.15, -0.19}}},
    {{5.6, 11.2}, 1.5, {{-0.067, -0.085, -0.106, -0.132, -0.17, -0.212}}},
    {{11.2, 22.4}, 1, {{-0.06, -0.075, -0.095, -0.118, -0.15, -0.212}}},
    {{11.2, 22.4}, 1.25, {{-0.067, -0.085, -0.106, -0.132, -0.17, -0.212}}},
    {{11.2, 22.4}, 1.5, {{-0.071, -0.09, -0.112, -0.14, -0.18, -0.224}}},
    {{11.2, 22.4}, 1.75, {{-0.075, -0.095, -0.118, -0.15, -0.19, -0.236}}},
    {{11.2, 22.4}, 2, {{-0.08, -0.1, -0.125, -0.16, -0.2, -0.25}}},
    {{11.2, 22.4}, 2.5, {{-0.085, -0.106, -0.132, -0.17, -0.212, -0.265}}},
    {{22.4, 45}, 1, {{-0.063, -0.08, -0.1, -0.125, -0.16, -0.2}}},
    {{22.4, 45}, 1.5, {{-0.075, -0.095, -0.118, -0.15, -0.19, -0.235}}},
    {{22.4, 45}, 2, {{-0.085, -0.106, -0.132, -0.17, -0.212, -0.265}}},
    {{22.4, 45}, 3, {{-0.1, -0.125, -0.16, -0.2, -0.25, -0.315}}},
    {{22.4, 45}, 3.5, {{-0.106, -0.132, -0.17, -0.212, -0.265, -0.335}}},
    {{22.4, 45}, 4, {{-0.112, -0.14, -0.18, -0.224, -0.28, -0.355}}},
    {{22.4, 45}, 4.5, {{-0.118, -0.15, -0.19, -0.236, -0.3, -0.375}}},
    {{45, 90}, 1.5, {{-0.08, -0.1, -0.125, -0.16, -0.2, -0.25}}},
    {{45, 90}, 2, {{-0.09, -0.112, -0.14, -0.18, -0.224, -0.28}}},
    {{45, 90}, 3, {{-0.106, -0.132, -0.17, -0.212, -0.265, -0.335}}},
    {{45, 90}, 4, {{-0.118, -0.15, -0.19, -0.236, -0.3, -0.375}}},
    {{45, 90}, 5, {{-0.125, -0.16, -0.2, -0.25, -0.315, -0.4}}},
    {{45, 90}, 5.5, {{-0.132, -0.17, -0.212, -0.265, -0.335, -0.425}}},
    {{45, 90}, 6, {{-0.14, -0.18, -0.224, -0.28, -0.355, -0.45}}},
    {{90, 180}, 2, {{-0.095, -0.118, -0.15, -0.19, -0.236, -0.3}}},
    {{90, 180}, 3, {{-0.112, -0.14, -0.18, -0.224, -0.28, -0.355}}},
    {{90, 180}, 4, {{-0.125, -0.16, -0.2, -0.25, -0.315, -0.4}}},
    {{90, 180}, 6, {{-0.15, -0.19, -0.236, -0.3, -0.375, -0.475}}},
    {{90, 180}, 8, {{-0.17, -0.212, -0.265, -0.335, -0.425, -0.53}}},
    {{180, 355}, 3, {{-0.125, -0.16, -0.2, -0.25, -0.315, -0.4}}},
    {{180, 355}, 4, {{-0.14, -0.18, -0.224, -0.28, -0.355, -0.45}}},
    {{180, 355}, 6, {{-0.16, -0.2, -0.25, -0.315, -0.4, -0.5}}},
    {{180, 355}, 8, {{-0.18, -0.224, -0.28, -0.355, -0.45, -0.56}}},
}};

// The constant K2 of grade 3 to 8: 90 × the grade factor 0.5, 0.63, 0.8, 1, 1.25, 1.6, that is
// 45, 56.7, 72, 90, 112.5, 144.
double PitchDiameterToleranceGradeConstant(int grade);

// Td2 by the ISO formula: K2 × P^0.4 × Dm^0.1 / 1000, with P^0.4 formed as the square of
// e^(ln P / 5) and Dm^0.1 as e^(ln Dm / 10), written with "0.000", read back and negated; so
// always whole thousandths. P and Dm must be above 0.
double PitchDiameterToleranceFormula(int grade, double P, double Dm);

// Grades 7 and 8 do not cover small threads with fine pitches: grade 7 with d ≤ 2.8 and P < 0.3,
// grade 8 with d ≤ 11.2 and P ≤ 0.775 ("螺纹无参数").
bool PitchDiameterToleranceRejects(int grade, double d, double P);

// The standard value of grade 3 to 8 for the step of d (as typed) and the exact pitch, if any.
std::optional<double> PitchDiameterToleranceFixed(int grade, double d, double P);

// Td2 for grade 3 to 8: the formula value with Dm, rejected by the grade limits (nothing), else
// replaced by the standard value of d and P.
std::optional<double> PitchDiameterTolerance(int grade, double d, double P, double Dm);

// ---------------------------------------------------------------- thread ring gauges

// The seven thread-gauge values of one tolerance band (GB/T 3934), mm.
struct RingGaugeTolerances {
    double TR;   // pitch-diameter tolerance of the ring gauges (and of their minor diameter)
    double TPL;  // how far the rings' minimum major diameter lies above the thread's largest
    double TCP;  // pitch-diameter tolerance of the check plugs
    double X;    // offset of the check plugs TT and ZT
    double ZR;   // the GO ring's pitch-diameter zone centre below the thread's largest pitch diameter
    double WGO;  // wear allowance of the GO ring's pitch diameter
    double WNG;  // wear allowance of the NOT-GO ring's pitch diameter
};

// A band of the magnitude of Td2: over `from` up to and including `to` (the first band also
// includes its `from`).
struct RingGaugeToleranceBand {
    double from;
    double to;
    RingGaugeTolerances values;
};

// GB/T 3934 thread ring gauge and check plug tolerances by the magnitude of Td2, mm.
inline constexpr std::array<RingGaugeToleranceBand, 7> MetricRingGaugeTolerances{{
    //  |Td2|          TR     TPL    TCP    X      ZR      WGO     WNG
    {0.024, 0.05, {0.008, 0.006, 0.006, 0.010, -0.004, 0.010, 0.007}},
    {0.05, 0.08, {0.010, 0.007, 0.007, 0.012, -0.002, 0.012, 0.009}},
    {0.08, 0.125, {0.014, 0.009, 0.008, 0.015, 0.002, 0.016, 0.012}},
    {0.125, 0.2, {0.018, 0.011, 0.009, 0.018, 0.008, 0.021, 0.015}},
    {0.2, 0.315, {0.023, 0.014, 0.012, 0.022, 0.012, 0.0255, 0.0195}},
    {0.315, 0.5, {0.030, 0.018, 0.015, 0.027, 0.020, 0.033, 0.025}},
    {0.5, 0.8, {0.038, 0.022, 0.018, 0.033, 0.028, 0.041, 0.031}},
}};

// The values of the band in which the (negative) Td2 lies: band 1 is −0.05 ≤ Td2 ≤ −0.024, the
// others −to ≤ Td2 < −from. Nothing outside every band (the window then counts each value as 0).
std::optional<RingGaugeTolerances> RingGaugeTolerancesFor(double Td2);

// GB/T 3934 reduction of the NOT-GO ring gauge's minimum major diameter, mm, for positions g and
// h (the same values); columns grades 4 to 8, {} : no reduction. Positions e and f and grade 3 have
// none.
struct GaugeReductionRow {
    DiameterStep step;
    double pitch;
    std::array<std::optional<double>, 5> grades;  // grades 4, 5, 6, 7, 8
};
inline constexpr std::array<GaugeReductionRow, 17> GaugeReductionTable{{
    {{0.99, 1.4}, 0.2, {{0.001, 0.009, 0.019, {}, {}}}},
    {{0.99, 1.4}, 0.25, {{{}, 0.002, 0.016, {}, {}}}},
    {{0.99, 1.4}, 0.3, {{{}, {}, 0.008, {}, {}}}},
    {{1.4, 2.8}, 0.2, {{0.003, 0.011, 0.021, {}, {}}}},
    {{1.4, 2.8}, 0.25, {{{}, 0.005, 0.019, {}, {}}}},
    {{1.4, 2.8}, 0.35, {{{}, {}, 0.004, 0.021, {}}}},
    {{1.4, 2.8}, 0.4, {{{}, {}, {}, 0.021, {}}}},
    {{1.4, 2.8}, 0.45, {{{}, {}, {}, 0.016, {}}}},
    {{2.8, 5.6}, 0.35, {{{}, {}, 0.008, 0.032, {}}}},
    {{2.8, 5.6}, 0.5, {{{}, {}, {}, 0.010, {}}}},
    {{2.8, 5.6}, 0.8, {{{}, {}, {}, {}, 0.006}}},
    {{5.6, 11.2}, 0.5, {{{}, {}, {}, 0.021, {}}}},
    {{11.2, 22.4}, 0.5, {{{}, {}, 0.005, {}, {}}}},
    {{11.2, 22.4}, 1.25, {{{}, {}, {}, {}, 0.002}}},
    {{22.4, 45}, 0.5, {{{}, {}, {}, 0.007, {}}}},
    {{22.4, 45}, 1, {{{}, {}, {}, {}, 0.012}}},
    {{45, 90}, 1, {{{}, {}, {}, {}, 0.044}}},
}};

// The reduction for the position, grade, step of d and exact pitch; nothing where there is none.
std::optional<double> GaugeReduction(Position position, int grade, double d, double P);

// ---------------------------------------------------------------- ring gauge blanks

// A range of a value: `low` to `high`, each bound included or not; an open end is infinite.
struct Range {
    double low;
    bool lowIncluded;
    double high;
    bool highIncluded;
    constexpr bool Contains(double v) const {
        return (lowIncluded ? low <= v : low < v) && (highIncluded ? v <= high : v < high);
    }
};

// Outer diameter and widths of a thread ring gauge blank, whole millimetres.
struct RingGaugeBlank {
    int outerDiameter;
    int goWidth;     // axial length of the GO ring
    int notGoWidth;  // axial length of the NOT-GO ring
};

struct RingGaugeBlankRow {
    Range diameter;  // nominal diameter d
    Range pitch;     // pitch P
    RingGaugeBlank blank;
};

// GB/T 10920 thread ring gauge blanks, mm: 49 rows in 13 diameter ranges (d from 1 to 90).
// Rows may overlap (10 < d ≤ 15 at P 1.5): the later row counts.
extern const std::array<RingGaugeBlankRow, 49> RingGaugeBlankTable;

// The blank of the last row that holds d and P; nothing where no row does (the window then
// keeps what its blank boxes show).
std::optional<RingGaugeBlank> RingGaugeBlankFor(double d, double P);

}  // namespace qv::metric
