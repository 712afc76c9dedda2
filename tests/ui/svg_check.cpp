// Draws every picture under assets/ with Qt's own SVG renderer, the one the windows use, and fails
// when the renderer complains about a picture or when an element of it lies outside its view box:
// a text or image that does not lie wholly inside, or a shape that lies wholly outside. A shape may
// run across the edge: the view box cuts a profile or a centre line off where the drawing ends.
//
// Qt's renderer reports the bounds of an element only by id, so every drawn element that has no id
// gets a made-up one in memory before the picture is loaded; its bounds (stroke included) are then
// mapped through the transforms of its parents and compared with the view box.
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// How far an element may reach past the view box, in the picture's own units: room for half a
// stroke and the rounding of the stroked outline.
constexpr double kTolerance = 1.0;

// Elements that draw something of their own and whose bounds Qt reports.
const std::set<QString>& DrawnElements() {
    static const std::set<QString> names{"path",    "rect",    "circle", "ellipse", "line", "polyline",
                                         "polygon", "text",    "image",  "use",     "textArea"};
    return names;
}

// Elements whose content is not drawn where it stands (templates, references, metadata).
const std::set<QString>& UndrawnContainers() {
    static const std::set<QString> names{"defs",   "pattern", "marker", "clipPath", "mask",
                                         "symbol", "linearGradient", "radialGradient", "style",
                                         "title",  "desc",    "metadata", "font"};
    return names;
}

struct Drawn {
    QString id;
    bool wholly;  // text and images must lie wholly inside the view box
};

struct Prepared {
    QByteArray svg;             // the picture with an id on every drawn element
    std::vector<Drawn> drawn;   // the drawn elements, in document order
    QString parseError;         // empty when the XML is well formed
};

// Gives every drawn element lacking an id a generated one, by inserting the attribute into the
// start tag in the text itself, so that nothing else of the picture changes.
Prepared GiveIds(const QByteArray& original) {
    Prepared out;
    const QString text = QString::fromUtf8(original);
    QXmlStreamReader reader(text);
    struct Insertion {
        qsizetype at;
        QString attribute;
    };
    std::vector<Insertion> insertions;
    int undrawnDepth = 0;
    int generated = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            if (undrawnDepth > 0 || UndrawnContainers().count(name)) {
                ++undrawnDepth;
                continue;
            }
            if (!DrawnElements().count(name)) continue;
            const bool wholly = name == "text" || name == "textArea" || name == "image";
            const QString id = reader.attributes().value("id").toString();
            if (!id.isEmpty()) {
                out.drawn.push_back({id, wholly});
                continue;
            }
            // The reader stands just past the start tag: "...>" or "... />".
            qsizetype end = reader.characterOffset() - 1;
            while (end > 0 && text[end] != u'>') --end;
            if (end > 0 && text[end - 1] == u'/') --end;
            const QString made = QStringLiteral("qv_check_%1").arg(++generated);
            insertions.push_back({end, QStringLiteral(" id=\"%1\"").arg(made)});
            out.drawn.push_back({made, wholly});
        } else if (token == QXmlStreamReader::EndElement) {
            if (undrawnDepth > 0) --undrawnDepth;
        }
    }
    if (reader.hasError()) {
        out.parseError = reader.errorString();
        return out;
    }
    QString withIds = text;
    for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) withIds.insert(it->at, it->attribute);
    out.svg = withIds.toUtf8();
    return out;
}

// Everything Qt prints while a picture is loaded and drawn.
std::vector<std::string>* g_messages = nullptr;

void CollectMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (g_messages && type != QtDebugMsg && type != QtInfoMsg) g_messages->push_back(message.toStdString());
}

std::string Describe(const QRectF& r) {
    return "(" + QString::number(r.left()).toStdString() + ", " + QString::number(r.top()).toStdString() +
           ") - (" + QString::number(r.right()).toStdString() + ", " +
           QString::number(r.bottom()).toStdString() + ")";
}

