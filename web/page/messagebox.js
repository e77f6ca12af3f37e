// @ts-check
// The message box: a message with the design's button under the message boxes' title.
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./controls.js').Ui} Ui */

/**
 * A message with an OK button under the message boxes' title.
 * @param {Ui} ui
 * @param {string} title
 * @param {string} text
 */
export function tell(ui, title, text)
{
    const w = new ModalWindow(
        ui, { name: 'MessageBox', caption: title }, { className: 'message', closeBox: true, escape: true });
    w.dialog.setAttribute('role', 'alertdialog');
    ui.create('p', { text }, w.client);
    const ok = ui.create('button', { text: ui.texts.messageOk }, w.client);
    ok.type = 'button';
    ok.addEventListener('click', () => w.close());
    return w.show(ok);
}
