// @ts-check
// The page fitted to its viewport, in headless Chromium: the whole design scaled by
// z = min(width / 640, height / 480) of the viewport in CSS pixels. Everything is read from
// screenshots (what is on the screen), in CSS pixels of the viewport; the design's own numbers
// are its pixels at z = 1: the circle of 200 across centred at (120, 233⅓) of the board, the
// board 21 below the top, "スタート" 73 wide, the finished band of 250 over x 239 .. 554 and
// y 133 .. 235 of the board.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {
    boardLabel,
    boardSettled,
    closeBrowser,
    launch,
    openPage,
    saveScreenshot,
    waitForBoardLabel,
    windowWays,
    withPage
} from './support.mjs';

before(() => launch());
after(closeBrowser);

const sizes = [
    { name: '1366 × 768', width: 1366, height: 768, zoom: 1.6, line: 2 },
    { name: '1920 × 1080', width: 1920, height: 1080, zoom: 2.25, line: 2 },
    // A 3840 × 2160 screen at device ratio 2 is a viewport of 1920 × 1080 CSS pixels.
    { name: '3840 × 2160 at ratio 2', width: 1920, height: 1080, deviceScaleFactor: 2, zoom: 2.25, line: 5 },
    { name: '1024 × 768 with touch', width: 1024, height: 768, hasTouch: true, zoom: 1.6, line: 2 },
    // A tablet turned upright while the page is open: it fits the new viewport.
    {
        name: '768 × 1024, turned from 1024 × 768',
        width: 768,
        height: 1024,
        turnedFrom: [1024, 768],
        zoom: 1.2,
        line: 1
    },
    { name: '844 × 390', width: 844, height: 390, zoom: 0.8125, line: 1 },
    { name: '390 × 844', width: 390, height: 844, zoom: 0.609375, line: 1 },
];

const red = '255,0,0', black = '0,0,0', white = '255,255,255';

// A screenshot of the whole viewport at device pixels, looked at in the page: `probe` gets
// { colour(x, y) in CSS pixels, device(x, y) in device pixels (both 'r,g,b'), ratio, width and
// height in device pixels, data (RGBA) } and returns what the test reads. (The page's policy
// allows no eval: the probe travels in the source given to the browser itself.)
async function look(base64, probe, arg)
{
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const ratio = bitmap.width / window.innerWidth;
    const device = (x, y) => {
        const i = 4 * (y * bitmap.width + x);
        return `${data[i]},${data[i + 1]},${data[i + 2]}`;
    };
    const colour = (x, y) => device(Math.floor(x * ratio), Math.floor(y * ratio));
    return probe({ colour, device, ratio, width: bitmap.width, height: bitmap.height, data }, arg);
}

async function lookAt(page, probe, arg)
{
    const png = await page.screenshot({ scale: 'device' });
    return page.evaluate(`(${look})(${JSON.stringify(png.toString('base64'))}, ${probe}, ${JSON.stringify(arg)})`);
}

// Every control of the page that is shown, with its rectangle in the viewport.
function shownControls(page)
{
    return page.evaluate(
        () =>
            [...document.querySelectorAll(/** @type {'div'} */ (
                 'button, textarea, input:not([type="color"]), [role="slider"], [role="button"], [role="menuitem"], .label'))]
                .filter((e) => e.checkVisibility())
                .map((e) => {
                    const r = e.getBoundingClientRect();
                    const dialog = e.closest('dialog, [id]');
                    return {
                        name: `${dialog ? dialog.id : ''} ${e.dataset.name || e.id || e.textContent}`,
                        rect: [r.left, r.top, r.right, r.bottom]
                    };
                }));
}

async function assertInViewport(page, width, height, what)
{
    const outside = (await shownControls(page)).filter(({ rect: [l, t, r,
        b] }) => l < 0 || t < 0 || r > width + 0.01 || b > height + 0.01);
    assert.deepEqual(outside, [], `${what}: controls outside the ${width} × ${height} viewport`);
}

