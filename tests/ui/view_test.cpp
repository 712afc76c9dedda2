// The Qt view keeps widgets and window model in step: what the user types reaches the handlers,
// and what a handler selects in a multi-line box is what the widget shows selected.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "forms/ports.h"
#include "forms/window.h"
#include "qt/qt_view.h"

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

namespace {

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
// the document is written into a fresh folder of the user's own.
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

// Opens several windows and ends the process without closing them: by the event loop quitting,
// by main returning, or by exit().
int EndWithWindowsOpen(const std::string& how) {
    for (const char* name : {"frmMain", "米制普通螺纹", "油管头重量计算", "API有关资料", "美制统一螺纹"})
        if (!OpenWindow(name)) return 2;
    QApplication::processEvents();
    if (how == "quit") {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QApplication::exec();
    }
    if (how == "exit") std::exit(0);
    return 0;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    qv::Application app(argc, argv);
    const std::string ending = "--end-with-windows-open=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with(ending)) return qv::EndWithWindowsOpen(argv[i] + ending.size());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
