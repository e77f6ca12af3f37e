// Shared by the browser tests: Debian's Chromium, headless, through playwright-core; the page
// loaded from file:// with every request that is not the page itself refused and counted.
import { chromium } from 'playwright-core';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const pageFile = process.env.SANSU_WEB_PAGE || join(repository, 'build-web/sansu-zukai.html');
export const pageUrl = pathToFileURL(pageFile).href;
const screenshots = join(repository, 'build-web/test-screenshots');

export const twipsPerPixel = 15;
export const colours = {
    black: [0, 0, 0],
    white: [255, 255, 255],
    red: [255, 0, 0],
    lightBlue: [128, 128, 255],
};

function chromiumPath() {
    for (const candidate of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'])
        if (candidate && existsSync(candidate)) return candidate;
    throw new Error('chromium not found (apt-get install chromium, or set CHROMIUM)');
}

let browser = null;

export async function launch() {
    if (!existsSync(pageFile)) throw new Error(`${pageFile} is missing: run scripts/build-web.sh`);
    browser = await chromium.launch({
        executablePath: chromiumPath(),
        headless: true,
        args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
            '--disable-sync', '--disable-quic'],
    });
    return browser;
}

export async function closeBrowser() {
    if (browser) await browser.close();
    browser = null;
}

// Opens the page in a fresh context and waits until the main window shows the first circle.
// `requests` collects every request other than the page itself; the test asserts it is empty.
// `beforeLoad`: a function run in the page before its own scripts; `waitForBoard` false returns
// at once; `title` shows the title for its two seconds, which the page otherwise skips. `scale` is
// the page's ?scale= (the design's own size unless a test says otherwise; null: none, the page
// fits its viewport); `hasTouch` makes a touch screen.
export async function openPage({ deviceScaleFactor = 1, width = 1024, height = 720, beforeLoad = null,
    waitForBoard = true, title = false, scale = '1', hasTouch = false } = {}) {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor, hasTouch });
    if (!title) await context.addInitScript(skipTitle);
    if (beforeLoad) await context.addInitScript(beforeLoad);
    const address = scale === null ? pageUrl : `${pageUrl}?scale=${scale}`;
    const requests = [];
    await context.route('**/*', (route) => {
        const url = route.request().url();
        if (url === address) return route.continue();
        requests.push(url);
        return route.abort();
    });
    const page = await context.newPage();
    page.on('request', (request) => {
        const url = request.url();
        if (url !== address && !url.startsWith('data:') && !requests.includes(url)) requests.push(url);
    });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(address);
    if (waitForBoard) await waitForBoardLabel(page, /^円を 3 等分した図/);
    return { page, context, requests, errors, close: () => context.close() };
}

// Set before the page starts, which reads its test hooks once.
function skipTitle() {
    (globalThis.sansuTestHooks ??= {}).skipTitle = true;
}

// Runs body on a fresh page; afterwards the page must have raised no error and asked for nothing.
export async function withPage(options, body) {
    const session = await openPage(options);
    try {
        await body(session.page);
        assert.deepEqual(session.errors.map(String), []);
        assert.deepEqual(session.requests, [], 'the page made no request');
    } finally {
        await session.close();
    }
}

export function boardLabel(page) {
    return page.locator('#board').getAttribute('aria-label');
}

export async function waitForBoardLabel(page, pattern, timeout = 60000) {
    await page.waitForFunction(
        ([source, flags]) => new RegExp(source, flags).test(document.getElementById('board').getAttribute('aria-label')),
        [pattern.source, pattern.flags], { timeout });
}

// A move has begun and is still being shown.
export const moving = /^並べかえの途中$/;

// Colours of the board canvas at points given in twips (the board's own coordinates).
export function canvasColours(page, points) {
    return page.evaluate(([points, twipsPerPixel]) => {
        const canvas = document.getElementById('board');
        const scale = canvas.width / canvas.getBoundingClientRect().width;
        const context = canvas.getContext('2d');
        return points.map(([x, y]) => {
            const d = context.getImageData(Math.floor(x / twipsPerPixel * scale), Math.floor(y / twipsPerPixel * scale), 1, 1).data;
            return [d[0], d[1], d[2]];
        });
    }, [points, twipsPerPixel]);
}

// One row of the board canvas in device pixels, at y twips: { scale, row }.
export function canvasRow(page, y) {
    return page.evaluate(([y, twipsPerPixel]) => {
        const canvas = document.getElementById('board');
        const scale = canvas.width / canvas.getBoundingClientRect().width;
        const d = canvas.getContext('2d').getImageData(0, Math.floor(y / twipsPerPixel * scale), canvas.width, 1).data;
        return { scale, row: Array.from({ length: canvas.width }, (_, i) => [d[4 * i], d[4 * i + 1], d[4 * i + 2]]) };
    }, [y, twipsPerPixel]);
}

// Colours of a screenshot of the board (decoded by the browser itself) at points given in
// twips, and whole device-pixel rows at given y twips: { points, rows, scale }.
export async function screenshotColours(page, { points = [], rows = [], name } = {}) {
    const box = await page.locator('#board').boundingBox();
    const png = await page.screenshot({ clip: box, scale: 'device' });
    if (name) await saveScreenshot(page, name);
    return page.evaluate(async ([base64, cssWidth, points, rows, twipsPerPixel]) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const scale = bitmap.width / cssWidth;
        const pixel = (twips) => Math.floor(twips / twipsPerPixel * scale);
        const colour = (d, i) => [d[i], d[i + 1], d[i + 2]];
        return {
            scale,
            points: points.map(([x, y]) => colour(context.getImageData(pixel(x), pixel(y), 1, 1).data, 0)),
            rows: rows.map((y) => {
                const d = context.getImageData(0, pixel(y), bitmap.width, 1).data;
                return Array.from({ length: bitmap.width }, (_, i) => colour(d, i * 4));
            }),
        };
    }, [png.toString('base64'), box.width, points, rows, twipsPerPixel]);
}

// Moves the pointer to a board point given in twips (CSS pixels of the page).
export async function boardPoint(page, x, y) {
    const box = await page.locator('#board').boundingBox();
    return [box.x + x / twipsPerPixel, box.y + y / twipsPerPixel];
}

export async function text(page, id) {
    return page.locator(`#${id}`).textContent();
}

export async function saveScreenshot(page, name) {
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, `${name}.png`) });
}