for (const { name, width, height, deviceScaleFactor = 1, hasTouch = false, turnedFrom, zoom, line } of sizes) {
    const [openWidth, openHeight] = turnedFrom || [width, height];
    test(`fitted to ${name}: z = ${zoom}, the main window whole, circle, outline, band and writing to scale`,
        () => withPage(
            { width: openWidth, height: openHeight, deviceScaleFactor, hasTouch, scale: null }, async (page) => {
                if (turnedFrom) {
                    // At the resize event the page refits the canvas's old box at the new zoom (768 ×
                    // 551 on the turn: the right width); its observer gives it the new box later in
                    // that rendering update, after the animation frames waitForFunction polls in.
                    await page.setViewportSize({ width, height });
                    await page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [width, height]);
                    await boardSettled(page);
                }
                // The main window and every control of it inside the viewport, at the zoom.
                await assertInViewport(page, width, height, 'the main window');
                const form = await page.locator('#Form1').boundingBox();
                assert.deepEqual([form.x, form.y, form.width, form.height], [0, 0, width, height]);
                const start = await page.locator('#Command1').boundingBox();
                assert.ok(Math.abs(start.width - 73 * zoom) <= 1, `"スタート" is ${start.width} wide`);

                // The circle's diameter down its vertical through the centre: its outline is black on
                // the black board, so the fill shows a line less than the diameter across.
                const boardTop = 21 * zoom;
                const diameter = await lookAt(page, ({ device, ratio, height: h }, [x, top, line]) => {
                    const column = [];
                    for (let y = Math.ceil(top * ratio); y < h; ++y)
                        column.push(device(Math.floor(x * ratio), y));
                    const shown = column.map((c, i) => (c !== '0,0,0' ? i : -1)).filter((i) => i >= 0);
                    return (shown[shown.length - 1] - shown[0] + 1 + line) / ratio;
                }, [120 * zoom, boardTop, line]);
                assert.ok(Math.abs(diameter - 200 * zoom) <= 2, `the circle is ${diameter} across, not ${200 * zoom}`);

                // N = 4: across its radius at 90°, halfway up, red, the outline, red; the outline is
                // as many device pixels wide as one design pixel is.
                await page.keyboard.press('ArrowRight');
                await waitForBoardLabel(page, /^円を 4 等分した図/);
                const runs = await lookAt(page, ({ device, ratio }, [left, right, y]) => {
                    const found = [];
                    for (let x = Math.round(left * ratio); x < Math.round(right * ratio); ++x) {
                        const c = device(x, Math.floor(y * ratio));
                        if (found.length && found[found.length - 1][0] === c)
                            found[found.length - 1][1]++;
                        else
                            found.push([c, 1]);
                    }
                    return found;
                }, [66 * zoom, 174 * zoom, boardTop + 183 * zoom]);
                assert.deepEqual(runs.map(([c]) => c), [red, black, red], 'red, outline, red');
                assert.equal(runs[1][1], line, 'the outline in device pixels');

                // A stroke with the pointer near the bottom of the viewport: white dots under it.
                const y = height - 20;
                const xs = [0.2, 0.25, 0.3].map((f) => Math.round(width * f));
                await page.mouse.move(xs[0] - 10, y);
                await page.mouse.down();
                for (const x of xs)
                    await page.mouse.move(x, y);
                await page.mouse.up();
                const under = await lookAt(page, ({ colour }, points) => points.map(([x, y]) => colour(x, y)),
                    [...xs.map((x) => [x, y]), ...xs.map((x) => [x, y - 12])]);
                assert.deepEqual(under, [...xs.map(() => white), ...xs.map(() => black)], 'the dots under the pointer');

                // The sectors' thumb (at 4 of 3 .. 250) dragged right by half the room the track
                // leaves it on the screen: halfway, within what one pixel of the screen is worth.
                const thumb = await page.locator('#HScroll1 .thumb').boundingBox();
                const track = await page.locator('#HScroll1 .track').boundingBox();
                const room = track.x + track.width - (thumb.x + thumb.width);
                const [grabX, grabY] = [thumb.x + thumb.width / 2, thumb.y + thumb.height / 2];
                await page.mouse.move(grabX, grabY);
                await page.mouse.down();
                await page.mouse.move(grabX + room / 2, grabY);
                await page.mouse.up();
                const sectors = Number(await page.locator('#HScroll1').getAttribute('aria-valuenow'));
                assert.ok(
                    Math.abs(sectors - 127.5) <= 247 / room + 1, `the thumb dragged halfway gives ${sectors} sectors`);

                // N = 250 at speed 0, the quick move: the whole band is on the screen, at the zoom
                // (looked for right of the circle's place).
                await page.keyboard.press('End');
                await page.keyboard.press('Tab');
                await page.keyboard.press('Home');
                await page.click('#Command2');
                await page.click('#Command1');
                await waitForBoardLabel(page, /^250 等分したおうぎ形を並べかえた図$/);
                await saveScreenshot(page, `zoom-band-${width}x${height}-${deviceScaleFactor}`);
                const band = await lookAt(page, ({ ratio, width: w, height: h, data }, [top, from]) => {
                    let left = w, right = -1, upper = h, lower = -1;
                    for (let y = Math.ceil(top * ratio); y < h; ++y) {
                        for (let x = Math.ceil(from * ratio); x < w; ++x) {
                            const i = 4 * (y * w + x), sum = data[i] + data[i + 1] + data[i + 2];
                            if (sum === 0 || sum === 765)
                                continue; // black board, white writing
                            left = Math.min(left, x);
                            right = Math.max(right, x);
                            upper = Math.min(upper, y);
                            lower = Math.max(lower, y);
                        }
                    }
                    return {
                        left: left / ratio,
                        right: (right + 1) / ratio,
                        top: upper / ratio,
                        bottom: (lower + 1) / ratio,
                        lastColumn: right === w - 1,
                        lastRow: lower === h - 1
                    };
                }, [boardTop + 100 * zoom, 230 * zoom]);
                assert.equal(band.lastColumn || band.lastRow, false, 'the band reaches the viewport\'s edge');
                const want = {
                    left: 239 * zoom,
                    right: 555 * zoom,
                    top: boardTop + 133 * zoom,
                    bottom: boardTop + 236 * zoom
                };
                for (const side of ['left', 'right', 'top', 'bottom'])
                    assert.ok(Math.abs(band[side] - want[side]) <= 2,
                        `the band's ${side} is ${band[side]}, not ${want[side]}`);
            }));
}

