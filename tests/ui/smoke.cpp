// Opens every window of the program offscreen, draws each (every page of its tab controls) and
// writes it as a PNG into the folder given; fails when a window cannot be built or drawn.
//
// On every page it also checks the captions of labels, buttons, option buttons, check boxes and
// frames as the Qt view draws them: each must fit inside its control (wrapped where the control
// wraps, in the control's own font), must not run past the container that holds it, and must not
// be covered by a control drawn above it. Every finding is printed with the room it lacks in twips;
// the test fails on any finding that the accepted-cases file (second argument) does not list.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/application.h"
#include "forms/window.h"
#include "qt/qt_view.h"

namespace {

constexpr int kTwipsPerPixel = 15;

std::string FileName(const std::string& className, const std::string& tabs, int page) {
    std::string name = className;
    if (page >= 0) name += "-" + tabs + "-" + std::to_string(page);
    return name + ".png";
}

bool Shoot(qv::Window& window, const QDir& folder, const std::string& tabs = "", int page = -1) {
    QWidget* widget = qv::TopWidgetOf(window);
    if (!widget) return false;
    QApplication::processEvents();
    QPixmap shot = widget->grab();
    if (shot.isNull() || shot.width() < 50 || shot.height() < 50) return false;
    return shot.save(folder.filePath(QString::fromStdString(FileName(window.ClassName(), tabs, page))));
}

// ---------------------------------------------------------------------------- the caption check

struct CaptionFinding {
    std::string window, control, caption;
    std::string problem;  // "fit": larger than its control; "clipped": runs past its container;
                          // "covered": a control drawn above hides part of it
    std::string by;       // the covering control or the clipping container
    int acrossTwips = 0, downTwips = 0;

    std::string Key() const { return window + " " + control + " " + problem; }
    std::string Text() const {
        std::string text = window + " " + control + " \"" + caption + "\": ";
        if (problem == "fit") text += "does not fit its box";
        if (problem == "clipped") text += "runs past its container " + by;
        if (problem == "covered") text += "covered by " + by;
        return text + ", missing " + std::to_string(acrossTwips) + " twips across, " + std::to_string(downTwips) +
               " twips down";
    }
};

qv::Control* ControlOf(const qv::Window& window, const QWidget* widget) {
    if (!widget || widget->objectName().isEmpty()) return nullptr;
    return window.FindControl(widget->objectName().toStdString());
}

bool HasCaption(const qv::Control& c) {
    switch (c.Kind()) {
    case qv::ControlKind::Label:
    case qv::ControlKind::CommandButton:
    case qv::ControlKind::OptionButton:
    case qv::ControlKind::CheckBox:
    case qv::ControlKind::Frame:
        return true;
    default:
        return false;
    }
}

// The shown caption: a label's text may have been written by code.
QString CaptionOf(const qv::Control& c) {
    return QString::fromStdString(c.Kind() == qv::ControlKind::Label ? c.State().text : c.CaptionText());
}

// Where the caption's text may stand and where its ink falls, both in the widget's own pixels,
// measured the way the Qt view draws each kind: the text is drawn with the control's font, wrap
// and alignment into the control's room on an unbounded canvas, and the pixels it colours are
// what must lie inside the room (a line's empty descent running past the box cuts nothing off).
struct CaptionLayout {
    QRect room;  // the area the control gives its text
    QRect ink;   // the pixels the text colours, wherever they fall (empty for no caption)
};

QRect InkOf(QWidget* w, const QRect& room, int flags, const QString& text) {
    QFontMetrics fm = w->fontMetrics();
    QRect laidOut = fm.boundingRect(room, flags, text).united(room);
    QRect canvas = laidOut.adjusted(-fm.height(), -fm.height(), fm.height(), fm.height());
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(w->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(w->logicalDpiY() / 0.0254));
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(w->font());
        p.setPen(Qt::black);
        p.translate(-canvas.topLeft());
        p.drawText(room, flags | Qt::TextDontClip, text);  // unclipped: what would fall outside
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 128) continue;  // a pixel less than half inked is edge shading
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(canvas.topLeft());
}

