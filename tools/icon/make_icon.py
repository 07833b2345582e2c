#!/usr/bin/env python3
"""Draws the game's icon: PNGs in the hicolor sizes and a scalable SVG into packaging/icons/hicolor/, and
the 64-pixel picture the window shows as its own icon into assets/icon.png.

    python3 tools/icon/make_icon.py

The icon is a doll's face with a side-swept fringe and a gold sparkle on a rose-to-violet tile. It is
one list of shapes on a 256-unit square; the PNGs are rasterised from it here (signed distances give
each edge one pixel of anti-aliasing at every size) and the SVG says the same shapes in SVG, so the two
agree. Only the standard library is used and the output is deterministic.
"""
import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "packaging", "icons", "hicolor")
WINDOW_ICON = os.path.join(ROOT, "assets", "icon.png")
WINDOW_ICON_SIZE = 64
SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
UNITS = 256.0

TILE_TOP = (0xFF, 0x86, 0xB6)
TILE_BOTTOM = (0x8A, 0x5C, 0xD8)
HAIR = (0x5B, 0x2F, 0x38)
SKIN = (0xFF, 0xE2, 0xCC)
BLUSH = (0xFF, 0x8F, 0xB4)
LIPS = (0xE0, 0x24, 0x5E)
EYE = (0x3A, 0x1E, 0x2E)
WHITE = (0xFF, 0xFF, 0xFF)
GOLD = (0xFF, 0xD5, 0x4A)


class Shape:
    """A filled shape: a signed distance (negative inside) in icon units, its bounds, colour, opacity."""

    def __init__(self, distance, bounds, colour, svg, opacity=1.0):
        self.distance = distance
        self.bounds = bounds  # (x0, y0, x1, y1)
        self.colour = colour
        self.svg = svg
        self.opacity = opacity


def hex_colour(c):
    return "#%02x%02x%02x" % c


def rounded_square(inset, radius, colour_svg):
    half = (UNITS - 2 * inset) / 2
    centre = UNITS / 2

    def d(x, y):
        qx = abs(x - centre) - (half - radius)
        qy = abs(y - centre) - (half - radius)
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius

    svg = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (
        inset, inset, 2 * half, 2 * half, radius, colour_svg)
    return Shape(d, (inset, inset, UNITS - inset, UNITS - inset), None, svg)


def ellipse(cx, cy, rx, ry, colour, angle=0.0, opacity=1.0):
    """An ellipse turned by `angle` degrees; its distance is the circle's, scaled (close enough at edges)."""
    a = math.radians(angle)
    cos_a, sin_a = math.cos(a), math.sin(a)
    r = max(rx, ry)

    def d(x, y):
        dx, dy = x - cx, y - cy
        u = dx * cos_a + dy * sin_a
        v = -dx * sin_a + dy * cos_a
        return (math.hypot(u / rx, v / ry) - 1.0) * min(rx, ry)

    svg = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"%s%s/>' % (
        cx, cy, rx, ry, hex_colour(colour),
        ' transform="rotate(%g %g %g)"' % (angle, cx, cy) if angle else "",
        ' fill-opacity="%g"' % opacity if opacity < 1 else "")
    return Shape(d, (cx - r, cy - r, cx + r, cy + r), colour, svg, opacity)


def capsule(x0, y0, x1, y1, width, colour):
    """A line with round ends."""
    radius = width / 2
    lx, ly = x1 - x0, y1 - y0
    length2 = lx * lx + ly * ly

    def d(x, y):
        t = max(0.0, min(1.0, ((x - x0) * lx + (y - y0) * ly) / length2))
        return math.hypot(x - (x0 + t * lx), y - (y0 + t * ly)) - radius

    svg = '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
        x0, y0, x1, y1, hex_colour(colour), width)
    bounds = (min(x0, x1) - radius, min(y0, y1) - radius, max(x0, x1) + radius, max(y0, y1) + radius)
    return Shape(d, bounds, colour, svg)


