// @ts-check
// The page's zoom: the whole design scaled so that its 640 × 480 screen fits the viewport, by
// the module's rule, or by the factor the address asks for (?scale=F) where the desktop's
// --scale=F would take it. It is the root element's CSS zoom (--zoom in form1.css), asked again
// whenever the viewport changes: a tablet turned, a window resized, the browser's own zoom.

import {putInput} from './core.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./layout.js').Layout} Layout */

/**
 * Fits the page now and after every change of the viewport; `changed` follows each change.
 * @param {Core} core
 * @param {Layout} layout
 * @param {() => void} changed
 */
export function followViewport(core, layout, changed)
{
    // The address's text as it stands: the module decides what it asks for.
    const asked = new TextEncoder().encode(new URLSearchParams(location.search).get('scale') ?? '');
    const fit = () => {
        layout.zoom = core._form1_zoom(window.innerWidth, window.innerHeight, putInput(core, asked), asked.length);
        document.documentElement.style.setProperty('--zoom', String(layout.zoom));
    };
    fit();
    window.addEventListener('resize', () => {
        fit();
        changed();
    });
}
