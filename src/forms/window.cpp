#include "forms/window.h"

#include <cfenv>
#include <map>

#include "common/fault.h"
#include "common/number_text.h"
#include "forms/ports.h"

namespace qv {

namespace {

// Floating-point events that mean a result has no value: 0 divisors, roots and logarithms of
// negative numbers, comparisons with a non-number, overflow.
constexpr int kBadFloat = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

const char* const kInvalidInput = "输入参数无效，无法计算";

// The desktop side (the view, message boxes, the printer, the browser) runs toolkit code inside an
// action; whatever floating-point events that code raises are not the action's.
class KeepFloatFlags {
public:
    KeepFloatFlags() { fegetexceptflag(&flags_, FE_ALL_EXCEPT); }
    ~KeepFloatFlags() { fesetexceptflag(&flags_, FE_ALL_EXCEPT); }
    KeepFloatFlags(const KeepFloatFlags&) = delete;
    KeepFloatFlags& operator=(const KeepFloatFlags&) = delete;

private:
    fexcept_t flags_;
};

}  // namespace

// One run of a handler under the guard: the window is in action until the scope ends, however the
// handler leaves, and the processor's floating-point flags are the caller's again. When the
// outermost action of the window ends, what was kept for it goes: the controls of a window that
// was closed meanwhile are reset, elements let go of are freed, and the view is brought in step.
class Window::ActionScope {
public:
    explicit ActionScope(Window& window) : window_(window) {
        fegetexceptflag(&outerFlags_, FE_ALL_EXCEPT);
        std::feclearexcept(FE_ALL_EXCEPT);
        ++window_.actionDepth_;
    }
    ~ActionScope() {
        RestoreFlags();
        if (--window_.actionDepth_ > 0) return;
        if (window_.resetPending_) {
            window_.resetPending_ = false;
            window_.ResetControls();
        }
        window_.retired_.clear();
        if (window_.userDepth_ == 0 && window_.view_) {
            KeepFloatFlags keep;
            window_.view_->Sync();
        }
    }
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;
    void RestoreFlags() { fesetexceptflag(&outerFlags_, FE_ALL_EXCEPT); }

private:
    Window& window_;
    fexcept_t outerFlags_;
};

Window::Window(std::string className) : className_(std::move(className)) {}

Window::~Window() {
    if (view_) view_->Close();
}

Control* Window::FindControl(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Window::Register(Control& control) { byName_[control.Name()] = &control; }

void Window::Unregister(Control& control) {
    auto it = byName_.find(control.Name());
    if (it != byName_.end() && it->second == &control) byName_.erase(it);
    std::erase(placed_, &control);
    if (focus_ == &control) focus_ = nullptr;
    if (defaultButton_ == &control) defaultButton_ = nullptr;
}

void Window::RegisterArray(ControlArrayBase& array) { arrays_.push_back(&array); }

void Window::NotePlaced(Control& control) {
    if (control.placed_ || control.retired_) return;
    control.placed_ = true;
    placed_.push_back(&control);
}

void Window::Form(std::string caption, int clientWidth, int clientHeight) {
    caption_ = std::move(caption);
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
}

void Window::ResetControls() {
    for (ControlArrayBase* array : arrays_) array->ResetForLoad();
    for (auto& [name, control] : byName_) control->ResetForLoad();
    placed_.clear();
    focus_ = nullptr;
    defaultButton_ = nullptr;
}

void Window::Retire(std::unique_ptr<Control> element) {
    element->retired_ = true;
    if (actionDepth_ > 0) retired_.push_back(std::move(element));
}

void Window::Load() {
    // Also where the window's own action, still running, closed it and opens it again: that action
    // keeps its handler and the elements it runs in to its end (see Retire).
    ResetControls();
    resetPending_ = false;
    back_.reset();
    caption_.clear();
    messageTitle_ = "Quorvex";
    resizable_ = true;

    Design();
    loaded_ = true;
    RunAction([this] { Form_Load(); });
}

void Window::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    ++unloads_;
    if (view_) {
        KeepFloatFlags keep;
        std::unique_ptr<WindowView> view = std::move(view_);
        view->Close();
    }
    // What the user typed and the window showed is gone; the next opening starts from the design.
    if (actionDepth_ > 0)
        resetPending_ = true;
    else
        ResetControls();
}

void Window::PressEnter() {
    if (defaultButton_) defaultButton_->UserClick();
}

void Window::SetView(std::unique_ptr<WindowView> view) { view_ = std::move(view); }

void Window::RunAction(const std::function<void()>& handler, GuardKind kind,
                       const std::vector<Control*>& liveResults) {
    if (kind == GuardKind::Action && actionDepth_ > 0) {
        // Part of the action already running: its guard covers this step too.
        handler();
        return;
    }

    ActionScope scope(*this);
    std::map<Control*, ControlState> before;
    if (kind == GuardKind::Action)
        for (auto& [name, control] : byName_) before.emplace(control, control->State());

    bool failed = false;
    const int messagesBefore = messagesShown_;
    const int unloadsBefore = unloads_;
    try {
        handler();
        // The second net, for a step that raises no fault of its own (a division by zero or an
        // overflow whose result is only compared). A refusal that the window has shown itself
        // ends the action: the guard adds no message of its own to it.
        failed = std::fetestexcept(kBadFloat) != 0 && messagesShown_ == messagesBefore;
    } catch (...) {
        // InputFault from reading or writing a number, a lookup past a table's end, or whatever
        // else a step throws: the action has no result.
        failed = true;
    }
    scope.RestoreFlags();

    // A window closed during its action has nothing left to roll back, and no one to tell.
    if (failed && unloads_ == unloadsBefore) {
        if (kind == GuardKind::Live) {
            for (Control* result : liveResults) result->State().text.clear();
        } else {
            for (auto& [control, state] : before) control->State() = state;
            MsgBox(kInvalidInput);
        }
    }
}

bool Window::CheckNumbers(std::initializer_list<std::pair<const Control*, const char*>> boxes) {
    for (const auto& [box, message] : boxes) {
        if (!NumericCheck(box->GetText())) {
            MsgBox(message);
            return false;
        }
    }
    return true;
}

void Window::MsgBox(const std::string& text) { MsgBox(text, messageTitle_); }

void Window::MsgBox(const std::string& text, const std::string& title) {
    ++messagesShown_;
    if (MessagePort* port = CurrentPorts().messages) {
        KeepFloatFlags keep;
        port->Show(*this, text, title);
    }
}

void Window::PrintForm() {
    if (PrinterPort* port = CurrentPorts().printer) {
        KeepFloatFlags keep;
        port->Print(*this);
    }
}

bool Window::OpenUrl(const std::string& url) {
    DesktopPort* port = CurrentPorts().desktop;
    KeepFloatFlags keep;
    return port && port->OpenUrl(url);
}

bool Window::OpenDocument(const std::string& resource) {
    DesktopPort* port = CurrentPorts().desktop;
    KeepFloatFlags keep;
    return port && port->OpenDocument(resource);
}

// ---- ports

Ports& CurrentPorts() {
    static Ports ports;
    return ports;
}

// ---- the instance slots

namespace {

struct Slot {
    WindowFactory factory;
    std::unique_ptr<Window> instance;
};

std::map<std::string, Slot>& Slots() {
    static std::map<std::string, Slot> slots;
    return slots;
}

std::function<std::unique_ptr<WindowView>(Window&)>& ViewFactory() {
    static std::function<std::unique_ptr<WindowView>(Window&)> factory;
    return factory;
}

}  // namespace

bool RegisterWindowClass(const std::string& className, WindowFactory factory) {
    Slots()[className].factory = std::move(factory);
    return true;
}

std::vector<std::string> RegisteredWindowClasses() {
    std::vector<std::string> names;
    for (auto& [name, slot] : Slots()) names.push_back(name);
    return names;
}

bool IsWindowClassRegistered(const std::string& className) { return Slots().contains(className); }

Window* OpenWindow(const std::string& className) {
    auto it = Slots().find(className);
    if (it == Slots().end()) return nullptr;
    Slot& slot = it->second;
    if (!slot.instance) slot.instance = slot.factory();
    Window& window = *slot.instance;
    KeepFloatFlags keep;  // opening a window is often part of another window's action
    if (!window.Loaded()) {
        window.Load();
        // Its load may have closed it again (then it gets no view), or closed and opened it anew
        // (then that opening has shown it).
        if (window.Loaded() && !window.View() && ViewFactory()) {
            window.SetView(ViewFactory()(window));
            window.View()->Show();
        }
    } else if (window.View()) {
        window.View()->Raise();
    }
    return &window;
}

Window* WindowInstance(const std::string& className) {
    auto it = Slots().find(className);
    return it == Slots().end() ? nullptr : it->second.instance.get();
}

void CloseWindow(Window& window) { window.Unload(); }

std::vector<Window*> LoadedWindows() {
    std::vector<Window*> loaded;
    for (auto& [name, slot] : Slots())
        if (slot.instance && slot.instance->Loaded()) loaded.push_back(slot.instance.get());
    return loaded;
}

void ResetAllWindows() {
    for (auto& [name, slot] : Slots()) {
        if (slot.instance) slot.instance->Unload();
        slot.instance.reset();
    }
}

void SetViewFactory(std::function<std::unique_ptr<WindowView>(Window&)> factory) {
    ViewFactory() = std::move(factory);
}

}  // namespace qv