// At every zoom and device ratio the board's lines are one design pixel wide, round(z × ratio)
// device pixels (at least 1), and a move leaves nothing where the circle stood. N = 250 at
// speed 0: down the board's column 90 right of the circle's centre, the radius at 3 o'clock
// (sector 0's first and the last sector's closing radius, 0.002 apart) is one such line; after
// either move the circle's disc is black.
const lines = [
    { zoom: 1, ratio: 1, line: 1 },
    { zoom: 1, ratio: 2, line: 2 },
    { zoom: 1, ratio: 3, line: 3 },
    { zoom: 1.2, ratio: 1, line: 1 },
    { zoom: 1.2, ratio: 2, line: 2 },
    { zoom: 1.2, ratio: 3, line: 4 },
    { zoom: 1.5, ratio: 1, line: 2 },
    { zoom: 1.5, ratio: 2, line: 3 },
    { zoom: 1.5, ratio: 3, line: 5 },
    { zoom: 2, ratio: 1, line: 2 },
    { zoom: 2, ratio: 2, line: 4 },
    { zoom: 2, ratio: 3, line: 6 },
    { zoom: 2.25, ratio: 1, line: 2 },
    { zoom: 2.25, ratio: 2, line: 5 },
    { zoom: 2.25, ratio: 3, line: 7 },
];

for (const simple of [false, true]) {
    for (const { zoom, ratio, line } of lines) {
        test(`?scale=${zoom} at ratio ${ratio}, ${simple ? 'simple' : 'normal'} move: lines of ${
                 line}, the circle's place left black`,
            () => withPage({
                width: Math.ceil(640 * zoom),
                height: Math.ceil(480 * zoom),
                deviceScaleFactor: ratio,
                scale: String(zoom)
            },
                async (page) => {
                    // The circle's centre (120, 233⅓) and radius 100 of the board, in CSS pixels.
                    const circle = [120 * zoom, (21 + 233.34) * zoom, 100 * zoom];
                    await page.keyboard.press('End');
                    await waitForBoardLabel(page, /^円を 250 等分した図/);
                    const run = await lookAt(page, ({ device, ratio: r }, [x, y, radius]) => {
                        const column = Math.floor((x + 0.9 * radius) * r), row = Math.floor(y * r);
                        const lit = (at) => device(column, at) !== '0,0,0';
                        let top = row;
                        for (let d = 1; !lit(top) && d <= 10; ++d)
                            top = lit(row - d) ? row - d : row + d;
                        let bottom = top;
                        while (lit(top - 1))
                            --top;
                        while (lit(bottom + 1))
                            ++bottom;
                        return bottom - top + 1;
                    }, circle);
                    assert.equal(run, line, 'the radius at 3 o\'clock in device pixels');

                    await page.keyboard.press('Tab');
                    await page.keyboard.press('Home');
                    if (simple)
                        await page.click('#Command2');
                    await page.click('#Command1');
                    await waitForBoardLabel(page, /^250 等分したおうぎ形を並べかえた図$/);
                    const left = await lookAt(page, ({ device, ratio: r }, [x, y, radius]) => {
                        const reach = (radius + 2) * r;
                        let count = 0;
                        for (let py = Math.floor(y * r - reach); py <= y * r + reach; ++py)
                            for (let px = Math.max(0, Math.floor(x * r - reach)); px <= x * r + reach; ++px)
                                if (Math.hypot(px + 0.5 - x * r, py + 0.5 - y * r) <= reach
                                    && device(px, py) !== '0,0,0')
                                    ++count;
                        return count;
                    }, circle);
                    assert.equal(left, 0, 'pixels left where the circle stood');
                }));
    }
}

