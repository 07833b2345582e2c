// An input script played in the page gives what the headless host gives: the same pictures on the way
// (the title and the story also as their golden images) and the same final state.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { dumpLines, goldenDir, playNativeWithShots, scriptsDir } from './support/native.mjs';
import { comparePictures, readPng, SCREEN_TOLERANCE } from './support/pictures.mjs';
import { capturedPicture, keepPicture, launchBrowser, openGame, openPhone, scriptUrl } from './support/site.mjs';

const SCRIPT = 'makeup-replay.txt';
const native = playNativeWithShots(join(scriptsDir, SCRIPT));

let browser, page, exitCode, output;
before(async () => {
  browser = await launchBrowser();
  page = await openPhone(browser, 'landscape');
  await openGame(page, { seed: 0, mute: 1, script: scriptUrl(SCRIPT) });
  exitCode = await page.evaluate(() => window.tavirelle.scriptDone);
  output = await page.evaluate(() => window.tavirelle.output.slice());
}, { timeout: 120_000 });
after(async () => { await browser?.close(); });

test('the script plays to its end in the page', () => {
  assert.equal(exitCode, 0, `the page's script failed:\n${output.join('\n')}`);
  assert.deepEqual(page.errors, []);
});

test('the final state is the headless host\'s', () => {
  const expected = dumpLines(native.lines);
  assert.ok(expected.length > 100, 'the headless host dumped the doll and the panel');
  assert.deepEqual(dumpLines(output), expected);
});

const pictures = [
  { capture: 'title', golden: 'screen-title' },
  { capture: 'story', golden: 'screen-story' },
  { capture: 'makeup' },
];
for (const { capture, golden } of pictures) {
  test(`the ${capture} screen shows the native pixels`, async () => {
    const actual = await capturedPicture(page, capture);
    const references = [{ name: 'the headless shot', picture: readPng(join(native.shots, `${capture}.png`)) }];
    if (golden) references.push({ name: `${golden}.png`, picture: readPng(join(goldenDir, `${golden}.png`)) });
    for (const { name, picture } of references) {
      const match = comparePictures(actual, picture, SCREEN_TOLERANCE);
      assert.ok(match.ok, `${capture} against ${name}: ${match.message} (${keepPicture(actual, `replay-${capture}`)})`);
    }
  });
}
