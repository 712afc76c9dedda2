// The unified thread window: opened from the menu, its reference button, and the ring-gauge
// tolerances of unified threads at the edges of their groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engineering/unified_thread_tables.h"
#include "forms/window.h"

namespace qv {
namespace {

int LoadedCount(const std::string& className) {
    auto windows = LoadedWindows();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(),
                                          [&](Window* w) { return w->ClassName() == className; }));
}

TEST(UnifiedThreadWindow, OpensFromTheMenuButton) {
    ResetAllWindows();
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    menu->FindControl("Command1(18)")->UserClick();
    Window* window = WindowInstance("美制统一螺纹");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Loaded());
    EXPECT_EQ(window->Caption(), "20.美制统一螺纹");
    ResetAllWindows();
}

// "有关资料" pressed twice shows one reference window; after the user closed it, it opens afresh.
TEST(UnifiedThreadWindow, ReferenceButtonShowsOneWindow) {
    ResetAllWindows();
    Window* window = OpenWindow("美制统一螺纹");
    ASSERT_NE(window, nullptr);
    window->FindControl("Command9")->UserClick();
    window->FindControl("Command9")->UserClick();
    EXPECT_EQ(LoadedCount("美制统一螺纹有关资料"), 1);
    Window* notes = WindowInstance("美制统一螺纹有关资料");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Caption(), "43.美制统一螺纹有关资料");
    CloseWindow(*notes);
    EXPECT_EQ(LoadedCount("美制统一螺纹有关资料"), 0);
    window->FindControl("Command9")->UserClick();
    EXPECT_EQ(LoadedCount("美制统一螺纹有关资料"), 1);
    // closing the calculator leaves the reference window open
    CloseWindow(*window);
    EXPECT_EQ(LoadedCount("美制统一螺纹有关资料"), 1);
    ResetAllWindows();
}

struct RingCase {
    double n, D;
    std::optional<double> c, TR, Ta;
};

TEST(UnifiedRingGaugeTolerance, GroupsOfCountAndSize) {
    const RingCase cases[] = {
        {20, 0.25, 0.0003, 0.008, 0.0005},
        {20, 3, 0.0004, 0.01, 0.0005},
        {16, 1.5, 0.0003, 0.008, 0.0006},     // 1.5 in the first size group
        {16, 1.5001, 0.0004, 0.01, 0.0006},
        {4, 4, 0.0005, 0.013, 0.0009},        // 4 in the middle group, and in D <= 4 for Ta
        {4, 4.25, 0.0006, 0.015, 0.0015},
        {3, 5, std::nullopt, std::nullopt, 0.0015},  // below 4: Ta only
        {4.2, 2, std::nullopt, std::nullopt, 0.0009},
        {4.5, 2, 0.0005, 0.013, 0.0008},
        {4.5, 1, std::nullopt, std::nullopt, 0.0008},
        {60, 0.25, std::nullopt, std::nullopt, std::nullopt},
        {17, 1, std::nullopt, std::nullopt, std::nullopt},
        {8.5, 1, std::nullopt, std::nullopt, std::nullopt},
        {81, 0.06, std::nullopt, std::nullopt, std::nullopt},
        {72, 0.06, 0.0002, 0.005, 0.0003},
        {80, 0.06, 0.0002, 0.005, 0.0003},
        {64, 0.1, 0.0002, 0.005, 0.0004},
        {64, 2, std::nullopt, std::nullopt, 0.0004},
        {56, 2, 0.0003, 0.008, 0.0004},
        {36, 5, std::nullopt, std::nullopt, std::nullopt},
        {32, 5, 0.0005, 0.013, 0.0007},
        {9, 5, 0.0006, 0.015, 0.0011},
        {6, 1, 0.0004, 0.01, 0.0008},
    };
    for (const RingCase& c : cases) {
        unified::UnifiedRingGaugeTolerances t = unified::UnifiedRingGaugeTolerance(c.n, c.D);
        EXPECT_EQ(t.c, c.c) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(t.TR, c.TR) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(t.Ta, c.Ta) << "n " << c.n << " D " << c.D;
    }
}

}  // namespace
}  // namespace qv
