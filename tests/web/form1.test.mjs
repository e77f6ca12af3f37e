// @ts-check
// The main window in headless Chromium, from file://, with every request refused. Points are
// board twips worked out by hand from the start geometry (centre 1800, 3500; radius 1500):
// a sector's middle at 0.6 R = 900 twips from the centre, a row sector 900 twips from its tip.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {
    boardLabel,
    boardPoint,
    boardSize,
    canvasColours,
    canvasRow,
    closeBrowser,
    colours,
    launch,
    moving,
    screenshotColours,
    text,
    waitForBoardLabel,
    waitForBoardWidth,
    withPage,
} from './support.mjs';

const { black, white, red, lightBlue } = colours;

before(() => launch());
after(closeBrowser);

// [x, y] twips → colour, for the canvas and for a screenshot of the board.
async function expectColours(page, table, screenshotName)
{
    const points = table.map(([x, y]) => [x, y]);
    assert.deepEqual(await canvasColours(page, points), table.map((row) => row[2]), 'canvas');
    const shot = await screenshotColours(page, { points, name: screenshotName });
    assert.deepEqual(shot.points, table.map((row) => row[2]), 'screenshot');
}

const circleOf3 = [
    [2250, 2720, red], // sector 0, middle at 60°
    [900, 3500, red], // sector 1, at 180°
    [2250, 4280, lightBlue], // sector 2, at 300°
    [3500, 3500, black], // right of the circle
    [1800, 1900, black], // above it
    [600, 4900, black], // beside its lower left
];

// N = 10: the middles of sectors 0 .. 9 at 18°, 54°, ... 342°.
const middlesOf10 = [
    [2656, 3222],
    [2329, 2772],
    [1800, 2600],
    [1271, 2772],
    [944, 3222],
    [944, 3778],
    [1271, 4228],
    [1800, 4400],
    [2329, 4228],
    [2656, 3778],
];
const circleOf10 = middlesOf10.map(([x, y], i) => [x, y, i < 5 ? red : lightBlue]);

// The row of N = 10: upper tips on y 3500 (sectors 0 .. 4), lower tips at x 7836 .. 4128
// (sectors 9 .. 5) on y 3500 - 1398.05 = 2101.95. Inside each sector, 900 twips from its tip;
// and across the middle of its arc, 1500 from the tip (upper: y 2000, lower: y 3601.95).
const upperTips = [8300, 7373, 6446, 5519, 4592];
const lowerTips = [7836, 6909, 5982, 5055, 4128];
const rowOf10 = [
    ...upperTips.flatMap((x) => [[x, 2600, red], [x, 2040, red], [x, 1960, black]]),
    ...lowerTips.flatMap((x) => [[x, 3002, lightBlue], [x, 3560, lightBlue], [x, 3645, black]]),
    // the circle's place is black: every sector left it
    ...middlesOf10.map(([x, y]) => [x, y, black]),
];

test('the first circle: three sectors, red, red, light blue, on black', () => withPage({}, async (page) => {
    await expectColours(page, circleOf3, 'first-circle');
    assert.equal(await text(page, 'Label1'), '3');
    assert.equal(await text(page, 'Label3'), '通常移動');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'HScroll1');
    assert.equal(await boardLabel(page), '円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）');
    assert.equal(await page.title(), '算数「図解」　byR.Hollin');
}));

test('seven presses of Right give ten sectors', () => withPage({}, async (page) => {
    for (let i = 0; i < 7; ++i)
        await page.keyboard.press('ArrowRight');
    assert.equal(await text(page, 'Label1'), '10');
    assert.equal(await page.locator('#HScroll1').getAttribute('aria-valuenow'), '10');
    assert.equal(await boardLabel(page), '円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色）');
    await expectColours(page, circleOf10, 'ten-sectors');
}));

for (const { mode, toggles } of [{ mode: '通常移動', toggles: 0 }, { mode: '簡易移動', toggles: 1 }]) {
    test(`${mode} at speed 0 leaves every sector at its place in the row`, () => withPage({}, async (page) => {
        for (let i = 0; i < 7; ++i)
            await page.keyboard.press('ArrowRight');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Home');
        assert.equal(await page.locator('#HScroll2').getAttribute('aria-valuenow'), '0');
        for (let i = 0; i < toggles; ++i)
            await page.click('#Command2');
        assert.equal(await text(page, 'Label3'), mode);
        await page.click('#Command1');
        await waitForBoardLabel(page, /^10 等分したおうぎ形を並べかえた図$/);
        await expectColours(page, rowOf10, `row-${toggles}`);
    }));
}

