// @ts-check
// Every window of the program besides the main window and the title, by name: each is its
// design (from the module) plus what it does, in a module of its own; a window of the design
// with a document is a document viewer.
import * as gpriyn from './gpriyn.js';
import * as help1 from './help1.js';
import * as kaihatu from './kaihatu.js';
import * as kelvaopt from './kelvaopt.js';
import {tell} from './messagebox.js';
import * as mokuteki from './mokuteki.js';
import {PrintPage} from './printpage.js';
import * as syuryo from './syuryo.js';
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
    const windows = registry(design);
    return {
        open(name, program) {
            const open = windows.get(name);
            if (!open)
                throw new Error(`no window realises ${name}`);
            return Promise.resolve(open(context, program));
        },
    };
}

/** @typedef {(context: WindowContext, program: Program) => Promise<void> | void} Opener */

/**
 * How each window of the design opens: the window modules by the window each realises, and a
 * viewer for each window with a document. Every window the main window's menu opens has exactly
 * one; anything else is a fault of the page, said at its start.
 * @param {Design} design
 * @returns {Map<string, Opener>}
 */
function registry(design)
{
    /** @type {Map<string, Opener>} */
    const openers = new Map();
    /** @type {[string, Opener][]} */
    const realised = [
        ...[syuryo, kelvaopt, gpriyn, help1, mokuteki, kaihatu].map(
            (m) => /** @type {[string, Opener]} */ ([design.window(m.realises).name, m.open])),
        ...[...design.windows.values()].filter((w) => w.fileName).map((w) => /** @type {[string, Opener]} */ ([
            w.name, (context) => viewer(context, w.name)
        ])),
    ];
    for (const [name, open] of realised) {
        if (openers.has(name))
            throw new Error(`two windows realise ${name}`);
        openers.set(name, open);
    }
    for (const entry of design.window('Form1').menu) {
        if (entry.opens && !openers.has(entry.opens))
            throw new Error(`no window realises ${entry.opens}, which the menu opens`);
    }
    return openers;
}
