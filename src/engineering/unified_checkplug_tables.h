#pragma once
// Unified inch 60° thread: the check plugs of the thread ring gauges (JB/T 10865), as the check-plug
// page of the unified thread window computes them. Millimetres; threads per inch n compared with
// exact values and closed ranges; sizes D in inch (four decimals), each size group over its lower
// bound up to its upper bound.
//
// The check plugs inspect the GO and NOT-GO ring gauges of an external thread: TT, TZ and TS the
// GO ring, ZT, ZZ and ZS the NOT-GO ring (the second letter: 通 GO, 止 NOT-GO, 损 wear).
#include <array>
#include <optional>

namespace qv::unified {

// A thread-count condition: from ≤ n ≤ to, or one of up to two exact counts (`exact`), or every
// count from `from` on (to = 0 and no exact count).
struct ThreadCountKey {
    double from, to;
    std::array<double, 2> exact;  // 0: unused
    constexpr bool Holds(double n) const {
        if (exact[0] > 0) return n == exact[0] || (exact[1] > 0 && n == exact[1]);
        if (to == 0) return n >= from;
        return from <= n && n <= to;
    }
};

// ---------------------------------------------------------------- offsets of the TT/TS and ZT/ZS plugs

struct CheckPlugOffsetRow {
    ThreadCountKey n;
    double go;     // GoCheckPlugOffset, mm
    double notGo;  // NotGoCheckPlugOffset, mm
};

// JB/T 10865 offsets of the check plugs by threads per inch, mm. The rows are tried in order and
// the last that holds wins (44 per inch: the second row).
inline constexpr std::array<CheckPlugOffsetRow, 9> CheckPlugOffsetTable{{
    {{44, 0, {}}, 0.007, 0.005},
    {{27, 44, {}}, 0.008, 0.005},
    {{16, 24, {}}, 0.009, 0.006},
    {{13, 14, {}}, 0.010, 0.006},
    {{9, 12, {}}, 0.010, 0.007},
    {{0, 0, {7}}, 0.012, 0.007},
    {{0, 0, {6}}, 0.013, 0.007},
    {{4.5, 5, {}}, 0.013, 0.007},
    {{0, 0, {4}}, 0.014, 0.007},
}};

struct CheckPlugOffsets {
    double go;
    double notGo;
};
// The offsets for n threads per inch; none where no row holds (8, 24 < n < 27, n < 4 ...).
std::optional<CheckPlugOffsets> CheckPlugOffset(double n);

// ---------------------------------------------------------------- tolerances of the check plugs

// JB/T 10865 tolerance of the check plugs' major diameters, mm, by n and size group D ≤ 0.5,
// 0.5 < D ≤ 4, D > 4 (0: no value).
struct CheckPlugMajorRow {
    ThreadCountKey n;
    std::array<double, 3> value;
};
inline constexpr std::array<CheckPlugMajorRow, 16> CheckPlugMajorToleranceTable{{
    {{0, 0, {72, 80}}, {0.008, 0.008, 0}},
    {{0, 0, {64}}, {0.008, 0.010, 0}},
    {{44, 56, {}}, {0.008, 0.010, 0}},
    {{0, 0, {36, 40}}, {0.008, 0.010, 0}},
    {{0, 0, {28, 32}}, {0.013, 0.013, 0.018}},
    {{0, 0, {20, 24}}, {0.013, 0.013, 0.018}},
    {{0, 0, {18}}, {0.013, 0.013, 0.018}},
    {{0, 0, {16}}, {0.015, 0.015, 0.023}},
    {{0, 0, {13, 14}}, {0.015, 0.015, 0.023}},
    {{0, 0, {11, 12}}, {0.015, 0.015, 0.023}},
    {{0, 0, {10}}, {0, 0.015, 0.023}},
    {{0, 0, {8, 9}}, {0, 0.018, 0.028}},
    {{0, 0, {7}}, {0, 0.018, 0.028}},
    {{0, 0, {6}}, {0, 0.020, 0.033}},
    {{0, 0, {4.5, 5}}, {0, 0.020, 0.033}},
    {{0, 0, {4}}, {0, 0.023, 0.038}},
}};
std::optional<double> CheckPlugMajorTolerance(double n, double D);

// JB/T 10865 tolerance of the check plugs' pitch diameters (and their M values), mm, by n and
// size group D ≤ 0.5, 0.5 < D ≤ 1.5, 1.5 < D ≤ 4, D > 4 (0: no value).
struct CheckPlugPitchRow {
    ThreadCountKey n;
    std::array<double, 4> value;
};
inline constexpr std::array<CheckPlugPitchRow, 11> CheckPlugPitchToleranceTable{{
    {{0, 0, {72, 80}}, {0.004, 0.005, 0, 0}},
    {{0, 0, {64}}, {0.004, 0.005, 0, 0}},
    {{44, 56, {}}, {0.004, 0.005, 0.006, 0}},
    {{0, 0, {36, 40}}, {0.004, 0.005, 0.006, 0}},
    {{18, 32, {}}, {0.004, 0.005, 0.006, 0.007}},
    {{0, 0, {16}}, {0.005, 0.005, 0.006, 0.007}},
    {{11, 14, {}}, {0.005, 0.006, 0.007, 0.008}},
    {{8, 10, {}}, {0, 0.006, 0.007, 0.008}},
    {{0, 0, {6, 7}}, {0, 0.006, 0.007, 0.010}},
    {{0, 0, {4.5, 5}}, {0, 0, 0.007, 0.010}},
    {{0, 0, {4}}, {0, 0, 0.007, 0.010}},
}};
std::optional<double> CheckPlugPitchTolerance(double n, double D);

}  // namespace qv::unified
