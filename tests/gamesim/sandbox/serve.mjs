// Starting and stopping `gamesim serve` for the sandbox tests: a free port picked by the server
// itself (--port 0), the address read from its first line, every wait bounded.
import { spawn } from "node:child_process";
import { connect } from "node:net";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

export const gamesim = process.env.GAMESIM;
if (!gamesim) throw new Error("GAMESIM must name the gamesim executable");

// Runs gamesim with `args` until it exits or `ms` pass; resolves with its status and output.
export function runGamesim(args, ms = 20000) {
  return new Promise((resolve, reject) => {
    const child = spawn(gamesim, args, { stdio: ["ignore", "pipe", "pipe"] });
    let out = "", err = "";
    child.stdout.on("data", (d) => (out += d));
    child.stderr.on("data", (d) => (err += d));
    const timer = setTimeout(() => {
      child.kill("SIGKILL");
      reject(new Error(`gamesim ${args.join(" ")} took longer than ${ms} ms`));
    }, ms);
    child.on("close", (status, signal) => { // after the last of its output
      clearTimeout(timer);
      resolve({ status, signal, out, err });
    });
  });
}

// A running `gamesim serve` in a game folder the test made (or, with `ownFolder`, the one the
// server makes itself).
export async function startServer(options = {}) {
  const dir = options.ownFolder ? null : mkdtempSync(path.join(tmpdir(), "sandbox-test-"));
  const args = ["serve", "--port", "0", ...(dir ? ["--dir", dir] : [])];
  const child = spawn(gamesim, args, { stdio: ["ignore", "pipe", "pipe"] });
  let out = "", err = "";
  child.stdout.on("data", (d) => (out += d));
  child.stderr.on("data", (d) => (err += d));
  // "close" rather than "exit": only then has the last of its output been read.
  const exited = new Promise((resolve) => child.on("close", (status, signal) => resolve({ status, signal })));
  const address = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no address from gamesim serve: ${out}${err}`)), 15000);
    const look = () => {
      const match = /open (http:\/\/127\.0\.0\.1:\d+\/)/.exec(out);
      if (match) {
        clearTimeout(timer);
        resolve(match[1]);
      }
    };
    child.stdout.on("data", look);
    exited.then((how) => {
      clearTimeout(timer);
      reject(new Error(`gamesim serve exited (${JSON.stringify(how)}): ${out}${err}`));
    });
  });
  // The page's token for this run, which every request that changes the game must carry.
  const page = await (await fetch(address)).text();
  const token = /name="sandbox-token" content="([0-9a-f]{32})"/.exec(page)?.[1];
  if (!token) throw new Error(`no token in the sandbox's page: ${page.slice(0, 400)}`);
  tokens.set(address, token);
  return {
    address,
    dir,
    token,
    child,
    exited,
    output: () => out + err,
    // Ctrl+C, as a user stops it; resolves with how it ended.
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill("SIGINT");
      const timer = setTimeout(() => child.kill("SIGKILL"), 10000);
      const how = await exited;
      clearTimeout(timer);
      if (dir) rmSync(dir, { recursive: true, force: true });
      return how;
    },
  };
}

// The server's stream of frames, read message by message; with `page`, asked for as the page asks,
// with this run's token.
export class Stream {
  constructor(address, { page = false } = {}) {
    this.address = address;
    this.query = page ? `?token=${tokens.get(address)}` : "";
    this.controller = new AbortController();
    this.buffer = "";
    this.decoder = new TextDecoder();
  }

  async open() {
    const response = await fetch(`${this.address}api/stream${this.query}`, { signal: this.controller.signal });
    if (response.status !== 200) throw new Error(`the stream answered ${response.status}`);
    this.reader = response.body.getReader();
    return this;
  }

  // The next message, parsed; comments (the keep-alive lines) are skipped.
  async next() {
    for (;;) {
      const end = this.buffer.indexOf("\n\n");
      if (end >= 0) {
        const event = this.buffer.slice(0, end);
        this.buffer = this.buffer.slice(end + 2);
        if (event.startsWith("data: ")) return JSON.parse(event.slice(6));
        continue;
      }
      const { value, done } = await this.reader.read();
      if (done) throw new Error("the stream ended");
      this.buffer += this.decoder.decode(value, { stream: true });
    }
  }

