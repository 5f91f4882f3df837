// Parts of the sandbox page as a player meets them: a screen of another shape drawn in its own
// shape, the controller's buttons drawn as the pad shows them, and the settings editor, which
// shows its whole text and asks before a sample replaces the snacks a file holds.
import { test } from "node:test";
import assert from "node:assert/strict";
import { command, post } from "./serve.mjs";
import { until, waitFor } from "./page_waits.mjs";
import { press, standAt, withSandbox } from "./browser_session.mjs";

test("shape: a 4:3 and a 21:9 screen keep their own shape on the page", { timeout: 60000 }, () =>
  withSandbox("shape", async (page, server) => {
    for (const [w, h] of [[1024, 768], [2560, 1080]]) {
      assert.equal((await command(server.address, `resolution ${w} ${h}`)).status, 200);
      await waitFor(page, (s) => s.screen.resolution.join("x"), (v, want) => v === want, `${w}x${h}`);
      const box = await until(page, (want) => {
        const r = document.getElementById("screen").getBoundingClientRect();
        const canvas = document.getElementById("screen");
        return canvas.width === want[0] ? { width: r.width, height: r.height } : null;
      }, [w, h]);
      assert.ok(Math.abs(box.width / box.height - w / h) < 0.01,
                `${w}x${h} drawn as ${box.width}x${box.height}`);
    }
  }));

test("pad buttons: the menu's buttons as the controller's discs and d-pad", { timeout: 60000 }, () =>
  withSandbox("pad-buttons", async (page, server) => {
    const answer = await post(server.address, "api/restart", { settings: "[Options]\nController=1\n" });
    assert.equal(answer.status, 200, answer.text);
    await waitFor(page, (s) => s.session, (v) => v === 2);
    await standAt(page, "store 1");
    await waitFor(page, (s) => s.screen.status.Larderwick, (v) => v === "Press E to shop.");
    await press(page, "e");
    await waitFor(page, (s) => s.screen.menu.Larderwick, (v) => v !== null);
    // A touch of the pad makes the controller the device of the last input.
    for (const line of ["pad down FRONTEND_DOWN", "pad up FRONTEND_DOWN"]) {
      assert.equal((await command(server.address, line)).status, 200, line);
    }
    await waitFor(page, (s) => s.screen.buttons.Larderwick, (v) => v && v[1] === "b_A Select");
    // Pixels of the canvas in the colours of A's disc and of the d-pad's cross.
    const counts = await until(page, () => {
      const canvas = document.getElementById("screen");
      const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let green = 0, grey = 0;
      for (let i = 0; i < data.length; i += 4) {
        const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
        green += r === 77 && g === 176 && b === 79 ? 1 : 0;
        grey += r === 140 && g === 140 && b === 148 ? 1 : 0;
      }
      return green > 100 && grey > 40 ? { green, grey } : null;
    });
    assert.ok(counts.green > 100 && counts.grey > 40, JSON.stringify(counts));
  }));

test("editor: the whole text shows, and a sample asks before it replaces the snacks", { timeout: 60000 }, () =>
  withSandbox("editor", async (page) => {
    await page.getByRole("tab", { name: "Larderwick.ini" }).click();
    const editor = page.locator("#ini-editor");
    await editor.fill("[Options]\nAutoSave=1\n[PnQ]\nMichael=3\n");
    const load = page.getByRole("button", { name: "Load the commented sample Larderwick.ini" });

    const asked = [];
    page.once("dialog", (dialog) => asked.push(dialog.message()) && dialog.dismiss());
    await load.click();
    assert.equal(asked.length, 1);
    assert.match(asked[0], /snacks/);
    assert.match(await editor.inputValue(), /Michael=3/);

    page.once("dialog", (dialog) => dialog.accept());
    await load.click();
    await until(page, () => document.getElementById("ini-editor").value.includes("[Keys]"));
    // The sample is long; the editor grows to hold it whole, with nothing to scroll.
    const fits = await page.evaluate(() => {
      const e = document.getElementById("ini-editor");
      return { lines: e.value.split("\n").length, scroll: e.scrollHeight, client: e.clientHeight };
    });
    assert.ok(fits.lines > 30, JSON.stringify(fits));
    assert.ok(fits.scroll <= fits.client + 1, JSON.stringify(fits));

    // A file without counts takes the sample at once.
    await editor.fill("[Options]\nAutoSave=1\n");
    await load.click();
    await until(page, () => document.getElementById("ini-editor").value.includes("[Keys]"));
    assert.equal(asked.length, 1);
  }));
