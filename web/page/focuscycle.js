// @ts-check
// Tab and Shift+Tab in the main window: round its controls in the design's keyboard order, so
// that the keys never move the page.
import {byId} from './dom.js';

export class FocusCycle {
    /**
     * @param {string[]} order the controls' ids in the keyboard order
     * @param {() => boolean} active whether the main window has the keyboard (no window over it,
     *     the menu bar not focused)
     */
    constructor(order, active)
    {
        this.order = order;
        window.addEventListener('keydown', (e) => {
            if (e.key === 'Tab' && active()) {
                e.preventDefault();
                this.move(e.shiftKey ? -1 : 1);
            }
        });
    }

    /** @param {number} direction 1 forward, -1 back */
    move(direction)
    {
        const order = this.order;
        const focused = document.activeElement;
        const index = focused ? order.indexOf(focused.id) : -1;
        const next = index < 0 ? 0 : (index + direction + order.length) % order.length;
        byId(order[next]).focus();
    }
}
