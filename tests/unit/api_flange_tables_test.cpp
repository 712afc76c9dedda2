// The shown flange tables against each other and against the flange data: relations that hold in
// every row, so a slip of transcription shows without restating the tables.
#include <gtest/gtest.h>

#include <string>

#include "common/number_text.h"
#include "engineering/api_flange.h"
#include "engineering/api_flange_bolt_sets.h"
#include "engineering/api_flange_dimensions.h"

namespace qv::api {
namespace {

std::string Count(const char* set) {
    std::string s = set;
    return s.substr(0, s.find('-'));
}

TEST(ApiFlangeTables, RingKindsDecideTheColumns) {
    for (std::size_t i = 0; i < kFlangeRowCount; ++i) {
        const FlangeDimensionRow& d = FlangeDimensionTable[i];
        const FlangeBoltSetRow& b = FlangeBoltSetTable[i];
        ASSERT_NE(d.Text16, nullptr);
        bool r = std::string(d.Text16).starts_with("R");
        // The large BX flanges of 2000 and 3000 psi blank the R-groove columns and hold no BX ones.
        bool largeBx = ApiFlangeKeys[i].pressure <= RatedPressure::psi3000 && !r;
        bool bx = !r && !largeBx;
        // R grooves: pitch diameter and RX studs; BX grooves: groove diameter, no flange-face step.
        EXPECT_EQ(d.Text22 != nullptr, !bx) << "row " << i;
        if (largeBx) {
            EXPECT_STREQ(d.Text22, " ") << "row " << i;
        }
        EXPECT_EQ(d.Text28 != nullptr, bx) << "row " << i;
        EXPECT_EQ(b.Text12 != nullptr, r) << "row " << i;
        EXPECT_EQ(b.Text15 != nullptr, r) << "row " << i;
        EXPECT_EQ(std::string(d.Text7) == "  ", bx) << "row " << i;
        for (const char* always : {d.Text1, d.Text2, d.Text3, d.Text4, d.Text5, d.Text6, d.Text17, d.Text18,
                                   d.Text19, d.Text20, d.Text21, d.Text23, d.Text26, d.Text27, b.Text8, b.Text9,
                                   b.Text10, b.Text11, b.Text30, b.Text31})
            EXPECT_NE(always, nullptr) << "row " << i;
    }
}

TEST(ApiFlangeTables, StudCountsAreTheHoleCounts) {
    for (std::size_t i = 0; i < kFlangeRowCount; ++i) {
        const FlangeDimensionRow& d = FlangeDimensionTable[i];
        const FlangeBoltSetRow& b = FlangeBoltSetTable[i];
        std::string holes = Count(d.Text20);
        EXPECT_EQ(Count(d.Text23), holes) << "row " << i;
        for (const char* set : {b.Text8, b.Text9, b.Text10, b.Text11}) EXPECT_EQ(Count(set), holes) << "row " << i;
        if (b.Text12) {
            EXPECT_EQ(Count(b.Text12), holes) << "row " << i;
        }
        // The weight calculators' flange table counts the same holes, apart from 10000 psi 5-1/8
        // (8 there, the 12 of the stud set here).
        if (ApiFlangeKeys[i] != FlangeKey{RatedPressure::psi10000, NominalBore::b5_1_8}) {
            EXPECT_EQ(holes, PlainText(ApiFlangeTable[i].holes)) << "row " << i;
        }
    }
}

TEST(ApiFlangeTables, ShownBoreIsTheFlangeBore) {
    for (std::size_t i = 0; i < kFlangeRowCount; ++i) {
        std::string shown = FlangeDimensionTable[i].Text1;
        if (shown.ends_with(".0")) shown.resize(shown.size() - 2);
        EXPECT_EQ(shown, PlainText(ApiFlangeTable[i].bore)) << "row " << i;
    }
}

}  // namespace
}  // namespace qv::api
