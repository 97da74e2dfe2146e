// The page's side of the web game: the module's settings, the saves in the browser's persistent
// storage, the page's notices (hidden, held upright), sound after the first touch, the fullscreen
// button and the service worker that lets a second visit play offline.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const failed = document.getElementById("failed");
  const turn = document.getElementById("turn");
  const fullscreen = document.getElementById("fullscreen");

  // The data folder (/data) lives in memory and is copied into IndexedDB in one transaction per
  // copy, so a tab closed at any moment keeps either the whole old or the whole new state. Copies
  // never overlap: one asked for while another runs follows it. A store that could not be read at
  // start is never written, so an empty game cannot replace what the player earned.
  const store = { readable: false, running: false, again: false, copies: 0, failures: 0 };
  function persist() {
    if (!store.readable) return;
    if (store.running) {
      store.again = true;
      return;
    }
    store.running = true;
    FS.syncfs(false, (err) => {
      store.running = false;
      if (err) {
        store.failures++;
        console.error("little-kitchen: could not save to the browser's storage:", err);
      } else {
        store.copies++;
      }
      if (store.again) {
        store.again = false;
        persist();
      }
    });
  }

  function fail(why) {
    console.error("little-kitchen: " + why);
    loading.hidden = true;
    failed.hidden = false;
    document.body.dataset.state = "failed";
  }

  function call(name, value) {
    const fn = window.Module && Module["_" + name];
    if (typeof fn === "function" && Module.calledRun) fn(value);
  }

  // Held upright (portrait), the game pauses under the picture of the tablet turning.
  const portrait = window.matchMedia("(orientation: portrait)");
  function onShape() {
    turn.hidden = !portrait.matches;
    call("lk_web_portrait", portrait.matches ? 1 : 0);
  }
  portrait.addEventListener("change", onShape);

  // A hidden page runs no frames: the game hears it at once, and its saves are copied right after.
  document.addEventListener("visibilitychange", () => {
    call("lk_web_page_hidden", document.hidden ? 1 : 0);
    if (document.hidden) persist();
  });
  window.addEventListener("pagehide", persist);

  // Browsers start sound only from a touch, a click or a key. SDL's audio context is resumed by the
  // first of those (touchend and pointerup count on phones, where touchstart does not); the event
  // itself goes on to the game, so the first tap is never lost.
  const unlockEvents = ["pointerup", "touchend", "mousedown", "keydown"];
  function unlockSound() {
    const ctx = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (!ctx) return;
    if (ctx.state === "suspended") ctx.resume();
    if (ctx.state === "running") unlockEvents.forEach((e) => document.removeEventListener(e, unlockSound, true));
  }
  unlockEvents.forEach((e) => document.addEventListener(e, unlockSound, { capture: true, passive: true }));

  if (document.fullscreenEnabled) {
    const showButton = () => { fullscreen.hidden = !!document.fullscreenElement; };
    document.addEventListener("fullscreenchange", showButton);
    fullscreen.addEventListener("click", () => {
      document.documentElement.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock("landscape") : null)
        .catch(() => {});
      canvas.focus();
    });
    showButton();
  }

  // Settings a test or a benchmark put in place before this script (frame hooks) are kept.
  window.Module = Object.assign(window.Module || {}, {
    canvas: canvas,
    lkPersist: persist,
    lkStore: store,
    // The game's readout name for the tests (WebBackend::SetProbe), read now; null before the game
    // runs and where the readout has nothing to tell.
    lkProbe: (name) => {
      if (!Module.calledRun || typeof Module._lk_web_probe !== "function") return null;
      Module._lk_web_probe();
      return Module.lkProbes && name in Module.lkProbes ? Module.lkProbes[name] : null;
    },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [() => {
      FS.mkdir("/data");
      FS.mount(FS.filesystems.IDBFS, {}, "/data");
      Module.addRunDependency("lk-data");
      FS.syncfs(true, (err) => {
        if (err) {
          console.error("little-kitchen: the browser's storage cannot be read; this visit saves nothing:", err);
        } else {
          store.readable = true;
        }
        Module.removeRunDependency("lk-data");
      });
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    }],
    postRun: [() => {
      if (document.body.dataset.state === "failed") return;
      loading.hidden = true;
      document.body.dataset.state = "running";
      onShape();
      if (document.hidden) call("lk_web_page_hidden", 1);
    }],
    onAbort: (what) => fail("stopped: " + what),
    onExit: (code) => { if (code !== 0) fail("the game ended with code " + code); },
  });

  window.addEventListener("error", (e) => {
    if (e.target && e.target.tagName === "SCRIPT") fail("could not load " + e.target.src);
  }, true);

  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("little-kitchen: no offline copy:", e));
  }
})();
