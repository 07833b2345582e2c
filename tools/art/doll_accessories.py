"""The doll's 22 accessories, each a list of shape entries."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (alpha, circle, dark, dots, draw, ellipse,  # noqa: E402
                    heart, line, linear, radial, spline, star)
from doll_body import WHITE  # noqa: E402
from doll_hair import curl_ring, lobe  # noqa: E402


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


def acc_star_chain():
    return [draw(necklace_arc(16, 179) + " " + necklace_arc(26, 180, 12), None, "#b8c0d8", 1.2),
            draw(" ".join(star(x, y, 4, 1.7) for x, y in [(-6, 193), (6, 193), (0, 206), (-9, 200), (9, 200)]),
                 "#eef2ff", "#8a94b8", 0.8)]


def acc_sunglasses():
    return [draw(line([(-7, 112), (0, 109), (7, 112)]), None, "#c23a76", 2.5),
            draw(line([(-34, 108), (-47, 106)]) + " " + line([(34, 108), (47, 106)]), None, "#c23a76", 2.5),
            draw(heart(-20.5, 113, 12.5) + " " + heart(20.5, 113, 12.5),
                 linear(0, 100, 0, 125, (0, "#ff4f8e", 0.9), (1, "#8a1a4a", 0.9)),
                 "#c23a76", 2.5),
            draw(ellipse(-25, 106, 3.5, 2) + " " + ellipse(16, 106, 3.5, 2), alpha(WHITE, 0.7))]


HAND = (62.5, 331)  # the palm of the right hand, which holds the accessories of the hand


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


def acc_satchel_strap():
    """Bag 10: the strap of a satchel worn across the body; the satchel itself hangs before the hand, in the
    front layer (doll_extras.front_bag)."""
    strap = line([(-22, 190), (-6, 214), (20, 244), (44, 272), (64, 294)])
    return [draw(strap, None, "#b0502a", 5.5), draw(strap, None, "#ffb38a", 2.6),
            draw(circle(-20, 193, 3.2), "#ffd66b", "#a8701a", 1)]


BAG_HAND = (-56, 331)  # the palm of the left hand, which holds bag 15


def acc_held_bag():
    """Bag 15: a round-handled bag hanging from the left hand (the fingers round its handle are `bhand`)."""
    x, y = BAG_HAND
    c = "#9a72d8"
    return [draw(spline([(x - 12, y + 25), (x - 8, y + 4), (x, y - 1), (x + 8, y + 4), (x + 12, y + 25)],
                        closed=False), None, "#5d3a9e", 3.2),
            draw(spline([(x - 20, y + 22, 0.3), (x + 20, y + 22, 0.3), (x + 24, y + 60, 0.3), (x - 24, y + 60, 0.3)]),
                 linear(0, y + 22, 0, y + 60, (0, "#d8c4ff"), (1, c)), "#5d3a9e", 1.8),
            draw(spline([(x - 20, y + 23, 0), (x + 20, y + 23, 0), (x + 20, y + 31, 0), (x - 20, y + 31, 0)]),
                 "#7a52c0"),
            draw(heart(x, y + 44, 6), "#ffd66b", "#b88a10", 1.2)]


ACCESSORIES = {
    1: acc_heart_clips, 2: acc_tiara, 3: acc_sunhat, 4: acc_flower_crown, 5: acc_beret, 6: acc_tophat,
    7: acc_polka_bow,
    8: acc_pearls, 9: acc_heart_pendant, 10: acc_satchel_strap, 14: acc_star_chain, 15: acc_held_bag,
    11: acc_sunglasses,
    12: acc_handbag, 13: acc_parasol, 16: acc_fan, 17: acc_bouquet, 18: acc_wand, 19: acc_clutch,
    20: acc_balloon, 21: acc_lollipop, 22: acc_shopping_bag,
}
