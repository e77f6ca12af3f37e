// @ts-check
// The control factory: every window's elements placed at their designed rectangles in twips,
// with the design's texts, colours, fonts and lines.
import {fitTexts} from './fittexts.js';
import {WindowStack} from './modalwindow.js';

/** @typedef {import('./layout.js').Layout} Layout */
/** @typedef {import('./layout.js').Rect} Rect */
/** @typedef {import('./design.js').ControlDesign} ControlDesign */
/** @typedef {import('./design.js').FontDesign} FontDesign */
/** @typedef {import('./design.js').WindowDesign} WindowDesign */
/** @typedef {import('./design.js').PageTexts} PageTexts */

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
    /**
     * @param {Layout} layout
     * @param {PageTexts} texts the page's own texts around the windows
     * @param {import('./fittexts.js').FittedSize | null} fittedSize the module's size for a text
     *     too wide; null where the language sets none smaller (Japanese): nothing is measured
     */
    constructor(layout, texts, fittedSize)
    {
        this.layout = layout;
        this.texts = texts;
        this.fittedSize = fittedSize;
        /** The windows open, the topmost last. */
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
     * Every fixed text of a window just shown at the size its box allows (fittexts.js).
     * @param {HTMLElement} root
     */
    fit(root)
    {
        if (this.fittedSize)
            fitTexts(root, this.fittedSize);
    }

    /**
     * A control as the design has it, at its rectangle with its text and colours; a group box
     * holds its title. Found by `data-name` (the same names recur in several windows) or by id.
     * @param {HTMLElement} parent
     * @param {ControlDesign} c
     * @param {'name' | 'id'} [naming]
     * @param {FontDesign | null} [windowFont] the font of the controls that set none
     * @returns {HTMLElement}
     */
    control(parent, c, naming = 'name', windowFont = null)
    {
        /** @type {Partial<CSSStyleDeclaration>} */
        const style = fontStyle(c.font || windowFont, c.kind === 'label' || c.kind === 'textbox');
        if (c.background)
            style.background = c.background;
        if (c.textColour)
            style.color = c.textColour;
        /** @type {ElementOptions} */
        const options = { [naming]: c.name, rect: c.rect, style };
        const classed = (/** @type {string} */ own) => (c.wraps ? `${own} wrapped` : own);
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
        case 'scrollbar': {
            // Named as the design names it, as the desktop does (a translation may name it more
            // fully than its caption), else by the labels the design links to it (`labelBuddies`).
            const bar = this.create('div', {...options, className: 'scrollbar' }, parent);
            if (c.accessibleName)
                bar.setAttribute('aria-label', c.accessibleName);
            return bar;
        }
        default: {
            if (!c.accessibleName)
                return this.create('div', {...options, className: classed('label'), text: c.text }, parent);
            // A label with a name of its own is a picture (a colour's swatch): read by its name,
            // not by its text.
            const swatch = this.create('div',
                {...options, className: classed('label'), attributes: { role: 'img', 'aria-label': c.accessibleName } },
                parent);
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
            made[c.name] = this.control(c.parent ? made[c.parent] : client, c, naming, design.font);
            if (c.kind === 'group')
                addLines(made[c.name], c.name);
        }
        return made;
    }
}

/**
 * Each control the design's labels name (its buddies, a scroll bar beside its caption) is named by
 * the first of them, its caption (the desktop reads them all as what labels it).
 * @param {WindowDesign} design
 * @param {(name: string) => HTMLElement} element a control of the window by its name
 */
export function labelBuddies(design, element)
{
    for (const c of design.controls) {
        const buddy = c.buddy && element(c.buddy);
        if (buddy && !buddy.hasAttribute('aria-labelledby') && !buddy.hasAttribute('aria-label')) {
            const label = element(c.name);
            label.id ||= `${design.name}-${c.name}`;
            buddy.setAttribute('aria-labelledby', label.id);
        }
    }
}

/**
 * The design's font as the page sets it: its size and weight, and for a text its line height and
 * letter spacing; nothing where the design sets none (the stylesheets' then).
 * @param {FontDesign | null} font
 * @param {boolean} text a label or text box
 * @returns {Partial<CSSStyleDeclaration>}
 */
function fontStyle(font, text)
{
    if (!font)
        return {};
    const { pixels, lineHeight, letterSpacing } = font.page;
    /** @type {Partial<CSSStyleDeclaration>} */
    const style = { fontSize: pixels || font.pixels ? `${pixels || font.pixels}px` : `${font.points}pt` };
    if (font.bold)
        style.fontWeight = 'bold';
    if (text && lineHeight)
        style.lineHeight = `${lineHeight}px`;
    if (text && letterSpacing)
        style.letterSpacing = `${letterSpacing}px`;
    return style;
}

/**
 * A label's text with runs of spaces that only end a line (two or more full-width spaces): each
 * run becomes a line break, as the desktop's label drops the spaces where it breaks, and engines
 * differ on whether a full-width space at a line's end hangs.
 * @param {Ui} ui
 * @param {HTMLElement} label
 */
export function breakAtLongGaps(ui, label)
{
    const [first, ...rest] = (label.textContent || '').split(/( ?\u3000{2,} ?)/);
    label.replaceChildren(first);
    for (let i = 0; i < rest.length; i += 2) {
        ui.create('span', { className: 'line-gap', text: rest[i] }, label);
        label.append(rest[i + 1]);
    }
}

/**
 * A wrapping label's lines kept clear of a control the design puts inside its box (the program
 * information's picture button), as a longer translation would run under it: two floats at the
 * label's right, the first down to the control's top, the second as wide and high as the control.
 * @param {Ui} ui
 * @param {HTMLElement} label
 * @param {ControlDesign} labelDesign
 * @param {ControlDesign} inside
 */
export function flowRound(ui, label, labelDesign, inside)
{
    const [x, y, width] = labelDesign.rect;
    const [cx, cy, , ch] = inside.rect;
    const px = (/** @type {number} */ twips) => `${ui.layout.pixels(twips)}px`;
    const above = ui.create('span', { className: 'flow-round', style: { width: '0', height: px(cy - y) } });
    const beside = ui.create(
        'span', { className: 'flow-round', style: { width: px(x + width - cx), height: px(ch), clear: 'right' } });
    label.prepend(above, beside);
}
