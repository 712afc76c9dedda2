// The Qt view keeps widgets and window model in step: what the user types reaches the handlers,
// and what a handler selects in a multi-line box is what the widget shows selected.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/application.h"
#include "common/number_text.h"
#include "forms/ports.h"
#include "forms/window.h"
#include "qt/qt_view.h"
#include "desktop_support.h"

namespace qv {

// A small window for the keyboard: a box, a group of three options (the middle one set), a box
// and a button, each option and the button counting their clicks.
class KeyboardSample : public Window {
public:
    KeyboardSample() : Window("KeyboardSample") {}
    TextBox before{this, "before"};
    Frame group{this, "group"};
    OptionButton first{this, "first"}, middle{this, "middle"}, last{this, "last"};
    TextBox after{this, "after"};
    CommandButton button{this, "button"};
    std::map<std::string, int> clicks;

protected:
    void Design() override {
        Form("键盘", 4500, 3600);
        before.At(120, 120, 1500, 285);
        group.At(120, 540, 3000, 1500).Caption("选项");
        first.In(group).At(150, 300, 1200, 285).Caption("甲");
        middle.In(group).At(150, 660, 1200, 285).Caption("乙").Checked();
        last.In(group).At(150, 1020, 1200, 285).Caption("丙");
        after.At(120, 2200, 1500, 285);
        button.At(120, 2700, 1200, 405).Caption("按钮");
        for (Control* c : std::initializer_list<Control*>{&first, &middle, &last, &button})
            c->OnClick([this, c] { ++clicks[c->Name()]; });
    }
};
QV_REGISTER_WINDOW(KeyboardSample)

// A window taller than any screen it is tested on (1000 px), whose load puts the focus on a box
// near its foot.
class TallSample : public Window {
public:
    TallSample() : Window("TallSample") {}
    Frame top{this, "top"};
    TextBox low{this, "low"};

protected:
    void Design() override {
        Form("高窗", 4500, 15000);
        top.At(120, 60, 3000, 1500).Caption("顶部");
        low.At(120, 13200, 1500, 285);
    }
    void Form_Load() override { low.SetFocus(); }
};
QV_REGISTER_WINDOW(TallSample)

// A window whose every handler ends it, or first shows a message: a choice in its list or its
// drop-down, an option chosen by the arrow keys, its button (the default one), a page of its tab
// control, typing in its boxes. After its message a handler may go on to read a box that holds no
// number, failing its action.
class EndingSample : public Window {
public:
    EndingSample() : Window("EndingSample") {}
    ListBox list{this, "list"};
    Frame group{this, "group"};
    OptionButton first{this, "first"}, second{this, "second"};
    CommandButton button{this, "button"};
    TextBox box{this, "box"}, area{this, "area"};
    ComboBox combo{this, "combo"};
    TabControl tabs{this, "tabs"};
    bool showsAMessage = false;  // a message before it ends (none where the window ends otherwise)
    bool readsAfterItsMessage = false;

protected:
    void Design() override {
        Form("结束", 7200, 6000);
        list.At(120, 120, 1500, 1200).Items({"甲", "乙", "丙"});
        group.At(1800, 120, 2000, 1200).Caption("选项");
        first.In(group).At(150, 300, 1200, 285).Caption("甲").Checked();
        second.In(group).At(150, 700, 1200, 285).Caption("乙");
        button.At(4000, 120, 1200, 405).Caption("结束");
        box.At(120, 1500, 1500, 285);
        area.At(1800, 1500, 2000, 900).MultiLine();
        combo.At(4000, 1500, 1500, 315).Items({"甲", "乙", "丙"});
        tabs.At(120, 2700, 6000, 2500).Tabs({"一", "二"}, 0);
        auto end = [this] {
            if (!showsAMessage) {
                CloseWindow(*this);
                return;
            }
            MsgBox("已选");
            if (readsAfterItsMessage) area.SetText(PlainText(StrictNumber(box.GetText()) + 1));
        };
        for (Control* c : std::initializer_list<Control*>{&list, &second, &button, &combo, &tabs}) c->OnClick(end);
        box.OnChange(end);
        area.OnChange(end);
        SetDefaultButton(button);
    }
};
QV_REGISTER_WINDOW(EndingSample)

namespace {

using test::DocumentFolders;
using test::MessagesUntilProcessesEnd;
using test::WriteScript;

template <class W = QWidget>
W* WidgetOf(const Window& window, const std::string& name) {
    return TopWidgetOf(window)->findChild<W*>(QString::fromStdString(name));
}

// Runs `inspect` on the message box that `show` opens, then presses its OK button.
void WithMessageBox(const std::function<void()>& show, const std::function<void(QMessageBox&)>& inspect) {
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen) return;
        seen = true;
        inspect(*box);
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(20);
    show();
    EXPECT_TRUE(seen) << "no message box";
}

struct RecordedMessages : MessagePort {
    void Show(const Window&, const std::string& text, const std::string&) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CurrentPorts().messages;
        CurrentPorts().messages = &messages;
    }
    void TearDown() override {
        ResetAllWindows();
        CurrentPorts().messages = saved_;
    }
    RecordedMessages messages;
    MessagePort* saved_ = nullptr;
};

