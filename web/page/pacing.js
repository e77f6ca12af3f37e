// @ts-check
// Showing a move the module has already run: each figure at its moment, the moments counted from
// the start of the showing (absolute deadlines), so the time the drawing takes never adds up.

/**
 * What the figures are shown by: the display's frames, a timer and the time (ms).
 * @typedef {object} Clock
 * @property {() => number} now
 * @property {(callback: () => void) => void} nextFrame
 * @property {(ms: number, callback: () => void) => void} after
 */

/**
 * A move's figures as the module recorded them; moments in pause units (1 unit = 1 µs) after
 * the start.
 * @typedef {object} Figures
 * @property {number} total
 * @property {() => number} shown how many are shown
 * @property {(elapsed: number) => number} countDueBy how many are due `elapsed` units after the start
 * @property {(index: number) => number} dueAt when the figure at `index` is due
 * @property {(count: number) => void} showUpTo rasterises the figures before index `count`
 */

// Raster work per display refresh while a move is shown with no pauses (ms), and how many
// figures are rasterised between two looks at the clock.
const frameBudget = 8;
const figuresPerChunk = 16;
// A pause longer than this (ms) is slept through with a timer rather than frame by frame.
const idleMargin = 25;

/** The page's clock. @type {Clock} */
export const displayClock = {
    now: () => performance.now(),
    nextFrame: (callback) => requestAnimationFrame(() => callback()),
    after: (ms, callback) => setTimeout(callback, ms),
};

/**
 * Shows the figures one frame after another from now on; `present` puts each frame's work on
 * the screen, `done` follows the last figure.
 * @param {Figures} figures
 * @param {Clock} clock
 * @param {() => void} present
 * @param {() => void} done
 */
export function showFigures(figures, clock, present, done)
{
    const started = clock.now();
    const frame = () => {
        const due = figures.countDueBy((clock.now() - started) * 1000);
        const stop = clock.now() + frameBudget;
        let shown = figures.shown();
        while (shown < due && clock.now() < stop) {
            shown = Math.min(due, shown + figuresPerChunk);
            figures.showUpTo(shown);
        }
        present();
        if (shown >= figures.total) {
            done();
            return;
        }
        // Through a long pause the page sleeps until a frame before the next figure is due.
        const wait = started + figures.dueAt(shown) / 1000 - clock.now() - idleMargin;
        if (wait > 0)
            clock.after(wait, () => clock.nextFrame(frame));
        else
            clock.nextFrame(frame);
    };
    clock.nextFrame(frame);
}
