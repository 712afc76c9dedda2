// The program on the desktop: what the desktop's opener reports is told as it is, a document just
// opened reaches its viewer though the program ends at once, and the ending signals end the program
// as the terminal and the desktop session expect. Where a test needs the program itself, this
// executable runs as it in a child process (see main), with a temporary folder, a PATH and a
// process group of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/application.h"
#include "forms/window.h"
#include "qt/qt_view.h"
#include "desktop_support.h"

namespace qv {
namespace {

using test::DocumentFolders;
using test::MessagesUntilProcessesEnd;
using test::ProcessTableEntry;
using test::ProgramIsThere;
using test::SignalProgram;
using test::SignalNamed;
using test::WriteScript;

// The names a stand-in viewer runs under: the opener's script, or what it runs at the end.
const std::initializer_list<const char*> kViewerNames = {"xdg-open", "sleep"};

constexpr const char* kDocument = "assets/reference/bench_step_times.png";

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fake xdg-open first in PATH, for the opener tests run in this process.
class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin_.isValid());
        path_ = qgetenv("PATH");
        qputenv("PATH", bin_.path().toUtf8() + ":" + path_);
        menu_ = OpenWindow("frmMain");
        bench_ = OpenWindow("钳工加工工时计算");
        ASSERT_NE(menu_, nullptr);
        ASSERT_NE(bench_, nullptr);
    }
    void TearDown() override {
        ResetAllWindows();
        qputenv("PATH", path_);
    }
    // What the user is told opening the web page, then the document.
    std::vector<std::string> OpenPage() {
        return MessagesUntilProcessesEnd([&] { menu_->FindControl("Command150")->UserClick(); });
    }
    std::vector<std::string> OpenDocument() {
        return MessagesUntilProcessesEnd([&] { bench_->FindControl("OLE1")->UserDblClick(); });
    }
    QStringList Opened() { return QString::fromUtf8(ReadFile(bin_.filePath("opened"))).split('\n', Qt::SkipEmptyParts); }

    QTemporaryDir bin_;
    QByteArray path_;
    Window* menu_ = nullptr;
    Window* bench_ = nullptr;
};

// xdg-open's status says what happened: nothing on the machine shows the type (3), what it started
// failed with the address (4), a bad call or a missing file (1, 2); an opener killed failed too.
TEST_F(OpenerTest, StatusIsToldAsItIs) {
    WriteScript(bin_.filePath("xdg-open"),
                "echo \"$1\" >> \"${0%/*}/opened\"\n"
                "status=$(cat \"${0%/*}/status\")\n"
                "[ \"$status\" = killed ] && kill -KILL $$\n"
                "exit $status\n");
    struct Case {
        const char* status;
        std::vector<std::string> page, document;
    };
    const Case cases[] = {
        {"0", {}, {}},
        {"1", {"无法打开网页"}, {"无法打开文档"}},
        {"2", {"无法打开网页"}, {"无法打开文档"}},
        {"3", {"无法打开网页：本机没有可用的浏览器"}, {"无法打开文档：本机没有可用的打开程序"}},
        {"4", {"无法打开网页：打开程序报告出错"}, {"无法打开文档：打开程序报告出错"}},
        {"killed", {"无法打开网页"}, {"无法打开文档"}},
    };
    for (const Case& c : cases) {
        WriteFile(bin_.filePath("status"), c.status);
        QFile::remove(bin_.filePath("opened"));
        EXPECT_EQ(OpenPage(), c.page) << c.status;
        EXPECT_EQ(OpenDocument(), c.document) << c.status;
        QStringList opened = Opened();
        ASSERT_EQ(opened.size(), 2) << c.status;
        EXPECT_EQ(opened[0], "https://www.quorvex.example/");
        EXPECT_TRUE(opened[1].endsWith("/bench_step_times.png")) << opened[1].toStdString();
    }
}