// Drawing a window raises floating-point events inside the toolkit; opening every window from the
// menu must still be a clean action of the menu.
TEST_F(ViewTest, MenuButtonsOpenWindowsWithoutFault) {
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    for (const char* button : {"Command1(13)", "Command1(31)", "Command1(40)", "Command2", "Command1(0)"}) {
        Control* control = menu->FindControl(button);
        ASSERT_NE(control, nullptr) << button;
        control->UserClick();
        EXPECT_TRUE(messages.texts.empty()) << button << ": " << (messages.texts.empty() ? "" : messages.texts[0]);
        messages.texts.clear();
    }
    EXPECT_EQ(LoadedWindows().size(), 6u);
}

// The user closes a window with its close box: the model unloads it, and the next opening builds it
// afresh from its design.
TEST_F(ViewTest, ClosingTheWidgetUnloadsTheWindow) {
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    menu->FindControl("Text8")->UserType("12");
    ASSERT_TRUE(TopWidgetOf(*menu)->close());
    QApplication::processEvents();
    EXPECT_FALSE(menu->Loaded());
    EXPECT_EQ(TopWidgetOf(*menu), nullptr);
    EXPECT_EQ(OpenWindow("frmMain"), menu);
    EXPECT_EQ(menu->FindControl("Text8")->GetText(), "");
    ASSERT_NE(TopWidgetOf(*menu), nullptr);
    EXPECT_TRUE(TopWidgetOf(*menu)->isVisible());
}

// A list entry is chosen by a click or by the arrow keys, never by the list taking the focus.
TEST_F(ViewTest, ListChoicesByMouseAndKeyboard) {
    Window* series = OpenWindow("米制普通螺纹的标准系列");
    ASSERT_NE(series, nullptr);
    Control* L1 = series->FindControl("L1");
    QListWidget* list = TopWidgetOf(*series)->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    TopWidgetOf(*series)->activateWindow();
    list->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(L1->ListIndex(), -1);

    QRect third = list->visualItemRect(list->item(3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(L1->ListIndex(), 3);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(L1->ListIndex(), 4);
    EXPECT_EQ(list->currentRow(), 4);
}

TEST_F(ViewTest, TypingRunsTheLiveConverter) {
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    Control* inches = menu->FindControl("txtT1");
    Control* millimetres = menu->FindControl("txtT2");
    // Find the widgets by their place: the first two line edits of the converter frame.
    QLineEdit* typed = nullptr;
    QLineEdit* result = nullptr;
    for (QLineEdit* edit : TopWidgetOf(*menu)->findChildren<QLineEdit*>()) {
        QPoint at = edit->mapTo(TopWidgetOf(*menu), QPoint(0, 0));
        if (edit->geometry().topLeft() == QPoint(94, 16) && at.y() > 300) typed = edit;  // 1410, 240 twips
        if (edit->geometry().topLeft() == QPoint(214, 16) && at.y() > 300) result = edit;  // 3210, 240
    }
    ASSERT_NE(typed, nullptr);
    ASSERT_NE(result, nullptr);
    QTest::keyClicks(typed, "2");
    EXPECT_EQ(inches->GetText(), "2");
    EXPECT_EQ(millimetres->GetText(), "50.800");
    EXPECT_EQ(result->text(), "50.800");
}

TEST_F(ViewTest, GlossarySelectionShowsTheFoundKey) {
    Window* notes = OpenWindow("API有关资料");
    ASSERT_NE(notes, nullptr);
    notes->FindControl("Text1111")->UserType("VALVE");
    QPlainTextEdit* glossary = TopWidgetOf(*notes)->findChild<QPlainTextEdit*>();
    ASSERT_NE(glossary, nullptr);
    // The glossary has CR LF line ends in the model and Chinese text before the hits: every hit,
    // far down the text too, must select exactly the key.
    for (int pass = 0; pass < 20; ++pass) {
        notes->FindControl(pass == 0 ? "cmdFind" : "cmdFindNext")->UserClick();
        EXPECT_EQ(glossary->textCursor().selectedText(), "VALVE") << "hit " << pass;
    }
    EXPECT_TRUE(glossary->hasFocus() || !QApplication::focusWindow());
}

// A window taller than the screen opens as large as fits; its client area scrolls, keeps every
// control where the design puts it, and the lowest control can be scrolled to and clicked.
TEST_F(ViewTest, WindowTallerThanTheScreenFitsAndScrolls) {
    if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "no screen to fit on";
    Window* unified = OpenWindow("美制统一螺纹");
    ASSERT_NE(unified, nullptr);
    QWidget* top = TopWidgetOf(*unified);
    QRect screen = top->screen()->availableGeometry();
    QSize client(unified->ClientWidth() / 15, unified->ClientHeight() / 15);
    if (client.height() <= screen.height() - 40) GTEST_SKIP() << "the screen is large enough for the window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    EXPECT_TRUE(screen.contains(top->frameGeometry())) << "window " << top->frameGeometry().height() << " px high";

    auto* scroll = top->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget()->size(), client);
    // The internal-thread page, whose command buttons stand lowest: the lowest of them.
    unified->FindControl("SSTab1")->UserSelect(1);
    QPushButton* lowest = nullptr;
    for (QPushButton* button : scroll->widget()->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(top)) continue;
        if (!lowest || button->mapTo(scroll->widget(), QPoint(0, button->height())).y() >
                           lowest->mapTo(scroll->widget(), QPoint(0, lowest->height())).y())
            lowest = button;
    }
    ASSERT_NE(lowest, nullptr);
    QPoint designed = lowest->mapTo(scroll->widget(), QPoint(0, 0));
    EXPECT_GT(designed.y() + lowest->height(), scroll->viewport()->height());
    scroll->ensureWidgetVisible(lowest);
    QApplication::processEvents();
    EXPECT_EQ(lowest->mapTo(scroll->widget(), QPoint(0, 0)), designed);
    QPoint centre = lowest->mapToGlobal(lowest->rect().center());
    EXPECT_TRUE(scroll->viewport()->rect().contains(scroll->viewport()->mapFromGlobal(centre)));
    EXPECT_EQ(QApplication::widgetAt(centre), lowest);
}

