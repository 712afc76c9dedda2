// The shared wellhead bodies and what a case file cannot read of the part weights window.
#include <gtest/gtest.h>

#include <cmath>

#include "common/fault.h"
#include "common/number_text.h"
#include "engineering/wellhead_bodies.h"
#include "forms/window.h"
#include "wellhead/api_part_weights.h"

namespace qv {
namespace {

TEST(CircularSegment, WorkedSegments) {
    struct Case {
        double D, P, S;
    };
    // The segment a flat cuts off, mm²; a flat that only touches leaves 1E-05 × r²; flats through
    // the axis leave half the circle with the exact π.
    for (const Case& c : {Case{350, 300, 3050.356}, Case{100, 80, 408.753}, Case{400, 340, 4281.830},
                          Case{200, 200, 0.1}, Case{200, 0, 15707.963}}) {
        EXPECT_NEAR(CircularSegment(c.D, c.P), c.S, 0.0005) << c.D << " " << c.P;
    }
    EXPECT_NEAR(CircularSegment(200, 0), M_PI * 100 * 100 / 2, 1e-6);
    // A negative distance across the flats takes more than half the circle; nothing rejects it.
    EXPECT_GT(CircularSegment(200, -50), 15707.963);
}

TEST(CircularSegment, FlatsOutsideTheBodyAndNoBodyFault) {
    EXPECT_THROW(CircularSegment(0, 0), InputFault);
    EXPECT_THROW(CircularSegment(0, 10), InputFault);
    // Just above the body: the guard constant would still pass, the chord would not.
    EXPECT_THROW(CircularSegment(200, 200.000001), InputFault);
    EXPECT_THROW(CircularSegment(200, 300), InputFault);
    EXPECT_NO_THROW(CircularSegment(200, 200));
}

TEST(WellheadBodies, StemIsTheSameForTheLongShaftWindow) {
    double V = StemVolume(500, 40, 120, 50, 80, 40);
    EXPECT_EQ(V, 1298000);
    EXPECT_EQ(Format(StemWeight(V, 7.8, false), "0.000"), "7.948");
    EXPECT_EQ(Format(StemWeight(V, 7.8, true), "0.000"), "130238.715");
}

TEST(WellheadBodies, FlangedHub) {
    // 5000 psi 2-1/16 flange, 200 long, bores 53.2 deep 60 and 40; then the same part in inches.
    double V = FlangedHubVolume(200, 46.1, 215, 104.8, 53.2, 60, 40, 8, 25);
    EXPECT_NEAR(V, 3196947.956, 0.0005);
    EXPECT_EQ(Format(FlangedHubWeight(V, 7.8, false), "0.00000"), "19.58426");
    double Vi = FlangedHubVolume(8, 1.8, 8.5, 4.1, 2.1, 2.4, 1.6, 8, 1);
    EXPECT_NEAR(Vi, 194.952, 0.0005);
    EXPECT_EQ(Format(FlangedHubWeight(Vi, 7.8, true), "0.00000"), "19.57044");
    // No hub: the bores run through the flange only.
    EXPECT_EQ(FlangedHubVolume(50, 50, 200, 100, 0, 0, 0, 0, 0), 50 * 200 * 200);
}

TEST(PartWeightsWindow, OpensOnTheHangerPageWithSevenPages) {
    auto* window = dynamic_cast<API产品类重量计算I*>(OpenWindow("API产品类重量计算I"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "17.API产品类重量计算I");
    EXPECT_EQ(window->SSTab1.CurrentTab(), 1);
    EXPECT_EQ(window->SSTab1.TabCaptions(),
              (std::vector<std::string>{"油管头", "油管挂", "阀体", "节流阀", "套管头", "组合阀", "阀板"}));
    ResetAllWindows();
}

}  // namespace
}  // namespace qv
