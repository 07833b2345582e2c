// Web Audio for the game's sounds (WebAudioJs.cpp). The game clock decides when playbacks end; this side
// only makes them heard. The audio context starts suspended, as browsers require, and runs from the
// player's first touch, click or key; playbacks asked for before then start at that moment from where
// they would stand, and the ones whose time is already up are dropped.
mergeInto(LibraryManager.library, {
  $TavSound: {
    LOOP_FOREVER: 2147483647,
    PLAYED_KEPT: 1000,
    ctx: null,
    // Made in init(): the library's objects are written out as source text, which keeps no Map.
    buffers: null, // name -> AudioBuffer; null while decoding or when it could not be decoded
    playbacks: null, // id -> {name, offset, loops, volume, requested, source, gain}
    report: { started: false, played: [] },

    log: function (text) {
      console.log('tavirelle: sound: ' + text);
    },

    now: function () {
      return performance.now() / 1000;
    },

    init: function () {
      TavSound.buffers = new Map();
      TavSound.playbacks = new Map();
      window.tavirelle = window.tavirelle || {};
      window.tavirelle.sound = TavSound.report;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        TavSound.log('this browser has no Web Audio; playing without sound');
        return;
      }
      try {
        TavSound.ctx = new Context();
      } catch (e) {
        TavSound.log('cannot create an audio context (' + e + '); playing without sound');
        return;
      }
      var ctx = TavSound.ctx;
      var gestures = ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'keydown', 'click'];
      var resume = function () {
        if (ctx.state === 'running') return;
        ctx.resume().catch(function () {}); // refused without a gesture; the next one tries again
      };
      // Kept for the whole run: a phone suspends the audio again for a call or an alarm, and the next
      // touch brings it back.
      gestures.forEach(function (type) {
        window.addEventListener(type, resume, true);
      });
      ctx.onstatechange = function () {
        TavSound.report.started = ctx.state === 'running';
        if (ctx.state !== 'running') return;
        TavSound.playbacks.forEach(function (p) {
          TavSound.begin(p);
        });
      };
      TavSound.report.started = ctx.state === 'running';
    },

    begin: function (p) {
      var ctx = TavSound.ctx;
      if (p.source || !ctx || ctx.state !== 'running') return;
      var buffer = TavSound.buffers.get(p.name);
      if (!buffer) return; // begun once decoded, or never when it cannot be
      var pass = buffer.duration - p.offset;
      var forever = p.loops >= TavSound.LOOP_FOREVER;
      var total = forever ? Infinity : pass * (p.loops + 1);
      var late = Math.max(0, TavSound.now() - p.requested);
      if (pass <= 0 || late >= total) {
        TavSound.playbacks.delete(p.id);
        return;
      }
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      var gain = ctx.createGain();
      gain.gain.value = p.volume;
      source.connect(gain);
      gain.connect(ctx.destination);
      if (p.loops > 0) {
        source.loop = true;
        source.loopStart = p.offset;
        source.loopEnd = buffer.duration;
      }
      source.onended = function () {
        if (TavSound.playbacks.get(p.id) === p) TavSound.playbacks.delete(p.id);
        gain.disconnect();
      };
      source.start(0, p.offset + (late % pass));
      if (p.loops > 0 && !forever) source.stop(ctx.currentTime + total - late);
      p.source = source;
      p.gain = gain;
      var played = TavSound.report.played;
      played.push(p.name);
      if (played.length > TavSound.PLAYED_KEPT) played.splice(0, played.length - TavSound.PLAYED_KEPT);
    },

    halt: function (p) {
      TavSound.playbacks.delete(p.id);
      if (!p.source) return;
      p.source.onended = null;
      try {
        p.source.stop();
      } catch (e) {
        // already stopped
      }
      p.gain.disconnect();
    },
  },

  tav_sound_init__deps: ['$TavSound'],
  tav_sound_init: function () {
    TavSound.init();
  },

  tav_sound_load__deps: ['$TavSound'],
  tav_sound_load: function (namePtr, bytesPtr, size) {
    var name = UTF8ToString(namePtr);
    var ctx = TavSound.ctx;
    if (!ctx || TavSound.buffers.has(name)) return;
    TavSound.buffers.set(name, null);
    var data = HEAPU8.slice(bytesPtr, bytesPtr + size).buffer;
    new Promise(function (resolve, reject) {
      // The callback form as well: older mobile browsers return no promise.
      var promise = ctx.decodeAudioData(data, resolve, reject);
      if (promise && promise.then) promise.then(resolve, reject);
    }).then(
      function (buffer) {
        TavSound.buffers.set(name, buffer);
        TavSound.playbacks.forEach(function (p) {
          if (p.name === name) TavSound.begin(p);
        });
      },
      function (e) {
        TavSound.log('cannot decode the sound "' + name + '" (' + e + '); it stays silent');
      }
    );
  },

  tav_sound_start__deps: ['$TavSound'],
  tav_sound_start: function (id, namePtr, startMs, loops, volume) {
    if (!TavSound.ctx) return;
    var p = {
      id: id,
      name: UTF8ToString(namePtr),
      offset: Math.max(0, startMs / 1000),
      loops: loops,
      volume: volume,
      requested: TavSound.now(),
      source: null,
      gain: null,
    };
    TavSound.playbacks.set(id, p);
    TavSound.begin(p);
  },

  tav_sound_set_volume__deps: ['$TavSound'],
  tav_sound_set_volume: function (id, volume) {
    var p = TavSound.playbacks.get(id);
    if (!p) return;
    p.volume = volume;
    if (p.gain) p.gain.gain.value = volume;
  },

  tav_sound_stop__deps: ['$TavSound'],
  tav_sound_stop: function (id) {
    var p = TavSound.playbacks.get(id);
    if (p) TavSound.halt(p);
  },

  tav_sound_stop_all__deps: ['$TavSound'],
  tav_sound_stop_all: function () {
    Array.from(TavSound.playbacks.values()).forEach(TavSound.halt);
  },

  tav_sound_ended__deps: ['$TavSound'],
  tav_sound_ended: function (id) {
    var p = TavSound.playbacks.get(id);
    if (p && !p.source) TavSound.playbacks.delete(id);
  },
});
