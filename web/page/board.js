// @ts-check
// The board: a canvas over the module's pixel buffer, as many pixels as the canvas has device
// pixels, described in the module's words (announced as they change); writing on it with the
// pointer; a move shown pause by pause.
import {byId} from './dom.js';
import {displayClock, showFigures} from './pacing.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./core.js').TextMask} TextMask */
/** @typedef {import('./layout.js').Layout} Layout */

/**
 * Sets the module's texts in the board's face, each on a canvas of its own, white on nothing:
 * the module reads the coverage and places the text itself.
 * @param {HTMLCanvasElement} board
 * @returns {(text: string, pixelSize: number) => TextMask}
 */
function textSetter(board)
{
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('2d', { willReadFrequently: true });
    return (text, pixelSize) => {
        if (!context)
            return { width: 0, height: 0, coverage: new Uint8Array() };
        const font = `${pixelSize}px ${getComputedStyle(board).fontFamily}`;
        context.font = font;
        const metrics = context.measureText(text);
        const ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
        canvas.width = Math.max(1, Math.ceil(metrics.width));
        canvas.height = Math.max(1, Math.ceil(ascent + descent));
        context.font = font;
        context.fillStyle = '#fff';
        context.fillText(text, 0, ascent);
        const rgba = context.getImageData(0, 0, canvas.width, canvas.height).data;
        const coverage = new Uint8Array(canvas.width * canvas.height);
        for (let i = 0; i < coverage.length; ++i)
            coverage[i] = rgba[i * 4 + 3];
        return { width: canvas.width, height: canvas.height, coverage };
    };
}

export class Board {
    /**
     * @param {HTMLCanvasElement} canvas
     * @param {Core} core
     * @param {Layout} layout
     */
    constructor(canvas, core, layout)
    {
        this.canvas = canvas;
        this.core = core;
        this.layout = layout;
        const context = canvas.getContext('2d', { desynchronized: true });
        if (!context)
            throw new Error('the board has no 2D context');
        this.context = context;
        core.sansuTextMask = textSetter(canvas);
        this.status = byId('boardStatus');
        /** The view of the module's buffer, made again when the memory grows. @type {ImageData | null} */
        this.image = null;
        this.imageAt = 0;
        this.ratio = 0;
        /** The canvas's last content box, in design pixels. @type {DOMRectReadOnly | null} */
        this.box = null;
        this.moving = false;
        this.sizeWatcher = new ResizeObserver((entries) => this.fit(entries[entries.length - 1]));
        /** Kept, as a query that is collected stops reporting. @type {MediaQueryList | null} */
        this.ratioQuery = null;
        // A press belongs to where it began: only one that began on the board writes.
        /** @type {Set<number>} */
        this.pressed = new Set();
        canvas.addEventListener('pointerdown', (e) => this.pressed.add(e.pointerId));
        window.addEventListener('pointerup', (e) => this.pressed.delete(e.pointerId));
        window.addEventListener('pointercancel', (e) => this.pressed.delete(e.pointerId));
        canvas.addEventListener('pointermove', (e) => this.write(e));
        canvas.addEventListener('contextmenu', (e) => e.preventDefault());
        // Writing on the board leaves the keyboard focus where it was.
        canvas.addEventListener('mousedown', (e) => e.preventDefault());
    }

