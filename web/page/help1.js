// @ts-check
// The notice on large sector counts.
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */

/** @param {WindowContext} context */
export function help1(context)
{
    const { ui, design } = context;
    const d = design.window('help1');
    const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
    const controls = ui.controls(w.client, d);
    controls.Command1.addEventListener('click', () => w.close());
    return w.show();
}
