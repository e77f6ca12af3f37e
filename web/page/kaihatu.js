// @ts-check
// The program information, with its picture button that opens the notes on the program.
import {picture} from './assets.js';
import {breakAtLongGaps, flowRound} from './controls.js';
import {controlOf} from './design.js';
import {ModalWindow} from './modalwindow.js';
import {viewer} from './viewer.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */

// The design's window it realises.
export const realises = 'Kaihatu';

/** @param {WindowContext} context */
export function open(context)
{
    const { ui, design } = context;
    const d = design.window(realises);
    const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
    w.dialog.style.background = `${d.background} url("${picture('paper.png')}") no-repeat left top`;
    const controls = ui.controls(w.client, d);
    breakAtLongGaps(ui, controls.Label1);
    flowRound(ui, controls.Label1, controlOf(d, 'Label1'), controlOf(d, 'PictureButton'));
    controls.Command1.addEventListener('click', () => w.close());

    // The picture button: pressed, it shows its pressed face; released, its raised face
    // again, and then the notes on the program open over this window.
    const { PictureButton: pictureButton } = controls;
    const up = /** @type {HTMLImageElement} */ (controls.UPbutton);
    const down = /** @type {HTMLImageElement} */ (controls.Downbutton);
    up.src = picture('button-up.png');
    down.src = picture('button-down.png');
    down.hidden = true;
    const press = () => {
        up.hidden = true;
        down.hidden = false;
    };
    const release = () => {
        up.hidden = false;
        down.hidden = true;
        return viewer(context, 'About');
    };
    /** @type {number | null} */
    let pressedBy = null;
    pictureButton.addEventListener('pointerdown', (e) => {
        if (pressedBy !== null)
            return;
        e.preventDefault();
        pressedBy = e.pointerId;
        pictureButton.setPointerCapture(e.pointerId);
        press();
    });
    pictureButton.addEventListener('pointerup', (e) => {
        if (e.pointerId !== pressedBy)
            return;
        pressedBy = null;
        release();
    });
    pictureButton.addEventListener('contextmenu', (e) => e.preventDefault());
    pictureButton.addEventListener('keydown', (e) => {
        if ((e.key === 'Enter' || e.key === ' ') && !e.repeat && down.hidden) {
            e.preventDefault();
            press();
        }
    });
    pictureButton.addEventListener('keyup', (e) => {
        if ((e.key === 'Enter' || e.key === ' ') && !down.hidden) {
            e.preventDefault();
            release().then(() => pictureButton.focus());
        }
    });
    return w.show();
}
