// Bare names that a module of web/page/ imports are looked up from here,
// among tests/web/'s npm packages.
const HERE = import.meta.url;

export function resolve(specifier, context, next) {
  const bare = !/^[./]|^[a-z]+:/.test(specifier);
  return next(specifier, bare ? { ...context, parentURL: HERE } : context);
}
