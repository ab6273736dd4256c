// Runs inside the module before the game starts (linked with --pre-js, after save.js): the sound
// context that browsers let a page start only from a gesture.

// ?replay=FILE: the recording, fetched beside the page before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var asked = (Module.arguments || []).filter(function (a) { return a.indexOf('replay=') === 0; })[0];
  if (!asked) return;
  addRunDependency('hatchvale-replay');
  fetch(asked.slice(7)).then(function (r) {
    if (!r.ok) throw new Error('HTTP ' + r.status);
    return r.arrayBuffer();
  }).then(function (b) { FS.writeFile('/replay.txt', new Uint8Array(b)); }, function (e) {
    console.warn('hatchvale: the replay ' + asked.slice(7) + ' could not be fetched (' + e.message + ')');
  }).then(function () { removeRunDependency('hatchvale-replay'); });
});

// Sound: one AudioContext, made (or resumed) on the first touch, click or key, playing what the
// game's mixer renders through an AudioWorklet. The game posts blocks of samples to the worklet's
// own queue (WebAudio.h), which the audio thread drains at its own pace: a late frame only eats
// into what is queued. The worklet reports how many samples it played, and how many it had to
// fill with silence once playing had begun.
Module.hvAudio = { ctx: null, node: null, fed: 0, played: 0, starved: 0, reportAt: 0 };
(function () {
  var FEED = [
    'class HatchvaleFeed extends AudioWorkletProcessor {',
    '  constructor() { super(); this.q = []; this.at = 0; this.played = 0; this.starved = 0; this.since = 0;',
    '    this.port.onmessage = e => this.q.push(e.data); }',
    '  process(inputs, outputs) {',
    '    const out = outputs[0][0]; let i = 0;',
    '    while (i < out.length && this.q.length) {',
    '      const c = this.q[0], n = Math.min(out.length - i, c.length - this.at);',
    '      out.set(c.subarray(this.at, this.at + n), i); i += n; this.at += n;',
    '      if (this.at >= c.length) { this.q.shift(); this.at = 0; }',
    '    }',
    '    if (i < out.length) { out.fill(0, i); if (this.played > 0) this.starved += out.length - i; }',
    '    this.played += i;',
    '    if ((this.since += out.length) >= 1024) { this.since = 0; this.port.postMessage([this.played, this.starved]); }',
    '    return true;',
    '  }',
    '}',
    "registerProcessor('hatchvale-feed', HatchvaleFeed);"].join('\n');
  function start() {
    var a = Module.hvAudio;
    if (!a.ctx) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try { a.ctx = new Context({ latencyHint: 'interactive' }); } catch (e) { return; }
      if (!a.ctx.audioWorklet) { console.warn('hatchvale: this browser has no AudioWorklet; the game plays in silence'); return; }
      var url = URL.createObjectURL(new Blob([FEED], { type: 'text/javascript' }));
      a.ctx.audioWorklet.addModule(url).then(function () {
        a.node = new AudioWorkletNode(a.ctx, 'hatchvale-feed', { numberOfInputs: 0, outputChannelCount: [1] });
        a.node.port.onmessage = function (e) { a.played = e.data[0]; a.starved = e.data[1]; a.reportAt = a.ctx.currentTime; };
        a.node.connect(a.ctx.destination);
      }, function (e) { console.warn('hatchvale: the sound could not start (' + e + '); the game plays in silence'); });
    }
    if (a.ctx.state !== 'running') a.ctx.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, start, { capture: true, passive: true });
  });
})();