// An address's ?scale= that the desktop's --scale= would refuse: the page fits its viewport
// (1024 × 720: z = 1.5) as without one, and the board shows the circle its words say.
const refusedScales = [
    'Infinity', '1e308', '9'.repeat(400), '1e-300', '1000', '0.0001', '0x10', '0', '-1', 'NaN', '', '4.5', '2x', '1,5'
];
const lightBlue = '128,128,255';

test('a ?scale= the desktop refuses fits the viewport: the board shows the circle it says it shows', async () => {
    for (const scale of refusedScales) {
        await withPage({ width: 1024, height: 720, scale }, async (page) => {
            const what = `?scale=${scale.length > 20 ? `${scale.slice(0, 8)}… (${scale.length})` : scale}`;
            const board = await page.locator('#board').boundingBox();
            assert.deepEqual(
                [board.x, board.y, board.width, board.height], [0, 31.5, 1024, 688.5], `${what}: the board`);
            // The circle about (120, 254⅓) of the page at z = 1: red up-left of its centre, light
            // blue below it.
            const shown = await lookAt(page, ({ colour }, points) => points.map(([x, y]) => colour(x, y)),
                [[68 * 1.5, 224 * 1.5], [120 * 1.5, 314 * 1.5]]);
            assert.deepEqual(shown, [red, lightBlue], `${what}: the circle`);
            assert.match(await boardLabel(page), /^円を 3 等分した図/, `${what}: what the board says`);
        });
    }
});

// Every window of the program in turn, each opened by a click where a pupil would click (the
// menu bar, the menu item, the picture button), `check`ed while it is open, and closed by its
// button: the title first, the menus, the windows, the viewer over the program information,
// the farewell last.
async function everyWindow(options, check)
{
    const session = await openPage({...options, waitForBoard: false, title: true });
    const { page } = session;
    try {
        await page.locator('#Form2').waitFor();
        await check(page, 'Form2');
        await waitForBoardLabel(page, /^円を 3 等分した図/);
        await check(page, 'Form1');
        for (const menu of ['IDM_File', 'IDM_Help']) {
            await page.click(`#${menu}`);
            await check(page, menu);
            await page.keyboard.press('Escape');
        }
        // The exit confirmation comes last and stays: its "Ｏ　Ｋ" shows the farewell.
        const windows = windowWays.map((w) => (w.ends ? {...w, close: undefined } : w));
        for (const { id, via, close, inner } of windows) {
            for (const item of via)
                await page.click(`#${item}`);
            await page.locator(`#${id}`).waitFor();
            await check(page, id);
            if (inner) {
                await page.click(`#${id} ${inner.via}`);
                await page.locator(`#${inner.id}`).waitFor();
                await check(page, inner.id);
                await page.click(`#${inner.id} [data-name="${inner.close}"]`);
                await page.locator(`#${inner.id}`).waitFor({ state: 'detached' });
            }
            if (!close)
                break;
            await page.click(`#${id} [data-name="${close}"]`);
            await page.locator(`#${id}`).waitFor({ state: 'detached' });
        }
        await page.click('#Syuryo [data-name="Command1"]');
        await page.locator('#Bye').waitFor();
        await check(page, 'Bye');
        assert.deepEqual(session.errors.map(String), []);
        assert.deepEqual(session.requests, [], 'the page made no request');
    } finally {
        await session.close();
    }
}

test('at 320 × 320 every control of every window lies inside the viewport',
    () => everyWindow(
        { width: 320, height: 320, scale: null }, (page, what) => assertInViewport(page, 320, 320, what)));

