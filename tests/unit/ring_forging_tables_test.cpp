// Band edges of the ring-forging coefficient and allowance tables: bands are (lower, upper] in
// single precision.
#include <gtest/gtest.h>

#include "engineering/ring_forging_tables.h"

namespace qv::forging {
namespace {

TEST(RingForgingCoefficient, BandEdges) {
    struct Case {
        float D, t, k1;
    };
    const Case cases[] = {
        {63.0f, 10.0f, 0.0f},     // D up to 63: no coefficient
        {64.0f, 4.0f, 1.4f},      // t 4 belongs to (0, 4]
        {64.0f, 6.3f, 1.3f},      // the single nearest 6.3 is the upper bound of (4, 6.3]
        {64.0f, 6.31f, 1.0f},
        {64.0f, 0.0f, 0.0f},      // no wall
        {100.0f, 40.0f, 1.0f},    // t 40 from (25, 40]
        {20.0f, 40.5f, 1.0f},     // t above 40: 1 at any diameter
        {1200.0f, 20.0f, 1.3f},
        {1201.0f, 20.0f, 0.0f},   // above 1200 only the thickest walls have one
        {5000.0f, 30.0f, 1.2f},
    };
    for (const Case& c : cases) EXPECT_EQ(RingForgingCoefficient(c.D, c.t), c.k1) << c.D << " " << c.t;
}

TEST(RingForgingAllowance, RowsAndGaps) {
    ASSERT_TRUE(RingForgingAllowance(100.0f, 40.0f));
    EXPECT_EQ(RingForgingAllowance(100.0f, 40.0f)->a, 7);
    EXPECT_EQ(RingForgingAllowance(100.5f, 40.0f)->a, 8);
    EXPECT_EQ(RingForgingAllowance(1000.0f, 80.0f)->x2, 27);
    EXPECT_FALSE(RingForgingAllowance(1000.5f, 80.0f));  // that height band stops at 1000
    EXPECT_EQ(RingForgingAllowance(1200.0f, 120.0f)->b, 9);
    EXPECT_FALSE(RingForgingAllowance(1201.0f, 120.0f));
    EXPECT_FALSE(RingForgingAllowance(600.0f, 40.0f));   // no row above 500 for heights up to 40
    EXPECT_FALSE(RingForgingAllowance(63.0f, 30.0f));
    EXPECT_FALSE(RingForgingAllowance(80.0f, 0.0f));
    EXPECT_EQ(RingForgingAllowance(1e6f, 1e5f)->y2, 18);  // the open last row
    EXPECT_FALSE(RingForgingAllowance(80.0f, 101.0f));   // higher than the diameter band's rows
}

}  // namespace
}  // namespace qv::forging
