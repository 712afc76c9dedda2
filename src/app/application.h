#pragma once
// The program's application: what the whole program shares around the windows and their view.
#include <QApplication>

namespace qv {

// Makes the Qt application and dresses it: font substitutes for the faces the windows name, Qt's
// own texts (message box buttons, the print dialog) in Chinese, the application style, the Qt view
// and its ports. SIGTERM, SIGINT and SIGHUP quit its event loop as closing the last window does;
// after the first of them the next one ends the process at once. When it ends (the event loop
// quits, the desktop session ends, or main returns) it unloads every window still open while Qt is
// still whole, then gives the viewers of documents just opened the moment they need to read them.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;
};

}  // namespace qv
