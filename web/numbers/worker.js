// The numbers' worker: the numbers' module (numbers.cpp and src/numbers,
// its bytes written in below by the build) run apart from the page, which
// never waits for it. Asked for r, it posts the spectrum and the fixed
// points there; asked for the orbit diagram, it posts its columns in
// slices of a few milliseconds, each a task of its own, so that an r asked
// for meanwhile comes first. Only the latest r asked for is computed. Asked for an orbit, it
// generates one as the viewer does and says so: the benchmark's yardstick.
const TEXT = '@LORENZ_NUMBERS_WASM@';  // the module's bytes in base64
const SLICE_MS = 25;  // of columns computed before the worker looks at its messages again

const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(TEXT) : Uint8Array.from(atob(TEXT), (c) => c.charCodeAt(0));
// Its one import, the C library's end, comes only where the module fails.
const ended = (status) => { throw new Error(`the numbers' module ended with status ${status}`); };
const wasm = new WebAssembly.Instance(new WebAssembly.Module(bytes), { wasi_snapshot_preview1: { proc_exit: ended } }).exports;
wasm._initialize();
let asked = null;   // the r whose numbers are wanted, or null
let diagram = null; // { from, to, count, next } while columns are left
let planned = false;

// The table at a call's answer: its doubles, its length first, copied.
function table(at) {
  const n = new Float64Array(wasm.memory.buffer, at, 1)[0];
  return Float64Array.from(new Float64Array(wasm.memory.buffer, at + Float64Array.BYTES_PER_ELEMENT, n));
}

function numbers(r) {
  const s = table(wasm.numbers_spectrum(r)), f = table(wasm.numbers_fixed(r));
  const PER_POINT = 10, points = [];
  for (let at = 0; at < f.length; at += PER_POINT) {
    points.push({ point: Array.from(f.subarray(at, at + 3)),
      eigenvalues: [[f[at + 3], f[at + 4]], [f[at + 5], f[at + 6]], [f[at + 7], f[at + 8]]], stable: f[at + 9] === 1 });
  }
  postMessage({ kind: 'numbers', r, lyapunov: Array.from(s.subarray(0, 3)), time: s[3], kaplan_yorke: s[4],
    running: s.subarray(5), fixed_points: points });
}

function columns() {
  const d = diagram, out = [];
  for (const start = performance.now(); d.next < d.count && (out.length === 0 || performance.now() - start < SLICE_MS); d.next++) {
    const c = table(wasm.numbers_column(d.from, d.to, d.count, d.next));
    out.push({ i: d.next, r: c[0], z: c.subarray(1) });
  }
  postMessage({ kind: 'columns', count: d.count, columns: out });
  if (d.next === d.count)
    diagram = null;
}

function work() {
  planned = false;
  if (asked !== null) {
    const r = asked;
    asked = null;
    numbers(r);
  } else if (diagram) {
    columns();
  }
  plan();
}

// The next task by a message to itself: a timer's would be held 4 ms or
// more each time.
const next = new MessageChannel();
next.port1.onmessage = work;

function plan() {
  if (!planned && (asked !== null || diagram)) {
    planned = true;
    next.port2.postMessage(null);
  }
}

self.onmessage = ({ data }) => {
  if (data.kind === 'orbit') {
    wasm.numbers_orbit();
    postMessage({ kind: 'orbit' });
    return;
  }
  if (data.kind === 'numbers')
    asked = data.r;
  else
    diagram = { from: data.from, to: data.to, count: data.count, next: 0 };
  plan();
};
