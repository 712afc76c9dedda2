/*
 * Resolves the length of engagement for a size and thread count, first from the exact-size table
 * and then from the range rows. It computes the 2A pitch-diameter tolerance under three rounding
 * schemes, each taking LE as an argument, such as the value EngagementLength returns. It also
 * gives the class factors, the allowance, and the plain-gauge and ring-gauge tolerance lookups.
 */
#include "engineering/unified_thread_tables.h"

#include <cmath>
#include <string_view>

#include "common/number_text.h"

namespace qv::unified {

namespace {

// x written with a pattern and read back: the number the text shows.
double Rounded(double x, std::string_view pattern) { return StrictNumber(Format(x, pattern)); }
double R4(double x) { return Rounded(x, "0.0000"); }
double R6(double x) { return Rounded(x, "0.000000"); }

double CubeRoot(double x) { return std::exp(std::log(x) / 3); }

// Zero slots are skipped, so an unused place never matches, even for n = 0.
bool Lists(const auto& keys, double n) {
    for (double key : keys)
        if (key > 0 && key == n) return true;
    return false;
}

}  // namespace

EngagementRule EngagementLengthRuleFor(double D, double n) {
    for (const EngagementLengthRow& row : EngagementLengthTable) {
        // Sizes match by exact equality: 0.3125 finds its row, while 0.31 falls through to the
        // ranges.
        if (row.size != D) continue;
        if (Lists(row.lengthIsSize, n)) return EngagementRule::Size;
        if (Lists(row.nineOverN, n)) return EngagementRule::NineOverN;
        // A matched size row is final and the ranges are not consulted. For example, D = 0.25 with
        // n = 32 gives NineOverN, and with n = 13 gives NinePitches.
        return EngagementRule::NinePitches;
    }
    // Reached only for sizes with no exact row. For example, D = 4 with n = 6 gives Size, and with
    // n = 12 the nFrom = 10 row gives NinePitches.
    for (const EngagementLengthRange& range : EngagementLengthRanges)
        if (range.Holds(D, n)) return range.rule;
    return EngagementRule::NinePitches;
}

double EngagementLength(double D, double n, double P) {
    double LE = 9 * P;
    switch (EngagementLengthRuleFor(D, n)) {
    case EngagementRule::Size: LE = D; break;
    // Uses n directly rather than P, so n = 32 gives 0.28125.
    case EngagementRule::NineOverN: LE = 9 / n; break;
    case EngagementRule::NinePitches: break;
    }
    return R6(LE);
}

float RollingBlankPitchTolerance(double D, double P, double LE) {
    double sizeTerm = 0.0015 * CubeRoot(R4(D));
    double engagementTerm = 0.0015 * std::sqrt(LE);
    double firstTwo = engagementTerm + sizeTerm;
    double cubeRootP = CubeRoot(P);
    // P^(2/3) is formed as the square of the unrounded cube root, then rounded to six decimals.
    double pitchTerm = 0.015 * R6(cubeRootP * cubeRootP);
    return ToSingle(R6(firstTwo + pitchTerm));
}

double ExternalThreadPitchTolerance(double D, double P, double LE) {
    double S1 = R6(0.0015 * R6(CubeRoot(D)));
    double S2 = R6(0.0015 * R6(std::sqrt(LE)));
    double S3 = R6(0.015 * R6(CubeRoot(R6(P * P))));
    return R6(S3 + (S1 + S2));
}

double InternalThreadPitchTolerance(double D, double P, double LE) {
    // The size term is narrowed to float before the sum, so the last digits can differ from
    // ExternalThreadPitchTolerance.
    float t1 = ToSingle(R6(0.0015 * R6(CubeRoot(D))));
    double t2 = R6(0.0015 * R6(std::sqrt(LE)));
    double t3 = R6(0.015 * R6(CubeRoot(R6(P * P))));
    return R6(t2 + static_cast<double>(t1) + t3);
}

double InternalClassFactor(InternalClass cls) {
    switch (cls) {
    case InternalClass::c1B: return 1.95;
    case InternalClass::c2B: return 1.3;
    case InternalClass::c3B: return 0.975;
    }
    return 1.3;
}

std::optional<double> PlainGaugeTolerance(double D) {
    for (const PlainGaugeStep& step : PlainGaugeToleranceSteps)
        if (step.over < D && D <= step.upTo) return step.tolerance;
    return std::nullopt;
}

double ClassFactor(ExternalClass cls) {
    switch (cls) {
    case ExternalClass::c1A: return 1.5;
    case ExternalClass::c2A: return 1;
    case ExternalClass::c3A: return 0.75;
    }
    return 1;
}

double Allowance(ExternalClass cls, double T) {
    if (cls == ExternalClass::c3A) return 0;
    return R4(0.3 * T);
}


UnifiedRingGaugeTolerances UnifiedRingGaugeTolerance(double n, double D) {
    UnifiedRingGaugeTolerances result;
    int group = D <= 1.5 ? 0 : D <= 4 ? 1 : 2;
    // Every matching row is visited, so a later matching row with a nonzero cell overwrites an
    // earlier value.
    for (const RingGaugeToleranceRow& row : RingGaugeToleranceTable) {
        if (n < row.nFrom || n > row.nTo) continue;
        if (row.c[group] > 0) result.c = row.c[group];
        if (row.TR[group] > 0) result.TR = row.TR[group];
    }
    for (const RingGaugeMinorRow& row : RingGaugeMinorTable) {
        // n = 4.5 equals nTo of the last row and is excluded there, so it takes the 4.5 to 5 row.
        if (n < row.nFrom || n > row.nTo || (n == row.nTo && !row.toIncluded)) continue;
        double Ta = row.Ta[D <= 4 ? 0 : 1];
        if (Ta > 0) result.Ta = Ta;
    }
    return result;
}

}  // namespace qv::unified
