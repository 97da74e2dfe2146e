// A hidden page (another tab, the home screen, a locked phone) pauses the kitchen as a lost focus does:
// the round's clock and the customer's patience stand still while the page is hidden and after it
// shows again, under the open pause panel (coming back is one tap on resume); nothing is drawn while
// hidden, and the saves are copied into the browser's storage at once.
//
// Headless chromium never hides a page, so the test does what a browser does when it hides one: the
// document's visibility reads "hidden" and visibilitychange is fired. All that follows is the page's
// and the game's own. The game's frames go on meanwhile (a hidden tab would run none), so it is the
// game's pause, not a stopped page, that holds the clock.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForFrames } from "./browser.mjs";
import { SITE, probe } from "./game.mjs";

const OUT = process.env.LK_WEB_SCREENSHOTS || fileURLToPath(new URL("../../build/web/screenshots/", import.meta.url));
const HIDDEN_MS = 3000;

function setHidden(page, hidden) {
  return page.evaluate((h) => {
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

test("a hidden page pauses the round: its clock and patience stand still", { timeout: 180000 }, async () => {
  mkdirSync(OUT, { recursive: true });
  const server = await serve(SITE);
  const profile = newProfile();
  const b = await start(profile, { width: 1280, height: 720 });
  try {
    // The game's bot plays, so the round runs without the first round's teaching (which holds the clock).
    await b.page.goto(server.url + "?scene=Game&cuisine=american&autoplay=1&seed=3");
    // A customer waits with patience draining, and the clock has just ticked: both are running.
    await b.page.waitForFunction(() => {
      const r = Module.lkProbe("round");
      return r && r.started && !r.paused && r.patience !== null && r.patience < 1;
    }, null, { timeout: 90000, polling: 50 });
    const ticking = (await probe(b.page, "round")).clock;
    await b.page.waitForFunction((c) => Module.lkProbe("round").clock < c, ticking, { timeout: 10000, polling: 20 });
    const copies = await b.page.evaluate(() => Module.lkStore.copies);

    await setHidden(b.page, true);
    const atHide = await probe(b.page, "round");
    assert.equal(atHide.paused, true, "the pause panel opens as the page is hidden");
    assert.notEqual(atHide.patience, null, "the customer is still waiting");
    await b.page.waitForFunction((n) => Module.lkStore.copies > n, copies, { timeout: 10000, polling: 20 });
    const framesHidden = await b.page.evaluate(() => Module.lkFrames);
    await new Promise((r) => setTimeout(r, HIDDEN_MS));
    assert.deepEqual(await probe(b.page, "round"), atHide, "nothing moves while the page is hidden");
    assert.equal(await b.page.evaluate(() => Module.lkFrames), framesHidden, "nothing is drawn while hidden");

    await setHidden(b.page, false);
    await waitForFrames(b.page, framesHidden + 60);
    assert.deepEqual(await probe(b.page, "round"), atHide, "shown again, the round waits for resume");
    await b.page.screenshot({ path: `${OUT}/hidden-then-shown-16x9.png` });
  } finally {
    await b.close();
    await server.close();
    removeProfile(profile);
  }
});
