// @ts-check
// The board: the module's pixel buffer shown as tiles, each a canvas of its own put again only when
// a figure changed its pixels (a canvas costs Chromium a copy of all its pixels at every frame it changes,
// and a 2D canvas at every frame anything on the page does), or a small board as one canvas; as many
// pixels as the board has device pixels up to the largest buffer a school machine's browser holds;
// described in the module's words (announced as they change); writing on it with the pointer; a
// move shown pause by pause.
import {byId} from './dom.js';
import {displayClock, showFigures} from './pacing.js';
import {bitmaps, largestBoard, oneCanvas, Tile} from './tiles.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./core.js').TextMask} TextMask */
/** @typedef {import('./layout.js').Layout} Layout */

/**
 * Sets the module's texts in the board's face, each on a canvas of its own, white on nothing:
 * the module reads the coverage and places the text itself.
 * @param {HTMLElement} board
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
     * @param {HTMLElement} element
     * @param {Core} core
     * @param {Layout} layout
     * @param {(tiles: number) => void} [shown] told how many tiles each showing put (a test hook)
     */
    constructor(element, core, layout, shown)
    {
        this.element = element;
        this.core = core;
        this.layout = layout;
        this.shown = shown;
        core.sansuTextMask = textSetter(element);
        this.status = byId('boardStatus');
        /** The view of the module's buffer, made again when the memory grows. @type {ImageData | null} */
        this.image = null;
        this.imageAt = 0;
        /** The tiles by their top left corner in the buffer. @type {Map<string, Tile>} */
        this.tiles = new Map();
        /** Or the whole board as one canvas. @type {Tile | null} */
        this.whole = null;
        this.scratch = bitmaps ? new OffscreenCanvas(1, 1).getContext('2d') : null;
        /** The size asked for, in device pixels, and the device pixels per design pixel. */
        this.asked = { width: 0, height: 0, ratio: 0 };
        /** The board's last content box, in design pixels. @type {DOMRectReadOnly | null} */
        this.box = null;
        this.sizeWatcher = new ResizeObserver((entries) => this.fit(entries[entries.length - 1]));
        /** Kept, as a query that is collected stops reporting. @type {MediaQueryList | null} */
        this.ratioQuery = null;
        // A press belongs to where it began: only one that began on the board writes.
        /** @type {Set<number>} */
        this.pressed = new Set();
        element.addEventListener('pointerdown', (e) => this.pressed.add(e.pointerId));
        window.addEventListener('pointerup', (e) => this.pressed.delete(e.pointerId));
        window.addEventListener('pointercancel', (e) => this.pressed.delete(e.pointerId));
        element.addEventListener('pointermove', (e) => this.write(e));
        element.addEventListener('contextmenu', (e) => e.preventDefault());
        // Writing on the board leaves the keyboard focus where it was.
        element.addEventListener('mousedown', (e) => e.preventDefault());
    }

    // A move is being shown, as the module says.
    get moving() { return this.core._form1_moving() !== 0; }

    // The tiles the module changed since the last time: left, top, right, bottom of each.
    takeChangedTiles()
    {
        const at = this.core._board_takeChangedTiles() >> 2, heap = this.core.HEAP32;
        return Array.from({ length: heap[at] }, (_, i) => Array.from(heap.subarray(at + 1 + 4 * i, at + 5 + 4 * i)));
    }

    /** Shows the given tiles of the buffer. @param {number[][]} rects */
    put(rects)
    {
        if (rects.length > 0) {
            const image = this.view();
            for (const rect of rects)
                (this.whole || this.tiles.get(`${rect[0]} ${rect[1]}`))?.show(image, this.scratch, rect);
        }
        if (this.shown)
            this.shown(rects.length);
    }

    // The module's buffer as an ImageData, made again when the memory has grown.
    view()
    {
        const core = this.core;
        const width = core._board_width(), height = core._board_height();
        const pointer = core._board_pixels();
        let image = this.image;
        if (!image || image.data.buffer !== core.HEAPU8.buffer || this.imageAt !== pointer || image.width !== width
            || image.height !== height) {
            image
                = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4), width, height);
            this.image = image;
            this.imageAt = pointer;
        }
        return image;
    }

    // Puts what the module changed since the last time; nothing when nothing changed.
    putChanged() { this.put(this.takeChangedTiles()); }

    // The board's words are its description and a polite live region: a move's start and end,
    // a new count and a cleared board are announced; the board is busy while a move runs.
    describe()
    {
        const words = this.core.UTF8ToString(this.core._form1_describe());
        if (this.status.textContent !== words)
            this.status.textContent = words;
        this.element.setAttribute('aria-busy', String(this.moving));
    }

    // Shows every figure drawn so far (the handlers other than the moves draw at once).
    paint()
    {
        this.core._board_showUpTo(this.core._board_figureCount());
        this.putChanged();
        this.describe();
    }

    // The buffer follows the board's size in device pixels, so the board stays crisp at any
    // device pixel ratio and browser zoom; what was shown is drawn again at the new size. A board
    // larger than the largest buffer is drawn at that size, lines and all, and scaled up.
    /**
     * @param {number} deviceWidth
     * @param {number} deviceHeight
     * @param {number} ratio device pixels per design pixel
     */
    resize(deviceWidth, deviceHeight, ratio)
    {
        const asked = this.asked;
        if (deviceWidth === asked.width && deviceHeight === asked.height && ratio === asked.ratio)
            return;
        this.asked = { width: deviceWidth, height: deviceHeight, ratio };
        const shrink = Math.min(1, Math.sqrt(largestBoard / Math.max(1, deviceWidth * deviceHeight)));
        const scale = ratio * shrink;
        this.core._board_resize(
            Math.max(1, Math.floor(deviceWidth * shrink)), Math.max(1, Math.floor(deviceHeight * shrink)), scale);
        for (const tile of [...this.tiles.values(), ...(this.whole ? [this.whole] : [])])
            tile.canvas.remove();
        this.tiles.clear();
        // After a resize every tile has changed: the list is the new board's tiles.
        const rects = this.takeChangedTiles();
        const width = this.core._board_width(), height = this.core._board_height();
        this.whole = width * height <= oneCanvas || !bitmaps
            ? new Tile(this.element, [0, 0, width, height], scale, false)
            : null;
        if (!this.whole) {
            for (const rect of rects)
                this.tiles.set(`${rect[0]} ${rect[1]}`, new Tile(this.element, rect, scale, true));
        }
        this.put(rects);
    }

    // The board's size in device pixels: the browser's own count where it has one that fits
    // the ratio (headless Chromium reports CSS pixels there), else the size in design pixels
    // (the observer's content box, in every engine) times the zoom and the device pixel ratio.
    // The figures are drawn at that ratio, so their lines are one design pixel wide.
    /** @param {ResizeObserverEntry | null} entry */
    fit(entry)
    {
        const ratio = this.layout.zoom * (window.devicePixelRatio || 1);
        if (entry)
            this.box = entry.contentRect;
        const css = this.box || { width: this.element.clientWidth, height: this.element.clientHeight };
        let width = Math.round(css.width * ratio), height = Math.round(css.height * ratio);
        const box = entry && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
        if (box && Math.abs(box.inlineSize - width) <= 1 && Math.abs(box.blockSize - height) <= 1)
            [width, height] = [box.inlineSize, box.blockSize];
        this.resize(width, height, ratio);
    }

    // From now on the buffer follows the board's size and the device pixel ratio.
    watchSize()
    {
        this.fit(null);
        // WebKit has no device-pixel-content-box and throws; the content box serves there.
        try {
            this.sizeWatcher.observe(this.element, { box: 'device-pixel-content-box' });
        } catch {
            this.sizeWatcher.observe(this.element);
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
        /** @type {import('./pacing.js').Figures} */
        const figures = {
            total: core._board_figureCount(),
            shown: () => core._board_shownCount(),
            countDueBy: (elapsed) => core._board_firstDueAfter(elapsed),
            dueAt: (index) => core._board_dueAt(index),
            showUpTo: (count) => core._board_showUpTo(count),
        };
        showFigures(figures, displayClock, () => this.putChanged(), done);
    }

    /**
     * What the board shows now, at its device pixels, downloaded as a PNG file of this name.
     * @param {string} name
     */
    save(name)
    {
        // The tiles show the module's buffer: the picture is made from it whole.
        const image = this.view();
        const canvas = document.createElement('canvas');
        [canvas.width, canvas.height] = [image.width, image.height];
        canvas.getContext('2d')?.putImageData(image, 0, 0);
        canvas.toBlob((png) => {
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

    // Writing with the pointer, in a press that began on the board: the module writes (which
    // buttons and pens write or rub out, and only where no control lies).
    /** @param {PointerEvent} e */
    write(e)
    {
        if (!this.pressed.has(e.pointerId))
            return;
        // The offset is in the viewport's pixels in every engine (a zoomed box is not).
        const layout = this.layout;
        this.core._form1_pointerMoved(e.buttons, Number(e.pointerType === 'pen'),
            layout.twips(layout.designPixels(e.offsetX)), layout.twips(layout.designPixels(e.offsetY)));
        this.paint();
    }
}
