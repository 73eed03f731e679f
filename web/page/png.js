// Words written into a PNG beside its pixels, as tEXt chunks after its
// header: a saved picture says what it shows and where it comes from, and
// its pixels stay the canvas's own bytes.
const HEADER_END = 33;    // the signature and the IHDR chunk (13 bytes of data)
const LATIN1_END = 256;   // tEXt holds Latin-1 only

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

// One tEXt chunk: keyword, a zero byte, the text; characters beyond
// Latin-1 become '?'.
function chunk(keyword, text) {
  const words = `tEXt${keyword}\0${text}`;
  const body = Uint8Array.from(words, (c) => (c.charCodeAt(0) < LATIN1_END ? c.charCodeAt(0) : 0x3f));
  const out = new Uint8Array(body.length + 8);
  const view = new DataView(out.buffer);
  view.setUint32(0, body.length - 4);
  out.set(body, 4);
  view.setUint32(body.length + 4, crc32(body));
  return out;
}

// png: the bytes of a PNG; texts: { keyword: text }. The PNG with the
// texts after its header.
export function withText(png, texts) {
  const parts = [png.subarray(0, HEADER_END)];
  for (const [keyword, text] of Object.entries(texts))
    parts.push(chunk(keyword, text));
  parts.push(png.subarray(HEADER_END));
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}
