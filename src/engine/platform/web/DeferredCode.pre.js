// The program comes in two parts (src/app/web/SplitCode.cmake): truck-game.wasm
// with the code that runs up to the first frame, and truck-game.deferred.wasm
// with the rest, whose functions are placeholders in the first part until it
// is there. It is fetched and compiled once the first frame is drawn and
// instantiated as soon as it is compiled: its functions then take the
// placeholders' places in the function table. A placeholder called before
// that (a tap into code the first frame did not run) loads it synchronously,
// slow but right, and the call goes on.
var truckDeferredCodeUrl = 'truck-game.deferred.wasm';
var truckDeferredModule = null;
var truckDeferredInstance = null;

// Instantiated once only: a second instance would put its own functions in
// the table beside the first one's.
function truckInstantiateDeferredCode(module) {
  if (truckDeferredInstance) return;
  truckDeferredInstance = new WebAssembly.Instance(module, { 'primary': Module['asm'] });
  performance.mark('truck:deferred code instantiated');
}

function truckFetchDeferredCode() {
  truckKeepTrying('code ' + truckDeferredCodeUrl, function () {
    if (truckDeferredInstance) return Promise.resolve();
    return WebAssembly.compileStreaming(truckFetchServed(truckDeferredCodeUrl)).then(function (module) {
      truckDeferredModule = module;
      truckInstantiateDeferredCode(module);
    });
  });
}

// A window's main thread cannot have an ArrayBuffer from a synchronous
// request, but it can have the bytes as a string of one character per byte.
function truckFetchBytesNow(url) {
  var request = new XMLHttpRequest();
  request.open('GET', url, false);
  request.overrideMimeType('text/plain; charset=x-user-defined');
  request.send();
  if (request.status !== 200) throw new Error('HTTP ' + request.status);
  var text = request.responseText, bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}

// What Emscripten's placeholders call (preamble.js, -sSPLIT_MODULE) when the
// deferred code is not there yet. A failed request is made again a few times:
// the call cannot wait for the network, and without the code the game cannot
// go on.
var truckDeferredSyncAttempts = 3;
Module['loadSplitModule'] = function (file, imports, placeholder) {
  if (truckDeferredInstance) return;
  performance.mark('truck:deferred code loaded synchronously', { detail: placeholder });
  var module = truckDeferredModule;
  for (var attempt = 1; !module; attempt++) {
    try {
      module = new WebAssembly.Module(truckFetchBytesNow(truckDeferredCodeUrl));
    } catch (error) {
      console.error('truck: code ' + truckDeferredCodeUrl + ' not loaded: ' + error);
      if (attempt >= truckDeferredSyncAttempts) throw error;
    }
  }
  truckInstantiateDeferredCode(module);
};
