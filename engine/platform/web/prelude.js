// Runs inside the module before the game starts (linked with --pre-js, after save.js): the sound
// context that browsers let a page start only from a gesture.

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
