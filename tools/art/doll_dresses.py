"""The doll's twelve dresses, each a (back, main, sleeves) triple of shape entry lists."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (alpha, both, circle, dark, dots, draw, heart,  # noqa: E402
                    line, linear, num, pair, spline, star, sym)
from doll_body import SHINE, WHITE, arm_overlay, sleeve, tw  # noqa: E402
from doll_accessories import gold  # noqa: E402


# --- dresses -----------------------------------------------------------------------------------------------


class Dress:
    """One dress's drawing entries: `back` behind the body, `main` and `sleeves` on the doll, and `extras`,
    what the outfit puts on the doll away from the dress itself (the skin of the lower arms redrawn over a
    wide skirt, ribbons and sneakers on the legs), which the wardrobe's icon of the dress leaves out."""

    def __init__(self, back, main, sleeves, extras=()):
        self.back, self.main, self.sleeves, self.extras = back, main, sleeves, list(extras)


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
    return Dress([], main, [])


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
    return Dress(back, main, [])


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
    ]
    return Dress([], main, [], arm_overlay())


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
        draw(both([(37, 233), (53, 233), (53.5, 239), (36.5, 239)]), navy),
        draw(sym([(0, 226, 0), (12, 196, 0), (tw(194, 1) + 2, 194, 0), (tw(206, 0), 212, 0), (14, 208)]),
             navy, "#1a2450", 1.5),
        draw(sym([(0, 222, 0), (10, 200, 0), (tw(194) - 1, 198, 0), (tw(205, -2), 209, 0), (12, 205)]), None,
             WHITE, 1.5),
        draw(spline([(0, 226, 0), (-12, 222), (-16, 234), (-4, 232, 0), (-10, 250, 0), (-2, 246), (0, 232, 0),
                     (2, 246), (10, 250, 0), (4, 232, 0), (16, 234), (12, 222)]), red, "#a82a40", 1.4),
        draw(circle(0, 229, 4), red, "#a82a40", 1.4),
    ]
    return Dress([], main, sleeves)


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
    ]
    sleeves = [
        c.shape(both([(30, 198), (42, 190), (54, 200), (54, 218), (44, 226), (34, 218)]), 188, 226),
        draw(pair([(36, 206), (46, 214)]), None, alpha("#4a6fb8", 0.5), 1.3),
    ]
    back = [Cloth("#a9c6f5", "#5b7fcc").shape(sym([(0, 264), (50, 280), (100, 380), (138, 480), (146, 546, 0.2),
                                                   (80, 552), (0, 552)]), 264, 552)]
    return Dress(back, main, sleeves, arm_overlay())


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
    return Dress([], main, [])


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
    ]
    ribbons = [draw(pair([(6, 500), (16, 512), (5, 520), (15, 528)]), None, "#f27aad", 1.8)]
    return Dress([], main, [], arm_overlay() + ribbons)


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
    return Dress([], main, sleeves)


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
    return Dress(back, main, [])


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
    ]
    sleeves = [
        c.shape(both([(26, 202), (40, 198), (50, 224), (58, 262, 0.3), (38, 268, 0.3), (36, 232), (tw(222, 1),
                      222)]), 198, 268),
        draw(pair([(58, 262), (48, 266), (38, 268)]), None, "#b0502a", 1.4),
    ]
    return Dress([], main, sleeves, arm_overlay())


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
    ]
    socks_and_sneakers = [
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
    return Dress([], main, sleeves, socks_and_sneakers)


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
        draw(both([(51.5, 305), (65, 301), (69, 314), (55, 318.5)]), fur, furline, 1.4),
        draw(pair([(40, 230), (46, 282)]), None, alpha("#86183a", 0.4), 1.3),
    ]
    return Dress([], main, sleeves)


# Each dress's main colour and its outline, for things that match the dress (hairstyle 10's ribbon).
DRESS_COLOURS = [("#f7a8c8", "#c8558a"), ("#e0408a", "#8e1b55"), ("#a47ae8", "#5d3a9e"), ("#2f3f86", "#1a2450"),
                 ("#7fa8f0", "#4a6fb8"), ("#4fc4a0", "#2e8a6e"), ("#f27aad", "#c24a82"), ("#d8283f", "#8e1a2c"),
                 ("#3a9ad0", "#1a3a7a"), ("#f08a5a", "#b0502a"), ("#ffc93a", "#b88a10"), ("#c8284f", "#86183a")]

DRESSES = [dress_slip, dress_gown, dress_party, dress_sailor, dress_ballgown, dress_jumpsuit, dress_tutu,
           dress_kimono, dress_mermaid, dress_boho, dress_sporty, dress_winter]
