// @ts-check
// What every window besides the main window is made of: elements placed at their designed
// rectangles, the modal window with its caption bar, the message box and printing.
import {fitTouchAreas} from './touchareas.js';

/** @typedef {import('./layout.js').Layout} Layout */
/** @typedef {import('./layout.js').Rect} Rect */
/** @typedef {import('./design.js').ControlDesign} ControlDesign */
/** @typedef {import('./design.js').WindowDesign} WindowDesign */

/**
 * @typedef {object} ElementOptions
 * @property {string} [id] a window's id
 * @property {string} [name] a control's name (data-name), as the same names recur in several windows
 * @property {string} [className]
 * @property {string} [text]
 * @property {Rect} [rect] designed rectangle in twips
 * @property {Partial<CSSStyleDeclaration>} [style]
 * @property {Record<string, string>} [attributes]
 */

// The elements of the windows, placed by the main window's one twips conversion.
export class Ui {
    /** @param {Layout} layout */
    constructor(layout)
    {
        this.layout = layout;
        this.windows = new WindowStack();
    }

    /**
     * @template {keyof HTMLElementTagNameMap} K
     * @param {K} tag
     * @param {ElementOptions} options
     * @param {HTMLElement} [parent]
     * @returns {HTMLElementTagNameMap[K]}
     */
    create(tag, { id, name, className, text, rect, style, attributes } = {}, parent)
    {
        const element = document.createElement(tag);
        if (id)
            element.id = id;
        if (name)
            element.dataset.name = name;
        if (className)
            element.className = className;
        if (text !== undefined)
            element.textContent = text;
        if (rect)
            this.layout.place(element, rect);
        if (style)
            Object.assign(element.style, style);
        for (const [attribute, value] of Object.entries(attributes || {}))
            element.setAttribute(attribute, value);
        if (parent)
            parent.append(element);
        return element;
    }

    /**
     * A control as the design has it, at its rectangle with its text and colours; a group box
     * holds its title. Found by `data-name` (the same names recur in several windows) or by id.
     * @param {HTMLElement} parent
     * @param {ControlDesign} c
     * @param {'name' | 'id'} [naming]
     * @returns {HTMLElement}
     */
    control(parent, c, naming = 'name')
    {
        /** @type {Partial<CSSStyleDeclaration>} */
        const style = {};
        if (c.background)
            style.background = c.background;
        if (c.textColour)
            style.color = c.textColour;
        /** @type {ElementOptions} */
        const options = { [naming]: c.name, rect: c.rect, style };
        switch (c.kind) {
        case 'button': {
            const b = this.create('button', {...options, text: c.text }, parent);
            b.type = 'button';
            if (c.accessibleName)
                b.setAttribute('aria-label', c.accessibleName);
            return b;
        }
        case 'textbox': {
            const t = this.create('textarea', {...options, attributes: { spellcheck: 'false' } }, parent);
            t.value = c.text;
            if (c.accessibleName)
                t.setAttribute('aria-label', c.accessibleName);
            return t;
        }
        case 'group': {
            const title = `${c.name}-title`;
            const group = this.create('div',
                {...options, className: 'group', attributes: { role: 'group', 'aria-labelledby': title } }, parent);
            this.create('span', { id: title, className: 'group-title', text: c.text }, group);
            return group;
        }
        case 'picture':
            return this.create('img', {...options, attributes: { alt: c.accessibleName } }, parent);
        case 'picturebutton':
            return this.create('div',
                {...options, attributes: { role: 'button', tabindex: '0', 'aria-label': c.accessibleName } }, parent);
        case 'scrollbar':
            return this.create(
                'div', {...options, className: 'scrollbar', attributes: { 'aria-label': c.accessibleName } }, parent);
        default: {
            if (!c.accessibleName)
                return this.create('div', {...options, className: 'label', text: c.text }, parent);
            // A label with a name of its own is a picture (a colour's swatch): read by its name,
            // not by its text.
            const swatch = this.create('div',
                {...options, className: 'label', attributes: { role: 'img', 'aria-label': c.accessibleName } }, parent);
            if (c.text)
                this.create('span', { text: c.text, attributes: { 'aria-hidden': 'true' } }, swatch);
            return swatch;
        }
        }
    }

