// The program's WebAssembly, whose base64 the build writes in below, handed
// to the runtime as bytes: decoded by the engine itself where it can, which
// takes a fraction of a JavaScript loop over 100 kB of characters.
Module.wasmBinary = ((text) => (Uint8Array.fromBase64
  ? Uint8Array.fromBase64(text)
  : Uint8Array.from(atob(text), (c) => c.charCodeAt(0))))('@LORENZ_WASM@');