CaptionLayout LayOutCaption(const qv::Control& c, QWidget* w) {
    QString caption = CaptionOf(c);
    QFontMetrics fm = w->fontMetrics();
    CaptionLayout layout;
    switch (c.Kind()) {
    case qv::ControlKind::Label: {
        // A word-wrapping label: its contents, less the indent a bordered label keeps on the side
        // and the top its text is aligned to.
        auto* label = static_cast<QLabel*>(w);
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
        Qt::Alignment align = label->alignment();
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0) indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        if (indent > 0) {
            if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight) room.setRight(room.right() - indent);
            if (align & Qt::AlignTop) room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
        }
        layout.room = room;
        layout.ink = InkOf(w, room, static_cast<int>(align) | (label->wordWrap() ? Qt::TextWordWrap : 0), caption);
        break;
    }
    case qv::ControlKind::CommandButton:
        layout.room = w->rect().adjusted(3, 2, -3, -2);
        layout.ink = InkOf(w, layout.room, Qt::AlignCenter | Qt::TextWordWrap, caption);
        break;
    case qv::ControlKind::OptionButton:
    case qv::ControlKind::CheckBox: {
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = caption;
        bool radio = c.Kind() == qv::ControlKind::OptionButton;
        layout.room = w->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                 &option, w);
        layout.ink = InkOf(w, layout.room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, caption);
        if (radio) {
            // An option button wraps a caption wider than the room right of its indicator.
            QRect indicator = w->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, w);
            QRect wrapRoom = w->rect().adjusted(indicator.right() + 4, 0, 0, 0);
            if (fm.horizontalAdvance(caption) > wrapRoom.width()) {
                layout.room = wrapRoom;
                layout.ink = InkOf(w, wrapRoom, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
            }
        }
        break;
    }
    case qv::ControlKind::Frame:
        // Set into the top edge, 8 pixels in, one line high; the frame's whole box is its room.
        layout.room = w->rect();
        layout.ink = InkOf(w, QRect(8, 0, std::max(1, w->width() - 8), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                           caption);
        break;
    default:
        break;
    }
    return layout;
}

// What a control paints, in its parent's pixels: the area that hides what lies below it.
QPainterPath DrawnArea(const qv::Window& window, QWidget* w) {
    QPainterPath area;
    qv::Control* c = ControlOf(window, w);
    QRect box = w->geometry();
    if (!c) {
        if (qobject_cast<QTabBar*>(w)) area.addRect(box);
        return area;
    }
    auto outline = [&area](const QRectF& rect, int width) {
        QPainterPath edge;
        edge.addRect(rect);
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        area = area.united(stroker.createStroke(edge));
    };
    switch (c->Kind()) {
    case qv::ControlKind::Label:
    case qv::ControlKind::OptionButton:
    case qv::ControlKind::CheckBox:
        if (w->autoFillBackground() || c->HasBorder()) {
            area.addRect(box);
        } else {
            // A transparent control hides only what its caption (and indicator) overprints.
            QRect text = LayOutCaption(*c, w).ink.intersected(w->rect());
            if (!text.isEmpty()) area.addRect(text.translated(box.topLeft()));
            if (c->Kind() != qv::ControlKind::Label) {
                QStyleOptionButton option;
                option.initFrom(w);
                bool radio = c->Kind() == qv::ControlKind::OptionButton;
                QRect mark = w->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, w);
                area.addRect(mark.translated(box.topLeft()));
            }
        }
        break;
    case qv::ControlKind::Frame: {
        if (c->BackColor()) {
            area.addRect(box);
            break;
        }
        outline(QRectF(box).adjusted(1, w->fontMetrics().height() / 2.0 + 1, -1, -1), 2);
        QRect text = LayOutCaption(*c, w).ink.intersected(w->rect());
        if (!text.isEmpty()) area.addRect(text.translated(box.topLeft()));
        // What the frame holds is drawn above everything beneath the frame, within the frame.
        QPainterPath inside;
        for (QObject* child : w->children())
            if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isHidden())
                inside = inside.united(DrawnArea(window, cw));
        QPainterPath clip;
        clip.addRect(QRectF(0, 0, box.width(), box.height()));
        area = area.united(inside.intersected(clip).translated(box.topLeft()));
        break;
    }
    case qv::ControlKind::Line: {
        // A line keeps its two ends (x1, y1, x2, y2) where a box keeps left, top, width, height.
        QPainterPath segment;
        segment.moveTo(QPointF(c->Left(), c->Top()) / kTwipsPerPixel);
        segment.lineTo(QPointF(c->Width(), c->Height()) / kTwipsPerPixel);
        QPainterPathStroker stroker;
        stroker.setWidth(c->LineWidth());
        area = stroker.createStroke(segment);
        break;
    }
    case qv::ControlKind::Shape:
        if (c->IsCircle()) {
            qv::Control::Square square = c->CircleSquare();
            double px = kTwipsPerPixel;
            QRectF circle(square.left / px, square.top / px, square.side / px, square.side / px);
            QPainterPath round;
            round.addEllipse(circle);
            if (c->BackColor()) {
                area = round;
            } else {
                QPainterPathStroker stroker;
                stroker.setWidth(c->LineWidth());
                area = stroker.createStroke(round);
            }
        } else if (c->BackColor()) {
            area.addRect(box);
        } else {
            outline(QRectF(box).adjusted(0.5, 0.5, -1.5, -1.5), c->LineWidth());
        }
        break;
    default:
        area.addRect(box);
        break;
    }
    return area;
}

