// @ts-check
// What assistive technology reads where a control's own text would not say it: the names and
// descriptions in the module's design table, the same the desktop gives its controls.

/** @typedef {import('./core.js').Core} Core */
/** @typedef {{ name: string, accessibleName: string, accessibleDescription: string }} DesignControl */
/** @typedef {{ name: string, controls: DesignControl[] }} DesignWindow */

export class AccessibleNames {
    /** @param {Core} core */
    constructor(core)
    {
        const design = /** @type {{ windows: DesignWindow[] }} */ (JSON.parse(core.UTF8ToString(core._design_json())));
        /** @type {Map<string, DesignControl>} */
        this.controls = new Map();
        for (const window of design.windows) {
            for (const control of window.controls)
                this.controls.set(`${window.name}.${control.name}`, control);
        }
    }

    /**
     * The accessible name of control `control` of window `window`; '' where its text says it.
     * @param {string} window
     * @param {string} control
     */
    name(window, control) { return this.controls.get(`${window}.${control}`)?.accessibleName || ''; }

    /**
     * The accessible description of control `control` of window `window`; '' where it has none.
     * @param {string} window
     * @param {string} control
     */
    description(window, control) { return this.controls.get(`${window}.${control}`)?.accessibleDescription || ''; }
}
