// @ts-check
// On a touch screen each control of a window takes touches from a fingertip's square of 24 CSS
// pixels where the window leaves room for one: its touch area (`.touch-area::before` in the
// stylesheets) grows beyond its drawing, which stays as it is, never onto another control's area
// nor out of the box that holds it. The room is shared out one axis at a time, across first,
// then down: the controls that have room for the whole side first, each in order from the left
// (the top), growing leftwards (upwards) before rightwards (downwards) into what its neighbours
// leave it; then the others, into what is left.

const controls = 'button, [role="button"], .menu-title, .scrollbar .arrow, .scrollbar .track, textarea';
// What clips a control's area: the client area, the window (for the caption's close box), the page.
const holders = '.client, #client, dialog, #Form1';

/** @typedef {{ left: number, top: number, right: number, bottom: number }} Box */
/** @typedef {{ element: HTMLElement, drawn: Box, area: Box, holder: Box }} Control */

/**
 * An element's border box in the design's pixels (Chromium and Firefox report it zoomed, WebKit does not).
 * @param {Element} element
 * @returns {Box}
 */
function designBox(element)
{
    const r = element.getBoundingClientRect();
    const z = /** @type {{ currentCSSZoom?: number }} */ (element).currentCSSZoom || 1;
    return { left: r.left / z, top: r.top / z, right: r.right / z, bottom: r.bottom / z };
}

/**
 * Where an element clips what it holds: inside its border.
 * @param {Element} element
 * @returns {Box}
 */
function clipBox(element)
{
    const box = designBox(element), style = getComputedStyle(element);
    return {
        left: box.left + parseFloat(style.borderLeftWidth),
        top: box.top + parseFloat(style.borderTopWidth),
        right: box.right - parseFloat(style.borderRightWidth),
        bottom: box.bottom - parseFloat(style.borderBottomWidth)
    };
}

/**
 * Grows every area along one axis to `side` where there is room.
 * @param {Control[]} all
 * @param {'x' | 'y'} axis
 * @param {number} side
 */
function grow(all, axis, side)
{
    /** @type {(keyof Box)[]} */
    const sides = axis === 'x' ? ['left', 'right', 'top', 'bottom'] : ['top', 'bottom', 'left', 'right'];
    const [lo, hi, acrossLo, acrossHi] = sides;
    // Across the axis: going down, the areas as they now are; going across first, as far as a
    // control could still grow down, so that no later growth meets a neighbour left out now.
    const span = (/** @type {Control} */ c) => {
        if (axis === 'y')
            return [c.area[acrossLo], c.area[acrossHi]];
        const room = Math.max(0, side - (c.drawn[acrossHi] - c.drawn[acrossLo]));
        return [c.drawn[acrossLo] - room, c.drawn[acrossHi] + room];
    };
    // The room between the neighbours on either side: up to their areas where they have grown,
    // else up to their drawings.
    const room = (/** @type {Control} */ c) => {
        const [from, to] = span(c);
        let first = c.holder[lo], last = c.holder[hi];
        for (const other of all) {
            const [otherFrom, otherTo] = span(other);
            if (other === c || otherFrom >= to || from >= otherTo)
                continue;
            if (other.drawn[hi] <= c.drawn[lo])
                first = Math.max(first, other.area[hi]);
            else if (other.drawn[lo] >= c.drawn[hi])
                last = Math.min(last, other.area[lo]);
        }
        return [first, last];
    };
    const small = all.filter((c) => c.drawn[hi] - c.drawn[lo] < side);
    // A control with room for the whole side grows before one without, which takes what is left.
    const fits = new Set(small.filter((c) => {
        const [first, last] = room(c);
        return last - first >= side;
    }));
    const order = (/** @type {Control} */ a, /** @type {Control} */ b) => Number(fits.has(b)) - Number(fits.has(a))
        || a.drawn[lo] - b.drawn[lo];
    for (const c of small.sort(order)) {
        const [first, last] = room(c);
        c.area[lo] = Math.max(first, Math.min(c.drawn[lo], c.drawn[hi] - side));
        c.area[hi] = Math.min(last, Math.max(c.drawn[hi], c.area[lo] + side));
    }
}

/**
 * Gives every control shown under `root` its touch area at the page's zoom.
 * @param {HTMLElement} root a window
 * @param {number} zoom viewport pixels per design pixel
 */
export function fitTouchAreas(root, zoom)
{
    /** @type {Control[]} */
    const all = [];
    for (const element of root.querySelectorAll(controls)) {
        const holder = element.closest(holders);
        if (!(element instanceof HTMLElement) || !holder || !element.getClientRects().length)
            continue;
        const drawn = designBox(element);
        all.push({ element, drawn, area: {...drawn }, holder: clipBox(holder) });
    }
    const side = 24 / zoom;
    grow(all, 'x', side);
    grow(all, 'y', side);
    // As offsets from the padding box, which the area is placed in.
    for (const { element, drawn, area } of all) {
        const style = getComputedStyle(element);
        const set = (/** @type {string} */ name, /** @type {number} */ value) => element.style.setProperty(
            `--touch-${name}`, `${value}px`);
        set('left', drawn.left - area.left + parseFloat(style.borderLeftWidth));
        set('top', drawn.top - area.top + parseFloat(style.borderTopWidth));
        set('right', area.right - drawn.right + parseFloat(style.borderRightWidth));
        set('bottom', area.bottom - drawn.bottom + parseFloat(style.borderBottomWidth));
        element.classList.add('touch-area');
    }
}
