#include "board/paintersurface.h"
#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "figure/sectors.h"
#include "figure/units.h"
#include "model/dimensions.h"
#include "model/form1model.h"
#include "texts/language.h"
#include "widgets/uistyle.h"

#include "recordingpacer.h"
#include "testregistry.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// The main window's controls where the design puts them, in twips.
const QRectF controls[] = {
    { 240, 120, 1095, 495 }, // Command1
    { 240, 720, 1095, 495 }, // Command3
    { 2280, 120, 735, 255 }, // Label2
    { 3360, 120, 375, 255 }, // Label1
    { 2280, 480, 1575, 270 }, // HScroll1
    { 4800, 120, 975, 255 }, // Label3
    { 4560, 360, 1575, 390 }, // Command2
    { 7680, 120, 735, 255 }, // Label19
    { 6480, 480, 735, 255 }, // Label21
    { 7200, 480, 1575, 270 }, // HScroll2
    { 8760, 480, 735, 255 }, // Label22
};

// The board at the design's size: the 640 × 480 screen less the caption and the menu bar.
const QSize boardPixels(640, 420);

// A board of the design's size drawn at a zoom, black to begin with. The painter draws into the
// image at once, so the image can be read while it is open.
struct Picture {
    explicit Picture(double zoom)
        : image(boardPixels * zoom, QImage::Format_RGB32)
    {
        image.setDevicePixelRatio(zoom);
        image.fill(Qt::black);
        painter = std::make_unique<QPainter>(&image);
        surface = std::make_unique<PainterSurface>(
            *painter, units::pixelsPerTwip, QRectF(QPointF(0, 0), QSizeF(boardPixels)), Black);
    }
    const QImage& finished()
    {
        surface.reset();
        painter.reset();
        return image;
    }

    QImage image;
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<PainterSurface> surface;
};

// Passes on only the texts.
class TextsOnly : public Surface {
public:
    explicit TextsOnly(Surface& inner)
        : inner(inner)
    {
    }
    void setFillStyle(FillStyle) override { }
    void setFillColour(Colour) override { }
    void pie(double, double, double, Colour, float, float) override { }
    void circle(double, double, double, Colour) override { }
    void segment(double, double, double, double, Colour) override { }
    void text(const TextRect& box, double size, Colour colour, std::string_view utf8) override
    {
        inner.text(box, size, colour, utf8);
    }
    void clear() override { }

private:
    Surface& inner;
};

QRectF twips(const TextRect& box)
{
    return QRectF(box.left, box.top, box.width, box.height);
}

// The device pixels a box covers at a zoom (every pixel it touches).
QRect pixels(const QRectF& twipsBox, double zoom)
{
    const double k = zoom / units::twipsPerPixel;
    return QRectF(twipsBox.topLeft() * k, twipsBox.bottomRight() * k).toAlignedRect();
}

int nonBlackIn(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != 0;
    return count;
}

// What the boxes must keep to on a board showing `figure` (drawn without the dimensions).
void checkBoxes(const std::vector<Dimensions::Text>& texts, const QImage& figure, double zoom, const QString& where)
{
    const QRect board(QPoint(0, 0), boardPixels * zoom);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString name = where + " " + QString::fromUtf8(texts[i].text.data(), qsizetype(texts[i].text.size()));
        const QRectF box = twips(texts[i].box);
        const QRect area = pixels(box, zoom);
        QVERIFY2(board.contains(area), qPrintable(name + " reaches past the board"));
        QVERIFY2(nonBlackIn(figure, area) == 0, qPrintable(name + " covers a sector"));
        for (const QRectF& control : controls)
            QVERIFY2(!box.intersects(control), qPrintable(name + " covers a control"));
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!box.intersects(twips(texts[j].box)), qPrintable(name + " covers another name"));
    }
}

} // namespace