// The program's error output is a pipe whose reader has gone (its log reader ended, or `2>&1 | head`):
// the opener writing its own messages there must still end as it ends, and be told as it is.
TEST_F(OpenerTest, ErrorOutputThatCannotBeWrittenDoesNotEndTheOpener) {
    WriteScript(bin_.filePath("xdg-open"),
                "echo \"$1\" >> \"${0%/*}/opened\"\n"
                "echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                "exit 3\n");
    int broken[2];
    ASSERT_EQ(::pipe(broken), 0);
    ::close(broken[0]);
    int saved = ::dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    // Nothing of this process may write to the broken pipe meanwhile: Qt's own messages are held back.
    QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    ::dup2(broken[1], STDERR_FILENO);
    ::close(broken[1]);
    std::vector<std::string> page = OpenPage();
    std::vector<std::string> document = OpenDocument();
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    qInstallMessageHandler(before);
    EXPECT_EQ(page, std::vector<std::string>{"无法打开网页：本机没有可用的浏览器"});
    EXPECT_EQ(document, std::vector<std::string>{"无法打开文档：本机没有可用的打开程序"});
    EXPECT_EQ(Opened().size(), 2);
}

// This executable run as the program, in a child process: with a temporary folder of its own (or
// with TMPDIR set to `temporary`, where given), the given folder first in PATH, in a process group
// of its own (as a terminal starts a program) and with the ending signals at their defaults, except
// those it is started ignoring (as under nohup). It tells on its output when its window is open
// ("ready") and when it starts to end ("ending").
class Program {
public:
    Program(const QString& mode, const QString& work, std::set<int> ignored = {}, const QString& temporary = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        temporary_ = temporary;
        if (temporary_.isEmpty()) {
            temporary_ = work + "/tmp";
            QDir().mkpath(temporary_);
        } else {
            // Qt makes a folder for the run's sockets under the temporary folder where the session
            // names none: the run shows where that goes too.
            environment.remove("XDG_RUNTIME_DIR");
        }
        environment.insert("TMPDIR", temporary_);
        environment.insert("PATH", work + ":" + environment.value("PATH"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setChildProcessModifier([ignored] {
            ::setpgid(0, 0);
            for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
                struct sigaction action = {};
                action.sa_handler = ignored.count(signal) ? SIG_IGN : SIG_DFL;
                ::sigaction(signal, &action, nullptr);
            }
        });
        process_.start(QCoreApplication::applicationFilePath(), {"--as-the-program=" + mode});
    }
    ~Program() {
        if (ProgramIsThere(process_)) ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        if (process_.state() != QProcess::NotRunning) process_.waitForFinished(10000);
    }
    // Sends the program (or its whole process group) a signal, where it is there to take it.
    bool Signal(int signal, bool wholeGroup = false) { return SignalProgram(process_, signal, wholeGroup); }
    // Waits for the line, reading the lines before it.
    bool WaitForLine(const QByteArray& line, int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            while (process_.canReadLine())
                if (process_.readLine().trimmed() == line) return true;
            if (process_.state() == QProcess::NotRunning) return false;
            process_.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 200)));
        }
        return false;
    }
    QProcess& Process() { return process_; }
    const QString& Temporary() const { return temporary_; }

private:
    QString temporary_;
    QProcess process_;
};

// A document handed to the opener reaches its viewer whole though the program ends at once (by
// SIGTERM as the folder is written, or by its last window closing 0.2 s after the double-click), and
// nothing of it is left behind. The viewer reads the document half a second after the opener
// started: long after the folder would have gone without the wait, well within the wait on a busy
// machine. Once where the opener returns at once, the desktop having started the viewer; once where
// the opener runs the viewer in the foreground and lasts as long as it does.
TEST(DocumentViewer, ReadsTheDocumentWholeThoughTheProgramEndsAtOnce) {
    QFile packaged(QString(":/") + kDocument);
    ASSERT_TRUE(packaged.open(QIODevice::ReadOnly));
    QByteArray document = packaged.readAll();
    ASSERT_GT(document.size(), 100000);
    const QByteArray read = "sleep 0.5; cat \"$1\" > \"${0%/*}/seen.part\" && mv \"${0%/*}/seen.part\" \"${0%/*}/seen\"";
    struct Case {
        const char* mode;
        const char* opener;
        QByteArray script;
    } cases[] = {
        {"open-a-document", "desktop", "(" + read + ") </dev/null >/dev/null 2>&1 &\nexit 0\n"},
        {"open-a-document-and-close", "desktop", "(" + read + ") </dev/null >/dev/null 2>&1 &\nexit 0\n"},
        {"open-a-document", "foreground", "echo $$ > \"${0%/*}/viewer\"\n" + read + "\nexec sleep 30\n"},
        {"open-a-document-and-close", "foreground", "echo $$ > \"${0%/*}/viewer\"\n" + read + "\nexec sleep 30\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ", " + c.opener);
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        WriteScript(work.filePath("xdg-open"), c.script);
        Program program(c.mode, work.path());
        ASSERT_TRUE(program.Process().waitForStarted());
        if (c.mode == std::string("open-a-document")) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !DocumentFolders(program.Temporary()).isEmpty(); }, 60000));
            program.Signal(SIGTERM);
        }
        ASSERT_TRUE(program.Process().waitForFinished(60000));
        EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.Process().exitCode(), 0);
        EXPECT_TRUE(DocumentFolders(program.Temporary()).isEmpty())
            << DocumentFolders(program.Temporary()).join(' ').toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(work.filePath("seen")); }, 20000)) << "nothing read";
        EXPECT_TRUE(ReadFile(work.filePath("seen")) == document) << "the viewer read "
                                                                 << ReadFile(work.filePath("seen")).size() << " bytes";
        SignalNamed(ReadFile(work.filePath("viewer")).trimmed().toInt(), kViewerNames, SIGKILL);
    }
}

