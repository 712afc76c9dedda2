/*
 * Checks the buttress thread tolerance tables and their lookups. The external and internal
 * tolerance tables must carry the shared diameter-pitch keys row for row. Class columns must widen
 * in order, and minor deviations must follow es − 1.25 Td2. Lookups take a diameter step, open
 * below and closed above, plus an exact pitch; anything off the table gives nullopt. Ring and plug
 * gauge tolerances come from bands of Td2 or TD2 with the same bounds, the last band open upwards.
 */
#include "engineering/buttress_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>

namespace qv::buttress {
namespace {

// The class tables share the keys; a row shifted in the transcription breaks one of these.
TEST(ButtressTables, ClassTablesStandOnTheKeys) {
    // Row i of the tolerance table must carry the same step bounds and pitch as key i, so a row
    // shifted by one shows at once.
    for (std::size_t i = 0; i < ButtressDiameterPitchKeys.size(); ++i) {
        const DiameterPitchKey& key = ButtressDiameterPitchKeys[i];
        const ExternalToleranceRow& row = ButtressExternalToleranceTable[i];
        EXPECT_EQ(row.key.step.over, key.step.over) << "row " << i;
        EXPECT_EQ(row.key.step.upTo, key.step.upTo) << "row " << i;
        EXPECT_EQ(row.key.pitch, key.pitch) << "row " << i;
        // Every key's pitch has an es row; grade 8 of positions c and e share Td2.
        EXPECT_TRUE(UpperDeviation(ExternalClass::e7, key.pitch).has_value()) << "row " << i;
        // Columns follow the classes array used below: 0 is c8, 1 is c9, 2 is e7, 3 is e8. This
        // line says c8 and e8 share Td2, and the two below say e7 is narrower than e8 and c8
        // narrower than c9.
        EXPECT_EQ(row.Td2[0], row.Td2[3]) << "row " << i;
        // Coarser classes have the wider tolerance.
        EXPECT_LT(row.Td2[2], row.Td2[3]) << "row " << i;
        EXPECT_LT(row.Td2[0], row.Td2[1]) << "row " << i;
    }
}

// The minor-diameter deviations are es − 1.25 Td2 to the nearest thousandth (a half thousandth
// either way), except three 9c values the standard lists apart.
TEST(ButtressTables, MinorDeviationsFollowEsAndTd2) {
    // This order matches the column order of Td2 and minorDeviation in every row.
    const ExternalClass classes[] = {ExternalClass::c8, ExternalClass::c9, ExternalClass::e7, ExternalClass::e8};
    int apart = 0;
    for (const ExternalToleranceRow& row : ButtressExternalToleranceTable) {
        for (std::size_t c = 0; c < 4; ++c) {
            double es = *UpperDeviation(classes[c], row.key.pitch);
            double rule = es - 1.25 * row.Td2[c];
            double off = std::fabs(row.minorDeviation[c] - rule);
            // A listed value may round the rule to the nearest thousandth, so up to 0.0005 either
            // way is allowed, plus 1e-9 for binary rounding of the doubles.
            if (off > 0.0005 + 1e-9) {
                ++apart;
                // Only column 1, class c9, may break the rule.
                EXPECT_EQ(c, 1u) << "pitch " << row.key.pitch << " up to " << row.key.step.upTo;
            }
        }
    }
    // Exactly three c9 values stand apart from the rule.
    EXPECT_EQ(apart, 3);
    EXPECT_EQ(ExternalMinorDeviation(ExternalClass::c9, 20, 4), -0.699);
    EXPECT_EQ(ExternalMinorDeviation(ExternalClass::c9, 40, 12), -1.223);
    EXPECT_EQ(ExternalMinorDeviation(ExternalClass::c9, 60, 18), -1.525);
    EXPECT_EQ(ExternalPitchTolerance(ExternalClass::c9, 60, 18), 0.91);
}

// A key is found only when the diameter lies above a step's lower bound and at or below its upper
// bound, and the pitch is one listed for that step. So 5.6 fails but the next double above it
// passes, 180 passes but the next double above fails, and 30 fails for pitches 2 and 4.
TEST(ButtressTables, KeysByStepAndExactPitch) {
    struct Case {
        double d, P;
        bool key;
    };
    const Case cases[] = {
        {5.6, 2, false},  {std::nextafter(5.6, 6.0), 2, true}, {11.2, 3, true}, {11.3, 3, true},
        {22.4, 8, true},  {22.5, 8, true},  {30, 4, false},  {30, 2, false},  {180, 22, true},
        {std::nextafter(180.0, 181.0), 22, false},  {8, 2.5, false},  {60, 8.5, false},  {0, 2, false},
        {-10, 2, false},  {100, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiameterPitchKeyIndex(c.d, c.P).has_value(), c.key) << "d " << c.d << " P " << c.P;
    // 11.2 is the top of one step; the tolerance expected there is 0.265.
    EXPECT_EQ(ExternalPitchTolerance(ExternalClass::c8, 11.2, 3), 0.265);
    // 22.4 and 22.5 at pitch 8 fall in neighbouring steps, hence 0.45 against 0.475.
    EXPECT_EQ(ExternalPitchTolerance(ExternalClass::c8, 22.4, 8), 0.45);
    EXPECT_EQ(ExternalPitchTolerance(ExternalClass::c8, 22.5, 8), 0.475);
    // 2.5 is not a pitch of the es table, so there is no upper deviation.
    EXPECT_EQ(UpperDeviation(ExternalClass::c8, 2.5), std::nullopt);
    EXPECT_EQ(UpperDeviation(ExternalClass::c9, 22), -0.45);
    EXPECT_EQ(UpperDeviation(ExternalClass::e8, 22), -0.224);
}

// IT9 and IT10 cover diameters above 5.6 up to 800. 10 still takes the first band, 0.036 and
// 0.058, and 10.001 takes the next, 0.043 and 0.07; zero and anything past 800 give none.
TEST(ButtressTables, MajorToleranceRanges) {
    struct Case {
        double d;
        std::optional<double> IT9, IT10;
    };
    const Case cases[] = {
        {5.6, {}, {}},       {5.61, 0.036, 0.058}, {10, 0.036, 0.058},  {10.001, 0.043, 0.07},
        {180, 0.1, 0.16},    {180.5, 0.115, 0.185}, {800, 0.2, 0.32},   {800.001, {}, {}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MajorToleranceIT9(c.d), c.IT9) << "d " << c.d;
        EXPECT_EQ(MajorToleranceIT10(c.d), c.IT10) << "d " << c.d;
    }
}

// Bands are open below and closed above, the last open upwards; a Td2 at or below 0.125 has none.
TEST(ButtressTables, RingGaugeBandBounds) {
    struct Case {
        double Td2;
        std::optional<double> TR;
    };
    const Case cases[] = {
        {0, {}},
        {0.125, {}},
        {std::nextafter(0.125, 1.0), 0.026},
        {0.2, 0.026},
        {std::nextafter(0.2, 1.0), 0.034},
        {0.315, 0.034},
        {std::nextafter(0.315, 1.0), 0.042},
        {0.5, 0.042},
        {0.8, 0.054},
        {1.18, 0.066},
        {1.7, 0.08},
        {std::nextafter(1.7, 2.0), 0.096},
        {1.8, 0.096},
        {50, 0.096},
    };
    for (const Case& c : cases) {
        std::optional<RingGaugeTolerances> band = RingGaugeTolerancesFor(c.Td2);
        EXPECT_EQ(band.has_value(), c.TR.has_value()) << "Td2 " << c.Td2;
        if (band && c.TR) {
            EXPECT_EQ(band->TR, *c.TR) << "Td2 " << c.Td2;
        }
    }
    // 0.335 falls in the band above 0.315 up to 0.5, the third band.
    RingGaugeTolerances third = *RingGaugeTolerancesFor(0.335);
    EXPECT_EQ(third.TPL, 0.026);
    EXPECT_EQ(third.WGO, 0.048);
    EXPECT_EQ(third.WNG, 0.036);
    EXPECT_EQ(third.ZR, 0.029);
}

TEST(ButtressTables, InternalTablesStandOnTheKeysAndPitches) {
    for (std::size_t i = 0; i < ButtressDiameterPitchKeys.size(); ++i) {
        const DiameterPitchKey& key = ButtressDiameterPitchKeys[i];
        const InternalToleranceRow& row = ButtressInternalToleranceTable[i];
        EXPECT_EQ(row.key.step.over, key.step.over) << "row " << i;
        EXPECT_EQ(row.key.step.upTo, key.step.upTo) << "row " << i;
        EXPECT_EQ(row.key.pitch, key.pitch) << "row " << i;
        // Each key's TD2 columns must rise strictly from the first class to the third.
        EXPECT_LT(row.TD2[0], row.TD2[1]) << "row " << i;
        EXPECT_LT(row.TD2[1], row.TD2[2]) << "row " << i;
        // Every key's pitch has a TD1 and an es row.
        EXPECT_TRUE(InternalMinorTolerance(key.pitch).has_value()) << "row " << i;
    }
    // The TD1 pitches are exactly the es pitches.
    for (std::size_t i = 0; i < ButtressInternalMinorTolerance.size(); ++i)
        EXPECT_EQ(ButtressInternalMinorTolerance[i].pitch, ButtressUpperDeviationTable[i].pitch) << "row " << i;
    // TD1 is found by exact pitch: 16 gives 1.0, while 2.5 and 24 are not listed and give nullopt.
    EXPECT_EQ(InternalMinorTolerance(16), 1.0);
    EXPECT_EQ(InternalMinorTolerance(2.5), std::nullopt);
    EXPECT_EQ(InternalMinorTolerance(24), std::nullopt);
    // The internal pitch tolerance needs a keyed diameter and pitch. 181 is beyond the last step,
    // 5.6 is at an open lower bound, and pitch 2 is not listed for 30, so those give nullopt.
    EXPECT_EQ(InternalPitchTolerance(InternalClass::H7, 11.2, 2), 0.25);
    EXPECT_EQ(InternalPitchTolerance(InternalClass::H9, 5.61, 3), 0.45);
    EXPECT_EQ(InternalPitchTolerance(InternalClass::H9, 180, 22), 1.32);
    EXPECT_EQ(InternalPitchTolerance(InternalClass::H9, 181, 22), std::nullopt);
    EXPECT_EQ(InternalPitchTolerance(InternalClass::H7, 5.6, 2), std::nullopt);
    EXPECT_EQ(InternalPitchTolerance(InternalClass::H7, 30, 2), std::nullopt);
}

// Plug-gauge bands: open below, closed above, the last open upwards; none at or below 0.125.
TEST(ButtressTables, PlugGaugeBandBounds) {
    struct Case {
        double TD2;
        std::optional<double> TPL, ZPL;
    };
    const Case cases[] = {
        {0.1, {}, {}},
        {0.125, {}, {}},
        {std::nextafter(0.125, 1.0), 0.016, 0.017},
        {0.2, 0.016, 0.017},
        {0.25, 0.02, 0.023},
        {0.315, 0.02, 0.023},
        {std::nextafter(0.315, 1.0), 0.026, 0.035},
        {0.5, 0.026, 0.035},
        {0.53, 0.032, 0.046},
        {1.18, 0.038, 0.054},
        {1.32, 0.048, 0.064},
        {1.7, 0.048, 0.064},
        {1.71, 0.058, 0.076},
        {100, 0.058, 0.076},
    };
    // ASSERT_EQ stops the test on a mismatch, so *c.TPL and *c.ZPL below are never read from an
    // empty optional.
    for (const Case& c : cases) {
        std::optional<PlugGaugeTolerances> band = PlugGaugeTolerancesFor(c.TD2);
        ASSERT_EQ(band.has_value(), c.TPL.has_value()) << "TD2 " << c.TD2;
        if (!band) continue;
        EXPECT_EQ(band->TPL, *c.TPL) << "TD2 " << c.TD2;
        EXPECT_EQ(band->ZPL, *c.ZPL) << "TD2 " << c.TD2;
    }
    // 0.53 lies just above 0.5, in the fourth plug-gauge band.
    PlugGaugeTolerances fourth = *PlugGaugeTolerancesFor(0.53);
    EXPECT_EQ(fourth.WGO, 0.048);
    EXPECT_EQ(fourth.WNG, 0.033);
}

}  // namespace
}  // namespace qv::buttress
