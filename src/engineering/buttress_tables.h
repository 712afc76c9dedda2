#pragma once
// Metric buttress thread (GB/T 13576, load flank 3°, trailing flank 30°) and the thread gauges
// that inspect it, as the buttress thread window uses them. The window holds its own copies of
// these tables, though most values agree with the trapezoidal thread's.
//
// Conventions:
// - lengths in millimetres, double precision; tolerances are positive, deviations carry their sign;
// - a pitch matches only by exact numeric equality with the entered pitch (8 and 8.0 match 8,
//   8.5 matches nothing);
// - a diameter step or range excludes its lower bound and includes its upper bound;
// - {} means the table has no row: the window then leaves the box as it was.
#include <array>
#include <cstddef>
#include <optional>

#include "engineering/metric_thread_tables.h"

namespace qv::buttress {

using metric::DiameterStep;

// ---------------------------------------------------------------- major diameter

// Standard tolerance of the buttress major diameter by nominal-diameter range, mm: IT9 for the
// external thread (shown negated as its lower deviation), IT10 for the internal thread. The first
// range begins above 5.6; nothing at or below 5.6 or above 800 has a row.
struct MajorToleranceRow {
    DiameterStep range;
    double IT9;
    double IT10;
};
inline constexpr std::array<MajorToleranceRow, 13> ButtressMajorDiameterTolerance{{
    {{5.6, 10}, 0.036, 0.058},
    {{10, 18}, 0.043, 0.07},
    {{18, 30}, 0.052, 0.084},
    {{30, 50}, 0.062, 0.1},
    {{50, 80}, 0.074, 0.12},
    {{80, 120}, 0.087, 0.14},
    {{120, 180}, 0.1, 0.16},
    {{180, 250}, 0.115, 0.185},
    {{250, 315}, 0.13, 0.21},
    {{315, 400}, 0.14, 0.23},
    {{400, 500}, 0.155, 0.25},
    {{500, 630}, 0.175, 0.28},
    {{630, 800}, 0.2, 0.32},
}};

std::optional<double> MajorToleranceIT9(double d);
std::optional<double> MajorToleranceIT10(double D);

// ---------------------------------------------------------------- diameter and pitch keys

// The (nominal-diameter step, pitch) pairs for which the buttress tables hold a pitch-diameter
// tolerance, in lookup order. Diameters at or below 5.6 and above 180 mm have no key.
struct DiameterPitchKey {
    DiameterStep step;
    double pitch;
    constexpr bool Matches(double d, double P) const { return step.Contains(d) && P == pitch; }
};
inline constexpr std::array<DiameterPitchKey, 32> ButtressDiameterPitchKeys{{
    {{5.6, 11.2}, 2},  {{5.6, 11.2}, 3},
    {{11.2, 22.4}, 2}, {{11.2, 22.4}, 3}, {{11.2, 22.4}, 4}, {{11.2, 22.4}, 5}, {{11.2, 22.4}, 8},
    {{22.4, 45}, 3},   {{22.4, 45}, 5},   {{22.4, 45}, 6},   {{22.4, 45}, 7},   {{22.4, 45}, 8},
    {{22.4, 45}, 10},  {{22.4, 45}, 12},
    {{45, 90}, 3},     {{45, 90}, 4},     {{45, 90}, 8},     {{45, 90}, 9},     {{45, 90}, 10},
    {{45, 90}, 12},    {{45, 90}, 14},    {{45, 90}, 16},    {{45, 90}, 18},
    {{90, 180}, 4},    {{90, 180}, 6},    {{90, 180}, 8},    {{90, 180}, 12},   {{90, 180}, 14},
    {{90, 180}, 16},   {{90, 180}, 18},   {{90, 180}, 20},   {{90, 180}, 22},
}};

// The index of the key of (d, P) in ButtressDiameterPitchKeys; {} when the pair has none.
std::optional<std::size_t> DiameterPitchKeyIndex(double d, double P);

// ---------------------------------------------------------------- external thread

// Tolerance classes of the external thread, in the order the window runs their blocks.
enum class ExternalClass { c8, c9, e7, e8 };

// Upper deviation es of the pitch diameter of tolerance positions c and e, mm, by exact pitch.
struct UpperDeviationRow {
    double pitch;
    double c;
    double e;
};
inline constexpr std::array<UpperDeviationRow, 15> ButtressUpperDeviationTable{{
    {2, -0.15, -0.071},
    {3, -0.17, -0.085},
    {4, -0.19, -0.095},
    {5, -0.212, -0.106},
    {6, -0.236, -0.118},
    {7, -0.25, -0.125},
    {8, -0.265, -0.132},
    {9, -0.28, -0.14},
    {10, -0.3, -0.15},
    {12, -0.335, -0.16},
    {14, -0.355, -0.18},
    {16, -0.375, -0.19},
    {18, -0.4, -0.2},
    {20, -0.425, -0.212},
    {22, -0.45, -0.224},
}};

// es of the class's position for the pitch; {} for a pitch the table does not hold.
std::optional<double> UpperDeviation(ExternalClass cls, double P);

// Pitch-diameter tolerance Td2 and the lower deviation of the minor diameter d3 of each external
// class on the keys of ButtressDiameterPitchKeys (same order), mm; columns 8c, 9c, 7e, 8e. The minor
// deviations are the standard's values as listed (a few differ from es − 1.25 Td2).
struct ExternalToleranceRow {
    DiameterPitchKey key;
    std::array<double, 4> Td2;              // 8c, 9c, 7e, 8e
    std::array<double, 4> minorDeviation;   // ButtressMinorDeviationTable: 8c, 9c, 7e, 8e
};
inline constexpr std::array<ExternalToleranceRow, 32> ButtressExternalToleranceTable{{
    {{{5.6, 11.2}, 2}, {{0.236, 0.3, 0.19, 0.236}}, {{-0.445, -0.525, -0.309, -0.366}}},
    {{{5.6, 11.2}, 3}, {{0.265, 0.335, 0.212, 0.265}}, {{-0.501, -0.589, -0.35, -0.416}}},
    {{{11.2, 22.4}, 2}, {{0.25, 0.315, 0.2, 0.25}}, {{-0.462, -0.544, -0.321, -0.383}}},
    {{{11.2, 22.4}, 3}, {{0.28, 0.355, 0.224, 0.28}}, {{-0.52, -0.614, -0.365, -0.435}}},
    {{{11.2, 22.4}, 4}, {{0.335, 0.425, 0.265, 0.335}}, {{-0.609, -0.699, -0.426, -0.514}}},
    {{{11.2, 22.4}, 5}, {{0.355, 0.45, 0.28, 0.355}}, {{-0.656, -0.775, -0.456, -0.55}}},
    {{{11.2, 22.4}, 8}, {{0.45, 0.56, 0.355, 0.45}}, {{-0.828, -0.965, -0.576, -0.695}}},
    {{{22.4, 45}, 3}, {{0.315, 0.4, 0.25, 0.315}}, {{-0.564, -0.67, -0.397, -0.479}}},
    {{{22.4, 45}, 5}, {{0.375, 0.475, 0.3, 0.375}}, {{-0.681, -0.806, -0.481, -0.575}}},
    {{{22.4, 45}, 6}, {{0.425, 0.53, 0.335, 0.425}}, {{-0.767, -0.899, -0.537, -0.649}}},
    {{{22.4, 45}, 7}, {{0.45, 0.56, 0.355, 0.45}}, {{-0.813, -0.95, -0.569, -0.688}}},
    {{{22.4, 45}, 8}, {{0.475, 0.6, 0.375, 0.475}}, {{-0.859, -1.015, -0.601, -0.726}}},
    {{{22.4, 45}, 10}, {{0.5, 0.63, 0.4, 0.5}}, {{-0.925, -1.087, -0.65, -0.775}}},
    {{{22.4, 45}, 12}, {{0.53, 0.67, 0.425, 0.53}}, {{-0.998, -1.223, -0.691, -0.823}}},
    {{{45, 90}, 3}, {{0.335, 0.425, 0.265, 0.335}}, {{-0.589, -0.701, -0.416, -0.504}}},
    {{{45, 90}, 4}, {{0.375, 0.475, 0.3, 0.375}}, {{-0.659, -0.784, -0.47, -0.564}}},
    {{{45, 90}, 8}, {{0.5, 0.63, 0.4, 0.5}}, {{-0.89, -1.052, -0.632, -0.757}}},
    {{{45, 90}, 9}, {{0.53, 0.67, 0.425, 0.53}}, {{-0.943, -1.118, -0.671, -0.803}}},
    {{{45, 90}, 10}, {{0.53, 0.67, 0.425, 0.53}}, {{-0.963, -1.138, -0.681, -0.813}}},
    {{{45, 90}, 12}, {{0.6, 0.75, 0.475, 0.6}}, {{-1.085, -1.273, -0.754, -0.91}}},
    {{{45, 90}, 14}, {{0.63, 0.8, 0.5, 0.63}}, {{-1.142, -1.355, -0.805, -0.967}}},
    {{{45, 90}, 16}, {{0.67, 0.85, 0.53, 0.67}}, {{-1.213, -1.438, -0.853, -1.028}}},
    {{{45, 90}, 18}, {{0.71, 0.91, 0.56, 0.71}}, {{-1.288, -1.525, -0.9, -1.088}}},
    {{{90, 180}, 4}, {{0.4, 0.5, 0.315, 0.4}}, {{-0.69, -0.815, -0.489, -0.595}}},
    {{{90, 180}, 6}, {{0.475, 0.6, 0.375, 0.475}}, {{-0.83, -0.986, -0.587, -0.712}}},
    {{{90, 180}, 8}, {{0.53, 0.67, 0.425, 0.53}}, {{-0.928, -1.103, -0.663, -0.795}}},
    {{{90, 180}, 12}, {{0.63, 0.8, 0.5, 0.63}}, {{-1.122, -1.335, -0.785, -0.947}}},
    {{{90, 180}, 14}, {{0.67, 0.85, 0.53, 0.67}}, {{-1.193, -1.418, -0.843, -1.018}}},
    {{{90, 180}, 16}, {{0.71, 0.9, 0.56, 0.71}}, {{-1.263, -1.5, -0.89, -1.078}}},
    {{{90, 180}, 18}, {{0.75, 0.95, 0.6, 0.75}}, {{-1.338, -1.588, -0.95, -1.138}}},
    {{{90, 180}, 20}, {{0.75, 0.95, 0.6, 0.75}}, {{-1.363, -1.613, -0.962, -1.15}}},
    {{{90, 180}, 22}, {{0.8, 1, 0.63, 0.8}}, {{-1.45, -1.7, -1.011, -1.224}}},
}};

// Td2 of the class on the key of (d, P); {} when the pair has no key.
std::optional<double> ExternalPitchTolerance(ExternalClass cls, double d, double P);
// Lower deviation of the minor diameter d3 of the class on the key of (d, P); {} without a key.
std::optional<double> ExternalMinorDeviation(ExternalClass cls, double d, double P);

// ---------------------------------------------------------------- thread ring gauges

// Ring-gauge tolerances by band of the thread's pitch-diameter tolerance Td2 (over < Td2 ≤ up to,
// the last band open upwards), mm: TPL added to the gauge major diameter, WGO and WNG the wear
// allowances of the GO and NOT-GO rings, TR the rings' pitch-diameter tolerance, ZR the position of
// the GO ring's tolerance zone.
struct RingGaugeTolerances {
    double TPL, WGO, WNG, TR, ZR;
};
struct RingGaugeBand {
    double over;
    std::optional<double> upTo;  // {}: no upper bound
    RingGaugeTolerances tolerances;
};
inline constexpr std::array<RingGaugeBand, 7> ButtressRingGaugeTolerances{{
    {0.125, 0.2, {0.016, 0.03, 0.022, 0.026, 0.012}},
    {0.2, 0.315, {0.02, 0.037, 0.028, 0.034, 0.017}},
    {0.315, 0.5, {0.026, 0.048, 0.036, 0.042, 0.029}},
    {0.5, 0.8, {0.032, 0.06, 0.045, 0.054, 0.04}},
    {0.8, 1.18, {0.038, 0.072, 0.054, 0.066, 0.048}},
    {1.18, 1.7, {0.048, 0.09, 0.068, 0.08, 0.058}},
    {1.7, {}, {0.058, 0.108, 0.081, 0.096, 0.07}},
}};

// The band of Td2; {} at or below 0.125.
std::optional<RingGaugeTolerances> RingGaugeTolerancesFor(double Td2);

// ---------------------------------------------------------------- internal thread

// Tolerance classes of the internal thread (fundamental deviation H: every lower deviation is 0).
enum class InternalClass { H7, H8, H9 };

// Minor-diameter tolerance TD1 of the internal thread by exact pitch, mm, the same for every class.
struct MinorToleranceRow {
    double pitch;
    double TD1;
};
inline constexpr std::array<MinorToleranceRow, 15> ButtressInternalMinorTolerance{{
    {2, 0.236}, {3, 0.315}, {4, 0.375}, {5, 0.45}, {6, 0.5}, {7, 0.56}, {8, 0.63}, {9, 0.67},
    {10, 0.71}, {12, 0.8}, {14, 0.9}, {16, 1}, {18, 1.12}, {20, 1.18}, {22, 1.25},
}};

// TD1 for the pitch; {} for a pitch the table does not hold.
std::optional<double> InternalMinorTolerance(double P);

// Pitch-diameter tolerance TD2 of the internal thread on the keys of ButtressDiameterPitchKeys
// (same order), mm; columns 7H, 8H, 9H.
struct InternalToleranceRow {
    DiameterPitchKey key;
    std::array<double, 3> TD2;  // 7H, 8H, 9H
};
inline constexpr std::array<InternalToleranceRow, 32> ButtressInternalToleranceTable{{
    {{{5.6, 11.2}, 2}, {{0.25, 0.315, 0.4}}},
    {{{5.6, 11.2}, 3}, {{0.28, 0.355, 0.45}}},
    {{{11.2, 22.4}, 2}, {{0.265, 0.335, 0.425}}},
    {{{11.2, 22.4}, 3}, {{0.3, 0.375, 0.475}}},
    {{{11.2, 22.4}, 4}, {{0.355, 0.45, 0.56}}},
    {{{11.2, 22.4}, 5}, {{0.375, 0.475, 0.6}}},
    {{{11.2, 22.4}, 8}, {{0.475, 0.6, 0.75}}},
    {{{22.4, 45}, 3}, {{0.335, 0.425, 0.53}}},
    {{{22.4, 45}, 5}, {{0.4, 0.5, 0.63}}},
    {{{22.4, 45}, 6}, {{0.45, 0.56, 0.71}}},
    {{{22.4, 45}, 7}, {{0.475, 0.6, 0.75}}},
    {{{22.4, 45}, 8}, {{0.5, 0.63, 0.8}}},
    {{{22.4, 45}, 10}, {{0.53, 0.67, 0.85}}},
    {{{22.4, 45}, 12}, {{0.56, 0.71, 0.9}}},
    {{{45, 90}, 3}, {{0.355, 0.45, 0.56}}},
    {{{45, 90}, 4}, {{0.4, 0.5, 0.63}}},
    {{{45, 90}, 8}, {{0.53, 0.67, 0.85}}},
    {{{45, 90}, 9}, {{0.56, 0.71, 0.9}}},
    {{{45, 90}, 10}, {{0.56, 0.71, 0.9}}},
    {{{45, 90}, 12}, {{0.63, 0.8, 1}}},
    {{{45, 90}, 14}, {{0.67, 0.85, 1.06}}},
    {{{45, 90}, 16}, {{0.71, 0.9, 1.12}}},
    {{{45, 90}, 18}, {{0.75, 0.95, 1.18}}},
    {{{90, 180}, 4}, {{0.425, 0.53, 0.67}}},
    {{{90, 180}, 6}, {{0.5, 0.63, 0.8}}},
    {{{90, 180}, 8}, {{0.56, 0.71, 0.9}}},
    {{{90, 180}, 12}, {{0.67, 0.85, 1.06}}},
    {{{90, 180}, 14}, {{0.71, 0.9, 1.12}}},
    {{{90, 180}, 16}, {{0.75, 0.95, 1.18}}},
    {{{90, 180}, 18}, {{0.8, 1, 1.25}}},
    {{{90, 180}, 20}, {{0.8, 1, 1.25}}},
    {{{90, 180}, 22}, {{0.85, 1.06, 1.32}}},
}};

// TD2 of the class on the key of (D, P); {} when the pair has no key.
std::optional<double> InternalPitchTolerance(InternalClass cls, double D, double P);

// ---------------------------------------------------------------- thread plug gauges

// Plug-gauge tolerances by band of the thread's pitch-diameter tolerance TD2 (over < TD2 ≤ up to,
// the last band open upwards), mm: TPL the making tolerance of the plugs' diameters, ZPL the
// distance of the middle of the GO plug's pitch-diameter zone above D2, WGO and WNG the wear
// allowances of the GO and NOT-GO plugs.
struct PlugGaugeTolerances {
    double TPL, ZPL, WGO, WNG;
};
struct PlugGaugeBand {
    double over;
    std::optional<double> upTo;  // {}: no upper bound
    PlugGaugeTolerances tolerances;
};
inline constexpr std::array<PlugGaugeBand, 7> ButtressPlugGaugeTolerances{{
    {0.125, 0.2, {0.016, 0.017, 0.025, 0.017}},
    {0.2, 0.315, {0.02, 0.023, 0.03, 0.022}},
    {0.315, 0.5, {0.026, 0.035, 0.039, 0.028}},
    {0.5, 0.8, {0.032, 0.046, 0.048, 0.033}},
    {0.8, 1.18, {0.038, 0.054, 0.057, 0.039}},
    {1.18, 1.7, {0.048, 0.064, 0.072, 0.049}},
    {1.7, {}, {0.058, 0.076, 0.087, 0.06}},
}};

// The band of TD2; {} at or below 0.125.
std::optional<PlugGaugeTolerances> PlugGaugeTolerancesFor(double TD2);

}  // namespace qv::buttress
