// @ts-check
// The title, Form2: a plain element, not a window, shown for two seconds before the main window.
import {picture} from './assets.js';

/** @typedef {import('./controls.js').Ui} Ui */
/** @typedef {import('./design.js').Design} Design */

/**
 * The title, for two seconds; then `done`.
 * @param {Ui} ui
 * @param {Design} design
 * @param {() => void} done
 */
export function showTitle(ui, design, done)
{
    const d = design.window('Form2');
    const title = ui.create('div', {
        id: d.name,
        rect: d.rect,
        style: { background: d.background || '' },
        attributes: { role: 'dialog', 'aria-label': d.caption }
    },
        document.body);
    const controls = ui.controls(title, d);
    ui.fit(title);
    // The picture as drawn for the design's size where that is what the screen shows, else drawn
    // four times finer and scaled down by the browser, so it stays sharp at any zoom.
    const devicePixels = ui.layout.zoom * window.devicePixelRatio;
    /** @type {HTMLImageElement} */ (controls.Image1).src = picture(devicePixels === 1 ? 'title.png' : 'title-4x.png');
    setTimeout(() => {
        title.remove();
        done();
    }, 2000);
}