test('clicks and keys given during a move are handled after it, in order', () => withPage({}, async (page) => {
    // The slowest speed: the move of three sectors lasts about 6 s.
    await page.keyboard.press('Tab');
    await page.keyboard.press('End');
    await page.click('#Command1');
    await waitForBoardLabel(page, moving);
    await page.click('#Command2');
    for (let i = 0; i < 3; ++i)
        await page.keyboard.press('Shift+Tab'); // Command2 → HScroll1
    await page.keyboard.press('ArrowRight');
    await page.click('#IDM_GamenClr');
    await page.click('#Command3');
    // Nothing of it has been handled while the move goes on.
    assert.equal(await boardLabel(page), '並べかえの途中');
    assert.equal(await text(page, 'Label3'), '通常移動');
    assert.equal(await text(page, 'Label1'), '3');
    await waitForBoardLabel(page, /^円を 4 等分した図/, 30000);
    assert.equal(await text(page, 'Label3'), '簡易移動');
    assert.equal(await text(page, 'Label1'), '4');
    // Cleared, then the circle of four: the finished row is gone.
    await expectColours(page, [
        [2436, 2864, red],
        [1164, 2864, red],
        [1164, 4136, lightBlue],
        [2436, 4136, lightBlue],
        [8300, 2600, black],
        [7001, 3000, black],
    ]);
}));

// A left drag from x `from` along y through the points `across`: white dots at each, but none
// between `under`'s two x, where a control lies.
async function dragAcross(page, { from, y, across, under: [left, right] })
{
    await page.mouse.move(...(await boardPoint(page, from, y)));
    await page.mouse.down();
    for (const x of across)
        await page.mouse.move(...(await boardPoint(page, x, y)));
    await page.mouse.up();
    assert.deepEqual(await canvasColours(page, across.map((x) => [x, y])),
        across.map((x) => (x > left && x < right ? black : white)));
}

test('a left drag writes white dots, a right drag rubs them out, nothing lands under a control',
    () => withPage({}, async (page) => {
        const y = 5700; // below the circle
        const dots = [1650, 1800, 1950, 2100, 2250, 2400, 2550, 2700, 2850, 3000];
        await page.mouse.move(...(await boardPoint(page, 1500, y)));
        await page.mouse.down();
        for (const x of dots)
            await page.mouse.move(...(await boardPoint(page, x, y)));
        await page.mouse.up();
        assert.deepEqual(await canvasColours(page, dots.map((x) => [x, y])), dots.map(() => white));
        // Between two dots 150 twips apart (r 50) the board stays black: dots are not joined.
        assert.deepEqual(await canvasColours(page, [[1725, y]]), [black]);

        // Across "もとの円" (240..1335, 720..1215): dots left and right of it, none under it.
        await dragAcross(page, { from: 30, y: 960, across: [60, 150, 450, 750, 1050, 1470, 1560], under: [240, 1335] });

        await page.mouse.move(...(await boardPoint(page, 1500, y)));
        await page.mouse.down({ button: 'right' });
        for (let x = 1500; x <= 3100; x += 30)
            await page.mouse.move(...(await boardPoint(page, x, y)));
        await page.mouse.up({ button: 'right' });
        const band = [];
        for (let x = 1500; x <= 3100; x += 10)
            for (const dy of [-45, -30, 0, 30, 45])
                band.push([x, y + dy]);
        assert.deepEqual(await canvasColours(page, band), band.map(() => black));
        // The right button opens no context menu over the board.
        assert.equal(await page.locator('#board').evaluate((board) => !board.dispatchEvent(new MouseEvent('contextmenu',
                                                               { bubbles: true, cancelable: true, button: 2 }))),
            true);
        // The circle is still there, and the keyboard focus stayed on the sector scroll bar.
        await expectColours(page, circleOf3);
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'HScroll1');
    }));

