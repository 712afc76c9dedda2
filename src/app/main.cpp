// Quorvex: the program starts with the main menu; every other window opens from it.
#include "app/application.h"
#include "forms/window.h"

int main(int argc, char** argv) {
    qv::Application app(argc, argv);
    qv::OpenWindow("frmMain");
    // The process ends when the last of its windows is closed, whichever window that is.
    return qv::Application::exec();
}
