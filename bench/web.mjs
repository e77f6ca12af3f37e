// Benchmark of the browser version in headless Chromium, run by hand (never by a test):
//   scripts/build-web.sh && (cd tests/web && npm ci) && node bench/web.mjs
// Prints the median of 7 runs of: load until the first divided circle is painted, beside a
// blank page loaded the same way; the file's size; the N = 250 normal move at DelayCount 0 (time
// to compute it in the module, frames dropped while it is shown, memory); and N = 10 at
// DelayCount 10000, normal and simple (wall time over nominal, the page's main-thread CPU share);
// the paced N = 10 normal move's CPU share at the design's size (?scale=1) and fitted to
// 1920 × 1080 (z = 2.25), each paired with a floor: a bare page whose requestAnimationFrame
// loop puts one 85 × 85 ImageData per frame for as long as the move was shown.
import { createRequire } from 'node:module';
import { statSync, writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(repository, 'tests/web/package.json'));
const { chromium } = require('playwright-core');

const pageFile = join(repository, 'build-web/sansu-zukai.html');
const blankFile = join(mkdtempSync(join(tmpdir(), 'sansu-bench-')), 'blank.html');
writeFileSync(blankFile, '<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>blank</title><body></body></html>');
const runs = 7;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const round = (v, digits = 1) => Number(v.toFixed(digits));

const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
        '--disable-sync', '--disable-quic'],
});

// A page whose module the page's test hook hands over, for the figures below.
async function fresh(viewport = { width: 1280, height: 800 }) {
    const context = await browser.newContext({ viewport });
    await context.addInitScript(() => {
        (globalThis.sansuTestHooks ??= {}).loaded = (core) => {
            globalThis.benchCore = core;
        };
    });
    const page = await context.newPage();
    return { context, page };
}
// The page at the design's own size, as the figures below were first taken.
const pageAtOne = `${pathToFileURL(pageFile).href}?scale=1`;

const floorFile = join(dirname(blankFile), 'floor.html');
writeFileSync(floorFile, `<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>floor</title>
<body style="margin:0;background:#000"><canvas id="c" width="1280" height="800"></canvas><script>
const context = document.getElementById('c').getContext('2d', { desynchronized: true });
const image = new ImageData(85, 85);
image.data.fill(255);
globalThis.runFloor = (ms) => new Promise((done) => {
    const end = performance.now() + ms;
    const frame = () => {
        context.putImageData(image, 400, 300);
        if (performance.now() < end) requestAnimationFrame(frame);
        else done();
    };
    requestAnimationFrame(frame);
});
</script></body></html>`);

// Load: from asking for the page until its content is painted (the first frame after it).
async function loadTime(file, ready) {
    const { context, page } = await fresh();
    const started = performance.now();
    await page.goto(file === pageFile ? pageAtOne : pathToFileURL(file).href);
    await page.waitForFunction(ready, null, { polling: 'raf' });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    const took = performance.now() - started;
    await context.close();
    return took;
}

const circleReady = () => /^円を 3 等分した図/.test(document.getElementById('boardStatus')?.textContent ?? '');
const blankReady = () => document.readyState === 'complete';
const blank = [], sansu = [];
for (let i = 0; i < runs; ++i) {
    blank.push(await loadTime(blankFile, blankReady));
    sansu.push(await loadTime(pageFile, circleReady));
}

async function setUp(page, sectorsRight, speedKey) {
    await page.goto(pageAtOne);
    await page.waitForFunction(circleReady);
    if (sectorsRight === 'End') await page.keyboard.press('End');
    else for (let i = 0; i < sectorsRight; ++i) await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Tab');
    if (speedKey) await page.keyboard.press(speedKey);
}

// Counts frames the page's own clock shows late (an interval over 1.5 refreshes) while a move runs.
async function showMove(page, countFrames = true) {
    await page.evaluate((countFrames) => {
        globalThis.benchFrames = [];
        const tick = (t) => {
            globalThis.benchFrames.push(t);
            if (!globalThis.benchStop) requestAnimationFrame(tick);
        };
        globalThis.benchStop = false;
        if (countFrames) requestAnimationFrame(tick);
    }, countFrames);
    await page.click('#Command1');
    await page.waitForFunction(() => performance.getEntriesByName('sansu-move-shown').length > 0, null,
        { timeout: 600000, polling: 500 });
    return page.evaluate(() => {
        globalThis.benchStop = true;
        const start = performance.getEntriesByName('sansu-move-start')[0].startTime;
        const shown = performance.getEntriesByName('sansu-move-shown')[0];
        const frames = globalThis.benchFrames.filter((t) => t >= start && t <= start + shown.duration);
        const intervals = frames.slice(1).map((t, i) => t - frames[i]);
        const refresh = [...intervals].sort((a, b) => a - b)[Math.floor(intervals.length / 2)];
        const core = globalThis.benchCore;
        return {
            compute: performance.getEntriesByName('sansu-move-compute')[0].duration,
            shown: shown.duration,
            nominal: core._board_duration() / 1000,
            figures: core._board_figureCount(),
            memory: core.HEAPU8.length,
            refresh,
            frames: frames.length,
            dropped: intervals.filter((d) => d > 1.5 * refresh).reduce((n, d) => n + Math.round(d / refresh) - 1, 0),
        };
    });
}

const big = [];
for (let i = 0; i < runs; ++i) {
    const { context, page } = await fresh();
    await setUp(page, 'End', 'Home');
    big.push(await showMove(page));
    await context.close();
}

