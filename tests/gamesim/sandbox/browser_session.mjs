// The browser the page tests share (Debian's Chromium driven by Playwright), a page on a fresh
// sandbox server for each play, and the ways a player's hands reach the page.
import { after, before } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { startServer } from "./serve.mjs";
import { until } from "./page_waits.mjs";

export const out = process.env.SANDBOX_OUT || "sandbox-out";
mkdirSync(out, { recursive: true });
let browser;

before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    // Root (as in CI) cannot use Chromium's sandbox; the page is our own, on loopback.
    args: ["--no-sandbox", "--disable-dev-shm-usage"],
    timeout: 20000,
  });
});
after(async () => browser && (await browser.close()));

// The shared browser, for a page the sandbox does not serve.
export const sharedBrowser = () => browser;

// A server and a page showing its stream; `play` gets them, and both end however it goes.
// A failure keeps the page's timeline and a screenshot under `name`. `init` runs in the page
// before its own scripts.
export async function withSandbox(name, play, viewport = { width: 1400, height: 1000 }, init = null) {
  const server = await startServer();
  const page = await browser.newPage({ viewport });
  if (init) await page.addInitScript(init);
  page.setDefaultTimeout(10000);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  try {
    await page.goto(server.address);
    await until(page, () => window.sandbox.frames > 2);
    await play(page, server);
    assert.deepEqual(errors, [], "the page threw");
  } catch (error) {
    const timeline = await page.locator("#timeline").innerText().catch(() => "");
    writeFileSync(path.join(out, `${name}-failed.txt`), `${error.stack}\n\n${timeline}\n`);
    await page.screenshot({ path: path.join(out, `${name}-failed.png`) }).catch(() => {});
    throw error;
  } finally {
    await page.close();
    const how = await server.stop();
    assert.equal(how.status, 0, server.output());
  }
}

export const state = (page) => page.evaluate(() => window.sandbox.state);

// A key tapped as a player taps it, and a pause before the next one (a menu waits a moment after
// each move and misses keys in it, as in the game). The page sends a key's up only once the game
// has taken its down, so the plug-ins see a tap however short; `ms` holds the key longer. A tap
// is the default because on a busy machine any hold stretches, and past the menu's repeat
// (200 ms) a held key buys twice.
export async function press(page, key, ms = 0) {
  await page.keyboard.down(key);
  if (ms > 0) await page.waitForTimeout(ms);
  await page.keyboard.up(key);
  await page.waitForTimeout(250);
}

// Resolves once the page has drawn three more frames of its own (a screenshot holds it up).
export function caughtUp(page) {
  return page.evaluate(() => new Promise((resolve) => {
    let frames = 3;
    const next = () => (--frames === 0 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
}

export async function standAt(page, place) {
  await page.getByRole("button", { name: place, exact: true }).click();
  await page.locator("#screen").focus();
}

export async function setControl(page, label, value) {
  await page.getByLabel(label, { exact: true }).fill(value);
  await page.getByLabel(label, { exact: true }).press("Enter");
}
