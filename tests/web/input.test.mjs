// The first tap on a first start: a finger or the mouse answers the grown-ups' question, a second
// finger while one is down is ignored (one finger plays, as on a phone), and sound runs after it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForFrames, tap, twoFingerTap } from "./browser.mjs";
import { SITE, CONSENT_NO, readPrefs, waitForQuestion } from "./game.mjs";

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
      await b.page.goto(server.url);
      await waitForQuestion(b.page);
      await c.act(b);
      // The answer is saved once the card has gone; an ignored tap leaves it standing and unsaved.
      const saved = () => Module.FS.analyzePath("/data/prefs.json").exists &&
        "ads.consent" in JSON.parse(Module.FS.readFile("/data/prefs.json", { encoding: "utf8" }));
      if (c.answered) {
        await b.page.waitForFunction(saved, null, { timeout: 20000, polling: 50 });
      } else {
        await waitForFrames(b.page, (await b.page.evaluate(() => Module.lkFrames)) + 90);
      }
      const prefs = await readPrefs(b.page);
      assert.equal("ads.consent" in prefs, c.answered, JSON.stringify(prefs).slice(0, 300));
      // Sound runs after that first tap (headless chromium does not hold sound back before it, so
      // only the running state is seen here, not the start).
      if (c.answered) assert.equal(await b.page.evaluate(() => Module.SDL2?.audioContext?.state), "running");
    } finally {
      await b.close();
      await server.close();
      removeProfile(profile);
    }
  });
}
