// Installable and offline: the first visit leaves the service worker and every file of the game in
// the browser's cache, so the next visit plays with the server gone.
import { test } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForFrames, relayBotTaps } from "./browser.mjs";
import { SITE } from "./game.mjs";

test("a second visit plays with the network gone", { timeout: 120000 }, async () => {
  let server = await serve(SITE);
  const port = server.port;
  const profile = newProfile();
  const b = await start(profile, { width: 1280, height: 720 });
  try {
    const stop = await relayBotTaps(b.page, b.session);
    await b.page.goto(server.url);
    const manifest = await b.page.evaluate(async () => (await fetch(document.querySelector("link[rel=manifest]").href)).json());
    assert.equal(manifest.display, "fullscreen");
    assert.equal(manifest.orientation, "landscape");
    assert.ok(manifest.icons.some((i) => i.sizes === "512x512"));
    // Installed and in control once the first visit is over.
    await b.page.evaluate(() => navigator.serviceWorker.ready);
    await b.page.reload();
    await b.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
    await waitForFrames(b.page, 10);

    await server.close();
    server = null;
    const refused = await b.page.evaluate((p) => fetch(`http://127.0.0.1:${p}/nothing-here`, { cache: "no-store" })
      .then(() => false, () => true), port);
    assert.ok(refused, "the server is gone");

    await b.page.goto(`http://127.0.0.1:${port}/?autoplay=1&seed=3`);
    await waitForFrames(b.page, 10);
    // Plays: the game answers the bot's touches and goes on drawing.
    await b.page.waitForFunction(() => Module.lkScene === "Select" || Module.lkScene === "Game", null, { timeout: 60000 });
    assert.ok((await stop()) > 0);
    const frames = await b.page.evaluate(() => Module.lkFrames);
    await waitForFrames(b.page, frames + 30);
  } finally {
    await b.close();
    if (server) await server.close();
    removeProfile(profile);
  }
});
