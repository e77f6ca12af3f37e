// @ts-check
// Every fixed text of every window shown whole, as every engine's tests read it: the same steps as
// scripts for the page (Chromium through playwright, WebKit and Firefox as engines.mjs drives them).
import {windowWays} from './support.mjs';

// The texts of a window (labels, buttons, captions, group boxes' titles) that are cut: wider or
// taller than their box (scrollWidth/Height over clientWidth/Height), or laid out outside it (a
// caption outside its bar or over the close box, a title outside its group box), or a printed
// character under another control of the window (a button, a picture, a scroll bar, a text box).
// A label whose text is in its own background colour ("Label3" black on black) shows no text and
// is left out.
export const cutTexts = `(id) => {
    // What the text shows: the box round its printed characters (spaces, which show nothing, may
    // hang past a line's end); chars, their own boxes.
    const shownBox = (e) => {
        let box = null;
        const chars = [];
        const range = document.createRange();
        const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode())
            for (let i = 0; i < node.length; ++i) {
                if (/\\s/.test(node.data[i])) continue;
                range.setStart(node, i);
                range.setEnd(node, i + 1);
                for (const r of range.getClientRects()) {
                    if (r.width <= 0) continue;
                    chars.push(r);
                    box = { left: Math.min(box ? box.left : r.left, r.left), top: Math.min(box ? box.top : r.top, r.top),
                        right: Math.max(box ? box.right : r.right, r.right),
                        bottom: Math.max(box ? box.bottom : r.bottom, r.bottom) };
                }
            }
        return box ? {...box, width: box.right - box.left, height: box.bottom - box.top, chars }
            : Object.assign(e.getBoundingClientRect(), { chars });
    };
    const root = document.getElementById(id);
    if (!root) return [id + ' is not open'];
    const cut = [];
    const controls = [...root.querySelectorAll('button, [role="button"], .scrollbar, textarea, img')]
        .filter((c) => c.getClientRects().length).map((c) => [c, c.getBoundingClientRect()]);
    // More than a pixel's overlap (the design's boxes touch by one: "おそい" and its scroll bar).
    const meet = (a, b) => a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1;
    for (const e of root.querySelectorAll('.label, button, .caption span, .group-title')) {
        const style = getComputedStyle(e);
        if (!e.getClientRects().length || !e.textContent.trim() || style.color === style.backgroundColor) continue;
        // Rectangles in the element's own pixels, as clientWidth is: Chromium and Firefox report
        // them zoomed by the page's zoom, WebKit (which has no currentCSSZoom) does not.
        const z = e.currentCSSZoom || 1;
        const unzoomed = (r) => ({ left: r.left / z, top: r.top / z, right: r.right / z, bottom: r.bottom / z,
            width: r.width / z, height: r.height / z });
        const within = e.matches('.caption > span, .group-title') ? e.parentElement : e;
        const box = unzoomed(within.getBoundingClientRect());
        const shown = shownBox(e);
        const text = unzoomed(shown);
        const under = controls.filter(([c, r]) => !c.contains(e) && !e.contains(c) && shown.chars.some((ch) => meet(unzoomed(ch), unzoomed(r))));
        for (const [c] of under)
            cut.push(id + '.' + (e.id || e.dataset.name || e.className) + ' "' + e.textContent + '" under ' + (c.dataset.name || c.className));
        const closeBox = within.querySelector(':scope > .close-box');
        const right = closeBox ? unzoomed(closeBox.getBoundingClientRect()).left
            : box.left + within.clientLeft + within.clientWidth;
        const inside = text.left >= box.left + within.clientLeft - 0.5 && text.top >= box.top + within.clientTop - 0.5
            && text.right <= right + 0.5 && text.bottom <= box.top + within.clientTop + within.clientHeight + 0.5;
        if (e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight || !inside)
            cut.push(id + '.' + (e.id || e.dataset.name || e.className) + ' "' + e.textContent + '": text '
                + text.width.toFixed(1) + ' x ' + text.height.toFixed(1) + ' in ' + e.clientWidth + ' x ' + e.clientHeight);
    }
    return cut;
}`;

