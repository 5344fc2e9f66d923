// The WebAssembly build of the C++ libraries, loaded once for every module
// that imports this one, in a browser (or a worker) and in Node alike. It
// runs its C++ static initialisers in _initialize, and imports only two
// functions: a note that its memory grew (views of the memory are made
// again when they find it detached) and the exit that an abort (a failed
// allocation) ends in.
const url = new URL('atmcalc.wasm', import.meta.url);

// The module's bytes: from the file in Node (whose fetch reads no file:
// address), from the server elsewhere. From the bytes rather than
// instantiateStreaming, which needs the server to send application/wasm,
// as not every static server does.
async function moduleBytes() {
  if (url.protocol === 'file:') {
    const { readFile } = await import('node:fs/promises');
    return readFile(url);
  }
  return (await fetch(url)).arrayBuffer();
}
const bytes = await moduleBytes();
const imports = {
  env: { emscripten_notify_memory_growth() {} },
  wasi_snapshot_preview1: {
    proc_exit(code) { throw new Error(`atmcalc.wasm stopped (exit status ${code})`); },
  },
};
const { instance } = await WebAssembly.instantiate(bytes, imports);
instance.exports._initialize();

export const wasm = instance.exports;

const text = new TextDecoder();

// The NUL-terminated string the module has at `address`.
export function cString(address) {
  const bytes = new Uint8Array(wasm.memory.buffer, address);
  return text.decode(bytes.subarray(0, bytes.indexOf(0)));
}

// `count` doubles from `address`. A view is only good until the memory
// grows, so callers ask for it again after any call that may allocate.
export function doubles(address, count) {
  return new Float64Array(wasm.memory.buffer, address, count);
}
