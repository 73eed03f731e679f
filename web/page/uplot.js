// What the plots load once the first picture is shown, never before it:
// the plotting library (uPlot), which draws on a canvas. The build joins it
// into a script of its own beside the page, run when the plots ask for it.
export { default as UPlot } from 'uplot';