// A window larger than the free area of the screen opens at the top-left of its client area, and
// scrolls on only as far as its focused control needs to be seen whole: the nipple window, whose
// box lies well inside the first screenful, shows its first frame's caption; the tall sample, whose
// box lies at its foot, shows the box on the viewport's last line.
TEST_F(ViewTest, WindowLargerThanTheScreenOpensAtItsTopLeft) {
    if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "no screen to fit on";
    struct Case {
        const char* window;
        const char* focused;
        bool scrolled;
    };
    for (Case c : {Case{"双公短节", "Text1", false}, Case{"TallSample", "low", true}}) {
        Window* window = OpenWindow(c.window);
        ASSERT_NE(window, nullptr);
        QWidget* top = TopWidgetOf(*window);
        auto* scroll = top->findChild<QScrollArea*>();
        if (!scroll) {
            EXPECT_STRNE(c.window, "TallSample") << "1000 px fit on the screen";
            continue;
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        QApplication::processEvents();
        QWidget* focused = WidgetOf(*window, c.focused);
        EXPECT_EQ(top->focusWidget(), focused) << c.window;
        EXPECT_EQ(scroll->horizontalScrollBar()->value(), 0) << c.window;
        QRect shown(-scroll->widget()->pos(), scroll->viewport()->size());
        QRect box(focused->mapTo(scroll->widget(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(shown.contains(box)) << c.window;
        if (c.scrolled) {
            EXPECT_EQ(shown.bottom(), box.bottom()) << c.window;
        } else {
            EXPECT_EQ(scroll->verticalScrollBar()->value(), 0) << c.window;
            QWidget* firstFrame = WidgetOf(*window, "Frame2");
            EXPECT_EQ(firstFrame->mapTo(scroll->viewport(), QPoint(0, 0)).y(), firstFrame->y());
        }
        CloseWindow(*window);
    }
}

// ---- A list's keyboard choice and long pasted lines --------------------------------------------

// Opens a window with a page of its tab control in front (none where page is -1) and waits until
// it is shown and active; null where it is not.
Window* OpenInFront(const char* name, int page) {
    Window* window = OpenWindow(name);
    if (!window) return nullptr;
    if (page >= 0) window->FindControl("SSTab1")->UserSelect(page);
    QWidget* top = TopWidgetOf(*window);
    if (!QTest::qWaitForWindowExposed(top)) return nullptr;
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top)) return nullptr;
    QApplication::processEvents();
    return window;
}

// Where a window scrolls, the row a list's keys choose (End, Home, Page Down, the arrows) comes
// into sight, the window's scroll area moving no further than needed: the standard-series list
// that fills its whole window, a list low in the trapezoidal thread window, and the size list on
// a tab page of the unified thread window (out of sight above when the window is scrolled down).
TEST_F(ViewTest, ListRowChosenByKeysStaysInSightOnASmallScreen) {
    if (QGuiApplication::platformName() == "offscreen") GTEST_SKIP() << "no screen to fit on";
    struct Case {
        const char* window;
        const char* list;
        int page;  // the tab page to show first, or -1
    };
    int scrolled = 0;
    for (Case c : {Case{"米制普通螺纹的标准系列", "L1", -1}, Case{"米制梯形螺纹", "L1", -1}, Case{"美制统一螺纹", "L1", 2}}) {
        Window* window = OpenInFront(c.window, c.page);
        ASSERT_NE(window, nullptr) << c.window;
        QWidget* top = TopWidgetOf(*window);
        auto* scroll = top->findChild<QScrollArea*>();
        if (!scroll) {
            CloseWindow(*window);
            continue;  // the window fits on this screen
        }
        ++scrolled;
        auto* list = WidgetOf<QListWidget>(*window, c.list);
        ASSERT_NE(list, nullptr);
        Control* model = window->FindControl(c.list);
        QScrollBar* down = scroll->verticalScrollBar();
        // A row of the list on the client area, and the part of the client area in sight.
        auto rowAt = [&](int index) {
            QRect r = list->visualItemRect(list->item(index)).intersected(list->viewport()->rect());
            return QRect(list->viewport()->mapTo(scroll->widget(), r.topLeft()), r.size());
        };
        auto shown = [&] { return QRect(-scroll->widget()->pos(), scroll->viewport()->size()); };
        // Clicks the first row in sight.
        auto clickInSight = [&] {
            for (int i = 0; i < list->count(); ++i) {
                if (!shown().contains(rowAt(i))) continue;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
                EXPECT_EQ(model->ListIndex(), i) << c.window;
                return;
            }
            ADD_FAILURE() << c.window << ": no row in sight";
        };
        // Presses a key in the list: the row it chooses is in sight, the area having moved only where
        // the row was out of sight, and then just far enough to show it on the area's edge.
        auto press = [&](Qt::Key key, int chosen) {
            QRect before = shown();
            QTest::keyClick(list, key);
            EXPECT_EQ(model->ListIndex(), chosen) << c.window << ", key " << key;
            EXPECT_EQ(list->currentRow(), chosen) << c.window << ", key " << key;
            QRect row = rowAt(chosen);
            if (!shown().contains(row)) {
                ADD_FAILURE() << c.window << ", key " << key << ": row " << chosen << " at " << row.top() << ".."
                              << row.bottom() << ", the area in sight " << shown().top() << ".." << shown().bottom();
                return false;
            }
            if (before.contains(row)) EXPECT_EQ(shown(), before) << c.window << ", key " << key;
            else if (row.bottom() > before.bottom()) EXPECT_EQ(shown().bottom(), row.bottom()) << c.window;
            else EXPECT_EQ(shown().top(), row.top()) << c.window;
            return true;
        };
        int last = list->count() - 1;
        ASSERT_EQ(down->value(), 0) << c.window;
        clickInSight();
        press(Qt::Key_End, last);
        press(Qt::Key_Up, last - 1);
        down->setValue(down->maximum());
        clickInSight();
        press(Qt::Key_Home, 0);
        for (int n = 1; n <= last; ++n)
            if (!press(Qt::Key_Down, n)) break;
        CloseWindow(*window);
    }
    if (scrolled == 0) GTEST_SKIP() << "the screen is large enough for the windows";
}

// One line of 1,000,000 characters with no place to break it, pasted into any of the multi-line
// boxes, arrives whole in widget and model within seconds (a word-wrapping layout of such a line
// takes minutes): a line without a blank, and lines of nine letters to a no-break space (as text
// copied from web pages and tables has them) or to a word joiner, where a line may not break
// either. Ordinary text pasted over it keeps wrapping at its blanks.
TEST_F(ViewTest, LongLinePastedIntoAMultiLineBoxArrivesAtOnce) {
    struct Box {
        const char* window;
        const char* name;
        int page;
    };
    const Box unified{"美制统一螺纹", "T1", 2}, designations{"各种螺纹代号查询", "Text1", -1},
        api{"API有关资料", "txtSource", 2};
    // Nine letters and the character, over and over, 1,000,000 characters in all.
    auto ninesJoinedBy = [](char16_t joiner) { return (QString(9, QChar('x')) + QChar(joiner)).repeated(100'000); };
    struct Case {
        Box box;
        const char* line;
        QString text;
    };
    const Case cases[] = {
        {unified, "no blank", QString(1'000'000, QChar('x'))},
        {designations, "no blank", QString(1'000'000, QChar('x'))},
        {api, "no blank", QString(1'000'000, QChar('x'))},
        {unified, "U+00A0", ninesJoinedBy(u'\u00A0')},
        {designations, "U+00A0", ninesJoinedBy(u'\u00A0')},
        {api, "U+00A0", ninesJoinedBy(u'\u00A0')},
        {unified, "U+202F", ninesJoinedBy(u'\u202F')},
        {designations, "U+2007", ninesJoinedBy(u'\u2007')},
        {api, "U+2060", ninesJoinedBy(u'\u2060')},
    };
    // Chinese text, which has no blanks, in one run of some 1,800 characters, and
    // English text in words.
    const QString ordinary =
        QString("粗牙螺纹系列一般用于螺钉、螺栓和螺母的大批量生产中，细牙螺纹系列用于要求强度较高的场合。").repeated(40) +
        QString("UNC coarse, UNF fine and UNEF extra-fine thread series; ").repeated(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box.window) + "." + c.box.name + ", " + c.line);
        Window* window = OpenInFront(c.box.window, c.box.page);
        ASSERT_NE(window, nullptr);
        auto* box = WidgetOf<QPlainTextEdit>(*window, c.box.name);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QGuiApplication::clipboard()->setText(c.text);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        box->repaint();
        QApplication::processEvents();
        qint64 took = clock.elapsed();
        EXPECT_LT(took, 10000) << "the paste took " << took << " ms";
        EXPECT_TRUE(box->document()->toRawText() == c.text) << "the box holds " << box->document()->characterCount() - 1
                                                            << " characters, not the line pasted";
        // The model has the box's plain text (where Qt gives a no-break space as a blank).
        EXPECT_TRUE(window->FindControl(c.box.name)->GetText() == box->toPlainText().toStdString())
            << "the model holds " << window->FindControl(c.box.name)->GetText().size() << " bytes";
        std::printf("[ pasted   ] %s.%s, %s: %lld ms\n", c.box.window, c.box.name, c.line, static_cast<long long>(took));

        // Ordinary text pasted over it wraps at its blanks and between Chinese characters again.
        QGuiApplication::clipboard()->setText(ordinary);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        box->repaint();
        QApplication::processEvents();
        EXPECT_EQ(window->FindControl(c.box.name)->GetText(), ordinary.toStdString());
        QTextBlock paragraph = box->document()->begin();
        ASSERT_GT(paragraph.layout()->lineCount(), 10);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph.text());
        for (int i = 1; i < paragraph.layout()->lineCount(); ++i) {
            breaks.setPosition(paragraph.layout()->lineAt(i).textStart());
            EXPECT_TRUE(breaks.isAtBoundary()) << "line " << i << " begins inside a word";
        }
        CloseWindow(*window);
    }
}

// ---- A handler that ends its own window ---------------------------------------------------------

// A handler that a key runs may end its window: here it closes it; an ending signal while its
// message is up does the same (below). The widget code that ran the handler goes on after it, and
// must leave the window's view, gone with the window, alone. Each kind of key that runs a handler,
// once: under the sanitizers a use of the view after it has gone is a fault of its own.
TEST_F(ViewTest, AHandlerRunByAKeyMayEndItsWindow) {
    struct Case {
        const char* control;  // given the focus, by its designer name
        Qt::Key key;
    };
    for (Case c : {Case{"list", Qt::Key_Down}, Case{"first", Qt::Key_Down}, Case{"button", Qt::Key_Return},
                   Case{"box", Qt::Key_Return}, Case{"box", Qt::Key_1}, Case{"area", Qt::Key_1},
                   Case{"combo", Qt::Key_Down}, Case{"tabs", Qt::Key_Right}}) {
        SCOPED_TRACE(std::string(c.control) + ", key " + QKeySequence(c.key).toString().toStdString());
        Window* window = OpenInFront("EndingSample", -1);
        ASSERT_NE(window, nullptr);
        QWidget* widget = WidgetOf(*window, c.control);
        ASSERT_NE(widget, nullptr);
        if (auto* bar = widget->findChild<QTabBar*>()) widget = bar;
        widget->setFocus();
        QTest::keyClick(widget, c.key);
        EXPECT_FALSE(window->Loaded()) << "the handler did not run";
        QApplication::processEvents();
        EXPECT_EQ(TopWidgetOf(*window), nullptr);
    }
}

// The program gets SIGTERM while a handler shows its message: every window closes at once, the
// message returns, and the handler goes on with its window gone. Once the Click handler of a list,
// run by the Down key (whose key handler then goes on too); once a button's, which then reads a box
// holding no number, so that its action fails with the window gone. The program ends as after any
// ending signal (the test runs it as a child process, see EndWhileAMessageIsUp).
TEST_F(ViewTest, AnEndingSignalWhileAHandlersMessageIsUpEndsTheProgramCleanly) {
    for (const char* mode : {"--end-while-a-list-message-is-up", "--end-while-a-buttons-message-is-up"}) {
        QTemporaryDir temporary;
        ASSERT_TRUE(temporary.isValid());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary.path());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationFilePath(), {mode});
        ASSERT_TRUE(program.waitForFinished(60000)) << mode;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << mode;
        EXPECT_EQ(program.exitCode(), 0) << mode;
    }
}

