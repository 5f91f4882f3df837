// The game screen on a canvas, drawn as `gamesim`'s picture draws it: a dark backdrop, the
// rectangles, then the texts from the server's layout (each run squeezed into its width when the
// face is wider, each line kept at its anchor by what is drawn: a centred line centred on it, a
// right-justified one ending at it), and the fade over everything. On top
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
    const left = line.anchor * width - drawn * layout.anchor_share;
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

// How a button looks on the bar, as in `gamesim`'s pictures: a key is a white cap with its name;
// the controller's face buttons are coloured discs with their letter, a d-pad direction the cross
// with that arm lit, a shoulder button a tab with its name.
const padLooks = {
  A: { disc: "rgb(77, 176, 79)" }, B: { disc: "rgb(230, 56, 54)" },
  X: { disc: "rgb(33, 150, 242)" }, Y: { disc: "rgb(245, 194, 13)" },
  DPAD_UP: { arm: [0, -1] }, DPAD_RIGHT: { arm: [1, 0] },
  DPAD_DOWN: { arm: [0, 1] }, DPAD_LEFT: { arm: [-1, 0] },
  LB: { shoulder: true }, RB: { shoulder: true }, LT: { shoulder: true }, RT: { shoulder: true },
};

export function buttonLook(button) {
  const name = button.replace(/^[tb]_/, "");
  const look = button.startsWith("b_") ? padLooks[name] : undefined;
  return { name, ...(look || { cap: true }) };
}

function buttonWidth(ctx, look, size) {
  if (look.disc || look.arm) return size * 1.4;
  return ctx.measureText(look.name).width + size * (look.shoulder ? 0.9 : 0.6);
}

function drawButton(ctx, look, left, w, baseline, size) {
  const top = baseline - size * 1.05, h = size * 1.4, cx = left + w / 2, cy = top + h / 2;
  ctx.save();
  if (look.disc) {
    ctx.fillStyle = look.disc;
    ctx.beginPath();
    ctx.arc(cx, cy, size * 0.68, 0, 2 * Math.PI);
    ctx.fill();
    ctx.font = `bold ${size * 0.9}px "DejaVu Sans", sans-serif`;
    ctx.fillStyle = "rgb(255, 255, 255)";
    ctx.textAlign = "center";
    ctx.fillText(look.name, cx, cy + size * 0.33);
  } else if (look.arm) {
    const reach = size * 0.68, arm = size * 0.46, [ax, ay] = look.arm;
    ctx.fillStyle = "rgb(140, 140, 148)";
    ctx.fillRect(cx - reach, cy - arm / 2, reach * 2, arm);
    ctx.fillRect(cx - arm / 2, cy - reach, arm, reach * 2);
    ctx.fillStyle = "rgb(255, 255, 255)";
    const x0 = Math.min(cx + ax * reach, cx + ax * arm / 2) - (ax === 0 ? arm / 2 : 0);
    const y0 = Math.min(cy + ay * reach, cy + ay * arm / 2) - (ay === 0 ? arm / 2 : 0);
    ctx.fillRect(x0, y0, ax === 0 ? arm : reach - arm / 2, ay === 0 ? arm : reach - arm / 2);
  } else {
    ctx.fillStyle = "rgb(255, 255, 255)";
    ctx.beginPath();
    if (look.shoulder) {
      const r = h * 0.45;
      ctx.moveTo(left, top + h);
      ctx.arc(left + r, top + r, r, Math.PI, 1.5 * Math.PI);
      ctx.arc(left + w - r, top + r, r, 1.5 * Math.PI, 2 * Math.PI);
      ctx.lineTo(left + w, top + h);
      ctx.closePath();
    } else {
      ctx.rect(left, top, w, h);
    }
    ctx.fill();
    ctx.fillStyle = "rgb(0, 0, 0)";
    ctx.textAlign = "center";
    if (look.shoulder) ctx.font = `bold ${size * 0.8}px "DejaVu Sans", sans-serif`;
    ctx.fillText(look.name, cx, baseline - (look.shoulder ? size * 0.05 : 0));
  }
  ctx.restore();
}

// The instructional buttons a plug-in drew, at the bottom right, the first slot rightmost: each
// slot's buttons, then its text.
function buttons(ctx, screen, width, height) {
  const slots = Object.values(screen.buttons || {}).filter(Boolean).flat();
  if (!slots.length) return;
  const size = height * 0.022, gap = size * 0.6;
  ctx.font = `${size}px "DejaVu Sans", sans-serif`;
  const right = width - size * 1.25, baseline = height - size * 1.8;
  const pieces = [];
  let x = right;
  for (const slot of slots) {
    // A slot reads "t_Num 8 t_Num 2 Move": each button starts with t_ or b_ and runs on to the
    // next one (a key's name may hold blanks: Num 8, Left Ctrl); the last word is the label.
    const words = slot.split(" ");
    const label = words.pop();
    const buttons = [];
    for (const word of words) {
      if (/^[tb]_/.test(word) || !buttons.length) buttons.push(word);
      else buttons[buttons.length - 1] += ` ${word}`;
    }
    x -= ctx.measureText(label).width;
    pieces.push({ label, left: x });
    x -= gap;
    for (const button of buttons.reverse()) {
      const look = buttonLook(button);
      const w = buttonWidth(ctx, look, size);
      x -= w;
      pieces.push({ look, left: x, w });
      x -= size * 0.25;
    }
    x -= gap * 2;
  }
  ctx.fillStyle = "rgba(0, 0, 0, 0.31)";
  ctx.fillRect(x, baseline - size * 1.3, right - x + size * 0.5, size * 1.9);
  for (const piece of pieces) {
    if (piece.look) {
      drawButton(ctx, piece.look, piece.left, piece.w, baseline, size);
    } else {
      ctx.fillStyle = "rgb(255, 255, 255)";
      ctx.fillText(piece.label, piece.left, baseline);
    }
  }
}

export function drawScreen(canvas, screen, state = null) {
  // The canvas takes the player's screen size, so a wider screen shows as wider.
  const size = screen && screen.resolution;
  if (size && (canvas.width !== size[0] || canvas.height !== size[1])) {
    [canvas.width, canvas.height] = size;
    canvas.style.setProperty("--aspect", String(size[0] / size[1]));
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
