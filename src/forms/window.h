#pragma once
// A window of the program, without a toolkit: it owns its controls (members named by their
// designer names), builds them from its design on every load, and runs its handlers through
// the action guard. The Qt view, or a test, watches it through WindowView.
#include <functional>
#include <initializer_list>
#include <utility>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/control.h"

namespace qv {

// The view of one loaded window (the Qt renderer; none in headless runs).
class WindowView {
public:
    virtual ~WindowView() = default;
    virtual void Show() = 0;           // first showing after a load
    virtual void Raise() = 0;          // bring an open window to the front
    virtual void Sync() = 0;           // bring every widget in step with the model
    virtual void Close() = 0;          // the model closed the window: drop the widgets
};

// How a calculate action's guard reacts, or a live action's.
enum class GuardKind { Action, Live };

class Window {
public:
    explicit Window(std::string className);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    const std::string& ClassName() const { return className_; }
    const std::string& Caption() const { return caption_; }
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    const std::string& Icon() const { return icon_; }
    const std::string& MessageTitle() const { return messageTitle_; }
    bool Resizable() const { return resizable_; }
    Control* DefaultButton() const { return defaultButton_; }
    std::optional<Rgb> BackColor() const { return back_; }

    bool Loaded() const { return loaded_; }
    // True while a handler runs (an action, a live action, or the load action).
    bool InAction() const { return actionDepth_ > 0; }
    // Controls placed by the design, in design order (reading order, back to front).
    const std::vector<Control*>& Placed() const { return placed_; }
    // A control by designer name, "txtT1" or "Command1(13)"; nullptr when there is none.
    Control* FindControl(const std::string& name) const;
    // The control that code last gave the keyboard focus, and how often code has done so: the view
    // moves the focus once per request and leaves the user free to move it on.
    Control* FocusedControl() const { return focus_; }
    int FocusRequests() const { return focusRequests_; }

    // Lifecycle (OpenWindow drives these).
    void Load();    // build from the design, run Form_Load
    // The user closed the window: its view goes, its control state is dropped and the instance
    // kept. Where one of the window's own actions is running (it closed its own window, or the
    // program ended while it showed a message), the controls are dropped when that action ends:
    // until then its handler and the guard around it go on with what they had.
    void Unload();
    void PressEnter();  // the default button, where the window has one

    void SetView(std::unique_ptr<WindowView> view);
    WindowView* View() const { return view_.get(); }

    // Runs a handler as one user action: through the guard, then the view is brought in step.
    void RunAction(const std::function<void()>& handler, GuardKind kind = GuardKind::Action,
                   const std::vector<Control*>& liveResults = {});

    // One user action (typing, a click, a choice): when it ends, the view is brought in step.
    class UserActionScope {
    public:
        explicit UserActionScope(Window& window) : window_(window) { ++window_.userDepth_; }
        ~UserActionScope() {
            if (--window_.userDepth_ == 0 && window_.loaded_ && window_.view_) window_.view_->Sync();
        }
        UserActionScope(const UserActionScope&) = delete;
        UserActionScope& operator=(const UserActionScope&) = delete;

    private:
        Window& window_;
    };

    // --- for controls and arrays
    void Register(Control& control);
    void Unregister(Control& control);
    void RegisterArray(ControlArrayBase& array);
    void NotePlaced(Control& control);
    void NoteFocus(Control& control) {
        if (control.retired_) return;
        focus_ = &control;
        ++focusRequests_;
    }
    // An element that its array lets go of: kept until the window's running action has ended.
    void Retire(std::unique_ptr<Control> element);

protected:
    // The window's design: one row per control, in reading order. Runs on every load.
    virtual void Design() = 0;
    virtual void Form_Load() {}

    // Design of the form itself.
    void Form(std::string caption, int clientWidth, int clientHeight);
    void SetIcon(std::string resource) { icon_ = std::move(resource); }
    void SetMessageTitle(std::string title) { messageTitle_ = std::move(title); }
    void SetDefaultButton(Control& button) { defaultButton_ = &button; }
    void SetBackColor(Rgb colour) { back_ = colour; }
    void FixedSize() { resizable_ = false; }

    // The check a calculate action runs before it computes: the key boxes in their order, the
    // first that does not hold a number shows its message, and the check fails.
    bool CheckNumbers(std::initializer_list<std::pair<const Control*, const char*>> boxes);

    // Ports, as the handlers see them.
    void MsgBox(const std::string& text);
    void MsgBox(const std::string& text, const std::string& title);
    void PrintForm();
    bool OpenUrl(const std::string& url);
    bool OpenDocument(const std::string& resource);

private:
    class ActionScope;
    void ResetControls();

    std::string className_;
    std::string caption_;
    int clientWidth_ = 0, clientHeight_ = 0;
    std::string icon_ = "assets/menu/book.svg";
    std::string messageTitle_ = "Quorvex";
    bool resizable_ = true;
    Control* defaultButton_ = nullptr;
    std::optional<Rgb> back_;

    bool loaded_ = false;
    int unloads_ = 0;             // how often the window has been closed
    bool resetPending_ = false;   // closed during an action: the controls are reset when it ends
    std::vector<std::unique_ptr<Control>> retired_;
    int actionDepth_ = 0;
    int messagesShown_ = 0;  // every message the window has shown, the guard's among them
    int userDepth_ = 0;
    std::map<std::string, Control*> byName_;
    std::vector<ControlArrayBase*> arrays_;
    std::vector<Control*> placed_;
    Control* focus_ = nullptr;
    int focusRequests_ = 0;
    std::unique_ptr<WindowView> view_;
};

// ---- the process: one instance slot per window class

using WindowFactory = std::function<std::unique_ptr<Window>()>;

// Window classes register themselves at start-up (QV_REGISTER_WINDOW in their .cpp).
bool RegisterWindowClass(const std::string& className, WindowFactory factory);
std::vector<std::string> RegisteredWindowClasses();
bool IsWindowClassRegistered(const std::string& className);

// Creates the instance on first use; loads and shows it when it is not loaded; otherwise raises
// it with what the user typed. An unknown class opens nothing and returns nullptr.
Window* OpenWindow(const std::string& className);
// The instance in its slot (loaded or not), or nullptr when never opened.
Window* WindowInstance(const std::string& className);
// The user closes a window (its close box).
void CloseWindow(Window& window);
// Every instance that is loaded now.
std::vector<Window*> LoadedWindows();
// Drops every instance (tests start each case file from a fresh process state).
void ResetAllWindows();

// Makes a view for a window that is being shown (set by the Qt application; none headless).
void SetViewFactory(std::function<std::unique_ptr<WindowView>(Window&)> factory);

}  // namespace qv

// Registers a window class by its class name; use it inside namespace qv, after the class.
#define QV_REGISTER_WINDOW(ClassName)                                                          \
    namespace {                                                                                \
    const bool qv_registered_##ClassName = ::qv::RegisterWindowClass(                          \
        #ClassName, [] { return std::unique_ptr<::qv::Window>(new ClassName()); });            \
    }
