// @ts-check
// The notice on large sector counts.
import {showNotice} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */

// The design's window it realises.
export const realises = 'help1';

/** @param {WindowContext} context */
export function open(context)
{
    return showNotice(context.ui, context.design.window(realises));
}
