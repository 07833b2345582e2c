"""The story's backgrounds: the palace by day and in the storm, the magic stage, rain and lightning."""
import math
import random
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (circle, clip, draw, ellipse, heart, linear,  # noqa: E402
                    polygon, radial, rect, rrect, shape, star, still, text)
from story_common import H, P, W, loop_layer, mix  # noqa: E402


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
CLOUD = " ".join(circle(x, y, r) for x, y, r in ((0, 0, 46), (50, -20, 56), (110, -4, 48), (150, 14, 36),
                                                (-40, 18, 32), (60, 22, 40)))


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

rnd_b = random.Random(5)
BUBBLES = " ".join(heart(rnd_b.uniform(30, 770), rnd_b.uniform(120, 440), rnd_b.uniform(6, 13)) for _ in range(16))
STAGE_Y = 590 - 92 * math.sqrt(1 - (400 / 470) ** 2)
RIM_Y = 590 - 92 * math.sqrt(1 - (398 / 470) ** 2)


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

rnd_r = random.Random(21)
TILE = [(rnd_r.uniform(0, 960), rnd_r.uniform(0, 150), rnd_r.uniform(18, 30)) for _ in range(64)]
RAIN_STEPS = 6
# the storm clouds' sizes as they drift over the palace (the second one mirrored)
CLOUD_SIZES = [(1.3, 1.1), (-1.4, 1.2), (1.5, 1.0)]
BOLT = polygon([(0, 0), (-34, 96), (-8, 96), (-40, 200), (30, 74), (4, 74), (34, 0)])


def build(lib):
    """Adds this part's shapes and symbols to library lib."""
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
    lib.shape("bgStorm",
              draw(rect(0, 0, 800, 600), linear(0, 0, 0, 430, (0, "#1d1b3a"), (0.6, "#3b3768"), (1, "#5a5786"))),
              *palace(STORM), *ground(STORM),
              draw(" ".join(ellipse(x, y, rx, 9) for x, y, rx in ((120, 520, 60), (650, 500, 70), (420, 585, 90),
                                                                  (300, 470, 40))), {"color": "#8a88c0",
                                                                                     "alpha": 0.45}),
              draw(P("M", 0, 0, "H", 800, "V", 60, "Q", 700, 110, 600, 70, "Q", 500, 120, 400, 80, "Q", 300, 125,
                     200, 76, "Q", 100, 115, 0, 70, "Z"), "#2a2748"))
    # a picture, so its fade over the palace by day places it rather than drawing a layer of it
    lib.symbol("StoryBgStorm", [still("art", shape("bgStorm"),
                                      text("GALA", {"font": "sans-serif", "size": 18, "bold": True, "width": 140,
                                                    "height": 26, "align": "center", "color": "#a89ab8"}, x=330,
                                           y=273))], cls="PictureClip")
    lib.shape("cloudDark", draw(CLOUD, "#353156"), draw(P("M", -30, -10, "Q", 40, -50, 120, -20), None,
                                                         {"color": "#6a66a0", "alpha": 0.6}, 5, cap="round"))
    for k, (sx, sy) in enumerate(CLOUD_SIZES):
        lib.symbol(f"StoryCloud{k + 1}", [still("art", shape("cloudDark", scaleX=sx, scaleY=sy))], cls="PictureClip")
    # magic: a bright glow with shimmering rays and a round stage for the girls
    lib.shape("raysA", draw(rays(400, 250, 0, 30, 6), {"color": "#ffffff", "alpha": 0.3}))
    lib.shape("raysB", draw(rays(400, 250, 15, 30, 4), {"color": "#ffffff", "alpha": 0.3}))
    lib.symbol("StoryRays", [
        loop_layer("a", 90, 0, [(0, {}, "easeInOut"), (45, {"alpha": 0.2}, "easeInOut")],
                   lambda v: shape("raysA", **v)),
        loop_layer("b", 90, 0, [(0, {"alpha": 0.15}, "easeInOut"), (45, {}, "easeInOut")],
                   lambda v: shape("raysB", **v))], frames=90)
    lib.shape("bgMagic",
              draw(rect(0, 0, 800, 600), radial(400, 250, 560, (0, "#fff5fb"), (0.4, "#ffc6e6"), (1, "#b995f0"))))
    lib.shape("magicFront",
              draw(BUBBLES, {"color": "#ffffff", "alpha": 0.45}),
              draw(P("M", 0, STAGE_Y, "A", 470, 92, 0, 0, 1, 800, STAGE_Y, "L", 800, 600, "L", 0, 600, "Z"),
                   linear(0, 498, 0, 600, (0, "#ffa6d6"), (1, "#e08ac6"))),
              draw(P("M", 2, RIM_Y, "A", 470, 92, 0, 0, 1, 798, RIM_Y), None, "#ffffff", 3, cap="butt"))
    lib.symbol("StoryBgMagic", [still("base", shape("bgMagic")), still("rays", clip("StoryRays")),
                                still("front", shape("magicFront"))])
    # rain: slanted streaks on a tile that repeats every (-40, 150); each of the RAIN_STEPS shapes shows the
    # streaks one step further down, cut to the stage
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
    lib.shape("flash", draw(rect(0, 0, 800, 600), "#ffffff"))
    lib.shape("bolt", draw(BOLT, None, {"color": "#fff7a0", "alpha": 0.35}, 16, join="round"),
              draw(BOLT, "#fffbd0", "#ffd23f", 3, join="round"))
    lib.shape("glowBurst", draw(rect(0, 0, 800, 600), radial(400, 300, 520, (0, "#ffffff", 0.95), (0.5, "#ffd6ee", 0.6),
                                                             (1, "#ffd6ee", 0))))
    # a picture, so its fade only places it: a gradient drawn at every opacity of the fade is a new one each
    lib.symbol("StoryGlowBurst", [still("art", shape("glowBurst"))], cls="PictureClip")
    # the umbrella the wind takes
    lib.shape("umbrella",
              draw(P("M", 0, -4, "L", 0, 62, "Q", 0, 72, -9, 70), None, "#7a5a8c", 4, cap="round"),
              draw(P("M", -56, 0, "C", -54, -40, 54, -40, 56, 0, "Q", 46, -10, 37, 0, "Q", 28, -10, 19, 0, "Q", 9,
                     -10, 0, 0, "Q", -9, -10, -19, 0, "Q", -28, -10, -37, 0, "Q", -46, -10, -56, 0, "Z"),
                   linear(0, -36, 0, 0, (0, "#ffb3da"), (1, "#ff6fae")), "#c23d80", 2.5),
              draw(P("M", 0, -30, "Q", -8, -16, -19, 0, "M", 0, -30, "Q", 8, -16, 19, 0), None, "#c23d80", 1.5))
    lib.symbol("StoryUmbrella", [still("art", shape("umbrella"))], cls="PictureClip")
