// Runs inside the module before the game starts (linked with --pre-js): the save folder that
// survives reloads, and the sound context that browsers let a page start only from a gesture.

// The save: /save lives in memory and is filled from IndexedDB before main() runs; hvFlush()
// copies it back (changed files only, in one transaction). The game calls it every second, and
// the page calls it when it is hidden or closed.
Module.hvFlushes = 0;
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('hatchvale-save');
  FS.syncfs(true, function (error) {
    if (error) console.warn('hatchvale: the browser storage could not be read (' + error + '); the game starts fresh');
    removeRunDependency('hatchvale-save');
  });
});
(function () {
  var busy = false, again = false;
  Module.hvFlush = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.warn('hatchvale: the game could not be saved in the browser (' + error + ')');
      else Module.hvFlushes++;
      if (again) { again = false; Module.hvFlush(); }
    });
  };
  function last() { if (Module.calledRun) Module.hvFlush(); }
  addEventListener('pagehide', last);
  document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'hidden') last(); });
})();

// Sound: one AudioContext, made (or resumed) on the first touch, click or key.
Module.hvAudio = { ctx: null, next: 0 };
(function () {
  function start() {
    var a = Module.hvAudio;
    if (!a.ctx) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try { a.ctx = new Context({ latencyHint: 'interactive' }); } catch (e) { return; }
    }
    if (a.ctx.state !== 'running') a.ctx.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, start, { capture: true, passive: true });
  });
})();
