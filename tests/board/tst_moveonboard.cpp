#include "animation/moves.h"
#include "board/board.h"
#include "board/qtpacer.h"
#include "figure/figuresettings.h"
#include "figure/sectorgeometry.h"
#include "figure/units.h"

#include "testregistry.h"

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

void run(int mode, FigureSettings& s, Board& board, Pacer& pacer)
{
    if (mode == 0)
        RunNormalMove(s, board, pacer);
    else
        RunSimpleMove(s, board, pacer);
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
