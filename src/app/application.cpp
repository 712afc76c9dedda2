#include "app/application.h"

#include <QFont>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTranslator>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

#include "forms/control.h"
#include "qt/document_folder.h"
#include "qt/qt_ports.h"
#include "qt/qt_view.h"

namespace qv {

namespace {

// The faces the windows name, served by the Chinese fonts Debian ships; the Fusion style; Qt's own
// texts (the buttons of a message box, the print dialog) in Chinese, where the translations are
// installed.
void DressTheApplication() {
    QFont::insertSubstitutions(kSongTi, {"AR PL UMing CN", "AR PL UMing TW", "Noto Serif CJK SC"});
    QFont::insertSubstitutions(kKaiTi, {"AR PL UKai CN", "AR PL UKai TW", "AR PL UMing CN"});
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* catalogue : {"qtbase_zh_CN", "qt_zh_CN"}) {
        auto* translator = new QTranslator(qApp);
        if (translator->load(catalogue, translations)) QCoreApplication::installTranslator(translator);
        else delete translator;
    }
}

// The two ends of the socket pair by which an ending signal reaches the event loop.
int endingSignalPipe[2] = {-1, -1};

// The ending signals this program handles (not those it was started ignoring).
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t handled[std::size(kEndingSignals)] = {};

void OnEndingSignal(int) {
    int saved = errno;
    char byte = 1;
    [[maybe_unused]] ssize_t written = ::write(endingSignalPipe[1], &byte, 1);
    // The program is ending now; should the ending hang, the next signal ends it at once.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        if (handled[i]) ::sigaction(kEndingSignals[i], &fallback, nullptr);
    errno = saved;
}

// SIGTERM (the desktop session ends, kill), SIGINT (Ctrl+C in the terminal) and SIGHUP (the
// terminal goes) end the program as closing its last window does: the event loop quits, every
// window is unloaded and the program's temporary files go. The handler only writes to a socket
// that the event loop watches. A signal the program was started ignoring (nohup) stays ignored.
void QuitOnEndingSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, endingSignalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(endingSignalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[16];
        while (::read(endingSignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        struct sigaction before = {};
        if (::sigaction(kEndingSignals[i], nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        handled[i] = 1;
        ::sigaction(kEndingSignals[i], &action, nullptr);
    }
}

// What has to be settled before Qt starts; hands on argc to the application.
int& BeforeQtStarts(int& argc) {
    ForgetATmpdirThatNamesNoFolder();
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(BeforeQtStarts(argc), argv) {
    setApplicationName("Quorvex");
    // Document folders that earlier runs could not remove (killed, crashed) go now; those of copies
    // still running stay.
    RemoveFoldersOfEndedRuns();
    DressTheApplication();
    InstallQtView();
    // The desktop session ends, or the event loop is told to quit: every window closes first.
    QObject::connect(this, &QCoreApplication::aboutToQuit, this, [] { UnloadEveryWindow(); });
    QuitOnEndingSignals();
}

Application::~Application() {
    UnloadEveryWindow();
    // The widgets of the windows just closed go now, while the application can still take them down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WaitForDocumentViewers();
}

}  // namespace qv
