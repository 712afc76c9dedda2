// Every window under random typing and clicking: whatever a user types into its boxes and whatever
// they press, no box may end up showing an infinity or a not-a-number.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <random>
#include <string>

#include "forms/control.h"
#include "forms/window.h"

namespace qv {
namespace {

// "inf" or "nan" standing as a word of their own, in any case.
bool ShowsNonFinite(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"inf", "nan"}) {
        for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
            bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
            bool after = at + 3 >= lower.size() || !std::isalpha(static_cast<unsigned char>(lower[at + 3]));
            if (before && after) return true;
        }
    }
    return false;
}

bool IsBox(const Control& c) { return c.Kind() == ControlKind::TextBox || c.Kind() == ControlKind::ComboBox; }

std::string FirstNonFinite(const Window& window) {
    for (const Control* c : window.Placed())
        if (IsBox(*c) && !c->IsMultiLine() && ShowsNonFinite(c->GetText())) return c->Name() + " = " + c->GetText();
    return "";
}

TEST(EveryWindow, RandomInputShowsNoInfinityOrNotANumber) {
    // Mostly sizes a user would type, with the odd empty, signed, huge, tiny or non-numeric text.
    const char* const texts[] = {"1",   "2",     "3",     "4",   "5",   "6",     "8",      "10",     "12",    "16",
                                 "20",  "25",    "30",    "40",  "50",  "60",    "80",     "100",    "150",   "200",
                                 "300", "500",   "1000",  "2.5", "7.8", "0.5",   "1.5",    "0.118",  "36.87", "45",
                                 "",    " ",     "-",     ".",   "abc", "0",     "-0",     "-1",     "-45.5", "1e308",
                                 "-1e308", "1e-308", "1e39", "999999999", "0.0001", "90", "360", "1/2", "1e20"};
    std::mt19937 random(20261212);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (const std::string& className : RegisteredWindowClasses()) {
        if (className == "frmMain") continue;  // its buttons open the other windows
        ResetAllWindows();
        Window* window = OpenWindow(className);
        ASSERT_NE(window, nullptr) << className;
        for (int round = 0; round < 40; ++round) {
            for (Control* c : window->Placed())
                if (IsBox(*c) && !c->IsMultiLine()) c->UserType(texts[pick(std::size(texts))]);
            for (Control* c : window->Placed()) {
                if (!window->Loaded()) break;
                switch (c->Kind()) {
                case ControlKind::CommandButton:
                case ControlKind::OptionButton:
                case ControlKind::CheckBox:
                    c->UserClick();
                    break;
                case ControlKind::ListBox:
                    if (c->ListCount() > 0) c->UserSelect(static_cast<int>(pick(static_cast<std::size_t>(c->ListCount()))));
                    break;
                default:
                    continue;
                }
                std::string shown = FirstNonFinite(*window);
                ASSERT_TRUE(shown.empty()) << className << " after " << c->Name() << ": " << shown;
            }
        }
    }
    ResetAllWindows();
}

}  // namespace
}  // namespace qv
