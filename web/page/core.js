// @ts-check
// The WebAssembly module (web/core): every figure, colour, setting and move step of the program.
import SansuCore from 'sansu-core';

import {assetBytes} from './assets.js';

/** A text set by the page for the module. @typedef {import('sansu-core').TextMask} TextMask */

/**
 * The module as the page uses it: every export is declared, typed, in
 * sansu-core.d.ts. @typedef {import('sansu-core').Core} Core
 */

/**
 * Writes bytes, or a text as UTF-8, into the module's page input for the export called next;
 * where they lie in its memory.
 * @param {Core} core
 * @param {Uint8Array | string} input
 */
export function putInput(core, input)
{
    const bytes = typeof input === 'string' ? new TextEncoder().encode(input) : input;
    // The memory may grow for the room: its view is taken afterwards.
    const at = core._page_input(bytes.length);
    core.HEAPU8.set(bytes, at);
    return at;
}

/**
 * The module, compiled from its code as the build embedded it: given as bytes, it is never
 * fetched (the page's policy forbids every request).
 * @returns {Promise<Core>}
 */
export function loadCore()
{
    return SansuCore({ wasmBinary: assetBytes('sansu-core.wasm') || new Uint8Array() });
}
