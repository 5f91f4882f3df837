// The sandbox as a player meets it, in Debian's Chromium driven by Playwright: shopping and eating
// with the keyboard, a restaurant meal behind a fade, and a recorded play downloaded and replayed
// by `gamesim run`. Screenshots go to SANDBOX_OUT.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { chromium } from "playwright-core";
import { runGamesim, startServer } from "./serve.mjs";

const out = process.env.SANDBOX_OUT || "sandbox-out";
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

// A server and a page showing its stream; `play` gets them, and both end however it goes.
// A failure keeps the page's timeline and a screenshot under `name`.
async function withSandbox(name, play) {
  const server = await startServer();
  const page = await browser.newPage({ viewport: { width: 1400, height: 1000 } });
  page.setDefaultTimeout(10000);
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  try {
    await page.goto(server.address);
    await page.waitForFunction(() => window.sandbox.frames > 2);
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

// The latest frame's value of `pick` (a function of the state) once `want` holds for it.
async function waitFor(page, pick, want, arg) {
  const handle = await page.waitForFunction(
    ({ pick, want, arg }) => {
      const value = new Function("state", "arg", `return (${pick})(state, arg);`)(
        window.sandbox.state, arg);
      return new Function("value", "arg", `return (${want})(value, arg);`)(value, arg)
        ? { value } : null;
    },
    { pick: pick.toString(), want: want.toString(), arg });
  return (await handle.jsonValue()).value;
}
const state = (page) => page.evaluate(() => window.sandbox.state);

// A key tapped as a player taps it, and a pause before the next one (a menu waits a moment after
// each move and misses keys in it, as in the game). The page sends a key's up only once the game
// has taken its down, so the plug-ins see a tap however short; `ms` holds the key longer. A tap
// is the default because on a busy machine any hold stretches, and past the menu's repeat
// (200 ms) a held key buys twice.
async function press(page, key, ms = 0) {
  await page.keyboard.down(key);
  if (ms > 0) await page.waitForTimeout(ms);
  await page.keyboard.up(key);
  await page.waitForTimeout(250);
}

// Resolves once the page has drawn three more frames of its own (a screenshot holds it up).
function caughtUp(page) {
  return page.evaluate(() => new Promise((resolve) => {
    let frames = 3;
    const next = () => (--frames === 0 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
}

async function standAt(page, place) {
  await page.getByRole("button", { name: place, exact: true }).click();
  await page.locator("#screen").focus();
}

async function setControl(page, label, value) {
  await page.getByLabel(label, { exact: true }).fill(value);
  await page.getByLabel(label, { exact: true }).press("Enter");
}

// The frame last drawn on the canvas, once `ready` holds for it, with the canvas pixels (RGB) at
// the points `where` picks from its screen (in screen fractions), read in one go.
async function drawn(page, ready, where) {
  await page.waitForFunction(
    (ready) => window.sandbox.drawn && new Function("s", `return (${ready})(s);`)(window.sandbox.drawn),
    ready.toString());
  return page.evaluate((where) => {
    const canvas = document.getElementById("screen");
    const ctx = canvas.getContext("2d");
    const screen = window.sandbox.drawn.screen;
    const points = new Function("screen", `return (${where})(screen);`)(screen);
    const pixels = points.map(([x, y]) =>
      [...ctx.getImageData(Math.round(x * canvas.width), Math.round(y * canvas.height), 1, 1).data]
        .slice(0, 3));
    return { screen, points, pixels };
  }, where.toString());
}

test("shop at store 1 with the keyboard, and eat from the inventory", { timeout: 60000 }, () =>
  withSandbox("shop", async (page) => {
    // Both plug-ins' 35 blips on the map, each in its sprite's colour.
    const map = await page.waitForFunction(() => {
      const s = window.sandbox.drawn;
      if (!s || s.blips.length !== 35) return null;
      const canvas = document.getElementById("map");
      const scale = canvas.width / 8500;
      const ctx = canvas.getContext("2d");
      return s.blips.map((b) => [b.sprite, [...ctx.getImageData(Math.floor((b.x + 4000) * scale),
        Math.floor((8000 - b.y) * scale), 1, 1).data].slice(0, 3)]);
    });
    const colours = { 52: [26, 153, 51], 93: [242, 140, 26], 374: [140, 64, 191] };
    const blips = await map.jsonValue();
    // Where two blips overlap the later one is on top: most centres show their own colour.
    const own = blips.filter(([sprite, pixel]) => JSON.stringify(colours[sprite]) === JSON.stringify(pixel));
    assert.ok(own.length >= 30, `blips in their colours: ${JSON.stringify(blips)}`);
    assert.deepEqual([...new Set(blips.map(([sprite]) => sprite))].sort(), [374, 52, 93]);

    await setControl(page, "Health", "150");
    await waitFor(page, (s) => s.player.health, (v) => v === 150);
    await standAt(page, "store 1");
    await waitFor(page, (s) => s.screen.status.Larderwick, (v) => v === "Press E to shop.");
    await press(page, "e");
    const menu = await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v && v.title === "24/7");
    assert.equal(menu.highlighted, 0);
    assert.match(menu.lines[0], /^P's & Q's\t+\$1$/);

    // The menu as the canvas shows it: each opaque rectangle of the draw list in its colour, at
    // a point of it away from the laid-out lines of text.
    const menuDrawn = await drawn(page, (s) => s.screen.menu.Larderwick !== null, (screen) => {
      const lines = screen.layout.flatMap((l) => l.lines.map((line) => ({ ...line, h: l.line_height })));
      return screen.rects.filter((r) => r.colour[3] === 255).map((r) => [r.x + r.w * 0.45, r.y])
        .filter(([x, y]) => !lines.some((l) => x >= l.left && x <= l.left + l.width &&
                                               y >= l.top && y <= l.top + l.h));
    });
    assert.ok(menuDrawn.points.length >= 2, "the menu's rectangles are on the canvas");
    const opaque = menuDrawn.screen.rects.filter((r) => r.colour[3] === 255);
    menuDrawn.points.forEach(([x, y], i) => {
      const rect = opaque.find((r) => Math.abs(r.x + r.w * 0.45 - x) < 1e-6 && r.y === y);
      assert.deepEqual(menuDrawn.pixels[i], rect.colour.slice(0, 3));
    });
    await page.screenshot({ path: path.join(out, "menu-open.png") });
    await caughtUp(page);

    const before = (await state(page)).cash.michael;
    await press(page, "Numpad5");
    await waitFor(page, (s) => s.cash.michael, (v, was) => v === was - 1, before);
    await press(page, "Numpad0");
    await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v === null);

    await press(page, "n");
    await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v && v.title === "SNACKS");
    await press(page, "Numpad5", 300);
    await waitFor(page, (s) => s.player.anim, (v) => v !== "");
    await waitFor(page, (s) => s.player.health, (v) => v === 160);
  }));

test("meal at a restaurant: a fade, and the clock half an hour on", { timeout: 60000 }, () =>
  withSandbox("meal", async (page) => {
    await setControl(page, "Clock", "10:44:00");
    // On the map this time: a click on the restaurant's blip stands at it.
    const places = await page.evaluate(async () => (await fetch("/api/places")).json());
    const restaurant = places.find((p) => p.kind === "restaurant" && p.number === 5);
    await page.locator("#map").scrollIntoViewIfNeeded();
    const map = await page.locator("#map").boundingBox();
    await page.mouse.click(map.x + ((restaurant.x + 4000) / 8500) * map.width,
                           map.y + ((8000 - restaurant.y) / 8500) * map.width);
    await waitFor(page, (s) => s.player.x, (v, want) => Math.abs(v - want) < 0.01, restaurant.x);
    await page.locator("#screen").focus();
    await waitFor(page, (s) => s.screen.status.Supperwell, (v) => v === "Press E to eat.");
    const at = await state(page);
    await press(page, "e");
    // The backdrop is lighter than this in every channel; the fade darkens it by half.
    const fade = await drawn(page, (s) => s.screen.fade === "fading_out", () => [[0.5, 0.5]]);
    assert.ok(fade.pixels[0].every((c) => c < 45), `the canvas is faded: ${fade.pixels[0]}`);
    // The clock is set while the screen is dark; the fade back in shows the new time.
    await waitFor(page, (s) => s.screen.fade, (v) => v === "fading_in");
    const after = await state(page);
    const minutes = (c) => c.hour * 60 + c.minute;
    const passed = minutes(after.clock) - minutes(at.clock);
    // Half an hour, plus the game's own time while the meal went on (30 game seconds a second).
    assert.ok(passed >= 30 && passed <= 36, `the clock moved ${passed} minutes`);
    assert.equal(after.cash.michael, at.cash.michael - 5);
  }));

test("recorded play downloads as a scenario that gamesim run passes", { timeout: 90000 }, () =>
  withSandbox("record", async (page) => {
    await standAt(page, "store 3");
    await waitFor(page, (s) => s.screen.status.Larderwick, (v) => v === "Press E to shop.");
    await press(page, "e");
    await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v !== null);
    await press(page, "ArrowRight", 60);
    // A held arrow keeps moving in the menu, so the line it stopped at is read off the state.
    const menu = await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v.highlighted > 0);
    const price = Number(/\$(\d+)$/.exec(menu.lines[menu.highlighted])[1]);
    await press(page, "Enter");
    await waitFor(page, (s) => s.cash.michael, (v, want) => v === want, 500 - price);
    await press(page, "Backspace");
    await waitFor(page, (s) => s.player.frozen, (v) => v === false);
    // Left Control + E saves; Right Control is a key of its own.
    await page.keyboard.down("ControlLeft");
    await press(page, "e");
    await page.keyboard.up("ControlLeft");
    await press(page, "ControlRight");
    await page.waitForFunction(() => window.sandbox.ini && window.sandbox.ini.text.includes("[Ego]"));
    await standAt(page, "motel 1");
    await waitFor(page, (s) => s.screen.status.Supperwell, (v) => v === "Press E to stay in the motel.");
    await press(page, "e");
    await waitFor(page, (s) => s.cash.michael, (v, want) => v === want, 300 - price);
    await waitFor(page, (s) => s.screen.fade, (v) => v === "fading_out");
    await setControl(page, "Cash trevor", "77");
    await waitFor(page, (s) => s.cash.trevor, (v) => v === 77);

    const [download] = await Promise.all([page.waitForEvent("download"),
                                          page.getByText("Download the play").click()]);
    const file = path.join(out, "recorded.scn");
    await download.saveAs(file);
    const scenario = readFileSync(file, "utf8");
    for (const line of ["at store 3", "down 162", "down 69", "down 163", "down 08", "at motel 1",
                        "cash trevor 77", `expect cash.michael = ${300 - price}`,
                        "expect files.Larderwick.ini = \""]) {
      assert.ok(scenario.includes(line), `the recording holds "${line}":\n${scenario}`);
    }
    const replay = await runGamesim(["run", file, "--quiet"]);
    assert.equal(replay.status, 0, replay.out + replay.err);
    assert.match(replay.out, /recorded\.scn: passed/);
  }));
