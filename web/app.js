// The page around the app: the first tap (which lets the browser play sound),
// asset files fetched as the app asks for them (a scene's files before the
// switch into it), the child's data kept in IndexedDB, and the service worker.
'use strict';

const STAGE_W = 480, STAGE_H = 320;
const ASSET_ROOT = '/assets/';
const DOCS = '/documents';
const DB_FILE = 'appInfo.db3';
// A scene whose files take longer than this is entered anyway; what is still
// missing is then fetched when the app opens it, or is missing.
const SCENE_WAIT_LIMIT_MS = 10000;
const FETCHES_AT_ONCE = 8;

const canvas = document.getElementById('canvas');
const startScreen = document.getElementById('start');
let files = null;          // asset path -> size, and each scene's files
const failed = new Set();   // asset files that could not be fetched
const sceneState = new Map(); // scene id -> 'loading' | 'ready'
let store = null;          // the open IndexedDB database, or null
let storedBytes = null;    // the child's file as last kept
let runtimeReady = false, started = false, tapped = false;
const stats = { bytes: 0, files: 0, syncFiles: 0, sceneWaits: {}, frameWork: {}, fetched: [] };
window.cbStats = stats;

function log(line) { console.log('chalkboard: ' + line); }

// The picture variant the app picks for this canvas (pixels per stage unit).
function pictureScale() {
  const ratio = window.devicePixelRatio || 1;
  const ppu = Math.max(window.innerWidth * ratio / STAGE_W, window.innerHeight * ratio / STAGE_H);
  return ppu >= 4 ? 4 : ppu >= 1.5 ? 2 : 1;
}
function variant(path, scale) {
  if (scale === 1) return path;
  const dot = path.lastIndexOf('.'), slash = path.lastIndexOf('/');
  return dot > slash ? path.slice(0, dot) + '@' + scale + 'x' + path.slice(dot) : path + '@' + scale + 'x';
}
// The one file of a picture this device shows (smaller ones where a larger is not made).
function chosenFile(path) {
  if (!/\.(png|jpg)$/.test(path)) return path;
  for (const s of [4, 2, 1]) {
    if (s > pictureScale()) continue;
    const f = variant(path, s);
    if (files.files[f] !== undefined) return f;
  }
  return path;
}

function ensureDir(path) {
  const parts = path.split('/').filter(Boolean);
  let dir = '';
  for (const p of parts.slice(0, -1)) {
    dir += '/' + p;
    try { Module.FS.mkdir(dir); } catch (e) { /* already there */ }
  }
}
// Files that arrive before the app's file system exists wait here.
const early = new Map();
function have(rel) {
  if (early.has(rel)) return true;
  if (!runtimeReady) return false;
  try { Module.FS.stat(ASSET_ROOT + rel); return true; } catch (e) { return false; }
}
function write(rel, bytes) {
  ensureDir(ASSET_ROOT + rel);
  Module.FS.writeFile(ASSET_ROOT + rel, bytes);
}
const fetchedUrls = ['assets/images/splash.jpg'];
function put(rel, bytes) {
  fetchedUrls.push('assets/' + rel);
  stats.fetched.push(rel);
  if (runtimeReady) write(rel, bytes);
  else early.set(rel, bytes);
  stats.bytes += bytes.length;
  stats.files += 1;
}

// Files fetched ahead, before the app needs them.
async function fetchAhead(rels) {
  const todo = rels.filter(r => files.files[r] !== undefined && !have(r) && !failed.has(r));
  // A few at a time: a browser refuses thousands of requests at once.
  const one = async rel => {
    try {
      const response = await fetch('assets/' + rel);
      if (!response.ok) throw new Error('HTTP ' + response.status);
      const bytes = new Uint8Array(await response.arrayBuffer());
      if (!have(rel)) put(rel, bytes);
    } catch (e) {
      failed.add(rel);
      log('cannot fetch ' + rel + ' (' + e.message + ')');
    }
  };
  const worker = async () => {
    while (todo.length) await one(todo.shift());
  };
  await Promise.all(Array.from({ length: Math.min(FETCHES_AT_ONCE, todo.length) }, worker));
}
function sceneFiles(id) {
  const list = (files.scenes[id] || []).map(chosenFile);
  return [...new Set(list)];
}

// The app asks for a file it is about to open that has not arrived: fetched
// there and then (the app waits). Only files the site has are asked for.
function fetchNow(path) {
  if (!files || !path.startsWith(ASSET_ROOT)) return;
  const rel = path.slice(ASSET_ROOT.length);
  if (files.files[rel] === undefined || failed.has(rel) || have(rel)) return;
  const xhr = new XMLHttpRequest();
  try {
    xhr.open('GET', 'assets/' + rel, false);
    xhr.overrideMimeType('text/plain; charset=x-user-defined');
    xhr.send();
  } catch (e) {
    failed.add(rel);
    log('cannot fetch ' + rel + ' (' + e.message + ')');
    return;
  }
  if (xhr.status !== 200) {
    failed.add(rel);
    log('cannot fetch ' + rel + ' (HTTP ' + xhr.status + ')');
    return;
  }
  const text = xhr.responseText;
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
  put(rel, bytes);
  stats.syncFiles += 1;
}

