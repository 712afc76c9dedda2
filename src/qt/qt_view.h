#pragma once
// The one Qt renderer: draws any window model with Qt Widgets and keeps both in step.

class QWidget;

namespace qv {

class Window;
class WindowView;

// The view factory that draws every window opened from now on, and the Qt side of the ports.
// Call once after the application is made.
void InstallQtView();

// The top-level widget showing a loaded window, or nullptr.
QWidget* TopWidgetOf(const Window& window);

// Unloads every window that is still loaded, as if the user closed each one.
void UnloadEveryWindow();

}  // namespace qv
