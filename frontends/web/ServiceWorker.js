// The page's service worker: keeps every file of the page (listed when it was built) so that after the
// first visit the game starts with no network. A new build has a new version, whose files replace the
// old ones once they are all in; until then the old ones serve.
'use strict';
const kVersion = '@PAGE_VERSION@';
const kFiles = [@PAGE_FILES@];
const kCache = 'nightdesk-' + kVersion;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('nightdesk-') && name !== kCache)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// Kept files first; anything else from the network. The folder itself is the page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const page = request.mode === 'navigate' && new URL(request.url).pathname.endsWith('/');
  event.respondWith(caches.open(kCache)
                      .then((cache) => cache.match(page ? 'nightdesk.html' : request, { ignoreSearch: true }))
                      .then((kept) => kept || fetch(request)));
});