// The labels let the pointer through to the board, but only the board is written on: a drag
// across "等分数" (2280..3015 × 120..375) leaves dots left and right of it and none under it.
test('a drag across a label writes nothing under it',
    () => withPage({},
        (page) => dragAcross(
            page, { from: 1800, y: 250, across: [1950, 2100, 2400, 2700, 2950, 3150, 3300], under: [2280, 3015] })));

// Across the radius at 90° of N = 4 (halfway up, y 2750): red, the outline, red. The last row
// zooms to 200 % while the page is open (half the CSS pixels, twice the device pixels per CSS
// pixel): the board is drawn again at the new ratio.
for (const { deviceScaleFactor, changeTo, width } of [{ deviceScaleFactor: 1, width: 1 },
         { deviceScaleFactor: 2, width: 2 },
         { deviceScaleFactor: 1, changeTo: 2, width: 2 },
]) {
    const ratio = changeTo ? `${deviceScaleFactor} changed to ${changeTo}` : `${deviceScaleFactor}`;
    test(`at device pixel ratio ${ratio} an outline is ${width} device pixel(s) wide, never blurred`,
        () => withPage({ deviceScaleFactor }, async (page) => {
            await page.keyboard.press('ArrowRight');
            await waitForBoardLabel(page, /^円を 4 等分した図/);
            if (changeTo) {
                const cdp = await page.context().newCDPSession(page);
                const { width: w, height: h } = page.viewportSize();
                await cdp.send('Emulation.setDeviceMetricsOverride',
                    { width: w / changeTo, height: h / changeTo, deviceScaleFactor: changeTo, mobile: false });
                // The new viewport alone can make the old canvas look right (half the CSS width at
                // twice the ratio): wait for a rendering update, where the page reacts, then check.
                await page.evaluate(
                    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
                await page.waitForFunction((r) => window.devicePixelRatio === r, changeTo);
                await waitForBoardWidth(page);
            }
            const scale = changeTo || deviceScaleFactor;
            const [boardWidth, , cssWidth] = await boardSize(page);
            const size = [boardWidth, cssWidth];
            assert.equal(size[0], size[1] * scale, 'one canvas pixel per device pixel');
            // From x 1000 to 2600 twips the row crosses the red quarters and the one radius; on
            // the canvas, and on a screenshot where the browser takes it at the page's own ratio.
            const rows = [await canvasRow(page, 2750)];
            if (!changeTo) {
                const shot = await screenshotColours(page, { rows: [2750], name: `outline-dpr${scale}` });
                rows.push({ scale: shot.scale, row: shot.rows[0] });
            }
            for (const { scale: s, row } of rows) {
                const runs = [];
                for (const c of row.slice(Math.round(1000 / 15 * s), Math.round(2600 / 15 * s))) {
                    const name = c.join() === red.join() ? 'red' : c.join() === black.join() ? 'black' : c.join();
                    if (runs.length && runs[runs.length - 1][0] === name)
                        runs[runs.length - 1][1]++;
                    else
                        runs.push([name, 1]);
                }
                assert.deepEqual(runs.map(([name]) => name), ['red', 'black', 'red']);
                assert.equal(runs[1][1], width);
            }
        }));
}

// Input a headless browser cannot give by itself, as the pointer events the page receives.
test('a pen writes white and rubs out with its eraser end; touch writes white', () => withPage({}, async (page) => {
    const rows = [
        { pointerType: 'pen', buttons: 1, x: 1500, colour: white },
        { pointerType: 'touch', buttons: 1, x: 2100, colour: white },
        { pointerType: 'pen', buttons: 32, x: 1500, colour: black },
        { pointerType: 'mouse', buttons: 3, x: 2700, colour: black },
        { pointerType: 'mouse', buttons: 4, x: 3300, colour: black },
    ];
    for (const { pointerType, buttons, x, colour } of rows) {
        const [clientX, clientY] = await boardPoint(page, x, 5700);
        // A stroke: down on the board, a move, up.
        for (const type of ['pointerdown', 'pointermove', 'pointerup']) {
            await page.locator('#board').dispatchEvent(type, {
                pointerType,
                buttons: type === 'pointerup' ? 0 : buttons,
                clientX,
                clientY,
                bubbles: true,
                pointerId: 2,
                isPrimary: true
            });
        }
        assert.deepEqual(await canvasColours(page, [[x, 5700]]), [colour], `${pointerType} ${buttons}`);
    }
}));
