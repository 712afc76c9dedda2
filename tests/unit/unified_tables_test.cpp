// Unified inch thread data: the length of engagement of sizes and thread counts in and out of the
// standard series, the class 2A pitch-diameter tolerance with the rolling blank's and the
// external thread's roundings, and the class values.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/number_text.h"
#include "engineering/unified_thread_tables.h"

namespace qv::unified {
namespace {

double Pitch(double n) { return StrictNumber(Format(1 / n, "0.00000000")); }
double Size4(double D) { return StrictNumber(Format(D, "0.0000")); }

// The transcription of the standard's table: 236 (size, n) pairs, 96 of them LE = D, and no size
// or pair listed twice, so that at most one row holds for any pair.
TEST(EngagementLengthTable, HoldsEachPairOnce) {
    int pairs = 0, sizeRule = 0;
    std::set<double> sizes;
    for (const EngagementLengthRow& row : EngagementLengthTable) {
        EXPECT_TRUE(sizes.insert(row.size).second) << "size " << row.size;
        std::set<double> counts;
        for (double n : row.lengthIsSize) {
            if (n == 0) continue;
            ++pairs;
            ++sizeRule;
            EXPECT_TRUE(counts.insert(n).second) << "size " << row.size << " n " << n;
        }
        for (double n : row.nineOverN) {
            if (n == 0) continue;
            ++pairs;
            EXPECT_TRUE(counts.insert(n).second) << "size " << row.size << " n " << n;
        }
    }
    EXPECT_EQ(pairs, 236);
    EXPECT_EQ(sizeRule, 96);
}

struct EngagementCase {
    double D;  // as the calculation holds it
    double n;
    double LE;
};

// Sizes as the rolling blank holds them (exactly as typed) and, where they differ, as the external
// thread holds them (four decimals).
TEST(EngagementLength, ByRowRangeOrNinePitches) {
    const EngagementCase cases[] = {
        {0.06, 80, 0.06},          // LE = D
        {0.3125, 28, 0.321429},    // 9/28 to six decimals
        {0.3125, 20, 0.45},        // 9/20
        {0.5, 12, 0.75},           // no row: 9 x 0.08333333 just below 0.75, handed on as 0.75
        {1, 8, 1},
        {1, 16, 0.5625},
        {1, 14, 0.642857},         // not listed: [9 x 0.07142857]6
        {2, 4.5, 2},               // 4.5 is a key
        {1.75, 5, 1.75},
        {3.125, 20, 0.45},         // size listed, n not: nine pitches
        {3.2, 4, 2.25},            // between the last exact size and the first range
        {3.25, 4, 3.25},           // range bounds included
        {6, 4, 6},
        {5, 6, 5},
        {5, 8, 5},
        {5, 9, 1},                 // below 10, not 4, 6 or 8: nine pitches
        {5, 10, 0.9},              // n >= 10 in the range: nine pitches
        {4, 5, 1.8},
        {6.0625, 8, 1.125},        // above 6: nine pitches
        {7, 4, 2.25},
        {0.6875, 11, 0.818182},
        {0.073, 64, 0.073},
        {0.07300001, 64, 0.140625},         // rolling blank: no key, however close
        {Size4(0.07300001), 64, 0.073},     // external thread: 0.0730 is the key
        {6.00001, 4, 2.25},                 // rolling blank: above 6
        {Size4(6.00001), 4, 6},             // external thread: 6.0000 lies in the range
        {3 + 1.0 / 3, 4, 3.333333},         // LE = D, handed on with six decimals
    };
    for (const EngagementCase& c : cases)
        EXPECT_EQ(EngagementLength(c.D, c.n, Pitch(c.n)), c.LE) << "D " << PlainText(c.D) << " n " << c.n;
}

struct ToleranceCase {
    double D;
    double n;
    double rolling;   // six decimals, held as a float
    double external;  // six decimals, from [D]4
};

// The two roundings agree mostly and part in the last digit or two.
TEST(UnifiedPitchTolerance, RollingBlankAndExternalThreadRoundings) {
    const ToleranceCase cases[] = {
        {0.06, 80, 0.001763, 0.001761},
        {0.3125, 28, 0.003495, 0.003495},
        {0.5, 12, 0.005351, 0.005352},
        {0.216, 32, 0.003184, 0.003183},
        {1, 8, 0.00675, 0.00675},
        {6, 4, 0.012353, 0.012353},
        {3 + 1.0 / 3, 4, 0.010932, 0.010933},  // rolling: size term on 3.3333, LE 3.333333
        {0.07300001, 64, 0.002127, 0.001969},  // the sizes find different LE
    };
    for (const ToleranceCase& c : cases) {
        double P = Pitch(c.n);
        float rolling = RollingBlankPitchTolerance(c.D, P, EngagementLength(c.D, c.n, P));
        EXPECT_EQ(rolling, static_cast<float>(c.rolling)) << "D " << PlainText(c.D) << " n " << c.n;
        double D4 = Size4(c.D);
        EXPECT_EQ(ExternalThreadPitchTolerance(D4, P, EngagementLength(D4, c.n, P)), c.external)
            << "D " << PlainText(c.D) << " n " << c.n;
    }
}

TEST(UnifiedPitchTolerance, ClassFactorsAndAllowance) {
    EXPECT_EQ(ClassFactor(ExternalClass::c1A), 1.5);
    EXPECT_EQ(ClassFactor(ExternalClass::c2A), 1);
    EXPECT_EQ(ClassFactor(ExternalClass::c3A), 0.75);
    // 0.3 x the class 2A tolerance to four decimals, for 1A as for 2A; 3A has none.
    EXPECT_EQ(Allowance(ExternalClass::c1A, 0.005351), 0.0016);
    EXPECT_EQ(Allowance(ExternalClass::c2A, 0.005351), 0.0016);
    EXPECT_EQ(Allowance(ExternalClass::c2A, 0.00675), 0.002);   // 0.002025
    EXPECT_EQ(Allowance(ExternalClass::c2A, 0.001763), 0.0005);  // 0.0005289
    EXPECT_EQ(Allowance(ExternalClass::c3A, 0.005351), 0);
}

}  // namespace
}  // namespace qv::unified
