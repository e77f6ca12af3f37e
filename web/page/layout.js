// @ts-check
// The one conversion from the design's twips to the page's CSS pixels.

export class Layout {
    /** @param {number} twipsPerPixel from the module */
    constructor(twipsPerPixel) { this.twipsPerPixel = twipsPerPixel; }

    /**
     * CSS pixels for a length in twips.
     * @param {number} twips
     */
    pixels(twips) { return twips / this.twipsPerPixel; }

    /**
     * Twips for a length in CSS pixels.
     * @param {number} pixels
     */
    twips(pixels) { return pixels * this.twipsPerPixel; }

    /**
     * Puts an element at its designed rectangle.
     * @param {HTMLElement} element
     * @param {Rect} rect
     */
    place(element, [left, top, width, height])
    {
        const px = (/** @type {number} */ twips) => `${this.pixels(twips)}px`;
        Object.assign(element.style, { left: px(left), top: px(top), width: px(width), height: px(height) });
    }
}

/** A designed rectangle in twips: left, top, width, height. @typedef {number[]} Rect */
