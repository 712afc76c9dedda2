#pragma once
// Unified inch 60° thread (ASME B1.1): the length of engagement and the class 2A pitch-diameter
// tolerance, with the class factors and the allowance of classes 1A, 2A and 3A, as the rolling
// blank window and the unified thread window use them. Lengths in inches.
//
// Two calculations use these values and round them differently:
// - the rolling blank holds the size exactly as typed (whole number plus fraction) and keeps the
//   tolerance in single precision;
// - the unified external thread holds the size with four decimals and rounds each term of the
//   tolerance to six decimals.
// The length-of-engagement table is the same for both: each passes the size as it holds it.
//
// [x]4, [x]6, [x]8 below: x written with "0.0000", "0.000000", "0.00000000" and read back.
#include <array>
#include <limits>
#include <optional>

namespace qv::unified {

// ---------------------------------------------------------------- length of engagement LE

// Threads per inch of one size: those whose LE is the size itself, and those whose LE is 9 ÷ n.
// An unused place holds 0 and matches no thread count.
struct EngagementLengthRow {
    double size;                         // nominal size, inch (exact key)
    std::array<double, 3> lengthIsSize;  // n with LE = D
    std::array<double, 6> nineOverN;     // n with LE = 9 / n
};

// ASME B1.1 length of engagement of the standard series, inch: 47 sizes, 236 (size, n) pairs.
// Any pair not listed (and not in a range row) takes nine pitches.
inline constexpr std::array<EngagementLengthRow, 47> EngagementLengthTable{{
    {0.06, {80}, {}},
    {0.073, {64, 72}, {}},
    {0.086, {56, 64}, {}},
    {0.099, {48, 56}, {}},
    {0.112, {40, 48}, {}},
    {0.125, {40, 44}, {}},
    {0.138, {32, 40}, {}},
    {0.164, {32, 36}, {}},
    {0.19, {24, 32}, {}},
    {0.216, {24, 28}, {32}},
    {0.25, {20, 28}, {32}},
    {0.3125, {18, 24}, {20, 28, 32}},
    {0.375, {16, 24}, {20, 28, 32}},
    {0.4375, {14, 20}, {16, 28, 32}},
    {0.5, {13, 20}, {16, 28, 32}},
    {0.5625, {12, 18}, {16, 20, 24, 28, 32}},
    {0.625, {11, 18}, {12, 16, 20, 24, 28, 32}},
    {0.6875, {}, {12, 16, 20, 24, 28, 32}},
    {0.75, {10, 16}, {12, 20, 28, 32}},
    {0.8125, {}, {12, 16, 20, 28, 32}},
    {0.875, {9, 14}, {12, 16, 20, 28, 32}},
    {0.9375, {}, {12, 16, 20, 28, 32}},
    {1, {8, 12}, {16, 20, 28, 32}},
    {1.0625, {8}, {12, 16, 18, 20, 28}},
    {1.125, {7, 8, 12}, {16, 18, 20, 28}},
    {1.1875, {8}, {12, 16, 18, 20, 28}},
    {1.25, {7, 8, 12}, {16, 18, 20, 28}},
    {1.3125, {8}, {12, 16, 18, 20, 28}},
    {1.375, {6, 8, 12}, {16, 18, 20, 28}},
    {1.4375, {6, 8}, {12, 16, 18, 20, 28}},
    {1.5, {6, 8, 12}, {16, 18, 20, 28}},
    {1.5625, {6, 8}, {12, 16, 18, 20}},
    {1.625, {6, 8}, {12, 16, 18, 20}},
    {1.6875, {6, 8}, {12, 16, 18, 20}},
    {1.75, {5, 6, 8}, {12, 16, 20}},
    {1.8125, {6, 8}, {12, 16, 20}},
    {1.875, {6, 8}, {12, 16, 20}},
    {1.9375, {6, 8}, {12, 16, 20}},
    {2, {4.5, 6, 8}, {12, 16, 20}},
    {2.125, {6, 8}, {12, 16, 20}},
    {2.25, {4.5, 6, 8}, {12, 16, 20}},
    {2.375, {6, 8}, {12, 16, 20}},
    {2.5, {4, 6, 8}, {12, 16, 20}},
    {2.625, {4, 6, 8}, {12, 16, 20}},
    {2.75, {4, 6, 8}, {12, 16, 20}},
    {3, {4, 6, 8}, {12, 16, 20}},
    {3.125, {4, 6, 8}, {12, 16}},
}};

// How a row sets LE.
enum class EngagementRule {
    Size,         // LE = D, the size as the calculation holds it
    NineOverN,    // LE = 9 / n
    NinePitches,  // LE = 9 × P, the same as where no row holds
};

// A row over a range of sizes: sizes from `over` (included when `overIncluded`) up to `upTo`
// (included), for one thread count or, with `nFrom`, every count from it on.
struct EngagementLengthRange {
    double over;
    bool overIncluded;
    double upTo;
    double n;      // the thread count; 0 where `nFrom` applies
    double nFrom;  // every n ≥ nFrom; 0 where `n` applies
    EngagementRule rule;
    constexpr bool Holds(double D, double threads) const {
        bool sizeIn = (overIncluded ? over <= D : over < D) && D <= upTo;
        bool countIn = nFrom > 0 ? threads >= nFrom : threads == n;
        return sizeIn && countIn;
    }
};

// ASME B1.1 length of engagement above 3.25 inch, inch.
inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();
inline constexpr std::array<EngagementLengthRange, 8> EngagementLengthRanges{{
    {3.25, true, 6, 4, 0, EngagementRule::Size},
    {3.25, true, 6, 6, 0, EngagementRule::Size},
    {3.25, true, 6, 8, 0, EngagementRule::Size},
    {3.25, true, 6, 0, 10, EngagementRule::NinePitches},
    {6, false, kNoLimit, 4, 0, EngagementRule::NinePitches},
    {6, false, kNoLimit, 6, 0, EngagementRule::NinePitches},
    {6, false, kNoLimit, 8, 0, EngagementRule::NinePitches},
    {6, false, kNoLimit, 0, 10, EngagementRule::NinePitches},
}};

// The rule of the row that holds for size D and n threads per inch (sizes compared by exact
// equality with the keys); nine pitches where none holds.
EngagementRule EngagementLengthRuleFor(double D, double n);

// LE for size D (as the calculation holds it), n threads per inch and the pitch P = [1/n]8,
// handed on as [LE]6.
double EngagementLength(double D, double n, double P);

// ---------------------------------------------------------------- pitch-diameter tolerance

// Class 2A pitch-diameter tolerance T = 0.0015 ∛D + 0.0015 √LE + 0.015 P^(2/3), inch, with the
// rolling blank's roundings: the size term on [D]4, the pitch term on [(∛P)²]6, the sum [ ]6, and
// the result held in single precision. Cube roots are taken as e^(ln x / 3): D and P must be
// above 0.
float RollingBlankPitchTolerance(double D, double P, double LE);

// The same tolerance with the external thread's roundings: each term rounded to six decimals
// ([0.0015 [∛D]6]6, [0.0015 [√LE]6]6, [0.015 [∛[P²]6]6]6), the sum [ ]6. D is the size the
// external thread holds (four decimals).
double ExternalThreadPitchTolerance(double D, double P, double LE);

// The same tolerance with the internal thread's roundings: the terms as for the external thread,
// the size term held in single precision, the sum [t2 + t1 + t3]6.
double InternalThreadPitchTolerance(double D, double P, double LE);

// ---------------------------------------------------------------- classes 1B, 2B, 3B

enum class InternalClass { c1B, c2B, c3B };

// The factor of the class's pitch-diameter tolerance over the class 2A T: 1.95, 1.3, 0.975.
double InternalClassFactor(InternalClass cls);

// ---------------------------------------------------------------- plain gauges

// One size step of the plain-gauge tolerance: over `over` inch up to `upTo` inch.
struct PlainGaugeStep {
    double over, upTo;
    double tolerance;  // mm
};

// Plain-gauge tolerance by size (inch), mm.
inline constexpr std::array<PlainGaugeStep, 7> PlainGaugeToleranceSteps{{
    {0.02, 0.825, 0.00254},
    {0.825, 1.51, 0.003048},
    {1.51, 2.51, 0.004064},
    {2.51, 4.51, 0.00508},
    {4.51, 6.51, 0.00635},
    {6.51, 9.01, 0.008128},
    {9.01, 12.01, 0.01016},
}};

// The plain-gauge tolerance of size D, mm; none for D ≤ 0.02 or above 12.01.
std::optional<double> PlainGaugeTolerance(double D);

// ---------------------------------------------------------------- classes 1A, 2A, 3A

enum class ExternalClass { c1A, c2A, c3A };

// The factor of the class's pitch-diameter tolerance over T: 1.5, 1, 0.75.
double ClassFactor(ExternalClass cls);

// The allowance es, inch: [0.3 × T]4 for 1A and 2A (from the class 2A T in both), 0 for 3A.
double Allowance(ExternalClass cls, double T);


// ---------------------------------------------------------------- thread ring gauges

// One thread-count group of the ring-gauge tolerances: nFrom ≤ n ≤ nTo (a single count where
// both are equal). Values by size group D ≤ 1.5, 1.5 < D ≤ 4, D > 4; 0 where the group has none.
struct RingGaugeToleranceRow {
    double nFrom, nTo;
    std::array<double, 3> c;   // half the pitch-diameter wear deviation of the GO ring, inch
    std::array<double, 3> TR;  // pitch-diameter tolerance of the ring gauges, mm
};

// JB/T 10865 thread ring gauges of unified threads: wear allowance c (inch) and gauge
// pitch-diameter tolerance TR (mm) by threads per inch and size.
inline constexpr std::array<RingGaugeToleranceRow, 10> RingGaugeToleranceTable{{
    {72, 80, {0.0002, 0, 0}, {0.005, 0, 0}},
    {64, 64, {0.0002, 0, 0}, {0.005, 0, 0}},
    {36, 56, {0.0002, 0.0003, 0}, {0.005, 0.008, 0}},
    {18, 32, {0.0003, 0.0004, 0.0005}, {0.008, 0.01, 0.013}},
    {10, 16, {0.0003, 0.0004, 0.0006}, {0.008, 0.01, 0.015}},
    {9, 9, {0.0003, 0.0004, 0.0006}, {0.008, 0.01, 0.015}},
    {7, 8, {0.0004, 0.0005, 0.0006}, {0.01, 0.013, 0.015}},
    {6, 6, {0.0004, 0.0005, 0.0006}, {0.01, 0.013, 0.015}},
    {4.5, 5, {0, 0.0005, 0.0006}, {0, 0.013, 0.015}},
    {4, 4, {0, 0.0005, 0.0006}, {0, 0.013, 0.015}},
}};

// Minor-diameter term Ta of the ring gauges, inch, by size D ≤ 4 and D > 4; 0 where none. The
// last group holds every count below 4.5.
struct RingGaugeMinorRow {
    double nFrom, nTo;
    bool toIncluded;
    std::array<double, 2> Ta;
};
inline constexpr std::array<RingGaugeMinorRow, 10> RingGaugeMinorTable{{
    {72, 80, true, {0.0003, 0}},
    {64, 64, true, {0.0004, 0}},
    {36, 56, true, {0.0004, 0}},
    {18, 32, true, {0.0005, 0.0007}},
    {10, 16, true, {0.0006, 0.0009}},
    {9, 9, true, {0.0007, 0.0011}},
    {7, 8, true, {0.0007, 0.0011}},
    {6, 6, true, {0.0008, 0.0013}},
    {4.5, 5, true, {0.0008, 0.0013}},
    {-kNoLimit, 4.5, false, {0.0009, 0.0015}},  // n < 4.5
}};

// The ring-gauge tolerances of a thread of n threads per inch and size D (four decimals); each
// unset where its column has no cell for (n, D).
struct UnifiedRingGaugeTolerances {
    std::optional<double> c;   // inch
    std::optional<double> TR;  // mm
    std::optional<double> Ta;  // inch
};
UnifiedRingGaugeTolerances UnifiedRingGaugeTolerance(double n, double D);

}  // namespace qv::unified
