// @ts-check
// The page in each language: chosen from ?lang= and the browser's languages, the document's lang
// following; each language in its face (Chinese never in a Japanese one); the page's own texts
// and the end in that language; each translation's documents loaded, with no Japanese left.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {shownLines} from './fit.mjs';
import {
    closeBrowser,
    designIn,
    launch,
    lengthened,
    repository,
    saveScreenshot,
    translations,
    withPage
} from './support.mjs';

before(() => launch());
after(closeBrowser);

// The main window's caption, which names the page, with its spaces as the title gives them.
const spaced = (text) => text.replace(/\s+/g, ' ').trim();
const caption = (tag) => spaced(designIn(tag).windows.find((w) => w.name === 'Form1').caption);

// What the browser says (its languages, or a locale) and what the address asks, and the language
// the page speaks then.
const choices = [
    { name: 'a Japanese browser', options: { locale: 'ja-JP' }, chosen: 'ja' },
    { name: 'an English browser', options: { languages: ['en-US', 'en'] }, chosen: 'en' },
    { name: 'a browser in Singapore\'s Chinese', options: { locale: 'zh-SG' }, chosen: 'zh-Hans' },
    {
        name: 'Traditional Chinese is not offered: the next one',
        options: { languages: ['zh-TW', 'ko-KR'] },
        chosen: 'ko'
    },
    { name: 'no language offered: Japanese', options: { languages: ['fr-FR', 'de'] }, chosen: 'ja' },
    { name: '?lang=ja in an English browser', options: { languages: ['en-US'], lang: 'ja' }, chosen: 'ja' },
    { name: '?lang=ko in an English browser', options: { languages: ['en-US'], lang: 'ko' }, chosen: 'ko' },
    { name: 'an unknown ?lang= is ignored', options: { languages: ['zh-CN'], lang: 'fr' }, chosen: 'zh-Hans' },
    { name: 'only an exact tag', options: { languages: ['ko'], lang: 'EN' }, chosen: 'ko' },
    { name: 'the test language never from ?lang=', options: { languages: ['en'], lang: lengthened }, chosen: 'en' },
    {
        name: 'the test language from the test hook',
        options: { languages: ['en'], language: lengthened },
        chosen: lengthened
    },
];

test('the language from ?lang= and the browser\'s languages: the document\'s lang and the design\'s texts follow',
    async () => {
        for (const { name, options, chosen } of choices)
            await withPage(options, async (page) => {
                assert.equal(await page.evaluate(() => document.documentElement.lang), chosen, name);
                assert.equal(spaced(await page.title()), caption(chosen), `${name}: the title`);
            });
    });

test('a face the system cannot give never stops the page: it starts in the next of the list', async () => {
    // Every face's load refused, as where none of the list's web faces is installed.
    const refused = () => {
        FontFaceSet.prototype.load = () => Promise.reject(new DOMException('no such face', 'NetworkError'));
    };
    for (const lang of ['ja', 'en'])
        await withPage({ lang, beforeLoad: refused }, async (page) => {
            assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), 'true', lang);
        });
});

// The face each language's texts are drawn in on Debian, as the browser reports it used them.
const faces = {
    ja: 'IPAGothic',
    'zh-Hans': 'Noto Sans CJK SC',
    ko: 'Noto Sans CJK KR',
    en: 'DejaVu Sans'
};

test('each language in its face: every text of the main window and the colour options', async () => {
    for (const tag of ['ja', ...translations])
        await withPage({ lang: tag }, async (page) => {
            const cdp = await page.context().newCDPSession(page);
            await cdp.send('DOM.enable');
            await cdp.send('CSS.enable');
            const used = async (selector) => {
                const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
                const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector });
                const families = new Set();
                for (const nodeId of nodeIds)
                    for (const font of (await cdp.send('CSS.getPlatformFontsForNode', { nodeId })).fonts)
                        families.add(font.familyName);
                return [...families];
            };
            const texts = '#client > button, #client > .label, .menu-title';
            assert.deepEqual(await used(texts), [faces[tag]], `${tag}: the main window`);
            await page.locator('#IDM_Option').dispatchEvent('click');
            await page.locator('#KelvaOPT').waitFor();
            assert.deepEqual(
                await used('#KelvaOPT .label, #KelvaOPT button:not(.close-box), #KelvaOPT .caption > span'),
                [faces[tag]], `${tag}: the colour options`);
            await saveScreenshot(page, `language-${tag}`);
        });
});

