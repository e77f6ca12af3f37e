#include "board/paintersurface.h"
#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "figure/sectors.h"
#include "raster/rastersurface.h"

#include "erasepies.h"
#include "testregistry.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

// Red is the lowest byte, so 0x00FFFF is full green plus full red.
constexpr Colour yellow = 0x00FFFF, green = 0x00FF00;

using Figure = std::function<void(Surface&, const FigureSettings&)>;

// The start values go in first, because assigning them later could undo the choices made here. n
// must fit std::int16_t; the largest used here is 250.
FigureSettings settingsFor(int n)
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(std::int16_t(n));
    // Outlines in colours of their own, so each picture tells outline from fill.
    s.ChosenUpperLine = yellow;
    s.ChosenLowerLine = green;
    s.SetColors();
    return s;
}

// Sets a text as a block twice as wide as it is high, its first column uncovered: the raster's
// placing, fitting and clipping show in whole pixels. Records the sizes asked for.
class BlockText : public TextRenderer {
public:
    Mask render(std::string_view, double pixelSize) override
    {
        asked.push_back(pixelSize);
        const int h = int(pixelSize), w = 2 * h;
        Mask m { w, h, std::vector<std::uint8_t>(std::size_t(w * h), 255) };
        for (int y = 0; y < h; ++y)
            m.coverage[std::size_t(y * w)] = 127;
        return m;
    }
    std::vector<double> asked;
};

// The pixels of a colour, as "x,y".
QSet<QString> pixelsOf(const RasterSurface& r, Colour c)
{
    QSet<QString> out;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (r.pixel(x, y) == c)
                out << QString("%1,%2").arg(x).arg(y);
    return out;
}

QSet<QString> block(int left, int top, int right, int bottom)
{
    QSet<QString> out;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            out << QString("%1,%2").arg(x).arg(y);
    return out;
}

// Stops at the first pixel of another colour. A surface on which nothing was drawn passes too, so
// a test of erasing has to establish first that something was there.
bool allBlack(const RasterSurface& r)
{
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (r.pixel(x, y) != Black)
                return false;
    return true;
}

// Colours of a picture in 0x00BBGGRR, one per pixel, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<Colour> colours;
    // Row-major index without a range check: in a picture 700 wide, pixel 3, 2 is entry 2 * 700 +
    // 3 = 1403.
    Colour at(int x, int y) const { return colours[std::size_t(y) * width + x]; }
};

Picture fromRaster(const RasterSurface& r)
{
    Picture p { r.width(), r.height(), {} };
    // Rows outside, columns inside: Picture::at() depends on this order.
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            p.colours.push_back(r.pixel(x, y));
    return p;
}

// fromQColor() brings the image's pixels into the form RasterSurface::pixel() returns, so the two
// pictures can be compared value by value.
Picture fromImage(const QImage& image)
{
    Picture p { image.width(), image.height(), {} };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            p.colours.push_back(fromQColor(image.pixelColor(x, y)));
    return p;
}

// Looks at the pixel itself and its eight neighbours, skipping those beyond the edge. It goes by
// colour alone: a fill pixel in one of the outline colours would count as outline.
bool nearOutline(const Picture& p, int x, int y, const QSet<Colour>& outlines)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < p.width && ny < p.height && outlines.contains(p.at(nx, ny)))
                return true;
        }
    return false;
}

} // namespace

class RasterSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    // Which device pixels a few small figures cover, written out: "o" outline, "#" fill. A pixel
    // belongs to a figure when its centre does: the circles' centres lie on pixel corners, so
    // every picture is symmetric about them.
    void pixelsOfSmallFigures_data()
    {
        // QFETCH looks a column up by name and type, so both must match the fetches in the test:
        // positions are double, angles float. start and end have no effect in rows where whole is
        // true.
        QTest::addColumn<double>("dpr");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::addColumn<QStringList>("picture");
        // clang-format off
        QTest::newRow("circle, ratio 1") << 1.0 << 90.0 << 90.0 << 60.0 << true << 0.0f << 0.0f
            << QStringList {
                "............",
                "............",
                "...oooooo...",
                "..oo####oo..",
                "..o######o..",
                "..o######o..",
                "..o######o..",
                "..o######o..",
                "..oo####oo..",
                "...oooooo...",
                "............",
                "............"
            };
        QTest::newRow("circle, ratio 2") << 2.0 << 75.0 << 75.0 << 60.0 << true << 0.0f << 0.0f
            << QStringList {
                "....................",
                ".......oooooo.......",
                ".....oooooooooo.....",
                "....ooo######ooo....",
                "...ooo########ooo...",
                "..ooo##########ooo..",
                "..oo############oo..",
                ".oo##############oo.",
                ".oo##############oo.",
                ".oo##############oo.",
                ".oo##############oo.",
                ".oo##############oo.",
                ".oo##############oo.",
                "..oo############oo..",
                "..ooo##########ooo..",
                "...ooo########ooo...",
                "....ooo######ooo....",
                ".....oooooooooo.....",
                ".......oooooo.......",
                "...................."
            };
        // Angles are radians, counterclockwise from the right. A minus sign leaves the angle as it
        // is but asks for the radius at that end: here both radii close the shape from 0.5 to 2.0,
        // and so it is filled.
        QTest::newRow("closed pie, ratio 1") << 1.0 << 90.0 << 90.0 << 75.0 << false << -0.5f << -2.0f
            << QStringList {
                "............",
                "....ooooo...",
                "....o####o..",
                "....o#####o.",
                ".....o##oo..",
                ".....ooo....",
                "............",
                "............",
                "............",
                "............",
                "............",
                "............"
            };
        QTest::newRow("closed pie, ratio 2") << 2.0 << 75.0 << 75.0 << 60.0 << false << -0.5f << -2.0f
            << QStringList {
                "....................",
                ".......oooooo.......",
                ".......oooooooo.....",
                "......oo#####ooo....",
                "......ooo#####ooo...",
                ".......oo######ooo..",
                ".......oo#####ooo...",
                "........oo##ooooo...",
                "........oo#oooo.....",
                ".........oooo.......",
                ".........oo.........",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "...................."
            };
        // Counterclockwise from 4.0 the arc reaches 1.0 by way of 0, covering about 3.28 radians.
        // Both angles are positive, so there is no radius and, despite the solid fill style, no
        // fill.
        QTest::newRow("arc past 0, ratio 1") << 1.0 << 90.0 << 90.0 << 75.0 << false << 4.0f << 1.0f
            << QStringList {
                "............",
                "............",
                ".........o..",
                "..........o.",
                "..........o.",
                "..........o.",
                "..........o.",
                "..........o.",
                "..........o.",
                ".........o..",
                "...oooooo...",
                "............"
            };
        // One radius, at 5.5 radians, points down to the right. The shape stays open at the other
        // end, so it is not filled either.
        QTest::newRow("end radius only, ratio 2") << 2.0 << 75.0 << 75.0 << 60.0 << false << 1.0f << -5.5f
            << QStringList {
                "....................",
                ".......oooooo.......",
                ".....oooooooooo.....",
                "....ooo......o......",
                "...ooo..............",
                "..ooo...............",
                "..oo................",
                ".oo.................",
                ".oo.................",
                ".oo......oo.........",
                ".oo......ooo........",
                ".oo.......ooo.......",
                ".oo........ooo......",
                "..oo........ooo.....",
                "..ooo........ooo....",
                "...ooo........oo....",
                "....ooo......ooo....",
                ".....oooooooooo.....",
                ".......oooooo.......",
                "...................."
            };
        // clang-format on
    }

    void pixelsOfSmallFigures()
    {
        QFETCH(double, dpr);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, radius);
        QFETCH(bool, whole);
        QFETCH(float, start);
        QFETCH(float, end);
        QFETCH(QStringList, picture);
        // The expected picture sets the surface's size, its width taken from the first line, so
        // all lines of a picture must be equally long.
        RasterSurface r(int(picture.first().size()), int(picture.size()), dpr);
        r.setFillStyle(FillStyle::Solid);
        r.setFillColour(yellow);
        if (whole)
            r.circle(x, y, radius, green);
        else
            r.pie(x, y, radius, green, start, end);
        QStringList drawn;
        for (int py = 0; py < r.height(); ++py) {
            QString row;
            for (int px = 0; px < r.width(); ++px) {
                const Colour c = r.pixel(px, py);
                // Any other colour becomes '?', which no expected picture contains, so a blended
                // edge pixel fails the comparison.
                row += c == green ? 'o' : c == yellow ? '#' : c == Black ? '.' : '?';
            }
            drawn << row;
        }
        QCOMPARE(drawn.join('\n'), picture.join('\n'));
    }

    // The same table of pies as the board's own erase test.
    void erasingLeavesNoPixel_data()
    {
        QTest::addColumn<double>("dpr");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        // Five pies at three ratios make 15 rows. At 1.25 the radius of 1500 twips is 125 device
        // pixels, and edges of CSS pixels no longer all fall on edges of device pixels.
        for (double dpr : { 1.0, 2.0, 1.25 }) {
            for (const ErasePie& p : erasePies)
                QTest::addRow("%s, dpr %g", p.name, dpr) << dpr << p.x << p.y << p.start << p.end;
        }
    }

    void erasingLeavesNoPixel()
    {
        QFETCH(double, dpr);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(float, start);
        QFETCH(float, end);
        RasterSurface r(int(600 * dpr), int(400 * dpr), dpr);
        r.setFillStyle(FillStyle::Solid);
        r.setFillColour(0x00FFFF);
        r.pie(x, y, 1500, 0xFF00FF, start, end);
        // Without this check the test would pass even if pie() drew nothing.
        QVERIFY(!allBlack(r));
        // Erasing is the same call with fill and outline both black. It works only if the second
        // drawing covers every pixel of the first.
        r.setFillColour(Black);
        r.pie(x, y, 1500, Black, start, end);
        QVERIFY(allBlack(r));
    }

    void agreesWithPainterSurface_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<QSet<Colour>>("outlines");
        const Figure circle = [](Surface& s, const FigureSettings& f) { DrawDividedCircle(s, f); };
        const QSet<Colour> chosenLines { yellow, green };
        QTest::newRow("N=3 odd") << 3 << circle << chosenLines;
        QTest::newRow("N=4 even") << 4 << circle << chosenLines;
        QTest::newRow("N=10") << 10 << circle << chosenLines;
        // The set names the colours that may be off by one pixel. In the rows with 100 and 250
        // sectors these are Red and LightBlue, so yellow and green get no such tolerance there.
        QTest::newRow("N=100 outlines only") << 100 << circle << QSet<Colour> { Red, LightBlue };
        QTest::newRow("N=250") << 250 << circle << QSet<Colour> { Red, LightBlue };
        QTest::newRow("N=10 placed and turned") << 10 << Figure([](Surface& s, const FigureSettings& f) {
            Sectors sectors(s, f);
            sectors.DrawPlacedSector(3350, 3499, 0.3f, Red, yellow);
            sectors.DrawPlacedSector(8300, 3500, upDirection(f), LightBlue, green);
            sectors.DrawPlacedSector(6000.4, 2101.95, downDirection(f), Red, yellow);
            // open: start value +0.001
            sectors.DrawPlacedSector(5000, 3000, f.SectorAngle() / 2 - 0.001f, Red, green);
        }) << chosenLines;
        // Plain circles, one of them off the pixel grid: 2003.3, 1507.7 twips is pixel position
        // 133.55, 100.51.
        QTest::newRow("dots") << 3 << Figure([](Surface& s, const FigureSettings&) {
            s.setFillColour(White);
            s.circle(1000, 1000, 50, yellow);
            s.circle(2003.3, 1507.7, 60, green);
            s.circle(4000, 3000, 1500, yellow);
        }) << chosenLines;
    }

    // Inside every figure the two surfaces paint the same pixels; where they differ, both have
    // an outline within one pixel, and each one's outline lies within one pixel of the other's.
    void agreesWithPainterSurface()
    {
        QFETCH(int, n);
        QFETCH(Figure, figure);
        QFETCH(QSet<Colour>, outlines);
        const FigureSettings s = settingsFor(n);
        const int width = 700, height = 420;

        RasterSurface raster(width, height, 1.0);
        raster.clear();
        figure(raster, s);

        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it gets its black background here.
        image.fill(Qt::black);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&image);
            // 1.0 / 15 turns twips into pixels, the scale the raster surface has at ratio 1.0, so
            // the figure is given the same coordinates on both.
            PainterSurface qt(painter, 1.0 / 15, QRectF(0, 0, width, height), Black);
            qt.clear();
            figure(qt, s);
        }

        const Picture ours = fromRaster(raster), theirs = fromImage(image);
        int compared = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Colour a = ours.at(x, y), b = theirs.at(x, y);
                if (a != Black)
                    ++compared;
                // A difference passes only where both pictures have an outline within one pixel. A
                // wrong fill deeper inside, or a figure missing from one picture, fails.
                if (a != b && !(nearOutline(ours, x, y, outlines) && nearOutline(theirs, x, y, outlines)))
                    QFAIL(qPrintable(QString("pixel %1, %2: %3 here, %4 with QPainter")
                                         .arg(x)
                                         .arg(y)
                                         .arg(a, 6, 16, QChar('0'))
                                         .arg(b, 6, 16, QChar('0'))));
                // This check and the next catch displaced lines: an outline pixel at x 10 whose
                // nearest counterpart is at x 12 fails, because nearOutline() looks no further
                // than x 11.
                if (outlines.contains(a) && !nearOutline(theirs, x, y, outlines))
                    QFAIL(
                        qPrintable(QString("outline pixel %1, %2 has no outline near it with QPainter").arg(x).arg(y)));
                if (outlines.contains(b) && !nearOutline(ours, x, y, outlines))
                    QFAIL(qPrintable(
                        QString("QPainter's outline pixel %1, %2 has no outline near it here").arg(x).arg(y)));
            }
        // Two empty pictures would agree everywhere, so something must have been drawn.
        QVERIFY(compared > 100);
    }

    // One outline pixel is as wide as one CSS pixel: devicePixelRatio device pixels.
    void outlineIsOneCssPixelWide_data()
    {
        QTest::addColumn<double>("dpr");
        QTest::addColumn<int>("width");
        QTest::newRow("dpr 1") << 1.0 << 1;
        QTest::newRow("dpr 2") << 2.0 << 2;
        QTest::newRow("dpr 3") << 3.0 << 3;
        QTest::newRow("zoom 150 %") << 1.5 << 2;
    }

    void outlineIsOneCssPixelWide()
    {
        QFETCH(double, dpr);
        QFETCH(int, width);
        RasterSurface r(int(400 * dpr), int(400 * dpr), dpr);
        // Without a fill, white on the measured row comes from outlines alone. The arc crosses
        // that height near x 113, well outside the range counted, which leaves only the radius.
        r.setFillStyle(FillStyle::Transparent);
        // A quarter pie whose first radius points straight up from (3000, 3000): a vertical line.
        r.pie(3000, 3000, 1500, White, -1.5707963f, -3.1415926f);
        // Across the radius halfway up (y 2250 twips = 150 CSS pixels; the radius at x 200 lies on
        // a pixel boundary) count the white pixels between x 190 and 210.
        const int row = int(150 * dpr);
        int white = 0;
        for (int x = int(190 * dpr); x < int(210 * dpr); ++x)
            white += r.pixel(x, row) == White;
        QCOMPARE(white, width);
    }

    void transparentFillDrawsOutlinesOnly()
    {
        RasterSurface r(600, 400, 1.0);
        r.setFillStyle(FillStyle::Transparent);
        r.setFillColour(White);
        r.pie(1800, 3000, 1500, 0x00FF00, -0.5f, -2.5f);
        // 700 twips from the centre at 1.5 rad: x 1849.5, y 2301.7 twips = pixel 123, 153.
        QCOMPARE(r.pixel(123, 153), Colour(Black));
        // The fill colour set earlier still applies, and the same pie now fills the pixel. This
        // shows that the pixel lies inside the pie, so its black before was due to the style and
        // not to a wrong position.
        r.setFillStyle(FillStyle::Solid);
        r.pie(1800, 3000, 1500, 0x00FF00, -0.5f, -2.5f);
        QCOMPARE(r.pixel(123, 153), Colour(White));
    }

    // A segment: the pixels whose centres lie within half a line of it, its ends included.
    // Drawn again in black it leaves nothing.
    void segmentsAreOneLineWide_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSet<QString>>("pixels");
        // From (2, 3) to (6, 3) pixels: the centres of row 3 from x 2 to 6.
        QTest::newRow("ratio 1") << 1.0 << block(2, 3, 7, 4);
        // Two device pixels wide and a pixel past each end: rows 5 and 6, from x 3 to 12.
        QTest::newRow("ratio 2") << 2.0 << block(3, 5, 13, 7);
    }

    void segmentsAreOneLineWide()
    {
        QFETCH(double, ratio);
        QFETCH(QSet<QString>, pixels);
        RasterSurface r(40, 20, ratio);
        r.segment(30, 45, 90, 45, White);
        QCOMPARE(pixelsOf(r, White), pixels);
        r.segment(30, 45, 90, 45, Black);
        QVERIFY(allBlack(r));
    }

    // A text is centred in its box, set smaller when the face makes it wider than the box, drawn
    // where its coverage is at least half and never outside the box; without a renderer nothing.
    void textsStayInTheirBoxes()
    {
        RasterSurface none(40, 30, 1.0);
        none.text({ 150, 150, 300, 150 }, 60, White, "半径");
        QVERIFY(allBlack(none));

        BlockText setter;
        RasterSurface r(40, 30, 1.0);
        r.setTextRenderer(&setter);
        // Box (10, 10)..(30, 20); 4 pixels high: 8 × 4, centred at (16, 13), its first column uncovered.
        r.text({ 150, 150, 300, 150 }, 60, White, "半径");
        QCOMPARE(setter.asked, (std::vector<double> { 4 }));
        QCOMPARE(pixelsOf(r, White), block(17, 13, 24, 17));
        r.text({ 150, 150, 300, 150 }, 60, Black, "半径");
        QVERIFY(allBlack(r));

        // 10 pixels high would be 20 wide in a box 10 wide: set at 5, 10 × 5, filling the box.
        setter.asked.clear();
        r.text({ 150, 150, 150, 75 }, 150, White, "円周の半分");
        QCOMPARE(setter.asked, (std::vector<double> { 10, 5 }));
        QCOMPARE(pixelsOf(r, White), block(11, 10, 20, 15));
    }

    void dirtyAreaCoversWhatWasDrawn()
    {
        RasterSurface r(600, 400, 2.0);
        // Discards any area already marked, so that the next takeDirty() reports the circle alone.
        r.takeDirty();
        r.setFillColour(White);
        r.circle(1500, 1500, 60, White);
        const RasterSurface::Rect d = r.takeDirty();
        // 1500 twips = 100 CSS pixels = 200 device pixels; 60 twips = 8 device pixels, and half a
        // line of 2 beyond: pixels 191 to 208 each way have their centres within 9 of the centre.
        QCOMPARE(r.pixel(191, 200), White);
        QCOMPARE(r.pixel(208, 200), White);
        QCOMPARE(r.pixel(200, 191), White);
        QCOMPARE(r.pixel(200, 208), White);
        QCOMPARE(r.pixel(190, 200), Black);
        QCOMPARE(r.pixel(209, 200), Black);
        // right and bottom are one past the last pixel, so 209 takes in pixel 208. The limit of 30
        // keeps the area close to the circle, which spans 18 pixels each way.
        QVERIFY(d.left <= 191 && d.right >= 209 && d.top <= 191 && d.bottom >= 209);
        QVERIFY(d.right - d.left < 30 && d.bottom - d.top < 30);
        // The call above handed the area out, and with nothing drawn since there must be none
        // left.
        QVERIFY(r.takeDirty().empty());
    }

    void dirtyAreaHoldsEveryChangedPixel_data() { erasingLeavesNoPixel_data(); }

    // Drawing a pie and erasing it again: every pixel that changed lies in the dirty area.
    void dirtyAreaHoldsEveryChangedPixel()
    {
        QFETCH(double, dpr);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(float, start);
        QFETCH(float, end);
        RasterSurface r(int(600 * dpr), int(400 * dpr), dpr);
        r.takeDirty();
        // White draws, Black erases. The area is taken in each round, so each drawing is judged by
        // its own area and not by the union of both.
        for (const Colour colour : { White, Black }) {
            const Picture before = fromRaster(r);
            r.setFillColour(colour);
            r.pie(x, y, 1500, colour, start, end);
            const RasterSurface::Rect d = r.takeDirty();
            const Picture after = fromRaster(r);
            // Works in one direction only: changed pixels must lie inside the area, but unchanged
            // ones may lie there too.
            for (int py = 0; py < r.height(); ++py)
                for (int px = 0; px < r.width(); ++px)
                    if (before.at(px, py) != after.at(px, py)
                        && !(px >= d.left && px < d.right && py >= d.top && py < d.bottom))
                        QFAIL(qPrintable(QString("pixel %1, %2 changed outside the dirty area %3, %4 - %5, %6")
                                             .arg(px)
                                             .arg(py)
                                             .arg(d.left)
                                             .arg(d.top)
                                             .arg(d.right)
                                             .arg(d.bottom)));
        }
    }

    // A figure, line or text set again where it stands in the same colours changes no pixel, so it
    // marks nothing for the page to put; in another colour it marks what it covers.
    void drawingAgainInPlaceMarksNothing()
    {
        BlockText setter;
        RasterSurface r(600, 400, 2.0);
        r.setTextRenderer(&setter);
        const std::vector<std::function<void(Colour)>> draws {
            [&](Colour c) { r.pie(1500, 1500, 900, c, -0.5f, -2.0f); },
            [&](Colour c) { r.circle(3000, 1500, 300, c); },
            [&](Colour c) { r.segment(150, 2500, 4000, 2800, c); },
            [&](Colour c) {
                r.text({ 3000, 300, 1200, 300 }, 150, c, "半径");
            },
        };
        for (const auto& draw : draws) {
            r.setFillColour(White);
            draw(White);
            const RasterSurface::Rect first = r.takeDirty();
            QVERIFY(!first.empty());
            draw(White);
            QVERIFY(r.takeDirty().empty());
            r.setFillColour(Black);
            draw(Black);
            const RasterSurface::Rect erased = r.takeDirty();
            QCOMPARE(QList<int>({ erased.left, erased.top, erased.right, erased.bottom }),
                QList<int>({ first.left, first.top, first.right, first.bottom }));
        }
    }

    // A clear leaves every pixel the background's and marks the box round what stood, here a
    // line along the last column from the third row down: nothing when nothing stood.
    void clearMarksWhatStood()
    {
        RasterSurface r(40, 30, 1.0);
        r.segment(592.5, 37.5, 592.5, 450, White);
        QCOMPARE(r.pixel(39, 29), White);
        r.takeDirty();
        r.clear();
        QVERIFY(allBlack(r));
        const RasterSurface::Rect d = r.takeDirty();
        QCOMPARE(QList<int>({ d.left, d.top, d.right, d.bottom }), QList<int>({ 39, 2, 40, 30 }));
        r.clear();
        QVERIFY(r.takeDirty().empty());
    }
};

// The code moc generates for a Q_OBJECT class defined in a .cpp file has to be included after that
// class.
SANSU_TEST(RasterSurfaceTest)
#include "tst_rastersurface.moc"
