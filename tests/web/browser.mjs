// Debian's chromium, headless, driven over the DevTools protocol by playwright-core (no browser of
// its own is ever downloaded). The browser is a process of ours with its own profile folder, so a
// test can kill it in the middle of anything and start it again on the same profile, as a closed
// tab or a dead battery would.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

// The chromium to drive: LK_CHROMIUM, else the first of Debian's names found on PATH.
export function findChromium() {
  if (process.env.LK_CHROMIUM) return process.env.LK_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH: install Debian's chromium package or set LK_CHROMIUM");
}

// A fresh profile folder; remove it with removeProfile.
export function newProfile() {
  return mkdtempSync(join(tmpdir(), "lk-web-profile-"));
}

// Chromium's helper processes may still write into the profile for a while after it exits; the
// removal retries, and a folder left in the temporary folder is reported, not a test's failure.
export function removeProfile(dir) {
  try {
    rmSync(dir, { recursive: true, force: true, maxRetries: 50, retryDelay: 100 });
  } catch (e) {
    console.warn(`left the browser profile ${dir}: ${e.message}`);
  }
}

// Starts chromium on profile and connects; resolves to { browser, context, page, kill(), close() }.
// viewport is in CSS pixels; scale is the device's pixel ratio.
export async function start(profile, { width = 1280, height = 720, scale = 1 } = {}) {
  const args = [
    "--headless=new", "--remote-debugging-port=0", `--user-data-dir=${profile}`,
    "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-features=Translate,MediaRouter",
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    // As in a browser on a phone, a tablet or a desktop: sound waits for the first touch, click or key.
    "--autoplay-policy=document-user-activation-required",
    `--window-size=${width},${height}`, "about:blank",
  ];
  // Chromium refuses to start as root without its sandbox off; users are never root.
  if (process.getuid?.() === 0) args.unshift("--no-sandbox");
  const proc = spawn(findChromium(), args, { stdio: ["ignore", "ignore", "pipe"] });
  const wsUrl = await new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("chromium did not start:\n" + text)), 30000);
    proc.stderr.on("data", (chunk) => {
      text += chunk;
      const m = text.match(/DevTools listening on (ws:\/\/\S+)/);
      if (m) {
        clearTimeout(timer);
        resolve(m[1]);
      }
    });
    proc.once("exit", (code) => reject(new Error(`chromium exited (${code}):\n` + text)));
  });
  proc.stderr.resume();
  const browser = await chromium.connectOverCDP(wsUrl);
  const context = browser.contexts()[0];
  const page = context.pages()[0] || (await context.newPage());
  const session = await context.newCDPSession(page);
  const shape = { width, height, scale };
  await setShape(session, shape);
  const dead = new Promise((resolve) => proc.once("exit", resolve));
  return {
    browser, context, page, session, shape,
    // Ends the browser at once (SIGKILL): nothing gets to finish.
    kill: async () => {
      proc.kill("SIGKILL");
      await dead;
    },
    close: async () => {
      await browser.close().catch(() => {});
      proc.kill("SIGTERM");
      await dead;
    },
  };
}

// The page's size in CSS pixels and its device pixel ratio, as a tablet or phone would have.
export async function setShape(session, { width, height, scale = 1 }) {
  await session.send("Emulation.setDeviceMetricsOverride", {
    width, height, deviceScaleFactor: scale, mobile: false,
    screenOrientation: width >= height ? { type: "landscapePrimary", angle: 90 } : { type: "portraitPrimary", angle: 0 },
  });
  await session.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
}

// A finger's tap at (x, y) in CSS pixels: touchstart, a short hold, touchend.
export async function tap(session, x, y, holdMs = 60) {
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
  await new Promise((r) => setTimeout(r, holdMs));
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Two fingers: the first goes down at a, the second at b while the first is held, then both lift.
export async function twoFingerTap(session, a, b, holdMs = 60) {
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: a.x, y: a.y, id: 1 }] });
  await session.send("Input.dispatchTouchEvent", {
    type: "touchStart", touchPoints: [{ x: a.x, y: a.y, id: 1 }, { x: b.x, y: b.y, id: 2 }],
  });
  await new Promise((r) => setTimeout(r, holdMs));
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [{ x: a.x, y: a.y, id: 1 }] });
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// The value of the page's expression, read without a user gesture: playwright's own evaluate counts
// as one, which lets the page start sound as a touch would.
export async function peek(session, expression) {
  const { result, exceptionDetails } = await session.send("Runtime.evaluate",
    { expression, returnByValue: true, userGesture: false });
  if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}

// Resolves once the page's expression is true, polled without a user gesture (see peek).
export async function waitQuietly(session, expression, timeout = 60000) {
  const until = Date.now() + timeout;
  for (;;) {
    if (await peek(session, expression).catch(() => false)) return;
    if (Date.now() > until) throw new Error(`timed out after ${timeout} ms waiting for ${expression}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Waits until the game draws frames (the page's frame counter passes count).
export async function waitForFrames(page, count = 1, timeout = 60000) {
  await page.waitForFunction((n) => (window.Module?.lkFrames ?? 0) >= n, count, { timeout, polling: 50 });
}

// Waits until the game's loop has run count frames, drawn or not: a scene that stands still draws and
// presents nothing, so its drawn frames stop counting.
export async function waitForTicks(page, count = 1, timeout = 60000) {
  await page.waitForFunction((n) => (window.Module?.lkTicks ?? 0) >= n, count, { timeout, polling: 50 });
}

// Performs the game bot's taps as real touches: the page hands them over (window.lkRelayTaps, see
// WebBackend::RelayTaps) and each becomes a touch event at the button's place. Call before the page
// loads; returns stop(), which resolves to the number of touches performed.
export async function relayBotTaps(page, session) {
  await page.addInitScript(() => { window.lkRelayTaps = true; });
  let running = true;
  let count = 0;
  const held = new Map();  // bot pointer id -> {x, y}
  const loop = (async () => {
    while (running) {
      let taps = [];
      try {
        taps = await page.evaluate(() => (window.Module && Module.lkTaps ? Module.lkTaps.splice(0) : []));
      } catch {
        taps = [];  // the page is reloading
      }
      for (const t of taps) {
        if (t.phase === "down") held.set(t.id, t);
        else if (t.phase === "move" && held.has(t.id)) held.set(t.id, t);
        const points = [...held.entries()].map(([id, p], i) => ({ x: p.x, y: p.y, id: i + 1 }));
        const type = t.phase === "down" ? "touchStart" : t.phase === "move" ? "touchMove" : "touchEnd";
        if (t.phase === "up") {
          held.delete(t.id);
          const rest = [...held.values()].map((p, i) => ({ x: p.x, y: p.y, id: i + 1 }));
          await session.send("Input.dispatchTouchEvent", { type, touchPoints: rest });
        } else {
          await session.send("Input.dispatchTouchEvent", { type, touchPoints: points });
        }
        count++;
      }
      await new Promise((r) => setTimeout(r, 10));
    }
  })();
  return async () => {
    running = false;
    await loop;
    return count;
  };
}
