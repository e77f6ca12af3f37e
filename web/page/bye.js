// @ts-check
// The farewell.
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */
/** @typedef {import('./windows.js').Program} Program */

// The farewell: 900 ms, then the program has ended. A browser tab cannot end itself: the
// page shows that the program has ended and takes no input, and closes the tab where it may.
/**
 * @param {WindowContext} context
 * @param {Program} program
 * @param {ModalWindow} syuryo
 */
export function Bye(context, program, syuryo)
{
    const { ui, design } = context;
    const d = design.window('Bye');
    const w = new ModalWindow(ui, d);
    ui.controls(w.client, d);
    w.dialog.tabIndex = -1;
    w.dialog.addEventListener('keydown', (e) => e.preventDefault());
    w.show(w.dialog);
    setTimeout(() => {
        program.end();
        w.close();
        syuryo.close();
        window.close();
    }, 900);
}
