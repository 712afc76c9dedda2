#include "qt/qt_ports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "forms/ports.h"
#include "forms/window.h"
#include "qt/document_folder.h"
#include "qt/qt_view.h"

namespace qv {

namespace {

// A message box: the text and an OK button, no icon, at least wide enough for its whole title in
// the window manager's title bar beside the bar's own buttons.
void ShowMessage(QWidget* owner, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner);
    int titleBar = QFontMetrics(box.font()).horizontalAdvance(title) +
                   6 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::max(titleBar, 240), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

class QtMessages : public MessagePort {
public:
    void Show(const Window& owner, const std::string& text, const std::string& title) override {
        ShowMessage(TopWidgetOf(owner), QString::fromStdString(text), QString::fromStdString(title));
    }
};

class QtPrinter : public PrinterPort {
public:
    void Print(const Window& window) override {
        QWidget* widget = TopWidgetOf(window);
        if (!widget) return;
        QPixmap image = widget->grab();
        QPrinter printer(QPrinter::HighResolution);
        if (QPrinterInfo::defaultPrinter().isNull()) {
            // No printer set up: let the user choose one, or print to a PDF file.
            QPrintDialog dialog(&printer, widget);
            if (dialog.exec() != QDialog::Accepted) return;
        }
        QPainter painter;
        if (!painter.begin(&printer)) return;
        QRect page = painter.viewport();
        QSize size = image.size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(page.x(), page.y(), size.width(), size.height());
        painter.setWindow(image.rect());
        painter.drawPixmap(0, 0, image);
        painter.end();
    }
};

// What the desktop could not do, told over whichever window is active; nothing once the program
// is ending.
bool telling = true;
void Tell(const char* text) {
    if (telling) ShowMessage(QApplication::activeWindow(), text, "Quorvex");
}

using Clock = std::chrono::steady_clock;

// What the user is told where a web page or a document cannot be opened, by what went wrong.
struct Failures {
    const char* noProgram;      // nothing on the machine can show it, or there is no opener at all
    const char* programFailed;  // what the opener started was given the address and failed
    const char* notOpened;      // anything else: a bad call, a missing file, the opener killed
};
const Failures kPageFailures{"无法打开网页：本机没有可用的浏览器", "无法打开网页：打开程序报告出错", "无法打开网页"};
const Failures kDocumentFailures{"无法打开文档：本机没有可用的打开程序", "无法打开文档：打开程序报告出错",
                                 "无法打开文档"};

// What went wrong, by how the opener ended; nullptr where it did its work. xdg-open ends with 3
// where nothing on the machine can show the type; with 4 where what it started failed after it was
// given the address (the desktop's own opener, or, where no desktop is detected, the viewer itself,
// run in the foreground); with 1 or 2 for a bad call or a missing file. An opener ended by a signal
// failed too.
const char* FailureOf(const Failures& failures, QProcess::ExitStatus status, int code) {
    if (status != QProcess::NormalExit) return failures.notOpened;
    switch (code) {
    case 0: return nullptr;
    case 3: return failures.noProgram;
    case 4: return failures.programFailed;
    default: return failures.notOpened;
    }
}

// Whether writing to the descriptor can never end the writer: writing to a terminal or a file
// cannot, while writing to a pipe or socket whose reader has gone ends it by SIGPIPE.
bool CannotBreak(int fd) {
    struct stat about = {};
    return ::fstat(fd, &about) == 0 && (S_ISCHR(about.st_mode) || S_ISREG(about.st_mode));
}

// The desktop's opener (xdg-open) at work on one file or address. It runs in a session of its own,
// so that the terminal's signals do not reach it, and nothing waits for it: its failure, reported
// by its exit status, is told to the user when it comes. It writes its messages where this program
// writes its own, unless they could end it half-way (a pipe or socket that its reader may close);
// then nowhere. Ending this program lets it run on, with whatever it opened.
class Opener : public QProcess {
public:
    Opener(const QString& program, const QString& target, const Failures& failures, std::function<void()> opened)
        : QProcess(qApp), started_(Clock::now()) {
        setProgram(program);
        setArguments({target});
        setStandardInputFile(QProcess::nullDevice());
        bool output = CannotBreak(STDOUT_FILENO);
        bool errors = CannotBreak(STDERR_FILENO);
        setProcessChannelMode(output && errors ? QProcess::ForwardedChannels
                              : output         ? QProcess::ForwardedOutputChannel
                              : errors         ? QProcess::ForwardedErrorChannel
                                               : QProcess::SeparateChannels);
        if (!output) setStandardOutputFile(QProcess::nullDevice());
        if (!errors) setStandardErrorFile(QProcess::nullDevice());
        setChildProcessModifier([] { ::setsid(); });
        connect(this, &QProcess::finished, this,
                [this, failures, opened = std::move(opened)](int code, QProcess::ExitStatus status) {
                    deleteLater();
                    if (const char* failure = FailureOf(failures, status, code)) Tell(failure);
                    else if (opened) opened();
                });
        connect(this, &QProcess::errorOccurred, this, [this, failures](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            deleteLater();
            Tell(failures.noProgram);
        });
    }
    // The program ends with the opener still running (as it runs as long as its viewer may): let
    // it go instead of killing it as QProcess would.
    ~Opener() override { setProcessState(QProcess::NotRunning); }

