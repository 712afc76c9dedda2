/*
 * Checks the API 6A flange key list, the generic row lookup on it and the flange weight rows, plus
 * the spool body volume and weight. ApiFlangeKeys fixes the row order that every flange table
 * follows. FlangeRowIndex and FlangeRow map a pressure and bore pair onto that order. FlangeRow
 * returns a pointer into whichever table it is given, or nullptr for a pair with no flange.
 * SpoolBodyVolume feeds SpoolBodyWeight, which scales the volume by a count and a density.
 */
#include "engineering/api_flange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engineering/spool_body.h"

namespace qv::api {
namespace {

using P = RatedPressure;
using B = NominalBore;

// The set of integer pairs catches a duplicate key, and comparing each key with the one before it
// proves the list is sorted by pressure first and bore second.
TEST(ApiFlange, KeysAreDistinctAndOrderedByPressureThenBore) {
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < ApiFlangeKeys.size(); ++i) {
        FlangeKey k = ApiFlangeKeys[i];
        EXPECT_TRUE(seen.insert({static_cast<int>(k.pressure), static_cast<int>(k.bore)}).second) << "row " << i;
        if (i > 0) {
            FlangeKey before = ApiFlangeKeys[i - 1];
            EXPECT_TRUE(before.pressure < k.pressure || (before.pressure == k.pressure && before.bore < k.bore))
                << "row " << i;
        }
        // FlangeRowIndex must be the exact inverse of the key list, so looking up key i gives back
        // i.
        EXPECT_EQ(FlangeRowIndex(k), i);
    }
}

TEST(ApiFlange, PairsWithoutAFlange) {
    // The 25 pairs that are no API 6A flange, by pressure.
    const std::set<std::pair<P, B>> none{
        {P::psi2000, B::b1_13_16},  {P::psi2000, B::b18_3_4},  {P::psi2000, B::b20_3_4},
        {P::psi3000, B::b1_13_16},  {P::psi3000, B::b18_3_4},  {P::psi3000, B::b21_1_4},
        {P::psi5000, B::b1_13_16},  {P::psi5000, B::b20_3_4},  {P::psi5000, B::b26_3_4},
        {P::psi5000, B::b30},       {P::psi10000, B::b20_3_4}, {P::psi10000, B::b26_3_4},
        {P::psi10000, B::b30},      {P::psi15000, B::b16_3_4}, {P::psi15000, B::b20_3_4},
        {P::psi15000, B::b21_1_4},  {P::psi15000, B::b26_3_4}, {P::psi15000, B::b30},
        {P::psi20000, B::b5_1_8},   {P::psi20000, B::b16_3_4}, {P::psi20000, B::b18_3_4},
        {P::psi20000, B::b20_3_4},  {P::psi20000, B::b21_1_4}, {P::psi20000, B::b26_3_4},
        {P::psi20000, B::b30},
    };
    // Six pressures by sixteen bores make 96 pairs; taking away the 25 listed leaves 71 rows,
    // which is why the last key sits at index 70.
    for (int p = 0; p < 6; ++p)
        for (int b = 0; b < 16; ++b) {
            FlangeKey key{static_cast<P>(p), static_cast<B>(b)};
            bool hasRow = FlangeRow(ApiFlangeTable, key) != nullptr;
            EXPECT_NE(hasRow, none.contains({key.pressure, key.bore})) << "pressure " << p << " bore " << b;
        }
}

// ASSERT_NE ends only this helper on a missing row, so the field checks never dereference nullptr;
// the caller's test goes on.
void ExpectRow(FlangeKey key, const ApiFlange& expected) {
    const ApiFlange* row = FlangeRow(ApiFlangeTable, key);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->outsideDiameter, expected.outsideDiameter);
    EXPECT_EQ(row->thickness, expected.thickness);
    EXPECT_EQ(row->hubDiameter, expected.hubDiameter);
    EXPECT_EQ(row->bore, expected.bore);
    EXPECT_EQ(row->holeDiameter, expected.holeDiameter);
    EXPECT_EQ(row->holes, expected.holes);
    EXPECT_EQ(row->setWeight, expected.setWeight);
}

TEST(ApiFlange, Rows) {
    ExpectRow({P::psi2000, B::b2_1_16}, {165, 33.4, 84, 53.2, 20, 8, 2.1});
    ExpectRow({P::psi2000, B::b30}, {1120, 134.2, 931.9, 762.8, 45, 32, 159.4});
    ExpectRow({P::psi10000, B::b1_13_16}, {185, 42.1, 88.9, 46.8, 23, 8, 3.2});
    ExpectRow({P::psi20000, B::b13_5_8}, {1160, 292.1, 693.7, 346.9, 80, 20, 706.7});
}

// The same enum value b3_1_8 names a 81.8 mm bore at 5000 psi but 78.6 mm at 10000 and 20000 psi.
TEST(ApiFlange, FourthBoreOptionIs3_1_8UpTo5000And3_1_16Above) {
    ExpectRow({P::psi5000, B::b3_1_8}, {265, 55.6, 133.3, 81.8, 33, 8, 10.8});
    ExpectRow({P::psi10000, B::b3_1_8}, {270, 58.4, 142.1, 78.6, 30, 8, 8.1});
    EXPECT_EQ(FlangeRow(ApiFlangeTable, {P::psi20000, B::b3_1_8})->bore, 78.6);
}

// Each slot holds its own index, so FlangeRow on this array returns the row number a key maps to;
// this shows the lookup works on any table sized kFlangeRowCount.
TEST(ApiFlange, LookupServesAnyTableOnTheKeys) {
    std::array<int, kFlangeRowCount> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i);
    EXPECT_EQ(*FlangeRow(numbers, {P::psi2000, B::b2_1_16}), 0);
    EXPECT_EQ(*FlangeRow(numbers, {P::psi20000, B::b13_5_8}), 70);
    // 15000 psi 16-3/4 is one of the pairs without a flange, so even this table answers nullptr.
    EXPECT_EQ(FlangeRow(numbers, {P::psi15000, B::b16_3_4}), nullptr);
}

TEST(SpoolBody, VolumeAndWeight) {
    // 2000 psi 2-1/16 flanges, 300 mm face to face and 0 (the neck then counts negative).
    SpoolDimensions s{.T = 33.4, .D = 165, .H = 84, .B = 53.2, .n = 8, .d = 20, .L = 300};
    EXPECT_NEAR(SpoolBodyVolume(s), 600314.3, 0.05);
    EXPECT_NEAR(SpoolBodyWeight(SpoolBodyVolume(s), 1, 7.8), 14.71, 0.01);
    // With L at 0 the neck term goes negative and the volume falls from 600314.3 to 283382.3.
    s.L = 0;
    EXPECT_NEAR(SpoolBodyVolume(s), 283382.3, 0.05);
    // The second argument of SpoolBodyWeight multiplies the weight: a count of 2 gives twice the
    // 6.94 of one body.
    EXPECT_NEAR(SpoolBodyWeight(SpoolBodyVolume(s), 2, 7.8), 2 * 6.94, 0.01);
}

}  // namespace
}  // namespace qv::api
