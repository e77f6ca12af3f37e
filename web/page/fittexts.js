// @ts-check
// A translated text wider than its box is set smaller, as the module's one rule says
// (`texts_fittedSize`: down to 70 %, never in Japanese): the page measures, the module gives the
// size. Every rectangle stays the design's.

/**
 * The size a text is set at, where it measures `measured` at `size` in `room`.
 * @typedef {(size: number, measured: number, room: number) => number} FittedSize
 */

// Rectangles in the element's own pixels, as clientWidth is: Chromium and Firefox report them
// zoomed by the page's zoom, WebKit (which has no currentCSSZoom) does not.
/** @param {HTMLElement} e */
function textWidth(e)
{
    const range = document.createRange();
    range.selectNodeContents(e);
    return range.getBoundingClientRect().width / (e.currentCSSZoom || 1);
}

/** @param {HTMLElement} e */
function innerWidth(e)
{
    const style = getComputedStyle(e);
    return e.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
}

/** @param {HTMLElement} e */
const wraps = (e) => e instanceof HTMLTextAreaElement || e.classList.contains('wrapped');

/**
 * What a text measures and the room it has: a wrapping text (or a text box's) its height, any
 * other its width; a caption beside the close box, a group box's title within its frame.
 * @param {HTMLElement} e
 * @returns {[number, number]}
 */
function measure(e)
{
    if (wraps(e))
        return [e.scrollHeight, e.clientHeight];
    const parent = /** @type {HTMLElement} */ (e.parentElement);
    if (parent.classList.contains('caption')) {
        const box = parent.querySelector('.close-box');
        return [textWidth(e), innerWidth(parent) - (box instanceof HTMLElement ? box.offsetWidth : 0)];
    }
    if (e.classList.contains('group-title'))
        return [textWidth(e) + e.clientWidth - innerWidth(e), parent.clientWidth - 2 * e.offsetLeft];
    // The browser rounds what overflows the box up to whole pixels (scrollWidth).
    return [Math.max(textWidth(e), e.scrollWidth - e.clientWidth + innerWidth(e)), innerWidth(e)];
}

/**
 * Every fixed text of a window shown (laid out) at the size the module gives for it; a text
 * that fits, and every Japanese one, is left as it is. A document's text box scrolls and keeps
 * its size.
 * @param {HTMLElement} root
 * @param {FittedSize} fittedSize
 */
export function fitTexts(root, fittedSize)
{
    const selector = '.label, button, .caption > span, .group-title, .window:not(.viewer) textarea';
    const texts = root.matches(selector) ? [root] : root.querySelectorAll(selector);
    for (const e of /** @type {Iterable<HTMLElement>} */ (texts)) {
        const text = e instanceof HTMLTextAreaElement ? e.value : e.textContent;
        if (!text?.trim() || !e.getClientRects().length)
            continue;
        // A text set again (a label the main window changes) is fitted again from the design's size.
        const own = e.dataset.designFont;
        if (own)
            [e.style.fontSize, e.style.lineHeight, e.style.letterSpacing] = JSON.parse(own);
        const style = getComputedStyle(e);
        const size = parseFloat(style.fontSize);
        const fitted = fittedSize(size, ...measure(e));
        if (fitted === size)
            continue;
        e.dataset.designFont ??= JSON.stringify([e.style.fontSize, e.style.lineHeight, e.style.letterSpacing]);
        // The spacing shrinks with the face, and a wrapping text's lines; a single line keeps its
        // height, the smaller text in the middle of it.
        const scaled = (/** @type {string} */ length) => `${parseFloat(length) * fitted / size}px`;
        e.style.fontSize = `${fitted}px`;
        if (wraps(e) && style.lineHeight !== 'normal')
            e.style.lineHeight = scaled(style.lineHeight);
        if (style.letterSpacing !== 'normal')
            e.style.letterSpacing = scaled(style.letterSpacing);
    }
}
