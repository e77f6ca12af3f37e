// @ts-check
// A key as the module reads it: by the name the browser gives it ("F2") and the modifiers held.
import {putInput} from './core.js';

/** @typedef {import('./core.js').Core} Core */

/**
 * Whether the key ends the program at once, as the module says.
 * @param {Core} core
 * @param {KeyboardEvent} e
 */
export function keyEndsProgram(core, e)
{
    putInput(core, e.key);
    return core._form1_keyEndsProgram(Number(e.shiftKey), Number(e.ctrlKey), Number(e.altKey)) !== 0;
}
