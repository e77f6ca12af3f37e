// @ts-check
// The main window's menu bar and its menus, driven by mouse and keyboard as the WAI-ARIA
// menubar pattern gives it; "&X" in a caption marks the mnemonic, shown underlined.

/**
 * An entry of the menu bar or of a menu, as the design's tree has it: a title with `items`, a
 * command, or a separator.
 * @typedef {import('./design.js').MenuBarEntry} MenuEntry
 */

import {menuKey} from './menukeys.js';

/** @typedef {{ element: HTMLElement, entry: MenuEntry, mnemonic: string | null }} Item */
/** @typedef {Item & { menu: HTMLElement | null, items: Item[] }} Title */

/**
 * The letter after "&", in lower case, or null.
 * @param {string} caption
 */
export function mnemonicOf(caption)
{
    const at = caption.indexOf('&');
    return at < 0 ? null : caption[at + 1].toLowerCase();
}

/**
 * Writes a caption into an element, its mnemonic underlined.
 * @param {HTMLElement} element
 * @param {string} caption
 */
function showCaption(element, caption)
{
    const at = caption.indexOf('&');
    if (at < 0) {
        element.textContent = caption;
        return;
    }
    const u = document.createElement('u');
    u.textContent = caption[at + 1];
    element.append(caption.slice(0, at), u, caption.slice(at + 2));
}

export class MenuBar {
    /**
     * @param {HTMLElement} bar
     * @param {MenuEntry[]} entries
     * @param {(entry: MenuEntry) => void} run carries out a command
     * @param {() => HTMLElement} home where the focus goes back to when it had been nowhere else
     */
    constructor(bar, entries, run, home)
    {
        this.bar = bar;
        this.run = run;
        this.home = home;
        /** @type {Title | null} */
        this.openTitle = null;
        /** @type {Element | null} */
        this.focusBefore = null;
        /** @type {Title[]} */
        this.titles = entries.map((entry) => this.addTitle(entry));
        this.titles[0].element.tabIndex = 0;
        // A click in the menu bar leaves the keyboard focus with its control, as the desktop's
        // menu bar does; the keyboard brings the focus in.
        bar.addEventListener('mousedown', (e) => e.preventDefault());
        document.addEventListener('pointerdown', (e) => {
            if (this.openTitle && !(e.target instanceof Node && bar.contains(e.target)))
                this.close();
        });
    }

    /**
     * @param {MenuEntry} entry
     * @returns {Title}
     */
    addTitle(entry)
    {
        const caption = entry.caption || '';
        const element = document.createElement('div');
        element.className = 'menu-title';
        element.id = entry.name;
        element.setAttribute('role', 'menuitem');
        element.tabIndex = -1;
        showCaption(element, caption);
        const mnemonic = mnemonicOf(caption);
        if (mnemonic)
            element.setAttribute('aria-keyshortcuts', `Alt+${mnemonic.toUpperCase()}`);
        /** @type {Title} */
        const title = { element, entry, mnemonic, menu: null, items: [] };
        if (entry.items) {
            element.setAttribute('aria-haspopup', 'menu');
            element.setAttribute('aria-expanded', 'false');
            const menu = document.createElement('div');
            menu.className = 'menu';
            menu.setAttribute('role', 'menu');
            menu.setAttribute('aria-label', caption.replace('&', ''));
            menu.hidden = true;
            for (const item of entry.items)
                menu.append(item.separator ? this.separator(item) : this.addItem(title, item));
            title.menu = menu;
            element.append(menu);
        }
        element.addEventListener('click', (e) => {
            if (e.target instanceof Element && e.target.closest('.menu'))
                return;
            if (!entry.items)
                this.run(entry);
            else if (this.openTitle === title)
                this.close();
            else
                this.open(title, false);
        });
        element.addEventListener('pointerenter', () => {
            if (this.openTitle && this.openTitle !== title && entry.items)
                this.open(title, false);
        });
        element.addEventListener('keydown', (e) => this.key(e, title));
        this.bar.append(element);
        return title;
    }

    /** @param {MenuEntry} entry */
    separator(entry)
    {
        const element = document.createElement('div');
        element.id = entry.name;
        element.className = 'menu-separator';
        element.setAttribute('role', 'separator');
        return element;
    }