test('the board\'s texts (the dimensions) set in the language\'s face', async () => {
    // Every font the page's canvases are given, from before its start.
    const recordFonts = () => {
        const font = /** @type {PropertyDescriptor} */ (
            Object.getOwnPropertyDescriptor(CanvasRenderingContext2D.prototype, 'font'));
        globalThis.canvasFonts = [];
        Object.defineProperty(CanvasRenderingContext2D.prototype, 'font', {
            get() { return font.get?.call(this); },
            set(value) {
                globalThis.canvasFonts.push(value);
                font.set?.call(this, value);
            },
        });
    };
    for (const tag of ['ja', ...translations])
        await withPage({ lang: tag, beforeLoad: recordFonts }, async (page) => {
            await page.locator('#IDM_Sunpou').dispatchEvent('click');
            const fonts
                = await (await page.waitForFunction(() => globalThis.canvasFonts.length && globalThis.canvasFonts))
                      .jsonValue();
            // The language's list: its Debian face in it, no other language's.
            const others = Object.entries(faces).filter(([t]) => t !== tag).map(([, face]) => face);
            const listed = (font) => font.replace(/^[\d.]+px /, '').replace(/"/g, '').split(', ');
            assert.deepEqual(fonts.filter((font) => !listed(font).includes(faces[tag])
                                     || others.some((face) => listed(font).includes(face))),
                [], `${tag}: the board's texts in ${faces[tag]}`);
        });
});

test('the page\'s own texts and its end in the chosen language', async () => {
    for (const tag of [...translations, lengthened])
        await withPage({ language: tag }, async (page) => {
            const { texts } = designIn(tag);
            assert.equal(await page.locator('#menuBar').getAttribute('aria-label'), texts.menuBar, tag);
            await page.locator('#IDM_Option').dispatchEvent('click');
            const closeBox = page.locator('#KelvaOPT .close-box');
            assert.equal(await closeBox.getAttribute('aria-label'), texts.closeBoxName, tag);
            assert.equal(await closeBox.textContent(), texts.closeBox, tag);
            await page.locator('#KelvaOPT [data-name="Command6"]').click();
            await page.locator('#KelvaOPT').waitFor({ state: 'detached' });
            const ended = page.evaluate(() => new Promise((done) => window.addEventListener('sansu-ended', done)));
            await page.locator('#IDM_Syuryo').dispatchEvent('click');
            await page.locator('#Syuryo [data-name="Command1"]').click();
            await ended;
            assert.deepEqual(
                await page.locator('#ended p').allTextContents(), [texts.endedTitle, texts.endedHint], tag);
        });
});

// Kana (hiragana, katakana, half-width katakana): what a translated document must not contain.
const kana = /[\u3040-\u30ff\uff66-\uff9f]/;

test('each translation\'s documents load in its viewers, whole, with no Japanese left', async () => {
    for (const tag of translations)
        await withPage({ lang: tag }, async (page) => {
            const { windows } = designIn(tag);
            const menu = windows.find((w) => w.name === 'Form1').menu;
            for (const { name, fileName } of windows.filter((w) => w.fileName)) {
                const source = readFileSync(join(repository, 'web/documents', fileName), 'utf8');
                assert.doesNotMatch(source, kana, `${fileName} has kana`);
                // The notes on the program open from the program information's picture button.
                const item = menu.find((m) => m.opens === name) || menu.find((m) => m.opens === 'Kaihatu');
                await page.locator(`#${item.name}`).dispatchEvent('click');
                if (item.opens !== name) {
                    await page.locator('#Kaihatu [data-name="PictureButton"]').focus();
                    await page.keyboard.press('Enter');
                }
                const text = page.locator(`#${name} [data-name="Text1"]`);
                await text.waitFor();
                assert.equal(await page.locator('#MessageBox').count(), 0, `${fileName}: no message`);
                assert.equal((await text.inputValue()).trimEnd(), source.replace(/\r\n/g, '\n').trimEnd(), fileName);
                for (const shown of new Set([name, item.opens])) {
                    await page.locator(`#${shown} [data-name="Command1"]`).click();
                    await page.locator(`#${shown}`).waitFor({ state: 'detached' });
                }
            }
        });
});

test('a translation\'s wrapping texts break between words in English and Korean', async () => {
    for (const tag of ['en', 'ko'].filter((t) => translations.includes(t)))
        await withPage({ lang: tag }, async (page) => {
            for (const { item,
                     window,
                     label,
                     close } of [{ item: 'IDM_Atention', window: 'help1', label: 'Label1', close: 'Command1' },
                     { item: 'IDM_Option', window: 'KelvaOPT', label: 'Label15', close: 'Command6' }]) {
                await page.locator(`#${item}`).dispatchEvent('click');
                const selector = `#${window} [data-name="${label}"]`;
                await page.locator(selector).waitFor();
                const lines = await page.evaluate(`(${shownLines})('${selector}')`);
                // Each shown line (its spaces left out) is whole words of the text, in order.
                const words = (await page.locator(selector).textContent() || '').split(/\s+/).filter(Boolean);
                for (const line of lines) {
                    let joined = '';
                    while (joined.length < line.length && words.length)
                        joined += words.shift();
                    assert.equal(joined, line, `${tag} ${window}: a line ends inside a word`);
                }
                await page.locator(`#${window} [data-name="${close}"]`).click();
                await page.locator(selector).waitFor({ state: 'detached' });
            }
        });
});
