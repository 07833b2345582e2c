// Saving the show page's picture: a whole game played in the page ends in a download of the picture.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { launchBrowser, openGame, openPhone, scriptUrl } from './support/site.mjs';

/** The size a baseline or progressive JPEG's frame header gives, or null when there is none. */
function jpegSize(bytes) {
  for (let at = 2; at + 9 < bytes.length;) {
    if (bytes[at] !== 0xff) return null;
    const marker = bytes[at + 1];
    const length = (bytes[at + 2] << 8) | bytes[at + 3];
    if (marker === 0xc0 || marker === 0xc1 || marker === 0xc2)
      return { width: (bytes[at + 7] << 8) | bytes[at + 8], height: (bytes[at + 5] << 8) | bytes[at + 6] };
    at += 2 + length;
  }
  return null;
}

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

test('the save button downloads the picture as an 800x600 JPEG named tavirelle.jpg', { timeout: 240_000 }, async () => {
  const page = await openPhone(browser, 'portrait');
  const download = page.waitForEvent('download', { timeout: 180_000 });
  await openGame(page, { seed: 0, mute: 1, script: scriptUrl('full-game.txt') });
  // The script goes on after the save (the replay starts a new game): a script that has ended with no
  // download in sight has lost it.
  const ended = page.evaluate(() => window.tavirelle.scriptDone).then((code) => new Promise((_, reject) =>
    setTimeout(() => reject(new Error(`the script ended (exit ${code}) with no download`)), 5000)));
  const saved = await Promise.race([download, ended]);
  assert.equal(saved.suggestedFilename(), 'tavirelle.jpg');
  const bytes = readFileSync(await saved.path());

  assert.deepEqual([...bytes.subarray(0, 3)], [0xff, 0xd8, 0xff], 'it starts as a JPEG');
  assert.deepEqual([...bytes.subarray(-2)], [0xff, 0xd9], 'it ends as a JPEG');
  assert.deepEqual(jpegSize(bytes), { width: 800, height: 600 });
  // The browser's own decoder takes it whole.
  const decoded = await page.evaluate(async (base64) => {
    const data = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([data], { type: 'image/jpeg' }));
    return { width: picture.width, height: picture.height };
  }, bytes.toString('base64'));
  assert.deepEqual(decoded, { width: 800, height: 600 });

  const last = await page.evaluate(() => {
    const d = window.tavirelle.lastDownload;
    return d && { name: d.name, size: d.size, bytes: Array.from(d.bytes.subarray(0, 16)) };
  });
  assert.deepEqual(last, { name: 'tavirelle.jpg', size: bytes.length, bytes: [...bytes.subarray(0, 16)] });
  assert.equal(await page.evaluate(() => window.tavirelle.scriptDone), 0, 'the whole game played');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});
