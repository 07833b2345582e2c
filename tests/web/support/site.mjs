// The page under test: headless Chromium with a phone's touch screen, the game's page opened on the site
// scripts/test-web.sh serves, and what the tests read from it (its log, the canvas, window.tavirelle).
import { chromium } from 'playwright-core';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { encodePng } from './pictures.mjs';
import { repoRoot, scriptsDir } from './native.mjs';

export const STAGE = { width: 800, height: 600 };
export const PHONES = {
  portrait: { width: 390, height: 844 },
  landscape: { width: 844, height: 390 },
};
export const siteUrl = new URL(process.env.TAVIRELLE_WEB_URL ?? 'http://127.0.0.1:8800/');
export const outDir = join(repoRoot, 'build/web/test-out');

/** Where the tests' own input scripts are found by the page: answered by the test, not the site. */
const SCRIPT_ROUTE = 'test-scripts/';

export async function launchBrowser() {
  const args = [];
  // Chromium's sandbox cannot start as root (CI containers run as root).
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', args });
}

// Runs in the page before its own scripts: keeps every console line, and on a script's
// "log capture NAME" line copies the canvas at once, before the next frame is drawn over it.
function watchPage() {
  const test = { log: [], captures: {} };
  window.__tavirelleTest = test;
  const snapshot = () => {
    const stage = document.getElementById('stage');
    const copy = document.createElement('canvas');
    copy.width = 800;
    copy.height = 600;
    const g = copy.getContext('2d', { willReadFrequently: true });
    g.imageSmoothingEnabled = false;
    g.drawImage(stage, 0, 0, 800, 600);
    return g.getImageData(0, 0, 800, 600).data;
  };
  test.snapshot = snapshot;
  const log = console.log.bind(console);
  console.log = (...args) => {
    const line = args.map(String).join(' ');
    test.log.push(line);
    const capture = /^tavirelle: capture (\S+)$/.exec(line);
    if (capture) test.captures[capture[1]] = snapshot();
    log(...args);
  };
}

// Runs in the page before its own scripts: audio held back until the page has had a user's gesture, as a
// phone's browser does (headless Chromium lets every page play at once, whatever its autoplay flag).
function holdAudioUntilGesture() {
  const Real = window.AudioContext;
  if (!Real) return;
  // Headless Chromium counts the test's navigation as the page's activation, so the page's own gestures
  // are watched instead: the first trusted press or key lets audio start, as on a phone.
  let hadGesture = false;
  for (const type of ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'keydown', 'click'])
    window.addEventListener(type, (e) => { if (e.isTrusted) hadGesture = true; }, true);
  const gestured = () => hadGesture;
  window.AudioContext = class PhoneAudioContext extends Real {
    #allowed = gestured();
    get state() {
      return this.#allowed ? super.state : 'suspended';
    }
    resume() {
      if (this.#allowed) return super.resume();
      if (!gestured()) return Promise.reject(new DOMException('not allowed to start', 'NotAllowedError'));
      this.#allowed = true;
      return super.resume().then(() => { this.dispatchEvent(new Event('statechange')); });
    }
  };
}

