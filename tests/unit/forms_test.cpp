// The window model: events, the action guard and the window lifecycle, without a display.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <memory>

#include "common/fault.h"
#include "common/number_text.h"
#include "forms/ports.h"
#include "forms/window.h"

namespace qv {
namespace {

struct RecordedMessages : MessagePort {
    void Show(const Window&, const std::string& text, const std::string& title) override {
        texts.push_back(text);
        titles.push_back(title);
    }
    std::vector<std::string> texts, titles;
};

// A small window with a calculate button, a live converter, option groups, a list and a drop-down.
class Probe : public Window {
public:
    Probe() : Window("Probe") {}
    Frame Frame1{this, "Frame1"};
    TextBox txtA{this, "txtA"}, txtB{this, "txtB"}, txtOut{this, "txtOut"};
    TextBox txtLive{this, "txtLive"}, txtLiveOut{this, "txtLiveOut"};
    TextBox txtSelf{this, "txtSelf"};
    CommandButton cmdCalc{this, "cmdCalc"}, cmdFill{this, "cmdFill"}, cmdOverflow{this, "cmdOverflow"};
    OptionButton Option1{this, "Option1"}, Option2{this, "Option2"}, Option3{this, "Option3"};
    ListBox List1{this, "List1"};
    ComboBox Combo1{this, "Combo1"};
    ControlArray<CommandButton> Command1{this, "Command1"};

    int loads = 0;        // kept outside the controls: survives closing
    int changes = 0;
    int listClicks = 0;
    int lastIndex = -1;
    bool refuse = false;  // whether cmdOverflow refuses with a message of its own

protected:
    void Design() override {
        Form("Probe", 3000, 2000);
        Frame1.At(0, 0, 1000, 1000);
        txtA.At(0, 0, 100, 100).Text("1");
        txtB.At(0, 0, 100, 100).Text("2");
        txtOut.At(0, 0, 100, 100).Text("old");
        txtLive.At(0, 0, 100, 100);
        txtLiveOut.At(0, 0, 100, 100).Text("before");
        cmdCalc.At(0, 0, 100, 100).OnClick([this] {
            txtOut.SetText("partial");
            double a = StrictNumber(txtA.GetText());
            double b = StrictNumber(txtB.GetText());
            if (a < 0) MsgBox("请输入参数");
            txtOut.SetText(PlainText(std::sqrt(a) / b));
        });
        // An overflow that raises no fault, only the processor's flag, then maybe the window's refusal.
        cmdOverflow.At(0, 0, 100, 100).OnClick([this] {
            volatile double big = 1e308;
            volatile double product = big * 10;
            (void)product;
            if (refuse) {
                MsgBox("螺纹无参数");
                return;
            }
            txtOut.SetText("computed");
        });
        txtLive.OnChange([this] { txtLiveOut.SetText(Format(StrictNumber(txtLive.GetText()) * 2, "0.0")); }, {&txtLiveOut});
        txtA.OnChange([this] { ++changes; });
        // A box that formats its own text, and a button that writes into it.
        txtSelf.At(0, 0, 100, 100).OnChange([this] { txtSelf.SetText(FormatText(txtSelf.GetText(), "0.00")); });
        cmdFill.At(0, 0, 100, 100).OnClick([this] {
            txtOut.SetText("filled");
            txtSelf.SetText(txtA.GetText());
        });
        Option1.At(0, 0, 100, 100).Checked();
        Option2.At(0, 0, 100, 100);
        Option3.In(Frame1).At(0, 0, 100, 100).Checked();
        List1.At(0, 0, 100, 100).Items({"a", "b"}).OnClick([this] { ++listClicks; });
        Combo1.At(0, 0, 100, 100).Items({"e", "f", "g"}).Text("g");
        Command1[3].At(0, 0, 100, 100);
        Command1[7].At(0, 0, 100, 100);
        Command1.OnClick([this](int index) { lastIndex = index; });
        SetDefaultButton(cmdCalc);
    }
    void Form_Load() override { ++loads; }
};

QV_REGISTER_WINDOW(Probe)

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CurrentPorts();
        CurrentPorts() = Ports{&messages, nullptr, nullptr};
        probe = static_cast<Probe*>(OpenWindow("Probe"));
        ASSERT_NE(probe, nullptr);
    }
    void TearDown() override {
        ResetAllWindows();
        CurrentPorts() = saved_;
    }
    RecordedMessages messages;
    Probe* probe = nullptr;
    Ports saved_;
};

