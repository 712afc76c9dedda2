/*
 * Looks up the coefficient k1 and the allowance row by scanning fixed tables whose bands are
 * (lower, upper], and weighs a ring by the π/4 cylinder formula. RingForgingCoefficient finds the
 * wall-thickness column first, then the outside-diameter row. RingForgingAllowance takes the first
 * row whose diameter and height bands both hold the inputs, so row order settles any overlap. Both
 * tables are read-only.
 */
#include "engineering/ring_forging_tables.h"

#include <array>
#include <limits>

namespace qv::forging {

namespace {

// Infinite upper bound: InBand(x, 500, kOpen) holds for every finite x above 500, which opens the
// last rows to any diameter or height.
constexpr float kOpen = std::numeric_limits<float>::infinity();

// Coefficient k1, GB/T 15826.4 ring forgings: D bands (mm) by wall-thickness bands (mm).
constexpr std::array<float, 7> kThicknessBounds{0.0f, 4.0f, 6.3f, 10.0f, 16.0f, 25.0f, 40.0f};
// One diameter band (lower, upper]; k1[j] is the column for the thickness band between
// kThicknessBounds[j] and kThicknessBounds[j + 1].
struct CoefficientRow {
    float lower, upper;
    std::array<float, 6> k1;
};
constexpr std::array<CoefficientRow, 8> kCoefficients{{
    {63, 100, {1.4f, 1.3f, 1.0f, 1.0f, 1.0f, 1.0f}},
    {100, 160, {1.6f, 1.3f, 1.2f, 1.0f, 1.0f, 1.0f}},
    {160, 200, {1.6f, 1.4f, 1.3f, 1.2f, 1.0f, 1.0f}},
    {200, 250, {1.6f, 1.4f, 1.3f, 1.2f, 1.0f, 1.0f}},
    {250, 315, {1.7f, 1.6f, 1.4f, 1.3f, 1.2f, 1.0f}},
    {315, 400, {1.7f, 1.6f, 1.4f, 1.3f, 1.2f, 1.0f}},
    {400, 500, {1.9f, 1.7f, 1.6f, 1.4f, 1.3f, 1.2f}},
    {500, 1200, {1.9f, 1.7f, 1.6f, 1.4f, 1.3f, 1.2f}},
}};

// Allowances and tolerances, GB/T 15826.4 ring forgings, class F, mm: D band, H band, a x1 x2 b y1 y2.
struct AllowanceRow {
    float dLower, dUpper, hLower, hUpper;
    RingAllowance values;
};
constexpr std::array<AllowanceRow, 51> kAllowances{{
    {63, 100, 0, 40, {7, 6, 9, 2, 2, 3}},
    {63, 100, 40, 63, {7, 6, 9, 2, 2, 3}},
    {63, 100, 63, 100, {8, 7, 10, 3, 2, 4}},
    {100, 160, 0, 40, {8, 6, 10, 3, 2, 4}},
    {100, 160, 40, 63, {8, 6, 10, 3, 2, 4}},
    {100, 160, 63, 100, {9, 7, 12, 3, 2, 5}},
    {100, 160, 100, 160, {10, 8, 13, 4, 3, 5}},
    {160, 200, 0, 40, {9, 6, 12, 3, 2, 5}},
    {160, 200, 40, 63, {9, 6, 12, 3, 2, 5}},
    {160, 200, 63, 100, {10, 7, 13, 4, 2, 5}},
    {160, 200, 100, 160, {11, 8, 14, 4, 3, 6}},
    {160, 200, 160, 200, {12, 10, 16, 5, 4, 7}},
    {200, 250, 0, 40, {10, 6, 13, 4, 2, 5}},
    {200, 250, 40, 63, {11, 6, 14, 4, 2, 6}},
    {200, 250, 63, 100, {11, 7, 14, 4, 2, 6}},
    {200, 250, 100, 160, {12, 8, 16, 5, 3, 7}},
    {200, 250, 160, 200, {13, 10, 17, 5, 4, 7}},
    {200, 250, 200, 250, {14, 12, 18, 6, 5, 8}},
    {250, 315, 0, 40, {11, 6, 14, 4, 2, 6}},
    {250, 315, 40, 63, {12, 7, 16, 5, 2, 7}},
    {250, 315, 63, 100, {13, 7, 17, 5, 2, 7}},
    {250, 315, 100, 160, {14, 8, 18, 6, 3, 8}},
    {250, 315, 160, 200, {15, 10, 20, 6, 4, 8}},
    {250, 315, 200, 250, {16, 12, 21, 7, 5, 9}},
    {250, 315, 250, 315, {17, 14, 22, 7, 6, 9}},
    {315, 400, 0, 40, {13, 8, 17, 5, 3, 7}},
    {315, 400, 40, 63, {14, 8, 18, 6, 3, 8}},
    {315, 400, 63, 100, {15, 9, 20, 6, 3, 8}},
    {315, 400, 100, 160, {16, 10, 21, 7, 4, 9}},
    {315, 400, 160, 200, {17, 11, 22, 7, 4, 9}},
    {315, 400, 200, 250, {18, 13, 23, 8, 5, 10}},
    {315, 400, 250, 315, {19, 15, 25, 8, 6, 11}},
    {315, 400, 315, 400, {21, 18, 27, 9, 8, 11}},
    {400, 500, 0, 40, {16, 9, 21, 7, 3, 9}},
    {400, 500, 40, 63, {17, 10, 22, 7, 4, 9}},
    {400, 500, 63, 100, {18, 11, 23, 8, 4, 10}},
    {400, 500, 100, 160, {19, 12, 25, 8, 5, 11}},
    {400, 500, 160, 200, {20, 13, 26, 8, 5, 11}},
    {400, 500, 200, 250, {21, 14, 27, 9, 6, 11}},
    {400, 500, 250, 315, {22, 16, 29, 9, 7, 12}},
    {400, 500, 315, 400, {24, 19, 31, 10, 8, 13}},
    {400, 500, 400, 500, {26, 23, 34, 11, 10, 14}},
    {500, 1200, 40, 63, {20, 12, 26, 8, 5, 11}},
    {500, 1000, 63, 100, {21, 13, 27, 9, 5, 12}},
    {500, 1200, 100, 160, {22, 14, 29, 9, 6, 13}},
    {500, 1200, 160, 200, {23, 15, 30, 10, 6, 13}},
    {500, 1200, 200, 250, {24, 16, 32, 10, 7, 13}},
    {500, 1200, 250, 315, {26, 18, 34, 11, 8, 14}},
    {500, 1200, 315, 400, {27, 21, 35, 12, 9, 16}},
    {500, 1200, 400, 500, {29, 24, 38, 13, 10, 17}},
    {500, kOpen, 500, kOpen, {32, 30, 42, 14, 13, 18}},
}};

// Lower bound excluded, upper included: a value exactly on a boundary, such as D = 100, belongs to
// the lower band (63, 100].
bool InBand(float x, float lower, float upper) { return x > lower && x <= upper; }

}  // namespace

float RingForgingCoefficient(float D, float t) {
    // Walls above 40 mm take 1 at any diameter, even one the table does not cover.
    if (t > 40) return 1.0f;
    // Seven bounds give six bands, j from 0 to 5, one per k1 column. Example: D = 180, t = 8 falls
    // in band 2 (6.3, 10] and row (160, 200], giving 1.3.
    for (std::size_t j = 0; j + 1 < kThicknessBounds.size(); ++j) {
        if (!InBand(t, kThicknessBounds[j], kThicknessBounds[j + 1])) continue;
        for (const CoefficientRow& row : kCoefficients) {
            // The thickest walls of the last diameter band take their coefficient at any diameter.
            float upper = (j == 5 && row.lower == 500) ? kOpen : row.upper;
            if (InBand(D, row.lower, upper)) return row.k1[j];
        }
        // The thickness matched but no diameter band did, such as D up to 63; t of 0 or less
        // reaches the final return instead.
        return 0.0f;
    }
    return 0.0f;
}

// Example: D = 300, H = 120 first matches (250, 315] × (100, 160], giving a 14, x1 8, x2 18, b 6,
// y1 3, y2 8.
std::optional<RingAllowance> RingForgingAllowance(float D, float H) {
    for (const AllowanceRow& row : kAllowances)
        if (InBand(D, row.dLower, row.dUpper) && InBand(H, row.hLower, row.hUpper)) return row.values;
    return std::nullopt;
}

// Example: rho 7.85, D = 100, d = 50, H = 10 gives 0.6165 − 0.1541, about 0.4624 kg; d = 0 weighs
// the solid disc.
double RingWeight(double rho, double D, double d, double H) {
    return rho * 0.785375 * (D * D) * H / 1000000 - rho * 0.785375 * (d * d) * H / 1000000;
}

}  // namespace qv::forging
