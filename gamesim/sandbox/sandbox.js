// The sandbox page's main module: the stream of frames from the game, the queue of scenario lines
// sent to it (one at a time, in order, so a key's up never overtakes its down), the keyboard, the
// places, the timeline and Larderwick.ini. The latest frame is kept in window.sandbox for tests.
import { drawScreen } from "./screen.js";
import { drawMap, placeAt } from "./world_map.js";
import { virtualKey } from "./keys.js";
import { buildPanel } from "./panel.js";

const $ = (id) => document.getElementById(id);
const sandbox = (window.sandbox = { state: null, drawn: null, frames: 0, ini: null, sound: "", send });
const screenCanvas = $("screen"), mapCanvas = $("map");
const timelineLines = 1000;

// --- sending ------------------------------------------------------------------------------------

let queue = Promise.resolve();

function say(text) {
  $("message").textContent = text;
}

async function post(path, body, type) {
  const response = await fetch(path, { method: "POST", body, headers: { "Content-Type": type } });
  const text = (await response.text()).trim();
  if (!response.ok) say(`${response.status}: ${text}`);
  return { status: response.status, text };
}

// Sends one scenario line after every line sent before it has been answered.
function send(line) {
  const sent = queue.then(() => post("/api/command", line, "text/plain"));
  queue = sent.catch(() => {});
  return sent;
}

// --- the keyboard -------------------------------------------------------------------------------

const held = new Set();
// A code as the scenario language reads a key code: a single digit would be that digit's key,
// so codes below 10 get a leading zero (Backspace is "08", not the key 8).
const keyWord = (code) => String(code).padStart(2, "0");

screenCanvas.addEventListener("keydown", (event) => {
  const key = virtualKey(event);
  if (key === null) return;
  event.preventDefault();
  // A held key repeats in the game, as Windows repeats it; the browser's repeats are not sent.
  if (event.repeat || held.has(key)) return;
  held.add(key);
  send(`down ${keyWord(key)}`);
});
screenCanvas.addEventListener("keyup", (event) => {
  const key = virtualKey(event);
  if (key === null) return;
  event.preventDefault();
  if (!held.delete(key)) return;
  send(`up ${keyWord(key)}`);
});
// Keys held when the screen loses the keyboard are let go, or they would stay down in the game.
screenCanvas.addEventListener("blur", () => {
  for (const key of held) send(`up ${keyWord(key)}`);
  held.clear();
});
screenCanvas.addEventListener("mousedown", () => screenCanvas.focus());

// --- places -------------------------------------------------------------------------------------

let places = [];

async function loadPlaces() {
  places = await (await fetch("/api/places")).json();
  const list = $("places");
  for (const place of places) {
    const button = Object.assign(document.createElement("button"), {
      type: "button",
      textContent: `${place.kind} ${place.number}`,
    });
    button.addEventListener("click", () => send(`at ${place.kind} ${place.number}`));
    const item = document.createElement("li");
    item.append(button);
    list.append(item);
  }
}

mapCanvas.addEventListener("click", (event) => {
  const box = mapCanvas.getBoundingClientRect();
  const scale = mapCanvas.width / box.width;
  const place = placeAt(mapCanvas, places, (event.clientX - box.left) * scale,
                        (event.clientY - box.top) * scale);
  if (place) send(`at ${place.kind} ${place.number}`);
});

// --- the stream ---------------------------------------------------------------------------------

const showPanel = buildPanel($("controls"), send);
let session = 0;

// A timeline line, or a sound (which the timeline also names) for the status table.
function addEvent(event) {
  if (event.sound !== undefined) {
    sandbox.sound = `${event.sound} (${event.set})`;
    return;
  }
  const item = document.createElement("li");
  item.className = event.line.includes("] > ") ? "command" : "";
  item.textContent = event.line;
  const list = $("timeline");
  const atEnd = list.scrollTop + list.clientHeight >= list.scrollHeight - 4;
  list.append(item);
  while (list.childElementCount > timelineLines) list.firstElementChild.remove();
  if (atEnd) list.scrollTop = list.scrollHeight;
}

