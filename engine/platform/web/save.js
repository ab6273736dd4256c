// Runs inside the module before the game starts (linked with --pre-js): the save that survives
// reloads and killed tabs, in the browser's IndexedDB.
//
// The store is an ordinary SQLite file in /save, a folder of the page's memory. IndexedDB holds
// a copy of that file and its log ("snapshot", both in one record, so a copy that fails part-way
// never leaves a file beside another file's log) and a journal: every frame that changed the save
// puts its rows there in a transaction of its own (WebSave.h). A start writes the copy back into
// /save and the game replays the journal over it, so a tab killed without warning loses at most
// the frames whose transactions had not landed, and the game keeps that to two (WebSave::MayStep).
// A new copy replaces the old one and drops the journal it covers, in one transaction.
//
// One tab plays on the save at a time: a second one waits (a Web Lock, released when the first
// tab closes or dies) and says so.
Module.hvSave = (function () {
  var NAME = 'hatchvale', FILE = '/save/preferences.sqlite', LOCK = 'hatchvale-save';
  // A transaction that has not landed after this long no longer holds the game back; the
  // browser is failing, and the failure is reported when it comes.
  var STALLED_MS = 2000;
  var save = {
    db: null,
    seq: 0,                // the last journal entry handed to IndexedDB
    restore: [],           // the journal read at start, in order, for the game to replay
    restoredFrame: null,   // the frame of the last change that came back at start
    snapshots: 0,          // copies that landed in this page's life
    entries: 0,            // journal entries that landed
    recent: [],            // the frames of the last few journal entries, newest last
    gap: false,            // a journal entry failed: only a whole copy can save again
    failing: false,
    keeping: true,         // false: the save could not be read at start, so none is written
    failNextSnapshot: false,  // for the browser test: the next copy is aborted part-way
    lastSnapshot: '',      // 'saved', 'aborted' or the failure
  };
  var inFlight = [];       // start times of journal transactions not yet landed
  var copying = false;

  function warn(text) { console.warn('hatchvale: ' + text); }
  function why(error) { return error ? (error.name || 'Error') + (error.message ? ': ' + error.message : '') : 'no reason given'; }
  // Said once when saving stops working and once when it works again, however often it is tried.
  function failed(error) {
    if (save.failing) return;
    save.failing = true;
    warn('the game cannot be saved in this browser (' + why(error) + '); play goes on and is saved again as soon as the browser allows');
  }
  function landed() {
    if (!save.failing || save.gap) return;
    save.failing = false;
    warn('the game is being saved in this browser again');
  }
  function bytes(value) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    return null;
  }
  function stamp() { return new Date().toISOString().replace(/[:.]/g, '-'); }

  save.blocking = function () {
    var now = performance.now();
    while (inFlight.length && now - inFlight[0] > STALLED_MS) inFlight.shift();
    return inFlight.length;
  };

  // One frame's rows (a copy the page owns), in a transaction of their own.
  save.journal = function (rows, frame) {
    save.seq++;
    save.recent.push(frame);
    if (save.recent.length > 4) save.recent.shift();
    if (!save.db || save.gap || !save.keeping) return;
    var tx;
    try {
      tx = save.db.transaction('journal', 'readwrite', { durability: 'relaxed' });
      tx.objectStore('journal').put({ rows: rows, frame: frame }, save.seq);
    } catch (e) { save.gap = true; failed(e); return; }
    var started = performance.now();
    inFlight.push(started);
    function done() { var i = inFlight.indexOf(started); if (i >= 0) inFlight.splice(i, 1); }
    tx.oncomplete = function () { done(); save.entries++; landed(); };
    tx.onabort = function () { done(); save.gap = true; failed(tx.error); };
    if (tx.commit) tx.commit();
  };

  // Copies the store file and its log, and drops the journal up to now, in one transaction. The
  // game calls it only between frames with every batch in the file.
  save.snapshot = function (frame) {
    if (!save.db || copying || !save.keeping) return;
    var seq = save.seq, record = { db: null, wal: new Uint8Array(0), seq: seq, frame: frame };
    var aside = [];
    try {
      record.db = FS.readFile(FILE);
      if (FS.analyzePath(FILE + '-wal').exists) record.wal = FS.readFile(FILE + '-wal');
      // A store the game could not read was moved aside in /save; it is kept aside here too.
      FS.readdir('/save').forEach(function (name) {
        if (name.indexOf('.corrupt-') > 0 && !/-(wal|shm)$/.test(name)) aside.push(name);
      });
    } catch (e) { failed(e); return; }
    var tx;
    try {
      tx = save.db.transaction(['save', 'journal'], 'readwrite', { durability: 'relaxed' });
      var store = tx.objectStore('save');
      store.put(record, 'snapshot');
      aside.forEach(function (name) {
        store.put(FS.readFile('/save/' + name), 'damaged-' + name);
        FS.unlink('/save/' + name);
      });
      var abort = save.failNextSnapshot;
      save.failNextSnapshot = false;
      if (!abort) tx.objectStore('journal').delete(IDBKeyRange.upperBound(seq));
    } catch (e) { failed(e); return; }
    copying = true;
    // The journal goes on behind the copy at once; should the copy fail, what follows it is
    // after a gap, which a start never replays past.
    var healing = save.gap;
    save.gap = false;
    tx.oncomplete = function () {
      copying = false;
      save.snapshots++;
      save.lastSnapshot = 'saved';
      landed();
    };
    tx.onabort = function () {
      copying = false;
      if (healing) save.gap = true;
      save.lastSnapshot = tx.error ? why(tx.error) : 'aborted';
      failed(tx.error || new Error('the copy was stopped part-way'));
    };
    if (abort) tx.abort();
    else if (tx.commit) tx.commit();
  };

  // "Save to a file": the copy the game made at `path`, downloaded (as `name` of `type`, another
  // file the game wrote for the player, such as a recording).
  save.download = function (path, name, type) {
    var url = URL.createObjectURL(new Blob([FS.readFile(path)], { type: type || 'application/vnd.sqlite3' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name || 'hatchvale-save.sqlite';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  };
  // "Open a save file": the player picks one; save.open() takes it from there.
  save.pick = function () {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.sqlite,application/vnd.sqlite3,application/x-sqlite3,application/octet-stream';
    input.onchange = function () {
      if (input.files && input.files[0]) input.files[0].arrayBuffer().then(function (b) { save.open(new Uint8Array(b)); });
    };
    input.click();
  };
  // A chosen file, checked by the game as the desktop checks a store; one that passes replaces
  // the copy in IndexedDB, the journal goes, and the page starts again on it.
  save.open = function (file) {
    try { FS.mkdirTree('/transfer/in'); } catch (e) {}
    ['', '-wal', '-shm', '.lock'].forEach(function (s) { try { FS.unlink('/transfer/in/preferences.sqlite' + s); } catch (e) {} });
    FS.writeFile('/transfer/in/preferences.sqlite', file);
    if (!Module._hatchvale_check_save_file()) return false;
    if (!save.db) { save.say('This browser keeps no save, so the file cannot be opened here.'); return false; }
    save.keeping = false;  // nothing of the game in play may land on top of the file
    var tx = save.db.transaction(['save', 'journal'], 'readwrite');
    tx.objectStore('save').put({ db: file, wal: new Uint8Array(0), seq: save.seq, frame: 0 }, 'snapshot');
    tx.objectStore('journal').clear();
    tx.oncomplete = function () { location.reload(); };
    tx.onabort = function () {
      save.keeping = true;
      save.say('The save file could not be stored in this browser (' + why(tx.error) + '); your game is kept as it was.');
    };
    return true;
  };
  // One line for the player, on the page for a few seconds, and in the console.
  save.say = function (text) {
    warn(text);
    var note = document.createElement('div');
    note.textContent = text;
    note.style.cssText = 'position:fixed;left:8%;right:8%;bottom:12%;padding:12px 16px;border-radius:12px;' +
      'background:rgba(20,28,36,0.92);color:#f4f7f9;font:600 16px/1.35 system-ui,sans-serif;text-align:center;pointer-events:none';
    document.body.appendChild(note);
    setTimeout(function () { note.remove(); }, 6000);
  };

  function open(done) {
    var request;
    try { request = indexedDB.open(NAME, 1); } catch (e) { done(null, e); return; }
    request.onupgradeneeded = function () {
      request.result.createObjectStore('save');
      request.result.createObjectStore('journal');
    };
    request.onsuccess = function () { done(request.result, null); };
    request.onerror = function () { done(null, request.error); };
    request.onblocked = function () { done(null, new Error('the storage is held by an older page of this game')); };
  }

  // What a start reads: the copy and the journal since. A damaged copy is moved aside under
  // another name; a damaged or missing journal entry ends the replay there.
  function read(db, done) {
    var tx = db.transaction(['save', 'journal'], 'readonly');
    var snapshot, keys, values;
    tx.objectStore('save').get('snapshot').onsuccess = function (e) { snapshot = e.target.result; };
    tx.objectStore('journal').getAllKeys().onsuccess = function (e) { keys = e.target.result; };
    tx.objectStore('journal').getAll().onsuccess = function (e) { values = e.target.result; };
    tx.onabort = tx.onerror = function () { done(tx.error); };
    tx.oncomplete = function () {
      var base = 0, notes = [], copied = false;
      if (snapshot !== undefined) {
        var file = snapshot && bytes(snapshot.db), wal = snapshot && (snapshot.wal === undefined ? new Uint8Array(0) : bytes(snapshot.wal));
        if (file && wal && Number.isInteger(snapshot.seq) && snapshot.seq >= 0) {
          FS.writeFile(FILE, file);
          if (wal.length) FS.writeFile(FILE + '-wal', wal);
          base = snapshot.seq;
          copied = true;
          save.restoredFrame = typeof snapshot.frame === 'number' ? snapshot.frame : null;
        } else {
          var what = !snapshot || typeof snapshot !== 'object' ? 'it is not a record'
                   : !file ? (snapshot.db === undefined && snapshot.mode !== undefined ? 'it is shaped like a folder' : 'it holds no store file')
                   : !wal ? 'its log is not a file' : 'it has no sequence number';
          var name = 'damaged-' + stamp();
          var fix = db.transaction('save', 'readwrite');
          fix.objectStore('save').put(snapshot, name);
          fix.objectStore('save').delete('snapshot');
          notes.push('the copy of the save in this browser was damaged (' + what + '); it was set aside as "' + name + '"');
        }
      }
      var next = base + 1, dropped = 0, reason = '';
      for (var i = 0; i < keys.length; ++i) {
        if (keys[i] < next) continue;
        var rows = values[i] && bytes(values[i].rows);
        if (reason || keys[i] !== next || !rows) {
          if (!reason) reason = keys[i] !== next ? 'change ' + next + ' is missing' : 'change ' + keys[i] + ' is not a list of rows';
          ++dropped;
          continue;
        }
        save.restore.push(rows);
        if (typeof values[i].frame === 'number') save.restoredFrame = values[i].frame;
        ++next;
      }
      save.seq = Math.max(next - 1, keys.length ? keys[keys.length - 1] : 0);
      if (dropped) notes.push(reason + ', so the ' + dropped + ' changes from there on were left out');
      if (notes.length) {
        var kept = copied || save.restore.length;
        warn(notes.join('; ') + (kept ? '; the save came back as it was before that' : '; the game starts fresh'));
      }
      if (snapshot === undefined && !keys.length) legacy(done); else done(null);
    };
  }

  // Saves from before the journal: the folder copied whole by Emscripten's IDBFS, one record per
  // file under its path. Read once into /save (the first copy then moves them here); an entry
  // shaped like a folder at the store's path is passed over, as a damaged store is set aside.
  function legacy(done) {
    if (!indexedDB.databases) { done(null); return; }
    indexedDB.databases().then(function (list) {
      if (!list.some(function (d) { return d.name === '/save'; })) { done(null); return; }
      var request = indexedDB.open('/save');
      request.onerror = function () { done(null); };
      request.onsuccess = function () {
        var old = request.result;
        if (!old.objectStoreNames.contains('FILE_DATA')) { old.close(); done(null); return; }
        var tx = old.transaction('FILE_DATA', 'readonly'), found = {};
        [FILE, FILE + '-wal'].forEach(function (path) {
          tx.objectStore('FILE_DATA').get(path).onsuccess = function (e) { found[path] = e.target.result; };
        });
        tx.oncomplete = function () {
          old.close();
          var file = found[FILE] && bytes(found[FILE].contents), wal = found[FILE + '-wal'] && bytes(found[FILE + '-wal'].contents);
          if (found[FILE] && !file) warn('the older save in this browser has a folder, not a file, at ' + FILE + '; it was passed over and the game starts fresh');
          if (file) {
            FS.writeFile(FILE, file);
            if (wal && wal.length) FS.writeFile(FILE + '-wal', wal);
          }
          done(null);
        };
        tx.onabort = function () { old.close(); done(null); };
      };
    }, function () { done(null); });
  }

  // Runs before main(): waits for the tab's turn at the save, then fills /save.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/save');
    addRunDependency('hatchvale-save');
    function load() {
      if (typeof indexedDB === 'undefined') {
        save.keeping = false;
        warn('this browser keeps no storage for the page; the game plays without a save');
        removeRunDependency('hatchvale-save');
        return;
      }
      open(function (db, error) {
        if (!db) {
          save.keeping = false;
          warn('the save in this browser could not be opened (' + why(error) + '); the game plays without keeping one');
          removeRunDependency('hatchvale-save');
          return;
        }
        save.db = db;
        read(db, function (error) {
          if (error) {
            save.keeping = false;
            warn('the save in this browser could not be read (' + why(error) + '); it is left as it is and the game plays without keeping one');
          }
          removeRunDependency('hatchvale-save');
        });
      });
    }
    if (!navigator.locks) { load(); return; }
    var status = document.getElementById('status');
    navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
      if (lock) { load(); return new Promise(function () {}); }
      if (status) status.textContent = 'Hatchvale is open in another tab';
      if (Module.onOtherTab) Module.onOtherTab();
      // Held until the page goes: the other tab's end hands the save to this one.
      navigator.locks.request(LOCK, function () {
        if (status) status.textContent = 'Loading Hatchvale\u2026';
        load();
        return new Promise(function () {});
      });
    });
  });
  return save;
})();
