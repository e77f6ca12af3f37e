#include "board/qtpacer.h"

#include "testregistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <algorithm>

namespace {

// Time that moves only when the test says so: by the time a drawing takes, or to the end of a wait.
class FakeClock : public QtPacer::Clock {
public:
    qint64 time = 0;
    QList<qint64> waits; // every moment the pacer waited for

    qint64 now() override { return time; }
    void waitUntil(qint64 moment) override
    {
        waits << moment;
        time = std::max(time, moment);
    }
};

class EventCounter : public QObject {
public:
    int count = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++count;
        return true;
    }
};

} // namespace

// The pacer's deadlines on a fake clock: every pause ends at the start plus the units of all the
// pauses so far, however long the drawing between them took.
class QtPacerDeadlineTest : public QObject {
    Q_OBJECT

private slots:
    void deadlinesCountFromTheStart_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QList<int>>("units");
        QTest::addColumn<QList<qint64>>("drawing"); // µs the drawing takes before each pause
        QTest::addColumn<QList<qint64>>("waits");

        // start + k · 10000
        QTest::newRow("10 ms pauses, drawing quicker")
            << qint64(5000) << QList<int> { 10000, 10000, 10000, 10000 } << QList<qint64> { 1000, 2500, 0, 9999 }
            << QList<qint64> { 15000, 25000, 35000, 45000 };
        // The second drawing overruns its pause (ends at 24000): no wait, and the third pause
        // still ends at 30000, not 10000 after the late frame.
        QTest::newRow("a late frame is made up")
            << qint64(0) << QList<int> { 10000, 10000, 10000, 10000, 10000 }
            << QList<qint64> { 3000, 14000, 1000, 2000, 500 } << QList<qint64> { 10000, 30000, 40000, 50000 };
        // The first drawing ends at 41000: the pauses due at 11000, 21000, 31000 and 41000 have
        // passed, and the fifth waits for 1000 + 5 · 10000.
        QTest::newRow("far behind, then on time") << qint64(1000) << QList<int> { 10000, 10000, 10000, 10000, 10000 }
                                                  << QList<qint64> { 40000, 0, 0, 0, 7 } << QList<qint64> { 51000 };
        // Deadlines 101, 351, 30351, 30351 (no pause), 30358.
        QTest::newRow("pauses of different lengths")
            << qint64(100) << QList<int> { 1, 250, 30000, 0, 7 } << QList<qint64> { 0, 120, 17, 0, 2 }
            << QList<qint64> { 101, 351, 30351, 30358 };
    }

    void deadlinesCountFromTheStart()
    {
        QFETCH(qint64, start);
        QFETCH(QList<int>, units);
        QFETCH(QList<qint64>, drawing);
        QFETCH(QList<qint64>, waits);
        FakeClock clock;
        QtPacer pacer(clock);
        clock.time = start;
        pacer.start();
        for (qsizetype i = 0; i < units.size(); ++i) {
            clock.time += drawing.at(i);
            pacer.pause(units.at(i));
        }
        QCOMPARE(clock.waits, waits);
    }

    // A second move is counted from its own start, not from the first one's.
    void startBeginsANewCount()
    {
        FakeClock clock;
        QtPacer pacer(clock);
        pacer.start();
        pacer.pause(10000);
        pacer.pause(10000);
        clock.time = 500000;
        pacer.start();
        clock.time += 4000;
        pacer.pause(10000);
        QCOMPARE(clock.waits, (QList<qint64> { 10000, 20000, 510000 }));
    }

    // With no pause at all the pacer still lets the board repaint once 16 ms have passed since
    // the last time it did; posted events stand for the repaints.
    void noPauseStillHandlesEventsEvery16Ms()
    {
        FakeClock clock;
        QtPacer pacer(clock);
        EventCounter counter;
        pacer.start();
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        clock.time += 15999;
        pacer.pause(0);
        QCOMPARE(counter.count, 0);
        clock.time += 1;
        pacer.pause(0);
        QCOMPARE(counter.count, 1);
        QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
        clock.time += 8000;
        pacer.pause(0);
        QCOMPARE(counter.count, 1);
        clock.time += 8000;
        pacer.pause(0);
        QCOMPARE(counter.count, 2);
        QVERIFY(clock.waits.isEmpty());
    }
};

SANSU_TEST(QtPacerDeadlineTest)
#include "tst_qtpacerdeadlines.moc"
