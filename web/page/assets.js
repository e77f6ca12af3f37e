// @ts-check
// The pictures and every language's documents the build embedded in the page (name -> base64,
// a document gzipped as name.gz): the one value the bundle defines before the page's code runs.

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
 * @returns {Uint8Array<ArrayBuffer> | undefined}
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

/**
 * An embedded document's bytes, inflated, or undefined when the build embedded no such document.
 * @param {string} name
 * @returns {Promise<Uint8Array | undefined>}
 */
export async function documentBytes(name)
{
    const packed = assetBytes(`${name}.gz`);
    if (packed === undefined)
        return undefined;
    const inflated = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(inflated).arrayBuffer());
}
