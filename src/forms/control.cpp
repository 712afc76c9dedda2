#include "forms/control.h"

#include <algorithm>
#include <stdexcept>

#include "forms/window.h"

namespace qv {

namespace {

// A handler as a control keeps it: none for an empty function.
std::shared_ptr<const std::function<void()>> Keep(std::function<void()> handler) {
    if (!handler) return nullptr;
    return std::make_shared<const std::function<void()>>(std::move(handler));
}

}  // namespace

Control::Control(Window* window, std::string name, ControlKind kind)
    : window_(window), name_(std::move(name)), kind_(kind) {
    if (window_ && !name_.empty()) window_->Register(*this);
}

Control::~Control() = default;

Control& Control::In(Control& container, int page) {
    container_ = &container;
    page_ = page;
    window_->NotePlaced(*this);
    return *this;
}

Control& Control::At(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    window_->NotePlaced(*this);
    return *this;
}

Control& Control::From(int x1, int y1, int x2, int y2) { return At(x1, y1, x2, y2); }

Control& Control::Caption(std::string caption) {
    caption_ = std::move(caption);
    if (kind_ == ControlKind::Label) state_.text = caption_;
    return *this;
}

Control& Control::Font(FontSpec font) {
    font_ = std::move(font);
    return *this;
}

Control& Control::FontSize(double points, bool bold) {
    font_ = FontSpec{kSongTi, points, bold};
    return *this;
}

Control& Control::Fore(Rgb colour) {
    fore_ = colour;
    return *this;
}

Control& Control::Back(Rgb colour) {
    back_ = colour;
    return *this;
}

Control& Control::Tip(std::string tooltip) {
    tooltip_ = std::move(tooltip);
    return *this;
}

Control& Control::Image(std::string resource, bool stretch) {
    image_ = std::move(resource);
    stretch_ = stretch;
    return *this;
}

Control& Control::Alignment(Align align) {
    align_ = align;
    return *this;
}

Control& Control::MultiLine(bool vScrollBar) {
    multiLine_ = true;
    vScroll_ = vScrollBar;
    return *this;
}

Control& Control::Locked() {
    locked_ = true;
    return *this;
}

Control& Control::Items(std::vector<std::string> items) {
    state_.items = std::move(items);
    return *this;
}

Control& Control::Columns(int columns) {
    columns_ = columns;
    return *this;
}

Control& Control::Tabs(std::vector<std::string> captions, int startPage) {
    tabs_ = std::move(captions);
    state_.currentTab = startPage;
    return *this;
}

Control& Control::BorderWidth(int pixels) {
    borderWidth_ = pixels;
    return *this;
}

Control& Control::Text(std::string text) {
    state_.text = std::move(text);
    return *this;
}

Control& Control::Checked(bool on) {
    state_.checked = on;
    return *this;
}

Control& Control::Dimensions(const Control& box) {
    dimensionOf_.push_back(box.Name());
    return *this;
}

const std::string& Control::DimensionOf() const {
    static const std::string none;
    return dimensionOf_.empty() ? none : dimensionOf_.front();
}

Control& Control::GivesDimension(bool on) {
    givesDimension_ = on;
    return *this;
}

Control& Control::Bordered(bool on) {
    border_ = on;
    return *this;
}

Control& Control::Circle(bool on) {
    circle_ = on;
    return *this;
}

Control::Square Control::CircleSquare() const {
    int side = std::min(width_, height_);
    return Square{left_ + (width_ - side) / 2, top_ + (height_ - side) / 2, side};
}

Control& Control::OnClick(std::function<void()> handler) {
    click_ = Keep(std::move(handler));
    return *this;
}

Control& Control::OnChange(std::function<void()> handler, std::initializer_list<Control*> results) {
    change_ = Keep(std::move(handler));
    liveResults_.assign(results.begin(), results.end());
    return *this;
}

Control& Control::OnDblClick(std::function<void()> handler) {
    dblClick_ = Keep(std::move(handler));
    return *this;
}

void Control::SetText(const std::string& text) {
    if (state_.text == text) return;
    state_.text = text;
    FireChange();
}

const std::string& Control::ListItem(int index) const {
    if (index < 0 || index >= ListCount()) throw std::out_of_range("list index " + std::to_string(index));
    return state_.items[static_cast<std::size_t>(index)];
}

void Control::SetListIndex(int index) {
    if (index < -1 || index >= ListCount()) throw std::out_of_range("list index " + std::to_string(index));
    state_.listIndex = index;
    if (kind_ == ControlKind::ComboBox && index >= 0) {
        // Choosing an entry of a drop-down shows it as the drop-down's text.
        state_.text = state_.items[static_cast<std::size_t>(index)];
    }
    if (index >= 0) FireClick();
}

void Control::AddItem(std::string item) { state_.items.push_back(std::move(item)); }

void Control::ClearItems() {
    state_.items.clear();
    state_.listIndex = -1;
}

void Control::SetSelection(int start, int length) {
    state_.selStart = start < 0 ? 0 : start;
    state_.selLength = length < 0 ? 0 : length;
}

void Control::SetFocus() { window_->NoteFocus(*this); }

void Control::UserType(const std::string& text) {
    Window::UserActionScope scope(*window_);
    if (kind_ != ControlKind::TextBox && kind_ != ControlKind::ComboBox)
        throw std::invalid_argument(name_ + " takes no typing");
    if (state_.text == text) return;
    state_.text = text;
    if (kind_ == ControlKind::ComboBox) {
        state_.listIndex = -1;
        for (std::size_t i = 0; i < state_.items.size(); ++i)
            if (state_.items[i] == text) state_.listIndex = static_cast<int>(i);
    }
    FireChange();
}

void Control::UserClick() {
    Window::UserActionScope scope(*window_);
    switch (kind_) {
    case ControlKind::OptionButton:
        if (state_.checked) return;  // choosing the option already chosen changes nothing
        for (Control* other : window_->Placed()) {
            if (other != this && other->kind_ == ControlKind::OptionButton &&
                other->container_ == container_ && other->page_ == page_)
                other->state_.checked = false;
        }
        state_.checked = true;
        break;
    case ControlKind::CheckBox:
        state_.checked = !state_.checked;
        break;
    default:
        break;
    }
    FireClick();
}

void Control::UserSelect(int index) {
    Window::UserActionScope scope(*window_);
    switch (kind_) {
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        SetListIndex(index);
        break;
    case ControlKind::TabControl:
        if (index < 0 || index >= static_cast<int>(tabs_.size()))
            throw std::out_of_range(name_ + " has no page " + std::to_string(index));
        state_.currentTab = index;
        FireClick();
        break;
    default:
        throw std::invalid_argument(name_ + " has no entries to choose");
    }
}

void Control::UserDblClick() {
    Window::UserActionScope scope(*window_);
    if (auto handler = dblClick_) window_->RunAction(*handler);
}

// Each event holds its own share of the handler it runs (and a copy of what it needs besides): the
// handler may close its window, or open it anew, and so reset this control before it returns.
void Control::FireClick() {
    if (auto handler = click_) window_->RunAction(*handler);
}

void Control::FireChange() {
    auto handler = change_;
    if (!handler) return;
    // A Change that the user's typing fires is a live action: bad input empties its result boxes,
    // where it names any, and shows nothing (a box that formats its own text keeps what was
    // typed). Fired by a write inside an action, a Change without result boxes is a step of that
    // action, under its guard.
    if (liveResults_.empty() && window_->InAction()) {
        window_->RunAction(*handler);
    } else {
        const std::vector<Control*> results = liveResults_;
        window_->RunAction(*handler, GuardKind::Live, results);
    }
}

void Control::ResetForLoad() {
    container_ = nullptr;
    page_ = -1;
    left_ = top_ = width_ = height_ = 0;
    caption_.clear();
    font_ = FontSpec{};
    fore_.reset();
    back_.reset();
    tooltip_.clear();
    image_.clear();
    stretch_ = true;
    align_ = Align::Left;
    multiLine_ = vScroll_ = locked_ = border_ = circle_ = false;
    dimensionOf_.clear();
    givesDimension_ = false;
    columns_ = 0;
    borderWidth_ = 1;
    tabs_.clear();
    placed_ = false;
    state_ = ControlState{};
    click_ = change_ = dblClick_ = nullptr;
    liveResults_.clear();
}

// ---- control arrays

ControlArrayBase::ControlArrayBase(Window* window, std::string name, ControlKind kind)
    : window_(window), name_(std::move(name)), kind_(kind) {
    if (window_) window_->RegisterArray(*this);
}

ControlArrayBase::~ControlArrayBase() = default;

Control& ControlArrayBase::Element(int index) {
    auto it = elements_.find(index);
    if (it != elements_.end()) return *it->second;
    auto element = std::make_unique<Control>(nullptr, name_ + "(" + std::to_string(index) + ")", kind_);
    Control& ref = *element;
    elements_.emplace(index, std::move(element));
    Bind(index, ref);
    return ref;
}

Control* ControlArrayBase::Find(int index) const {
    auto it = elements_.find(index);
    return it == elements_.end() ? nullptr : it->second.get();
}

// An element's handler calls the array's with the element's index, holding its own share of it.
std::shared_ptr<const std::function<void()>> ControlArrayBase::ForElement(const Handler& handler, int index) {
    if (!handler) return nullptr;
    return std::make_shared<const std::function<void()>>([handler, index] { (*handler)(index); });
}

void ControlArrayBase::Bind(int index, Control& element) {
    element.window_ = window_;
    window_->Register(element);
    element.click_ = ForElement(click_, index);
    element.change_ = ForElement(change_, index);
    element.dblClick_ = ForElement(dblClick_, index);
}

void ControlArrayBase::OnClick(std::function<void(int)> handler) {
    click_ = handler ? std::make_shared<const std::function<void(int)>>(std::move(handler)) : nullptr;
    for (auto& [index, element] : elements_) element->click_ = ForElement(click_, index);
}

void ControlArrayBase::OnChange(std::function<void(int)> handler) {
    change_ = handler ? std::make_shared<const std::function<void(int)>>(std::move(handler)) : nullptr;
    for (auto& [index, element] : elements_) element->change_ = ForElement(change_, index);
}

void ControlArrayBase::OnDblClick(std::function<void(int)> handler) {
    dblClick_ = handler ? std::make_shared<const std::function<void(int)>>(std::move(handler)) : nullptr;
    for (auto& [index, element] : elements_) element->dblClick_ = ForElement(dblClick_, index);
}

// The elements go with their handlers. One that an action of the window still runs in is only let
// go of here: the window keeps it until that action has ended.
void ControlArrayBase::ResetForLoad() {
    for (auto& [index, element] : elements_) {
        window_->Unregister(*element);
        element->ResetForLoad();
        window_->Retire(std::move(element));
    }
    elements_.clear();
    click_ = change_ = dblClick_ = nullptr;
}

}  // namespace qv
