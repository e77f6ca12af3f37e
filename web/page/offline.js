// @ts-check
// Served over HTTP(S), the page is an installable web app that also starts offline: its manifest
// and service worker lie beside it. Opened from a file, it asks for nothing at all.

export function offerOffline()
{
    if (location.protocol !== 'http:' && location.protocol !== 'https:')
        return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('sw.js').catch(() => {});
}