// The hit area of each button, scroll-bar arrow and thumb shown: a square of 24 × 24 CSS
// pixels, from the leftmost and topmost pixel where the control takes the pointer on its middle
// lines, all of whose pixels reach the control (probed six by six, corners included).
function smallTargets(page, windowId)
{
    return page.evaluate((windowId) => {
        const reaches = (element, x, y) => {
            const hit = document.elementFromPoint(x, y);
            return Boolean(hit) && element.contains(hit);
        };
        const small = [];
        const targets = /** @type {HTMLElement} */ (document.getElementById(windowId))
                            .querySelectorAll(
                                /** @type {'div'} */ ('button, [role="button"], .scrollbar .arrow, .scrollbar .thumb'));
        for (const element of [...targets].filter((e) => e.checkVisibility())) {
            const r = element.getBoundingClientRect();
            const cx = Math.floor((r.left + r.right) / 2), cy = Math.floor((r.top + r.bottom) / 2);
            let left = cx, top = cy;
            while (reaches(element, left - 1, cy))
                left -= 1;
            while (reaches(element, cx, top - 1))
                top -= 1;
            let whole = true;
            for (let i = 0; i < 6; ++i)
                for (let j = 0; j < 6; ++j)
                    if (!reaches(element, left + Math.round(i * 23 / 5), top + Math.round(j * 23 / 5)))
                        whole = false;
            if (!whole) {
                const dialog = element.closest('dialog, [id]');
                small.push(`${dialog ? dialog.id : ''} ${element.dataset.name || element.className || element.id}`);
            }
        }
        return small;
    }, windowId);
}

test('on a touch screen at the design\'s own size every button, arrow and thumb takes a fingertip of 24 px',
    () => everyWindow({ width: 1024, height: 768, scale: '1', hasTouch: true }, async (page, what) => {
        // An open menu covers the controls under it; it has no buttons of its own.
        if (what.startsWith('IDM_'))
            return;
        assert.deepEqual(await smallTargets(page, what), [], `${what}: controls smaller than 24 × 24`);
    }));

// What a fingertip meets in a window: each control a pointer acts on (the scroll bar's track with
// its thumb one control, as a slider is), with its drawn box and the box where it takes
// touches, found along its middle lines from its centre by what the page hit-tests there;
// `ragged` when some point of that box, or of the drawn box, reaches something else. In CSS
// pixels of the viewport.
function touchAreas(page, windowId)
{
    return page.evaluate((windowId) => {
        const step = 0.125;
        const reaches = (element, x, y) => {
            const hit = document.elementFromPoint(x, y);
            return Boolean(hit) && element.contains(hit);
        };
        // A pixel in from the edges: the corners are rounded, and neighbours' boxes meet within a
        // pixel where the zoom rounds their edges.
        const whole = (element, /** @type {number[]} */[left, top, right, bottom]) => {
            for (let x = left + 1; x <= right - 1; x += Math.min(2, (right - left - 2) / 4))
                for (let y = top + 1; y <= bottom - 1; y += Math.min(2, (bottom - top - 2) / 4))
                    if (!reaches(element, x, y))
                        return false;
            return true;
        };
        const selector
            = 'button, [role="button"], [role="menuitem"], [role="slider"] .arrow, [role="slider"] .track, textarea';
        return [...(/** @type {HTMLElement} */ (document.getElementById(windowId)))
                    .querySelectorAll(/** @type {'div'} */ (selector))]
            .filter((e) => e.checkVisibility())
            .map((element) => {
                const r = element.getBoundingClientRect();
                // What its window shows of it (the viewers' text boxes reach past their windows).
                const w = (element.closest('dialog') || document.documentElement).getBoundingClientRect();
                const drawn = [
                    Math.max(r.left, w.left, 0), Math.max(r.top, w.top, 0), Math.min(r.right, w.right, innerWidth),
                    Math.min(r.bottom, w.bottom, innerHeight)
                ];
                const cx = (drawn[0] + drawn[2]) / 2, cy = (drawn[1] + drawn[3]) / 2;
                let [left, top, right, bottom] = [cx, cy, cx, cy];
                while (reaches(element, left - step, cy))
                    left -= step;
                while (reaches(element, right + step, cy))
                    right += step;
                while (reaches(element, cx, top - step))
                    top -= step;
                while (reaches(element, cx, bottom + step))
                    bottom += step;
                const area = [left, top, right + step, bottom + step];
                const name = element.dataset.name || element.id || element.classList[0];
                return { name, drawn, area, ragged: !whole(element, area) || !whole(element, drawn) };
            });
    }, windowId);
}

