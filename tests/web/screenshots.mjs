// The README's pictures of the game in a phone's browser (docs/images/web-*.png): the page on a phone's
// touch screen, played by an input script to the makeup screen, held upright and turned.
//
//   scripts/serve-web.sh & TAVIRELLE_WEB_URL=http://127.0.0.1:8800/ node tests/web/screenshots.mjs
import { join } from 'node:path';
import { repoRoot } from './support/native.mjs';
import { launchBrowser, openGame, openPhone, scriptUrl } from './support/site.mjs';

const browser = await launchBrowser();
try {
  for (const orientation of ['portrait', 'landscape']) {
    const page = await openPhone(browser, orientation);
    await openGame(page, { seed: 0, mute: 1, script: scriptUrl('makeup-replay.txt') });
    const exit = await page.evaluate(() => window.tavirelle.scriptDone);
    if (exit !== 0) throw new Error(`the script ended with ${exit}`);
    const file = join(repoRoot, `docs/images/web-makeup-${orientation}.png`);
    await page.screenshot({ path: file });
    console.log(`screenshots: ${file}`);
    await page.context().close();
  }
} finally {
  await browser.close();
}
