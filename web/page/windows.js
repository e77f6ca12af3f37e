// @ts-check
// Every window of the program besides the main window: the title, the exit confirmation and the
// farewell, the colour dialog, the print question, the five document viewers and the three
// information windows, each built from its design in the module. Colours, figures and stored
// settings come from the module, pictures and documents from the embedded assets; this adds
// only what each window does.
import {assetBytes, picture} from './assets.js';
import {putInput} from './core.js';
import {controlOf} from './design.js';
import {ModalWindow, PrintPage, tell} from './windowframe.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./design.js').Design} Design */
/** @typedef {import('./windowframe.js').Ui} Ui */

/**
 * What the windows need of the program: ending it.
 * @typedef {{ end(): void }} Program
 */

/**
 * The other windows as the main window opens them: modally, resolved when closed.
 * @typedef {{ open(name: string, program: Program): Promise<void> }} Windows
 */

/**
 * The title, for two seconds; then `done`.
 * @param {Ui} ui
 * @param {Design} design
 * @param {() => void} done
 */
export function showTitle(ui, design, done)
{
    const d = design.window('Form2');
    const title = ui.create('div', {
        id: d.name,
        rect: d.rect,
        style: { background: d.background || '' },
        attributes: { role: 'dialog', 'aria-label': d.caption }
    },
        document.body);
    const controls = ui.controls(title, d);
    // The picture as drawn for the design's size where that is what the screen shows, else drawn
    // four times finer and scaled down by the browser, so it stays sharp at any zoom.
    const devicePixels = ui.layout.zoom * window.devicePixelRatio;
    /** @type {HTMLImageElement} */ (controls.Image1).src = picture(devicePixels === 1 ? 'title.png' : 'title-4x.png');
    setTimeout(() => {
        title.remove();
        done();
    }, 2000);
}

/**
 * A label's text with runs of spaces that only end a line (two or more full-width spaces): each
 * run becomes a line break, as the desktop's label drops the spaces where it breaks, and engines
 * differ on whether a full-width space at a line's end hangs.
 * @param {Ui} ui
 * @param {HTMLElement} label
 */
function breakAtLongGaps(ui, label)
{
    const [first, ...rest] = (label.textContent || '').split(/( ?\u3000{2,} ?)/);
    label.replaceChildren(first);
    for (let i = 0; i < rest.length; i += 2) {
        ui.create('span', { className: 'line-gap', text: rest[i] }, label);
        label.append(rest[i + 1]);
    }
}

/**
 * The windows, made with the module, its design and the main window's layout.
 * @param {Core} core
 * @param {Ui} ui
 * @param {Design} design
 * @returns {Windows}
 */
