// The sandbox page's main module: the stream of frames from the game, the queue of scenario lines
// sent to it (one at a time, in order, so a key's up never overtakes its down), the keyboard, the
// places and the timeline. A gamepad plays through gamepad.js, the settings files' editor is
// settings.js. The latest frame is
// kept in window.sandbox for tests.
import { activity, drawScreen } from "./screen.js";
import { drawMap, mapLegend, placeAt } from "./world_map.js";
import { virtualKey } from "./keys.js";
import { buildPanel } from "./panel.js";
import { buildSettingsEditor } from "./settings.js";
import { controlNames, forgetGamepad, gamepad, pollGamepad } from "./gamepad.js";

const $ = (id) => document.getElementById(id);
const sandbox = (window.sandbox = { state: null, drawn: null, frames: 0, ini: null, sound: "", send });
const screenCanvas = $("screen"), mapCanvas = $("map");
const timelineLines = 1000;

// --- sending ------------------------------------------------------------------------------------

let queue = Promise.resolve();

// A notice under the screen; it clears itself after a while, or when the next one comes.
let sayTimer = 0;
function say(text) {
  $("message").textContent = text;
  clearTimeout(sayTimer);
  sayTimer = setTimeout(() => ($("message").textContent = ""), 6000);
}

// The server takes changes only as JSON with this run's token, which it wrote into the page.
const token = document.querySelector('meta[name="sandbox-token"]').content;

async function post(path, body) {
  const response = await fetch(path, {
    method: "POST",
    body: JSON.stringify(body),
    headers: { "Content-Type": "application/json", "X-Sandbox-Token": token },
  });
  const text = (await response.text()).trim();
  if (!response.ok) say(`${response.status}: ${text}`);
  return { status: response.status, text };
}

// Sends one scenario line after every line sent before it has been answered.
function send(line) {
  const sent = queue.then(() => post("/api/command", { line }));
  queue = sent.catch(() => {});
  return sent;
}

