// The unified thread window: opened from the menu, its reference button, and the ring-gauge
// tolerances of unified threads at the edges of their groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engineering/unified_internal_tables.h"
#include "engineering/unified_thread_tables.h"
#include "common/number_text.h"
#include "forms/window.h"

namespace qv {
namespace {

// Counts every loaded window of one class, so a second copy shows up as 2 instead of being hidden
// behind a single instance lookup.
int LoadedCount(const std::string& className) {
    auto windows = LoadedWindows();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(),
                                          [&](Window* w) { return w->ClassName() == className; }));
}

TEST(UnifiedThreadWindow, OpensFromTheMenuButton) {
    ResetAllWindows();
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    // Clicks element 18 of the Command1 control array, which must load the unified thread window
    // with its numbered caption.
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
    // The second click must reuse the open reference window, not load another.
    window->FindControl("Command9")->UserClick();
    EXPECT_EQ(LoadedCount("美制统一螺纹有关资料"), 1);
    Window* notes = WindowInstance("美制统一螺纹有关资料");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Caption(), "43.美制统一螺纹有关资料");
    // After the user closes it, the count falls to 0 and the next click loads it afresh.
    CloseWindow(*notes);
    EXPECT_EQ(LoadedCount("美制统一螺纹有关资料"), 0);
    window->FindControl("Command9")->UserClick();
    EXPECT_EQ(LoadedCount("美制统一螺纹有关资料"), 1);
    // closing the calculator leaves the reference window open
    CloseWindow(*window);
    // The reference window stays loaded after the calculator that opened it is closed.
    EXPECT_EQ(LoadedCount("美制统一螺纹有关资料"), 1);
    ResetAllWindows();
}

// An empty optional means the pair has no value; EXPECT_EQ on optionals fails both on a wrong
// value and on a value where none is expected.
struct RingCase {
    double n, D;
    std::optional<double> c, TR, Ta;
};

