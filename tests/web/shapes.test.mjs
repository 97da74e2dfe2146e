// Every scene at every landscape shape from 4:3 to 21:9 (one with a device pixel ratio of 2), and
// upright: the canvas covers the page in device pixels, and upright the game pauses under the
// picture of the tablet turning. The screenshots go to build/web/screenshots/ to be looked at.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, waitForTicks, setShape } from "./browser.mjs";
import { SITE, fullSetOnly } from "./game.mjs";

const OUT = process.env.LK_WEB_SCREENSHOTS || fileURLToPath(new URL("../../build/web/screenshots/", import.meta.url));
const SCENES = ["Splash", "Menu", "Select", "Game", "CharList", "CharBuilder", "Sandbox", "Empty"];
const SHAPES = [
  { name: "16x9", width: 1280, height: 720, scale: 1 },
  { name: "4x3", width: 1024, height: 768, scale: 2 },
  { name: "21x9", width: 1680, height: 720, scale: 1 },
  { name: "portrait", width: 720, height: 1280, scale: 1 },
];

test("every scene at 16:9, 4:3, 21:9 and upright", { timeout: 300000, ...fullSetOnly }, async () => {
  mkdirSync(OUT, { recursive: true });
  const server = await serve(SITE);
  const profile = newProfile();
  const b = await start(profile, SHAPES[0]);
  try {
    for (const scene of SCENES) {
      await setShape(b.session, SHAPES[0]);
      await b.page.goto(server.url + `?scene=${scene}&seed=1`);
      await waitForTicks(b.page, 20);
      assert.equal(await b.page.evaluate(() => Module.lkScene), scene);
      for (const shape of SHAPES) {
        await setShape(b.session, shape);
        const ticks = await b.page.evaluate(() => Module.lkTicks);
        const upright = shape.height > shape.width;
        if (!upright) await waitForTicks(b.page, ticks + 15);
        else await new Promise((r) => setTimeout(r, 400));
        const page = await b.page.evaluate(() => ({
          canvas: [Module.canvas.width, Module.canvas.height],
          turn: !document.getElementById("turn").hidden,
        }));
        assert.equal(page.turn, upright, `${scene} ${shape.name}: the turn picture shows only upright`);
        if (!upright) {
          assert.deepEqual(page.canvas, [shape.width * shape.scale, shape.height * shape.scale],
            `${scene} ${shape.name}: the canvas has the page's device pixels`);
        }
        await b.page.screenshot({ path: `${OUT}/${scene}-${shape.name}.png` });
      }
    }
  } finally {
    await b.close();
    await server.close();
    removeProfile(profile);
  }
});