    /**
     * Every control and line of a window in the design's order, each in the client area or in
     * its group box; a group's lines lie under its controls.
     * @param {HTMLElement} client
     * @param {WindowDesign} design
     * @param {'name' | 'id'} [naming]
     * @returns {Record<string, HTMLElement>} the controls by name
     */
    controls(client, design, naming = 'name')
    {
        /** @type {Record<string, HTMLElement>} */
        const made = {};
        const addLines = (/** @type {HTMLElement} */ parent, /** @type {string} */ parentName) => {
            const lines = design.lines.filter((l) => l.parent === parentName);
            if (!lines.length)
                return;
            const px = (/** @type {number} */ twips) => this.layout.pixels(twips);
            const ends
                = (/** @type {number[]} */[x, y], /** @type {number} */ n) => `x${n}="${px(x)}" y${n}="${px(y)}"`;
            const svg = lines.map(
                (l) => `<line ${ends(l.from, 1)} ${ends(l.to, 2)} stroke="${l.colour}" stroke-width="${l.width}"/>`);
            this.create('div', { className: 'lines' }, parent).innerHTML
                = `<svg width="100%" height="100%" aria-hidden="true">${svg.join('')}</svg>`;
        };
        addLines(client, '');
        for (const c of design.controls) {
            made[c.name] = this.control(c.parent ? made[c.parent] : client, c, naming);
            if (c.kind === 'group')
                addLines(made[c.name], c.name);
        }
        return made;
    }
}

// The windows open, the topmost last. Only the topmost takes input: a press anywhere but on one
// of its controls leaves the keyboard focus where it is, Tab goes round its controls, and Esc
// closes it where it has that way out.
class WindowStack {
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

    // The page's zoom has changed: the open windows' touch areas follow.
    /** @param {number} zoom */
    zoomed(zoom)
    {
        for (const w of this.open)
            fitTouchAreas(w.dialog, zoom);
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
 * @property {string} [font]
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
        { closeBox = false, escape = false, className = '', font = '' } = {})
    {
        this.stack = ui.windows;
        this.layout = ui.layout;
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
                const box = ui.create('button',
                    { className: 'close-box', text: '×', attributes: { 'aria-label': '閉じる', tabindex: '-1' } }, bar);
                box.type = 'button';
                box.addEventListener('click', () => this.onClose());
            }
        }
        this.client = ui.create('div', { className: `client ${font}`.trim() }, this.dialog);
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
    const ok = ui.create('button', { text: 'OK' }, w.client);
    ok.type = 'button';
    ok.addEventListener('click', () => w.close());
    return w.show(ok);
}

// The page printing shows: only what is being printed, nothing else of the page.
export class PrintPage {
    constructor()
    {
        this.page = document.createElement('div');
        this.page.id = 'printPage';
        // The page's own title while a print is under way (the browser names the print after it).
        /** @type {string | null} */
        this.shownTitle = null;
        window.addEventListener('afterprint', () => this.done());
    }

    /**
     * Prints what `fill` puts on the page, under `title` (the page's own title if none); false
     * when the browser cannot print.
     * @param {string} kind
     * @param {(page: HTMLElement) => void} fill
     * @param {string} [title]
     */
    print(kind, fill, title)
    {
        this.page.className = kind;
        this.page.replaceChildren();
        fill(this.page);
        document.body.append(this.page);
        this.shownTitle ??= document.title;
        document.title = title ?? this.shownTitle;
        try {
            window.print();
            return true;
        } catch {
            this.done();
            return false;
        }
    }

    done()
    {
        this.page.remove();
        if (this.shownTitle !== null)
            document.title = this.shownTitle;
        this.shownTitle = null;
    }
}
