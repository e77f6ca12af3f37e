// @ts-check
// The main window Form1: the board, the controls, the menu bar and every handler. All figures,
// colours and move steps come from the module; this only places things, passes input on and
// shows the module's pixels.
import {AccessibleNames} from './accessiblenames.js';
import {Board} from './board.js';
import {byId} from './dom.js';
import {HeldInput} from './heldinput.js';
import {MenuBar} from './menubar.js';
import {ScrollBar} from './scrollbar.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./layout.js').Layout} Layout */
/** @typedef {import('./menubar.js').MenuEntry} MenuEntry */
/** @typedef {import('./windows.js').Windows} Windows */

// The keyboard order of the window.
const tabOrder = ['HScroll1', 'HScroll2', 'Command1', 'Command2', 'Command3'];

/**
 * The letter of a key in lower case (by its place on the keyboard when the key gives none, as
 * with Alt on some layouts), or ''.
 * @param {KeyboardEvent} e
 */
function letterOf(e)
{
    if (e.key.length === 1)
        return e.key.toLowerCase();
    return e.code.startsWith('Key') ? e.code.slice(3).toLowerCase() : '';
}

export class Form1 {
    /**
     * @param {Core} core
     * @param {Layout} layout
     * @param {Windows} windows the other windows, opened modally over this one
     */
    constructor(core, layout, windows)
    {
        this.core = core;
        this.layout = layout;
        this.windows = windows;
        this.element = byId('Form1');
        this.modal = false;
        this.ended = false;
        this.altAlone = false;
        for (const element of byId('client').querySelectorAll('[data-twips]')) {
            if (element instanceof HTMLElement && element.dataset.twips)
                layout.place(element, element.dataset.twips.split(' ').map(Number));
        }
        this.board = new Board(/** @type {HTMLCanvasElement} */ (byId('board')), core, layout);
        this.menuBar = new MenuBar(
            byId('menuBar'), this.menus(), (entry) => this.runCommand(entry), () => this.hscroll1.element);
        const names = new AccessibleNames(core);
        /** @param {number} which @returns {(value: number) => string} */
        const valueText = (which) => (value) => core.UTF8ToString(core._words_scrollValue(which, value));
        this.hscroll1 = new ScrollBar(byId('HScroll1'), 3, 250, layout, (value) => this.sectorCountChanged(value),
            { valueText: valueText(1), description: names.description('Form1', 'HScroll1') });
        this.hscroll2 = new ScrollBar(byId('HScroll2'), 0, 30000, layout, (value) => core._form1_hscroll2(value),
            { valueText: valueText(2), description: names.description('Form1', 'HScroll2') });
        this.heldInput = new HeldInput({
            holding: () => this.board.moving,
            ended: () => this.ended,
            moveFocus: (direction) => this.moveFocus(direction),
            programKey: (key) => this.programKey(key)
        });

        // The creation handler: the labels and scroll bars from the settings, then SetColors.
        core._form1_create();
        byId('Label1').textContent = core.UTF8ToString(core._form1_sectorCountText());
        this.hscroll1.value = core._form1_sectorCount();
        this.hscroll2.value = core._form1_delayCount();
        this.showMoveMode();
        byId('Command1').addEventListener('click', () => this.startMove());
        byId('Command2').addEventListener('click', () => {
            core._form1_command2();
            this.showMoveMode();
        });
        byId('Command3').addEventListener('click', () => {
            core._form1_command3();
            this.board.paint();
        });
        window.addEventListener('keydown', (e) => this.windowKey(e));
        window.addEventListener('keyup', (e) => this.windowKeyUp(e));
        // Keys that would move the page stay with the window's controls.
        window.addEventListener('keydown', (e) => {
            if (e.key === 'Tab' && !this.modal && !this.menuBar.hasFocus()) {
                e.preventDefault();
                this.moveFocus(e.shiftKey ? -1 : 1);
            }
        });
    }

    /** @returns {MenuEntry[]} */
    menus()
    {
        return [
            {
                name: 'IDM_File',
                caption: 'ファイル(&F)',
                items: [
                    { name: 'IDM_HSP1', separator: true },
                    { name: 'IDM_Syuryo', caption: '終了(&E)', shortcut: 'Ctrl+E', window: 'Syuryo' },
                ]
            },
            { name: 'IDM_GamenClr', caption: '画面ｸﾘｱ(&G)', run: () => this.clearBoard() },
            { name: 'IDM_GPyn', caption: '元図印刷(P)', window: 'GPriYN' },
            { name: 'IDM_Option', caption: '色の変更(&C)', window: 'KelvaOPT' },
            {
                name: 'IDM_Help',
                caption: 'ﾍﾙﾌﾟ(&H)',
                items: [
                    { name: 'IDM_Atention', caption: '注意(&A)', window: 'help1' },
                    { name: 'Sp', separator: true },
                    { name: 'IDM_Mokuteki', caption: '目的(&M)', shortcut: 'Ctrl+M', window: 'Mokuteki' },
                    { name: 'IDM_QXKaihatu', caption: 'ﾌﾟﾛｸﾞﾗﾑについて(&V)', window: 'Kaihatu' },
                    { name: 'IDM_MYprg', caption: '私とﾌﾟﾛｸﾞﾗﾐﾝｸﾞ', window: 'MyPROG' },
                    { name: 'IDM_cp2', separator: true },
                    { name: 'IDM_Sousa', caption: '操作説明(&Q）', window: 'Sousa' },
                    { name: 'IDM_Jugyo', caption: '授業で(&J)', window: 'Jugyo' },
                    { name: 'IDM_Haihu', caption: '配布など(&U)', window: 'SaiHaihu' },
                ]
            },
        ];
    }

