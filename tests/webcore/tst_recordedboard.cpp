#include "recordedboard.h"

#include "animation/moves.h"
#include "figure/figuresettings.h"
#include "recordingsurface.h"
#include "testregistry.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr Colour yellow = 0x00FFFF, green = 0x00FF00;

// Five calls: a circle due at 0, a fill colour and a circle due at 100, a pie and a clear due at
// 350; the recording ends at 360.
void recordFive(RecordedBoard& board)
{
    board.circle(150, 150, 60, White);
    board.pacer().pause(100);
    board.setFillColour(yellow);
    board.circle(450, 150, 60, green);
    board.pacer().pause(250);
    board.pie(300, 300, 150, White, -0.5f, -2.0f);
    board.clear();
    board.pacer().pause(10);
}

// Sets every text as a white block its size high and twice as wide.
class BlockText : public TextRenderer {
public:
    Mask render(std::string_view, double pixelSize) override
    {
        const int h = int(pixelSize), w = 2 * h;
        return { w, h, std::vector<std::uint8_t>(std::size_t(w * h), 255) };
    }
};

// Makes the same call on a surface as was made on the recording.
void replay(const RecordingSurface::Call& c, Surface& surface)
{
    using Kind = RecordingSurface::Kind;
    switch (c.kind) {
    case Kind::FillStyle:
        return surface.setFillStyle(c.style);
    case Kind::FillColour:
        return surface.setFillColour(c.fill);
    case Kind::Pie:
        return surface.pie(c.x, c.y, c.radius, c.outline, c.start, c.end);
    case Kind::Circle:
        return surface.circle(c.x, c.y, c.radius, c.outline);
    case Kind::Segment:
        return surface.segment(c.x, c.y, c.x2, c.y2, c.outline);
    case Kind::Text:
        return surface.text(c.box, c.size, c.outline, c.text);
    case Kind::Clear:
        return surface.clear();
    }
}

using Drawing = std::function<void(Surface&)>;

Drawing move(bool normal, int sectors, int delay)
{
    return [=](Surface& surface) {
        FigureSettings s;
        s.assignStartValues();
        s.setSectorCount(std::int16_t(sectors));
        s.DelayCount = std::int16_t(delay);
        struct : Pacer {
            void pause(int) override { }
        } none;
        (normal ? RunNormalMove : RunSimpleMove)(s, surface, none);
    };
}

} // namespace

Q_DECLARE_METATYPE(Drawing)

// The page's board: every call kept with the moment it is due, rasterised only up to where the
// page has come, and drawn again whole at another size.
class RecordedBoardTest : public QObject {
    Q_OBJECT

private slots:
    void callsAreDueWhenTheyWereMade()
    {
        RecordedBoard board;
        recordFive(board);
        QCOMPARE(board.figureCount(), std::size_t(5));
        QCOMPARE(board.dueAt(0), 0);
        QCOMPARE(board.dueAt(1), 100);
        QCOMPARE(board.dueAt(2), 100);
        QCOMPARE(board.dueAt(3), 350);
        QCOMPARE(board.dueAt(4), 350);
        QCOMPARE(board.dueAt(5), 360);
        QCOMPARE(board.duration(), 360);
        QCOMPARE(board.shownCount(), std::size_t(0));
    }

    void firstDueAfter_data()
    {
        QTest::addColumn<std::size_t>("shownBefore");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<std::size_t>("index");
        QTest::newRow("before the start") << std::size_t(0) << -1.0 << std::size_t(0);
        QTest::newRow("at the start") << std::size_t(0) << 0.0 << std::size_t(1);
        QTest::newRow("just before the first pause's end") << std::size_t(0) << 99.5 << std::size_t(1);
        QTest::newRow("at the first pause's end") << std::size_t(0) << 100.0 << std::size_t(3);
        QTest::newRow("at the second pause's end") << std::size_t(0) << 350.0 << std::size_t(5);
        QTest::newRow("after the end") << std::size_t(0) << 1e9 << std::size_t(5);
        // Only what is not yet shown counts: never back before it.
        QTest::newRow("past what is shown") << std::size_t(3) << 0.0 << std::size_t(3);
        QTest::newRow("shown, then later") << std::size_t(3) << 350.0 << std::size_t(5);
    }

    void firstDueAfter()
    {
        QFETCH(std::size_t, shownBefore);
        QFETCH(double, elapsed);
        QFETCH(std::size_t, index);
        RecordedBoard board;
        recordFive(board);
        board.resize(40, 40, 1.0);
        board.showUpTo(shownBefore);
        QCOMPARE(board.firstDueAfter(elapsed), index);
    }

