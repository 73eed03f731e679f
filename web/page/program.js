// What the page knows of the program: the kinds of event that its main loop
// takes and the codes of its keys, as platform.h and freeglut.h have them,
// and the view's limits and start view in degrees and r's range, which the
// page's build writes into the document from the program's own constants
// and the page hands over at its start (take).
export const EV_REDRAW = 0, EV_KEY = 1, EV_SPECIAL = 2;
export const SPECIAL = { ArrowLeft: 100, ArrowUp: 101, ArrowRight: 102, ArrowDown: 103 };
export const ESC = 27;
export const NEW_ORBIT = 82;  // R

export let EL0 = null, AZ0 = null;
export let TOKLEN = null;  // characters of a typed r that the program keeps
// The lowest and highest r that the program takes, each taken itself, as
// the page writes them.
export let R_WORDS = null;
// The view's ranges, as the program keeps its angles, and the keys that
// make each smaller and larger.
export let ANGLES = null;
// The facts as the build wrote them, each as text.
export let WRITTEN = null;

// The program's facts as the build writes them: { thmax, phmax, ith0,
// iph0, toklen, rlo, rhi }, each as text.
export function take(written) {
  WRITTEN = { ...written };
  const THMAX = Number(written.thmax), PHMAX = Number(written.phmax);
  EL0 = Number(written.ith0);
  AZ0 = Number(written.iph0);
  TOKLEN = Number(written.toklen);
  R_WORDS = { lo: written.rlo, hi: written.rhi };
  ANGLES = {
    az: { name: 'azimuth', min: -PHMAX, max: PHMAX, start: AZ0, less: SPECIAL.ArrowRight, more: SPECIAL.ArrowLeft },
    el: { name: 'elevation', min: 0, max: THMAX, start: EL0, less: SPECIAL.ArrowUp, more: SPECIAL.ArrowDown },
  };
}