// A window opens from its menu item, as a click on it does.
const open = (item) => `document.getElementById('${item}').click()`;
const clickOn = (selector) => `document.querySelector('${selector}').click()`;

// Each window in turn, as the design's table of ways gives it: how to open it, and the button
// that closes it. The notes on the program open through the picture button of the program
// information, with the keys (which every engine's scripts can send).
const closeOf = (id, name) => `#${id} [data-name="${name}"]`;
/** @type {{ id: string, open?: string, close?: string }[]} */
export const windowsToMeasure = [
    { id: 'Form1' },
    ...windowWays.flatMap(({ id, item, close, inner }) => (inner ? [
        { id, open: open(item) },
        { id: inner.id, open: `const b = document.querySelector('#${id} ${inner.via}');
        for (const type of ['keydown', 'keyup']) b.dispatchEvent(new KeyboardEvent(type, { key: 'Enter', bubbles: true }));`,
        close: closeOf(inner.id, inner.close) },
        { id, close: closeOf(id, close) },
    ] : [{ id, open: open(item), close: closeOf(id, close) }])),
];

// The title, measured the moment it is there (it shows for two seconds after the start).
export const titleCut = `const title = document.getElementById('Form2');
    return title && (${cutTexts})('Form2');`;

// Runs the steps with `run(script)` (a script body whose `return` is the result) and
// `until(script, what)`; returns every cut text, [] when all are whole. The farewell comes last:
// it shows for 900 ms before the program ends, so it is measured the moment it appears.
export async function measureEveryWindow(run, until)
{
    const cut = [];
    for (const step of windowsToMeasure) {
        if (step.open)
            await run(step.open);
        await until(`return Boolean(document.getElementById('${step.id}'))`, `${step.id} to open`);
        cut.push(...await run(`return (${cutTexts})('${step.id}')`));
        if (step.close) {
            await run(clickOn(step.close));
            await until(`return !document.querySelector('${step.close}')`, `${step.id} to close`);
        }
    }
    await run(open('IDM_Syuryo'));
    await until('return Boolean(document.getElementById("Syuryo"))', 'Syuryo to open');
    await run(`globalThis.farewellCut = null;
        new MutationObserver((changes, observer) => {
            if (!document.getElementById('Bye')) return;
            observer.disconnect();
            globalThis.farewellCut = (${cutTexts})('Bye');
        }).observe(document.body, { childList: true });
        ${clickOn('#Syuryo [data-name="Command1"]')}`);
    cut.push(...await until('return globalThis.farewellCut', 'the farewell'));
    return cut;
}

// The lines a wrapped label shows, each as its printed characters (spaces left out, as they
// show nothing): a character starts a new line when it stands lower than the one before.
export const shownLines = `(selector) => {
    const lines = [];
    let top = null;
    const walker = document.createTreeWalker(document.querySelector(selector), NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode())
        for (let i = 0; i < node.length; ++i) {
            if (/\\s/.test(node.data[i])) continue;
            const range = document.createRange();
            range.setStart(node, i);
            range.setEnd(node, i + 1);
            // At a line's start WebKit gives an empty box at the end of the line before as well.
            const boxes = [...range.getClientRects()].filter((box) => box.width > 0);
            const y = Math.round(boxes[boxes.length - 1].top);
            if (top === null || y > top) lines.push('');
            top = y;
            lines[lines.length - 1] += node.data[i];
        }
    return lines;
}`;

// The explanation of the colour options, in its designed lines of 20 full-width characters.
export const ruleLines = [
    '色の設定は、等分数が１００未満の時を基', '準にしています。', '１００以上の時は、見づらくなるため、中を',
    '塗っていた色（中ぬり）を外枠の色（わく', '線）にします。'
];
