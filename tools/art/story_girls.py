"""The five girls of the story: bodies, faces, hair, dresses, their looks and the rows they stand in.

Girl coordinates: origin between the feet, y up is negative; head centre (0, -112), about 175 px tall.
"""
import math
import random
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (circle, clip, draw, ellipse, heart,  # noqa: E402
                    key, layer, rrect, shape, star, still)
from story_common import EASE, P, both, cycle_keys, mirror_x, mix  # noqa: E402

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


def skin_shapes(lib):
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

EYE = "#3d2346"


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


def girl_shapes(lib, i, g):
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

LOOKS = {  # look -> (face, arms, ruined)
    "Happy": ("faceHappy", "armsDown", False),
    "Cheer": ("faceHappy", "armsUp", False),
    "Shock": ("faceShock", "armsUp", False),
    "Ruined": ("faceSad", "armsDown", True),
    "Hope": ("faceHope", "armsDown", True),
}


def girl_elements(i, look):
    """The shapes of girl i in a look, back to front, all placed at her feet."""
    face, arms, ruined = LOOKS[look]
    t = GIRLS[i]["skin"]
    els = [f"hairBack{i}"]
    if ruined:
        els.append(f"frizz{i}")
    els += [f"body{t}", f"dressRuined{i}" if ruined else f"dress{i}", f"{arms}{t}",
            f"sleevesRuined{i}" if ruined else f"sleeves{i}", f"head{t}", face]
    if ruined:
        els.append("faceMess")
    els.append(f"hairFront{i}")
    if ruined:
        els.append(f"mess{i}")
    return els


def girl_symbol(lib, i, look, rotation=0, name=None):
    """Girl i in a look, turned by `rotation` degrees about her feet."""
    name = name or f"StoryGirl{i + 1}{look}"
    placed = {"rotation": rotation} if rotation else {}
    # drawn once as a picture, which the hop, the sway and the shiver then only place
    lib.symbol(name, [still("art", *(shape(e, **placed) for e in girl_elements(i, look)))], cls="PictureClip")
    return name


GIRL_X = [112, 256, 400, 544, 688]
GIRL_Y = 578
# How long each row plays before it loops: its scene, and for the hopeful row that waits on the play button
# six hops. The girls' moves are spelled out over the whole row, so each girl stays one object, drawn once
# as a picture; a looping symbol around her would build her again, picture and all, at every wrap.
HAPPY_FRAMES, SHOCK_FRAMES, RUINED_FRAMES, HOPE_FRAMES = 96, 82, 75, 240


def at_feet(i, v):
    """Placement values relative to girl i's feet, as placement values in her row."""
    return dict(v, x=GIRL_X[i] + v.get("x", 0), y=GIRL_Y + v.get("y", 0))


def hop_layer(i, inner, period, phase, height, length):
    """Girl i hopping once per `period` frames, `phase` frames into the loop."""
    poses = [(0, {"scaleX": 1.05, "scaleY": 0.95}, "easeOut"),
             (7, {"y": -height, "scaleX": 0.97, "scaleY": 1.03}, "easeIn"),
             (14, {"scaleX": 1.06, "scaleY": 0.93}, "easeOut"),
             (18, {}, "linear"),
             (period - 4, {}, "easeIn")]
    return [layer(f"girl{i + 1}", *cycle_keys(period, phase, poses, lambda v: clip(inner, **at_feet(i, v)),
                                              length))]


def shiver_layer(i, inner, length):
    """Girl i shivering from side to side by whole pixels, so her picture is placed without resampling."""
    d = -2 if i % 2 == 1 else 2
    steps = [-d, 0, d, d // 2]
    return [layer(f"girl{i + 1}", *(key(f, [clip(inner, **at_feet(i, {"x": steps[(f - 1) % 4]}))])
                                    for f in range(1, length + 1)))]


SWAY_DEGREES = 3
SWAY_POSES = 7


def sway_layers(lib, i, look, period, length):
    """Girl i swaying about her feet once per `period` frames.

    The sway steps through poses turned as they are drawn, each a picture of its own that stays in the row
    and shows when its turn comes: a picture turned as it is placed costs many times one placed straight."""
    a = -SWAY_DEGREES if i % 2 == 1 else SWAY_DEGREES
    angles = [-SWAY_DEGREES + 2 * SWAY_DEGREES * k / (SWAY_POSES - 1) for k in range(SWAY_POSES)]
    half = period // 2
    shown = []
    for f in range(1, length + 1):
        c = (f - 1) % period
        t = EASE["easeInOut"](c / half if c < half else (c - half) / (period - half))
        angle = a - 2 * a * t if c < half else -a + 2 * a * t
        shown.append(min(range(SWAY_POSES), key=lambda k: abs(angles[k] - angle)))
    layers = []
    for k, angle in enumerate(angles):
        if k not in shown:
            continue
        pose = girl_symbol(lib, i, look) if angle == 0 else girl_symbol(lib, i, look, angle,
                                                                         f"StoryGirl{i + 1}{look}Lean{k}")
        ks = [key(f, [clip(pose, **at_feet(i, {"visible": shown[f - 1] == k}))])
              for f in range(1, length + 1) if f == 1 or (shown[f - 1] == k) != (shown[f - 2] == k)]
        layers.append(layer(f"girl{i + 1}lean{k}", *ks))
    return layers


def group(lib, name, layers, frames):
    """The five girls standing in a row at the bottom of the stage, over soft shadows under their feet."""
    lib.symbol(name, [still("shadows", shape("groundShadows")), *layers], frames=frames)
    return name


def build(lib):
    """Adds this part's shapes and symbols to library lib."""
    skin_shapes(lib)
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
    for i, g in enumerate(GIRLS):
        girl_shapes(lib, i, g)
    lib.shape("groundShadows", draw(" ".join(ellipse(x, GIRL_Y - 4, 40, 8) for x in GIRL_X),
                                    {"color": "#2a1f40", "alpha": 0.22}))
    happy, shock, ruined, hope = [], [], [], []
    for i in range(5):
        look = "Cheer" if i % 2 == 0 else "Happy"
        happy += hop_layer(i, girl_symbol(lib, i, look), 30, (30 - i * 6) % 30, 16, HAPPY_FRAMES)
        shock += shiver_layer(i, girl_symbol(lib, i, "Shock"), SHOCK_FRAMES)
        ruined += sway_layers(lib, i, "Ruined", 48 + 4 * i, RUINED_FRAMES)
        hope += hop_layer(i, girl_symbol(lib, i, "Hope"), 40, (40 - (4 - i) * 5) % 40, 10, HOPE_FRAMES)
    happy_row = group(lib, "StoryGirlsHappy", happy, HAPPY_FRAMES)
    shock_row = group(lib, "StoryGirlsShock", shock, SHOCK_FRAMES)
    ruined_row = group(lib, "StoryGirlsRuined", ruined, RUINED_FRAMES)
    hope_row = group(lib, "StoryGirlsHope", hope, HOPE_FRAMES)
    return happy_row, shock_row, ruined_row, hope_row
