// @ts-check
// A window of the program in the page: a modal <dialog> with its caption bar from the design over
// its client area, and the stack of the windows open, which alone takes the keys.

import {fitTouchAreas} from './touchareas.js';

/** @typedef {import('./controls.js').Ui} Ui */
/** @typedef {import('./layout.js').Rect} Rect */

// The windows open, the topmost last. Only the topmost takes input: a press anywhere but on one
// of its controls leaves the keyboard focus where it is, Tab goes round its controls, and Esc
// closes it where it has that way out.
export class WindowStack {
    constructor()
    {
        /** @type {ModalWindow[]} */
        this.open = [];
        document.addEventListener('mousedown', (e) => {
            const top = this.top();
            if (!top)
                return;
            const control = e.target instanceof Element && e.target.closest('button, input, textarea, [tabindex]');
            if (!control || !top.dialog.contains(control))
                e.preventDefault();
        }, true);
        document.addEventListener('keydown', (e) => this.key(e), true);
    }

    top() { return this.open[this.open.length - 1]; }

    // The page's zoom has changed: the open windows' texts (a face's width is not quite
    // proportional to its size) and touch areas follow.
    /** @param {number} zoom */
    zoomed(zoom)
    {
        for (const w of this.open) {
            w.ui.fit(w.dialog);
            fitTouchAreas(w.dialog, zoom);
        }
    }

    /** @param {KeyboardEvent} e */
    key(e)
    {
        const top = this.top();
        if (!top || (e.key !== 'Tab' && e.key !== 'Escape'))
            return;
        e.preventDefault();
        e.stopPropagation();
        if (e.key === 'Escape') {
            if (top.escape)
                top.onClose();
            return;
        }
        const controls = top.focusable();
        if (!controls.length)
            return;
        const at = controls.indexOf(/** @type {HTMLElement} */ (document.activeElement));
        const by = e.shiftKey ? -1 : 1;
        controls[at < 0 ? 0 : (at + by + controls.length) % controls.length].focus();
    }
}

/**
 * What a window is as the design has it (a `WindowDesign` is one); the message box, which has no
 * design, gives the same.
 * @typedef {object} Frame
 * @property {string} name the dialog's id
 * @property {string} caption what the caption bar shows, and the accessible name
 * @property {string} [accessibleName] the accessible name where the caption is empty
 * @property {Rect} [rect]
 * @property {string | null} [background] null for the platform's
 * @property {boolean} [frameless]
 * @property {boolean} [maximised]
 * @property {string[]} [keyboardOrder] the controls' names in the keyboard order
 */

/**
 * How the page shows a window beyond its design.
 * @typedef {object} FrameOptions
 * @property {boolean} [closeBox] the caption bar has a close button
 * @property {boolean} [escape] Esc closes the window
 * @property {string} [className]
 */

// A window of the program: a modal <dialog> with a caption bar (unless frameless) over its
// client area. Closing it by its close box or Esc is `onClose`.
export class ModalWindow {
    /**
     * @param {Ui} ui
     * @param {Frame} frame
     * @param {FrameOptions} [options]
     */
    constructor(ui, {
        name,
        caption,
        accessibleName = '',
        rect,
        background = null,
        frameless = false,
        maximised = false,
        keyboardOrder
    },
        { closeBox = false, escape = false, className = '' } = {})
    {
        this.stack = ui.windows;
        this.layout = ui.layout;
        this.ui = ui;
        this.keyboardOrder = keyboardOrder;
        this.dialog = ui.create('dialog', { id: name, className: `window ${className}`.trim() });
        if (background)
            this.dialog.style.background = background;
        if (maximised)
            this.dialog.classList.add('maximised');
        else if (rect)
            ui.layout.place(this.dialog, rect);
        if (frameless) {
            this.dialog.classList.add('frameless');
            this.dialog.setAttribute('aria-label', caption);
        } else {
            const bar = ui.create('div', { className: 'caption', attributes: { 'aria-hidden': 'true' } }, this.dialog);
            ui.create('span', { text: caption }, bar);
            this.dialog.setAttribute('aria-label', caption || accessibleName);
            if (closeBox) {
                const box = ui.create('button', {
                    className: 'close-box',
                    text: ui.texts.closeBox,
                    attributes: { 'aria-label': ui.texts.closeBoxName, tabindex: '-1' }
                },
                    bar);
                box.type = 'button';
                box.addEventListener('click', () => this.onClose());
            }
        }
        this.client = ui.create('div', { className: 'client' }, this.dialog);
        this.onClose = () => this.close();
        this.escape = escape;
        // The browser's own Esc (cancel) is never let through (see the keys above). Should the
        // browser close the window all the same, that is the window's own close where Esc
        // closes it; any other window is shown again.
        this.dialog.addEventListener('cancel', (e) => e.preventDefault());
        this.dialog.addEventListener('close', () => {
            if (!this.stack.open.includes(this))
                return;
            if (escape)
                this.onClose();
            else
                this.dialog.showModal();
        });
        /** @type {() => void} */
        this.resolve = () => {};
        /** @type {Promise<void>} */
        this.closed = new Promise((resolve) => { this.resolve = resolve; });
    }

    // The controls Tab goes round: the design's keyboard order, else every control in the
    // window's order; only those shown.
    focusable()
    {
        const named = this.keyboardOrder
            ? this.keyboardOrder.map((name) => this.dialog.querySelector(`[data-name="${name}"]`))
            : [...this.dialog.querySelectorAll('button:not([tabindex="-1"]), textarea, input:not([tabindex="-1"])')];
        return named.filter((c) => c instanceof HTMLElement && c.getClientRects().length > 0)
            .map((c) => /** @type {HTMLElement} */ (c));
    }

    /**
     * Shows the window modally over whatever is open, the focus on `focus` or the first control
     * of the keyboard order; resolves when it has closed.
     * @param {HTMLElement} [focus]
     */
    show(focus)
    {
        document.body.append(this.dialog);
        this.dialog.showModal();
        this.stack.open.push(this);
        this.ui.fit(this.dialog);
        fitTouchAreas(this.dialog, this.layout.zoom);
        const first = focus || this.focusable()[0];
        if (first)
            first.focus();
        return this.closed;
    }

    close()
    {
        if (!this.dialog.isConnected)
            return;
        this.stack.open.splice(this.stack.open.indexOf(this), 1);
        this.dialog.close();
        this.dialog.remove();
        this.resolve();
    }
}

/**
 * A notice: its design's window with a close box, closed by Esc or its "ｷｬﾝｾﾙ" (Command1);
 * `prepare` sets its controls up before it shows. Resolved when it closes.
 * @param {Ui} ui
 * @param {import('./design.js').WindowDesign} design
 * @param {(controls: Record<string, HTMLElement>) => void} [prepare]
 */
export function showNotice(ui, design, prepare)
{
    const w = new ModalWindow(ui, design, { closeBox: true, escape: true });
    const controls = ui.controls(w.client, design);
    prepare?.(controls);
    controls.Command1.addEventListener('click', () => w.close());
    return w.show();
}
