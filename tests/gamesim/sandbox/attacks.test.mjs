// `gamesim serve` against other pages in the same browser, tried the way such a page (or a site
// whose name has been made to resolve to 127.0.0.1) would: cross-origin requests of every simple
// kind, requests by another host name, requests whose length reads two ways, idle connections,
// and settings texts made to break out of the recording. Each is refused with its reason and
// changes nothing in the game or the recording, and the game plays on.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { command, post, rawExchange, recorded, runGamesim, startServer, Stream, unchangedBy } from "./serve.mjs";

// An answer is all in once its body is as long as its Content-Length says.
const whole = (answer) => {
  const [head, ...rest] = answer.split("\r\n\r\n");
  const length = /\r\nContent-Length: (\d+)/i.exec(head);
  return rest.length > 0 && length && Buffer.byteLength(rest.join("\r\n\r\n")) >= Number(length[1]);
};
const statusOf = (answer) => Number(/^HTTP\/1\.1 (\d+)/.exec(answer)?.[1]);
const bodyOf = (answer) => answer.split("\r\n\r\n").slice(1).join("\r\n\r\n");

describe("gamesim serve against other pages", { concurrency: true }, () => {
  test("cross-origin and forged requests are refused and change nothing", { timeout: 60000 }, () =>
    unchangedBy(async (server) => {
      const other = "http://127.0.0.1:9"; // any other site
      const simple = { "Content-Type": "text/plain;charset=UTF-8", Origin: other, "X-Sandbox-Token": undefined };
      const cases = [
        // [what, path, body, headers, status, part of the answer]
        ["fetch of a line as text", "api/command", "cash michael 987654", simple, 403, "own page"],
        ["no-cors fetch", "api/command", "wanted 3", simple, 403, "own page"],
        ["sendBeacon", "api/command", "health 42", simple, 403, "own page"],
        ["a key down", "api/command", "down 69", simple, 403, "own page"],
        ["a key up", "api/command", "up 69", simple, 403, "own page"],
        ["a form's restart", "api/restart", "settings=%5BPnQ%5D",
         { ...simple, "Content-Type": "application/x-www-form-urlencoded" }, 403, "own page"],
        ["a sandboxed frame (origin null)", "api/command", { line: "wanted 3" },
         { Origin: "null", "X-Sandbox-Token": undefined }, 403, "own page"],
        ["another origin with the token", "api/command", { line: "wanted 3" }, { Origin: other }, 403, "own page"],
        ["no origin (a program)", "api/command", { line: "wanted 3" }, { Origin: undefined }, 403, "own page"],
        ["the page's origin, as text", "api/command", "wanted 3",
         { "Content-Type": "text/plain;charset=UTF-8" }, 415, "JSON"],
        ["no token", "api/command", { line: "wanted 3" }, { "X-Sandbox-Token": undefined }, 403, "X-Sandbox-Token"],
        ["a guessed token", "api/command", { line: "wanted 3" }, { "X-Sandbox-Token": "0".repeat(32) }, 403,
         "X-Sandbox-Token"],
        ["a restart without the token", "api/restart", { settings: "[PnQ]\n" }, { "X-Sandbox-Token": undefined },
         403, "X-Sandbox-Token"],
      ];
      for (const [what, where, body, headers, status, part] of cases) {
        const answer = await post(server.address, where, body, headers);
        assert.equal(answer.status, status, `${what}: ${answer.text}`);
        assert.ok(answer.text.includes(part), `${what}: ${answer.text}`);
        assert.equal(answer.headers.get("access-control-allow-origin"), null, what);
      }
      // A preflight for JSON from another origin gets no leave.
      const preflight = await fetch(`${server.address}api/command`, {
        method: "OPTIONS",
        headers: { Origin: other, "Access-Control-Request-Method": "POST",
                   "Access-Control-Request-Headers": "content-type,x-sandbox-token" },
      });
      assert.equal(preflight.status, 405, await preflight.text());
      assert.deepEqual([...preflight.headers.keys()].filter((h) => h.startsWith("access-control")), []);
    }));

  test("another host name (DNS rebinding) and ambiguous lengths are refused", { timeout: 60000 }, () =>
    unchangedBy(async (server) => {
      const port = new URL(server.address).port;
      const evil = `evil.example:${port}`;
      const line = JSON.stringify({ line: "cash michael 987654" });
      const jsonPost = (host, extra = "") =>
        `POST /api/command HTTP/1.1\r\nHost: ${host}\r\nOrigin: http://${host}\r\n` +
        `Content-Type: application/json\r\nX-Sandbox-Token: ${server.token}\r\n${extra}`;
      const cases = [
        // [what, bytes, status, part of the body]
        ["the recording", `GET /api/recording HTTP/1.1\r\nHost: ${evil}\r\n\r\n`, 421, "answers only as"],
        ["the stream", `GET /api/stream HTTP/1.1\r\nHost: ${evil}\r\n\r\n`, 421, "answers only as"],
        ["the page and its token", `GET / HTTP/1.1\r\nHost: ${evil}\r\n\r\n`, 421, "answers only as"],
        ["no Host", `GET /api/recording HTTP/1.0\r\n\r\n`, 421, "answers only as"],
        ["a change with that host as its origin",
         `${jsonPost(evil)}Content-Length: ${line.length}\r\n\r\n${line}`, 421, "answers only as"],
        ["two lengths", `${jsonPost(`127.0.0.1:${port}`)}Content-Length: ${line.length}\r\n` +
         `Content-Length: ${line.length}\r\n\r\n${line}`, 400, "given twice"],
        ["a length and chunks", `${jsonPost(`127.0.0.1:${port}`)}Content-Length: ${line.length}\r\n` +
         `Transfer-Encoding: chunked\r\n\r\n${line.length.toString(16)}\r\n${line}\r\n0\r\n\r\n`, 400, "given twice"],
      ];
      for (const [what, bytes, status, part] of cases) {
        const answer = await rawExchange(server.address, bytes, 5000, whole);
        assert.equal(statusOf(answer), status, `${what}: ${answer.slice(0, 300)}`);
        assert.ok(bodyOf(answer).includes(part), `${what}: ${answer.slice(0, 400)}`);
        assert.ok(!/plugin Larderwick|sandbox-token/.test(answer), `${what} gave nothing away`);
      }
    }));

  test("every answer forbids framing and sniffing, and every error says why", { timeout: 60000 }, async () => {
    const server = await startServer();
    try {
      const page = await fetch(server.address);
      const huge = await post(server.address, "api/command", { line: "wanted 1 " + "#".repeat(200 * 1024) });
      const missing = await fetch(`${server.address}no-such-page`);
      // A lone surrogate, as JSON.stringify writes one from a textarea.
      const surrogate = await post(server.address, "api/restart", '{"settings": "[PnQ]\\ud800"}');
      for (const [what, answer] of [["the page", page], ["a 404", missing]]) {
        const policy = answer.headers.get("content-security-policy") ?? "";
        assert.match(policy, /frame-ancestors 'none'/, what);
        assert.match(policy, /default-src 'self'/, what);
        assert.equal(answer.headers.get("x-content-type-options"), "nosniff", what);
        assert.equal(answer.headers.get("x-frame-options"), "DENY", what);
        assert.equal(answer.headers.get("access-control-allow-origin"), null, what);
      }
      assert.equal(huge.status, 413);
      assert.match(huge.text, /too large/);
      assert.equal(missing.status, 404);
      assert.match(await missing.text(), /no such page/);
      assert.equal(surrogate.status, 400);
      assert.match(surrogate.text, /not valid JSON: .*surrogate/);
    } finally {
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("a hundred idle connections leave the page's commands answered at once", { timeout: 60000 }, async () => {
    const server = await startServer();
    const stream = await new Stream(server.address).open();
    const { port } = new URL(server.address);
    const idle = [];
    try {
      for (let i = 0; i < 100; ++i) {
        const socket = connect(Number(port), "127.0.0.1");
        socket.on("error", () => {});
        // Half say nothing; half start a request and never finish it.
        socket.on("connect", () => i % 2 && socket.write(`GET / HTTP/1.1\r\nHost: 127.0.0.1:${port}\r\n`));
        idle.push(socket);
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
      // Before, the commands waited for idle connections to time out, 8 to 10 s. A frame of the
      // game is 17 ms and an idle machine answers in a few; the bound leaves room for a machine
      // busy with other builds, where a command alone can take a second.
      let slowest = 0;
      for (const wanted of [1, 2, 3]) {
        const start = Date.now();
        assert.equal((await command(server.address, `wanted ${wanted}`)).status, 200);
        slowest = Math.max(slowest, Date.now() - start);
        await stream.until((s) => s.player.wanted === wanted);
      }
      assert.ok(slowest < 2500, `a command took ${slowest} ms with 100 idle connections open`);
    } finally {
      idle.forEach((socket) => socket.destroy());
      stream.close();
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("settings texts round-trip through the download, or are refused", { timeout: 90000 }, async () => {
    const server = await startServer();
    const replayDir = mkdtempSync(path.join(tmpdir(), "sandbox-replay-"));
    try {
      const recordedBefore = await recorded(server.address);
      // Texts that would end the `file` block in the recording and play the rest as commands.
      for (const settings of ["[PnQ]\nend\r\rplugin ../../../../elsewhere/evil\n", "[PnQ]\r\nend\r\n",
                              "a\rend\n", " \tend \n"]) {
        const answer = await post(server.address, "api/restart", { settings });
        assert.equal(answer.status, 400, `${JSON.stringify(settings)}: ${answer.text}`);
        assert.match(answer.text, /Larderwick\.ini (line \d+ reads "end"|line \d+ holds a carriage return|holds text lines only)/);
      }
      assert.equal(await recorded(server.address), recordedBefore, "the refused texts left the recording alone");

      // A text the editor takes, as odd as it gets, is written by the replay byte for byte as the
      // sandbox wrote it.
      const settings = "[PnQ]\nMichael=2\n  end of the line  \n\"end\"\n#end\nendless\n\ttabbed\t\n" +
                       "quote \" and \\ backslash \\n\nunicode: \u00e9t\u00e9 \u2028 \ufeffmark\r\n\n";
      const answer = await post(server.address, "api/restart", { settings });
      assert.equal(answer.status, 200, answer.text);
      const written = readFileSync(path.join(server.dir, "Larderwick.ini"));
      const scenario = await (await fetch(`${server.address}api/recording`)).text();
      const file = path.join(replayDir, "round-trip.scn");
      writeFileSync(file, scenario);
      const replay = await runGamesim(["run", file, "--quiet", "--dir", path.join(replayDir, "game")]);
      assert.equal(replay.status, 0, replay.out + replay.err + scenario);
      assert.deepEqual(readFileSync(path.join(replayDir, "game", "Larderwick.ini")), written);
    } finally {
      rmSync(replayDir, { recursive: true, force: true });
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });

  test("a date past the game's years is refused; a night past 9999-12-31 stays on it, and the restart and recording replay", { timeout: 60000 }, async () => {
    const server = await startServer();
    const stream = await new Stream(server.address).open();
    try {
      for (const line of ["date 1000000000-01-01", "date 10000-01-01", "resolution 16384 16384"]) {
        const refused = await command(server.address, line);
        assert.equal(refused.status, 400, line);
        assert.match(refused.text, /the year from 1 to 9999|the height must be a whole number from 240 to 8640/, line);
      }
      for (const line of ["date 9999-12-31", "clock 23:59:50"]) {
        assert.equal((await command(server.address, line)).status, 200, line);
      }
      const before = (await stream.until((s) => s.clock.year === 9999 && s.clock.hour === 0)).state;
      assert.deepEqual([before.clock.month, before.clock.day], [12, 31]);
      const answer = await post(server.address, "api/restart", { settings: null });
      assert.equal(answer.status, 200, answer.text);
      const { state } = await stream.until((s) => s.session === before.session + 1);
      assert.deepEqual([state.clock.year, state.clock.month, state.clock.day], [9999, 12, 31]);
      const file = path.join(path.dirname(server.dir), `${path.basename(server.dir)}-year.scn`);
      const recording = await (await fetch(`${server.address}api/recording`)).text();
      assert.doesNotMatch(recording, /date 1000000000|date 10000-/);
      writeFileSync(file, recording);
      const replay = await runGamesim(["run", file, "--quiet"]);
      rmSync(file, { force: true });
      assert.equal(replay.status, 0, replay.out + replay.err);
    } finally {
      stream.close();
      assert.equal((await server.stop()).status, 0, server.output());
    }
  });
});
