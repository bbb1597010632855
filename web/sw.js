// Offline use: every file the app has fetched is kept in a cache named after
// the build, and served from there first. A new build brings a new cache and
// the old one goes.
'use strict';
const VERSION = '__VERSION__';
const CACHE = 'chalkboard-' + VERSION;
const SHELL = ['./', 'index.html', 'app.js', 'chalkboard.js', 'chalkboard.wasm', 'files.json',
  'manifest.webmanifest', 'icons/icon-256.png', 'icons/icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('chalkboard-') && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

async function fromCacheOrNetwork(request) {
  const cache = await caches.open(CACHE);
  const hit = await cache.match(request, { ignoreSearch: true });
  if (hit) return hit;
  const response = await fetch(request);
  if (response.ok && response.type === 'basic') cache.put(request, response.clone()).catch(() => {});
  return response;
}

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fromCacheOrNetwork(request));
});

// The page asks for files to be kept: those it fetched before this worker
// took over, or every file of the site for a grown-up's "offline" step.
self.addEventListener('message', event => {
  const { type, urls } = event.data || {};
  if (type !== 'keep' || !Array.isArray(urls)) return;
  const port = event.ports[0];
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    let kept = 0, failed = 0;
    const queue = urls.slice();
    const worker = async () => {
      while (queue.length) {
        const url = queue.shift();
        try {
          if (!(await cache.match(url))) {
            const response = await fetch(url);
            if (!response.ok) throw new Error(response.status);
            await cache.put(url, response);
          }
          kept += 1;
        } catch (e) {
          failed += 1;
        }
      }
    };
    await Promise.all([worker(), worker(), worker(), worker(), worker(), worker()]);
    if (port) port.postMessage({ kept, failed });
  })());
});
