// @ts-check
// The page's other windows in headless Chromium, from file:// with every request refused: the
// title, the exit, every window opened from its menu item with the keyboard (caption and
// accessible name, modality, texts, rectangles as designed in twips), the colour dialog, the
// documents. Rectangles are the design's twips, 15 to a CSS pixel, checked within one pixel.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {gzipSync} from 'node:zlib';

import {
    boardLabel,
    boardPoint,
    canvasColours,
    closeBrowser,
    colours,
    launch,
    onBoard,
    openPage,
    repository,
    twipsPerPixel,
    wayTo,
    withPage
} from './support.mjs';

const { black, white, red, lightBlue } = colours;
const green = [0, 255, 0];
const circleOf3 = /^円を 3 等分した図（上半分 2 こ 赤、下半分 1 こ 水色）$/;

before(() => launch());
after(closeBrowser);

const pixels = ([left, top, width, height]) => [left, top, width, height].map((t) => t / twipsPerPixel);

function assertRect(actual, twips, what)
{
    const want = pixels(twips);
    assert.ok(actual.every((v, i) => Math.abs(v - want[i]) <= 1), `${what}: ${actual} is not within 1 px of ${want}`);
}

// Everything a test reads about one window: open and modal, its rectangle, caption, focus, and
// each named control's text and rectangle (relative to the client area, or to its group box).
function windowFacts(page, id)
{
    return page.evaluate((id) => {
        const dialog = /** @type {HTMLDialogElement} */ (document.getElementById(id));
        if (!dialog)
            return null;
        const box = (e) => {
            const r = e.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];
        };
        const controls = {};
        for (const e of dialog.querySelectorAll(/** @type {'textarea'} */ ('[data-name]'))) {
            const [x, y] = box(e.parentElement?.closest('.group') || dialog.querySelector('.client'));
            const [left, top, width, height] = box(e);
            controls[e.dataset.name] = {
                text: e.tagName === 'TEXTAREA' ? e.value : e.textContent,
                rect: [left - x, top - y, width, height],
                shown: e.checkVisibility(),
            };
        }
        const caption = dialog.querySelector('.caption span');
        return {
            open: dialog.open,
            modal: dialog.matches(':modal'),
            rect: box(dialog),
            caption: caption ? caption.textContent : null,
            focus: dialog.contains(document.activeElement)
                ? (/** @type {HTMLElement} */ (document.activeElement).dataset.name || '')
                : null,
            controls,
        };
    }, id);
}

async function pressAll(page, keys)
{
    for (const key of keys)
        await page.keyboard.press(key);
}

// A click on the menu bar's "画面ｸﾘｱ(&G)" would clear the board; with a modal window open it
// must do nothing, not even take the keyboard focus from the window.
async function assertMainWindowIgnoresClicks(page, id)
{
    const before = await boardLabel(page);
    const focused = (await windowFacts(page, id)).focus;
    const item = await page.locator('#IDM_GamenClr').boundingBox();
    await page.mouse.click(item.x + item.width / 2, item.y + item.height / 2);
    await page.evaluate(() => new Promise(requestAnimationFrame));
    assert.equal(await boardLabel(page), before, 'the main window took a click');
    assert.equal((await windowFacts(page, id)).focus, focused, 'the click took the focus away');
}

const ruleText = '　色の設定は、等分数が１００未満の時を基準にしています。　　　　　　　　　　　　　' +
    '１００以上の時は、見づらくなるため、中を塗っていた色（中ぬり）を外枠の色（わく線）にします。';
const kaihatuText = 'ソフトウェア名：算数図解 Ver.1.30 　　　　　　　　　　　　　　　　　　 OS　:Windows 3.1 ／ 95' +
    ' 　　　　　　　　　　　　　　　　　　 言語 :C++20 / Qt 6 　　　　　　　　　　　　　　　　　　 開発ﾏｼﾝ：PC/AT 互換機'
    +
    ' 　　　　　　　　　　　　　　　　　　 作者：算数図解 開発チーム 　　　　　　　　　　　　　　　　　　 ' +
    '連絡先：プロジェクトの課題管理';
const purposeText
    = '●　円の面積の公式を等分法によって導　くときに使用する。　　　　　　　　●　教科書では、１６等分ぐらいまでを' +
    '　扱っており、それ以上の分割について　は、学習者の想像に任される部分が大　きかったのではないか。本ソフトは３' +
    '　～２５０等分が可能である。';