    // Centres in pixels: the first circle at 10, 10, the second at 30, 10, the pie at 20, 20.
    void showsOnlyUpToTheIndex()
    {
        RecordedBoard board;
        recordFive(board);
        board.resize(40, 40, 1.0);
        QCOMPARE(board.raster().pixel(10, 10), Black);
        board.showUpTo(1);
        QCOMPARE(board.shownCount(), std::size_t(1));
        QCOMPARE(board.raster().pixel(10, 10), Black); // filled black, the fill it starts from
        QCOMPARE(board.raster().pixel(10, 6), White); // its outline, 4 px up
        QCOMPARE(board.raster().pixel(30, 10), Black);
        board.showUpTo(3);
        QCOMPARE(board.raster().pixel(30, 10), yellow);
        QCOMPARE(board.raster().pixel(30, 6), green);
        board.showUpTo(4);
        QCOMPARE(board.raster().pixel(20, 16), yellow); // in the pie, 4 px above its centre
        board.showUpTo(99);
        QCOMPARE(board.shownCount(), std::size_t(5));
        QCOMPARE(board.raster().pixel(20, 16), Black);
        QCOMPARE(board.raster().pixel(30, 6), Black);
    }

    // A new buffer at ratio 2 holds what was shown, twice as large, and nothing more.
    void resizeDrawsWhatWasShownAgain()
    {
        RecordedBoard board;
        recordFive(board);
        board.resize(40, 40, 1.0);
        board.showUpTo(3);
        board.resize(80, 80, 2.0);
        QCOMPARE(board.shownCount(), std::size_t(3));
        QCOMPARE(board.raster().width(), 80);
        QCOMPARE(board.raster().pixel(20, 12), White);
        QCOMPARE(board.raster().pixel(60, 20), yellow);
        QCOMPARE(board.raster().pixel(60, 12), green);
        QCOMPARE(board.raster().pixel(40, 32), Black); // the pie is not shown yet
    }

    // Once everything is shown, a clear starts a new recording: its clock from 0, and the fill
    // set before it still in force when the board is drawn again.
    // Segments and texts are kept like figures, and set again by the same renderer after a resize.
    void segmentsAndTextsAreKept()
    {
        BlockText setter;
        RecordedBoard board;
        board.setTextRenderer(&setter);
        board.resize(40, 40, 1.0);
        board.segment(15, 300, 300, 300, yellow);
        board.text({ 300, 60, 300, 150 }, 60, green, "半径");
        board.showUpTo(board.figureCount());
        // The line along y = 20 from x 1 to 20; the text 8 × 4 in the box (20, 4)..(40, 14).
        QCOMPARE(board.raster().pixel(10, 20), yellow);
        QCOMPARE(board.raster().pixel(26, 7), green);
        board.resize(80, 80, 2.0);
        QCOMPARE(board.raster().pixel(20, 40), yellow);
        QCOMPARE(board.raster().pixel(52, 14), green);
        QCOMPARE(board.raster().pixel(52, 5), Black);
    }

    void clearAfterEverythingShownStartsAgain()
    {
        RecordedBoard board;
        recordFive(board);
        board.resize(40, 40, 1.0);
        board.showUpTo(5);
        board.clear();
        QCOMPARE(board.figureCount(), std::size_t(1));
        QCOMPARE(board.duration(), 0);
        board.pacer().pause(30);
        board.circle(150, 150, 60, White);
        QCOMPARE(board.dueAt(1), 30);
        board.showUpTo(2);
        QCOMPARE(board.raster().pixel(10, 10), yellow);
        board.resize(40, 40, 1.0);
        QCOMPARE(board.raster().pixel(10, 10), yellow);
    }

    // The page puts again only the tiles whose pixels changed: 256 device pixels a side, the last
    // column and row cut at the buffer's edge; every tile after a resize, and after a clear those
    // round what stood on the board.
    void changedTiles()
    {
        using Rect = RasterSurface::Rect;
        const auto tiles = [](const std::vector<Rect>& rects) {
            QList<QList<int>> list;
            for (const Rect& r : rects)
                list.append({ r.left, r.top, r.right, r.bottom });
            return list;
        };
        const QList<QList<int>> all { { 0, 0, 256, 256 }, { 256, 0, 512, 256 }, { 512, 0, 600, 256 },
            { 0, 256, 256, 300 }, { 256, 256, 512, 300 }, { 512, 256, 600, 300 } };
        RecordedBoard board;
        board.resize(600, 300, 1.0);
        QCOMPARE(tiles(board.takeChangedTiles()), all);
        QCOMPARE(tiles(board.takeChangedTiles()), QList<QList<int>>());
        board.circle(150, 150, 60, White); // centre 10, 10: inside the first tile
        board.setFillColour(yellow); // no pixel
        board.circle(3840, 3840, 60, White); // centre 256, 256: across four tiles
        board.showUpTo(1);
        QCOMPARE(tiles(board.takeChangedTiles()), (QList<QList<int>> { { 0, 0, 256, 256 } }));
        board.showUpTo(2);
        QCOMPARE(tiles(board.takeChangedTiles()), QList<QList<int>>());
        board.showUpTo(3);
        QCOMPARE(tiles(board.takeChangedTiles()),
            (QList<QList<int>> {
                { 0, 0, 256, 256 }, { 256, 0, 512, 256 }, { 0, 256, 256, 300 }, { 256, 256, 512, 300 } }));
        board.clear();
        board.showUpTo(4);
        QCOMPARE(tiles(board.takeChangedTiles()),
            (QList<QList<int>> {
                { 0, 0, 256, 256 }, { 256, 0, 512, 256 }, { 0, 256, 256, 300 }, { 256, 256, 512, 300 } }));
        board.clear();
        board.showUpTo(1);
        QCOMPARE(tiles(board.takeChangedTiles()), QList<QList<int>>());
    }

