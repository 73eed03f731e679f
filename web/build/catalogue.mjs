// A language's catalogue, data/i18n/<code>.ftl, as the Fluent library reads
// it, for the build's node steps: the same reading as the page's.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { FluentBundle, FluentResource } from '@fluent/bundle';

// catalogue(DIR, CODE): its messages, as a bundle, and its resource's
// entries; a catalogue that does not parse stops the build.
export function catalogue(dir, code) {
  const resource = new FluentResource(readFileSync(path.join(dir, `${code}.ftl`), 'utf8'));
  const bundle = new FluentBundle(code, { useIsolating: false });
  const errors = bundle.addResource(resource);
  if (errors.length)
    throw new Error(`${code}.ftl: ${errors.join('; ')}`);
  return { bundle, entries: resource.body };
}

// The text of message ID, with ARGS for its variables; a mistake in it
// (a message or a variable that is not there) stops the build.
export function text({ bundle }, id, args = {}) {
  const problems = [];
  const out = bundle.formatPattern(bundle.getMessage(id).value, args, problems);
  if (problems.length)
    throw new Error(`${bundle.locales[0]}.ftl: ${id}: ${problems.join('; ')}`);
  return out;
}
