// A script beside the page, asked for once, when first wanted, as a script
// element, which a page opened from disk may load too, and the worker keeps
// for offline use: what it leaves on window under its global name. One
// that did not load is asked for again the next time.
export function scriptBeside(src, global) {
  let loading = null;
  return () => {
    loading ??= new Promise((loaded, failed) => {
      const script = Object.assign(document.createElement('script'), { src });
      script.addEventListener('load', () => loaded(window[global]));
      script.addEventListener('error', () => {
        loading = null;
        failed(new Error(`${src} did not load`));
      });
      document.head.append(script);
    });
    return loading;
  };
}
