// Waiting in the sandbox's page for what a test looks for, under the page's own security policy.

// The page's policy forbids making code from text (as it should), which Playwright's own waits do
// as they poll. So a test's functions are made into functions of the page once, through the
// browser's debugging channel that the policy does not cover, and a loop of the page's own calls
// them at every animation frame (as Playwright's waits would) until they find what they look
// for; the test reads what they found.
let madeFunctions = 0;
async function pageFunctions(page, functions) {
  const id = ++madeFunctions;
  await page.evaluate(({ id, sources }) => {
    window.testFunctions = window.testFunctions || {};
    window.testFunctions[id] = sources.map((source) => new Function(`return (${source});`)());
  }, { id, sources: functions.map((f) => f.toString()) });
  return id;
}

// Resolves with the first truthy result of `test` (run in the page with `arg`), within the
// page's default timeout; for what stays once it holds.
export async function until(page, test, arg) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const result = await page.evaluate(test, arg);
    if (result) return result;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${test}`);
    await new Promise((resolve) => setTimeout(resolve, 40));
  }
}

// The first value `look` (a function of the page's functions `id` and `arg`) finds, looking at
// every animation frame of the page, so that a state that lasts only a moment is not missed; in
// one evaluation that the page answers when it has found it (or not, in 10 s).
async function found(page, id, arg, look) {
  const result = await page.evaluate(({ id, arg, look }) => new Promise((resolve) => {
    const functions = window.testFunctions[id];
    const lookNow = new Function(`return (${look});`)();
    const deadline = performance.now() + 10000;
    const next = () => {
      const result = lookNow(functions, arg);
      if (result) resolve(result);
      else if (performance.now() > deadline) resolve(null);
      else requestAnimationFrame(next);
    };
    next();
  }), { id, arg, look: look.toString() });
  if (!result) throw new Error(`nothing found in 10 s by ${look}`);
  return result;
}

// The latest frame's value of `pick` (a function of the state) once `want` holds for it.
export async function waitFor(page, pick, want, arg) {
  const id = await pageFunctions(page, [pick, want]);
  return (await found(page, id, arg, ([pick, want], arg) => {
    const value = pick(window.sandbox.state, arg);
    return want(value, arg) ? { value } : null;
  })).value;
}
// The frame last drawn on the canvas, once `ready` holds for it, with the canvas pixels (RGB) at
// the points `where` picks from its screen (in screen fractions), read in one go.
export async function drawn(page, ready, where) {
  const id = await pageFunctions(page, [ready, where]);
  return found(page, id, null, ([ready, where]) => {
    const drawnNow = window.sandbox.drawn;
    if (!drawnNow || !ready(drawnNow)) return null;
    const canvas = document.getElementById("screen");
    const ctx = canvas.getContext("2d");
    const points = where(drawnNow.screen);
    const pixels = points.map(([x, y]) =>
      [...ctx.getImageData(Math.round(x * canvas.width), Math.round(y * canvas.height), 1, 1).data]
        .slice(0, 3));
    return { screen: drawnNow.screen, points, pixels };
  });
}