def eye(cx, cy, side):
    """An eye looking slightly up, with a highlight and three lashes on its outer side."""
    shapes = [ellipse(cx, cy, 7.5, 10, EYE), ellipse(cx + 2.5, cy - 3.5, 2.6, 2.6, WHITE)]
    for i, (dx, dy) in enumerate([(8, -8), (11, -4), (12, 1)]):
        shapes.append(capsule(cx + side * 5, cy - 6 + i * 4, cx + side * dx, cy + dy - 6, 2.6, EYE))
    return shapes


def shapes():
    out = [rounded_square(8, 56, "url(#tile)")]
    out.append(ellipse(128, 124, 84, 90, HAIR))  # the hair behind the face
    out.append(ellipse(128, 140, 56, 64, SKIN))
    out.append(ellipse(150, 84, 66, 30, HAIR, angle=18))  # the side-swept fringe
    out.append(ellipse(92, 92, 22, 34, HAIR, angle=30))
    out += eye(106, 140, -1)
    out += eye(150, 140, 1)
    out.append(ellipse(96, 164, 11, 7, BLUSH, opacity=0.7))
    out.append(ellipse(160, 164, 11, 7, BLUSH, opacity=0.7))
    out.append(ellipse(128, 178, 15, 5.5, LIPS))
    # A four-pointed sparkle above the fringe, and a small one beside it.
    out.append(ellipse(200, 58, 4, 22, GOLD))
    out.append(ellipse(200, 58, 22, 4, GOLD))
    out.append(ellipse(222, 92, 2.5, 10, GOLD))
    out.append(ellipse(222, 92, 10, 2.5, GOLD))
    return out


def tile_colour(y):
    t = max(0.0, min(1.0, (y - 8) / (UNITS - 16)))
    return tuple(a + (b - a) * t for a, b in zip(TILE_TOP, TILE_BOTTOM))


def rasterise(size):
    """Premultiplied RGBA floats, row by row, then straight 8-bit RGBA bytes."""
    scale = size / UNITS
    pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
    for shape in shapes():
        x0, y0, x1, y1 = shape.bounds
        px0, py0 = max(0, int(x0 * scale) - 1), max(0, int(y0 * scale) - 1)
        px1, py1 = min(size, int(x1 * scale) + 2), min(size, int(y1 * scale) + 2)
        for py in range(py0, py1):
            uy = (py + 0.5) / scale
            colour = shape.colour or tile_colour(uy)
            for px in range(px0, px1):
                ux = (px + 0.5) / scale
                coverage = 0.5 - shape.distance(ux, uy) * scale
                if coverage <= 0:
                    continue
                alpha = min(coverage, 1.0) * shape.opacity
                p = pixels[py * size + px]
                keep = 1.0 - alpha
                for i in range(3):
                    p[i] = colour[i] / 255.0 * alpha + p[i] * keep
                p[3] = alpha + p[3] * keep
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter type: none
        for px in range(size):
            r, g, b, a = pixels[py * size + px]
            if a <= 0:
                row += b"\0\0\0\0"
                continue
            row += bytes(min(255, round(c / a * 255)) for c in (r, g, b)) + bytes([round(a * 255)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, data):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) +
            chunk(b"IEND", b""))


def svg():
    stops = '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>' % (
        hex_colour(TILE_TOP), hex_colour(TILE_BOTTOM))
    body = "\n  ".join(s.svg for s in shapes())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- Generated by tools/icon/make_icon.py; edit that, not this file. -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
            '  <defs><linearGradient id="tile" x1="0" y1="8" x2="0" y2="248" '
            'gradientUnits="userSpaceOnUse">%s</linearGradient></defs>\n  %s\n</svg>\n' % (stops, body))


def main():
    for size in SIZES:
        folder = os.path.join(OUT, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "tavirelle.png"), "wb") as f:
            f.write(png(size, rasterise(size)))
        print("wrote %dx%d" % (size, size))
    with open(WINDOW_ICON, "wb") as f:
        f.write(png(WINDOW_ICON_SIZE, rasterise(WINDOW_ICON_SIZE)))
    print("wrote assets/icon.png")
    folder = os.path.join(OUT, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "tavirelle.svg"), "w") as f:
        f.write(svg())
    print("wrote scalable")


if __name__ == "__main__":
    main()
