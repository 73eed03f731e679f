// Words written into a PNG beside its pixels, as iTXt chunks after its
// header: a saved picture says what it shows and where it comes from in
// UTF-8, in any language, tagged with the language, and its pixels stay
// the canvas's own bytes.
const HEADER_END = 33;    // the signature and the IHDR chunk (13 bytes of data)
const UNCOMPRESSED = [0, 0];  // iTXt's compression flag and method: none

let table = null;
function crc32(bytes) {
  if (!table) {
    table = new Uint32Array(256);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++)
        c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
  }
  let c = 0xffffffff;
  for (const b of bytes)
    c = table[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// One iTXt chunk: its type, the keyword (Latin-1), a zero byte, no
// compression, the language tag, a zero byte, no translated keyword, a
// zero byte, and the text in UTF-8.
function chunk(keyword, text, lang) {
  const ascii = (t) => Uint8Array.from(t, (c) => c.charCodeAt(0));
  const parts = [ascii(`iTXt${keyword}\0`), Uint8Array.from(UNCOMPRESSED), ascii(`${lang}\0\0`),
    new TextEncoder().encode(text)];
  const body = joined(parts);
  const out = new Uint8Array(body.length + 8);
  const view = new DataView(out.buffer);
  view.setUint32(0, body.length - 4);
  out.set(body, 4);
  view.setUint32(body.length + 4, crc32(body));
  return out;
}

function joined(parts) {
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

// png: the bytes of a PNG; texts: { keyword: text }, in the language
// lang (its tag, as "pt-BR"). The PNG with the texts after its header.
export function withText(png, texts, lang) {
  const parts = [png.subarray(0, HEADER_END)];
  for (const [keyword, text] of Object.entries(texts))
    parts.push(chunk(keyword, text, lang));
  parts.push(png.subarray(HEADER_END));
  return joined(parts);
}
