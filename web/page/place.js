// Where the page runs: in a tab of its own, in a frame of another page (a
// course page's), or as the second picture of a comparison.

// In a frame, the page takes focus only when it is clicked or tapped, and
// offers itself in a new tab where the frame withholds full screen or
// downloads.
export const FRAMED = window.self !== window.top;
// The second picture of a comparison (?r=28&r2=99.96): this same page in
// a frame of the first, its own instance of the program, turned by the
// first's keys, buttons and drags, and passing its own to the first.
export const TWIN = new URLSearchParams(location.search).has('twin') && FRAMED;
// Where the two pictures' messages may go: this site, or, for a page
// from disk (whose origin is opaque, whatever location.origin says),
// wherever the other picture is; what is received is checked by its
// sender's window.
export const SITE = location.protocol === 'file:' ? '*' : location.origin;

// Focus moves to the page only when the page has it: a framed page that
// the person has not clicked leaves the keys to the page around it.
export function focusOn(element) {
  if (!FRAMED || document.hasFocus())
    element.focus({ preventScroll: true });
}
