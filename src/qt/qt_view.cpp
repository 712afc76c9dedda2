#include "qt/qt_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "forms/window.h"
#include "qt/qt_ports.h"

namespace qv {

namespace {

constexpr int kTwipsPerPixel = 15;

int Px(int twips) { return static_cast<int>(twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                                                       : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Whether a window's view still stands. The view closes with its window at once, while its widgets
// go later: a widget's own code may still be running below a handler that ended the window (the
// handler closed it, or an ending signal came while the handler's message was up). Every callback
// from a widget into the view or the window checks this first.
using Standing = std::shared_ptr<const bool>;

QFont ToFont(const FontSpec& design) {
    QFont font(Q(design.face));
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

// Pictures of the windows are compiled-in resources; SVG drawings are rendered at the size shown.
class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, const std::string& resource, bool stretch)
        : QWidget(parent), stretch_(stretch) {
        QString path = ":/" + Q(resource);
        if (path.endsWith(".svg", Qt::CaseInsensitive)) {
            svg_ = std::make_unique<QSvgRenderer>(path);
        } else if (!resource.empty()) {
            image_.load(path);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        if (svg_ && svg_->isValid()) {
            QRectF target = stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(svg_->defaultSize()));
            svg_->render(&p, target);
        } else if (!image_.isNull()) {
            if (stretch_) {
                p.drawImage(rect(), image_);
            } else {
                p.drawImage(QPoint(0, 0), image_);
            }
        }
    }

private:
    bool stretch_;
    std::unique_ptr<QSvgRenderer> svg_;
    QImage image_;
};

// A frame: an etched border with its caption set into the top edge.
class FrameWidget : public QWidget {
public:
    FrameWidget(QWidget* parent, const Control& c) : QWidget(parent), control_(c) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (control_.BackColor()) p.fillRect(rect(), ToColor(*control_.BackColor()));
        QFontMetrics fm(font());
        int top = control_.CaptionText().empty() ? 0 : fm.height() / 2;
        QRect box = rect().adjusted(0, top, -1, -1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(box.adjusted(1, 1, 0, 0));
        if (!control_.CaptionText().empty()) {
            QString caption = Q(control_.CaptionText());
            QRect textRect(6, 0, fm.horizontalAdvance(caption) + 4, fm.height());
            p.fillRect(textRect, control_.BackColor() ? ToColor(*control_.BackColor())
                                                      : parentWidget()->palette().color(QPalette::Window));
            p.setPen(control_.ForeColor() ? ToColor(*control_.ForeColor()) : palette().color(QPalette::WindowText));
            p.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
        }
    }

private:
    const Control& control_;
};

// A line or a rectangle drawn on its container.
class GraphicWidget : public QWidget {
public:
    GraphicWidget(QWidget* parent, const Control& c, QPoint offset) : QWidget(parent), control_(c), offset_(offset) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(control_.ForeColor() ? ToColor(*control_.ForeColor()) : QColor(Qt::black));
        pen.setWidth(control_.LineWidth());
        p.setPen(pen);
        if (control_.Kind() == ControlKind::Line) {
            p.drawLine(QPoint(Px(control_.Left()), Px(control_.Top())) - offset_,
                       QPoint(Px(control_.Width()), Px(control_.Height())) - offset_);
        } else if (control_.IsCircle()) {
            p.setRenderHint(QPainter::Antialiasing);
            if (control_.BackColor()) p.setBrush(ToColor(*control_.BackColor()));
            Control::Square square = control_.CircleSquare();
            double half = control_.LineWidth() / 2.0;
            QRectF circle(square.left / 15.0, square.top / 15.0, square.side / 15.0, square.side / 15.0);
            p.drawEllipse(circle.translated(-QPointF(offset_)).adjusted(half, half, -half, -half));
        } else {
            if (control_.BackColor()) p.setBrush(ToColor(*control_.BackColor()));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    const Control& control_;
    QPoint offset_;
};

// A one-line text box with the thin sunken border of the desktop the windows were made for: a dark
// line above and to the left, a lighter one below and to the right, and the text from the first
// pixel inside the border. Qt's line edit keeps a frame, and a margin of 2 px on either side of the
// text, which together take 6 px of the box's width: enough to cut the last digit of a result that
// fills its box ("-0.0320" in a 9 pt box 645 twips wide).
class BoxWidget : public QLineEdit {
public:
    explicit BoxWidget(QWidget* parent) : QLineEdit(parent) {
        setFrame(false);
        // Negative margins give back the line edit's fixed 2 px, less the 1 px of the border.
        setTextMargins(-1, 0, -1, 0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        // The border darkens what lies under it, so a glyph that reaches the last pixel keeps its ink.
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Darken);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(1, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 1, width() - 1, height() - 1);
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
    }
};

// A multi-line box wraps its lines at word boundaries, and a word too long for a line anywhere in
// it. Finding the word boundaries of one unbroken run of characters takes time that grows with the
// square of its length: a pasted line of a million characters with no place to break it (no blank,
// or only no-break spaces between its words, as text copied from web pages has) would take minutes.
// A run far longer than any line of the box is broken anywhere by either way of wrapping, so while
// the text holds such a run the box simply wraps anywhere, which takes time in proportion to the
// text; once no such run is left it wraps at word boundaries again.
class TextAreaWidget : public QPlainTextEdit {
public:
    explicit TextAreaWidget(QWidget* parent) : QPlainTextEdit(parent) {
        // Told of every change before the document lays out the changed text.
        connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
            bool anywhere = wordWrapMode() == QTextOption::WrapAnywhere;
            // While wrapping at words, only the changed paragraphs can have grown a long run; while
            // wrapping anywhere, a long run may be left in any paragraph.
            QTextBlock block = anywhere ? document()->begin() : document()->findBlock(from);
            QTextBlock end = anywhere ? document()->end() : document()->findBlock(from + added).next();
            bool longRun = false;
            for (; block.isValid() && block != end && !longRun; block = block.next())
                longRun = HasLongRun(block.text());
            if (longRun != anywhere)
                setWordWrapMode(longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        });
    }

private:
    // Longer than a line of any box by many times over, even of the narrowest characters.
    static constexpr qsizetype kLongRun = 1000;

    // Whether a paragraph holds more than kLongRun characters with no place to break the line: only
    // where the text layout itself may break a line counts, so a no-break space (U+00A0, U+202F,
    // U+2007) or a word joiner (U+2060) between the characters breaks nothing. The line-break
    // opportunities of the whole paragraph are found in time proportional to its length.
    static bool HasLongRun(const QString& text) {
        if (text.size() <= kLongRun) return false;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype last = 0;
        for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
            if (at - last > kLongRun) return true;
            last = at;
        }
        return false;
    }
};

// A command button whose caption wraps inside the button, on a coloured face where it has one.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget* parent, const Control& c) : QPushButton(parent), control_(c) {
        if (c.BackColor()) {
            QPalette pal = palette();
            pal.setColor(QPalette::Button, ToColor(*c.BackColor()));
            setPalette(pal);
        }
    }

protected:
    // Enter (main or keypad) presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &p, this);
        p.setPen(control_.ForeColor() ? ToColor(*control_.ForeColor()) : palette().color(QPalette::ButtonText));
        p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, Q(control_.CaptionText()));
    }