async function paced(simple) {
    const results = [];
    for (let i = 0; i < runs; ++i) {
        const { context, page } = await fresh();
        await setUp(page, 7, null);
        if (simple) await page.click('#Command2');
        const cdp = await context.newCDPSession(page);
        await cdp.send('Performance.enable');
        const busy = async () =>
            (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
        const before = await busy();
        // Without the frame counter, whose own frames would count as the page's.
        const result = await showMove(page, false);
        result.cpu = ((await busy()) - before) * 1000 / result.shown;
        results.push(result);
        await context.close();
    }
    return results;
}
// The main thread's busy time (ms) while `body` runs, from the browser's own task accounting.
async function busyDuring(context, page, body) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const busy = async () =>
        (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const before = await busy();
    const result = await body();
    return { result, busy: ((await busy()) - before) * 1000 };
}

// The paced N = 10 normal move at the given address and viewport: CPU share, and the device
// pixels put on the canvas (the dirty rectangles) while it was shown.
async function pacedAt(query, viewport) {
    const { context, page } = await fresh(viewport);
    await context.addInitScript(() => {
        globalThis.benchPixels = 0;
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (image, x, y, ...dirty) {
            if (globalThis.benchCounting) globalThis.benchPixels += dirty.length ? dirty[2] * dirty[3] : image.width * image.height;
            return put.call(this, image, x, y, ...dirty);
        };
    });
    await page.goto(`${pathToFileURL(pageFile).href}${query}`);
    await page.waitForFunction(circleReady);
    for (let i = 0; i < 7; ++i) await page.keyboard.press('ArrowRight');
    await page.evaluate(() => {
        globalThis.benchCounting = true;
    });
    const { result, busy } = await busyDuring(context, page, () => showMove(page, false));
    const pixels = await page.evaluate(() => globalThis.benchPixels);
    await context.close();
    return { cpu: busy / result.shown, shown: result.shown, pixels };
}

async function floorFor(ms) {
    const { context, page } = await fresh();
    await page.goto(pathToFileURL(floorFile).href);
    const started = performance.now();
    const { busy } = await busyDuring(context, page, () => page.evaluate((ms) => globalThis.runFloor(ms), ms));
    const took = performance.now() - started;
    await context.close();
    return busy / took;
}

const zoomed = [];
for (let i = 0; i < runs; ++i) {
    const one = await pacedAt('?scale=1', { width: 1280, height: 800 });
    const oneFloor = await floorFor(one.shown);
    const fitted = await pacedAt('', { width: 1920, height: 1080 });
    const fittedFloor = await floorFor(fitted.shown);
    zoomed.push({ one, oneFloor, fitted, fittedFloor });
}

const slow = await paced(false);
const slowSimple = await paced(true);
await browser.close();

const pick = (list, key) => median(list.map((r) => r[key]));
console.log(JSON.stringify({
    'file size (bytes)': statSync(pageFile).size,
    'load, blank page (ms)': round(median(blank)),
    'load to first circle (ms)': round(median(sansu)),
    'load over blank (ms)': round(median(sansu) - median(blank)),
    'N=250 normal move, DelayCount 0': {
        'compute (ms)': round(pick(big, 'compute')),
        'shown in (ms)': round(pick(big, 'shown')),
        'figures recorded': pick(big, 'figures'),
        'module memory (bytes)': pick(big, 'memory'),
        'display refresh (ms)': round(pick(big, 'refresh'), 2),
        'frames shown': pick(big, 'frames'),
        'frames dropped': pick(big, 'dropped'),
        'frames dropped, worst run': Math.max(...big.map((r) => r.dropped)),
    },
    'N=10 normal move, DelayCount 10000': {
        'nominal (ms)': round(pick(slow, 'nominal')),
        'wall (ms)': round(pick(slow, 'shown')),
        'wall / nominal': round(median(slow.map((r) => r.shown / r.nominal)), 4),
        'main-thread CPU share (%)': round(median(slow.map((r) => r.cpu * 100)), 2),
    },
    'N=10 normal move, DelayCount 10000, paired with the floor': {
        'z = 1: CPU share (%)': round(median(zoomed.map((r) => r.one.cpu * 100)), 2),
        'z = 1: floor (%)': round(median(zoomed.map((r) => r.oneFloor * 100)), 2),
        'z = 1: over the floor': round(median(zoomed.map((r) => r.one.cpu / r.oneFloor)), 3),
        'z = 2.25 (1920 x 1080): CPU share (%)': round(median(zoomed.map((r) => r.fitted.cpu * 100)), 2),
        'z = 2.25: floor (%)': round(median(zoomed.map((r) => r.fittedFloor * 100)), 2),
        'z = 2.25: over the floor': round(median(zoomed.map((r) => r.fitted.cpu / r.fittedFloor)), 3),
        'z = 2.25 over z = 1, CPU': round(median(zoomed.map((r) => r.fitted.cpu / r.one.cpu)), 3),
        'z = 2.25 over z = 1, dirty pixels put': round(median(zoomed.map((r) => r.fitted.pixels / r.one.pixels)), 3),
    },
    'N=10 simple move, DelayCount 10000': {
        'nominal (ms)': round(pick(slowSimple, 'nominal')),
        'wall / nominal': round(median(slowSimple.map((r) => r.shown / r.nominal)), 4),
        'main-thread CPU share (%)': round(median(slowSimple.map((r) => r.cpu * 100)), 2),
    },
}, null, 2));
