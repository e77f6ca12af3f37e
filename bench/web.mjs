// Benchmark of the browser version in headless Chromium, run by hand (never by a test):
//   scripts/build-web.sh && (cd tests/web && npm ci) && taskset -c 2-14 node bench/web.mjs
// (RUNS=n for another number of runs than 3, PAGE=file for another build of the page, CASES=paced1,fast2x4
// for only those moves: fast or paced, the ratio, the slowdown; the median is printed, and the worst
// run where it says so.)
// In a 1920 × 1080 viewport fitted to the page, at device ratio 1 and 2, and again with Chromium's
// 4× CPU slowdown (the class of a school Chromebook's processor):
// - the fastest N = 250 normal move (DelayCount 0): the time it takes to show, frames dropped and
//   the longest gap between two frames while it is shown, and the CPU meanwhile;
// - the paced N = 250 normal move at the default speed: the CPU over 10 s of it.
// The CPU is that of every Chromium process, from /proc, as a share of one core, each beside a floor
// run in the same run: a bare page of the same viewport whose requestAnimationFrame loop does
// nothing, for as long; beside the paced move also the same page changing one div's colour at every
// frame, the least any page that changes at every frame costs. Also: the file's size, the load until the first divided circle is painted
// beside a blank page's, and the module's memory after the fastest move.
import {mkdtempSync, statSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {cpuShare, launch, median, repository, round} from './chromium.mjs';

const pageFile = process.env.PAGE || join(repository, 'build-web/sansu-zukai.html');
const folder = mkdtempSync(join(tmpdir(), 'sansu-bench-'));
const blankFile = join(folder, 'blank.html');
writeFileSync(
    blankFile, '<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>blank</title><body></body></html>');
const floorFile = join(folder, 'floor.html');
writeFileSync(floorFile, `<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>floor</title>
<body style="margin:0;background:#000"><script>
globalThis.runFloor = (ms) => new Promise((done) => {
    const end = performance.now() + ms;
    const frame = () => (performance.now() < end ? requestAnimationFrame(frame) : done());
    requestAnimationFrame(frame);
});
</script></body></html>`);
// The least a page that changes anything at every frame costs here: the floor's page with one
// 4 × 4 div whose colour changes at every frame.
const changingFile = join(folder, 'changing.html');
writeFileSync(changingFile, `<!DOCTYPE html><html lang="ja"><meta charset="utf-8"><title>changing</title>
<body style="margin:0;background:#000"><div id="d" style="width:4px;height:4px"></div><script>
globalThis.runFloor = (ms) => new Promise((done) => {
    const end = performance.now() + ms, d = document.getElementById('d');
    let odd = false;
    const frame = () => {
        d.style.background = (odd = !odd) ? '#fff' : '#000';
        return performance.now() < end ? requestAnimationFrame(frame) : done();
    };
    requestAnimationFrame(frame);
});
</script></body></html>`);
const runs = Number(process.env.RUNS || 3);
const viewport = {
    width: 1920,
    height: 1080
};
const pacedWindow = 10000; // ms of the paced move measured, after its first second

const browser = await launch();

// A page of the viewport at the device ratio, with the module handed over by the page's test hook,
// slowed down `throttle` times.
async function fresh(ratio, throttle, url)
{
    const context = await browser.newContext({ viewport, deviceScaleFactor: ratio, locale: 'ja-JP' });
    await context.addInitScript(
        () => { (globalThis.sansuTestHooks ??= {}).loaded = (core) => { globalThis.benchCore = core; }; });
    const page = await context.newPage();
    await page.goto(url);
    // The new page's own start is not what is measured.
    await page.waitForTimeout(1000);
    if (throttle > 1) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    }
    return { context, page };
}

const circleReady = () => /^円を 3 等分した図/.test(document.getElementById('boardStatus')?.textContent ?? '');

// Load: from asking for the page until its content is painted (the first frame after it).
async function loadTime(file, ready)
{
    const context = await browser.newContext({ viewport, locale: 'ja-JP' });
    const page = await context.newPage();
    const started = performance.now();
    await page.goto(pathToFileURL(file).href);
    await page.waitForFunction(ready, null, { polling: 'raf' });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    const took = performance.now() - started;
    await context.close();
    return took;
}

// The main window with N = 250 (the scroll bar's end) and, for the fastest move, DelayCount 0.
async function moveReady(ratio, throttle, fastest)
{
    const { context, page } = await fresh(ratio, 1, pathToFileURL(pageFile).href);
    await page.waitForFunction(circleReady);
    await page.keyboard.press('End');
    await page.keyboard.press('Tab');
    if (fastest)
        await page.keyboard.press('Home');
    if (throttle > 1) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    }
    return { context, page };
}

// Resolves in the page when the move has been shown (no polling from here, which costs frames).
const moveShown = () => new Promise((done) => {
    const shown = () => performance.getEntriesByName('sansu-move-shown').length > 0;
    if (shown())
        return done();
    new PerformanceObserver((list, observer) => {
        if (shown()) {
            observer.disconnect();
            done();
        }
    }).observe({ entryTypes: ['measure'] });
});

