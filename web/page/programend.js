// @ts-check
// The end of the program in the page: a tab cannot close itself, so the page says that the
// program has ended (in the design's words) and takes no more input. `sansu-ended` on the
// window tells whoever waits for it (the browser tests).
import {byId} from './dom.js';

/** @typedef {import('./design.js').Design} Design */

export class ProgramEnd {
    /** @param {Design} design */
    constructor(design)
    {
        this.ended = false;
        const notice = byId('ended');
        const [title, hint] = notice.querySelectorAll('p');
        title.textContent = design.texts.endedTitle;
        hint.textContent = design.texts.endedHint;
        /** What else stops with the program (held input, an open menu, the main window). @type {(() => void)[]} */
        this.stops = [];
    }

    end()
    {
        this.ended = true;
        for (const stop of this.stops)
            stop();
        byId('ended').hidden = false;
        window.dispatchEvent(new CustomEvent('sansu-ended'));
    }
}
