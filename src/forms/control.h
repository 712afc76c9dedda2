#pragma once
// Controls of the window model: each carries its design (kind, container, position and size in
// twips, caption, colours, font, picture, items) and its state (text, checked, selection).
// No toolkit here: the Qt view draws a control from these fields and reports user input back.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class Window;

enum class ControlKind {
    TextBox,
    Label,
    CommandButton,
    OptionButton,
    CheckBox,
    ComboBox,
    ListBox,
    Frame,
    Picture,     // an image: stretched to its box or at natural size, clipped by it
    PictureBox,  // a container that may also show an image
    Line,
    Shape,       // a rectangle
    TabControl,
    OleObject,   // a packaged document shown as its icon; opens on double-click
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colours the windows use by name.
namespace colors {
inline constexpr Rgb LightRed{255, 192, 192};
inline constexpr Rgb LightBlue{192, 192, 255};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb DarkBlue{0, 0, 64};
inline constexpr Rgb Green{0, 255, 0};
inline constexpr Rgb LightCyan{192, 255, 255};
inline constexpr Rgb LightGreen{128, 255, 128};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Yellow{255, 255, 0};
}  // namespace colors

// Font faces as the windows name them; the view substitutes installed fonts.
inline constexpr const char* kSongTi = "宋体";
inline constexpr const char* kKaiTi = "楷体_GB2312";

struct FontSpec {
    std::string face = kSongTi;
    double points = 10.5;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class Align { Left, Right, Center };

// The state a user or a handler can change; what the guard snapshots and rolls back.
struct ControlState {
    std::string text;         // text box, drop-down text; caption of labels written by code
    bool checked = false;     // option button, check box
    int listIndex = -1;       // list box, drop-down
    int selStart = 0;         // text box selection, in characters
    int selLength = 0;
    int currentTab = 0;       // tab control
    std::vector<std::string> items;  // list and drop-down items (some windows fill them in code)
    friend bool operator==(const ControlState&, const ControlState&) = default;
};

class Control {
public:
    Control(Window* window, std::string name, ControlKind kind);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    // ---- identity
    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    Window& Owner() const { return *window_; }

    // ---- design, set by a window's Design(); each setter returns the control for chaining
    Control& In(Control& container, int page = -1);  // a frame, picture box or tab page
    Control& At(int left, int top, int width, int height);
    Control& From(int x1, int y1, int x2, int y2);    // lines
    Control& Caption(std::string caption);
    Control& Font(FontSpec font);
    Control& FontSize(double points, bool bold = false);  // 宋体 in that size
    Control& Fore(Rgb colour);
    Control& Back(Rgb colour);
    Control& Tip(std::string tooltip);
    Control& Image(std::string resource, bool stretch = true);
    Control& Alignment(Align align);
    Control& MultiLine(bool vScrollBar = true);
    Control& Locked();
    Control& Items(std::vector<std::string> items);
    Control& Columns(int columns);
    Control& Tabs(std::vector<std::string> captions, int startPage = 0);
    Control& BorderWidth(int pixels);
    Control& Text(std::string text);  // design-time text (no Change event: the window is loading)
    Control& Checked(bool on = true);  // design-time value of an option button or check box
    Control& Bordered(bool on = true); // labels and pictures with a border
    Control& Circle(bool on = true);   // a shape drawn as the largest circle centred in its box
    // Sketches: a dimension line, extension line, leader or arrow head names the box whose
    // quantity it dimensions; a box that gives a dimension of the drawing says so. The view
    // draws neither; they let the drawing be checked. Each call adds a box the line names.
    Control& Dimensions(const Control& box);
    Control& GivesDimension(bool on = true);

    // ---- events (the window runs them through its action guard)
    Control& OnClick(std::function<void()> handler);
    // A Change handler. Fired by the user's typing it is a live action: on bad input it empties
    // the `results` boxes and shows nothing. Fired by a write inside an action, it is a step of
    // that action where it names no results, a live action of its own where it does.
    Control& OnChange(std::function<void()> handler, std::initializer_list<Control*> results = {});
    Control& OnDblClick(std::function<void()> handler);

    // ---- run-time access (what handlers use)
    const std::string& GetText() const { return state_.text; }
    // Writes the text; a real change fires Change synchronously, the identical text fires nothing.
    void SetText(const std::string& text);
    bool IsChecked() const { return state_.checked; }
    int ListIndex() const { return state_.listIndex; }
    int ListCount() const { return static_cast<int>(state_.items.size()); }
    const std::string& ListItem(int index) const;
    void SetListIndex(int index);  // by code: fires Click like the user's choice
    void AddItem(std::string item);
    void ClearItems();
    void SetSelection(int start, int length);
    void SetFocus();
    int SelStart() const { return state_.selStart; }
    int SelLength() const { return state_.selLength; }
    int CurrentTab() const { return state_.currentTab; }

