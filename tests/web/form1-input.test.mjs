// @ts-check
// The main window's input in headless Chromium: a press belongs to where it began, the page's
// listeners leave no console message in a wheel storm during a move, keys given during a move wait
// for its end, and the keyboard focus comes back to its control after a window.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {
    boardLabel,
    boardPoint,
    canvasColours,
    closeBrowser,
    colours,
    launch,
    moving,
    openPage,
    text,
    waitForBoardLabel,
    withPage,
} from './support.mjs';

const { black, white } = colours;

before(() => launch());
after(closeBrowser);

async function centre(page, selector)
{
    const box = await page.locator(selector).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
}

// Board points in twips, well away from the circle and the controls.
const pathRight = [[7500, 1500], [7800, 2500], [8100, 3500], [8400, 4500]];
const pathMiddle = [[4200, 1800], [5000, 2500], [6000, 3000], [7000, 3500]];

const presses = [
    { name: 'the ｽﾋﾟｰﾄﾞ thumb dragged onto the board', from: '#HScroll2 .thumb', path: pathRight, colour: black },
    { name: 'the 等分数 thumb dragged onto the board', from: '#HScroll1 .thumb', path: pathMiddle, colour: black },
    {
        name: 'the ｽﾋﾟｰﾄﾞ right arrow held and moved onto the board',
        from: '#HScroll2 .arrow.right',
        path: pathRight,
        colour: black
    },
    { name: '"移動ﾓｰﾄﾞ変更" pressed and moved onto the board', from: '#Command2', path: pathMiddle, colour: black },
    { name: 'a press on the board itself', from: null, path: pathRight, colour: white },
];

test('a press that began on a control writes nothing on the board; one that began on the board writes',
    () => withPage({}, async (page) => {
        for (const { name, from, path, colour } of presses) {
            await page.click('#IDM_GamenClr');
            await waitForBoardLabel(page, /^何も書かれていない黒板$/);
            await page.mouse.move(...(from ? await centre(page, from) : await boardPoint(page, 7000, 1200)));
            await page.mouse.down();
            for (const [x, y] of path)
                await page.mouse.move(...(await boardPoint(page, x, y)));
            await page.mouse.up();
            assert.deepEqual(await canvasColours(page, path), path.map(() => colour), name);
        }
        assert.equal(await text(page, 'Label3'), '通常移動', 'a press carried off the button is no click');
    }));

test('a wheel storm during a move leaves no console message; the turns over 等分数 count afterwards', async () => {
    const session = await openPage();
    const { page } = session;
    const messages = [];
    page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
    try {
        // The slowest speed: the move of three sectors lasts about 6 s.
        await page.keyboard.press('Tab');
        await page.keyboard.press('End');
        await page.click('#Command1');
        await waitForBoardLabel(page, moving);
        await page.mouse.move(...(await boardPoint(page, 6000, 4000)));
        for (let i = 0; i < 40; ++i)
            await page.mouse.wheel(0, i % 2 ? 100 : -100);
        await page.mouse.move(...(await centre(page, '#HScroll1 .track')));
        for (let i = 0; i < 3; ++i)
            await page.mouse.wheel(0, 100);
        assert.equal(await boardLabel(page), '並べかえの途中');
        assert.equal(await text(page, 'Label1'), '3');
        await waitForBoardLabel(page, /^円を 6 等分した図/, 30000);
        // Console messages arrive in order: once this one is in, every earlier one is too.
        const last = page.waitForEvent('console', (message) => message.text() === 'the storm is over');
        await page.evaluate(() => console.info('the storm is over'));
        await last;
        assert.deepEqual(messages, ['info: the storm is over']);
        assert.deepEqual(session.errors.map(String), []);
    } finally {
        await session.close();
    }
});

// Keys given during a move wait for its end: Shift+F2 then ends the program, F2 alone does nothing.
const keysDuringAMove = [
    { keys: 'Shift+F2', ends: true },
    { keys: 'Control+Shift+F2', ends: true },
    { keys: 'F2', ends: false },
];