// The faults found in one picture; empty when it is sound.
std::vector<std::string> CheckSvg(const QByteArray& svg) {
    std::vector<std::string> faults;
    const Prepared prepared = GiveIds(svg);
    if (!prepared.parseError.isEmpty()) {
        faults.push_back("not well-formed XML: " + prepared.parseError.toStdString());
        return faults;
    }

    std::vector<std::string> messages;
    g_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
    {
        QSvgRenderer renderer(prepared.svg);
        if (!renderer.isValid()) {
            faults.push_back("Qt's renderer does not accept the picture");
        } else {
            QImage image(renderer.defaultSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();

            const QRectF box = renderer.viewBoxF();
            const QRectF allowed = box.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance);
            for (const Drawn& d : prepared.drawn) {
                const QRectF bounds =
                    renderer.transformForElement(d.id).mapRect(renderer.boundsOnElement(d.id));
                if (bounds.isNull()) continue;
                const bool outside = d.wholly ? !allowed.contains(bounds) : !allowed.intersects(bounds);
                if (outside) {
                    faults.push_back("element " + d.id.toStdString() + " at " + Describe(bounds) +
                                     (d.wholly ? " does not lie wholly inside" : " lies wholly outside") +
                                     " the view box " + Describe(box));
                }
            }
        }
    }
    qInstallMessageHandler(previous);
    g_messages = nullptr;
    for (const std::string& m : messages) faults.push_back("renderer warning: " + m);
    return faults;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += "  " + l + "\n";
    return all;
}

TEST(SvgCheck, EveryAssetDrawsCompletelyInsideItsViewBox) {
    QDirIterator it(QStringLiteral(QV_ASSETS_DIR), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    int checked = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const auto faults = CheckSvg(file.readAll());
        ++checked;
        EXPECT_TRUE(faults.empty()) << path.toStdString() << ":\n" << Join(faults);
    }
    EXPECT_GT(checked, 0) << "no pictures found under " << QV_ASSETS_DIR;
}

TEST(SvgCheck, SoundPictureWithTransformsAndLinesAcrossTheEdgePasses) {
    const QByteArray svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <g transform="translate(50 0)">
    <rect x="10" y="10" width="30" height="30" fill="none" stroke="#000" stroke-width="1"/>
    <text x="0" y="30" font-family="serif" font-size="12">ab</text>
  </g>
  <line x1="0.5" y1="25" x2="99.5" y2="25" stroke="#000"/>
  <line x1="-20" y1="45" x2="120" y2="45" stroke="#000" stroke-dasharray="10,3,2,3"/>
</svg>)svg";
    EXPECT_TRUE(CheckSvg(svg).empty()) << Join(CheckSvg(svg));
}

TEST(SvgCheck, PatternFillFails) {
    const QByteArray svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <defs>
    <pattern id="h" width="6" height="6" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">
      <line x1="0" y1="0" x2="0" y2="6" stroke="#000" stroke-width="1"/>
    </pattern>
  </defs>
  <circle cx="50" cy="50" r="25" fill="url(#h)" stroke="#000"/>
</svg>)svg";
    EXPECT_FALSE(CheckSvg(svg).empty());
}

TEST(SvgCheck, ElementsOutsideTheViewBoxFail) {
    struct Case {
        const char* what;
        QByteArray body;
    };
    const std::vector<Case> cases{
        {"text past the right edge", R"svg(<text x="816" y="40" font-family="serif" font-size="20">D、d</text>)svg"},
        {"text above the top", R"svg(<text x="10" y="-5" font-family="serif" font-size="20">h</text>)svg"},
        {"text moved out by its group",
         R"svg(<g transform="translate(790 0)"><text x="50" y="40" font-family="serif" font-size="20">x</text></g>)svg"},
        {"text cut by the bottom", R"svg(<text x="10" y="110" font-family="serif" font-size="20">g</text>)svg"},
        {"line wholly below", R"svg(<line x1="10" y1="110" x2="10" y2="120" stroke="#000"/>)svg"},
        {"circle wholly left", R"svg(<circle cx="-25" cy="50" r="20" fill="#000"/>)svg"},
    };
    for (const Case& c : cases) {
        const QByteArray svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="100" viewBox="0 0 800 100">)svg" +
                               c.body + "</svg>";
        EXPECT_FALSE(CheckSvg(svg).empty()) << c.what;
    }
}

TEST(SvgCheck, ElementsWithTheirOwnIdsAreCheckedToo) {
    const QByteArray svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <text id="label" x="90" y="50" font-family="serif" font-size="12">long label</text>
</svg>)svg";
    const auto faults = CheckSvg(svg);
    ASSERT_EQ(faults.size(), 1u) << Join(faults);
    EXPECT_NE(faults[0].find("label"), std::string::npos);
}

TEST(SvgCheck, MalformedPictureFails) {
    EXPECT_FALSE(CheckSvg(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect></svg>)svg").empty());
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