private:
    const Control& control_;
};

// An option button whose caption is wider than the button wraps it over several lines, as the
// windows' long option captions do; a caption that fits is drawn as usual.
class OptionWidget : public QRadioButton {
public:
    // Moves through the option's group by the given step and chooses the option reached.
    using Step = std::function<void(int)>;
    OptionWidget(const QString& caption, QWidget* parent, Step step)
        : QRadioButton(caption, parent), step_(std::move(step)) {}

protected:
    // The arrow keys move within the group and choose, as on the desktop the windows were made for.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step_(-1);
            return;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step_(1);
            return;
        default:
            QRadioButton::keyPressEvent(event);
        }
    }
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionButton option;
        initStyleOption(&option);
        QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        QRect textRect = rect().adjusted(indicator.right() + 4, 0, 0, 0);
        if (fontMetrics().horizontalAdvance(text()) <= textRect.width()) {
            QRadioButton::paintEvent(event);
            return;
        }
        QPainter p(this);
        option.text.clear();
        style()->drawControl(QStyle::CE_RadioButton, &option, &p, this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    Step step_;
};

// A list whose keys (the arrows, Page Up and Down, Home, End, a typed letter) move its current row
// tells the window afterwards, so that a window that scrolls can bring that row into sight.
class ListWidget : public QListWidget {
public:
    using Moved = std::function<void(QListWidget*)>;
    ListWidget(QWidget* parent, Moved moved) : QListWidget(parent), moved_(std::move(moved)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        QListWidgetItem* before = currentItem();
        QListWidget::keyPressEvent(event);
        if (currentItem() && currentItem() != before) moved_(this);
    }

private:
    Moved moved_;
};

