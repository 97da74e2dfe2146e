// The first tap on a first start: a finger or the mouse on the menu's play button opens the kitchens'
// choice, and a second finger while one is down is ignored (one finger plays, as on a phone). The
// browser holds sound back until a touch, a click or a key (as phones and tablets do): the first tap
// starts it and still counts.
import { test } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForFrames, tap, twoFingerTap, peek } from "./browser.mjs";
import { SITE, MENU_PLAY, waitForMenu, fullSetOnly } from "./game.mjs";

const W = 1280;
const H = 720;
const PLAY = { x: MENU_PLAY.x * W, y: MENU_PLAY.y * H };
const AWAY = { x: 0.3 * W, y: 0.6 * H };  // on the menu's wall, no button

const cases = [
  { name: "a finger's first tap starts the sound and plays", taken: true, act: (b) => tap(b.session, PLAY.x, PLAY.y) },
  { name: "a mouse click starts the sound and plays", taken: true, full: true,
    act: (b) => b.page.mouse.click(PLAY.x, PLAY.y) },
  { name: "a second finger is ignored while the first is down", taken: false, full: true,
    act: (b) => twoFingerTap(b.session, AWAY, PLAY) },
];

for (const c of cases) {
  test(c.name, { timeout: 150000, ...(c.full ? fullSetOnly : {}) }, async () => {
    const server = await serve(SITE);
    const profile = newProfile();
    const b = await start(profile, { width: W, height: H });
    try {
      await b.page.goto(server.url);
      await waitForMenu(b);
      // The menu plays its music into a sound device the browser holds back until a gesture.
      assert.equal(await peek(b.session, "Module.SDL2.audioContext.state"), "suspended",
        "no sound before the first gesture");
      await c.act(b);
      if (c.taken) {
        // The tap's own effect: the kitchens' choice opens. And the sound runs from that tap on.
        await b.page.waitForFunction(() => Module.lkScene === "Select", null, { timeout: 30000, polling: 50 });
        await b.page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, { timeout: 10000 });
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