// The fastest move: shown in (ms), frames dropped (intervals over 1.5 refreshes, counted in
// refreshes), the longest gap between two frames (ms), CPU share.
async function fastest(ratio, throttle)
{
    const { context, page } = await moveReady(ratio, throttle, true);
    await page.evaluate(() => {
        globalThis.benchFrames = [];
        const tick = (t) => {
            globalThis.benchFrames.push(t);
            requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
    });
    const { share } = await cpuShare(async () => {
        await page.click('#Command1');
        await page.evaluate(moveShown);
    });
    const result = await page.evaluate(() => {
        const start = performance.getEntriesByName('sansu-move-start')[0].startTime;
        const shown = performance.getEntriesByName('sansu-move-shown')[0];
        const frames = globalThis.benchFrames.filter((t) => t >= start && t <= start + shown.duration);
        const intervals = frames.slice(1).map((t, i) => t - frames[i]);
        const refresh = 1000 / 60;
        return {
            shown: shown.duration,
            memory: globalThis.benchCore.HEAPU8.length,
            dropped: intervals.filter((d) => d > 1.5 * refresh).reduce((n, d) => n + Math.round(d / refresh) - 1, 0),
            gap: Math.max(...intervals),
        };
    });
    await context.close();
    return {...result, cpu: share };
}

// The paced move: CPU share over the window, from its first second on.
async function paced(ratio, throttle)
{
    const { context, page } = await moveReady(ratio, throttle, false);
    await page.click('#Command1');
    await page.waitForTimeout(1000);
    const { share } = await cpuShare(() => page.waitForTimeout(pacedWindow));
    const still = await page.evaluate(() => performance.getEntriesByName('sansu-move-shown').length === 0);
    await context.close();
    if (!still)
        throw new Error('the paced move ended inside the window');
    return share;
}

async function floor(ratio, throttle, ms, file = floorFile)
{
    const { context, page } = await fresh(ratio, throttle, pathToFileURL(file).href);
    const { share } = await cpuShare(() => page.evaluate((ms) => globalThis.runFloor(ms), ms));
    await context.close();
    return share;
}

const blank = [], sansu = [];
for (let i = 0; i < runs; ++i) {
    blank.push(await loadTime(blankFile, () => document.readyState === 'complete'));
    sansu.push(await loadTime(pageFile, circleReady));
}

const caseName = (kind, ratio, throttle) => `${kind}${ratio}${throttle > 1 ? `x${throttle}` : ''}`;
const chosen = process.env.CASES ? new Set(process.env.CASES.split(',')) : null;
const wanted = (kind, ratio, throttle) => !chosen || chosen.has(caseName(kind, ratio, throttle));
const cases = [[1, 1], [2, 1], [1, 4], [2, 4]].filter(
    ([ratio, throttle]) => wanted('fast', ratio, throttle) || wanted('paced', ratio, throttle));
const figures
    = new Map(cases.map((c) => [c.join(), { fast: [], fastFloor: [], paced: [], pacedFloor: [], pacedChanging: [] }]));
for (let i = 0; i < runs; ++i) {
    for (const [ratio, throttle] of cases) {
        const f = figures.get([ratio, throttle].join());
        if (wanted('fast', ratio, throttle)) {
            const move = await fastest(ratio, throttle);
            f.fast.push(move);
            f.fastFloor.push(await floor(ratio, throttle, move.shown));
        }
        if (wanted('paced', ratio, throttle)) {
            f.paced.push(await paced(ratio, throttle));
            f.pacedFloor.push(await floor(ratio, throttle, pacedWindow));
            f.pacedChanging.push(await floor(ratio, throttle, pacedWindow, changingFile));
        }
    }
}
await browser.close();

const percent = (share) => round(share * 100, 1);
const report = {
    'file size (bytes)': statSync(pageFile).size,
    'load, blank page (ms)': round(median(blank)),
    'load to first circle (ms)': round(median(sansu)),
    runs,
};
const shownAt = (throttle, ratio) => median(figures.get([ratio, throttle].join()).fast.map((r) => r.shown));
for (const [ratio, throttle] of cases) {
    const f = figures.get([ratio, throttle].join());
    const pick = (key) => median(f.fast.map((r) => r[key]));
    report[`ratio ${ratio}${throttle > 1 ? `, ${throttle}x slowdown` : ''}`] = {
        ...(f.fast.length > 0 && {
            'fastest N=250: shown in (ms)': round(pick('shown')),
            'fastest N=250: frames dropped': pick('dropped'),
            'fastest N=250: frames dropped, worst run': Math.max(...f.fast.map((r) => r.dropped)),
            'fastest N=250: longest gap (ms)': round(pick('gap')),
            'fastest N=250: longest gap, worst run (ms)': round(Math.max(...f.fast.map((r) => r.gap))),
            'fastest N=250: Chromium CPU (% of a core)': percent(pick('cpu')),
            'fastest N=250: floor (%)': percent(median(f.fastFloor)),
            'fastest N=250: module memory (bytes)': pick('memory'),
        }),
        ...(f.paced.length > 0 && {
            'paced N=250: Chromium CPU (% of a core)': percent(median(f.paced)),
            'paced N=250: floor (%)': percent(median(f.pacedFloor)),
            'paced N=250: over the floor': round(median(f.paced.map((cpu, i) => cpu / f.pacedFloor[i])), 2),
            'paced N=250: over the floor, worst run':
                round(Math.max(...f.paced.map((cpu, i) => cpu / f.pacedFloor[i])), 2),
            'a div changed at every frame (%)': percent(median(f.pacedChanging)),
            'a div changed at every frame, over the floor':
                round(median(f.pacedChanging.map((cpu, i) => cpu / f.pacedFloor[i])), 2),
        }),
    };
}
for (const throttle of [1, 4].filter((t) => figures.get(`2,${t}`)?.fast.length && figures.get(`1,${t}`)?.fast.length))
    report[`fastest N=250 shown, ratio 2 over ratio 1${throttle > 1 ? `, ${throttle}x slowdown` : ''}`]
        = round(shownAt(throttle, 2) / shownAt(throttle, 1), 2);
console.log(JSON.stringify(report, null, 2));
