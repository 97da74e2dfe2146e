// What the browser tests and benchmarks share: the site being served, the game's saves as the page
// holds them, and the places of the few buttons the tests tap themselves.
import { fileURLToPath } from "node:url";
import { waitForFrames } from "./browser.mjs";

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

// Resolves once the menu stands: it shows and has had its frames to bring its buttons in.
export async function waitForMenu(page) {
  await page.waitForFunction(() => Module.lkScene === "Menu", null, { timeout: 60000, polling: 50 });
  await waitForFrames(page, (await page.evaluate(() => Module.lkFrames)) + 30);
}
