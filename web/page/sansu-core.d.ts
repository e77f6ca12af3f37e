// The emscripten build's factory (build-web/core/sansu-core.js), which the bundler puts in as
// the module 'sansu-core', and every export of web/core/*.cpp the page calls, declared once.
// A `const char*` comes back as a pointer for UTF8ToString; a flag as 0 or 1.
declare module 'sansu-core' {
    // One line of text as the module asks the page to set it: its advance wide, its line high,
    // the glyphs' coverage row by row.
    export interface TextMask {
        width: number;
        height: number;
        coverage: Uint8Array;
    }

    export interface Core {
        HEAPU8: Uint8Array<ArrayBuffer>;
        HEAP32: Int32Array<ArrayBuffer>;
        UTF8ToString(pointer: number): string;
        // Set by the page: a text set in its face for the module, which places it.
        sansuTextMask?: (text: string, pixelSize: number) => TextMask;

        // Room for the page's input (a key's or file's name, a document) to the export called next.
        _page_input(size: number): number;

        // The main window (form1core.cpp): each handler, and what the window then shows.
        _form1_created(): void;
        _form1_activated(): void;
        _form1_startMove(): number;
        _form1_moveShown(): void;
        _form1_moving(): number;
        _form1_toggleMoveMode(): void;
        _form1_originalCircle(): void;
        _form1_sectorCountChanged(value: number): void;
        _form1_speedChanged(value: number): void;
        _form1_clearBoard(): void;
        _form1_toggleDimensions(): void;
        _form1_pointerMoved(buttons: number, pen: number, x: number, y: number): void;
        _form1_keyEndsProgram(shift: number, ctrl: number, alt: number): number;
        _form1_revision(): number;
        _form1_view(): number;
        _form1_describe(): number;
        _form1_twipsPerPixel(): number;
        _form1_zoom(width: number, height: number, asked: number, length: number): number;

        // The board's pixels and the figures of a move with their moments (form1core.cpp).
        _board_resize(width: number, height: number, devicePixelRatio: number): void;
        _board_pixels(): number;
        _board_width(): number;
        _board_height(): number;
        _board_figureCount(): number;
        _board_shownCount(): number;
        _board_firstDueAfter(elapsed: number): number;
        _board_dueAt(index: number): number;
        _board_duration(): number;
        _board_showUpTo(end: number): void;
        _board_takeChangedTiles(): number;

        // The other windows (windowscore.cpp).
        _colourOptions_open(): number;
        _colourOptions_pick(index: number, rgb: number): number;
        _colourOptions_ok(): void;
        _document_missing(): number;
        _document_content(): number;
        _document_tooLarge(): number;
        _document_text(): number;
        _document_inUtf8(): number;
        _baseFigure_svg(): number;

        // The language (languagecore.cpp): chosen from the page input's lines (the asked tag, then
        // the browser's languages) before the design is read; the size a text too wide is set at.
        _language_choose(testHook: number): number;
        _texts_fittedSize(size: number, measured: number, room: number): number;
        _texts_shrink(): number;

        // The design table (designcore.cpp) and the words for a scroll bar's value (wordscore.cpp).
        _design_json(): number;
        _words_sectorCount(value: number): number;
        _words_speed(value: number): number;
    }
    const SansuCore: (options: { wasmBinary: Uint8Array }) => Promise<Core>;
    export default SansuCore;
}
