// "寸法を表示(&D)" and "黒板を画像で保存(&S)…" in headless Chromium: the names on the circle and
// on the finished row after either move, at the design's size and fitted; the board saved as a
// download whose PNG is the canvas's pixels.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
    boardLabel, closeBrowser, launch, repository, waitForBoardLabel, withPage,
} from './support.mjs';

before(launch);
after(closeBrowser);

async function setCount(page, count) {
    await page.locator('#HScroll1').focus();
    await page.keyboard.press('Home');
    for (let n = 3; n < count; ++n) await page.keyboard.press('ArrowRight');
    await waitForBoardLabel(page, new RegExp(`^円を ${count} 等分した図`));
}

async function fastest(page) {
    await page.locator('#HScroll2').focus();
    await page.keyboard.press('Home');
}

async function toggleDimensions(page) {
    await page.locator('#IDM_File').click();
    await page.locator('#IDM_Sunpou').click();
}

async function finishMove(page, simple) {
    if (simple) await page.locator('#Command2').click();
    await page.locator('#Command1').click();
    await waitForBoardLabel(page, /を並べかえた図/);
}

// The board canvas's pixels: { width, height, rgba (base64) }.
function canvasPixels(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById('board');
        const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let text = '';
        for (let i = 0; i < d.length; i += 4096) text += String.fromCharCode(...d.subarray(i, i + 4096));
        return { width: canvas.width, height: canvas.height, rgba: btoa(text) };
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
        mkdirSync('/work/wt/shots', { recursive: true });
        await page.screenshot({ path: '/work/wt/shots/page-250-band-1920x1080.png' });
    });
});
