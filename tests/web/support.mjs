// @ts-check
// Shared by the browser tests: Debian's Chromium, headless, through playwright-core; the page
// loaded from file:// with every request that is not the page itself refused and counted.
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {existsSync, mkdirSync, readdirSync, readFileSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {dirname, extname, join, normalize, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {chromium} from 'playwright-core';

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const pageFile = process.env.SANSU_WEB_PAGE || join(repository, 'build-web/sansu-zukai.html');
export const pageUrl = pathToFileURL(pageFile).href;
const screenshots = join(repository, 'build-web/test-screenshots');

// The design table as the page receives it (written beside the page by scripts/build-web.sh), in
// Japanese; and in each other language the build offers (design.<tag>.json), the lengthened test
// language (x-long) too.
const designFile = (tag) => join(dirname(pageFile), tag === 'ja' ? 'design.json' : `design.${tag}.json`);
export const designIn = (tag) => JSON.parse(readFileSync(designFile(tag), 'utf8'));
export const design = designIn('ja');
export const windowDesign = (name) => design.windows.find((w) => w.name === name);
export const lengthened = 'x-long';
export const translations = readdirSync(dirname(pageFile))
                                .map((name) => /^design\.(.+)\.json$/.exec(name)?.[1])
                                .filter((tag) => tag && tag !== lengthened);

// How to open and close every window the main window opens, from the design: `via` the menu
// entries clicked on the way (a menu's title, then its entry), `item` the entry itself, `close`
// the window's "ｷｬﾝｾﾙ". The windows that go back to the main window come first in the menus'
// order, the exit confirmation (which ends the program) last; the notes on the program open
// inside the program information, through its picture button (`inner`).
const cancelOf = (name) => windowDesign(name).controls.find((c) => c.kind === 'button' && c.text === 'ｷｬﾝｾﾙ').name;
const menuPaths = windowDesign('Form1').menuBar.flatMap(
    (title) => (title.items ? title.items.map((item) => [title, item]) : [[title]]));
const ways = menuPaths.filter((path) => path.at(-1).opens).map((path) => {
    const entry = path.at(-1);
    const way = {
        id: entry.opens,
        via: path.map((e) => e.name),
        item: entry.name,
        close: cancelOf(entry.opens),
        ends: entry.command === 'askToEnd'
    };
    const picture = windowDesign(entry.opens).controls.find((c) => c.kind === 'picturebutton');
    if (picture)
        way.inner = { id: 'About', via: `[data-name="${picture.name}"]`, close: cancelOf('About') };
    return way;
});
export const windowWays = [...ways.filter((w) => !w.ends), ...ways.filter((w) => w.ends)];
export const wayTo = (id) => windowWays.find((w) => w.id === id);

export const twipsPerPixel = 15;
export const colours = {
    black: [0, 0, 0],
    white: [255, 255, 255],
    red: [255, 0, 0],
    lightBlue: [128, 128, 255],
};

function chromiumPath()
{
    for (const candidate of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'])
        if (candidate && existsSync(candidate))
            return candidate;
    throw new Error('chromium not found (apt-get install chromium, or set CHROMIUM)');
}

// A private X server; resolves to its display name once it is ready. The caller stops it.
export function startXvfb(started)
{
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    started.push(xvfb);
    return new Promise((resolve, reject) => {
        let text = '';
        xvfb.stdio[3]?.on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n'))
                resolve(`:${text.trim()}`);
        });
        xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    });
}

let browser = null;

// Headless, or with `display` a real browser window on that X display.
/** @param {{ display?: string | null }} [options] */
export async function launch({display = null} = {})
{
    if (!existsSync(pageFile))
        throw new Error(`${pageFile} is missing: run scripts/build-web.sh`);
    browser = await chromium.launch({
        executablePath: chromiumPath(),
        headless: !display,
        env: display ? {...process.env, DISPLAY: display } : undefined,
        args: [
            '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
            '--disable-sync', '--disable-quic'
        ],
    });
    return browser;
}

export async function closeBrowser()
{
    if (browser)
        await browser.close();
    browser = null;
}

// Collects every breach of the page's Content-Security-Policy in globalThis.sansuViolations; run
// in the page before its own scripts.
export function recordViolations()
{
    globalThis.sansuViolations = [];
    window.addEventListener('securitypolicyviolation',
        (e) => { globalThis.sansuViolations.push(`${e.effectiveDirective} ${e.blockedURI}`); }, true);
}

export const violations = (page) => page.evaluate(() => globalThis.sansuViolations);

// Opens the page in a fresh context and waits until the main window shows the first circle.
// `requests` collects every request other than the page itself; the test asserts it is empty,
// as it does that the page broke none of its own policy.
// `beforeLoad`: a function run in the page before its own scripts; `waitForBoard` false returns
// at once; `title` shows the title for its two seconds, which the page otherwise skips. `scale` is
// the page's ?scale= (the design's own size unless a test says otherwise; null: none, the page
// fits its viewport); `hasTouch` makes a touch screen. The browser's languages are `locale`'s (a
// Japanese classroom's unless a test says otherwise), or `languages` as navigator.languages; `lang`
// is the page's ?lang=, `language` the test hook's language (the lengthened test language only
// that way).
/**
 * @param {{ deviceScaleFactor?: number, width?: number, height?: number, beforeLoad?: (() => void) | null,
 *     waitForBoard?: boolean, title?: boolean, scale?: string | null, hasTouch?: boolean, locale?: string,
 *     languages?: string[] | null, lang?: string | null, language?: string | null }} [options]
 */
export async function openPage({
    deviceScaleFactor = 1,
    width = 1024,
    height = 720,
    beforeLoad = null,
    waitForBoard = true,
    title = false,
    scale = '1',
    hasTouch = false,
    locale = 'ja-JP',
    languages = null,
    lang = null,
    language = null
} = {})
{
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor, hasTouch, locale });
    await context.addInitScript(recordViolations);
    if (!title)
        await context.addInitScript(skipTitle);
    if (languages)
        await context.addInitScript(
            (languages) => Object.defineProperty(Navigator.prototype, 'languages', { get: () => languages }),
            languages);
    if (language)
        await context.addInitScript(
            (language) => { (globalThis.sansuTestHooks ??= {}).language = language; }, language);
    if (beforeLoad)
        await context.addInitScript(beforeLoad);
    const query = new URLSearchParams();
    if (scale !== null)
        query.set('scale', scale);
    if (lang !== null)
        query.set('lang', lang);
    const address = query.size ? `${pageUrl}?${query}` : pageUrl;
    const requests = [];
    await context.route('**/*', (route) => {
        const url = route.request().url();
        if (url === address)
            return route.continue();
        requests.push(url);
        return route.abort();
    });
    const page = await context.newPage();
    page.on('request', (request) => {
        const url = request.url();
        if (url !== address && !url.startsWith('data:') && !requests.includes(url))
            requests.push(url);
    });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error));
    await page.goto(address);
    if (waitForBoard) {
        // The first circle's words, where the page speaks Japanese; any words in another language.
        const asked = language ?? lang;
        const japanese = asked ? asked === 'ja' : !languages && locale.startsWith('ja');
        await waitForBoardLabel(page, japanese ? /^円を 3 等分した図/ : /./);
        await boardSettled(page);
    }
    return { page, context, requests, errors, close: () => context.close() };
}

