"""Helpers shared by the story's parts: colours, paths, outlined words, looping layers; the twinkles."""
import math
import re
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import circle, draw, key, layer, num, shape, text  # noqa: E402

W, H = 800, 600


def mix(c1, c2, t):
    """The colour t of the way from c1 to c2 (both #rrggbb)."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def P(*parts):
    """Path data from commands and numbers: P('M', 1, 2, 'L', 3, 4)."""
    return " ".join(p if isinstance(p, str) else num(p) for p in parts)


def mirror_x(d):
    """Mirror path data written with absolute M/L/H/V/Q/C/A/Z commands (x -> -x)."""
    arity = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "A": 7, "Z": 0}
    out, cmd, args = [], None, []
    for t in re.findall(r"[A-Za-z]|-?[0-9.]+(?:e-?[0-9]+)?", d):
        if t.isalpha():
            cmd = t
            out.append(t)
            args = []
            continue
        args.append(float(t))
        if len(args) < arity[cmd]:
            continue
        if cmd == "A":
            rx, ry, rot, large, sweep, x, y = args
            vals = [rx, ry, -rot, large, 1 - sweep, -x, y]
        elif cmd == "V":
            vals = args
        else:
            vals = [-v if k % 2 == 0 else v for k, v in enumerate(args)]
        out.extend(num(v) for v in vals)
        args = []
    return " ".join(out)


def both(d):
    return d + " " + mirror_x(d)


def outlined(value, size, width, x, y, color="#ffffff", outline="#6a1b4d", r=2.5, shadow=None,
             align="center"):
    """A bold text with a soft dark outline: copies around it in the outline colour, then the text."""
    style = {"font": "sans-serif", "size": size, "bold": True, "width": width, "height": size * 1.5,
             "align": align}
    els = []
    if shadow:
        els.append(text(value, dict(style, color=shadow, alpha=0.45), x=x + 1, y=y + r + 2.5))
    for k in range(8):
        a = math.radians(k * 45)
        els.append(text(value, dict(style, color=outline), x=x + r * math.cos(a), y=y + r * math.sin(a)))
    els.append(text(value, dict(style, color=color), x=x, y=y))
    return els


def lines_block(lines, size, width, cy, **kw):
    """Outlined lines centred on x = 0 and on cy (cap height centres)."""
    els = []
    step = size * 1.2
    top = cy - (len(lines) - 1) * step / 2 - size * 0.58
    for i, s in enumerate(lines):
        els += outlined(s, size, width, -width / 2, top + i * step, **kw)
    return els


def sparkle_path(cx, cy, r):
    """A four-pointed twinkle with curved sides."""
    q = r * 0.26
    return P("M", cx, cy - r, "Q", cx + q, cy - q, cx + r, cy, "Q", cx + q, cy + q, cx, cy + r,
             "Q", cx - q, cy + q, cx - r, cy, "Q", cx - q, cy - q, cx, cy - r, "Z")


def pulse_layers(name, items, period):
    """Layers of twinkles that grow and fade at their own phase within a loop of `period` frames."""
    layers = []
    for i, (sh, x, y, s, phase) in enumerate(items):
        p = 1 + phase % (period - 19)
        s = s * 1.3
        ks = []
        if p > 1:
            ks.append(key(1, []))
        ks.append(key(p, [shape(sh, x=x, y=y, scaleX=0.1 * s, scaleY=0.1 * s, alpha=0.2)], "easeOut"))
        ks.append(key(p + 6, [shape(sh, x=x, y=y, scaleX=s, scaleY=s, rotation=30)], "linear"))
        ks.append(key(p + 12, [shape(sh, x=x, y=y, scaleX=s * 0.9, scaleY=s * 0.9, rotation=60)], "easeIn"))
        ks.append(key(p + 19, [shape(sh, x=x, y=y, scaleX=0.1 * s, scaleY=0.1 * s, rotation=90, alpha=0.1)]))
        if p + 20 <= period:
            ks.append(key(p + 20, []))
        layers.append(layer(f"{name}{i + 1}", *ks))
    return layers

EASE = {"linear": lambda t: t, "easeIn": lambda t: t * t, "easeOut": lambda t: t * (2 - t),
        "easeInOut": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) ** 2}
PLACE = ("x", "y", "scaleX", "scaleY", "rotation", "alpha")
REST = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1}


def cycle_keys(period, phase, poses, make, length=None):
    """Keys that loop through `poses` every `period` frames, `phase` frames into the cycle, for `length`
    frames (one loop unless given).

    poses: (cycle frame from 0, placement values, tween to the next pose), sorted by cycle frame. `make`
    turns placement values into the element. Keys fall on every pose and on the first and last frame, so a
    symbol of one loop wraps from its last frame to frame 1 without a jump. Keys spelled out over several
    loops keep one object all along, where a looping symbol builds its content again at every wrap."""
    length = length or period
    full = [(c, dict(REST, **v), tw) for c, v, tw in poses]

    def at(c):
        for i, (c0, v0, tw) in enumerate(full):
            c1, v1, _ = full[(i + 1) % len(full)]
            if i + 1 == len(full):
                c1 += period
            cc = c if c >= c0 else c + period
            if c0 <= cc < c1:
                e = EASE[tw]((cc - c0) / (c1 - c0))
                return {k: v0[k] + (v1[k] - v0[k]) * e for k in PLACE}, tw, cc == c0
        raise ValueError("cycle frame outside the poses")

    on_pose = {c for c, _, _ in full}
    frames = [f for f in range(1, length + 1) if f in (1, length) or (f - 1 + phase) % period in on_pose]
    ks = []
    for f in frames:
        vals, tw, on = at((f - 1 + phase) % period)
        if not on and tw == "easeInOut":
            tw = "easeOut"
        ks.append(key(f, [make({k: v for k, v in vals.items() if v != REST[k]})], tw))
    return ks


def loop_layer(name, period, phase, poses, make):
    """A layer that loops through `poses` every `period` frames (see cycle_keys)."""
    return layer(name, *cycle_keys(period, phase, poses, make))


def build(lib):
    """Adds this part's shapes and symbols to library lib."""
    lib.shape("twinkle",
              draw(circle(0, 0, 11), {"color": "#ffffff", "alpha": 0.45}),
              draw(sparkle_path(0, 0, 21), "#fff8c8", "#f0b830", 1.5))
    lib.shape("twinklePink",
              draw(circle(0, 0, 10), {"color": "#ffffff", "alpha": 0.45}),
              draw(sparkle_path(0, 0, 19), "#ffe6f3", "#f060a8", 1.5))
