#include "qt/qt_ports.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <unistd.h>

#include "forms/ports.h"
#include "forms/window.h"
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

// What the desktop could not do, told over whichever window is active.
void Tell(const char* text) { ShowMessage(QApplication::activeWindow(), text, "Quorvex"); }

// The desktop's opener (xdg-open) at work on one file or address. It runs in a session of its own,
// so that the terminal's signals do not reach it, and nothing waits for it: its failure, reported
// by its exit status when nothing on the machine can show the type, is told to the user when it
// comes. Ending this program lets it run on, with whatever it opened.
class Opener : public QProcess {
public:
    Opener(const QString& program, const QString& target, const char* failure) : QProcess(qApp) {
        setProgram(program);
        setArguments({target});
        setStandardInputFile(QProcess::nullDevice());
        setProcessChannelMode(QProcess::ForwardedChannels);
        setChildProcessModifier([] { ::setsid(); });
        connect(this, &QProcess::finished, this, [this, failure](int code, QProcess::ExitStatus status) {
            deleteLater();
            if (status == QProcess::NormalExit && code != 0) Tell(failure);
        });
        connect(this, &QProcess::errorOccurred, this, [this, failure](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            deleteLater();
            Tell(failure);
        });
    }
    // The program ends with the opener still running (as it runs as long as its viewer may): let
    // it go instead of killing it as QProcess would.
    ~Opener() override { setProcessState(QProcess::NotRunning); }
};

// The browser and the document opener are the desktop's; where the desktop has none, or its
// opener fails, the user is told so instead of the click doing nothing.
class QtDesktop : public DesktopPort {
public:
    bool OpenUrl(const std::string& url) override {
        return Open(QUrl(QString::fromStdString(url)), "无法打开网页：本机没有可用的浏览器");
    }

    bool OpenDocument(const std::string& resource) override {
        // A packaged document is written into a folder of this run's own, made fresh and readable
        // by the user alone, and handed to the desktop's default program for its type.
        QFile source(":/" + QString::fromStdString(resource));
        if (!source.exists()) return false;
        if (!folder_) folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/quorvex-XXXXXX");
        QString target = folder_->isValid() ? folder_->filePath(QFileInfo(source.fileName()).fileName()) : QString();
        if (target.isEmpty() || (!QFile::exists(target) && !source.copy(target))) {
            Tell("无法打开文档：无法写出文档文件");
            return false;
        }
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return Open(QUrl::fromLocalFile(target), "无法打开文档：本机没有可用的打开程序");
    }

private:
    // Hands the address to the desktop's opener; without one, to what Qt finds instead.
    static bool Open(const QUrl& url, const char* failure) {
        QString opener = QStandardPaths::findExecutable("xdg-open");
        if (!opener.isEmpty()) {
            (new Opener(opener, url.isLocalFile() ? url.toLocalFile() : url.toString(), failure))->start();
            return true;
        }
        if (QDesktopServices::openUrl(url)) return true;
        Tell(failure);
        return false;
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace

void InstallQtPorts() {
    static QtMessages messages;
    static QtPrinter printer;
    static QtDesktop desktop;
    CurrentPorts() = Ports{&messages, &printer, &desktop};
}

}  // namespace qv