// A switch into a scene waits here until its files are in (or failed).
function sceneReady(id) {
  if (!files) return 1;
  const state = sceneState.get(id);
  if (state === 'ready') return 1;
  if (state === 'loading') return 0;
  const list = sceneFiles(id);
  if (list.every(r => have(r) || failed.has(r) || files.files[r] === undefined)) {
    sceneState.set(id, 'ready');
    return 1;
  }
  sceneState.set(id, 'loading');
  const began = performance.now();
  let limit;
  const done = () => {
    clearTimeout(limit);
    if (sceneState.get(id) !== 'loading') return;
    sceneState.set(id, 'ready');
    stats.sceneWaits[id] = performance.now() - began;
  };
  limit = setTimeout(() => {
    log('the files of ' + id + ' are slow to arrive; going on without waiting');
    done();
  }, SCENE_WAIT_LIMIT_MS);
  fetchAhead(list).then(done, done);
  return 0;
}

// Once the splash plays, the files many scenes open (the fonts, the shared
// buttons) are fetched in the background, so no later switch waits on them.
const SHARED_FILES_DELAY_MS = 1500;
const SHARED_BY_SCENES = 5;
function fetchShared() {
  const count = new Map();
  for (const list of Object.values(files.scenes))
    for (const f of new Set(list.map(chosenFile))) count.set(f, (count.get(f) || 0) + 1);
  fetchAhead([...count].filter(([, n]) => n >= SHARED_BY_SCENES).map(([f]) => f));
}

// The child's file: read from IndexedDB before the app starts, handed back
// after every statement that wrote to it.
function openStore() {
  return new Promise(resolve => {
    let request;
    try {
      request = indexedDB.open('chalkboard', 1);
    } catch (e) {
      log('no browser storage (' + e.message + '); nothing is kept after this visit');
      resolve(null);
      return;
    }
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => {
      log('no browser storage (' + (request.error && request.error.message) + '); nothing is kept after this visit');
      resolve(null);
    };
  });
}
function readStored(db) {
  return new Promise(resolve => {
    if (!db) return resolve(null);
    const get = db.transaction('files', 'readonly').objectStore('files').get(DB_FILE);
    get.onsuccess = () => resolve(get.result instanceof Uint8Array ? get.result : null);
    get.onerror = () => resolve(null);
  });
}
function documentWritten(path) {
  if (!store || !path.endsWith('/' + DB_FILE)) return;
  let bytes;
  try { bytes = Module.FS.readFile(path); } catch (e) { return; }
  // The transaction is made and the file handed to it before the app goes on;
  // the browser writes it out in order with every earlier one.
  const tx = store.transaction('files', 'readwrite', { durability: 'strict' });
  tx.objectStore('files').put(bytes, DB_FILE);
  tx.oncomplete = () => { storedBytes = bytes; window.cbStoreWrites = (window.cbStoreWrites || 0) + 1; };
  tx.onerror = () => log('cannot keep the child\'s data (' + (tx.error && tx.error.message) + ')');
}

let wakeLock = null;

// The module (chalkboard.js) calls into these.
var Module = {
  canvas,
  noInitialRun: true,
  print: text => console.log(text),
  printErr: text => console.warn(text),
  cbFetchSync: fetchNow,
  cbSceneReady: sceneReady,
  cbDocumentWritten: documentWritten,
  cbFirstFrame: () => {
    window.cbFirstFrameAt = performance.now();
    startScreen.remove();
    setTimeout(fetchShared, SHARED_FILES_DELAY_MS);
  },
  // The app's own work per frame (update and draw calls), by scene, for measuring.
  cbFrameWork: ms => {
    const f = stats.frameWork[window.cbScene] || (stats.frameWork[window.cbScene] = []);
    if (f.length < 2000) f.push(ms);
  },
  // The grown-ups' child lock: full screen and a screen wake lock where the
  // browser allows (both need the tap that turned it on, a moment before).
  cbChildLock: on => {
    if (on) {
      if (canvas.requestFullscreen && !document.fullscreenElement) canvas.requestFullscreen().catch(() => {});
      if (navigator.wakeLock) navigator.wakeLock.request('screen').then(l => { wakeLock = l; }).catch(() => {});
    } else {
      if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(() => {});
      if (wakeLock) wakeLock.release().catch(() => {});
      wakeLock = null;
    }
  },
  cbSceneShown: id => {
    window.cbScene = id;
    window.cbScenes = (window.cbScenes || []).concat([[id, performance.now()]]);
  },
  onRuntimeInitialized: () => {
    runtimeReady = true;
    for (const [rel, bytes] of early) write(rel, bytes);
    early.clear();
    maybeStart();
  },
};

