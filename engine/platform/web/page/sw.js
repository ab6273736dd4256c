// The page's service worker: every file of one build in a cache of its own, so the game starts
// with the network cut once it has been opened. A new build comes with a new worker (this file
// carries the build's digest); it caches the new files whole in the background and takes over,
// and the next start plays the new build. Files of a build are never mixed with another's.
const BUILD = '@BUILD@';
const CACHE = 'hatchvale-' + BUILD;
const FILES = ['./', 'hatchvale.js', 'hatchvale.wasm', 'hatchvale.data', 'hatchvale.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE)
    .then(cache => cache.addAll(FILES.map(file => new Request(file, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key.startsWith('hatchvale-') && key !== CACHE).map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's switches (?bot, ?seed=7) do not make another page.
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(request, { ignoreSearch: true }))
    .then(hit => hit || fetch(request)));
});
