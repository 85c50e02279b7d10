// Starts fetching and compiling the engine while the page is still being
// parsed, so that the window is interactive as soon as app.js has built it:
// app.js instantiates the module compiled here. A server that does not send
// the engine as application/wasm (which streaming compilation needs) gets the
// engine compiled from its bytes instead.
'use strict';

window.zantrelEngineCompiled = WebAssembly.compileStreaming(fetch('zantrel_engine.wasm')).catch(() =>
  fetch('zantrel_engine.wasm').then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
