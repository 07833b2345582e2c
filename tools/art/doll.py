"""The dress-up doll: body, face, dresses, hairstyles and accessories (assets/clips/doll.json).

Doll coordinates: origin at the top centre of the doll, y down; head centre near (0, 105), feet near
y 545, everything inside x -150..150, y 0..560. Every part symbol is drawn in these coordinates, so the
doll places them all at (0, 0).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (Library, alpha, both, chain, circle, clip, dark, dots, draw, ellipse, flip,  # noqa: E402
                    heart, key, layer, light, line, linear, num, pair, radial, segments, shape, spline, star,
                    still, sym)
from face import SKIN, SKIN_LINE, SKIN_SHADE, build_face  # noqa: E402

LIB = Library()

WHITE = "#ffffff"
SHINE = alpha(WHITE, 0.35)

# --- the body ----------------------------------------------------------------------------------------------

ARM_OUTER = [(33, 193), (41, 198), (45.5, 214), (47.5, 240), (49.5, 262), (53.5, 290), (57, 315)]
ARM_HAND = [(62.5, 324), (64.5, 336), (61, 346), (55, 345), (52, 333)]
ARM_INNER = [(50.3, 318), (46, 292), (41.6, 265), (37.6, 240), (33.5, 216)]
ARM = ARM_OUTER + ARM_HAND + ARM_INNER
LEG = [(3, 318), (30, 298), (31.5, 330), (27.5, 382), (21.5, 430), (22.5, 470), (16, 518), (14.5, 530),
       (6, 531), (5, 518), (5.5, 470), (6.5, 430), (4.5, 382), (2, 334)]
TORSO = [(0, 150), (8.5, 152, 0), (8.5, 176), (14, 186), (27, 191), (37, 198), (36, 212), (31.5, 228),
         (26.5, 246), (22, 262), (25, 280), (31, 298), (32, 312), (21, 324), (7, 330), (0, 331)]
# half-widths of the torso at some heights, for fitting clothes
_TORSO_W = [(186, 14), (191, 27), (198, 37), (212, 36), (228, 31.5), (246, 26.5), (262, 22), (280, 25),
            (298, 31), (312, 32), (322, 24)]


def tw(y, extra=1.0):
    """Half-width of the torso at height y plus `extra`."""
    w = _TORSO_W
    if y <= w[0][0]:
        return w[0][1] + extra
    for (y0, x0), (y1, x1) in zip(w, w[1:]):
        if y0 <= y <= y1:
            return x0 + (x1 - x0) * (y - y0) / (y1 - y0) + extra
    return w[-1][1] + extra


def arm_part(y_from, side=1):
    """The lower arm from height y_from down, filled without its cut edge and outlined on its sides:
    drawn over a skirt that would hide the arm."""
    segs = segments(ARM)
    keep = [s for s in segs if s[0][1] >= y_from - 0.01 and s[3][1] >= y_from - 0.01]
    if side < 0:
        keep = [tuple((-p[0], p[1]) for p in s) for s in keep]
    d = chain(keep)
    return [draw(d + " Z", SKIN), draw(d, None, SKIN_LINE, 1.8)]


def arm_overlay():
    return arm_part(238, 1) + arm_part(238, -1)


def sleeve(y_top, y_end, grow=2.0, flare=0.0):
    """A sleeve around the right arm from y_top (at the shoulder) to y_end, `grow` wider than the arm
    and `flare` more at its end. Returns the closed outline's points."""
    def along(pts, y):
        for a, b in zip(pts, pts[1:]):
            lo, hi = sorted((a[1], b[1]))
            if lo <= y <= hi:
                t = (y - a[1]) / (b[1] - a[1]) if b[1] != a[1] else 0
                return a[0] + (b[0] - a[0]) * t
        return pts[-1][0]
    outer = [p for p in ARM_OUTER if y_top < p[1] < y_end]
    inner_up = sorted([p for p in ARM_INNER if y_top + 18 < p[1] < y_end], key=lambda p: -p[1])
    ox, ix = along(ARM_OUTER, y_end), along(ARM_INNER[::-1], y_end)
    span = max(1.0, y_end - y_top)
    pts = [(30, y_top - 4)]
    pts += [(x + grow + flare * (y - y_top) / span, y) for x, y in outer]
    pts += [(ox + grow + flare, y_end, 0.3), (ix - grow - flare * 0.6, y_end + 2, 0.3)]
    pts += [(x - grow - flare * 0.6 * (y - y_top) / span, y) for x, y in inner_up]
    pts += [(tw(y_top + 22, -3), y_top + 22)]
    return pts


BODY = LIB.shape(
    "body",
    draw(both(ARM), SKIN, SKIN_LINE, 1.8),
    draw(both(LEG), linear(0, 300, 0, 530, (0, SKIN), (1, SKIN_SHADE)), SKIN_LINE, 1.8),
    draw(pair([(9, 444), (13, 440), (18, 444)]), None, alpha(SKIN_LINE, 0.6), 1.2),
    draw(sym(TORSO), linear(-36, 0, 36, 0, (0, SKIN_SHADE), (0.5, SKIN), (1, SKIN_SHADE)), SKIN_LINE, 1.8),
    draw(ellipse(0, 168, 10, 5), alpha("#c98870", 0.3)),
    draw(pair([(5, 192), (14, 195), (22, 194)]), None, alpha(SKIN_LINE, 0.55), 1.2),
    # leotard underneath everything
    draw(sym([(0, 214), (12, 209, 0), (tw(205, 0), 205, 0), (tw(214, -0.5), 214), (tw(240, -0.5), 240),
              (tw(262, -0.5), 262), (tw(290, -0.5), 290), (tw(310, -0.5), 310), (20, 323), (6, 329), (0, 330)]),
         linear(0, 205, 0, 330, (0, "#f6eefe"), (1, "#e3d5fb")), "#b9a3e0", 1.5),
    draw(pair([(14, 209), (21, 190)]), None, "#b9a3e0", 2.2),
    # ballet flats
    draw(both([(4, 521), (15.5, 520), (18, 533), (14.5, 547), (8, 549), (3.5, 538)]),
         linear(0, 520, 0, 549, (0, "#ffb3d1"), (1, "#f07fae")), "#c9558a", 1.6),
    draw(both([(6, 524), (10, 522.5), (14, 524), (10, 527)]), "#fff0f6"),
)

# --- hair --------------------------------------------------------------------------------------------------


class Hair:
    def __init__(self, base, line_=None):
        self.base = base
        self.hi = light(base, 0.35)
        self.lo = dark(base, 0.22)
        self.line = line_ or dark(base, 0.5)

    def fill(self, y0, y1):
        return linear(0, y0, 0, y1, (0, self.hi), (0.45, self.base), (1, self.lo))

    def shape(self, d, y0, y1, evenodd=False):
        return draw(d, self.fill(y0, y1), self.line, 2, evenodd=evenodd)

    def solid(self, d, which="base"):
        return draw(d, getattr(self, which), self.line, 2)

    def strands(self, *lines):
        return draw(" ".join(line(p) for p in lines), None, alpha(self.line, 0.55), 1.3)

    def shine(self, d):
        return draw(d, SHINE)


def crown_shine(y=52, w=30):
    return spline([(-w, y + 6), (-w * 0.4, y - 2), (w * 0.4, y - 2), (w, y + 6), (w * 0.4, y + 3),
                   (-w * 0.4, y + 3)])


def hair_default():
    h = Hair("#a8683e")
    back = [h.shape(sym([(0, 38), (32, 42), (52, 64), (58, 104), (59, 160), (61, 215), (63, 262), (54, 276, 0.4),
                         (40, 268), (24, 271), (0, 268)]), 40, 276)]
    front = [
        h.shape(sym([(0, 37), (30, 40), (49, 58), (57, 96), (56, 145), (55, 196), (50, 218, 0.2), (46, 196),
                     (43.5, 150), (42.5, 115), (37, 86), (22, 68), (7, 60), (0, 57, 0)]), 38, 218),
        h.strands([(6, 50), (24, 58), (36, 76)], [(-6, 50), (-24, 58), (-36, 76)], [(50, 110), (50, 190)],
                  [(-50, 110), (-50, 190)]),
        h.shine(crown_shine()),
    ]
    return back, front


