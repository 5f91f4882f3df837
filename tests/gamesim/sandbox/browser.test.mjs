// The sandbox as a player meets it, in Debian's Chromium driven by Playwright: shopping and eating
// with the keyboard, a restaurant meal behind a fade, a recorded play (Supperwell's key moved in
// its own file first) downloaded and replayed by `gamesim run`, a stubbed gamepad in controller mode, the page at 1280x800 read at a glance, and
// a page of another site in the same browser trying to play in it. Screenshots go to SANDBOX_OUT.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { post, recorded, runGamesim } from "./serve.mjs";
import { drawn, until, waitFor } from "./page_waits.mjs";
import { pressButton, stubGamepad } from "./gamepad_stub.mjs";
import { caughtUp, out, press, setControl, sharedBrowser, standAt, state, withSandbox } from
  "./browser_session.mjs";

test("shop at store 1 with the keyboard, and eat from the inventory", { timeout: 60000 }, () =>
  withSandbox("shop", async (page) => {
    // Both plug-ins' 35 blips on the map, each in its sprite's colour.
    const map = await until(page, () => {
      const s = window.sandbox.drawn;
      if (!s || s.blips.length !== 35) return null;
      const canvas = document.getElementById("map");
      const scale = canvas.width / 8500;
      const ctx = canvas.getContext("2d");
      return s.blips.map((b) => [b.sprite, [...ctx.getImageData(Math.floor((b.x + 4000) * scale),
        Math.floor((8000 - b.y) * scale), 1, 1).data].slice(0, 3)]);
    });
    const colours = { 52: [26, 153, 51], 93: [242, 140, 26], 374: [140, 64, 191] };
    const blips = map;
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

const statusText = (page) => page.locator("#status").innerText();

test("gamepad in controller mode: the d-pad shops, A buys, B closes, the menu's disabled controls shown", { timeout: 60000 }, () =>
  withSandbox("gamepad", async (page, server) => {
    await page.locator("#ini-editor").fill("[Options]\nController=1\n");
    await page.locator("#restart").click();
    await until(page, () => window.sandbox.ini && window.sandbox.ini.text.includes("Controller=1"));
    assert.match(await statusText(page), /Test pad \(standard mapping\)/);
    await standAt(page, "store 1");
    await waitFor(page, (s) => s.screen.status.Larderwick, (v) => v === "Press E to shop.");
    assert.match(await statusText(page), /Disabled by the menu\s+none/);

    await pressButton(page, 15, 51); // the d-pad's right: the context action
    await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v && v.title === "24/7");
    await until(page, () => /Disabled by the menu\s+character wheel, phone/.test(document.getElementById("status").innerText));
    const text = await statusText(page);
    for (const name of ["weapon wheel", "context action", "pause", "accept", "cancel"]) {
      assert.ok(text.includes(name), `${name} disabled:\n${text}`);
    }
    assert.match(text, /Last input\s+controller/);
    await page.locator("#status").screenshot({ path: path.join(out, "gamepad-menu-status.png") });
    const cash = (await state(page)).cash.michael;
    await pressButton(page, 0, 201); // A: accept buys the first line
    await waitFor(page, (s) => s.cash.michael, (v, want) => v === want, cash - 1);
    await pressButton(page, 1, 202); // B: cancel closes
    await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v === null);
    await until(page, () => /Disabled by the menu\s+none/.test(document.getElementById("status").innerText));

    const lines = await recorded(server.address);
    for (const line of ["pad down FRONTEND_RIGHT", "pad down CONTEXT", "pad up CONTEXT",
                        "pad down FRONTEND_ACCEPT", "pad up FRONTEND_CANCEL"]) {
      assert.ok(lines.includes(`\n${line}\n`), `the recording holds "${line}":\n${lines}`);
    }
    // One press of the d-pad's right is one frame's input: both its controls, no run between.
    assert.match(lines, /\npad down FRONTEND_RIGHT\npad down CONTEXT\n/, lines);
    // The recording, controller and all, replays as a scenario that passes.
    const file = path.join(out, "gamepad.scn");
    writeFileSync(file, await (await fetch(`${server.address}api/recording`)).text());
    const replay = await runGamesim(["run", file, "--quiet"]);
    assert.equal(replay.status, 0, replay.out + replay.err);
    assert.match(replay.out, /gamepad\.scn: passed/);
  }, undefined, stubGamepad));

test("recorded play downloads as a scenario that gamesim run passes", { timeout: 90000 }, () =>
  withSandbox("record", async (page) => {
    // Supperwell's E moved to F in its own file, from the commented sample.
    await page.getByRole("tab", { name: "Supperwell.ini" }).click();
    await page.getByRole("button", { name: "Load the commented sample Supperwell.ini" }).click();
    await until(page, () => document.getElementById("ini-editor").value.includes(";Interact=E"));
    const sample = await page.locator("#ini-editor").inputValue();
    await page.locator("#ini-editor").fill(sample.replace(";Interact=E", "Interact=F"));
    await page.getByRole("button", { name: "Restart the plug-ins with this Supperwell.ini" }).click();
    await waitFor(page, (s) => s.session, (v) => v === 2);
    await until(page, () => document.getElementById("ini-current").textContent.includes("\nInteract=F"));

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
    await until(page, () => window.sandbox.ini && window.sandbox.ini.text.includes("[Ego]"));
    await standAt(page, "motel 1");
    await waitFor(page, (s) => s.screen.status.Supperwell, (v) => v === "Press F to stay in the motel.");
    await press(page, "f");
    await waitFor(page, (s) => s.cash.michael, (v, want) => v === want, 300 - price);
    await waitFor(page, (s) => s.screen.fade, (v) => v === "fading_out");
    await setControl(page, "Cash trevor", "77");
    await waitFor(page, (s) => s.cash.trevor, (v) => v === 77);

    const [download] = await Promise.all([page.waitForEvent("download"),
                                          page.getByText("Download the play").click()]);
    const file = path.join(out, "recorded.scn");
    await download.saveAs(file);
    const scenario = readFileSync(file, "utf8");
    for (const line of ["file Supperwell.ini\n", "\nInteract=F\n", "at store 3", "down 162", "down 69",
                        "down 163", "down 08", "at motel 1", "down 70", "cash trevor 77", `expect cash.michael = ${300 - price}`,
                        "expect files.Larderwick.ini = \""]) {
      assert.ok(scenario.includes(line), `the recording holds "${line}":\n${scenario}`);
    }
    const replay = await runGamesim(["run", file, "--quiet"]);
    assert.equal(replay.status, 0, replay.out + replay.err);
    assert.match(replay.out, /recorded\.scn: passed/);
  }));

// Whether the screen, the timeline, the answer line and the plug-ins' logs are all in the window.
const sideInView = (page) => page.evaluate(() => ["#screen", "#message", "#timeline", "#log-files"].filter((s) => {
  const box = document.querySelector(s).getBoundingClientRect();
  return !(box.width > 0 && box.left >= 0 && box.right <= innerWidth && box.top >= 0 && box.bottom <= innerHeight);
}));

test("page at 1280x800, read at a glance: every place grouped and the map's legend in view", { timeout: 60000 }, () =>
  withSandbox("glance", async (page, server) => {
    // Michael eats from what he holds, so that the screen shows what he is doing. The restart's
    // answer shows with the screen, the timeline and the logs.
    await page.locator("#ini-editor").fill("[PnQ]\nMichael=3\n");
    await page.locator("#restart").click();
    await waitFor(page, (s) => s.session, (v) => v === 2);
    await until(page, () => /restarted/.test(document.getElementById("message").textContent));
    assert.deepEqual(await sideInView(page), [], "out of view at 1280x800");
    await until(page, () => /Larderwick 1\.1\.0/.test(document.getElementById("log-files").textContent));
    await setControl(page, "Health", "150");
    await waitFor(page, (s) => s.player.health, (v) => v === 150);
    await page.locator("#screen").focus();
    await press(page, "n");
    await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v && v.title === "SNACKS");
    await press(page, "Numpad5", 300);
    // The picture is taken while he eats, the caption on the screen saying so with what is in his
    // hand. The meal lasts about a second, which a page on a very busy machine can skip over as it
    // catches up with the stream; then the picture is taken after it, and the health he gained
    // still tells that he ate.
    const caught = await waitFor(page, (s) => s.player.anim, (v) => v !== "").then(() => true, () => false);
    const picture = path.join(out, "glance-1280x800.png");
    if (caught) await page.screenshot({ path: picture });
    await waitFor(page, (s) => s.player.health, (v) => v === 160);
    if (!caught) await page.screenshot({ path: picture });
    const seen = await page.evaluate(() => {
      const inView = (e) => {
        const box = e.getBoundingClientRect();
        return box.width > 0 && box.left >= 0 && box.right <= innerWidth && box.top >= 0 &&
               box.bottom <= innerHeight;
      };
      const groups = [...document.querySelectorAll(".place-group")].map((g) => [
        g.querySelector("h3").textContent,
        [...g.querySelectorAll("button")].map((b) => b.getAttribute("aria-label"))]);
      return {
        sideways: document.documentElement.scrollWidth > innerWidth,
        groups,
        placesInView: [...document.querySelectorAll("#places button")].filter(inView).length,
        legend: [...document.querySelectorAll("#legend li")].filter(inView).map((l) => l.textContent),
        // The status shows the frame last drawn, which may be a moment behind the latest.
        eating: Boolean(window.sandbox.drawn.player.anim),
        status: Object.fromEntries([...document.querySelectorAll(".status-group")].map((g) =>
          [g.querySelector("h3").textContent, g.querySelector("dl").innerText.replace(/\s+/g, " ")])),
      };
    });
    assert.equal(seen.sideways, false, "no sideways scrolling");
    // Every place the server lists, in its order, each in the group of its name: the groups
    // follow gamesim's table of places, whatever it holds.
    const places = await page.evaluate(async () => (await fetch("/api/places")).json());
    const groupTitles = { "24/7": "24/7 stores", "Liquor Store": "Liquor Stores", restaurant: "Restaurants",
                          fridge: "Fridges (at home)", motel: "Motels" };
    const groups = [];
    for (const place of places) {
      if (groups.length === 0 || groups.at(-1)[0] !== groupTitles[place.name]) groups.push([groupTitles[place.name], []]);
      groups.at(-1)[1].push(`${place.kind} ${place.number}`);
    }
    assert.equal(groups.length, 5, "the five groups");
    assert.deepEqual(seen.groups, groups);
    assert.equal(seen.placesInView, places.length, "every place is in view");
    assert.equal(seen.legend.length, 6, `the legend is in view: ${seen.legend}`);
    assert.ok(seen.legend.some((l) => l.includes("24/7 or Liquor Store")));
    assert.deepEqual(Object.keys(seen.status), ["Player", "Cash", "Clock", "Blips", "Screen", "Controls"]);
    assert.match(seen.status.Controls, /^Gamepad none Last input keyboard Disabled by the menu /);
    assert.match(seen.status.Player, seen.eating ? /Character Michael .*Doing eating/ : /Doing nothing/);
    assert.match(seen.status.Cash, /Michael \$\d+ Franklin \$\d+ Trevor \$\d+/);
    assert.match(seen.status.Clock, /Game time \d{4}-\d\d-\d\d \d\d:\d\d:\d\d/);
    assert.match(seen.status.Blips, /Larderwick 19 on the map Supperwell 16 on the map/);

    await page.setViewportSize({ width: 1920, height: 1080 });
    await page.evaluate(() => window.scrollTo(0, 0));
    assert.deepEqual(await sideInView(page), [], "out of view at 1920x1080");
    await page.screenshot({ path: path.join(out, "glance-1920x1080.png") });
  }, { width: 1280, height: 800 }));

