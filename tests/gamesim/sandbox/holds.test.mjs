// `gamesim serve` against other programs and pages on this machine that try to smuggle a request
// past a refusal, exhaust its connections and stream slots, or fill its memory. Each attack ends
// with the game, the recording, the game folder and a file beside it as they were, and while it
// goes on the page's own request is answered within 200 ms.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { connect } from "node:net";
import { command, rawExchange, Stream, unchangedBy } from "./serve.mjs";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The page's request during an attack: a key let go that is not down, which goes all the way to
// the game and back (409) and changes nothing. The fastest of three counts, so that one slow
// moment of a busy machine does not decide; none may take a second.
async function pageAnsweredAtOnce(server) {
  let fastest = Infinity;
  for (let i = 0; i < 3; ++i) {
    const start = Date.now();
    const answer = await command(server.address, "up 69");
    const took = Date.now() - start;
    assert.equal(answer.status, 409, answer.text);
    assert.ok(took < 1000, `the page's command took ${took} ms`);
    fastest = Math.min(fastest, took);
  }
  assert.ok(fastest < 200, `the page's command took ${fastest} ms at best`);
}

// A new tab: the page itself, answered as quickly.
async function newTabLoads(server) {
  const start = Date.now();
  const page = await fetch(server.address);
  assert.equal(page.status, 200);
  await page.text();
  assert.ok(Date.now() - start < 1000, `the page took ${Date.now() - start} ms to load`);
}

const hostOf = (server) => new URL(server.address).host;
const pageHeaders = (server, length) =>
  `Host: ${hostOf(server)}\r\nOrigin: http://${hostOf(server)}\r\nContent-Type: application/json\r\n` +
  `X-Sandbox-Token: ${server.token}\r\n${length === undefined ? "" : `Content-Length: ${length}\r\n`}`;
const statuses = (answer) => [...answer.matchAll(/HTTP\/1\.1 (\d+)/g)].map((m) => Number(m[1]));

// The server's resident memory, in MiB.
const residentMiB = (server) =>
  Number(/VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${server.child.pid}/status`, "utf8"))[1]) / 1024;

// Writes `head`, then `total` bytes made by `piece(size)` a MiB at a time, for as long as the server
// reads them and has not answered with the end of the connection, as a client that reads its
// answer stops; resolves with what it answered and how much was sent once the server closes the
// connection (or 15 s pass).
function flood(server, head, piece, total) {
  const { hostname, port } = new URL(server.address);
  return new Promise((resolve) => {
    const socket = connect(Number(port), hostname);
    let answer = "";
    let sent = 0;
    let ended = false;
    const timer = setTimeout(() => finish(false), 15000);
    // closed: the server ended the connection, rather than the time running out.
    const finish = (closed) => {
      if (ended) return;
      ended = true;
      clearTimeout(timer);
      socket.destroy();
      resolve({ answer, sent, closed });
    };
    const closing = () => /\r\nConnection: close\r\n/.test(answer);
    const more = () => {
      while (!ended && !closing() && sent < total) {
        const size = Math.min(1 << 20, total - sent);
        sent += size;
        if (!socket.write(piece(size))) return socket.once("drain", more);
      }
    };
    socket.on("data", (d) => (answer += d));
    socket.on("error", () => {}); // a reset once the server has closed: expected
    socket.on("close", () => finish(true));
    socket.on("connect", () => {
      socket.write(head);
      more();
    });
  });
}

describe("gamesim serve holds", { concurrency: true }, () => {
  test("a refused request closes its connection: nothing in or after it is read as a request", { timeout: 60000 }, () =>
    unchangedBy(async (server) => {
      const line = JSON.stringify({ line: "cash michael 987654" });
      const smuggled = `POST /api/command HTTP/1.1\r\n${pageHeaders(server, line.length)}\r\n${line}`;
      const page = `GET / HTTP/1.1\r\nHost: ${hostOf(server)}\r\n\r\n`;
      const cases = [
        // [what, bytes, the one status answered]
        ["a beacon from another origin, a POST in its body",
         `POST /api/command HTTP/1.1\r\nHost: ${hostOf(server)}\r\nOrigin: http://127.0.0.1:9\r\n` +
         `Content-Type: text/plain\r\nContent-Length: ${smuggled.length}\r\n\r\n${smuggled}`, 403],
        ["a rebound host, the page asked for in its body",
         `POST / HTTP/1.1\r\nHost: evil.example:${new URL(server.address).port}\r\n` +
         `Content-Length: ${page.length}\r\n\r\n${page}`, 421],
        ["a rebound host, the page asked for after it",
         `GET / HTTP/1.1\r\nHost: evil.example:${new URL(server.address).port}\r\n\r\n${page}`, 421],
        ["a chunked POST from another origin, a POST after it",
         `POST /api/command HTTP/1.1\r\nHost: ${hostOf(server)}\r\nTransfer-Encoding: chunked\r\n` +
         `Content-Type: text/plain\r\n\r\n0\r\n\r\n${smuggled}`, 403],
      ];
      for (const [what, bytes, status] of cases) {
        const start = Date.now();
        const answer = await rawExchange(server.address, bytes, 6000);
        assert.deepEqual(statuses(answer), [status], `${what}: ${answer.slice(0, 300)}`);
        assert.ok(Date.now() - start < 4000, `${what}: the connection stayed open`);
        assert.ok(!/sandbox-token/.test(answer), `${what} gave the page away`);
      }
    }));

  test("300 slow heads are cut short, and the page and a new tab are served meanwhile", { timeout: 60000 }, () =>
    unchangedBy(
      async (server) => {
        const { port } = new URL(server.address);
        const sockets = [];
        let closedByServer = 0;
        for (let i = 0; i < 300; ++i) {
          const socket = connect(Number(port), "127.0.0.1");
          socket.on("error", () => {});
          socket.on("close", () => ++closedByServer);
          socket.on("connect", () => socket.write(`GET / HTTP/1.1\r\nHost: ${hostOf(server)}\r\n`));
          // A header line every 0.7 s, never the end of the head.
          const drip = setInterval(() => socket.writable && socket.write("X-Slow: 1\r\n"), 700);
          socket.on("close", () => clearInterval(drip));
          sockets.push(socket);
        }
        // A head has two seconds to come whole, however it trickles.
        await sleep(4500);
        assert.equal(closedByServer, 300, "every slow head was cut short");
        sockets.forEach((socket) => socket.destroy());
      },
      { settle: 1000, during: async (server) => {
        await pageAnsweredAtOnce(server);
        await newTabLoads(server);
      } }));

  test("other clients' streams and unread popups do not keep the page's stream or commands waiting", { timeout: 60000 }, () => {
    const held = [];
    return unchangedBy(
      async (server) => {
        // Every slot but the page's taken by another client, more asked for, and popups of the
        // stream that read nothing.
        for (let i = 0; i < 8; ++i) held.push(new Stream(server.address).open().catch(() => null));
        for (let i = 0; i < 8; ++i) {
          const popup = connect(Number(new URL(server.address).port), "127.0.0.1");
          popup.on("error", () => {});
          popup.on("connect", () => {
            popup.pause();
            popup.write(`GET /api/stream HTTP/1.1\r\nHost: ${hostOf(server)}\r\n\r\n`);
          });
          held.push(Promise.resolve({ close: () => popup.destroy() }));
        }
        // Another site's page asking for the stream is refused.
        for (const site of ["cross-site", "same-site"]) {
          const answer = await rawExchange(server.address, `GET /api/stream HTTP/1.1\r\nHost: ${hostOf(server)}\r\n` +
                                           `Sec-Fetch-Site: ${site}\r\n\r\n`, 4000, (a) => a.includes("\r\n\r\n"));
          assert.deepEqual(statuses(answer), [403], `${site}: ${answer.slice(0, 200)}`);
        }
        await sleep(2000);
        (await Promise.all(held)).forEach((stream) => stream?.close());
      },
      { settle: 500, during: async (server) => {
        await pageAnsweredAtOnce(server);
        // A second tab of the page gets a stream of its own, taken from another client.
        const tab = await new Stream(server.address, { page: true }).open();
        try {
          await tab.until((s) => s.frame > 0, 3000);
        } finally {
          tab.close();
        }
      } });
  });

});

