#include "board/qtpacer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void QtPacer::start()
{
    clock.start();
    due = 0;
    lastEvents = 0;
}

void QtPacer::pause(int units)
{
    if (!clock.isValid())
        start();
    due += units;
    const qint64 left = due - now();
    if (left > 0) {
        wait(left);
    } else if (now() - lastEvents >= frameMicroseconds) {
        // Behind time or no pause at all: still let the board show what was drawn.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        lastEvents = now();
    }
}

void QtPacer::wait(qint64 microseconds)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Rounded up to whole milliseconds; the next deadline takes back what this one overran.
    timer.start(int((microseconds + 999) / 1000));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    lastEvents = now();
}
