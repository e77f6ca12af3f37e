// Every window of the program besides the main window: the title, the exit confirmation and the
// farewell, the colour dialog, the print question, the five document viewers and the three
// information windows. Each is a modal <dialog> at its designed rectangle (twips, 15 per CSS
// pixel); colours, figures and stored settings come from the module, pictures and documents from
// the assets the build embedded (globalThis.SANSU_ASSETS).
'use strict';

(() => {
    const applicationTitle = '算数図解';
    const documentSizeLimit = 31000;
    const assets = () => globalThis.SANSU_ASSETS || {};
    const picture = (name) => `data:image/png;base64,${assets()[name] || ''}`;

    // Windows are named by their id; a control by data-name, as the same control names recur in
    // several windows (and in the main window).
    function create(tag, { id, name, className, text, rect, style, attributes } = {}, parent) {
        const element = document.createElement(tag);
        if (id) element.id = id;
        if (name) element.dataset.name = name;
        if (className) element.className = className;
        if (text !== undefined) element.textContent = text;
        if (rect) place(element, rect);
        if (style) Object.assign(element.style, style);
        for (const [name, value] of Object.entries(attributes || {})) element.setAttribute(name, value);
        if (parent) parent.append(element);
        return element;
    }

    // The main window's placement, so twips become CSS pixels in one place.
    const place = (element, rect) => globalThis.SansuApp.place(element, rect);
    const pixels = (twips) => globalThis.SansuApp.pixels(twips);

    const label = (parent, name, text, rect, style) => create('div', { name, className: 'label', text, rect, style }, parent);
    const button = (parent, name, text, rect, style) => {
        const b = create('button', { name, text, rect, style }, parent);
        b.type = 'button';
        return b;
    };

    // ---- A modal window ----

    // A window of the program: a <dialog> with a caption bar (unless frameless) over its client
    // area. `caption` is what the bar shows and its accessible name; a window whose caption is
    // empty is named `name` for assistive technology only. `escape` says whether Esc closes it,
    // `closeBox` whether its caption bar has a close button; closing either way is `onClose`.
    class Window {
        constructor({ id, caption, name, rect, background, frameless = false, maximised = false, closeBox = false,
            escape = false, className = '', font = '' }) {
            this.dialog = create('dialog', { id, className: `window ${className}`.trim() });
            this.dialog.style.background = background;
            if (maximised) this.dialog.classList.add('maximised');
            else if (rect) place(this.dialog, rect);
            if (frameless) {
                this.dialog.classList.add('frameless');
                this.dialog.setAttribute('aria-label', caption);
            } else {
                const bar = create('div', { className: 'caption', attributes: { 'aria-hidden': 'true' } }, this.dialog);
                create('span', { text: caption }, bar);
                this.dialog.setAttribute('aria-label', caption || name);
                if (closeBox) {
                    const box = create('button', { className: 'close-box', text: '×',
                        attributes: { 'aria-label': '閉じる', tabindex: '-1' } }, bar);
                    box.type = 'button';
                    box.addEventListener('click', () => this.onClose());
                }
            }
            this.client = create('div', { className: `client ${font}`.trim() }, this.dialog);
            this.onClose = () => this.close();
            this.escape = escape;
            // The browser's own Esc (cancel) is never let through (see the keys below). Should the
            // browser close the window all the same, that is the window's own close where Esc
            // closes it; any other window is shown again.
            this.dialog.addEventListener('cancel', (e) => e.preventDefault());
            this.dialog.addEventListener('close', () => {
                if (!openWindows.includes(this)) return;
                if (escape) this.onClose();
                else this.dialog.showModal();
            });
            this.closed = new Promise((resolve) => {
                this.resolve = resolve;
            });
        }

        // Shows the window modally over whatever is open; resolves when it has closed.
        show(focus) {
            document.body.append(this.dialog);
            this.dialog.showModal();
            openWindows.push(this);
            if (focus) focus.focus();
            return this.closed;
        }

        close() {
            if (!this.dialog.isConnected) return;
            openWindows.splice(openWindows.indexOf(this), 1);
            this.dialog.close();
            this.dialog.remove();
            this.resolve();
        }
    }

    // The windows open, the topmost last. Only the topmost takes input: a press anywhere but on
    // one of its controls leaves the keyboard focus where it is, Tab goes round its controls, and
    // Esc closes it where it has that way out.
    const openWindows = [];
    const topWindow = () => openWindows[openWindows.length - 1];
    const focusable = 'button:not([tabindex="-1"]), textarea, input:not([tabindex="-1"]), [tabindex="0"]';
    document.addEventListener('mousedown', (e) => {
        const top = topWindow();
        if (!top) return;
        const control = e.target.closest && e.target.closest('button, input, textarea, [tabindex]');
        if (!control || !top.dialog.contains(control)) e.preventDefault();
    }, true);
    document.addEventListener('keydown', (e) => {
        const top = topWindow();
        if (!top || (e.key !== 'Tab' && e.key !== 'Escape')) return;
        e.preventDefault();
        e.stopPropagation();
        if (e.key === 'Escape') {
            if (top.escape) top.onClose();
            return;
        }
        const controls = [...top.dialog.querySelectorAll(focusable)].filter((c) => c.getClientRects().length > 0);
        if (!controls.length) return;
        const at = controls.indexOf(document.activeElement);
        const by = e.shiftKey ? -1 : 1;
        controls[at < 0 ? 0 : (at + by + controls.length) % controls.length].focus();
    }, true);

    // A message with an OK button and the application's title.
    function tell(text) {
        const w = new Window({ id: 'MessageBox', caption: applicationTitle, className: 'message', closeBox: true,
            escape: true, background: '#efefef' });
        w.dialog.setAttribute('role', 'alertdialog');
        create('p', { text }, w.client);
        const ok = create('button', { text: 'OK' }, w.client);
        ok.type = 'button';
        ok.addEventListener('click', () => w.close());
        return w.show(ok);
    }

    // ---- Printing ----

    // The page printing shows: only what is being printed, nothing else of the page.
    const printPage = create('div', { id: 'printPage' });
    window.addEventListener('afterprint', () => printPage.remove());

    function print(kind, fill) {
        printPage.className = kind;
        printPage.replaceChildren();
        fill(printPage);
        document.body.append(printPage);
        try {
            window.print();
            return true;
        } catch {
            printPage.remove();
            return false;
        }
    }

    // ---- Start and end ----

    function start(app) {
        const title = create('div', { id: 'Form2', rect: [885, 1380, 7035, 4470],
            attributes: { role: 'dialog', 'aria-label': 'タイトル' } }, document.body);
        label(title, 'Label3', '小学校　算数　５年', [240, 240, 2295, 255]);
        label(title, 'Label1', '『　算数図解 』　 Ver.1.3', [1200, 1200, 4455, 255]);
        label(title, 'Label2', '（円の面積の公式を等分法によって導く）', [1320, 1800, 4575, 255]);
        create('img', { name: 'Image1', rect: [600, 2280, 1500, 1500],
            attributes: { src: picture('title.png'), alt: '円からおうぎ形を一つ取り出した絵' } }, title);
        label(title, 'Label5', '1996.11', [2520, 3600, 855, 255]);
        label(title, 'Label4', 'by Ryota Hollin', [4080, 3600, 1935, 255]);
        setTimeout(() => {
            title.remove();
            app.showMainWindow();
        }, 2000);
    }

    function Syuryo(app) {
        const w = new Window({ id: 'Syuryo', caption: '終了', rect: [1740, 1350, 3585, 1290], background: '#ffffe0',
            closeBox: true, font: 'system-font' });
        label(w.client, 'Label1', '終了します。', [240, 120, 1575, 255]);
        const ok = button(w.client, 'Command1', 'Ｏ　Ｋ', [360, 600, 1455, 375]);
        const cancel = button(w.client, 'Command2', 'ｷｬﾝｾﾙ', [2280, 600, 855, 375]);
        cancel.addEventListener('click', () => w.close());
        ok.addEventListener('click', () => Bye(app, w));
        return w.show(ok);
    }

    // The farewell: 900 ms, then the program has ended. A browser tab cannot end itself: the page
    // shows that the program has ended and takes no input, and closes the tab where it may.
    function Bye(app, syuryo) {
        const w = new Window({ id: 'Bye', caption: 'Bye', frameless: true, rect: [2310, 3225, 4095, 990],
            background: '#efefef' });
        label(w.client, 'Label1', 'バイバイ!!　またね。', [600, 360, 2895, 255]);
        w.dialog.tabIndex = -1;
        w.dialog.addEventListener('keydown', (e) => e.preventDefault());
        w.show(w.dialog);
        setTimeout(() => {
            app.end();
            w.close();
            syuryo.close();
            window.close();
        }, 900);
    }

    // ---- The colour dialog ----

    function KelvaOPT(app) {
        const core = app.core;
        const hex = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;
        const w = new Window({ id: 'KelvaOPT', caption: 'オプション', rect: [825, 1305, 7005, 4770],
            background: '#c0c0ff', closeBox: true, escape: true });
        const c = w.client;
        // Laid out for lines of 20 full-width characters: the run of spaces ends the first
        // sentence's line and "１００以上" starts a line of its own. The run is a line break of its
        // own, as engines differ on whether a full-width space at a line's end hangs.
        const rule = label(c, 'Label15', '', [360, 240, 4935, 1335], { background: '#c0ffc0' });
        rule.classList.add('wrapped');
        rule.append('　色の設定は、等分数が１００未満の時を基準にしています。',
            create('span', { className: 'line-gap', text: '　'.repeat(13) }),
            '１００以上の時は、見づらくなるため、中を塗っていた色（中ぬり）を外枠の色（わく線）にします。');
        const ok = button(c, 'Command1', 'ＯＫ', [5760, 480, 975, 615]);
        const frame = create('div', { name: 'Frame1', className: 'group', rect: [360, 1680, 4935, 2775],
            attributes: { role: 'group', 'aria-labelledby': 'Frame1-title' } }, c);
        create('span', { id: 'Frame1-title', className: 'group-title', text: '色' }, frame);
        const lines = create('div', { className: 'lines' }, frame);
        // Line3 divides the upper rows from the lower ones; Line1 and Line2 lead from each fill row
        // to the outline swatch of the right-hand column.
        const line = (x1, y1, x2, y2, width) =>
            `<line x1="${pixels(x1)}" y1="${pixels(y1)}" x2="${pixels(x2)}" ` +
            `y2="${pixels(y2)}" stroke-width="${width}"/>`;
        lines.innerHTML = '<svg width="100%" height="100%" aria-hidden="true">' + line(0, 1560, 4920, 1560, 3) +
            line(2760, 1320, 3240, 840, 1) + line(2760, 2280, 3240, 1800, 1) + '</svg>';
        label(frame, 'Label11', '3＜等分数＜100の時', [600, 240, 2175, 255]);
        label(frame, 'Label12', '(100以上の時)', [3120, 240, 1215, 255]);
        label(frame, 'Label1', '上', [240, 600, 255, 255]);
        label(frame, 'Label4', '下', [240, 1680, 255, 255]);
        const swatch = (id, rect) => label(frame, id, '', rect, { background: '#000000' });
        const swatches = {
            Label7: swatch('Label7', [1680, 720, 1095, 255]),
            Label2: swatch('Label2', [3240, 720, 735, 255]),
            Label8: swatch('Label8', [1680, 1200, 1095, 255]),
            Label9: swatch('Label9', [1680, 1680, 1095, 255]),
            Label5: swatch('Label5', [3240, 1680, 735, 255]),
            Label10: swatch('Label10', [1680, 2160, 1095, 255]),
        };
        label(frame, 'Label3', 'Label3', [3240, 1200, 495, 255], { background: '#000000', color: '#000000' });
        label(frame, 'Label13', 'つねに黒', [3720, 1200, 975, 255]);
        label(frame, 'Label6', 'Label6', [3240, 2160, 495, 255], { background: '#000000', color: '#000000' });
        label(frame, 'Label14', 'つねに黒', [3720, 2160, 975, 255]);

        // The working colours, loaded from the stored choices; only "ＯＫ" stores them again.
        const working = [0, 1, 2, 3].map((which) => hex(core._kelvaopt_chosen(which)));
        const shownIn = [['Label7'], ['Label8', 'Label2'], ['Label9'], ['Label10', 'Label5']];
        const repaint = (which) => {
            for (const id of shownIn[which]) swatches[id].style.background = working[which];
        };
        for (const which of [0, 1, 2, 3]) repaint(which);

        // The browser's own colour picker, preset with the working colour; cancelled, it
        // sends no change and the working colour stays.
        const picker = create('input', { name: 'CMDialog1', className: 'colour-picker',
            attributes: { type: 'color', tabindex: '-1', 'aria-hidden': 'true' } }, c);
        let picking = -1;
        picker.addEventListener('change', () => {
            if (picking < 0) return;
            working[picking] = picker.value;
            repaint(picking);
        });
        const colourButton = (id, which, rect) => {
            const b = button(frame, id, which % 2 ? '中ぬり' : 'わく線', rect);
            b.addEventListener('click', () => {
                picking = which;
                picker.value = working[which];
                place(picker, [360 + rect[0], 1680 + rect[1], rect[2], rect[3]]);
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
        const cancel = button(c, 'Command6', 'ｷｬﾝｾﾙ', [5760, 1320, 975, 375]);
        ok.addEventListener('click', () => {
            const rgb = working.map((colour) => parseInt(colour.slice(1), 16));
            core._kelvaopt_ok(...rgb);
            w.close();
        });
        // The main window draws the circle again when it is active again, in the old colours.
        cancel.addEventListener('click', () => w.close());
        return w.show(ok);
    }

    // ---- Printing the base figure ----

    function GPriYN(app) {
        const w = new Window({ id: 'GPriYN', caption: '元図印刷', rect: [1095, 1485, 4380, 1710], background: '#ffc080',
            closeBox: true, escape: true });
        label(w.client, 'Label1', '等分された元図を印刷しますか？', [360, 240, 3615, 255], { background: '#ff8000' });
        const ok = button(w.client, 'Command1', 'ＯＫ', [480, 840, 1575, 495]);
        const cancel = button(w.client, 'Command2', 'ｷｬﾝｾﾙ', [2640, 960, 1335, 375]);
        ok.addEventListener('click', async () => {
            const svg = app.core.UTF8ToString(app.core._gpriyn_baseFigureSvg());
            const printed = print('figure', (page) => {
                page.innerHTML = svg;
            });
            if (!printed) await tell('印刷できませんでした。');
            w.close();
        });
        cancel.addEventListener('click', () => w.close());
        return w.show(ok);
    }

    // ---- Document viewers ----

    const viewers = {
        About: { caption: '', background: '#80ffff', text: [0, 600, 9495, 5655], print: [6480, 120, 1215, 375],
            cancel: [8040, 120, 1215, 375], file: 'AbtKX24.txt', designText: '' },
        MyPROG: { caption: '私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ', background: '#00c000', text: [0, 600, 9495, 5655],
            print: [6360, 120, 1215, 375], cancel: [7920, 120, 1335, 375], file: 'MyPROG.txt', designText: 'Text1' },
        SaiHaihu: { caption: 'このソフトのコピーなどについて', background: '#c0c0ff', text: [0, 600, 9495, 5535],
            print: [5760, 120, 1455, 375], cancel: [7920, 120, 1455, 375], file: 'Saihaihu.txt', designText: '' },
        Sousa: { caption: '操作説明', background: '#ffe0c0', text: [0, 600, 9495, 5535], print: [5880, 120, 1455, 375],
            cancel: [7800, 120, 1455, 375], file: 'Sousa.txt', designText: '' },
        Jugyo: { caption: '授業での活用例', background: '#00c0c0', text: [0, 600, 9495, 5655],
            print: [5760, 120, 1455, 375], cancel: [7800, 120, 1455, 375], file: 'JgyoKX24.txt', designText: '' },
    };

    function base64Bytes(base64) {
        return Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    }

    // A document as the viewers show it: read in whole, refused above 31000 bytes, cut at an
    // end-of-file character, decoded from CP932, each line followed by CR LF.
    function loadDocument(fileName) {
        const base64 = assets()[fileName];
        if (base64 === undefined) return { message: `ファイル「${fileName}」が見つかりません。` };
        const bytes = base64Bytes(base64);
        if (bytes.length > documentSizeLimit) return { message: 'ファイルが大きすぎます。終了します。' };
        const end = bytes.indexOf(0x1a);
        const decoded = new TextDecoder('shift_jis').decode(end < 0 ? bytes : bytes.subarray(0, end));
        const lines = decoded.split(/\r\n|\r|\n/);
        if (lines[lines.length - 1] === '') lines.pop();
        return { text: lines.map((line) => `${line}\r\n`).join('') };
    }

    // Opened maximised, closed only by "ｷｬﾝｾﾙ"; the text may be edited and is printed as it stands.
    async function viewer(id) {
        const design = viewers[id];
        const w = new Window({ id, caption: design.caption, name: 'このプログラムについて', maximised: true,
            background: design.background });
        w.dialog.classList.add('viewer');
        if (id === 'About')
            label(w.client, 'Label1', 'このプログラムについて', [120, 120, 3135, 255], { background: '#00c0c0',
                color: '#c0ffff' }).classList.add('system-font');
        const text = create('textarea', { name: 'Text1', rect: design.text, attributes: { spellcheck: 'false' } },
            w.client);
        text.value = design.designText;
        const cancel = button(w.client, 'Command1', 'ｷｬﾝｾﾙ', design.cancel);
        const printButton = button(w.client, 'Command2', '印　刷', design.print);
        cancel.addEventListener('click', () => w.close());
        printButton.addEventListener('click', async () => {
            const printed = print('text', (page) => create('pre', { text: text.value }, page));
            if (!printed) await tell('印刷できませんでした。');
        });
        const loaded = loadDocument(design.file);
        if (loaded.message) await tell(loaded.message);
        else text.value = loaded.text;
        text.setSelectionRange(0, 0);
        const shown = w.show(text);
        text.scrollTop = 0;
        return shown;
    }

    // ---- Information windows ----

    function help1() {
        const w = new Window({ id: 'help1', caption: '注意', rect: [390, 1545, 6420, 1650], background: '#8080ff',
            closeBox: true, escape: true });
        label(w.client, 'Label1', '等分数を多くしたときは、スピードを速くするか、メインメニューで簡易移動を選ぶかして下さい。' +
            '今のところアニメーション途中では、中断できませんのでよろしくお願いします。', [240, 240, 5055, 1095],
        { background: '#c0c0ff' }).classList.add('wrapped');
        const cancel = button(w.client, 'Command1', 'ｷｬﾝｾﾙ', [5400, 120, 855, 615]);
        cancel.addEventListener('click', () => w.close());
        return w.show(cancel);
    }

    function Mokuteki() {
        const w = new Window({ id: 'Mokuteki', caption: 'このプログラムの目的', rect: [735, 1605, 5265, 2880],
            background: '#c0ffc0', closeBox: true, escape: true });
        label(w.client, 'Label1', '『円の面積の求め方』', [120, 120, 2415, 255], { background: '#ffc0ff' });
        // Laid out for lines of 18 full-width characters: its full-width spaces break it into lines.
        const text = create('textarea', { name: 'Text1', rect: [240, 600, 4455, 2055],
            attributes: { spellcheck: 'false' } }, w.client);
        text.value = '●　円の面積の公式を等分法によって導　くときに使用する。　　　　　　　　●　教科書では、１６等分ぐらいまでを' +
            '　扱っており、それ以上の分割について　は、学習者の想像に任される部分が大　きかったのではないか。本ソフトは３' +
            '　～２５０等分が可能である。';
        text.setSelectionRange(0, 0);
        const cancel = button(w.client, 'Command1', 'ｷｬﾝｾﾙ', [3960, 120, 1095, 375], { background: '#ffffff' });
        cancel.addEventListener('click', () => w.close());
        return w.show(text);
    }

    function Kaihatu() {
        const w = new Window({ id: 'Kaihatu', caption: 'プログラムについて', rect: [405, 615, 6210, 2940],
            background: `#c0c0ff url("${picture('paper.png')}") no-repeat left top`, closeBox: true, escape: true });
        // One string of six fields; each is followed by more space than a line holds, so each
        // starts a line of its own. The space of a broken line is not shown, as the desktop's
        // label drops it.
        const fields = create('div', { name: 'Label1', className: 'label wrapped system-font', rect: [600, 600, 4935, 1815],
            style: { background: '#008000', color: '#80ff80' } }, w.client);
        ['ソフトウェア名：算数図解 Ver.1.30', 'OS　:Windows 3.1 ／ 95', '言語 :C++20 / Qt 6', '開発ﾏｼﾝ：PC/AT 互換機',
            '作者：算数図解 開発チーム', '連絡先：プロジェクトの課題管理'].forEach((field, i) => {
            if (i > 0) create('span', { className: 'line-gap', text: ` ${'　'.repeat(18)} ` }, fields);
            fields.append(field);
        });
        const cancel = button(w.client, 'Command1', 'ｷｬﾝｾﾙ', [4680, 120, 1215, 375]);
        cancel.addEventListener('click', () => w.close());

        // The picture button: pressed, it shows its pressed face; released, its raised face
        // again, and then the notes on the program open over this window.
        const pictureButton = create('div', { name: 'PictureButton', rect: [4920, 1800, 480, 480],
            attributes: { role: 'button', tabindex: '0', 'aria-label': 'このプログラムについて' } }, w.client);
        const up = create('img', { name: 'UPbutton', attributes: { src: picture('button-up.png'), alt: '' } },
            pictureButton);
        const down = create('img', { name: 'Downbutton', attributes: { src: picture('button-down.png'), alt: '' } },
            pictureButton);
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
        let pressedBy = null;
        pictureButton.addEventListener('pointerdown', (e) => {
            if (pressedBy !== null) return;
            e.preventDefault();
            pressedBy = e.pointerId;
            pictureButton.setPointerCapture(e.pointerId);
            press();
        });
        pictureButton.addEventListener('pointerup', (e) => {
            if (e.pointerId !== pressedBy) return;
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

    const windows = { Syuryo, KelvaOPT, GPriYN, help1, Mokuteki, Kaihatu };
    for (const id of Object.keys(viewers)) if (id !== 'About') windows[id] = () => viewer(id);

    globalThis.SansuWindows = {
        start,
        open(name, app) {
            const open = windows[name];
            return open ? Promise.resolve(open(app)) : Promise.resolve();
        },
    };
})();
