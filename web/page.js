// The page around the program: its standard input from the field, its
// standard output in the console area, the canvas that its window draws on,
// the keys and buttons as events for its main loop, and its end.
'use strict';
(function () {
  const EV_REDRAW = 0, EV_KEY = 1, EV_SPECIAL = 2;  // as in platform.h
  const SPECIAL = { ArrowLeft: 100, ArrowUp: 101, ArrowRight: 102, ArrowDown: 103 };
  const ESC = 27;
  const ASCII_END = 128;  // keys beyond ASCII mean nothing to the program

  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen'), con = $('console'), entry = $('entry'), field = $('r-field');
  const ctx = canvas.getContext('2d');
  let image = null;
  let ended = false;
  const events = [];       // [kind, code] waiting for the program
  let waiting = null;      // the program's wait for its next event
  let input = new Uint8Array(0);
  let reader = null;       // the program's wait for its standard input

  // What the browser's tests read: frames shown, whether the program waits
  // for an event with none left over, its exit status, and the time from
  // each key to the frame that followed it, in milliseconds.
  const state = window.lorenzPage = { frames: 0, idle: false, status: null, keyToFrame: [] };
  let keyAt = null;

  function write(text) {
    con.textContent += text;
    con.scrollTop = con.scrollHeight;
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
    if (con.textContent && !con.textContent.endsWith('\n'))
      write('\n');
    write('lorenz ended (status ' + status + ')\n');
    $('ended-text').textContent = 'lorenz ended.';
    $('ended').hidden = false;
    entry.hidden = true;
    $('buttons').hidden = true;
    $('again').focus();
  }

  const page = {
    show(rgba, width, height) {
      if (!image || image.width !== width || image.height !== height)
        image = ctx.createImageData(width, height);
      image.data.set(rgba);
      ctx.putImageData(image, 0, 0);
      state.frames++;
      if (keyAt !== null)
        state.keyToFrame.push(performance.now() - keyAt);
      keyAt = null;
    },
    window(title, width, height) {
      document.title = title;
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
      canvas.hidden = false;
      $('buttons').hidden = false;
      entry.hidden = true;
      canvas.focus();
    },
    nextEvent(redrawDue, deliver) {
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
    readInput(take) {
      if (input.length)
        take(input);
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
    write(line);
    const bytes = new TextEncoder().encode(line);
    const all = new Uint8Array(input.length + bytes.length);
    all.set(input);
    all.set(bytes, input.length);
    input = all;
    if (reader) {
      const take = reader;
      reader = null;
      run(() => take(input));
    }
  });

  canvas.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.altKey || e.metaKey)
      return;
    if (e.key in SPECIAL)
      post(EV_SPECIAL, SPECIAL[e.key]);
    else if (e.key === 'Escape')
      post(EV_KEY, ESC);
    else if (e.key.length === 1 && e.key.charCodeAt(0) < ASCII_END)
      post(EV_KEY, e.key.charCodeAt(0));
    else
      return;
    e.preventDefault();
  });
  canvas.addEventListener('pointerdown', () => canvas.focus());

  for (const b of document.querySelectorAll('#buttons button')) {
    b.addEventListener('click', () => {
      if (b.dataset.special)
        post(EV_SPECIAL, Number(b.dataset.special));
      else
        post(EV_KEY, Number(b.dataset.key));
      canvas.focus();
    });
  }
  $('again').addEventListener('click', () => location.reload());

  if (!params.has('r')) {
    entry.hidden = false;
    field.focus();
  }

  window.Module = {
    arguments: params.has('r') ? [params.get('r')] : [],
    stdout: (c) => c === null || write(String.fromCharCode(c)),
    stderr: (c) => c === null || write(String.fromCharCode(c)),
    page,
  };
})();
