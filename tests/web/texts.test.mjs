// @ts-check
// Every fixed text of every window is shown whole with the page's fonts: no label, button or
// caption is cut by its box (the same steps run in WebKit and Firefox, in engines.test.mjs).
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {measureEveryWindow, ruleLines, shownLines, titleCut} from './fit.mjs';
import {closeBrowser, launch, lengthened, translations, waitForBoardLabel, withPage} from './support.mjs';

before(() => launch());
after(closeBrowser);

// At the design's size, and fitted to a projector's 1920 × 1080 (z = 2.25), in Japanese; each
// translation at the design's size in its faces, the first fitted too, and every text lengthened
// (the test language), where every box must cope.
const fitted = {
    width: 1920,
    height: 1080,
    scale: null
};
for (const { shown, options } of [{ shown: '', options: {} },
         { shown: ', fitted to 1920 × 1080', options: fitted },
         ...translations.map((tag) => ({ shown: ` in ${tag}`, options: { lang: tag } })),
         ...translations.slice(0, 1).map((tag) => ({ shown: ` in ${tag}, fitted`, options: { lang: tag, ...fitted } })),
         { shown: ', every text lengthened', options: { language: lengthened } },
]) {
    // The close box's sign is lengthened too, which no translation does.
    const sign = options.language === lengthened ? /\.close-box / : null;
    test(`Chromium: every text of every window fits its box${shown}`,
        () => withPage({ title: true, waitForBoard: false, ...options }, async (page) => {
            const run = (script) => page.evaluate(`(() => { ${script} })()`);
            // Polled from here: a script the page's policy would not let waitForFunction evaluate
            // again and again (a viewer opens once its document is inflated).
            const until = async (script) => {
                for (;;) {
                    const value = await run(script);
                    if (value)
                        return value;
                    await new Promise((resolve) => setTimeout(resolve, 10));
                }
            };
            assert.deepEqual(await until(titleCut), [], 'the title');
            await waitForBoardLabel(page, options.lang || options.language ? /./ : /^円を 3 等分した図/);
            assert.deepEqual((await measureEveryWindow(run, until)).filter((cut) => !sign?.test(cut)), []);
        }));
}

test('Chromium: the explanation of the colour options breaks into its designed lines',
    () => withPage({}, async (page) => {
        await page.locator('#IDM_Option').click();
        await page.locator('#KelvaOPT').waitFor();
        assert.deepEqual(await page.evaluate(`(${shownLines})('#KelvaOPT [data-name="Label15"]')`), ruleLines);
    }));
