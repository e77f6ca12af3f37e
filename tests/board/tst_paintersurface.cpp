#include "board/board.h"
#include "board/paintersurface.h"
#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "figure/sectors.h"
#include "figure/units.h"

#include "erasepies.h"
#include "testregistry.h"

#include <QPainter>
#include <QSet>
#include <QTest>

#include <cmath>

namespace {

FigureSettings settingsFor(int n)
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(std::int16_t(n));
    s.SetColors();
    return s;
}

// A point well inside sector i of the circle, in twips.
QPointF insideSector(const FigureSettings& s, int i)
{
    const double a = (i + 0.5) * s.SectorAngle();
    return { s.CenterX + 0.6 * s.Radius * std::cos(a), s.CenterY - 0.6 * s.Radius * std::sin(a) };
}

bool allBlack(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}

} // namespace

class PainterSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void sectorsCarryTheirFill_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("N=3 odd") << 3;
        QTest::newRow("N=4 even") << 4;
        QTest::newRow("N=10") << 10;
    }

    void sectorsCarryTheirFill()
    {
        QFETCH(int, n);
        Board board;
        board.resize(800, 500);
        const FigureSettings s = settingsFor(n);
        board.clear();
        DrawDividedCircle(board, s);
        const int h = upperHalfCount(s.SectorCount());
        for (int i = 0; i < n; ++i) {
            const QPointF p = insideSector(s, i);
            QCOMPARE(board.colourAt(p.x(), p.y()), i < h ? Colour(Red) : Colour(LightBlue));
        }
        // Outside the circle the board stays black.
        QCOMPARE(board.colourAt(s.CenterX + s.Radius + 100, s.CenterY), Colour(Black));
    }

    void hundredSectorsShowOutlinesOnly()
    {
        Board board;
        board.resize(800, 500);
        const FigureSettings s = settingsFor(100);
        board.clear();
        DrawDividedCircle(board, s);
        const QImage image = board.picture();
        QSet<QRgb> colours;
        int redBelow = 0;
        const int centreY = units::toPixels(s.CenterY);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                colours.insert(c);
                if (c == 0xFF0000 && y > centreY + 1)
                    ++redBelow;
            }
        // Black interiors, outlines in the chosen fill colours: red above, light blue below.
        QCOMPARE(colours, (QSet<QRgb> { 0x000000, 0xFF0000, 0x8080FF }));
        QCOMPARE(redBelow, 0);
        QCOMPARE(board.colourAt(s.CenterX - 0.3 * s.Radius, s.CenterY - 0.8 * s.Radius), Colour(Black));
    }

    void drawingTwiceGivesTheSamePicture()
    {
        Board board;
        board.resize(800, 500);
        const FigureSettings s = settingsFor(7);
        board.clear();
        DrawDividedCircle(board, s);
        const QImage once = board.picture();
        DrawDividedCircle(board, s);
        QCOMPARE(board.picture(), once);
    }

    void erasingLeavesNoPixel_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        for (const ErasePie& p : erasePies)
            QTest::newRow(p.name) << p.x << p.y << p.start << p.end;
    }

    void erasingLeavesNoPixel()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(float, start);
        QFETCH(float, end);
        Board board;
        board.resize(600, 400);
        board.clear();
        board.setFillStyle(FillStyle::Solid);
        board.setFillColour(0x00FFFF);
        board.pie(x, y, 1500, 0xFF00FF, start, end);
        QVERIFY(!allBlack(board.picture()));
        board.setFillColour(Black);
        board.pie(x, y, 1500, Black, start, end);
        QVERIFY(allBlack(board.picture()));
    }

    // A line is one pixel wide, so that overdrawing a moved figure in black leaves no rim; at a
    // device pixel ratio of 2 that pixel is two device pixels; at a fractional ratio (a zoomed
    // screen) the nearest whole number, the same all along the line.
    void radiusIsOnePixelWide_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("devicePixels");
        QTest::newRow("ratio 1") << 1.0 << 1;
        QTest::newRow("ratio 1.25") << 1.25 << 1;
        QTest::newRow("ratio 1.5") << 1.5 << 2;
        QTest::newRow("ratio 2") << 2.0 << 2;
        QTest::newRow("ratio 2.25") << 2.25 << 2;
        QTest::newRow("ratio 3.375") << 3.375 << 3;
        QTest::newRow("ratio 4.5") << 4.5 << 5;
    }

    void radiusIsOnePixelWide()
    {
        QFETCH(double, ratio);
        QFETCH(int, devicePixels);
        QImage image(QSize(200, 200) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            PainterSurface surface(painter, units::pixelsPerTwip, QRectF(0, 0, 200, 200), Black);
            surface.setFillStyle(FillStyle::Transparent);
            // A short arc near the top and the radius straight up from the centre (100, 150) px.
            surface.pie(1500, 2250, 1200, White, 1.5f, -1.5708f);
        }
        // Along the middle of the radius (pixel rows 105 to 135) nothing but the radius is drawn.
        for (int row = int(105 * ratio); row < int(135 * ratio); ++row) {
            int lit = 0;
            for (int x = 0; x < image.width(); ++x)
                lit += (image.pixel(x, row) & 0xFFFFFF) != 0;
            QCOMPARE(lit, devicePixels);
        }
    }

    // On a projector the board's image has two or three device pixels per logical one; the
    // wider lines are drawn the same way each time, so erasing still removes every pixel.
    void erasingLeavesNoPixelAtAnyRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        for (double ratio : { 2.0, 2.25, 3.0, 4.5 })
            for (const ErasePie& p : erasePies)
                QTest::addRow("%s, ratio %g", p.name, ratio) << ratio << p.x << p.y << p.start << p.end;
    }

    void erasingLeavesNoPixelAtAnyRatio()
    {
        QFETCH(double, ratio);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(float, start);
        QFETCH(float, end);
        QImage image(QSize(600, 400) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter painter(&image);
        PainterSurface surface(painter, units::pixelsPerTwip, QRectF(0, 0, 600, 400), Black);
        surface.setFillStyle(FillStyle::Solid);
        surface.setFillColour(Red);
        surface.pie(x, y, 1500, White, start, end);
        QVERIFY(!allBlack(image));
        surface.setFillColour(Black);
        surface.pie(x, y, 1500, Black, start, end);
        painter.end();
        QVERIFY(allBlack(image));
    }

    void transparentFillDrawsOutlinesOnly()
    {
        Board board;
        board.resize(600, 400);
        board.clear();
        board.setFillStyle(FillStyle::Transparent);
        board.setFillColour(White);
        board.pie(1800, 3000, 1500, 0x00FF00, -0.5f, -2.5f);
        const double a = 1.5;
        QCOMPARE(board.colourAt(1800 + 700 * std::cos(a), 3000 - 700 * std::sin(a)), Colour(Black));
    }
};

SANSU_TEST(PainterSurfaceTest)
#include "tst_paintersurface.moc"
