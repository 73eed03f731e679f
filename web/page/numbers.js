// The Numbers panel, which nothing of the first picture waits for: its
// modules and the numbers' worker come in numbers.js, a script beside the
// page (web/numbers/, joined by build/numbers.mjs), asked for once the
// first picture is there, as a script element, which a page opened from
// disk may load too. The panel is handed what it uses of the page.
import { onFirstFrame, onOpened, view } from './host.js';
import { R_WORDS } from './program.js';
import * as store from './store.js';
import { decimal, say } from './words.js';

export function start() {
  onFirstFrame(() => {
    const script = Object.assign(document.createElement('script'), { src: 'numbers.js' });
    script.addEventListener('load', () => window.lorenzNumbers.start({
      say, decimal, act: store.act, view, onOpened, rWords: R_WORDS,
    }));
    document.head.append(script);
  });
}
