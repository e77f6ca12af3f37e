// @ts-check
// The one conversion from the design's twips to the page's CSS pixels, and from the viewport's
// pixels back to the design's. The page is the design scaled by one factor, the CSS zoom of the
// root element (zoom.js), so what is placed here and written in the stylesheets is in the
// design's pixels, and positions the browser reports in the viewport's pixels are the design's
// divided by the zoom.

export class Layout {
    /** @param {number} twipsPerPixel from the module */
    constructor(twipsPerPixel)
    {
        this.twipsPerPixel = twipsPerPixel;
        /** Viewport pixels per design pixel, set by the page's zoom. */
        this.zoom = 1;
    }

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
     * Design pixels for a length in the viewport's pixels (a pointer's offset or travel).
     * @param {number} viewportPixels
     */
    designPixels(viewportPixels) { return viewportPixels / this.zoom; }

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
