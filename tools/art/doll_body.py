"""The doll's body in doll coordinates: outline helpers shared by the clothes, and the bare body shape."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import alpha, both, chain, draw, ellipse, line, linear, pair, segments, spline, sym  # noqa: E402
from face import SKIN, SKIN_LINE, SKIN_SHADE  # noqa: E402

WHITE = "#ffffff"
SHINE = alpha(WHITE, 0.35)

# --- the body ----------------------------------------------------------------------------------------------

# The right arm from the shoulder to the wrist, hanging relaxed: the upper arm close to the body, a soft bend
# at the elbow and the forearm turning a little out. The hands are drawn apart (hand_points): the left one
# with the body, the right one as the doll's layer `hand1`, which has two poses.
ARM_OUTER = [(33, 193), (43, 199), (47, 216), (49, 236), (51.5, 256), (56, 278), (61.5, 298), (65, 310)]
ARM_WRIST = [(65.9, 316, 0.4), (57.2, 318.6, 0.4)]
ARM_INNER = [(52.3, 299), (46.6, 279), (42.3, 259), (39.6, 240), (37.2, 226), (34, 214)]
ARM = ARM_OUTER + ARM_WRIST + ARM_INNER
WRIST = (61.5, 317.3)  # the middle of the right wrist, where the hand joins
HAND_TURN = -6  # degrees the relaxed hand turns its fingers towards the body (it follows the forearm out)

# A right hand in its own coordinates: the wrist's middle at (0, 0), the fingers pointing down (+y), the
# thumb in front on the side towards the body (-x).
HAND = [(-4.6, -1), (-5.2, 4), (-6.6, 7.5), (-7.4, 11), (-6.6, 13.8), (-5.2, 13), (-5, 17.5), (-3.4, 21.5),
        (-0.6, 23.4), (2.4, 22.6), (4.6, 19), (5.9, 13), (5.8, 6), (5, -1)]
HAND_LINES = [[(-5.2, 12.6), (-4.4, 9.6)], [(-0.6, 17), (0, 22.4)], [(2.2, 16.2), (2.8, 21.2)]]


def hand_points(points, turn=HAND_TURN, side=1, at=WRIST):
    """Hand points turned by `turn` degrees towards the body around the wrist and moved to the wrist `at` of
    the right hand; side -1 gives the left hand, mirrored."""
    a = math.radians(turn)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for p in points:
        x, y = p[0] * ca - p[1] * sa, p[0] * sa + p[1] * ca
        out.append((side * (at[0] + x), at[1] + y) + tuple(p[2:]))
    return out


def hand(turn=HAND_TURN, side=1, outline=HAND, lines=HAND_LINES):
    """A hand's drawing entries: the skin, its outline open at the wrist where it meets the arm, and a few
    soft lines for the thumb and fingers."""
    pts = hand_points(outline, turn, side)
    return [draw(spline(pts), SKIN), draw(chain(segments(pts)[:-1]), None, SKIN_LINE, 1.6),
            draw(" ".join(line(hand_points(ln, turn, side)) for ln in lines), None, alpha(SKIN_LINE, 0.6), 1.1)]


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
    """The lower arm from height y_from down to the wrist, filled without its cut edge and outlined on its
    sides: drawn over a skirt that would hide the arm."""
    segs = segments(ARM)
    keep = [s for s in segs if s[0][1] >= y_from - 0.01 and s[3][1] >= y_from - 0.01]
    if side < 0:
        keep = [tuple((-p[0], p[1]) for p in s) for s in keep]
    d = chain(keep)
    return [draw(d + " Z", SKIN), draw(d, None, SKIN_LINE, 1.8)]


def arm_overlay():
    """Both lower arms and the left hand over a wide skirt (the right hand is the doll's own layer)."""
    return arm_part(238, 1) + arm_part(238, -1) + hand(side=-1)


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


def body(L):
    """Registers the bare doll (skin and leotard) as the shape `body`."""
    return L.shape(
        "body",
        draw(both(ARM), SKIN, SKIN_LINE, 1.8),
        *hand(side=-1),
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
