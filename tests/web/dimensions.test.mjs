// @ts-check
// "寸法を表示(&D)" and "黒板を画像で保存(&S)…" in headless Chromium: the names on the circle and
// on the finished row after either move, at the design's size and fitted; the board saved as a
// download whose PNG is the canvas's pixels.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {after, before, test} from 'node:test';

import {
    boardLabel,
    closeBrowser,
    launch,
    onBoard,
    saveScreenshot,
    twipsPerPixel,
    waitForBoardLabel,
    withPage,
} from './support.mjs';

before(() => launch());
after(closeBrowser);

async function setCount(page, count)
{
    await page.locator('#HScroll1').focus();
    await page.keyboard.press('Home');
    for (let n = 3; n < count; ++n)
        await page.keyboard.press('ArrowRight');
    await waitForBoardLabel(page, new RegExp(`^円を ${count} 等分した図`));
}

async function fastest(page)
{
    await page.locator('#HScroll2').focus();
    await page.keyboard.press('Home');
}

async function toggleDimensions(page)
{
    await page.locator('#IDM_File').click();
    await page.locator('#IDM_Sunpou').click();
}

async function finishMove(page, simple)
{
    if (simple)
        await page.locator('#Command2').click();
    await page.locator('#Command1').click();
    await waitForBoardLabel(page, /を並べかえた図/);
}

// The board canvas's pixels: { width, height, rgba (base64) }.
function canvasPixels(page)
{
    return onBoard(page, ({ width, height, context }) => {
        const d = context.getImageData(0, 0, width, height).data;
        let text = '';
        for (let i = 0; i < d.length; i += 4096)
            text += String.fromCharCode(...d.subarray(i, i + 4096));
        return { width, height, rgba: btoa(text) };
    });
}

test('the finished row of 250 sectors at 1920 × 1080, fitted, reads its height, its length and the formula', async () => {
    await withPage({ width: 1920, height: 1080, scale: null }, async (page) => {
        await setCount(page, 250);
        await fastest(page);
        await toggleDimensions(page);
        assert.equal(await page.locator('#IDM_Sunpou').getAttribute('aria-checked'), 'true');
        assert.match(await boardLabel(page), /半径と円周の半分にしるし$/);
        await finishMove(page, false);
        assert.equal(await boardLabel(page),
            '250 等分したおうぎ形を並べかえた図、たて 半径、よこ 円周の半分、円の面積 ＝ 半径 × 円周の半分 ＝ 半径 × 半径 × 3.14');
        await saveScreenshot(page, 'dimensions-250-1920x1080');
    });
});

// How many canvas pixels of a colour lie in a box given in twips.
/**
 * @param {import('playwright-core').Page} page
 * @param {number[]} box left, top, width, height
 * @param {number[]} colour r, g, b
 */
function inkIn(page, [left, top, width, height], [r, g, b])
{
    return onBoard(page, ({ scale, context }, [box, colour, twipsPerPixel]) => {
        const k = scale / twipsPerPixel;
        const x = Math.floor(box[0] * k), y = Math.floor(box[1] * k);
        const d = context.getImageData(x, y, Math.ceil(box[2] * k), Math.ceil(box[3] * k)).data;
        let n = 0;
        for (let i = 0; i < d.length; i += 4)
            n += Number(d[i] === colour[0] && d[i + 1] === colour[1] && d[i + 2] === colour[2]);
        return n;
    }, /** @type {[number[], number[], number]} */ ([[left, top, width, height], [r, g, b], twipsPerPixel]));
}

const green = [128, 255, 128], yellow = [255, 255, 0], white = [255, 255, 255];

// The boxes of the row of 3 as the module places them (the model's test has them too).
const namesOf3 = [
    { what: '半径', box: [3728, 2050, 540, 300], colour: green, clear: ['above', 'below'] },
    { what: '円周の半分', box: [6371, 1430, 1260, 300], colour: yellow, clear: ['above'] },
    { what: 'the formula', box: [3000, 4415, 6540, 300], colour: white, clear: ['above', 'below'] },
];

for (const simple of [false, true]) {
    test(
        `the row of 3 after the ${
            simple ? 'simple' : 'normal'} move is named where the module says, and plain again when the names come off`,
        async () => {
            await withPage({}, async (page) => {
                await fastest(page);
                const plainCircle = await canvasPixels(page);
                await toggleDimensions(page);
                assert.equal(await page.locator('#IDM_Sunpou').getAttribute('role'), 'menuitemcheckbox');
                assert.equal(await page.locator('#IDM_Sunpou').getAttribute('aria-label'), '寸法を表示');
                assert.notDeepEqual(await canvasPixels(page), plainCircle);
                await toggleDimensions(page);
                assert.deepEqual(await canvasPixels(page), plainCircle);
                await toggleDimensions(page);
                await finishMove(page, simple);
                for (const { what, box, colour } of namesOf3)
                    assert.ok(await inkIn(page, box, colour) > 20, `${what} is not in its box`);
                // Nothing of a name reaches out of its box into the empty board beside it (the arrow
                // below 円周の半分 is its own).
                for (const { what, box, colour, clear } of namesOf3) {
                    const [left, top, width, height] = box;
                    const strips = { above: [left, top - 90, width, 75], below: [left, top + height + 15, width, 75] };
                    for (const side of clear)
                        assert.equal(
                            await inkIn(page, strips[side], colour), 0, `${what} leaks out of its box ${side}`);
                }
                await toggleDimensions(page);
                assert.equal(await page.locator('#IDM_Sunpou').getAttribute('aria-checked'), 'false');
                assert.equal(await boardLabel(page), '3 等分したおうぎ形を並べかえた図');
                for (const { what, box, colour } of namesOf3)
                    assert.equal(await inkIn(page, box, colour), 0, `${what} is still there`);
            });
        });
}

test('黒板を画像で保存 downloads 黒板.png, the canvas\'s own pixels', async () => {
    await withPage({ deviceScaleFactor: 2 }, async (page) => {
        await toggleDimensions(page);
        const canvas = await canvasPixels(page);
        const download = page.waitForEvent('download');
        await page.locator('#IDM_File').click();
        await page.locator('#IDM_GazouHozon').click();
        const file = await download;
        assert.equal(file.suggestedFilename(), '黒板.png');
        const png = readFileSync(await file.path());
        assert.deepEqual([...png.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(''), 'PNG');
        const decoded = await page.evaluate(async (base64) => {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            const bitmap = await createImageBitmap(
                new Blob([bytes], { type: 'image/png' }), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
            const c = new OffscreenCanvas(bitmap.width, bitmap.height);
            const context = /** @type {OffscreenCanvasRenderingContext2D} */ (c.getContext('2d'));
            context.drawImage(bitmap, 0, 0);
            const d = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
            let text = '';
            for (let i = 0; i < d.length; i += 4096)
                text += String.fromCharCode(...d.subarray(i, i + 4096));
            return { width: bitmap.width, height: bitmap.height, rgba: btoa(text) };
        }, png.toString('base64'));
        assert.equal(decoded.width, canvas.width);
        assert.equal(decoded.height, canvas.height);
        assert.ok(decoded.rgba === canvas.rgba, 'the picture differs from the canvas');
    });
});
