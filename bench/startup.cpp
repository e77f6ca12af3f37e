// Start-up benchmark, run by hand under an X server with a window manager (bench/startup.sh):
// launch -> title screen painted, launch -> main window's first divided circle painted, and
// the program's peak RSS. Measured from outside by grabbing the screen, median of five runs.
//   bench_startup [PROGRAM [ZOOM [ARGUMENTS...]]]   ZOOM: the factor the program will show at (1)
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int runs = 5;
constexpr int titleMs = 2000;

double zoomFactor = 1;

QRect twips(int left, int top, int width, int height)
{
    auto px = [](int t) { return qRound(t / 15.0 * zoomFactor); };
    return QRect(px(left), px(top), px(width), px(height));
}

int count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

QImage grab(QRect area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// Polls until the condition holds; returns the elapsed milliseconds of the timer, or -1.
double waitFor(const QElapsedTimer& clock, const std::function<bool()>& condition)
{
    while (clock.elapsed() < 20000) {
        if (condition())
            return clock.nsecsElapsed() / 1e6;
        QThread::usleep(500);
    }
    return -1;
}

long peakRssKb(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto m = QRegularExpression("VmHWM:\\s+(\\d+)").match(QString::fromLatin1(status.readAll()));
    return m.captured(1).toLong();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(SANSU_EXECUTABLE);
    zoomFactor = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 1;
    QStringList arguments;
    for (int i = 3; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QRect title = twips(885, 1380, 7035, 4470);
    const QRect label1 = twips(1200, 1200, 4455, 255).translated(title.topLeft());
    const QRect image1 = twips(600, 2280, 1500, 1500).translated(title.topLeft());
    // The circle's upper (red) and lower (light-blue) halves, left on the maximised board.
    const QRect figure(0, 0, int(320 * zoomFactor), int(420 * zoomFactor));

    std::vector<double> titleTimes, goneTimes, mainTimes, rss;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        if (!process.waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
            return 1;
        }
        const double t1 = waitFor(clock, [&] {
            return grab(title).pixel(4, 4) == qRgb(0, 255, 0) && count(grab(label1), qRgb(255, 0, 255)) > 100
                && count(grab(image1), qRgb(255, 0, 255)) > 1000 * zoomFactor * zoomFactor;
        });
        const double tg = waitFor(clock, [&] { return grab(title).pixel(4, 4) != qRgb(0, 255, 0); });
        const double t2 = waitFor(clock, [&] {
            const QImage f = grab(figure);
            const double area = zoomFactor * zoomFactor;
            return count(f, qRgb(255, 0, 0)) > 10000 * area && count(f, qRgb(128, 128, 255)) > 5000 * area;
        });
        rss.push_back(peakRssKb(process.processId()) / 1024.0);
        process.kill();
        process.waitForFinished();
        if (t1 < 0 || tg < 0 || t2 < 0) {
            std::fprintf(stderr, "run %d: a window was not seen\n", run + 1);
            return 1;
        }
        titleTimes.push_back(t1);
        goneTimes.push_back(tg);
        mainTimes.push_back(t2);
        std::printf("run %d: title painted %.1f ms, title gone %.1f ms, circle painted %.1f ms, peak RSS %.1f MB\n",
            run + 1, t1, tg, t2, rss.back());
        QThread::msleep(300);
    }
    // The title's timer starts before the title is painted, so circle - 2000 ms is an upper
    // bound of the main window's time after the timer; circle - title gone is close to it.
    std::printf("median of %d: launch -> title painted %.1f ms; circle painted %.1f ms after the title went,\n"
                "  at most %.1f ms after the 2000 ms timer; peak RSS %.1f MB\n",
        runs, median(titleTimes), median(mainTimes) - median(goneTimes), median(mainTimes) - titleMs, median(rss));
    return 0;
}