    /** @param {number[]} rect device pixels: left, top, right, bottom */
    putPixels([left, top, right, bottom])
    {
        if (right <= left || bottom <= top)
            return;
        const core = this.core;
        const width = core._board_width(), height = core._board_height();
        const pointer = core._board_pixels();
        const image = this.image;
        if (!image || image.data.buffer !== core.HEAPU8.buffer || this.imageAt !== pointer || image.width !== width
            || image.height !== height) {
            const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4);
            this.image = new ImageData(pixels, width, height);
            this.imageAt = pointer;
        }
        this.context.putImageData(/** @type {ImageData} */ (this.image), 0, 0, left, top, right - left, bottom - top);
    }

    takeDirty()
    {
        const at = this.core._board_takeDirty() >> 2, heap = this.core.HEAP32;
        return [heap[at], heap[at + 1], heap[at + 2], heap[at + 3]];
    }

    // The board's words are its description and a polite live region: a move's start and end,
    // a new count and a cleared board are announced; the board is busy while a move runs.
    describe()
    {
        const words = this.core.UTF8ToString(this.core._form1_describe());
        if (this.status.textContent !== words)
            this.status.textContent = words;
        this.canvas.setAttribute('aria-busy', String(this.moving));
    }

    // Shows every figure drawn so far (the handlers other than the moves draw at once).
    paint()
    {
        this.core._board_showUpTo(this.core._board_figureCount());
        this.putPixels(this.takeDirty());
        this.describe();
    }

    // The buffer follows the canvas's size in device pixels, so the board stays crisp at any
    // device pixel ratio and browser zoom; what was shown is drawn again at the new size.
    /**
     * @param {number} deviceWidth
     * @param {number} deviceHeight
     * @param {number} ratio
     */
    resize(deviceWidth, deviceHeight, ratio)
    {
        const canvas = this.canvas;
        if (deviceWidth === canvas.width && deviceHeight === canvas.height && ratio === this.ratio && this.image)
            return;
        this.ratio = ratio;
        canvas.width = Math.max(1, deviceWidth);
        canvas.height = Math.max(1, deviceHeight);
        this.core._board_resize(canvas.width, canvas.height, ratio);
        this.takeDirty();
        this.image = null;
        this.putPixels([0, 0, canvas.width, canvas.height]);
    }

    // The canvas's size in device pixels: the browser's own count where it has one that fits
    // the ratio (headless Chromium reports CSS pixels there), else the size in design pixels
    // (the observer's content box, in every engine) times the zoom and the device pixel ratio.
    // The figures are drawn at that ratio, so their lines are one design pixel wide.
    /** @param {ResizeObserverEntry | null} entry */
    fit(entry)
    {
        const ratio = this.layout.zoom * (window.devicePixelRatio || 1);
        if (entry)
            this.box = entry.contentRect;
        const css = this.box || { width: this.canvas.clientWidth, height: this.canvas.clientHeight };
        let width = Math.round(css.width * ratio), height = Math.round(css.height * ratio);
        const box = entry && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
        if (box && Math.abs(box.inlineSize - width) <= 1 && Math.abs(box.blockSize - height) <= 1)
            [width, height] = [box.inlineSize, box.blockSize];
        this.resize(width, height, ratio);
    }

    // From now on the buffer follows the canvas's size and the device pixel ratio.
    watchSize()
    {
        this.fit(null);
        // WebKit has no device-pixel-content-box and throws; the content box serves there.
        try {
            this.sizeWatcher.observe(this.canvas, { box: 'device-pixel-content-box' });
        } catch {
            this.sizeWatcher.observe(this.canvas);
        }
        this.watchPixelRatio();
    }

    // Browser zoom and moving to another screen change the ratio.
    watchPixelRatio()
    {
        this.ratioQuery = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        this.ratioQuery.addEventListener('change', () => {
            this.fit(null);
            this.watchPixelRatio();
        }, { once: true });
    }

    /**
     * Shows the move the module has just run, pause by pause; `done` follows its last figure.
     * @param {() => void} done
     */
    showMove(done)
    {
        const core = this.core;
        this.moving = true;
        this.describe();
        /** @type {import('./pacing.js').Figures} */
        const figures = {
            total: core._board_figureCount(),
            shown: () => core._board_shownCount(),
            countDueBy: (elapsed) => core._board_firstDueAfter(elapsed),
            dueAt: (index) => core._board_dueAt(index),
            showUpTo: (count) => core._board_showUpTo(count),
        };
        showFigures(figures, displayClock, () => this.putPixels(this.takeDirty()), () => {
            core._form1_moveShown();
            this.moving = false;
            // What the row's end brings (the dimensions, when shown) and its words.
            this.paint();
            done();
        });
    }

    /**
     * What the board shows now, at its device pixels, downloaded as a PNG file of this name.
     * @param {string} name
     */
    save(name)
    {
        this.canvas.toBlob((png) => {
            if (!png)
                return;
            const link = document.createElement('a');
            link.href = URL.createObjectURL(png);
            link.download = name;
            link.click();
            // The download has its own copy once it has begun.
            setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        }, 'image/png');
    }

    // Writing with the pointer: left (and a pen's tip, and touch) white dots, right (and a
    // pen's eraser end) black dots that rub out. Over a control the board gets no event.
    /** @param {PointerEvent} e */
    write(e)
    {
        if (e.target !== this.canvas || !this.pressed.has(e.pointerId))
            return;
        const eraser = e.pointerType === 'pen' && (e.buttons & 32) !== 0;
        const buttons = eraser ? 2 : e.buttons;
        if (buttons !== 1 && buttons !== 2)
            return;
        // The offset is in the viewport's pixels in every engine (a zoomed box is not).
        const layout = this.layout;
        this.core._form1_write(
            buttons, layout.twips(layout.designPixels(e.offsetX)), layout.twips(layout.designPixels(e.offsetY)));
        this.paint();
    }
}
