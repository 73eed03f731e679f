// The program's terminal: its standard output in the console area, a line
// at a time, and its standard input from the field for r, echoed as a
// terminal echoes it and handed over a whole token at a time, as scanf
// takes it from a terminal.
import { pointed } from './comma.js';
import { happening } from './happening.js';
import { focusOn } from './place.js';
import { TOKLEN } from './program.js';
import { say } from './words.js';

const BLANKS = [0x20, 0x09, 0x0a, 0x0b, 0x0c, 0x0d];  // what scanf's %s skips

const con = document.getElementById('console');
const entry = document.getElementById('entry'), field = document.getElementById('r-field');
let out = '';                     // standard output not yet shown
let input = new Uint8Array(0);    // standard input not yet read
let typed = '';                   // every line given to standard input
const line = happening();

// A line typed into standard input.
export const onLine = line.listen;

// Output reaches the console a line at a time, or whatever there is when
// the program waits: a screen reader hears lines, not letters.
export function write(c) {
  out += c;
  if (c === '\n')
    flush();
}

export function flush() {
  if (!out)
    return;
  con.append(out);
  out = '';
  // Scrolled at the next frame, when the browser lays the page out anyway,
  // not here in the middle of the program's run.
  requestAnimationFrame(() => { con.scrollTop = con.scrollHeight; });
}

// A new run's terminal: the last run's output gone.
export function clear() {
  out = '';
  con.textContent = '';
}

// The program's end, said after its output.
export function sayEnd(status) {
  flush();
  if (con.textContent && !con.textContent.endsWith('\n'))
    con.append('\n');
  con.append(say('ended-status', { status }) + '\n');
}

// The input from its first token on, once a whole token has arrived, else
// null. The blanks and blank lines before it are what scanf skips, so one
// read takes the whole answer.
export function token() {
  const start = input.findIndex((b) => !BLANKS.includes(b));
  return start >= 0 && input.subarray(start).some((b) => BLANKS.includes(b)) ? input.subarray(start) : null;
}

// What the program did not read, kept for its next read.
export function unread(rest) {
  input = rest.slice();
}

// The first token typed, as far as the program keeps it.
export function typedWord() {
  return typed.trim().split(/\s+/)[0].slice(0, TOKLEN);
}

// The console no longer a live region: once the picture is shown, the
// page's own words say what changes.
export function quiet() {
  con.setAttribute('aria-live', 'off');
}

export function hideField() {
  entry.hidden = true;
}

export function focusField() {
  focusOn(field);
}

// Enter in the field types the line into the program's standard input,
// echoed as a terminal echoes it.
export function start() {
  entry.addEventListener('submit', (e) => {
    e.preventDefault();
    const text = pointed(field.value) + '\n';
    field.value = '';
    typed += text;
    con.append(text);
    const bytes = new TextEncoder().encode(text);
    const all = new Uint8Array(input.length + bytes.length);
    all.set(input);
    all.set(bytes, input.length);
    input = all;
    line.tell();
  });
}
