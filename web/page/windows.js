// @ts-check
// Every window of the program besides the main window: the title, the exit confirmation and the
// farewell, the colour dialog, the print question, the five document viewers and the three
// information windows, each at its designed rectangle (twips, 15 per CSS pixel). Colours, figures
// and stored settings come from the module, pictures and documents from the embedded assets.
import {AccessibleNames} from './accessiblenames.js';
import {asset, picture} from './assets.js';
import {ModalWindow, PrintPage, tell, Ui} from './windowframe.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./layout.js').Layout} Layout */
/** @typedef {import('./layout.js').Rect} Rect */

/**
 * What the windows need of the program: ending it.
 * @typedef {{ end(): void }} Program
 */

/**
 * The other windows as the main window opens them: modally, resolved when closed.
 * @typedef {{ open(name: string, program: Program): Promise<void> }} Windows
 */

const documentSizeLimit = 31000;

/**
 * The title, for two seconds; then `done`.
 * @param {Layout} layout
 * @param {() => void} done
 */
export function showTitle(layout, done)
{
    const ui = new Ui(layout);
    const title = ui.create('div',
        { id: 'Form2', rect: [885, 1380, 7035, 4470], attributes: { role: 'dialog', 'aria-label': 'タイトル' } },
        document.body);
    ui.label(title, 'Label3', '小学校　算数　５年', [240, 240, 2295, 255]);
    ui.label(title, 'Label1', '『　算数図解 』　 Ver.1.3', [1200, 1200, 4455, 255]);
    ui.label(title, 'Label2', '（円の面積の公式を等分法によって導く）', [1320, 1800, 4575, 255]);
    ui.create('img', {
        name: 'Image1',
        rect: [600, 2280, 1500, 1500],
        attributes: { src: picture('title.png'), alt: '円からおうぎ形を一つ取り出した絵' }
    },
        title);
    ui.label(title, 'Label5', '1996.11', [2520, 3600, 855, 255]);
    ui.label(title, 'Label4', 'by Ryota Hollin', [4080, 3600, 1935, 255]);
    setTimeout(() => {
        title.remove();
        done();
    }, 2000);
}

/**
 * The windows, made with the module and the main window's layout.
 * @param {Core} core
 * @param {Layout} layout
 * @returns {Windows}
 */
