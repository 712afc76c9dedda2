#pragma once
// Metric trapezoidal thread, 30° profile (GB/T 5796), with the thread gauges that inspect it
// (GB/T 8124): the tolerance data of the trapezoidal thread window, external and internal.
//
// Conventions of every table here:
// - lengths in millimetres;
// - external tolerances (Td, Td2) and deviations are negative, the distance of the lower deviation
//   below the upper one; internal tolerances (TD1, TD2) are positive;
// - a pitch key matches only by exact numeric equality with the entered pitch (8.0 matches 8,
//   8.5 matches nothing);
// - a diameter step excludes its lower bound and includes its upper bound, tested on the nominal
//   diameter as typed;
// - a standard value replaces the formula value where its key matches; where none matches, the
//   formula value stands.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engineering/metric_thread_tables.h"

namespace qv::trapezoidal {

// ---------------------------------------------------------------- shared by both threads

// The diameter the tolerance formulas use in place of d: the mean of d's step, held in single
// precision. Every d up to 11.2 (also 0 or below) takes 7.91959; above 355 the diameter itself,
// rounded to single precision (a diameter beyond single precision overflows).
float DiameterStepMean(double d);

// Multi-start threads widen the pitch-diameter tolerance: by the exact text of the starts
// drop-down "1" to "5" the factors 1, 1.12, 1.25, 1.4, 1.6; any other text has none.
std::optional<double> StartCountFactor(std::string_view startsText);
// The number of starts of that text, 1 to 5; nothing for any other text.
std::optional<int> StartCount(std::string_view startsText);

// Crest clearance ac of the profile by pitch: 0.15 below 1.75, 0.25 below 5.5, 0.5 below 13,
// 1 from 13 on (each bound belongs to the higher value).
double CrestClearance(double P);

// ---------------------------------------------------------------- external thread

// Tolerance classes of an external thread: position h, e or c with grade 7 or 8.
enum class ExternalClass { h7, e7, e8, c8 };

// Pitch-diameter tolerance class factor (1.25 for grade 7, 1.6 for grade 8) and the factor of
// the minor diameter's lower deviation, 1.25 times it (1.5625, 2).
double ExternalClassFactor(ExternalClass c);
double ExternalMinorFactor(ExternalClass c);

// The grade-4 pitch-diameter tolerance of the formula, −90 P^0.4 ag^0.1 µm in mm, times the
// start factor k: ((e^(ln P / 5))^2 × −90 × e^(ln ag / 10) × 0.001) × k, left to right.
// P must be above 0.
double ExternalBaseTolerance(double P, float ag, double k);

// Upper deviation es of the pitch diameter, positions e and c, mm, by exact pitch.
struct DeviationRow {
    double pitch;
    double e, c;
};
inline constexpr std::array<DeviationRow, 22> TrapezoidalDeviationTable{{
    {1.5, -0.067, -0.14},
    {2, -0.071, -0.15},
    {3, -0.085, -0.17},
    {4, -0.095, -0.19},
    {5, -0.106, -0.212},
    {6, -0.118, -0.236},
    {7, -0.125, -0.25},
    {8, -0.132, -0.265},
    {9, -0.14, -0.28},
    {10, -0.15, -0.3},
    {12, -0.16, -0.335},
    {14, -0.18, -0.355},
    {16, -0.19, -0.375},
    {18, -0.2, -0.4},
    {20, -0.212, -0.425},
    {22, -0.224, -0.45},
    {24, -0.236, -0.475},
    {28, -0.25, -0.5},
    {32, -0.265, -0.53},
    {36, -0.28, -0.56},
    {40, -0.3, -0.6},
    {44, -0.315, -0.63},
}};

// es by the formulas, unrounded: position e −(P × 11 + 50) × 0.001 up to P 3, √P × −47.49 × 0.001
// above; position c −(P × 11 + 125) × 0.001 up to P 2, √P × −94.12 × 0.001 − 0.005 above.
double DeviationFormulaE(double P);
double DeviationFormulaC(double P);
// The standard es of the pitch's row, or nothing.
std::optional<double> DeviationRowE(double P);
std::optional<double> DeviationRowC(double P);

// Major-diameter tolerance Td, grade 4, as the lower deviation −Td, mm.
struct MajorToleranceRow {
    double pitch;
    double lower;
};
inline constexpr std::array<MajorToleranceRow, 22> MajorDiameterToleranceTable{{
    {1.5, -0.15}, {2, -0.18},   {3, -0.236}, {4, -0.3},   {5, -0.335}, {6, -0.375},
    {7, -0.425},  {8, -0.45},   {9, -0.5},   {10, -0.53}, {12, -0.6},  {14, -0.67},
    {16, -0.71},  {18, -0.8},   {20, -0.85}, {22, -0.9},  {24, -0.95}, {28, -1.06},
    {32, -1.12},  {36, -1.25},  {40, -1.32}, {44, -1.4},
}};
// Td by the formula, a positive magnitude: (e^(ln(P × P) / 3) × 180 − 3.15 / √P) × 0.63 / 1000.
double MajorToleranceFormula(double P);
// −Td of the pitch's row, or nothing.
std::optional<double> MajorToleranceRowValue(double P);

// ---------------------------------------------------------------- pitch-diameter tolerance rows

// Pitch-diameter tolerances by nominal-diameter step and pitch, one-start values: Td2 of the
// external grades 7 (7h, 7e) and 8 (8e, 8c), the minor diameter's lower deviation of each
// external class (es + 1.25 Td2, as the standard lists it), and TD2 of the internal classes.
struct PitchToleranceRow {
    metric::DiameterStep step;
    double pitch;
    double grade7, grade8;               // external Td2, negative
    std::array<double, 4> minorLower;    // 7h, 7e, 8e, 8c
    std::array<double, 3> internal;      // 7H, 8H, 9H, positive
};
// GB/T 5796.4 pitch-diameter tolerances, mm.
inline constexpr std::array<PitchToleranceRow, 45> TrapezoidalPitchToleranceTable{{
    {{5.6, 11.2}, 1.5, -0.17, -0.212, {-0.212, -0.279, -0.332, -0.405}, {0.224, 0.28, 0.355}},
    {{5.6, 11.2}, 2, -0.19, -0.236, {-0.238, -0.309, -0.366, -0.445}, {0.25, 0.315, 0.4}},
    {{5.6, 11.2}, 3, -0.212, -0.265, {-0.265, -0.35, -0.416, -0.501}, {0.28, 0.355, 0.45}},
    {{11.2, 22.4}, 2, -0.2, -0.25, {-0.25, -0.321, -0.383, -0.462}, {0.265, 0.335, 0.425}},
    {{11.2, 22.4}, 3, -0.224, -0.28, {-0.28, -0.365, -0.435, -0.52}, {0.3, 0.375, 0.475}},
    {{11.2, 22.4}, 4, -0.265, -0.335, {-0.331, -0.426, -0.514, -0.609}, {0.355, 0.45, 0.56}},
    {{11.2, 22.4}, 5, -0.28, -0.355, {-0.35, -0.456, -0.55, -0.656}, {0.375, 0.475, 0.6}},
    {{11.2, 22.4}, 8, -0.355, -0.45, {-0.444, -0.576, -0.695, -0.828}, {0.475, 0.6, 0.75}},
    {{22.4, 45}, 3, -0.25, -0.315, {-0.312, -0.397, -0.479, -0.564}, {0.335, 0.425, 0.53}},
    {{22.4, 45}, 5, -0.3, -0.375, {-0.375, -0.481, -0.575, -0.681}, {0.4, 0.5, 0.63}},
    {{22.4, 45}, 6, -0.335, -0.425, {-0.419, -0.537, -0.649, -0.767}, {0.45, 0.56, 0.71}},
    {{22.4, 45}, 7, -0.355, -0.45, {-0.444, -0.569, -0.688, -0.813}, {0.475, 0.6, 0.75}},
    {{22.4, 45}, 8, -0.375, -0.475, {-0.469, -0.601, -0.726, -0.859}, {0.5, 0.63, 0.8}},
    {{22.4, 45}, 10, -0.4, -0.5, {-0.5, -0.65, -0.775, -0.925}, {0.53, 0.67, 0.85}},
    {{22.4, 45}, 12, -0.425, -0.53, {-0.531, -0.691, -0.823, -0.998}, {0.56, 0.71, 0.9}},
    {{45, 90}, 3, -0.265, -0.335, {-0.331, -0.416, -0.504, -0.589}, {0.355, 0.45, 0.56}},
    {{45, 90}, 4, -0.3, -0.375, {-0.375, -0.47, -0.564, -0.659}, {0.4, 0.5, 0.63}},
    {{45, 90}, 8, -0.4, -0.5, {-0.5, -0.632, -0.757, -0.89}, {0.53, 0.67, 0.85}},
    {{45, 90}, 9, -0.425, -0.53, {-0.531, -0.671, -0.803, -0.943}, {0.56, 0.71, 0.9}},
    {{45, 90}, 10, -0.425, -0.53, {-0.531, -0.681, -0.813, -0.963}, {0.56, 0.71, 0.9}},
    {{45, 90}, 12, -0.475, -0.6, {-0.594, -0.754, -0.91, -1.085}, {0.63, 0.8, 1}},
    {{45, 90}, 14, -0.5, -0.63, {-0.625, -0.805, -0.967, -1.142}, {0.67, 0.85, 1.06}},
    {{45, 90}, 16, -0.53, -0.67, {-0.662, -0.853, -1.028, -1.213}, {0.71, 0.9, 1.12}},
    {{45, 90}, 18, -0.56, -0.71, {-0.7, -0.9, -1.088, -1.288}, {0.75, 0.95, 1.18}},
    {{90, 180}, 4, -0.315, -0.4, {-0.394, -0.489, -0.595, -0.69}, {0.425, 0.53, 0.67}},
    {{90, 180}, 6, -0.375, -0.475, {-0.469, -0.587, -0.712, -0.83}, {0.5, 0.63, 0.8}},
    {{90, 180}, 8, -0.425, -0.53, {-0.531, -0.663, -0.795, -0.928}, {0.56, 0.71, 0.9}},
    {{90, 180}, 12, -0.5, -0.63, {-0.625, -0.785, -0.947, -1.122}, {0.67, 0.85, 1.06}},
    {{90, 180}, 14, -0.53, -0.67, {-0.662, -0.843, -1.018, -1.193}, {0.71, 0.9, 1.12}},
    {{90, 180}, 16, -0.56, -0.71, {-0.7, -0.89, -1.078, -1.263}, {0.75, 0.95, 1.18}},
    {{90, 180}, 18, -0.6, -0.75, {-0.75, -0.95, -1.138, -1.338}, {0.8, 1, 1.25}},
    {{90, 180}, 20, -0.6, -0.75, {-0.75, -0.962, -1.15, -1.363}, {0.8, 1, 1.25}},
    {{90, 180}, 22, -0.63, -0.8, {-0.788, -1.011, -1.224, -1.45}, {0.85, 1.06, 1.32}},
    {{90, 180}, 24, -0.67, -0.85, {-0.838, -1.074, -1.299, -1.538}, {0.9, 1.12, 1.4}},
    {{90, 180}, 28, -0.71, -0.9, {-0.888, -1.138, -1.375, -1.625}, {0.95, 1.18, 1.5}},
    {{180, 355}, 8, -0.45, -0.56, {-0.562, -0.695, -0.832, -0.965}, {0.6, 0.75, 0.95}},
    {{180, 355}, 12, -0.53, -0.67, {-0.662, -0.823, -0.998, -1.173}, {0.71, 0.9, 1.12}},
    {{180, 355}, 18, -0.63, -0.8, {-0.788, -0.987, -1.2, -1.4}, {0.85, 1.06, 1.32}},
    {{180, 355}, 20, -0.67, -0.85, {-0.838, -1.05, -1.275, -1.488}, {0.9, 1.12, 1.4}},
    {{180, 355}, 22, -0.67, -0.85, {-0.838, -1.062, -1.287, -1.513}, {0.9, 1.12, 1.4}},
    {{180, 355}, 24, -0.71, -0.9, {-0.888, -1.124, -1.361, -1.6}, {0.95, 1.18, 1.5}},
    {{180, 355}, 32, -0.8, -1, {-1, -1.265, -1.515, -1.78}, {1.06, 1.32, 1.7}},
    {{180, 355}, 36, -0.85, -1.06, {-1.062, -1.343, -1.605, -1.885}, {1.12, 1.4, 1.8}},
    {{180, 355}, 40, -0.85, -1.06, {-1.062, -1.363, -1.625, -1.925}, {1.12, 1.4, 1.8}},
    {{180, 355}, 44, -0.9, -1.12, {-1.125, -1.44, -1.715, -2.03}, {1.25, 1.5, 1.9}},
}};

// The row of the diameter step of d and the exact pitch P, or nothing (d of 5.6 or less, above
// 355, or a pitch the step does not list).
const PitchToleranceRow* PitchToleranceRowFor(double d, double P);

// ---------------------------------------------------------------- thread ring gauges

// GB/T 8124 thread ring-gauge tolerances, mm: TR the gauge's pitch-diameter tolerance, WGO and
// WNG the wear allowances of the GO and NOT-GO rings, ZR the position of the GO ring's zone
// below the largest pitch diameter (its own column for class 7h).
struct RingGaugeTolerances {
    double TR, WGO, WNG, ZR;
};
// The band of Td2 (negative, single precision; each band includes its lower bound and excludes
// its upper one, compared in single precision), or nothing for Td2 ≥ 0 or below −2.4.
std::optional<RingGaugeTolerances> RingGaugeTolerancesFor(float Td2, ExternalClass c);

// ---------------------------------------------------------------- internal thread

// Tolerance classes of an internal thread: position H with grade 7, 8 or 9.
enum class InternalClass { H7, H8, H9 };

// Pitch-diameter tolerance class factor: 1.7, 2.12, 2.65.
double InternalClassFactor(InternalClass c);

// The base pitch-diameter tolerance of the formula, 90 P^0.4 ag^0.1 µm in mm, times the start
// factor k: ((((e^(ln P / 5))^2 × 90) × e^(ln ag / 10)) × 0.001) × k. P must be above 0.
double InternalBaseTolerance(double P, float ag, double k);

// Minor-diameter tolerance TD1 of an internal thread, grade 4, mm, by exact pitch.
struct MinorToleranceRow {
    double pitch;
    double TD1;
};
inline constexpr std::array<MinorToleranceRow, 16> InternalMinorToleranceTable{{
    {1.5, 0.19}, {2, 0.236},  {3, 0.315}, {4, 0.375}, {5, 0.45},  {6, 0.5},   {7, 0.56},  {8, 0.63},
    {9, 0.67},   {10, 0.71},  {12, 0.8},  {14, 0.9},  {16, 1},    {18, 1.12}, {20, 1.18}, {22, 1.25},
}};
// TD1 by the formula 0.63 × 230 P^0.7 µm: (((e^(ln P / 10))^7 × 230) × 0.63) × 0.001, for every
// pitch; then the row of the pitch.
double InternalMinorTolerance(double P);

// GB/T 8124 thread plug-gauge tolerances, mm: TPL the plugs' pitch-diameter tolerance, ZPL the GO
// plug's offset, WGO and WNG the wear allowances of the GO and NOT-GO plugs.
struct PlugGaugeTolerances {
    double TPL, ZPL, WGO, WNG;
};
// The band of TD2: each band open below and closed above, the first without a lower bound (0 and
// below too) and the last without an upper one, so every TD2 has one.
PlugGaugeTolerances PlugGaugeTolerancesFor(double TD2);

// ---------------------------------------------------------------- designations

// GB/T 5796.2 diameter and pitch combinations, mm: each nominal diameter with its pitches, the
// preferred pitch first (nullptr ends a shorter list).
struct SeriesRow {
    int diameter;
    std::array<const char*, 3> pitches;
};
// First series (preferred diameters).
inline constexpr std::array<SeriesRow, 23> FirstSeries{{
    {8, {"1.5", nullptr, nullptr}},
    {10, {"2", "1.5", nullptr}},
    {12, {"3", "2", nullptr}},
    {16, {"4", "2", nullptr}},
    {20, {"4", "2", nullptr}},
    {24, {"5", "8", "3"}},
    {28, {"5", "8", "3"}},
    {32, {"6", "10", "3"}},
    {36, {"6", "10", "3"}},
    {40, {"7", "10", "3"}},
    {44, {"7", "12", "3"}},
    {48, {"8", "12", "3"}},
    {52, {"8", "12", "3"}},
    {60, {"9", "14", "3"}},
    {70, {"10", "16", "4"}},
    {80, {"10", "16", "4"}},
    {90, {"12", "18", "4"}},
    {100, {"12", "20", "4"}},
    {120, {"14", "22", "6"}},
    {140, {"14", "24", "6"}},
    {160, {"16", "28", "6"}},
    {180, {"18", "28", "8"}},
    {200, {"18", "32", "8"}},
}};
// Second series.
inline constexpr std::array<SeriesRow, 27> SecondSeries{{
    {9, {"2", "1.5", nullptr}},
    {11, {"2", "3", nullptr}},
    {14, {"3", "2", nullptr}},
    {18, {"4", "2", nullptr}},
    {22, {"5", "8", "3"}},
    {26, {"5", "8", "3"}},
    {30, {"6", "10", "3"}},
    {34, {"6", "10", "3"}},
    {38, {"7", "10", "3"}},
    {42, {"7", "10", "3"}},
    {46, {"8", "12", "3"}},
    {50, {"8", "12", "3"}},
    {55, {"9", "14", "3"}},
    {65, {"10", "16", "4"}},
    {75, {"10", "16", "4"}},
    {85, {"12", "18", "4"}},
    {95, {"12", "18", "4"}},
    {110, {"12", "20", "4"}},
    {130, {"14", "22", "6"}},
    {150, {"16", "24", "6"}},
    {170, {"16", "28", "6"}},
    {190, {"18", "32", "8"}},
    {210, {"20", "36", "8"}},
    {230, {"20", "36", "8"}},
    {250, {"22", "40", "12"}},
    {270, {"24", "40", "12"}},
    {290, {"24", "44", "12"}},
}};

// The designations as a list shows them: the header "第一系列", "Tr8×1.5(优选螺距)", "Tr10×2(优选螺距)",
// "Tr10×1.5", ..., the header "第二系列", then the second series.
std::vector<std::string> DesignationListItems();

}  // namespace qv::trapezoidal
