#pragma once
// ISO metric 60° thread: the check plugs of the thread ring gauges (GB/T 3934), as the check-plug
// page of the metric thread window computes them, and the pitch-diameter tolerance that page
// uses, grade 9 included.
//
// The check plugs inspect the GO and NOT-GO ring gauges of an external thread: TT, TZ and TS the
// GO ring, ZT, ZZ and ZS the NOT-GO ring (the second letter: 通 GO, 止 NOT-GO, 损 wear).
// Conventions as in metric_thread_tables.h: millimetres, double precision, Td2 negative, pitch
// keys by exact equality, each diameter step over its lower bound up to its upper bound.
#include <array>
#include <optional>

#include "engineering/metric_thread_tables.h"

namespace qv::metric {

// ---------------------------------------------------------------- pitch-diameter tolerance Td2

// GB/T 197 pitch-diameter tolerance Td2 of grade 9, mm, on the keys of grade 8. Grade 9 has no
// formula: these are its only values.
struct Grade9PitchDiameterToleranceRow {
    DiameterStep step;
    double pitch;
    double Td2;
};
inline constexpr std::array<Grade9PitchDiameterToleranceRow, 33> Grade9PitchDiameterToleranceTable{{
    {{2.8, 5.6}, 0.8, -0.19},
    {{5.6, 11.2}, 1, -0.224},
    {{5.6, 11.2}, 1.25, -0.236},
    {{5.6, 11.2}, 1.5, -0.265},
    {{11.2, 22.4}, 1, -0.236},
    {{11.2, 22.4}, 1.25, -0.265},
    {{11.2, 22.4}, 1.5, -0.28},
    {{11.2, 22.4}, 1.75, -0.3},
    {{11.2, 22.4}, 2, -0.315},
    {{11.2, 22.4}, 2.5, -0.335},
    {{22.4, 45}, 1, -0.25},
    {{22.4, 45}, 1.5, -0.3},
    {{22.4, 45}, 2, -0.335},
    {{22.4, 45}, 3, -0.4},
    {{22.4, 45}, 3.5, -0.425},
    {{22.4, 45}, 4, -0.45},
    {{22.4, 45}, 4.5, -0.475},
    {{45, 90}, 1.5, -0.315},
    {{45, 90}, 2, -0.355},
    {{45, 90}, 3, -0.425},
    {{45, 90}, 4, -0.475},
    {{45, 90}, 5, -0.5},
    {{45, 90}, 5.5, -0.53},
    {{45, 90}, 6, -0.56},
    {{90, 180}, 2, -0.375},
    {{90, 180}, 3, -0.45},
    {{90, 180}, 4, -0.5},
    {{90, 180}, 6, -0.6},
    {{90, 180}, 8, -0.67},
    {{180, 355}, 3, -0.5},
    {{180, 355}, 4, -0.56},
    {{180, 355}, 6, -0.63},
    {{180, 355}, 8, -0.71},
}};

// Td2 of grade 3 to 9 as the check-plug page finds it, from d as typed, the pitch P and the step
// mean Dm held in single precision:
// - grades 3 to 8: P^0.4 × (90 × c) × Dm^0.1 / 1000 with the grade factor c (0.5, 0.63, 0.8, 1,
//   1.25, 1.6), P^0.4 as the square of e^(ln P / 5), Dm^0.1 as e^(ln Dm / 10), written with
//   "0.000", read back and negated; then the standard value of d's step and P where there is one;
// - grade 9: the standard value of d's step and P, else 0 (no tolerance: every gauge value 0).
// Nothing where the grade does not cover the thread ("螺纹无参数"): grade 7 with d ≤ 2.8 and
// P < 0.3, grades 8 and 9 with d ≤ 11.2 and P ≤ 0.775. P must be above 0.
std::optional<double> CheckPlugPitchDiameterTolerance(int grade, double d, double P, float Dm);

// ---------------------------------------------------------------- reduction amounts

// The amounts by which the major diameters of the check plugs ZT, ZZ, ZS and TT are reduced, mm;
// TZ and TS have none. 0 where the standard gives none.
struct CheckPlugReductions {
    double redZT = 0;
    double redZZ = 0;
    double redZS = 0;
    double redTT = 0;
};

// GB/T 3934 reduction amounts of the check plugs' major diameter for position h, mm, by the step
// of d and the exact pitch; columns grades 3 to 8, {} : no reduction. Grade 8 reduces ZT only.
struct CheckPlugReductionRow {
    DiameterStep step;
    double pitch;
    std::array<std::optional<CheckPlugReductions>, 6> grades;  // grades 3, 4, 5, 6, 7, 8
};

namespace detail {
// A cell that reduces ZT only, and one that reduces ZT, ZZ, ZS and TT.
constexpr std::optional<CheckPlugReductions> ZT(double zt) { return CheckPlugReductions{zt, 0, 0, 0}; }
constexpr std::optional<CheckPlugReductions> All(double zt, double zz, double zs, double tt) {
    return CheckPlugReductions{zt, zz, zs, tt};
}
}  // namespace detail

inline constexpr std::array<CheckPlugReductionRow, 27> CheckPlugReductionTable = [] {
    using detail::All;
    using detail::ZT;
    // redZT, redZZ, redZS, redTT of each grade
    return std::array<CheckPlugReductionRow, 27>{{
        {{0.99, 1.4}, 0.2, {{All(0.047, 0.035, 0.038, 0.015), All(0.053, 0.035, 0.038, 0.015), All(0.061, 0.035, 0.038, 0.015), All(0.071, 0.035, 0.038, 0.015), {}, {}}}},
        {{0.99, 1.4}, 0.25, {{All(0.038, 0.024, 0.027, 0.004), All(0.046, 0.024, 0.027, 0.004), All(0.054, 0.024, 0.027, 0.004), All(0.070, 0.024, 0.027, 0.004), {}, {}}}},
        {{0.99, 1.4}, 0.3, {{All(0.029, 0.013, 0.016, 0), All(0.037, 0.013, 0.016, 0), All(0.046, 0.013, 0.016, 0), All(0.062, 0.013, 0.016, 0), {}, {}}}},
        {{1.4, 2.8}, 0.2, {{All(0.048, 0.035, 0.038, 0.015), All(0.055, 0.035, 0.038, 0.015), All(0.063, 0.035, 0.038, 0.015), All(0.073, 0.035, 0.038, 0.015), {}, {}}}},
        {{1.4, 2.8}, 0.25, {{All(0.040, 0.024, 0.027, 0.004), All(0.048, 0.024, 0.027, 0.004), All(0.057, 0.024, 0.027, 0.004), All(0.073, 0.031, 0.035, 0.010), {}, {}}}},
        {{1.4, 2.8}, 0.35, {{All(0.049, 0.029, 0.032, 0.009), All(0.057, 0.029, 0.032, 0.009), All(0.067, 0.029, 0.032, 0.009), All(0.084, 0.035, 0.039, 0.014), All(0.101, 0.035, 0.039, 0.014), {}}}},
        {{1.4, 2.8}, 0.4, {{All(0.040, 0.018, 0.021, 0), All(0.048, 0.018, 0.021, 0), All(0.063, 0.024, 0.028, 0.003), All(0.077, 0.024, 0.028, 0.003), All(0.103, 0.036, 0.041, 0.013), {}}}},
        {{1.4, 2.8}, 0.45, {{All(0.031, 0.007, 0.010, 0), All(0.040, 0.007, 0.010, 0), All(0.055, 0.013, 0.017, 0), All(0.070, 0.013, 0.017, 0), All(0.097, 0.025, 0.030, 0.002), {}}}},
        {{2.8, 5.6}, 0.35, {{All(0.051, 0.029, 0.032, 0.009), All(0.059, 0.029, 0.032, 0.009), All(0.074, 0.035, 0.039, 0.014), All(0.088, 0.035, 0.039, 0.014), All(0.114, 0.047, 0.052, 0.024), {}}}},
        {{2.8, 5.6}, 0.5, {{All(0.022, 0, 0, 0), All(0.032, 0, 0, 0), All(0.049, 0.003, 0.007, 0), All(0.064, 0.003, 0.007, 0), All(0.091, 0.014, 0.019, 0), {}}}},
        {{2.8, 5.6}, 0.6, {{All(0.022, 0, 0, 0), All(0.037, 0, 0.002, 0), All(0.051, 0, 0.002, 0), All(0.077, 0.010, 0.015, 0), All(0.098, 0.010, 0.015, 0), {}}}},
        {{2.8, 5.6}, 0.7, {{ZT(0.003), ZT(0.019), ZT(0.034), ZT(0.060), ZT(0.082), {}}}},
        {{2.8, 5.6}, 0.75, {{{}, ZT(0.008), ZT(0.023), ZT(0.049), ZT(0.071), {}}}},
        {{2.8, 5.6}, 0.8, {{{}, {}, ZT(0.016), ZT(0.043), ZT(0.066), ZT(0.106)}}},
        {{5.6, 11.2}, 0.5, {{ZT(0.026), ZT(0.042), ZT(0.056), ZT(0.081), ZT(0.102), {}}}},
        {{5.6, 11.2}, 0.75, {{{}, ZT(0.015), ZT(0.032), ZT(0.059), ZT(0.084), {}}}},
        {{5.6, 11.2}, 1, {{{}, {}, {}, ZT(0.017), ZT(0.053), ZT(0.093)}}},
        {{5.6, 11.2}, 1.25, {{{}, {}, {}, {}, ZT(0.008), ZT(0.048)}}},
        {{11.2, 22.4}, 0.5, {{ZT(0.029), ZT(0.045), ZT(0.060), ZT(0.086), {}, {}}}},
        {{11.2, 22.4}, 0.75, {{ZT(0.005), ZT(0.019), ZT(0.044), ZT(0.065), ZT(0.099), {}}}},
        {{11.2, 22.4}, 1, {{{}, {}, {}, ZT(0.023), ZT(0.063), {}}}},
        {{11.2, 22.4}, 1.25, {{{}, {}, {}, {}, ZT(0.028), {}}}},
        {{22.4, 45}, 0.75, {{ZT(0.008), ZT(0.023), ZT(0.049), ZT(0.071), ZT(0.107), {}}}},
        {{22.4, 45}, 1, {{{}, {}, ZT(0.005), ZT(0.030), ZT(0.073), {}}}},
        {{45, 90}, 1, {{{}, {}, ZT(0.017), ZT(0.053), ZT(0.093), {}}}},
        {{45, 90}, 1.5, {{{}, {}, {}, {}, ZT(0.004), {}}}},
        {{90, 180}, 1.5, {{{}, {}, {}, {}, ZT(0.027), {}}}},
    }};
}();

// The reduction amounts for the position, grade (3 to 9), step of d and exact pitch. The table is
// position h's; g shares it for grades 5, 6 and 7, f for grade 6 at pitches from 0.35, e for
// grade 6 at pitches from 0.5. Every other combination, grade 9 and a thread without a row: all 0.
CheckPlugReductions CheckPlugReductionFor(Position position, int grade, double d, double P);

}  // namespace qv::metric
