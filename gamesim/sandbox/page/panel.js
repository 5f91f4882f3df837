// The control panel: what the scenario commands set, each control sending its command when it
// changes (character, cash per character, health and max health, wanted level, vehicle, dead,
// arrested, clock and date, assets, the screen's size and safe zone, the game's language,
// Larderwick.ini read-only). Fields show the game's values while they are not being edited.

// A name as the scenario language takes it: bare when it is one plain word, else quoted.
export function scenarioWord(text) {
  if (/^[A-Za-z0-9_.-]+$/.test(text)) return text;
  return `"${text.replace(/\\/g, "\\\\").replace(/"/g, '\\"')}"`;
}

const characters = ["michael", "franklin", "trevor"];
const models = { player_zero: "michael", player_one: "franklin", player_two: "trevor" };
const two = (n) => String(n).padStart(2, "0");

function field(form, label, input) {
  const id = `control-${label.toLowerCase().replace(/[^a-z0-9]+/g, "-")}`;
  const name = document.createElement("label");
  name.htmlFor = id;
  name.textContent = label;
  input.id = id;
  form.append(name, input);
  return input;
}

function element(tag, properties) {
  return Object.assign(document.createElement(tag), properties);
}

function select(options) {
  const s = element("select", {});
  for (const [value, text] of options) s.append(element("option", { value, textContent: text }));
  return s;
}

// Builds the controls; `send` takes a scenario line. Returns the function that shows a state.
export function buildPanel(form, send) {
  form.addEventListener("submit", (event) => event.preventDefault());
  const updates = [];
  // A control shows the game's value unless the user is at it.
  const shows = (input, value, property = "value") =>
    updates.push((state) => {
      if (document.activeElement !== input) input[property] = value(state);
    });

  const character = field(form, "Character", select([
    ...characters.map((c) => [c, c]), ["other", "another model…"]]));
  const model = field(form, "Model", element("input", { type: "text", placeholder: "a_c_chop" }));
  character.addEventListener("change", () => {
    if (character.value !== "other") send(`player ${character.value}`);
    else model.focus();
  });
  model.addEventListener("change", () => model.value && send(`player ${scenarioWord(model.value)}`));
  shows(character, (s) => models[s.player.model] || "other");
  shows(model, (s) => s.player.model);

  for (const c of characters) {
    const cash = field(form, `Cash ${c}`, element("input", { type: "number", step: 1 }));
    cash.addEventListener("change", () => send(`cash ${c} ${cash.value}`));
    shows(cash, (s) => s.cash[c]);
  }
  for (const [label, command, key] of [["Health", "health", "health"],
                                       ["Max health", "maxhealth", "max_health"]]) {
    const input = field(form, label, element("input", { type: "number", step: 1 }));
    input.addEventListener("change", () => send(`${command} ${input.value}`));
    shows(input, (s) => s.player[key]);
  }
  const wanted = field(form, "Wanted level", select([0, 1, 2, 3, 4, 5].map((n) => [n, n])));
  wanted.addEventListener("change", () => send(`wanted ${wanted.value}`));
  shows(wanted, (s) => s.player.wanted);
  for (const [label, command, key] of [["In a vehicle", "vehicle", "in_vehicle"],
                                       ["Dead", "dead", "dead"], ["Arrested", "arrested", "arrested"]]) {
    const box = field(form, label, element("input", { type: "checkbox" }));
    box.addEventListener("change", () => send(`${command} ${box.checked ? "on" : "off"}`));
    shows(box, (s) => s.player[key], "checked");
  }
  const clock = field(form, "Clock", element("input", { type: "time", step: 1 }));
  clock.addEventListener("change", () => clock.value && send(`clock ${clock.value}`));
  shows(clock, (s) => `${two(s.clock.hour)}:${two(s.clock.minute)}:${two(s.clock.second)}`);
  // The years the game's clock shows; the server refuses any other.
  const date = field(form, "Date", element("input", { type: "date", min: "0001-01-01", max: "9999-12-31" }));
  date.addEventListener("change", () => date.value && send(`date ${date.value}`));
  shows(date, (s) => `${String(s.clock.year).padStart(4, "0")}-${two(s.clock.month)}-${two(s.clock.day)}`);
  const assets = field(form, "Assets", select([["2", "loaded"], ["180", "slow (3 s)"],
                                               ["never", "never"]]));
  assets.addEventListener("change", () => send(`assets ${assets.value}`));
  const screenSize = field(form, "Screen", select([
    ["1280 720", "16:9 1280x720"], ["1920 1080", "16:9 1920x1080"], ["1024 768", "4:3"],
    ["1680 1050", "16:10"], ["2560 1080", "21:9"], ["5120 1440", "32:9"],
    ["5760 1080", "three 16:9 monitors"]]));
  screenSize.addEventListener("change", () => send(`resolution ${screenSize.value}`));
  shows(screenSize, (s) => s.screen.resolution.join(" "));
  const safeZone = field(form, "Safe zone", select([["1", "largest"], ["0.95", "0.95"],
                                                    ["0.9", "smallest"]]));
  safeZone.addEventListener("change", () => send(`safezone ${safeZone.value}`));
  shows(safeZone, (s) => String(s.screen.safezone));
  const language = field(form, "Game language", select([
    [0, "English"], [1, "French"], [2, "German"], [3, "Italian"], [4, "Spanish"],
    [11, "Mexican Spanish"], [5, "Brazilian Portuguese"], [6, "Polish"], [7, "Russian"],
    [8, "Korean"], [9, "Traditional Chinese"], [10, "Japanese"], [12, "Simplified Chinese"]]));
  language.addEventListener("change", () => send(`language ${language.value}`));
  shows(language, (s) => String(s.screen.language));
  const readOnly = field(form, "Larderwick.ini read-only", element("input", { type: "checkbox" }));
  readOnly.addEventListener("change", () =>
    send(`readonly Larderwick.ini ${readOnly.checked ? "on" : "off"}`));

  return (state, ini) => {
    for (const update of updates) update(state);
    if (ini !== undefined && document.activeElement !== readOnly) {
      readOnly.checked = Boolean(ini && ini.read_only);
      readOnly.disabled = !ini;
    }
  };
}