int Twips(double pixels) { return static_cast<int>(pixels + 0.5) * kTwipsPerPixel; }

// Checks the captions of every control visible now; findings go into `found` once each.
void CheckCaptions(const qv::Window& window, std::map<std::string, CaptionFinding>& found) {
    QWidget* top = qv::TopWidgetOf(window);
    if (!top) return;
    auto note = [&found](CaptionFinding finding) { found.emplace(finding.Key(), std::move(finding)); };
    for (qv::Control* c : window.Placed()) {
        if (!HasCaption(*c) || CaptionOf(*c).isEmpty()) continue;
        QWidget* w = top->findChild<QWidget*>(QString::fromStdString(c->Name()));
        if (!w || !w->isVisibleTo(top)) continue;
        CaptionLayout layout = LayOutCaption(*c, w);
        CaptionFinding base{window.ClassName(), c->Name(), CaptionOf(*c).toStdString(), "", ""};

        QRect room = layout.room, ink = layout.ink;
        if (ink.isEmpty()) continue;
        int across = std::max(0, room.left() - ink.left()) + std::max(0, ink.right() - room.right());
        int down = std::max(0, room.top() - ink.top()) + std::max(0, ink.bottom() - room.bottom());
        if (across > 0 || down > 0) {
            CaptionFinding f = base;
            f.problem = "fit";
            f.acrossTwips = Twips(across);
            f.downTwips = Twips(down);
            note(f);
        }

        // The text as drawn: clipped by the control, then by each container that holds it.
        QRectF shown = QRectF(ink.intersected(w->rect())).translated(w->mapTo(top, QPoint(0, 0)));
        for (QWidget* holder = w->parentWidget(); holder && holder != top; holder = holder->parentWidget()) {
            qv::Control* hc = ControlOf(window, holder);
            if (!hc) continue;
            QRectF inside = QRectF(holder->rect()).translated(holder->mapTo(top, QPoint(0, 0)));
            QRectF kept = shown.intersected(inside);
            if (kept != shown) {
                CaptionFinding f = base;
                f.problem = "clipped";
                f.by = hc->Name();
                f.acrossTwips = Twips(shown.width() - kept.width());
                f.downTwips = Twips(shown.height() - kept.height());
                note(f);
                shown = kept;
            }
        }
        if (shown.isEmpty()) continue;

        // Whatever is drawn later: what a frame holds (above the frame's own caption), then the
        // later siblings of the control and of each of its containers.
        QPainterPath text;
        text.addRect(shown);
        auto coveredBy = [&](QWidget* parent, qsizetype from) {
            const QObjectList& siblings = parent->children();
            for (qsizetype i = from; i < siblings.size(); ++i) {
                auto* above = qobject_cast<QWidget*>(siblings[i]);
                if (!above || above->isHidden()) continue;
                QPainterPath drawn = DrawnArea(window, above).translated(QPointF(parent->mapTo(top, QPoint(0, 0))));
                QRectF hidden = drawn.intersected(text).boundingRect();
                if (hidden.width() < 1 || hidden.height() < 1) continue;
                qv::Control* ac = ControlOf(window, above);
                qv::Control* pc = ControlOf(window, parent);
                CaptionFinding f = base;
                f.problem = "covered";
                f.by = ac ? ac->Name() : pc ? pc->Name() + " tabs" : "?";
                f.acrossTwips = Twips(hidden.width());
                f.downTwips = Twips(hidden.height());
                note(f);
            }
        };
        if (c->Kind() == qv::ControlKind::Frame) coveredBy(w, 0);
        for (QWidget* node = w; node && node != top && node->parentWidget(); node = node->parentWidget())
            coveredBy(node->parentWidget(), node->parentWidget()->children().indexOf(node) + 1);
    }
}

// The accepted cases: "<window> <control> <fit|clipped|covered> <reason>" per line; # comments.
std::map<std::string, std::string> ReadAccepted(const QString& path, bool& ok) {
    std::map<std::string, std::string> accepted;
    ok = true;
    if (path.isEmpty()) return accepted;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::cout << "cannot read the accepted captions " << path.toStdString() << "\n";
        ok = false;
        return accepted;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.size() < 4 || !QStringList{"fit", "clipped", "covered"}.contains(words[2])) {
            std::cout << "accepted captions: a line needs window, control, fit|clipped|covered and a reason: "
                      << line.toStdString() << "\n";
            ok = false;
            continue;
        }
        accepted[(words[0] + " " + words[1] + " " + words[2]).toStdString()] = words.mid(3).join(' ').toStdString();
    }
    return accepted;
}

}  // namespace

