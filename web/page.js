// The page around the game (its loading starts in index.html): puts the
// canvas in the page, shows a progress bar, keeps the canvas the size of the
// window, forwards touches (to the game's touch bridge) and keys, and sets
// the reference host (host.js) as the game's host. Query options:
// ?channel=NAME (channels/NAME.json, default test), ?ads=manual|auto-ok|auto-fail.
(function () {
  'use strict';

  // The program, its script, the stored data and the first pictures are on
  // their way already, and the canvas has its context (index.html).
  var boot = window.truckBoot;
  var canvas = boot.canvas;
  document.body.insertBefore(canvas, document.body.firstChild);

  var query = new URLSearchParams(location.search);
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
    nativeAds: query.get('native') || 'none',
    layer: document.getElementById('host-layer'),
    language: chinese ? 'zh' : 'en'
  });

  // Steps of the start, for bench/web (performance marks "truck:STEP").
  function mark(step) { performance.mark('truck:' + step); }

  function progress(fraction) { fill.style.width = Math.round(Math.min(fraction, 1) * 100) + '%'; }

  // The bar moves with the time since the start (over half full after a
  // second) and fills when the program starts: the program's bytes are not
  // counted, as that would route them through this page's script (see
  // index.html).
  var creep = setInterval(function () {
    if (ready) return clearInterval(creep);
    progress(0.9 * (1 - Math.exp((boot.startedAt - performance.now()) / 1000)));
  }, 100);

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

  // Every finger, and the mouse while its left button is held, goes to the
  // game's touch bridge on "EventSystem" as "identifier,x,y,timestamp".
  // The browser's pointer ids are never reused while the page lives, so a
  // quick second tap is a new finger even within one frame.
  var TOUCH_MESSAGES = ['OnWebGLTouchStart', 'OnWebGLTouchMove', 'OnWebGLTouchEnd', 'OnWebGLTouchCancel'];
  var held = {};
  function forwardPointer(action) {
    return function (e) {
      // Only the left mouse button presses; the others do nothing in the game.
      if (!ready || (e.pointerType === 'mouse' && e.button > 0)) return;
      if (action === 0) {
        held[e.pointerId] = true;
        canvas.setPointerCapture(e.pointerId);
        canvas.focus();
      } else if (!held[e.pointerId]) {
        return;  // a mouse moving with no button down, or a finger that began elsewhere
      }
      if (action >= 2) delete held[e.pointerId];
      var p = canvasPoint(e);
      send('EventSystem', TOUCH_MESSAGES[action], e.pointerId + ',' + p.x + ',' + p.y + ',' + Math.round(e.timeStamp));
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
  Object.assign(window.Module, {
    canvas: canvas,
    host: host,
    onRuntimeInitialized: function () {
      mark('main started');
      ready = true;
      progress(1);
    },
    // Startup steps the engine reports (platform::reportMilestone), for bench/web.
    onMilestone: function (name) {
      window.truckMilestones = window.truckMilestones || {};
      window.truckMilestones[name] = performance.now();
    },
    onFirstFrame: function () {
      window.truckFirstFrameAt = performance.now();  // read by bench/web
      document.getElementById('loading').classList.add('done');
      fitCanvas();
    }
  });
  boot.pageSetUp();
})();