// Set before the page starts, which reads its test hooks once.
export function skipTitle()
{
    (globalThis.sansuTestHooks ??= {}).skipTitle = true;
}

// Runs body on a fresh page; afterwards the page must have raised no error and asked for nothing.
export async function withPage(options, body)
{
    const session = await openPage(options);
    try {
        await body(session.page);
        assert.deepEqual(session.errors.map(String), []);
        assert.deepEqual(session.requests, [], 'the page made no request');
        assert.deepEqual(await violations(session.page), [], 'the page kept its policy');
    } finally {
        await session.close();
    }
}

export function boardLabel(page)
{
    return page.locator('#boardStatus').textContent();
}

export async function waitForBoardLabel(page, pattern, timeout = 60000)
{
    await page.waitForFunction(
        ([source, flags]) => new RegExp(source, flags).test(document.getElementById('boardStatus')?.textContent ?? ''),
        [pattern.source, pattern.flags], { timeout });
}

// Resolves once the browser has delivered its next resize observations of the board: the page's
// own observer, made earlier, has then fitted the canvas to its laid-out box. Until then the
// canvas can have the size the page gave it before the layout (a new page, a new viewport).
export function boardSettled(page)
{
    return page.evaluate(() => new Promise((done) => {
        const board = /** @type {HTMLElement} */ (document.getElementById('board'));
        new ResizeObserver((entries, observer) => {
            observer.disconnect();
            done(undefined);
        }).observe(board);
    }));
}

// A move has begun and is still being shown.
export const moving = /^並べかえの途中$/;

