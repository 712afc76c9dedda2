// Band edges of the grinding constants and factors: bands are closed below.
#include <gtest/gtest.h>

#include "common/fault.h"
#include "engineering/machine_tool_times.h"

namespace qv::machine_time {
namespace {

TEST(CylindricalGrindingConstants, BandsClosedBelow) {
    const std::pair<double, GrindingConstants> cases[] = {
        {24.99, {17000, 0.009}}, {25, {16000, 0.0096}},  {40, {18000, 0.0099}}, {65, {20000, 0.0103}},
        {100, {21000, 0.011}},   {160, {22500, 0.0122}}, {250, {25000, 0.0121}}, {1e6, {25000, 0.0121}},
    };
    for (const auto& [D, k] : cases) {
        EXPECT_EQ(CylindricalGrindingConstants(D).K1, k.K1) << D;
        EXPECT_EQ(CylindricalGrindingConstants(D).K2, k.K2) << D;
    }
}

TEST(GrindingFactors, SlendernessAndSize) {
    EXPECT_EQ(GrindingSlendernessFactor(0.001), 0);
    EXPECT_EQ(GrindingSlendernessFactor(0.0011), 1);
    EXPECT_EQ(GrindingSlendernessFactor(2), 1.1);
    EXPECT_EQ(GrindingSlendernessFactor(9.99), 1.4);
    EXPECT_EQ(GrindingSlendernessFactor(10), 1.5);
    EXPECT_EQ(GrindingSizeFactor(50, 100), 1);
    EXPECT_DOUBLE_EQ(GrindingSizeFactor(45, 80), 1.1 * 1.1);
    EXPECT_DOUBLE_EQ(GrindingSizeFactor(19, 24), 1.4 * 1.4);
}

TEST(SurfaceGrindingTime08, RefusesSurfacesBeyondItsFit) {
    EXPECT_THROW(SurfaceGrindingTime08(1063, 100, 0.3), InputFault);
    EXPECT_THROW(SurfaceGrindingTime08(2000, 100, 0.3), InputFault);
    EXPECT_GT(SurfaceGrindingTime08(1062, 100, 0.3), 0);
}

}  // namespace
}  // namespace qv::machine_time
