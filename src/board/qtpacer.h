#pragma once

#include "animation/pacer.h"

#include <QtGlobal>

#include <memory>

// Paces a move in real time: one unit is one microsecond. Every pause ends at a deadline counted
// from start(), so rounding never adds up. It waits in a nested event loop that excludes user
// input: the board's repaints and the window system's messages are handled, while clicks and
// keys stay queued and are handled, in order, after the move returns.
class QtPacer : public Pacer {
public:
    // Where the pacer's time comes from: microseconds of a steady clock. Tests give a fake one.
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual qint64 now() = 0;
        // Returns at `moment` or later; the real clock handles paints and window-system events
        // meanwhile, but no user input.
        virtual void waitUntil(qint64 moment) = 0;
    };

    QtPacer();
    explicit QtPacer(Clock& clock);
    ~QtPacer() override;

    // The moment this move's pauses are counted from.
    void start();
    void pause(int units) override;

private:
    static constexpr qint64 frameMicroseconds = 16000;

    std::unique_ptr<Clock> ownClock;
    Clock& clock;
    bool started = false;
    qint64 due = 0; // the clock's microseconds
    qint64 lastEvents = 0;
};
