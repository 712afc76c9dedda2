// The thread designation dictionary: every code has its description, the lists hold what the
// window shows, and a click with no code picked before the last shows the last one's text.
#include "engineering/thread_designations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/window.h"
#include "reference/thread_designations.h"

namespace qv {
namespace {

TEST(ThreadDesignations, EveryCodeHasItsDescription) {
    std::set<std::string_view> keys;
    for (std::size_t i = 0; i < ThreadDesignationTexts.size(); ++i) {
        const ThreadDesignation& d = ThreadDesignationTexts[i];
        // "index-code"
        EXPECT_EQ(d.key.substr(0, d.key.find('-') + 1), std::to_string(i) + "-") << d.key;
        EXPECT_GT(d.key.size(), std::to_string(i).size() + 1) << d.key;
        EXPECT_FALSE(d.text.empty()) << d.key;
        keys.insert(d.key);
    }
    EXPECT_EQ(keys.size(), 177u);
    EXPECT_EQ(ThreadDesignationTexts[98].text, ThreadDesignationTexts[99].text);
    EXPECT_EQ(ThreadDesignationTexts[176].key, "176-ZM");
    // A standard number only where it is known: the seven texts that name their standard.
    int withStandard = 0;
    for (const ThreadDesignation& d : ThreadDesignationTexts)
        if (d.text.find("标准号:") != std::string_view::npos) ++withStandard;
    EXPECT_EQ(withStandard, 7);
}

TEST(ThreadDesignations, StandardsBodies) {
    EXPECT_EQ(StandardsBodies.front(), "ABC---英美加联合标准");
    EXPECT_EQ(StandardsBodies[38], "NACE---美国腐蚀工程师学会");
    EXPECT_EQ(StandardsBodies.back(), "VDE---德国电工标准");
}

class DesignationWindow : public ::testing::Test {
protected:
    void SetUp() override { ResetAllWindows(); }
    void TearDown() override { ResetAllWindows(); }
};

TEST_F(DesignationWindow, ListsAndTheLastCodeAsFallback) {
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    menu->FindControl("Command1(2)")->UserClick();
    auto* window = dynamic_cast<各种螺纹代号查询*>(WindowInstance("各种螺纹代号查询"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Loaded());
    EXPECT_EQ(window->Caption(), "4.各种螺纹代号查询");
    ASSERT_EQ(window->List1.ListCount(), 177);
    EXPECT_EQ(window->List1.ListItem(0), "0-A");
    EXPECT_EQ(window->List1.ListItem(104), "104-PTF-SAE SHORT");
    EXPECT_EQ(window->List1.ListItem(123), "123-R,S,M");
    EXPECT_EQ(window->List1.ListIndex(), -1);
    ASSERT_EQ(window->List2.ListCount(), 56);
    EXPECT_FALSE(window->List2.HasClick());
    EXPECT_TRUE(window->Text1.IsMultiLine());
    // Nothing picked: the last code's description.
    window->RunAction([window] { window->List1_Click(); });
    EXPECT_EQ(window->Text1.GetText(), "米制锥螺纹.牙形角60°.锥度0.标记度ZM 10");
}

}  // namespace
}  // namespace qv