// The tab control: tabs in one row; every page counts its controls from the control's top-left.
class TabWidget : public QWidget {
public:
    TabWidget(QWidget* parent, Control& c, Standing open) : QWidget(parent), control_(c) {
        bar_ = new QTabBar(this);
        bar_->setExpanding(false);
        bar_->setUsesScrollButtons(false);
        bar_->setDrawBase(false);
        bar_->setFont(font());
        for (const std::string& caption : c.TabCaptions()) bar_->addTab(Q(caption));
        for (std::size_t i = 0; i < c.TabCaptions().size(); ++i) {
            auto* page = new QWidget(this);
            page->setGeometry(0, 0, Px(c.Width()), Px(c.Height()));
            pages_.push_back(page);
        }
        LayOutBar();
        connect(bar_, &QTabBar::currentChanged, this, [this, open = std::move(open)](int index) {
            if (!*open || syncing_ || index < 0) return;
            control_.UserSelect(index);
        });
    }
    // All tabs in one row, sharing the control's width equally.
    void LayOutBar() {
        int count = std::max<int>(1, static_cast<int>(control_.TabCaptions().size()));
        int tabWidth = (width() - 4) / count;
        bar_->setStyleSheet(QString("QTabBar::tab { width: %1px; padding: 4px 0px; border: 1px solid #9a9a9a;"
                                    " border-bottom: none; border-top-left-radius: 3px;"
                                    " border-top-right-radius: 3px; background: #e6e6e6; }"
                                    "QTabBar::tab:selected { background: #f6f6f6; }"
                                    "QTabBar::tab:!selected { margin-top: 2px; }")
                                .arg(tabWidth - 2));
        bar_->move(2, 2);
        bar_->resize(tabWidth * count, bar_->sizeHint().height());
        bar_->raise();
    }
    QWidget* Page(int index) { return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index] : this; }
    void SyncFrom(const Control& c) {
        syncing_ = true;
        bar_->setCurrentIndex(c.CurrentTab());
        for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == c.CurrentTab());
        bar_->raise();
        syncing_ = false;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect panel = rect().adjusted(0, bar_->height() + 1, -1, -1);
        p.fillRect(panel, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(panel.topLeft(), panel.topRight());
        p.drawLine(panel.topLeft(), panel.bottomLeft());
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(panel.bottomLeft(), panel.bottomRight());
        p.drawLine(panel.topRight(), panel.bottomRight());
    }

private:
    Control& control_;
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
    bool syncing_ = false;
};

// A packaged document, shown as its icon; the desktop opens it on double-click.
class OleWidget : public QWidget {
public:
    OleWidget(QWidget* parent, const Control& c) : QWidget(parent), control_(c) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QRect page(width() / 2 - 12, 4, 24, 30);
        p.setBrush(Qt::white);
        p.setPen(QColor(60, 60, 60));
        p.drawRect(page);
        p.setPen(QColor(120, 120, 200));
        for (int y = page.top() + 7; y < page.bottom() - 3; y += 5) p.drawLine(page.left() + 4, y, page.right() - 4, y);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(0, page.bottom() + 2, width(), height() - page.bottom() - 2), Qt::AlignHCenter | Qt::TextWordWrap,
                   Q(control_.CaptionText()));
    }

private:
    const Control& control_;
};

class FormWidget;

