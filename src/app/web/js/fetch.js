// The browser's fetch for the game's web requests (FetchJs.cpp). Each transfer runs in the page; the game
// asks for its outcome in the runtime's poll step. Kinds match FetchOutcome::Kind.
mergeInto(LibraryManager.library, {
  $TavFetch: {
    REPLY: 0,
    TIMED_OUT: 1,
    TOO_LARGE: 2,
    FAILED: 3,
    calls: null, // handle -> {done, kind, status, bytes, controller}; made on first use

    table: function () {
      if (!TavFetch.calls) TavFetch.calls = new Map();
      return TavFetch.calls;
    },

    // The body, read chunk by chunk so that a reply over the limit is dropped as soon as it is.
    readBody: function (response, call, limit) {
      var chunks = [];
      var size = 0;
      var collect = function () {
        var out = new Uint8Array(size);
        var at = 0;
        chunks.forEach(function (c) {
          out.set(c, at);
          at += c.length;
        });
        return out;
      };
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) {
          if (buffer.byteLength > limit) {
            call.kind = TavFetch.TOO_LARGE;
            return new Uint8Array(0);
          }
          return new Uint8Array(buffer);
        });
      }
      var reader = response.body.getReader();
      var next = function () {
        return reader.read().then(function (step) {
          if (step.done) return collect();
          size += step.value.length;
          if (size > limit) {
            call.kind = TavFetch.TOO_LARGE;
            reader.cancel().catch(function () {});
            return new Uint8Array(0);
          }
          chunks.push(step.value);
          return next();
        });
      };
      return next();
    },
  },

  tav_fetch_start__deps: ['$TavFetch'],
  tav_fetch_start: function (handle, methodPtr, addressPtr, bodyPtr, timeoutMs, limit) {
    var method = UTF8ToString(methodPtr);
    var call = { done: false, kind: TavFetch.REPLY, status: 0, bytes: new Uint8Array(0), controller: null };
    TavFetch.table().set(handle, call);
    var timedOut = false;
    var controller = typeof AbortController === 'function' ? new AbortController() : null;
    call.controller = controller;
    var timer = setTimeout(function () {
      timedOut = true;
      // Without AbortController the transfer runs on, but the game has its answer.
      if (controller) controller.abort();
      else settle(TavFetch.TIMED_OUT, new Uint8Array(0));
    }, timeoutMs);
    // No cookies or credentials, as the native client sends none; redirects are followed.
    var init = { method: method, credentials: 'omit', redirect: 'follow', cache: 'no-store' };
    if (controller) init.signal = controller.signal;
    if (method === 'POST') {
      init.body = UTF8ToString(bodyPtr);
      init.headers = { 'Content-Type': 'application/x-www-form-urlencoded' };
    }
    var settle = function (kind, bytes) {
      clearTimeout(timer);
      if (call.done) return;
      call.done = true;
      call.kind = kind;
      call.bytes = bytes;
    };
    fetch(UTF8ToString(addressPtr), init)
      .then(function (response) {
        call.status = response.status;
        if (response.status >= 400) {
          // A failed request's body is never read: the status says it all, whatever the body's size.
          if (response.body && response.body.cancel) response.body.cancel().catch(function () {});
          return new Uint8Array(0);
        }
        return TavFetch.readBody(response, call, limit);
      })
      .then(
        function (bytes) {
          settle(timedOut ? TavFetch.TIMED_OUT : call.kind, bytes);
        },
        function (e) {
          if (timedOut) return settle(TavFetch.TIMED_OUT, new Uint8Array(0));
          if (call.kind === TavFetch.TOO_LARGE) return settle(call.kind, new Uint8Array(0));
          settle(TavFetch.FAILED, new TextEncoder().encode(String((e && e.message) || e)));
        }
      );
  },

  tav_fetch_poll__deps: ['$TavFetch'],
  tav_fetch_poll: function (handle, out) {
    var call = TavFetch.table().get(handle);
    if (!call || !call.done) return -1;
    HEAP32[out >> 2] = call.status;
    HEAP32[(out >> 2) + 1] = call.bytes.length;
    return call.kind;
  },

  tav_fetch_take__deps: ['$TavFetch'],
  tav_fetch_take: function (handle, textPtr, size) {
    var call = TavFetch.table().get(handle);
    if (!call) return;
    HEAPU8.set(call.bytes.subarray(0, size), textPtr);
    TavFetch.table().delete(handle);
  },

  tav_fetch_abort__deps: ['$TavFetch'],
  tav_fetch_abort: function (handle) {
    var call = TavFetch.table().get(handle);
    if (!call) return;
    TavFetch.table().delete(handle);
    if (call.controller) call.controller.abort();
  },
});