// Enter, on the main keyboard or the keypad, presses the button that has the focus.
TEST_F(ViewTest, EnterOnAFocusedButtonClicksIt) {
    auto* sample = static_cast<KeyboardSample*>(OpenWindow("KeyboardSample"));
    ASSERT_NE(sample, nullptr);
    auto* button = WidgetOf<QPushButton>(*sample, "button");
    TopWidgetOf(*sample)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(TopWidgetOf(*sample)));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(sample->clicks["button"], 1);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(sample->clicks["button"], 2);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(sample->clicks["button"], 3);
}

// The options of one container are one Tab stop, entered at the checked one; the arrow keys move
// within the group and choose, firing the option's Click once.
TEST_F(ViewTest, OptionGroupIsOneTabStopAndArrowsChoose) {
    auto* sample = static_cast<KeyboardSample*>(OpenWindow("KeyboardSample"));
    ASSERT_NE(sample, nullptr);
    QWidget* top = TopWidgetOf(*sample);
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    auto* middle = WidgetOf(*sample, "middle");
    WidgetOf(*sample, "before")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), middle);
    QTest::keyClick(middle, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*sample, "after"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), middle);

    struct Step {
        Qt::Key key;
        const char* reached;
    };
    // Down from the middle, round from the last to the first, and back up.
    for (Step step : {Step{Qt::Key_Down, "last"}, Step{Qt::Key_Right, "first"}, Step{Qt::Key_Up, "last"}}) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*sample, step.reached)) << step.reached;
        EXPECT_TRUE(sample->FindControl(step.reached)->IsChecked()) << step.reached;
    }
    EXPECT_FALSE(sample->middle.IsChecked());
    EXPECT_EQ(sample->clicks, (std::map<std::string, int>{{"first", 1}, {"last", 2}}));
    // The Tab stop followed the choice.
    WidgetOf(*sample, "after")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*sample, "last"));
}