// "寸法を表示(&D)" on the board: the names keep off the figure, the controls and each other, their
// texts stay in their boxes, and taking them off again leaves the board as it was without them.
class DimensionsTest : public QObject {
    Q_OBJECT

private slots:
    void namesKeepClear_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("language");
        for (const int n : { 3, 10, 100, 250 })
            for (const bool simple : { false, true })
                // 2.25: the fit of a 1920 × 1080 screen.
                for (const double zoom : { 1.0, 2.25 })
                    QTest::addRow("N=%d %s z=%g", n, simple ? "simple" : "normal", zoom) << n << simple << zoom << "ja";
        // Each translation's words (and the longer test language's) in its own face.
        for (const char* tag : { "x-long", "en", "zh-Hans", "ko" })
            for (const int n : { 10, 250 })
                for (const double zoom : { 1.0, 2.25 })
                    QTest::addRow("%s N=%d z=%g", tag, n, zoom) << n << false << zoom << tag;
    }

    void namesKeepClear()
    {
        QFETCH(int, count);
        QFETCH(bool, simple);
        QFETCH(double, zoom);
        QFETCH(QString, language);
        QVERIFY(language::choose(language.toStdString()));
        const QFont before = QApplication::font();
        if (language != "ja")
            ui::applyDefaultFont();
        const auto japanese = qScopeGuard([&] {
            language::choose(language::japanese);
            QApplication::setFont(before);
        });

        FigureSettings plainSettings, namedSettings;
        plainSettings.assignStartValues();
        namedSettings.assignStartValues();
        Picture plain(zoom), named(zoom);
        Form1Model without(plainSettings, *plain.surface), with(namedSettings, *named.surface);
        RecordingPacer pacer;
        for (Form1Model* model : { &without, &with }) {
            model->created();
            model->sectorCountChanged(count);
            if (simple)
                model->toggleMoveMode();
        }
        with.toggleDimensions();
        for (const bool circleToo : { false, true }) {
            for (Form1Model* model : { &without, &with }) {
                if (circleToo) {
                    model->originalCircle();
                } else {
                    QVERIFY(model->beginMove());
                    model->runMove(pacer);
                    model->moveShown();
                }
            }
            const char* scene = circleToo ? "row and circle" : "row";
            const Dimensions dimensions = Dimensions::of(with.content().scene, namedSettings);
            QCOMPARE(dimensions.texts.size(), circleToo ? std::size_t(5) : std::size_t(3));
            checkBoxes(dimensions.texts, plain.image, zoom, scene);

            // Each text's ink lies in its box, and there is some; set to fit, it leaves the box's
            // outer columns empty (clipped, it would run into them).
            Picture texts(zoom);
            TextsOnly only(*texts.surface);
            dimensions.draw(only);
            const QImage ink = texts.finished();
            int inBoxes = 0;
            for (const Dimensions::Text& t : dimensions.texts) {
                const int here = nonBlackIn(ink, pixels(twips(t.box), zoom));
                QVERIFY2(here > 20 * zoom * zoom, qPrintable(QString(scene) + ": a text without ink"));
                const QRect area = pixels(twips(t.box), zoom);
                QVERIFY2(nonBlackIn(ink, QRect(area.left(), area.top(), 1, area.height()))
                            + nonBlackIn(ink, QRect(area.right(), area.top(), 1, area.height()))
                        == 0,
                    qPrintable(QString(scene) + ": a text wider than its box"));
                inBoxes += here;
            }
            QCOMPARE(nonBlackIn(ink, ink.rect()), inBoxes);

            // Off again: pixel for pixel the board that never had them; on again for the next scene.
            QVERIFY(named.image != plain.image);
            with.toggleDimensions();
            QCOMPARE(named.image, plain.image);
            with.toggleDimensions();
        }
    }

    // At every count the names keep off the finished row and the circle beside it; the row is
    // drawn where both moves leave it.
    void namesKeepClearAtEveryCount()
    {
        for (int n = 3; n <= 250; ++n) {
            FigureSettings s;
            s.assignStartValues();
            s.setSectorCount(std::int16_t(n));
            s.SetColors();
            for (const BoardScene scene :
                { BoardScene::DividedCircle, BoardScene::Rearranged, BoardScene::RearrangedAndCircle }) {
                Picture figure(1);
                Sectors sectors(*figure.surface, s);
                const int h = upperHalfCount(s.SectorCount());
                if (scene != BoardScene::DividedCircle) {
                    for (int i = 0; i < h; ++i)
                        sectors.DrawPlacedSector(UpSectorX(s, i), s.CenterY, upDirection(s), s.UpperFill, s.UpperLine);
                    for (int i = h; i < n; ++i)
                        sectors.DrawPlacedSector(
                            DownSectorX(s, i), s.CenterY - lift(s), downDirection(s), s.LowerFill, s.LowerLine);
                }
                if (scene != BoardScene::Rearranged)
                    DrawDividedCircle(*figure.surface, s);
                checkBoxes(Dimensions::of(scene, s).texts, figure.finished(), 1, QString("N=%1").arg(n));
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
};

SANSU_TEST(DimensionsTest)
#include "tst_dimensions.moc"
