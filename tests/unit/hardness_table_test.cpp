// The hardness list: entries as HRC texts, and moving through it by keyboard updates all four boxes.
#include <gtest/gtest.h>

#include "engineering/hardness_table.h"
#include "forms/window.h"
#include "tools/hardness_table.h"

namespace qv {
namespace {

TEST(HardnessConversionTable, RowsInStepsOfHalfAPoint) {
    ASSERT_EQ(hardness::HardnessConversionTable.size(), 111u);
    EXPECT_EQ(hardness::HardnessConversionTable.front().hrc, "15.0");
    EXPECT_EQ(hardness::HardnessConversionTable[69].hrc, "49.5");
    EXPECT_EQ(hardness::HardnessConversionTable.back().hrc, "70.0");
    // The three Rockwell A values the table leaves open lie between their neighbours.
    EXPECT_EQ(hardness::HardnessConversionTable[53].hra, "71.3");
    EXPECT_EQ(hardness::HardnessConversionTable[59].hra, "72.9");
    EXPECT_EQ(hardness::HardnessConversionTable[64].hra, "74.2");
}

TEST(HardnessWindow, EveryStepOfTheSelectionShowsItsRow) {
    ResetAllWindows();
    auto* window = dynamic_cast<硬度换算表*>(OpenWindow("硬度换算表"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->List1.ListCount(), 111);
    for (int i = 0; i < 111; ++i) {
        window->List1.UserSelect(i);  // one arrow key press after another
        const hardness::HardnessRow& row = hardness::HardnessConversionTable[static_cast<std::size_t>(i)];
        ASSERT_EQ(window->HB.GetText(), row.hb) << i;
        ASSERT_EQ(window->HRA.GetText(), row.hra) << i;
        ASSERT_EQ(window->HV.GetText(), row.hv) << i;
        ASSERT_EQ(window->QD.GetText(), row.strength) << i;
    }
    ResetAllWindows();
}

}  // namespace
}  // namespace qv
