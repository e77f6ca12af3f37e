// @ts-check
// The five document viewers, each its design and its document, read by the module's rules.
import {documentBytes} from './assets.js';
import {putInput} from './core.js';
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */
/** @typedef {import('./core.js').Core} Core */

// A document viewer: opened maximised, closed only by "ｷｬﾝｾﾙ"; the text may be edited and
// is printed as it stands.
/**
 * @param {WindowContext} context
 * @param {string} name
 */
export async function viewer(context, name)
{
    const { core, ui, design, printPage, tellUser } = context;
    const d = design.window(name);
    const w = new ModalWindow(ui, d, { className: 'viewer' });
    const controls = ui.controls(w.client, d);
    const text = /** @type {HTMLTextAreaElement} */ (controls.Text1);
    // The document's text box is named after the document.
    if (!text.getAttribute('aria-label'))
        text.setAttribute('aria-label', d.caption);
    controls.Command1.addEventListener('click', () => w.close());
    controls.Command2.addEventListener('click', async () => {
        const printed = printPage.print('text', (page) => ui.create('pre', { text: text.value }, page));
        if (!printed)
            await tellUser(design.printFailed);
    });
    const loaded = await loadDocument(core, d.fileName);
    if (loaded.message !== undefined)
        await tellUser(loaded.message);
    else
        text.value = loaded.text;
    text.setSelectionRange(0, 0);
    const shown = w.show();
    text.scrollTop = 0;
    return shown;
}

/**
 * A document as the viewers show it, by the module's rules (the size limit, the end of the text,
 * the lines' ends, the messages, whether the language's documents are UTF-8 or CP932); only the
 * decoding is the browser's.
 * @param {Core} core
 * @param {string} fileName
 * @returns {Promise<{ message: string, text?: undefined } | { text: string, message?: undefined }>}
 */
async function loadDocument(core, fileName)
{
    const bytes = await documentBytes(fileName);
    if (bytes === undefined) {
        putInput(core, fileName);
        return { message: core.UTF8ToString(core._document_missing()) };
    }
    putInput(core, bytes);
    const end = core._document_content();
    if (end < 0)
        return { message: core.UTF8ToString(core._document_tooLarge()) };
    const encoding = core._document_inUtf8() ? 'utf-8' : 'shift_jis';
    putInput(core, new TextDecoder(encoding).decode(bytes.subarray(0, end)));
    return { text: core.UTF8ToString(core._document_text()) };
}
