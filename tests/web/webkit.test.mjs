// A second engine: WebKit (Safari's engine, so iPads), as Debian's WebKitGTK gives it, driven
// through its WebDriver (WebKitWebDriver, MiniBrowser) under a private Xvfb. A smoke test: the
// file from file://, the first circle, one move to its row, one window, one document; every fixed
// text of every window whole; and the page under its own Content-Security-Policy, from file://
// and served over HTTP.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { measureEveryWindow, ruleLines, shownLines, titleCut } from './fit.mjs';
import { colours, pageUrl, serve, shownBoard, startXvfb } from './support.mjs';

const { black, white, red, lightBlue } = colours;

function miniBrowser() {
    for (const dir of readdirSync('/usr/lib')) {
        const candidate = `/usr/lib/${dir}/webkit2gtk-4.1/MiniBrowser`;
        if (existsSync(candidate)) return candidate;
    }
    throw new Error('MiniBrowser not found (apt-get install webkit2gtk-driver)');
}

const started = [];
let driver = null;
let session = null;

const freePort = () => new Promise((resolve) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
        const { port } = server.address();
        server.close(() => resolve(port));
    });
});

async function call(method, path, body) {
    const response = await fetch(`${driver}${path}`, { method, headers: { 'Content-Type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body) });
    const answer = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
}

const inSession = (method, path, body) => call(method, `/session/${session}${path}`, body);
const run = (script, ...args) => inSession('POST', '/execute/sync', { script, args });

// Waits for a condition in the page, asking again until it holds or the deadline passes.
async function until(script, what, timeout = 30000) {
    const deadline = Date.now() + timeout;
    for (;;) {
        const value = await run(script);
        if (value) return value;
        if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

const keys = {
    Alt: '\uE00A', Control: '\uE009', Home: '\uE011', ArrowRight: '\uE014', Escape: '\uE00C', Enter: '\uE007',
};

// One chord such as 'Control+m' or a single key.
async function press(chord) {
    const parts = chord.split('+').map((k) => keys[k] || k);
    const actions = [...parts.map((value) => ({ type: 'keyDown', value })),
        ...parts.reverse().map((value) => ({ type: 'keyUp', value }))];
    await inSession('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await inSession('DELETE', '/actions');
}

async function click(selector) {
    const element = await inSession('POST', '/element', { using: 'css selector', value: selector });
    await inSession('POST', `/element/${Object.values(element)[0]}/click`, {});
}

const boardLabel = 'document.getElementById("boardStatus").textContent';
const canvasAt = (points) => run(`
    const { scale, context } = (${shownBoard})();
    return ${JSON.stringify(points)}.map(([x, y]) => {
        const d = context.getImageData(Math.floor(x / 15 * scale), Math.floor(y / 15 * scale), 1, 1).data;
        return [d[0], d[1], d[2]];
    });`);

before(async () => {
    const display = await startXvfb(started);
    const port = await freePort();
    const wd = spawn('WebKitWebDriver', [`--port=${port}`], { env: { ...process.env, DISPLAY: display },
        stdio: 'ignore' });
    started.push(wd);
    driver = `http://127.0.0.1:${port}`;
    const deadline = Date.now() + 30000;
    for (;;) {
        try {
            if ((await call('GET', '/status')).ready) break;
        } catch {
            // not listening yet
        }
        if (Date.now() > deadline) throw new Error('WebKitWebDriver did not start');
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const created = await call('POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] } } } });
    session = created.sessionId;
});

after(async () => {
    if (session) await inSession('DELETE', '').catch(() => {});
    for (const child of started.reverse()) child.kill();
});

test('WebKit: the file starts, a move ends in its row, a window opens and closes, a document shows', async () => {
    await inSession('POST', '/url', { url: `${pageUrl}?scale=1` });
    await until(`return /^円を 3 等分した図/.test(${boardLabel})`, 'the first circle');
    assert.deepEqual(await canvasAt([[2250, 2720], [900, 3500], [2250, 4280], [3500, 3500]]),
        [red, red, lightBlue, black], 'the circle of three');

    // Ten sectors, speed 0, "スタート": the row of ten (points worked out for the main window's tests).
    for (let i = 0; i < 7; ++i) await press('ArrowRight');
    await run('document.getElementById("HScroll2").focus()');
    await press('Home');
    await click('#Command1');
    await until(`return ${boardLabel} === '10 等分したおうぎ形を並べかえた図'`, 'the row', 60000);
    assert.deepEqual(await canvasAt([[8300, 2600], [4592, 2600], [7836, 3002], [4128, 3002], [1800, 2600]]),
        [red, red, lightBlue, lightBlue, black], 'the row of ten');

    await press('Control+m');
    await until('const d = document.getElementById("Mokuteki"); return Boolean(d && d.open)', 'the purpose window');
    assert.equal(await run('return document.querySelector("#Mokuteki [data-name=Label1]").textContent'),
        '『円の面積の求め方』');
    await click('#Mokuteki [data-name="Command1"]');
    await until('return !document.getElementById("Mokuteki")', 'the purpose window to close');
    await until(`return /^円を 10 等分した図/.test(${boardLabel})`, 'the fresh circle');

    await press('Alt+h');
    await press('q');
    await until('const d = document.getElementById("Sousa"); return Boolean(d && d.open)', 'the operating instructions');
    const text = await run('return document.querySelector("#Sousa [data-name=Text1]").value');
    assert.equal(text.split('\n')[0], '　　　　　　　　　　　操　作　説　明');
    await press('Escape');
    assert.equal(await run('return document.getElementById("Sousa").open'), true, 'Esc leaves the viewer open');
    await click('#Sousa [data-name="Command1"]');
    await until('return !document.getElementById("Sousa")', 'the viewer to close');
});

// Every stylesheet of the page applied (a refused one has no sheet) and every script ran; from
// then on each breach of the policy is recorded in sansuViolations.
const startedUnderPolicy = `
    const sheets = [...document.querySelectorAll('style')].map((s) => Boolean(s.sheet && s.sheet.cssRules.length));
    const scripts = 'SANSU_ASSETS' in globalThis && document.documentElement.dataset.ready === 'true';
    globalThis.sansuViolations = [];
    window.addEventListener('securitypolicyviolation', (e) => sansuViolations.push(e.effectiveDirective + ' ' + e.blockedURI), true);
    return { sheets, scripts };`;

test('WebKit keeps the page to its policy from file://: it runs whole, and a request is refused', async () => {
    await inSession('POST', '/url', { url: `${pageUrl}?scale=1` });
    await until(`return /^円を 3 等分した図/.test(${boardLabel})`, 'the first circle');
    assert.deepEqual(await run(startedUnderPolicy), { sheets: [true, true], scripts: true });
    // The windows with pictures (data: URLs): the program information and its notes.
    await press('Alt+h');
    await press('v');
    await until('const d = document.getElementById("Kaihatu"); return Boolean(d && d.open)', 'the program information');
    assert.equal(await run('return document.querySelector("#Kaihatu [data-name=UPbutton]").naturalWidth'), 32);
    await run('document.querySelector("#Kaihatu [data-name=PictureButton]").focus()');
    await press('Enter');
    await until('const d = document.getElementById("About"); return Boolean(d && d.open)', 'the notes on the program');
    await click('#About [data-name="Command1"]');
    await click('#Kaihatu [data-name="Command1"]');
    await until('return !document.getElementById("Kaihatu")', 'the program information to close');
    assert.deepEqual(await run('return sansuViolations'), [], 'the page kept its policy');
    const fetched = await run(`return fetch('http://127.0.0.1:9/x').then(() => 'sent', () => 'refused')`);
    assert.equal(fetched, 'refused');
    assert.deepEqual(await run('return sansuViolations'), ['connect-src http://127.0.0.1:9/x']);
});

test('WebKit, served over HTTP: the page lists its manifest and registers its worker within its policy', async () => {
    const { server, served, url } = await serve();
    try {
        await inSession('POST', '/url', { url });
        await until(`return /^円を 3 等分した図/.test(${boardLabel})`, 'the first circle');
        assert.deepEqual(await run(startedUnderPolicy), { sheets: [true, true], scripts: true });
        assert.equal(await run('return document.querySelector("link[rel=manifest]").getAttribute("href")'),
            'manifest.webmanifest');
        await until(`return navigator.serviceWorker.getRegistration().then((r) => Boolean(r && r.active))`,
            'the offline worker');
        assert.ok(served.includes('/sw.js'), `served: ${served}`);
        assert.deepEqual(await run('return sansuViolations'), [], 'the page kept its policy');
    } finally {
        server.closeAllConnections();
        server.close();
    }
});

test('WebKit: every text of every window fits its box', async () => {
    await inSession('POST', '/url', { url: `${pageUrl}?scale=1` });
    assert.deepEqual(await until(titleCut, 'the title'), [], 'the title');
    await until(`return /^円を 3 等分した図/.test(${boardLabel})`, 'the first circle');
    assert.deepEqual(await measureEveryWindow(run, until), []);
});

test('WebKit: the explanation of the colour options breaks into its designed lines', async () => {
    await inSession('POST', '/url', { url: `${pageUrl}?scale=1` });
    await until(`return /^円を 3 等分した図/.test(${boardLabel})`, 'the first circle');
    await click('#IDM_Option');
    await until('return Boolean(document.getElementById("KelvaOPT"))', 'the colour options');
    assert.deepEqual(await run(`return (${shownLines})('#KelvaOPT [data-name="Label15"]')`), ruleLines);
});

// Pointer actions at viewport pixels: a press, moves with the button held, a release.
async function drag(points) {
    const [first, ...rest] = points;
    const actions = [{ type: 'pointerMove', x: first[0], y: first[1], origin: 'viewport' }, { type: 'pointerDown', button: 0 },
        ...rest.map(([x, y]) => ({ type: 'pointerMove', x, y, origin: 'viewport' })), { type: 'pointerUp', button: 0 }];
    await inSession('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions }] });
    await inSession('DELETE', '/actions');
}

// Fitted: a window of 1000 × 800 shows 1000 × 762 CSS pixels, so z = 1000 / 640 = 1.5625 and
// the board starts 21 × z = 32.8125 below the top.
test('WebKit fitted to 1000 × 762: the circle at the zoom, an arrow and writing where the pointer is', async () => {
    await inSession('POST', '/window/rect', { width: 1000, height: 800 });
    await inSession('POST', '/url', { url: pageUrl });
    await until(`return /^円を 3 等分した図/.test(${boardLabel})`, 'the first circle');
    assert.deepEqual(await run('return [innerWidth, innerHeight]'), [1000, 762]);
    assert.deepEqual(await run(`const c = (${shownBoard})(); return [c.width, c.height]`), [1000, 729]);
    assert.deepEqual(await canvasAt([[2250, 2720], [900, 3500], [2250, 4280], [3500, 3500]]),
        [red, red, lightBlue, black], 'the circle of three');

    // HScroll2's right arrow, at x 7200 + 1575 - 100 twips, y 480 + 135 of the client: one step slower.
    const before = Number(await run('return document.getElementById("HScroll2").getAttribute("aria-valuenow")'));
    await drag([[Math.round(8675 / 15 * 1.5625), Math.round(32.8125 + 615 / 15 * 1.5625)]]);
    assert.equal(Number(await run('return document.getElementById("HScroll2").getAttribute("aria-valuenow")')),
        before + 1);

    // Dots along y 700 of the viewport, x 200 .. 300: white at those pixels of the canvas (one
    // device pixel per CSS pixel), black 12 pixels above.
    const xs = [200, 250, 300];
    await drag([[190, 700], ...xs.map((x) => [x, 700])]);
    const row = (y) => run(`const d = (${shownBoard})().context.getImageData(0, ${y}, 1000, 1).data;
        return ${JSON.stringify(xs)}.map((x) => [d[4 * x], d[4 * x + 1], d[4 * x + 2]]);`);
    assert.deepEqual(await row(Math.floor(700 - 32.8125)), xs.map(() => white), 'the dots under the pointer');
    assert.deepEqual(await row(Math.floor(700 - 12 - 32.8125)), xs.map(() => black));
});
