// ACME thread tables and formulas at their bounds, and the ACME window's ways in and out.
#include "engineering/acme_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "forms/window.h"

namespace qv::acme {
namespace {

// Allowance rows include their upper bound; above 5 1/2 inch c sqrt(d); nothing at or below 0.
TEST(AcmeTables, AllowanceAtTheRowBounds) {
    // One diameter with the allowance expected for each class; the first two rows are 0.1875 and
    // the next double above it, so 0.1875 itself must still give 0.0024 and the step to 0.004
    // comes only past it.
    struct Case {
        double d;
        double g2, g3, g4;
    };
    const Case cases[] = {
        {0.1875, 0.0024, 0.0018, 0.0012},
        {std::nextafter(0.1875, 1.0), 0.004, 0.003, 0.002},
        {1, 0.008, 0.006, 0.004},
        {1.75, 0.0105, 0.0079, 0.0052},
        {5.5, 0.0181, 0.0136, 0.0091},
        {0, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    // Each diameter is checked against all three classes with exact equality, so the table values
    // must come back exactly as written in the cases.
    for (const Case& c : cases) {
        EXPECT_EQ(AcmeAllowance(c.d, AcmeClass::G2), c.g2) << c.d;
        EXPECT_EQ(AcmeAllowance(c.d, AcmeClass::G3), c.g3) << c.d;
        EXPECT_EQ(AcmeAllowance(c.d, AcmeClass::G4), c.g4) << c.d;
    }
    // Above 5.5 inch the allowance is the class factor times sqrt(d); at 6 the G2 value is 0.008 *
    // 2.4495 ≈ 0.0196, compared exactly against the same expression.
    EXPECT_EQ(AcmeAllowance(6, AcmeClass::G2), 0.008 * std::sqrt(6.0));
    EXPECT_EQ(AcmeAllowance(6, AcmeClass::G3), 0.006 * std::sqrt(6.0));
    EXPECT_EQ(AcmeAllowance(6, AcmeClass::G4), 0.004 * std::sqrt(6.0));
    // Just past 5.5 the root form gives 0.008 * sqrt(5.5) ≈ 0.01876, above the 0.0181 of the last
    // table row, so the value jumps at that bound.
    EXPECT_NEAR(AcmeAllowance(std::nextafter(5.5, 6.0), AcmeClass::G2), 0.01876, 0.00001);
    // the rows join without gaps, in ascending order
    for (std::size_t i = 1; i < AcmeAllowanceTable.size(); ++i)
        EXPECT_EQ(AcmeAllowanceTable[i].over, AcmeAllowanceTable[i - 1].upTo);
}

TEST(AcmeTables, PitchDiameterTolerance) {
    struct Case {
        double tpi, d;
        AcmeClass cls;
        const char* Td2;
    };
    const Case cases[] = {
        {8, 1, AcmeClass::G2, "0.016607"}, {8, 1, AcmeClass::G3, "0.007750"}, {8, 1, AcmeClass::G4, "0.005536"},
        {4, 1.75, AcmeClass::G2, "0.022937"}, {16, 0.25, AcmeClass::G2, "0.010500"}, {2, 6, AcmeClass::G2, "0.035910"},
    };
    for (const Case& c : cases) {
        // The pitch is rounded to eight decimals through text, as the window forms it: 8 threads
        // give exactly 0.125, and 3 threads would give 0.33333333.
        double P = StrictNumber(Format(1 / c.tpi, "0.00000000"));
        // Only the first six decimals are compared, so the check is against the formatted text and
        // not the raw double.
        EXPECT_EQ(Format(AcmePitchDiameterTolerance6(P, c.d, c.cls), "0.000000"), c.Td2) << c.tpi << "-" << c.d;
    }
    // the pitch as the window forms it: 3 threads per inch take the root of 0.33333333
    EXPECT_EQ(AcmePitchDiameterTolerance(0.33333333, 0, AcmeClass::G2), 0.03 * std::sqrt(0.33333333));
}

// Each band includes its upper bound: 0.005 still gives 0.0008 and 0.015 still gives 0.0013, while
// the next double above each moves to the following band.
TEST(AcmeTables, RingGaugeToleranceBandsIncludeTheirUpperBound) {
    EXPECT_EQ(AcmeRingGaugeTolerance(0.005), 0.0008);
    EXPECT_EQ(AcmeRingGaugeTolerance(std::nextafter(0.005, 1.0)), 0.001);
    EXPECT_EQ(AcmeRingGaugeTolerance(0.008), 0.001);
    EXPECT_EQ(AcmeRingGaugeTolerance(0.015), 0.0013);
    EXPECT_EQ(AcmeRingGaugeTolerance(std::nextafter(0.015, 1.0)), 0.0016);
}

TEST(AcmeTables, PlugGaugePitchToleranceHasExactKeys) {
    // 12 and 12.5 threads give the same G2 value.
    EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G2, 12), 0.01524);
    EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G2, 12.5), 0.01524);
    EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G2, 3.5), 0.03048);
    EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G2, 2), 0.0381);
    EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G3, 32), 0.0127);
    EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G4, 12), 0.01524);
    EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G4, 3), 0.02032);
    // These G2 counts, including zero and a negative count, have no entry and return std::nullopt
    // rather than a nearby row's value.
    for (double n : {11.0, 11.99, 9.0, 7.0, 2.5, 1.5, 1.0, 0.0, -12.0})
        EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G2, n), std::nullopt) << n;
    // G3 keeps its own set of missing counts; 3.5, which has a G2 entry, has none for G3.
    for (double n : {20.0, 24.0, 3.5, 11.0, 13.0, 0.0})
        EXPECT_EQ(AcmePlugGaugePitchTolerance(AcmeClass::G3, n), std::nullopt) << n;
}