// In a real window every option group takes a single Tab stop (the tubing head window has six
// groups of up to sixteen options).
TEST_F(ViewTest, EveryOptionGroupOfAWindowIsOneTabStop) {
    Window* head = OpenWindow("油管头重量计算");
    ASSERT_NE(head, nullptr);
    std::map<QWidget*, int> stops, options;
    for (QRadioButton* option : TopWidgetOf(*head)->findChildren<QRadioButton*>()) {
        ++options[option->parentWidget()];
        if (option->focusPolicy() & Qt::TabFocus) ++stops[option->parentWidget()];
    }
    EXPECT_GE(options.size(), 5u);
    for (auto& [group, count] : options) EXPECT_EQ(stops[group], 1) << group->objectName().toStdString();
}

// Qt's own texts are Chinese where the translations are installed, and a message box is wide
// enough for its title.
TEST_F(ViewTest, MessageBoxSpeaksChineseAndShowsItsTitle) {
    Window* menu = OpenWindow("frmMain");
    ASSERT_NE(menu, nullptr);
    bool translated = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm");
    QString ok;
    int width = 0;
    WithMessageBox([&] { saved_->Show(*menu, "请输入公称直径", "Quorvex"); },
                   [&](QMessageBox& box) {
                       ok = box.button(QMessageBox::Ok)->text();
                       width = box.width();
                       EXPECT_EQ(box.windowTitle(), "Quorvex");
                   });
    EXPECT_GE(width, 240);
    if (!translated) GTEST_SKIP() << "Qt's Chinese translations are not installed";
    EXPECT_EQ(ok.toStdString(), "确定");
}