TEST_F(FormsTest, CalculateWritesItsResult) {
    probe->txtA.UserType("9");
    probe->txtB.UserType("4");
    probe->cmdCalc.UserClick();
    EXPECT_EQ(probe->txtOut.GetText(), "0.75");
    EXPECT_TRUE(messages.texts.empty());
}

// Every kind of input without a meaningful result rolls the window back and says so once.
TEST_F(FormsTest, GuardRollsBackBadActions) {
    struct Case {
        const char* a;
        const char* b;
    } cases[] = {
        {"abc", "1"},  // not a number
        {"9", "0"},    // division by zero
        {"-4", "1"},   // root of a negative value (after the window's own message)
        {"1e308", "1e-308"},  // overflow
    };
    for (const Case& c : cases) {
        messages.texts.clear();
        probe->txtA.UserType(c.a);
        probe->txtB.UserType(c.b);
        probe->cmdCalc.UserClick();
        EXPECT_EQ(probe->txtOut.GetText(), "old") << c.a << " / " << c.b;
        ASSERT_FALSE(messages.texts.empty());
        EXPECT_EQ(messages.texts.back(), "输入参数无效，无法计算");
        EXPECT_EQ(messages.titles.back(), "Quorvex");
    }
    // The window's own message came first and stays shown.
    probe->txtA.UserType("-4");
    messages.texts.clear();
    probe->cmdCalc.UserClick();
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"请输入参数", "输入参数无效，无法计算"}));
}

TEST_F(FormsTest, LiveActionEmptiesItsResultsSilently) {
    probe->txtLive.UserType("2.5");
    EXPECT_EQ(probe->txtLiveOut.GetText(), "5.0");
    probe->txtLive.UserType("-");
    EXPECT_EQ(probe->txtLiveOut.GetText(), "");
    probe->txtLive.UserType("1e308");
    EXPECT_EQ(probe->txtLiveOut.GetText(), "");
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FormsTest, WindowsOwnRefusalEndsTheActionWithoutTheGuardsMessage) {
    probe->cmdOverflow.UserClick();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"输入参数无效，无法计算"});
    EXPECT_EQ(probe->txtOut.GetText(), "old");

    messages.texts.clear();
    probe->refuse = true;
    probe->cmdOverflow.UserClick();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"螺纹无参数"});
    EXPECT_EQ(probe->txtOut.GetText(), "old");
}

// A Change without result boxes is live when the user's typing fires it, and a step of the action
// when an action's write fires it.
TEST_F(FormsTest, SelfFormattingBoxKeepsTypedTextSilentlyButFailsAnAction) {
    probe->txtSelf.UserType("1.234");
    EXPECT_EQ(probe->txtSelf.GetText(), "1.23");
    for (const char* typed : {"1e400", "-1e999", "abc"}) {
        probe->txtSelf.UserType(typed);
        EXPECT_EQ(probe->txtSelf.GetText(), typed);
    }
    EXPECT_TRUE(messages.texts.empty());

    probe->txtSelf.UserType("1.234");
    probe->txtA.UserType("1e400");
    probe->cmdFill.UserClick();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"输入参数无效，无法计算"});
    EXPECT_EQ(probe->txtSelf.GetText(), "1.23");
    EXPECT_EQ(probe->txtOut.GetText(), "old");
}

TEST_F(FormsTest, ChangeFiresOnlyOnRealChanges) {
    probe->txtA.UserType("5");
    probe->txtA.SetText("5");
    EXPECT_EQ(probe->changes, 1);
    probe->txtA.SetText("6");
    EXPECT_EQ(probe->changes, 2);
}

TEST_F(FormsTest, OptionButtonsGroupByContainer) {
    probe->Option2.UserClick();
    EXPECT_FALSE(probe->Option1.IsChecked());
    EXPECT_TRUE(probe->Option2.IsChecked());
    EXPECT_TRUE(probe->Option3.IsChecked());  // another container, another group
}

