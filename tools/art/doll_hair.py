"""The doll's twelve hairstyles, each a (back, front) pair of shape entry lists."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (alpha, both, circle, dark, dots, draw, ellipse,  # noqa: E402
                    flip, light, line, linear, num, spline, sym)
from doll_body import SHINE  # noqa: E402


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
