// Bolt-hole circles: the angle constants, and the pages the two windows open on.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engineering/hole_circle.h"
#include "tools/hole_circle_centred.h"
#include "tools/hole_circle_turned.h"

namespace qv {
namespace {

// Each constant is 3.1415926 × θ written out: a mistyped digit shows here.
TEST(HoleCircle, AngleConstantsAreTheDegreesTimesTheRoundedPi) {
    for (const hole_circle::AngleConstant& row : hole_circle::kAngleConstants) {
        EXPECT_NEAR(row.k, 3.1415926 * row.theta, 1e-9) << row.theta;
        EXPECT_EQ(hole_circle::AngleConstantOf(row.theta), row.k);
    }
    EXPECT_THROW(hole_circle::AngleConstantOf(20), std::out_of_range);
}

// The rounded π puts 45° a hair short: the sine comes out below the cosine, as the drawings show.
TEST(HoleCircle, DistancesFollowTheRoundedPi) {
    const double k = hole_circle::AngleConstantOf(45);
    EXPECT_LT(hole_circle::SineDistance(81.19, k), hole_circle::CosineDistance(81.19, k));
    EXPECT_DOUBLE_EQ(hole_circle::CosineDistance(100, hole_circle::AngleConstantOf(60)), 50 * std::cos(188.495556 / 180));
    EXPECT_EQ(hole_circle::Radius(100.123), 100.123 / 2);
}

TEST(HoleCircle, WindowsOpenOnTheirNamedPages) {
    auto* centred = static_cast<孔中心距计算1*>(OpenWindow("孔中心距计算1"));
    auto* turned = static_cast<孔中心距计算2*>(OpenWindow("孔中心距计算2"));
    ASSERT_NE(centred, nullptr);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(centred->SSTab1.CurrentTab(), 6);  // "24只孔"
    EXPECT_EQ(centred->SSTab1.TabCaptions().at(6), "24只孔");
    EXPECT_EQ(turned->SSTab1.CurrentTab(), 0);  // "8只孔"
    ResetAllWindows();
}

}  // namespace
}  // namespace qv