export function createWindows(core, ui, design)
{
    const printPage = new PrintPage();
    const tellUser = (/** @type {string} */ text) => tell(ui, design.messageTitle, text);

    /** @param {Program} program */
    function Syuryo(program)
    {
        const d = design.window('Syuryo');
        const w = new ModalWindow(ui, d, { closeBox: true });
        const { Command1: ok, Command2: cancel } = ui.controls(w.client, d);
        cancel.addEventListener('click', () => w.close());
        ok.addEventListener('click', () => Bye(program, w));
        return w.show();
    }

    // The farewell: 900 ms, then the program has ended. A browser tab cannot end itself: the
    // page shows that the program has ended and takes no input, and closes the tab where it may.
    /**
     * @param {Program} program
     * @param {ModalWindow} syuryo
     */
    function Bye(program, syuryo)
    {
        const d = design.window('Bye');
        const w = new ModalWindow(ui, d);
        ui.controls(w.client, d);
        w.dialog.tabIndex = -1;
        w.dialog.addEventListener('keydown', (e) => e.preventDefault());
        w.show(w.dialog);
        setTimeout(() => {
            program.end();
            w.close();
            syuryo.close();
            window.close();
        }, 900);
    }

    function KelvaOPT()
    {
        const d = design.window('KelvaOPT');
        const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
        const controls = ui.controls(w.client, d);
        breakAtLongGaps(ui, controls.Label15);

        // The working colours, loaded from the stored choices, and the swatches that show them,
        // as the module has them; only "ＯＫ" stores them again.
        /**
         * @typedef {object} Shown
         * @property {{ name: string, colour: string }[]} buttons each picking button, its colour
         * @property {{ name: string, colour: string, accessibleName: string }[]} swatches
         */
        /** @type {Shown} */
        let shown = JSON.parse(core.UTF8ToString(core._colourOptions_open()));
        const repaint = () => {
            for (const { name, colour, accessibleName } of shown.swatches) {
                controls[name].style.background = colour;
                controls[name].setAttribute('aria-label', accessibleName);
            }
        };
        repaint();

        // The browser's own colour picker, preset with the working colour and placed over the
        // button; cancelled, it sends no change and the working colour stays.
        const picker = ui.create('input', {
            name: 'CMDialog1',
            className: 'colour-picker',
            attributes: { type: 'color', tabindex: '-1', 'aria-hidden': 'true' }
        },
            w.client);
        let picking = -1;
        picker.addEventListener('change', () => {
            if (picking < 0)
                return;
            shown
                = JSON.parse(core.UTF8ToString(core._colourOptions_pick(picking, parseInt(picker.value.slice(1), 16))));
            repaint();
        });
        shown.buttons.forEach(({ name }, which) => {
            controls[name].addEventListener('click', () => {
                const [left, top] = controlOf(d, controlOf(d, name).parent).rect;
                const [x, y, width, height] = controlOf(d, name).rect;
                picking = which;
                picker.value = shown.buttons[which].colour;
                ui.layout.place(picker, [left + x, top + y, width, height]);
                try {
                    picker.showPicker();
                } catch {
                    picker.click();
                }
            });
        });
        controls.Command1.addEventListener('click', () => {
            core._colourOptions_ok();
            w.close();
        });
        // The main window draws the circle again when it is active again, in the old colours.
        controls.Command6.addEventListener('click', () => w.close());
        return w.show();
    }

    function GPriYN()
    {
        const d = design.window('GPriYN');
        const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
        const { Command1: ok, Command2: cancel } = ui.controls(w.client, d);
        ok.addEventListener('click', async () => {
            const svg = core.UTF8ToString(core._gpriyn_baseFigureSvg());
            const printed = printPage.print('figure', (page) => { page.innerHTML = svg; }, design.baseFigureJob);
            if (!printed)
                await tellUser(design.printFailed);
            w.close();
        });
        cancel.addEventListener('click', () => w.close());
        return w.show();
    }

    // A document viewer: opened maximised, closed only by "ｷｬﾝｾﾙ"; the text may be edited and
    // is printed as it stands.
    /** @param {string} name */
    async function viewer(name)
    {
        const d = design.window(name);
        const w = new ModalWindow(ui, d, { className: 'viewer' });
        const controls = ui.controls(w.client, d);
        const text = /** @type {HTMLTextAreaElement} */ (controls.Text1);
        // The document's text box is named after the document.
        if (!text.getAttribute('aria-label'))
            text.setAttribute('aria-label', d.caption);
        controls.Command1.addEventListener('click', () => w.close());
        controls.Command2.addEventListener('click', async () => {
            const printed = printPage.print('text', (page) => ui.create('pre', { text: text.value }, page));
            if (!printed)
                await tellUser(design.printFailed);
        });
        const loaded = loadDocument(core, d.fileName);
        if (loaded.message !== undefined)
            await tellUser(loaded.message);
        else
            text.value = loaded.text;
        text.setSelectionRange(0, 0);
        const shown = w.show();
        text.scrollTop = 0;
        return shown;
    }

    function help1()
    {
        const d = design.window('help1');
        const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
        const controls = ui.controls(w.client, d);
        controls.Command1.addEventListener('click', () => w.close());
        return w.show();
    }

    function Mokuteki()
    {
        const d = design.window('Mokuteki');
        const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
        const controls = ui.controls(w.client, d);
        /** @type {HTMLTextAreaElement} */ (controls.Text1).setSelectionRange(0, 0);
        controls.Command1.addEventListener('click', () => w.close());
        return w.show();
    }

    function Kaihatu()
    {
        const d = design.window('Kaihatu');
        const w = new ModalWindow(ui, d, { closeBox: true, escape: true });
        w.dialog.style.background = `${d.background} url("${picture('paper.png')}") no-repeat left top`;
        const controls = ui.controls(w.client, d);
        breakAtLongGaps(ui, controls.Label1);
        controls.Command1.addEventListener('click', () => w.close());

        // The picture button: pressed, it shows its pressed face; released, its raised face
        // again, and then the notes on the program open over this window.
        const { PictureButton: pictureButton } = controls;
        const up = /** @type {HTMLImageElement} */ (controls.UPbutton);
        const down = /** @type {HTMLImageElement} */ (controls.Downbutton);
        up.src = picture('button-up.png');
        down.src = picture('button-down.png');
        down.hidden = true;
        const press = () => {
            up.hidden = true;
            down.hidden = false;
        };
        const release = () => {
            up.hidden = false;
            down.hidden = true;
            return viewer('About');
        };
        /** @type {number | null} */
        let pressedBy = null;
        pictureButton.addEventListener('pointerdown', (e) => {
            if (pressedBy !== null)
                return;
            e.preventDefault();
            pressedBy = e.pointerId;
            pictureButton.setPointerCapture(e.pointerId);
            press();
        });
        pictureButton.addEventListener('pointerup', (e) => {
            if (e.pointerId !== pressedBy)
                return;
            pressedBy = null;
            release();
        });
        pictureButton.addEventListener('contextmenu', (e) => e.preventDefault());
        pictureButton.addEventListener('keydown', (e) => {
            if ((e.key === 'Enter' || e.key === ' ') && !e.repeat && down.hidden) {
                e.preventDefault();
                press();
            }
        });
        pictureButton.addEventListener('keyup', (e) => {
            if ((e.key === 'Enter' || e.key === ' ') && !down.hidden) {
                e.preventDefault();
                release().then(() => pictureButton.focus());
            }
        });
        return w.show();
    }

    /** @type {Record<string, (program: Program) => Promise<void> | void>} */
    const windows = { Syuryo, KelvaOPT, GPriYN, help1, Mokuteki, Kaihatu };
    return {
        open(name, program) {
            const open = windows[name] || (design.window(name).fileName ? () => viewer(name) : undefined);
            return Promise.resolve(open ? open(program) : undefined);
        },
    };
}

/**
 * A document as the viewers show it, by the module's rules (the size limit, the end of the text,
 * the lines' ends, the messages); only decoding CP932 is the browser's.
 * @param {Core} core
 * @param {string} fileName
 * @returns {{ message: string, text?: undefined } | { text: string, message?: undefined }}
 */
function loadDocument(core, fileName)
{
    const bytes = assetBytes(fileName);
    if (bytes === undefined) {
        putInput(core, fileName);
        return { message: core.UTF8ToString(core._document_missing()) };
    }
    putInput(core, bytes);
    const end = core._document_content();
    if (end < 0)
        return { message: core.UTF8ToString(core._document_tooLarge()) };
    putInput(core, new TextDecoder('shift_jis').decode(bytes.subarray(0, end)));
    return { text: core.UTF8ToString(core._document_text()) };
}