/** A phone: a fresh browser context with a touch screen held in `orientation`. */
export async function openPhone(browser, orientation = 'portrait') {
  const context = await browser.newContext({
    viewport: PHONES[orientation], hasTouch: true, isMobile: true, deviceScaleFactor: 2,
    acceptDownloads: true,
  });
  await context.addInitScript(watchPage);
  await context.addInitScript(holdAudioUntilGesture);
  // The tests' scripts come from tests/web/scripts, then from the game's own assets/scripts.
  await context.route(new URL(SCRIPT_ROUTE + '**', siteUrl).href, (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop();
    const file = [join(scriptsDir, name), join(repoRoot, 'assets/scripts', name)].find(existsSync);
    if (!file) return route.fulfill({ status: 404, body: `no test script ${name}` });
    return route.fulfill({ status: 200, contentType: 'text/plain', body: readFileSync(file) });
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  return page;
}

/** The address of a test script for the page's script parameter. */
export function scriptUrl(name) {
  return new URL(SCRIPT_ROUTE + name, siteUrl).href;
}

/** Opens the game with `params` (seed, mute, script, fps) and waits for its first frame on the canvas. */
export async function openGame(page, params = {}) {
  const url = new URL('index.html', siteUrl);
  for (const [key, value] of Object.entries(params)) url.searchParams.set(key, String(value));
  await page.goto(url.href);
  try {
    await page.waitForFunction(() => window.tavirelle?.ready instanceof Promise, null, { timeout: 30_000 });
    await page.evaluate(() => window.tavirelle.ready);
  } catch (e) {
    const log = await logLines(page).catch(() => []);
    throw new Error(`the game did not show its first frame at ${url.href}: ${e.message.split('\n')[0]}\n` +
      `page errors: ${page.errors.join('; ') || 'none'}\nlast console lines:\n${log.slice(-10).join('\n')}`);
  }
  if (page.errors.length) throw new Error(`the page failed: ${page.errors.join('; ')}`);
}

/** Waits until the game's debug log has written `line` (a log line without its "tavirelle: " prefix). */
export async function waitForLog(page, line, timeout = 60_000) {
  await page.waitForFunction((l) => window.__tavirelleTest.log.includes('tavirelle: ' + l), line, { timeout });
}

export async function logLines(page) {
  return page.evaluate(() => window.__tavirelleTest.log.slice());
}

function fromBase64(base64) {
  return { ...STAGE, rgba: new Uint8Array(Buffer.from(base64, 'base64')) };
}

// In the page: a canvas read back at stage size, as base64 (a plain array would be 2 MB of JSON numbers).
function pictureScript(name) {
  let pixels;
  if (name === null) {
    pixels = window.__tavirelleTest.snapshot();
  } else {
    pixels = window.__tavirelleTest.captures[name];
    if (!pixels) return null;
  }
  let text = '';
  for (let i = 0; i < pixels.length; i += 0x8000)
    text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
  return btoa(text);
}

/** The canvas as it is now, read back at stage size. */
export async function stagePicture(page) {
  return fromBase64(await page.evaluate(pictureScript, null));
}

/** The canvas as a script's "log capture NAME" line found it. */
export async function capturedPicture(page, name) {
  const base64 = await page.evaluate(pictureScript, name);
  if (base64 === null) throw new Error(`the page took no capture "${name}"`);
  return fromBase64(base64);
}

/** Keeps a picture that failed its comparison under build/web/test-out/ and returns its path. */
export function keepPicture(picture, name) {
  mkdirSync(outDir, { recursive: true });
  const path = join(outDir, `${name}.png`);
  writeFileSync(path, encodePng(picture));
  return path;
}

/** The page point (CSS pixels) that shows stage point (x, y), from where the canvas lies now. */
export async function pagePoint(page, x, y) {
  const box = await page.locator('#stage').boundingBox();
  return { x: box.x + (x * box.width) / STAGE.width, y: box.y + (y * box.height) / STAGE.height };
}

/** A finger's tap at stage point (x, y). */
export async function tapStage(page, x, y) {
  const p = await pagePoint(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}

/**
 * A finger put down at the first stage point, drawn through the others and lifted. It moves on once a
 * frame, as a finger does: the browser merges the moves that come within one frame into one.
 */
export async function strokeStage(page, points) {
  const cdp = await page.context().newCDPSession(page);
  const at = [];
  for (const [x, y] of points) at.push(await pagePoint(page, x, y));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at[0]] });
  await waitFrames(page, 1);
  for (const p of at.slice(1)) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [p] });
    await waitFrames(page, 1);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

/** Waits for the page to run `frames` more frames (the game's own counter, not the wall clock). */
export async function waitFrames(page, frames) {
  const target = (await page.evaluate(() => window.tavirelle.frame)) + frames;
  await page.waitForFunction((t) => window.tavirelle.frame >= t, target, { timeout: Math.max(30_000, frames * 100) });
}
