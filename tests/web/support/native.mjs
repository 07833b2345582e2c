// The native headless host, run beside the page: the same input scripts played on the virtual clock.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const scriptsDir = join(repoRoot, 'tests/web/scripts');
export const goldenDir = join(repoRoot, 'tests/data/golden');

// The runs' folders, removed when the tests end.
const folders = [];
process.on('exit', () => folders.forEach((f) => rmSync(f, { recursive: true, force: true })));
function folder(prefix) {
  const made = mkdtempSync(join(tmpdir(), prefix));
  folders.push(made);
  return made;
}

export function nativeProgram() {
  const program = process.env.TAVIRELLE_NATIVE ?? join(repoRoot, 'build/dev/tavirelle');
  if (!existsSync(program))
    throw new Error(`no native game at ${program} (build the dev preset, or set TAVIRELLE_NATIVE)`);
  return program;
}

/**
 * Plays `script` headless and returns its standard output as lines, and the folder its shots went to.
 * A script that fails throws with the host's own account of the failure.
 */
export function playNative(script, extraArgs = []) {
  const shots = folder('tavirelle-web-native-');
  try {
    const out = execFileSync(nativeProgram(),
      ['--headless', '--script', script, '--shots', shots, '--log', join(shots, 'log.txt'), ...extraArgs],
      { encoding: 'utf8', maxBuffer: 64 << 20 });
    return { lines: out.split('\n').filter((l) => l !== ''), shots };
  } catch (e) {
    throw new Error(`native run of ${script} failed (exit ${e.status}): ${e.stdout}${e.stderr}`);
  }
}

/** Plays a script given as text (written to a folder of its own, where its shots go too). */
export function playNativeText(text, extraArgs = []) {
  const script = join(folder('tavirelle-web-script-'), 'script.txt');
  writeFileSync(script, text);
  return playNative(script, extraArgs);
}

/**
 * A page script played headless: every "log capture NAME" line also takes the shot NAME.png there, the
 * picture the page's canvas is compared with.
 */
export function playNativeWithShots(script) {
  const text = readFileSync(script, 'utf8').replace(/^log capture (\S+)$/gm, 'log capture $1\nshot $1.png');
  return playNativeText(text);
}

/** The lines of `dump` output among a script's output lines (tab-separated, a path first). */
export function dumpLines(lines) {
  return lines.filter((l) => l.split('\t').length >= 6);
}

/** The stage bounds {x, y, width, height} of each object a `dump` printed, by path. */
export function boundsByPath(lines) {
  const bounds = new Map();
  for (const line of dumpLines(lines)) {
    const fields = line.split('\t');
    const [x, y, width, height] = fields[fields.length - 1].split(' ').map(Number);
    bounds.set(fields[0], { x, y, width, height });
  }
  return bounds;
}
