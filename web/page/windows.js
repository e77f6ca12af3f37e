// @ts-check
// Every window of the program besides the main window and the title, by name: each is its
// design (from the module) plus what it does, in a module of its own; a window of the design
// with a document is a document viewer.
import {GPriYN} from './gpriyn.js';
import {help1} from './help1.js';
import {Kaihatu} from './kaihatu.js';
import {KelvaOPT} from './kelvaopt.js';
import {tell} from './messagebox.js';
import {Mokuteki} from './mokuteki.js';
import {PrintPage} from './printpage.js';
import {Syuryo} from './syuryo.js';
import {viewer} from './viewer.js';

/** @typedef {import('./core.js').Core} Core */
/** @typedef {import('./design.js').Design} Design */
/** @typedef {import('./controls.js').Ui} Ui */

/**
 * What the windows need of the program: ending it.
 * @typedef {{ end(): void }} Program
 */

/**
 * The other windows as the main window opens them: modally, resolved when closed.
 * @typedef {{ open(name: string, program: Program): Promise<void> }} Windows
 */

/**
 * What every window is made with: the module, the control factory, the design, the print page
 * and the message box.
 * @typedef {object} WindowContext
 * @property {Core} core
 * @property {Ui} ui
 * @property {Design} design
 * @property {PrintPage} printPage
 * @property {(text: string) => Promise<void>} tellUser
 */

/**
 * The windows, made with the module, its design and the main window's layout.
 * @param {Core} core
 * @param {Ui} ui
 * @param {Design} design
 * @returns {Windows}
 */
export function createWindows(core, ui, design)
{
    /** @type {WindowContext} */
    const context = {
        core,
        ui,
        design,
        printPage: new PrintPage(),
        tellUser: (text) => tell(ui, design.messageTitle, text),
    };
    /** @type {Record<string, (context: WindowContext, program: Program) => Promise<void> | void>} */
    const windows = { Syuryo, KelvaOPT, GPriYN, help1, Mokuteki, Kaihatu };
    return {
        open(name, program) {
            const open = windows[name] || (design.window(name).fileName ? () => viewer(context, name) : undefined);
            return Promise.resolve(open ? open(context, program) : undefined);
        },
    };
}
