// @ts-check
// The main window's commands in headless Chromium: the menus and shortcuts that open the other
// windows (through a recording stand-in for them), the end with Shift+F2, the scroll bars' parts
// and "もとの円" beside a finished row.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {
    boardLabel,
    canvasColours,
    closeBrowser,
    colours,
    launch,
    text,
    waitForBoardLabel,
    withPage,
} from './support.mjs';

const { black, red, lightBlue } = colours;

before(() => launch());
after(closeBrowser);

// Stands in for the other windows: records which one the main window opens and lets the test
// close it.
function recordWindows()
{
    globalThis.openedWindows = [];
    (globalThis.sansuTestHooks ??= {}).windows = {
        open(name) {
            globalThis.openedWindows.push(name);
            return new Promise((resolve) => { globalThis.closeWindow = resolve; });
        },
    };
}

const circleOf3 = [[2250, 2720], [900, 3500], [2250, 4280]];
const circleColours = [red, red, lightBlue];

const menuWindows = [
    { how: 'Ctrl+E', keys: ['Control+e'], window: 'Syuryo' },
    { how: 'Ctrl+M', keys: ['Control+m'], window: 'Mokuteki' },
    { how: 'Alt+F, End, Enter', keys: ['Alt+f', 'End', 'Enter'], window: 'Syuryo' },
    { how: 'Alt+F, E', keys: ['Alt+f', 'e'], window: 'Syuryo' },
    { how: 'Alt+C', keys: ['Alt+c'], window: 'KelvaOPT' },
    { how: 'Alt+H, A', keys: ['Alt+h', 'a'], window: 'help1' },
    { how: 'Alt+H, Down, Enter', keys: ['Alt+h', 'ArrowDown', 'Enter'], window: 'Mokuteki' },
    { how: 'Alt+H, V', keys: ['Alt+h', 'v'], window: 'Kaihatu' },
    {
        how: 'Alt+H, End, Up, Up, Up, Enter',
        keys: ['Alt+h', 'End', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Enter'],
        window: 'MyPROG'
    },
    { how: 'Alt+H, Q', keys: ['Alt+h', 'q'], window: 'Sousa' },
    { how: 'Alt+H, J', keys: ['Alt+h', 'j'], window: 'Jugyo' },
    { how: 'Alt+H, U', keys: ['Alt+h', 'u'], window: 'SaiHaihu' },
    { how: 'Alt+F, Right, Right, Enter', keys: ['Alt+f', 'ArrowRight', 'ArrowRight', 'Enter'], window: 'GPriYN' },
    { how: 'click 元図印刷(P)', clicks: ['#IDM_GPyn'], window: 'GPriYN' },
    { how: 'click 色の変更(C)', clicks: ['#IDM_Option'], window: 'KelvaOPT' },
    { how: 'click ﾍﾙﾌﾟ, 私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ', clicks: ['#IDM_Help', '#IDM_MYprg'], window: 'MyPROG' },
    { how: 'click ﾌｧｲﾙ, 終了', clicks: ['#IDM_File', '#IDM_Syuryo'], window: 'Syuryo' },
];

test('menus and shortcuts open their windows; closing one draws the circle afresh',
    () => withPage({ beforeLoad: recordWindows }, async (page) => {
        for (const [index, { how, keys = [], clicks = [], window }] of menuWindows.entries()) {
            // An empty board first, so the redraw on return shows.
            await page.click('#IDM_GamenClr');
            await waitForBoardLabel(page, /^何も書かれていない黒板$/);
            for (const key of keys)
                await page.keyboard.press(key);
            for (const selector of clicks)
                await page.click(selector);
            await page.waitForFunction((n) => globalThis.openedWindows.length === n, index + 1);
            assert.equal(await page.evaluate(() => globalThis.openedWindows.at(-1)), window, how);
            assert.equal(await page.evaluate(() => document.getElementById('Form1')?.inert), true, how);
            await page.evaluate(() => globalThis.closeWindow());
            await waitForBoardLabel(page, /^円を 3 等分した図/);
            assert.deepEqual(await canvasColours(page, circleOf3), circleColours, how);
            assert.equal(await page.evaluate(() => document.getElementById('Form1')?.inert), false, how);
        }
    }));

test('the menu bar carries the captions, mnemonics and separators', () => withPage({}, async (page) => {
    const entries = await page.evaluate(
        () => [...document.querySelectorAll(
                   '#menuBar [role=menuitem], #menuBar [role=menuitemcheckbox], #menuBar [role=separator]')]
                  .map((e) => e.getAttribute('role') === 'separator'
                          ? `${e.id} -`
                          : `${e.id} ${
                              e.querySelector('.menu')
                                  ? [...e.childNodes].slice(0, 3).map((n) => n.textContent).join('')
                                  : e.textContent}${
                              e.querySelector('u') ? ` _${e.querySelector('u')?.textContent}` : ''}`));
    assert.deepEqual(entries, [
        'IDM_File ファイル(F) _F',
        'IDM_Sunpou 寸法を表示(D) _D',
        'IDM_GazouHozon 黒板を画像で保存(S)… _S',
        'IDM_HSP1 -',
        'IDM_Syuryo 終了(E)Ctrl+E _E',
        'IDM_GamenClr 画面ｸﾘｱ(G) _G',
        'IDM_GPyn 元図印刷(P)',
        'IDM_Option 色の変更(C) _C',
        'IDM_Help ﾍﾙﾌﾟ(H) _H',
        'IDM_Atention 注意(A) _A',
        'Sp -',
        'IDM_Mokuteki 目的(M)Ctrl+M _M',
        'IDM_QXKaihatu ﾌﾟﾛｸﾞﾗﾑについて(V) _V',
        'IDM_MYprg 私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ',
        'IDM_cp2 -',
        'IDM_Sousa 操作説明(Q） _Q',
        'IDM_Jugyo 授業で(J) _J',
        'IDM_Haihu 配布など(U) _U',
    ]);
    // Escape closes the menu and gives the focus back.
    await page.keyboard.press('Alt+h');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'IDM_Atention');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'HScroll1');
    assert.equal(await page.locator('#IDM_Help').getAttribute('aria-expanded'), 'false');
}));

