// The page around the program: its standard input from the field, its
// standard output in the console area, the canvas that its window draws on,
// the keys, buttons and drags as events for its main loop, and its end.
'use strict';
(function () {
  const EV_REDRAW = 0, EV_KEY = 1, EV_SPECIAL = 2;  // as in platform.h
  const SPECIAL = { ArrowLeft: 100, ArrowUp: 101, ArrowRight: 102, ArrowDown: 103 };
  const ESC = 27;
  const ASCII_END = 128;  // keys beyond ASCII mean nothing to the program
  const DRAG_STEP = 4;    // CSS px of a drag for one degree, as the help says
  const TOKLEN = 15;      // characters of a typed r that the program keeps
  const BLANKS = [0x20, 0x09, 0x0a, 0x0b, 0x0c, 0x0d];  // what scanf's %s skips

  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen'), con = $('console'), entry = $('entry'), field = $('r-field');
  const buttons = $('buttons');
  const ctx = canvas.getContext('2d');
  let image = null;
  let ended = false;
  const events = [];       // [kind, code] waiting for the program
  let waiting = null;      // the program's wait for its next event
  let input = new Uint8Array(0);
  let typed = '';          // every line given to standard input
  let reader = null;       // the program's wait for its standard input
  let out = '';            // standard output not yet shown

  // What the browser's tests read: frames shown, whether the program waits
  // for an event with none left over, its exit status, and the time from
  // each key to the frame that followed it, in milliseconds.
  const state = window.lorenzPage = { frames: 0, idle: false, status: null, keyToFrame: [] };
  let keyAt = null;

  // Output reaches the console a line at a time, or whatever there is when
  // the program waits: a screen reader hears lines, not letters.
  function write(c) {
    out += c;
    if (c === '\n')
      flush();
  }

  function flush() {
    if (!out)
      return;
    con.append(out);
    out = '';
    // Scrolled at the next frame, when the browser lays the page out anyway,
    // not here in the middle of the program's run.
    requestAnimationFrame(() => { con.scrollTop = con.scrollHeight; });
  }

  // Runs the program's code; its exit ends the call with an ExitStatus.
  function run(f) {
    try {
      f();
    } catch (e) {
      if (!(e && e.name === 'ExitStatus') && e !== 'unwind')
        throw e;
    }
  }

  function post(kind, code) {
    if (ended)
      return;
    events.push([kind, code]);
    state.idle = false;
    if (keyAt === null)
      keyAt = performance.now();
    if (waiting) {
      const deliver = waiting;
      waiting = null;
      const [k, c] = events.shift();
      run(() => deliver(k, c));
    }
  }

  function finish(status) {
    if (ended)
      return;
    ended = true;
    state.status = status;
    flush();
    if (con.textContent && !con.textContent.endsWith('\n'))
      con.append('\n');
    con.append('lorenz ended (status ' + status + ')\n');
    $('ended-text').textContent = 'lorenz ended.';
    $('ended').hidden = false;
    entry.hidden = true;
    buttons.hidden = true;
    $('again').focus({ preventScroll: true });
  }

  // Sharp at a whole number of device pixels per picture pixel, smoothed
  // between them.
  function sharpen() {
    const scale = canvas.getBoundingClientRect().width * devicePixelRatio / canvas.width;
    canvas.classList.toggle('smooth', Math.abs(scale - Math.round(scale)) > 1e-3);
  }

  // A reload or a bookmark shows the r that the program took: the token it
  // read, as far as it keeps it.
  function remember() {
    if (params.has('r'))
      return;
    const token = typed.trim().split(/\s+/)[0].slice(0, TOKLEN);
    try {
      const url = new URL(location.href);
      url.searchParams.set('r', token);
      history.replaceState(null, '', url);
    } catch (e) {
      // a page from disk may not change its address; it keeps working
    }
  }

  const page = {
    show(rgba, width, height) {
      if (!image || image.width !== width || image.height !== height)
        image = ctx.createImageData(width, height);
      image.data.set(rgba);
      ctx.putImageData(image, 0, 0);
      state.frames++;
      if (state.frames === 1)
        performance.mark('lorenz-first-frame');
      if (keyAt !== null)
        state.keyToFrame.push(performance.now() - keyAt);
      keyAt = null;
    },
    window(title, width, height) {
      document.title = title;
      canvas.width = width;
      canvas.height = height;
      canvas.hidden = false;
      buttons.hidden = false;
      entry.hidden = true;
      performance.mark('lorenz-window');
      canvas.focus({ preventScroll: true });
      remember();
    },
    nextEvent(redrawDue, deliver) {
      flush();
      if (events.length) {
        const [k, c] = events.shift();
        deliver(k, c);
      } else if (redrawDue) {
        deliver(EV_REDRAW, 0);
      } else {
        waiting = deliver;
        state.idle = true;
      }
    },
    // As scanf at a terminal: the program gets its input once a whole
    // token has arrived, from the token on. The blanks and blank lines
    // before it are what scanf skips; handing them over too would take a
    // second read, and a read after one that waited finds end of input in
    // this runtime.
    readInput(take) {
      flush();
      const start = input.findIndex((b) => !BLANKS.includes(b));
      if (start >= 0 && input.subarray(start).some((b) => BLANKS.includes(b)))
        take(input.subarray(start));
      else
        reader = take;
    },
    exited(status) {
      finish(status);
    },
    unread(rest) {
      input = rest.slice();
    },
  };

  // Enter in the field types the line into the program's standard input,
  // echoed as a terminal echoes it.
  entry.addEventListener('submit', (e) => {
    e.preventDefault();
    const line = field.value + '\n';
    field.value = '';
    typed += line;
    con.append(line);
    const bytes = new TextEncoder().encode(line);
    const all = new Uint8Array(input.length + bytes.length);
    all.set(input);
    all.set(bytes, input.length);
    input = all;
    if (reader) {
      const take = reader;
      reader = null;
      run(() => page.readInput(take));
    }
  });

  // The event a key means to the program, or none.
  function keyEvent(e) {
    if (e.ctrlKey || e.altKey || e.metaKey)
      return null;
    if (e.key in SPECIAL)
      return [EV_SPECIAL, SPECIAL[e.key]];
    if (e.key === 'Escape')
      return [EV_KEY, ESC];
    if (e.key.length === 1 && e.key.charCodeAt(0) < ASCII_END)
      return [EV_KEY, e.key.charCodeAt(0)];
    return null;
  }

  // The picture's keys work on the picture and on the buttons, where Space
  // and Enter still press the button.
  function onKey(e) {
    if (e.target !== canvas && (e.key === ' ' || e.key === 'Enter'))
      return;
    const ev = keyEvent(e);
    if (!ev)
      return;
    post(ev[0], ev[1]);
    e.preventDefault();
  }
  canvas.addEventListener('keydown', onKey);
  buttons.addEventListener('keydown', onKey);

  for (const b of buttons.querySelectorAll('button')) {
    b.addEventListener('click', () => {
      if (b.dataset.special)
        post(EV_SPECIAL, Number(b.dataset.special));
      else
        post(EV_KEY, Number(b.dataset.key));
    });
  }

  // A drag turns the picture as the arrow keys do, a press for every
  // DRAG_STEP px of travel the way the drag goes; a tap does nothing.
  let drag = null;  // the pointer and where its uncounted travel starts
  function presses(travel, less, more) {
    const n = Math.trunc(travel / DRAG_STEP);
    for (let i = 0; i < Math.abs(n); i++)
      post(EV_SPECIAL, n < 0 ? less : more);
    return n * DRAG_STEP;
  }
  canvas.addEventListener('pointerdown', (e) => {
    canvas.focus({ preventScroll: true });
    if (e.button !== 0)
      return;
    drag = { id: e.pointerId, x: e.clientX, y: e.clientY };
    canvas.setPointerCapture(e.pointerId);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!drag || e.pointerId !== drag.id)
      return;
    drag.x += presses(e.clientX - drag.x, SPECIAL.ArrowLeft, SPECIAL.ArrowRight);
    drag.y += presses(e.clientY - drag.y, SPECIAL.ArrowUp, SPECIAL.ArrowDown);
  });
  for (const end of ['pointerup', 'pointercancel'])
    canvas.addEventListener(end, () => { drag = null; });

  // Start again asks for r, whatever the address gave last time.
  $('again').addEventListener('click', () => {
    const url = new URL(location.href);
    url.search = '';
    location.assign(url);
  });

  document.documentElement.classList.toggle('touch', matchMedia('(pointer: coarse)').matches);
  new ResizeObserver(sharpen).observe(canvas);

  if (!params.has('r')) {
    entry.hidden = false;
    field.focus();
  }

  // Marks for the time to the first picture: the runtime ready (its
  // WebAssembly compiled), the window made, the first frame shown.
  window.Module = {
    onRuntimeInitialized: () => performance.mark('lorenz-runtime'),
    arguments: params.has('r') ? [params.get('r')] : [],
    stdout: (c) => c === null || write(String.fromCharCode(c)),
    stderr: (c) => c === null || write(String.fromCharCode(c)),
    page,
  };
})();
