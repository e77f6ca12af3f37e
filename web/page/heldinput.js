// @ts-check
// Input given while a move is shown: held, then handled in order once the move is over, as the
// desktop's pacer lets no click or key of the program through until the move returns; after the
// end of the program it is swallowed. Keys the program does not handle, the browser's own
// shortcuts among them, always reach the browser. A wheel turn is held but not cancelled (the
// browser takes it passively, so its Ctrl+wheel zoom stays the browser's).

const heldTypes = ['pointerdown', 'pointermove', 'pointerup', 'click', 'keydown', 'wheel'];
const swallowedTypes = ['mousedown', 'mouseup', 'keyup', 'keypress', 'dblclick', 'auxclick', 'contextmenu'];
const pointerFields = [
    'clientX', 'clientY', 'screenX', 'screenY', 'button', 'buttons', 'shiftKey', 'ctrlKey', 'altKey', 'metaKey',
    'pointerId', 'pointerType', 'isPrimary', 'pressure', 'detail'
];
const keyFields = ['key', 'code', 'shiftKey', 'ctrlKey', 'altKey', 'metaKey', 'repeat'];
const wheelFields = ['clientX', 'clientY', 'deltaX', 'deltaY', 'deltaMode', 'shiftKey', 'ctrlKey', 'altKey'];

/** @typedef {{ type: string, target: EventTarget, init: Record<string, unknown> }} HeldEvent */

/**
 * What the browser's event would be made again from.
 * @param {Event} event
 * @param {string[]} fields
 */
function copy(event, fields)
{
    /** @type {Record<string, unknown>} */
    const init = { bubbles: true, cancelable: true, composed: true };
    const source = /** @type {Record<string, unknown>} */ (/** @type {unknown} */ (event));
    for (const field of fields)
        init[field] = source[field];
    return init;
}

export class HeldInput {
    /**
     * @param {object} state
     * @param {() => boolean} state.holding a move is being shown
     * @param {() => boolean} state.ended the program has ended
     * @param {() => boolean} state.behindModal a modal window is open over the main window
     * @param {(direction: number) => void} state.moveFocus what Tab does in the main window
     * @param {(key: KeyboardEvent) => boolean} state.programKey whether the program handles the key
     */
    constructor({ holding, ended, behindModal, moveFocus, programKey })
    {
        this.holding = holding;
        this.ended = ended;
        this.behindModal = behindModal;
        this.moveFocus = moveFocus;
        this.programKey = programKey;
        /** @type {HeldEvent[]} */
        this.held = [];
        for (const type of [...heldTypes, ...swallowedTypes])
            window.addEventListener(type, (e) => this.gate(e), true);
    }

    /** @param {Event} event */
    gate(event)
    {
        const ended = this.ended();
        if (!ended && !this.holding())
            return;
        if (event instanceof KeyboardEvent && !this.programKey(event))
            return;
        if (event.type !== 'wheel')
            event.preventDefault();
        event.stopImmediatePropagation();
        if (ended || !heldTypes.includes(event.type) || !event.target)
            return;
        if (event instanceof PointerEvent && event.type === 'pointermove' && !event.buttons)
            return;
        const fields = event.type === 'keydown' ? keyFields : event.type === 'wheel' ? wheelFields : pointerFields;
        this.held.push({ type: event.type, target: event.target, init: copy(event, fields) });
    }

    // Handles what was held, in order, until a replayed input starts another move. All of it was
    // given to the main window: once a replayed input has opened a modal window over it, the
    // rest reaches nothing, as the desktop's main window takes no input behind a modal one.
    replay()
    {
        while (this.held.length && !this.holding() && !this.ended()) {
            const input = /** @type {HeldEvent} */ (this.held.shift());
            if (!this.behindModal())
                this.replayOne(input);
        }
        if (this.ended())
            this.forget();
    }

    forget() { this.held.length = 0; }

    /** @param {HeldEvent} input */
    replayOne({ type, target, init })
    {
        if (type === 'keydown') {
            // A key goes where the focus is now, after the input handled before it.
            const focused = document.activeElement || document.body;
            const key = /** @type {KeyboardEventInit} */ (init);
            if (!focused.dispatchEvent(new KeyboardEvent('keydown', key)))
                return;
            // What the browser itself would have done with the key.
            if (key.key === 'Tab')
                this.moveFocus(key.shiftKey ? -1 : 1);
            else if ((key.key === 'Enter' || key.key === ' ') && focused instanceof HTMLButtonElement)
                focused.click();
        } else if (type === 'wheel') {
            target.dispatchEvent(new WheelEvent('wheel', init));
        } else if (type === 'click') {
            target.dispatchEvent(new MouseEvent('click', init));
        } else {
            if (type === 'pointerdown' && target instanceof Element) {
                const focusable = target.closest('button, [tabindex]');
                if (focusable instanceof HTMLElement)
                    focusable.focus();
            }
            target.dispatchEvent(new PointerEvent(type, init));
        }
    }
}
