// The page's side of the web host: the canvas it draws into, the pointer, keys and back button it sends
// to the game, the console lines, and the figures in window.tavirelle (made by index.html).
mergeInto(LibraryManager.library, {
  $tavPage: {
    canvas: null,
    context: null,
    frameTimes: [],
    stage: function () {
      if (!tavPage.canvas) {
        tavPage.canvas = document.getElementById('stage');
        tavPage.context = tavPage.canvas.getContext('2d', { alpha: false });
      }
      return tavPage.context;
    },
    page: function () {
      return window.tavirelle;
    },
  },

  tav_page_present__deps: ['$tavPage'],
  tav_page_present: function (rgba, width, top, rows) {
    // A view of the program's memory, no copy: the canvas copies it as it puts it.
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * rows * 4);
    tavPage.stage().putImageData(new ImageData(pixels, width, rows), 0, top);
  },

  tav_page_frame_done__deps: ['$tavPage'],
  tav_page_frame_done: function (frames, workMs) {
    var page = tavPage.page();
    page.frame = frames;
    var times = tavPage.frameTimes;
    times.push(workMs);
    if (times.length > 60) times.shift();
    page._lastFrameMs = workMs;
    page._meanFrameMs = times.reduce(function (a, b) { return a + b; }, 0) / times.length;
  },

  tav_page_log: function (line) {
    console.log('tavirelle: ' + UTF8ToString(line));
  },

  tav_page_output__deps: ['$tavPage'],
  tav_page_output: function (line) {
    var text = UTF8ToString(line);
    console.log(text);
    tavPage.page().output.push(text);
  },

  tav_page_script_done__deps: ['$tavPage'],
  tav_page_script_done: function (code) {
    tavPage.page()._scriptDone(code);
  },

  tav_page_hand_cursor__deps: ['$tavPage'],
  tav_page_hand_cursor: function (hand) {
    tavPage.stage();
    tavPage.canvas.style.cursor = hand ? 'pointer' : '';
  },

  tav_page_exit__deps: ['$tavPage'],
  tav_page_exit: function (code) {
    var page = tavPage.page();
    page.exitCode = code;
    // An app that ends leaves the page, as the phone's back button would; after Escape this only takes
    // back the history entry the page added for the back button.
    if (page._backArmed) {
      page._backArmed = false;
      history.go(page._backPressed ? -2 : -1);
    }
    // Still here (Escape, or nothing to go back to): a tap starts the game again.
    var cover = document.getElementById('loading');
    if (cover) {
      cover.textContent = 'Tap to play again';
      cover.classList.remove('gone');
      cover.classList.add('ended');
      cover.addEventListener('click', function () { location.reload(); });
    }
  },

  tav_page_started__deps: ['$tavPage', '$stringToNewUTF8', 'free'],
  tav_page_started: function () {
    var page = tavPage.page();
    var canvas = tavPage.canvas || (tavPage.stage(), tavPage.canvas);

    // Mouse, pen and touch as one pointer: the first finger down is the pointer until it lifts.
    var pointer = function (kind, event) {
      if (!event.isPrimary) return;
      var box = canvas.getBoundingClientRect();
      _tav_web_pointer(kind, event.clientX, event.clientY, box.left, box.top, box.width, box.height);
      event.preventDefault();
    };
    canvas.addEventListener('pointerdown', function (event) {
      if (canvas.setPointerCapture) canvas.setPointerCapture(event.pointerId);
      pointer(1, event);
    });
    canvas.addEventListener('pointermove', function (event) { pointer(0, event); });
    canvas.addEventListener('pointerup', function (event) { pointer(2, event); });
    canvas.addEventListener('pointercancel', function (event) { pointer(2, event); });
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });

    // Keys the browser would act on itself are the game's while it runs.
    var own = { Escape: 1, Backspace: 1, ' ': 1, ArrowLeft: 1, ArrowUp: 1, ArrowRight: 1, ArrowDown: 1 };
    var key = function (down, event) {
      if (event.repeat) return;
      var text = stringToNewUTF8(event.key);
      _tav_web_key(down, text);
      _free(text);
      if (own[event.key]) event.preventDefault();
    };
    window.addEventListener('keydown', function (event) { key(1, event); });
    window.addEventListener('keyup', function (event) { key(0, event); });

    // A phone's back button reaches a page as a step back in its history: one entry of the page's own
    // catches it, and is put back each time for the next press.
    history.pushState({ tavirelle: true }, '');
    page._backArmed = true;
    window.addEventListener('popstate', function () {
      if (page.exitCode !== undefined) return;
      history.pushState({ tavirelle: true }, '');
      page._backPressed = true;
      _tav_web_back();
    });

    page._ready(performance.now());
  },
});
