// @ts-check
// The same checks in each engine besides Chromium (engines.mjs says how each is driven), in
// Japanese (?lang=ja: the engines' own language is English) but for one row in each translation:
// the title and the texts of every window, the main window's pixels at ?scale=1, a move to its end,
// a window and a document, the fitted page with writing on it, the print, the policy, and the
// board's words for screen readers. Chromium has each of these in its own, fuller tests (named
// at each row), so the table is not run there.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';

import {firefox, webkit} from './engines.mjs';
import {measureEveryWindow, ruleLines, shownLines, titleCut} from './fit.mjs';
import {assertBaseFigure, pageCount, pdfText} from './paper.mjs';
import {colours, designIn, pageUrl, repository, serve, shownBoard, translations} from './support.mjs';

const { black, white, red, lightBlue } = colours;

const boardLabel = 'document.getElementById("boardStatus").textContent';

// The first circle is drawn, and the browser has delivered its next resize observations of the
// board: the page's own observer, made earlier, has then fitted the canvas to its laid-out box
// (until then the canvas may have the size the page gave it before the layout).
async function firstCircle(e)
{
    await e.until(`return /^円を 3 等分した図/.test(${boardLabel})`, 'the first circle', 60000);
    await e.run(`return new Promise((done) => new ResizeObserver((entries, observer) => {
        observer.disconnect();
        done(true);
    }).observe(document.getElementById('board')))`);
}

// Colours of the board at points given in twips (shownBoard reads its tiles).
const canvasAt = (e, points) => e.run(`
    const { scale, context } = (${shownBoard})();
    return ${JSON.stringify(points)}.map(([x, y]) => {
        const d = context.getImageData(Math.floor(x / 15 * scale), Math.floor(y / 15 * scale), 1, 1).data;
        return [d[0], d[1], d[2]];
    });`);

// The same points as the screen shows them: a screenshot of the viewport (one pixel per CSS
// pixel), decoded by the browser itself.
async function shownAt(e, points)
{
    const png = await e.screenshot();
    return e.run(`return (async () => {
        const bytes = Uint8Array.from(atob('${png}'), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const box = document.getElementById('board').getBoundingClientRect();
        return ${JSON.stringify(points)}.map(([x, y]) => {
            const d = context.getImageData(Math.floor(box.left + x / 15), Math.floor(box.top + y / 15), 1, 1).data;
            return [d[0], d[1], d[2]];
        });
    })()`);
}

// Every stylesheet of the page applied (a refused one has no sheet) and every script ran.
const startedWhole = `
    const sheets = [...document.querySelectorAll('style')].map((s) => Boolean(s.sheet && s.sheet.cssRules.length));
    const scripts = 'SANSU_ASSETS' in globalThis && document.documentElement.dataset.ready === 'true';
    return { sheets, scripts };`;

const opened = (id) => `const d = document.getElementById('${id}'); return Boolean(d && d.open)`;

