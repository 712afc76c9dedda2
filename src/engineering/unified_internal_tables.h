#pragma once
// Unified inch 60° internal thread: the thread plug-gauge tolerances (JB/T 10865, ASME B1.2) and
// the minor-diameter tolerance of classes 2B and 3B (ASME B1.1), as the internal-thread page of the
// unified thread window computes them. Sizes D in inch (four decimals), threads per inch n.
#include <array>
#include <limits>
#include <optional>

#include "engineering/unified_thread_tables.h"

namespace qv::unified {

// A closed, open or half-open range of threads per inch.
struct ThreadCountRange {
    double from;
    bool fromIncluded;
    double to;
    bool toIncluded;
    constexpr bool Holds(double n) const {
        bool above = fromIncluded ? n >= from : n > from;
        bool below = toIncluded ? n <= to : n < to;
        return above && below;
    }
};

inline constexpr double kAnyCount = std::numeric_limits<double>::infinity();

// Pitch-diameter tolerance of the thread plug gauges, mm, by n and size group D ≤ 1.5,
// 1.5 < D ≤ 4, 4 < D ≤ 8, D > 8 (0: no value).
struct PlugGaugeToleranceRow {
    ThreadCountRange n;
    std::array<double, 4> value;
};
inline constexpr std::array<PlugGaugeToleranceRow, 8> UnifiedPlugGaugeToleranceTable{{
    {{72, true, 80, true}, {0.005, 0, 0, 0}},
    {{64, false, 72, false}, {0.005, 0, 0, 0}},
    {{64, true, 64, true}, {0.005, 0, 0, 0}},
    {{36, true, 56, true}, {0.005, 0.008, 0, 0}},
    {{18, true, 32, true}, {0.008, 0.01, 0.013, 0.013}},
    {{10, true, 16, true}, {0.008, 0.01, 0.015, 0.02}},
    {{9, true, 9.8, true}, {0.008, 0.01, 0.015, 0.02}},
    {{-kAnyCount, true, 8.5, true}, {0.01, 0.013, 0.015, 0.02}},
}};
std::optional<double> UnifiedPlugGaugeTolerance(double n, double D);

// Major-diameter tolerance of the thread plug gauges, mm, by n and size group D ≤ 4, D > 4
// (0: no value).
struct PlugMajorToleranceRow {
    ThreadCountRange n;
    std::array<double, 2> value;
};
inline constexpr std::array<PlugMajorToleranceRow, 11> UnifiedPlugMajorToleranceTable{{
    {{72, true, 80, true}, {0.008, 0}},
    {{64, false, 72, false}, {0.01, 0}},
    {{64, true, 64, true}, {0.01, 0}},
    {{36, true, 56, true}, {0.01, 0}},
    {{18, true, 32, true}, {0.013, 0.018}},
    {{10, true, 16, true}, {0.015, 0.023}},
    {{9, true, 9.8, true}, {0.018, 0.028}},
    {{7, true, 8, true}, {0.018, 0.028}},
    {{6, true, 6, true}, {0.02, 0.033}},
    {{4.5, true, 5, true}, {0.02, 0.033}},
    {{-kAnyCount, true, 4.5, false}, {0.023, 0.038}},
}};
std::optional<double> UnifiedPlugMajorTolerance(double n, double D);

// Minor-diameter tolerance of classes 2B and 3B, inch: the middle of three candidates, each
// rounded as the standard writes it,
//   U = [0.394 P]8, F = [0.05 P^(2/3) + 0.03 P / D - 0.002]4,
//   L = [0.25 P - 0.4 P²]8 (2B); [0.23 P - 1.5 P²]8 for n ≥ 13, [0.12 P]8 below (3B),
// counted in 0.00001 inch (an exact half to the even count). P^(2/3) is the cube root of P².
// D must be above 0.
double UnifiedMinorTolerance(InternalClass cls, double D, double P, double n);

}  // namespace qv::unified
