// Runs node's test runner on a browser test file only when what it drives is installed: the npm
// package playwright-core (in node_modules/ here) and Debian's Chromium. When either is missing it
// says how to install them and exits 77, which ctest counts as skipped, so a hand build without
// them is not failed. Usage: node needs_packages.mjs NODE-TEST-ARGUMENTS...
import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import { createRequire } from "node:module";

const SkipStatus = 77;
const missing = [];
try {
  createRequire(import.meta.url).resolve("playwright-core");
} catch {
  missing.push("the npm package playwright-core: cd tests/gamesim/sandbox && npm ci --no-audit --no-fund");
}
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
if (!existsSync(chromium)) {
  missing.push(`Chromium at ${chromium}: apt-get install chromium`);
}
if (missing.length > 0) {
  console.log(`skipped, not installed (bash scripts/install-deps.sh installs both):\n  ${missing.join("\n  ")}`);
  process.exit(SkipStatus);
}
const run = spawnSync(process.execPath, process.argv.slice(2), { stdio: "inherit" });
process.exit(run.status ?? 1);