// Each row: what it checks (and where Chromium checks it), and the check. Afterwards the page must
// have raised no error, asked for nothing beyond itself and broken none of its policy but the
// row's own `breaches`.
const checks = [
    {
        name: 'the title and every text of every window shown whole (Chromium: texts.test.mjs)',
        async check(e) {
            await e.open(`${pageUrl}?scale=1&lang=ja`, { title: true });
            assert.deepEqual(await e.until(titleCut, 'the title'), [], 'the title');
            await firstCircle(e);
            assert.deepEqual(await measureEveryWindow(e.run, e.until), []);
        },
    },
    {
        name: 'in each translation: the title and every text of every window shown whole, a document in its ' +
            'language (texts.test.mjs, languages.test.mjs)',
        async check(e) {
            // WebKit takes no line metrics from a local() face's @font-face (IPA Gothic's are its
            // own anyway): a Chinese or Korean text's box is a CJK face's 1.45 em, taller than the
            // design's labels, its glyphs within them; so there English alone.
            for (const tag of translations.filter((t) => e.name !== 'WebKit' || t === 'en')) {
                await e.open(`${pageUrl}?scale=1&lang=${tag}`, { title: true });
                assert.equal(await e.run('return document.documentElement.lang'), tag);
                assert.deepEqual(await e.until(titleCut, 'the title'), [], `${tag}: the title`);
                await e.until(`return ${boardLabel} !== ''`, 'the first circle', 60000);
                const { fileName } = designIn(tag).windows.find((w) => w.name === 'Sousa');
                const source = readFileSync(join(repository, 'web/documents', fileName), 'utf8');
                await e.run('document.getElementById("IDM_Sousa").click()');
                await e.until(opened('Sousa'), 'the operating instructions');
                const text = await e.run('return document.querySelector("#Sousa [data-name=Text1]").value');
                assert.equal(text.trimEnd(), source.trimEnd(), fileName);
                await e.click('#Sousa [data-name="Command1"]');
                await e.until('return !document.getElementById("Sousa")', 'the viewer to close');
                assert.deepEqual(await measureEveryWindow(e.run, e.until), [], tag);
            }
        },
    },
    {
        name: 'the explanation of the colour options breaks into its designed lines (texts.test.mjs)',
        async check(e) {
            await e.open(`${pageUrl}?scale=1&lang=ja`);
            await firstCircle(e);
            await e.click('#IDM_Option');
            await e.until('return Boolean(document.getElementById("KelvaOPT"))', 'the colour options');
            assert.deepEqual(await e.run(`return (${shownLines})('#KelvaOPT [data-name="Label15"]')`), ruleLines);
        },
    },
    {
        name: 'the first circle on screen, a move ends in its row, a window opens and closes, a document shows ' +
            '(form1.test.mjs, windows.test.mjs)',
        async check(e) {
            await e.open(`${pageUrl}?scale=1&lang=ja`);
            await firstCircle(e);
            const circleOf3 = [[2250, 2720], [900, 3500], [2250, 4280], [3500, 3500]];
            assert.deepEqual(await canvasAt(e, circleOf3), [red, red, lightBlue, black], 'the circle of three');
            assert.deepEqual(await shownAt(e, circleOf3), [red, red, lightBlue, black], 'the circle on screen');

            // Ten sectors, speed 0, "スタート": the row of ten (points worked out for the main window's tests).
            for (let i = 0; i < 7; ++i)
                await e.press('ArrowRight');
            await e.run('document.getElementById("HScroll2").focus()');
            await e.press('Home');
            await e.click('#Command1');
            await e.until(`return ${boardLabel} === '10 等分したおうぎ形を並べかえた図'`, 'the row', 60000);
            assert.deepEqual(await canvasAt(e, [[8300, 2600], [4592, 2600], [7836, 3002], [4128, 3002], [1800, 2600]]),
                [red, red, lightBlue, lightBlue, black], 'the row of ten');

            await e.press('Control+m');
            await e.until(opened('Mokuteki'), 'the purpose window');
            assert.equal(await e.run('return document.querySelector("#Mokuteki [data-name=Label1]").textContent'),
                '『円の面積の求め方』');
            await e.click('#Mokuteki [data-name="Command1"]');
            await e.until('return !document.getElementById("Mokuteki")', 'the purpose window to close');
            await e.until(`return /^円を 10 等分した図/.test(${boardLabel})`, 'the fresh circle');

            await e.press('Alt+h');
            await e.press('q');
            await e.until(opened('Sousa'), 'the operating instructions');
            const text = await e.run('return document.querySelector("#Sousa [data-name=Text1]").value');
            assert.equal(text.split('\n')[0], '　　　　　　　　　　　操　作　説　明');
            await e.press('Escape');
            assert.equal(
                await e.run('return document.getElementById("Sousa").open'), true, 'Esc leaves the viewer open');
            await e.click('#Sousa [data-name="Command1"]');
            await e.until('return !document.getElementById("Sousa")', 'the viewer to close');
        },
    },
    {
        name: 'the page keeps to its policy from file://: it runs whole, and a request is refused (policy.test.mjs)',
        breaches: ['connect-src http://127.0.0.1:9/x'],
        async check(e) {
            await e.open(`${pageUrl}?scale=1&lang=ja`);
            await firstCircle(e);
            assert.deepEqual(await e.run(startedWhole), { sheets: [true, true], scripts: true });
            // The windows with pictures (data: URLs): the program information and its notes.
            await e.press('Alt+h');
            await e.press('v');
            await e.until(opened('Kaihatu'), 'the program information');
            assert.equal(
                await e.run('return document.querySelector("#Kaihatu [data-name=UPbutton]").naturalWidth'), 32);
            await e.run('document.querySelector("#Kaihatu [data-name=PictureButton]").focus()');
            await e.press('Enter');
            await e.until(opened('About'), 'the notes on the program');
            await e.click('#About [data-name="Command1"]');
            await e.click('#Kaihatu [data-name="Command1"]');
            await e.until('return !document.getElementById("Kaihatu")', 'the program information to close');
            assert.deepEqual(await e.run('return sansuViolations'), [], 'the page kept its policy');
            const fetched = await e.run(`return fetch('http://127.0.0.1:9/x').then(() => 'sent', () => 'refused')`);
            assert.equal(fetched, 'refused');
            await e.until('return sansuViolations.length > 0', 'the report of the refused request');
        },
    },
    {
        name:
            'served over HTTP the page lists its manifest and registers its worker within its policy (offline.test.mjs)',
        ownOrigin: true,
        async check(e) {
            const { server, served, url } = await serve();
            try {
                await e.open(`${url}?lang=ja`);
                await firstCircle(e);
                assert.deepEqual(await e.run(startedWhole), { sheets: [true, true], scripts: true });
                assert.equal(await e.run('return document.querySelector("link[rel=manifest]").getAttribute("href")'),
                    'manifest.webmanifest');
                await e.until(`return navigator.serviceWorker.getRegistration().then((r) => Boolean(r && r.active))`,
                    'the offline worker');
                assert.ok(served.includes('/sw.js'), `served: ${served}`);
            } finally {
                server.closeAllConnections();
                server.close();
            }
        },
    },
    // Fitted: a viewport of 1000 × 762 CSS pixels, so z = 1000 / 640 = 1.5625 and the board starts
    // 21 × z = 32.8125 below the top.
    {
        name:
            'fitted to 1000 × 762: the circle at the zoom, an arrow and writing where the pointer is (zoom.test.mjs, form1.test.mjs)',
        async check(e) {
            await e.open(`${pageUrl}?lang=ja`, { width: 1000, height: 762 });
            await firstCircle(e);
            assert.deepEqual(await e.run('return [innerWidth, innerHeight]'), [1000, 762]);
            assert.deepEqual(await e.run(`const c = (${shownBoard})(); return [c.width, c.height]`), [1000, 729]);
            assert.deepEqual(await canvasAt(e, [[2250, 2720], [900, 3500], [2250, 4280], [3500, 3500]]),
                [red, red, lightBlue, black], 'the circle of three');

            // HScroll2's right arrow, at x 7200 + 1575 - 100 twips, y 480 + 135 of the client: one step slower.
            const value = 'return Number(document.getElementById("HScroll2").getAttribute("aria-valuenow"))';
            const before = await e.run(value);
            await e.drag([[Math.round(8675 / 15 * 1.5625), Math.round(32.8125 + 615 / 15 * 1.5625)]]);
            assert.equal(await e.run(value), before + 1);

            // Dots along y 700 of the viewport, x 200 .. 300: white at those pixels of the canvas (one
            // device pixel per CSS pixel), black 12 pixels above.
            const xs = [200, 250, 300];
            await e.drag([[190, 700], ...xs.map((x) => [x, 700])]);
            const row = (y) => e.run(`const d = (${shownBoard})().context.getImageData(0, ${y}, 1000, 1).data;
                return ${JSON.stringify(xs)}.map((x) => [d[4 * x], d[4 * x + 1], d[4 * x + 2]]);`);
            assert.deepEqual(await row(Math.floor(700 - 32.8125)), xs.map(() => white), 'the dots under the pointer');
            assert.deepEqual(await row(Math.floor(700 - 12 - 32.8125)), xs.map(() => black));
        },
    },
    {
        name: 'the base figure prints under the title 元図, alone and 105.8 mm across on A4 where the engine prints, ' +
            'and the page is itself again afterwards (printing.test.mjs)',
        async check(e) {
            await e.open(`${pageUrl}?scale=1&lang=ja`);
            await firstCircle(e);
            // The print dialog itself is the browser's: here only that it was asked for is counted,
            // and the page printed as it stands then.
            await e.run(`window.print = () => {
                globalThis.prints = (globalThis.prints || 0) + 1;
                (globalThis.printTitles ||= []).push(document.title);
            }`);
            for (const key of ['Alt', 'ArrowRight', 'ArrowRight', 'Enter'])
                await e.press(key);
            await e.until(opened('GPriYN'), 'the print confirmation');
            await e.press('Enter');
            await e.until('return globalThis.prints === 1', 'the print');
            assert.deepEqual(await e.run('return globalThis.printTitles'), ['元図']);
            assert.equal(
                await e.run('return document.querySelectorAll("#printPage > svg").length'), 1, 'the figure to print');
            if (e.pdf) {
                const dir = mkdtempSync(join(tmpdir(), 'sansu-print-'));
                try {
                    const pdf = join(dir, 'print.pdf');
                    writeFileSync(pdf, await e.pdf());
                    assert.equal(pageCount(pdf), 1);
                    assert.equal(pdfText(pdf).trim(), '', 'no text is printed');
                    assertBaseFigure(pdf, dir);
                } finally {
                    rmSync(dir, { recursive: true, force: true });
                }
            }
            await e.run('window.dispatchEvent(new Event("afterprint"))');
            assert.equal(await e.run('return document.title'), '算数「図解」　byR.Hollin');
            assert.equal(await e.run('return document.getElementById("printPage")'), null, 'the print page is gone');
        },
    },
    {
        name: 'the board\'s words reach its status region in order: a move\'s start and end, a new count, a clear ' +
            '(accessibility.test.mjs)',
        async check(e) {
            await e.open(`${pageUrl}?scale=1&lang=ja`);
            await firstCircle(e);
            assert.deepEqual(await e.run(`return [document.getElementById('boardStatus').getAttribute('role'),
                document.getElementById('board').getAttribute('aria-describedby')]`),
                ['status', 'boardStatus']);
            // Every text the region takes, and whether the board was busy then.
            await e.run(`const region = document.getElementById('boardStatus');
                const board = document.getElementById('board');
                globalThis.spoken = [];
                new MutationObserver(() => spoken.push(region.textContent + ' busy=' + board.getAttribute('aria-busy')))
                    .observe(region, { childList: true, characterData: true, subtree: true });`);
            for (let i = 0; i < 7; ++i)
                await e.press('ArrowRight');
            await e.press('Tab');
            await e.press('Home');
            await e.click('#Command1');
            await e.until(`return ${boardLabel} === '10 等分したおうぎ形を並べかえた図'`, 'the row', 60000);
            await e.click('#IDM_GamenClr');
            await e.until(`return ${boardLabel} === '何も書かれていない黒板'`, 'the clear board');
            const spoken = await e.run('return spoken');
            assert.deepEqual(spoken.slice(-4), [
                '円を 10 等分した図（上半分 5 こ 赤、下半分 5 こ 水色） busy=false',
                '並べかえの途中 busy=true',
                '10 等分したおうぎ形を並べかえた図 busy=false',
                '何も書かれていない黒板 busy=false',
            ]);
            assert.equal(spoken[0], '円を 4 等分した図（上半分 2 こ 赤、下半分 2 こ 水色） busy=false',
                'a new count is announced');
        },
    },
];

for (const [engineName, start] of /** @type {[string, typeof webkit][]} */ (
         [['WebKit', webkit], ['Firefox', firefox]])) {
    describe(engineName, () => {
        let engine = null;
        before(async () => { engine = Object.assign(await start(), { name: engineName }); });
        after(() => engine?.close());
        for (const { name, check, breaches = [], ownOrigin = false } of checks) {
            test(name, async () => {
                await check(engine);
                assert.deepEqual(await engine.errors(), [], 'the page raised no error');
                const origin = await engine.run('return location.origin');
                const requests
                    = (await engine.requests()).filter((url) => !(ownOrigin && url.startsWith(`${origin}/`)));
                assert.deepEqual(requests, [], 'the page made no request');
                assert.deepEqual(await engine.run('return sansuViolations'), breaches, 'the page kept its policy');
            });
        }
    });
}
