// `gamesim serve` against bad input, as a program on this machine could send it: malformed and
// oversized requests, commands the page may not send, unknown key codes, out-of-range values and
// paths out of the game folder each get a 4xx and change nothing, and the game plays on. Also the
// server's own life: a restart of the plug-ins, a taken port, Ctrl+C.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { command, post, rawExchange, recorded, runGamesim, startServer, Stream } from "./serve.mjs";

// A request written byte by byte; resolves with the status line of the answer, or "" when the
// server closed the connection without one (within a bound).
async function rawRequest(address, bytes) {
  const answer = await rawExchange(address, bytes, 8000, (text) => text.includes("\r\n"));
  return answer.includes("\r\n") ? answer.split("\r\n")[0] : "";
}

const watched = (s) => ({ player: { ...s.player }, cash: s.cash, menu: s.screen.menu, blips: s.blips.length });

// Each test has a server of its own, so they run side by side; most of their time is waiting.
describe("gamesim serve", { concurrency: true }, () => {
  test("bad requests get a 4xx, change nothing, and the game plays on", { timeout: 60000 }, async () => {
    const server = await startServer();
    const outside = path.join(path.dirname(server.dir), `outside-${path.basename(server.dir)}.ini`);
    writeFileSync(outside, "[PnQ]\nMichael=1\n");
    const stream = await new Stream(server.address).open();
    try {
      assert.equal((await command(server.address, "at store 1")).status, 200);
      // A key already down is refused: the game repeats a held key itself.
      assert.equal((await command(server.address, "down 77")).status, 200);
      assert.equal((await command(server.address, "down 77")).status, 409);
      assert.equal((await command(server.address, "up 77")).status, 200);
      const before = (await stream.until((s) => s.screen.status.Larderwick === "Press E to shop.")).state;
      const recordedBefore = await recorded(server.address);
      const huge = "wanted 1 " + "#".repeat(200 * 1024);
      const cases = [
        // [line, status, part of the answer]
        ["jump 3", 400, "unknown command"],
        ["wanted 6", 400, "from 0 to 5"],
        ["health 2147483648", 400, "from -2147483648 to 2147483647"],
        ["cash michael 1e9", 400, "the cash"],
        ["clock 25:00", 400, "HH:MM"],
        ["date 2013-02-32", 400, "YYYY-MM-DD"],
        ["at store 0", 400, "store number"],
        ["at 1 2", 400, "at takes"],
        ["wanted 1\nwanted 2", 400, "one line"],
        ["", 400, "no command"],
        ["down 00", 400, "unknown key code 0"],
        ["down 255", 400, "unknown key code 255"],
        ["up 999", 400, "unknown key code 999"],
        ["down 70000", 400, "unknown key"],
        ["up 69", 409, "not down"],
        ["plugin Larderwick", 403, "cannot send"],
        ["run 10 min", 403, "cannot send"],
        ["picture shot", 403, "cannot send"],
        ["picture ../../shot", 400, "names stay inside the --out folder"],
        ["file Larderwick.ini", 400, "no end line"],
        ["readonly Larderwick.ini on", 409, "holds no file Larderwick.ini"],
        [`readonly ../${path.basename(outside)} on`, 400, "\"..\""],
        [`readonly ${outside} on`, 400, "relative to the game folder"],
        ["x".repeat(2000), 413, "at most 1024"],
        [huge, 413, ""],
      ];
      for (const [line, status, part] of cases) {
        const answer = await command(server.address, line);
        assert.equal(answer.status, status, `${line.slice(0, 60)}: ${answer.text}`);
        assert.ok(answer.text.includes(part), `${line.slice(0, 60)}: ${answer.text}`);
      }

      const batches = [[[], 400], [[1], 400], [Array(33).fill("wanted 1"), 400], [["wanted 1", "jump"], 400],
                       [["wanted 1", "plugin x"], 403]];
      for (const [lines, status] of batches) {
        const answer = await post(server.address, "api/command", { lines });
        assert.equal(answer.status, status, `${JSON.stringify(lines).slice(0, 40)}: ${answer.text}`);
      }
      const restarts = [["{", 400], ["[]", 400], ['{"settings": 5}', 400], ['{"other": null}', 400],
                        [JSON.stringify({ settings: "[PnQ]\nend\nwanted 5\n" }), 400],
                        [JSON.stringify({ settings: "x".repeat(70 * 1024) }), 413]];
      for (const [body, status] of restarts) {
        const response = await post(server.address, "api/restart", body);
        assert.equal(response.status, status, `${body.slice(0, 40)}: ${response.text}`);
      }
      const host = new URL(server.address).host;
      const raw = [
        ["GARBAGE\r\n\r\n", /^HTTP\/1\.1 400/],
        [`GET /../../etc/passwd HTTP/1.1\r\nHost: ${host}\r\n\r\n`, /^HTTP\/1\.1 (400|404)/],
        [`GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHost: ${host}\r\n\r\n`, /^HTTP\/1\.1 (400|404)/],
        [`GET /gamesim/CMakeLists.txt HTTP/1.1\r\nHost: ${host}\r\n\r\n`, /^HTTP\/1\.1 404/],
        [`GET /index.html HTTP/1.1\r\nHost: ${host}\r\n\r\n`, /^HTTP\/1\.1 404/],
        [`GET /api/command HTTP/1.1\r\nHost: ${host}\r\n\r\n`, /^HTTP\/1\.1 (404|405)/],
        [`BREW /api/command HTTP/1.1\r\nHost: ${host}\r\n\r\n`, /^HTTP\/1\.1 (400|404|405)/],
        [`GET /${"a".repeat(10000)} HTTP/1.1\r\nHost: ${host}\r\n\r\n`, /^HTTP\/1\.1 414/],
        [`GET / HTTP/1.1\r\nHost: ${host}\r\nX-Long: ${"a".repeat(10000)}\r\n\r\n`, /^HTTP\/1\.1 431/],
      ];
      for (const [bytes, status] of raw) {
        assert.match(await rawRequest(server.address, bytes), status, bytes.slice(0, 50));
      }

      // Nothing changed: the same place, cash, menu and blips, the same recording, and nothing
      // outside the game folder touched; and the game is still playing.
      const after = (await stream.until((s) => s.frame > before.frame + 30)).state;
      assert.deepEqual(watched(after), watched(before));
      assert.equal(await recorded(server.address), recordedBefore);
      assert.equal(statSync(outside).mode & 0o200, 0o200, "the file outside stays writable");
      assert.equal((await command(server.address, "wanted 2")).status, 200);
      await stream.until((s) => s.player.wanted === 2);
    } finally {
      stream.close();
      rmSync(outside, { force: true });
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("the stream carries the heading: the player faces the way a move went", { timeout: 30000 }, async () => {
    const server = await startServer();
    const stream = await new Stream(server.address).open();
    try {
      const cases = [
        // [where to, heading after it] in the game's degrees: north 0, west 90, south 180, east 270
        ["at 0 0 0", null],
        ["at 0 10 0", 0],
        ["at -10 10 0", 90],
        ["at -10 0 0", 180],
        ["at 0 0 0", 270],
        ["at 10 10 0", 315],
        ["at 10 10 30", 315], // straight up: still facing as before
      ];
      for (const [line, heading] of cases) {
        assert.equal((await command(server.address, line)).status, 200, line);
        const [x, y, z] = line.split(" ").slice(1).map(Number);
        const { state } = await stream.until((s) => s.player.x === x && s.player.y === y && s.player.z === z);
        if (heading !== null) assert.equal(state.player.heading, heading, line);
      }
    } finally {
      stream.close();
      await server.stop();
    }
  });

  test("a restart with an edited Larderwick.ini carries the world over and replays", { timeout: 60000 }, async () => {
    const server = await startServer();
    const stream = await new Stream(server.address).open();
    try {
      for (const line of ["player franklin", "cash franklin 123", "clock 08:30", "wanted 1",
                          "at store 2", "maxhealth 300", "health 250", "resolution 1024 768",
                          "safezone 0.9", "language 1"]) {
        assert.equal((await command(server.address, line)).status, 200, line);
      }
      const before = (await stream.until((s) => s.player.wanted === 1 && s.player.health === 250)).state;
      const settings = "[Options]\nMenuButton=77\n[PnQ]\nFranklin=3\n";
      const response = await post(server.address, "api/restart", { settings });
      assert.equal(response.status, 200, response.text);
      const { state, ini } = await stream.until((s, m) => s.session === before.session + 1 && m.ini);
      assert.deepEqual([state.player.model, state.player.x, state.player.y, state.cash, state.player.wanted,
                        state.player.health, state.player.max_health, state.clock.hour],
                       [before.player.model, before.player.x, before.player.y, before.cash, 1, 250, 300, 8]);
      // The screen's shape, the safe zone and the language chosen stay as they were.
      assert.deepEqual([state.screen.resolution, state.screen.safezone, state.screen.language],
                       [[1024, 768], 0.9, 1]);
      assert.equal(ini.text, "[Options]\r\nMenuButton=77\r\n[PnQ]\r\nFranklin=3\r\n");
      assert.equal(readFileSync(path.join(server.dir, "Larderwick.ini"), "utf8"), ini.text);
      // The new plug-ins read it: M opens the inventory, with Franklin's three P's & Q's.
      assert.equal((await command(server.address, "down 77")).status, 200);
      await new Promise((resolve) => setTimeout(resolve, 100));
      assert.equal((await command(server.address, "up 77")).status, 200);
      const menu = (await stream.until((s) => s.screen.menu.Larderwick !== null)).state.screen.menu.Larderwick;
      assert.equal(menu.title, "EN-CAS"); // in French, the language kept
      assert.match(menu.lines[0], /3/);

      const scenario = await (await fetch(`${server.address}api/recording`)).text();
      assert.match(scenario, /^plugin Larderwick\nplugin Supperwell\nfile Larderwick.ini\n\[Options\]\nMenuButton=77\n\[PnQ\]\nFranklin=3\nend\nplayer franklin\n/m);
      // The play before the restart stays, marked, as comments that the replay passes over.
      assert.match(scenario, /^# --- The play before restart 1, kept for reading[^\n]*\n#   plugin Larderwick\n(#[^\n]*\n)*#   cash franklin 123\n(#[^\n]*\n)*# --- Restart 1: /m);
      const file = path.join(server.dir, "..", `${path.basename(server.dir)}-restart.scn`);
      writeFileSync(file, scenario);
      const replay = await runGamesim(["run", file, "--quiet"]);
      rmSync(file, { force: true });
      assert.equal(replay.status, 0, replay.out + replay.err + scenario);
    } finally {
      stream.close();
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("the commented samples are served for the editor and restart the plug-ins", { timeout: 30000 }, async () => {
    const server = await startServer();
    try {
      for (const [file, section] of [["Larderwick.ini", /\[Keys\]/], ["Supperwell.ini", /\[Keys\]/]]) {
        const sample = await (await fetch(`${server.address}samples/${file}`)).text();
        assert.equal(sample, readFileSync(new URL(`../../../dist/${file}`, import.meta.url), "utf8"));
        const answer = await post(server.address, "api/restart", { settings: sample, file });
        assert.equal(answer.status, 200, `${file}: ${answer.text}`);
        assert.match(readFileSync(path.join(server.dir, file), "utf8"), section);
      }
    } finally {
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("the page's Supperwell.ini reaches the game folder and the recording, the restart keeps it, no other page writes it", { timeout: 60000 }, async () => {
    const server = await startServer();
    const stream = await new Stream(server.address).open();
    const written = () => readFileSync(path.join(server.dir, "Supperwell.ini"), "utf8");
    try {
      const answer = await post(server.address, "api/restart", { settings: "[Keys]\nInteract=F\n", file: "Supperwell.ini" });
      assert.equal(answer.status, 200, answer.text);
      assert.equal(written(), "[Keys]\r\nInteract=F\r\n");
      const shown = await stream.until((s, m) => m.supperwell_ini);
      assert.equal(shown.supperwell_ini.text, written());
      // A restart with Larderwick.ini keeps Supperwell.ini, each in its own block.
      assert.equal((await post(server.address, "api/restart", { settings: "[Options]\nMenuButton=77\n" })).status, 200);
      const kept = await recorded(server.address);
      assert.match(kept, /^plugin Supperwell\nfile Larderwick.ini\n\[Options\]\nMenuButton=77\nend\nfile Supperwell.ini\n\[Keys\]\nInteract=F\nend\nplayer michael\n/m);

      const origin = new URL(server.address).origin;
      const refused = [
        // [body, headers, status]
        [{ settings: "[Keys]\nInteract=G\n", file: "Supperwell.ini" }, { Origin: "http://127.0.0.1:1" }, 403],
        [{ settings: "[Keys]\nInteract=G\n", file: "Supperwell.ini" }, { "X-Sandbox-Token": undefined }, 403],
        [{ settings: "[Keys]\nInteract=G\n", file: "Supperwell.ini" }, { Origin: origin, "Content-Type": "text/plain" }, 415],
        [{ settings: "[Keys]\nend\nwanted 5\n", file: "Supperwell.ini" }, {}, 400],
        [{ settings: "x".repeat(70 * 1024), file: "Supperwell.ini" }, {}, 413],
        [{ settings: "[Keys]\n", file: "Other.ini" }, {}, 403],
        [{ settings: "[Keys]\n", file: "../Supperwell.ini" }, {}, 403],
        [{ settings: null, file: "Supperwell.log" }, {}, 403],
        [{ settings: "[Keys]\n", file: 5 }, {}, 400],
      ];
      for (const [body, headers, status] of refused) {
        const response = await post(server.address, "api/restart", body, headers);
        assert.equal(response.status, status, `${JSON.stringify(body).slice(0, 60)} ${JSON.stringify(headers)}: ${response.text}`);
      }
      assert.equal(written(), "[Keys]\r\nInteract=F\r\n");
      assert.equal(await recorded(server.address), kept);
      assert.ok(!existsSync(path.join(server.dir, "Other.ini")));
    } finally {
      stream.close();
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("streams beyond six get a 503 until one closes", { timeout: 30000 }, async () => {
    const server = await startServer();
    const streams = [];
    try {
      for (let i = 0; i < 6; ++i) streams.push(await new Stream(server.address).open());
      await assert.rejects(new Stream(server.address).open(), /answered 503/);
      assert.equal((await command(server.address, "wanted 1")).status, 200, "requests still go through");
      streams.pop().close();
      // The server sees the page gone at its next write, within a second or so.
      let opened = null;
      for (let i = 0; i < 50 && !opened; ++i) {
        opened = await new Stream(server.address).open().catch(() => null);
        if (!opened) await new Promise((resolve) => setTimeout(resolve, 100));
      }
      assert.ok(opened, "a stream opens again once one has closed");
      streams.push(opened);
      assert.equal((await opened.until((s) => s.player.wanted === 1)).state.player.wanted, 1);
    } finally {
      streams.forEach((stream) => stream.close());
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("a second server on a taken port says so and exits 2", { timeout: 30000 }, async () => {
    const server = await startServer();
    try {
      const port = new URL(server.address).port;
      const second = await runGamesim(["serve", "--port", port]);
      assert.equal(second.status, 2, second.out + second.err);
      assert.match(second.err, new RegExp(`127\\.0\\.0\\.1:${port}: the port is taken`));
      assert.equal((await command(server.address, "wanted 3")).status, 200, "the first one plays on");
    } finally {
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("Ctrl+C stops it cleanly with a page's stream open, and its own game folder goes", { timeout: 30000 }, async () => {
    const server = await startServer({ ownFolder: true });
    const stream = await new Stream(server.address).open();
    await stream.next();
    const folder = /game folder ([^;]+);/.exec(server.output())[1];
    assert.ok(existsSync(folder), folder);
    const how = await server.stop();
    assert.deepEqual(how, { status: 0, signal: null }, server.output());
    assert.match(server.output(), /gamesim serve: stopped/);
    assert.ok(!existsSync(folder), `${folder} is removed`);
    // The stream ends with the server (after what it had already sent).
    await assert.rejects(async () => {
      for (;;) await stream.next();
    }, /ended|terminated|aborted/i);
  });

  test("the command line refuses what it cannot serve", { timeout: 30000 }, async () => {
    const cases = [
      [["serve", "--port", "70000"], "--port takes 0 to 65535"],
      [["serve", "--port"], "--port needs a value"],
      [["serve", "--fast"], "unknown option \"--fast\""],
      [["serve", "--port", "0", "NoSuchPlugin"], "no plug-in NoSuchPlugin at "],
    ];
    for (const [args, message] of cases) {
      const result = await runGamesim(args);
      assert.equal(result.status, 2, args.join(" "));
      assert.ok(result.err.includes(message), `${args.join(" ")}: ${result.err}`);
    }
  });
});