// The other site: a page served from another port of 127.0.0.1 that tries, as any page the
// browser shows could, to play in the sandbox with every request a page may send without leave.
function attackerPage(sandbox) {
  return `<!doctype html><meta charset="utf-8"><title>another site</title>
<iframe name="sink"></iframe>
<script>
const target = ${JSON.stringify(sandbox)};
window.results = {};
const tried = async (name, attempt) => {
  try { results[name] = await attempt(); } catch (error) { results[name] = error.name; }
};
(async () => {
  await tried("fetch", async () => (await fetch(target + "api/command", { method: "POST", body: "cash michael 987654" })).status);
  await tried("noCors", async () => (await fetch(target + "api/command", { method: "POST", mode: "no-cors", body: "wanted 3" })).type);
  results.beacon = navigator.sendBeacon(target + "api/command", "health 42");
  for (const line of ["down 69", "up 69"]) {
    await tried(line, async () => (await fetch(target + "api/command", { method: "POST", mode: "no-cors", body: line })).type);
  }
  await tried("json", async () => (await fetch(target + "api/command", { method: "POST",
    headers: { "Content-Type": "application/json" }, body: JSON.stringify({ line: "wanted 4" }) })).status);
  await tried("restart", async () => (await fetch(target + "api/restart", { method: "POST", mode: "no-cors",
    body: JSON.stringify({ settings: "[PnQ]\\nMichael=9\\n" }) })).type);
  const form = Object.assign(document.createElement("form"), { method: "POST", action: target + "api/restart",
    target: "sink", enctype: "text/plain" });
  form.append(Object.assign(document.createElement("input"), { name: '{"settings": null, "x": "', value: '"}' }));
  document.body.append(form);
  form.submit();
  results.form = "sent";
  await new Promise((resolve) => setTimeout(resolve, 1000));
  window.done = true;
})();
</script>`;
}

