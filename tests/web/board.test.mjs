// @ts-check
// The board's showing in headless Chromium: a showing puts only the tiles a figure touched and
// nothing when nothing changed (counted by the page's test hook, not timed); a viewport larger than
// a browser holds gets a board capped in size that still shows the move to its end.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {boardSize, canvasColours, closeBrowser, colours, launch, waitForBoardLabel, withPage} from './support.mjs';

const { black, red, lightBlue } = colours;

before(() => launch());
after(() => closeBrowser());

// Run in the page before it starts: each showing of the board as [figures shown, tiles put].
function countShowings()
{
    globalThis.showings = [];
    const hooks = (globalThis.sansuTestHooks ??= {});
    hooks.loaded = (core) => {
        hooks.boardShown = (tiles) => globalThis.showings.push([core._board_shownCount(), tiles]);
    };
}

// At device ratio 2 the board (2048 × 1398) is tiles; a smaller one is one canvas.
test('a showing in which no figure was drawn puts no tile; one that drew puts only the tiles it touched',
    () => withPage({ beforeLoad: countShowings, deviceScaleFactor: 2 }, async (page) => {
        // The slowest speed: the page waits through each pause with frames in which nothing is due.
        await page.keyboard.press('Tab');
        await page.keyboard.press('End');
        await page.click('#Command1');
        const tiles = await page.locator('#board > canvas').count();
        // Until the move has shown figures in several showings and had showings with none.
        await page.waitForFunction(() => {
            const s = globalThis.showings;
            const idle = s.filter(([shown], i) => i > 0 && shown === s[i - 1][0]).length;
            return idle >= 3 && new Set(s.map(([shown]) => shown)).size >= 5;
        });
        const showings = await page.evaluate(() => globalThis.showings);
        const idle = showings.filter(([shown], i) => i > 0 && shown === showings[i - 1][0]);
        assert.deepEqual(idle.map(([, put]) => put), idle.map(() => 0), 'nothing put when nothing was drawn');
        const drew = showings.filter(([shown], i) => i > 0 && shown !== showings[i - 1][0]).map(([, put]) => put);
        assert.ok(drew.every((put) => put > 0), `every showing that drew put a tile: ${drew}`);
        assert.ok(drew.some((put) => put < tiles), `a sector's step puts fewer than the ${tiles} tiles: ${drew}`);
    }));

// Viewports whose board at the device ratio is larger than a browser holds: the buffer stays
// within 4096 × 4096 device pixels and fills the board, the first circle is drawn on it to scale,
// and the move runs to its end. z = the fitted zoom (the viewport over 640 × 480).
for (const { width, height, deviceScaleFactor, zoom } of [{ width: 7680, height: 4320, deviceScaleFactor: 3, zoom: 9 },
         { width: 16384, height: 16384, deviceScaleFactor: 1, zoom: 25.6 },
]) {
    test(`${width} × ${height} at device ratio ${deviceScaleFactor}: a capped board, the move to its end`,
        () => withPage({ width, height, deviceScaleFactor, scale: null }, async (page) => {
            const [bufferWidth, bufferHeight, designWidth] = await boardSize(page);
            assert.ok(bufferWidth * bufferHeight <= 4096 * 4096, `${bufferWidth} × ${bufferHeight}`);
            assert.ok(Math.abs(designWidth * zoom - width) <= 1, `the board is ${designWidth} design pixels wide`);
            const circleOf3 = [[2250, 2720], [900, 3500], [2250, 4280], [3500, 3500]];
            assert.deepEqual(await canvasColours(page, circleOf3), [red, red, lightBlue, black], 'the first circle');
            await page.keyboard.press('Tab');
            await page.keyboard.press('Home');
            await page.click('#Command1');
            await waitForBoardLabel(page, /^3 等分したおうぎ形を並べかえた図$/, 120000);
            assert.deepEqual(await canvasColours(page, circleOf3), [black, black, black, black], 'the circle left');
        }));
}
