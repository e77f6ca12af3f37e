// @ts-check
// The WebAssembly module (web/core): every figure, colour, setting and move step of the program.
import SansuCore from 'sansu-core';

import {assetBytes} from './assets.js';

/**
 * One line of text as the module asks the page to set it: its advance wide, its line high, the
 * glyphs' coverage row by row.
 * @typedef {{ width: number, height: number, coverage: Uint8Array }} TextMask
 */

/**
 * What the page uses of the module: its memory, its one runtime helper and the exports of
 * web/core/*.cpp.
 * @typedef {object} Core
 * @property {Uint8Array<ArrayBuffer>} HEAPU8
 * @property {Int32Array<ArrayBuffer>} HEAP32
 * @property {(pointer: number) => string} UTF8ToString
 * @property {() => void} _form1_create
 * @property {() => number} _form1_twipsPerPixel
 * @property {(length: number) => number} _form1_text
 * @property {(width: number, height: number, asked: number, length: number) => number} _form1_zoom
 * @property {() => number} _form1_sectorCount
 * @property {() => number} _form1_delayCount
 * @property {() => void} _form1_activate
 * @property {() => number} _form1_command1
 * @property {() => void} _form1_command2
 * @property {() => void} _form1_command3
 * @property {(value: number) => void} _form1_hscroll1
 * @property {(value: number) => void} _form1_hscroll2
 * @property {() => void} _form1_clearBoard
 * @property {() => void} _form1_toggleDimensions
 * @property {() => number} _form1_dimensionsShown
 * @property {((text: string, pixelSize: number) => TextMask) | undefined} sansuTextMask set by the
 *     page: a text set in its face for the module, which places it
 * @property {(buttons: number, x: number, y: number) => void} _form1_write
 * @property {() => number} _form1_describe
 * @property {() => void} _form1_moveShown
 * @property {() => number} _form1_sectorCountText
 * @property {() => number} _form1_moveModeText
 * @property {(keyCode: number, shiftState: number) => number} _form1_endsProgram
 * @property {() => number} _design_json
 * @property {() => number} _documents_json
 * @property {(width: number, height: number, devicePixelRatio: number) => void} _board_resize
 * @property {() => number} _board_pixels
 * @property {() => number} _board_width
 * @property {() => number} _board_height
 * @property {() => number} _board_figureCount
 * @property {() => number} _board_shownCount
 * @property {(elapsed: number) => number} _board_firstDueAfter
 * @property {(index: number) => number} _board_dueAt
 * @property {(end: number) => void} _board_showUpTo
 * @property {() => number} _board_takeChangedTiles
 * @property {(which: number) => number} _kelvaopt_chosen
 * @property {(upperLine: number, upperFill: number, lowerLine: number, lowerFill: number) => void} _kelvaopt_ok
 * @property {() => number} _gpriyn_baseFigureSvg
 * @property {(rgb: number) => number} _words_colourName
 * @property {(which: number, value: number) => number} _words_scrollValue
 */

/**
 * The module, compiled from its code as the build embedded it: given as bytes, it is never
 * fetched (the page's policy forbids every request).
 * @returns {Promise<Core>}
 */
export function loadCore()
{
    return SansuCore({ wasmBinary: assetBytes('sansu-core.wasm') || new Uint8Array() });
}