TEST_F(FormsTest, ListAndDropDownChoices) {
    probe->List1.UserSelect(1);
    probe->List1.UserSelect(1);  // the same entry again still counts
    EXPECT_EQ(probe->listClicks, 2);
    EXPECT_EQ(probe->List1.ListIndex(), 1);
    probe->Combo1.UserSelect(0);
    EXPECT_EQ(probe->Combo1.GetText(), "e");
    probe->Combo1.UserType("x");  // typed text selects nothing
    EXPECT_EQ(probe->Combo1.ListIndex(), -1);
}

TEST_F(FormsTest, ControlArraysShareOneHandler) {
    probe->Command1[7].UserClick();
    EXPECT_EQ(probe->lastIndex, 7);
    ASSERT_NE(probe->FindControl("Command1(3)"), nullptr);
    EXPECT_EQ(probe->FindControl("Command1(4)"), nullptr);
}

TEST_F(FormsTest, EnterPressesTheDefaultButton) {
    probe->txtA.UserType("16");
    probe->PressEnter();
    EXPECT_EQ(probe->txtOut.GetText(), "2");
}

TEST_F(FormsTest, LifecycleOneInstanceFreshAfterClose) {
    probe->txtA.UserType("42");
    EXPECT_EQ(OpenWindow("Probe"), probe);  // raised, not made again
    EXPECT_EQ(probe->txtA.GetText(), "42");
    EXPECT_EQ(probe->loads, 1);

    CloseWindow(*probe);
    EXPECT_FALSE(probe->Loaded());
    EXPECT_TRUE(LoadedWindows().empty());
    EXPECT_EQ(OpenWindow("Probe"), probe);  // the same instance, built from its design again
    EXPECT_EQ(probe->txtA.GetText(), "1");
    EXPECT_EQ(probe->loads, 2);  // kept outside the controls
    EXPECT_EQ(OpenWindow("NoSuchWindow"), nullptr);
}

// A window whose handlers go on after a message, during which the window may be closed under them
// (the program ending while the message is up closes every window), or that close their own window.
class Closer : public Window {
public:
    Closer() : Window("Closer") {}
    TextBox txtIn{this, "txtIn"}, txtOut{this, "txtOut"}, txtLive{this, "txtLive"};
    CommandButton cmdPlain{this, "cmdPlain"}, cmdCapture{this, "cmdCapture"}, cmdSelf{this, "cmdSelf"};
    CommandButton cmdAgain{this, "cmdAgain"}, cmdThrow{this, "cmdThrow"};
    ControlArray<CommandButton> Command1{this, "Command1"};

    bool closeInLoad = false;  // Form_Load closes the window
    int loads = 0;
    std::string seen;  // kept outside the controls: what a handler read after its message

protected:
    void Design() override {
        Form("Closer", 3000, 2000);
        txtIn.At(0, 0, 100, 100).Text("2");
        txtOut.At(0, 0, 100, 100).Text("old");
        txtLive.At(0, 0, 100, 100);
        // A [this] closure that reads its boxes after its message.
        cmdPlain.At(0, 0, 100, 100).OnClick([this] {
            MsgBox("稍候");
            txtOut.SetText(PlainText(StrictNumber(txtIn.GetText()) * 2));
        });
        // A closure holding a string of its own (long enough to live on the heap).
        std::string note = "the note this handler keeps for after its message";
        cmdCapture.At(0, 0, 100, 100).OnClick([this, note] {
            MsgBox("稍候");
            seen = note;
            txtOut.SetText(PlainText(StrictNumber(txtIn.GetText()) + 1));
        });
        // One handler for an array, reading its element after the message.
        Command1[2].At(0, 0, 100, 100).Caption("二");
        Command1.OnClick([this](int index) {
            Control& pressed = Command1[index];
            MsgBox("稍候");
            seen = pressed.Name();
            txtOut.SetText(PlainText(StrictNumber(txtIn.GetText()) * index));
        });
        // A Change handler, live while the user types.
        txtLive.OnChange([this] {
            MsgBox("稍候");
            txtOut.SetText(PlainText(StrictNumber(txtLive.GetText()) + StrictNumber(txtIn.GetText())));
        }, {&txtOut});
        // Handlers that close their own window, and one that opens it again.
        cmdSelf.At(0, 0, 100, 100).OnClick([this] {
            CloseWindow(*this);
            txtOut.SetText(PlainText(StrictNumber(txtIn.GetText())));
        });
        cmdAgain.At(0, 0, 100, 100).OnClick([this, note] {
            CloseWindow(*this);
            OpenWindow("Closer");
            txtOut.SetText("again");
            seen = note + ": " + txtIn.GetText();
        });
        // A step that throws something other than a standard exception.
        cmdThrow.At(0, 0, 100, 100).OnClick([this] {
            txtOut.SetText("partial");
            volatile double zero = 0.0;
            volatile double quotient = 1.0 / zero;
            (void)quotient;
            throw 42;
        });
    }
    void Form_Load() override {
        ++loads;
        if (closeInLoad) CloseWindow(*this);
    }
};
QV_REGISTER_WINDOW(Closer)

