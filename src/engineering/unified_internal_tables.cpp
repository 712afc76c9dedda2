/*
 * Looks up the thread plug-gauge pitch-diameter and major-diameter tolerances by threads per inch
 * and size group. It also computes the 2B or 3B minor-diameter tolerance as the middle of three
 * rounded candidates. Both lookups take the first row whose range holds n and whose cell for the
 * group is nonzero.
 */
#include "engineering/unified_internal_tables.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/number_text.h"

namespace qv::unified {

namespace {
double Rounded(double x, std::string_view pattern) { return StrictNumber(Format(x, pattern)); }
}  // namespace

std::optional<double> UnifiedPlugGaugeTolerance(double n, double D) {
    // Boundaries fall into the lower group, so D = 1.5 is group 0 and D = 5 is group 2. With n =
    // 72 and D = 2, every row that holds 72 has 0 in group 1, so the result is empty.
    int group = D <= 1.5 ? 0 : D <= 4 ? 1 : D <= 8 ? 2 : 3;
    for (const PlugGaugeToleranceRow& row : UnifiedPlugGaugeToleranceTable)
        if (row.n.Holds(n) && row.value[group] > 0) return row.value[group];
    return std::nullopt;
}

std::optional<double> UnifiedPlugMajorTolerance(double n, double D) {
    int group = D <= 4 ? 0 : 1;
    for (const PlugMajorToleranceRow& row : UnifiedPlugMajorToleranceTable)
        if (row.n.Holds(n) && row.value[group] > 0) return row.value[group];
    return std::nullopt;
}

double UnifiedMinorTolerance(InternalClass cls, double D, double P, double n) {
    double P2 = P * P;
    double U = Rounded(0.394 * P, "0.00000000");
    double F = Rounded(0.05 * std::exp(std::log(P2) / 3) + 0.03 * P / D - 0.002, "0.0000");
    double L = 0;
    if (cls == InternalClass::c3B)
        L = n >= 13 ? Rounded(0.23 * P - 1.5 * P2, "0.00000000") : Rounded(0.12 * P, "0.00000000");
    else
        L = Rounded(0.25 * P - 0.4 * P2, "0.00000000");
    // Scaling to counts of 0.00001 inch lets the median, the middle element after sorting, be
    // rounded half-even to a whole count.
    std::array<double, 3> counts{U * 100000, F * 100000, L * 100000};
    std::sort(counts.begin(), counts.end());
    return RoundHalfEven(counts[1], 0) / 100000;
}

}  // namespace qv::unified
