// The part-weight windows open from the menu with their captions; the stud tables are looked up
// by exact diameter and exact size text.
#include <gtest/gtest.h>

#include "engineering/part_weights.h"
#include "forms/window.h"

namespace qv {
namespace {

TEST(PartWeightWindows, EachOpensFromItsMenuButton) {
    struct Row {
        const char* button;
        const char* window;
        const char* caption;
    };
    const Row rows[] = {
        {"Command1(1)", "方管重量计算", "3.方管重量计算"},
        {"Command1(30)", "螺栓螺母重量计算", "31.螺栓螺母重量计算"},
        {"Command5", "法兰重量计算", "50.法兰重量计算"},
        {"Command6", "升高短节重量计算", "51.升高短节重量计算"},
        {"Command7", "凸台类重量计算", "52.凸台类重量计算"},
        {"Command4", "矩形类重量计算", "53.矩形类重量计算"},
        {"Command9", "罩类重量计算", "54.罩类重量计算"},
        {"Command11", "长轴类重量计算", "56.长轴类重量计算"},
    };
    for (const Row& row : rows) {
        ResetAllWindows();
        Window* menu = OpenWindow("frmMain");
        ASSERT_NE(menu, nullptr);
        menu->FindControl(row.button)->UserClick();
        Window* window = WindowInstance(row.window);
        ASSERT_NE(window, nullptr) << row.button;
        EXPECT_TRUE(window->Loaded()) << row.window;
        EXPECT_EQ(window->Caption(), row.caption);
    }
    ResetAllWindows();
}

TEST(StudTables, MetricNutByExactDiameter) {
    ASSERT_NE(FindMetricNut(16), nullptr);
    EXPECT_EQ(FindMetricNut(16)->nut, 0.031);
    ASSERT_NE(FindMetricNut(76), nullptr);
    EXPECT_EQ(FindMetricNut(76)->nut, 3.25);
    EXPECT_EQ(FindMetricNut(0), nullptr);
    EXPECT_EQ(FindMetricNut(10), nullptr);
    EXPECT_EQ(FindMetricNut(20.5), nullptr);
    EXPECT_EQ(FindMetricNut(80), nullptr);
}

TEST(StudTables, InchStudByExactSizeText) {
    struct Case {
        const char* size;
        double d;
        double nut;
    };
    for (const Case& c : {Case{"1/2″", 12.7, 0.04}, Case{"1", 23.338, 0.2}, Case{"3″", 76, 4.4}}) {
        const InchStud* row = FindInchStud(c.size);
        ASSERT_NE(row, nullptr) << c.size;
        EXPECT_EQ(row->d, c.d);
        EXPECT_EQ(row->nut, c.nut);
    }
    for (const char* size : {"", "1″", "1\"", "3", "5/8", " 5/8″"}) EXPECT_EQ(FindInchStud(size), nullptr) << size;
}

}  // namespace
}  // namespace qv
