// The page around the program: its standard input from the field, its
// standard output in the console area, the canvas that its window draws on,
// the keys, buttons and drags as events for its main loop, and its end;
// around them full screen, the saved picture, the view in the address and
// the app's offline files.
'use strict';
(function () {
  const EV_REDRAW = 0, EV_KEY = 1, EV_SPECIAL = 2;  // as in platform.h
  const SPECIAL = { ArrowLeft: 100, ArrowUp: 101, ArrowRight: 102, ArrowDown: 103 };
  const ESC = 27;
  const ASCII_END = 128;  // keys beyond ASCII mean nothing to the program
  const DRAG_STEP = 4;    // CSS px of a drag for one degree, as the help says
  const TOKLEN = 15;      // characters of a typed r that the program keeps
  const BLANKS = [0x20, 0x09, 0x0a, 0x0b, 0x0c, 0x0d];  // what scanf's %s skips
  // The program's view limits and start view, degrees, written into the
  // page by its build from the program's own constants: the address's view
  // is checked before the program runs.
  const PROGRAM = document.documentElement.dataset;
  const THMAX = Number(PROGRAM.thmax), PHMAX = Number(PROGRAM.phmax);
  const EL0 = Number(PROGRAM.ith0), AZ0 = Number(PROGRAM.iph0);
  // The view's ranges, as the program keeps its angles.
  const ANGLES = {
    az: { name: 'azimuth', min: -PHMAX, max: PHMAX, start: AZ0, less: SPECIAL.ArrowRight, more: SPECIAL.ArrowLeft },
    el: { name: 'elevation', min: 0, max: THMAX, start: EL0, less: SPECIAL.ArrowUp, more: SPECIAL.ArrowDown },
  };
  // The start that the address may ask for: the clock's second that the
  // program seeds its generator from, and the new orbits (R) asked for
  // since, so that one link draws one orbit everywhere.
  const N_MAX = 10000;  // new orbits a link may ask for; each takes 31000 steps
  const STARTS = {
    t: { name: 'start', what: 'a whole number of seconds', max: 2147483647 },  // the C library's 32-bit time
    n: { name: 'number of new orbits', what: 'a whole number', max: N_MAX },
  };
  const NEW_ORBIT = 82;  // R
  const ADDRESS_WAIT = 200;  // ms of a still view before the address follows it
  const ESC_AFTER_FULL = 500;  // ms after full screen ends in which Esc was the key that ended it
  // A number written with one decimal comma, as a comma keypad gives it.
  const COMMA_NUMBER = /^\s*[+-]?(\d+,\d*|,\d+)\s*$/;
  // A number that the program reads whole, nothing after it.
  const PLAIN_NUMBER = /^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$/;
  // In a frame (a course page's), the page takes focus only when it is
  // clicked or tapped, and offers itself in a new tab where the frame
  // withholds full screen or downloads.
  const FRAMED = window.self !== window.top;
  // The second picture of a comparison (?r=28&r2=99.96): this same page in
  // a frame of the first, its own instance of the program, turned by the
  // first's keys, buttons and drags, and passing its own to the first.
  const TWIN = new URLSearchParams(location.search).has('twin') && FRAMED;
  // Where the two pictures' messages may go: this site, or, for a page
  // from disk (whose origin is opaque, whatever location.origin says),
  // wherever the other picture is; what is received is checked by its
  // sender's window.
  const SITE = location.protocol === 'file:' ? '*' : location.origin;

  const params = new URLSearchParams(location.search);
  const root = document.documentElement;
  const $ = (id) => document.getElementById(id);
  const canvas = $('screen'), con = $('console'), entry = $('entry'), field = $('r-field');
  const buttons = $('buttons'), stage = $('stage');
  const ctx = canvas.getContext('2d');

  // Focus moves to the page only when the page has it: a framed page that
  // the person has not clicked leaves the keys to the page around it.
  function focusOn(element) {
    if (!FRAMED || document.hasFocus())
      element.focus({ preventScroll: true });
  }
  let image = null;
  let ended = false;
  const events = [];       // [kind, code] waiting for the program
  let waiting = null;      // the program's wait for its next event
  let input = new Uint8Array(0);
  let typed = '';          // every line given to standard input
  let reader = null;       // the program's wait for its standard input
  let out = '';            // standard output not yet shown
  let view = null;         // reads the program's r and angles from its memory
  let orbit = null;        // reads the orbit that the program keeps
  let told = null;         // the orbit that the description was worked out from, by its first point
  let goal = null;         // the view the address asks for, reached after the first frame
  let seed = null;         // the start second (t) and the new orbits since (n)

  // What the browser's tests read: frames shown, whether the program waits
  // for an event with none left over, its exit status, a refused address,
  // and the time from each key to the frame that followed it, in ms.
  const state = window.lorenzPage = { frames: 0, idle: false, status: null, refused: null, keyToFrame: [] };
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
      if (!(e && e.name === 'ExitStatus'))
        throw e;
    }
  }

  function deliverWaiting() {
    if (!waiting || !events.length)
      return;
    const deliver = waiting;
    waiting = null;
    const [k, c] = events.shift();
    run(() => deliver(k, c));
  }

  // An event for the program, and for the picture beside it; the second
  // picture of a comparison hands its own to the first, which turns both.
  function post(kind, code) {
    if (TWIN) {
      parent.postMessage(['input', kind, code], SITE);
      return;
    }
    postHere(kind, code);
    toTwin(kind, code);
  }

  function postHere(kind, code) {
    if (ended)
      return;
    if (kind === EV_KEY && (code === NEW_ORBIT || code === NEW_ORBIT + 32) && seed)
      seed.n++;
    events.push([kind, code]);
    state.idle = false;
    if (keyAt === null)
      keyAt = performance.now();
    deliverWaiting();
  }

  // Shows that the program has ended (or never started), and the way to
  // start again.
  function stop(text) {
    ended = true;
    leaveFull();
    root.classList.add('ended');
    $('ended-text').textContent = text;
    $('ended').hidden = false;
    entry.hidden = true;
    focusOn($('again'));
  }

  function finish(status) {
    if (ended)
      return;
    state.status = status;
    flush();
    if (con.textContent && !con.textContent.endsWith('\n'))
      con.append('\n');
    con.append('lorenz ended (status ' + status + ')\n');
    // The address keeps the last view, for Start again.
    if (stillTimer !== null) {
      clearTimeout(stillTimer);
      still();
    }
    stop('lorenz ended.');
  }

  // Sharp at a whole number of device pixels per picture pixel, smoothed
  // between them.
  function sharpen() {
    const scale = canvas.getBoundingClientRect().width * devicePixelRatio / canvas.width;
    canvas.classList.toggle('smooth', Math.abs(scale - Math.round(scale)) > 1e-3);
  }

  // Text for the program's r: a number with one decimal comma gets a
  // point, since that is what a comma keypad means; anything else is
  // handed over as it stands, for the program to read as it reads a
  // terminal's.
  function pointed(text) {
    return COMMA_NUMBER.test(text) ? text.trim().replace(',', '.') : text;
  }

  // The r that the program took as the address gives it: the address's
  // own, or the token it read, as far as it keeps it.
  function rWord() {
    return params.has('r') ? pointed(params.get('r')) : typed.trim().split(/\s+/)[0].slice(0, TOKLEN);
  }

  // Where the text given for r holds more than a number, what the program
  // made of it, beside its echo.
  function readAs() {
    const word = rWord();
    if (!PLAIN_NUMBER.test(word))
      $('read-as').textContent = `“${word}” read as ${view().r}`;
  }

  // The view's own address: a reload or a shared link shows this view.
  function viewUrl(v) {
    const url = new URL(location.href);
    url.searchParams.set('r', rWord());
    url.searchParams.set('az', v.az);
    url.searchParams.set('el', v.el);
    url.searchParams.set('t', seed.t);
    url.searchParams.set('n', seed.n);
    return url;
  }

  // What the picture shows, for those who cannot see it: r, the view and
  // what the orbit does, the last worked out again only for a new orbit.
  let orbitWords = '';
  function describe(v) {
    const o = orbit();
    if (told !== o.x[0]) {
      told = o.x[0];
      orbitWords = lorenzOrbit.describe(o, v.r);
    }
    $('described').textContent = `r = ${v.r}, seen from azimuth ${v.az}° and elevation ${v.el}°. ${orbitWords}`;
  }

  // A turn is said once the view stands still, not at every degree.
  let saidView = null;
  function sayTurn(v) {
    const now = `azimuth ${v.az}°, elevation ${v.el}°`;
    if (saidView !== null && saidView !== now)
      $('turned').textContent = `Turned to ${now}.`;
    saidView = now;
  }

  // Once the view stands still the address follows it, without a history
  // entry for every step, and so do its link and description.
  let stillTimer = null;
  function follow() {
    clearTimeout(stillTimer);
    stillTimer = setTimeout(still, ADDRESS_WAIT);
  }
  function still() {
    stillTimer = null;
    const v = view(), url = viewUrl(v);
    $('view-link').href = url.href;
    describe(v);
    sayTurn(v);
    showView(v, url);
    try {
      history.replaceState(null, '', url);
    } catch (e) {
      // a page from disk may not change its address; it keeps working
    }
  }

  // A press that cannot turn further is marked on its button and said.
  const LIMITS = [
    ['up', (v) => v.el <= ANGLES.el.min, 'Up: at its limit, edge-on (elevation 0)'],
    ['down', (v) => v.el >= ANGLES.el.max, `Down: at its limit, looking down the z axis (elevation ${ANGLES.el.max})`],
    ['left', (v) => v.az >= ANGLES.az.max, `Left: at its limit (azimuth ${ANGLES.az.max})`],
    ['right', (v) => v.az <= ANGLES.az.min, `Right: at its limit (azimuth ${ANGLES.az.min})`],
  ];
  function limits() {
    const v = view(), said = [];
    for (const [which, at, text] of LIMITS) {
      buttons.querySelector(`[data-limit="${which}"]`).setAttribute('aria-disabled', String(at(v)));
      if (at(v))
        said.push(text);
    }
    const text = said.join('. ');
    if ($('limit').textContent !== text)
      $('limit').textContent = text;
  }

  // The presses that take the program's start view and first orbit to
  // the address's, queued as the keys' own events: the arrows, then R for
  // each new orbit asked for.
  function reach() {
    for (const [key, a] of Object.entries(ANGLES)) {
      const d = goal[key] - a.start;
      for (let i = 0; i < Math.abs(d); i++)
        events.push([EV_SPECIAL, d < 0 ? a.less : a.more]);
    }
    for (let i = 0; i < goal.n; i++)
      events.push([EV_KEY, NEW_ORBIT]);
    goal = null;
  }

  const page = {
    show(rgba, width, height) {
      // The image is the program's own pixels where they lie in its memory,
      // which never moves: the canvas copies them once, and nothing else.
      if (!image || image.data.byteOffset !== rgba.byteOffset || image.width !== width || image.height !== height)
        image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
      ctx.putImageData(image, 0, 0);
      state.frames++;
      if (state.frames === 1) {
        performance.mark('lorenz-first-frame');
        root.classList.add('drawn');
        readAs();
        showView(view(), viewUrl(view()));
        if (goal)
          reach();
        if (TWIN)
          parent.postMessage(['ready'], SITE);
        if (twinUrl)
          twin.src = twinUrl;
        setTimeout(settleIn);
      }
      if (keyAt !== null)
        state.keyToFrame.push(performance.now() - keyAt);
      keyAt = null;
      limits();
      follow();
      // The picture takes the keys; focus brings the page's layout up to
      // date, so it comes once, with the first picture and what it changes.
      if (state.frames === 1)
        focusOn(canvas);
    },
    window(title, width, height) {
      document.title = title;
      canvas.width = width;
      canvas.height = height;
      root.classList.add('running');
      entry.hidden = true;
      performance.mark('lorenz-window');
    },
    // The program's r, view angles and orbit, read where the program
    // keeps them.
    view(readView, readOrbit) {
      view = readView;
      orbit = readOrbit;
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
    // before it are what scanf skips, so one read takes the whole answer.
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
    // The second that the program's clock reads: the address's start.
    clock() {
      return seed ? seed.t : Math.floor(Date.now() / 1000);
    },
    unread(rest) {
      input = rest.slice();
    },
  };

  // Enter in the field types the line into the program's standard input,
  // echoed as a terminal echoes it.
  entry.addEventListener('submit', (e) => {
    e.preventDefault();
    const line = pointed(field.value) + '\n';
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
  // and Enter still press the button. Esc in full screen leaves it, and
  // so does the Esc with which the browser itself has just left it.
  let fullEndedAt = -Infinity;
  function onKey(e) {
    if (e.target !== canvas && (e.key === ' ' || e.key === 'Enter'))
      return;
    if (e.key === 'Escape' && (isFull() || performance.now() - fullEndedAt < ESC_AFTER_FULL)) {
      leaveFull();
      e.preventDefault();
      return;
    }
    const ev = keyEvent(e);
    if (!ev)
      return;
    post(ev[0], ev[1]);
    e.preventDefault();
  }
  stage.addEventListener('keydown', onKey);
  buttons.addEventListener('keydown', onKey);
  document.addEventListener('keydown', () => root.classList.add('keyboard'), true);

  for (const b of buttons.querySelectorAll('button[data-special], button[data-key]')) {
    b.addEventListener('click', () => {
      if (b.dataset.special)
        post(EV_SPECIAL, Number(b.dataset.special));
      else
        post(EV_KEY, Number(b.dataset.key));
    });
  }

  // Full screen: the picture alone, the browser's own full screen where it
  // has one for the page's elements, else the whole window (a phone's
  // browser without it).
  const native = Boolean(stage.requestFullscreen && document.fullscreenEnabled);
  const isFull = () => Boolean(document.fullscreenElement) || stage.classList.contains('full');
  function enterFull() {
    if (!native && FRAMED) {
      offerTab('This frame does not allow full screen');
      return;
    }
    if (native)
      stage.requestFullscreen().catch(() => stage.classList.add('full'));
    else
      stage.classList.add('full');
    canvas.focus({ preventScroll: true });
  }
  function leaveFull() {
    stage.classList.remove('full');
    if (document.fullscreenElement)
      document.exitFullscreen().catch(() => {});
  }
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement)
      fullEndedAt = performance.now();
    canvas.focus({ preventScroll: true });
  });
  $('full').addEventListener('click', () => (isFull() ? leaveFull() : enterFull()));
  $('leave').addEventListener('click', leaveFull);

  // Where a frame withholds what a control does, the control says so and
  // offers the page in a tab of its own.
  function offerTab(why) {
    $('view-link').href = viewUrl(view()).href;
    $('frame-note').textContent = `${why}: open this view in a new tab, with the link below.`;
  }

  // The picture as a PNG of the canvas's own pixels, named after the view
  // and saying in words what it shows, with its link. A frame may block
  // downloads without a word to the page, so a framed page says where
  // else to save it.
  $('save').addEventListener('click', () => {
    const v = view(), link = viewUrl(v).href;
    if (FRAMED)
      offerTab('If nothing was saved, this frame does not allow downloads');
    canvas.toBlob(async (blob) => {
      const png = lorenzPng.withText(new Uint8Array(await blob.arrayBuffer()),
        { Title: `lorenz: ${caption(v)}`, Description: $('described').textContent, URL: link });
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([png], { type: 'image/png' }));
      a.download = `lorenz-r${v.r}-az${v.az}-el${v.el}-t${seed.t}-n${seed.n}.png`;
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    }, 'image/png');
  });

  // r, the view and the start in a few words, for the caption, the saved
  // picture and a share.
  const caption = (v) => `r = ${v.r}, azimuth ${v.az}°, elevation ${v.el}°`;

  // What follows the view once it stands still: the field for r, the
  // caption, the embed code.
  function showView(v, url) {
    if (document.activeElement !== $('r-now'))
      $('r-now').value = String(v.r);
    $('r-slide').value = String(v.r);
    $('caption-text').textContent = caption(v);
    $('caption-link').textContent = url.href;
    $('embed-code').value = embedCode(url);
  }

  // Another r, at the same view and from the same start: the program
  // starts again from the address, as a link would start it.
  function setR(text) {
    const url = viewUrl(view());
    url.searchParams.set('r', pointed(text));
    location.replace(url);
  }
  $('r-set').addEventListener('submit', (e) => {
    e.preventDefault();
    setR($('r-now').value);
  });
  $('r-slide').addEventListener('input', () => { $('r-now').value = $('r-slide').value; });
  $('r-slide').addEventListener('change', () => setR($('r-slide').value));
  for (const b of document.querySelectorAll('#presets [data-r]'))
    b.addEventListener('click', () => setR(b.dataset.r));

  // The view's link: the share sheet where the browser has one (a phone,
  // the installed app), else copied, and said either way.
  async function share() {
    const v = view(), url = viewUrl(v).href;
    if (navigator.share) {
      try {
        await navigator.share({ title: 'lorenz', text: caption(v), url });
        return;
      } catch (e) {
        if (e.name === 'AbortError')
          return;
      }
    }
    try {
      await navigator.clipboard.writeText(url);
      $('shared').textContent = `Link copied: ${url}`;
    } catch (e) {
      $('shared').textContent = `Copy this link: ${url}`;
    }
  }
  $('share').addEventListener('click', share);

  // A frame for a course page that shows this view and allows full screen.
  const embedCode = (url) => `<iframe src="${url.href.replace(/&/g, '&amp;').replace(/"/g, '&quot;')}" ` +
    'title="lorenz: the Lorenz attractor" width="840" height="720" allow="fullscreen" style="border: 0"></iframe>';
  $('embed').addEventListener('click', () => {
    const open = $('embed-box').hidden;
    $('embed-box').hidden = !open;
    $('embed').setAttribute('aria-expanded', String(open));
  });
  $('embed-copy').addEventListener('click', async () => {
    $('embed-code').select();
    try {
      await navigator.clipboard.writeText($('embed-code').value);
      $('shared').textContent = 'The embed code is copied.';
    } catch (e) {
      $('shared').textContent = 'The embed code is selected: copy it with your browser.';
    }
  });
  $('fold').addEventListener('click', () => {
    const folded = $('caption').classList.toggle('folded');
    $('fold').setAttribute('aria-pressed', String(folded));
  });

  // A drag of one pointer turns the picture as the arrow keys do, a press
  // for every DRAG_STEP px of travel the way the drag goes; a tap does
  // nothing, and neither do two fingers (a pinch is no turn).
  let drag = null;          // the pointer and where its uncounted travel starts
  const down = new Set();   // the pointers on the picture
  function presses(travel, less, more) {
    const n = Math.trunc(travel / DRAG_STEP);
    for (let i = 0; i < Math.abs(n); i++)
      post(EV_SPECIAL, n < 0 ? less : more);
    return n * DRAG_STEP;
  }
  canvas.addEventListener('pointerdown', (e) => {
    canvas.focus({ preventScroll: true });
    down.add(e.pointerId);
    if (down.size > 1) {
      drag = null;
      return;
    }
    if (e.button !== 0)
      return;
    drag = { id: e.pointerId, x: e.clientX, y: e.clientY };
    canvas.setPointerCapture(e.pointerId);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!drag || e.pointerId !== drag.id || down.size > 1)
      return;
    drag.x += presses(e.clientX - drag.x, SPECIAL.ArrowLeft, SPECIAL.ArrowRight);
    drag.y += presses(e.clientY - drag.y, SPECIAL.ArrowUp, SPECIAL.ArrowDown);
  });
  for (const end of ['pointerup', 'pointercancel']) {
    canvas.addEventListener(end, (e) => {
      down.delete(e.pointerId);
      drag = null;
    });
  }

  // Start again brings back the picture that the address keeps (r, the
  // view, the start); where none was drawn, or for another r, it asks for r.
  function askAgain() {
    const url = new URL(location.href);
    url.search = '';
    location.assign(url);
  }
  $('again').addEventListener('click', () => (root.classList.contains('drawn') ? location.reload() : askAgain()));
  $('another').addEventListener('click', askAgain);

  // The view and start the address asks for, or the reason it is refused.
  // Without t, the start is the clock's second now, as the program's own.
  function askedView() {
    const asked = {};
    for (const [key, a] of Object.entries(ANGLES)) {
      if (!params.has(key)) {
        asked[key] = a.start;
        continue;
      }
      const text = params.get(key);
      const n = /^[+-]?\d{1,3}$/.test(text.trim()) ? Number(text) : NaN;
      if (!(n >= a.min && n <= a.max))
        return `${key}=${text} is refused: the ${a.name} is a whole number of degrees from ${a.min} to ${a.max}.`;
      asked[key] = n;
    }
    asked.t = Math.floor(Date.now() / 1000);
    asked.n = 0;
    for (const [key, s] of Object.entries(STARTS)) {
      if (!params.has(key))
        continue;
      const text = params.get(key);
      const n = /^\d{1,10}$/.test(text) ? Number(text) : NaN;
      if (!(n <= s.max))
        return `${key}=${text} is refused: the ${s.name} is ${s.what} from 0 to ${s.max}.`;
      asked[key] = n;
    }
    return asked;
  }

  // Installable and offline over http(s); a page from disk has neither,
  // and the second picture of a comparison leaves it to the first.
  // The home screen's icon comes with the manifest, after the first
  // picture, whose bytes it would otherwise share.
  let settled = false;
  function settleIn() {
    if (settled || TWIN || !/^https?:$/.test(location.protocol))
      return;
    settled = true;
    document.head.append(Object.assign(document.createElement('link'), { rel: 'manifest', href: 'manifest.webmanifest' }),
      Object.assign(document.createElement('link'), { rel: 'apple-touch-icon', href: 'lorenz-192.png' }));
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then(watch, () => {});
  }

  // The worker answers from the release it saved and takes a new one
  // only whole, into a cache of its own; the new one waits until the
  // person reloads into it, so this page never runs half of each. A first
  // visit (no worker yet) has nothing to announce.
  function watch(registration) {
    // Whether a release ran this page when it loaded: the first worker may
    // claim the page before the page hears that it is installed.
    const before = navigator.serviceWorker.controller;
    const ready = (worker) => worker && worker.state === 'installed' && before && worker !== before;
    if (ready(registration.waiting))
      announce(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => ready(worker) && announce(worker));
    });
  }

  // One button reloads into the waiting release, once it has taken over.
  function announce(worker) {
    $('update').hidden = false;
    // Written once its status region is shown, so that a screen reader says it.
    requestAnimationFrame(() => { $('update-text').textContent = 'A new version is ready.'; });
    $('update-now').onclick = () => {
      if (navigator.serviceWorker.controller === worker) {
        location.reload();
        return;
      }
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
      worker.postMessage('take over');
    };
  }

  new ResizeObserver(sharpen).observe(canvas);
  $('cannot-run').hidden = true;
  $('framed').hidden = !FRAMED;
  $('view-link').href = location.href;

  // The program could not start: said in words where the picture would be.
  // A host's policy that blocks WebAssembly is the usual cause.
  function cannotStart(what) {
    const said = $('cannot-run');
    said.textContent = /CSP|Content.Security.Policy|wasm-unsafe-eval|wasm-eval/i.test(String(what))
      ? 'lorenz cannot start here: the site that serves this page does not allow WebAssembly, which ' +
        'computes the picture (its Content-Security-Policy needs \'wasm-unsafe-eval\' in script-src).'
      : `lorenz could not start: ${what}`;
    said.classList.add('said');
    said.hidden = false;
    stop('lorenz did not start.');
  }

  // Compare: the second picture at r2, from the same view and start, its
  // events held back until its first frame. Its place is kept from the
  // start, but it loads only once the first picture is shown, so that the
  // two do not share the machine on the way to the first.
  let twin = null, twinReady = false, twinUrl = null;
  const twinWaiting = [];
  function toTwin(kind, code) {
    if (!twin)
      return;
    if (twinReady)
      twin.contentWindow.postMessage(['post', kind, code], SITE);
    else
      twinWaiting.push([kind, code]);
  }
  function openTwin(asked) {
    const r2 = pointed(params.get('r2')), url = new URL(location.href);
    url.search = new URLSearchParams({ r: r2, az: asked.az, el: asked.el, t: asked.t, n: asked.n, twin: 1 });
    twinUrl = url.href;
    twin = Object.assign(document.createElement('iframe'), { id: 'twin',
      title: `The orbit at r = ${r2}, turned with the one beside it` });
    canvas.after(twin);
    root.classList.add('compare');
  }
  addEventListener('message', (e) => {
    if ((SITE !== '*' && e.origin !== SITE) || !Array.isArray(e.data))
      return;
    const [what, kind, code] = e.data;
    if (twin && e.source === twin.contentWindow && what === 'ready') {
      twinReady = true;
      for (const [k, c] of twinWaiting.splice(0))
        toTwin(k, c);
    } else if (twin && e.source === twin.contentWindow && what === 'input') {
      post(kind, code);
    } else if (TWIN && e.source === parent && what === 'post') {
      postHere(kind, code);
    }
  });
  $('compare-set').addEventListener('submit', (e) => {
    e.preventDefault();
    const url = viewUrl(view());
    url.searchParams.set('r2', pointed($('r2-now').value));
    location.replace(url);
  });
  $('compare-off').addEventListener('click', () => {
    const url = viewUrl(view());
    url.searchParams.delete('r2');
    location.replace(url);
  });

  const asked = askedView();
  if (typeof asked === 'string') {
    state.refused = asked;
    stop(asked);
  } else {
    seed = asked;
    if (params.has('r2') && !TWIN)
      openTwin(asked);
    if (asked.az !== AZ0 || asked.el !== EL0 || asked.n)
      goal = asked;
    if (!params.has('r')) {
      focusOn(field);
      addEventListener('load', settleIn);
    }
  }

  // What the program's start (start.js) takes from the page. Marks for the
  // time to the first picture: the module compiled, the window made, the
  // first frame shown.
  window.lorenzProgram = {
    onRuntimeInitialized: () => performance.mark('lorenz-runtime'),
    onAbort: cannotStart,
    arguments: params.has('r') ? [pointed(params.get('r'))] : [],
    noInitialRun: ended,
    stdout: (c) => write(String.fromCharCode(c)),
    stderr: (c) => write(String.fromCharCode(c)),
    page,
  };
})();