    // A figure that a later one of the same showing draws over whole is not drawn, since the
    // raster only sets pixels; every showing still ends with the pixels that drawing each call in
    // turn gives.
    void showingEndsAsEveryCallDrawnInTurn_data()
    {
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<std::size_t>("perShowing");
        QTest::addColumn<double>("ratio");
        const auto pies = [](std::vector<std::pair<FillStyle, Colour>> each) -> Drawing {
            return [=](Surface& surface) {
                for (const auto& [style, outline] : each) {
                    surface.setFillStyle(style);
                    surface.setFillColour(yellow);
                    surface.pie(300, 300, 240, outline, -0.5f, -2.0f);
                }
                surface.circle(300, 300, 120, green);
            };
        };
        const std::size_t all = 1'000'000;
        QTest::newRow("normal move, 250 sectors, 16 calls at a time") << move(true, 250, 0) << std::size_t(16) << 1.5;
        QTest::newRow("normal move, 250 sectors, all at once") << move(true, 250, 0) << all << 1.0;
        QTest::newRow("normal move, 3 sectors, 5 calls at a time") << move(true, 3, 0) << std::size_t(5) << 2.0;
        QTest::newRow("simple move, 37 sectors, 16 calls at a time") << move(false, 37, 0) << std::size_t(16) << 1.0;
        QTest::newRow("simple move, 250 sectors, all at once") << move(false, 250, 0) << all << 2.25;
        // The same pie: filled, then hollow (the fill stays), or hollow, then filled.
        QTest::newRow("filled, then hollow")
            << pies({ { FillStyle::Solid, White }, { FillStyle::Transparent, green } }) << all << 1.0;
        QTest::newRow("hollow, then filled")
            << pies({ { FillStyle::Transparent, White }, { FillStyle::Solid, green } }) << all << 1.0;
        QTest::newRow("filled, hollow, filled")
            << pies({ { FillStyle::Solid, White }, { FillStyle::Transparent, green }, { FillStyle::Solid, Black } })
            << all << 1.0;
    }

    void showingEndsAsEveryCallDrawnInTurn()
    {
        QFETCH(Drawing, drawing);
        QFETCH(std::size_t, perShowing);
        QFETCH(double, ratio);
        RecordingSurface recording;
        drawing(recording);
        RecordedBoard board;
        const int w = int(700 * ratio), h = int(340 * ratio);
        board.resize(w, h, ratio);
        RasterSurface reference(w, h, ratio);
        for (const auto& c : recording.calls)
            replay(c, board);
        QCOMPARE(board.figureCount(), recording.calls.size());
        const auto bytes = std::size_t(w) * std::size_t(h) * 4;
        for (std::size_t from = 0; from < recording.calls.size(); from += perShowing) {
            const std::size_t to = std::min(recording.calls.size(), from + perShowing);
            for (std::size_t i = from; i < to; ++i)
                replay(recording.calls[i], reference);
            board.showUpTo(to);
            if (!std::equal(reference.pixels(), reference.pixels() + bytes, board.raster().pixels()))
                QFAIL(qPrintable(QStringLiteral("the board differs after call %1").arg(to)));
        }
    }

    // A clear that comes while calls are still to be shown keeps them, and the clock runs on.
    void clearBeforeEverythingShownKeepsTheRest()
    {
        RecordedBoard board;
        recordFive(board);
        board.resize(40, 40, 1.0);
        board.showUpTo(2);
        board.clear();
        QCOMPARE(board.figureCount(), std::size_t(6));
        QCOMPARE(board.dueAt(5), 360);
        QCOMPARE(board.duration(), 360);
    }
};

SANSU_TEST(RecordedBoardTest)
#include "tst_recordedboard.moc"
