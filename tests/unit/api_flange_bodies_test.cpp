// Bodies of the flange weight calculators, from the workshop's own worked examples.
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/cone_spool_body.h"
#include "engineering/flange_bodies.h"

namespace qv {
namespace {

// A positive result comes from the first diameter being the larger one. Both cones come from one
// reducer, so a body can subtract the bore cone from the hub cone.
TEST(ConeFrustum45, VolumeAndSign) {
    // Hub cone 552.5 to 450.9 and bore cone 346.9 to 280.2 of a 10000 psi 11 × 13-5/8 reducer.
    EXPECT_NEAR(ConeFrustum45(552.5, 450.9), 10076522.76, 0.005);
    EXPECT_NEAR(ConeFrustum45(346.9, 280.2), 2584765.61, 0.005);
    // EXPECT_EQ on doubles demands exact equality, so reversing the diameters has to flip only the
    // sign, with no rounding drift.
    EXPECT_EQ(ConeFrustum45(280.2, 346.9), -ConeFrustum45(346.9, 280.2));
    EXPECT_EQ(ConeFrustum45(53.2, 53.2), 0);
}

// The body is checked as two-decimal text. Moving only T1 from 600 to 596.9 drops 979.29 to
// 976.92, so T1 alone changes the result by 2.37.
TEST(ConeSpoolBody, ReducingFlange) {
    ConeSpoolDimensions s{.T1 = 600, .T3 = 655, .T4 = 141.3, .T6 = 168.3, .T7 = 346.9, .T8 = 552.5, .T9 = 770,
                          .T10 = 280.2, .T11 = 450.9, .T14 = 48, .T15 = 16, .T19 = 52, .T20 = 20, .T21 = 7.8};
    EXPECT_EQ(Format(ConeSpoolBody(s), "0.00"), "979.29");
    s.T1 = 596.9;  // 23.5 in
    EXPECT_EQ(Format(ConeSpoolBody(s), "0.00"), "976.92");
    // Equal flanges: no cones.
    ConeSpoolDimensions same{.T1 = 300, .T3 = 200, .T4 = 44.1, .T6 = 44.1, .T7 = 53.2, .T8 = 100, .T9 = 200,
                             .T10 = 53.2, .T11 = 100, .T14 = 23, .T15 = 8, .T19 = 23, .T20 = 8, .T21 = 7.8};
    // Here T7 equals T10, T8 equals T11, T14 equals T19 and T15 equals T20. The top and bottom are
    // alike, so the body reduces to its straight parts.
    EXPECT_EQ(Format(ConeSpoolBody(same), "0.00"), "27.10");
}

TEST(FlangeBodies, StuddedBlindInstrument) {
    StuddedFlangeDimensions s{.T1 = 100, .D = 215, .T10 = 53.2, .T7 = 53.2, .T14 = 19.2, .T15 = 8, .Text2 = 33,
                              .T19 = 19.2, .T20 = 8, .Text3 = 33, .rho = 7.8};
    EXPECT_EQ(Format(StuddedFlangeBody(s), "0.0"), "25.4");
    // Top 2000 psi 2-1/16 over bottom 2000 psi 3-1/8: the bore cone from 81.8 to 53.2.
    StuddedFlangeDimensions r{.T1 = 120, .D = 210, .T10 = 53.2, .T7 = 81.8, .T14 = 13.4, .T15 = 8, .Text2 = 28,
                              .T19 = 16.3, .T20 = 8, .Text3 = 33, .rho = 7.8};
    EXPECT_EQ(Format(StuddedFlangeBody(r), "0.0"), "29.5");
    // The top and bottom bores, thicknesses and extra depths trade places, and the weight falls
    // from 29.5 to 26.6. StuddedFlangeBody is not symmetric between its two ends.
    std::swap(r.T10, r.T7);
    std::swap(r.T14, r.T19);
    std::swap(r.Text2, r.Text3);
    EXPECT_EQ(Format(StuddedFlangeBody(r), "0.0"), "26.6");

    EXPECT_EQ(Format(BlindFlangeBody(7.8, 215, 46.1, 25, 8), "0.0"), "11.6");
    // With zeros in the last two arguments the result, plus 0.04, must still format to 0.7.
    EXPECT_EQ(Format(BlindFlangeBody(7.8, 100, 10, 0, 0) + 0.04, "0.0"), "0.7");
    // The first five arguments are the same as the blind flange's 11.6. The extra 53.2 brings the
    // instrument flange down to 10.84.
    EXPECT_EQ(Format(InstrumentFlangeBody(7.8, 215, 46.1, 25, 8, 53.2), "0.00"), "10.84");
}

TEST(ApiStudColumns, Rows) {
    using api::NominalBore;
    using api::RatedPressure;
    // FlangeRow looks up any table laid out on the flange keys and gives a pointer to the row, or
    // nullptr when the pair has none, as at 20000 psi 5-1/8 below.
    const api::ApiStudColumn* c = api::FlangeRow(api::ApiStudColumns, {RatedPressure::psi20000, NominalBore::b13_5_8});
    ASSERT_NE(c, nullptr);
    // Three columns are joined with spaces so that one comparison checks hole depth, tap drill and
    // set weight together.
    EXPECT_EQ(PlainText(c->holeDepth) + " " + PlainText(c->tapDrill) + " " + PlainText(c->setWeight), "90 72.8 500");
    c = api::FlangeRow(api::ApiStudColumns, {RatedPressure::psi15000, NominalBore::b3_1_8});
    EXPECT_EQ(PlainText(c->tapDrill), "25.4");
    c = api::FlangeRow(api::ApiStudColumns, {RatedPressure::psi10000, NominalBore::b3_1_8});
    EXPECT_EQ(PlainText(c->holeDepth) + " " + PlainText(c->tapDrill) + " " + PlainText(c->setWeight), "39 22 4.8");
    EXPECT_EQ(api::FlangeRow(api::ApiStudColumns, {RatedPressure::psi20000, NominalBore::b5_1_8}), nullptr);
}

}  // namespace
}  // namespace qv