// Messages as the ending shows them: while one is up, every window is closed.
struct EndingMessages : MessagePort {
    void Show(const Window&, const std::string& text, const std::string&) override {
        texts.push_back(text);
        if (ending)
            for (Window* window : LoadedWindows()) CloseWindow(*window);
    }
    std::vector<std::string> texts;
    bool ending = false;
};

// A view that only counts how often it is shown.
struct CountedView : WindowView {
    explicit CountedView(int& shown) : shown_(shown) {}
    void Show() override { ++shown_; }
    void Raise() override {}
    void Sync() override {}
    void Close() override {}
    int& shown_;
};

class ClosedUnderItsHandler : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CurrentPorts();
        CurrentPorts() = Ports{&messages, nullptr, nullptr};
        SetViewFactory([this](Window&) { return std::make_unique<CountedView>(shown); });
        closer = static_cast<Closer*>(OpenWindow("Closer"));
        ASSERT_NE(closer, nullptr);
    }
    void TearDown() override {
        ResetAllWindows();
        SetViewFactory(nullptr);
        CurrentPorts() = saved_;
    }
    // The window opened again is built from its design, and its actions are guarded as before.
    void ExpectAFreshGuardedWindow(const std::string& what) {
        messages.ending = false;
        messages.texts.clear();
        ASSERT_EQ(OpenWindow("Closer"), closer) << what;
        EXPECT_TRUE(closer->Loaded()) << what;
        EXPECT_FALSE(closer->InAction()) << what;
        EXPECT_EQ(closer->txtIn.GetText(), "2") << what;
        EXPECT_EQ(closer->txtOut.GetText(), "old") << what;
        ASSERT_NE(closer->FindControl("Command1(2)"), nullptr) << what;
        closer->txtIn.UserType("x");
        closer->Command1[2].UserClick();
        EXPECT_EQ(messages.texts, (std::vector<std::string>{"稍候", "输入参数无效，无法计算"})) << what;
        EXPECT_EQ(closer->txtOut.GetText(), "old") << what;
    }
    EndingMessages messages;
    Closer* closer = nullptr;
    int shown = 0;
    Ports saved_;
};

