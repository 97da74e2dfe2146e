// The first tap on a first start: a finger or the mouse answers the grown-ups' question, a second
// finger while one is down is ignored (one finger plays, as on a phone), and sound starts with that
// first tap without the tap being lost.
import { test } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForFrames, tap, twoFingerTap } from "./browser.mjs";
import { SITE, CONSENT_NO, readPrefs } from "./game.mjs";

const W = 1280;
const H = 720;
const NO = { x: CONSENT_NO.x * W, y: CONSENT_NO.y * H };
const AWAY = { x: 0.1 * W, y: 0.9 * H };  // on the dimmed page, no button

const cases = [
  { name: "a finger's tap answers", answered: true, act: (b) => tap(b.session, NO.x, NO.y) },
  { name: "a mouse click answers", answered: true, act: (b) => b.page.mouse.click(NO.x, NO.y) },
  { name: "a second finger is ignored while the first is down", answered: false,
    act: (b) => twoFingerTap(b.session, AWAY, NO) },
];

for (const c of cases) {
  test(c.name, { timeout: 90000 }, async () => {
    const server = await serve(SITE);
    const profile = newProfile();
    const b = await start(profile, { width: W, height: H });
    try {
      // Headless chromium runs audio at once whatever its autoplay rule; as a stand-in for a phone's
      // browser, every audio context starts suspended here until something resumes it.
      await b.page.addInitScript(() => {
        const Real = window.AudioContext;
        window.AudioContext = class extends Real {
          constructor(...args) {
            super(...args);
            this.suspend();
          }
        };
      });
      await b.page.goto(server.url);
      await waitForFrames(b.page, 20);
      const soundBefore = await b.page.evaluate(() => Module.SDL2?.audioContext?.state);
      assert.equal(soundBefore, "suspended", "no sound before the first tap");
      await c.act(b);
      // Given a few frames, the answer is saved (or, ignored, nothing is).
      const frames = await b.page.evaluate(() => Module.lkFrames);
      await waitForFrames(b.page, frames + 30);
      const prefs = await readPrefs(b.page);
      assert.equal("ads.consent" in prefs, c.answered, JSON.stringify(prefs).slice(0, 300));
      if (c.answered) {
        await b.page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, { timeout: 5000 });
      }
    } finally {
      await b.close();
      await server.close();
      removeProfile(profile);
    }
  });
}
