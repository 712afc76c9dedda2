// What a case file cannot read of the buttress thread window: the page it opens on, the wire
// lists and the tooltips of the wire labels.
#include <gtest/gtest.h>

#include <string>

#include "forms/window.h"
#include "threads/buttress_thread.h"

namespace qv {
namespace {

class ButtressWindow : public ::testing::Test {
protected:
    void TearDown() override { ResetAllWindows(); }
};

TEST_F(ButtressWindow, OpensOnTheExternalPageWithBothWireLists) {
    auto* window = dynamic_cast<米制锯齿形螺纹*>(OpenWindow("米制锯齿形螺纹"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "35.米制锯齿形螺纹(B)");
    EXPECT_EQ(window->SSTab1.CurrentTab(), 0);
    EXPECT_EQ(window->SSTab1.TabCaptions(), (std::vector<std::string>{"外螺纹参数", "内螺纹参数", "有关资料"}));
    for (const ComboBox* wire : {&window->txtd01, &window->txtd02}) {
        ASSERT_EQ(wire->ListCount(), 51);
        EXPECT_EQ(wire->ListItem(0), "0.118");
        EXPECT_EQ(wire->ListItem(50), "6.212");
        EXPECT_EQ(wire->ListIndex(), -1);
    }
    // Both labels beside each wire drop-down carry the hint.
    int hints = 0;
    for (const Control* control : window->Placed())
        if (control->ToolTip() == "选择的实际三针直径要≥理论三针直径") ++hints;
    EXPECT_EQ(hints, 4);
}

}  // namespace
}  // namespace qv