// Where the character at a model position (code points, CR LF counted as two) stands in a text
// document (UTF-16 units, a line end counted as one).
int DocumentPosition(const std::string& text, int characters) {
    int position = 0;
    std::size_t i = 0;
    for (int n = 0; n < characters && i < text.size(); ++n) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // the CR of a line end: the LF that follows is the document's one position
        } else {
            position += bytes == 4 ? 2 : 1;
        }
        i += bytes;
    }
    return position;
}

// Forwards clicks and double-clicks of passive widgets (labels, pictures, frames) to the model.
class ClickForwarder : public QObject {
public:
    ClickForwarder(QObject* parent, Control& c, Standing open) : QObject(parent), control_(c), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!*open_) return false;
        if (event->type() == QEvent::MouseButtonRelease && control_.HasClick()) {
            control_.UserClick();
        } else if (event->type() == QEvent::MouseButtonDblClick && control_.HasDblClick()) {
            control_.UserDblClick();
            return true;
        }
        return false;
    }

private:
    Control& control_;
    Standing open_;
};

class QtWindowView;

class FormWidget : public QWidget {
public:
    FormWidget(Window& window) : window_(window) { setAttribute(Qt::WA_DeleteOnClose); }
    void Detach() { attached_ = false; }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (attached_) {
            attached_ = false;
            CloseWindow(window_);
        }
        event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (attached_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && window_.DefaultButton()) {
            window_.PressEnter();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    Window& window_;
    bool attached_ = true;
};

// The view's table of shown windows. It is made when the view is installed, after every window
// class has taken its slot, so it goes before the slots do when the process ends: whatever window
// is still loaded then is unloaded first, while the table it leaves is still there.
// Windows are still loaded here only when the process ends by exit() (Qt itself ends it so when
// the display goes away). Qt's own statics may be gone by then, so the windows are let go without
// touching their widgets, which end with the process.
class ViewTable {
public:
    ~ViewTable() {
        ending = true;
        UnloadEveryWindow();
    }
    QHash<const Window*, QWidget*> widgets;
    bool ending = false;
};

ViewTable& Table() {
    static ViewTable table;
    return table;
}

// Room for a window's client area on the screen it opens on: the available area (without the
// desktop's panels) less the window's frame. On the offscreen platform, which has no real screen
// and draws windows only for pictures, every window keeps its whole size.
QSize RoomOnScreen() {
    if (QGuiApplication::platformName() == "offscreen") return {};
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // The frame of a window already shown, or an allowance for a title bar and borders.
    QSize frame(8, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8);
    for (QWidget* shown : std::as_const(Table().widgets)) {
        QSize extra = shown->frameGeometry().size() - shown->size();
        if (shown->isVisible() && extra.width() > 0 && extra.height() > 0) {
            frame = extra;
            break;
        }
    }
    return screen->availableGeometry().size() - frame;
}

// Scrolls a client area, each way no further than needed, until a place on it is seen whole (its
// top-left corner where it is larger than the area).
void BringIntoSight(QScrollArea* scroll, QRect place) {
    QSize area = scroll->viewport()->size();
    auto fit = [](QScrollBar* bar, int from, int to, int extent) {
        if (to > bar->value() + extent) bar->setValue(to - extent);
        if (from < bar->value()) bar->setValue(from);
    };
    fit(scroll->horizontalScrollBar(), place.left(), place.left() + place.width(), area.width());
    fit(scroll->verticalScrollBar(), place.top(), place.top() + place.height(), area.height());
}

// ... a control of the client area.
void BringIntoSight(QScrollArea* scroll, QWidget* canvas, QWidget* control) {
    BringIntoSight(scroll, QRect(control->mapTo(canvas, QPoint(0, 0)), control->size()));
}

class QtWindowView : public WindowView {
public:
    explicit QtWindowView(Window& window) : window_(window) {
        form_ = new FormWidget(window);
        Table().widgets.insert(&window, form_);
        form_->setWindowTitle(Q(window.Caption()));
        QIcon icon;
        QSvgRenderer iconSvg(":/" + Q(window.Icon()));
        for (int size : {16, 32, 48}) {
            QPixmap pm(size, size);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            iconSvg.render(&p);
            icon.addPixmap(pm);
        }
        form_->setWindowIcon(icon);
        QFont base = ToFont(FontSpec{});
        form_->setFont(base);
        if (window.BackColor()) {
            QPalette pal = form_->palette();
            pal.setColor(QPalette::Window, ToColor(*window.BackColor()));
            form_->setPalette(pal);
            form_->setAutoFillBackground(true);
        }
        QSize client(Px(window.ClientWidth()), Px(window.ClientHeight()));
        canvas_ = form_;
        form_->resize(client);
        QSize room = RoomOnScreen();
        if (room.isValid() && (client.width() > room.width() || client.height() > room.height()))
            FitOnScreen(client, room);
        if (!window.Resizable()) form_->setFixedSize(form_->size());
        for (Control* c : window.Placed()) Build(*c);
        Sync();
    }

