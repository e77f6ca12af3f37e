// @ts-check
// The print question: "ＯＫ" prints the base figure, drawn by the module as SVG.
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */

// The design's window it realises.
export const realises = 'GPriYN';

/** @param {WindowContext} context */
export function open(context)
{
    const { core, design, printPage, tellUser, ui } = context;
    const d = design.window(realises);
    const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
    const { Command1: ok, Command2: cancel } = ui.controls(w.client, d);
    ok.addEventListener('click', async () => {
        const svg = core.UTF8ToString(core._baseFigure_svg());
        const printed = printPage.print('figure', (page) => { page.innerHTML = svg; }, design.baseFigureJob);
        if (!printed)
            await tellUser(design.printFailed);
        w.close();
    });
    cancel.addEventListener('click', () => w.close());
    return w.show();
}
