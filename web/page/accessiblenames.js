// @ts-check
// What assistive technology reads where a control's own text would not say it: the names and
// descriptions in the module's design table, the same the desktop gives its controls.
import {controlOf} from './design.js';

/** @typedef {import('./design.js').Design} Design */

export class AccessibleNames {
    /** @param {Design} design */
    constructor(design) { this.design = design; }

    /**
     * The accessible name of control `control` of window `window`; '' where its text says it.
     * @param {string} window
     * @param {string} control
     */
    name(window, control) { return controlOf(this.design.window(window), control).accessibleName; }

    /**
     * The accessible description of control `control` of window `window`; '' where it has none.
     * @param {string} window
     * @param {string} control
     */
    description(window, control) { return controlOf(this.design.window(window), control).accessibleDescription; }
}
