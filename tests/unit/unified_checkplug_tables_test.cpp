// Tolerance tables of the unified check plugs at the edges of their thread-count and size groups.
#include <gtest/gtest.h>

#include <optional>

#include "engineering/unified_checkplug_tables.h"

namespace qv::unified {
namespace {

struct OffsetCase {
    double n;
    std::optional<double> go, notGo;
};

TEST(CheckPlugOffset, LastRowThatHoldsWins) {
    const OffsetCase cases[] = {
        {44, 0.008, 0.005},  // rows 1 and 2 hold, row 2 stands
        {48, 0.007, 0.005},  {100, 0.007, 0.005}, {27, 0.008, 0.005}, {24, 0.009, 0.006},
        {16, 0.009, 0.006},  {14, 0.010, 0.006},  {13, 0.010, 0.006}, {12, 0.010, 0.007},
        {9, 0.010, 0.007},   {7, 0.012, 0.007},   {6, 0.013, 0.007},  {5, 0.013, 0.007},
        {4.5, 0.013, 0.007}, {4, 0.014, 0.007},
        {8, std::nullopt, std::nullopt},    {26, std::nullopt, std::nullopt},
        {15, std::nullopt, std::nullopt},   {12.5, std::nullopt, std::nullopt},
        {6.5, std::nullopt, std::nullopt},  {5.5, std::nullopt, std::nullopt},
        {4.2, std::nullopt, std::nullopt},  {3, std::nullopt, std::nullopt},
        {-20, std::nullopt, std::nullopt},
    };
    for (const OffsetCase& c : cases) {
        std::optional<CheckPlugOffsets> offsets = CheckPlugOffset(c.n);
        ASSERT_EQ(offsets.has_value(), c.go.has_value()) << "n " << c.n;
        if (!offsets) continue;
        EXPECT_EQ(offsets->go, *c.go) << "n " << c.n;
        EXPECT_EQ(offsets->notGo, *c.notGo) << "n " << c.n;
    }
}

struct ToleranceCase {
    double n, D;
    std::optional<double> major, pitch;
};

TEST(CheckPlugTolerances, ByCountAndSizeGroup) {
    const ToleranceCase cases[] = {
        {80, 0.25, 0.008, 0.004},
        {72, 0.75, 0.008, 0.005},
        {64, 0.5, 0.008, 0.004},          // 0.5 in the first group of both
        {64, 0.5001, 0.010, 0.005},
        {20, 1.5, 0.013, 0.005},          // 1.5 in 0.5 < D <= 1.5 of the pitch tolerance
        {20, 2, 0.013, 0.006},
        {20, 4, 0.013, 0.006},            // 4 in the groups ending at 4
        {20, 4.0001, 0.018, 0.007},
        {8, 1, 0.018, 0.006},
        {30, 1, std::nullopt, 0.005},     // 30 is not a listed count of the major tolerance
        {26, 1, std::nullopt, 0.005},
        {50, 1, 0.010, 0.005},            // 44 to 56 is a range in both
        {10, 0.4, std::nullopt, std::nullopt},
        {4.5, 1, 0.020, std::nullopt},
        {4, 5, 0.038, 0.010},
        {100, 1, std::nullopt, std::nullopt},
        {3, 1, std::nullopt, std::nullopt},
        {64, 2, 0.010, std::nullopt},
    };
    for (const ToleranceCase& c : cases) {
        EXPECT_EQ(CheckPlugMajorTolerance(c.n, c.D), c.major) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(CheckPlugPitchTolerance(c.n, c.D), c.pitch) << "n " << c.n << " D " << c.D;
    }
}

}  // namespace
}  // namespace qv::unified