function showStatus(state) {
  const p = state.player, c = state.clock;
  const two = (n) => String(n).padStart(2, "0");
  const rows = [
    ["Character", { player_zero: "Michael", player_one: "Franklin", player_two: "Trevor" }[p.model] || p.model], ["Health", `${p.health} / ${p.max_health}`],
    ["Michael", `$${state.cash.michael}`], ["Wanted", p.wanted],
    ["Franklin", `$${state.cash.franklin}`], ["Drunk", p.drunk ? "yes" : "no"],
    ["Trevor", `$${state.cash.trevor}`], ["Fade", state.screen.fade],
    ["Clock", `${two(c.hour)}:${two(c.minute)}:${two(c.second)}`],
    ["Date", `${c.year}-${two(c.month)}-${two(c.day)}`],
    ["Position", `${p.x.toFixed(2)}, ${p.y.toFixed(2)}, ${p.z.toFixed(2)}`],
    ["Heading", `${p.heading.toFixed(0)}°`], ["Frame", state.frame], ["In a vehicle", p.in_vehicle ? "yes" : "no"],
    ["Frozen", p.frozen ? "yes" : "no"], ["Last sound", sandbox.sound || "none"],
  ];
  $("status").replaceChildren(...rows.flatMap(([name, value]) => [
    Object.assign(document.createElement("dt"), { textContent: name }),
    Object.assign(document.createElement("dd"), { textContent: String(value) }),
  ]));
}

// Draws the latest frame once per display refresh; sandbox.drawn is the frame on the canvas. A
// canvas is drawn again only when what it shows has changed (from one frame to the next mostly
// only the clock moves), which keeps the page quick to answer keys on a busy machine.
let screenShown = "", mapShown = "";
function draw() {
  const state = sandbox.state;
  if (state && state !== sandbox.drawn) {
    const screenNow = JSON.stringify(state.screen);
    if (screenNow !== screenShown) {
      drawScreen(screenCanvas, state.screen);
      screenShown = screenNow;
    }
    const p = state.player;
    const mapNow = JSON.stringify([p.x, p.y, p.heading, state.screen.markers, state.blips]);
    if (mapNow !== mapShown) {
      drawMap(mapCanvas, state);
      mapShown = mapNow;
    }
    showStatus(state);
    showPanel(state, sandbox.ini);
    sandbox.drawn = state;
  }
  requestAnimationFrame(draw);
}

function onMessage(message) {
  const data = JSON.parse(message.data);
  sandbox.state = data.state;
  sandbox.frames += 1;
  if (data.state.session !== session) {
    session = data.state.session;
    held.clear(); // a new game has no key down
  }
  data.events.forEach(addEvent);
  if (data.ini !== undefined) {
    sandbox.ini = data.ini;
    $("ini-current").textContent = data.ini ? data.ini.text : "(no Larderwick.ini in the game folder)";
    const editor = $("ini-editor");
    if (!editor.dataset.edited) editor.value = data.ini ? data.ini.text.replace(/\r\n/g, "\n") : "";
  }
  $("recorded").textContent = `${data.state.recorded} commands recorded`;
}

function connect() {
  const stream = new EventSource("/api/stream");
  stream.onopen = () => ($("connection").textContent = "playing");
  stream.onmessage = onMessage;
  stream.onerror = () => ($("connection").textContent = "reconnecting…");
}

$("ini-editor").addEventListener("input", (event) => (event.target.dataset.edited = "yes"));
$("restart").addEventListener("click", async () => {
  const editor = $("ini-editor");
  const answer = await post("/api/restart", JSON.stringify({ settings: editor.value }),
                            "application/json");
  if (answer.status === 200) {
    delete editor.dataset.edited;
    say("The plug-ins restarted; the recording starts again from here.");
  }
});

drawScreen(screenCanvas, null);
drawMap(mapCanvas, null);
loadPlaces();
connect();
requestAnimationFrame(draw);
