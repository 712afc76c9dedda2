// Band edges of the turning-time factors and the lookups of the turning-time standard.
#include <gtest/gtest.h>

#include "engineering/drilling_time.h"
#include "engineering/turning_time.h"

namespace qv::turning {
namespace {

// Pairs an input with the factor its lookup must return; the loops compare with EXPECT_EQ, so each
// factor must match exactly, and the streamed x names the failing band.
struct Band {
    double x;
    double factor;
};

TEST(TurningTime, SlendernessBandsCloseBelow) {
    // Each listed edge (2, 4, 6, 8, 10) already takes the higher factor and 1.999 keeps the one
    // below, so these bands close below; 8 and 9.999 sharing 1.4 show the band from 8 reaches up
    // to 10.
    for (Band b : {Band{1.999, 1}, {2, 1.1}, {4, 1.2}, {6, 1.3}, {8, 1.4}, {9.999, 1.4}, {10, 1.5}, {0.001, 1}})
        EXPECT_EQ(TurningSlendernessFactor(b.x), b.factor) << b.x;
    // The set-up factor is 0 at 0.001 and below, zero and negatives included; 0.0011 is the first
    // input with factor 1, and each edge after adds 0.05.
    for (Band b : {Band{0.001, 0}, {0, 0}, {-3, 0}, {0.0011, 1}, {2, 1.05}, {4, 1.1}, {6, 1.15}, {8, 1.2}, {10, 1.25}})
        EXPECT_EQ(SetUpSlendernessFactor(b.x), b.factor) << b.x;
}

TEST(TurningTime, BoringFactorEdges) {
    // Here 50 still gives 1 and 50.01 gives 1.1, so the depth bands close above, the opposite of
    // the slenderness bands; past 600 the factor goes on to 1.7.
    for (Band b : {Band{50, 1}, {50.01, 1.1}, {100, 1.1}, {600, 1.6}, {600.01, 1.7}}) EXPECT_EQ(BoringDepthFactor(b.x), b.factor);
    // The diameter factor grows as the diameter shrinks: 65 keeps 1 and 64.99 takes 1.1; 25 keeps
    // 1.8 and 24.99 takes 1.9.
    for (Band b : {Band{65, 1}, {64.99, 1.1}, {25, 1.8}, {24.99, 1.9}}) EXPECT_EQ(BoringDiameterFactor(b.x), b.factor);
    // With 30 as the second argument the factor steps at 60 and again at 240, and each edge value
    // takes the higher factor.
    EXPECT_EQ(BoringRatioFactor(59.99, 30), 1);
    EXPECT_EQ(BoringRatioFactor(60, 30), 1.1);
    EXPECT_EQ(BoringRatioFactor(240, 30), 1.7);
    EXPECT_EQ(BoringRatioFactor(239.9, 30), 1.6);
}

TEST(TurningTime, RoughDepthColumns) {
    // The first argument alone picks the column at 20 and 25; at 30 the second argument decides: 2
    // gives Full, 5 through 10 give FiveSixths, and just above 10 gives TwoThirds.
    EXPECT_EQ(RoughDepthColumn(20, 1), DepthColumn::TwoThirds);
    EXPECT_EQ(RoughDepthColumn(25, 1), DepthColumn::FiveSixths);
    EXPECT_EQ(RoughDepthColumn(30, 2), DepthColumn::Full);
    EXPECT_EQ(RoughDepthColumn(30, 5), DepthColumn::FiveSixths);
    EXPECT_EQ(RoughDepthColumn(30, 10), DepthColumn::FiveSixths);
    EXPECT_EQ(RoughDepthColumn(30, 10.01), DepthColumn::TwoThirds);
    EXPECT_EQ(RoughDepthOfCut(LatheSize::C61100, DepthColumn::FiveSixths), 8.33);
    EXPECT_EQ(BoringDepthOfCut(LatheSize::C6140), 2.7);
}

TEST(TurningTime, RoundBarSetUpAndLoadingBands) {
    for (Band b : {Band{9.99, 1}, {10, 1.1}, {19.99, 1.1}, {20, 1.2}, {99.99, 1.2}, {100, 1.3}})
        EXPECT_EQ(SetUpDiameterFactor(b.x), b.factor) << b.x;
    for (Band b : {Band{0.99, 1.4}, {1, 1.3}, {3.99, 1.1}, {4, 1}, {4.99, 1}, {5, 1}})
        EXPECT_EQ(RoundBarLoadingWeightFactor(b.x), b.factor) << b.x;
    EXPECT_EQ(RoundBarChuckingFactor(Chucking::ThreeJaw, 19.99), 0.6);
    EXPECT_EQ(RoundBarChuckingFactor(Chucking::ThreeJaw, 20), 1.2);
}

TEST(TurningTime, ThreadTables) {
    EXPECT_EQ(ThreadPitchCoefficients(0.6).a, 6);
    EXPECT_EQ(ThreadPitchCoefficients(0.61).a, 3.9);
    EXPECT_EQ(ThreadPitchCoefficients(0.85).a, 2.7);
    EXPECT_EQ(ThreadPitchCoefficients(0.85).b, 4.5);
    EXPECT_EQ(ThreadPitchCoefficients(1.5).b, 4.1);
    EXPECT_EQ(ThreadPitchCoefficients(6).a, 4.3);
    EXPECT_EQ(ThreadDiameterFactor(60), 1);
    EXPECT_EQ(ThreadDiameterFactor(59.9), 1.05);
    EXPECT_EQ(TrapezoidalDiameterFactor(50), 1);
    EXPECT_EQ(TrapezoidalDiameterFactor(49.9), 1.05);
    // A value with no row yields 0 passes rather than a fault.
    EXPECT_EQ(TrapezoidalPassCount(6.0), 15);
    EXPECT_EQ(TrapezoidalPassCount(7), 0);
    EXPECT_EQ(ThreadLatheTypeFactor(LatheSize::C6140, true), 0.6);
    EXPECT_EQ(ThreadLatheTypeFactor(LatheSize::C630, true), 0.5);
}

TEST(TurningTime, CentreDrillRowsAreExactDiameters) {
    // Float arguments are compared as floats; 3.5 matches no row and reads 0 in the plain column,
    // while 8.01, just past 8, already reads 1.6.
    EXPECT_EQ(CentreDrillTimeTable(2.99f, LatheSize::C630).plain, 0.39f);
    EXPECT_EQ(CentreDrillTimeTable(3.5f, LatheSize::C630).plain, 0.0f);
    EXPECT_EQ(CentreDrillTimeTable(8.0f, LatheSize::C61100).protectedCone, 1.44f);
    EXPECT_EQ(CentreDrillTimeTable(8.01f, LatheSize::C61100).protectedCone, 1.6f);
}

TEST(TurningTime, LatheDrillingDeepHoleTermStartsAbove25) {
    // With diameter 20 and depth 25 the expected value is (100 + 610 + 134) / 1000 = 0.844, with
    // no deep-hole term; the next check only needs the 25.01 result to be larger.
    EXPECT_DOUBLE_EQ(DrillingTimeFormula::Lathe(20, 25), (0.01 * 20 * 20 * 25 + 24.4 * 25 + 0.335 * 20 * 20) / 1000);
    EXPECT_GT(DrillingTimeFormula::Lathe(20, 25.01), DrillingTimeFormula::Lathe(20, 25));
}

}  // namespace
}  // namespace qv::turning
