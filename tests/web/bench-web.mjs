// Runs the browser benchmarks (bench/web/) in headless Chromium and prints their table; the load time of
// the game's own page to its first frame is read from window.tavirelle.stats().
//
//   node bench-web.mjs [NATIVE.json]
//
// NATIVE.json, the native benchmarks' output (--benchmark_format=json), adds their figures beside.
import { readFileSync } from 'node:fs';
import { launchBrowser, openGame, openPhone, siteUrl } from './support/site.mjs';

// The native benchmark and counter each browser case stands beside.
const NATIVE = {
  'title steady frame': ['BM_TitleWaitingFrame', 'ms_per_frame'],
  'title full redraw': ['BM_TitleFullFrame'],
  'story playing every scene': ['BM_StoryPlayingEveryScene', 'ms_per_frame'],
  'story waiting frame': ['BM_StoryWaitingFrame', 'ms_per_frame'],
  'story full redraw': ['BM_StoryWaitingFullFrame'],
  'makeup painting frame': ['BM_MakeupPaintingFrame'],
  'makeup full redraw': ['BM_MakeupFullFrame'],
};
const PAGE_LOADS = 5;

function nativeFigures(path) {
  if (!path) return new Map();
  const figures = new Map();
  for (const b of JSON.parse(readFileSync(path, 'utf8')).benchmarks) {
    const scale = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[b.time_unit] ?? 1;
    figures.set(b.name, { real: b.real_time * scale, counters: b });
  }
  return figures;
}

async function benchLines(browser) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  const lines = [];
  let finished;
  const done = new Promise((resolve) => { finished = resolve; });
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    if (text.startsWith('web-bench: ')) finished(text);
  });
  page.on('pageerror', (e) => finished(`web-bench: failed: ${e.message}`));
  await page.goto(new URL('bench.html', siteUrl).href);
  const end = await Promise.race([done,
    new Promise((resolve) => setTimeout(() => resolve('web-bench: failed: no end line in 10 minutes'), 600_000))]);
  await context.close();
  if (end !== 'web-bench: done') throw new Error(`${end}\n${lines.slice(-10).join('\n')}`);
  return lines.filter((l) => l.startsWith('web-bench\t')).map((l) => {
    const [, name, frames, mean, median, p95] = l.split('\t');
    return { name, frames: Number(frames), mean: Number(mean), median: Number(median), p95: Number(p95) };
  });
}

// The game's page from navigation to its first frame on the canvas, fresh each time (nothing cached).
async function firstFrames(browser) {
  const ms = [];
  for (let i = 0; i < PAGE_LOADS; ++i) {
    const page = await openPhone(browser, 'portrait');
    await openGame(page, { mute: 1 });
    ms.push(await page.evaluate(() => window.tavirelle.stats().firstFrameMs));
    await page.context().close();
  }
  return ms.sort((a, b) => a - b);
}

const native = nativeFigures(process.argv[2]);
const browser = await launchBrowser();
try {
  const cases = await benchLines(browser);
  const loads = await firstFrames(browser);
  const rows = [['case', 'browser mean ms', 'median', 'p95', 'native ms', 'browser / native']];
  for (const c of cases) {
    const [bm, counter] = NATIVE[c.name] ?? [];
    const n = native.get(bm);
    const nativeMs = n ? (counter ? n.counters[counter] : n.real) : undefined;
    rows.push([c.name, c.mean.toFixed(2), c.median.toFixed(2), c.p95.toFixed(2),
      nativeMs === undefined ? '' : nativeMs.toFixed(2), nativeMs ? (c.mean / nativeMs).toFixed(1) + 'x' : '']);
  }
  rows.push([`page to first frame (${PAGE_LOADS} loads)`, '', loads[loads.length >> 1].toFixed(0),
    loads[loads.length - 1].toFixed(0), '', '']);
  const widths = rows[0].map((_, i) => Math.max(...rows.map((r) => r[i].length)));
  const line = (r) => `| ${r.map((cell, i) => cell.padEnd(widths[i])).join(' | ')} |`;
  console.log(line(rows[0]));
  console.log(`|${widths.map((w) => '-'.repeat(w + 2)).join('|')}|`);
  for (const r of rows.slice(1)) console.log(line(r));
} finally {
  await browser.close();
}