    // ---- design read by the view
    Control* Container() const { return container_; }
    int Page() const { return page_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& CaptionText() const { return caption_; }
    const FontSpec& FontOf() const { return font_; }
    const std::optional<Rgb>& ForeColor() const { return fore_; }
    const std::optional<Rgb>& BackColor() const { return back_; }
    const std::string& ToolTip() const { return tooltip_; }
    const std::string& ImageResource() const { return image_; }
    bool Stretch() const { return stretch_; }
    Align AlignmentOf() const { return align_; }
    bool IsMultiLine() const { return multiLine_; }
    bool HasVScrollBar() const { return vScroll_; }
    bool IsLocked() const { return locked_; }
    bool HasBorder() const { return border_; }
    bool IsCircle() const { return circle_; }
    // The name of the box this line dimensions; empty for outline, hatching and other lines. A
    // leader to a pair of boxes (a hole count and its diameter) names both.
    const std::string& DimensionOf() const;
    const std::vector<std::string>& DimensionsOf() const { return dimensionOf_; }
    bool IsDimensionBox() const { return givesDimension_; }
    // Where a circle shape stands in its container: the centred square its circle fills, twips.
    struct Square {
        int left = 0, top = 0, side = 0;
        friend bool operator==(const Square&, const Square&) = default;
    };
    Square CircleSquare() const;
    int ColumnCount() const { return columns_; }
    int LineWidth() const { return borderWidth_; }
    const std::vector<std::string>& TabCaptions() const { return tabs_; }
    const std::vector<std::string>& ListItems() const { return state_.items; }
    bool Placed() const { return placed_; }
    bool HasClick() const { return click_ != nullptr; }
    bool HasChange() const { return change_ != nullptr; }
    bool HasDblClick() const { return dblClick_ != nullptr; }

    ControlState& State() { return state_; }
    const ControlState& State() const { return state_; }

    // ---- what the user does (the view and the case runner call these)
    void UserType(const std::string& text);  // replaces the text, fires Change when it differs
    void UserClick();                        // button, option button, check box, list entry
    void UserSelect(int index);              // list, drop-down item, tab page
    void UserDblClick();

    // Back to a blank control before the window's design runs again.
    void ResetForLoad();

private:
    friend class Window;
    friend class ControlArrayBase;
    void FireClick();
    void FireChange();

    Window* window_;
    std::string name_;
    ControlKind kind_;

    Control* container_ = nullptr;
    int page_ = -1;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::string caption_;
    FontSpec font_;
    std::optional<Rgb> fore_, back_;
    std::string tooltip_;
    std::string image_;
    bool stretch_ = true;
    Align align_ = Align::Left;
    bool multiLine_ = false, vScroll_ = false, locked_ = false, border_ = false, circle_ = false;
    std::vector<std::string> dimensionOf_;
    bool givesDimension_ = false;
    int columns_ = 0;
    int borderWidth_ = 1;
    std::vector<std::string> tabs_;
    bool placed_ = false;

    ControlState state_;

    // Shared with the event that runs a handler, so that the handler lives on to its end though
    // the window is closed, or loaded anew, under it.
    std::shared_ptr<const std::function<void()>> click_, change_, dblClick_;
    std::vector<Control*> liveResults_;
    bool retired_ = false;  // an element its array has let go of while an action still runs
};

// Typed names for readability in window classes; all share Control's interface.
#define QV_CONTROL_KIND(Type, KindValue)                                           \
    class Type : public Control {                                                  \
    public:                                                                        \
        static constexpr ControlKind kKind = KindValue;                            \
        Type(Window* window, std::string name) : Control(window, std::move(name), KindValue) {} \
    };
QV_CONTROL_KIND(TextBox, ControlKind::TextBox)
QV_CONTROL_KIND(Label, ControlKind::Label)
QV_CONTROL_KIND(CommandButton, ControlKind::CommandButton)
QV_CONTROL_KIND(OptionButton, ControlKind::OptionButton)
QV_CONTROL_KIND(CheckBox, ControlKind::CheckBox)
QV_CONTROL_KIND(ComboBox, ControlKind::ComboBox)
QV_CONTROL_KIND(ListBox, ControlKind::ListBox)
QV_CONTROL_KIND(Frame, ControlKind::Frame)
QV_CONTROL_KIND(Picture, ControlKind::Picture)
QV_CONTROL_KIND(PictureBox, ControlKind::PictureBox)
QV_CONTROL_KIND(Line, ControlKind::Line)
QV_CONTROL_KIND(Shape, ControlKind::Shape)
QV_CONTROL_KIND(TabControl, ControlKind::TabControl)
QV_CONTROL_KIND(OleObject, ControlKind::OleObject)
#undef QV_CONTROL_KIND

// A control array: elements share one name and one handler that receives the index.
// Elements exist from the moment the design names them (`Command1[13].In(...)`).
class ControlArrayBase {
public:
    ControlArrayBase(Window* window, std::string name, ControlKind kind);
    virtual ~ControlArrayBase();
    const std::string& Name() const { return name_; }
    Control& Element(int index);
    Control* Find(int index) const;
    bool Has(int index) const { return Find(index) != nullptr; }
    // One handler for every element, receiving the element's index.
    void OnClick(std::function<void(int)> handler);
    void OnChange(std::function<void(int)> handler);
    void OnDblClick(std::function<void(int)> handler);
    void ResetForLoad();
    const std::map<int, std::unique_ptr<Control>>& Elements() const { return elements_; }

private:
    using Handler = std::shared_ptr<const std::function<void(int)>>;
    void Bind(int index, Control& element);
    static std::shared_ptr<const std::function<void()>> ForElement(const Handler& handler, int index);
    Window* window_;
    std::string name_;
    ControlKind kind_;
    std::map<int, std::unique_ptr<Control>> elements_;
    Handler click_, change_, dblClick_;
};

template <class T>
class ControlArray : public ControlArrayBase {
public:
    ControlArray(Window* window, std::string name) : ControlArrayBase(window, std::move(name), T::kKind) {}
    Control& operator[](int index) { return Element(index); }
};

}  // namespace qv
