// @ts-check
// The board's tiles: canvases at their places over the module's pixel buffer, and the sizes that
// decide how the board is shown.

// The largest buffer (device pixels): beyond it the board is drawn smaller and scaled up by the
// browser. 4096 × 4096 is the largest canvas Safari on an iPad draws, and its 64 MB (and as much
// again for the tiles) a school laptop's browser holds; a 4K screen's board at device ratio 2
// (3840 × 2066) fits whole.
export const largestBoard = 4096 * 4096;

// Whether a tile can be given whole bitmaps: a bitmap canvas costs nothing while it is unchanged.
export const bitmaps = typeof OffscreenCanvas === 'function' && typeof ImageBitmapRenderingContext === 'function';

// A board of at most this many device pixels is one 2D canvas, put where its tiles changed: a frame
// then costs one copy of it, no more than the changed tiles' new bitmaps (bench/web.mjs, a paced
// move in 1920 × 1080 at device ratio 1: 23 % of a core against 24 %); a larger one costs less as tiles.
export const oneCanvas = 1920 * 1200;

/** One tile: a canvas at its place on the board, a given rectangle of the buffer (device pixels). */
export class Tile {
    /**
     * @param {HTMLElement} board
     * @param {number[]} rect left, top, right, bottom
     * @param {number} scale buffer pixels per design pixel
     * @param {boolean} bitmap whether it is a bitmap canvas (else 2D)
     */
    constructor(board, [left, top, right, bottom], scale, bitmap)
    {
        this.left = left;
        this.top = top;
        const canvas = document.createElement('canvas');
        canvas.width = right - left;
        canvas.height = bottom - top;
        // Where it is in the buffer, for the tests that read the board's pixels.
        canvas.dataset.x = String(left);
        canvas.dataset.y = String(top);
        const style = canvas.style;
        style.left = `${left / scale}px`;
        style.top = `${top / scale}px`;
        style.width = `${canvas.width / scale}px`;
        style.height = `${canvas.height / scale}px`;
        board.appendChild(canvas);
        this.canvas = canvas;
        this.bitmap = bitmap ? canvas.getContext('bitmaprenderer') : null;
        this.context = this.bitmap ? null : canvas.getContext('2d');
    }

    /**
     * Shows what changed of the buffer in the tile's rectangle (a bitmap tile shows all of it).
     * @param {ImageData} image the buffer
     * @param {OffscreenCanvasRenderingContext2D | null} scratch
     * @param {number[]} changed left, top, right, bottom
     */
    show(image, scratch, [l, t, r, b])
    {
        const { left, top, canvas } = this;
        if (this.bitmap && scratch) {
            const offscreen = scratch.canvas;
            if (offscreen.width !== canvas.width || offscreen.height !== canvas.height)
                [offscreen.width, offscreen.height] = [canvas.width, canvas.height];
            scratch.putImageData(image, -left, -top, left, top, canvas.width, canvas.height);
            this.bitmap.transferFromImageBitmap(offscreen.transferToImageBitmap());
        } else if (this.context) {
            this.context.putImageData(image, -left, -top, l, t, r - l, b - t);
        }
    }
}
