// Fetched promotions in the browser: the test's own promotion server (another origin, which lets the
// game's page read it) serves a document and its pictures; the menu's more-games icon fills with the
// fetched game's picture, and a tap on it leaves only through the parental gate, into a new tab that
// cannot reach back into the game (noopener).
import { test } from "node:test";
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { mkdirSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";
import { start, newProfile, removeProfile, tap, waitQuietly, peek } from "./browser.mjs";
import { SITE, waitForMenu, fullSetOnly } from "./game.mjs";

const OUT = process.env.LK_WEB_SCREENSHOTS || fileURLToPath(new URL("../../build/web/screenshots/", import.meta.url));
const PICTURES = fileURLToPath(new URL("../../assets/promo/images/", import.meta.url));
const W = 1280;
const H = 720;

// Serves /promo.json (the document lists one game for the web), the game's icon and thumb, and the
// game's own page /landing; every request's path is kept in requests.
function promoServer() {
  const requests = [];
  const server = createServer((req, res) => {
    const path = new URL(req.url, "http://x").pathname;
    requests.push(path);
    const base = `http://127.0.0.1:${server.address().port}`;
    const cors = { "Access-Control-Allow-Origin": "*" };
    if (path === "/promo.json") {
      const doc = {
        promos: [{
          id: "web",
          items: [{
            id: "pancake_tower", title: "Pancake Tower", url: `${base}/landing`,
            icon: { id: "pancake_tower_icon", url: `${base}/images/pancake_tower_icon.png` },
            thumb: { id: "pancake_tower_thumb", url: `${base}/images/pancake_tower_thumb.png` },
          }],
        }],
      };
      res.writeHead(200, { ...cors, "Content-Type": "application/json" });
      res.end(JSON.stringify(doc));
    } else if (path.startsWith("/images/") && /^[a-z_]+\.png$/.test(path.slice(8))) {
      res.writeHead(200, { ...cors, "Content-Type": "image/png" });
      res.end(readFileSync(PICTURES + path.slice(8)));
    } else if (path === "/landing") {
      res.writeHead(200, { "Content-Type": "text/html" });
      res.end("<!doctype html><title>Pancake Tower</title>");
    } else {
      res.writeHead(404, cors);
      res.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
    url: `http://127.0.0.1:${server.address().port}`, requests,
    close: () => new Promise((done) => { server.closeAllConnections(); server.close(() => done()); }),
  })));
}

test("fetched promotions fill the menu's icon, whose link leaves only through the gate", { timeout: 180000, ...fullSetOnly }, async () => {
  mkdirSync(OUT, { recursive: true });
  const site = await serve(SITE);
  const promo = await promoServer();
  const profile = newProfile();
  const b = await start(profile, { width: W, height: H });
  try {
    await b.page.goto(`${site.url}?promo-url=${encodeURIComponent(promo.url)}`);
    await waitForMenu(b);
    await waitQuietly(b.session,
      '(() => { const m = Module.lkProbe("moreGames"); return !!m && m.shown && m.fetched && m.picture; })()', 60000);
    const more = await peek(b.session, 'Module.lkProbe("moreGames")');
    assert.equal(more.link, `${promo.url}/landing`);
    assert.ok(promo.requests.includes("/promo.json") && promo.requests.includes("/images/pancake_tower_icon.png"),
      `the document and the icon were fetched: ${promo.requests}`);
    await b.page.screenshot({ path: `${OUT}/menu-fetched-promotion-16x9.png` });

    // A tap on the icon opens the gate, and nothing leaves the game yet.
    const opened = [];
    b.context.on("page", (p) => opened.push(p));
    const ratio = await peek(b.session, "window.devicePixelRatio");
    const canvasHeight = await peek(b.session, "Module.canvas.height");
    await tap(b.session, more.at[0] / ratio, (canvasHeight - more.at[1]) / ratio);
    await waitQuietly(b.session, 'Module.lkProbe("gate")?.open === true', 10000);
    await b.page.screenshot({ path: `${OUT}/menu-promotion-gate-16x9.png` });
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(opened.length, 0, "no tab before the gate's answer");

    // The grown-up's answer, typed: the link opens in a new tab, cut off from the game's page.
    const { code } = await peek(b.session, 'Module.lkProbe("gate")');
    for (const digit of code) await b.page.keyboard.press(String(digit));
    await waitQuietly(b.session, 'Module.lkProbe("gate")?.open === false', 10000);
    const deadline = Date.now() + 10000;
    while (opened.length === 0 && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
    assert.equal(opened.length, 1, "the link opened one tab");
    const tab = opened[0];
    await tab.waitForLoadState("domcontentloaded");
    assert.equal(tab.url(), `${promo.url}/landing`);
    assert.equal(await tab.evaluate(() => window.opener), null, "the new tab cannot reach the game's page");
  } finally {
    await b.close();
    await promo.close();
    await site.close();
    removeProfile(profile);
  }
});
