#include "animation/moves.h"
#include "board/board.h"
#include "board/paintersurface.h"
#include "board/qtpacer.h"
#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "figure/sectors.h"
#include "figure/units.h"

#include "recordingpacer.h"
#include "testregistry.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

constexpr Colour yellow = 0x00FFFF, green = 0x00FF00;

FigureSettings settingsFor(int n, int delay)
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(std::int16_t(n));
    // Outlines that show: the circle's place must be left black, outlines included.
    s.ChosenUpperLine = yellow;
    s.ChosenLowerLine = green;
    s.DelayCount = std::int16_t(delay);
    return s;
}

void run(int mode, FigureSettings& s, Surface& surface, Pacer& pacer)
{
    if (mode == 0)
        RunNormalMove(s, surface, pacer);
    else
        RunSimpleMove(s, surface, pacer);
}

// Calls back after each pause of the real pacer. Each pause is counted from its own beginning,
// so neither drawing nor the callback can leave it behind time: every pause really waits.
class WatchedPacer : public Pacer {
public:
    explicit WatchedPacer(std::function<void()> afterPause)
        : afterPause(std::move(afterPause))
    {
    }
    void pause(int units) override
    {
        pacer.start();
        pacer.pause(units);
        afterPause();
    }

private:
    QtPacer pacer;
    std::function<void()> afterPause;
};

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

} // namespace

