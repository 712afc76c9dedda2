#pragma once
// Inch buttress threads (load flank 7°, trailing flank 45°): the pitch-diameter tolerance of the
// American buttress thread (ANSI B1.9) and the tolerance base of the British Standard buttress
// thread (BS 1657), as the two inch buttress windows use them. Sizes in inches, threads per inch n.
#include <array>
#include <optional>

namespace qv::inch_buttress {

// ---------------------------------------------------------------- American buttress

// Diameter term k of the pitch-diameter tolerance, inches, by nominal diameter in inches. The first
// row holds 0.5 ≤ d ≤ 0.7; every later row excludes its lower bound and includes its upper bound.
// Nothing below 0.5 or above 24 has a row.
struct AmericanToleranceRow {
    double over;  // the first row includes it
    double upTo;
    double k;
};
inline constexpr std::array<AmericanToleranceRow, 9> AmericanButtressToleranceTable{{
    {0.5, 0.7, 0.00169},
    {0.7, 1, 0.00189},
    {1, 1.5, 0.00215},
    {1.5, 2.5, 0.00252},
    {2.5, 4, 0.00296},
    {4, 6, 0.00342},
    {6, 10, 0.004},
    {10, 16, 0.0047},
    {16, 24, 0.00543},
}};

// k of the diameter; {} outside 0.5 to 24 inches.
std::optional<double> AmericanDiameterTerm(double d);

// The pitch-diameter tolerance of class 2A/2B in inches, 0.0173 √P + k, with the pitch P = 1/n in
// inches; {} where the diameter has no row. A negative pitch has no root (the value is NaN, which
// the caller's guard rejects).
std::optional<double> AmericanTolerance(double d, double P);

// ---------------------------------------------------------------- British Standard buttress

// Tolerance base F, mm, by threads per inch (the rows; the number typed must equal the row's) and
// nominal diameter in inches (the columns: 1 ≤ d ≤ 1.5, then 1.5 < d ≤ 2.5, 2.5 < d ≤ 4, 4 < d ≤ 6,
// 6 < d ≤ 10, 10 < d ≤ 16). Each value is a whole number of ten-thousandths of an inch in mm; the
// window holds F in single precision. {} is a combination the standard does not list.
inline constexpr std::array<double, 7> BritishDiameterBounds{1, 1.5, 2.5, 4, 6, 10, 16};
struct BritishToleranceRow {
    double threadsPerInch;
    std::array<std::optional<float>, 6> F;
};
inline constexpr std::array<BritishToleranceRow, 10> BritishButtressToleranceTable{{
    {20, {{0.1524f, 0.16256f, 0.17272f, 0.18542f, {}, {}}}},
    {16, {{0.1651f, 0.17272f, 0.18542f, 0.19558f, 0.21082f, 0.2286f}}},
    {12, {{0.18034f, 0.1905f, 0.2032f, 0.21336f, 0.2286f, 0.24638f}}},
    {10, {{0.19304f, 0.2032f, 0.21336f, 0.22606f, 0.2413f, 0.25908f}}},
    {8, {{0.21082f, 0.21844f, 0.23114f, 0.2413f, 0.25654f, 0.27432f}}},
    {6, {{0.23368f, 0.24384f, 0.254f, 0.2667f, 0.28194f, 0.29972f}}},
    {4, {{{}, {}, 0.29464f, 0.30734f, 0.32258f, 0.34036f}}},
    {3, {{{}, {}, {}, 0.34036f, 0.3556f, 0.37338f}}},
    {2, {{{}, {}, {}, {}, 0.41148f, 0.42926f}}},
    {1.5, {{{}, {}, {}, {}, {}, 0.47752f}}},
}};

// F of the diameter and thread count; 0 where the table has no cell.
float BritishTolerance(double d, double n);

}  // namespace qv::inch_buttress
