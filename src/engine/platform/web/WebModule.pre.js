// The engine's side of the page (linked with --pre-js): the data folder /data
// kept in IndexedDB, its flush after every save, and strings into the game.
// The page talks to the game only through what is defined here and the
// host object it sets as Module.host (see docs/web-host.md).

// /data is restored from IndexedDB before main(), which waits for it, so the
// store and the save file are there when the game starts. A page that read
// the database already (Module.storedData, a promise of {db, entries}, or
// of {entries: {}, opening: a promise of the database} for one it has just
// made: web/index.html does, beside the download) hands over what IDBFS
// would read; otherwise IDBFS reads it. The files are written in preRun,
// once the program is instantiated: the file system's writes look at the
// program's memory, and before it exists a stored file failed to come back
// (the player's data then started empty).
Module['preRun'] = [].concat(Module['preRun'] || []).concat(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('truck-data');
  function restored(error) {
    if (error) console.error('truck: stored data not restored: ' + error);
    performance.mark('truck:data restored');
    removeRunDependency('truck-data');
  }
  Promise.resolve(Module['storedData']).then(function (stored) {
    if (stored && stored.opening) {
      // The page made the database only now: nothing to restore. Saves go
      // into it once it is open (IDBFS opens its own if one comes first).
      stored.opening.then(function (db) {
        if (!IDBFS.dbs['/data']) IDBFS.dbs['/data'] = db;
        else db.close();
      }, function () {});
      return restored(null);
    }
    var db = stored && stored.db;
    if (!db || db.name !== '/data' || db.version !== IDBFS.DB_VERSION || !db.objectStoreNames.contains(IDBFS.DB_STORE_NAME)) {
      if (db) db.close();
      return FS.syncfs(true, restored);
    }
    // As IDBFS restores into an empty folder: every entry, folders before
    // what they hold.
    IDBFS.dbs['/data'] = db;
    var failed = null;
    Object.keys(stored.entries).sort().forEach(function (path) {
      IDBFS.storeLocalEntry(path, stored.entries[path], function (error) { failed = failed || error; });
    });
    restored(failed);
  });
});

// Pictures served beside the program are decoded by the browser, off the
// main thread: those of the first list from the moment this script runs (the
// build's lists, resource path and URL, call this at the top of the script),
// those of the second once the first frame is drawn. main() does not wait
// for them: the game starts meanwhile and its first frame is drawn once the
// first ones are there (Module.truckPicturesReady, then
// Module.truckPicturesDecoded). The renderer uploads them from
// Module.truckPictures (premultiplied, as it blends); what it draws from a
// picture still in Module.truckPicturesPending waits for it. A first one
// that cannot be had is left out (the engine then logs it as undecodable);
// a later one is asked for again (truckKeepTrying).
Module['truckPicturesReady'] = true;  // until there are pictures to wait for
var truckLaterPictures = [];
function truckDecodeServedPictures(served, later) {
  Module['truckPictures'] = {};
  Module['truckPicturesPending'] = {};
  Module['truckPicturesReady'] = !served.length;
  truckLaterPictures = later;
  later.forEach(function (entry) { Module['truckPicturesPending'][entry[0]] = true; });
  truckDecodePictures(served).then(function () {
    performance.mark('truck:pictures decoded');
    Module['truckPicturesReady'] = true;
    if (Module['truckPicturesDecoded']) Module['truckPicturesDecoded']();
  });
}

function truckDecodePictures(entries) {
  return Promise.all(entries.map(function (entry) {
    return truckDecodePicture(entry).catch(function (error) {
      console.error('truck: picture ' + entry[1] + ' not loaded: ' + error);
    });
  }));
}

// A fetch of a file served beside the program; an HTTP error is a failure.
function truckFetchServed(url) {
  return fetch(url, { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    return response;
  });
}

