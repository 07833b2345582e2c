// A player's fingers on a phone: the title to the makeup screen by taps alone, the phone turned on the
// way, one cosmetic painted with a stroke, and the sound started by the first touch.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { boundsByPath, playNative, playNativeText, scriptsDir } from './support/native.mjs';
import { comparePictures, readPng, SCREEN_TOLERANCE } from './support/pictures.mjs';
import {
  PHONES, keepPicture, launchBrowser, openGame, openPhone, stagePicture, strokeStage, tapStage,
  waitFrames, waitForLog,
} from './support/site.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// The middles of the controls, where the headless host finds them on the same way through the game.
const targets = boundsByPath(playNative(join(scriptsDir, 'touch-targets.txt')).lines);
function middle(path) {
  const b = targets.get(path);
  assert.ok(b, `the headless host dumped no ${path}`);
  return [b.x + b.width / 2, b.y + b.height / 2];
}
// Through the middles of the eye shadow's hit pieces, from a little inside the first one: the press
// itself paints nothing, the moves do.
const eyeShadowPieces = [...targets.keys()].filter((p) => /^doll\/tat\/eshade\/htarea\/#\d+$/.test(p));
const firstPiece = targets.get(eyeShadowPieces[0]);
const eyeShadowStroke = [[firstPiece.x + 4, middle(eyeShadowPieces[0])[1]], ...eyeShadowPieces.map(middle)];

// The same taps and stroke at the same stage points, headless: the picture the page must end with.
const point = ([x, y]) => `move ${x} ${y}`;
const tap = (path) => `${point(middle(path))}\ndown\nup`;
const native = playNativeText([
  'wait 41', tap('ani/start_btn'), 'wait 340', tap('ani1/play1'), 'wait 50', tap('lpanel/lbtn1'),
  'waitms 300', 'wait 17', tap('facc1'), tap('ipn/eshad2'), point(eyeShadowStroke[0]), 'down',
  ...eyeShadowStroke.slice(1).map(point), 'up', 'expect-hidden doll/tat/eshade/ou1', 'expect-hidden doll/tat/eshade/ou2', 'wait 5',
  'shot painted.png', '',
].join('\n'));
const expected = readPng(join(native.shots, 'painted.png'));

// Waits until the screen machine has ended `n` transitions since the page opened (one "tweedsfun" line each).
async function transitionsEnded(page, n) {
  await page.waitForFunction((count) =>
    window.__tavirelleTest.log.filter((l) => l === 'tavirelle: tweedsfun').length >= count, n, { timeout: 30_000 });
}

async function canvasFillsPage(page) {
  const { box, viewport } = await page.evaluate(() => ({
    box: document.getElementById('stage').getBoundingClientRect().toJSON(),
    viewport: { width: innerWidth, height: innerHeight },
  }));
  return Math.abs(box.x) < 1 && Math.abs(box.y) < 1 &&
    Math.abs(box.width - viewport.width) < 1 && Math.abs(box.height - viewport.height) < 1;
}

test('taps play from the title to the makeup screen and a stroke paints the eye shadow', { timeout: 120_000 }, async () => {
  const page = await openPhone(browser, 'landscape');
  await openGame(page, { seed: 0 });
  assert.ok(await canvasFillsPage(page), 'the stage fills the landscape page');
  assert.deepEqual(await page.evaluate(() => [document.getElementById('stage').width,
    document.getElementById('stage').height]), [800, 600], 'the canvas holds 800x600 stage pixels');
  assert.equal(await page.evaluate(() => window.tavirelle.sound.started), false,
    'no sound before the first touch');

  await waitForLog(page, 'playFun');
  await tapStage(page, ...middle('ani/start_btn'));
  await waitForLog(page, 'stnbtnfun1');
  await page.waitForFunction(() => window.tavirelle.sound.started, null, { timeout: 30_000 });
  // The music, asked for before the touch, starts with it. (A short click decoded late on a busy machine
  // is rightly skipped, so the button's own sound is not waited for.)
  await page.waitForFunction(() => window.tavirelle.sound.played.includes('bgSnd'), null, { timeout: 30_000 });

  // Turned to portrait during the story: the stage follows, and taps still land where they should.
  await page.setViewportSize(PHONES.portrait);
  await page.waitForFunction(() => {
    const box = document.getElementById('stage').getBoundingClientRect();
    return Math.abs(box.width - innerWidth) < 1 && Math.abs(box.height - innerHeight) < 1;
  });
  // The story stops on its play button 318 frames after its transition, the makeup button opens 28
  // frames after the level select's.
  await transitionsEnded(page, 1);
  await waitFrames(page, 330);
  await tapStage(page, ...middle('ani1/play1'));
  await transitionsEnded(page, 2);
  await waitFrames(page, 40);
  await tapStage(page, ...middle('lpanel/lbtn1'));
  await transitionsEnded(page, 3);
  await tapStage(page, ...middle('facc1'));
  await tapStage(page, ...middle('ipn/eshad2'));
  await strokeStage(page, eyeShadowStroke);
  await waitFrames(page, 5);

  const actual = await stagePicture(page);
  const match = comparePictures(actual, expected, SCREEN_TOLERANCE);
  assert.ok(match.ok, `the painted makeup screen: ${match.message} (${keepPicture(actual, 'touch-painted')}, ` +
    `expected ${keepPicture(expected, 'touch-painted.expected')})`);
  assert.ok(await canvasFillsPage(page), 'the stage fills the portrait page');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