const hintText = '等分数を多くしたときは、スピードを速くするか、メインメニューで簡易移動を選ぶかして下さい。' +
    '今のところアニメーション途中では、中断できませんのでよろしくお願いします。';

// The page is 1024 x 720 CSS pixels: a maximised viewer covers it.
const page1024x720 = [0, 0, 1024 * 15, 720 * 15];

/**
 * @typedef {object} WindowCase
 * @property {string} id
 * @property {string[]} keys
 * @property {string} caption
 * @property {number[]} rect
 * @property {string} focus
 * @property {string[]} [tabs]
 * @property {boolean} [viewer]
 * @property {(string | number[] | null)[][]} controls
 */
/** @type {WindowCase[]} */
const windows = [
    {
        id: 'Syuryo',
        keys: ['Alt+f', 'e'],
        caption: '終了',
        rect: [1740, 1350, 3585, 1290],
        focus: 'Command1',
        tabs: ['Command2', 'Command1'],
        controls: [
            ['Label1', '終了します。', [240, 120, 1575, 255]],
            ['Command1', 'Ｏ　Ｋ', [360, 600, 1455, 375]],
            ['Command2', 'ｷｬﾝｾﾙ', [2280, 600, 855, 375]],
        ]
    },
    {
        id: 'KelvaOPT',
        keys: ['Alt+c'],
        caption: 'オプション',
        rect: [825, 1305, 7005, 4770],
        focus: 'Command1',
        tabs: ['Command2', 'Command3', 'Command4', 'Command5', 'Command6', 'Command1'],
        controls: [
            ['Label15', ruleText, [360, 240, 4935, 1335]],
            ['Frame1', null, [360, 1680, 4935, 2775]],
            ['Command1', 'ＯＫ', [5760, 480, 975, 615]],
            ['Command6', 'ｷｬﾝｾﾙ', [5760, 1320, 975, 375]],
            ['Label11', '3＜等分数＜100の時', [600, 240, 2175, 255]],
            ['Label12', '(100以上の時)', [3120, 240, 1215, 255]],
            ['Label1', '上', [240, 600, 255, 255]],
            ['Command2', 'わく線', [600, 600, 855, 375]],
            ['Label7', '', [1680, 720, 1095, 255]],
            ['Label2', '', [3240, 720, 735, 255]],
            ['Command3', '中ぬり', [600, 1080, 855, 375]],
            ['Label8', '', [1680, 1200, 1095, 255]],
            ['Label3', 'Label3', [3240, 1200, 495, 255]],
            ['Label13', 'つねに黒', [3720, 1200, 975, 255]],
            ['Label4', '下', [240, 1680, 255, 255]],
            ['Command4', 'わく線', [600, 1680, 855, 375]],
            ['Label9', '', [1680, 1680, 1095, 255]],
            ['Label5', '', [3240, 1680, 735, 255]],
            ['Command5', '中ぬり', [600, 2160, 855, 375]],
            ['Label10', '', [1680, 2160, 1095, 255]],
            ['Label6', 'Label6', [3240, 2160, 495, 255]],
            ['Label14', 'つねに黒', [3720, 2160, 975, 255]],
        ]
    },
    {
        id: 'GPriYN',
        keys: ['Alt', 'ArrowRight', 'ArrowRight', 'Enter'],
        caption: '元図印刷',
        rect: [1095, 1485, 4380, 1710],
        focus: 'Command1',
        controls: [
            ['Label1', '等分された元図を印刷しますか？', [360, 240, 3615, 255]],
            ['Command1', 'ＯＫ', [480, 840, 1575, 495]],
            ['Command2', 'ｷｬﾝｾﾙ', [2640, 960, 1335, 375]],
        ]
    },
    {
        id: 'help1',
        keys: ['Alt+h', 'a'],
        caption: '注意',
        rect: [390, 1545, 6420, 1650],
        focus: 'Command1',
        controls: [
            ['Label1', hintText, [240, 240, 5055, 1095]],
            ['Command1', 'ｷｬﾝｾﾙ', [5400, 120, 855, 615]],
        ]
    },
    {
        id: 'Mokuteki',
        keys: ['Alt+h', 'm'],
        caption: 'このプログラムの目的',
        rect: [735, 1605, 5265, 2880],
        focus: 'Text1',
        tabs: ['Command1'],
        controls: [
            ['Label1', '『円の面積の求め方』', [120, 120, 2415, 255]],
            ['Text1', purposeText, [240, 600, 4455, 2055]],
            ['Command1', 'ｷｬﾝｾﾙ', [3960, 120, 1095, 375]],
        ]
    },
    {
        id: 'Kaihatu',
        keys: ['Alt+h', 'v'],
        caption: 'プログラムについて',
        rect: [405, 615, 6210, 2940],
        focus: 'Command1',
        controls: [
            ['Label1', kaihatuText, [600, 600, 4935, 1815]],
            ['Command1', 'ｷｬﾝｾﾙ', [4680, 120, 1215, 375]],
            ['UPbutton', '', [4920, 1800, 480, 480]],
        ]
    },
    ...[{
        id: 'MyPROG',
        keys: ['Alt+h', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter'],
        caption: '私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ',
        text: [0, 600, 9495, 5655],
        print: [6360, 120, 1215, 375],
        cancel: [7920, 120, 1335, 375]
    },
        {
            id: 'Sousa',
            keys: ['Alt+h', 'q'],
            caption: '操作説明',
            text: [0, 600, 9495, 5535],
            print: [5880, 120, 1455, 375],
            cancel: [7800, 120, 1455, 375]
        },
        {
            id: 'Jugyo',
            keys: ['Alt+h', 'j'],
            caption: '授業での活用例',
            text: [0, 600, 9495, 5655],
            print: [5760, 120, 1455, 375],
            cancel: [7800, 120, 1455, 375]
        },
        {
            id: 'SaiHaihu',
            keys: ['Alt+h', 'u'],
            caption: 'このソフトのコピーなどについて',
            text: [0, 600, 9495, 5535],
            print: [5760, 120, 1455, 375],
            cancel: [7920, 120, 1455, 375]
        },
].map((v) => ({
        id: v.id,
        keys: v.keys,
        caption: v.caption,
        rect: page1024x720,
        focus: 'Text1',
        tabs: ['Command1', 'Command2', 'Text1', 'Command1', 'Command2'],

        viewer: true,
        controls: [
            ['Text1', null, v.text],
            ['Command2', '印　刷', v.print],
            ['Command1', 'ｷｬﾝｾﾙ', v.cancel],
        ]
    })),
];

function assertWindow(facts, w)
{
    assert.ok(facts, `${w.id} is open`);
    assert.ok(facts.open && facts.modal, `${w.id} is modal`);
    assert.equal(facts.caption, w.caption);
    assert.equal(facts.focus, w.focus, `${w.id}: the focus`);
    assertRect(facts.rect, w.rect, w.id);
    for (const [name, text, rect] of w.controls) {
        const control = facts.controls[name];
        assert.ok(control, `${w.id} has ${name}`);
        if (text !== null)
            assert.equal(control.text, text, `${w.id}.${name}`);
        assertRect(control.rect, rect, `${w.id}.${name}`);
    }
}

test('every window opens from its menu item with the keyboard, modal, as designed, and closes by its button',
    () => withPage({}, async (page) => {
        for (const w of windows) {
            await pressAll(page, w.keys);
            const dialog = page.getByRole('dialog', { name: w.caption, exact: true });
            await dialog.waitFor();
            assert.equal(await dialog.getAttribute('id'), w.id, `the window named ${w.caption}`);
            assertWindow(await windowFacts(page, w.id), w);
            await assertMainWindowIgnoresClicks(page, w.id);
            // Tab goes round the window's controls in their keyboard order, and stays in the window.
            for (const next of w.tabs || []) {
                await page.keyboard.press('Tab');
                assert.equal((await windowFacts(page, w.id)).focus, next, `${w.id}: Tab to ${next}`);
            }
            if (w.viewer) {
                // Only "ｷｬﾝｾﾙ" leaves a viewer: Esc does nothing, from the text or from a button.
                await pressAll(page, ['Escape', 'Escape', 'Tab', 'Escape', 'Escape']);
                assert.ok((await windowFacts(page, w.id)).open, `${w.id} stays open after Esc`);
            }
            await page.locator(`#${w.id} [data-name="${wayTo(w.id).close}"]`).click();
            await page.locator(`#${w.id}`).waitFor({ state: 'detached' });
            assert.equal(await page.locator('dialog').count(), 0, `no window is left after ${w.id}`);
            assert.match(await boardLabel(page), circleOf3);
        }
    }));

test('the title first, then the main window about two seconds later, the title gone', async () => {
    const session = await openPage({
        waitForBoard: false,
        title: true,
        beforeLoad: () => {
            // When the title appears and when the main window is shown, by the page's own clock.
            globalThis.shownAt = {};
            new MutationObserver(() => {
                if (!globalThis.shownAt.title && document.getElementById('Form2'))
                    globalThis.shownAt.title = performance.now();
                const main = document.getElementById('Form1');
                if (!globalThis.shownAt.main && main && !main.hidden)
                    globalThis.shownAt.main = performance.now();
            }).observe(document, { subtree: true, childList: true, attributes: true });
        }
    });
    const { page } = session;
    try {
        await page.locator('#Form2').waitFor();
        assert.equal(await page.locator('#Form1').isHidden(), true, 'the main window waits');
        const title = await page.evaluate(() => {
            const form = /** @type {HTMLElement} */ (document.getElementById('Form2'));
            const r = form.getBoundingClientRect();
            const labels = {};
            for (const e of form.querySelectorAll(/** @type {'div'} */ ('[data-name]')))
                labels[e.dataset.name] = e.textContent;
            const image = /** @type {HTMLImageElement} */ (form.querySelector('img'));
            return {
                rect: [r.left, r.top, r.width, r.height],
                background: getComputedStyle(form).backgroundColor,
                labels,
                image: [image.naturalWidth, image.naturalHeight, image.width, image.height],
                imageFromAssets: image.src === `data:image/png;base64,${SANSU_ASSETS['title.png']}`
            };
        });
        assertRect(title.rect, [885, 1380, 7035, 4470], 'Form2');
        assert.equal(title.background, 'rgb(0, 255, 0)');
        assert.deepEqual(title.labels, {
            Label3: '小学校　算数　５年',
            Label1: '『　算数図解 』　 Ver.1.3',
            Label2: '（円の面積の公式を等分法によって導く）',
            Image1: '',
            Label5: '1996.11',
            Label4: 'by Ryota Hollin'
        });
        assert.deepEqual(title.image, [100, 100, 100, 100], 'the picture at its own size');
        assert.ok(title.imageFromAssets, 'the picture is the embedded one');
        await page.waitForFunction(() => globalThis.shownAt.main);
        const { title: titleAt, main: mainAt } = await page.evaluate(() => globalThis.shownAt);
        const waited = mainAt - titleAt;
        assert.ok(waited >= 1950 && waited < 5000, `the main window came ${waited} ms after the title`);
        assert.equal(await page.locator('#Form2').count(), 0, 'the title is gone');
        await page.waitForFunction(
            () => /^円を 3 等分した図/.test(document.getElementById('boardStatus')?.textContent ?? ''));
        assert.deepEqual(session.requests, []);
        assert.deepEqual(session.errors.map(String), []);
    } finally {
        await session.close();
    }
});

// Nothing on the page can take the focus or a click any more.
function interactiveElements(page)
{
    return page.evaluate(
        () => [...document.querySelectorAll('button, input, textarea, [tabindex], [role=button], dialog')]
                  .filter((e) => e.checkVisibility())
                  .map((e) => e.outerHTML.slice(0, 60)));
}

test('Ctrl+E, Esc does nothing, Enter: the farewell for 900 ms, then the program has ended',
    () => withPage({}, async (page) => {
        await page.keyboard.press('Control+e');
        await page.getByRole('dialog', { name: '終了', exact: true }).waitFor();
        assert.equal((await windowFacts(page, 'Syuryo')).focus, 'Command1');
        await page.keyboard.press('Escape');
        assert.ok((await windowFacts(page, 'Syuryo')).open, 'Esc leaves the confirmation open');
        await page.evaluate(() => {
            new MutationObserver((_, observer) => {
                if (document.getElementById('Bye')) {
                    globalThis.byeAt = performance.now();
                    observer.disconnect();
                }
            }).observe(document.body, { childList: true });
            window.addEventListener('sansu-ended', () => { globalThis.endedAt = performance.now(); });
        });
        await page.keyboard.press('Enter');
        const bye = await windowFacts(page, 'Bye');
        assert.equal(bye.caption, null, 'no caption bar');
        assertRect(bye.rect, [2310, 3225, 4095, 990], 'Bye');
        assert.equal(bye.controls.Label1.text, 'バイバイ!!　またね。');
        await page.waitForFunction(() => globalThis.endedAt);
        const shown = await page.evaluate(() => globalThis.endedAt - globalThis.byeAt);
        assert.ok(shown >= 880, `the farewell was shown ${shown} ms`);
        assert.deepEqual(await interactiveElements(page), []);
        assert.equal(await page.locator('#ended').isVisible(), true);
        await page.keyboard.press('Control+e');
        assert.equal(await page.locator('dialog').count(), 0, 'Ctrl+E opens nothing after the end');
    }));

test('Shift+F2 ends the program at once, without confirmation or farewell', () => withPage({}, async (page) => {
    await page.keyboard.press('Shift+F2');
    assert.equal(await page.locator('#ended').isVisible(), true);
    assert.equal(await page.locator('#ended').innerText(),
        '算数「図解」は終了しました。\n\nもう一度使うときは、ページを読みこみ直してください。');
    const [said, hint]
        = await page.locator('#ended p').evaluateAll((lines) => lines.map((line) => line.getBoundingClientRect()));
    assert.ok(hint.top >= said.bottom, 'how to start again, on a line of its own below');
    assert.equal(await page.locator('dialog').count(), 0);
    assert.deepEqual(await interactiveElements(page), []);
}));

test('"ｷｬﾝｾﾙ" and closing the confirmation return to the main window with only the fresh circle',
    () => withPage({}, async (page) => {
        for (const leave of ['Command2', 'close-box']) {
            // Writing on the board, which the return wipes out.
            const [x, y] = await boardPoint(page, 6000, 3000);
            await page.mouse.move(x, y);
            await page.mouse.down();
            await page.mouse.move(x + 1, y);
            await page.mouse.up();
            assert.deepEqual(await canvasColours(page, [[6000, 3000]]), [white]);
            await page.keyboard.press('Control+e');
            await page.locator('#Syuryo').waitFor();
            await page.locator(leave === 'close-box' ? '#Syuryo .close-box' : '#Syuryo [data-name="Command2"]').click();
            await page.locator('#Syuryo').waitFor({ state: 'detached' });
            assert.match(await boardLabel(page), circleOf3);
            assert.deepEqual(await canvasColours(page, [[6000, 3000], [2250, 2720], [900, 3500], [2250, 4280]]),
                [black, red, red, lightBlue], leave);
            assert.equal(await page.locator('#ended').isVisible(), false);
        }
    }));

// Colours as the board shows them: [x, y] twips of sector middles of the start circle.
const sectorMiddles = [[2250, 2720], [900, 3500], [2250, 4280]];
const swatchColours = (page) => page.evaluate(
    () => Object.fromEntries(['Label7', 'Label8', 'Label2', 'Label9', 'Label10', 'Label5', 'Label3', 'Label6'].map(
        (name) => [name,
            getComputedStyle(/** @type {Element} */ (document.querySelector(`#KelvaOPT [data-name="${name}"]`)))
                .backgroundColor])));

// A pick in the browser's colour picker arrives as the input's new value and its change event.
async function pick(page, button, colour)
{
    await page.locator(`#KelvaOPT [data-name="${button}"]`).click();
    const picker = page.locator('#KelvaOPT input[type="color"]');
    const preset = await picker.inputValue();
    if (colour) {
        await picker.evaluate((input, value) => {
            input.value = value;
            input.dispatchEvent(new Event('input', { bubbles: true }));
            input.dispatchEvent(new Event('change', { bubbles: true }));
        }, colour);
    }
    return preset;
}

test(
    'colours: a pick, "ＯＫ", the board shows it; "ｷｬﾝｾﾙ" keeps the old ones; 120 sectors draw outlines in the fill colours',
    () => withPage({}, async (page) => {
        await page.keyboard.press('Alt+c');
        await page.locator('#KelvaOPT').waitFor();
        assert.deepEqual(await swatchColours(page), {
            Label7: 'rgb(0, 0, 0)',
            Label8: 'rgb(255, 0, 0)',
            Label2: 'rgb(255, 0, 0)',
            Label9: 'rgb(0, 0, 0)',
            Label10: 'rgb(128, 128, 255)',
            Label5: 'rgb(128, 128, 255)',
            Label3: 'rgb(0, 0, 0)',
            Label6: 'rgb(0, 0, 0)',
        });
        // The picker opens preset with the working colour; a fill repaints both of its swatches.
        assert.equal(await pick(page, 'Command3', '#00ff00'), '#ff0000');
        assert.equal(await pick(page, 'Command3', null), '#00ff00', 'the new working colour is preset next time');
        const picked = await swatchColours(page);
        assert.equal(picked.Label8, 'rgb(0, 255, 0)');
        assert.equal(picked.Label2, 'rgb(0, 255, 0)');
        assert.equal(picked.Label7, 'rgb(0, 0, 0)', 'the outline swatch stays');
        // An outline pick repaints its one swatch.
        assert.equal(await pick(page, 'Command2', '#ffffff'), '#000000');
        assert.equal((await swatchColours(page)).Label7, 'rgb(255, 255, 255)');
        assert.equal((await swatchColours(page)).Label2, 'rgb(0, 255, 0)');
        await page.locator('#KelvaOPT [data-name="Command1"]').click();
        await page.locator('#KelvaOPT').waitFor({ state: 'detached' });
        assert.deepEqual(
            await canvasColours(page, sectorMiddles), [green, green, lightBlue], 'the upper half is green');

        // Picks dropped by "ｷｬﾝｾﾙ": the board and the next opening show the stored choices.
        await page.keyboard.press('Alt+c');
        await page.locator('#KelvaOPT').waitFor();
        await pick(page, 'Command5', '#ffff00');
        assert.equal((await swatchColours(page)).Label10, 'rgb(255, 255, 0)');
        await page.locator('#KelvaOPT [data-name="Command6"]').click();
        await page.locator('#KelvaOPT').waitFor({ state: 'detached' });
        assert.deepEqual(await canvasColours(page, sectorMiddles), [green, green, lightBlue], 'the old colours stay');
        await page.keyboard.press('Alt+c');
        await page.locator('#KelvaOPT').waitFor();
        const stored = await swatchColours(page);
        assert.equal(stored.Label8, 'rgb(0, 255, 0)');
        assert.equal(stored.Label7, 'rgb(255, 255, 255)');
        assert.equal(stored.Label10, 'rgb(128, 128, 255)');
        await page.locator('#KelvaOPT [data-name="Command6"]').click();
        await page.locator('#KelvaOPT').waitFor({ state: 'detached' });

        // 120 sectors: black fills, the upper outlines green and the lower light blue.
        await page.locator('#HScroll1').focus();
        for (let i = 3; i < 120; ++i)
            await page.keyboard.press('ArrowRight');
        assert.match(await boardLabel(page), /^円を 120 等分した図/);
        const halves = await onBoard(page, ({ scale, context }, [twips]) => {
            // Inside the circle (centre 1800, 3500; radius 1500) away from its centre and rim.
            const seen = { upper: new Set(), lower: new Set() };
            for (let y = 2000; y <= 5000; y += 15)
                for (let x = 300; x <= 3300; x += 15) {
                    const r = Math.hypot(x - 1800, y - 3500);
                    if (r < 600 || r > 1400 || Math.abs(y - 3500) < 100)
                        continue;
                    const d
                        = context.getImageData(Math.floor(x / twips * scale), Math.floor(y / twips * scale), 1, 1).data;
                    seen[y < 3500 ? 'upper' : 'lower'].add(`${d[0]},${d[1]},${d[2]}`);
                }
            return { upper: [...seen.upper].sort(), lower: [...seen.lower].sort() };
        }, [twipsPerPixel]);
        assert.deepEqual(halves, { upper: ['0,0,0', '0,255,0'], lower: ['0,0,0', '128,128,255'] });
    }));

// "ＯＫ" stores every one of the four working colours: the next opening shows each as stored.
test('"ＯＫ" stores each of the four picks', () => withPage({}, async (page) => {
    const picks = { Command2: '#102030', Command3: '#405060', Command4: '#708090', Command5: '#a0b0c0' };
    await page.keyboard.press('Alt+c');
    await page.locator('#KelvaOPT').waitFor();
    for (const [button, colour] of Object.entries(picks))
        await pick(page, button, colour);
    await page.locator('#KelvaOPT [data-name="Command1"]').click();
    await page.locator('#KelvaOPT').waitFor({ state: 'detached' });
    await page.keyboard.press('Alt+c');
    await page.locator('#KelvaOPT').waitFor();
    const presets = {};
    for (const button of Object.keys(picks))
        presets[button] = await pick(page, button, null);
    assert.deepEqual(presets, picks);
    const stored = await swatchColours(page);
    assert.deepEqual([stored.Label7, stored.Label2, stored.Label9, stored.Label5],
        ['rgb(16, 32, 48)', 'rgb(64, 80, 96)', 'rgb(112, 128, 144)', 'rgb(160, 176, 192)']);
    await page.locator('#KelvaOPT [data-name="Command6"]').click();
}));

// The first lines of each of the page's own documents.
const firstLines = [
    {
        window: 'MyPROG',
        keys: ['Alt+h', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter'],
        lines: ['　　　　　　　　　　　私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ', '　　　　　　　　　　（算数図解 開発チームより）', '']
    },
    {
        window: 'Sousa',
        keys: ['Alt+h', 'q'],
        lines: ['　　　　　　　　　　　操　作　説　明', '　　　　　　　　　　（算数図解　Ver.1.30　ブラウザー版）', '']
    },
    {
        window: 'Jugyo',
        keys: ['Alt+h', 'j'],
        lines: ['　　　　　　　　　　　授業での活用例', '　　　　　　　　　（小学校５年　円の面積）', '']
    },
    {
        window: 'SaiHaihu',
        keys: ['Alt+h', 'u'],
        lines: ['　　　　　　　このソフトのコピーなどについて', '', '■　自由に使ってください']
    },
    {
        window: 'About',
        keys: ['Alt+h', 'v'],
        viaPicture: true,
        lines: ['　　　　　　　　　　このプログラムについて', '', '■　名前と版']
    },
];

// Words that are true only of the desktop program.
const desktopWords = ['Linux', 'X11', 'Qt', 'CUPS', 'QT_SCALE_FACTOR', 'Alt+F4', 'Alt＋F4', 'カレントディレクトリ'];

test('each viewer shows the page\'s own document, decoded from the embedded CP932 file, saying nothing of the desktop',
    () => withPage({}, async (page) => {
        for (const { window: id, keys, viaPicture, lines } of firstLines) {
            await pressAll(page, keys);
            if (viaPicture) {
                // The picture button: pressed, its pressed face; released, the notes over Kaihatu.
                const button = await page.locator('#Kaihatu [data-name="PictureButton"]').boundingBox();
                await page.mouse.move(button.x + 16, button.y + 16);
                await page.mouse.down();
                const faces = await windowFacts(page, 'Kaihatu');
                assert.deepEqual([faces.controls.UPbutton.shown, faces.controls.Downbutton.shown], [false, true]);
                await page.mouse.up();
                await page.getByRole('dialog', { name: 'このプログラムについて', exact: true }).waitFor();
                const about = await windowFacts(page, 'About');
                assert.equal(about.caption, '', 'the notes have an empty caption');
                assert.equal(about.controls.Label1.text, 'このプログラムについて');
                assertRect(about.controls.Label1.rect, [120, 120, 3135, 255], 'About.Label1');
                assertRect(about.controls.Text1.rect, [0, 600, 9495, 5655], 'About.Text1');
                assertRect(about.controls.Command2.rect, [6480, 120, 1215, 375], 'About.Command2');
                assertRect(about.controls.Command1.rect, [8040, 120, 1215, 375], 'About.Command1');
            }
            await page.locator(`#${id}`).waitFor();
            const facts = await windowFacts(page, id);
            assert.equal(facts.focus, 'Text1');
            const text = facts.controls.Text1.text;
            assert.deepEqual(text.split('\n').slice(0, lines.length), lines, id);
            assert.deepEqual(desktopWords.filter((word) => text.includes(word)), [], `${id} speaks of the desktop`);
            const file = {
                About: 'AbtKX24.txt',
                MyPROG: 'MyPROG.txt',
                SaiHaihu: 'Saihaihu.txt',
                Sousa: 'Sousa.txt',
                Jugyo: 'JgyoKX24.txt'
            }[id];
            assert.equal(
                text, readFileSync(join(repository, 'web/documents', file), 'utf8'), `${id} is not the page's own`);
            await pressAll(page, ['Escape', 'Escape']);
            await page.locator(`#${id} [data-name="Command1"]`).click();
            await page.locator(`#${id}`).waitFor({ state: 'detached' });
            if (viaPicture) {
                const kaihatu = await windowFacts(page, 'Kaihatu');
                assert.ok(kaihatu.open, 'Kaihatu stays open after the notes');
                assert.deepEqual([kaihatu.controls.UPbutton.shown, kaihatu.controls.Downbutton.shown], [true, false]);
                await page.locator('#Kaihatu [data-name="Command1"]').click();
                await page.locator('#Kaihatu').waitFor({ state: 'detached' });
            }
        }
    }));

// A document's bytes in, the viewer's text out (the text box gives its line ends as LF).
const cp932 = (...parts) => Buffer.concat(
    parts.map((p) => (typeof p === 'string' ? Buffer.from(p, 'latin1') : Buffer.from(p))));
const documentCases = [
    { name: '31000 bytes are read', bytes: cp932(Buffer.alloc(30998, 'a'), '\r\n'), text: `${'a'.repeat(30998)}\n` },
    {
        name: '31001 bytes are refused',
        bytes: cp932(Buffer.alloc(30999, 'a'), '\r\n'),
        message: 'ファイルが大きすぎます。終了します。',
        text: 'Text1'
    },
    { name: 'a last line without its end gets one', bytes: cp932('a\r\nb'), text: 'a\nb\n' },
    { name: 'an empty file', bytes: cp932(''), text: '' },
    { name: 'an end-of-file character ends the text', bytes: cp932('a\r\n\x1Ab\r\n'), text: 'a\n' },
    {
        name: 'CP932: kana, half-width katakana, NEC circled one, full-width space',
        bytes: cp932([0x82, 0xa0, 0xb1, 0x87, 0x40, 0x81, 0x40], '\r\n'),
        text: 'あｱ①　\n'
    },
];

test('documents: the 31000-byte rule, line ends and CP932 decoding', () => withPage({}, async (page) => {
    for (const c of documentCases) {
        // The page keeps its documents gzipped.
        await page.evaluate(
            (base64) => { SANSU_ASSETS['MyPROG.txt.gz'] = base64; }, gzipSync(c.bytes).toString('base64'));
        await pressAll(page, ['Alt+h', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']);
        if (c.message) {
            const box = page.getByRole('alertdialog', { name: '算数図解', exact: true });
            await box.waitFor();
            assert.equal(await box.locator('p').textContent(), c.message, c.name);
            assert.equal(await page.locator('#MyPROG').count(), 0, 'the viewer opens after the message');
            await box.getByRole('button', { name: 'OK' }).click();
        }
        await page.locator('#MyPROG').waitFor();
        assert.equal((await windowFacts(page, 'MyPROG')).controls.Text1.text, c.text, c.name);
        await page.locator('#MyPROG [data-name="Command1"]').click();
        await page.locator('#MyPROG').waitFor({ state: 'detached' });
    }
}));

test('text typed into the purpose window is gone when it opens again', () => withPage({}, async (page) => {
    await page.keyboard.press('Control+m');
    await page.locator('#Mokuteki').waitFor();
    await page.keyboard.type('メモ');
    assert.ok((await windowFacts(page, 'Mokuteki')).controls.Text1.text.startsWith('メモ●'));
    await page.locator('#Mokuteki [data-name="Command1"]').click();
    await page.keyboard.press('Control+m');
    await page.locator('#Mokuteki').waitFor();
    assert.equal((await windowFacts(page, 'Mokuteki')).controls.Text1.text, purposeText);
}));

test('the purpose text breaks into its designed lines of 18 full-width characters', () => withPage({}, async (page) => {
    await page.keyboard.press('Control+m');
    await page.locator('#Mokuteki').waitFor();
    await page.keyboard.press('Tab'); // no caret in the text
    // Whether the first and the 18th character cell of each line (16 x 18 px, from 4 px inside
    // the box) hold ink, from a screenshot: a full-width space holds none.
    const box = await page.locator('#Mokuteki [data-name="Text1"]').boundingBox();
    const png = await page.screenshot({ clip: box });
    const cells = await page.evaluate(async (base64) => {
        const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
        const context = /** @type {OffscreenCanvasRenderingContext2D} */ (
            new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d'));
        context.drawImage(bitmap, 0, 0);
        const inked = (column, line) => {
            const d = context.getImageData(4 + 16 * column, 4 + 18 * line, 16, 18).data;
            for (let i = 0; i < d.length; i += 4)
                if (d[i] < 128)
                    return true;
            return false;
        };
        return [0, 1, 2, 3, 4, 5, 6].map((line) => [inked(0, line), inked(17, line)]);
    }, png.toString('base64'));
    // "●　円…導", "　く…する。" + 8 spaces, "●　教…を", "　扱…て", "　は…大", "　き…３", "　～…。"
    assert.deepEqual(cells,
        [[true, true], [false, false], [true, true], [false, true], [false, true], [false, true], [false, false]]);
}));