// The board's pixels as the page shows them. The page draws the board as tiles, canvases each at
// its place in the buffer (data-x, data-y); this draws them into one canvas of the buffer's size:
// { width, height, scale, context } to read with getImageData, `scale` the buffer's pixels per
// pixel of the design (of the board's twips / 15). The board's rectangle is in its own CSS pixels:
// Chromium and Firefox report it zoomed by the page's zoom, WebKit (which has no currentCSSZoom)
// does not. It runs in the page, in any engine: `onBoard` gives it to Playwright, engines.test.mjs
// as text.
export function shownBoard()
{
    const board = /** @type {HTMLElement} */ (document.getElementById('board'));
    const tiles = [...board.querySelectorAll('canvas')];
    const width = Math.max(...tiles.map((t) => Number(t.dataset.x) + t.width));
    const height = Math.max(...tiles.map((t) => Number(t.dataset.y) + t.height));
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d', { willReadFrequently: true }));
    for (const t of tiles)
        context.drawImage(t, Number(t.dataset.x), Number(t.dataset.y));
    return { width, height, scale: width * (board.currentCSSZoom || 1) / board.getBoundingClientRect().width, context };
}

// Runs `read(board, argument)` in the page, `board` what shownBoard gives; its value.
export function onBoard(page, read, argument)
{
    return page.evaluate(`(${read})((${shownBoard})(), ${JSON.stringify(argument)})`);
}

// Colours of the board at points given in twips (the board's own coordinates).
export function canvasColours(page, points)
{
    return onBoard(page, ({ scale, context }, [points, twipsPerPixel]) => points.map(([x, y]) => {
        const d
            = context.getImageData(Math.floor(x / twipsPerPixel * scale), Math.floor(y / twipsPerPixel * scale), 1, 1)
                  .data;
        return [d[0], d[1], d[2]];
    }),
        [points, twipsPerPixel]);
}

// One row of the board in device pixels, at y twips: { scale, row }.
export function canvasRow(page, y)
{
    return onBoard(page, ({ width, scale, context }, [y, twipsPerPixel]) => {
        const d = context.getImageData(0, Math.floor(y / twipsPerPixel * scale), width, 1).data;
        return { scale, row: Array.from({ length: width }, (_, i) => [d[4 * i], d[4 * i + 1], d[4 * i + 2]]) };
    }, [y, twipsPerPixel]);
}

// Waits until the board's buffer is `width` pixels wide (by its tiles), or with none given as wide
// as the board's rectangle times the device ratio.
export function waitForBoardWidth(page, width = null)
{
    return page.waitForFunction((width) => {
        const board = /** @type {HTMLElement} */ (document.getElementById('board'));
        const tiles = [...board.querySelectorAll('canvas')];
        const shown = Math.max(...tiles.map((t) => Number(t.dataset.x) + t.width));
        return shown === (width ?? Math.round(board.getBoundingClientRect().width * window.devicePixelRatio));
    }, width);
}

// The board's size in buffer pixels and its width in the design's pixels: [width, height, design width].
export function boardSize(page)
{
    return onBoard(page, ({ width, height, scale }) => [width, height, width / scale]);
}

// Colours of a screenshot of the board (decoded by the browser itself) at points given in
// twips, and whole device-pixel rows at given y twips: { points, rows, scale }.
/**
 * @param {import('playwright-core').Page} page
 * @param {{ points?: number[][], rows?: number[], name?: string }} [what]
 */
export async function screenshotColours(page, {points = [], rows = [], name} = {})
{
    const box = /** @type {{ x: number, y: number, width: number, height: number }} */ (
        await page.locator('#board').boundingBox());
    const png = await page.screenshot({ clip: box, scale: 'device' });
    if (name)
        await saveScreenshot(page, name);
    return page.evaluate(
        async ([base64, cssWidth, points, rows, twipsPerPixel]) => {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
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
        },
        /** @type {[string, number, number[][], number[], number]} */ ([
            png.toString('base64'), box.width, points, rows, twipsPerPixel
        ]));
}

// Moves the pointer to a board point given in twips (CSS pixels of the page).
export async function boardPoint(page, x, y)
{
    const box = await page.locator('#board').boundingBox();
    return [box.x + x / twipsPerPixel, box.y + y / twipsPerPixel];
}

export async function text(page, id)
{
    return page.locator(`#${id}`).textContent();
}

export async function saveScreenshot(page, name)
{
    mkdirSync(screenshots, { recursive: true });
    await page.screenshot({ path: join(screenshots, `${name}.png`) });
}

// Serves the folder of the page on 127.0.0.1, as a school's web server would: { server, served, url }.
const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json'
};

export function serve()
{
    const root = dirname(pageFile);
    const served = [];
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url || '/', 'http://x').pathname));
        served.push(path);
        try {
            const body = await readFile(join(root, path));
            response.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream' });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
        server,
        served,
        url: `http://127.0.0.1:${/** @type {import('node:net').AddressInfo} */ (server.address()).port}/${
            pageFile.split('/').pop()}`
    })));
}
