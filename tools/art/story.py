"""Generates assets/clips/story.json: the animated story shown before the first level.

`StoryLine3` (397 frames) tells the tale in five scenes: five friends are invited to the fashion gala
tonight, a storm catches them, their hair, faces and dresses are ruined, only the player can make them over
in time, and "Let's begin!" with the `play1` button (symbol `PlayButton`). Every scene's art lives in its
own symbols (backgrounds, girl groups, captions), so the story timeline only moves, fades and swaps whole
clips; small loops (hops, rain, sparkles, clock hands) are multi-frame clips that play on their own.

Run: python3 tools/art/story.py
"""
import math
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (Library, circle, clip, draw, ellipse, heart, key, layer, linear, num, polygon,  # noqa: E402
                    radial, rect, rrect, shape, star, still, text)

W, H = 800, 600
lib = Library()


# --- small helpers --------------------------------------------------------------------------------------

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


# --- shared small shapes --------------------------------------------------------------------------------

lib.shape("twinkle",
          draw(circle(0, 0, 11), {"color": "#ffffff", "alpha": 0.45}),
          draw(sparkle_path(0, 0, 21), "#fff8c8", "#f0b830", 1.5))
lib.shape("twinklePink",
          draw(circle(0, 0, 10), {"color": "#ffffff", "alpha": 0.45}),
          draw(sparkle_path(0, 0, 19), "#ffe6f3", "#f060a8", 1.5))


# --- the girls ------------------------------------------------------------------------------------------
# Girl coordinates: origin between the feet, y up is negative; head centre (0, -112), about 175 px tall.

SKINS = [("#ffe4d4", "#dc9f88"), ("#f3c6a2", "#c98e6a"), ("#b97e5a", "#7f5236")]
HEAD_C = -112

GIRLS = [
    # hair fill and outline, dress fill and outline, accent (ties, shoes, bands), skin tone index
    dict(hair="#ff8cc6", hairD="#cc4f8e", dress="#8fe3c8", dressD="#3fa386", acc="#ffe066", skin=0),
    dict(hair="#ffd45e", hairD="#c99a1c", dress="#ff94c2", dressD="#cf4f8a", acc="#ff6fae", skin=0),
    dict(hair="#b89cff", hairD="#7656d0", dress="#ffd66b", dressD="#c99a22", acc="#ff8cc6", skin=1),
    dict(hair="#8e5434", hairD="#5a2f18", dress="#8fd0ff", dressD="#3f8bc9", acc="#ff7fbf", skin=2),
    dict(hair="#ff8a4c", hairD="#c4541c", dress="#c9a6ff", dressD="#7f5bd0", acc="#7fe0c4", skin=1),
]


def skin_shapes():
    for t, (sk, ol) in enumerate(SKINS):
        legs = both(P("M", 9, -30, "L", 9, -9))
        lib.shape(f"body{t}",
                  draw(legs, None, ol, 11, cap="round"),
                  draw(legs, None, sk, 7.5, cap="round"),
                  draw(rrect(-6, -84, 12, 12, 3), sk, ol, 1.5))
        lib.shape(f"head{t}",
                  draw(both(circle(37, -107, 7)), sk, ol, 2),
                  draw(ellipse(0, HEAD_C, 38, 35), sk, ol, 2.2))
        down = both(P("M", 15, -76, "Q", 26, -64, 30, -47))
        lib.shape(f"armsDown{t}",
                  draw(down, None, ol, 10.5, cap="round"),
                  draw(down, None, sk, 7, cap="round"),
                  draw(both(circle(30, -45, 5)), sk, ol, 1.6))
        up = both(P("M", 15, -76, "Q", 40, -78, 47, -106))
        lib.shape(f"armsUp{t}",
                  draw(up, None, ol, 10.5, cap="round"),
                  draw(up, None, sk, 7, cap="round"),
                  draw(both(circle(47, -109, 5.5)), sk, ol, 1.6))


skin_shapes()

EYE = "#3d2346"
lib.shape("faceHappy",
          draw(both(ellipse(22, -95, 7, 4)), {"color": "#ff7fa8", "alpha": 0.5}),
          draw(both(ellipse(14, -104, 6.5, 8.5)), EYE),
          draw(both(P("M", 19, -110, "L", 24, -113)), None, EYE, 2, cap="round"),
          draw(both(circle(11.8, -107, 2.6)), "#ffffff"),
          draw(both(circle(16, -100.5, 1.2)), "#ffffff"),
          draw(P("M", -6.5, -92, "Q", 0, -83, 6.5, -92, "Q", 0, -89.5, -6.5, -92, "Z"), "#e25578", "#b83b5e",
               1.4))
lib.shape("faceShock",
          draw(both(ellipse(22, -95, 6, 3.5)), {"color": "#ff7fa8", "alpha": 0.3}),
          draw(both(ellipse(14, -104, 7.5, 9)), "#ffffff", EYE, 1.8),
          draw(both(circle(14, -103, 4)), EYE),
          draw(both(circle(12.8, -104.5, 1.4)), "#ffffff"),
          draw(ellipse(0, -88.5, 4.5, 5.5), "#a33557", "#7c2242", 1.2),
          draw(P("M", 31, -120, "Q", 36, -112, 33, -108, "Q", 28, -108, 29, -113, "Z"), "#bfe8ff", "#5aa9d6",
               1.2))
lib.shape("faceSad",
          draw(both(ellipse(22, -95, 6, 3.5)), {"color": "#ff7fa8", "alpha": 0.35}),
          draw(both(P("M", 8, -104, "Q", 14, -99, 20, -104)), None, EYE, 2.4, cap="round"),
          draw(both(P("M", 13, -100, "Q", 11, -92, 14, -86, "Q", 16, -92, 13, -100, "Z")), "#9fdcff",
               "#4d9dd0", 1),
          draw(P("M", -6, -87, "Q", 0, -93, 6, -87), None, "#b83b5e", 2.2, cap="round"))
lib.shape("faceHope",
          draw(both(ellipse(22, -95, 7, 4)), {"color": "#ff7fa8", "alpha": 0.45}),
          draw(both(ellipse(14, -104, 6.5, 8.5)), EYE),
          draw(both(circle(11.8, -107, 2.8)), "#ffffff"),
          draw(both(circle(16, -100.5, 1.6)), "#ffffff"),
          draw(P("M", -5, -91, "Q", 0, -86.5, 5, -91), None, "#b83b5e", 2.2, cap="round"))
# what the storm did to the make-up: running mascara, a lipstick smear, mud on a cheek
lib.shape("faceMess",
          draw(both(P("M", 14, -96, "Q", 11.5, -91, 14.5, -87, "Q", 17, -83, 14.5, -79)), None,
               {"color": "#4a3a5c", "alpha": 0.7}, 2.2, cap="round"),
          draw(ellipse(-22, -91, 8, 5.5), {"color": "#7b5a44", "alpha": 0.55}),
          draw(both(circle(-27, -85, 2)), {"color": "#7b5a44", "alpha": 0.5}),
          draw(P("M", 6, -90, "Q", 13, -88, 19, -82), None, {"color": "#e25578", "alpha": 0.75}, 3, cap="round"))


