// The first tap on a first start: a finger or the mouse on the menu's play button opens the kitchens'
// choice, a second finger while one is down is ignored (one finger plays, as on a phone), and sound
// runs after that first tap.
import { test } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForFrames, tap, twoFingerTap } from "./browser.mjs";
import { SITE, MENU_PLAY, waitForMenu } from "./game.mjs";

const W = 1280;
const H = 720;
const PLAY = { x: MENU_PLAY.x * W, y: MENU_PLAY.y * H };
const AWAY = { x: 0.3 * W, y: 0.6 * H };  // on the menu's wall, no button

const cases = [
  { name: "a finger's tap plays", taken: true, act: (b) => tap(b.session, PLAY.x, PLAY.y) },
  { name: "a mouse click plays", taken: true, act: (b) => b.page.mouse.click(PLAY.x, PLAY.y) },
  { name: "a second finger is ignored while the first is down", taken: false,
    act: (b) => twoFingerTap(b.session, AWAY, PLAY) },
];

for (const c of cases) {
  test(c.name, { timeout: 90000 }, async () => {
    const server = await serve(SITE);
    const profile = newProfile();
    const b = await start(profile, { width: W, height: H });
    try {
      await b.page.goto(server.url);
      await waitForMenu(b.page);
      await c.act(b);
      // A taken tap opens the kitchens' choice; an ignored one leaves the menu standing.
      if (c.taken) {
        await b.page.waitForFunction(() => Module.lkScene === "Select", null, { timeout: 30000, polling: 50 });
        // Sound runs after that first tap (headless chromium does not hold sound back before it, so
        // only the running state is seen here, not the start).
        assert.equal(await b.page.evaluate(() => Module.SDL2?.audioContext?.state), "running");
      } else {
        await waitForFrames(b.page, (await b.page.evaluate(() => Module.lkFrames)) + 90);
        assert.equal(await b.page.evaluate(() => Module.lkScene), "Menu");
      }
    } finally {
      await b.close();
      await server.close();
      removeProfile(profile);
    }
  });
}
