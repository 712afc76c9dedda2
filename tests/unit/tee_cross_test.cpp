// The tee and cross table as a whole, and what a case file cannot read of the tee, cross, nipple
// and part weights II windows.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engineering/tee_cross.h"
#include "forms/window.h"
#include "wellhead/api_part_weights2.h"
#include "wellhead/nipple_weights.h"
#include "wellhead/tee_cross_weights.h"

namespace qv {
namespace {

using api::NominalBore;
using api::RatedPressure;

// Walks every row once: counts rows per pressure and requires each (pressure, main, branch) key to
// be new, since set::insert reports false on a repeat. It also requires FindTeeCross to return the
// address of that very table row, not just an equal one.
TEST(TeeCrossTable, RowsPerPressureUniqueKeysAndOrder) {
    std::map<RatedPressure, int> perPressure;
    std::set<std::tuple<RatedPressure, NominalBore, NominalBore>> keys;
    for (const TeeCrossRow& row : TeeCrossDimensionTable) {
        ++perPressure[row.pressure];
        EXPECT_TRUE(keys.insert({row.pressure, row.main, row.branch}).second) << row.mainBore << "x" << row.branchBore;
        // Compares NominalBore by enumerator order, so "not above" means not later in that order.
        EXPECT_LE(row.branch, row.main) << "branch above main";
        EXPECT_GT(row.teeStudWeight, row.crossStudWeight);
        EXPECT_GE(row.halfWidth, row.halfHeight);
        if (row.main == row.branch) {
            // A row whose branch equals its main is square.
            EXPECT_EQ(row.halfWidth, row.halfHeight);
        }
        // Doubled half dimensions are whole millimetres.
        EXPECT_EQ(row.halfWidth * 2, static_cast<int>(row.halfWidth * 2));
        // Truncation leaves only a whole value unchanged: a half of 57.5 doubles to 115 and
        // passes, while 57.25 doubles to 114.5, truncates to 114 and fails.
        EXPECT_EQ(row.halfHeight * 2, static_cast<int>(row.halfHeight * 2));
        EXPECT_EQ(FindTeeCross(row.pressure, row.main, row.branch), &row);
    }
    // 11 + 11 + 19 + 25 + 24 + 15 = 105, so these six pressures cover every row.
    EXPECT_EQ(TeeCrossDimensionTable.size(), 105u);
    EXPECT_EQ(perPressure[RatedPressure::psi2000], 11);
    EXPECT_EQ(perPressure[RatedPressure::psi3000], 11);
    EXPECT_EQ(perPressure[RatedPressure::psi5000], 19);
    EXPECT_EQ(perPressure[RatedPressure::psi10000], 25);
    EXPECT_EQ(perPressure[RatedPressure::psi15000], 24);
    EXPECT_EQ(perPressure[RatedPressure::psi20000], 15);
}

// A bore's text depends on the bore alone, except 3-1/8, which reads "78" from psi10000 upward by
// enumerator order. map::at throws for a bore outside these seven, and gtest reports that as a
// failure.
TEST(TeeCrossTable, BoreTextsFollowOptionAndPressure) {
    const std::map<NominalBore, std::string> low{{NominalBore::b1_13_16, "46"}, {NominalBore::b2_1_16, "52"},
                                                 {NominalBore::b2_9_16, "65"},   {NominalBore::b3_1_8, "80"},
                                                 {NominalBore::b4_1_16, "103"},  {NominalBore::b5_1_8, "130"},
                                                 {NominalBore::b7_1_16, "180"}};
    for (const TeeCrossRow& row : TeeCrossDimensionTable) {
        bool high = row.pressure >= RatedPressure::psi10000;
        auto text = [&](NominalBore b) { return (high && b == NominalBore::b3_1_8) ? std::string("78") : low.at(b); };
        EXPECT_EQ(row.mainBore, text(row.main));
        EXPECT_EQ(row.branchBore, text(row.branch));
    }
    // A key absent from the table gives nullptr, not a nearby row.
    EXPECT_EQ(FindTeeCross(RatedPressure::psi2000, NominalBore::b1_13_16, NominalBore::b1_13_16), nullptr);
    EXPECT_EQ(FindTeeCross(RatedPressure::psi10000, NominalBore::b7_1_16, NominalBore::b2_1_16), nullptr);
}

// Resets all windows after each test so nothing opened here carries into the next.
class WellheadWindows : public ::testing::Test {
protected:
    void TearDown() override { ResetAllWindows(); }
};

TEST_F(WellheadWindows, FocusAtOpening) {
    Window* tee = OpenWindow("API三通重量计算");
    ASSERT_NE(tee, nullptr);
    EXPECT_EQ(tee->FocusedControl(), tee->FindControl("Commandw60"));
    Window* cross = OpenWindow("API四通重量计算");
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->FocusedControl(), cross->FindControl("Command4"));
    EXPECT_EQ(cross->Caption(), "47.四通重量计算");
    Window* nipples = OpenWindow("双公短节");
    ASSERT_NE(nipples, nullptr);
    EXPECT_EQ(nipples->FocusedControl(), nipples->FindControl("Text1"));
    EXPECT_EQ(nipples->Caption(), "2\"LP 3\"LP双公短节重量计算");
}

TEST_F(WellheadWindows, PartWeightsTwoOpensOnTheFirstOfFiveEmptyPages) {
    // The cast reaches SSTab1 on the concrete type; any other type gives null, which the assert
    // stops on.
    auto* window = dynamic_cast<API产品类重量计算II*>(OpenWindow("API产品类重量计算II"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SSTab1.CurrentTab(), 0);
    EXPECT_EQ(window->SSTab1.TabCaptions(),
              (std::vector<std::string>{"方组合阀", "螺纹四通", "铸件四通", "Y型组合阀", "园组合阀"}));
    // Each placed control must be the tab control itself, so none of the five pages holds
    // anything.
    for (const Control* c : window->Placed()) EXPECT_EQ(c, &window->SSTab1);
}

}  // namespace
}  // namespace qv
