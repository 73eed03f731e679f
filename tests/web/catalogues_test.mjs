// The languages' catalogues against English, their source: each parses
// whole, has every message and attribute of English and no other, and
// names the same variables in each; each language of the table has its
// catalogue and each catalogue its line; the presets' lines are the
// presets' table's.
// node catalogues_test.mjs LANGUAGES_TXT PRESETS_TXT I18N_DIR
import { strict as assert } from 'node:assert';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { parse, Visitor } from '@fluent/syntax';

const [languagesTxt, presetsTxt, dir] = process.argv.slice(2);

class Variables extends Visitor {
  constructor() {
    super();
    this.names = new Set();
  }

  visitVariableReference(node) {
    this.names.add(node.id.name);
  }
}

const variables = (node) => {
  const v = new Variables();
  if (node)
    v.visit(node);
  return [...v.names].sort();
};

// { id: { value: [variables] | null, attributes: { name: [variables] } } }
export function messages(text, name) {
  const out = {};
  for (const entry of parse(text, { withSpans: false }).body) {
    if (entry.type === 'Junk')
      throw new Error(`${name}: cannot parse ${JSON.stringify(entry.content.slice(0, 80))}`);
    if (entry.type !== 'Message')
      continue;
    assert.ok(!(entry.id.name in out), `${name}: ${entry.id.name} twice`);
    out[entry.id.name] = {
      value: entry.value ? variables(entry.value) : null,
      attributes: Object.fromEntries(entry.attributes.map((a) => [a.id.name, variables(a.value)])),
    };
  }
  return out;
}

// What a catalogue lacks, has besides, or words otherwise than English.
export function differences(source, other) {
  const out = [];
  for (const id of Object.keys(source))
    if (!(id in other))
      out.push(`${id}: missing`);
  for (const [id, m] of Object.entries(other)) {
    if (!(id in source)) {
      out.push(`${id}: not in English`);
      continue;
    }
    const s = source[id];
    if (JSON.stringify(s.value) !== JSON.stringify(m.value))
      out.push(`${id}: variables ${JSON.stringify(m.value)}, English ${JSON.stringify(s.value)}`);
    if (JSON.stringify(s.attributes) !== JSON.stringify(m.attributes))
      out.push(`${id}: attributes ${JSON.stringify(m.attributes)}, English ${JSON.stringify(s.attributes)}`);
  }
  return out;
}

const codes = readFileSync(languagesTxt, 'utf8').split('\n').filter((l) => l && !l.startsWith('#'))
  .map((l) => l.split(/ +/)[0]);
const files = readdirSync(dir).filter((f) => f.endsWith('.ftl')).map((f) => f.slice(0, -4));
assert.deepEqual([...files].sort(), [...codes].sort(), 'one catalogue for each language of the table');
assert.equal(codes[0], 'en', 'English first');

const read = (code) => messages(readFileSync(path.join(dir, `${code}.ftl`), 'utf8'), `${code}.ftl`);
const english = read('en');

// The check itself finds what it is for.
const sample = messages('a = { $x } one\nb = two\n    .title = { $y }\n', 'sample');
assert.deepEqual(differences(sample, messages('a = { $z } eins\nc = drei\n', 'other')),
  ['b: missing', 'a: variables ["z"], English ["x"]', 'c: not in English']);
assert.deepEqual(differences(sample, messages('a = { $x }\nb = zwei\n', 'other')),
  ['b: attributes {}, English {"title":["y"]}']);
assert.throws(() => messages('a = {\n', 'broken'), /cannot parse/);

for (const code of codes.slice(1))
  assert.deepEqual(differences(english, read(code)), [], `${code}.ftl against en.ftl`);

// The presets' English lines are their table's, under r with a dash for
// its point.
const presets = readFileSync(presetsTxt, 'utf8').split('\n').filter((l) => /^[0-9]/.test(l))
  .map((l) => l.split('\t'));
const source = readFileSync(path.join(dir, 'en.ftl'), 'utf8');
for (const [r, line] of presets)
  assert.ok(source.includes(`\npreset-${r.replace('.', '-')} = ${line}\n`), `en.ftl: the line of r = ${r}`);
console.log(`${codes.length} catalogues, ${Object.keys(english).length} messages each`);
