// Browser benchmarks, in one run against the baseline (a bare SDL2 program built by the same
// toolchain, build/web/bench): the time from navigation to the first frame (the game's first menu
// frame, on a first visit and on a return visit), the frame time of an autoplayed round (median and
// 99th percentile of the main loop's own work per frame, and of the time between frames), and the
// download size of the wasm, data and scripts, as served and gzip-compressed. Figures go to stdout.
import { readFileSync, readdirSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, relayBotTaps } from "./browser.mjs";
import { SITE } from "./game.mjs";

const BASELINE = process.env.LK_WEB_BASELINE || fileURLToPath(new URL("../../build/web/bench/", import.meta.url));
const RUNS = Number(process.env.LK_WEB_BENCH_RUNS || 5);

const median = (xs) => quantile(xs, 0.5);
function quantile(xs, q) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * s.length))] : NaN;
}
const ms = (x) => `${x.toFixed(1)} ms`;

// Frame hooks around every main-loop iteration (emscripten's preMainLoop and postMainLoop).
function installFrameTimer() {
  window.Module = window.Module || {};
  const work = [];
  const gaps = [];
  let began = 0;
  let last = 0;
  Module.lkFrameWork = work;
  Module.lkFrameGaps = gaps;
  Module.preMainLoop = () => {
    began = performance.now();
    if (last) gaps.push(began - last);
    last = began;
  };
  Module.postMainLoop = () => work.push(performance.now() - began);
}

// The page's clock (ms since navigation began) at the first frame, and at the first frame of the
// scene frameAt reads.
async function firstFrame(url, profile, frameAt) {
  const b = await start(profile, { width: 1280, height: 720 });
  try {
    await b.page.goto(url);
    await b.page.waitForFunction(frameAt, null, { timeout: 60000, polling: 10 });
    return await b.page.evaluate((f) => [Module.lkFirstFrameAt, eval(f)()], frameAt.toString());
  } finally {
    await b.close();
  }
}

async function sizes(dir, files) {
  let raw = 0;
  let gz = 0;
  const each = {};
  for (const f of files) {
    const bytes = readFileSync(join(dir, f));
    const z = gzipSync(bytes, { level: 9 }).length;
    each[f] = { raw: bytes.length, gzip: z };
    raw += bytes.length;
    gz += z;
  }
  return { raw, gz, each };
}

const server = await serve(SITE);
const baseline = await serve(BASELINE);
try {
  const menuAt = () => Module.lkSceneFrameAt?.Menu;
  const bareAt = () => Module.lkFirstFrameAt;
  const cold = [];
  const warm = [];
  const bare = [];
  for (let i = 0; i < RUNS; i++) {
    const bareProfile = newProfile();
    bare.push(await firstFrame(baseline.url, bareProfile, bareAt));
    removeProfile(bareProfile);
    const profile = newProfile();
    cold.push(await firstFrame(server.url, profile, menuAt));
    warm.push(await firstFrame(server.url, profile, menuAt));  // the service worker's copy
    removeProfile(profile);
  }
  const at = (runs, k) => median(runs.map((r) => r[k]));
  console.log(`navigation to first frame, median of ${RUNS} (the game shows its splash before the menu):`);
  console.log(`  bare SDL2 program          ${ms(at(bare, 0))}`);
  console.log(`  game, first visit          first frame ${ms(at(cold, 0))}, first menu frame ${ms(at(cold, 1))}`);
  console.log(`  game, return visit         first frame ${ms(at(warm, 0))}, first menu frame ${ms(at(warm, 1))}` +
    " (from the offline copy)");

  // An autoplayed round, played by touches.
  const profile = newProfile();
  const b = await start(profile, { width: 1280, height: 720 });
  await b.page.addInitScript(installFrameTimer);
  const stop = await relayBotTaps(b.page, b.session);
  await b.page.goto(server.url + "?autoplay=1&rounds=1&seed=3&cuisine=american&scene=Game");
  await b.page.waitForFunction(() => Module.lkScene === "Game", null, { timeout: 60000 });
  await new Promise((r) => setTimeout(r, 20000));
  const round = await b.page.evaluate(() => ({ work: Module.lkFrameWork.slice(30), gaps: Module.lkFrameGaps.slice(30) }));
  await stop();
  await b.close();
  removeProfile(profile);

  const bb = await start(newProfile(), { width: 1280, height: 720 });
  await bb.page.addInitScript(installFrameTimer);
  await bb.page.goto(baseline.url);
  await new Promise((r) => setTimeout(r, 5000));
  const idle = await bb.page.evaluate(() => ({ work: Module.lkFrameWork.slice(30), gaps: Module.lkFrameGaps.slice(30) }));
  await bb.close();
  console.log(`frame time, autoplayed round (${round.work.length} frames) vs bare program (${idle.work.length}):`);
  console.log(`  main loop work  median ${ms(median(round.work))}  p99 ${ms(quantile(round.work, 0.99))}` +
    `   bare: median ${ms(median(idle.work))}  p99 ${ms(quantile(idle.work, 0.99))}`);
  console.log(`  between frames  median ${ms(median(round.gaps))}  p99 ${ms(quantile(round.gaps, 0.99))}` +
    `   bare: median ${ms(median(idle.gaps))}  p99 ${ms(quantile(idle.gaps, 0.99))}`);

  const site = await sizes(SITE, readdirSync(SITE).filter((f) => !f.endsWith(".png")));
  const core = await sizes(SITE, ["little-kitchen.wasm", "little-kitchen.data", "little-kitchen.js"]);
  const bareSize = await sizes(BASELINE, ["bare-sdl.wasm", "bare-sdl.js"]);
  const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;
  console.log("download size (raw / gzip -9):");
  for (const [f, s] of Object.entries(core.each)) console.log(`  ${f.padEnd(22)} ${kb(s.raw)} / ${kb(s.gzip)}`);
  console.log(`  whole site (no icons)  ${kb(site.raw)} / ${kb(site.gz)}`);
  console.log(`  bare SDL2 program      ${kb(bareSize.raw)} / ${kb(bareSize.gz)}`);
} finally {
  await server.close();
  await baseline.close();
}
