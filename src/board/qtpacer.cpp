#include "board/qtpacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

class EventLoopClock : public QtPacer::Clock {
public:
    EventLoopClock() { timer.start(); }

    qint64 now() override { return timer.nsecsElapsed() / 1000; }

    void waitUntil(qint64 moment) override
    {
        const qint64 left = moment - now();
        if (left <= 0)
            return;
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        timeout.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Rounded up to whole milliseconds; the next deadline takes back what this one overran.
        timeout.start(int((left + 999) / 1000));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QElapsedTimer timer; // monotonic
};

} // namespace

QtPacer::QtPacer()
    : ownClock(std::make_unique<EventLoopClock>())
    , clock(*ownClock)
{
}

QtPacer::QtPacer(Clock& clock)
    : clock(clock)
{
}

QtPacer::~QtPacer() = default;

void QtPacer::start()
{
    started = true;
    due = lastEvents = clock.now();
}

void QtPacer::pause(int units)
{
    if (!started)
        start();
    due += units;
    if (due > clock.now()) {
        clock.waitUntil(due);
        lastEvents = clock.now();
    } else if (clock.now() - lastEvents >= frameMicroseconds) {
        // Behind time or no pause at all: still let the board show what was drawn.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        lastEvents = clock.now();
    }
}
