// @ts-check
// A horizontal scroll bar as the desktop has it, with the design's range and steps: an arrow at
// each end takes a small step (held, it repeats), the track a large step towards the pointer, a
// dragged thumb sets the value once, where it is dropped. Right and Up raise the value.

/** @param {string} className */
function part(className)
{
    const div = document.createElement('div');
    div.className = className;
    return div;
}

export class ScrollBar {
    /**
     * @param {HTMLElement} element
     * @param {number[]} range minimum, maximum, small step, large step
     * @param {import('./layout.js').Layout} layout for the pointer's positions in design pixels
     * @param {(value: number) => void} changed
     * @param {{ valueText: (value: number) => string, description: string }} spoken what a value
     *     means, and what the bar sets, for assistive technology
     */
    constructor(element, [minimum, maximum, smallStep, largeStep], layout, changed, spoken)
    {
        this.element = element;
        this.layout = layout;
        this.minimum = minimum;
        this.maximum = maximum;
        this.smallStep = smallStep;
        this.largeStep = largeStep;
        this.value = minimum;
        this.changed = changed;
        this.valueText = spoken.valueText;
        element.setAttribute('role', 'slider');
        const description = document.createElement('span');
        description.id = `${element.id}-description`;
        description.hidden = true;
        description.textContent = spoken.description;
        element.after(description);
        element.setAttribute('aria-describedby', description.id);
        element.setAttribute('aria-orientation', 'horizontal');
        element.setAttribute('aria-valuemin', String(minimum));
        element.setAttribute('aria-valuemax', String(maximum));
        element.tabIndex = 0;
        this.left = part('arrow left');
        this.track = part('track');
        this.thumb = part('thumb');
        this.right = part('arrow right');
        this.track.append(this.thumb);
        element.append(this.left, this.track, this.right);
        this.showValue();
        this.left.addEventListener('pointerdown', (e) => this.press(e, this.left, -smallStep));
        this.right.addEventListener('pointerdown', (e) => this.press(e, this.right, smallStep));
        this.track.addEventListener('pointerdown', (e) => {
            if (e.target === this.track)
                this.press(e, null, layout.designPixels(e.offsetX) < this.thumb.offsetLeft ? -largeStep : largeStep);
        });
        this.thumb.addEventListener('pointerdown', (e) => this.drag(e));
        element.addEventListener('keydown', (e) => this.key(e));
        element.addEventListener('wheel', (e) => {
            e.preventDefault();
            this.step(e.deltaY > 0 || e.deltaX > 0 ? smallStep : -smallStep);
        });
    }

    /**
     * Sets the value as the program does; a change is handled like any other.
     * @param {number} value
     */
    setValue(value)
    {
        value = Math.min(this.maximum, Math.max(this.minimum, Math.round(value)));
        if (value === this.value)
            return;
        this.value = value;
        this.showValue();
        this.changed(value);
    }

    /** @param {number} by */
    step(by) { this.setValue(this.value + by); }

    // The value for assistive technology and as the thumb's place.
    showValue()
    {
        this.element.setAttribute('aria-valuenow', String(this.value));
        this.element.setAttribute('aria-valuetext', this.valueText(this.value));
        const room = this.track.clientWidth - this.thumb.offsetWidth;
        const at = room > 0 ? (this.value - this.minimum) / (this.maximum - this.minimum) * room : 0;
        this.thumb.style.left = `${at}px`;
    }

    /** @param {KeyboardEvent} e */
    key(e)
    {
        const small = this.smallStep, large = this.largeStep;
        /** @type {Record<string, number>} */
        const steps = {
            ArrowLeft: -small,
            ArrowDown: -small,
            PageUp: -large,
            ArrowRight: small,
            ArrowUp: small,
            PageDown: large
        };
        if (e.altKey || e.ctrlKey || e.metaKey)
            return;
        if (e.key in steps)
            this.step(steps[e.key]);
        else if (e.key === 'Home')
            this.setValue(this.minimum);
        else if (e.key === 'End')
            this.setValue(this.maximum);
        else
            return;
        e.preventDefault();
    }

    /**
     * An arrow or the track: one step at once, then repeated while held.
     * @param {PointerEvent} e
     * @param {HTMLElement | null} arrow
     * @param {number} by
     */
    press(e, arrow, by)
    {
        if (e.button !== 0)
            return;
        e.preventDefault();
        this.element.focus();
        if (arrow)
            arrow.classList.add('pressed');
        this.step(by);
        /** @type {ReturnType<typeof setTimeout>} */
        let timer;
        const repeat = () => {
            this.step(by);
            timer = setTimeout(repeat, 50);
        };
        timer = setTimeout(repeat, 500);
        const release = () => {
            clearTimeout(timer);
            if (arrow)
                arrow.classList.remove('pressed');
            window.removeEventListener('pointerup', release);
            window.removeEventListener('pointercancel', release);
        };
        window.addEventListener('pointerup', release);
        window.addEventListener('pointercancel', release);
    }

    /** @param {PointerEvent} e */
    drag(e)
    {
        if (e.button !== 0)
            return;
        e.preventDefault();
        this.element.focus();
        // In design pixels: where the thumb was, moved by the pointer's travel.
        const grabbedLeft = this.thumb.offsetLeft, grabbedX = e.clientX;
        const room = () => this.track.clientWidth - this.thumb.offsetWidth;
        const offset = (/** @type {number} */ clientX) => Math.min(
            room(), Math.max(0, grabbedLeft + this.layout.designPixels(clientX - grabbedX)));
        const move = (/** @type {PointerEvent} */ m) => { this.thumb.style.left = `${offset(m.clientX)}px`; };
        const drop = (/** @type {PointerEvent} */ u) => {
            window.removeEventListener('pointermove', move);
            window.removeEventListener('pointerup', drop);
            const r = room();
            const value = r > 0 ? this.minimum + offset(u.clientX) / r * (this.maximum - this.minimum) : this.value;
            this.setValue(value);
            this.showValue();
        };
        window.addEventListener('pointermove', move);
        window.addEventListener('pointerup', drop);
    }
}
