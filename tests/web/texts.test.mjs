// Every fixed text of every window is shown whole with the page's fonts: no label, button or
// caption is cut by its box (the same steps run in WebKit, in webkit.test.mjs).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { measureEveryWindow, ruleLines, shownLines } from './fit.mjs';
import { closeBrowser, launch, withPage } from './support.mjs';

before(launch);
after(closeBrowser);

test('Chromium: every text of every window fits its box', () =>
    withPage({}, async (page) => {
        const run = (script) => page.evaluate(`(() => { ${script} })()`);
        const until = async (script) => (await page.waitForFunction(`(() => { ${script} })()`)).jsonValue();
        assert.deepEqual(await measureEveryWindow(run, until), []);
    }));

test('Chromium: the explanation of the colour options breaks into its designed lines', () =>
    withPage({}, async (page) => {
        await page.evaluate(() => {
            SansuApp.openWindow('KelvaOPT');
        });
        await page.locator('#KelvaOPT').waitFor();
        assert.deepEqual(await page.evaluate(`(${shownLines})('#KelvaOPT [data-name="Label15"]')`), ruleLines);
    }));
