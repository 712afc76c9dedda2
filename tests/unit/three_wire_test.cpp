// The three-wire window: the large-lead-angle method as this window holds it, and what case files
// cannot read (the page it opens on, the wire lists, the hints, the example window it opens).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "engineering/large_lead_angle_wire.h"
#include "forms/window.h"
#include "threads/three_wire.h"

namespace qv {
namespace {

TEST(ThreeWireMethod, SixtyDegreeHalfAngleIsRoundedToSixDecimals) {
    HalfFlankAngle a = RoundedHalfFlankAngle(60, 3.1415926);
    EXPECT_EQ(a.radians, 0.523599);
    EXPECT_EQ(a.cos, 0.866025);
    EXPECT_EQ(a.sin, 0.5);
    EXPECT_EQ(a.tan, 0.577351);
}

// The three-wire window holds the wire's axial component in single precision; the trapezoidal
// window in double. Starts need not be whole.
TEST(ThreeWireMethod, AxialComponentInSinglePrecision) {
    const double pi = 3.1415926;
    HalfFlankAngle a = RoundedHalfFlankAngle(30, pi);
    LargeLeadAngleWireSteps single = LargeLeadAngleWireMethod(37, 6, 3.0, 3.106, a, pi, WireAxialPrecision::Single);
    LargeLeadAngleWireSteps dbl = LargeLeadAngleWireMethod(37, 6, 3.0, 3.106, a, pi);
    EXPECT_EQ(single.Y1, static_cast<double>(static_cast<float>(dbl.Y1)));
    EXPECT_NE(dbl.Y1, static_cast<double>(static_cast<float>(dbl.Y1)));
    EXPECT_EQ(single.rho1, dbl.rho1);
    EXPECT_EQ(Format(single.M, "0.000"), "41.041");
    EXPECT_EQ(Format(LargeLeadAngleWireMethod(45, 10, 2, 5.15, a, pi, WireAxialPrecision::Single).M, "0.000"),
              "51.568");
}

class ThreeWireWindow : public ::testing::Test {
protected:
    void SetUp() override { ResetAllWindows(); }
    void TearDown() override { ResetAllWindows(); }
};

TEST_F(ThreeWireWindow, MenuOpensItOnTheMultiStartPage) {
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    menu->FindControl("Command1(6)")->UserClick();
    auto* window = dynamic_cast<通用三针测量M值*>(WindowInstance("通用三针测量M值"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Loaded());
    EXPECT_EQ(window->Caption(), "8.通用三针测量M值");
    EXPECT_EQ(window->SSTab1.CurrentTab(), 2);
    EXPECT_EQ(window->SSTab1.TabCaptions(),
              (std::vector<std::string>{"螺距：mm/牙", "螺距：牙/英寸", "多线大螺旋角螺纹"}));
    for (const ComboBox* wire : {&window->d01, &window->Combo1, &window->txtd0}) {
        ASSERT_EQ(wire->ListCount(), 51);
        EXPECT_EQ(wire->ListItem(0), "0.118");
        EXPECT_EQ(wire->ListItem(21), "1.157");
        EXPECT_EQ(wire->ListItem(50), "6.212");
    }
    // The wire hint of each best-wire frame, and the notes with their leading blanks.
    int hints = 0, firstNotes = 0, secondNotes = 0;
    for (const Control* control : window->Placed()) {
        if (control->ToolTip() == "选择的实际三针直径要≥理论三针直径") {
            EXPECT_EQ(control->CaptionText(), "实际三针≥理论三针");
            ++hints;
        }
        if (control->CaptionText() == "  1. 此程序适用于所有螺纹的三针测量.如牙形角15°、30°等螺纹.单位:mm") ++firstNotes;
        if (control->CaptionText() == " 2. M值公差等于外螺纹中径公差") ++secondNotes;
    }
    EXPECT_EQ(hints, 3);
    EXPECT_EQ(firstNotes, 2);
    EXPECT_EQ(secondNotes, 2);
    // Every control lies inside the window.
    for (const Control* control : window->Placed())
        if (control->Container() == &window->SSTab1 && control->Kind() != ControlKind::Line) {
            EXPECT_LE(control->Top() + control->Height(), window->ClientHeight()) << control->Name();
        }
}

TEST_F(ThreeWireWindow, ExamplePressedTwiceLeavesOneExampleWindow) {
    auto* window = dynamic_cast<通用三针测量M值*>(OpenWindow("通用三针测量M值"));
    ASSERT_NE(window, nullptr);
    window->Command7.UserClick();
    Window* example = WindowInstance("多头螺纹三针测量计算举例");
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(example->Loaded());
    window->Command7.UserClick();
    EXPECT_EQ(WindowInstance("多头螺纹三针测量计算举例"), example);
    std::vector<Window*> loaded = LoadedWindows();
    EXPECT_EQ(std::count_if(loaded.begin(), loaded.end(),
                            [](Window* w) { return w->ClassName() == "多头螺纹三针测量计算举例"; }),
              1);
    // Closed, it opens again from the button.
    CloseWindow(*example);
    window->Command7.UserClick();
    EXPECT_TRUE(example->Loaded());
}

}  // namespace
}  // namespace qv