let preparing = null;
async function prepare() {
  const response = await fetch('files.json');
  files = await response.json();
  const scale = pictureScale();
  startScreen.style.backgroundImage = 'url("assets/' + chosenFile('images/splash.jpg') + '")';
  startScreen.querySelector('.play').src = 'assets/' + chosenFile('images/generic/play.png');
  // "?preload=all" fetches every asset file of every density first, as the
  // build did before files were fetched by scene (kept for measuring).
  const ahead = new URLSearchParams(location.search).get('preload') === 'all'
    ? fetchAhead(Object.keys(files.files)) : fetchAhead([...new Set(files.start.map(chosenFile))]);
  store = await openStore();
  storedBytes = await readStored(store);
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  await ahead;
  log('pictures at @' + scale + 'x');
}

function maybeStart() {
  if (started || !tapped || !runtimeReady || !preparing) return;
  preparing.then(() => {
    if (started) return;
    started = true;
    try { Module.FS.mkdir(DOCS); } catch (e) { /* already there */ }
    if (storedBytes) Module.FS.writeFile(DOCS + '/' + DB_FILE, storedBytes);
    for (const id of Object.keys(files.scenes)) if (sceneFiles(id).every(have)) sceneState.set(id, 'ready');
    Module.callMain(['--assets', ASSET_ROOT.slice(0, -1), '--documents', DOCS,
      '--size', window.innerWidth + 'x' + window.innerHeight]);
  });
}

// Browsers play sound only from a user's gesture: the audio context is made
// and started by the tap, and the app's audio uses it.
function onTap(event) {
  event.preventDefault();
  if (tapped) return;
  tapped = true;
  startScreen.classList.add('waiting');
  const Context = window.AudioContext || window.webkitAudioContext;
  if (Context) {
    const context = new Context();
    context.resume().catch(() => {});
    Module.SDL2 = { audioContext: context };
  }
  maybeStart();
}
startScreen.addEventListener('pointerup', onTap);
startScreen.addEventListener('touchend', onTap, { passive: false });

// Sound stops while the page is hidden and comes back with it.
document.addEventListener('visibilitychange', () => {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) return;
  if (document.hidden) context.suspend().catch(() => {});
  else context.resume().catch(() => {});
});

// A page that behaves like an app: no menus, selection, zoom or scrolling.
for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'])
  document.addEventListener(type, e => e.preventDefault(), { passive: false });
document.addEventListener('touchmove', e => e.preventDefault(), { passive: false });

// A lost GPU context (a tablet putting the page away) comes back as a fresh
// page; the child's data is kept, so nothing is lost.
canvas.addEventListener('webglcontextlost', e => { e.preventDefault(); log('the GPU context was lost'); }, false);
canvas.addEventListener('webglcontextrestored', () => location.reload(), false);

// Files fetched before the worker took over are handed to it to keep; later
// ones pass through it.
function keepFetched() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.ready.then(registration => {
    const urls = fetchedUrls.splice(0);
    if (registration.active && urls.length) registration.active.postMessage({ type: 'keep', urls });
  });
}
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(e => log('no offline use (' + e.message + ')'));
  navigator.serviceWorker.ready.then(() => { if (!navigator.serviceWorker.controller) setTimeout(keepFetched, 0); });
  navigator.serviceWorker.addEventListener('controllerchange', keepFetched);
}

// For a grown-up: every file of the site, fetched once for use offline.
window.cbFetchEverything = async function () {
  await preparing;
  const registration = await navigator.serviceWorker.ready;
  const scale = pictureScale();
  const all = Object.keys(files.files).filter(f => {
    const m = f.match(/@(\d)x\.(png|jpg)$/);
    if (m) return Number(m[1]) === scale;
    if (!/\.(png|jpg)$/.test(f) || scale === 1) return true;
    return files.files[variant(f, scale)] === undefined;
  }).map(f => 'assets/' + f);
  return new Promise(resolve => {
    const channel = new MessageChannel();
    channel.port1.onmessage = e => resolve(e.data);
    registration.active.postMessage({ type: 'keep', urls: all }, [channel.port2]);
  });
};

// The grown-up's button on the first screen.
const offlineButton = document.getElementById('offline');
if (offlineButton) {
  const stop = e => e.stopPropagation();
  offlineButton.addEventListener('pointerup', stop);
  offlineButton.addEventListener('touchend', stop);
  offlineButton.addEventListener('click', async e => {
    e.stopPropagation();
    offlineButton.disabled = true;
    offlineButton.textContent = 'Saving for offline use…';
    const result = await window.cbFetchEverything().catch(() => null);
    offlineButton.textContent = result && !result.failed ? 'Saved for offline use' : 'Could not save everything';
  });
}

preparing = prepare().catch(e => log('cannot start (' + e.message + ')'));
preparing.then(maybeStart);