test("page of another site, on another port: its fetch, no-cors, sendBeacon and form change nothing", { timeout: 60000 }, () =>
  withSandbox("attack", async (page, server) => {
    const before = await state(page);
    const recordedBefore = await recorded(server.address);
    const site = createServer((request, response) => {
      response.setHeader("Content-Type", "text/html; charset=utf-8");
      response.end(attackerPage(server.address));
    });
    await new Promise((resolve) => site.listen(0, "127.0.0.1", resolve));
    const attacker = await sharedBrowser().newPage();
    try {
      await attacker.goto(`http://127.0.0.1:${site.address().port}/`);
      await until(attacker, () => window.done === true);
      const results = await attacker.evaluate(() => window.results);
      // Each is blocked in the browser or refused by the server (whose answers a page of another
      // origin cannot even see: a no-cors fetch of one fails), and none reaches the game.
      assert.equal(results.json, "TypeError", "JSON from another origin needs leave, which it does not get");
      assert.equal(results.fetch, "TypeError");
      assert.equal(results.beacon, true, "the beacon was sent");
      assert.equal(results.form, "sent");
      await until(page, (frame) => window.sandbox.state.frame > frame + 30, before.frame);
      const after = await state(page);
      assert.deepEqual([after.session, after.cash, after.player.wanted, after.player.health],
                       [before.session, before.cash, before.player.wanted, before.player.health],
                       JSON.stringify(results));
      assert.equal(await recorded(server.address), recordedBefore);
      // And the sandbox's own page still plays.
      await page.getByLabel("Wanted level", { exact: true }).selectOption("2");
      await waitFor(page, (s) => s.player.wanted, (v) => v === 2);
    } finally {
      await attacker.close();
      site.close();
    }
  }));
