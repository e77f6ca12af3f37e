// @ts-check
// The purpose of the program.
import {showNotice} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */

// The design's window it realises.
export const realises = 'Mokuteki';

/** @param {WindowContext} context */
export function open(context)
{
    return showNotice(context.ui, context.design.window(realises),
        (controls) => /** @type {HTMLTextAreaElement} */ (controls.Text1).setSelectionRange(0, 0));
}