// The window goes while its handler runs: the handler and the guard around it go on with what they
// had, the window gets no rollback and no message of the guard's, and nothing is left of it.
TEST_F(ClosedUnderItsHandler, TheHandlerEndsSafelyAndTheWindowIsGone) {
    struct Case {
        const char* what;
        const char* typed;  // into txtIn first; "x" fails the read after the message
        std::function<void(Closer&)> act;
        std::vector<std::string> messages;
        std::string seen;
    };
    const std::string noted = "the note this handler keeps for after its message";
    const Case cases[] = {
        {"a [this] closure", "2", [](Closer& w) { w.cmdPlain.UserClick(); }, {"稍候"}, ""},
        {"a [this] closure whose read fails", "x", [](Closer& w) { w.cmdPlain.UserClick(); }, {"稍候"}, ""},
        {"a capturing closure", "2", [](Closer& w) { w.cmdCapture.UserClick(); }, {"稍候"}, noted},
        {"a capturing closure whose read fails", "x", [](Closer& w) { w.cmdCapture.UserClick(); }, {"稍候"}, noted},
        {"a control array", "2", [](Closer& w) { w.Command1[2].UserClick(); }, {"稍候"}, "Command1(2)"},
        {"a control array whose read fails", "x", [](Closer& w) { w.Command1[2].UserClick(); }, {"稍候"}, "Command1(2)"},
        {"a Change handler", "2", [](Closer& w) { w.txtLive.UserType("5"); }, {"稍候"}, ""},
        {"a Change handler whose read fails", "x", [](Closer& w) { w.txtLive.UserType("5"); }, {"稍候"}, ""},
        {"a handler closing its own window", "2", [](Closer& w) { w.cmdSelf.UserClick(); }, {}, ""},
        {"a handler closing its own window, its read failing", "x", [](Closer& w) { w.cmdSelf.UserClick(); }, {}, ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(OpenWindow("Closer"), closer);
        closer->txtIn.UserType(c.typed);
        closer->seen.clear();
        messages.texts.clear();
        messages.ending = true;
        c.act(*closer);
        EXPECT_EQ(messages.texts, c.messages) << c.what;
        EXPECT_EQ(closer->seen, c.seen) << c.what;
        EXPECT_FALSE(closer->Loaded()) << c.what;
        EXPECT_FALSE(closer->InAction()) << c.what;
        EXPECT_TRUE(LoadedWindows().empty()) << c.what;
        ExpectAFreshGuardedWindow(c.what);
    }
}

// A handler that closes its window and opens it again goes on in the window opened anew.
TEST_F(ClosedUnderItsHandler, AHandlerMayOpenItsWindowAgain) {
    closer->txtIn.UserType("7");
    closer->cmdAgain.UserClick();
    EXPECT_TRUE(closer->Loaded());
    EXPECT_EQ(closer->loads, 2);
    EXPECT_EQ(shown, 2);
    // Read in the window opened anew: from the design, not what was typed before.
    EXPECT_EQ(closer->seen, "the note this handler keeps for after its message: 2");
    EXPECT_EQ(closer->txtOut.GetText(), "again");
    EXPECT_TRUE(messages.texts.empty());
    CloseWindow(*closer);
    ExpectAFreshGuardedWindow("opened again");
}

// A window that its own load closes is not shown, and opens as usual once its load leaves it open.
TEST_F(ClosedUnderItsHandler, AWindowItsLoadClosesIsNotShown) {
    CloseWindow(*closer);
    shown = 0;
    closer->closeInLoad = true;
    EXPECT_EQ(OpenWindow("Closer"), closer);
    EXPECT_FALSE(closer->Loaded());
    EXPECT_EQ(closer->View(), nullptr);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(LoadedWindows().empty());
    closer->closeInLoad = false;
    ExpectAFreshGuardedWindow("after a load that closed it");
    EXPECT_EQ(shown, 1);
}

// Whatever a handler throws, the action fails under the guard, and the window is not left in action
// with the handler's floating-point flags raised.
TEST_F(ClosedUnderItsHandler, AnythingAHandlerThrowsFailsTheAction) {
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_NO_THROW(closer->cmdThrow.UserClick());
    EXPECT_FALSE(closer->InAction());
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0);
    EXPECT_EQ(closer->txtOut.GetText(), "old");
    EXPECT_EQ(messages.texts, std::vector<std::string>{"输入参数无效，无法计算"});
    CloseWindow(*closer);
    ExpectAFreshGuardedWindow("after a throw");
}

// A pitch circle drawn in a box wider than high fills the centred square; a reload that no longer
// asks for a circle draws a rectangle again.
class CircleProbe : public Window {
public:
    CircleProbe() : Window("CircleProbe") {}
    Shape Shape1{this, "Shape1"}, Shape2{this, "Shape2"};
    bool circles = true;

protected:
    void Design() override {
        Form("CircleProbe", 9000, 9000);
        Shape1.At(120, 300, 5730, 5595).Circle(circles);
        Shape2.At(1000, 2000, 285, 495).Circle(circles);
    }
};
QV_REGISTER_WINDOW(CircleProbe)

TEST(CircleShape, FillsTheCentredSquareOfItsBox) {
    auto* probe = static_cast<CircleProbe*>(OpenWindow("CircleProbe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->Shape1.IsCircle());
    EXPECT_EQ(probe->Shape1.CircleSquare(), (Control::Square{187, 300, 5595}));  // 135 twips to spare, split
    EXPECT_EQ(probe->Shape2.CircleSquare(), (Control::Square{1000, 2105, 285}));
    CloseWindow(*probe);
    probe->circles = false;
    OpenWindow("CircleProbe");
    EXPECT_FALSE(probe->Shape1.IsCircle());
    ResetAllWindows();
}

}  // namespace
}  // namespace qv