def hair_paths(style):
    """(back path, front path, kind of trim) for a hairstyle."""
    c = HEAD_C
    if style == 0:  # twin tails
        tail = P("M", -36, -128, "C", -64, -126, -68, -92, -59, -70, "C", -54, -58, -60, -48, -52, -38,
                 "C", -44, -54, -40, -70, -42, -88, "C", -43, -100, -41, -112, -36, -128, "Z")
        back = ellipse(0, c - 2, 43, 40) + " " + tail + " " + mirror_x(tail)
        front = P("M", -42, -102, "C", -48, -140, -26, -158, 0, -158, "C", 26, -158, 48, -140, 42, -102,
                  "Q", 38, -117, 30, -122, "Q", 24, -113, 16, -124, "Q", 8, -115, 0, -126, "Q", -8, -115, -16,
                  -124, "Q", -24, -113, -30, -122, "Q", -38, -117, -42, -102, "Z")
        return back, front, "ties"
    if style == 1:  # long waves
        back = P("M", 0, -160, "C", 30, -160, 52, -142, 49, -112, "C", 47, -92, 58, -80, 52, -62, "C", 48, -48,
                 34, -46, 28, -54, "C", 22, -46, -22, -46, -28, -54, "C", -34, -46, -48, -48, -52, -62,
                 "C", -58, -80, -47, -92, -49, -112, "C", -52, -142, -30, -160, 0, -160, "Z")
        front = P("M", -43, -98, "C", -50, -142, -24, -160, 4, -158, "C", 30, -157, 50, -138, 43, -98,
                  "C", 40, -110, 36, -119, 30, -125, "C", 20, -119, 8, -121, -2, -132, "C", -10, -121, -26,
                  -114, -43, -98, "Z")
        front += " " + both(P("M", 38, -112, "C", 48, -92, 42, -78, 50, -64, "C", 38, -68, 34, -86, 34,
                                -104, "Z"))
        return back, front, "flower"
    if style == 2:  # bun and blunt bangs
        back = circle(0, -162, 17) + " " + ellipse(0, c - 2, 42, 38)
        front = P("M", -42, -94, "C", -48, -140, -26, -156, 0, -156, "C", 26, -156, 48, -140, 42, -94,
                  "L", 35, -94, "C", 35, -106, 34, -115, 31, -119, "L", -31, -119, "C", -34, -115, -35, -106,
                  -35, -94, "Z")
        return back, front, "bun"
    if style == 3:  # chin bob with a centre parting
        back = P("M", -46, -84, "C", -50, -130, -30, -158, 0, -158, "C", 30, -158, 50, -130, 46, -84, "Q", 32,
                 -78, 20, -86, "L", -20, -86, "Q", -32, -78, -46, -84, "Z")
        front = P("M", -46, -86, "C", -52, -134, -28, -156, 0, -156, "C", 28, -156, 52, -134, 46, -86, "Q", 40,
                  -89, 36, -96, "C", 36, -112, 28, -123, 4, -127, "L", 0, -133, "L", -4, -127, "C", -28, -123,
                  -36, -112, -36, -96, "Q", -40, -89, -46, -86, "Z")
        return back, front, "band"
    # high ponytail with a spiky fringe
    back = ellipse(0, c - 2, 42, 38) + " " + P("M", 20, -152, "C", 62, -172, 84, -130, 70, -96, "C", 63, -80,
                                               72, -68, 64, -56, "C", 50, -74, 54, -96, 52, -110, "C", 50,
                                               -126, 40, -140, 20, -146, "Z")
    front = P("M", -42, -100, "C", -48, -142, -24, -158, 2, -158, "C", 28, -158, 46, -142, 42, -100, "Q", 38,
              -114, 32, -119, "L", 27, -111, "L", 21, -124, "L", 12, -115, "L", 5, -128, "L", -5, -117, "L", -13,
              -128, "L", -21, -116, "L", -30, -124, "Q", -38, -116, -42, -100, "Z")
    return back, front, "tie"


def frizz_path():
    """Spiky frizz sticking out all round the crown."""
    rnd = random.Random(7)
    pts = []
    n = 15
    for k in range(n + 1):
        a = math.radians(185 + 170 * k / n)
        r = 44 if k % 2 == 0 else 58 + rnd.uniform(-4, 6)
        pts.append((math.cos(a) * r, HEAD_C - 4 + math.sin(a) * r))
    d = P("M", pts[0][0], pts[0][1])
    for k in range(1, len(pts)):
        x0, y0 = pts[k - 1]
        x1, y1 = pts[k]
        d += " " + P("Q", (x0 + x1) / 2 + rnd.uniform(-5, 5), (y0 + y1) / 2 + rnd.uniform(-5, 3), x1, y1)
    d += " " + P("L", 0, -100, "Z")
    return d


FRIZZ = frizz_path()


def dress_paths(torn):
    top = P("M", -13, -81, "Q", 0, -75, 13, -81, "L", 16, -63, "C", 24, -50, 32, -36, 37, -26)
    if torn:
        hem = P("L", 29, -20, "L", 23, -29, "L", 15, -18, "L", 7, -27, "L", -1, -17, "L", -10, -28, "L", -17,
                -19, "L", -25, -29, "L", -31, -20, "L", -37, -26)
    else:
        hem = P("Q", 0, -16, -37, -26)
    return top + " " + hem + " " + P("C", -32, -36, -24, -50, -16, -63, "Z")


