// @ts-check
// What every window besides the main window is made of: elements placed at their designed
// rectangles, the modal window with its caption bar, the message box and printing.

/** @typedef {import('./layout.js').Layout} Layout */
/** @typedef {import('./layout.js').Rect} Rect */

const applicationTitle = '算数図解';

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
     * @param {HTMLElement} parent
     * @param {string} name
     * @param {string} text
     * @param {Rect} rect
     * @param {Partial<CSSStyleDeclaration>} [style]
     */
    label(parent, name, text, rect, style)
    {
        return this.create('div', { name, className: 'label', text, rect, style }, parent);
    }

    /**
     * @param {HTMLElement} parent
     * @param {string} name
     * @param {string} text
     * @param {Rect} rect
     * @param {Partial<CSSStyleDeclaration>} [style]
     */
    button(parent, name, text, rect, style)
    {
        const b = this.create('button', { name, text, rect, style }, parent);
        b.type = 'button';
        return b;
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
        const focusable = 'button:not([tabindex="-1"]), textarea, input:not([tabindex="-1"]), [tabindex="0"]';
        const controls = [...top.dialog.querySelectorAll(focusable)].filter((c) => c.getClientRects().length > 0);
        if (!controls.length)
            return;
        const at = controls.indexOf(/** @type {Element} */ (document.activeElement));
        const by = e.shiftKey ? -1 : 1;
        const next = controls[at < 0 ? 0 : (at + by + controls.length) % controls.length];
        if (next instanceof HTMLElement)
            next.focus();
    }
}

/**
 * @typedef {object} WindowDesign
 * @property {string} id
 * @property {string} caption what the caption bar shows, and the accessible name
 * @property {string} [name] the accessible name of a window whose caption is empty
 * @property {Rect} [rect]
 * @property {string} background
 * @property {boolean} [frameless]
 * @property {boolean} [maximised]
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
     * @param {WindowDesign} design
     */
    constructor(ui, {
        id,
        caption,
        name,
        rect,
        background,
        frameless = false,
        maximised = false,
        closeBox = false,
        escape = false,
        className = '',
        font = ''
    })
    {
        this.stack = ui.windows;
        this.dialog = ui.create('dialog', { id, className: `window ${className}`.trim() });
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
            this.dialog.setAttribute('aria-label', caption || name || '');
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

    /**
     * Shows the window modally over whatever is open; resolves when it has closed.
     * @param {HTMLElement} [focus]
     */
    show(focus)
    {
        document.body.append(this.dialog);
        this.dialog.showModal();
        this.stack.open.push(this);
        if (focus)
            focus.focus();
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
 * A message with an OK button and the application's title.
 * @param {Ui} ui
 * @param {string} text
 */
export function tell(ui, text)
{
    const w = new ModalWindow(ui, {
        id: 'MessageBox',
        caption: applicationTitle,
        className: 'message',
        closeBox: true,
        escape: true,
        background: '#efefef'
    });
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
        window.addEventListener('afterprint', () => this.page.remove());
    }

    /**
     * Prints what `fill` puts on the page; false when the browser cannot print.
     * @param {string} kind
     * @param {(page: HTMLElement) => void} fill
     */
    print(kind, fill)
    {
        this.page.className = kind;
        this.page.replaceChildren();
        fill(this.page);
        document.body.append(this.page);
        try {
            window.print();
            return true;
        } catch {
            this.page.remove();
            return false;
        }
    }
}
