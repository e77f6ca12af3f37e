// @ts-check
// The page's pacing loop without a browser: a fake clock whose display refreshes every 10 ms,
// figures that take as long to draw as the test says, and the moments each figure was shown.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {showFigures} from '../../web/page/pacing.js';

const refresh = 10;

// A clock with frames at whole multiples of 10 ms and timers; time passes only when the test's
// drawing says so, or to the next event.
function fakeClock(start)
{
    let time = start;
    const events = [];
    const at = (when, callback) => {
        events.push({ when, callback });
        events.sort((a, b) => a.when - b.when);
    };
    return {
        clock: {
            now: () => time,
            nextFrame: (callback) => at((Math.floor(time / refresh) + 1) * refresh, callback),
            after: (ms, callback) => at(time + ms, callback),
        },
        spend(ms) { time += ms; },
        run() {
            while (events.length) {
                const { when, callback } = events.shift();
                time = Math.max(time, when);
                callback();
            }
        },
    };
}

// A move of figures each followed by a pause of `pause` units (µs); drawing figure i takes
// drawing[i] ms.
function recordedMove(count, pause, drawing, fake)
{
    let shown = 0;
    const shownAt = [];
    const figures = {
        total: count,
        shown: () => shown,
        countDueBy: (elapsed) => Math.min(count, Math.floor(elapsed / pause) + 1),
        dueAt: (index) => index * pause,
        showUpTo: (end) => {
            for (; shown < end; shown++) {
                shownAt.push(fake.clock.now());
                fake.spend(drawing[shown]);
            }
        },
    };
    return { figures, shownAt };
}

const cases = [
    {
        name: 'started on a refresh, 30 ms of drawing each',
        start: 0,
        drawing: [30, 30, 30, 30, 30],
        shownAt: [10, 100, 200, 300, 400]
    },
    {
        name: 'started between refreshes, drawing from 10 to 90 ms',
        start: 3,
        drawing: [30, 70, 10, 50, 90],
        shownAt: [10, 110, 210, 310, 410]
    },
];

test(
    'after k pauses of 100000 units the next figure is due 100 k ms after the start, however long drawing took', () => {
        for (const c of cases) {
            const fake = fakeClock(c.start);
            const { figures, shownAt } = recordedMove(5, 100000, c.drawing, fake);
            let done = 0;
            let presented = 0;
            showFigures(figures, fake.clock, () => presented++, () => done++);
            fake.run();
            assert.deepEqual(shownAt, c.shownAt, c.name);
            assert.equal(done, 1, `${c.name}: done once`);
            assert.ok(presented >= 5, `${c.name}: every figure presented`);
        }
    });