    get moving() { return this.board.moving; }

    showMoveMode() { byId('Label3').textContent = this.core.UTF8ToString(this.core._form1_moveModeText()); }

    /** @param {number} value */
    sectorCountChanged(value)
    {
        this.core._form1_hscroll1(value);
        byId('Label1').textContent = this.core.UTF8ToString(this.core._form1_sectorCountText());
        this.board.paint();
    }

    clearBoard()
    {
        this.core._form1_clearBoard();
        this.board.paint();
    }

    // "スタート": the move runs in the module at once and is then shown pause by pause. (The
    // performance marks are for bench/web.mjs.)
    startMove()
    {
        performance.mark('sansu-move-start');
        this.core._form1_command1();
        performance.measure('sansu-move-compute', 'sansu-move-start');
        this.board.showMove(() => {
            performance.measure('sansu-move-shown', 'sansu-move-start');
            this.heldInput.replay();
        });
    }

    /** @param {MenuEntry} entry */
    runCommand(entry)
    {
        this.menuBar.close();
        if (entry.run)
            entry.run();
        else if (entry.window)
            this.openWindow(entry.window);
    }

    /** @param {number} direction */
    moveFocus(direction)
    {
        const focused = document.activeElement;
        const index = focused ? tabOrder.indexOf(focused.id) : -1;
        const next = index < 0 ? 0 : (index + direction + tabOrder.length) % tabOrder.length;
        byId(tabOrder[next]).focus();
    }

    // Keys of the whole window (key preview).
    /** @param {KeyboardEvent} e */
    windowKey(e)
    {
        if (this.modal || this.ended || this.element.hidden)
            return;
        this.altAlone = e.key === 'Alt';
        // Only the Shift bit counts: Ctrl+Shift+F2 and Alt+Shift+F2 end the program as well.
        if (e.key === 'F2' && e.shiftKey) {
            e.preventDefault();
            this.end();
            return;
        }
        const letter = letterOf(e);
        if (e.ctrlKey && !e.altKey && !e.shiftKey && (letter === 'e' || letter === 'm')) {
            e.preventDefault();
            // An open menu closes and the focus stays with its control, to which it comes back
            // when the window closes.
            this.menuBar.close();
            this.openWindow(letter === 'e' ? 'Syuryo' : 'Mokuteki');
            return;
        }
        if (e.altKey && !e.ctrlKey && letter && this.menuBar.pressMnemonic(letter))
            e.preventDefault();
    }

    // The keys the window handles (held during a move): any key without Ctrl, Alt or Meta but
    // the function keys; Shift+F2, Ctrl+E, Ctrl+M, Alt, and Alt with a menu title's letter.
    // Every other key is the browser's.
    /** @param {KeyboardEvent} e */
    programKey(e)
    {
        const letter = letterOf(e);
        if (e.key === 'F2' && e.shiftKey)
            return true;
        if (e.metaKey || /^F\d+$/.test(e.key))
            return false;
        if (e.ctrlKey)
            return !e.altKey && !e.shiftKey && (letter === 'e' || letter === 'm');
        if (e.altKey)
            return e.key === 'Alt' || this.menuBar.hasMnemonic(letter);
        return true;
    }

    // Alt pressed and released alone moves the focus to the menu bar, and back.
    /** @param {KeyboardEvent} e */
    windowKeyUp(e)
    {
        if (this.modal || this.ended || this.element.hidden || e.key !== 'Alt' || !this.altAlone)
            return;
        this.altAlone = false;
        e.preventDefault();
        if (this.menuBar.hasFocus())
            this.menuBar.close();
        else
            this.menuBar.focusFirst();
    }

    // The main window became active: clear the board and draw the divided circle in the
    // drawing colours as they stand.
    activate()
    {
        this.core._form1_activate();
        this.board.paint();
    }

    // The page's zoom has changed: the board is drawn again at its new size.
    viewportChanged()
    {
        if (!this.element.hidden)
            this.board.fit(null);
    }

    show()
    {
        this.element.hidden = false;
        this.board.watchSize();
        this.hscroll1.showValue();
        this.hscroll2.showValue();
        this.hscroll1.element.focus();
        this.activate();
        performance.mark('sansu-first-circle');
    }

    // Opens another window modally; the main window takes no input until it closes, and is
    // active again then.
    /** @param {string} name */
    async openWindow(name)
    {
        if (this.modal || this.ended)
            return;
        const focused = document.activeElement;
        this.modal = true;
        this.element.inert = true;
        try {
            await this.windows.open(name, this);
        } finally {
            this.modal = false;
            this.element.inert = false;
            if (!this.ended) {
                this.activate();
                if (focused instanceof HTMLElement && focused.isConnected)
                    focused.focus();
            }
        }
    }

    // The program has ended: the page says so and takes no more input.
    end()
    {
        this.ended = true;
        this.heldInput.forget();
        this.menuBar.close({ keepFocus: true });
        this.element.hidden = true;
        byId('ended').hidden = false;
        window.dispatchEvent(new CustomEvent('sansu-ended'));
    }
}
