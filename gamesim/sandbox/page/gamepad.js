// A gamepad as the game gets it: the browser's Gamepad API, read once per display refresh, its
// buttons in the standard mapping turned into the game's controls (a button can press several,
// as the d-pad's right is both the context action and frontend right). The changes of one read
// are sent together as `pad down` or `pad up` lines, which the recording keeps.

// Standard mapping: 0 A, 1 B, 2 X, 3 Y, 4 LB, 5 RB, 6 LT, 7 RT, 9 Start, 12-15 the d-pad's up,
// down, left and right.
const buttonControls = {
  0: ["FRONTEND_ACCEPT"], 1: ["FRONTEND_CANCEL"], 2: ["FRONTEND_X"], 3: ["FRONTEND_Y"],
  4: ["FRONTEND_LB", "SELECT_WEAPON"], 5: ["FRONTEND_RB"], 6: ["FRONTEND_LT"],
  7: ["FRONTEND_RT"], 9: ["FRONTEND_PAUSE"], 12: ["FRONTEND_UP", "PHONE"],
  13: ["FRONTEND_DOWN", "CHARACTER_WHEEL"], 14: ["FRONTEND_LEFT"],
  15: ["FRONTEND_RIGHT", "CONTEXT"],
};

// What the state's control numbers are, for the list of controls our menu disabled.
export const controlNames = {
  19: "character wheel", 27: "phone", 37: "weapon wheel", 51: "context action",
  187: "down", 188: "up", 189: "left", 190: "right", 199: "pause", 200: "pause (Esc)",
  201: "accept", 202: "cancel",
};

const pressed = new Set(); // buttons down as last sent
export const gamepad = { name: null };

// The first connected gamepad in the standard mapping, or none.
function firstGamepad() {
  const pads = navigator.getGamepads ? navigator.getGamepads() : [];
  for (const pad of pads) {
    if (pad && pad.connected && pad.mapping === "standard") return pad;
  }
  return null;
}

// Sends the buttons that changed since the last call, all in one request, so that the game gets
// them in one frame (the d-pad's right is the context action and frontend right at once);
// `sendAll` takes the scenario lines.
export function pollGamepad(sendAll) {
  const pad = firstGamepad();
  gamepad.name = pad ? pad.id : null;
  const lines = [];
  for (const [index, controls] of Object.entries(buttonControls)) {
    const button = pad && pad.buttons[Number(index)];
    const down = Boolean(button && button.pressed);
    if (down === pressed.has(index)) continue;
    if (down) pressed.add(index);
    else pressed.delete(index);
    for (const control of controls) lines.push(`pad ${down ? "down" : "up"} ${control}`);
  }
  if (lines.length > 0) sendAll(lines);
}

// A new game has no button down.
export function forgetGamepad() {
  pressed.clear();
}
