// The page around the game: loads the bundle with a progress bar, keeps the
// canvas the size of the window, forwards pointers and keys, and sets the
// reference host (host.js) as the game's host. Query options:
// ?channel=NAME (channels/NAME.json, default test), ?ads=manual|auto-ok|auto-fail.
(function () {
  'use strict';

  // The program downloads (index.html preloads it) and compiles while the
  // page sets itself up; the bar follows the bytes.
  var compiled = fetch('truck-game.wasm', { credentials: 'same-origin' }).then(function (response) {
    var total = Number(response.headers.get('Content-Length')) || 0;
    // A compressed response's length counts fewer bytes than arrive here:
    // then the bar creeps towards the end and fills when the program starts.
    var compressed = !!response.headers.get('Content-Encoding');
    var loaded = 0;
    var reader = response.body.getReader();
    var counted = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) return controller.close();
          loaded += chunk.value.length;
          if (total) progress(compressed ? loaded / (loaded + total) : loaded / total);
          controller.enqueue(chunk.value);
        });
      }
    });
    return WebAssembly.compileStreaming(new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }));
  });

  var query = new URLSearchParams(location.search);
  var canvas = document.getElementById('canvas');
  var fill = document.getElementById('loading-fill');
  var ready = false;

  // The loading screen speaks the player's language, as the game will.
  var chinese = /^zh\b/i.test(navigator.language || '');
  if (chinese) {
    document.documentElement.lang = 'zh';
    document.title = document.getElementById('loading-title').textContent = '卡车大冒险';
    document.getElementById('loading-label').textContent = '加载中…';
    document.getElementById('turn-phone').textContent = '请将手机横过来';
  }

  function send(object, method, payload) { Module.sendMessage(object, method, payload); }

  var host = TruckHost.createReferenceHost({
    send: send,
    channel: query.get('channel') || 'test',
    ads: query.get('ads') || 'manual',
    layer: document.getElementById('host-layer'),
    language: chinese ? 'zh' : 'en'
  });

  function progress(fraction) { fill.style.width = Math.round(Math.min(fraction, 1) * 100) + '%'; }

  function instantiateWasm(imports, done) {
    compiled.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { done(instance, module); });
    }).catch(function (error) {
      document.getElementById('loading-label').textContent = 'The game could not be loaded: ' + error.message;
    });
    return {};
  }

  // The drawing buffer follows the canvas's size on screen (at most 2
  // device pixels per CSS pixel, which phones do not need more than).
  function fitCanvas() {
    var ratio = Math.min(window.devicePixelRatio || 1, 2);
    var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    if (ready) Module.resize(width, height);
  }

  function canvasPoint(e) {
    var r = canvas.getBoundingClientRect();
    return { x: (e.clientX - r.left) * canvas.width / r.width, y: (e.clientY - r.top) * canvas.height / r.height };
  }

  // Touch fingers get the smallest free id from 1 (the mouse is finger 0).
  var fingers = {};
  function fingerOf(e, begin) {
    if (e.pointerType === 'mouse') return 0;
    if (begin) {
      var used = {};
      Object.keys(fingers).forEach(function (k) { used[fingers[k]] = true; });
      var id = 1;
      while (used[id]) id++;
      fingers[e.pointerId] = id;
    }
    return fingers[e.pointerId];
  }

  function forwardPointer(action) {
    return function (e) {
      // Only the left mouse button presses; the others do nothing in the game.
      if (!ready || (e.pointerType === 'mouse' && (action === 0 || action === 2) && e.button !== 0)) return;
      var finger = fingerOf(e, action === 0);
      if (finger === undefined) return;
      if (action === 0) {
        canvas.setPointerCapture(e.pointerId);
        canvas.focus();
      }
      if (action >= 2) delete fingers[e.pointerId];
      var p = canvasPoint(e);
      Module.pointer(action, finger, p.x, p.y, e.pointerType === 'mouse');
    };
  }

  // KeyboardEvent.code to the engine's key names.
  var NAMED_KEYS = {
    ShiftLeft: 'LeftShift', ShiftRight: 'RightShift', ControlLeft: 'LeftControl', ControlRight: 'RightControl',
    AltLeft: 'LeftAlt', AltRight: 'RightAlt', ArrowUp: 'UpArrow', ArrowDown: 'DownArrow', ArrowLeft: 'LeftArrow',
    ArrowRight: 'RightArrow', Escape: 'Escape', Enter: 'Enter', NumpadEnter: 'Enter', Space: 'Space', Tab: 'Tab',
    Backspace: 'Backspace'
  };
  function keyName(code) {
    var m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(code);
    return m ? (m[1] || m[2]) : NAMED_KEYS[code];
  }

  function forwardKey(down) {
    return function (e) {
      if (e.code === 'F1') {
        if (down) host.toggleCallList();
        e.preventDefault();
        return;
      }
      var name = keyName(e.code);
      if (!ready || !name || e.repeat) return;
      if (e.target === canvas || e.target === document.body) e.preventDefault();
      Module.key(name, down);
    };
  }

  canvas.addEventListener('pointerdown', forwardPointer(0));
  canvas.addEventListener('pointermove', forwardPointer(1));
  canvas.addEventListener('pointerup', forwardPointer(2));
  canvas.addEventListener('pointercancel', forwardPointer(3));
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  window.addEventListener('keydown', forwardKey(true));
  window.addEventListener('keyup', forwardKey(false));
  new ResizeObserver(fitCanvas).observe(canvas);
  fitCanvas();
  // Creating the WebGL context takes tens of milliseconds; done now, it
  // overlaps the download, and the engine's request later gets this context.
  canvas.getContext('webgl', { alpha: false, antialias: false });

  window.Module = {
    canvas: canvas,
    host: host,
    instantiateWasm: instantiateWasm,
    onRuntimeInitialized: function () {
      ready = true;
      progress(1);
    },
    onFirstFrame: function () {
      window.truckFirstFrameAt = performance.now();  // read by bench/web
      document.getElementById('loading').classList.add('done');
      fitCanvas();
    }
  };

  var script = document.createElement('script');
  script.src = 'truck-game.js';
  document.body.appendChild(script);
})();
