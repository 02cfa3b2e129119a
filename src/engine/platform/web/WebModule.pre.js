// The engine's side of the page (linked with --pre-js): the data folder /data
// kept in IndexedDB, its flush after every save, and strings into the game.
// The page talks to the game only through what is defined here and the
// host object it sets as Module.host (see docs/web-host.md).

// /data is restored from IndexedDB before main() runs, so the store and the
// save file are there when the game starts.
Module['preRun'] = [].concat(Module['preRun'] || []).concat(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('truck-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('truck: stored data not restored: ' + error);
    removeRunDependency('truck-data');
  });
});

// Called by the engine after each write; writes that come while a flush is
// running are flushed together once it ends.
(function () {
  var flushing = false, again = false, waiting = [];
  function flush() {
    flushing = true;
    again = false;
    FS.syncfs(false, function (error) {
      if (error) console.error('truck: data not stored: ' + error);
      if (again) return flush();
      flushing = false;
      waiting.splice(0).forEach(function (resolve) { resolve(); });
    });
  }
  Module['persistFiles'] = function () {
    if (flushing) again = true;
    else flush();
  };
  // Resolves once everything written so far is in IndexedDB.
  Module['whenPersisted'] = function () {
    return new Promise(function (resolve) {
      if (flushing) waiting.push(resolve);
      else resolve();
    });
  };
})();

function truckWithStrings(strings, use) {
  var pointers = strings.map(function (s) {
    s = s == null ? '' : String(s);
    var size = lengthBytesUTF8(s) + 1;
    var p = _malloc(size);
    stringToUTF8(s, p, size);
    return p;
  });
  try {
    use(pointers);
  } finally {
    pointers.forEach(function (p) { _free(p); });
  }
}

// A message from the host to a named object of the game (the receiver),
// handled at the start of the next frame.
Module['sendMessage'] = function (object, method, payload) {
  truckWithStrings([object, method, payload], function (p) { Module['_truck_receive'](p[0], p[1], p[2]); });
};

// Input from the page: pointer action 0 down, 1 move, 2 up, 3 cancel;
// keys by the engine's names; the canvas size in pixels.
Module['pointer'] = function (action, id, x, y, isMouse) {
  Module['_truck_pointer'](action, id, x, y, isMouse ? 1 : 0);
};
Module['key'] = function (name, down) {
  truckWithStrings([name], function (p) { Module['_truck_key'](p[0], down ? 1 : 0); });
};
Module['resize'] = function (width, height) {
  Module['_truck_resize'](width, height);
};
