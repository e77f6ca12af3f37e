#pragma once

#include "animation/pacer.h"

#include <QElapsedTimer>

// Paces a move in real time: one unit is one microsecond. Every pause ends at a deadline counted
// from start(), so rounding never adds up. It waits in a nested event loop that excludes user
// input: the board's repaints and the window system's messages are handled, while clicks and
// keys stay queued and are handled, in order, after the move returns.
class QtPacer : public Pacer {
public:
    // The moment this move's pauses are counted from.
    void start();
    void pause(int units) override;

private:
    static constexpr qint64 frameMicroseconds = 16000;

    void wait(qint64 microseconds);
    qint64 now() const { return clock.nsecsElapsed() / 1000; }

    QElapsedTimer clock;
    qint64 due = 0; // microseconds after start()
    qint64 lastEvents = 0;
};
