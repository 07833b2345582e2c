// Pictures for the browser tests: PNG files read into RGBA pixels, and the golden images' comparison rule
// (tests/support/GoldenImage.*): a pixel differs when one of its channels is off by more than `channel`,
// and a match fails when more than `pixels` pixels differ.
import { readFileSync } from 'node:fs';
import { deflateSync, inflateSync } from 'node:zlib';

/** The tolerance the native tests give whole screens. */
export const SCREEN_TOLERANCE = { channel: 3, pixels: 40 };

const PNG_SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

/** Decodes an 8-bit, non-interlaced RGB or RGBA PNG (what the game and its tests write). */
export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(PNG_SIGNATURE)) throw new Error('not a PNG file');
  let width = 0, height = 0, colourType = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      colourType = body[9];
      if (body[8] !== 8 || body[12] !== 0 || (colourType !== 2 && colourType !== 6))
        throw new Error(`unsupported PNG (bit depth ${body[8]}, colour type ${colourType}, interlace ${body[12]})`);
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const bpp = colourType === 6 ? 4 : 3;
  const stride = width * bpp;
  const raw = inflateSync(Buffer.concat(data));
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= bpp ? rows[y * stride + i - bpp] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const upLeft = y > 0 && i >= bpp ? rows[(y - 1) * stride + i - bpp] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      if (predictor === undefined) throw new Error(`bad PNG filter ${filter} on row ${y}`);
      rows[y * stride + i] = (line[i] + predictor) & 0xff;
    }
  }
  const rgba = new Uint8Array(width * height * 4);
  for (let p = 0; p < width * height; ++p) {
    rgba[p * 4] = rows[p * bpp];
    rgba[p * 4 + 1] = rows[p * bpp + 1];
    rgba[p * 4 + 2] = rows[p * bpp + 2];
    rgba[p * 4 + 3] = bpp === 4 ? rows[p * bpp + 3] : 255;
  }
  return { width, height, rgba };
}

export function readPng(path) {
  return decodePng(readFileSync(path));
}

/**
 * How far `actual` strays from `expected` under `tolerance`: `differing` pixels, the `worst` channel
 * difference, and `ok` when the pictures have one size and at most `tolerance.pixels` pixels differ.
 */
export function comparePictures(actual, expected, tolerance = SCREEN_TOLERANCE) {
  if (actual.width !== expected.width || actual.height !== expected.height)
    return { ok: false, differing: Infinity, worst: 255,
      message: `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}` };
  let differing = 0, worst = 0;
  for (let p = 0; p < actual.rgba.length; p += 4) {
    let d = 0;
    for (let c = 0; c < 4; ++c) d = Math.max(d, Math.abs(actual.rgba[p + c] - expected.rgba[p + c]));
    worst = Math.max(worst, d);
    if (d > tolerance.channel) ++differing;
  }
  const ok = differing <= tolerance.pixels;
  return { ok, differing, worst,
    message: `${differing} pixel(s) differ by more than ${tolerance.channel} (worst ${worst}, allowed ${tolerance.pixels})` };
}

/** Pixels that differ at all between two pictures of one size inside the stage rectangle `area`. */
export function changedPixels(a, b, area) {
  let changed = 0;
  for (let y = area.y; y < area.y + area.height; ++y)
    for (let x = area.x; x < area.x + area.width; ++x) {
      const p = (y * a.width + x) * 4;
      if (a.rgba[p] !== b.rgba[p] || a.rgba[p + 1] !== b.rgba[p + 1] || a.rgba[p + 2] !== b.rgba[p + 2]) ++changed;
    }
  return changed;
}

function crc32(bytes) {
  let crc = ~0;
  for (const b of bytes) {
    crc ^= b;
    for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return ~crc >>> 0;
}

/** An RGBA PNG of `picture`, for the pictures a failed comparison leaves behind. */
export function encodePng({ width, height, rgba }) {
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y)
    raw.set(rgba.subarray(y * width * 4, (y + 1) * width * 4), y * (width * 4 + 1) + 1);
  return Buffer.concat([PNG_SIGNATURE, chunk('IHDR', header), chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}
