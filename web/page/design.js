// @ts-check
// Every window as the module's design table has it (src/model/design.h): rectangles in twips,
// fixed texts, colours, keyboard order, accessible names, the menu; and the document viewers'
// rules. The page keeps no copy of any of it.

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./layout.js').Rect} Rect */

/**
 * @typedef {object} ControlDesign
 * @property {string} name
 * @property {'button' | 'label' | 'scrollbar' | 'textbox' | 'group' | 'picture' | 'picturebutton'} kind
 * @property {string} text the caption or fixed text, '' where there is none
 * @property {Rect} rect in the client area of the window, or of the group box `parent`
 * @property {string} parent '' or the group box's name
 * @property {string | null} background CSS colour, null for the platform's
 * @property {string | null} textColour
 * @property {number} tab the keyboard order, -1 for none
 * @property {string} accessibleName '' where the text says it
 * @property {string} accessibleDescription
 * @property {number[] | null} range a scroll bar's minimum, maximum, small and large step
 */

/**
 * @typedef {object} LineDesign
 * @property {string} name
 * @property {string} parent
 * @property {number[]} from x, y in twips
 * @property {number[]} to
 * @property {string} colour
 * @property {number} width in pixels
 */

/**
 * An entry of the menu bar (level 0) or of the menu of the entry of level 0 before it.
 * @typedef {object} MenuEntryDesign
 * @property {string} name
 * @property {number} level
 * @property {string} caption '' for a separator, "&" before the mnemonic
 * @property {string} shortcut
 * @property {string} opens the window it shows modally, or ''
 * @property {boolean} checkable checked or not, unchecked at the start
 * @property {string} accessibleName what assistive technology reads, '' for the caption
 */

/**
 * @typedef {object} WindowDesign
 * @property {string} name
 * @property {string} caption
 * @property {Rect} rect
 * @property {string | null} background
 * @property {boolean} frameless
 * @property {boolean} maximised
 * @property {string} accessibleName the window's name where its caption is empty
 * @property {string} fileName a document viewer's document
 * @property {ControlDesign[]} controls
 * @property {LineDesign[]} lines
 * @property {MenuEntryDesign[]} menu
 * @property {string[]} keyboardOrder the names of the controls that take the focus, in order
 */

/**
 * What every document viewer holds to: the largest size read, the end-of-file character and the
 * messages ("%1" for the file's name).
 * @typedef {object} DocumentRules
 * @property {number} sizeLimit
 * @property {number} endOfFile
 * @property {string} tooLarge
 * @property {string} missing
 * @property {string} unreadable
 */

export class Design {
    /** @param {Core} core */
    constructor(core)
    {
        /**
         * @type {{ messageTitle: string, printFailed: string, baseFigureJob: string, pictureFileName: string, windows:
         *     WindowDesign[] }}
         */
        const table = JSON.parse(core.UTF8ToString(core._design_json()));
        // The title of every message box, what one says when printing fails, and the title the
        // base figure is printed under.
        this.messageTitle = table.messageTitle;
        this.printFailed = table.printFailed;
        this.baseFigureJob = table.baseFigureJob;
        // The name a saved picture of the board is proposed under.
        this.pictureFileName = table.pictureFileName;
        /** @type {Map<string, WindowDesign>} */
        this.windows = new Map(table.windows.map((w) => [w.name, w]));
        /** @type {DocumentRules} */
        this.documents = JSON.parse(core.UTF8ToString(core._documents_json()));
    }

    /**
     * The window of this name; a name the table lacks is a fault of the page.
     * @param {string} name
     */
    window(name)
    {
        const w = this.windows.get(name);
        if (!w)
            throw new Error(`the design has no window ${name}`);
        return w;
    }
}

/**
 * A control of a window by its name.
 * @param {WindowDesign} window
 * @param {string} name
 */
export function controlOf(window, name)
{
    const c = window.controls.find((control) => control.name === name);
    if (!c)
        throw new Error(`${window.name} has no control ${name}`);
    return c;
}
