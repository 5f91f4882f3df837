// The map of the world as `gamesim map` draws it, smaller: x from -4000 to 4500 and y from -4000
// to 8000 (north up) on a 1000 m grid, the blips by sprite (52 green, 93 orange, 374 purple,
// others grey), the markers of the last frame as small squares, the player as a red arrow the
// way they face.
const west = -4000, east = 4500, south = -4000, north = 8000;
const spriteColours = { 52: "rgb(26, 153, 51)", 93: "rgb(242, 140, 26)", 374: "rgb(140, 64, 191)" };

// What the map's colours mean, for the legend beside it.
export const mapLegend = [
  { colour: spriteColours[52], shape: "dot", text: "Larderwick's blip: a 24/7 or Liquor Store" },
  { colour: spriteColours[93], shape: "dot", text: "Supperwell's blip: a restaurant" },
  { colour: spriteColours[374], shape: "dot", text: "Supperwell's blip: a motel" },
  { colour: "rgb(102, 102, 102)", shape: "dot", text: "any other blip" },
  { colour: "rgb(230, 200, 40)", shape: "square", text: "a marker drawn this frame" },
  { colour: "rgb(217, 13, 13)", shape: "arrow", text: "the player, pointing the way they face" },
];

export function mapPoint(canvas, x, y) {
  const scale = canvas.width / (east - west);
  return [(x - west) * scale, (north - y) * scale];
}

function dot(ctx, x, y, radius, fill) {
  ctx.beginPath();
  ctx.arc(x, y, radius, 0, 2 * Math.PI);
  ctx.fillStyle = fill;
  ctx.fill();
  ctx.strokeStyle = "white";
  ctx.lineWidth = 1.5;
  ctx.stroke();
}

export function drawMap(canvas, state) {
  const ctx = canvas.getContext("2d");
  ctx.fillStyle = "rgb(237, 232, 217)";
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.strokeStyle = "rgb(204, 199, 184)";
  ctx.lineWidth = 1;
  ctx.beginPath();
  for (let x = west; x <= east; x += 1000) {
    const [px] = mapPoint(canvas, x, 0);
    ctx.moveTo(Math.round(px) + 0.5, 0);
    ctx.lineTo(Math.round(px) + 0.5, canvas.height);
  }
  for (let y = south; y <= north; y += 1000) {
    const [, py] = mapPoint(canvas, 0, y);
    ctx.moveTo(0, Math.round(py) + 0.5);
    ctx.lineTo(canvas.width, Math.round(py) + 0.5);
  }
  ctx.stroke();
  if (!state) return;
  for (const m of state.screen.markers) {
    const [px, py] = mapPoint(canvas, m.x, m.y);
    ctx.fillStyle = `rgb(${m.colour[0]}, ${m.colour[1]}, ${m.colour[2]})`;
    ctx.fillRect(px - 3, py - 3, 6, 6);
  }
  for (const b of state.blips) {
    const [px, py] = mapPoint(canvas, b.x, b.y);
    dot(ctx, px, py, 4, spriteColours[b.sprite] || "rgb(102, 102, 102)");
  }
  // The player: a red arrow on their spot, pointing where they face (the game counts the heading
  // in degrees counter-clockwise from north; the canvas turns clockwise).
  const [px, py] = mapPoint(canvas, state.player.x, state.player.y);
  ctx.save();
  ctx.translate(px, py);
  ctx.rotate((-(state.player.heading || 0) * Math.PI) / 180);
  ctx.beginPath();
  ctx.moveTo(0, -11);
  ctx.lineTo(7, 8);
  ctx.lineTo(0, 4);
  ctx.lineTo(-7, 8);
  ctx.closePath();
  ctx.fillStyle = "rgb(217, 13, 13)";
  ctx.fill();
  ctx.strokeStyle = "white";
  ctx.lineWidth = 2;
  ctx.stroke();
  ctx.restore();
}

// The place nearest a click on the map, when it is within a few pixels of it.
export function placeAt(canvas, places, clickX, clickY) {
  let best = null, bestDistance = 10;
  for (const place of places) {
    const [px, py] = mapPoint(canvas, place.x, place.y);
    const distance = Math.hypot(px - clickX, py - clickY);
    if (distance <= bestDistance) {
      best = place;
      bestDistance = distance;
    }
  }
  return best;
}