for (const { keys, ends } of [{ keys: 'Shift+F2', ends: true },
         { keys: 'Control+Shift+F2', ends: true },
         { keys: 'F2', ends: false },
         { keys: 'Shift+F3', ends: false },
]) {
    test(`${keys} ${ends ? 'ends the program' : 'does nothing'}`, () => withPage({}, async (page) => {
        await page.keyboard.press(keys);
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.locator('#ended').isVisible(), ends);
        assert.equal(await page.locator('#Form1').isVisible(), !ends);
        // After the end nothing takes input: the count stays.
        assert.equal(await page.locator('#HScroll1').getAttribute('aria-valuenow'), ends ? '3' : '4');
    }));
}

test('the scroll bar: an arrow applies at once, a dragged thumb only where it is dropped',
    () => withPage({}, async (page) => {
        await page.click('#HScroll1 .arrow.right');
        assert.equal(await text(page, 'Label1'), '4');
        const thumb = await page.locator('#HScroll1 .thumb').boundingBox();
        const bar = await page.locator('#HScroll1').boundingBox();
        await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
        await page.mouse.down();
        await page.mouse.move(bar.x + bar.width - 20, thumb.y + thumb.height / 2, { steps: 5 });
        assert.equal(await text(page, 'Label1'), '4');
        await page.mouse.move(bar.x + bar.width + 40, thumb.y + thumb.height / 2);
        await page.mouse.up();
        assert.equal(await text(page, 'Label1'), '250');
        assert.equal(
            await boardLabel(page), '円を 250 等分した図（上半分 125 こ 赤のわく線、下半分 125 こ 水色のわく線）');
        await page.click('#HScroll1 .arrow.left');
        assert.equal(await text(page, 'Label1'), '249');
        // Up raises the value, Down lowers it.
        await page.keyboard.press('ArrowUp');
        assert.equal(await text(page, 'Label1'), '250');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('ArrowDown');
        assert.equal(await text(page, 'Label1'), '248');
    }));

test('"もとの円" after a move draws the circle beside the row', () => withPage({}, async (page) => {
    await page.keyboard.press('Tab');
    await page.keyboard.press('Home');
    await page.click('#Command1');
    await waitForBoardLabel(page, /^3 等分したおうぎ形を並べかえた図$/);
    // Upper sectors 0 and 1 at x 8300 and 5702, the lower one at 7001 (Lift 735.0).
    const row = [[8300, 2600], [5702, 2600], [7001, 3665]];
    assert.deepEqual(await canvasColours(page, [...row, ...circleOf3]), [red, red, lightBlue, black, black, black]);
    await page.click('#Command3');
    assert.deepEqual(await canvasColours(page, [...row, ...circleOf3]), [red, red, lightBlue, ...circleColours]);
    assert.equal(await boardLabel(page),
        '3 等分したおうぎ形を並べかえた図と、円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）');
}));
