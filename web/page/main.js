// @ts-check
// The page's start: the module, then the title, then the main window.
import {Ui} from './controls.js';
import {loadCore, putInput} from './core.js';
import {Design} from './design.js';
import {Form1} from './form1.js';
import {Layout} from './layout.js';
import {offerOffline} from './offline.js';
import {showTitle} from './title.js';
import {createWindows} from './windows.js';
import {followViewport} from './zoom.js';

/**
 * What a browser test or the benchmark may set before the page starts (by an init script): skip
 * the title, stand in for the other windows, be given the module, count what the board puts. A user's
 * page has none of it.
 * @typedef {object} TestHooks
 * @property {boolean} [skipTitle]
 * @property {import('./windows.js').Windows} [windows]
 * @property {(core: import('./core.js').Core) => void} [loaded]
 * @property {(tiles: number) => void} [boardShown] told, at every showing of the board, how many
 *     of its tiles were put
 * @property {string} [language] the language asked for in place of the address's `?lang=`; the
 *     lengthened test language only this way
 */

/**
 * The language the page speaks, chosen by the module from the address's `?lang=` (or the test
 * hook's) and the browser's languages, before anything reads the design; the document's `lang`
 * follows, so that screen readers and the stylesheet's faces do.
 * @param {import('./core.js').Core} core
 * @param {TestHooks} hooks
 */
function chooseLanguage(core, hooks)
{
    const asked = hooks.language ?? new URLSearchParams(location.search).get('lang') ?? '';
    // One line each: a line break in the address's value makes it no tag, not a preference.
    putInput(core, [asked.split('\n')[0], ...navigator.languages].join('\n'));
    document.documentElement.lang = core.UTF8ToString(core._language_choose(hooks.language === undefined ? 0 : 1));
}

async function start()
{
    const hooks = /** @type {{ sansuTestHooks?: TestHooks }} */ (globalThis).sansuTestHooks || {};
    const core = await loadCore();
    if (hooks.loaded)
        hooks.loaded(core);
    chooseLanguage(core, hooks);
    // The language's faces, before a window is shown: its texts are measured in them (fittexts.js).
    // A face the system lacks leaves the next of the list.
    const faces = getComputedStyle(document.body).fontFamily;
    await Promise.all(
        ['', 'bold '].map((weight) => document.fonts.load(`${weight}12px ${faces}`).catch(() => undefined)));
    const design = new Design(core);
    // The skeleton's texts are the design's too: until the main window names the page, the
    // program's name.
    document.title = design.messageTitle;
    const ui = new Ui(new Layout(core._form1_twipsPerPixel()), design.texts,
        core._texts_shrink() ? (size, measured, room) => core._texts_fittedSize(size, measured, room) : null);
    /** @type {Form1 | null} */
    let form1 = null;
    followViewport(core, ui.layout, () => form1?.viewportChanged());
    form1 = new Form1(core, ui, design, hooks.windows || createWindows(core, ui, design), hooks.boardShown);
    if (hooks.skipTitle)
        form1.show();
    else
        showTitle(ui, design, () => form1.show());
    document.documentElement.dataset.ready = 'true';
}

offerOffline();
if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', start);
else
    start();
