// @ts-check
// The browsers other than Chromium, each behind the same few calls, so that one table of checks
// (engines.test.mjs) runs in all of them: WebKit (Safari's engine, so iPads) as Debian's WebKitGTK
// gives it, through its WebDriver (WebKitWebDriver, MiniBrowser) under a private Xvfb; and Firefox
// ESR from Debian (the browser of Debian's desktops), headless, through puppeteer-core over
// WebDriver BiDi.
//   open(url, { width, height, title })  a fresh load at that viewport; the title shown, or
//                     skipped where the engine can run a script before the page's own (Firefox)
//   run(script)       a script body whose `return` is the result (a promise is waited for)
//   press(chord), click(selector), drag(points)   keys, a click, a drag with the left button
//   screenshot()      the viewport as a PNG, base64; pdf() the page printed on A4 (null: cannot)
//   requests(), errors()   what the page asked for beyond itself, and its uncaught errors
import {spawn} from 'node:child_process';
import {existsSync, mkdtempSync, readdirSync, rmSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

import {recordViolations, skipTitle, startXvfb} from './support.mjs';

// Waits for a condition in the page, asking again until it holds or the deadline passes.
async function until(run, script, what, timeout)
{
    const deadline = Date.now() + timeout;
    for (;;) {
        const value = await run(script);
        if (value)
            return value;
        if (Date.now() > deadline)
            throw new Error(`timed out waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// Uncaught errors of the page from the moment this runs (where the engine reports none itself).
const recordErrors = `if (!globalThis.sansuErrors) {
        globalThis.sansuErrors = [];
        window.addEventListener('error', (e) => sansuErrors.push(String(e.error || e.message)));
        window.addEventListener('unhandledrejection', (e) => sansuErrors.push(String(e.reason)));
    }`;

// Requests the page made, as the resource timing of the page lists them (data: URLs left out).
const resourcesFetched = `return performance.getEntriesByType('resource').map((e) => e.name)
    .filter((name) => !name.startsWith('data:') && !name.startsWith('blob:'))`;

function miniBrowser()
{
    for (const dir of readdirSync('/usr/lib')) {
        const candidate = `/usr/lib/${dir}/webkit2gtk-4.1/MiniBrowser`;
        if (existsSync(candidate))
            return candidate;
    }
    throw new Error('MiniBrowser not found (apt-get install webkit2gtk-driver)');
}

const freePort = () => new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
        const { port } = /** @type {import('node:net').AddressInfo} */ (server.address());
        server.close(() => resolve(port));
    });
});

const webdriverKeys = {
    Alt: '\uE00A',
    Control: '\uE009',
    Home: '\uE011',
    ArrowRight: '\uE014',
    Escape: '\uE00C',
    Enter: '\uE007',
    Tab: '\uE004',
};

// WebKitGTK through WebDriver (the W3C protocol over HTTP). It can run nothing before the page's
// own scripts, so the title always shows and errors and policy breaches are recorded from the
// moment the page has loaded.
export async function webkit()
{
    const started = [];
    const display = await startXvfb(started);
    const port = await freePort();
    const wd
        = spawn('WebKitWebDriver', [`--port=${port}`], { env: {...process.env, DISPLAY: display }, stdio: 'ignore' });
    started.push(wd);
    const driver = `http://127.0.0.1:${port}`;
    let session = null;

    async function call(method, path, body)
    {
        const response = await fetch(`${driver}${path}`, {
            method,
            headers: { 'Content-Type': 'application/json' },
            body: body === undefined ? undefined : JSON.stringify(body)
        });
        const answer = await response.json();
        if (!response.ok)
            throw new Error(`${method} ${path}: ${JSON.stringify(answer.value)}`);
        return answer.value;
    }
    const inSession = (method, path, body) => call(method, `/session/${session}${path}`, body);
    const run = (script) => inSession('POST', '/execute/sync', { script, args: [] });
    const actions = async (list) => {
        await inSession('POST', '/actions', { actions: [list] });
        await inSession('DELETE', '/actions');
    };

    const deadline = Date.now() + 30000;
    for (;;) {
        try {
            if ((await call('GET', '/status')).ready)
                break;
        } catch {
            // not listening yet
        }
        if (Date.now() > deadline)
            throw new Error('WebKitWebDriver did not start');
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const created = await call('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] } } }
    });
    session = created.sessionId;

    return {
        run,
        until: (script, what, timeout = 30000) => until(run, script, what, timeout),
        async open(url, { width = 1024, height = 720 } = {}) {
            // The window's own frame and bars take the same height at every size.
            await inSession('POST', '/window/rect', { width, height });
            const [innerWidth, innerHeight] = await run('return [innerWidth, innerHeight]');
            if (innerWidth !== width || innerHeight !== height)
                await inSession(
                    'POST', '/window/rect', { width: 2 * width - innerWidth, height: 2 * height - innerHeight });
            await inSession('POST', '/url', { url });
            await run(`${recordErrors}; (${recordViolations})();`);
        },
        async press(chord) {
            const parts = chord.split('+').map((k) => webdriverKeys[k] || k);
            await actions({
                type: 'key',
                id: 'keyboard',
                actions: [
                    ...parts.map((value) => ({ type: 'keyDown', value })),
                    ...parts.reverse().map((value) => ({ type: 'keyUp', value }))
                ]
            });
        },
        async click(selector) {
            const element = await inSession('POST', '/element', { using: 'css selector', value: selector });
            await inSession('POST', `/element/${Object.values(element)[0]}/click`, {});
        },
        async drag(points) {
            const [first, ...rest] = points;
            await actions({
                type: 'pointer',
                id: 'mouse',
                parameters: { pointerType: 'mouse' },
                actions: [
                    { type: 'pointerMove', x: first[0], y: first[1], origin: 'viewport' },
                    { type: 'pointerDown', button: 0 },
                    ...rest.map(([x, y]) => ({ type: 'pointerMove', x, y, origin: 'viewport' })),
                    { type: 'pointerUp', button: 0 }
                ]
            });
        },
        screenshot: () => inSession('GET', '/screenshot'),
        // WebKitGTK's WebDriver has no print command.
        pdf: null,
        requests: () => run(resourcesFetched),
        errors: () => run('return globalThis.sansuErrors'),
        async close() {
            if (session)
                await inSession('DELETE', '').catch(() => {});
            for (const child of started.reverse())
                child.kill();
        },
    };
}

// Firefox ESR through puppeteer-core over WebDriver BiDi: each open in a fresh browser context,
// with the violations recorded and the title skipped before the page's own scripts run, and every
// request other than the page's own file seen on the way out.
export async function firefox()
{
    const executablePath = process.env.FIREFOX || '/usr/bin/firefox-esr';
    if (!existsSync(executablePath))
        throw new Error(`${executablePath} not found (apt-get install firefox-esr, or set FIREFOX)`);
    const home = mkdtempSync(join(tmpdir(), 'sansu-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath,
        headless: true,
        // However long it takes to start: a first start on a slow machine takes many seconds.
        timeout: 0,
        // Firefox wants a home of its own; nothing of the user's is read.
        env: {...process.env, HOME: home },
    });
    let context = null;
    let page = null;
    let requests = [];
    let errors = [];
    const run = (script) => page.evaluate(`(() => { ${script} })()`);

    return {
        run,
        until: (script, what, timeout = 30000) => until(run, script, what, timeout),
        async open(url, { width = 1024, height = 720, title = false } = {}) {
            if (context)
                await context.close();
            context = await browser.createBrowserContext();
            page = await context.newPage();
            // Loads and clicks wait as long as they take; conditions have deadlines of their own.
            page.setDefaultTimeout(0);
            await page.setViewport({ width, height });
            requests = [];
            errors = [];
            await page.evaluateOnNewDocument(recordViolations);
            if (!title)
                await page.evaluateOnNewDocument(skipTitle);
            page.on('request', (request) => {
                const address = request.url();
                if (address !== url && !address.startsWith('data:') && !address.startsWith('blob:'))
                    requests.push(address);
            });
            // Firefox reports each breach of the policy as an error of the page too; the breaches
            // are counted on their own (sansuViolations).
            page.on('pageerror', (error) => {
                if (!String(/** @type {Error} */ (error).message).startsWith('Content-Security-Policy:'))
                    errors.push(String(error));
            });
            await page.goto(url);
        },
        press: async (chord) => {
            const parts = chord.split('+');
            for (const key of parts)
                await page.keyboard.down(key);
            for (const key of parts.reverse())
                await page.keyboard.up(key);
        },
        click: (selector) => page.click(selector),
        async drag(points) {
            const [first, ...rest] = points;
            await page.mouse.move(...first);
            await page.mouse.down();
            for (const point of rest)
                await page.mouse.move(...point);
            await page.mouse.up();
        },
        screenshot: () => page.screenshot({ encoding: 'base64' }),
        pdf: async () => Buffer.from(await page.pdf({ format: 'A4' })),
        requests: () => requests,
        errors: () => errors,
        async close() {
            await browser.close();
            rmSync(home, { recursive: true, force: true });
        },
    };
}
