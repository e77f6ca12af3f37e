// @ts-check
// The browser's own keys during a move, in a real Chromium window on a private X server: keys
// typed by the X server (xdotool), so that the browser's shortcuts act as they do for a user.
// The program's own keys of the time are held until the move is over.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {after, before, test} from 'node:test';

import {boardLabel, closeBrowser, launch, moving, openPage, startXvfb, waitForBoardLabel} from './support.mjs';

const started = [];
let display = null;

before(async () => {
    display = await startXvfb(started);
    await launch({ display });
});

after(async () => {
    await closeBrowser();
    for (const child of started.reverse())
        child.kill();
});

const xdotool = (...args) => execFileSync('xdotool', args, { env: {...process.env, DISPLAY: display },
    timeout: 60000 }).toString();

// Types keys into the page's window as the keyboard would. The window takes the page's title a
// moment after the page sets it, so the search waits for it.
function typeKeys(...keys)
{
    const window = xdotool('search', '--sync', '--onlyvisible', '--name', 'byR\\.Hollin').trim().split('\n').pop();
    xdotool('windowfocus', '--sync', window);
    xdotool('key', ...keys);
}

// The slowest move of 250 sectors (minutes long), "スタート" focused.
async function startLongMove(page)
{
    await page.keyboard.press('End');
    await page.keyboard.press('Tab');
    await page.keyboard.press('End');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await waitForBoardLabel(page, moving);
}

const ratioIs = (page, ratio) => page.waitForFunction((r) => Math.abs(window.devicePixelRatio - r) < 0.01, ratio);

const browserKeys = [
    { name: 'F5 reloads', keys: ['F5'], effect: (page) => page.waitForEvent('load'), reloads: true },
    { name: 'Ctrl+R reloads', keys: ['ctrl+r'], effect: (page) => page.waitForEvent('load'), reloads: true },
    {
        name: 'Ctrl+plus, Ctrl+minus and Ctrl+0 zoom',
        keys: ['ctrl+plus'],
        effect: async (page) => {
            await ratioIs(page, 1.1);
            typeKeys('ctrl+minus', 'ctrl+minus');
            await ratioIs(page, 0.9);
            typeKeys('ctrl+0');
            await ratioIs(page, 1);
        }
    },
    {
        name: 'F11 makes the window full screen',
        keys: ['F11'],
        effect: (page) => page.waitForFunction(() => matchMedia('(display-mode: fullscreen)').matches)
    },
    { name: 'Ctrl+P prints', keys: ['ctrl+p'], effect: (page) => page.waitForFunction(() => globalThis.printing) },
];

test('after the end of the program F5 starts it again', async () => {
    const session = await openPage();
    const { page } = session;
    try {
        await page.keyboard.press('Shift+F2');
        await page.locator('#ended').waitFor();
        const loaded = page.waitForEvent('load');
        typeKeys('F5');
        await loaded;
        await waitForBoardLabel(page, /^円を 3 等分した図/);
        assert.equal(await page.locator('#ended').isHidden(), true);
        assert.deepEqual(session.errors.map(String), []);
        assert.deepEqual(session.requests, []);
    } finally {
        await session.close();
    }
});

for (const { name, keys, effect, reloads } of browserKeys) {
    test(`during a move ${name}; the program's Tab waits`, async () => {
        const session = await openPage();
        const { page } = session;
        try {
            await page.evaluate(() => window.addEventListener('beforeprint', () => { globalThis.printing = true; }));
            await startLongMove(page);
            typeKeys('Tab');
            const done = effect(page);
            typeKeys(...keys);
            await done;
            if (reloads) {
                await waitForBoardLabel(page, /^円を 3 等分した図/);
                assert.equal(
                    await page.evaluate(() => document.getElementById('Label1')?.textContent), '3', 'a fresh page');
            } else {
                assert.match(await boardLabel(page), moving, 'the move goes on');
                assert.equal(await page.evaluate(() => document.activeElement?.id), 'Command1', 'Tab is held');
            }
            assert.deepEqual(session.errors.map(String), []);
            assert.deepEqual(session.requests, []);
        } finally {
            await session.close();
        }
    });
}
