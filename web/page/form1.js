// @ts-check
// The main window Form1: the board, the controls, the menu bar and every handler. The controls,
// the menus and the keyboard order come from the design, every figure, colour, text and move
// step from the module; this only places things, passes input on and shows the module's pixels.
import {AccessibleNames} from './accessiblenames.js';
import {Board} from './board.js';
import {controlOf} from './design.js';
import {byId} from './dom.js';
import {HeldInput} from './heldinput.js';
import {MenuBar} from './menubar.js';
import {ScrollBar} from './scrollbar.js';
import {fitTouchAreas} from './touchareas.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./design.js').Design} Design */
/** @typedef {import('./design.js').MenuEntryDesign} MenuEntryDesign */
/** @typedef {import('./menubar.js').MenuEntry} MenuEntry */
/** @typedef {import('./windowframe.js').Ui} Ui */
/** @typedef {import('./windows.js').Windows} Windows */

// The shift state as the module reads a key: 1 Shift, 2 Ctrl, 4 Alt.
/** @param {KeyboardEvent} e */
function shiftState(e)
{
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
}

/**
 * The menu bar's titles with their menus, from the design's list of entries.
 * @param {MenuEntryDesign[]} entries
 * @returns {MenuEntry[]}
 */
function menuTree(entries)
{
    /** @type {MenuEntry[]} */
    const titles = [];
    for (const { name, level, caption, shortcut, opens, checkable, accessibleName } of entries) {
        /** @type {MenuEntry} */
        const entry = { name, caption, separator: !caption, shortcut, window: opens, checkable, accessibleName };
        if (level === 0)
            titles.push(entry);
        else
            (titles[titles.length - 1].items ||= []).push(entry);
    }
    return titles;
}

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
     * @param {Ui} ui
     * @param {Design} design
     * @param {Windows} windows the other windows, opened modally over this one
     * @param {(tiles: number) => void} [boardShown] a test's hook, told how many tiles each showing put
     */
    constructor(core, ui, design, windows, boardShown)
    {
        const d = design.window('Form1');
        this.core = core;
        this.ui = ui;
        this.windows = windows;
        this.pictureFileName = design.pictureFileName;
        this.keyboardOrder = d.keyboardOrder;
        this.element = byId('Form1');
        this.modal = false;
        this.ended = false;
        this.altAlone = false;
        // The window's caption names the program, as the page's title and its one heading.
        document.title = d.caption;
        byId('programName').textContent = d.caption;
        const client = byId('client');
        client.style.background = d.background || '';
        // The controls on the board, which is an element of its own.
        for (const c of d.controls) {
            if (c.kind !== 'picture')
                ui.control(client, c, 'id');
        }
        byId('Label3').setAttribute('aria-live', 'polite');
        const names = new AccessibleNames(design);
        const board = byId('board');
        board.setAttribute('aria-label', names.name('Form1', 'board'));
        this.board = new Board(board, core, ui.layout, boardShown);
        // The menu entries that open a window, by their shortcut ("Ctrl+E").
        const menu = menuTree(d.menu);
        /** @type {Map<string, MenuEntry>} */
        this.shortcuts = new Map();
        for (const entry of menu.flatMap((title) => [title, ...(title.items || [])])) {
            if (entry.shortcut)
                this.shortcuts.set(entry.shortcut, entry);
        }
        this.menuBar
            = new MenuBar(byId('menuBar'), menu, (entry) => this.runCommand(entry), () => this.hscroll1.element);
        /** @param {string} name @param {number} which @param {(value: number) => void} changed */
        const scrollBar
            = (name, which, changed) => new ScrollBar(byId(name), controlOf(d, name).range || [], ui.layout, changed, {
                  valueText: (value) => core.UTF8ToString(core._words_scrollValue(which, value)),
                  description: names.description('Form1', name)
              });
        this.hscroll1 = scrollBar('HScroll1', 1, (value) => this.sectorCountChanged(value));
        this.hscroll2 = scrollBar('HScroll2', 2, (value) => core._form1_hscroll2(value));
        this.heldInput = new HeldInput({
            holding: () => this.board.moving,
            ended: () => this.ended,
            behindModal: () => this.modal,
            moveFocus: (direction) => this.moveFocus(direction),
            programKey: (key) => this.programKey(key)
        });

        // The creation handler: the labels and scroll bars from the settings, then SetColors.
        core._form1_create();
        this.showSectorCount();
        this.hscroll1.value = core._form1_sectorCount();
        this.hscroll2.value = core._form1_delayCount();
        this.showMoveMode();
        this.board.describe();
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

    showMoveMode() { byId('Label3').textContent = this.core.UTF8ToString(this.core._form1_moveModeText()); }

    showSectorCount() { byId('Label1').textContent = this.core.UTF8ToString(this.core._form1_sectorCountText()); }

    /** @param {number} value */
    sectorCountChanged(value)
    {
        this.core._form1_hscroll1(value);
        this.showSectorCount();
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
        if (!this.core._form1_command1())
            return;
        performance.measure('sansu-move-compute', 'sansu-move-start');
        this.board.showMove(() => {
            performance.measure('sansu-move-shown', 'sansu-move-start');
            this.heldInput.replay();
        });
    }

    // "寸法を表示(&D)": the module names the figure's dimensions on the board or takes them off.
    toggleDimensions()
    {
        this.core._form1_toggleDimensions();
        this.menuBar.setChecked('IDM_Sunpou', this.core._form1_dimensionsShown() !== 0);
        this.board.paint();
    }

    // A menu command: "画面ｸﾘｱ(&G)", "寸法を表示(&D)" and "黒板を画像で保存(&S)…" are the main
    // window's own, every other opens its window.
    /** @param {MenuEntry} entry */
    runCommand(entry)
    {
        this.menuBar.close();
        if (entry.window)
            this.openWindow(entry.window);
        else if (entry.name === 'IDM_GamenClr')
            this.clearBoard();
        else if (entry.name === 'IDM_Sunpou')
            this.toggleDimensions();
        else if (entry.name === 'IDM_GazouHozon')
            this.board.save(this.pictureFileName);
    }

    /**
     * The menu entry whose shortcut the key is (Ctrl and a letter), if any.
     * @param {KeyboardEvent} e
     */
    shortcutEntry(e)
    {
        const letter = letterOf(e);
        if (!e.ctrlKey || e.altKey || e.shiftKey || !letter)
            return undefined;
        return this.shortcuts.get(`Ctrl+${letter.toUpperCase()}`);
    }

    /** @param {number} direction */
    moveFocus(direction)
    {
        const order = this.keyboardOrder;
        const focused = document.activeElement;
        const index = focused ? order.indexOf(focused.id) : -1;
        const next = index < 0 ? 0 : (index + direction + order.length) % order.length;
        byId(order[next]).focus();
    }

    // Keys of the whole window (key preview).
    /** @param {KeyboardEvent} e */
    windowKey(e)
    {
        if (this.modal || this.ended || this.element.hidden)
            return;
        this.altAlone = e.key === 'Alt';
        if (this.endsProgram(e)) {
            e.preventDefault();
            this.end();
            return;
        }
        const shortcut = this.shortcutEntry(e);
        if (shortcut) {
            e.preventDefault();
            // An open menu closes and the focus stays with its control, to which it comes back
            // when the window closes.
            this.runCommand(shortcut);
            return;
        }
        const letter = letterOf(e);
        if (e.altKey && !e.ctrlKey && letter && this.menuBar.pressMnemonic(letter))
            e.preventDefault();
    }

    // Whether the key ends the program at once, as the module says (its key code is the
    // desktop's).
    /** @param {KeyboardEvent} e */
    endsProgram(e) { return this.core._form1_endsProgram(e.keyCode, shiftState(e)) !== 0; }

    // The keys the window handles (held during a move): any key without Ctrl, Alt or Meta but
    // the function keys; the one that ends the program, the menus' shortcuts, Alt, and Alt with
    // a menu title's letter. Every other key is the browser's.
    /** @param {KeyboardEvent} e */
    programKey(e)
    {
        if (this.endsProgram(e))
            return true;
        if (e.metaKey || /^F\d+$/.test(e.key))
            return false;
        if (e.ctrlKey)
            return this.shortcutEntry(e) !== undefined;
        if (e.altKey)
            return e.key === 'Alt' || this.menuBar.hasMnemonic(letterOf(e));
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

    // The page's zoom has changed: the board is drawn again at its new size, and the touch
    // areas follow.
    viewportChanged()
    {
        this.ui.windows.zoomed(this.ui.layout.zoom);
        if (this.element.hidden)
            return;
        this.board.fit(null);
        fitTouchAreas(this.element, this.ui.layout.zoom);
    }

    show()
    {
        this.element.hidden = false;
        fitTouchAreas(this.element, this.ui.layout.zoom);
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
