// Ways to show a pixel buffer of which a small region changes at every frame, measured in headless
// Chromium (software rendering, as on a machine without a usable GPU), run by hand:
//   taskset -c 2-14 node bench/canvas.mjs
// A board of 1920 × 1033 CSS pixels at device ratio 1 and 2; at each frame a 100 × 100 CSS pixel
// square moves on by 4 pixels along the board's rows (about what a move changes). The CPU of every
// Chromium process over 5 s, as a share of one core, beside a page that runs the same
// requestAnimationFrame loop and shows nothing:
// - canvas: one canvas, `putImageData` with the changed rectangle;
// - tiles N: the board as canvases of N × N device pixels, each put only where it changed;
// - webgl: one WebGL canvas, the changed rectangle by `texSubImage2D`, the texture drawn at each frame.
import {cpuShare, launch, median, round} from './chromium.mjs';

const runs = Number(process.env.RUNS || 3);
const browser = await launch();

// Runs in the page: sets the board up shown `how`; `globalThis.run(ms)` then changes it for `ms` and
// says how many frames it had.
function setUp(how)
{
    const ratio = devicePixelRatio;
    const cssWidth = 1920, cssHeight = 1033;
    const width = cssWidth * ratio, height = cssHeight * ratio;
    const pixels = new Uint8ClampedArray(width * height * 4);
    const image = new ImageData(pixels, width, height);
    const board = document.body;
    const square = 100 * ratio;
    // Changes the square at its place in this frame; returns the changed rectangle (device pixels).
    let frame = 0;
    const change = () => {
        const step = 4 * ratio * frame++;
        const columns = Math.floor((width - square) / (4 * ratio));
        const left = (step / (4 * ratio) % columns) * 4 * ratio;
        const top = (Math.floor(step / (4 * ratio) / columns) * square) % (height - square);
        for (let y = top; y < top + square; ++y) {
            for (let x = left; x < left + square; ++x) {
                const at = 4 * (y * width + x);
                pixels[at] = frame & 255;
                pixels[at + 1] = x & 255;
                pixels[at + 2] = 200;
                pixels[at + 3] = 255;
            }
        }
        return [left, top, left + square, top + square];
    };
    const canvasAt = (x, y, w, h) => {
        const c = document.createElement('canvas');
        c.width = w;
        c.height = h;
        c.style.cssText
            = `position:absolute;left:${x / ratio}px;top:${y / ratio}px;width:${w / ratio}px;height:${h / ratio}px`;
        board.appendChild(c);
        return c;
    };
    let put = () => {};
    if (how === 'canvas') {
        const context = canvasAt(0, 0, width, height).getContext('2d');
        context.putImageData(image, 0, 0);
        put = ([l, t, r, b]) => context.putImageData(image, 0, 0, l, t, r - l, b - t);
    } else if (how.startsWith('tiles')) {
        const size = Number(how.slice(6));
        const tiles = [];
        for (let y = 0; y < height; y += size) {
            for (let x = 0; x < width; x += size) {
                const context = canvasAt(x, y, Math.min(size, width - x), Math.min(size, height - y)).getContext('2d');
                context.putImageData(image, -x, -y, x, y, size, size);
                tiles.push({ x, y, context });
            }
        }
        put = ([l, t, r, b]) => {
            for (const { x, y, context } of tiles) {
                const left = Math.max(l, x), top = Math.max(t, y);
                const right = Math.min(r, x + size), bottom = Math.min(b, y + size);
                if (left < right && top < bottom)
                    context.putImageData(image, -x, -y, left, top, right - left, bottom - top);
            }
        };
    } else if (how === 'webgl') {
        const gl = canvasAt(0, 0, width, height).getContext('webgl', { antialias: false, alpha: false });
        const program = gl.createProgram();
        const shader = (type, source) => {
            const s = gl.createShader(type);
            gl.shaderSource(s, source);
            gl.compileShader(s);
            gl.attachShader(program, s);
        };
        shader(gl.VERTEX_SHADER,
            'attribute vec2 p; varying vec2 t; void main() { t = vec2(p.x + 1.0, 1.0 - p.y) / 2.0; gl_Position = vec4(p, 0, 1); }');
        shader(gl.FRAGMENT_SHADER,
            'precision mediump float; uniform sampler2D s; varying vec2 t; void main() { gl_FragColor = texture2D(s, t); }');
        gl.linkProgram(program);
        gl.useProgram(program);
        gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
        gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
        gl.enableVertexAttribArray(0);
        gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
        gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
        for (const p of [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER])
            gl.texParameteri(gl.TEXTURE_2D, p, gl.NEAREST);
        for (const p of [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T])
            gl.texParameteri(gl.TEXTURE_2D, p, gl.CLAMP_TO_EDGE);
        gl.texImage2D(
            gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(pixels.buffer));
        put = ([l, t, r, b]) => {
            const rows = new Uint8Array(pixels.buffer, 4 * t * width, 4 * (b - t) * width);
            gl.pixelStorei(gl.UNPACK_ROW_LENGTH ?? 0x0CF2, width);
            gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, t, width, b - t, gl.RGBA, gl.UNSIGNED_BYTE, rows);
            gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
        };
    }
    globalThis.run = (ms) => new Promise((done) => {
        let frames = 0;
        const end = performance.now() + ms;
        const tick = () => {
            if (how !== 'none')
                put(change());
            ++frames;
            if (performance.now() < end)
                requestAnimationFrame(tick);
            else
                done(frames);
        };
        requestAnimationFrame(tick);
    });
}

const ways = ['none', 'canvas', 'tiles 128', 'tiles 256', 'tiles 512', 'webgl'];
const figures = {};
for (const ratio of [1, 2]) {
    for (const how of ways) {
        const shares = [], frames = [];
        for (let i = 0; i < runs; ++i) {
            const context
                = await browser.newContext({ viewport: { width: 1920, height: 1080 }, deviceScaleFactor: ratio });
            const page = await context.newPage();
            await page.setContent('<body style="margin:0;background:#000;position:relative"></body>');
            await page.evaluate(setUp, how);
            await page.waitForTimeout(1000);
            const { share, result } = await cpuShare(() => page.evaluate((ms) => globalThis.run(ms), 5000));
            shares.push(share);
            frames.push(result);
            await context.close();
        }
        figures[`ratio ${ratio}, ${how}`]
            = { 'CPU (% of a core)': round(median(shares) * 100), frames: median(frames) };
    }
}
await browser.close();
console.log(JSON.stringify(figures, null, 2));
