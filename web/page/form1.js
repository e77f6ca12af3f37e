// @ts-check
// The main window Form1: the board and the controls from the design, wired to the module. Each
// handler forwards its event to the module and shows what the module then says the window shows
// (its labels, scroll bars and board); every figure, colour, text, rule and move step is the
// module's. The menus, the keyboard order, the held input and the end are objects of their own.
import {AccessibleNames} from './accessiblenames.js';
import {Board} from './board.js';
import {labelBuddies} from './controls.js';
import {byId} from './dom.js';
import {FocusCycle} from './focuscycle.js';
import {Form1Menus} from './form1menus.js';
import {HeldInput} from './heldinput.js';
import {keyEndsProgram} from './keys.js';
import {ProgramEnd} from './programend.js';
import {ScrollBar} from './scrollbar.js';
import {fitTouchAreas} from './touchareas.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./design.js').Design} Design */
/** @typedef {import('./menubar.js').MenuEntry} MenuEntry */
/** @typedef {import('./controls.js').Ui} Ui */
/** @typedef {import('./windows.js').Windows} Windows */

/**
 * What the module says the window shows.
 * @typedef {object} View
 * @property {Record<string, string>} texts each label's text by name
 * @property {Record<string, number>} values each scroll bar's value by name
 * @property {Record<string, boolean>} checked each checkable menu entry's check by name
 * @property {string} description the board in words
 * @property {boolean} moving a move is being shown
 */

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
        this.element = byId('Form1');
        this.modal = false;
        this.firstFocus = d.firstFocus;
        // Held input must see every input before any other listener of the page: it alone
        // listens on the window in the capture phase, which runs first, and it is made before
        // the main window's parts add their own listeners.
        this.heldInput = new HeldInput({
            holding: () => this.board.moving,
            ended: () => this.end.ended,
            behindModal: () => this.modal,
            moveFocus: (direction) => this.focus.move(direction),
            programKey: (key) => this.programKey(key)
        });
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
        labelBuddies(d, byId);
        byId('Label3').setAttribute('aria-live', 'polite');
        const names = new AccessibleNames(design);
        const board = byId('board');
        board.setAttribute('aria-label', names.name('Form1', 'board'));
        this.board = new Board(board, core, ui.layout, boardShown);
        this.end = new ProgramEnd(design);
        this.menus
            = new Form1Menus(d, design.texts.menuBar, (entry) => this.runCommand(entry), () => byId(d.firstFocus));
        this.scrollBars = this.makeScrollBars(ui, design);
        this.focus = new FocusCycle(d.keyboardOrder, () => !this.modal && !this.menus.bar.hasFocus());
        this.end.stops.push(() => this.heldInput.forget(), () => this.menus.bar.close({ keepFocus: true }),
            () => { this.element.hidden = true; });

        // The creation handler: the scroll bars and labels from the settings, then SetColors.
        this.forward(() => core._form1_created());
        byId('Command1').addEventListener('click', () => this.startMove());
        byId('Command2').addEventListener('click', () => this.forward(() => core._form1_toggleMoveMode()));
        byId('Command3').addEventListener('click', () => this.forward(() => core._form1_originalCircle()));
        window.addEventListener('keydown', (e) => this.windowKey(e));
        window.addEventListener('keyup', (e) => {
            if (this.takesKeys() && this.menus.keyUp(e))
                e.preventDefault();
        });
    }

    /**
     * The scroll bars by name, each with the design's range and the words for its value.
     * @param {Ui} ui
     * @param {Design} design
     * @returns {Record<string, ScrollBar>}
     */
    makeScrollBars(ui, design)
    {
        const core = this.core, d = design.window('Form1'), names = new AccessibleNames(design);
        // Each bar's handler in the module, and the module's words for its value.
        /** @type {Record<string, [(value: number) => void, (value: number) => number]>} */
        const exports = {
            HScroll1: [core._form1_sectorCountChanged, core._words_sectorCount],
            HScroll2: [core._form1_speedChanged, core._words_speed],
        };
        /** @type {Record<string, ScrollBar>} */
        const bars = {};
        for (const c of d.controls.filter((control) => control.kind === 'scrollbar')) {
            const [changed, words] = exports[c.name];
            bars[c.name]
                = new ScrollBar(byId(c.name), c.range || [], ui.layout, (value) => this.forward(() => changed(value)), {
                      valueText: (value) => core.UTF8ToString(words(value)),
                      description: names.description('Form1', c.name)
                  });
        }
        return bars;
    }

    /**
     * Hands an event to the module, then shows what the window now shows.
     * @param {() => unknown} handler
     */
    forward(handler)
    {
        handler();
        this.showView();
    }

    // The labels and scroll bars as the module has them; the board's figures, unless a move is
    // being shown (the board shows those pause by pause).
    showView()
    {
        /** @type {View} */
        const view = JSON.parse(this.core.UTF8ToString(this.core._form1_view()));
        for (const [name, text] of Object.entries(view.texts)) {
            const label = byId(name);
            if (label.textContent === text)
                continue;
            label.textContent = text;
            if (!this.element.hidden)
                this.ui.fit(label);
        }
        for (const [name, checked] of Object.entries(view.checked))
            this.menus.bar.setChecked(name, checked);
        for (const [name, value] of Object.entries(view.values)) {
            const bar = this.scrollBars[name];
            if (bar.value === value)
                continue;
            bar.value = value;
            if (!this.element.hidden)
                bar.showValue();
        }
        if (view.moving || this.element.hidden)
            this.board.describe();
        else
            this.board.paint();
    }

    // "スタート": the move runs in the module at once and is then shown pause by pause. (The
    // performance marks are for bench/web.mjs.)
    startMove()
    {
        performance.mark('sansu-move-start');
        if (!this.core._form1_startMove())
            return;
        performance.measure('sansu-move-compute', 'sansu-move-start');
        this.showView();
        this.board.showMove(() => {
            this.forward(() => this.core._form1_moveShown());
            performance.measure('sansu-move-shown', 'sansu-move-start');
            this.heldInput.replay();
        });
    }

    // A menu entry's command, as the design gives it.
    /** @param {MenuEntry} entry */
    runCommand(entry)
    {
        if (entry.command === 'clearBoard')
            this.forward(() => this.core._form1_clearBoard());
        else if (entry.command === 'open' || entry.command === 'askToEnd')
            this.openWindow(entry.opens);
        else if (entry.command === 'toggleDimensions')
            this.forward(() => this.core._form1_toggleDimensions());
        else if (entry.command === 'savePicture')
            this.board.save(this.pictureFileName);
    }

    takesKeys() { return !this.modal && !this.end.ended && !this.element.hidden; }

    // Keys of the whole window (key preview).
    /** @param {KeyboardEvent} e */
    windowKey(e)
    {
        if (!this.takesKeys())
            return;
        if (keyEndsProgram(this.core, e)) {
            e.preventDefault();
            this.end.end();
            return;
        }
        if (this.menus.keyDown(e))
            e.preventDefault();
    }

    // The keys the window handles (held during a move): any key without Ctrl, Alt or Meta but
    // the function keys; the one that ends the program, the menus' keys. Every other key is the
    // browser's.
    /** @param {KeyboardEvent} e */
    programKey(e)
    {
        if (keyEndsProgram(this.core, e))
            return true;
        if (e.metaKey || /^F\d+$/.test(e.key))
            return false;
        return this.menus.takes(e) ?? true;
    }

    // The main window became active: clear the board and draw the divided circle in the
    // drawing colours as they stand.
    activate() { this.forward(() => this.core._form1_activated()); }

    // The page's zoom has changed: the board is drawn again at its new size, and the texts and
    // the touch areas follow.
    viewportChanged()
    {
        this.ui.windows.zoomed(this.ui.layout.zoom);
        if (this.element.hidden)
            return;
        this.board.fit(null);
        this.ui.fit(this.element);
        fitTouchAreas(this.element, this.ui.layout.zoom);
    }

    show()
    {
        this.element.hidden = false;
        this.ui.fit(this.element);
        fitTouchAreas(this.element, this.ui.layout.zoom);
        this.board.watchSize();
        for (const bar of Object.values(this.scrollBars))
            bar.showValue();
        byId(this.firstFocus).focus();
        this.activate();
        performance.mark('sansu-first-circle');
    }

    // Opens another window modally; the main window takes no input until it closes, and is
    // active again then.
    /** @param {string} name */
    async openWindow(name)
    {
        if (this.modal || this.end.ended)
            return;
        const focused = document.activeElement;
        this.modal = true;
        this.element.inert = true;
        try {
            await this.windows.open(name, this.end);
        } finally {
            this.modal = false;
            this.element.inert = false;
            if (!this.end.ended) {
                this.activate();
                if (focused instanceof HTMLElement && focused.isConnected)
                    focused.focus();
            }
        }
    }
}
