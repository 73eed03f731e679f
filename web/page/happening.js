// What happens in the page that other parts of it hear of, each listener
// called in the order it was added, with what happened. A happening comes
// again and again (a key, the end); news is a happening that a part
// listening late hears the latest of at once (a frame, the view that
// stands still); a moment comes once (the first frame), and a part
// listening after it has come hears of it at once.
export function happening() {
  const listeners = [];
  return {
    listen: (f) => { listeners.push(f); },
    tell: (...what) => { for (const f of listeners) f(...what); },
  };
}

export function news() {
  const listeners = [];
  let latest = null;  // what it last came with
  return {
    listen: (f) => {
      listeners.push(f);
      if (latest)
        f(...latest);
    },
    tell: (...what) => {
      latest = what;
      for (const f of listeners) f(...what);
    },
  };
}

export function moment() {
  const listeners = [];
  let came = null;  // what it came with, once it has
  return {
    listen: (f) => {
      if (came)
        f(...came);
      else
        listeners.push(f);
    },
    tell: (...what) => {
      if (came)
        return;
      came = what;
      for (const f of listeners.splice(0))
        f(...what);
    },
  };
}
