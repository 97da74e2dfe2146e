// A first visit in the browser: a whole round played by touches at the buttons' places (the game's bot chooses them, the browser performs them as real
// touch events), then a reload that finds the coins and the progress kept.
import { test } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForFrames, relayBotTaps } from "./browser.mjs";
import { SITE, readPrefs, waitPersisted, coinsOf } from "./game.mjs";

test("a round played by touch is kept across a reload", { timeout: 480000 }, async () => {
  const server = await serve(SITE);
  const profile = newProfile();
  const b = await start(profile, { width: 1280, height: 720 });
  try {
    const stop = await relayBotTaps(b.page, b.session);
    await b.page.goto(server.url + "?autoplay=1&rounds=1&seed=3");
    // The bot taps through the menu and the select scene, plays the round and ends the run.
    await b.page.waitForFunction(() => Module.lkScene === "Game", null, { timeout: 60000 });
    const before = await b.page.evaluate(() => Module.lkFrames);
    // A new player has 10 coins; the round's takings are saved at its end.
    await b.page.waitForFunction(() => {
      const prefs = JSON.parse(Module.FS.readFile("/data/prefs.json", { encoding: "utf8" }));
      return prefs["tkm.json"] && JSON.parse(prefs["tkm.json"]).c > 10;
    }, null, { timeout: 360000, polling: 250 });
    const touches = await stop();
    assert.ok(touches > 20, `the round was played by ${touches} touch events`);
    assert.ok((await b.page.evaluate(() => Module.lkFrames)) > before);
    await waitPersisted(b.page);
    const played = await readPrefs(b.page);
    assert.ok(played["gp.json"], "the progress is saved");

    await b.page.goto(server.url);
    await waitForFrames(b.page, 10);
    const kept = await readPrefs(b.page);
    assert.equal(coinsOf(kept), coinsOf(played));
    assert.equal(kept["gp.json"], played["gp.json"]);
    assert.deepEqual(kept, played);
  } finally {
    await b.close();
    await server.close();
    removeProfile(profile);
  }
});
