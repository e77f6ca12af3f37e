// @ts-check
// The purpose of the program.
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */

/** @param {WindowContext} context */
export function Mokuteki(context)
{
    const { ui, design } = context;
    const d = design.window('Mokuteki');
    const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
    const controls = ui.controls(w.client, d);
    /** @type {HTMLTextAreaElement} */ (controls.Text1).setSelectionRange(0, 0);
    controls.Command1.addEventListener('click', () => w.close());
    return w.show();
}
