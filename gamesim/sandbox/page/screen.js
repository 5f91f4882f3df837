// The game screen on a canvas, drawn as `gamesim`'s picture draws it: a dark backdrop, the
// rectangles, then the texts from the server's layout (each run squeezed into its width when the
// face is wider, a centred line centred on what is drawn), and the fade over everything. On top
// of the picture, what the game shows of the player: what they are doing with what in the hand
// (a caption, bottom right), and a shaking camera (the picture moves from frame to frame).
function colour(c) {
  return `rgba(${c[0]}, ${c[1]}, ${c[2]}, ${c[3] / 255})`;
}

// Font 0 and font 1 of the game, stood in for by DejaVu Sans as in the pictures, sized so that
// one line of the face is `lineHeight` pixels tall; and its ascent at that size.
function fontFor(ctx, font, lineHeight) {
  const face = (size) => `${font === 1 ? "bold " : ""}${size}px "DejaVu Sans", sans-serif`;
  ctx.font = face(100);
  const unit = ctx.measureText("Hg");
  const size = (100 * lineHeight) / (unit.fontBoundingBoxAscent + unit.fontBoundingBoxDescent);
  return { css: face(size), ascent: (unit.fontBoundingBoxAscent * size) / 100 };
}

function drawText(ctx, text, layout, width, height) {
  const lineHeight = layout.line_height * height;
  const face = fontFor(ctx, text.font, lineHeight);
  ctx.font = face.css;
  ctx.fillStyle = colour(text.colour);
  ctx.strokeStyle = "rgba(0, 0, 0, 0.804)";
  ctx.lineWidth = Math.max(1, lineHeight / 10);
  ctx.lineJoin = "round";
  for (const line of layout.lines) {
    const runs = line.runs.map((run) => {
      const natural = ctx.measureText(run.text).width;
      const room = run.width * width;
      return { run, squeeze: natural > room ? room / natural : 1, natural };
    });
    const last = runs[runs.length - 1];
    const drawn = last ? last.run.start * width + last.natural * last.squeeze : 0;
    const left = text.centre ? text.x * width - drawn / 2 : line.left * width;
    const baseline = line.top * height + face.ascent;
    for (const { run, squeeze } of runs) {
      ctx.save();
      ctx.translate(left + run.start * width, baseline);
      ctx.scale(squeeze, 1);
      if (layout.outline) ctx.strokeText(run.text, 0, 0);
      ctx.fillText(run.text, 0, 0);
      ctx.restore();
    }
  }
}

// What the player is doing, from the animation playing on them: eating, drinking, smoking, or
// the animation's name; empty for none.
export function activity(state) {
  const anim = state.player.anim || "";
  if (!anim) return "";
  const doing = [["eat", "eating"], ["drink", "drinking"], ["smoke", "smoking"]]
    .find(([part]) => anim.includes(part));
  return doing ? doing[1] : `playing ${anim}`;
}

function caption(ctx, state, width, height) {
  const doing = activity(state);
  const held = (state.props || []).filter((p) => p.attached).map((p) => p.model);
  const lines = [];
  if (doing) lines.push(`The player is ${doing}`);
  if (held.length) lines.push(`In the hand: ${held.join(", ")}`);
  if (state.player.drunk) lines.push("Drunk: the camera sways");
  if (!lines.length) return;
  ctx.font = `${Math.round(height / 30)}px "DejaVu Sans", sans-serif`;
  const lineHeight = Math.round(height / 22);
  const boxWidth = Math.max(...lines.map((l) => ctx.measureText(l).width)) + lineHeight;
  const boxHeight = lines.length * lineHeight + lineHeight / 2;
  const left = width - boxWidth - lineHeight / 2, top = height - boxHeight - lineHeight / 2;
  ctx.fillStyle = "rgba(0, 0, 0, 0.6)";
  ctx.fillRect(left, top, boxWidth, boxHeight);
  ctx.fillStyle = "rgb(255, 230, 150)";
  lines.forEach((line, i) => ctx.fillText(line, left + lineHeight / 2, top + (i + 1) * lineHeight));
}

// The instructional buttons a plug-in drew, at the bottom right: each slot's keys, then its text.
function buttons(ctx, screen, width, height) {
  const slots = Object.values(screen.buttons || {}).filter(Boolean).flat();
  if (!slots.length) return;
  // A slot reads "t_Num 8 t_Num 2 Move": each button starts with t_ or b_ and runs on to the
  // next one (a key's name may hold blanks: Num 8, Left Ctrl); the last word is the label.
  const text = slots.map((slot) => {
    const words = slot.split(" ");
    const label = words.pop();
    const caps = [];
    for (const word of words) {
      if (/^[tb]_/.test(word) || !caps.length) caps.push(word.replace(/^[tb]_/, ""));
      else caps[caps.length - 1] += ` ${word}`;
    }
    return caps.map((cap) => `[${cap}]`).join("") + " " + label;
  }).reverse().join("   ");
  const size = height * 0.022;
  ctx.font = `${size}px sans-serif`;
  const w = ctx.measureText(text).width;
  ctx.fillStyle = "rgba(0, 0, 0, 0.31)";
  ctx.fillRect(width - w - size * 2, height - size * 3.2, w + size * 1.5, size * 1.9);
  ctx.fillStyle = "rgb(255, 255, 255)";
  ctx.fillText(text, width - w - size * 1.25, height - size * 1.8);
}

export function drawScreen(canvas, screen, state = null) {
  // The canvas takes the player's screen size, so a wider screen shows as wider.
  const size = screen && screen.resolution;
  if (size && (canvas.width !== size[0] || canvas.height !== size[1])) {
    [canvas.width, canvas.height] = size;
  }
  const ctx = canvas.getContext("2d");
  const width = canvas.width, height = canvas.height;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  const sky = ctx.createLinearGradient(0, 0, 0, height);
  sky.addColorStop(0, "rgb(77, 97, 117)");
  sky.addColorStop(1, "rgb(41, 46, 51)");
  ctx.fillStyle = sky;
  ctx.fillRect(0, 0, width, height);
  if (!screen) return;
  const p = state ? state.player : null;
  const shake = p ? Math.max(p.gameplay_shake || 0, p.cinematic_shake || 0) : 0;
  if (shake > 0) {
    const amount = Math.min(1, shake) * height / 60;
    ctx.translate(Math.sin(state.frame * 1.7) * amount, Math.cos(state.frame * 2.3) * amount);
  }
  // The game puts text above rectangles whatever order they were drawn in.
  for (const r of screen.rects) {
    ctx.fillStyle = colour(r.colour);
    ctx.fillRect((r.x - r.w / 2) * width, (r.y - r.h / 2) * height, r.w * width, r.h * height);
  }
  screen.texts.forEach((text, i) => drawText(ctx, text, screen.layout[i], width, height));
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  buttons(ctx, screen, width, height);
  if (state) caption(ctx, state, width, height);
  if (screen.fade !== "in") {
    ctx.fillStyle = screen.fade === "out" ? "rgb(0, 0, 0)" : "rgba(0, 0, 0, 0.5)";
    ctx.fillRect(0, 0, width, height);
  }
}