// Ctrl+C in the terminal signals the program's whole process group: the program ends, and the
// viewer the opener started (here the opener itself, as xdg-open runs the viewer where no desktop is
// detected) goes on showing the document.
TEST(EndingSignals, CtrlCInTheTerminalLeavesTheViewerRunning) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    WriteScript(work.filePath("xdg-open"), "echo $$ > \"${0%/*}/viewer\"\nexec sleep 60\n");
    Program program("open-a-document", work.path());
    ASSERT_TRUE(program.WaitForLine("ready", 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(work.filePath("viewer")); }, 20000));
    pid_t viewer = ReadFile(work.filePath("viewer")).trimmed().toInt();
    ASSERT_GT(viewer, 0);
    ASSERT_TRUE(program.Signal(SIGINT, true));
    ASSERT_TRUE(program.Process().waitForFinished(60000));
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);
    char state = ProcessTableEntry(viewer).state;
    EXPECT_TRUE(state != 0 && state != 'Z' && state != 'X') << "the viewer's state: " << (state ? state : '-');
    SignalNamed(viewer, kViewerNames, SIGKILL);
}

// A signal the program was started ignoring (nohup ignores SIGHUP) stays ignored: the program runs
// on; the signals it handles still end it.
TEST(EndingSignals, ASignalStartedIgnoredStaysIgnored) {
    for (int ignored : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(ignored);
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        Program program("wait", work.path(), {ignored});
        ASSERT_TRUE(program.WaitForLine("ready", 60000));
        program.Signal(ignored);
        EXPECT_FALSE(program.WaitForLine("ending", 2000)) << "the ignored signal ended the program";
        ASSERT_TRUE(program.Signal(SIGTERM));
        ASSERT_TRUE(program.Process().waitForFinished(60000));
        EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.Process().exitCode(), 0);
    }
}

