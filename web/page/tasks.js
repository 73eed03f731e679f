// The controls by task, one task shown at a time beside or under the
// picture: the tabs of the page's tablist, each naming its panel (a
// section of class task) by aria-controls. A new task is markup alone: its
// section and its tab. Which task is shown is no part of the page's
// state: it changes neither the picture nor the address, and a link opens
// at the first task. A turn of the phone keeps it, and its panel on the
// screen.
const list = document.getElementById('tabs');
const tabs = () => [...list.querySelectorAll('[role="tab"]')];
const panel = (tab) => document.getElementById(tab.getAttribute('aria-controls'));

// The keys of the tabs' row, as the tabs pattern has them: the next, the
// one before, the first, the last; in a right-to-left page, the arrows
// follow the row as it is seen.
const STEPS = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };

function choose(tab) {
  for (const t of tabs()) {
    const on = t === tab;
    t.setAttribute('aria-selected', String(on));
    t.tabIndex = on ? 0 : -1;
    panel(t).classList.toggle('chosen', on);
  }
}

function onKey(e) {
  const all = tabs(), at = all.indexOf(e.target);
  if (at < 0)
    return;
  let to;
  if (e.key === 'Home')
    to = 0;
  else if (e.key === 'End')
    to = all.length - 1;
  else if (e.key in STEPS) {
    const mirrored = e.key.startsWith('ArrowL') || e.key.startsWith('ArrowR')
      ? getComputedStyle(list).direction === 'rtl' : false;
    to = (at + (mirrored ? -STEPS[e.key] : STEPS[e.key]) + all.length) % all.length;
  } else {
    return;
  }
  e.preventDefault();
  choose(all[to]);
  all[to].focus();
}

const shown = () => panel(tabs().find((t) => t.getAttribute('aria-selected') === 'true'));

// The chosen panel brought on the screen where it is not (where it is, the
// picture above it stays): once chosen, and when the screen turns (a
// phone turned, a window resized across the layouts), which may leave it
// out of sight.
function onScreen() {
  const box = shown().getBoundingClientRect();
  if (box.top >= innerHeight || box.bottom <= 0)
    shown().scrollIntoView({ block: 'nearest' });
}

// A control reached by the keyboard wholly on the screen, which a browser
// may leave cut at an edge on a small or zoomed screen.
function onFocus(e) {
  const box = e.target.matches?.(':focus-visible') && e.target.getBoundingClientRect();
  if (box && (box.top < 0 || box.bottom > innerHeight || box.left < 0 || box.right > document.documentElement.clientWidth))
    e.target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
}

export function start() {
  list.addEventListener('click', (e) => {
    const tab = e.target.closest('[role="tab"]');
    if (tab) {
      choose(tab);
      onScreen();
    }
  });
  list.addEventListener('keydown', onKey);
  addEventListener('resize', () => requestAnimationFrame(onScreen));
  document.addEventListener('focusin', onFocus);
}
