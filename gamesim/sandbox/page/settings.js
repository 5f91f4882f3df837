// The settings editor: Larderwick.ini or Supperwell.ini, one at a time by its tab, each showing
// the text the game folder holds, keeping an edit while the other file is shown, loading its
// commented sample, and restarting the plug-ins with the file written.

const $ = (id) => document.getElementById(id);

// What each file is for, under the tabs.
const notes = {
  "Larderwick.ini": "Larderwick's keys and options, and the snacks it saves.",
  "Supperwell.ini": "Supperwell's own keys and options; what it leaves unset, Supperwell takes " +
                    "from Larderwick.ini.",
};

// `post(path, body)` sends to the server, `say(text)` shows a notice beside the screen. Returns
// the function that takes a file of the game folder as the stream carries it (null: not there).
// Whether an INI text holds anything but its options and keys: the snacks a character carries.
export function holdsCounts(text) {
  let section = "";
  for (const line of text.split(/\r?\n/)) {
    const header = /^\s*\[([^\]]*)\]/.exec(line);
    if (header) {
      section = header[1].trim().toLowerCase();
    } else if (section && section !== "options" && section !== "keys" &&
               /^\s*[^;#\s=][^=]*=\s*\S/.test(line)) {
      return true;
    }
  }
  return false;
}

export function buildSettingsEditor(post, say) {
  const editor = $("ini-editor");
  // As tall as its text (long lines wrapped), so that the whole file shows at once.
  const fit = () => {
    editor.style.height = "auto";
    editor.style.height = `${editor.scrollHeight + editor.offsetHeight - editor.clientHeight}px`;
  };
  const setText = (text) => {
    editor.value = text;
    fit();
  };
  const tabs = [...document.querySelectorAll("#ini-files [data-file]")];
  // By name: the game folder's file as last streamed, the editor's text for it, and whether the
  // user has changed that text (then the stream no longer replaces it).
  const files = Object.fromEntries(tabs.map((tab) =>
    [tab.dataset.file, { current: null, draft: "", edited: false }]));
  let chosen = tabs[0].dataset.file;

  const showCurrent = () => {
    const current = files[chosen].current;
    $("ini-current").textContent = current ? current.text : `(no ${chosen} in the game folder)`;
  };
  const show = () => {
    for (const tab of tabs) tab.setAttribute("aria-selected", String(tab.dataset.file === chosen));
    $("ini-note").textContent = notes[chosen];
    $("restart").textContent = `Restart the plug-ins with this ${chosen}`;
    $("load-sample").textContent = `Load the commented sample ${chosen}`;
    setText(files[chosen].draft);
    showCurrent();
  };

  for (const tab of tabs) {
    tab.addEventListener("click", () => {
      chosen = tab.dataset.file;
      show();
    });
  }
  editor.addEventListener("input", () => {
    Object.assign(files[chosen], { draft: editor.value, edited: true });
    fit();
  });
  // The sample players get with the plug-ins, every setting listed with its default.
  $("load-sample").addEventListener("click", async () => {
    const name = chosen;
    // The sample holds no counts: replacing a file that does would lose them at the restart.
    if (holdsCounts(files[name].draft) &&
        !window.confirm(`This ${name} holds the snacks the characters carry; the sample holds ` +
                        "none. Replace it with the sample?")) {
      return;
    }
    const text = await (await fetch(`/samples/${name}`)).text();
    Object.assign(files[name], { draft: text, edited: true });
    if (name === chosen) setText(text);
  });
  $("restart").addEventListener("click", async () => {
    const name = chosen;
    const answer = await post("/api/restart", { settings: editor.value, file: name });
    if (answer.status === 200) {
      files[name].edited = false;
      say(`The plug-ins restarted with this ${name}; the recording replays from here, the play ` +
          "before kept as comments.");
    }
    // Back to the game, where the answer shows beside the screen, the timeline and the logs.
    window.scrollTo(0, 0);
  });
  show();

  return (name, current) => {
    const file = files[name];
    file.current = current;
    if (!file.edited) file.draft = current ? current.text.replace(/\r\n/g, "\n") : "";
    if (name !== chosen) return;
    showCurrent();
    if (!file.edited) setText(file.draft);
  };
}