// The first ending signal starts the program's ending; should that ending hang, the next ending
// signal ends the process at once, by that signal, as Ctrl+C twice does. A signal the program was
// started ignoring stays ignored all the while.
TEST(EndingSignals, ASecondSignalEndsAHangingEndingAtOnce) {
    struct Case {
        int first, second, ignored;
    } cases[] = {{SIGTERM, SIGTERM, 0}, {SIGINT, SIGINT, 0}, {SIGINT, SIGHUP, 0}, {SIGTERM, SIGINT, SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        Program program("hang-at-the-end", work.path(), c.ignored ? std::set<int>{c.ignored} : std::set<int>{});
        ASSERT_TRUE(program.WaitForLine("ready", 60000));
        ASSERT_TRUE(program.Signal(c.first));
        ASSERT_TRUE(program.WaitForLine("ending", 60000));
        if (c.ignored) {
            ASSERT_TRUE(program.Signal(c.ignored));
            EXPECT_FALSE(program.Process().waitForFinished(1000)) << "the ignored signal ended the program";
        }
        ASSERT_TRUE(program.Signal(c.second));
        ASSERT_TRUE(program.Process().waitForFinished(10000)) << "the second signal did not end the program";
        EXPECT_EQ(program.Process().exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(program.Process().exitCode(), c.second);
    }
}

// A run that ended without removing its document folder (here killed) leaves it only until the
// program next starts; the folder of a copy still running stays, with its document, and is removed
// by that copy when it ends. What the program did not make stays too, in whatever shape: a folder
// others may read, one without the mark of a run, a link (and the folder it names), a folder of
// another user's (where the test may make one), what a link in a removed folder names, and a folder
// that looks like an ended run's but holds a folder, which stays whole, its mark and document too.
TEST(DocumentFolders, ThoseOfEndedRunsGoWhenTheProgramNextStarts) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    WriteScript(work.filePath("xdg-open"), "exit 0\n");
    auto folders = [&] { return DocumentFolders(work.filePath("tmp")); };
    Program running("open-a-document", work.path());
    ASSERT_TRUE(running.WaitForLine("ready", 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return folders().size() == 1; }, 20000));
    const QString runningFolder = work.filePath("tmp/" + folders()[0]);
    QString killedFolder;
    {
        Program killed("open-a-document", work.path());
        ASSERT_TRUE(killed.WaitForLine("ready", 60000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return folders().size() == 2; }, 20000));
        ASSERT_TRUE(killed.Signal(SIGKILL));
        ASSERT_TRUE(killed.Process().waitForFinished(20000));
        for (const QString& name : folders())
            if (work.filePath("tmp/" + name) != runningFolder) killedFolder = work.filePath("tmp/" + name);
    }
    ASSERT_TRUE(QFileInfo::exists(killedFolder + "/bench_step_times.png"));
    // What a dead run's folder looks like: the mark and a document in a folder only the user may enter.
    auto makeFolder = [](const QString& path, QFile::Permissions permissions, bool marked) {
        ASSERT_TRUE(QDir().mkpath(path));
        WriteFile(path + "/document.png", "png");
        if (marked) WriteFile(path + "/.running", "");
        ASSERT_TRUE(QFile::setPermissions(path, permissions));
    };
    const QFile::Permissions mine = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString tmp = work.filePath("tmp/");
    makeFolder(tmp + "quorvex-Shared", mine | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther, true);
    makeFolder(tmp + "quorvex-NoMark", mine, false);
    makeFolder(work.filePath("elsewhere"), mine, true);
    ASSERT_TRUE(QFile::link(work.filePath("elsewhere"), tmp + "quorvex-ALink0"));
    WriteFile(work.filePath("precious"), "precious");
    ASSERT_TRUE(QFile::link(work.filePath("precious"), killedFolder + "/outside"));
    ASSERT_TRUE(QDir().mkpath(tmp + "quorvex-Inner0/inner"));
    WriteFile(tmp + "quorvex-Inner0/inner/kept", "inner");
    makeFolder(tmp + "quorvex-Inner0", mine, true);
    QStringList staying = {"quorvex-Shared", "quorvex-NoMark", "quorvex-ALink0", "quorvex-Inner0"};
    if (::geteuid() == 0) {
        makeFolder(tmp + "quorvex-Others", mine, true);
        for (const char* path : {"quorvex-Others", "quorvex-Others/document.png", "quorvex-Others/.running"})
            ASSERT_EQ(::lchown(QFile::encodeName(tmp + path).constData(), 65534, 65534), 0);
        staying << "quorvex-Others";
    }

    Program next("wait", work.path());
    ASSERT_TRUE(next.WaitForLine("ready", 60000));
    EXPECT_FALSE(QFileInfo::exists(killedFolder)) << "the killed run's folder is left";
    EXPECT_TRUE(QFileInfo::exists(runningFolder + "/bench_step_times.png")) << "the running copy's document went";
    for (const QString& name : staying)
        EXPECT_TRUE(QFileInfo::exists(tmp + name + "/document.png")) << name.toStdString();
    EXPECT_TRUE(QFileInfo(tmp + "quorvex-ALink0").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(tmp + "quorvex-Inner0/.running"));
    EXPECT_EQ(ReadFile(tmp + "quorvex-Inner0/inner/kept"), "inner");
    EXPECT_TRUE(QFileInfo::exists(work.filePath("elsewhere/.running")));
    EXPECT_EQ(ReadFile(work.filePath("precious")), "precious");

    // The running copy removes its own folder when it ends.
    ASSERT_TRUE(running.Signal(SIGTERM));
    ASSERT_TRUE(running.Process().waitForFinished(60000));
    EXPECT_EQ(running.Process().exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(runningFolder));
    ASSERT_TRUE(next.Signal(SIGTERM));
    ASSERT_TRUE(next.Process().waitForFinished(60000));
    QStringList left = folders();
    left.sort();
    staying.sort();
    EXPECT_EQ(left.join(' ').toStdString(), staying.join(' ').toStdString());
}

