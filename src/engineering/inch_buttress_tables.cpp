/*
 * Tolerance lookups for inch buttress threads: the American one adds a diameter-range term to a
 * pitch term, and the British one takes a cell chosen by thread count and diameter column.
 */
#include "engineering/inch_buttress_tables.h"

#include <cmath>
#include <cstddef>

namespace qv::inch_buttress {

std::optional<double> AmericanDiameterTerm(double d) {
    std::optional<double> k;
    for (std::size_t i = 0; i < AmericanButtressToleranceTable.size(); ++i) {
        const AmericanToleranceRow& row = AmericanButtressToleranceTable[i];
        const bool above = i == 0 ? row.over <= d : row.over < d;
        // The ranges do not overlap, so at most one row sets k; d = 0.7 falls in the first row.
        if (above && d <= row.upTo) k = row.k;
    }
    return k;
}

std::optional<double> AmericanTolerance(double d, double P) {
    std::optional<double> k = AmericanDiameterTerm(d);
    if (!k) return {};
    // n = 8 gives P = 0.125: 0.0173 × 0.35355 = 0.0061165, plus k.
    return 0.0173 * std::sqrt(P) + *k;
}

float BritishTolerance(double d, double n) {
    float F = 0;
    for (const BritishToleranceRow& row : BritishButtressToleranceTable) {
        if (row.threadsPerInch != n) continue;
        for (std::size_t c = 0; c < row.F.size(); ++c) {
            const double over = BritishDiameterBounds[c];
            const double upTo = BritishDiameterBounds[c + 1];
            const bool above = c == 0 ? over <= d : over < d;
            // An empty cell is skipped and F stays 0; d = 1.5 with n = 12 falls in column 0 and
            // gives 0.18034.
            if (above && d <= upTo && row.F[c]) F = *row.F[c];
        }
    }
    return F;
}

}  // namespace qv::inch_buttress