// Sends lines the game is to get between the same two frames, in the same order.
function sendAll(lines) {
  const sent = queue.then(() => post("/api/command", { lines }));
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

// The places by what they are, each group a row of numbered buttons (named "store 1" and so on,
// as the scenario language names them), so all 41 fit in the column at once.
const placeGroups = [
  ["24/7", "24/7 stores"], ["Liquor Store", "Liquor Stores"], ["restaurant", "Restaurants"],
  ["fridge", "Fridges (at home)"], ["motel", "Motels"],
];

async function loadPlaces() {
  places = await (await fetch("/api/places")).json();
  const list = $("places");
  for (const [name, title] of placeGroups) {
    const group = document.createElement("div");
    group.className = "place-group";
    const heading = Object.assign(document.createElement("h3"), { textContent: title });
    const row = document.createElement("div");
    row.className = "place-row";
    for (const place of places.filter((p) => p.name === name)) {
      const button = Object.assign(document.createElement("button"), {
        type: "button",
        textContent: String(place.number),
        title: `${place.name}: at ${place.kind} ${place.number}`,
      });
      button.setAttribute("aria-label", `${place.kind} ${place.number}`);
      button.addEventListener("click", () => send(`at ${place.kind} ${place.number}`));
      row.append(button);
    }
    group.append(heading, row);
    list.append(group);
  }
}

function showLegend() {
  $("legend").replaceChildren(...mapLegend.map(({ colour, shape, text }) => {
    const item = document.createElement("li");
    const swatch = Object.assign(document.createElement("span"), { className: `swatch ${shape}` });
    swatch.style.setProperty("--colour", colour);
    item.append(swatch, text);
    return item;
  }));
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
const showSettings = buildSettingsEditor(post, say);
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

const characterNames = { player_zero: "Michael", player_one: "Franklin", player_two: "Trevor" };
const yesNo = (on) => (on ? "yes" : "no");

// A plug-in's blips as the map shows them: how many, or none.
function blipsOf(state, plugin) {
  const count = state.blips.filter((b) => b.plugin === plugin).length;
  return count ? `${count} on the map` : "none on the map";
}

// The game's controls a menu disabled in the last frame, by name.
function disabledControls(disabled) {
  const names = [...disabled.player, ...disabled.frontend].map((c) => controlNames[c] || `control ${c}`);
  return names.length ? [...new Set(names)].join(", ") : "none";
}

// The status in groups: the player, the three characters' cash, the clock, the plug-ins' blips
// and what the screen does.
function showStatus(state) {
  const p = state.player, c = state.clock;
  const two = (n) => String(n).padStart(2, "0");
  const groups = [
    ["Player", [
      ["Character", characterNames[p.model] || p.model],
      ["Health", `${p.health} / ${p.max_health}`], ["Wanted", p.wanted],
      ["Position", `${p.x.toFixed(2)}, ${p.y.toFixed(2)}, ${p.z.toFixed(2)}`],
      ["Heading", `${p.heading.toFixed(0)}°`], ["In a vehicle", yesNo(p.in_vehicle)],
      ["Frozen", yesNo(p.frozen)], ["Doing", activity(state) || "nothing"], ["Drunk", yesNo(p.drunk)],
    ]],
    ["Cash", [["Michael", `$${state.cash.michael}`], ["Franklin", `$${state.cash.franklin}`],
              ["Trevor", `$${state.cash.trevor}`]]],
    ["Clock", [["Game time", `${c.year}-${two(c.month)}-${two(c.day)} ${two(c.hour)}:${two(c.minute)}:${two(c.second)}`],
               ["Frame", state.frame]]],
    ["Blips", [["Larderwick", blipsOf(state, "Larderwick")], ["Supperwell", blipsOf(state, "Supperwell")]]],
    ["Screen", [["Fade", state.screen.fade], ["Last sound", sandbox.sound || "none"]]],
    ["Controls", [["Gamepad", gamepad.name || "none"], ["Last input", state.controls.device],
                  ["Disabled by the menu", disabledControls(state.controls.disabled)]]],
  ];
  $("status").replaceChildren(...groups.map(([title, rows]) => {
    const group = Object.assign(document.createElement("section"), { className: "status-group" });
    const list = document.createElement("dl");
    list.append(...rows.flatMap(([name, value]) => [
      Object.assign(document.createElement("dt"), { textContent: name }),
      Object.assign(document.createElement("dd"), { textContent: String(value) }),
    ]));
    group.append(Object.assign(document.createElement("h3"), { textContent: title }), list);
    return group;
  }));
}

// Draws the latest frame once per display refresh; sandbox.drawn is the frame on the canvas. A
// canvas is drawn again only when what it shows has changed (from one frame to the next mostly
// only the clock moves), which keeps the page quick to answer keys on a busy machine.
let screenShown = "", mapShown = "";
function draw() {
  pollGamepad(sendAll);
  const state = sandbox.state;
  if (state && state !== sandbox.drawn) {
    const p = state.player;
    // A shaking camera moves from frame to frame, so the screen is drawn again while it shakes.
    const shaking = p.gameplay_shake > 0 || p.cinematic_shake > 0;
    const screenNow = JSON.stringify([state.screen, p.anim, p.drunk, state.props, shaking && state.frame]);
    if (screenNow !== screenShown) {
      drawScreen(screenCanvas, state.screen, state);
      screenShown = screenNow;
    }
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

// Each plug-in's log as it stands (its end), kept scrolled to the latest line unless the reader
// has scrolled up.
function showLogs(logs) {
  const box = $("log-files");
  const atEnd = box.scrollTop + box.clientHeight >= box.scrollHeight - 4;
  box.replaceChildren(...Object.entries(logs).flatMap(([name, text]) => [
    Object.assign(document.createElement("h3"), { textContent: name }),
    Object.assign(document.createElement("pre"), { textContent: text ?? "(not written)" }),
  ]));
  if (atEnd) box.scrollTop = box.scrollHeight;
}

function onMessage(message) {
  const data = JSON.parse(message.data);
  sandbox.state = data.state;
  sandbox.frames += 1;
  if (data.state.session !== session) {
    session = data.state.session;
    held.clear(); // a new game has no key down
    forgetGamepad();
  }
  data.events.forEach(addEvent);
  if (data.logs !== undefined) showLogs(data.logs);
  if (data.ini !== undefined) {
    sandbox.ini = data.ini;
    showSettings("Larderwick.ini", data.ini);
  }
  if (data.supperwell_ini !== undefined) showSettings("Supperwell.ini", data.supperwell_ini);
  $("recorded").textContent = `${data.state.recorded} commands recorded`;
}

function connect() {
  // The token in the address (an EventSource sends no headers of its own) gives the page's stream
  // its slot before any other client's.
  const stream = new EventSource(`/api/stream?token=${token}`);
  stream.onopen = () => ($("connection").textContent = "playing");
  stream.onmessage = onMessage;
  stream.onerror = () => ($("connection").textContent = "reconnecting…");
}

drawScreen(screenCanvas, null);
drawMap(mapCanvas, null);
showLegend();
loadPlaces();
connect();
requestAnimationFrame(draw);
