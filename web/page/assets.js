// @ts-check
// The pictures and the five documents the build embedded in the page (name -> base64): the
// one value the bundle defines before the page's code runs.

/** @returns {Record<string, string>} */
function assets()
{
    return /** @type {{ SANSU_ASSETS?: Record<string, string> }} */ (globalThis).SANSU_ASSETS || {};
}

/**
 * An embedded file's bytes as base64, or undefined when the build embedded no such file.
 * @param {string} name
 * @returns {string | undefined}
 */
export function asset(name)
{
    return assets()[name];
}

/**
 * An embedded file's bytes, or undefined when the build embedded no such file.
 * @param {string} name
 * @returns {Uint8Array | undefined}
 */
export function assetBytes(name)
{
    const base64 = asset(name);
    return base64 === undefined ? undefined : Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
}

/**
 * An embedded picture as a data: URL.
 * @param {string} name
 */
export function picture(name)
{
    return `data:image/png;base64,${asset(name) || ''}`;
}