// ---------------------------------------------------------------------------- a window made to fail

namespace qv {

// Not a window of the program: it proves the check reports a caption too long for its box and one
// covered by a box drawn above it, and stays quiet about one that fits.
class CaptionCheckSample : public Window {
public:
    CaptionCheckSample() : Window("CaptionCheckSample") {}
    Label TooLong{this, "TooLong"};
    Label Fits{this, "Fits"};
    Label Covered{this, "Covered"};
    TextBox Above{this, "Above"};

protected:
    void Design() override {
        Form("caption check", 4000, 2000);
        TooLong.At(120, 120, 600, 255).Caption("一个故意写得太长的标题").FontSize(9);
        Fits.At(120, 600, 1200, 255).Caption("公称直径").FontSize(9);
        Covered.At(120, 1080, 1200, 255).Caption("被覆盖的标题").FontSize(9);
        Above.At(480, 1050, 900, 285).FontSize(9);
    }
};
QV_REGISTER_WINDOW(CaptionCheckSample)

}  // namespace qv

namespace {

bool CheckFindsTheSample() {
    std::map<std::string, CaptionFinding> found;
    qv::Window* sample = qv::OpenWindow("CaptionCheckSample");
    if (sample) CheckCaptions(*sample, found);
    if (sample) qv::CloseWindow(*sample);
    QApplication::processEvents();
    bool ok = found.size() == 2 && found.count("CaptionCheckSample TooLong fit") &&
              found.count("CaptionCheckSample Covered covered") && found.at("CaptionCheckSample Covered covered").by == "Above";
    std::cout << (ok ? "ok     " : "FAILED ") << "the caption check finds a caption too long and one covered\n";
    if (!ok)
        for (const auto& [key, finding] : found) std::cout << "        " << finding.Text() << "\n";
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // A temporary folder of this run's own: the application clears document folders of ended runs
    // in it when it starts.
    QTemporaryDir temporary;
    if (!temporary.isValid()) return 2;
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    // The program's own application: its fonts and style decide whether a caption fits.
    qv::Application app(argc, argv);
    // The pictures go into the build folder unless another folder is named.
    QDir folder(argc > 1 ? argv[1] : QV_SCREENSHOTS_DIR);
    QDir().mkpath(folder.path());
    bool acceptedOk = true;
    std::map<std::string, std::string> accepted = ReadAccepted(argc > 2 ? argv[2] : "", acceptedOk);

    int failed = CheckFindsTheSample() && acceptedOk ? 0 : 1, passed = 0;
    std::map<std::string, CaptionFinding> found;
    for (const std::string& className : qv::RegisteredWindowClasses()) {
        if (className == "CaptionCheckSample") continue;
        qv::Window* window = qv::OpenWindow(className);
        bool ok = window && window->Loaded() && Shoot(*window, folder);
        if (ok) CheckCaptions(*window, found);
        if (ok) {
            for (qv::Control* control : window->Placed()) {
                if (control->Kind() != qv::ControlKind::TabControl) continue;
                for (int page = 0; ok && page < static_cast<int>(control->TabCaptions().size()); ++page) {
                    control->UserSelect(page);
                    ok = Shoot(*window, folder, control->Name(), page);
                    if (ok) CheckCaptions(*window, found);
                }
            }
        }
        if (window) qv::CloseWindow(*window);
        QApplication::processEvents();
        std::cout << (ok ? "ok     " : "FAILED ") << className << "\n";
        ok ? ++passed : ++failed;
    }

    int refused = 0;
    std::set<std::string> used;
    for (const auto& [key, finding] : found) {
        auto it = accepted.find(key);
        if (it != accepted.end()) {
            used.insert(key);
            std::cout << "accepted caption: " << finding.Text() << " (" << it->second << ")\n";
        } else {
            ++refused;
            std::cout << "CAPTION " << finding.Text() << "\n";
        }
    }
    for (const auto& [key, reason] : accepted)
        if (!used.count(key)) std::cout << "note: the accepted caption " << key << " no longer occurs\n";
    std::cout << passed << " passed, " << failed << " failed, " << refused << " captions cut off or covered\n";
    return failed == 0 && refused == 0 && passed > 0 ? 0 : 1;
}
