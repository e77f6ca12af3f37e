// @ts-check
// A print of the page on paper, read through poppler: its pages, its text, and the base figure
// measured on the first page at 300 dpi. The base figure: centre 4000, 3500 and radius 3000 twips
// from the printable top left (10 mm margins), so on A4 the circle spans 105.83 mm from x 27.64 mm,
// y 18.82 mm.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

const dpi = 300;
const mm = (px) => px / dpi * 25.4;
const px = (millimetres) => millimetres / 25.4 * dpi;

export const pageCount
    = (pdf) => Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf], {encoding: 'utf8'}))?.[1]);
export const pdfText = (pdf) => execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], {encoding: 'utf8'});

// The first page as RGB pixels (a binary PPM from pdftoppm).
function firstPage(pdf, dir)
{
    execFileSync('pdftoppm', ['-r', String(dpi), '-f', '1', '-l', '1', '-singlefile', pdf, join(dir, 'page')]);
    const ppm = readFileSync(join(dir, 'page.ppm'));
    const header
        = /** @type {RegExpExecArray} */ (/^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(ppm.subarray(0, 32).toString('latin1')));
    const [width, height] = [Number(header[1]), Number(header[2])];
    const data = ppm.subarray(header[0].length);
    const at = (x, y) => {
        const i = (Math.round(y) * width + Math.round(x)) * 3;
        return [data[i], data[i + 1], data[i + 2]];
    };
    return { width, height, data, at };
}

const dark = (/** @type {number[]} */[r]) => r < 128;

// The base figure of three sectors, alone on the first page: black on white, to size, in place.
export function assertBaseFigure(pdf, dir)
{
    const sheet = firstPage(pdf, dir);

    let left = sheet.width, right = -1, top = sheet.height, bottom = -1, coloured = 0;
    for (let y = 0; y < sheet.height; ++y)
        for (let x = 0; x < sheet.width; ++x) {
            const i = (y * sheet.width + x) * 3;
            const [r, g, b] = [sheet.data[i], sheet.data[i + 1], sheet.data[i + 2]];
            if (Math.abs(r - g) > 1 || Math.abs(g - b) > 1)
                ++coloured;
            if (r < 128) {
                left = Math.min(left, x);
                right = Math.max(right, x);
                top = Math.min(top, y);
                bottom = Math.max(bottom, y);
            }
        }
    assert.equal(coloured, 0, 'only black, white and greys between them');
    const across = mm(right - left + 1), down = mm(bottom - top + 1);
    assert.ok(Math.abs(across - 105.8) <= 0.5, `the circle is ${across.toFixed(2)} mm across`);
    assert.ok(Math.abs(down - 105.8) <= 0.5, `the circle is ${down.toFixed(2)} mm high`);
    assert.ok(Math.abs(mm(left) - 27.64) <= 0.5, `its left edge at ${mm(left).toFixed(2)} mm`);
    assert.ok(Math.abs(mm(top) - 18.82) <= 0.5, `its top edge at ${mm(top).toFixed(2)} mm`);

    // Half way out from the centre (80.56 mm, 71.74 mm): a radius at each sector border, none between.
    const [cx, cy, half] = [px(80.56), px(71.74), px(26.46)];
    const nearby = (a) => {
        const [x, y] = [cx + half * Math.cos(a), cy - half * Math.sin(a)];
        const found = [];
        for (let dy = -3; dy <= 3; ++dy)
            for (let dx = -3; dx <= 3; ++dx)
                found.push(dark(sheet.at(x + dx, y + dy)));
        return found.some(Boolean);
    };
    assert.deepEqual([0.001, 2.0934, 4.1878].map(nearby), [true, true, true], 'the three radii');
    assert.deepEqual([1.0, 3.1, 5.2].map(nearby), [false, false, false], 'nothing inside the sectors');
}
