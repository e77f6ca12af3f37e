// @ts-check
// The keys of the menu bar and its menus, as the WAI-ARIA menubar pattern gives them: the arrows,
// Home and End move, Enter and Space run or open, Esc and Tab close, a mnemonic letter runs its
// entry.

/** @typedef {import('./menubar.js').MenuBar} MenuBar */
/** @typedef {import('./menubar.js').Title} Title */
/** @typedef {import('./menubar.js').Item} Item */

/**
 * Where a key is pressed: on the bar's title, or on an item (`at`) of its open menu.
 * @typedef {object} Place
 * @property {MenuBar} bar
 * @property {Title} title
 * @property {boolean} inMenu
 * @property {number} at
 */

/**
 * To the next title: its menu open where a menu was open.
 * @param {Place} p
 * @param {Title} next
 */
function moveTo({ bar, inMenu }, next)
{
    if (inMenu || bar.openTitle) {
        if (next.entry.items)
            bar.open(next, true);
        else {
            bar.close({ keepFocus: true });
            bar.focusTitle(next);
        }
    } else
        bar.focusTitle(next);
}

/**
 * The keys that move; whether the key was one.
 * @param {Place} p
 * @param {string} key
 */
function move(p, key)
{
    const { bar, title, inMenu, at } = p;
    const titles = bar.titles, index = titles.indexOf(title), items = title.items;
    const neighbour = (/** @type {number} */ by) => titles[(index + by + titles.length) % titles.length];
    const focusItem = (/** @type {number} */ i) => items[(i + items.length) % items.length].element.focus();
    switch (key) {
    case 'ArrowRight':
        moveTo(p, neighbour(1));
        return true;
    case 'ArrowLeft':
        moveTo(p, neighbour(-1));
        return true;
    case 'ArrowDown':
        if (inMenu)
            focusItem(at + 1);
        else if (title.entry.items)
            bar.open(title, true);
        return true;
    case 'ArrowUp':
        if (inMenu)
            focusItem(at - 1);
        else if (title.entry.items) {
            bar.open(title, false);
            focusItem(-1);
        }
        return true;
    case 'Home':
        if (inMenu)
            focusItem(0);
        else
            bar.focusTitle(titles[0]);
        return true;
    case 'End':
        if (inMenu)
            focusItem(-1);
        else
            bar.focusTitle(titles[titles.length - 1]);
        return true;
    }
    return false;
}

/**
 * The keys that run, open or close; whether the key was one.
 * @param {Place} p
 * @param {KeyboardEvent} e
 */
function act({ bar, title, inMenu, at }, e)
{
    switch (e.key) {
    case 'Enter':
    case ' ':
        if (inMenu)
            bar.run(title.items[at].entry);
        else if (title.entry.items)
            bar.open(title, true);
        else
            bar.run(title.entry);
        return true;
    case 'Escape':
        if (inMenu) {
            bar.close({ keepFocus: true });
            bar.focusTitle(title);
        } else
            bar.close();
        return true;
    case 'Tab':
        bar.close();
        return true;
    }
    // A mnemonic letter: in an open menu its item, on the bar its title.
    const letter = e.key.length === 1 ? e.key.toLowerCase() : '';
    /** @type {Item[]} */
    const candidates = inMenu || bar.openTitle ? title.items : bar.titles;
    const match = candidates.find((item) => item.mnemonic === letter);
    if (!letter || !match || e.ctrlKey)
        return false;
    if (inMenu || bar.openTitle)
        bar.run(match.entry);
    else if (match.entry.items)
        bar.open(/** @type {Title} */ (match), true);
    else
        bar.run(match.entry);
    return true;
}

/**
 * A key pressed on a title or in its menu; whether the menus handled it.
 * @param {MenuBar} bar
 * @param {KeyboardEvent} e
 * @param {Title} title
 */
export function menuKey(bar, e, title)
{
    const at = title.items.findIndex((item) => item.element === e.target);
    /** @type {Place} */
    const place = { bar, title, inMenu: e.target !== title.element, at };
    return move(place, e.key) || act(place, e);
}
