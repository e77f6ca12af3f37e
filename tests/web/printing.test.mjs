// Printing in the browser: what window.print() would print, as Chromium's own PDF of the page in
// print media, rendered by poppler. The base figure: centre 4000, 3500 and radius 3000 twips from
// the printable top left (10 mm margins), so on A4 at 300 dpi the circle spans 105.83 mm from
// x 27.64 mm, y 18.82 mm. A viewer's print: its text as it stands, wrapped, over as many pages
// as it needs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { closeBrowser, launch, withPage } from './support.mjs';

before(launch);
after(closeBrowser);

const dpi = 300;
const mm = (px) => px / dpi * 25.4;
const px = (millimetres) => millimetres / 25.4 * dpi;

// The print dialog itself is the browser's: here only that it was asked for is counted.
function countPrints() {
    window.print = () => {
        globalThis.prints = (globalThis.prints || 0) + 1;
        (globalThis.printTitles ||= []).push(document.title);
    };
}

// A fresh page as every test has it (no error, no request, the policy kept) that counts its
// prints, with a folder for the PDFs.
async function withPrintingPage(body, options = {}) {
    const dir = mkdtempSync(join(tmpdir(), 'sansu-print-'));
    try {
        await withPage({ ...options, beforeLoad: countPrints }, (page) => body(page, dir));
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

async function printed(page, dir, count) {
    await page.waitForFunction((count) => globalThis.prints === count, count);
    const file = join(dir, `print-${count}.pdf`);
    await page.pdf({ path: file, format: 'A4' });
    return file;
}

const pageCount = (pdf) => Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
const pdfText = (pdf) => execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' });

// The first page as RGB pixels (a binary PPM from pdftoppm).
function firstPage(pdf, dir) {
    execFileSync('pdftoppm', ['-r', String(dpi), '-f', '1', '-l', '1', '-singlefile', pdf, join(dir, 'page')]);
    const ppm = readFileSync(join(dir, 'page.ppm'));
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 32).toString('latin1'));
    const [width, height] = [Number(header[1]), Number(header[2])];
    const data = ppm.subarray(header[0].length);
    const at = (x, y) => {
        const i = (Math.round(y) * width + Math.round(x)) * 3;
        return [data[i], data[i + 1], data[i + 2]];
    };
    return { width, height, data, at };
}

const dark = ([r]) => r < 128;

// The page's zoom does not reach the paper: fitted to a large screen it prints the same.
for (const { shown, options } of [
    { shown: 'at the design\'s size', options: {} },
    { shown: 'fitted to 1920 × 1080', options: { width: 1920, height: 1080, scale: null } },
]) {
    test(`the base figure prints alone ${shown}: 105.8 mm across, three radii at N = 3, black on white`, () =>
        withPrintingPage(async (page, dir) => {
            for (const key of ['Alt', 'ArrowRight', 'ArrowRight', 'Enter']) await page.keyboard.press(key);
            await page.locator('#GPriYN').waitFor();
            await page.keyboard.press('Enter');
            await page.locator('#GPriYN').waitFor({ state: 'detached' });
            const pdf = await printed(page, dir, 1);
            assert.equal(pageCount(pdf), 1);
            assert.equal(pdfText(pdf).trim(), '', 'no text is printed');
            const sheet = firstPage(pdf, dir);

            let left = sheet.width, right = -1, top = sheet.height, bottom = -1, coloured = 0;
            for (let y = 0; y < sheet.height; ++y) for (let x = 0; x < sheet.width; ++x) {
                const i = (y * sheet.width + x) * 3;
                const [r, g, b] = [sheet.data[i], sheet.data[i + 1], sheet.data[i + 2]];
                if (Math.abs(r - g) > 1 || Math.abs(g - b) > 1) ++coloured;
                if (r < 128) {
                    left = Math.min(left, x);
                    right = Math.max(right, x);
                    top = Math.min(top, y);
                    bottom = Math.max(bottom, y);
                }
            }
            assert.equal(coloured, 0, 'only black, white and greys between them');
            const across = mm(right - left + 1), down = mm(bottom - top + 1);
            assert.ok(Math.abs(across - 105.8) <= 0.5, `the circle is ${across.toFixed(2)} mm across`);
            assert.ok(Math.abs(down - 105.8) <= 0.5, `the circle is ${down.toFixed(2)} mm high`);
            assert.ok(Math.abs(mm(left) - 27.64) <= 0.5, `its left edge at ${mm(left).toFixed(2)} mm`);
            assert.ok(Math.abs(mm(top) - 18.82) <= 0.5, `its top edge at ${mm(top).toFixed(2)} mm`);

            // Half way out from the centre (80.56 mm, 71.74 mm): a radius at each sector border, none between.
            const [cx, cy, half] = [px(80.56), px(71.74), px(26.46)];
            const nearby = (a) => {
                const [x, y] = [cx + half * Math.cos(a), cy - half * Math.sin(a)];
                const found = [];
                for (let dy = -3; dy <= 3; ++dy) for (let dx = -3; dx <= 3; ++dx) found.push(dark(sheet.at(x + dx, y + dy)));
                return found.some(Boolean);
            };
            assert.deepEqual([0.001, 2.0934, 4.1878].map(nearby), [true, true, true], 'the three radii');
            assert.deepEqual([1.0, 3.1, 5.2].map(nearby), [false, false, false], 'nothing inside the sectors');
        }, options));
}

// The browser names the print (and the PDF it offers to save) after the page's title.
test('the base figure prints under the title 元図, and the page has its own title again afterwards', () =>
    withPrintingPage(async (page) => {
        for (const key of ['Alt', 'ArrowRight', 'ArrowRight', 'Enter']) await page.keyboard.press(key);
        await page.locator('#GPriYN').waitFor();
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => globalThis.prints === 1);
        assert.deepEqual(await page.evaluate(() => globalThis.printTitles), ['元図']);
        await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        assert.equal(await page.title(), '算数「図解」　byR.Hollin');
        assert.equal(await page.locator('#printPage').count(), 0, 'the print page is gone');
    }));

test('a viewer prints its text as edited, wrapped at the page width, over more pages when long', () =>
    withPrintingPage(async (page, dir) => {
        await page.keyboard.press('Alt+h');
        await page.keyboard.press('q');
        await page.locator('#Sousa').waitFor();
        const longLine = 'あ'.repeat(150);
        await page.keyboard.type(`先生のメモ\n${longLine}\n`);
        await page.locator('#Sousa [data-name="Command2"]').click();
        const long = await printed(page, dir, 1);
        assert.ok(pageCount(long) >= 2, `the operating instructions take ${pageCount(long)} pages`);
        const text = pdfText(long);
        assert.match(text, /^先生のメモ\n/, 'the typed line comes first');
        assert.match(text, /操.作.説.明/, 'the document follows'); // poppler gives full-width spaces as plain ones
        const wrapped = text.split('\n').filter((line) => /^あ+$/.test(line));
        assert.ok(wrapped.length >= 2, 'the long line is wrapped');
        assert.equal(wrapped.join(''), longLine, 'and nothing of it is lost');

        await page.locator('#Sousa [data-name="Text1"]').fill('みじかい文');
        await page.locator('#Sousa [data-name="Command2"]').click();
        const short = await printed(page, dir, 2);
        assert.equal(pageCount(short), 1);
        assert.equal(pdfText(short).trim(), 'みじかい文', 'the text alone, nothing else of the page');
    }));