export function createWindows(core, layout)
{
    const ui = new Ui(layout);
    const names = new AccessibleNames(core);
    const accessibleName = (/** @type {string} */ window, /** @type {string} */ control) => names.name(window, control);
    const printPage = new PrintPage();

    /** @param {Program} program */
    function Syuryo(program)
    {
        const w = new ModalWindow(ui, {
            id: 'Syuryo',
            caption: '終了',
            rect: [1740, 1350, 3585, 1290],
            background: '#ffffe0',
            closeBox: true,
            font: 'system-font'
        });
        ui.label(w.client, 'Label1', '終了します。', [240, 120, 1575, 255]);
        const ok = ui.button(w.client, 'Command1', 'Ｏ　Ｋ', [360, 600, 1455, 375]);
        const cancel = ui.button(w.client, 'Command2', 'ｷｬﾝｾﾙ', [2280, 600, 855, 375]);
        cancel.addEventListener('click', () => w.close());
        ok.addEventListener('click', () => Bye(program, w));
        return w.show(ok);
    }

    // The farewell: 900 ms, then the program has ended. A browser tab cannot end itself: the
    // page shows that the program has ended and takes no input, and closes the tab where it may.
    /**
     * @param {Program} program
     * @param {ModalWindow} syuryo
     */
    function Bye(program, syuryo)
    {
        const w = new ModalWindow(
            ui, { id: 'Bye', caption: 'Bye', frameless: true, rect: [2310, 3225, 4095, 990], background: '#efefef' });
        ui.label(w.client, 'Label1', 'バイバイ!!　またね。', [600, 360, 2895, 255]);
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
        const hex = (/** @type {number} */ rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
        const w = new ModalWindow(ui, {
            id: 'KelvaOPT',
            caption: 'オプション',
            rect: [825, 1305, 7005, 4770],
            background: '#c0c0ff',
            closeBox: true,
            escape: true
        });
        const c = w.client;
        // Laid out for lines of 20 full-width characters: the run of spaces ends the first
        // sentence's line and "１００以上" starts a line of its own. The run is a line break of its
        // own, as engines differ on whether a full-width space at a line's end hangs.
        const rule = ui.label(c, 'Label15', '', [360, 240, 4935, 1335], { background: '#c0ffc0' });
        rule.classList.add('wrapped');
        rule.append('　色の設定は、等分数が１００未満の時を基準にしています。',
            ui.create('span', { className: 'line-gap', text: '　'.repeat(13) }),
            '１００以上の時は、見づらくなるため、中を塗っていた色（中ぬり）を外枠の色（わく線）にします。');
        const ok = ui.button(c, 'Command1', 'ＯＫ', [5760, 480, 975, 615]);
        const frame = ui.create('div', {
            name: 'Frame1',
            className: 'group',
            rect: [360, 1680, 4935, 2775],
            attributes: { role: 'group', 'aria-labelledby': 'Frame1-title' }
        },
            c);
        ui.create('span', { id: 'Frame1-title', className: 'group-title', text: '色' }, frame);
        const lines = ui.create('div', { className: 'lines' }, frame);
        // Line3 divides the upper rows from the lower ones; Line1 and Line2 lead from each fill
        // row to the outline swatch of the right-hand column.
        const px = (/** @type {number} */ twips) => layout.pixels(twips);
        const line = (/** @type {number[]} */[x1, y1, x2, y2], /** @type {number} */ width) => `<line x1="${
            px(x1)}" y1="${px(y1)}" x2="${px(x2)}" y2="${px(y2)}" stroke-width="${width}"/>`;
        lines.innerHTML = '<svg width="100%" height="100%" aria-hidden="true">' + line([0, 1560, 4920, 1560], 3)
            + line([2760, 1320, 3240, 840], 1) + line([2760, 2280, 3240, 1800], 1) + '</svg>';
        ui.label(frame, 'Label11', '3＜等分数＜100の時', [600, 240, 2175, 255]);
        ui.label(frame, 'Label12', '(100以上の時)', [3120, 240, 1215, 255]);
        ui.label(frame, 'Label1', '上', [240, 600, 255, 255]);
        ui.label(frame, 'Label4', '下', [240, 1680, 255, 255]);
        // A swatch is a picture of its colour, named by what it shows and the colour's name.
        const swatch = (/** @type {string} */ id, /** @type {Rect} */ rect) => {
            const element = ui.label(frame, id, '', rect, { background: '#000000' });
            element.setAttribute('role', 'img');
            return element;
        };
        /** @type {Record<string, HTMLElement>} */
        const swatches = {
            Label7: swatch('Label7', [1680, 720, 1095, 255]),
            Label2: swatch('Label2', [3240, 720, 735, 255]),
            Label8: swatch('Label8', [1680, 1200, 1095, 255]),
            Label9: swatch('Label9', [1680, 1680, 1095, 255]),
            Label5: swatch('Label5', [3240, 1680, 735, 255]),
            Label10: swatch('Label10', [1680, 2160, 1095, 255]),
        };
        // The black swatches: their text, black on black, is not read; their name is.
        for (const [id, top, note] of /** @type {[string, number, string][]} */ (
                 [['Label3', 1200, 'Label13'], ['Label6', 2160, 'Label14']])) {
            const black = ui.label(frame, id, '', [3240, top, 495, 255], { background: '#000000', color: '#000000' });
            black.setAttribute('role', 'img');
            black.setAttribute('aria-label', accessibleName('KelvaOPT', id));
            ui.create('span', { text: id, attributes: { 'aria-hidden': 'true' } }, black);
            ui.label(frame, note, 'つねに黒', [3720, top, 975, 255]);
        }

        // The working colours, loaded from the stored choices; only "ＯＫ" stores them again.
        const working = [0, 1, 2, 3].map((which) => hex(core._kelvaopt_chosen(which)));
        const shownIn = [['Label7'], ['Label8', 'Label2'], ['Label9'], ['Label10', 'Label5']];
        const repaint = (/** @type {number} */ which) => {
            const colourName = core.UTF8ToString(core._words_colourName(parseInt(working[which].slice(1), 16)));
            for (const id of shownIn[which]) {
                swatches[id].style.background = working[which];
                swatches[id].setAttribute('aria-label', `${accessibleName('KelvaOPT', id)} ${colourName}`);
            }
        };
        for (const which of [0, 1, 2, 3])
            repaint(which);

        // The browser's own colour picker, preset with the working colour; cancelled, it sends
        // no change and the working colour stays.
        const picker = ui.create('input', {
            name: 'CMDialog1',
            className: 'colour-picker',
            attributes: { type: 'color', tabindex: '-1', 'aria-hidden': 'true' }
        },
            c);
        let picking = -1;
        picker.addEventListener('change', () => {
            if (picking < 0)
                return;
            working[picking] = picker.value;
            repaint(picking);
        });
        const colourButton = (/** @type {string} */ id, /** @type {number} */ which, /** @type {Rect} */ rect) => {
            const b = ui.button(frame, id, which % 2 ? '中ぬり' : 'わく線', rect);
            b.setAttribute('aria-label', accessibleName('KelvaOPT', id));
            b.addEventListener('click', () => {
                picking = which;
                picker.value = working[which];
                layout.place(picker, [360 + rect[0], 1680 + rect[1], rect[2], rect[3]]);
                try {
                    picker.showPicker();
                } catch {
                    picker.click();
                }
            });
        };
        colourButton('Command2', 0, [600, 600, 855, 375]);
        colourButton('Command3', 1, [600, 1080, 855, 375]);
        colourButton('Command4', 2, [600, 1680, 855, 375]);
        colourButton('Command5', 3, [600, 2160, 855, 375]);
        const cancel = ui.button(c, 'Command6', 'ｷｬﾝｾﾙ', [5760, 1320, 975, 375]);
        ok.addEventListener('click', () => {
            const [upperLine, upperFill, lowerLine, lowerFill] = working.map((colour) => parseInt(colour.slice(1), 16));
            core._kelvaopt_ok(upperLine, upperFill, lowerLine, lowerFill);
            w.close();
        });
        // The main window draws the circle again when it is active again, in the old colours.
        cancel.addEventListener('click', () => w.close());
        return w.show(ok);
    }

    function GPriYN()
    {
        const w = new ModalWindow(ui, {
            id: 'GPriYN',
            caption: '元図印刷',
            rect: [1095, 1485, 4380, 1710],
            background: '#ffc080',
            closeBox: true,
            escape: true
        });
        ui.label(
            w.client, 'Label1', '等分された元図を印刷しますか？', [360, 240, 3615, 255], { background: '#ff8000' });
        const ok = ui.button(w.client, 'Command1', 'ＯＫ', [480, 840, 1575, 495]);
        const cancel = ui.button(w.client, 'Command2', 'ｷｬﾝｾﾙ', [2640, 960, 1335, 375]);
        ok.addEventListener('click', async () => {
            const svg = core.UTF8ToString(core._gpriyn_baseFigureSvg());
            const printed = printPage.print('figure', (page) => { page.innerHTML = svg; });
            if (!printed)
                await tell(ui, '印刷できませんでした。');
            w.close();
        });
        cancel.addEventListener('click', () => w.close());
        return w.show(ok);
    }

    /**
     * @typedef {object} ViewerDesign
     * @property {string} caption
     * @property {string} background
     * @property {Rect} text
     * @property {Rect} print
     * @property {Rect} cancel
     * @property {string} file
     * @property {string} designText
     */
    /** @type {Record<string, ViewerDesign>} */
    const viewers = {
        About: {
            caption: '',
            background: '#80ffff',
            text: [0, 600, 9495, 5655],
            print: [6480, 120, 1215, 375],
            cancel: [8040, 120, 1215, 375],
            file: 'AbtKX24.txt',
            designText: ''
        },
        MyPROG: {
            caption: '私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ',
            background: '#00c000',
            text: [0, 600, 9495, 5655],
            print: [6360, 120, 1215, 375],
            cancel: [7920, 120, 1335, 375],
            file: 'MyPROG.txt',
            designText: 'Text1'
        },
        SaiHaihu: {
            caption: 'このソフトのコピーなどについて',
            background: '#c0c0ff',
            text: [0, 600, 9495, 5535],
            print: [5760, 120, 1455, 375],
            cancel: [7920, 120, 1455, 375],
            file: 'Saihaihu.txt',
            designText: ''
        },
        Sousa: {
            caption: '操作説明',
            background: '#ffe0c0',
            text: [0, 600, 9495, 5535],
            print: [5880, 120, 1455, 375],
            cancel: [7800, 120, 1455, 375],
            file: 'Sousa.txt',
            designText: ''
        },
        Jugyo: {
            caption: '授業での活用例',
            background: '#00c0c0',
            text: [0, 600, 9495, 5655],
            print: [5760, 120, 1455, 375],
            cancel: [7800, 120, 1455, 375],
            file: 'JgyoKX24.txt',
            designText: ''
        },
    };

    // Opened maximised, closed only by "ｷｬﾝｾﾙ"; the text may be edited and is printed as it stands.
    /** @param {string} id */
    async function viewer(id)
    {
        const design = viewers[id];
        const w = new ModalWindow(ui, {
            id,
            caption: design.caption,
            name: 'このプログラムについて',
            maximised: true,
            background: design.background
        });
        w.dialog.classList.add('viewer');
        if (id === 'About')
            ui.label(w.client, 'Label1', 'このプログラムについて', [120, 120, 3135, 255], {
                  background: '#00c0c0',
                  color: '#c0ffff'
              }).classList.add('system-font');
        // The document's text box is named after the document.
        const text = ui.create('textarea', {
            name: 'Text1',
            rect: design.text,
            attributes: { spellcheck: 'false', 'aria-label': accessibleName(id, 'Text1') || design.caption }
        },
            w.client);
        text.value = design.designText;
        const cancel = ui.button(w.client, 'Command1', 'ｷｬﾝｾﾙ', design.cancel);
        const printButton = ui.button(w.client, 'Command2', '印　刷', design.print);
        cancel.addEventListener('click', () => w.close());
        printButton.addEventListener('click', async () => {
            const printed = printPage.print('text', (page) => ui.create('pre', { text: text.value }, page));
            if (!printed)
                await tell(ui, '印刷できませんでした。');
        });
        const loaded = loadDocument(design.file);
        if (loaded.message !== undefined)
            await tell(ui, loaded.message);
        else
            text.value = loaded.text;
        text.setSelectionRange(0, 0);
        const shown = w.show(text);
        text.scrollTop = 0;
        return shown;
    }

    function help1()
    {
        const w = new ModalWindow(ui, {
            id: 'help1',
            caption: '注意',
            rect: [390, 1545, 6420, 1650],
            background: '#8080ff',
            closeBox: true,
            escape: true
        });
        ui.label(w.client, 'Label1',
              '等分数を多くしたときは、スピードを速くするか、メインメニューで簡易移動を選ぶかして下さい。' +
                  '今のところアニメーション途中では、中断できませんのでよろしくお願いします。',
              [240, 240, 5055, 1095], { background: '#c0c0ff' })
            .classList.add('wrapped');
        const cancel = ui.button(w.client, 'Command1', 'ｷｬﾝｾﾙ', [5400, 120, 855, 615]);
        cancel.addEventListener('click', () => w.close());
        return w.show(cancel);
    }

    function Mokuteki()
    {
        const w = new ModalWindow(ui, {
            id: 'Mokuteki',
            caption: 'このプログラムの目的',
            rect: [735, 1605, 5265, 2880],
            background: '#c0ffc0',
            closeBox: true,
            escape: true
        });
        ui.label(w.client, 'Label1', '『円の面積の求め方』', [120, 120, 2415, 255], { background: '#ffc0ff' });
        // Laid out for lines of 18 full-width characters: its full-width spaces break it into lines.
        const text = ui.create('textarea', {
            name: 'Text1',
            rect: [240, 600, 4455, 2055],
            attributes: { spellcheck: 'false', 'aria-label': accessibleName('Mokuteki', 'Text1') }
        },
            w.client);
        text.value
            = '●　円の面積の公式を等分法によって導　くときに使用する。　　　　　　　　●　教科書では、１６等分ぐらいまでを'
            +
            '　扱っており、それ以上の分割について　は、学習者の想像に任される部分が大　きかったのではないか。本ソフトは３'
            +
            '　～２５０等分が可能である。';
        text.setSelectionRange(0, 0);
        const cancel = ui.button(w.client, 'Command1', 'ｷｬﾝｾﾙ', [3960, 120, 1095, 375], { background: '#ffffff' });
        cancel.addEventListener('click', () => w.close());
        return w.show(text);
    }

    function Kaihatu()
    {
        const w = new ModalWindow(ui, {
            id: 'Kaihatu',
            caption: 'プログラムについて',
            rect: [405, 615, 6210, 2940],
            background: `#c0c0ff url("${picture('paper.png')}") no-repeat left top`,
            closeBox: true,
            escape: true
        });
        // One string of six fields; each is followed by more space than a line holds, so each
        // starts a line of its own. The space of a broken line is not shown, as the desktop's
        // label drops it.
        const fields = ui.create('div', {
            name: 'Label1',
            className: 'label wrapped system-font',
            rect: [600, 600, 4935, 1815],
            style: { background: '#008000', color: '#80ff80' }
        },
            w.client);
        ['ソフトウェア名：算数図解 Ver.1.30', 'OS　:Windows 3.1 ／ 95', '言語 :C++20 / Qt 6', '開発ﾏｼﾝ：PC/AT 互換機',
            '作者：算数図解 開発チーム', '連絡先：プロジェクトの課題管理']
            .forEach((field, i) => {
                if (i > 0)
                    ui.create('span', { className: 'line-gap', text: ` ${'　'.repeat(18)} ` }, fields);
                fields.append(field);
            });
        const cancel = ui.button(w.client, 'Command1', 'ｷｬﾝｾﾙ', [4680, 120, 1215, 375]);
        cancel.addEventListener('click', () => w.close());

        // The picture button: pressed, it shows its pressed face; released, its raised face
        // again, and then the notes on the program open over this window.
        const pictureButton = ui.create('div', {
            name: 'PictureButton',
            rect: [4920, 1800, 480, 480],
            attributes: { role: 'button', tabindex: '0', 'aria-label': accessibleName('Kaihatu', 'PictureButton') }
        },
            w.client);
        const up = ui.create(
            'img', { name: 'UPbutton', attributes: { src: picture('button-up.png'), alt: '' } }, pictureButton);
        const down = ui.create(
            'img', { name: 'Downbutton', attributes: { src: picture('button-down.png'), alt: '' } }, pictureButton);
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
        return w.show(cancel);
    }

    /** @type {Record<string, (program: Program) => Promise<void> | void>} */
    const windows = { Syuryo, KelvaOPT, GPriYN, help1, Mokuteki, Kaihatu };
    for (const id of Object.keys(viewers)) {
        if (id !== 'About')
            windows[id] = () => viewer(id);
    }
    return {
        open(name, program) {
            const open = windows[name];
            return Promise.resolve(open ? open(program) : undefined);
        },
    };
}

function base64Bytes(/** @type {string} */ base64)
{
    return Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
}

/**
 * A document as the viewers show it: read in whole, refused above 31000 bytes, cut at an
 * end-of-file character, decoded from CP932, each line followed by CR LF.
 * @param {string} fileName
 * @returns {{ message: string, text?: undefined } | { text: string, message?: undefined }}
 */
function loadDocument(fileName)
{
    const base64 = asset(fileName);
    if (base64 === undefined)
        return { message: `ファイル「${fileName}」が見つかりません。` };
    const bytes = base64Bytes(base64);
    if (bytes.length > documentSizeLimit)
        return { message: 'ファイルが大きすぎます。終了します。' };
    const end = bytes.indexOf(0x1a);
    const decoded = new TextDecoder('shift_jis').decode(end < 0 ? bytes : bytes.subarray(0, end));
    const lines = decoded.split(/\r\n|\r|\n/);
    if (lines[lines.length - 1] === '')
        lines.pop();
    return { text: lines.map((line) => `${line}\r\n`).join('') };
}
