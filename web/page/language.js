// The language the page is shown in: the address's lang=, else the one
// chosen in the page's menu on an earlier visit, else the first of the
// browser's languages that the page has. The page's head chooses it, before
// anything else of the page, so that the one catalogue it needs besides
// English is asked for at once, and no other (head.js).
export const SOURCE = 'en';
// The pseudo-language: English with every letter marked, so that a word
// that does not come from a catalogue stands out.
export const PSEUDO = 'en-XA';
export const KEPT = 'lorenz-lang';  // where the menu's choice is kept
// What a language's catalogue file says once its text is in the page, or
// the page's head once the file could not be read.
export const CATALOGUED = 'lorenz-catalogue';

export function kept() {
  try {
    return localStorage.getItem(KEPT);
  } catch {
    return null;  // storage refused (a sandboxed frame, or cookies off)
  }
}

// The language of CODES for a tag such as de-DE, pt or zh-Hans-CN: the
// tag itself, else the first with the same primary language.
export function match(tag, codes) {
  if (!tag)
    return null;
  if (tag === PSEUDO)
    return PSEUDO;
  const exact = codes.find((c) => c.toLowerCase() === tag.toLowerCase());
  const primary = tag.split('-')[0].toLowerCase();
  return exact ?? codes.find((c) => c.split('-')[0].toLowerCase() === primary) ?? null;
}

// { lang, chosen }: the page's language of CODES, and the one a person
// chose (the address's, ASKED, or the menu's), or null.
export function pick(asked, codes) {
  const chosen = match(asked, codes) ?? match(kept(), codes);
  return { chosen, lang: chosen ?? navigator.languages.map((t) => match(t, codes)).find(Boolean) ?? SOURCE };
}
