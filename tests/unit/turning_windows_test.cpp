// The turning-time windows under any input: random texts (empty, letters, 0, negative, huge and
// tiny numbers) in every box, random choices and every button, and no box ever shows a value
// that is not finite.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "forms/window.h"

namespace qv {
namespace {

// Searches for substrings, so any spelling of infinity or not-a-number in the three listed cases
// counts even inside a longer text.
bool ShowsNonFinite(const std::string& text) {
    for (const char* bad : {"inf", "INF", "Inf", "nan", "NAN", "NaN"})
        if (text.find(bad) != std::string::npos) return true;
    return false;
}

TEST(TurningWindows, NoInputShowsAValueThatIsNotFinite) {
    const std::vector<std::string> texts = {"",    "abc",  "0",     "-1",   "1e308", "-1e308", "1e-300", "0.85",
                                            "75",  "175",  "400",   "650",  "3",     "6",      "25.5",   "100",
                                            "-0",  "1000", "2.5E2", "12.5", ".5",    "-400"};
    const std::vector<std::string> combos = {"K=1.0", "K=0.6(机动时间)", "K=2.0", "K=1.0 ", "", "k=1.0"};
    // A fixed seed draws the same sequence on every run, so a failure names a box that reproduces.
    std::mt19937 random(20261212);
    for (const char* name : {"圆钢加工工时", "自由锻件加工工时", "模锻件加工工时"}) {
        // Clears every window before each one is opened, so no state from the previous window's
        // rounds carries over.
        ResetAllWindows();
        Window* window = OpenWindow(name);
        ASSERT_NE(window, nullptr) << name;
        std::vector<Control*> boxes, options, buttons;
        Control* combo = window->FindControl("Combo2");
        for (Control* c : window->Placed()) {
            if (c->Kind() == ControlKind::TextBox) boxes.push_back(c);
            if (c->Kind() == ControlKind::OptionButton) options.push_back(c);
            if (c->Kind() == ControlKind::CommandButton) buttons.push_back(c);
        }
        // Each round types a random text into roughly one box in three, clicks one option, types
        // into Combo2, clicks one button and then checks every box; each window must place at
        // least one option and one button, as the draws are taken modulo their counts.
        for (int round = 0; round < 400; ++round) {
            for (Control* box : boxes)
                if (random() % 3 == 0) box->UserType(texts[random() % texts.size()]);
            options[random() % options.size()]->UserClick();
            combo->UserType(combos[random() % combos.size()]);
            buttons[random() % buttons.size()]->UserClick();
            for (Control* box : boxes) ASSERT_FALSE(ShowsNonFinite(box->GetText())) << name << " " << box->Name();
        }
    }
    // Leaves no window open for the tests that follow.
    ResetAllWindows();
}

}  // namespace
}  // namespace qv