// With no browser or document opener on the machine, the web page and a packaged document say so;
// the document is written into a fresh folder of the user's own (under this run's own temporary
// folder, see main).
TEST_F(ViewTest, MissingOpenerIsShownAndDocumentsStayPrivate) {
    QTemporaryDir emptyPath;
    QByteArray path = qgetenv("PATH");
    QByteArray browser = qgetenv("BROWSER");
    qputenv("PATH", emptyPath.path().toUtf8());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    Window* menu = OpenWindow("frmMain");
    Window* unified = OpenWindow("美制统一螺纹");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(unified, nullptr);
    QString said;
    CurrentPorts().messages = saved_;
    WithMessageBox([&] { menu->FindControl("Command150")->UserClick(); },
                   [&](QMessageBox& box) { said = box.text(); });
    EXPECT_EQ(said.toStdString(), "无法打开网页：本机没有可用的浏览器");
    WithMessageBox([&] { unified->FindControl("OLE1")->UserDblClick(); }, [&](QMessageBox& box) { said = box.text(); });
    EXPECT_EQ(said.toStdString(), "无法打开文档：本机没有可用的打开程序");
    qputenv("PATH", path);
    if (!browser.isEmpty()) qputenv("BROWSER", browser);

    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/quorvex/unified_tolerance_zones.svg"));
    int written = 0;
    for (const QFileInfo& folder : QDir(QDir::tempPath()).entryInfoList({"quorvex-*"}, QDir::Dirs)) {
        if (!QFileInfo::exists(folder.filePath() + "/unified_tolerance_zones.svg")) continue;
        ++written;
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                                          QFile::ExeGroup | QFile::ExeOther),
                  QFile::Permissions{});
    }
    EXPECT_EQ(written, 1);
}