def girl_shapes(i, g):
    hair, hairD, dress, dressD, acc = g["hair"], g["hairD"], g["dress"], g["dressD"], g["acc"]
    back, front, extra = hair_paths(i)
    shine = draw(P("M", -22, -146, "Q", -8, -153, 6, -151), None, {"color": "#ffffff", "alpha": 0.55}, 3,
                 cap="round")
    lib.shape(f"hairBack{i}", draw(back, hair, hairD, 2.2))
    fx = []
    if extra == "ties":
        fx = [draw(both(circle(39, -127, 6)), acc, mix(acc, "#000000", 0.3), 1.5)]
    elif extra == "flower":
        petals = " ".join(circle(-30 + 7 * math.cos(math.radians(a)), -142 + 7 * math.sin(math.radians(a)), 5)
                          for a in range(-90, 270, 72))
        fx = [draw(petals, acc, mix(acc, "#000000", 0.3), 1.2), draw(circle(-30, -142, 3.5), "#ffe066")]
    elif extra == "bun":
        fx = [draw(P("M", -12, -150, "Q", 0, -145, 12, -150), None, acc, 4, cap="round"),
              draw(heart(14, -152, 6), acc, mix(acc, "#000000", 0.3), 1.2)]
    elif extra == "band":
        fx = [draw(P("M", -40, -124, "C", -32, -158, 32, -158, 40, -124), None, acc, 5, cap="round"),
              draw(heart(26, -146, 7), "#ffffff", acc, 1.5)]
    else:
        fx = [draw(circle(22, -150, 6), acc, mix(acc, "#000000", 0.3), 1.5)]
    lib.shape(f"hairFront{i}", draw(front, hair, hairD, 2.2), shine, *fx)
    lib.shape(f"frizz{i}", draw(FRIZZ, mix(hair, "#5a5470", 0.25), mix(hairD, "#2f2a40", 0.2), 2, join="round"))
    strands = P("M", -12, -154, "Q", -24, -166, -12, -174, "M", 8, -156, "Q", 20, -164, 12, -176,
                "M", 34, -142, "Q", 48, -146, 46, -160, "M", -34, -140, "Q", -50, -142, -48, -156)
    lib.shape(f"mess{i}",
              draw(strands, None, hairD, 5, cap="round"),
              draw(strands, None, mix(hair, "#5a5470", 0.25), 2.6, cap="round"),
              draw(P("M", 26, -156, "Q", 40, -166, 48, -152, "Q", 38, -146, 26, -156, "Z"), "#7fcf8a", "#3f8f52",
                   1.2),
              draw(both(P("M", 44, -96, "Q", 49, -88, 46, -84, "Q", 41, -84, 42, -90, "Z")), "#bfe8ff", "#5aa9d6",
                   1))
    # dress: A-line with puff sleeves and a waist band; each girl her own trim
    trim = []
    if i == 0:
        trim = [draw(" ".join(heart(x, y, 4) for x, y in ((-18, -38), (0, -33), (18, -38))), "#ff7fbf")]
    elif i == 1:
        frill = P("M", -37, -26, "Q", -33, -19, -28, -24, "Q", -23, -17, -18, -22, "Q", -12, -15, -6, -20, "Q",
                  0, -14, 6, -20, "Q", 12, -15, 18, -22, "Q", 23, -17, 28, -24, "Q", 33, -19, 37, -26, "Q", 0,
                  -16, -37, -26, "Z")
        trim = [draw(frill, "#ffffff", dressD, 1.2)]
    elif i == 2:
        trim = [draw(star(0, -72, 6, 2.6), "#ffffff", dressD, 1)]
    elif i == 3:
        trim = [draw(" ".join(circle(x, y, 2.6) for x, y in ((-20, -36), (-8, -44), (6, -34), (20, -42),
                                                              (-2, -28), (14, -28), (-16, -26))), "#ffffff")]
    else:
        bow = P("M", 0, -61, "C", -8, -70, -18, -66, -16, -58, "C", -14, -52, -6, -56, 0, -61, "C", 6, -56, 14,
                -52, 16, -58, "C", 18, -66, 8, -70, 0, -61, "Z")
        trim = [draw(bow, "#ffffff", dressD, 1.2)]
    shoes = draw(both(ellipse(10, -7, 8.5, 5)), acc, mix(acc, "#000000", 0.35), 1.5)
    band = draw(rrect(-17, -65, 34, 6, 3), dressD)
    lib.shape(f"dress{i}", shoes, draw(dress_paths(False), dress, dressD, 2, join="round"), band, *trim)
    wet, wetD = mix(dress, "#6b6680", 0.3), mix(dressD, "#3a3550", 0.3)
    mud = " ".join([ellipse(-20, -32, 7, 4), ellipse(16, -27, 5, 3.5), circle(24, -40, 3), circle(-8, -46, 2.5),
                    ellipse(4, -58, 4, 2.5)])
    lib.shape(f"dressRuined{i}",
              draw(both(ellipse(10, -7, 8.5, 5)), mix(acc, "#6b6680", 0.4), mix(acc, "#000000", 0.45), 1.5),
              draw(dress_paths(True), wet, wetD, 2, join="round"),
              draw(rrect(-17, -65, 34, 6, 3), wetD),
              draw(mud, {"color": "#7b5a44", "alpha": 0.8}),
              draw(P("M", 8, -52, "L", 13, -44, "L", 9, -40, "L", 14, -32), None, wetD, 1.6))
    lib.shape(f"sleeves{i}", draw(both(ellipse(16, -75, 8, 6)), dress, dressD, 1.6))
    lib.shape(f"sleevesRuined{i}", draw(both(ellipse(16, -75, 8, 6)), wet, wetD, 1.6))


for _i, _g in enumerate(GIRLS):
    girl_shapes(_i, _g)

LOOKS = {  # look -> (face, arms, ruined)
    "Happy": ("faceHappy", "armsDown", False),
    "Cheer": ("faceHappy", "armsUp", False),
    "Shock": ("faceShock", "armsUp", False),
    "Ruined": ("faceSad", "armsDown", True),
    "Hope": ("faceHope", "armsDown", True),
}


def girl_symbol(i, look):
    face, arms, ruined = LOOKS[look]
    t = GIRLS[i]["skin"]
    els = [shape(f"hairBack{i}")]
    if ruined:
        els.append(shape(f"frizz{i}"))
    els += [shape(f"body{t}"),
            shape(f"dressRuined{i}" if ruined else f"dress{i}"),
            shape(f"{arms}{t}"),
            shape(f"sleevesRuined{i}" if ruined else f"sleeves{i}"),
            shape(f"head{t}"), shape(face)]
    if ruined:
        els.append(shape("faceMess"))
    els.append(shape(f"hairFront{i}"))
    if ruined:
        els.append(shape(f"mess{i}"))
    name = f"StoryGirl{i + 1}{look}"
    lib.symbol(name, [still("art", *els)])
    return name


EASE = {"linear": lambda t: t, "easeIn": lambda t: t * t, "easeOut": lambda t: t * (2 - t),
        "easeInOut": lambda t: 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) ** 2}
PLACE = ("x", "y", "scaleX", "scaleY", "rotation", "alpha")
REST = {"x": 0, "y": 0, "scaleX": 1, "scaleY": 1, "rotation": 0, "alpha": 1}


def loop_layer(name, period, phase, poses, make):
    """A layer that loops through `poses` every `period` frames, `phase` frames into the cycle.

    poses: (cycle frame from 0, placement values, tween to the next pose), sorted by cycle frame. `make`
    turns placement values into the element. Keys fall on every pose and on the first and last frame, so the
    loop wraps from the last frame to frame 1 without a jump."""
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

    frames = sorted({1, period} | {(c - phase) % period + 1 for c, _, _ in full})
    ks = []
    for f in frames:
        vals, tw, on_pose = at((f - 1 + phase) % period)
        if not on_pose and tw == "easeInOut":
            tw = "easeOut"
        ks.append(key(f, [make({k: v for k, v in vals.items() if v != REST[k]})], tw))
    return layer(name, *ks)


def hop_symbol(name, inner, period, phase, height):
    """`inner` hopping once per loop of `period` frames, `phase` frames into the loop."""
    poses = [(0, {"scaleX": 1.05, "scaleY": 0.95}, "easeOut"),
             (7, {"y": -height, "scaleX": 0.97, "scaleY": 1.03}, "easeIn"),
             (14, {"scaleX": 1.06, "scaleY": 0.93}, "easeOut"),
             (18, {}, "linear"),
             (period - 4, {}, "easeIn")]
    lib.symbol(name, [loop_layer("hop", period, phase, poses, lambda v: clip(inner, **v))], frames=period)
    return name


