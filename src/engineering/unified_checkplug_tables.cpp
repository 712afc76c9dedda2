/*
 * Looks up the check-plug offsets and tolerances by scanning a constexpr table in row order and
 * keeping the last row whose thread-count key holds, so a later matching row overrides an earlier
 * one. The tolerance lookups first map the size D to a column and skip rows whose value there is
 * 0.
 */
#include "engineering/unified_checkplug_tables.h"

namespace qv::unified {

std::optional<CheckPlugOffsets> CheckPlugOffset(double n) {
    std::optional<CheckPlugOffsets> result;
    for (const CheckPlugOffsetRow& row : CheckPlugOffsetTable)
        if (row.n.Holds(n)) result = CheckPlugOffsets{row.go, row.notGo};
    return result;
}

std::optional<double> CheckPlugMajorTolerance(double n, double D) {
    int group = D <= 0.5 ? 0 : D <= 4 ? 1 : 2;
    std::optional<double> result;
    for (const CheckPlugMajorRow& row : CheckPlugMajorToleranceTable)
        if (row.n.Holds(n) && row.value[group] > 0) result = row.value[group];
    return result;
}

std::optional<double> CheckPlugPitchTolerance(double n, double D) {
    // Group bounds include their upper end, so D = 1.5 falls in group 1.
    int group = D <= 0.5 ? 0 : D <= 1.5 ? 1 : D <= 4 ? 2 : 3;
    std::optional<double> result;
    for (const CheckPlugPitchRow& row : CheckPlugPitchToleranceTable)
        if (row.n.Holds(n) && row.value[group] > 0) result = row.value[group];
    return result;
}

}  // namespace qv::unified
