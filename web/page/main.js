// @ts-check
// The page's start: the module, then the title, then the main window.
import {Ui} from './controls.js';
import {loadCore} from './core.js';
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
 */

async function start()
{
    const hooks = /** @type {{ sansuTestHooks?: TestHooks }} */ (globalThis).sansuTestHooks || {};
    const core = await loadCore();
    if (hooks.loaded)
        hooks.loaded(core);
    const design = new Design(core);
    // The skeleton's texts are the design's too: until the main window names the page, the
    // program's name.
    document.title = design.messageTitle;
    const ui = new Ui(new Layout(core._form1_twipsPerPixel()), design.texts);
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
