// @ts-check
// Every window as the module's design table has it (src/model/design.h): rectangles in twips,
// fixed texts, colours, fonts, keyboard order, accessible names, the menu with each entry's
// command, and the page's own texts. The page keeps no copy of any of it.

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./layout.js').Rect} Rect */

/**
 * A face the design sets: "System" or a named face, in points, or a size in pixels; and how the
 * page sets it in its own faces, in CSS pixels (0: the points or pixels, the stylesheet's line
 * height and letter spacing).
 * @typedef {object} FontDesign
 * @property {string} face
 * @property {number} points
 * @property {boolean} bold
 * @property {number} pixels
 * @property {{ pixels: number, lineHeight: number, letterSpacing: number }} page
 */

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
 * @property {FontDesign | null} font null for the window's
 * @property {boolean} wraps the text breaks into lines within the box
 * @property {string} buddy the control this label names, or ''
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
 * @property {'open' | 'clearBoard' | 'askToEnd' | 'toggleDimensions' | 'savePicture' | ''} command what it does
 * @property {string} opens the window it shows modally, or ''
 * @property {boolean} checkable checked or not, unchecked at the start
 * @property {string} accessibleName what assistive technology reads, '' for the caption
 */

/**
 * An entry of the menu bar as a tree: a title with the entries of its menu, or a command.
 * @typedef {MenuEntryDesign & { separator: boolean, items?: MenuBarEntry[] }} MenuBarEntry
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
 * @property {MenuBarEntry[]} menuBar the menu as the menu bar shows it
 * @property {FontDesign | null} font
 * @property {string[]} keyboardOrder the names of the controls that take the focus, in order
 * @property {string} firstFocus the control that has the focus when the window opens, or ''
 */

/**
 * The page's own fixed texts around the windows.
 * @typedef {object} PageTexts
 * @property {string} menuBar the menu bar's name
 * @property {string} closeBox a caption bar's close box
 * @property {string} closeBoxName its name
 * @property {string} messageOk the message box's button
 * @property {string} endedTitle what the page says once the program has ended
 * @property {string} endedHint
 */

export class Design {
    /** @param {Core} core */
    constructor(core)
    {
        /**
         * @type {{ messageTitle: string, printFailed: string, baseFigureJob: string, pictureFileName: string, texts:
         *     PageTexts, windows: WindowDesign[] }}
         */
        const table = JSON.parse(core.UTF8ToString(core._design_json()));
        // The title of every message box, what one says when printing fails, and the title the
        // base figure is printed under.
        this.messageTitle = table.messageTitle;
        this.printFailed = table.printFailed;
        this.baseFigureJob = table.baseFigureJob;
        this.texts = table.texts;
        // The name a saved picture of the board is proposed under.
        this.pictureFileName = table.pictureFileName;
        /** @type {Map<string, WindowDesign>} */
        this.windows = new Map(table.windows.map((w) => [w.name, w]));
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