// A page may have begun decoding a picture already (Module.decodedPictures:
// promises by URL; web/index.html does, for the first list).
function truckDecodePicture(entry) {
  var early = (Module['decodedPictures'] || {})[entry[1]];
  if (early) delete Module['decodedPictures'][entry[1]];  // a retry fetches again
  return (early || truckFetchServed(entry[1]).then(function (response) {
    return response.blob();
  }).then(function (blob) {
    return createImageBitmap(blob, { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' });
  })).then(function (bitmap) {
    Module['truckPictures'][entry[0]] = bitmap;
    delete Module['truckPicturesPending'][entry[0]];
  });
}

// What comes after the first frame is waited for (a scene hop, a picture),
// so a failed fetch is not final: attempt (a function giving a promise) is
// made again after 1, 2, 4, … s, at most every 30 s, until it succeeds.
function truckKeepTrying(what, attempt, failures) {
  failures = failures || 0;
  attempt().catch(function (error) {
    console.error('truck: ' + what + ' not loaded: ' + error);
    setTimeout(function () { truckKeepTrying(what, attempt, failures + 1); }, Math.min(1000 * Math.pow(2, failures), 30000));
  });
}

// Assets served beside the program that the first frame does not need (the
// build's lists: files by resource path, extension and URL, and a pack's URL
// with the resource paths it holds) are fetched once it is drawn and handed
// to the engine's asset store; until then they are on their way. A pack's
// files are handed over together, in one go between two frames.
var truckLaterAssets = [], truckPackUrl = '', truckPackedPaths = [];
function truckFetchAfterFirstFrame(assets, packUrl, packedPaths) {
  truckLaterAssets = assets;
  truckPackUrl = packUrl;
  truckPackedPaths = packedPaths;
}

function truckLaterAssetPaths() {
  return truckLaterAssets.map(function (asset) { return asset[0]; }).concat(truckPackedPaths);
}

function truckFetchBytes(url) {
  return truckFetchServed(url).then(function (response) {
    return response.arrayBuffer();
  }).then(function (buffer) { return new Uint8Array(buffer); });
}

// Copies the bytes into the program's memory for the engine's asset store.
function truckAddAsset(path, ext, bytes) {
  var data = _malloc(Math.max(bytes.length, 1));
  if (!data) throw new Error('no memory for ' + bytes.length + ' bytes');
  HEAPU8.set(bytes, data);
  try {
    truckWithStrings([path, ext], function (p) { Module['_truck_add_asset'](p[0], p[1], data, bytes.length); });
  } finally {
    _free(data);
  }
}

// A pack (cmake/PackAssets.cmake): a line with its index, [[path, ext,
// offset, size], ...], then the files. Checked whole before any is handed
// over, so a damaged pack brings nothing rather than a part.
function truckUnpack(bytes) {
  var newline = bytes.indexOf(10);
  if (newline < 0) throw new Error('no index');
  var index = JSON.parse(new TextDecoder().decode(bytes.subarray(0, newline)));
  var body = bytes.subarray(newline + 1);
  if (!Array.isArray(index)) throw new Error('no index');
  index.forEach(function (entry) {
    if (!Array.isArray(entry) || typeof entry[0] !== 'string' || typeof entry[1] !== 'string' ||
        !(entry[2] >= 0) || !(entry[3] >= 0) || entry[2] + entry[3] > body.length) {
      throw new Error('damaged entry ' + JSON.stringify(entry));
    }
  });
  return index.map(function (entry) {
    return { path: entry[0], ext: entry[1], bytes: body.subarray(entry[2], entry[2] + entry[3]) };
  });
}

function truckFetchLaterAssets() {
  if (typeof truckFetchDeferredCode === 'function') truckFetchDeferredCode();  // DeferredCode.pre.js, when split
  truckLaterPictures.forEach(function (entry) {
    truckKeepTrying('picture ' + entry[1], function () { return truckDecodePicture(entry); });
  });
  truckLaterAssets.forEach(function (asset) {
    truckKeepTrying('asset ' + asset[2], function () {
      return truckFetchBytes(asset[2]).then(function (bytes) { truckAddAsset(asset[0], asset[1], bytes); });
    });
  });
  if (!truckPackUrl) return;
  truckKeepTrying('pack ' + truckPackUrl, function () {
    return truckFetchBytes(truckPackUrl).then(function (bytes) {
      truckUnpack(bytes).forEach(function (file) { truckAddAsset(file.path, file.ext, file.bytes); });
      performance.mark('truck:pack unpacked');
    });
  });
}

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

// Calls use with the strings copied into the program's memory; false (and
// use is not called) when the memory cannot hold them.
function truckWithStrings(strings, use) {
  var pointers = [];
  try {
    for (var i = 0; i < strings.length; i++) {
      var s = strings[i] == null ? '' : String(strings[i]);
      var size = lengthBytesUTF8(s) + 1;
      var p = _malloc(size);
      if (!p) return false;
      pointers.push(p);
      stringToUTF8(s, p, size);
    }
    use(pointers);
    return true;
  } finally {
    pointers.forEach(function (p) { _free(p); });
  }
}

// A message from the host to a named object of the game (the receiver),
// handled at the start of the next frame; one too large for the program's
// memory is dropped with an error.
Module['sendMessage'] = function (object, method, payload) {
  // Characters are at least a byte each: far over the engine's limit of 1 MiB
  // (MessageQueue::kMaxPayloadBytes) is dropped here, before it is copied.
  if (String(payload).length > 1048576) {
    console.error('truck: message ' + object + '.' + method + ' dropped: its ' + String(payload).length +
                  ' characters are over the limit of 1 MiB');
    return;
  }
  var sent = truckWithStrings([object, method, payload], function (p) { Module['_truck_receive'](p[0], p[1], p[2]); });
  if (!sent) console.error('truck: message ' + object + '.' + method + ' dropped: no memory for its ' +
                           String(payload).length + ' characters');
};

// Input from the page (touches go to the game's touch bridge as messages):
// keys by the engine's names; the canvas size in pixels.
Module['key'] = function (name, down) {
  truckWithStrings([name], function (p) { Module['_truck_key'](p[0], down ? 1 : 0); });
};
Module['resize'] = function (width, height) {
  Module['_truck_resize'](width, height);
};
