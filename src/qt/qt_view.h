#pragma once
// The one Qt renderer: draws any window model with Qt Widgets and keeps both in step.
#include <QApplication>
#include <memory>

class QWidget;

namespace qv {

class Window;
class WindowView;

// Font substitutes for the faces the windows name, Qt's own Chinese texts (message box buttons,
// the print dialog), the application style, the view factory and the Qt side of the ports.
// Call once after QApplication is made.
void InstallQtView();

// The top-level widget showing a loaded window, or nullptr.
QWidget* TopWidgetOf(const Window& window);

// Unloads every window that is still loaded, as if the user closed each one.
void UnloadEveryWindow();

// The program's application: installs the view, quits its event loop on SIGTERM, SIGINT and SIGHUP,
// and when it ends (the event loop quits, the desktop session ends, or main returns) unloads every
// window still open while Qt is still whole.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;
};

}  // namespace qv
