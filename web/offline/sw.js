// The page's service worker, when the page is served over HTTP(S): it keeps the page, its
// manifest and its icons, so the program starts again with the network gone. The build puts
// its own hash into the cache's name, so a new build replaces the old one.
'use strict';

const cacheName = 'sansu-zukai-@VERSION@';
const files = ['sansu-zukai.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

// What is kept is answered from the cache; anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(cacheName)
                          .then((cache) => cache.match(event.request, { ignoreSearch: true }))
                          .then((kept) => kept || fetch(event.request)));
});