TEST(UnifiedRingGaugeTolerance, GroupsOfCountAndSize) {
    // Size edges close above (1.5 and 4 stay in the lower group); counts under 4 such as 3 and
    // 4.2, and pairs like 4.5 at size 1, keep only Ta, while unlisted counts (60, 17, 8.5, 81)
    // give nothing at all.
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


// The thread-series list: the 34 sizes from 1/4 to 6 inch, none picked when the window opens.
TEST(UnifiedThreadWindow, SeriesListStartsUnpicked) {
    ResetAllWindows();
    Window* window = OpenWindow("美制统一螺纹");
    ASSERT_NE(window, nullptr);
    Control* list = window->FindControl("L1");
    ASSERT_NE(list, nullptr);
    // The list holds 34 sizes, and ListIndex -1 means no item is selected when the window opens.
    EXPECT_EQ(list->ListCount(), 34);
    EXPECT_EQ(list->ListItem(0), "1/4(0.25)");
    EXPECT_EQ(list->ListItem(4), "1/2(0.500)");
    EXPECT_EQ(list->ListItem(33), "6(6.0)");
    EXPECT_EQ(list->ListIndex(), -1);
    ResetAllWindows();
}

struct PlugCase {
    double n, D;
    std::optional<double> pitch, major;
};

TEST(UnifiedPlugGaugeTolerances, ByCountAndSizeGroup) {
    // The pitch tolerance of count 64 ends at size 1.5, and 12 steps from 0.015 to 0.02 just past
    // 8; 9.8 has both tolerances, 9.9 neither, and 8.5 and 6.5 have a pitch tolerance only.
    const PlugCase cases[] = {
        {72, 1, 0.005, 0.008},  {71, 1, 0.005, 0.01},   {64, 1, 0.005, 0.01},
        {64, 1.5, 0.005, 0.01}, {64, 1.5001, std::nullopt, 0.01},
        {20, 0.25, 0.008, 0.013}, {20, 4, 0.01, 0.013}, {20, 8, 0.013, 0.018}, {20, 9, 0.013, 0.018},
        {12, 8, 0.015, 0.023},  {12, 8.0001, 0.02, 0.023},
        {9.8, 1, 0.008, 0.018}, {9.9, 1, std::nullopt, std::nullopt},
        {8.5, 1, 0.01, std::nullopt},  // a pitch tolerance but no major tolerance
        {8, 1, 0.01, 0.018},    {6.5, 1, 0.01, std::nullopt}, {6, 5, 0.015, 0.033},
        {4.5, 2, 0.013, 0.02},  {4, 5, 0.015, 0.038},    {3, 1, 0.01, 0.023},
        {60, 1, std::nullopt, std::nullopt}, {34, 1, std::nullopt, std::nullopt},
        {17, 1, std::nullopt, std::nullopt}, {81, 0.06, std::nullopt, std::nullopt},
        {40, 5, std::nullopt, std::nullopt},
    };
    for (const PlugCase& c : cases) {
        EXPECT_EQ(unified::UnifiedPlugGaugeTolerance(c.n, c.D), c.pitch) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(unified::UnifiedPlugMajorTolerance(c.n, c.D), c.major) << "n " << c.n << " D " << c.D;
    }
}

TEST(UnifiedPlainGaugeTolerance, SizeSteps) {
    // Sizes of 0.02 and below have no tolerance, as do those past 12.01, while 12.01 itself is
    // still listed.
    EXPECT_EQ(unified::PlainGaugeTolerance(0.02), std::nullopt);
    EXPECT_EQ(unified::PlainGaugeTolerance(0.0201), 0.00254);
    EXPECT_EQ(unified::PlainGaugeTolerance(0.825), 0.00254);
    EXPECT_EQ(unified::PlainGaugeTolerance(1), 0.003048);
    EXPECT_EQ(unified::PlainGaugeTolerance(2.51), 0.004064);
    EXPECT_EQ(unified::PlainGaugeTolerance(4.51), 0.00508);
    EXPECT_EQ(unified::PlainGaugeTolerance(6.5), 0.00635);
    EXPECT_EQ(unified::PlainGaugeTolerance(9.01), 0.008128);
    EXPECT_EQ(unified::PlainGaugeTolerance(12.01), 0.01016);
    EXPECT_EQ(unified::PlainGaugeTolerance(12.0101), std::nullopt);
}

// Rounds 1/n to eight decimals and reads it back, so n = 20 gives 0.05 and n = 12 gives
// 0.08333333; every expected tolerance is computed from this rounded pitch.
double Pitch(double n) { return StrictNumber(Format(1 / n, "0.00000000")); }

// The internal page's class 2A tolerance (size term held as a single) and the minor-diameter
// tolerance of classes 2B and 3B, the middle of three candidates.
TEST(UnifiedInternalTolerances, PitchAndMinor) {
    struct Case {
        double D, n, T;
    };
    // Each case feeds the engagement length found for the same size and pitch, and T is compared
    // exactly to six decimals.
    for (const Case& c : {Case{0.25, 20, 0.003731}, Case{1, 8, 0.00675}, Case{0.3125, 28, 0.003495}}) {
        double P = Pitch(c.n);
        EXPECT_EQ(unified::InternalThreadPitchTolerance(c.D, P, unified::EngagementLength(c.D, c.n, P)), c.T)
            << "D " << c.D << " n " << c.n;
    }
    // The 1B and 3B factors are 1.5 and 0.75 times the 2B factor of 1.3.
    EXPECT_EQ(unified::InternalClassFactor(unified::InternalClass::c1B), 1.95);
    EXPECT_EQ(unified::InternalClassFactor(unified::InternalClass::c2B), 1.3);
    EXPECT_EQ(unified::InternalClassFactor(unified::InternalClass::c3B), 0.975);
    // 1/4-20: U 0.0197, F 0.0108, L 0.0115 (2B) or 0.00775 (3B)
    EXPECT_EQ(unified::UnifiedMinorTolerance(unified::InternalClass::c2B, 0.25, Pitch(20), 20), 0.0115);
    // Sorted, the 2B candidates are 0.0108, 0.0115 and 0.0197, so the middle value is L; the 3B
    // candidates are 0.00775, 0.0108 and 0.0197, so the middle value is F.
    EXPECT_EQ(unified::UnifiedMinorTolerance(unified::InternalClass::c3B, 0.25, Pitch(20), 20), 0.0108);
    // 1-12 3B: F and L both 0.0100
    EXPECT_EQ(unified::UnifiedMinorTolerance(unified::InternalClass::c3B, 1, Pitch(12), 12), 0.01);
}

}  // namespace
}  // namespace qv