// Apart from the others: its writes of hundreds of MiB keep node's own thread busy, which would
// delay the other tests' page requests.
describe("gamesim serve holds its memory", () => {
  test("oversized heads and bodies are refused at once, and take no memory", { timeout: 90000 }, () =>
    unchangedBy(async (server) => {
      const before = residentMiB(server);
      const mebibyte = Buffer.alloc(1 << 20, "a");
      const fill = (size) => mebibyte.subarray(0, size);
      const chunk = (size) => Buffer.concat([Buffer.from(`${size.toString(16)}\r\n`), fill(size), Buffer.from("\r\n")]);
      const cases = [
        // [what, head, a piece of what follows, bytes, the statuses answered]
        ["a 48 MB head", `GET / HTTP/1.1\r\nHost: ${hostOf(server)}\r\nX-Long: `, fill, 48e6, [431]],
        ["a 96 MiB chunked body",
         `POST /api/command HTTP/1.1\r\n${pageHeaders(server)}Transfer-Encoding: chunked\r\n\r\n`, chunk, 96 << 20,
         [413]],
        // A request with no length has no body: what follows is read as the next head.
        ["a 96 MiB body with no length", `POST /api/command HTTP/1.1\r\n${pageHeaders(server)}\r\n`, fill, 96 << 20,
         [400, 431]],
        ["a 96 MiB body past its length", `POST /api/command HTTP/1.1\r\n${pageHeaders(server, 96 << 20)}\r\n`, fill,
         96 << 20, [413]],
      ];
      for (const [what, head, piece, bytes, answered] of cases) {
        // A MiB past the bound is answered at once, and the connection closed.
        const small = await flood(server, head, piece, 1 << 20);
        assert.deepEqual(statuses(small.answer), answered, `${what}: ${small.answer.slice(0, 300)}`);
        // The whole flood: the server closes the connection, having kept none of it (the answer
        // may be lost to the reset of a client still sending). How much of the flood the socket
        // took before the close depends on the machine's speed, so only the close is asked.
        const { answer, closed } = await flood(server, head, piece, bytes);
        assert.ok(answer === "" || statuses(answer).at(-1) === answered.at(-1), `${what}: ${answer.slice(0, 300)}`);
        assert.ok(closed, `${what}: the connection was still open after 15 s`);
        const grown = residentMiB(server) - before;
        assert.ok(grown < 24, `${what}: the server grew by ${grown.toFixed(1)} MiB`);
      }
    }, { settle: 0 }));
});