// WCAG 2.2's 2.5.8: a control takes touches from 24 × 24 CSS pixels, or a circle of 24 across
// on the middle of its area meets no other control's area and no other such circle; or another
// control that does holds it (a window's close box: its ｷｬﾝｾﾙ). The areas never overlap. Within
// a pixel: at these zooms Chromium hit-tests an edge up to a pixel from where it is drawn.
const closedAlsoBy = {
    Syuryo: 'Command2',
    KelvaOPT: 'Command6',
    GPriYN: 'Command2',
    help1: 'Command1',
    Mokuteki: 'Command1',
    Kaihatu: 'Command1'
};

function touchFaults(what, areas)
{
    const slack = 1;
    const size = ([l, t, r, b]) => [r - l, b - t];
    const centre = (/** @type {number[]} */[l, t, r, b]) => [(l + r) / 2, (t + b) / 2];
    const large = (a) => size(a.area).every((s) => s >= 24 - slack);
    const distanceTo = (/** @type {number[]} */[x, y], /** @type {number[]} */[l, t, r, b]) => Math.hypot(
        Math.max(l - x, 0, x - r), Math.max(t - y, 0, y - b));
    const spaced = (a) => areas.every((b) => b === a
            || (distanceTo(centre(a.area), b.area) >= 12 - slack
                && (large(b) || Math.hypot(...centre(a.area).map((v, i) => v - centre(b.area)[i])) >= 24 - slack)));
    const passes = (a) => large(a) || spaced(a);
    const faults = [];
    for (const a of areas) {
        const [w, h] = size(a.area).map((s) => s.toFixed(2));
        if (a.ragged)
            faults.push(`${what} ${a.name}: its area or drawing reaches something else`);
        const equivalent = a.name === 'close-box' && areas.some((b) => b.name === closedAlsoBy[what] && passes(b));
        if (!passes(a) && !equivalent)
            faults.push(`${what} ${a.name}: too small and too close (${w} × ${h})`);
        // Two areas meeting are each found within a pixel of their edge.
        for (const b of areas) {
            const [al, at, ar, ab] = a.area, [bl, bt, br, bb] = b.area;
            const apart = Math.max(bl - ar, al - br, bt - ab, at - bb);
            if (a.name < b.name && apart < -2 * slack)
                faults.push(`${what} ${a.name} and ${b.name} overlap`);
        }
    }
    return faults;
}

// At 390 × 844 (z = 0.61) the menu bar's 21 design pixels and the 8 between it and スタート are
// 17.7 CSS pixels: ファイル, right over スタート, can neither be 24 high nor have its circle clear
// スタート (it reaches 18.4) while both stay as drawn; below z = 0.649 nothing can.
const sizes258 = [
    { width: 390, height: 844, cannot: ['Form1 IDM_File: too small and too close'] },
    { width: 844, height: 390, cannot: [] },
];

for (const { width, height, cannot } of sizes258) {
    test(`on a ${width} × ${
             height} touch screen at ratio 3 every control of every window takes touches as WCAG 2.5.8 asks`,
        async () => {
            const faults = [];
            await everyWindow(
                { width, height, deviceScaleFactor: 3, hasTouch: true, scale: null }, async (page, what) => {
                    // An open menu's entries lie 21 design pixels apart, 12.8 CSS pixels at 390 × 844:
                    // no area or spacing that keeps them as drawn holds a fingertip.
                    if (what.startsWith('IDM_'))
                        return;
                    faults.push(...touchFaults(what, await touchAreas(page, what)));
                });
            assert.deepEqual(faults.map((fault) => fault.replace(/ \(.*\)$/, '')), cannot, faults.join('\n'));
        });
}

// (Chromium reports the rectangle in viewport pixels, zoomed.)
test('fitted to 1920 × 1080 the title\'s picture is the finely drawn one, shown at 100 × z', async () => {
    await withPage({ width: 1920, height: 1080, scale: null, waitForBoard: false, title: true }, async (page) => {
        await page.locator('#Form2 img').waitFor();
        await page.waitForFunction(
            () => /** @type {HTMLImageElement} */ (document.querySelector('#Form2 img')).complete);
        const picture = await page.evaluate(() => {
            const image = /** @type {HTMLImageElement} */ (document.querySelector('#Form2 img'));
            const box = image.getBoundingClientRect();
            return {
                fine: image.src === `data:image/png;base64,${SANSU_ASSETS['title-4x.png']}`,
                natural: image.naturalWidth,
                width: box.width
            };
        });
        assert.deepEqual(picture, { fine: true, natural: 400, width: 225 });
    });
});
