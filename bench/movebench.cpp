// Timing of the moves on the real board and of the pie primitive, run by hand:
//   movebench [fast|pies|paced]...   (all three without arguments)
#include "animation/moves.h"
#include "board/board.h"
#include "board/paintersurface.h"
#include "board/qtpacer.h"
#include "figure/figuresettings.h"
#include "figure/pieshape.h"

#include "recordingsurface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numbers>
#include <vector>

namespace {

// The start values are assigned first, because they would otherwise overwrite the two overrides.
// Both arguments are narrowed to 16 bits, so they must stay within 32767; the largest used here is
// 10000.
FigureSettings settingsFor(int n, int delay)
{
    FigureSettings s;
    s.assignStartValues();
    s.setSectorCount(std::int16_t(n));
    s.DelayCount = std::int16_t(delay);
    return s;
}

// Adds up the requested units without waiting, so a move runs at full speed; pacedMove uses the
// sum as the nominal duration.
class CountingPacer : public Pacer {
public:
    void pause(int units) override { total += units; }
    long long total = 0;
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

// A full-HD screen's board: under a scale factor (QT_SCALE_FACTOR) the same device pixels.
void show(Board& board)
{
    // At a ratio of 2 this asks for 960 x 540 logical pixels, which are again 1920 x 1080 on the
    // device.
    board.resize(QSize(1920, 1080) / board.devicePixelRatioF());
    board.show();
    if (!QTest::qWaitForWindowExposed(&board))
        std::fprintf(stderr, "the board was not exposed\n");
}

// Takes a copy, so the caller's order stays; v must not be empty. Seven times give index 3, the
// middle one, and an even count would give the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The normal move of 250 sectors at speed 0 on a full-HD board, repaints included.
void fastMove()
{
    Board board;
    show(board);
    PaintCounter counter;
    board.installEventFilter(&counter);
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        // Fresh settings for each run, since the move takes them by non-const reference and calls
        // SetColors on them.
        FigureSettings s = settingsFor(250, 0);
        QtPacer pacer;
        QElapsedTimer t;
        t.start();
        pacer.start();
        RunNormalMove(s, board, pacer);
        // The last repaint, as the event loop gives it once the move returns.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("normal move N=250 DelayCount 0, 1920x1080 device pixels at ratio %g (%s): median %.1f ms (min %.1f, "
                "max %.1f), %d repaints in 7 runs\n",
        board.devicePixelRatioF(), qPrintable(QGuiApplication::platformName()), median(times),
        *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()), counter.paints);
}

// Every pie of that move through PainterSurface against bare drawPie calls on the same figures.
void pieCost()
{
    FigureSettings s = settingsFor(250, 0);
    RecordingSurface recording;
    CountingPacer none;
    // The move is recorded once before any timing, so both loops replay the same pies and its
    // geometry is not measured.
    RunNormalMove(s, recording, none);
    const auto pies = recording.pies();

    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::black);
    std::vector<double> surfaceTimes, bareTimes;
    for (int run = 0; run < 7; ++run) {
        {
            // The block ends this painter before the next one opens on the same image, which can
            // have only one active painter.
            QPainter painter(&image);
            PainterSurface surface(painter, 1.0 / 15, QRectF(0, 0, 1920, 1080), Black);
            QElapsedTimer t;
            t.start();
            for (const auto& p : pies) {
                surface.setFillColour(p.fill);
                surface.pie(p.x, p.y, p.radius, p.outline, p.start, p.end);
            }
            surfaceTimes.push_back(t.nsecsElapsed() / 1e3 / double(pies.size()));
        }
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setTransform(QTransform::fromScale(1.0 / 15, 1.0 / 15));
            QElapsedTimer t;
            t.start();
            for (const auto& p : pies) {
                // Width 0 and cosmetic keep the outline one device pixel wide under the 1/15
                // scale.
                QPen pen(toQColor(p.outline), 0);
                pen.setCosmetic(true);
                painter.setPen(pen);
                painter.setBrush(toQColor(p.fill));
                const PieShape shape = interpretPie(p.start, p.end);
                // drawPie counts in sixteenths of a degree: an angle of pi / 2 becomes 1440, and
                // int() cuts off any fraction.
                const double degrees16 = 16 * 180 / std::numbers::pi;
                painter.drawPie(QRectF(p.x - p.radius, p.y - p.radius, 2 * p.radius, 2 * p.radius),
                    int(shape.arcFrom * degrees16), int(shape.arcSpan * degrees16));
            }
            bareTimes.push_back(t.nsecsElapsed() / 1e3 / double(pies.size()));
        }
    }
    const double surface = median(surfaceTimes), bare = median(bareTimes);
    std::printf("per pie over %zu pies: PainterSurface %.2f us, bare drawPie %.2f us, ratio %.2f\n", pies.size(),
        surface, bare, surface / bare);
}

// The normal move of 10 sectors at DelayCount 10000 with the Qt pacer.
void pacedMove()
{
    Board board;
    show(board);
    if (qEnvironmentVariableIsSet("HIDDEN_BOARD"))
        board.hide();
    FigureSettings s = settingsFor(10, 10000);
    // A first pass on a copy sums the units the paced move will ask for, leaving s as it was.
    CountingPacer count;
    {
        FigureSettings copy = s;
        RecordingSurface scratch;
        RunNormalMove(copy, scratch, count);
    }
    QtPacer pacer;
    QElapsedTimer t;
    t.start();
    // Processor time is taken over the same span as wall time; their ratio shows whether the pacer
    // sleeps or spins.
    const std::clock_t cpu = std::clock();
    pacer.start();
    RunNormalMove(s, board, pacer);
    const double wallMs = t.nsecsElapsed() / 1e6;
    const double cpuMs = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
    // One unit counts as a microsecond: a pause of 10000 units is 10 ms.
    const double nominalMs = double(count.total) / 1000.0;
    std::printf("normal move N=10 DelayCount 10000 (%s): wall %.1f ms, nominal %.1f ms, wall/nominal %.4f, "
                "cpu %.1f ms, cpu/wall %.4f\n",
        qPrintable(QGuiApplication::platformName()), wallMs, nominalMs, wallMs / nominalMs, cpuMs, cpuMs / wallMs);
}

} // namespace

int main(int argc, char* argv[])
{
    // Must come before QApplication, which picks its platform plugin while it is constructed; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty())
        parts = { "fast", "pies", "paced" };
    for (const QString& part : parts) {
        if (part == "fast")
            fastMove();
        else if (part == "pies")
            pieCost();
        else if (part == "paced")
            pacedMove();
    }
    return 0;
}