    ~QtWindowView() override { Close(); }

    void Show() override {
        form_->show();
        form_->raise();
        form_->activateWindow();
        // A window that scrolls opens at the top-left of its client area, scrolled on only as far as
        // its focused control needs to be seen whole, once the area has settled to its real size.
        if (scroll_)
            QTimer::singleShot(0, scroll_, [scroll = scroll_, canvas = canvas_, form = form_] {
                scroll->horizontalScrollBar()->setValue(0);
                scroll->verticalScrollBar()->setValue(0);
                if (QWidget* focused = form->focusWidget()) BringIntoSight(scroll, canvas, focused);
            });
    }

    void Raise() override {
        if (!form_) return;
        if (form_->isMinimized()) form_->showNormal();
        form_->show();
        form_->raise();
        form_->activateWindow();
    }

    void Close() override {
        *open_ = false;
        if (!form_) return;
        Table().widgets.remove(&window_);
        FormWidget* form = form_;
        form_ = nullptr;
        form->Detach();
        // Once the application or the process is ending nothing of Qt may be touched any more.
        if (!QCoreApplication::instance() || Table().ending) return;
        if (form->isVisible()) form->close();  // deletes itself on close
        else form->deleteLater();
    }

    void Sync() override {
        if (!form_) return;
        for (auto& [control, widget] : widgets_) SyncOne(*control, widget);
        UpdateOptionTabStops();
    }

private:
    // A window larger than the room on the screen opens as large as fits, its client area in a
    // scroll area; the controls keep their places on the client area.
    void FitOnScreen(QSize client, QSize room) {
        auto* scroll = new QScrollArea(form_);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setFocusPolicy(Qt::NoFocus);  // the controls take the focus, the area only follows it
        scroll_ = scroll;
        canvas_ = new QWidget;
        canvas_->setFixedSize(client);
        scroll->setWidget(canvas_);
        auto* layout = new QVBoxLayout(form_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
        int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        bool across = client.width() > room.width();
        bool down = client.height() > room.height() || (across && client.height() + bar > room.height());
        across = across || (down && client.width() + bar > room.width());
        QSize shown(std::min(client.width() + (down ? bar : 0), room.width()),
                    std::min(client.height() + (across ? bar : 0), room.height()));
        form_->resize(shown);
    }

    // Gives a control the focus and, in a shown window that scrolls, brings it into sight, scrolling
    // no further than needed (Tab does so by itself; a window being opened does so once shown).
    void FocusOn(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        if (scroll_ && form_->isVisible()) BringIntoSight(scroll_, canvas_, w);
    }

    // In a shown window that scrolls, brings the current row of a list into sight (the list has
    // scrolled its own rows to it already), scrolling no further than needed.
    void ShowCurrentRow(QListWidget* list) {
        if (!scroll_ || !form_->isVisible() || !list->currentItem()) return;
        QRect row = list->visualItemRect(list->currentItem()).intersected(list->viewport()->rect());
        if (row.isEmpty()) return;
        BringIntoSight(scroll_, QRect(list->viewport()->mapTo(canvas_, row.topLeft()), row.size()));
    }

    // The option buttons of one container are one Tab stop, the checked one (the first where none is).
    void UpdateOptionTabStops() {
        for (auto& [key, group] : optionGroups_) {
            Control* stop = group.front();
            for (Control* option : group)
                if (option->IsChecked()) stop = option;
            for (Control* option : group)
                widgetOf_[option]->setFocusPolicy(option == stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    // The arrow keys on an option button: the next (or previous) option of its group that can take
    // the focus gets it and is chosen, round from the last to the first.
    void StepInGroup(Control& option, int step) {
        auto group = optionGroups_.find({option.Container(), option.Page()});
        if (group == optionGroups_.end()) return;
        const std::vector<Control*>& members = group->second;
        int count = static_cast<int>(members.size());
        int at = static_cast<int>(std::find(members.begin(), members.end(), &option) - members.begin());
        for (int n = 1; n < count; ++n) {
            Control* next = members[((at + step * n) % count + count) % count];
            QWidget* w = widgetOf_[next];
            if (!w->isVisibleTo(form_) || !w->isEnabled()) continue;
            FocusOn(w);
            next->UserClick();
            return;
        }
    }

    QWidget* ParentFor(const Control& c) {
        Control* container = c.Container();
        if (!container) return canvas_;
        auto it = widgetOf_.find(container);
        if (it == widgetOf_.end()) return canvas_;
        if (container->Kind() == ControlKind::TabControl) return static_cast<TabWidget*>(it->second)->Page(c.Page());
        return it->second;
    }

    void Build(Control& c) {
        QWidget* parent = ParentFor(c);
        QWidget* w = nullptr;
        QRect geometry(Px(c.Left()), Px(c.Top()), Px(c.Width()), Px(c.Height()));
        switch (c.Kind()) {
        case ControlKind::TextBox:
            if (c.IsMultiLine()) {
                auto* edit = new TextAreaWidget(parent);
                edit->setVerticalScrollBarPolicy(c.HasVScrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
                edit->setReadOnly(c.IsLocked());
                QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, open = OpenFlag(), &c, edit] {
                    if (!*open || syncing_) return;
                    c.UserType(edit->toPlainText().replace("\n", "\r\n").toStdString());
                });
                w = edit;
            } else {
                auto* edit = new BoxWidget(parent);
                edit->setReadOnly(c.IsLocked());
                if (c.AlignmentOf() == Align::Right) edit->setAlignment(Qt::AlignRight);
                if (c.AlignmentOf() == Align::Center) edit->setAlignment(Qt::AlignHCenter);
                QObject::connect(edit, &QLineEdit::textEdited, edit, [open = OpenFlag(), &c](const QString& text) {
                    if (*open) c.UserType(text.toStdString());
                });
                w = edit;
            }
            break;
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setWordWrap(true);
            label->setAlignment((c.AlignmentOf() == Align::Center   ? Qt::AlignHCenter
                                 : c.AlignmentOf() == Align::Right ? Qt::AlignRight
                                                                    : Qt::AlignLeft) |
                                Qt::AlignTop);
            if (c.HasBorder()) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            w = label;
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = new ButtonWidget(parent, c);
            QObject::connect(button, &QPushButton::clicked, button, [open = OpenFlag(), &c] {
                if (*open) c.UserClick();
            });
            w = button;
            break;
        }
        case ControlKind::OptionButton: {
            auto* radio = new OptionWidget(Q(c.CaptionText()), parent, [this, open = OpenFlag(), &c](int step) {
                if (*open) StepInGroup(c, step);
            });
            radio->setAutoExclusive(false);
            optionGroups_[{c.Container(), c.Page()}].push_back(&c);
            QObject::connect(radio, &QRadioButton::clicked, radio, [open = OpenFlag(), &c] {
                if (*open) c.UserClick();
            });
            w = radio;
            break;
        }
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(Q(c.CaptionText()), parent);
            QObject::connect(check, &QCheckBox::clicked, check, [open = OpenFlag(), &c] {
                if (*open) c.UserClick();
            });
            w = check;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->setMaxVisibleItems(12);
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [open = OpenFlag(), &c](const QString& text) {
                if (*open) c.UserType(text.toStdString());
            });
            QObject::connect(combo, &QComboBox::activated, combo, [open = OpenFlag(), &c](int index) {
                if (*open) c.UserSelect(index);
            });
            w = combo;
            break;
        }
        case ControlKind::ListBox: {
            // The list's keys tell of the moved row after the window's Click handler has run, which
            // may have ended the window.
            auto* list = new ListWidget(parent, [this, open = OpenFlag()](QListWidget* moved) {
                if (*open) ShowCurrentRow(moved);
            });
            if (c.ColumnCount() > 0) {
                // Entries flow down, then into the next column, as a multi-column list does.
                list->setFlow(QListView::TopToBottom);
                list->setWrapping(true);
                list->setResizeMode(QListView::Adjust);
            }
            // A choice by keyboard arrives as a change of the selection; a choice by mouse as a click
            // (so that choosing the same entry again still counts). Focus alone chooses nothing.
            QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, open = OpenFlag(), &c, list] {
                if (!*open || syncing_ || QApplication::mouseButtons() != Qt::NoButton) return;
                QList<QListWidgetItem*> chosen = list->selectedItems();
                if (!chosen.isEmpty()) c.UserSelect(list->row(chosen.first()));
            });
            QObject::connect(list, &QListWidget::itemClicked, list, [open = OpenFlag(), &c, list](QListWidgetItem* item) {
                if (*open) c.UserSelect(list->row(item));
            });
            w = list;
            break;
        }
        case ControlKind::Frame:
            w = new FrameWidget(parent, c);
            break;
        case ControlKind::Picture:
        case ControlKind::PictureBox:
            w = new PictureWidget(parent, c.ImageResource(), c.Stretch());
            if (c.BackColor()) {
                w->setAutoFillBackground(true);
                QPalette pal = w->palette();
                pal.setColor(QPalette::Window, ToColor(*c.BackColor()));
                w->setPalette(pal);
            }
            break;
        case ControlKind::Line: {
            int pad = c.LineWidth() + 1;
            QRect box = QRect(QPoint(Px(std::min(c.Left(), c.Width())), Px(std::min(c.Top(), c.Height()))),
                              QPoint(Px(std::max(c.Left(), c.Width())), Px(std::max(c.Top(), c.Height()))))
                            .adjusted(-pad, -pad, pad, pad);
            w = new GraphicWidget(parent, c, box.topLeft());
            geometry = box;
            break;
        }
        case ControlKind::Shape:
            w = new GraphicWidget(parent, c, QPoint(Px(c.Left()), Px(c.Top())));
            break;
        case ControlKind::TabControl:
            w = new TabWidget(parent, c, OpenFlag());
            break;
        case ControlKind::OleObject:
            w = new OleWidget(parent, c);
            break;
        }
        w->setObjectName(Q(c.Name()));  // the designer name, by which tests find a control's widget
        w->setGeometry(geometry);
        w->setFont(ToFont(c.FontOf()));
        if (c.Kind() == ControlKind::TabControl) {
            QFont tabFont = ToFont(c.FontOf());
            for (QObject* child : w->children())
                if (auto* bar = qobject_cast<QTabBar*>(child)) {
                    bar->setFont(tabFont);
                    static_cast<TabWidget*>(w)->LayOutBar();
                }
        }
        QPalette pal = w->palette();
        if (c.ForeColor() && c.Kind() != ControlKind::Frame) {  // a frame's colour is its caption's alone
            pal.setColor(QPalette::WindowText, ToColor(*c.ForeColor()));
            pal.setColor(QPalette::Text, ToColor(*c.ForeColor()));
            pal.setColor(QPalette::ButtonText, ToColor(*c.ForeColor()));
        }
        if (c.BackColor() && c.Kind() != ControlKind::CommandButton && c.Kind() != ControlKind::Frame) {
            pal.setColor(QPalette::Window, ToColor(*c.BackColor()));
            pal.setColor(QPalette::Base, ToColor(*c.BackColor()));
            if (c.Kind() == ControlKind::Label || c.Kind() == ControlKind::OptionButton ||
                c.Kind() == ControlKind::CheckBox)
                w->setAutoFillBackground(true);
        }
        w->setPalette(pal);
        if (!c.ToolTip().empty()) w->setToolTip(Q(c.ToolTip()));
        if (c.Kind() == ControlKind::Label || c.Kind() == ControlKind::Picture || c.Kind() == ControlKind::PictureBox ||
            c.Kind() == ControlKind::Frame || c.Kind() == ControlKind::OleObject)
            w->installEventFilter(new ClickForwarder(w, c, OpenFlag()));
        w->show();
        widgets_.emplace_back(&c, w);
        widgetOf_[&c] = w;
    }

    void SyncOne(Control& c, QWidget* w) {
        syncing_ = true;
        const ControlState& s = c.State();
        bool focusNow = window_.FocusRequests() != appliedFocusRequests_ && window_.FocusedControl() == &c;
        switch (c.Kind()) {
        case ControlKind::TextBox:
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                if (edit->text() != Q(s.text)) {
                    edit->setText(Q(s.text));
                    // A result longer than its box shows its first digits, not its tail.
                    if (!edit->hasFocus()) edit->setCursorPosition(0);
                }
            } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
                // The model keeps a multi-line text with CR LF line ends, as typed text is stored.
                QString shown = Q(s.text).replace("\r\n", "\n");
                if (multi->toPlainText() != shown) multi->setPlainText(shown);
                std::pair<int, int> selection{s.selStart, s.selLength};
                auto last = lastSelection_.find(&c);
                if (focusNow || last == lastSelection_.end() || last->second != selection) {
                    lastSelection_[&c] = selection;
                    int length = static_cast<int>(multi->document()->characterCount()) - 1;
                    int start = std::min(DocumentPosition(s.text, s.selStart), length);
                    int end = std::min(DocumentPosition(s.text, s.selStart + s.selLength), length);
                    QTextCursor cursor = multi->textCursor();
                    cursor.setPosition(start);
                    cursor.setPosition(end, QTextCursor::KeepAnchor);
                    multi->setTextCursor(cursor);
                    multi->ensureCursorVisible();
                }
            }
            break;
        case ControlKind::Label:
            static_cast<QLabel*>(w)->setText(Q(s.text));
            break;
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
            static_cast<QAbstractButton*>(w)->setChecked(s.checked);
            break;
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(w);
            QStringList items;
            for (const std::string& item : s.items) items << Q(item);
            QStringList current;
            for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
            if (items != current) {
                combo->clear();
                combo->addItems(items);
            }
            if (combo->currentIndex() != s.listIndex) combo->setCurrentIndex(s.listIndex);
            if (combo->currentText() != Q(s.text)) combo->setEditText(Q(s.text));
            break;
        }
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(w);
            QStringList items;
            for (const std::string& item : s.items) items << Q(item);
            bool same = list->count() == items.size();
            for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == items[i];
            if (!same) {
                list->clear();
                list->addItems(items);
            }
            if (s.listIndex < 0) {
                list->clearSelection();
            } else if (list->currentRow() != s.listIndex || !list->item(s.listIndex)->isSelected()) {
                list->setCurrentRow(s.listIndex);
            }
            break;
        }
        case ControlKind::TabControl:
            static_cast<TabWidget*>(w)->SyncFrom(c);
            break;
        default:
            break;
        }
        if (focusNow) {
            appliedFocusRequests_ = window_.FocusRequests();
            FocusOn(w);
        }
        syncing_ = false;
    }

    Standing OpenFlag() const { return open_; }

    Window& window_;
    std::shared_ptr<bool> open_ = std::make_shared<bool>(true);  // until the window closes
    FormWidget* form_ = nullptr;
    QWidget* canvas_ = nullptr;  // the client area: the form, or the widget inside its scroll area
    QScrollArea* scroll_ = nullptr;  // where the window scrolls
    std::map<std::pair<const Control*, int>, std::vector<Control*>> optionGroups_;  // by container and page
    std::vector<std::pair<Control*, QWidget*>> widgets_;
    std::map<const Control*, QWidget*> widgetOf_;
    bool syncing_ = false;
    std::map<const Control*, std::pair<int, int>> lastSelection_;
    int appliedFocusRequests_ = 0;
};

}  // namespace

QWidget* TopWidgetOf(const Window& window) { return Table().widgets.value(&window, nullptr); }

void UnloadEveryWindow() {
    for (Window* window : LoadedWindows()) CloseWindow(*window);
}

void InstallQtView() {
    Table();  // made now, so that it goes before the windows' slots
    SetViewFactory([](Window& window) { return std::make_unique<QtWindowView>(window); });
    InstallQtPorts();
}

}  // namespace qv
