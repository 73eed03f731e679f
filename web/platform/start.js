// The program's start: its WebAssembly, whose base64 the build writes into
// the page's data block (block.js), compiled and run at once with only what it imports: the page's
// side of its GL and GLUT, and the few system calls of its C library
// (standard input and output, its arguments, the clock, its exit). The
// program's two waits, for an event in glutMainLoop and for its standard
// input in scanf, are returns to the browser until the page has what they
// wait for: the module unwinds its stack into memory and winds it back
// (Asyncify).
import { MODULE_BLOCK } from './block.js';

let compiled = null;  // the module, compiled once for every run of the program

function compile() {
  if (!compiled) {
    const text = document.getElementById(MODULE_BLOCK).text;
    const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
      : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    compiled = new WebAssembly.Module(bytes);
  }
  return compiled;
}

// The program's own reading of r, atof and its range, from an instance of
// the module that never runs: (text) => the r that the program takes from
// it, or null where it refuses it. Every import of that instance is one
// that it never calls.
export function reader(module = compile()) {
  const unused = {};
  for (const { module: from, name } of WebAssembly.Module.imports(module))
    (unused[from] ??= {})[name] = () => { throw new Error(`${name} is not the reader's`); };
  const wasm = new WebAssembly.Instance(module, unused).exports;
  const DOUBLE = 8, ROOM = 64;
  // Where the r read and the text go, and the text's room: a longer text
  // gets twice the room, in the instance's own memory, which nothing else
  // uses.
  let room = ROOM, at = wasm.malloc(DOUBLE + room);
  return (text) => {
    const bytes = new TextEncoder().encode(`${text}\0`);
    if (bytes.length > room) {
      room = Math.max(2 * room, bytes.length);
      at = wasm.malloc(DOUBLE + room);
    }
    new Uint8Array(wasm.memory.buffer).set(bytes, at + DOUBLE);
    const took = wasm.page_read_r(at + DOUBLE, at);
    return took ? new Float64Array(wasm.memory.buffer, at, 1)[0] : null;
  };
}

