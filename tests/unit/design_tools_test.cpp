// Rounding into the active-coil series and the worm wire lookup.
#include <gtest/gtest.h>

#include "engineering/compression_spring.h"
#include "engineering/worm.h"

namespace qv {
namespace {

TEST(SpringActiveCoilSeries, RoundsUpStrictlyBetweenValues) {
    const std::pair<float, float> cases[] = {
        {0.91f, 2.0f}, {2.0f, 2.0f},   {2.29f, 2.5f}, {7.71f, 8.0f},   {10.6f, 11.5f}, {11.0f, 11.5f},
        {16.5f, 18.0f}, {29.9f, 30.0f}, {30.0f, 30.0f}, {34.29f, 34.29f}, {0.0f, 0.0f},  {-3.0f, -3.0f},
    };
    for (auto [n, expected] : cases) EXPECT_EQ(spring::SpringActiveCoilSeries(n), expected) << n;
}

TEST(WormWireDiameter, ExactModulesOnly) {
    EXPECT_EQ(worm::WormWireDiameter(2.0f), 3.468f);
    EXPECT_EQ(worm::WormWireDiameter(0.7f), 1.441f);
    EXPECT_EQ(worm::WormWireDiameter(0.8f), 1.441f);
    EXPECT_EQ(worm::WormWireDiameter(2.05f), 0.0f);
    EXPECT_EQ(worm::WormWireDiameter(4.0f), 0.0f);
}

// 59.65″ rounds to 60 seconds, but the result keeps 30 minutes: rounding the seconds carries
// nothing into the minutes.
TEST(WormLeadAngle, SecondsRoundHalfToEvenWithoutCarry) {
    worm::LeadAngleDms a = worm::WormLeadAngle(10.4f, 2.5f, 1.0f);  // 13° 30′ 59.65″
    EXPECT_EQ(a.degrees, 13);
    EXPECT_EQ(a.minutes, 30);
    EXPECT_EQ(a.seconds, 60);
}

}  // namespace
}  // namespace qv
