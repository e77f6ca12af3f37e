// @ts-check
// Printing in the browser: what window.print() would print, as Chromium's own PDF of the page in
// print media, read by poppler (paper.mjs: where the base figure lies on A4). A viewer's print:
// its text as it stands, wrapped, over as many pages as it needs.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {assertBaseFigure, pageCount, pdfText} from './paper.mjs';
import {closeBrowser, launch, withPage} from './support.mjs';

before(() => launch());
after(closeBrowser);

// The print dialog itself is the browser's: here only that it was asked for is counted.
function countPrints()
{
    window.print = () => {
        globalThis.prints = (globalThis.prints || 0) + 1;
        (globalThis.printTitles ||= []).push(document.title);
    };
}

// A fresh page as every test has it (no error, no request, the policy kept) that counts its
// prints, with a folder for the PDFs.
async function withPrintingPage(body, options = {})
{
    const dir = mkdtempSync(join(tmpdir(), 'sansu-print-'));
    try {
        await withPage({...options, beforeLoad: countPrints }, (page) => body(page, dir));
    } finally {
        rmSync(dir, { recursive: true, force: true });
    }
}

async function printed(page, dir, count)
{
    await page.waitForFunction((count) => globalThis.prints === count, count);
    const file = join(dir, `print-${count}.pdf`);
    await page.pdf({ path: file, format: 'A4' });
    return file;
}

// The page's zoom does not reach the paper: fitted to a large screen it prints the same.
for (const { shown, options } of [{ shown: 'at the design\'s size', options: {} },
         { shown: 'fitted to 1920 × 1080', options: { width: 1920, height: 1080, scale: null } },
]) {
    test(`the base figure prints alone ${shown}: 105.8 mm across, three radii at N = 3, black on white`,
        () => withPrintingPage(async (page, dir) => {
            for (const key of ['Alt', 'ArrowRight', 'ArrowRight', 'Enter'])
                await page.keyboard.press(key);
            await page.locator('#GPriYN').waitFor();
            await page.keyboard.press('Enter');
            await page.locator('#GPriYN').waitFor({ state: 'detached' });
            const pdf = await printed(page, dir, 1);
            assert.equal(pageCount(pdf), 1);
            assert.equal(pdfText(pdf).trim(), '', 'no text is printed');
            assertBaseFigure(pdf, dir);
        }, options));
}

// The browser names the print (and the PDF it offers to save) after the page's title.
test('the base figure prints under the title 元図, and the page has its own title again afterwards',
    () => withPrintingPage(async (page) => {
        for (const key of ['Alt', 'ArrowRight', 'ArrowRight', 'Enter'])
            await page.keyboard.press(key);
        await page.locator('#GPriYN').waitFor();
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => globalThis.prints === 1);
        assert.deepEqual(await page.evaluate(() => globalThis.printTitles), ['元図']);
        await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
        assert.equal(await page.title(), '算数「図解」　byR.Hollin');
        assert.equal(await page.locator('#printPage').count(), 0, 'the print page is gone');
    }));

test('a viewer prints its text as edited, wrapped at the page width, over more pages when long',
    () => withPrintingPage(async (page, dir) => {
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
