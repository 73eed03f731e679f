// The page's side of the platform layer, linked into lorenz.js: the image
// shown on the canvas, the window's title, and the two waits of the
// program (for an event in glutMainLoop, for its standard input in scanf),
// which Asyncify turns into returns to the browser until the page has them.
// The page itself (page.js) is Module.page, its names quoted so that the
// closure pass keeps them.
mergeInto(LibraryManager.library, {
  // The program's own exit, as against the return from main's first run
  // that Asyncify's first wait brings about, which is no end of the program.
  exit: function(status) {
    Module['page']['exited'](status);
    exit(status);
  },

  page_show: function(rgba, width, height) {
    Module['page']['show'](HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
  },

  page_window: function(title, width, height) {
    Module['page']['window'](UTF8ToString(title), width, height);
  },

  // The page reads the view, r and the orbit where the program keeps them,
  // so that it never keeps a second copy of the program's rules or state.
  page_view: function(elevation, azimuth, r, x, y, z, n) {
    Module['page']['view'](function() {
      return { 'r': HEAPF64[r >> 3], 'az': HEAP32[azimuth >> 2], 'el': HEAP32[elevation >> 2] };
    }, function() {
      return { 'x': HEAPF64.subarray(x >> 3, (x >> 3) + n), 'y': HEAPF64.subarray(y >> 3, (y >> 3) + n),
        'z': HEAPF64.subarray(z >> 3, (z >> 3) + n) };
    });
  },

  // The program's clock in whole seconds, which seeds its generator: the
  // page's start, so that one link draws one orbit everywhere.
  time__sig: 'ii',
  time: function(ptr) {
    var t = Module['page']['clock']();
    if (ptr)
      HEAP32[ptr >> 2] = t;
    return t;
  },

  page_next_event: function(code, redrawDue) {
    return Asyncify.handleSleep(function(wakeUp) {
      Module['page']['nextEvent'](redrawDue, function(kind, key) {
        HEAP32[code >> 2] = key;
        wakeUp(kind);
      });
    });
  },

  // Standard output and error reach the page a byte at a time, as a
  // terminal shows them (the prompt ends without a newline), with no file
  // system in between.
  fd_write: function(fd, iov, iovcnt, pnum) {
    var put = fd === 1 ? Module['stdout'] : fd === 2 ? Module['stderr'] : null;
    if (!put)
      return {{{ cDefine('EBADF') }}};
    var n = 0;
    for (var i = 0; i < iovcnt; i++) {
      var ptr = HEAP32[(iov + i * 8) >> 2], len = HEAP32[(iov + i * 8 + 4) >> 2];
      for (var j = 0; j < len; j++)
        put(HEAPU8[ptr + j]);
      n += len;
    }
    HEAP32[pnum >> 2] = n;
    return 0;
  },

  // Standard input is what the page's field submits; the program reads
  // nothing else.
  fd_read: function(fd, iov, iovcnt, pnum) {
    if (fd !== 0)
      return {{{ cDefine('EBADF') }}};
    return Asyncify.handleSleep(function(wakeUp) {
      Module['page']['readInput'](function(bytes) {
        var n = 0;
        for (var i = 0; i < iovcnt && n < bytes.length; i++) {
          var ptr = HEAP32[(iov + i * 8) >> 2], len = HEAP32[(iov + i * 8 + 4) >> 2];
          var take = Math.min(len, bytes.length - n);
          HEAPU8.set(bytes.subarray(n, n + take), ptr);
          n += take;
        }
        HEAP32[pnum >> 2] = n;
        Module['page']['unread'](bytes.subarray(n));
        wakeUp(0);
      });
    });
  },
});
