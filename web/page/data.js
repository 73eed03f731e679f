// The numbers to take away: the orbit's points (time, x, y, z) and the
// maxima of z (time, z), each a CSV file named with r, t and n; in Compare
// and Two starts, the second picture's too. Each double
// is written as JavaScript writes a number, the shortest text that reads
// back to the same bits.
import { maxima } from './orbit.js';
import { get } from './store.js';

const LINK_KEPT = 60000;  // ms that a saved file's address stays good for its download

// The orbit's points as CSV; t counts from the first stored point.
export function orbitCsv(o) {
  const rows = ['t,x,y,z'];
  for (let i = 0; i < o.x.length; i++)
    rows.push(`${i * o.h},${o.x[i]},${o.y[i]},${o.z[i]}`);
  return `${rows.join('\n')}\n`;
}

// The maxima of z as CSV, each at its time.
export function maximaCsv(o) {
  return `${['t,z', ...maxima(o).map((i) => `${i * o.h},${o.z[i]}`)].join('\n')}\n`;
}

function download(text, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([text], { type: 'text/csv' }));
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), LINK_KEPT);
}

// The names of the two files of an orbit at r from the start { t, n }.
export const names = (r, s) => ['orbit', 'maxima'].map((what) => `lorenz-r${r}-t${s.t}-n${s.n}-${what}.csv`);

let program = null;  // the program's orbit and view, as host.js reads them
let other = null;    // the second picture's { orbit, r, n }, asked for, or null

// Each picture's orbit and maxima, named by its r and its start's n.
async function save() {
  const s = get(), twin = await other();
  const each = [{ orbit: program.orbit(), r: program.view().r, n: s.n }, ...(twin ? [twin] : [])];
  for (const { orbit, r, n } of each) {
    const [orbitName, maximaName] = names(r, { t: s.t, n });
    download(orbitCsv(orbit), orbitName);
    download(maximaCsv(orbit), maximaName);
  }
}

// from: the program's { orbit(), view() }; second(): the second picture's
// { orbit, r, n } once it has them, or null.
export function start(from, second) {
  program = from;
  other = second;
  document.getElementById('save-data').addEventListener('click', save);
}