// Where the desktop's opener exists but fails (nothing on the machine shows the type), the user is
// told as where there is none; where it succeeds nothing is said. The opener is given the address,
// or the document as written.
TEST_F(ViewTest, FailingOpenerIsToldAndASucceedingOneIsNot) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    WriteScript(bin.filePath("xdg-open"), "echo \"$1\" >> \"${0%/*}/opened\"\nexit $(cat \"${0%/*}/status\")\n");
    QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + path);
    Window* menu = OpenWindow("frmMain");
    Window* unified = OpenWindow("美制统一螺纹");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(unified, nullptr);
    struct Case {
        const char* status;
        std::vector<std::string> web, document;
    };
    for (const Case& c : {Case{"3\n", {"无法打开网页：本机没有可用的浏览器"}, {"无法打开文档：本机没有可用的打开程序"}},
                          Case{"0\n", {}, {}}}) {
        QFile status(bin.filePath("status"));
        ASSERT_TRUE(status.open(QIODevice::WriteOnly));
        status.write(c.status);
        status.close();
        QFile::remove(bin.filePath("opened"));
        EXPECT_EQ(MessagesUntilProcessesEnd([&] { menu->FindControl("Command150")->UserClick(); }), c.web) << c.status;
        EXPECT_EQ(MessagesUntilProcessesEnd([&] { unified->FindControl("OLE1")->UserDblClick(); }), c.document)
            << c.status;
        QFile opened(bin.filePath("opened"));
        ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
        QStringList targets = QString::fromUtf8(opened.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(targets.size(), 2);
        EXPECT_EQ(targets[0], "https://www.quorvex.example/");
        EXPECT_TRUE(targets[1].startsWith(QDir::tempPath() + "/quorvex-")) << targets[1].toStdString();
        EXPECT_TRUE(targets[1].endsWith("/unified_tolerance_zones.svg")) << targets[1].toStdString();
        EXPECT_TRUE(QFileInfo::exists(targets[1]));
    }
    EXPECT_TRUE(messages.texts.empty());
    qputenv("PATH", path);
}

// SIGTERM, SIGINT and SIGHUP end the program as closing its last window does: status 0, the folder
// of its documents removed. What the desktop's opener opened (here an opener that stays, as it does
// while its viewer is open) stays open.
TEST_F(ViewTest, EndingSignalsQuitAsClosingDoes) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    WriteScript(work.filePath("xdg-open"), "echo $$ > \"${0%/*}/viewer\"\nexec sleep 60\n");
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        QString temporary = work.filePath(QString("tmp-%1").arg(signal));
        ASSERT_TRUE(QDir().mkpath(temporary));
        QFile::remove(work.filePath("viewer"));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary);
        environment.insert("PATH", work.path() + ":" + environment.value("PATH"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QCoreApplication::applicationFilePath(), {"--write-a-document-and-wait"});
        ASSERT_TRUE(program.waitForStarted()) << signal;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QFileInfo::exists(work.filePath("viewer")) && !DocumentFolders(temporary).isEmpty(); }, 60000))
            << signal;
        ASSERT_TRUE(test::SignalProgram(program, signal)) << signal;
        ASSERT_TRUE(program.waitForFinished(60000)) << signal;
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(program.exitCode(), 0) << signal;
        EXPECT_TRUE(DocumentFolders(temporary).isEmpty()) << signal << ": " << DocumentFolders(temporary).join(' ').toStdString();
        QFile viewer(work.filePath("viewer"));
        ASSERT_TRUE(viewer.open(QIODevice::ReadOnly));
        pid_t opened = viewer.readAll().trimmed().toInt();
        ASSERT_GT(opened, 0);
        char state = test::ProcessTableEntry(opened).state;
        EXPECT_TRUE(state != 0 && state != 'Z' && state != 'X') << "the opened viewer was closed with the program";
        test::SignalNamed(opened, {"xdg-open", "sleep"}, SIGKILL);
    }
}

