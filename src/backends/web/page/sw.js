// The page's offline copy (a service worker; the build writes BUILD and FILES in). Every file
// of one build is kept in a cache named after the build, each checked against its SHA-256 as
// it arrives, so a start with no network plays and a cache never holds two builds' files.
// A new build served is a new worker: it fetches its files into its own cache beside the old
// one while the old build plays on, and takes over at the next start (the page asks it to
// before it loads anything); the old cache goes then. Files not of the build pass through.
'use strict';
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = `manja-${BUILD}`;
const byName = new Map(FILES.map((f) => [f.name, f]));
// What a kept response keeps of the server's headers (the body is kept decoded).
const KEEP = ['content-type', 'cross-origin-opener-policy', 'cross-origin-embedder-policy',
  'cross-origin-resource-policy', 'x-content-type-options'];

async function sha256(bytes) {
  const sum = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(sum, (b) => b.toString(16).padStart(2, '0')).join('');
}

// This build's copy of a file from the network (revalidated, so what the page just
// downloaded comes from the browser's cache), or an error when another build's arrives.
async function fetchChecked(file) {
  const r = await fetch(file.name, { cache: 'no-cache' });
  if (!r.ok) throw new Error(`${file.name}: ${r.status} ${r.statusText}`);
  const body = await r.arrayBuffer();
  if ((await sha256(body)) !== file.sha256)
    throw new Error(`${file.name} on the server is not of build ${BUILD}`);
  const headers = new Headers();
  for (const k of KEEP) if (r.headers.has(k)) headers.set(k, r.headers.get(k));
  // The page reads which build it is of from its own response (performance timing).
  headers.set('Server-Timing', `manja-build;desc="${BUILD}"`);
  return new Response(body, { status: 200, headers });
}

self.addEventListener('install', (event) => {
  // All of the build or no install (it is tried again at the next start).
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.filter((f) => !f.lazy).map(async (f) => {
      if (!(await cache.match(f.name))) await cache.put(f.name, await fetchChecked(f));
    }));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('manja-') && name !== CACHE) await caches.delete(name);
  })());
});

// The page of the old build asks the new worker to take over before it loads anything.
self.addEventListener('message', (event) => {
  if (event.data === 'manja-take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '') name = 'index.html';
  // Which build this worker serves, for the page to compare with its own.
  if (name === 'manja-build') {
    event.respondWith(new Response(BUILD, { headers: { 'Content-Type': 'text/plain' } }));
    return;
  }
  const file = byName.get(name);
  if (!file) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(name);
    if (kept) return kept;
    // Not kept yet (a file fetched when needed, or a cleared cache): this build's copy only.
    const fresh = await fetchChecked(file);
    await cache.put(name, fresh.clone());
    return fresh;
  })().catch((e) => new Response(`${e.message || e}\n`, {
    status: 503, headers: { 'Content-Type': 'text/plain; charset=utf-8' } })));
});