for (const { keys, ends } of keysDuringAMove) {
    test(`${keys} during a move ${ends ? 'ends the program once the move is over' : 'does nothing'}`,
        () => withPage({}, async (page) => {
            // The slowest speed: the move of three sectors lasts about 6 s.
            await page.keyboard.press('Tab');
            await page.keyboard.press('End');
            await page.click('#Command1');
            await waitForBoardLabel(page, moving);
            await page.keyboard.press(keys);
            assert.equal(await boardLabel(page), '並べかえの途中', 'the key came after the move');
            assert.equal(await page.locator('#ended').isVisible(), false, 'the program ended during the move');
            await waitForBoardLabel(page, /^3 等分したおうぎ形を並べかえた図$/, 30000);
            if (ends)
                await page.locator('#ended').waitFor();
            assert.equal(await page.locator('#ended').isVisible(), ends);
            assert.equal(await page.locator('#Form1').isVisible(), !ends);
        }));
}

// As on the desktop: the held Ctrl+M opens 目的 once the move is over, and the click on
// "スタート" and the Esc held after it reach nothing, as the main window, to which they were
// given, takes no input behind it (the Esc would close 目的 at once, in the same replay).
test('Ctrl+M, a click on "スタート" and Esc during a move: 目的 opens afterwards and stays, no second move behind it',
    () => withPage({}, async (page) => {
        await page.click('#Command1');
        await waitForBoardLabel(page, moving);
        await page.keyboard.press('Control+m');
        await page.click('#Command1');
        await page.keyboard.press('Escape');
        assert.equal(await boardLabel(page), '並べかえの途中', 'the input came after the move');
        await page.locator('#Mokuteki').waitFor({ timeout: 20000 });
        assert.equal(await boardLabel(page), '3 等分したおうぎ形を並べかえた図');
        assert.equal(await page.locator('#board').getAttribute('aria-busy'), 'false', 'a move behind 目的');
        await page.click('#Mokuteki [data-name="Command1"]');
        await waitForBoardLabel(page, /^円を 3 等分した図/);
        assert.equal(await page.locator('#board').getAttribute('aria-busy'), 'false');
    }));

const focusCases = [
    { how: 'Ctrl+M, Esc', focus: 'Command2', keys: ['Control+m'], window: 'Mokuteki', close: ['Escape'] },
    {
        how: 'Ctrl+E, ｷｬﾝｾﾙ',
        focus: 'HScroll2',
        keys: ['Control+e'],
        window: 'Syuryo',
        closeClick: '#Syuryo [data-name="Command2"]'
    },
    { how: 'Alt+H, V, Esc', focus: 'Command3', keys: ['Alt+h', 'v'], window: 'Kaihatu', close: ['Escape'] },
    {
        how: 'click 色の変更(C), Esc',
        focus: 'Command2',
        clicks: ['#IDM_Option'],
        window: 'KelvaOPT',
        close: ['Escape']
    },
    {
        how: 'click ﾍﾙﾌﾟ, 注意, Esc',
        focus: 'HScroll2',
        clicks: ['#IDM_Help', '#IDM_Atention'],
        window: 'help1',
        close: ['Escape']
    },
];

test('after a window closes the keyboard focus is back on the control that had it', () => withPage({}, async (page) => {
    for (const { how, focus, keys = [], clicks = [], window, close = [], closeClick } of focusCases) {
        await page.locator(`#${focus}`).focus();
        for (const key of keys)
            await page.keyboard.press(key);
        for (const selector of clicks)
            await page.click(selector);
        await page.locator(`#${window}`).waitFor();
        for (const key of close)
            await page.keyboard.press(key);
        if (closeClick)
            await page.click(closeClick);
        await page.locator(`#${window}`).waitFor({ state: 'detached' });
        await page.locator('#Form1:not([inert])').waitFor();
        assert.equal(await page.evaluate(() => document.activeElement?.id), focus, how);
    }
}));
