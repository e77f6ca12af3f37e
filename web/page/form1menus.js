// @ts-check
// The main window's menus and the keys that reach them: the menu bar from the design's tree,
// each entry's shortcut ("Ctrl+E"), Alt with a title's letter, and Alt alone, which moves the
// focus to the menu bar and back.
import {byId} from './dom.js';
import {MenuBar} from './menubar.js';

/** @typedef {import('./design.js').WindowDesign} WindowDesign */
/** @typedef {import('./menubar.js').MenuEntry} MenuEntry */

/**
 * The letter of a key in lower case (by its place on the keyboard when the key gives none, as
 * with Alt on some layouts), or ''.
 * @param {KeyboardEvent} e
 */
export function letterOf(e)
{
    if (e.key.length === 1)
        return e.key.toLowerCase();
    return e.code.startsWith('Key') ? e.code.slice(3).toLowerCase() : '';
}

export class Form1Menus {
    /**
     * @param {WindowDesign} design
     * @param {string} name the menu bar's accessible name
     * @param {(entry: MenuEntry) => void} run carries out an entry's command
     * @param {() => HTMLElement} home where the focus goes back to when it had been nowhere else
     */
    constructor(design, name, run, home)
    {
        const bar = byId('menuBar');
        bar.setAttribute('aria-label', name);
        /** @type {Map<string, MenuEntry>} */
        this.shortcuts = new Map();
        for (const entry of design.menuBar.flatMap((title) => [title, ...(title.items || [])])) {
            if (entry.shortcut)
                this.shortcuts.set(entry.shortcut, entry);
        }
        this.run = run;
        this.bar = new MenuBar(bar, design.menuBar, (entry) => this.command(entry), home);
        this.altAlone = false;
    }

    /** @param {MenuEntry} entry */
    command(entry)
    {
        this.bar.close();
        this.run(entry);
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

    /**
     * Whether the menus take the key (held during a move): a shortcut, Alt, Alt with a title's
     * letter; undefined where the key is no concern of theirs.
     * @param {KeyboardEvent} e
     */
    takes(e)
    {
        if (e.ctrlKey)
            return this.shortcutEntry(e) !== undefined;
        if (e.altKey)
            return e.key === 'Alt' || this.bar.hasMnemonic(letterOf(e));
        return undefined;
    }

    /**
     * A key pressed in the main window; whether the menus handled it.
     * @param {KeyboardEvent} e
     */
    keyDown(e)
    {
        this.altAlone = e.key === 'Alt';
        const shortcut = this.shortcutEntry(e);
        if (shortcut) {
            // An open menu closes and the focus stays with its control, to which it comes back
            // when the window closes.
            this.command(shortcut);
            return true;
        }
        const letter = letterOf(e);
        return e.altKey && !e.ctrlKey && letter !== '' && this.bar.pressMnemonic(letter);
    }

    // Alt pressed and released alone moves the focus to the menu bar, and back.
    /** @param {KeyboardEvent} e */
    keyUp(e)
    {
        if (e.key !== 'Alt' || !this.altAlone)
            return false;
        this.altAlone = false;
        if (this.bar.hasFocus())
            this.bar.close();
        else
            this.bar.focusFirst();
        return true;
    }
}