    Clock::time_point Started() const { return started_; }

private:
    Clock::time_point started_;
};

// An opener still running this long after it was started is taken to be the viewer itself (as
// xdg-open runs it where no desktop is detected), which has read its document by then.
constexpr std::chrono::seconds kOpenerStarts{3};
// An opener that has ended has handed the document to the viewer the desktop starts; the viewer
// reads it within this time.
constexpr std::chrono::seconds kViewerReads{2};

// The browser and the document opener are the desktop's; where the desktop has none, or its
// opener fails, the user is told so instead of the click doing nothing.
class QtDesktop : public DesktopPort {
public:
    bool OpenUrl(const std::string& url) override {
        return Open(QUrl(QString::fromStdString(url)), kPageFailures, false);
    }

    bool OpenDocument(const std::string& resource) override {
        // A packaged document is written into a folder of this run's own, made fresh and readable
        // by the user alone, and handed to the desktop's default program for its type.
        QFile source(":/" + QString::fromStdString(resource));
        if (!source.exists()) return false;
        if (!folder_) folder_ = std::make_unique<DocumentFolder>();
        QString target = folder_->IsValid() ? folder_->FilePath(QFileInfo(source.fileName()).fileName()) : QString();
        if (target.isEmpty() || (!QFile::exists(target) && !source.copy(target))) {
            Tell("无法打开文档：无法写出文档文件");
            return false;
        }
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return Open(QUrl::fromLocalFile(target), kDocumentFailures, true);
    }

    // The folder of documents goes with this object, when the process ends. A document handed to
    // the opener just before must reach its viewer first: wait for its opener to end (or to be
    // taken for the viewer itself), then for the viewer it started to read the document.
    void WaitForViewers() {
        telling = false;
        for (const QPointer<Opener>& opener : documentOpeners_) {
            if (!opener || opener->state() == QProcess::NotRunning) continue;
            auto left = std::chrono::ceil<std::chrono::milliseconds>(opener->Started() + kOpenerStarts - Clock::now());
            if (left.count() > 0) opener->waitForFinished(static_cast<int>(left.count()));
        }
        documentOpeners_.clear();
        std::this_thread::sleep_until(readBy_);
    }

private:
    // Hands the address to the desktop's opener; without one, to what Qt finds instead.
    bool Open(const QUrl& url, const Failures& failures, bool document) {
        QString program = QStandardPaths::findExecutable("xdg-open");
        if (!program.isEmpty()) {
            std::function<void()> opened;
            if (document) opened = [this] { readBy_ = std::max(readBy_, Clock::now() + kViewerReads); };
            auto* opener = new Opener(program, url.isLocalFile() ? url.toLocalFile() : url.toString(), failures,
                                      std::move(opened));
            if (document) {
                std::erase_if(documentOpeners_, [](const QPointer<Opener>& gone) { return gone.isNull(); });
                documentOpeners_.emplace_back(opener);
            }
            opener->start();
            return true;
        }
        if (QDesktopServices::openUrl(url)) {
            if (document) readBy_ = std::max(readBy_, Clock::now() + kOpenerStarts + kViewerReads);
            return true;
        }
        Tell(failures.noProgram);
        return false;
    }

    std::unique_ptr<DocumentFolder> folder_;
    std::vector<QPointer<Opener>> documentOpeners_;  // of documents, while they may still run
    Clock::time_point readBy_;  // when the viewers of documents already handed on have read them
};

QtDesktop& Desktop() {
    static QtDesktop desktop;
    return desktop;
}

}  // namespace

void InstallQtPorts() {
    static QtMessages messages;
    static QtPrinter printer;
    CurrentPorts() = Ports{&messages, &printer, &Desktop()};
}

void WaitForDocumentViewers() { Desktop().WaitForViewers(); }

}  // namespace qv