// Opens several windows, gives the 公称直径 box of the metric thread window the focus and types in
// it; false when that cannot be done.
bool OpenWindowsWithABoxFocused() {
    for (const char* name : {"frmMain", "油管头重量计算", "API有关资料", "美制统一螺纹", "米制普通螺纹"})
        if (!OpenWindow(name)) return false;
    QWidget* metric = TopWidgetOf(*WindowInstance("米制普通螺纹"));
    metric->activateWindow();
    if (!QTest::qWaitForWindowActive(metric)) return false;
    auto* box = metric->findChild<QLineEdit*>("txtd");
    if (!box) return false;
    box->setFocus();
    QTest::keyClicks(box, "10");
    QApplication::processEvents();
    return box->hasFocus() && WindowInstance("米制普通螺纹")->FindControl("txtd")->GetText() == "10";
}

// Ends the process with windows open and a box focused, without closing them: by the event loop
// quitting, by main returning, or by exit().
int EndWithWindowsOpen(const std::string& how) {
    if (!OpenWindowsWithABoxFocused()) return 2;
    if (how == "quit") {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QApplication::exec();
    }
    if (how == "exit") std::exit(0);
    return 0;
}

// The X server goes away while a box has the focus, as when the user logs out: Qt ends the process
// by exit(1), and nothing the program still holds may crash it then. The program runs in a child of
// this process and ends the X server (the test's own, named by QV_XVFB_PID) once the box has the
// focus; this process checks how the child ended.
int EndByLosingTheDisplay(int argc, char** argv) {
    QByteArray server = qgetenv("QV_XVFB_PID");
    if (server.toInt() <= 0) {
        std::puts("no X server of the test's own to end");
        return 77;
    }
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
        Application app(argc, argv);
        if (!OpenWindowsWithABoxFocused()) std::_Exit(2);
        if (!test::SignalNamed(server.toInt(), {"Xvfb"}, SIGTERM)) std::_Exit(2);
        return QApplication::exec();  // Qt finds the display gone and ends the process by exit(1)
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return 2;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1) return 0;
    if (WIFSIGNALED(status)) std::printf("the program ended by signal %d\n", WTERMSIG(status));
    else std::printf("the program ended with status %d\n", WEXITSTATUS(status));
    return 1;
}

// The program's side of the test above: presses Down in the list of the window whose handlers show
// a message, and raises SIGTERM once that message is up. 0 where the program then ends as after any
// ending signal, with the window closed.
int EndWhileAMessageIsUp(bool list) {
    auto* sample = static_cast<EndingSample*>(OpenInFront("EndingSample", -1));
    if (!sample) return 2;
    sample->showsAMessage = true;
    sample->readsAfterItsMessage = !list;
    bool raised = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&raised] {
        if (raised || !qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
        raised = true;
        std::raise(SIGTERM);
    });
    poll.start(20);
    QTimer::singleShot(0, qApp, [sample, list] {
        if (list) {
            QWidget* widget = WidgetOf(*sample, "list");
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Down);
        } else {
            QTest::mouseClick(WidgetOf(*sample, "button"), Qt::LeftButton);
        }
    });
    int status = QApplication::exec();
    if (!raised) std::puts("no message came up");
    return raised && !sample->Loaded() ? status : 3;
}

// Writes a packaged document, hands it to the opener and runs until the program is ended.
int WriteADocumentAndWait() {
    Window* unified = OpenWindow("美制统一螺纹");
    if (!unified) return 2;
    unified->FindControl("OLE1")->UserDblClick();
    return QApplication::exec();
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    auto given = [&](const std::string& option) {
        for (int i = 1; i < argc; ++i)
            if (argv[i] == option) return true;
        return false;
    };
    // Run by a test of this file as the program, in the temporary folder that test gave it, with
    // the ending signals reaching it however the test itself was started.
    for (const std::string mode : {"--write-a-document-and-wait", "--end-while-a-list-message-is-up",
                                   "--end-while-a-buttons-message-is-up"}) {
        if (!given(mode)) continue;
        for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
        qv::Application app(argc, argv);
        if (mode == "--write-a-document-and-wait") return qv::WriteADocumentAndWait();
        return qv::EndWhileAMessageIsUp(mode == "--end-while-a-list-message-is-up");
    }
    // Ended with windows open: in the temporary folder the test's X server script gives each run.
    const std::string ending = "--end-with-windows-open=";
    if (given(ending + "display-lost")) return qv::EndByLosingTheDisplay(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (!std::string(argv[i]).starts_with(ending)) continue;
        qv::Application app(argc, argv);
        return qv::EndWithWindowsOpen(argv[i] + ending.size());
    }
    return qv::test::RunTestsInATemporaryFolder(argc, argv);
}