def hair_waves():
    h = Hair("#f2c14e", "#b07a1c")
    wave = [(0, 36), (36, 40), (56, 62), (62, 100), (58, 130), (66, 160), (60, 195), (70, 230), (64, 265),
            (72, 300), (62, 330, 0.5), (46, 318), (26, 306), (0, 300)]
    back = [h.shape(sym(wave), 36, 330),
            h.strands([(54, 140), (60, 200), (58, 260), (64, 310)], [(-54, 140), (-60, 200), (-58, 260), (-64, 310)])]
    front = [
        h.shape(spline([(-8, 38), (20, 38), (44, 52), (56, 80), (60, 112), (52, 140), (60, 170), (54, 200),
                        (62, 232, 0.2), (48, 214), (44, 180), (48, 150), (42, 120), (40, 95), (30, 80), (14, 72),
                        (-6, 66), (-24, 76), (-36, 92), (-42, 122), (-48, 160), (-44, 196), (-52, 228, 0.2),
                        (-58, 200), (-54, 160), (-60, 120), (-56, 84), (-44, 54)]), 38, 232),
        h.strands([(-10, 46), (10, 58), (30, 72)], [(-30, 56), (-36, 80), (-48, 120)], [(50, 160), (52, 210)]),
        h.shine(spline([(-30, 56), (-12, 44), (12, 44), (30, 52), (10, 50), (-12, 50)])),
    ]
    return back, front


def hair_bob():
    h = Hair("#2c2a4a", "#12101f")
    back = [h.shape(sym([(0, 36), (34, 40), (54, 60), (60, 100), (61, 140), (60, 168, 0.3), (30, 172),
                         (0, 170)]), 36, 172)]
    front = [
        h.shape(sym([(0, 35), (32, 39), (52, 58), (59, 98), (60, 140), (59, 166, 0.2), (49, 167, 0.2),
                     (46, 130), (43, 95), (38, 84, 0.2), (26, 85), (14, 84.5), (0, 85)]), 35, 168),
        h.strands([(30, 50), (38, 84)], [(14, 46), (16, 84)], [(-14, 46), (-16, 84)], [(-30, 50), (-38, 84)],
                  [(52, 100), (54, 160)], [(-52, 100), (-54, 160)]),
        h.shine(spline([(-40, 62), (-20, 50), (20, 50), (40, 62), (20, 57), (-20, 57)])),
    ]
    return back, front


def hair_ponytail():
    h = Hair("#d8303f", "#7e1426")
    tail = [(34, 46), (62, 40), (84, 60), (92, 110), (86, 170), (94, 230), (80, 290, 0.2), (72, 240),
            (70, 180), (70, 120), (58, 80), (40, 64)]
    back = [h.shape(spline(tail), 40, 290),
            h.strands([(70, 60), (82, 120), (80, 200), (82, 260)]),
            h.shape(sym([(0, 38), (32, 42), (51, 62), (55, 100), (52, 126, 0.3), (30, 120), (0, 118)]), 38, 126)]
    front = [
        h.shape(spline([(-6, 37), (24, 38), (46, 50), (55, 76), (54, 108, 0.2), (48, 94), (42, 78), (24, 68),
                        (8, 70), (-12, 80), (-30, 88), (-40, 96), (-45, 120, 0.2), (-50, 96), (-52, 70),
                        (-40, 48)]), 37, 120),
        draw(spline([(50, 50, 0), (40, 38), (38, 50), (42, 60), (50, 50, 0), (60, 42), (64, 54), (58, 62)]),
             "#ffd2e4", "#d86aa0", 1.6),
        draw(circle(50, 50, 3.5), "#ff9cc8", "#d86aa0", 1.2),
        h.strands([(-30, 48), (-10, 62), (16, 64)], [(20, 44), (38, 60)]),
        h.shine(spline([(-34, 56), (-14, 44), (10, 42), (28, 48), (8, 48), (-14, 50)])),
    ]
    return back, front


def curl_ring(cx, cy, r, n, wob):
    pts = []
    for k in range(n * 2):
        a = math.radians(-90 + k * 180 / n)
        rr = r + (wob if k % 2 == 0 else -wob * 0.3)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return spline(pts)


