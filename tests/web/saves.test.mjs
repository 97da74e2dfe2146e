// Saves survive the browser dying at any moment: the page copies the data folder into IndexedDB in
// one transaction per copy, so a browser killed (SIGKILL) in the middle of saving, again and again,
// always finds a whole document afterwards: the old one or the new one, never a part.
import { test } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForFrames } from "./browser.mjs";
import { SITE, readData, FULL } from "./game.mjs";

// The fast set kills a few times; the full set many.
const KILLS = FULL ? 12 : 4;

// In the page: replaces /data/probe.json every few milliseconds the way the game saves (a whole
// temporary file, renamed over the document, then the copy into the browser's storage asked for).
// Each version is large and says how it must look, so a torn one shows.
function startSaving() {
  let k = 0;
  setInterval(() => {
    k++;
    const pad = String(k % 10).repeat(150000 + (k % 13) * 1000);
    Module.FS.writeFile("/data/.probe.json.tmp", JSON.stringify({ k, length: pad.length, pad }));
    Module.FS.rename("/data/.probe.json.tmp", "/data/probe.json");
    Module.lkPersist();
  }, 4);
}

// Throws unless every document of the folder is whole JSON and the probe is one of its versions.
function checkWhole(data) {
  for (const [name, text] of Object.entries(data)) {
    assert.doesNotThrow(() => JSON.parse(text), `${name} is whole`);
  }
  if (!data["probe.json"]) return 0;
  const probe = JSON.parse(data["probe.json"]);
  assert.equal(probe.pad.length, probe.length);
  assert.equal(probe.pad, String(probe.k % 10).repeat(probe.length));
  return probe.k;
}

test("a browser killed in the middle of saving always finds a whole document", { timeout: 300000 }, async (t) => {
  const server = await serve(SITE);
  const profile = newProfile();
  const found = [];
  try {
    for (let round = 0; round <= KILLS; round++) {
      const b = await start(profile, { width: 1280, height: 720 });
      try {
        await b.page.goto(server.url);
        await waitForFrames(b.page, 3);
        found.push(checkWhole(await readData(b.page)));
        if (round === KILLS) break;
        await b.page.evaluate(startSaving);
        await new Promise((r) => setTimeout(r, 300 + ((round * 397) % 1200)));
        await b.kill();
      } finally {
        await b.close().catch(() => {});
      }
    }
  } finally {
    await server.close();
    removeProfile(profile);
  }
  // Saving went on between the kills: later starts found later versions.
  t.diagnostic(`versions found after each kill: ${found.slice(1).join(", ")}`);
  assert.ok(found.filter((k) => k > 0).length >= KILLS / 2, `versions found after each kill: ${found}`);
});
