// What a case file cannot read of the two inch buttress windows: the page they open on, the wire
// list, the hints on the wire labels and the default button.
#include <gtest/gtest.h>

#include <string>

#include "forms/window.h"
#include "threads/american_buttress.h"
#include "threads/british_buttress.h"

namespace qv {
namespace {

class InchButtressWindows : public ::testing::Test {
protected:
    void TearDown() override { ResetAllWindows(); }
};

template <class W>
void ExpectStartState(const std::string& className, const std::string& caption) {
    auto* window = dynamic_cast<W*>(OpenWindow(className));
    ASSERT_NE(window, nullptr) << className;
    EXPECT_EQ(window->Caption(), caption);
    EXPECT_EQ(window->SSTab1.CurrentTab(), 0);
    EXPECT_EQ(window->SSTab1.TabCaptions().size(), 2u);
    EXPECT_EQ(window->DefaultButton(), &window->Command1);
    EXPECT_EQ(window->Command1.CaptionText(), "计 算");
    EXPECT_EQ(window->Command3.CaptionText(), "打 印");
    ASSERT_EQ(window->txtd01.ListCount(), 51);
    EXPECT_EQ(window->txtd01.ListItem(50), "6.212");
    int hints = 0;
    for (const Control* control : window->Placed())
        if (control->ToolTip() == "选择的实际三针直径要≥理论三针直径") ++hints;
    EXPECT_EQ(hints, 2);
}

TEST_F(InchButtressWindows, OpenOnTheExternalPage) {
    ExpectStartState<美制锯齿形螺纹>("美制锯齿形螺纹", "37.美制锯齿形螺纹(BUTT)");
    ExpectStartState<英制锯齿形螺纹>("英制锯齿形螺纹", "38.英制锯齿形螺纹(B.S.Buttress)");
}

}  // namespace
}  // namespace qv