def scallop(points, bump, closed=True):
    """Points with a bump pushed outward (away from the centroid) between each pair: a curly edge."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    n = len(points)
    for i in range(n if closed else n - 1):
        a, b = points[i], points[(i + 1) % n]
        out.append((a[0], a[1], 0.5))
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = mx - cx, my - cy
        d = math.hypot(dx, dy) or 1
        out.append((mx + dx / d * bump, my + dy / d * bump))
    if not closed:
        out.append(points[-1])
    return out


def ringlet(x, y, r=4.5):
    """Three quarters of a small circle: one curl drawn on the hair."""
    return f"M{num(x - r)} {num(y)} A{num(r)} {num(r)} 0 1 0 {num(x)} {num(y - r)}"


def hair_curls():
    h = Hair("#6b3a22", "#3a1c0e")
    cloud = [(0, 22), (30, 24), (52, 38), (68, 64), (74, 98), (80, 130), (76, 168), (82, 200), (72, 232),
             (52, 246), (34, 232), (16, 230), (-16, 230), (-34, 232), (-52, 246), (-72, 232), (-82, 200),
             (-76, 168), (-80, 130), (-74, 98), (-68, 64), (-52, 38), (-30, 24)]
    curls = " ".join(ringlet(x, y) for x, y in
                     [(62, 80), (70, 120), (66, 160), (70, 200), (54, 228), (-62, 80), (-70, 120), (-66, 160),
                      (-70, 200), (-54, 228)])
    back = [h.shape(spline(scallop(cloud, 6)), 22, 246), draw(curls, None, alpha(h.line, 0.6), 1.5)]
    outer = [(0, 26), (28, 27), (50, 40), (62, 64), (64, 100), (60, 130), (62, 160), (52, 178, 0.3)]
    inner = [(47, 150), (46, 118), (42, 92), (34, 78), (24, 82), (14, 76), (0, 80)]
    edge = scallop(flip(outer[1:])[::-1] + outer, 5, closed=False)
    front = [
        h.shape(spline(edge + inner + flip(inner[:-1])[::-1]), 26, 178),
        draw(" ".join(ringlet(x, y) for x, y in
                      [(12, 40), (34, 42), (50, 60), (56, 94), (54, 134), (-12, 40), (-34, 42), (-50, 60),
                       (-56, 94), (-54, 134), (0, 58), (22, 62), (-22, 62)]), None, alpha(h.line, 0.6), 1.5),
        h.shine(spline([(-34, 44), (-16, 34), (6, 34), (22, 40), (4, 40), (-16, 40)])),
    ]
    return back, front


def hair_buns():
    h = Hair("#b79cf0", "#6f4fb8")
    back = [h.shape(sym([(0, 38), (32, 42), (52, 62), (57, 100), (58, 150), (56, 196, 0.4), (40, 186),
                         (20, 184), (0, 182)]), 38, 196)]
    bun = circle(40, 36, 22) + " " + circle(-40, 36, 22)
    front = [
        h.shape(bun, 14, 58),
        draw(both([(24, 22), (34, 28), (44, 26)], closed=False) + " " + both([(26, 42), (40, 48), (54, 42)],
             closed=False), None, alpha(h.line, 0.55), 1.3),
        draw(both([(26, 52), (40, 59), (54, 52), (40, 55)]), "#ff9cc8", "#d8559a", 1.4),
        h.shape(sym([(0, 38), (28, 40), (48, 56), (56, 92), (55, 140), (52, 178, 0.2), (46, 150), (44, 112),
                     (38, 84), (28, 74, 0.3), (24, 86), (12, 80), (4, 86, 0.3), (0, 76, 0)]), 38, 178),
        h.strands([(10, 50), (26, 62)], [(-10, 50), (-26, 62)]),
        h.shine(crown_shine(50, 26)),
    ]
    return back, front


def hair_pigtails():
    h = Hair("#ff86b9", "#c44482")
    tail = [(44, 110), (66, 118), (82, 150), (86, 200), (80, 250), (88, 290, 0.2), (66, 268), (60, 220),
            (56, 170), (46, 140)]
    back = [h.shape(both(tail), 110, 290),
            h.strands([(66, 150), (72, 210), (76, 270)], [(-66, 150), (-72, 210), (-76, 270)]),
            h.shape(sym([(0, 38), (32, 42), (52, 62), (57, 100), (54, 130, 0.3), (30, 124), (0, 122)]), 38, 130)]
    front = [
        h.shape(sym([(0, 37), (30, 40), (49, 56), (56, 90), (54, 124, 0.2), (46, 104), (40, 86), (28, 80),
                     (18, 84), (8, 78), (0, 84, 0)]), 37, 124),
        draw(both([(50, 118), (66, 106), (72, 120), (60, 126), (74, 136), (66, 146), (52, 128)]),
             "#8fe0c8", "#3f9f86", 1.6),
        draw(circle(54, 124, 5) + " " + circle(-54, 124, 5), "#5fc4a8", "#3f9f86", 1.2),
        h.strands([(14, 48), (24, 70)], [(-14, 48), (-24, 70)]),
        h.shine(crown_shine()),
    ]
    return back, front


def hair_pixie():
    h = Hair("#c4d4f4", "#5d6fa0")
    back = [h.shape(sym([(0, 34), (34, 38), (54, 58), (58, 96), (54, 130, 0.3), (30, 128), (0, 126)]), 34, 130)]
    front = [
        h.shape(spline([(-4, 34), (24, 34), (46, 46), (56, 70), (58, 100), (52, 124, 0.2), (48, 102),
                        (44, 86), (36, 70), (26, 80, 0.3), (20, 64), (6, 78, 0.3), (-2, 62), (-16, 78, 0.3),
                        (-24, 64), (-36, 86, 0.3), (-42, 96), (-48, 112, 0.2), (-54, 96), (-56, 70), (-44, 46),
                        (-26, 36)]), 34, 124),
        h.strands([(-20, 44), (-4, 56)], [(6, 42), (20, 56)], [(30, 44), (44, 60)], [(-40, 56), (-44, 76)]),
        h.shine(spline([(-36, 50), (-16, 40), (8, 40), (26, 46), (4, 46), (-16, 46)])),
    ]
    return back, front


def lobe(x, y, rx, ry, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for k in range(8):
        t = math.radians(k * 45)
        px, py = rx * math.cos(t), ry * math.sin(t)
        pts.append((x + px * ca - py * sa, y + px * sa + py * ca))
    return spline(pts)


def braid(h, pts, size):
    """A plait along a polyline: two columns of lobes, tilted in turn, half a step apart."""
    dense = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dense += [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t) for t in (0, 0.5)]
    dense.append(pts[-1])
    parts = [draw(line(pts), None, h.lo, size * 1.2)]
    for k, (x, y) in enumerate(dense):
        lean = 1 if k % 2 == 0 else -1
        r = size * (1 - 0.3 * k / max(1, len(dense) - 1))
        parts.append(draw(lobe(x + lean * r * 0.32, y, r * 0.75, r * 0.45, -38 * lean), h.fill(y - r, y + r),
                          h.line, 1.4))
    return parts


def hair_braid():
    h = Hair("#b4562a", "#6a2a10")
    back = [h.shape(sym([(0, 38), (32, 42), (52, 62), (57, 100), (56, 140), (50, 160, 0.3), (30, 150),
                         (0, 146)]), 38, 160)]
    route = [(46, 168), (50, 186), (52, 204), (53, 222), (54, 240), (54, 258), (53, 274)]
    front = [
        h.shape(spline([(-6, 37), (22, 37), (44, 48), (55, 70), (58, 104), (56, 140), (54, 166, 0.3),
                        (44, 150), (43, 118), (40, 92), (30, 76), (10, 70), (-14, 80), (-32, 92), (-42, 110),
                        (-46, 140, 0.2), (-52, 112), (-56, 80), (-44, 50)]), 37, 166),
    ] + braid(h, route, 11) + [
        draw(spline([(46, 282), (60, 280), (58, 300, 0.2), (52, 290), (46, 300, 0.2)]), h.base, h.line, 1.6),
        draw(ellipse(52.5, 281, 7, 3.5), "#ffd66b", "#c8941e", 1.2),
        h.strands([(-14, 46), (8, 58), (30, 70)], [(-32, 56), (-44, 80)]),
        h.shine(spline([(-32, 54), (-12, 44), (12, 42), (32, 50), (12, 48), (-12, 50)])),
    ]
    return back, front


def hair_long_aqua():
    h = Hair("#4fd1c5", "#1f8479")
    back = [h.shape(sym([(0, 36), (34, 40), (54, 62), (59, 100), (60, 170), (62, 250), (62, 330), (56, 372, 0),
                         (42, 362), (28, 368), (0, 362)]), 36, 372),
            h.strands([(56, 150), (56, 360)], [(-56, 150), (-56, 360)])]
    front = [
        h.shape(sym([(0, 35), (32, 39), (51, 58), (58, 96), (58, 160), (57, 236), (52, 252, 0), (47, 236),
                     (45, 160), (44, 110), (40, 88, 0.2), (26, 87), (12, 86.5), (0, 87)]), 35, 252),
        h.strands([(24, 50), (26, 86)], [(8, 46), (8, 86)], [(-8, 46), (-8, 86)], [(-24, 50), (-26, 86)],
                  [(52, 110), (52, 240)], [(-52, 110), (-52, 240)]),
        h.shine(spline([(-40, 62), (-20, 50), (20, 50), (40, 62), (20, 57), (-20, 57)])),
    ]
    return back, front


def hair_topbun():
    h = Hair("#f3a27e", "#b45c3e")
    back = [h.shape(sym([(0, 40), (32, 44), (52, 64), (56, 100), (53, 124, 0.3), (30, 120), (0, 118)]), 40, 124)]
    front = [
        h.shape(ellipse(0, 26, 26, 20), 6, 46),
        draw(line([(-18, 18), (0, 12), (18, 18)]) + " " + line([(-22, 30), (0, 24), (22, 30)]), None,
             alpha(h.line, 0.55), 1.3),
        draw(spline([(-22, 40), (0, 34), (22, 40), (0, 46)]), "#ffffff", "#d9a9c9", 1.5),
        draw(dots([(-14, 39.5), (-5, 37.5), (5, 37.5), (14, 39.5)], 2.2), "#ffe9f3"),
        h.shape(sym([(0, 40), (30, 42), (48, 58), (55, 90), (52, 122, 0.2), (46, 104), (40, 80), (24, 62),
                     (8, 56), (0, 56, 0)]), 40, 122),
        h.strands([(6, 46), (26, 56), (42, 74)], [(-6, 46), (-26, 56), (-42, 74)]),
        h.shine(crown_shine(52, 26)),
    ]
    return back, front


def hair_flip():
    h = Hair("#8a3f9c", "#4a1a58")
    flip_ = [(0, 36), (34, 40), (54, 60), (60, 100), (58, 150), (62, 178), (80, 192, 0.4), (70, 200),
             (52, 196), (30, 190), (0, 188)]
    back = [h.shape(sym(flip_), 36, 200)]
    front = [
        h.shape(spline([(10, 36), (36, 42), (52, 58), (58, 96), (56, 140), (60, 170), (78, 186, 0.2), (62, 188),
                        (48, 170), (44, 130), (42, 96), (32, 80), (18, 74), (4, 78), (-14, 88), (-26, 92),
                        (-36, 92), (-44, 110), (-46, 146), (-56, 176), (-76, 188, 0.2), (-62, 190), (-58, 170),
                        (-58, 130), (-58, 90), (-50, 56), (-28, 40)]), 36, 190),
        draw(line([(-48, 50), (0, 40), (48, 52)]), None, "#ffd66b", 5),
        draw(line([(-48, 50), (0, 40), (48, 52)]), None, "#fff1a8", 1.5),
        h.strands([(20, 48), (4, 70), (-20, 88)], [(48, 120), (56, 176)], [(-50, 120), (-60, 180)]),
        h.shine(spline([(-36, 62), (-16, 52), (12, 52), (32, 60), (10, 58), (-14, 58)])),
    ]
    return back, front


HAIRS = [hair_default, hair_waves, hair_bob, hair_ponytail, hair_curls, hair_buns, hair_pigtails, hair_pixie,
         hair_braid, hair_long_aqua, hair_topbun, hair_flip]

# --- dresses -----------------------------------------------------------------------------------------------


class Cloth:
    def __init__(self, top, bottom, line_=None):
        self.top, self.bottom = top, bottom
        self.line = line_ or dark(bottom, 0.4)

    def fill(self, y0, y1):
        return linear(0, y0, 0, y1, (0, self.top), (1, self.bottom))

    def shape(self, d, y0, y1, w=1.8, evenodd=False):
        return draw(d, self.fill(y0, y1), self.line, w, evenodd=evenodd)

    def solid(self, d, color=None, w=1.6):
        return draw(d, color or self.bottom, self.line, w)

    def folds(self, *lines, a=0.35):
        return draw(" ".join(line(p) for p in lines), None, alpha(self.line, a), 1.3)


def bodice(y_top, y_bottom, neck="straight", extra=1.0):
    """The right half of a fitted top from y_top (at the side) down to y_bottom, as sym() points."""
    pts = []
    if neck == "sweetheart":
        pts = [(0, y_top + 8), (10, y_top + 1), (20, y_top + 2, 0.6)]
    elif neck == "v":
        pts = [(0, y_top + 34, 0), (16, y_top + 2, 0)]
    elif neck == "round":
        pts = [(0, y_top + 10), (12, y_top + 6), (tw(y_top, extra) - 4, y_top, 0)]
    else:
        pts = [(0, y_top + 1), (tw(y_top, extra) - 6, y_top, 0.3)]
    for y in range(y_top + 6, y_bottom, 12):
        pts.append((tw(y, extra), y))
    pts.append((tw(y_bottom, extra), y_bottom, 0.3))
    return pts


def dress_slip():
    c = Cloth("#fff6fa", "#fbd4e4", "#d99ab8")
    main = [
        draw(pair([(14.5, 207), (21, 190)]), None, "#d99ab8", 2.2),
        c.shape(sym(bodice(204, 262, "sweetheart") + [(30, 292), (38, 330), (45, 378), (50, 414, 0.2),
                                                       (34, 419), (16, 416), (0, 419)]), 200, 420),
        draw(spline([(-22, 262), (0, 265), (22, 262), (22, 268), (0, 271), (-22, 268)]), "#f7a8c8", "#d77aa2", 1.2),
        draw(heart(0, 267, 5), "#ee6fa3"),
        c.folds([(12, 290), (18, 410)], [(-12, 290), (-18, 410)], [(30, 320), (38, 405)], [(-30, 320), (-38, 405)]),
        draw(line([(-49, 411), (-25, 416), (0, 414), (25, 416), (49, 411)]), None, alpha(WHITE, 0.9), 2.5),
    ]
    return [], main, []


def dress_gown():
    c = Cloth("#ff7fb4", "#b8246c", "#8e1b55")
    main = [
        c.shape(sym(bodice(204, 300, "sweetheart", 0.8) + [(33, 330), (38, 400), (48, 470), (62, 530),
                                                            (66, 546, 0.3), (30, 550), (0, 548)]), 200, 550),
        c.folds([(10, 320), (16, 540)], [(-10, 320), (-16, 540)], [(24, 340), (40, 540)], [(-24, 340), (-40, 540)],
                a=0.3),
        draw(spline([(-24, 274), (0, 270), (24, 274), (24, 283), (0, 279), (-24, 283)]), "#ffd9ec", "#c75a94", 1.2),
        draw(dots([(-16, 276), (-6, 274.5), (6, 274.5), (16, 276)], 1.6), "#ffffff"),
        draw(spline([(-12, 214), (-4, 210), (-8, 226)]), SHINE),
        draw(" ".join(star(x, y, 3.2, 1.2, 4) for x, y in [(18, 360), (-20, 400), (30, 460), (-8, 500),
                                                            (-40, 520), (44, 520)]), alpha(WHITE, 0.85)),
    ]
    back = [c.shape(sym([(0, 300), (34, 300), (56, 420), (82, 540), (86, 552, 0.3), (40, 556), (0, 554)]),
                    300, 556)]
    return back, main, []


def dress_party():
    c = Cloth("#d8b4ff", "#8a5bd6", "#5d3a9e")
    main = [
        c.shape(sym(bodice(204, 262, "sweetheart")
                    + [(34, 290), (50, 330), (64, 376, 0.2), (40, 382), (20, 378), (0, 382)]), 200, 382),
        draw(line([(18, 206), (30, 190), (36, 194)]), None, "#5d3a9e", 2.2),
        draw(spline([(-30, 200), (-22, 192), (-18, 204, 0.3), (-24, 210)]), "#ff8ab8", "#c8558a", 1.3),
        c.folds([(12, 272), (20, 378)], [(-12, 272), (-20, 378)], [(26, 276), (44, 374)], [(-26, 276), (-44, 374)]),
        draw(spline([(-23, 258), (0, 262), (23, 258), (23, 266), (0, 270), (-23, 266)]), "#ffd66b", "#c8941e", 1.2),
        draw(" ".join(star(x, y, 3.4, 1.3, 4) for x, y in [(10, 222), (-14, 236), (20, 300), (-28, 320),
                                                            (40, 350), (-8, 352), (-48, 368), (16, 240)]),
             "#fff4a8"),
    ] + arm_overlay()
    return [], main, []


def dress_sailor():
    navy, red = "#2f3f86", "#e8445f"
    c = Cloth("#ffffff", "#e6ecff", "#7a86b8")
    sk = Cloth("#3d52a8", "#26346e", "#1a2450")
    main = [
        c.shape(sym(bodice(192, 270, "round", 1.6) + [(0, 272)]), 190, 270),
        sk.shape(sym([(0, 262), (tw(262, 1.5), 262, 0), (34, 300), (44, 350), (52, 400, 0.2), (26, 404),
                      (0, 402)]), 262, 404),
        sk.folds([(8, 268), (12, 402)], [(-8, 268), (-12, 402)], [(20, 268), (30, 402)], [(-20, 268), (-30, 402)],
                 [(32, 300), (44, 398)], [(-32, 300), (-44, 398)], a=0.7),
        draw(line([(-50, 394), (0, 397), (50, 394)]), None, WHITE, 2),
    ]
    sleeves = [
        c.shape(both(sleeve(194, 236, 3, 2)), 190, 240),
        draw(both([(43, 233), (55, 233), (54, 238), (42, 238)]), navy),
        draw(sym([(0, 226, 0), (12, 196, 0), (tw(194, 1) + 2, 194, 0), (tw(206, 0), 212, 0), (14, 208)]),
             navy, "#1a2450", 1.5),
        draw(sym([(0, 222, 0), (10, 200, 0), (tw(194) - 1, 198, 0), (tw(205, -2), 209, 0), (12, 205)]), None,
             WHITE, 1.5),
        draw(spline([(0, 226, 0), (-12, 222), (-16, 234), (-4, 232, 0), (-10, 250, 0), (-2, 246), (0, 232, 0),
                     (2, 246), (10, 250, 0), (4, 232, 0), (16, 234), (12, 222)]), red, "#a82a40", 1.4),
        draw(circle(0, 229, 4), red, "#a82a40", 1.4),
    ]
    return [], main, sleeves


def dress_ballgown():
    c = Cloth("#d6ecff", "#7fa8f0", "#4a6fb8")
    gold = "#e8b640"
    skirt = [(0, 262), (tw(262, 1), 262, 0), (44, 300), (76, 360), (104, 430), (124, 500), (132, 540, 0.2),
             (90, 548), (44, 545), (0, 548)]
    main = [
        c.shape(sym(skirt), 262, 548),
        c.folds([(14, 280), (28, 540)], [(-14, 280), (-28, 540)], [(30, 290), (70, 540)], [(-30, 290), (-70, 540)],
                [(44, 310), (108, 536)], [(-44, 310), (-108, 536)], a=0.3),
        draw(pair([(44, 300), (60, 336), (80, 350), (100, 400)]), None, gold, 2.5),
        draw(pair([(0, 548 - 4), (44, 541), (90, 544), (130, 536)]), None, gold, 3),
        draw(" ".join(circle(x, y, 5) for x, y in [(60, 336), (100, 400), (-60, 336), (-100, 400)]),
             "#ff9cc8", "#d8559a", 1.2),
        c.shape(sym(bodice(206, 272, "sweetheart", 1.2) + [(0, 280)]), 200, 280),
        draw(spline([(-10, 216), (-4, 210), (-6, 236)]), SHINE),
        draw(line([(-tw(266), 266), (0, 278), (tw(266), 266)]), None, gold, 2.5),
    ] + arm_overlay()
    sleeves = [
        c.shape(both([(30, 198), (42, 190), (54, 200), (54, 218), (44, 226), (34, 218)]), 188, 226),
        draw(pair([(36, 206), (46, 214)]), None, alpha("#4a6fb8", 0.5), 1.3),
    ]
    back = [Cloth("#a9c6f5", "#5b7fcc").shape(sym([(0, 264), (50, 280), (100, 380), (138, 480), (146, 546, 0.2),
                                                   (80, 552), (0, 552)]), 264, 552)]
    return back, main, sleeves


def dress_jumpsuit():
    c = Cloth("#aef0d8", "#4fc4a0", "#2e8a6e")
    trousers = [(0, 262), (tw(262, 1.5), 262, 0), (tw(290, 2), 290), (36, 340), (42, 420), (48, 530, 0.2),
                (6, 532, 0.2), (4.5, 430), (2.5, 350, 0.3), (0, 342, 0)]
    main = [
        c.shape(sym(trousers), 262, 532),
        c.shape(sym([(0, 238, 0), (12, 200, 0), (tw(198, -4), 198, 0)] + bodice(206, 266, extra=1.2)[2:]
                    + [(0, 266)]), 198, 266),
        c.folds([(22, 350), (28, 520)], [(-22, 350), (-28, 520)], [(12, 360), (16, 520)], [(-12, 360), (-16, 520)]),
        draw(spline([(-tw(262, 2), 259), (0, 262), (tw(262, 2), 259), (tw(262, 2), 269), (0, 272),
                     (-tw(262, 2), 269)]), "#ffd66b", "#c8941e", 1.2),
        draw(spline([(-5, 262, 0), (5, 262, 0), (5, 272, 0), (-5, 272, 0)]), "#fff1a8", "#c8941e", 1.2),
        draw(line([(0, 240), (0, 258)]), None, alpha("#2e8a6e", 0.6), 1.3),
        draw(dots([(0, 246), (0, 254)], 1.6), WHITE),
    ]
    return [], main, []


def tutu_layer(r, y, n, depth, rise):
    """A tulle ring: a domed top and a scalloped hem that dips toward the middle."""
    def hem(x):
        return y + 8 * (1 - (x / r) ** 2)
    d = [f"M{num(-r)} {num(hem(-r))}"]
    for k in range(n):
        x0, x1 = -r + 2 * r * k / n, -r + 2 * r * (k + 1) / n
        xm = (x0 + x1) / 2
        d.append(f"Q{num(xm)} {num(hem(xm) + depth * 2)} {num(x1)} {num(hem(x1))}")
    d.append(f"C{num(r * 0.8)} {num(y - rise)} {num(r * 0.3)} {num(y - rise * 1.4)} 0 {num(y - rise * 1.4)}")
    d.append(f"C{num(-r * 0.3)} {num(y - rise * 1.4)} {num(-r * 0.8)} {num(y - rise)} {num(-r)} {num(hem(-r))} Z")
    return " ".join(d)


def dress_tutu():
    c = Cloth("#ffc2dc", "#f27aad", "#c24a82")
    main = [
        c.shape(sym([(0, 201), (10, 199), (tw(200, 0.5) - 2, 199, 0.4)] + bodice(210, 310, extra=0.8)[2:]
                    + [(21, 324), (7, 330.5), (0, 331.5)]), 198, 332),
        draw(pair([(12, 200), (18, 190)]), None, "#c24a82", 2),
        draw(tutu_layer(92, 310, 10, 6, 16), alpha("#ffd6ea", 0.9), "#e58ab5", 1.4),
        draw(tutu_layer(84, 303, 11, 6, 16), alpha("#ffb8d6", 0.92), "#e07aa8", 1.4),
        draw(tutu_layer(72, 296, 10, 5, 14), alpha("#ffe6f2", 0.92), "#e58ab5", 1.4),
        draw(" ".join(star(x, y, 3, 1.1, 4) for x, y in [(-50, 300), (-20, 298), (14, 304), (44, 298), (66, 306)]),
             WHITE),
        draw(heart(0, 214, 5), "#ffffff"),
    ] + arm_overlay() + [
        draw(pair([(6, 500), (16, 512), (5, 520), (15, 528)]), None, "#f27aad", 1.8),
    ]
    return [], main, []


def dress_kimono():
    c = Cloth("#ff6f6f", "#c8283f", "#8e1a2c")
    flower = "#ffe1ea"
    main = [
        c.shape(sym([(0, 236, 0), (10, 186, 0), (tw(190, 2), 190, 0)] + bodice(204, 300, extra=3)[2:]
                    + [(34, 360), (32, 440), (34, 528, 0.2), (0, 530)]), 186, 530),
        draw(spline([(8, 186, 0), (-tw(214, 2), 262, 0), (-tw(230, 2), 300, 0), (-4, 300, 0), (12, 250)]),
             alpha("#5a0e1e", 0.18)),
        draw(line([(10, 186), (-12, 236), (-tw(262, 2), 262)]), None, WHITE, 3),
        draw(line([(-10, 186), (-2, 226)]), None, WHITE, 3),
        c.folds([(-6, 300), (-10, 528)], [(14, 300), (18, 528)], [(-22, 300), (-26, 528)]),
        draw(" ".join(star(x, y, 5, 2.2, 5) for x, y in [(16, 330), (-18, 360), (8, 420), (-14, 470),
                                                          (20, 500)]), flower),
        draw(dots([(16, 330), (-18, 360), (8, 420), (-14, 470), (20, 500)], 1.6), "#ffd66b"),
        draw(spline([(-tw(254, 4), 250, 0), (tw(254, 4), 250, 0), (tw(282, 4), 284, 0), (-tw(282, 4), 284, 0)]),
             linear(0, 250, 0, 284, (0, "#ffe08a"), (1, "#e8a63a")), "#a86e1a", 1.6),
        draw(line([(-tw(262, 4), 266), (tw(262, 4), 266)]), None, "#c24a6a", 3),
        draw(circle(0, 266, 4.5), "#f27aad", "#a8365e", 1.2),
    ]
    sleeves = [
        c.shape(both([(28, 190), (46, 196), (60, 240), (74, 300, 0.3), (58, 314, 0.3), (44, 300), (40, 262),
                      (32, 232)]), 190, 314),
        draw(pair([(74, 300), (58, 314)]), None, WHITE, 3),
        draw(" ".join(star(x, y, 4, 1.8, 5) for x, y in [(56, 270), (-56, 270), (50, 236), (-50, 236)]),
             flower),
    ]
    return [], main, sleeves


def dress_mermaid():
    c = Cloth("#5ee0d0", "#2a5fb8", "#1a3a7a")
    main = [
        c.shape(sym(bodice(206, 300, "sweetheart", 0.8) + [(32, 340), (25, 400), (21, 440), (34, 480),
                                                            (64, 530), (74, 548, 0.2), (30, 544), (0, 548)]),
                200, 548),
        draw(" ".join(f"M{x - 5} {y} Q{x} {y + 6} {x + 5} {y}" for y in range(222, 430, 14)
                      for x in range(-25 + (y // 14 % 2) * 5, 26, 10) if abs(x) + 4 < tw(min(y, 320), -2)),
             None, alpha("#d8fff8", 0.55), 1.2),
        draw(spline([(20, 446), (40, 500), (62, 540, 0.3), (30, 540)]), alpha("#9ff5ec", 0.35)),
        draw(spline([(-20, 446), (-40, 500), (-62, 540, 0.3), (-30, 540)]), alpha("#9ff5ec", 0.35)),
        draw(line([(-20, 442), (0, 446), (20, 442)]), None, "#e8f8ff", 3),
        draw(dots([(-16, 443), (-8, 445), (0, 446), (8, 445), (16, 443)], 2.2), "#ffffff", "#9fc8e8", 0.8),
    ]
    back = [Cloth("#7ae8dc", "#3a7ed0").shape(
        sym([(0, 440), (24, 442), (56, 500), (96, 546, 0.2), (60, 550), (30, 540, 0.2), (0, 550)]), 440, 552)]
    return back, main, []


def dress_boho():
    c = Cloth("#fff3dc", "#f6cf9a", "#b8824a")
    tier1 = Cloth("#ffb38a", "#f08a5a", "#b0502a")
    tier2 = Cloth("#ffd37a", "#f0a83a", "#a8701a")
    main = [
        c.shape(sym([(0, 214), (16, 206), (tw(204, 4), 202, 0.3)] + bodice(214, 270, extra=2)[1:]
                    + [(0, 272)]), 200, 272),
        draw(line([(-16, 208), (-8, 214), (0, 214), (8, 214), (16, 208)]), None, "#b0502a", 1.4),
        tier1.shape(sym([(0, 266), (tw(266, 2), 264, 0), (40, 330), (52, 392, 0.2), (26, 396), (0, 394)]), 266, 396),
        tier2.shape(sym([(0, 392), (52, 388, 0), (62, 460), (70, 530, 0.2), (34, 536), (0, 534)]), 388, 536),
        draw(" ".join(f"M{x} 392 V404" for x in range(-48, 49, 8)), None, "#b0502a", 1.4),
        draw(" ".join(heart(x, y, 4) for x, y in [(-20, 300), (18, 320), (-32, 360), (30, 372), (0, 350),
                                                   (-40, 440), (0, 470), (40, 450), (-24, 508), (28, 510)]),
             "#fff3dc"),
        draw(line([(-tw(266, 2), 266), (0, 270), (tw(266, 2), 266)]), None, "#8a5a2a", 2.5),
        draw(line([(14, 270), (18, 296)]) + " " + line([(18, 270), (24, 292)]), None, "#8a5a2a", 1.6),
        draw(dots([(18, 297), (24, 293)], 2.4), "#4fc4a0"),
    ] + arm_overlay()
    sleeves = [
        c.shape(both([(26, 202), (40, 198), (50, 224), (58, 262, 0.3), (38, 268, 0.3), (36, 232), (tw(222, 1),
                      222)]), 198, 268),
        draw(pair([(58, 262), (48, 266), (38, 268)]), None, "#b0502a", 1.4),
    ]
    return [], main, sleeves


def dress_sporty():
    tee = Cloth("#fff27a", "#ffc93a", "#b88a10")
    shorts = Cloth("#d0b4ff", "#9a6fe0", "#5d3a9e")
    main = [
        shorts.shape(sym([(0, 282), (tw(282, 1.5), 280, 0), (tw(300, 2), 300), (36, 346, 0.2), (8, 350, 0.2),
                          (2, 340, 0), (0, 338)]), 280, 350),
        draw(pair([(30, 300), (34, 344)]), None, WHITE, 2.5),
        tee.shape(sym(bodice(196, 290, "round", 2.5) + [(0, 292)]), 190, 292),
        draw(spline([(-12, 198), (0, 206), (12, 198), (12, 202), (0, 210), (-12, 202)]), "#ff8ab8"),
        draw(star(0, 236, 13, 5.5), "#ff8ab8", "#d8559a", 1.4),
        # socks and sneakers
        draw(both([(5, 500), (16, 500), (15.5, 522), (4, 522)]), WHITE, "#c8c8d8", 1.2),
        draw(pair([(5, 506), (16, 506)]), None, "#ff8ab8", 2),
        draw(both([(2, 520), (17, 518), (21, 534), (17, 549), (6, 550), (1, 538)]), WHITE, "#9a8ab8", 1.6),
        draw(both([(2, 543), (20, 542), (17, 550), (6, 551)]), "#9a6fe0"),
        draw(pair([(6, 526), (15, 526)]) + " " + pair([(6, 532), (16, 532)]), None, "#ff5a9a", 1.4),
    ]
    sleeves = [
        tee.shape(both(sleeve(196, 230, 4, 3)), 190, 232),
        draw(pair([(37, 228), (53, 227)]), None, "#ff8ab8", 2.5),
    ]
    return [], main, sleeves


def dress_winter():
    c = Cloth("#ff6f8a", "#c8284f", "#86183a")
    fur = "#ffffff"
    furline = "#d8d0e8"
    main = [
        # boots
        draw(both([(3, 440), (24, 440), (22, 500), (18, 532), (20, 548, 0.3), (6, 550), (4, 520)]),
             linear(0, 440, 0, 550, (0, "#fff6ec"), (1, "#e8d6c0")), "#a88a6a", 1.6),
        draw(both([(2, 436), (26, 436), (27, 448, 0.3), (1, 448, 0.3)]), fur, furline, 1.4),
        c.shape(sym([(0, 190), (12, 188), (tw(192, 3), 192, 0.3)] + bodice(204, 264, extra=3)[1:]
                    + [(36, 300), (46, 360), (54, 420, 0.2), (26, 424), (0, 422)]), 188, 424),
        draw(line([(0, 200), (0, 420)]), None, alpha("#86183a", 0.6), 1.4),
        draw(dots([(0, 224), (0, 244), (0, 300), (0, 330)], 2.8), "#ffd66b", "#b88a10", 1),
        draw(spline([(-tw(260, 4), 258, 0), (tw(260, 4), 258, 0), (tw(270, 4), 270, 0), (-tw(270, 4), 270, 0)]),
             "#4a1a2a"),
        draw(spline([(-6, 257, 0), (6, 257, 0), (6, 271, 0), (-6, 271, 0)]), None, "#ffd66b", 2),
        draw(spline([(-56, 416), (-20, 422), (20, 422), (56, 416), (58, 432), (20, 438), (-20, 438),
                     (-58, 432)]), fur, furline, 1.5),
        draw(sym([(0, 214), (14, 196), (28, 186), (36, 194), (24, 206), (10, 222), (0, 232)]), fur, furline, 1.5),
    ]
    sleeves = [
        c.shape(both(sleeve(192, 312, 3, 2)), 190, 314),
        draw(both([(47, 306), (61, 304), (64, 318), (49, 320)]), fur, furline, 1.4),
        draw(pair([(40, 230), (46, 282)]), None, alpha("#86183a", 0.4), 1.3),
    ]
    return [], main, sleeves


DRESSES = [dress_slip, dress_gown, dress_party, dress_sailor, dress_ballgown, dress_jumpsuit, dress_tutu,
           dress_kimono, dress_mermaid, dress_boho, dress_sporty, dress_winter]

# --- accessories -------------------------------------------------------------------------------------------


def gold(y0, y1):
    return linear(0, y0, 0, y1, (0, "#fff1a8"), (0.5, "#f5c842"), (1, "#c8901e"))


def acc_heart_clips():
    return [draw(heart(40, 66, 8) + " " + heart(49, 80, 6), "#ff6fa8", "#c23a76", 1.5),
            draw(circle(37, 62, 2) + " " + circle(47, 77, 1.5), alpha(WHITE, 0.8))]


def acc_tiara():
    top = [(-32, 50), (-24, 40), (-14, 36), (-8, 24), (0, 12, 0), (8, 24), (14, 36), (24, 40), (32, 50)]
    return [draw(spline(top + [(20, 48), (0, 44), (-20, 48)]), gold(12, 50), "#a8701a", 1.6),
            draw(line([(-33, 51), (0, 45), (33, 51)]), None, "#a8701a", 2.5),
            draw(heart(0, 32, 6), "#ff5a9a", "#b02a66", 1.2),
            draw(dots([(-20, 44), (20, 44)], 3), "#7ae0ff", "#2a8ab0", 1),
            draw(dots([(-28, 46), (-12, 42), (12, 42), (28, 46)], 1.6), WHITE)]


def acc_sunhat():
    return [
        draw(ellipse(0, 58, 96, 20), linear(0, 40, 0, 78, (0, "#fff0c0"), (1, "#e8c27a")), "#a8823a", 2),
        draw(spline([(-50, 58), (-46, 26), (-20, 10), (20, 10), (46, 26), (50, 58), (0, 64)]),
             linear(0, 10, 0, 60, (0, "#fff6d8"), (1, "#f0cf8a")), "#a8823a", 2),
        draw(spline([(-50, 50, 0), (50, 50, 0), (51, 60, 0), (0, 66), (-51, 60, 0)]), "#ff8ab8", "#c8558a", 1.5),
        draw(spline([(34, 58), (52, 44), (60, 56), (50, 64), (62, 76), (52, 82), (40, 66)]), "#ff8ab8", "#c8558a",
             1.5),
        draw(" ".join(star(x, y, 5, 2, 5) for x, y in [(-30, 48), (-18, 50)]), "#ffffff", "#e8a0c0", 1),
        draw(line([(-80, 58), (-40, 68), (40, 68), (80, 58)]), None, alpha("#a8823a", 0.4), 1.3),
    ]


def acc_flower_crown():
    parts = [draw(line([(-52, 70), (-40, 52), (-20, 42), (0, 40), (20, 42), (40, 52), (52, 70)]), None,
                  "#5fae6a", 4)]
    leaves = []
    for x, y, a in [(-44, 58, -60), (-8, 40, -20), (30, 46, 30), (50, 66, 70)]:
        r = math.radians(a)
        leaves.append(spline([(x, y, 0), (x + 8 * math.cos(r) - 4 * math.sin(r), y + 8 * math.sin(r) + 4 * math.cos(r)),
                              (x + 14 * math.cos(r), y + 14 * math.sin(r), 0),
                              (x + 8 * math.cos(r) + 4 * math.sin(r), y + 8 * math.sin(r) - 4 * math.cos(r))]))
    parts.append(draw(" ".join(leaves), "#8fd694", "#4a9a56", 1.2))
    cols = ["#ff8ab8", "#ffd66b", "#c9a6ff", "#ffffff", "#ff8ab8", "#9fe0ff", "#ffd66b"]
    pos = [(-50, 68), (-36, 50), (-18, 42), (0, 38), (18, 42), (36, 50), (50, 68)]
    for (x, y), col in zip(pos, cols):
        parts.append(draw(curl_ring(x, y, 8.5, 5, 1.5), col, dark(col, 0.35), 1.3))
    parts.append(draw(dots(pos, 3), "#ffb12e"))
    return parts


def acc_beret():
    return [draw(spline([(-48, 56), (-56, 40), (-34, 22), (0, 16), (36, 22), (58, 36), (50, 56), (0, 52)]),
                 radial(-10, 26, 60, (0, "#e4d0ff"), (1, "#9a72d8")), "#6a4aa8", 2),
            draw(spline([(-46, 54, 0), (0, 48), (46, 54, 0), (44, 62, 0), (0, 58), (-44, 62, 0)]), "#7a52c0",
                 "#4a2a88", 1.5),
            draw(line([(0, 16), (2, 8), (6, 6)]), None, "#6a4aa8", 3),
            draw(heart(30, 40, 6), "#ff8ab8", "#c8558a", 1.2)]


def acc_tophat():
    return [draw(ellipse(24, 48, 30, 7), "#3a2a4a", "#1a1024", 1.6),
            draw(spline([(6, 46, 0), (8, 14, 0), (40, 14, 0), (42, 46, 0), (24, 50)]),
                 linear(8, 0, 42, 0, (0, "#5a4470"), (0.5, "#3a2a4a"), (1, "#241830")), "#1a1024", 1.6),
            draw(spline([(7, 38, 0), (41, 38, 0), (41.5, 45, 0), (24, 48), (6.5, 45, 0)]), "#ff6fa8"),
            draw(spline([(40, 40), (58, 16), (66, 3, 0), (54, 18), (44, 36)]), "#ffc2dc", "#d87aa8", 1.2),
            draw(circle(40, 40, 5), "#ffd66b", "#c8941e", 1.2)]


def acc_polka_bow():
    bow = spline([(0, 42, 0), (-26, 24), (-36, 36), (-30, 56), (0, 48, 0), (30, 56), (36, 36), (26, 24)])
    return [draw(line([(-50, 72), (-40, 50), (-20, 40), (20, 40), (40, 50), (50, 72)]), None, "#e8445f", 5),
            draw(bow, linear(0, 24, 0, 56, (0, "#ff7a8a"), (1, "#d8283f")), "#9a1a2c", 1.8),
            draw(dots([(-24, 34), (-30, 46), (-16, 44), (22, 32), (28, 46), (16, 44)], 2.4), WHITE),
            draw(ellipse(0, 45, 6, 7), "#e8445f", "#9a1a2c", 1.5)]


def necklace_arc(depth, y=180, w=11.5):
    return line([(-w, y), (-w * 0.6, y + depth * 0.8), (0, y + depth), (w * 0.6, y + depth * 0.8), (w, y)])


def acc_pearls():
    pts = []
    for k in range(11):
        t = k / 10
        a = math.pi * t
        pts.append((-14 * math.cos(a), 178 + 16 * math.sin(a)))
    return [draw(dots(pts, 2.7), radial(0, 186, 20, (0, "#ffffff"), (1, "#efe4f0")), "#b8a8c0", 0.8)]


def acc_heart_pendant():
    return [draw(necklace_arc(20), None, "#e0a82e", 1.4),
            draw(heart(0, 204, 6.5), linear(0, 198, 0, 210, (0, "#ffb3d1"), (1, "#ff4f8e")), "#c8941e", 1.6),
            draw(circle(-2, 202, 1.5), alpha(WHITE, 0.8))]


def acc_choker():
    return [draw(line([(-9, 172), (0, 174), (9, 172)]), None, "#2a1a3a", 4.5),
            draw(pair([(2, 174), (6, 180)]), None, "#2a1a3a", 1.3),
            draw(spline([(0, 175, 0), (5, 182), (0, 189, 0), (-5, 182)]), "#ff4f8e", "#8a1a4a", 1.2),
            draw(circle(-1, 180, 1.2), WHITE)]


def acc_star_chain():
    return [draw(necklace_arc(16, 179) + " " + necklace_arc(26, 180, 12), None, "#b8c0d8", 1.2),
            draw(" ".join(star(x, y, 4, 1.7) for x, y in [(-6, 193), (6, 193), (0, 206), (-9, 200), (9, 200)]),
                 "#eef2ff", "#8a94b8", 0.8)]


def acc_bib():
    beads = []
    for row, (r, n, col) in enumerate([(14, 9, "#ff8ab8"), (19, 11, "#c9a6ff"), (24, 13, "#8fe0c8")]):
        pts = [(-r * math.cos(math.pi * k / (n - 1)), 176 + r * 0.95 * math.sin(math.pi * k / (n - 1)))
               for k in range(n)]
        beads.append(draw(dots(pts, 2.6 - row * 0.2), col, dark(col, 0.35), 0.8))
    return beads[::-1] + [draw(spline([(0, 196, 0), (6, 203), (0, 212, 0), (-6, 203)]), "#ffd66b", "#b88a10", 1)]


def acc_sunglasses():
    return [draw(line([(-7, 112), (0, 109), (7, 112)]), None, "#c23a76", 2.5),
            draw(line([(-34, 108), (-47, 106)]) + " " + line([(34, 108), (47, 106)]), None, "#c23a76", 2.5),
            draw(heart(-20.5, 113, 12.5) + " " + heart(20.5, 113, 12.5),
                 linear(0, 100, 0, 125, (0, "#ff4f8e", 0.9), (1, "#8a1a4a", 0.9)),
                 "#c23a76", 2.5),
            draw(ellipse(-25, 106, 3.5, 2) + " " + ellipse(16, 106, 3.5, 2), alpha(WHITE, 0.7))]


HAND = (57, 334)


def acc_handbag():
    x, y = HAND
    return [draw(spline([(x - 8, y + 8), (x - 4, y - 6), (x + 8, y - 6), (x + 12, y + 8)], closed=False), None,
                 "#c8558a", 2.5),
            draw(spline([(x - 14, y + 8, 0), (x + 18, y + 8, 0), (x + 22, y + 34, 0.3), (x - 18, y + 34, 0.3)]),
                 linear(0, y + 8, 0, y + 34, (0, "#ffb3d1"), (1, "#f06aa6")), "#b03a76", 1.8),
            draw(spline([(x - 14, y + 9, 0), (x + 18, y + 9, 0), (x + 2, y + 20, 0.4)]), "#f58abb", "#b03a76", 1.4),
            draw(circle(x + 2, y + 19, 3), "#ffd66b", "#b88a10", 1)]


def acc_parasol():
    x, y = HAND
    top = (x + 22, 166)
    ribs = [(top[0] - 62, 226), (top[0] - 30, 232), (top[0], 234), (top[0] + 30, 232), (top[0] + 62, 226)]
    edge = [(top[0] - 62, 226, 0)]
    for a, b in zip(ribs, ribs[1:]):
        edge.append(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 9))
        edge.append(b + (0,))
    canopy = spline([top + (0,), (top[0] + 48, 180), edge[-1]] + edge[::-1][1:] + [(top[0] - 48, 180)])
    return [draw(line([(top[0], 170), (x + 1, y + 8)]), None, "#a8701a", 2.5),
            draw(line([(x + 1, y + 8), (x - 2, y + 18), (x - 8, y + 16)]), None, "#a8701a", 3),
            draw(canopy, linear(0, 166, 0, 236, (0, "#ffe6f2"), (1, "#ffaed0")), "#d8559a", 1.8),
            draw(" ".join(line([top, r]) for r in ribs[1:-1]), None, alpha("#d8559a", 0.6), 1.2),
            draw(" ".join(circle(px, py + 2, 2) for px, py in ribs), WHITE, "#d8559a", 0.8),
            draw(circle(top[0], top[1] - 3, 3), "#ffd66b", "#b88a10", 1)]


def acc_fan():
    x, y = HAND
    cx, cy = x + 2, y - 2
    pts = [(cx, cy, 0)]
    for k in range(9):
        a = math.radians(-160 + k * 140 / 8)
        pts.append((cx + 40 * math.cos(a), cy + 40 * math.sin(a), 0.6))
    folds = " ".join(line([(cx, cy), (cx + 40 * math.cos(math.radians(-160 + k * 17.5)),
                                      cy + 40 * math.sin(math.radians(-160 + k * 17.5)))]) for k in range(1, 8))
    return [draw(spline(pts), radial(cx, cy, 42, (0, "#ffffff"), (0.5, "#d8c4ff"), (1, "#9a72d8")), "#6a4aa8",
                 1.6),
            draw(folds, None, alpha("#6a4aa8", 0.5), 1),
            draw(" ".join(heart(cx + 30 * math.cos(math.radians(a)), cy + 30 * math.sin(math.radians(a)), 3)
                          for a in (-140, -90, -40)), "#ff8ab8"),
            draw(circle(cx, cy, 3), "#ffd66b", "#b88a10", 1)]


def acc_bouquet():
    x, y = HAND
    parts = [draw(spline([(x - 10, y - 18, 0), (x + 18, y - 18, 0), (x + 8, y + 26, 0.3), (x, y + 26, 0.3)]),
                  "#8fd694", "#4a9a56", 1.4),
             draw(spline([(x - 16, y - 4, 0), (x + 24, y - 4, 0), (x + 12, y + 12, 0), (x - 4, y + 12, 0)]),
                  "#ffffff", "#d8a0c0", 1.2),
             draw(spline([(x + 4, y + 4), (x + 16, y - 2), (x + 18, y + 10), (x + 8, y + 8, 0), (x + 14, y + 22, 0),
                          (x + 4, y + 10)]), "#ff8ab8", "#c8558a", 1.2)]
    cols = [("#ff8ab8", x - 12, y - 26), ("#ffd66b", x + 18, y - 28), ("#c9a6ff", x + 3, y - 42),
            ("#ff6f8a", x + 4, y - 22), ("#9fe0ff", x - 16, y - 46), ("#ffffff", x + 22, y - 48)]
    for col, px, py in cols:
        parts.append(draw(curl_ring(px, py, 10.5, 5, 2), col, dark(col, 0.35), 1.3))
    parts.append(draw(dots([(px, py) for _, px, py in cols], 3.2), "#ffb12e"))
    parts.append(draw(" ".join(lobe(px, py, 7, 3.5, a) for px, py, a in [(x - 24, y - 14, -30), (x + 30, y - 16, 30),
                                                                        (x + 8, y - 60, -80)]),
                      "#8fd694", "#4a9a56", 1.2))
    return parts


def acc_wand():
    x, y = HAND
    tip = (x + 30, y - 70)
    return [draw(line([(x - 4, y + 12), tip]), None, "#fff1f8", 4),
            draw(line([(x - 4, y + 12), tip]), None, "#e0a0c8", 1.2),
            draw(star(tip[0], tip[1] - 6, 16, 7), gold(tip[1] - 22, tip[1] + 10), "#b88a10", 1.8),
            draw(" ".join(star(px, py, 4, 1.4, 4) for px, py in [(tip[0] - 20, tip[1] - 20), (tip[0] + 18, tip[1] + 14),
                                                                  (tip[0] + 22, tip[1] - 26)]), "#ffe36b"),
            draw(circle(tip[0] - 4, tip[1] - 10, 2.5), alpha(WHITE, 0.8))]


def acc_clutch():
    x, y = HAND
    return [draw(spline([(x - 18, y - 6, 0.3), (x + 20, y - 6, 0.3), (x + 20, y + 14, 0.3), (x - 18, y + 14, 0.3)]),
                 linear(0, y - 6, 0, y + 14, (0, "#fff1a8"), (1, "#e0a82e")), "#a8701a", 1.6),
            draw(spline([(x - 18, y - 5, 0), (x + 20, y - 5, 0), (x + 1, y + 6, 0.5)]), "#f5d25a", "#a8701a", 1.2),
            draw(spline([(x + 1, y + 1, 0), (x + 5, y + 5, 0), (x + 1, y + 9, 0), (x - 3, y + 5, 0)]), "#ff4f8e",
                 "#8a1a4a", 1)]


def acc_balloon():
    x, y = HAND
    c = (x + 40, 190)
    return [draw(line([(x + 2, y - 2), (x + 30, 290), (x + 44, 250), (c[0], c[1] + 30)]), None, "#9a8ab8", 1.3),
            draw(heart(c[0], c[1], 26), radial(c[0] - 8, c[1] - 10, 40, (0, "#ffc2dc"), (1, "#ee3f86")),
                 "#b02a66", 2),
            draw(spline([(c[0] - 3, c[1] + 23), (c[0] + 3, c[1] + 23), (c[0] + 4, c[1] + 30), (c[0] - 4, c[1] + 30)]),
                 "#ee3f86", "#b02a66", 1),
            draw(ellipse(c[0] - 12, c[1] - 12, 6, 4), alpha(WHITE, 0.6))]


def acc_lollipop():
    x, y = HAND
    c = (x + 12, y - 50)
    swirl = []
    for k in range(40):
        a = k * 0.45
        r = 2 + k * 0.55
        swirl.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return [draw(line([(x, y + 10), (c[0], c[1] + 20)]), None, "#ffffff", 4.5),
            draw(line([(x, y + 10), (c[0], c[1] + 20)]), None, "#d8c8d8", 1),
            draw(circle(c[0], c[1], 24), radial(c[0], c[1], 24, (0, "#ffffff"), (1, "#ffd0e6")), "#d8559a", 2),
            draw(line(swirl), None, "#ff5a9a", 4),
            draw(line(swirl), None, "#9fe0ff", 1.5),
            draw(spline([(c[0] - 8, c[1] + 20), (c[0] + 8, c[1] + 20), (c[0] + 12, c[1] + 30), (c[0], c[1] + 26),
                         (c[0] - 12, c[1] + 30)]), "#8fe0c8", "#3f9f86", 1.2)]


def acc_shopping_bag():
    x, y = HAND
    return [draw(line([(x - 8, y + 14), (x - 6, y - 2), (x + 12, y - 2), (x + 14, y + 14)]), None, "#2a1a3a", 2),
            draw(spline([(x - 18, y + 8, 0), (x + 24, y + 8, 0), (x + 28, y + 56, 0), (x - 22, y + 56, 0)]),
                 linear(0, y + 8, 0, y + 56, (0, "#aef0d8"), (1, "#4fc4a0")), "#2e8a6e", 1.8),
            draw(spline([(x - 18, y + 8, 0), (x + 24, y + 8, 0), (x + 24.5, y + 15, 0), (x - 18.5, y + 15, 0)]),
                 "#2e8a6e"),
            draw(heart(x + 3, y + 34, 9), "#ff8ab8", "#c8558a", 1.3),
            draw(squiggle(x + 3, y + 50), None, "#ffffff", 1.5)]


def squiggle(x, y):
    # a small scribbled ribbon under the heart
    return line([(x - 12, y), (x - 6, y - 3), (x, y), (x + 6, y - 3), (x + 12, y)])


ACCESSORIES = {
    1: acc_heart_clips, 2: acc_tiara, 3: acc_sunhat, 4: acc_flower_crown, 5: acc_beret, 6: acc_tophat,
    7: acc_polka_bow,
    8: acc_pearls, 9: acc_heart_pendant, 10: acc_choker, 14: acc_star_chain, 15: acc_bib,
    11: acc_sunglasses,
    12: acc_handbag, 13: acc_parasol, 16: acc_fan, 17: acc_bouquet, 18: acc_wand, 19: acc_clutch,
    20: acc_balloon, 21: acc_lollipop, 22: acc_shopping_bag,
}

# --- symbols -----------------------------------------------------------------------------------------------


def framed(name, frames, per_frame, layer_name="art"):
    """A symbol whose frame n shows per_frame(n): a list of elements, or an empty list for nothing."""
    keys = [key(n, per_frame(n)) for n in range(1, frames + 1)]
    LIB.symbol(name, [layer(layer_name, *keys)], frames=frames, stops=[1])


def build():
    build_face(LIB)

    hair_back, hair_front = {}, {}
    for n, make in enumerate(HAIRS, 1):
        back, front = make()
        hair_back[n] = [shape(LIB.shape(f"hair{n}Back", *back))]
        hair_front[n] = [shape(LIB.shape(f"hair{n}Front", *front))]
    framed("HairBack", 12, lambda n: hair_back[n])
    framed("HairFront", 12, lambda n: hair_front[n])

    dress_back, dress_front = {}, {}
    for n, make in enumerate(DRESSES, 1):
        back, main, sleeves = make()
        dress_back[n] = [shape(LIB.shape(f"dress{n}Back", *back))] if back else []
        front = [shape(LIB.shape(f"dress{n}", *main))]
        if sleeves:
            front.append(shape(LIB.shape(f"dress{n}Sleeves", *sleeves)))
        dress_front[n] = front
    framed("DressBack", 12, lambda n: dress_back[n])
    framed("DressFront", 12, lambda n: dress_front[n])

    acc = {n: [shape(LIB.shape(f"acc{n}", *make()))] for n, make in ACCESSORIES.items()}
    acc[23] = []
    framed("Accessory", 23, lambda n: acc[n])

    LIB.symbol("Doll", [still(
        "doll",
        clip("HairBack", "bhair"),
        shape(BODY),
        clip("DressBack", "dress1"),
        clip("DressFront", "dress"),
        clip("DollFace", "doll"),
        clip("HairFront", "hair"),
        clip("Accessory", "acc"),
        clip("Accessory", "acc1"),
        clip("Accessory", "acc2"),
        clip("Accessory", "acc3"),
    )])
    return LIB.write("doll.json", "generated by tools/art/doll.py; edit the generator, not this file")


if __name__ == "__main__":
    print(build())