  // The first message whose state passes `test`, within `ms`.
  async until(test, ms = 10000) {
    const deadline = Date.now() + ms;
    let last;
    while (Date.now() < deadline) {
      last = await this.next();
      if (test(last.state, last)) return last;
    }
    throw new Error(`no frame passed the test in ${ms} ms; the last: ${JSON.stringify(last?.state)}`);
  }

  close() {
    this.controller.abort();
  }
}

const tokens = new Map(); // by server address

// A POST as the sandbox's own page sends it: JSON, from the server's origin, with the token;
// `headers` replace any of those. Resolves with the status, the answer's text and its headers.
// A header given as undefined is left out.
export async function post(address, where, body, headers = {}) {
  const all = { "Content-Type": "application/json", Origin: address.replace(/\/$/, ""),
                "X-Sandbox-Token": tokens.get(address), ...headers };
  for (const name of Object.keys(all)) if (all[name] === undefined) delete all[name];
  const response = await fetch(`${address}${where}`, {
    method: "POST",
    body: typeof body === "string" ? body : JSON.stringify(body),
    headers: all,
  });
  return { status: response.status, text: await response.text(), headers: response.headers };
}

// Bytes written to the server as they stand; resolves with what it answered (status line, headers
// and body) once it closes the connection, `enough(answer)` holds or `ms` pass.
export function rawExchange(address, bytes, ms = 4000, enough = () => false) {
  const { hostname, port } = new URL(address);
  return new Promise((resolve, reject) => {
    const socket = connect(Number(port), hostname);
    let answer = "";
    const done = () => {
      clearTimeout(timer);
      socket.destroy();
      resolve(answer);
    };
    const timer = setTimeout(done, ms);
    socket.on("data", (d) => {
      answer += d;
      if (enough(answer)) done();
    });
    socket.on("error", reject);
    socket.on("close", done);
    socket.write(bytes);
  });
}

// The recorded commands (the recording less its closing run and checks).
export async function recorded(address) {
  const text = await (await fetch(`${address}api/recording`)).text();
  return text.split("\n# Where the play ended.")[0].replace(/\nrun \d+ frames\n$/, "\n");
}

// Sends one scenario line as the page does; resolves with the status and the answer's text.
export async function command(address, line) {
  return post(address, "api/command", { line });
}

const watched = (s) => ({ player: { ...s.player }, cash: s.cash, menu: s.screen.menu, fade: s.screen.fade });

// Every file of a folder (not below it) with its bytes, to compare before and after.
const filesOf = (folder) =>
  Object.fromEntries(readdirSync(folder, { withFileTypes: true }).filter((e) => e.isFile())
    .map((e) => [e.name, readFileSync(path.join(folder, e.name), "latin1")]));

// Runs `attack` against a fresh server, then checks that the game, the recording, the game folder
// and a file beside it are as they were and that the page's own requests still go through.
// `during(server)`, when given, runs once the attack has been given `settle` ms to take hold,
// while it goes on.
export async function unchangedBy(attack, { during, settle = 0 } = {}) {
  const server = await startServer();
  const outside = path.join(path.dirname(server.dir), `outside-${path.basename(server.dir)}.txt`);
  writeFileSync(outside, "left alone\n");
  const stream = await new Stream(server.address, { page: true }).open();
  try {
    const before = (await stream.until((s) => s.frame > 2)).state;
    const recordedBefore = await recorded(server.address);
    const folderBefore = filesOf(server.dir);
    const attacking = attack(server);
    if (during) {
      await new Promise((resolve) => setTimeout(resolve, settle));
      await during(server, stream);
    }
    await attacking;
    const after = (await stream.until((s) => s.frame > before.frame + 30)).state;
    assert.deepEqual(watched(after), watched(before), "the game is as it was");
    assert.equal(await recorded(server.address), recordedBefore, "the recording is as it was");
    assert.deepEqual(filesOf(server.dir), folderBefore, "the game folder is as it was");
    assert.equal(readFileSync(outside, "utf8"), "left alone\n", "the file outside is as it was");
    assert.equal((await command(server.address, "wanted 2")).status, 200, "the page still plays");
    await stream.until((s) => s.player.wanted === 2);
  } finally {
    stream.close();
    rmSync(outside, { force: true });
    assert.equal((await server.stop()).status, 0, server.output());
  }
}
