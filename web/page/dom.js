// @ts-check
// Finding the page's own elements, which are there by construction.

/**
 * The element with this id; its absence is a fault of the page.
 * @param {string} id
 * @returns {HTMLElement}
 */
export function byId(id)
{
    const element = document.getElementById(id);
    if (!element)
        throw new Error(`#${id} is missing`);
    return element;
}
