// @ts-check
// The exit confirmation: its OK says goodbye and ends the program, its cancel goes back.
import {Bye} from './bye.js';
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */
/** @typedef {import('./windows.js').Program} Program */

// The design's window it realises.
export const realises = 'Syuryo';

/**
 * @param {WindowContext} context
 * @param {Program} program
 */
export function open(context, program)
{
    const { ui, design } = context;
    const d = design.window(realises);
    const w = new ModalWindow(ui, d, { closeBox: true });
    const { Command1: ok, Command2: cancel } = ui.controls(w.client, d);
    cancel.addEventListener('click', () => w.close());
    ok.addEventListener('click', () => Bye(context, program, w));
    return w.show();
}
