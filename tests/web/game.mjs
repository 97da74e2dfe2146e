// What the browser tests and benchmarks share: the site being served, the game's saves as the page
// holds them, and the places of the few buttons the tests tap themselves.
import { fileURLToPath } from "node:url";
import { waitQuietly } from "./browser.mjs";

// The built site folder (scripts/web sets LK_WEB_SITE), else this checkout's.
export const SITE = process.env.LK_WEB_SITE || fileURLToPath(new URL("../../build/web/site/", import.meta.url));

// The menu's play button, as a share of the page's width and height on a 16:9 page.
export const MENU_PLAY = { x: 928 / 1280, y: 462 / 720 };

// Every document of the data folder as the game sees it (name -> text), hidden files left out.
export function readData(page) {
  return page.evaluate(() => {
    const out = {};
    for (const name of Module.FS.readdir("/data")) {
      if (name.startsWith(".")) continue;
      const path = "/data/" + name;
      if (Module.FS.isFile(Module.FS.stat(path).mode)) out[name] = Module.FS.readFile(path, { encoding: "utf8" });
    }
    return out;
  });
}

// The preference store's document, parsed; {} before the game saved one.
export async function readPrefs(page) {
  const data = await readData(page);
  return data["prefs.json"] ? JSON.parse(data["prefs.json"]) : {};
}

// Resolves once every save asked for so far is in the browser's storage.
export async function waitPersisted(page, timeout = 20000) {
  await page.waitForFunction(() => {
    const s = Module.lkStore;
    return s && s.readable && !s.running && !s.again;
  }, null, { timeout, polling: 50 });
}

// The player's coins as saved; in the browser the game's documents (coins "tkm.json", progress
// "gp.json") live inside the preference store's prefs.json. 0 before the first save.
export function coinsOf(prefs) {
  return prefs["tkm.json"] ? JSON.parse(prefs["tkm.json"]).c : 0;
}

// The full set of browser tests runs with LK_WEB_FULL=1 (scripts/web test --full); without it only
// the fast set that scripts/test runs. A test of the full set only passes this as its options' rest.
export const FULL = process.env.LK_WEB_FULL === "1";
export const fullSetOnly = FULL ? {} : { skip: "full set only (scripts/web test --full)" };

// The game's readout name (WebBackend::SetProbe, see src/app/WebProbes.h); null where it has none.
export function probe(page, name) {
  return page.evaluate((n) => (window.Module && Module.lkProbe ? Module.lkProbe(n) : null), name);
}

// Resolves once the menu stands with its play button arrived and taking taps; b is what start
// gives. It waits without a user gesture, so the sound is still held back after it.
export async function waitForMenu(b) {
  await waitQuietly(b.session,
    'window.Module?.lkScene === "Menu" && Module.lkProbe("menu")?.playTakesTaps === true', 90000);
}
