// A gamepad for the sandbox's browser tests: stubGamepad (run in the page before its scripts)
// puts a pad in the standard mapping behind navigator.getGamepads, and pressButton presses one
// of its buttons as a player would.
import { until } from "./page_waits.mjs";

// A gamepad in the standard mapping that the test presses: the page reads it through
// navigator.getGamepads as it reads a real one.
export function stubGamepad() {
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  window.testGamepad = { id: "Test pad (standard mapping)", index: 0, connected: true,
                         mapping: "standard", buttons, axes: [0, 0, 0, 0], timestamp: 0 };
  navigator.getGamepads = () => [window.testGamepad, null, null, null];
}

// A button pressed until the game has its control down, then let go.
export async function pressButton(page, button, control) {
  const set = (pressed) => page.evaluate(([b, p]) => {
    window.testGamepad.buttons[b].pressed = p;
    window.testGamepad.buttons[b].value = p ? 1 : 0;
  }, [button, pressed]);
  await set(true);
  await until(page, (c) => window.sandbox.state.controls.down.includes(c), control);
  await set(false);
  await until(page, (c) => !window.sandbox.state.controls.down.includes(c), control);
  await page.waitForTimeout(250);
}