// host: what the page gives the program (the page's host.js).
export function start(host) {
  const page = host.page;
  const ERRNO_BADF = 8, ERRNO_SPIPE = 70;  // WASI's numbers
  const NS_PER_S = 1000000000n;
  const THIS_PROGRAM = 'lorenz';           // argv[0]
  // Bytes for the stack that a wait unwinds: it is a few calls deep.
  const SAVED_STACK = 16384;
  const UNWINDING = 1, REWINDING = 2;  // two of asyncify_get_state's answers

  // The program's own end, which the page hears of and which ends any call
  // into the program; the host's run() takes it as an end, not an error.
  class ExitStatus {
    constructor(status) {
      this.name = 'ExitStatus';
      this.status = status;
    }
  }

  let wasm = null, u8 = null, i32 = null, f64 = null;
  let saved = 0;        // where a wait keeps the stack
  let answer = 0;       // what a finished wait returns, as the stack winds back

  // Calls the program's entry; on a wait it returns as soon as the stack is
  // saved, and a finished wait calls it again, to wind back to the wait. A
  // fault in the program is said on the page; its exit is no fault.
  function enter() {
    try {
      wasm._start();
    } catch (e) {
      if (!(e instanceof ExitStatus))
        host.onAbort(e);
      throw e;
    }
    if (wasm.asyncify_get_state() === UNWINDING)
      wasm.asyncify_stop_unwind();
  }

  // An import that waits: begin(args, wakeUp) starts the wait, and wakeUp
  // ends it with the import's result, at once or later.
  function waits(begin) {
    return (...args) => {
      if (wasm.asyncify_get_state() === REWINDING) {
        wasm.asyncify_stop_rewind();
        return answer;
      }
      let now = true, early = null;
      begin(args, (value) => {
        if (now) {
          early = { value };
          return;
        }
        answer = value;
        wasm.asyncify_start_rewind(saved);
        enter();
      });
      now = false;
      if (early)
        return early.value;
      i32[saved >> 2] = saved + 8;
      i32[(saved >> 2) + 1] = saved + SAVED_STACK;
      wasm.asyncify_start_unwind(saved);
      return 0;
    };
  }

  const iovecs = (iov, iovcnt) => Array.from({ length: iovcnt },
    (_, i) => [i32[(iov >> 2) + 2 * i], i32[(iov >> 2) + 2 * i + 1]]);

  const env = {
    page_show: (rgba, width, height) => page.show(u8.subarray(rgba, rgba + width * height * 4), width, height),
    // Once the window is up, r and the orbit are set: the page then asks
    // where the program keeps them.
    page_window: (title, width, height) => {
      page.window(new TextDecoder().decode(u8.subarray(title, u8.indexOf(0, title))), width, height);
      wasm.page_state();
    },
    // The page reads the view, r and the orbit where the program keeps
    // them, so that it never keeps a second copy of the program's state.
    page_view: (elevation, azimuth, r, x, y, z, n, step) => page.view(
      () => ({ r: f64[r >> 3], az: i32[azimuth >> 2], el: i32[elevation >> 2] }),
      () => ({ x: f64.subarray(x >> 3, (x >> 3) + n), y: f64.subarray(y >> 3, (y >> 3) + n),
        z: f64.subarray(z >> 3, (z >> 3) + n), h: f64[step >> 3] })),
    page_next_event: waits(([code, redrawDue], wakeUp) => page.nextEvent(redrawDue, (kind, key) => {
      i32[code >> 2] = key;
      wakeUp(kind);
    })),
  };

  const argv = [THIS_PROGRAM, ...host.arguments].map((a) => new TextEncoder().encode(a + '\0'));
  const wasi = {
    args_sizes_get(argc, size) {
      i32[argc >> 2] = argv.length;
      i32[size >> 2] = argv.reduce((n, a) => n + a.length, 0);
      return 0;
    },
    args_get(list, buffer) {
      argv.forEach((a, i) => {
        i32[(list >> 2) + i] = buffer;
        u8.set(a, buffer);
        buffer += a.length;
      });
      return 0;
    },
    // The program's clock, which seeds its generator: the page's start
    // second, so that one link draws one orbit everywhere.
    clock_time_get(id, precision, time) {
      new BigInt64Array(u8.buffer, time, 1)[0] = BigInt(page.clock()) * NS_PER_S;
      return 0;
    },
    // Standard output and error reach the page a byte at a time, as a
    // terminal shows them (the prompt ends without a newline).
    fd_write(fd, iov, iovcnt, written) {
      const put = fd === 1 ? host.stdout : fd === 2 ? host.stderr : null;
      if (!put)
        return ERRNO_BADF;
      let n = 0;
      for (const [at, len] of iovecs(iov, iovcnt)) {
        for (let j = 0; j < len; j++)
          put(u8[at + j]);
        n += len;
      }
      i32[written >> 2] = n;
      return 0;
    },
    // Standard input is what the page's field submits, handed over a whole
    // token at a time as a terminal hands over a line.
    fd_read: waits(([fd, iov, iovcnt, got], wakeUp) => {
      if (fd !== 0) {
        wakeUp(ERRNO_BADF);
        return;
      }
      page.readInput((bytes) => {
        let n = 0;
        for (const [at, len] of iovecs(iov, iovcnt)) {
          const take = Math.min(len, bytes.length - n);
          u8.set(bytes.subarray(n, n + take), at);
          n += take;
        }
        i32[got >> 2] = n;
        page.unread(bytes.subarray(n));
        wakeUp(0);
      });
    }),
    fd_seek: () => ERRNO_SPIPE,
    fd_close: () => 0,
    proc_exit(status) {
      page.exited(status);
      throw new ExitStatus(status);
    },
  };

  try {
    wasm = new WebAssembly.Instance(compile(), { env, wasi_snapshot_preview1: wasi }).exports;
  } catch (e) {
    host.onAbort(e);
    return;
  }
  u8 = new Uint8Array(wasm.memory.buffer);
  i32 = new Int32Array(wasm.memory.buffer);
  f64 = new Float64Array(wasm.memory.buffer);
  // One allocation, before the program runs: the saved stack, then two
  // words for a point's column and row, as the program projects it.
  saved = wasm.malloc(SAVED_STACK + 8);
  const point = saved + SAVED_STACK;
  page.orbit({
    drawTo: (last) => wasm.page_orbit_last(last),
    pointAt: (k) => {
      wasm.page_orbit_point(k, point, point + 4);
      return [i32[point >> 2], i32[(point >> 2) + 1]];
    },
  });
  host.onRuntimeInitialized();
  if (host.noInitialRun)
    return;
  try {
    enter();
  } catch (e) {
    if (!(e instanceof ExitStatus))
      throw e;
  }
}