// Where TMPDIR names no folder (a folder that is not there, or a file), the program's temporary
// folder is /tmp, as where TMPDIR is not set: its document folder goes there, and so does Qt's own
// folder for the run, never under "/"; the folders of ended runs are cleared from there when it starts. The test looks only at the folder
// it made under /tmp and at the one its own program made there, and removes both should it fail.
TEST(DocumentFolders, GoUnderTmpWhereTmpdirNamesNoFolder) {
    struct Case {
        const char* tmpdir;  // a name in the test's work folder
        bool isFile;
    } cases[] = {{"missing", false}, {"file", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("TMPDIR names ") + (c.isFile ? "a file" : "a folder that is not there"));
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        WriteScript(work.filePath("xdg-open"),
                    "echo \"$1\" > \"${0%/*}/opened.part\" && mv \"${0%/*}/opened.part\" \"${0%/*}/opened\"\n");
        if (c.isFile) WriteFile(work.filePath(c.tmpdir), "not a folder");
        QStringList made;  // under /tmp, by the test and by its program
        auto removeMade = qScopeGuard([&] {
            for (const QString& path : made) QDir(path).removeRecursively();
        });
        QByteArray ended = "/tmp/quorvex-XXXXXX";
        ASSERT_NE(::mkdtemp(ended.data()), nullptr);
        made << QFile::decodeName(ended);
        // The mark last: a start elsewhere meanwhile finds no ended run's folder half made.
        WriteFile(made[0] + "/document.png", "png");
        WriteFile(made[0] + "/.running", "");
        auto atTheRoot = [] {
            return QDir("/").entryList({"quorvex-*", "runtime-*"},
                                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList atTheRootBefore = atTheRoot();

        Program program("open-a-document", work.path(), {}, work.filePath(c.tmpdir));
        ASSERT_TRUE(program.WaitForLine("ready", 60000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(work.filePath("opened")); }, 20000))
            << "nothing opened";
        const QString opened = QFile::decodeName(ReadFile(work.filePath("opened")).trimmed());
        const QString folder = QFileInfo(opened).path();
        if (QFileInfo(folder).fileName().startsWith("quorvex-")) made << folder;
        EXPECT_TRUE(opened.startsWith("/tmp/quorvex-")) << opened.toStdString();
        EXPECT_TRUE(QFileInfo::exists(opened)) << "the document is not there while the program runs";
        QStringList newAtTheRoot = atTheRoot();
        newAtTheRoot.removeIf([&](const QString& name) { return atTheRootBefore.contains(name); });
        EXPECT_TRUE(newAtTheRoot.isEmpty()) << newAtTheRoot.join(' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(made[0])) << "the ended run's folder is left";

        ASSERT_TRUE(program.Signal(SIGTERM));
        ASSERT_TRUE(program.Process().waitForFinished(60000));
        EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.Process().exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the program's own folder is left";
    }
}

// The program's side of the tests above: opens the bench-work window and double-clicks its first
// document (and, for "...-and-close", closes the window 0.2 s later), or opens the menu; then runs
// until it is ended. "hang-at-the-end" hangs once its ending has begun.
int RunAsTheProgram(const std::string& mode) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [mode] {
        std::printf("ending\n");
        std::fflush(stdout);
        if (mode == "hang-at-the-end")
            for (;;) ::pause();
    });
    if (mode.starts_with("open-a-document")) {
        Window* bench = OpenWindow("钳工加工工时计算");
        if (!bench) return 2;
        bench->FindControl("OLE1")->UserDblClick();
        if (mode == "open-a-document-and-close")
            QTimer::singleShot(200, qApp, [bench] { TopWidgetOf(*bench)->close(); });
    } else if (!OpenWindow("frmMain")) {
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
    const std::string program = "--as-the-program=";
    for (int i = 1; i < argc; ++i) {
        if (!std::string(argv[i]).starts_with(program)) continue;
        qv::Application app(argc, argv);
        return qv::RunAsTheProgram(argv[i] + program.size());
    }
    return qv::test::RunTestsInATemporaryFolder(argc, argv);
}