def sway_symbol(name, inner, period, flip):
    a = -3 if flip else 3
    poses = [(0, {"rotation": a}, "easeInOut"), (period // 2, {"rotation": -a}, "easeInOut")]
    lib.symbol(name, [loop_layer("sway", period, 0, poses, lambda v: clip(inner, **v))], frames=period)
    return name


def shiver_symbol(name, inner, flip):
    d = -1.8 if flip else 1.8
    lib.symbol(name, [layer("shiver", key(1, [clip(inner, x=-d)], "linear"), key(3, [clip(inner, x=d)], "linear"),
                            key(4, [clip(inner, x=d * 0.3)]))], frames=4)
    return name


GIRL_X = [112, 256, 400, 544, 688]
GIRL_Y = 578


def group(name, members):
    """The five girls standing in a row at the bottom of the stage."""
    els = [clip(m, x=x, y=GIRL_Y) for m, x in zip(members, GIRL_X)]
    # soft shadows under their feet
    lib.symbol(name, [still("shadows", shape("groundShadows")), still("girls", *els)])
    return name


lib.shape("groundShadows", draw(" ".join(ellipse(x, GIRL_Y - 4, 40, 8) for x in GIRL_X),
                                {"color": "#2a1f40", "alpha": 0.22}))

happy, shock, ruined, hope = [], [], [], []
for _i in range(5):
    look = "Cheer" if _i % 2 == 0 else "Happy"
    happy.append(hop_symbol(f"StoryHopGirl{_i + 1}", girl_symbol(_i, look), 30, (30 - _i * 6) % 30, 16))
    shock.append(shiver_symbol(f"StoryShiverGirl{_i + 1}", girl_symbol(_i, "Shock"), _i % 2 == 1))
    ruined.append(sway_symbol(f"StorySwayGirl{_i + 1}", girl_symbol(_i, "Ruined"), 48 + 4 * _i, _i % 2 == 1))
    hope.append(hop_symbol(f"StoryHopeGirl{_i + 1}", girl_symbol(_i, "Hope"), 40, (40 - (4 - _i) * 5) % 40, 10))
G_HAPPY = group("StoryGirlsHappy", happy)
G_SHOCK = group("StoryGirlsShock", shock)
G_RUINED = group("StoryGirlsRuined", ruined)
G_HOPE = group("StoryGirlsHope", hope)


# --- backgrounds ----------------------------------------------------------------------------------------

def palace(pal):
    """The gala palace in the middle distance: dome, towers, glowing windows, a sign over the door."""
    wall, wallD, roof, win, door = pal["wall"], pal["wallD"], pal["roof"], pal["win"], pal["door"]
    ents = []
    # far city skyline
    rnd = random.Random(3)
    sky = []
    x = 0
    while x < 800:
        w = rnd.randint(38, 70)
        h = rnd.randint(40, 120)
        sky.append(rrect(x, 430 - h, min(w - 4, 800 - x), h + 10, 4))
        x += w
    ents.append(draw(" ".join(sky), pal["city"]))
    # towers
    for tx in (232, 568):
        ents.append(draw(rrect(tx - 30, 250, 60, 182, 6), wall, wallD, 2.5))
        ents.append(draw(P("M", tx - 38, 254, "Q", tx - 14, 230, tx, 176, "Q", tx + 14, 230, tx + 38, 254, "Z"),
                         roof, mix(roof, "#000000", 0.3), 2.5))
        ents.append(draw(circle(tx, 172, 5), pal["gold"]))
        ents.append(draw(rrect(tx - 12, 286, 24, 36, 12) + " " + rrect(tx - 12, 350, 24, 36, 12), win))
    # main hall and dome
    ents.append(draw(P("M", 318, 262, "C", 318, 190, 482, 190, 482, 262, "Z"), roof, mix(roof, "#000000", 0.3),
                     2.5))
    ents.append(draw(P("M", 400, 186, "L", 400, 160), None, pal["gold"], 3))
    ents.append(draw(heart(400, 154, 9), pal["gold"]))
    ents.append(draw(rrect(262, 258, 276, 174, 8), wall, wallD, 2.5))
    ents.append(draw(" ".join(rrect(x, 290, 30, 44, 15) for x in (282, 328, 442, 488)), win))
    ents.append(draw(" ".join(rrect(x, 356, 30, 40, 15) for x in (282, 488)), win))
    ents.append(draw(P("M", 362, 432, "L", 362, 384, "C", 362, 352, 438, 352, 438, 384, "L", 438, 432, "Z"), door,
                     wallD, 2.5))
    ents.append(draw(rrect(330, 270, 140, 26, 13), pal["sign"], pal["gold"], 2))
    return ents


def ground(pal):
    ents = [draw(rect(0, 428, 800, 172), linear(0, 428, 0, 600, (0, pal["ground1"]), (1, pal["ground2"]))),
            draw(P("M", 366, 432, "L", 434, 432, "L", 560, 600, "L", 240, 600, "Z"), pal["carpet"]),
            draw(P("M", 240, 600, "L", 366, 432, "L", 434, 432, "L", 560, 600), None, pal["carpetD"], 3,
                 cap="butt"),
            # round bushes beside the palace
            draw(" ".join(circle(x, 430, r) for x, r in ((170, 30), (205, 22), (595, 22), (630, 30), (40, 26),
                                                          (760, 26))), pal["bush"], mix(pal["bush"], "#000000",
                                                                                        0.3), 2)]
    return ents


GALA = dict(wall="#f8e2ff", wallD="#a57fcf", roof="#ff9ccf", win="#ffe38a", door="#ffb14f", city="#a58ad9",
            gold="#ffcc4d", sign="#ff6fae", ground1="#f4b6d6", ground2="#d98cbd", carpet="#ff5c9e",
            carpetD="#ffd45e", bush="#86d9b4")
STORM = dict(wall="#59547f", wallD="#34304f", roof="#6c5a8c", win="#a89a5c", door="#6a5060", city="#3a3660",
             gold="#9a8a55", sign="#6a4a70", ground1="#4a4670", ground2="#2f2c4a", carpet="#6c3a5c",
             carpetD="#8a7a50", bush="#3f6a62")

rnd_stars = random.Random(11)
STARS = " ".join(star(rnd_stars.uniform(20, 780), rnd_stars.uniform(15, 210), r, r * 0.45)
                 for r in [rnd_stars.choice((3, 4, 5, 6)) for _ in range(26)])

lib.shape("bgGala",
          draw(rect(0, 0, 800, 600), linear(0, 0, 0, 430, (0, "#6d55c8"), (0.45, "#c47fd8"), (0.8, "#ffafc9"),
                                            (1, "#ffd9b9"))),
          draw(STARS, {"color": "#ffffff", "alpha": 0.85}),
          draw(circle(712, 170, 50), {"color": "#fff4d6", "alpha": 0.25}),
          draw(circle(712, 170, 34), "#fff4d6", "#ffd9a0", 2),
          *palace(GALA), *ground(GALA),
          # spotlight beams
          draw(P("M", 30, 600, "L", 90, 600, "L", 330, 0, "L", 250, 0, "Z") + " " +
               P("M", 710, 600, "L", 770, 600, "L", 550, 0, "L", 470, 0, "Z"), {"color": "#ffffff", "alpha": 0.12}))
lib.symbol("StoryBgGala", [still("art", shape("bgGala"),
                                 text("GALA", {"font": "sans-serif", "size": 18, "bold": True, "width": 140,
                                               "height": 26, "align": "center", "color": "#ffffff"}, x=330,
                                      y=273))])

CLOUD = " ".join(circle(x, y, r) for x, y, r in ((0, 0, 46), (50, -20, 56), (110, -4, 48), (150, 14, 36),
                                                (-40, 18, 32), (60, 22, 40)))
lib.shape("bgStorm",
          draw(rect(0, 0, 800, 600), linear(0, 0, 0, 430, (0, "#1d1b3a"), (0.6, "#3b3768"), (1, "#5a5786"))),
          *palace(STORM), *ground(STORM),
          draw(" ".join(ellipse(x, y, rx, 9) for x, y, rx in ((120, 520, 60), (650, 500, 70), (420, 585, 90),
                                                              (300, 470, 40))), {"color": "#8a88c0",
                                                                                 "alpha": 0.45}),
          draw(P("M", 0, 0, "H", 800, "V", 60, "Q", 700, 110, 600, 70, "Q", 500, 120, 400, 80, "Q", 300, 125,
                 200, 76, "Q", 100, 115, 0, 70, "Z"), "#2a2748"))
lib.symbol("StoryBgStorm", [still("art", shape("bgStorm"),
                                  text("GALA", {"font": "sans-serif", "size": 18, "bold": True, "width": 140,
                                                "height": 26, "align": "center", "color": "#a89ab8"}, x=330,
                                       y=273))])
lib.shape("cloudDark", draw(CLOUD, "#353156"), draw(P("M", -30, -10, "Q", 40, -50, 120, -20), None,
                                                     {"color": "#6a66a0", "alpha": 0.6}, 5, cap="round"))
lib.symbol("StoryCloud", [still("art", shape("cloudDark"))])

# magic: a bright glow with shimmering rays and a round stage for the girls


def clip_to_stage(pts):
    """The part of a convex polygon inside the stage (Sutherland-Hodgman against its four edges)."""
    edges = [(lambda p: p[0] >= 0, lambda p, q: (0, p[1] + (q[1] - p[1]) * (0 - p[0]) / (q[0] - p[0]))),
             (lambda p: p[0] <= W, lambda p, q: (W, p[1] + (q[1] - p[1]) * (W - p[0]) / (q[0] - p[0]))),
             (lambda p: p[1] >= 0, lambda p, q: (p[0] + (q[0] - p[0]) * (0 - p[1]) / (q[1] - p[1]), 0)),
             (lambda p: p[1] <= H, lambda p, q: (p[0] + (q[0] - p[0]) * (H - p[1]) / (q[1] - p[1]), H))]
    for inside, cut in edges:
        out = []
        for k, cur in enumerate(pts):
            prev = pts[k - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
        pts = out
        if not pts:
            break
    return pts


def rays(cx, cy, first, step, half):
    parts = []
    for a in range(first, 360, step):
        a0, a1 = math.radians(a - half), math.radians(a + half)
        tri = [(cx, cy), (cx + 900 * math.cos(a0), cy + 900 * math.sin(a0)),
               (cx + 900 * math.cos(a1), cy + 900 * math.sin(a1))]
        parts.append(polygon(clip_to_stage(tri)))
    return " ".join(parts)


lib.shape("raysA", draw(rays(400, 250, 0, 30, 6), {"color": "#ffffff", "alpha": 0.3}))
lib.shape("raysB", draw(rays(400, 250, 15, 30, 4), {"color": "#ffffff", "alpha": 0.3}))
lib.symbol("StoryRays", [
    loop_layer("a", 90, 0, [(0, {}, "easeInOut"), (45, {"alpha": 0.2}, "easeInOut")], lambda v: shape("raysA", **v)),
    loop_layer("b", 90, 0, [(0, {"alpha": 0.15}, "easeInOut"), (45, {}, "easeInOut")],
               lambda v: shape("raysB", **v))], frames=90)
rnd_b = random.Random(5)
BUBBLES = " ".join(heart(rnd_b.uniform(30, 770), rnd_b.uniform(120, 440), rnd_b.uniform(6, 13)) for _ in range(16))
lib.shape("bgMagic",
          draw(rect(0, 0, 800, 600), radial(400, 250, 560, (0, "#fff5fb"), (0.4, "#ffc6e6"), (1, "#b995f0"))))
STAGE_Y = 590 - 92 * math.sqrt(1 - (400 / 470) ** 2)
RIM_Y = 590 - 92 * math.sqrt(1 - (398 / 470) ** 2)
lib.shape("magicFront",
          draw(BUBBLES, {"color": "#ffffff", "alpha": 0.45}),
          draw(P("M", 0, STAGE_Y, "A", 470, 92, 0, 0, 1, 800, STAGE_Y, "L", 800, 600, "L", 0, 600, "Z"),
               linear(0, 498, 0, 600, (0, "#ffa6d6"), (1, "#e08ac6"))),
          draw(P("M", 2, RIM_Y, "A", 470, 92, 0, 0, 1, 798, RIM_Y), None, "#ffffff", 3, cap="butt"))
lib.symbol("StoryBgMagic", [still("base", shape("bgMagic")), still("rays", clip("StoryRays")),
                            still("front", shape("magicFront"))])


def clip_segment(x0, y0, x1, y1):
    """The part of a segment inside the stage (Liang-Barsky), or None."""
    t0, t1 = 0.0, 1.0
    dx, dy = x1 - x0, y1 - y0
    for p, q in ((-dx, x0), (dx, W - x0), (-dy, y0), (dy, H - y0)):
        if p == 0:
            if q < 0:
                return None
            continue
        r = q / p
        if p < 0:
            t0 = max(t0, r)
        else:
            t1 = min(t1, r)
        if t0 >= t1:
            return None
    return x0 + dx * t0, y0 + dy * t0, x0 + dx * t1, y0 + dy * t1


# rain: slanted streaks on a tile that repeats every (-40, 150); each of the loop's frames shows the streaks
# one step further down, cut to the stage
rnd_r = random.Random(21)
TILE = [(rnd_r.uniform(0, 960), rnd_r.uniform(0, 150), rnd_r.uniform(18, 30)) for _ in range(64)]
RAIN_STEPS = 6
rain_keys = []
for step in range(RAIN_STEPS):
    streaks = []
    off = step / RAIN_STEPS
    for row in range(-1, 5):
        for x, y, ln in TILE:
            xx, yy = x - 40 + (row + off) * -40, y + (row + off) * 150 - 30
            seg = clip_segment(xx, yy, xx - ln * 0.27, yy + ln)
            if seg and abs(seg[3] - seg[1]) > 2:
                streaks.append(P("M", seg[0], seg[1], "L", seg[2], seg[3]))
    lib.shape(f"rain{step}", draw(" ".join(streaks), None, {"color": "#cfe4ff", "alpha": 0.7}, 2, cap="butt"))
    rain_keys.append(key(step + 1, [shape(f"rain{step}")]))
lib.symbol("StoryRain", [layer("fall", *rain_keys)], frames=RAIN_STEPS)

lib.shape("flash", draw(rect(0, 0, 800, 600), "#ffffff"))
BOLT = polygon([(0, 0), (-34, 96), (-8, 96), (-40, 200), (30, 74), (4, 74), (34, 0)])
lib.shape("bolt", draw(BOLT, None, {"color": "#fff7a0", "alpha": 0.35}, 16, join="round"),
          draw(BOLT, "#fffbd0", "#ffd23f", 3, join="round"))
lib.shape("glowBurst", draw(rect(0, 0, 800, 600), radial(400, 300, 520, (0, "#ffffff", 0.95), (0.5, "#ffd6ee", 0.6),
                                                         (1, "#ffd6ee", 0))))

# the umbrella the wind takes
lib.shape("umbrella",
          draw(P("M", 0, -4, "L", 0, 62, "Q", 0, 72, -9, 70), None, "#7a5a8c", 4, cap="round"),
          draw(P("M", -56, 0, "C", -54, -40, 54, -40, 56, 0, "Q", 46, -10, 37, 0, "Q", 28, -10, 19, 0, "Q", 9,
                 -10, 0, 0, "Q", -9, -10, -19, 0, "Q", -28, -10, -37, 0, "Q", -46, -10, -56, 0, "Z"),
               linear(0, -36, 0, 0, (0, "#ffb3da"), (1, "#ff6fae")), "#c23d80", 2.5),
          draw(P("M", 0, -30, "Q", -8, -16, -19, 0, "M", 0, -30, "Q", 8, -16, 19, 0), None, "#c23d80", 1.5))
lib.symbol("StoryUmbrella", [still("art", shape("umbrella"))])


# --- props: invitation, clock, tools --------------------------------------------------------------------

lib.shape("inviteCard",
          draw(rrect(-128, -84, 256, 176, 18), {"color": "#5a2a6a", "alpha": 0.25}),
          draw(rrect(-124, -88, 248, 170, 16), linear(0, -88, 0, 82, (0, "#fffaf0"), (1, "#ffe8f3")), "#e0a83a", 3),
          draw(rrect(-114, -78, 228, 150, 10), None, "#ff9ccf", 1.6),
          draw(P("M", -114, -40, "Q", -92, -36, -88, -78) + " " + P("M", 114, -40, "Q", 92, -36, 88, -78),
               None, "#ffcc4d", 1.6),
          draw(heart(0, -86, 16), linear(0, -100, 0, -72, (0, "#ff8cc6"), (1, "#e2488f")), "#b8326f", 2),
          draw(P("M", -60, 50, "H", 60), None, "#ffcc4d", 2, cap="round"))
TXT = {"font": "sans-serif", "bold": True, "align": "center", "width": 240}
lib.symbol("StoryInvite", [
    still("card", shape("inviteCard")),
    still("words",
          text("You're invited to the", dict(TXT, size=15, height=22, color="#a0527a"), x=-120, y=-58),
          text("Fashion Gala", dict(TXT, size=32, height=44, color="#e0468f"), x=-120, y=-34),
          text("tonight!", dict(TXT, size=20, height=30, color="#7d5bd6"), x=-120, y=14)),
    *pulse_layers("tw", [("twinkle", -122, -80, 0.9, 0), ("twinkle", 126, 40, 1.0, 8), ("twinklePink", 110, -86,
                                                                                           0.8, 16)], 36)],
    frames=36)

CLOCK_TICKS = " ".join(P("M", 50 * math.cos(math.radians(a)), 50 * math.sin(math.radians(a)), "L",
                         42 * math.cos(math.radians(a)), 42 * math.sin(math.radians(a))) for a in range(0, 360, 30))
lib.shape("clockBody",
          draw(P("M", -38, 52, "L", -50, 72, "M", 38, 52, "L", 50, 72), None, "#b8326f", 7, cap="round"),
          draw(both(circle(-40, -56, 17)), linear(0, -74, 0, -40, (0, "#ffe38a"), (1, "#f0a830")), "#b87a10", 2.5),
          draw(rrect(-6, -76, 12, 12, 3), "#f0a830", "#b87a10", 2),
          draw(circle(0, 0, 64), linear(0, -64, 0, 64, (0, "#ff9ccf"), (1, "#e2488f")), "#b8326f", 3),
          draw(circle(0, 0, 54), "#fffaf4", "#ffd0e6", 2),
          draw(CLOCK_TICKS, None, "#c77fb0", 3, cap="round"),
          draw(P("M", 0, 0, "L", -20, -18), None, "#5a2a6a", 5, cap="round"))
lib.shape("clockHand", draw(P("M", 0, 6, "L", 0, -42), None, "#e2488f", 3.5, cap="round"),
          draw(circle(0, 0, 5), "#5a2a6a"))
lib.symbol("StoryClockHand", [layer("spin", key(1, [shape("clockHand")], "linear"),
                                    key(24, [shape("clockHand", rotation=345)]))], frames=24)
lib.symbol("StoryClock", [still("body", shape("clockBody")), still("hand", clip("StoryClockHand"))])

lib.shape("toolLipstick",
          draw(rrect(-11, 0, 22, 30, 4), linear(-11, 0, 11, 0, (0, "#ffd66b"), (1, "#e0a830")), "#a87a10", 2),
          draw(rrect(-8, -14, 16, 16, 2), "#ffe9a8", "#a87a10", 1.6),
          draw(P("M", -7, -14, "L", -7, -30, "Q", 0, -40, 7, -34, "L", 7, -14, "Z"), "#e2488f", "#a8286a", 1.6))
lib.shape("toolBrush",
          draw(P("M", -4, -6, "L", -3, 44, "Q", 0, 48, 3, 44, "L", 4, -6, "Z"), "#c9a6ff", "#7f5bd0", 1.6),
          draw(rrect(-6, -14, 12, 10, 2), "#dcdcf0", "#8a8aa8", 1.4),
          draw(P("M", -6, -14, "Q", -10, -34, 0, -44, "Q", 10, -34, 6, -14, "Z"), "#ff9ccf", "#c2407e", 1.6))
lib.shape("toolDress",
          draw(P("M", 0, -34, "Q", -6, -40, 0, -44, "Q", 6, -42, 4, -36, "M", -24, -22, "L", 0, -34, "L", 24,
                 -22), None, "#8a8aa8", 2.2, cap="round"),
          draw(P("M", -12, -24, "Q", 0, -18, 12, -24, "L", 10, -4, "L", 26, 30, "Q", 0, 38, -26, 30, "L", -10, -4,
                 "Z"), linear(0, -24, 0, 34, (0, "#8fe3c8"), (1, "#3fc3a0")), "#2f9a7e", 2),
          draw(rrect(-11, -6, 22, 5, 2), "#ffffff"))


def bob_symbol(name, sh, period, phase, dy=6, rot=6):
    poses = [(0, {"y": dy, "rotation": rot}, "easeInOut"), (period // 2, {"y": -dy, "rotation": -rot}, "easeInOut")]
    lib.symbol(name, [loop_layer("bob", period, phase, poses, lambda v: shape(sh, **v))], frames=period)
    return name


lib.symbol("StoryTools", [
    still("lip", clip(bob_symbol("StoryToolLipstick", "toolLipstick", 36, 0), x=-70, y=0, rotation=-12)),
    still("dress", clip(bob_symbol("StoryToolDress", "toolDress", 36, 12), x=0, y=-10)),
    still("brush", clip(bob_symbol("StoryToolBrush", "toolBrush", 36, 24), x=70, y=0, rotation=14))])


# --- sparkles over the last scenes ----------------------------------------------------------------------

SPARK_AT = [(60, 180, 1.1), (170, 120, 0.8), (300, 330, 0.7), (520, 120, 0.9), (640, 240, 1.2), (745, 150, 0.8),
            (40, 330, 0.8), (760, 340, 1.0), (250, 210, 0.9), (560, 330, 0.8), (430, 420, 0.7), (120, 420, 0.9)]
lib.symbol("StorySparkles", pulse_layers(
    "s", [("twinkle" if k % 2 == 0 else "twinklePink", x, y, s, k * 5) for k, (x, y, s) in enumerate(SPARK_AT)], 40),
    frames=40)


# --- captions -------------------------------------------------------------------------------------------

def ribbon(name, w, h, fill1, fill2, edge, tail):
    """A banner ribbon centred on (0, 0), w x h, with folded tails behind both ends."""
    hw, hh = w / 2, h / 2
    t = P("M", hw - 30, -hh + 14, "L", hw + 44, -hh + 14, "L", hw + 26, 8, "L", hw + 44, hh + 14, "L", hw - 30,
          hh + 14, "Z")
    lib.shape(name,
              draw(t + " " + mirror_x(t), tail, edge, 2.5, join="round"),
              draw(P("M", -hw, -hh, "Q", 0, -hh - 12, hw, -hh, "L", hw, hh, "Q", 0, hh - 12, -hw, hh, "Z"),
                   linear(0, -hh - 10, 0, hh, (0, fill1), (1, fill2)), edge, 3, join="round"),
              draw(P("M", -hw + 10, -hh + 6, "Q", 0, -hh - 5, hw - 10, -hh + 6), None,
                   {"color": "#ffffff", "alpha": 0.55}, 2, cap="round"))
    return name


ribbon("ribbonPink", 660, 100, "#ff9ccf", "#e8559e", "#a8286a", "#c23d80")
ribbon("ribbonStorm", 440, 76, "#7f7ad0", "#4f4a9a", "#2a2660", "#3b3780")
ribbon("ribbonLilac", 660, 100, "#c9a6ff", "#9a70e8", "#5a3aa8", "#7a56c8")

lib.symbol("StoryCaption1", [still("ribbon", shape("ribbonPink")), still("words", *lines_block(
    ["Five friends are invited to", "the big Fashion Gala tonight!"], 27, 640, -4, outline="#8a1f5c"))])
lib.symbol("StoryCaption2", [still("ribbon", shape("ribbonStorm")), still("words", *lines_block(
    ["Oh no! A storm!"], 38, 440, -4, outline="#1f1b4f"))])
lib.symbol("StoryCaption3", [still("ribbon", shape("ribbonLilac")), still("words", *lines_block(
    ["Their hair, faces and dresses", "are all ruined!"], 27, 640, -4, outline="#3f2380"))])
lib.symbol("StoryCaption4", [still("ribbon", shape("ribbonPink")), still("words", *lines_block(
    ["Only YOU can make them over", "in time for the Gala!"], 27, 640, -4, outline="#8a1f5c"))])
lib.shape("beginHearts", draw(heart(-250, 4, 15) + " " + heart(250, 4, 15), "#ff6fae", "#ffffff", 2.5))
lib.symbol("StoryCaptionBegin", [still("hearts", shape("beginHearts")), still("words", *lines_block(
    ["Let's begin!"], 58, 400, 0, outline="#7a2a9a", r=3.5, shadow="#3a1050"))])


# --- the play button ------------------------------------------------------------------------------------

lib.shape("playBody",
          draw(rrect(-116, -38, 232, 88, 44), {"color": "#5a1a4a", "alpha": 0.3}),
          draw(rrect(-120, -46, 240, 88, 44), linear(0, -46, 0, 42, (0, "#ffa0d2"), (0.55, "#f0579f"),
                                                     (1, "#d23c86")), "#9a2466", 3.5),
          draw(rrect(-113, -39, 226, 74, 37), None, {"color": "#ffffff", "alpha": 0.7}, 2),
          draw(P("M", -96, -18, "Q", -90, -36, -60, -36, "L", 60, -36, "Q", 90, -36, 96, -18, "Q", 0, -8, -96, -18,
                 "Z"), {"color": "#ffffff", "alpha": 0.35}),
          draw(circle(-66, -2, 26), "#ffffff", "#9a2466", 2.5),
          draw(P("M", -74, -15, "L", -52, -2, "L", -74, 11, "Z"), "#f0579f", "#9a2466", 2, join="round"))
lib.symbol("PlayButton", [still("body", shape("playBody")), still("label", *outlined(
    "Play", 42, 160, -40, -2 - 42 * 0.58, outline="#8a1f5c", r=2.5))])


# --- the story timeline ---------------------------------------------------------------------------------

def pop(sym, f, x, y, name=None, settle=14, over=1.1, start=0.3):
    """Keys that pop a clip in from small and transparent, overshoot a little and settle."""
    a = max(1, settle * 2 // 3)
    return [key(f, [clip(sym, name, x=x, y=y, scaleX=start, scaleY=start, alpha=0)], "easeOut"),
            key(f + a, [clip(sym, name, x=x, y=y, scaleX=over, scaleY=over)], "easeInOut"),
            key(f + settle, [clip(sym, name, x=x, y=y)])]


def fade_out(sym, f, x, y, frames=8):
    return [key(f, [clip(sym, x=x, y=y)], "easeIn"),
            key(f + frames, [clip(sym, x=x, y=y, scaleX=0.92, scaleY=0.92, alpha=0)]),
            key(f + frames + 1, [])]


CAP_Y = 68
story = [
    layer("bgGala", key(1, [clip("StoryBgGala")]), key(100, [])),
    layer("bgStorm", key(80, [clip("StoryBgStorm", alpha=0)], "linear"), key(98, [clip("StoryBgStorm")]),
          key(264, [])),
    layer("bgMagic", key(244, [clip("StoryBgMagic", alpha=0)], "linear"), key(262, [clip("StoryBgMagic")])),
    layer("clouds",
          key(80, [clip("StoryCloud", x=80, y=90, scaleX=0.9, scaleY=0.8, alpha=0),
                   clip("StoryCloud", x=716, y=100, scaleX=-1.0, scaleY=0.9, alpha=0),
                   clip("StoryCloud", x=400, y=70, scaleX=1.0, scaleY=0.8, alpha=0)], "easeOut"),
          key(100, [clip("StoryCloud", x=100, y=90, scaleX=1.3, scaleY=1.1),
                    clip("StoryCloud", x=696, y=100, scaleX=-1.4, scaleY=1.2),
                    clip("StoryCloud", x=390, y=80, scaleX=1.5, scaleY=1.0)], "easeInOut"),
          key(176, [clip("StoryCloud", x=120, y=92, scaleX=1.3, scaleY=1.1),
                    clip("StoryCloud", x=680, y=100, scaleX=-1.4, scaleY=1.2),
                    clip("StoryCloud", x=405, y=78, scaleX=1.5, scaleY=1.0)], "easeIn"),
          key(250, [clip("StoryCloud", x=90, y=90, scaleX=1.0, scaleY=0.9, alpha=0),
                    clip("StoryCloud", x=710, y=100, scaleX=-1.1, scaleY=1.0, alpha=0),
                    clip("StoryCloud", x=405, y=74, scaleX=1.2, scaleY=0.9, alpha=0)]),
          key(251, [])),
    layer("invite",
          key(6, [clip("StoryInvite", x=400, y=250, rotation=-20, scaleX=0.2, scaleY=0.2, alpha=0)], "easeOut"),
          key(20, [clip("StoryInvite", x=400, y=246, rotation=4, scaleX=1.1, scaleY=1.1)], "easeInOut"),
          key(28, [clip("StoryInvite", x=400, y=246, rotation=-2)], "easeInOut"),
          key(44, [clip("StoryInvite", x=400, y=254, rotation=3)], "easeInOut"),
          key(60, [clip("StoryInvite", x=400, y=244, rotation=-3)], "easeInOut"),
          key(78, [clip("StoryInvite", x=400, y=250, rotation=1)], "easeIn"),
          key(102, [clip("StoryInvite", x=700, y=150, rotation=240, scaleX=0.3, scaleY=0.3, alpha=0)]),
          key(103, [])),
    layer("girls", key(1, [clip(G_HAPPY)]), key(97, [clip(G_SHOCK)]), key(179, [clip(G_RUINED)]),
          key(254, [clip(G_HOPE)])),
    layer("umbrella",
          key(112, [clip("StoryUmbrella", x=100, y=430, rotation=-30, alpha=0)], "linear"),
          key(118, [clip("StoryUmbrella", x=160, y=402, rotation=10)], "linear"),
          key(140, [clip("StoryUmbrella", x=380, y=300, rotation=160, scaleX=0.9, scaleY=0.9)], "linear"),
          key(160, [clip("StoryUmbrella", x=640, y=190, rotation=330, scaleX=0.75, scaleY=0.75)], "linear"),
          key(168, [clip("StoryUmbrella", x=700, y=170, rotation=380, scaleX=0.7, scaleY=0.7, alpha=0)]),
          key(169, [])),
    layer("rain", key(86, [clip("StoryRain", alpha=0)], "linear"), key(100, [clip("StoryRain")]),
          key(200, [clip("StoryRain")], "linear"), key(246, [clip("StoryRain", alpha=0)]), key(247, [])),
    layer("tools", *pop("StoryTools", 270, 640, 250, settle=14)[:2],
          key(280, [clip("StoryTools", x=640, y=250)], "easeInOut"),
          key(294, [clip("StoryTools", x=696, y=318, scaleX=0.95, scaleY=0.95)])),
    layer("clock", *pop("StoryClock", 258, 400, 250, settle=14)[:2],
          key(272, [clip("StoryClock", x=400, y=250)], "easeInOut"),
          key(292, [clip("StoryClock", x=104, y=300, scaleX=0.75, scaleY=0.75)])),
    layer("sparkles", key(250, [clip("StorySparkles", alpha=0)], "linear"), key(262, [clip("StorySparkles")])),
    layer("flash",
          key(96, [shape("flash", alpha=0.85), shape("bolt", x=560, y=60, scaleX=1.3, scaleY=1.3)], "easeOut"),
          key(106, [shape("flash", alpha=0), shape("bolt", x=560, y=60, scaleX=1.3, scaleY=1.3, alpha=0)]),
          key(107, []),
          key(130, [shape("flash", alpha=0.5), shape("bolt", x=190, y=50, scaleX=0.9, scaleY=0.9)], "easeOut"),
          key(138, [shape("flash", alpha=0), shape("bolt", x=190, y=50, scaleX=0.9, scaleY=0.9, alpha=0)]),
          key(139, []),
          key(150, [shape("flash", alpha=0.4), shape("bolt", x=660, y=70)], "easeOut"),
          key(156, [shape("flash", alpha=0), shape("bolt", x=660, y=70, alpha=0)]),
          key(157, []),
          key(172, [shape("flash", alpha=0), shape("bolt", x=400, y=40, scaleX=1.5, scaleY=1.5, alpha=0)],
              "easeIn"),
          key(177, [shape("flash", alpha=1), shape("bolt", x=400, y=40, scaleX=1.5, scaleY=1.5)]),
          key(181, [shape("flash", alpha=1), shape("bolt", x=400, y=40, scaleX=1.5, scaleY=1.5)], "easeOut"),
          key(192, [shape("flash", alpha=0), shape("bolt", x=400, y=40, scaleX=1.5, scaleY=1.5, alpha=0)]),
          key(193, []),
          key(248, [shape("glowBurst", alpha=0)], "easeOut"),
          key(256, [shape("glowBurst", alpha=1)], "easeIn"),
          key(270, [shape("glowBurst", alpha=0)]),
          key(271, [])),
    layer("captions",
          key(1, [clip("StoryCaption1", x=400, y=CAP_Y)], "easeIn"),
          *fade_out("StoryCaption1", 80, 400, CAP_Y, frames=10),
          *pop("StoryCaption2", 104, 400, CAP_Y, over=1.05),
          *fade_out("StoryCaption2", 166, 400, CAP_Y),
          *pop("StoryCaption3", 190, 400, CAP_Y, over=1.05),
          *fade_out("StoryCaption3", 240, 400, CAP_Y),
          *pop("StoryCaption4", 262, 400, CAP_Y, over=1.05)),
    layer("begin", *pop("StoryCaptionBegin", 284, 400, 188, settle=14, over=1.15)),
    layer("play", *pop("PlayButton", 286, 400, 302, name="play1", settle=14, over=1.12, start=0.2)),
]
lib.symbol("StoryLine3", story, cls="StoryLine3", frames=397)

lib.write("story.json", "Generated by tools/art/story.py; do not edit by hand.")