class MoveOnBoardTest : public QObject {
    Q_OBJECT

private slots:
    void rowOnTheBoard_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("n");
        for (int mode : { 0, 1 })
            for (int n : { 3, 4, 10, 99 })
                QTest::addRow("%s N=%d", mode == 0 ? "normal" : "simple", n) << mode << n;
    }

    void rowOnTheBoard()
    {
        QFETCH(int, mode);
        QFETCH(int, n);
        Board board;
        board.resize(700, 400);
        FigureSettings s = settingsFor(n, 0);
        QtPacer pacer;
        pacer.start();
        run(mode, s, board, pacer);

        const int h = upperHalfCount(s.SectorCount());
        const double r = s.Radius;
        for (int i = 0; i < n; ++i) {
            // A point on the sector's middle line, well inside it.
            const bool upper = i < h;
            const double x = upper ? UpSectorX(s, i) : DownSectorX(s, i);
            const double y = upper ? s.CenterY - 0.85 * r : s.CenterY - lift(s) + 0.85 * r;
            QCOMPARE(board.colourAt(x, y), upper ? Colour(Red) : Colour(LightBlue));
        }
        // Where the circle stood, nothing is left.
        const QImage picture = board.picture();
        const QPointF centre(s.CenterX / double(units::twipsPerPixel), s.CenterY / double(units::twipsPerPixel));
        const double reach = r / double(units::twipsPerPixel) + 2;
        int left = 0;
        for (int py = int(centre.y() - reach); py <= int(centre.y() + reach); ++py)
            for (int px = int(centre.x() - reach); px <= int(centre.x() + reach); ++px)
                if (std::hypot(px - centre.x(), py - centre.y()) <= reach && (picture.pixel(px, py) & 0xFFFFFF) != 0)
                    ++left;
        QCOMPARE(left, 0);

        // A second run starts again from the circle and ends in the same picture.
        run(mode, s, board, pacer);
        QCOMPARE(board.picture(), picture);
    }

    // The board at a zoom (QT_SCALE_FACTOR) on a screen of a device pixel ratio: its image has
    // zoom x ratio device pixels per logical one. At N = 250 the radius at 3 o'clock (sector 0's
    // first, 0.001 above, and the last sector's closing one, 0.001 below) is one line as wide as
    // every other, and after either move nothing is left where the circle stood.
    void circleLeavesNothingAtAnyZoom_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<int>("line");
        // clang-format off
        const struct { double zoom, screen; int line; } rows[] = {
            { 1, 1, 1 }, { 1, 2, 2 }, { 1, 3, 3 },
            { 1.2, 1, 1 }, { 1.2, 2, 2 }, { 1.2, 3, 4 },
            { 1.5, 1, 2 }, { 1.5, 2, 3 }, { 1.5, 3, 5 },
            { 2, 1, 2 }, { 2, 2, 4 }, { 2, 3, 6 },
            { 2.25, 1, 2 }, { 2.25, 2, 5 }, { 2.25, 3, 7 },
        };
        // clang-format on
        for (int mode : { 0, 1 })
            for (const auto& r : rows)
                QTest::addRow("%s, zoom %g, ratio %g", mode == 0 ? "normal" : "simple", r.zoom, r.screen)
                    << mode << r.zoom * r.screen << r.line;
    }

    void circleLeavesNothingAtAnyZoom()
    {
        QFETCH(int, mode);
        QFETCH(double, ratio);
        QFETCH(int, line);
        // The board's image as Board makes it, for a board of 640 x 459 logical pixels.
        QImage image(QSize(640, 459) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        QPainter painter(&image);
        PainterSurface surface(painter, units::pixelsPerTwip, QRectF(0, 0, 640, 459), Black);
        FigureSettings s;
        s.assignStartValues();
        s.setSectorCount(250);
        s.SetColors();
        DrawDividedCircle(surface, s);

        // The circle's centre is (120, 233 1/3) logical pixels, its radius 100.
        const int centreRow = int(233.34 * ratio), column = int(210 * ratio);
        auto lit = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0; };
        // The run of lit pixels down the column through the centre's row (or next to it).
        int top = centreRow;
        for (int d = 1; !lit(column, top) && d <= line; ++d)
            top = lit(column, centreRow - d) ? centreRow - d : centreRow + d;
        int bottom = top;
        while (lit(column, top - 1))
            --top;
        while (lit(column, bottom + 1))
            ++bottom;
        QCOMPARE(bottom - top + 1, line);

        RecordingPacer pacer;
        run(mode, s, surface, pacer);
        int left = 0;
        const double reach = 102 * ratio;
        for (int y = int(233.34 * ratio - reach); y <= int(233.34 * ratio + reach); ++y)
            for (int x = 0; x <= int(120 * ratio + reach); ++x)
                left += std::hypot(x + 0.5 - 120 * ratio, y + 0.5 - 233.34 * ratio) <= reach && lit(x, y);
        QCOMPARE(left, 0);
    }

    void everyPauseShowsWhatWasDrawn_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("pauses");
        QTest::newRow("simple N=3") << 1 << 3 << 10000 << 40 * 2 + 20;
        QTest::newRow("normal N=4") << 0 << 4 << 5000 << -1;
    }

    void everyPauseShowsWhatWasDrawn()
    {
        // The screen (the offscreen platform's backing store) carries the retained picture
        // whenever a pause ends, so every frame was on the screen for its pause.
        QFETCH(int, mode);
        QFETCH(int, n);
        QFETCH(int, delay);
        QFETCH(int, pauses);
        Board board;
        board.resize(700, 400);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        FigureSettings s = settingsFor(n, delay);
        int paused = 0, shown = 0;
        WatchedPacer pacer([&] {
            ++paused;
            const QImage screen
                = board.screen()->grabWindow(board.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            shown += screen == board.picture();
        });
        run(mode, s, board, pacer);
        if (pauses > 0)
            QCOMPARE(paused, pauses);
        QCOMPARE(shown, paused);
    }

    void repaintsWithoutPauses()
    {
        // At speed 0 the board is still repainted while the move runs.
        Board board;
        board.resize(700, 400);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        PaintCounter counter;
        FigureSettings s = settingsFor(250, 0);
        QtPacer pacer;
        pacer.start();
        board.installEventFilter(&counter);
        RunNormalMove(s, board, pacer);
        board.removeEventFilter(&counter);
        QVERIFY2(counter.paints >= 2, qPrintable(QString::number(counter.paints)));
    }
};

SANSU_TEST(MoveOnBoardTest)
#include "tst_moveonboard.moc"
