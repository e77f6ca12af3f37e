// @ts-check
// The colour options: the module holds the working colours, which swatch shows which, and
// what "ＯＫ" stores; the browser's colour picker picks.
import {breakAtLongGaps} from './controls.js';
import {controlOf} from './design.js';
import {ModalWindow} from './modalwindow.js';

/** @typedef {import('./windows.js').WindowContext} WindowContext */

// The design's window it realises.
export const realises = 'KelvaOPT';

/** @param {WindowContext} context */
export function open(context)
{
    const { core, ui, design } = context;
    const d = design.window(realises);
    const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
    const controls = ui.controls(w.client, d);
    breakAtLongGaps(ui, controls.Label15);

    // The working colours, loaded from the stored choices, and the swatches that show them,
    // as the module has them; only "ＯＫ" stores them again.
    /**
     * @typedef {object} Shown
     * @property {{ name: string, colour: string }[]} buttons each picking button, its colour
     * @property {{ name: string, colour: string, accessibleName: string }[]} swatches
     */
    /** @type {Shown} */
    let shown = JSON.parse(core.UTF8ToString(core._colourOptions_open()));
    const repaint = () => {
        for (const { name, colour, accessibleName } of shown.swatches) {
            controls[name].style.background = colour;
            controls[name].setAttribute('aria-label', accessibleName);
        }
    };
    repaint();

    // The browser's own colour picker, preset with the working colour and placed over the
    // button; cancelled, it sends no change and the working colour stays.
    const picker = ui.create('input', {
        name: 'CMDialog1',
        className: 'colour-picker',
        attributes: { type: 'color', tabindex: '-1', 'aria-hidden': 'true' }
    },
        w.client);
    let picking = -1;
    picker.addEventListener('change', () => {
        if (picking < 0)
            return;
        shown = JSON.parse(core.UTF8ToString(core._colourOptions_pick(picking, parseInt(picker.value.slice(1), 16))));
        repaint();
    });
    shown.buttons.forEach(({ name }, which) => {
        controls[name].addEventListener('click', () => {
            const [left, top] = controlOf(d, controlOf(d, name).parent).rect;
            const [x, y, width, height] = controlOf(d, name).rect;
            picking = which;
            picker.value = shown.buttons[which].colour;
            ui.layout.place(picker, [left + x, top + y, width, height]);
            try {
                picker.showPicker();
            } catch {
                picker.click();
            }
        });
    });
    controls.Command1.addEventListener('click', () => {
        core._colourOptions_ok();
        w.close();
    });
    // The main window draws the circle again when it is active again, in the old colours.
    controls.Command6.addEventListener('click', () => w.close());
    return w.show();
}