    /**
     * @param {Title} title
     * @param {MenuEntry} entry
     */
    addItem(title, entry)
    {
        const element = document.createElement('div');
        element.id = entry.name;
        element.className = 'menu-item';
        element.setAttribute('role', entry.checkable ? 'menuitemcheckbox' : 'menuitem');
        if (entry.checkable)
            element.setAttribute('aria-checked', 'false');
        if (entry.accessibleName)
            element.setAttribute('aria-label', entry.accessibleName);
        element.tabIndex = -1;
        const caption = entry.caption || '';
        const text = document.createElement('span');
        showCaption(text, caption);
        element.append(text);
        if (entry.shortcut) {
            const shortcut = document.createElement('span');
            shortcut.textContent = entry.shortcut;
            element.append(shortcut);
            element.setAttribute('aria-keyshortcuts', entry.shortcut.replace('Ctrl', 'Control'));
        }
        element.addEventListener('click', (e) => {
            e.stopPropagation();
            this.run(entry);
        });
        title.items.push({ element, entry, mnemonic: mnemonicOf(caption) });
        return element;
    }

    /**
     * Shows a checkable entry checked or not.
     * @param {string} name
     * @param {boolean} checked
     */
    setChecked(name, checked)
    {
        const item = this.titles.flatMap((t) => t.items).find((i) => i.entry.name === name);
        if (item)
            item.element.setAttribute('aria-checked', String(checked));
    }

    // Whether the keyboard focus is in the menu bar or one of its menus.
    hasFocus() { return this.bar.contains(document.activeElement); }

    rememberFocus()
    {
        if (!this.hasFocus())
            this.focusBefore = document.activeElement;
    }

    /** @param {Title} title */
    focusTitle(title)
    {
        this.rememberFocus();
        for (const t of this.titles)
            t.element.tabIndex = t === title ? 0 : -1;
        title.element.focus();
    }

    // The first title, as Alt alone does.
    focusFirst() { this.focusTitle(this.titles[0]); }

    /**
     * @param {Title} title
     * @param {boolean} focusFirst
     */
    open(title, focusFirst)
    {
        if (!title.menu)
            return;
        this.rememberFocus();
        if (this.openTitle && this.openTitle !== title)
            this.close({ keepFocus: true });
        this.openTitle = title;
        title.element.classList.add('open');
        title.element.setAttribute('aria-expanded', 'true');
        title.menu.hidden = false;
        this.focusTitle(title);
        if (focusFirst)
            title.items[0].element.focus();
    }

    /**
     * Closes the open menu. A focus in the menu bar goes back to where it was before, unless
     * `keepFocus`.
     * @param {{ keepFocus?: boolean }} [how]
     */
    close({ keepFocus = false } = {})
    {
        const title = this.openTitle;
        if (title && title.menu) {
            title.element.classList.remove('open');
            title.element.setAttribute('aria-expanded', 'false');
            title.menu.hidden = true;
            this.openTitle = null;
        }
        if (keepFocus)
            return;
        if (this.hasFocus()) {
            const before = this.focusBefore;
            const back = before instanceof HTMLElement && before.isConnected ? before : this.home();
            this.focusBefore = null;
            if (back !== document.body)
                back.focus();
        }
    }

    /**
     * Whether a title has this mnemonic.
     * @param {string} letter
     */
    hasMnemonic(letter) { return this.titles.some((t) => t.mnemonic === letter); }

    /**
     * Alt and a letter in the main window: the title with that mnemonic opens, or its command
     * runs. Whether there was one.
     * @param {string} letter
     */
    pressMnemonic(letter)
    {
        const title = this.titles.find((t) => t.mnemonic === letter);
        if (!title)
            return false;
        if (title.entry.items)
            this.open(title, true);
        else {
            this.rememberFocus();
            this.run(title.entry);
        }
        return true;
    }

    /**
     * Keyboard in the menu bar and its menus.
     * @param {KeyboardEvent} e
     * @param {Title} title
     */
    key(e, title)
    {
        if (menuKey(this, e, title)) {
            e.preventDefault();
            e.stopPropagation();
        }
    }
}