TEST(AcmeTables, PlugGaugeWearBands) {
    struct Case {
        AcmeClass cls;
        double Td2;
        double TPL, WGO;
    };
    // G2 gives zero wear at or below 0.024, then 0.006 and 0.008 up to and including 0.05; G3
    // drops to zero just above 0.67; G4 gives zero even at 0.9.
    const Case cases[] = {
        {AcmeClass::G2, 0.024, 0, 0},
        {AcmeClass::G2, std::nextafter(0.024, 1.0), 0.006, 0.008},
        {AcmeClass::G2, 0.05, 0.006, 0.008},
        {AcmeClass::G2, std::nextafter(0.05, 1.0), 0.007, 0.0095},
        {AcmeClass::G2, 0.5, 0.018, 0.027},
        {AcmeClass::G2, 0.9, 0.022, 0.033},
        {AcmeClass::G3, 0.67, 0.022, 0.033},
        {AcmeClass::G3, std::nextafter(0.67, 1.0), 0, 0},
        {AcmeClass::G4, 0.9, 0, 0},
    };
    for (const Case& c : cases) {
        PlugGaugeWear w = AcmePlugGaugeWear(c.cls, c.Td2);
        EXPECT_EQ(w.TPL, c.TPL) << c.Td2;
        EXPECT_EQ(w.WGO, c.WGO) << c.Td2;
    }
}

// 1-5 ACME-2G over 2.595 wires at the maximum pitch diameter 22.6568 mm, lead angle 4.0823°.
TEST(AcmeTables, ThreeWireValues) {
    // 0.892 inch is the 1 inch major less half the 0.2 inch pitch less the 0.008 G2 allowance, and
    // 0.892 * 25.4 = 22.6568 mm.
    const double d2 = (1 - 0.1 - 0.008) * 25.4;
    EXPECT_EQ(Format(AcmeThreeWireM0(d2, 2.595, 5.08), "0.000"), "25.797");
    EXPECT_EQ(Format(AcmeThreeWireM1(d2, 2.595, 5.08), "0.000000"), "25.818895");
    // With the flag off the result is not marked large; with the flag on at this 4.08° lead angle
    // it is large and its M equals M1.
    ThreeWireResult plain = AcmeThreeWireM(d2, 2.595, 5.08, false);
    EXPECT_FALSE(plain.large);
    ThreeWireResult large = AcmeThreeWireM(d2, 2.595, 5.08, true);
    EXPECT_TRUE(large.large);
    EXPECT_EQ(large.M, AcmeThreeWireM1(d2, 2.595, 5.08));
    // 2-4: lead angle about 2.4°, the plain value under both choices
    EXPECT_FALSE(AcmeThreeWireM(47.0, 3.287, 6.35, true).large);
    // no wire: the method still gives a value (Y = 0)
    EXPECT_TRUE(std::isfinite(AcmeThreeWireM1(d2, 0, 5.08)));
}

// The window's ways in and out: the menu button opens it, its notes button opens the notes.
TEST(AcmeWindow, OpensFromTheMenuAndOpensItsNotes) {
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    // Button 19 of the menu opens the ACME window, which is expected to show tab 1 first.
    menu->FindControl("Command1(19)")->UserClick();
    Window* acme = WindowInstance("ACME螺纹");
    ASSERT_NE(acme, nullptr);
    EXPECT_TRUE(acme->Loaded());
    EXPECT_EQ(acme->FindControl("SSTab1")->CurrentTab(), 1);
    acme->FindControl("Command1")->UserClick();
    Window* notes = WindowInstance("ACME螺纹有关资料");
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->Loaded());
    // Closes every window opened here so that later tests do not start with them loaded.
    ResetAllWindows();
}

}  // namespace
}  // namespace qv::acme
