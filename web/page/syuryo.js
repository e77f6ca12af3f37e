// @ts-check
// The exit confirmation: its OK says goodbye and ends the program, its cancel goes back.
import {Bye} from './bye.js';
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */
/** @typedef {import('./windows.js').Program} Program */

/**
 * @param {WindowContext} context
 * @param {Program} program
 */
export function Syuryo(context, program)
{
    const { ui, design } = context;
    const d = design.window('Syuryo');
    const w = new ModalWindow(ui, d, { closeBox: true });
    const { Command1: ok, Command2: cancel } = ui.controls(w.client, d);
    cancel.addEventListener('click', () => w.close());
    ok.addEventListener('click', () => Bye(context, program, w));
    return w.show();
}
