// What Record loads on first use, never before the first picture: the
// video's encoder (the browser's WebCodecs, muxed by mediabunny) and the
// GIF's (gifenc). The build joins it into a script of its own, which the
// page carries as text and runs only when it is first asked for.
import { GIFEncoder, applyPalette, quantize } from 'gifenc';
import { BufferTarget, Mp4OutputFormat, Output, Quality, VideoSample, VideoSampleSource, WebMOutputFormat, canEncodeVideo }
  from 'mediabunny';

// WebM with VP9 where the browser encodes it, else MP4 with H.264: the
// browsers' H.264 encoders here lose more of the orbit's one-pixel lines
// (a PSNR under 40 dB at any quantizer or bitrate asked) than VP9 does.
// Each at a fixed quantizer (the codec's own scale, lower keeping more);
// the bitrate where a quantizer cannot be set.
const VIDEOS = [
  { codec: 'vp9', format: () => new WebMOutputFormat(), ext: 'webm', type: 'video/webm', quantizer: 12 },
  { codec: 'avc', format: () => new Mp4OutputFormat({ fastStart: 'in-memory' }), ext: 'mp4', type: 'video/mp4', quantizer: 16 },
];
// Bits a second for each pixel of a frame, at most: the orbit's
// one-pixel lines stay sharp (some 24 Mbit/s at 800 x 600; a frame that
// changes little takes far less).
const BITS_PER_PIXEL = 50;
const GIF_COLOURS = 256;
const CS_PER_S = 100, MS_PER_CS = 10;
const GIF_COMMENT = 0xfe, GIF_EXTENSION = 0x21, GIF_BLOCK = 255;

// The first kind of video that the browser encodes at width x height, or
// null where it encodes none.
export async function videoKind(width, height) {
  for (const kind of VIDEOS) {
    if (await canEncodeVideo(kind.codec, { width, height, bitrate: BITS_PER_PIXEL * width * height }))
      return kind;
  }
  return null;
}

// BT.709's weights of red, green and blue in a pixel's brightness, and
// the scales of its two colour differences.
const KR = 0.2126, KB = 0.0722, KG = 1 - KR - KB;
const CB = 0.5 / (1 - KB), CR = 0.5 / (1 - KR), MID = 128;
const COLOURS = { matrix: 'bt709', primaries: 'bt709', transfer: 'iec61966-2-1', fullRange: true };
const US_PER_S = 1e6;
// A VP9 key frame of profile 0: its first byte's frame marker and profile,
// the sync code after it, and the bit of the byte after the code that says
// full range (after the colour space's 3 bits).
const VP9_KEY = { byte: 0x80, mask: 0xf0, sync: [0x49, 0x83, 0x42], range: 4, full: 0x10 };

// The file says the colours of the frames as they were made here, which
// the encoder keeps: Firefox's says limited range of them (which a player
// would stretch, 40 dB off), in its report and in each VP9 key frame.
function trueColours(packet, meta) {
  if (meta?.decoderConfig)
    meta.decoderConfig.colorSpace = COLOURS;
  const d = packet.data;
  if (packet.type === 'key' && (d[0] & VP9_KEY.mask) === VP9_KEY.byte && VP9_KEY.sync.every((b, i) => d[1 + i] === b))
    d[VP9_KEY.range] |= VP9_KEY.full;
}

// RGBA pixels (width x height, both even) as the encoder takes them,
// converted here, the same in every browser: I420 in full range, the
// colour differences of each 2 x 2 pixels averaged. One pass over each
// 2 x 2, each pixel's brightness worked out once; the clamped array
// rounds and keeps the colour differences of pure blue and red in range.
function i420(rgba, width, height) {
  const out = new Uint8ClampedArray(width * height * 3 / 2), u = width * height, v = u + u / 4, half = width / 2;
  for (let row = 0; row < height; row += 2) {
    for (let col = 0; col < width; col += 2) {
      let cb = 0, cr = 0;
      for (let p = row * width + col, n = 0; n < 4; n++, p += n === 2 ? width - 1 : 1) {
        const i = p * 4, red = rgba[i], blue = rgba[i + 2], luma = KR * red + KG * rgba[i + 1] + KB * blue;
        out[p] = luma;
        cb += blue - luma;
        cr += red - luma;
      }
      const c = (row / 2) * half + col / 2;
      out[u + c] = MID + cb * CB / 4;
      out[v + c] = MID + cr * CR / 4;
    }
  }
  return out;
}

// A video of kind, width x height at fps, with tags ({ title,
// description, comment }): add(rgba, i) adds the pixels as frame i;
// done() gives the file's Blob; cancel() drops it.
export async function video(kind, width, height, fps, tags) {
  const output = new Output({ format: kind.format(), target: new BufferTarget() });
  const quality = new Quality({ quantizer: kind.quantizer, bitrate: BITS_PER_PIXEL * width * height });
  const source = new VideoSampleSource({ codec: kind.codec, quality, latencyMode: 'quality', onEncodedPacket: trueColours });
  output.addVideoTrack(source, { frameRate: fps });
  output.setMetadataTags(tags);
  await output.start();
  return {
    async add(rgba, i) {
      const frame = new VideoFrame(i420(rgba, width, height), { format: 'I420', codedWidth: width, codedHeight: height,
        timestamp: Math.round(i * US_PER_S / fps), duration: Math.round(US_PER_S / fps), colorSpace: COLOURS });
      const sample = new VideoSample(frame);
      try {
        await source.add(sample);
      } finally {
        sample.close();
      }
    },
    async done() {
      await output.finalize();
      return new Blob([output.target.buffer], { type: kind.type });
    },
    cancel: () => output.cancel(),
  };
}

// A GIF of frames of width x height at fps, its one palette chosen from
// the pixels of samples (RGBA frames, all the colours that it will show),
// with a comment: add(rgba) adds a frame; done() gives the file's Blob.
export function gif(width, height, fps, samples, comment) {
  const all = new Uint8Array(samples.reduce((n, s) => n + s.length, 0));
  let at = 0;
  for (const s of samples) {
    all.set(s, at);
    at += s.length;
  }
  const palette = quantize(all, GIF_COLOURS);
  const encoder = GIFEncoder();
  let frames = 0;
  return {
    // A GIF's delays are hundredths of a second: each frame's is the
    // difference of the frames' whole hundredths, so that they keep to fps.
    add(rgba) {
      const cs = (i) => Math.round(i * CS_PER_S / fps), delay = (cs(frames + 1) - cs(frames)) * MS_PER_CS;
      encoder.writeFrame(applyPalette(rgba, palette), width, height, { palette, delay, repeat: 0 });
      frames++;
    },
    done() {
      encoder.finish();
      return new Blob([withComment(encoder.bytes(), comment)], { type: 'image/gif' });
    },
  };
}

// The GIF with a comment extension before its trailer (its last byte):
// ASCII in sub-blocks of at most 255 bytes.
function withComment(bytes, text) {
  const ascii = Uint8Array.from(text, (c) => (c.charCodeAt(0) < 128 ? c.charCodeAt(0) : 0x3f));
  const blocks = [GIF_EXTENSION, GIF_COMMENT];
  for (let i = 0; i < ascii.length; i += GIF_BLOCK) {
    const part = ascii.subarray(i, i + GIF_BLOCK);
    blocks.push(part.length, ...part);
  }
  blocks.push(0);
  const out = new Uint8Array(bytes.length + blocks.length);
  out.set(bytes.subarray(0, bytes.length - 1));
  out.set(blocks, bytes.length - 1);
  out[out.length - 1] = bytes[bytes.length - 1];
  return out;
}
