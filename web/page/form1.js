// The main window Form1 in the page: the board canvas over the module's pixel buffer, the
// controls, the menu bar and every handler. All figures, colours and move steps come from the
// module; this file only places things, passes input on and shows the module's pixels.
'use strict';

(() => {
    const $ = (id) => document.getElementById(id);
    const mainWindow = $('Form1');
    const client = $('client');
    const canvas = $('board');
    const context = canvas.getContext('2d', { desynchronized: true });

    // Raster work per display refresh while a move is shown with no pauses (ms), and how many
    // figures are rasterised between two looks at the clock.
    const frameBudget = 8;
    const figuresPerChunk = 16;
    // A pause longer than this (ms) is slept through with a timer rather than frame by frame.
    const idleMargin = 25;

    let core = null;
    let twipsPerPixel = 15;
    let moving = false;
    let ended = false;
    let modal = false;
    let boardImage = null;
    // The factor the whole design is shown at (the page's CSS zoom): fitted to the viewport, or
    // pinned by the address's ?scale=F.
    let zoom = 1;
    const pinnedZoom = Number(new URLSearchParams(location.search).get('scale'));

    // ---- The board ----

    function putPixels(rect) {
        const [left, top, right, bottom] = rect;
        if (right <= left || bottom <= top) return;
        const width = core._board_width(), height = core._board_height();
        const pointer = core._board_pixels();
        // The module's memory may have grown (a new buffer): make the view again then.
        if (!boardImage || boardImage.data.buffer !== core.HEAPU8.buffer || boardImage.pointer !== pointer ||
            boardImage.width !== width || boardImage.height !== height) {
            boardImage = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4), width,
                height);
            boardImage.pointer = pointer;
        }
        context.putImageData(boardImage, 0, 0, left, top, right - left, bottom - top);
    }

    function takeDirty() {
        const at = core._board_takeDirty() / 4;
        return Array.from(core.HEAP32.subarray(at, at + 4));
    }

    function describeBoard() {
        canvas.setAttribute('aria-label', core.UTF8ToString(core._form1_describe(moving ? 1 : 0)));
    }

    // Shows every figure drawn so far (the handlers other than the moves draw at once).
    function paint() {
        core._board_showUpTo(core._board_figureCount());
        putPixels(takeDirty());
        describeBoard();
    }

    // The buffer follows the canvas's size in device pixels, so the board stays crisp at any
    // device pixel ratio and browser zoom; what was shown is drawn again at the new size.
    let boardRatio = 0;

    function resizeBoard(deviceWidth, deviceHeight, dpr) {
        if (deviceWidth === canvas.width && deviceHeight === canvas.height && dpr === boardRatio && boardImage) return;
        boardRatio = dpr;
        canvas.width = Math.max(1, deviceWidth);
        canvas.height = Math.max(1, deviceHeight);
        core._board_resize(canvas.width, canvas.height, dpr);
        takeDirty();
        boardImage = null;
        putPixels([0, 0, canvas.width, canvas.height]);
    }

    // The canvas's size in device pixels: the browser's own count where it has one that fits
    // the ratio (headless Chromium reports CSS pixels there), else the CSS size times the ratio.
    // The observer's content box is in the design's pixels, before the zoom, in every engine.
    let boardBox = null;
    function fitBoard(entry) {
        const dpr = window.devicePixelRatio || 1;
        if (entry) boardBox = entry.contentRect;
        const css = boardBox || { width: canvas.clientWidth, height: canvas.clientHeight };
        const ratio = zoom * dpr;
        let width = Math.round(css.width * ratio), height = Math.round(css.height * ratio);
        const box = entry && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
        if (box && Math.abs(box.inlineSize - width) <= 1 && Math.abs(box.blockSize - height) <= 1)
            [width, height] = [box.inlineSize, box.blockSize];
        resizeBoard(width, height, ratio);
    }

    function fitZoom() {
        zoom = core._form1_zoom(window.innerWidth, window.innerHeight, pinnedZoom);
        document.documentElement.style.setProperty('--zoom', String(zoom));
    }

    const sizeWatcher = new ResizeObserver((entries) => fitBoard(entries[entries.length - 1]));

    // Browser zoom and moving to another screen change the ratio. (The query is kept: one that
    // is collected stops reporting.)
    let ratioQuery = null;
    function watchPixelRatio() {
        ratioQuery = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        ratioQuery.addEventListener('change', () => {
            fitBoard(null);
            watchPixelRatio();
        }, { once: true });
    }

    // ---- Moves: run in the module at once, then shown pause by pause ----

    // The performance marks are for bench/web.mjs.
    function startMove() {
        performance.mark('sansu-move-start');
        core._form1_command1();
        performance.measure('sansu-move-compute', 'sansu-move-start');
        moving = true;
        describeBoard();
        const total = core._board_figureCount();
        const started = performance.now();
        const frame = () => {
            const due = core._board_dueAfter((performance.now() - started) * 1000);
            const stop = performance.now() + frameBudget;
            let shown = core._board_shownCount();
            while (shown < due && performance.now() < stop) {
                shown = Math.min(due, shown + figuresPerChunk);
                core._board_showUpTo(shown);
            }
            putPixels(takeDirty());
            if (shown >= total) {
                finishMove();
                return;
            }
            // Through a long pause the page sleeps until a frame before the next figure is due.
            const wait = core._board_dueAt(shown) / 1000 - (performance.now() - started) - idleMargin;
            if (wait > 0) setTimeout(() => requestAnimationFrame(frame), wait);
            else requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
    }

    function finishMove() {
        performance.measure('sansu-move-shown', 'sansu-move-start');
        moving = false;
        describeBoard();
        mainWindow.dispatchEvent(new CustomEvent('moveend'));
        handleHeldInput();
    }

    // ---- Input given during a move: held, then handled in order once the move is over ----

    const held = [];
    const heldTypes = ['pointerdown', 'pointermove', 'pointerup', 'click', 'keydown', 'wheel'];
    const swallowedTypes = ['mousedown', 'mouseup', 'keyup', 'keypress', 'dblclick', 'auxclick', 'contextmenu',
        'touchstart', 'touchmove'];
    const pointerFields = ['clientX', 'clientY', 'screenX', 'screenY', 'button', 'buttons', 'shiftKey', 'ctrlKey',
        'altKey', 'metaKey', 'pointerId', 'pointerType', 'isPrimary', 'pressure', 'detail'];
    const keyFields = ['key', 'code', 'shiftKey', 'ctrlKey', 'altKey', 'metaKey', 'repeat'];
    const wheelFields = ['clientX', 'clientY', 'deltaX', 'deltaY', 'deltaMode', 'shiftKey', 'ctrlKey', 'altKey'];

    function copy(event, fields) {
        const init = { bubbles: true, cancelable: true, composed: true };
        for (const f of fields) init[f] = event[f];
        return init;
    }

    function gate(event) {
        if (!ended && !moving) return;
        event.preventDefault();
        event.stopImmediatePropagation();
        if (ended || !heldTypes.includes(event.type)) return;
        if (event.type === 'pointermove' && event.buttons === 0) return;
        const fields = event.type === 'keydown' ? keyFields : event.type === 'wheel' ? wheelFields : pointerFields;
        held.push({ type: event.type, target: event.target, init: copy(event, fields) });
    }
    for (const type of [...heldTypes, ...swallowedTypes]) window.addEventListener(type, gate, true);

    function replay(input) {
        const { type, target, init } = input;
        if (type === 'keydown') {
            // A key goes where the focus is now, after the input handled before it.
            const focused = document.activeElement || document.body;
            const event = new KeyboardEvent('keydown', init);
            if (!focused.dispatchEvent(event)) return;
            // What the browser itself would have done with the key.
            if (init.key === 'Tab') moveFocus(init.shiftKey ? -1 : 1);
            else if ((init.key === 'Enter' || init.key === ' ') && focused.tagName === 'BUTTON') focused.click();
        } else if (type === 'wheel') {
            target.dispatchEvent(new WheelEvent('wheel', init));
        } else if (type === 'click') {
            target.dispatchEvent(new MouseEvent('click', init));
        } else {
            if (type === 'pointerdown' && target.closest) {
                const focusable = target.closest('button, [tabindex]');
                if (focusable) focusable.focus();
            }
            target.dispatchEvent(new PointerEvent(type, init));
        }
    }

    function handleHeldInput() {
        while (held.length && !moving && !ended) replay(held.shift());
        if (ended) held.length = 0;
    }

    // ---- Controls ----

    // Puts an element at its designed rectangle [left, top, width, height] in twips, the one
    // conversion to CSS pixels of the page (the other windows use it through the app).
    function place(element, [left, top, width, height]) {
        const px = (twips) => `${twips / twipsPerPixel}px`;
        Object.assign(element.style, { left: px(left), top: px(top), width: px(width), height: px(height) });
    }

    // The keyboard order of the window: HScroll1, HScroll2, Command1, Command2, Command3.
    const tabOrder = ['HScroll1', 'HScroll2', 'Command1', 'Command2', 'Command3'];

    function moveFocus(direction) {
        const index = tabOrder.indexOf(document.activeElement && document.activeElement.id);
        const next = index < 0 ? 0 : (index + direction + tabOrder.length) % tabOrder.length;
        $(tabOrder[next]).focus();
    }

    // A horizontal scroll bar as the desktop has it: small step 1 and large step 1, an arrow at
    // each end (held, it repeats), the track steps towards the pointer, a dragged thumb sets the
    // value once, where it is dropped. Right and Up raise the value.
    class ScrollBar {
        constructor(element, minimum, maximum, changed) {
            this.element = element;
            this.minimum = minimum;
            this.maximum = maximum;
            this.value = minimum;
            this.changed = changed;
            element.setAttribute('role', 'slider');
            element.setAttribute('aria-orientation', 'horizontal');
            element.setAttribute('aria-valuemin', minimum);
            element.setAttribute('aria-valuemax', maximum);
            element.tabIndex = 0;
            const part = (name) => {
                const div = document.createElement('div');
                div.className = name;
                return div;
            };
            this.left = part('arrow left');
            this.track = part('track');
            this.thumb = part('thumb');
            this.right = part('arrow right');
            this.track.append(this.thumb);
            element.append(this.left, this.track, this.right);
            this.show();
            this.left.addEventListener('pointerdown', (e) => this.press(e, this.left, -1));
            this.right.addEventListener('pointerdown', (e) => this.press(e, this.right, 1));
            this.track.addEventListener('pointerdown', (e) => {
                if (e.target === this.track) this.press(e, null, e.offsetX / zoom < this.thumb.offsetLeft ? -1 : 1);
            });
            this.thumb.addEventListener('pointerdown', (e) => this.drag(e));
            element.addEventListener('keydown', (e) => this.key(e));
            element.addEventListener('wheel', (e) => {
                e.preventDefault();
                this.step(e.deltaY > 0 || e.deltaX > 0 ? 1 : -1);
            });
        }

        // Sets the value as the program does; a change is handled like any other.
        setValue(value) {
            value = Math.min(this.maximum, Math.max(this.minimum, Math.round(value)));
            if (value === this.value) return;
            this.value = value;
            this.show();
            this.changed(value);
        }

        step(by) {
            this.setValue(this.value + by);
        }

        show() {
            this.element.setAttribute('aria-valuenow', this.value);
            const room = this.track.clientWidth - this.thumb.offsetWidth;
            const at = room > 0 ? (this.value - this.minimum) / (this.maximum - this.minimum) * room : 0;
            this.thumb.style.left = `${at}px`;
        }

        key(e) {
            const steps = { ArrowLeft: -1, ArrowDown: -1, PageUp: -1, ArrowRight: 1, ArrowUp: 1, PageDown: 1 };
            if (e.altKey || e.ctrlKey || e.metaKey) return;
            if (e.key in steps) this.step(steps[e.key]);
            else if (e.key === 'Home') this.setValue(this.minimum);
            else if (e.key === 'End') this.setValue(this.maximum);
            else return;
            e.preventDefault();
        }

        // An arrow or the track: one step at once, then repeated while held.
        press(e, arrow, by) {
            if (e.button !== 0) return;
            e.preventDefault();
            this.element.focus();
            if (arrow) arrow.classList.add('pressed');
            this.step(by);
            let timer = setTimeout(function repeat() {
                this.step(by);
                timer = setTimeout(repeat.bind(this), 50);
            }.bind(this), 500);
            const release = () => {
                clearTimeout(timer);
                if (arrow) arrow.classList.remove('pressed');
                window.removeEventListener('pointerup', release);
                window.removeEventListener('pointercancel', release);
            };
            window.addEventListener('pointerup', release);
            window.addEventListener('pointercancel', release);
        }

        drag(e) {
            if (e.button !== 0) return;
            e.preventDefault();
            this.element.focus();
            // Positions in the design's pixels: the pointer's travel divided by the zoom.
            const grabbedLeft = this.thumb.offsetLeft, grabbedX = e.clientX;
            const room = () => this.track.clientWidth - this.thumb.offsetWidth;
            const offset = (clientX) => Math.min(room(), Math.max(0, grabbedLeft + (clientX - grabbedX) / zoom));
            const move = (m) => {
                this.thumb.style.left = `${offset(m.clientX)}px`;
            };
            const drop = (u) => {
                window.removeEventListener('pointermove', move);
                window.removeEventListener('pointerup', drop);
                const r = room();
                const value = r > 0 ? this.minimum + offset(u.clientX) / r * (this.maximum - this.minimum) : this.value;
                this.setValue(value);
                this.show();
            };
            window.addEventListener('pointermove', move);
            window.addEventListener('pointerup', drop);
        }
    }

    let HScroll1, HScroll2;

    function showMoveMode() {
        $('Label3').textContent = core._form1_moveMode() === 1 ? '簡易移動' : '通常移動';
    }

    function sectorCountChanged(value) {
        core._form1_hscroll1(value);
        $('Label1').textContent = String(core._form1_sectorCount());
        paint();
    }

    function clearBoard() {
        core._form1_clearBoard();
        paint();
    }

    // Writing with the pointer: left (and a pen's tip, and touch) white dots, right (and a
    // pen's eraser end) black dots that rub out. Over a control the board gets no event.
    function writeOnBoard(e) {
        if (e.target !== canvas) return;
        const eraser = e.pointerType === 'pen' && (e.buttons & 32) !== 0;
        const buttons = eraser ? 2 : e.buttons;
        if (buttons !== 1 && buttons !== 2) return;
        // The offset is in the viewport's pixels, the board's twips are the design's.
        core._form1_write(buttons, e.offsetX / zoom * twipsPerPixel, e.offsetY / zoom * twipsPerPixel);
        paint();
    }

    // ---- Menus ----

    const menus = [
        { name: 'IDM_File', caption: 'ファイル(&F)', items: [
            { name: 'IDM_HSP1', separator: true },
            { name: 'IDM_Syuryo', caption: '終了(&E)', shortcut: 'Ctrl+E', window: 'Syuryo' },
        ] },
        { name: 'IDM_GamenClr', caption: '画面ｸﾘｱ(&G)', run: clearBoard },
        { name: 'IDM_GPyn', caption: '元図印刷(P)', window: 'GPriYN' },
        { name: 'IDM_Option', caption: '色の変更(&C)', window: 'KelvaOPT' },
        { name: 'IDM_Help', caption: 'ﾍﾙﾌﾟ(&H)', items: [
            { name: 'IDM_Atention', caption: '注意(&A)', window: 'help1' },
            { name: 'Sp', separator: true },
            { name: 'IDM_Mokuteki', caption: '目的(&M)', shortcut: 'Ctrl+M', window: 'Mokuteki' },
            { name: 'IDM_QXKaihatu', caption: 'ﾌﾟﾛｸﾞﾗﾑについて(&V)', window: 'Kaihatu' },
            { name: 'IDM_MYprg', caption: '私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ', window: 'MyPROG' },
            { name: 'IDM_cp2', separator: true },
            { name: 'IDM_Sousa', caption: '操作説明(&Q）', window: 'Sousa' },
            { name: 'IDM_Jugyo', caption: '授業で(&J)', window: 'Jugyo' },
            { name: 'IDM_Haihu', caption: '配布など(&U)', window: 'SaiHaihu' },
        ] },
    ];

    // "&X" marks the mnemonic: shown underlined, reached with Alt (or the letter in an open menu).
    function caption(element, text) {
        const at = text.indexOf('&');
        if (at < 0) {
            element.textContent = text;
            return null;
        }
        const letter = text[at + 1];
        const u = document.createElement('u');
        u.textContent = letter;
        element.append(text.slice(0, at), u, text.slice(at + 2));
        return letter.toLowerCase();
    }

    function run(entry) {
        closeMenus(true);
        if (entry.run) entry.run();
        else if (entry.window) app.openWindow(entry.window);
    }

    const bar = $('menuBar');
    const titles = [];
    let openTitle = null;
    let focusBeforeMenu = null;

    function buildMenus() {
        for (const entry of menus) {
            const title = document.createElement('div');
            title.className = 'menu-title';
            title.id = entry.name;
            title.setAttribute('role', 'menuitem');
            title.tabIndex = -1;
            title.entry = entry;
            title.mnemonic = caption(title, entry.caption);
            if (title.mnemonic) title.setAttribute('aria-keyshortcuts', `Alt+${title.mnemonic.toUpperCase()}`);
            if (entry.items) {
                title.setAttribute('aria-haspopup', 'menu');
                title.setAttribute('aria-expanded', 'false');
                const menu = document.createElement('div');
                menu.className = 'menu';
                menu.setAttribute('role', 'menu');
                menu.setAttribute('aria-label', entry.caption.replace('&', ''));
                menu.hidden = true;
                for (const item of entry.items) {
                    const element = document.createElement('div');
                    element.id = item.name;
                    if (item.separator) {
                        element.className = 'menu-separator';
                        element.setAttribute('role', 'separator');
                    } else {
                        element.className = 'menu-item';
                        element.setAttribute('role', 'menuitem');
                        element.tabIndex = -1;
                        element.entry = item;
                        const text = document.createElement('span');
                        element.mnemonic = caption(text, item.caption);
                        element.append(text);
                        if (item.shortcut) {
                            const shortcut = document.createElement('span');
                            shortcut.textContent = item.shortcut;
                            element.append(shortcut);
                            element.setAttribute('aria-keyshortcuts', item.shortcut.replace('Ctrl', 'Control'));
                        }
                        element.addEventListener('click', (e) => {
                            e.stopPropagation();
                            run(item);
                        });
                    }
                    menu.append(element);
                }
                title.menu = menu;
                title.append(menu);
            }
            title.addEventListener('click', (e) => {
                if (e.target.closest('.menu')) return;
                if (!entry.items) run(entry);
                else if (openTitle === title) closeMenus(true);
                else openMenu(title, false);
            });
            title.addEventListener('pointerenter', () => {
                if (openTitle && openTitle !== title && entry.items) openMenu(title, false);
            });
            title.addEventListener('keydown', menuKey);
            bar.append(title);
            titles.push(title);
        }
        titles[0].tabIndex = 0;
        document.addEventListener('pointerdown', (e) => {
            if (openTitle && !bar.contains(e.target)) closeMenus(false);
        });
    }

    function menuItems(title) {
        return [...title.menu.children].filter((e) => e.classList.contains('menu-item'));
    }

    function rememberFocus() {
        if (!bar.contains(document.activeElement)) focusBeforeMenu = document.activeElement;
    }

    function focusTitle(title) {
        rememberFocus();
        for (const t of titles) t.tabIndex = t === title ? 0 : -1;
        title.focus();
    }

    function openMenu(title, focusFirst) {
        rememberFocus();
        if (openTitle && openTitle !== title) closeMenus(false, true);
        openTitle = title;
        title.classList.add('open');
        title.setAttribute('aria-expanded', 'true');
        title.menu.hidden = false;
        focusTitle(title);
        if (focusFirst) menuItems(title)[0].focus();
    }

    // Closes the open menu; `restore` gives the focus back to where it was before the menu bar.
    function closeMenus(restore, keepFocus) {
        if (openTitle) {
            openTitle.classList.remove('open');
            openTitle.setAttribute('aria-expanded', 'false');
            openTitle.menu.hidden = true;
            openTitle = null;
        }
        if (keepFocus) return;
        if (restore || bar.contains(document.activeElement)) {
            const back = focusBeforeMenu && focusBeforeMenu.isConnected ? focusBeforeMenu : HScroll1.element;
            focusBeforeMenu = null;
            if (back !== document.body) back.focus();
        }
    }

    // Keyboard in the menu bar and its menus, as the WAI-ARIA menubar pattern gives it.
    function menuKey(e) {
        const title = e.currentTarget;
        const inMenu = e.target !== title;
        const index = titles.indexOf(title);
        const neighbour = (by) => titles[(index + by + titles.length) % titles.length];
        const items = title.menu ? menuItems(title) : [];
        const at = items.indexOf(e.target);
        const moveTo = (next) => {
            if (inMenu || openTitle) {
                if (next.entry.items) openMenu(next, true);
                else {
                    closeMenus(false, true);
                    focusTitle(next);
                }
            } else focusTitle(next);
        };
        let handled = true;
        switch (e.key) {
        case 'ArrowRight':
            moveTo(neighbour(1));
            break;
        case 'ArrowLeft':
            moveTo(neighbour(-1));
            break;
        case 'ArrowDown':
            if (inMenu) items[(at + 1) % items.length].focus();
            else if (title.entry.items) openMenu(title, true);
            break;
        case 'ArrowUp':
            if (inMenu) items[(at - 1 + items.length) % items.length].focus();
            else if (title.entry.items) {
                openMenu(title, false);
                items[items.length - 1].focus();
            }
            break;
        case 'Home':
            if (inMenu) items[0].focus();
            else focusTitle(titles[0]);
            break;
        case 'End':
            if (inMenu) items[items.length - 1].focus();
            else focusTitle(titles[titles.length - 1]);
            break;
        case 'Enter':
        case ' ':
            if (inMenu) run(e.target.entry);
            else if (title.entry.items) openMenu(title, true);
            else run(title.entry);
            break;
        case 'Escape':
            if (inMenu) {
                closeMenus(false, true);
                focusTitle(title);
            } else closeMenus(true);
            break;
        case 'Tab':
            closeMenus(true);
            break;
        default: {
            // A mnemonic letter: in an open menu its item, on the bar its title.
            const letter = e.key.length === 1 ? e.key.toLowerCase() : '';
            const match = (inMenu || openTitle ? items : titles).find((el) => el.mnemonic === letter);
            if (letter && match && !e.ctrlKey) {
                if (inMenu || openTitle) run(match.entry);
                else if (match.entry.items) openMenu(match, true);
                else run(match.entry);
            } else handled = false;
        }
        }
        if (handled) {
            e.preventDefault();
            e.stopPropagation();
        }
    }

    // ---- Keys of the whole window (key preview) ----

    let altAlone = false;

    function windowKey(e) {
        if (modal || ended || mainWindow.hidden) return;
        altAlone = e.key === 'Alt';
        // Only the Shift bit counts: Ctrl+Shift+F2 and Alt+Shift+F2 end the program as well.
        if (e.key === 'F2' && e.shiftKey) {
            e.preventDefault();
            app.end();
            return;
        }
        const letter = e.key.length === 1 ? e.key.toLowerCase() : e.code.startsWith('Key') ? e.code.slice(3).toLowerCase() : '';
        if (e.ctrlKey && !e.altKey && !e.shiftKey && (letter === 'e' || letter === 'm')) {
            e.preventDefault();
            closeMenus(true);
            app.openWindow(letter === 'e' ? 'Syuryo' : 'Mokuteki');
            return;
        }
        if (e.altKey && !e.ctrlKey && letter) {
            const title = titles.find((t) => t.mnemonic === letter);
            if (title) {
                e.preventDefault();
                if (title.entry.items) openMenu(title, true);
                else {
                    rememberFocus();
                    run(title.entry);
                }
            }
        }
    }

    // Alt pressed and released alone moves the focus to the menu bar, and back.
    function windowKeyUp(e) {
        if (modal || ended || mainWindow.hidden || e.key !== 'Alt' || !altAlone) return;
        altAlone = false;
        e.preventDefault();
        if (bar.contains(document.activeElement)) closeMenus(true);
        else focusTitle(titles[0]);
    }

    // ---- The application object the other windows use ----

    const app = {
        core: null,
        mainWindow,
        place,
        // CSS pixels for a length in twips.
        pixels: (twips) => twips / twipsPerPixel,
        // The main window became active: clear the board and draw the divided circle in the
        // drawing colours as they stand.
        activate() {
            core._form1_activate();
            paint();
        },
        showMainWindow() {
            mainWindow.hidden = false;
            fitBoard(null);
            // WebKit has no device-pixel-content-box and throws; the content box serves there.
            try {
                sizeWatcher.observe(canvas, { box: 'device-pixel-content-box' });
            } catch {
                sizeWatcher.observe(canvas);
            }
            watchPixelRatio();
            HScroll1.show();
            HScroll2.show();
            HScroll1.element.focus();
            app.activate();
            performance.mark('sansu-first-circle');
        },
        // Opens another window modally; the main window takes no input until it closes, and
        // is active again then.
        async openWindow(name) {
            const windows = globalThis.SansuWindows;
            if (!windows || !windows.open || modal || ended) return;
            const focused = document.activeElement;
            modal = true;
            mainWindow.inert = true;
            try {
                await windows.open(name, app);
            } finally {
                modal = false;
                mainWindow.inert = false;
                if (!ended) {
                    app.activate();
                    if (focused && focused.isConnected && focused.focus) focused.focus();
                }
            }
        },
        // The program has ended: the page says so and takes no more input.
        end() {
            ended = true;
            held.length = 0;
            closeMenus(false, true);
            mainWindow.hidden = true;
            $('ended').hidden = false;
            window.dispatchEvent(new CustomEvent('sansu-ended'));
        },
        get moving() {
            return moving;
        },
        get ended() {
            return ended;
        },
    };
    globalThis.SansuApp = app;

    async function start() {
        core = await globalThis.SansuCore();
        app.core = core;
        twipsPerPixel = core._form1_twipsPerPixel();
        fitZoom();
        // A turned tablet, a resized window, the browser's zoom: the design fits again and the
        // board is drawn again at its new size.
        window.addEventListener('resize', () => {
            fitZoom();
            if (!mainWindow.hidden) fitBoard(null);
        });
        for (const element of client.querySelectorAll('[data-twips]')) place(element, element.dataset.twips.split(' ').map(Number));
        buildMenus();
        HScroll1 = new ScrollBar($('HScroll1'), 3, 250, sectorCountChanged);
        HScroll2 = new ScrollBar($('HScroll2'), 0, 30000, (value) => core._form1_hscroll2(value));
        // The creation handler: the labels and scroll bars from the settings, then SetColors.
        core._form1_create();
        $('Label1').textContent = String(core._form1_sectorCount());
        HScroll1.value = core._form1_sectorCount();
        HScroll2.value = core._form1_delayCount();
        showMoveMode();
        $('Command1').addEventListener('click', startMove);
        $('Command2').addEventListener('click', () => {
            core._form1_command2();
            showMoveMode();
        });
        $('Command3').addEventListener('click', () => {
            core._form1_command3();
            paint();
        });
        canvas.addEventListener('pointermove', writeOnBoard);
        canvas.addEventListener('contextmenu', (e) => e.preventDefault());
        // Writing on the board leaves the keyboard focus where it was.
        canvas.addEventListener('mousedown', (e) => e.preventDefault());
        window.addEventListener('keydown', windowKey);
        window.addEventListener('keyup', windowKeyUp);
        // Keys that would move the page stay with the window's controls.
        window.addEventListener('keydown', (e) => {
            if (e.key === 'Tab' && !modal && !bar.contains(document.activeElement)) {
                e.preventDefault();
                moveFocus(e.shiftKey ? -1 : 1);
            }
        });
        if (globalThis.SansuWindows && globalThis.SansuWindows.start) globalThis.SansuWindows.start(app);
        else app.showMainWindow();
        document.documentElement.dataset.ready = 'true';
    }

    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
    else start();
})();
