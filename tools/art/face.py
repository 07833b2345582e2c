"""The doll's face (DollFace) and the six makeup layers on it, written into doll.json by doll.py.

The face is drawn in doll coordinates (head centre near (0, 105)). Its clip `tat` holds the layers
`eshade`, `elash1`, `rouge`, `lips`, `elsh1` and `ebrow1`. A masked layer shows its picture `lp` only under
the mask pieces of `lpmsk`; the code moves mask piece i from the parked x to the x of hit piece i (a child
of `htarea`) when the brush passes over that hit piece. The pieces are slices across the feature, side by
side in the direction a player strokes (along the lash line, the lid, the lips, the brow), each with a hit
strip taller than the feature, so one sweep along it reveals the cosmetic in the stroke's direction.

Each layer stands in `tat` at an x of its own, chosen so that a mask piece at the layer's parked x waits just
left of the cosmetic, covering nothing of it; the layer's pictures are placed back at the face's origin.
"""
import math

from artlib import (alpha, both, circle, clip, dark, draw, ellipse, flip, key, layer, light, line, linear,
                    pair, points_along, polygon, radial, shape, spline, still, sym)
from cosmetics import EYEBROWS, EYE_SHADOW, EYELASHES, EYELINER, LIPS, ROUGE

SKIN = "#ffe3d3"
SKIN_SHADE = "#f7c9b3"
SKIN_LINE = "#d9957e"
WHITE = "#ffffff"

# --- the bare face ---------------------------------------------------------------------------------------

HEAD = [(0, 50), (25, 53), (40, 66), (46, 88), (46.5, 108), (44, 128), (36, 146), (20, 159), (0, 164)]
EYE_C = (20.5, 112.5)
EYE_S = 1.14  # the eyes are drawn a little larger than their first sketch, around their centre


def ep(pts):
    return [(EYE_C[0] + (p[0] - EYE_C[0]) * EYE_S, EYE_C[1] + (p[1] - EYE_C[1]) * EYE_S) + tuple(p[2:])
            for p in pts]


EYE_UP = ep([(7, 116), (13, 105), (22, 100.5), (33.5, 109)])
EYE_LOW = ep([(33.5, 109), (31, 118.5), (20, 123), (7, 116)])
IRIS = 9.3 * EYE_S
BROW = [(9.5, 90), (20, 85.8), (32.5, 88.4)]  # gently raised: an open, friendly look
# A smiling mouth: the corners turn up and end in small dimples; all of it lies under the lipstick's outline,
# so painted lips keep the smile.
LIP_LINE = [(-11.2, 146.6), (-5.5, 150.2), (0, 151), (5.5, 150.2), (11.2, 146.6)]
DIMPLE = [(13.4, 145.4), (12.3, 148.4)]
BLUSH = (26, 135, 9, 5.5)  # a natural rosy glow under the rouge layer's cheeks


def eye_white():
    return spline(EYE_UP[:-1] + [EYE_UP[-1] + (0.2,)] + EYE_LOW[1:-1] + [EYE_LOW[-1] + (0.2,)])


def iris(x):
    return draw(circle(x, 112.5, IRIS), radial(x, 115, IRIS, (0, "#9ec3ff"), (0.55, "#6b7fe0"), (1, "#3c3a9c")),
                "#2e2a6e", 1)


def face_drawing():
    return [
        draw(both([(44, 104), (51, 102), (54, 112), (50, 126), (43, 127)]), SKIN, SKIN_LINE, 1.8),
        draw(pair([(46, 108), (50, 111), (47, 120)]), None, alpha(SKIN_LINE, 0.7), 1.4),
        draw(sym(HEAD), radial(-8, 96, 78, (0, "#fff0e6"), (0.65, SKIN), (1, SKIN_SHADE), focus=(-12, 92)),
             SKIN_LINE, 2),
        # eyes
        draw(eye_white() + " " + spline(flip(EYE_UP[:-1] + [EYE_UP[-1] + (0.2,)] + EYE_LOW[1:-1]
                                                 + [EYE_LOW[-1] + (0.2,)])), WHITE),
        iris(20.5),
        iris(-20.5),
        draw(circle(20.5, 112.5, 4.8) + " " + circle(-20.5, 112.5, 4.8), "#231a3a"),
        draw(circle(24, 108, 3.2) + " " + circle(-17, 108, 3.2) + " " + circle(17, 117, 1.5) + " "
             + circle(-24, 117, 1.5), WHITE),
        draw(pair(EYE_UP), None, "#5b3a4c", 2.8),
        draw(pair(ep([(31, 118.5), (20, 123), (9, 117.5)])), None, alpha("#c98b7a", 0.8), 1.1),
        draw(pair(ep([(11, 100), (21, 95.5), (31, 100.5)])), None, alpha("#d49a86", 0.8), 1.1),
        # brows, nose, lips
        draw(ellipse(BLUSH[0], BLUSH[1], BLUSH[2], BLUSH[3]) + " " + ellipse(-BLUSH[0], BLUSH[1], BLUSH[2], BLUSH[3]),
             radial(0, BLUSH[1], 40, (0, "#ffb3b8", 0.1), (1, "#ffa3ad", 0.4))),
        draw(pair(BROW), None, "#9a6450", 2.2),
        draw(line([(-3.5, 136), (0, 138.5), (3.5, 136)]), None, "#d08a74", 1.7),
        draw(line([(-2, 128), (-0.5, 133)]), None, alpha("#d08a74", 0.45), 1.4),
        draw(spline([(-11.5, 146.4, 0.2), (-5.5, 145.6), (-2, 145.2), (0, 146.2), (2, 145.2), (5.5, 145.6),
                     (11.5, 146.4, 0.2), (6, 154.2), (0, 155.4), (-6, 154.2)]), "#f5909f", "#d2667e", 1.2),
        draw(line(LIP_LINE), None, "#bf4f6a", 1.4),
        draw(pair(DIMPLE), None, alpha("#d08a74", 0.8), 1.2),
        draw(ellipse(-3.5, 153, 3, 1.1), alpha(WHITE, 0.55)),
    ]


# --- the cosmetics' shapes (right side of the face; the left is its mirror) -----------------------------

CLEAR = "#ffffff00"

SHADOW = [(5.1, 115.2, 0.3), (7, 101.5), (14, 94), (22, 90.5), (31, 92.5), (38.5, 99), (40.5, 104.5, 0.2),
          (35.3, 107.2), (29, 101.2), (22.2, 97.5), (12, 102.7)]
LIPSTICK = [(-12.8, 148.6, 0.3), (-6, 143.6), (-2, 144.2), (0, 145.4), (2, 144.2), (6, 143.6),
            (12.8, 148.6, 0.3), (7, 155.4), (0, 156.3), (-7, 155.4)]
BROW_FILL = [(7.5, 93.2, 0.4), (9, 89.2), (15, 86.3), (22, 84.5), (28.5, 85.6), (35.5, 89.8, 0), (28, 87.6),
             (21, 87.4), (14, 89.8), (9, 93.4)]
BROW_SPINE = [(10.5, 91), (15, 88.2), (21, 86), (27, 86.6), (31, 87.8)]
CHEEK = (26, 134, 11.5, 8)  # centre and radii of the right cheek


def lid_samples(n):
    """n + 1 points along the upper lid line from the inner corner to the outer corner, with unit normals
    pointing up and out of the eye."""
    pts = points_along(EYE_UP, 0.5)
    step = (len(pts) - 1) / n
    out = []
    for k in range(n + 1):
        i = min(len(pts) - 1, round(k * step))
        a, b = pts[max(0, i - 1)], pts[min(len(pts) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        out.append((pts[i], (dy / d, -dx / d)))
    return out


def both_sides(points):
    return spline(points) + " " + spline(flip(points))


def shadow_picture(color):
    top = linear(0, 108, 0, 89, (0, color, 0.95), (0.55, color, 0.72), (1, light(color, 0.3), 0.12))
    shimmer = [(18, 99), (25, 97.5), (13, 103), (30, 101.5)]
    return [draw(both_sides(SHADOW), top),
            draw(both_sides([(12, 101.5), (20, 97), (28, 98.5), (21, 99.8)]), alpha(WHITE, 0.28)),
            draw(" ".join(circle(x, y, 0.55) + " " + circle(-x, y, 0.55) for x, y in shimmer), alpha(WHITE, 0.8))]


def lash_strokes():
    """The upper lashes of the right eye as tapered outlines: each rises from the lid and curls towards the
    outer corner, the outer ones longer, bolder and more swept."""
    out = []
    samples = lid_samples(8)[2:]
    for k, ((x, y), (nx, ny)) in enumerate(samples):
        t = k / (len(samples) - 1)
        length = 3.2 + 3.8 * t
        lean = 0.25 + 0.75 * t  # how far the tip curls along the lid towards the outer corner
        w = 0.6 + 0.45 * t  # half width at the root
        tx, ty = -ny, nx  # along the lid, outwards

        def at(up, along, side=0.0):
            return (x + (nx * up + tx * along) * length + tx * side, y + (ny * up + ty * along) * length + ty * side)
        rise, bend = at(0.45, 0.05 * lean), at(0.8, 0.4 * lean)
        tip = at(0.9, 1.0 * lean)
        out.append([at(0, 0, -w) + (0.3,), (rise[0] - tx * w * 0.6, rise[1] - ty * w * 0.6),
                    (bend[0] - tx * w * 0.25, bend[1] - ty * w * 0.25), tip + (0,),
                    (bend[0] + tx * w * 0.35, bend[1] + ty * w * 0.35),
                    (rise[0] + tx * w * 0.8, rise[1] + ty * w * 0.8),
                    at(0, 0, w) + (0.3,)])
    return out


def lash_picture(color):
    lashes = " ".join(spline(s) + " " + spline(flip(s)) for s in lash_strokes())
    return [draw(lashes, color, color, 0.3),
            draw(pair(EYE_UP), None, color, 2.6),
            draw(pair(EYE_UP[1:3]), None, alpha(light(color, 0.5), 0.45), 0.7)]


def liner_outline():
    """The right eye's liner: thin at the inner corner, thicker outwards, ending in a small wing."""
    samples = lid_samples(8)
    upper = [(x + nx * (0.3 + 2.4 * k / 8), y + ny * (0.3 + 2.4 * k / 8))
             for k, ((x, y), (nx, ny)) in enumerate(samples)]
    lower = [(x - nx * 1.1, y - ny * 1.1) for (x, y), (nx, ny) in samples]
    wing = (42.5, 102)
    return [upper[0] + (0.2,)] + upper[1:] + [wing + (0,)] + [lower[-1] + (0.2,)] + lower[-2:0:-1]


def liner_picture(color):
    shape_pts = liner_outline()
    gloss = [(x + nx * 1.1, y + ny * 1.1) for (x, y), (nx, ny) in lid_samples(8)[3:7]]
    return [draw(both_sides(shape_pts), color, dark(color, 0.2), 0.4),
            draw(line(gloss) + " " + line(flip(gloss)), None, alpha(WHITE, 0.35), 0.6, cap="round")]


def lips_picture(color):
    fill = linear(0, 143.5, 0, 156.5, (0, light(color, 0.18)), (0.5, color), (1, dark(color, 0.18)))
    mouth = [(-12.8, 148.6), (-6, 149.6), (0, 150.7), (6, 149.6), (12.8, 148.6)]
    return [draw(spline(LIPSTICK), fill, dark(color, 0.3), 1),
            draw(line(mouth), None, dark(color, 0.45), 1.3),
            draw(ellipse(-3.5, 153.2, 3.6, 1.25) + " " + ellipse(4, 153.6, 1.5, 0.7), alpha(WHITE, 0.55)),
            draw(ellipse(-5.5, 146.2, 1.8, 0.6) + " " + ellipse(5.5, 146.2, 1.8, 0.6), alpha(WHITE, 0.35))]


def brow_picture(color):
    fill = linear(7, 0, 36, 0, (0, light(color, 0.2)), (0.45, color), (1, dark(color, 0.1)))
    hairs = [[(x - 0.7, y + 1.1), (x + 0.8, y - 1.1)] for x, y in points_along(BROW_SPINE, 2.4)[:-1]]
    strokes = " ".join(line(h) + " " + line(flip(h)) for h in hairs)
    return [draw(both_sides(BROW_FILL), fill),
            draw(strokes, None, alpha(dark(color, 0.3), 0.35), 0.5, cap="round")]


def cheek_picture(color, side):
    cx, cy, rx, ry = CHEEK
    cx *= side
    fill = radial(cx, cy, rx, (0, color, 0.85), (0.55, color, 0.5), (1, color, 0))
    return [draw(ellipse(cx, cy, rx, ry), fill),
            draw(circle(cx + 3.5 * side, cy - 2.5, 0.7) + " " + circle(cx - 2 * side, cy - 3.2, 0.45),
                 alpha(WHITE, 0.7))]


# --- pieces ----------------------------------------------------------------------------------------------

SLICE_OVERLAP, SLICE_WAVE = 1.3, 0.9  # how far a mask slice's toothed sides reach past its own width
HIT_OVERLAP = 0.3  # how far a hit strip reaches into each neighbour, as a share of a slice's width


class Feature:
    """One painted feature (an eye's lid, a brow, the lips) cut into n slices side by side from x0 to x1 (face
    coordinates). The mask slices cover y0..y1 (all of the picture there); the hit strips cover hy0..hy1, and
    the first and last reach `reach` further out, so a stroke need not start or end exactly on the feature."""

    def __init__(self, x0, x1, n, y0, y1, hy0, hy1, reach=4.0):
        self.x0, self.x1, self.n = x0, x1, n
        self.y0, self.y1, self.hy0, self.hy1, self.reach = y0, y1, hy0, hy1, reach

    @staticmethod
    def around(points, n, margin=1.5, hit_height=22.0, reach=4.0):
        """The feature of a picture drawn through `points`: its box grown by `margin` (the curve may bulge
        past its points, strokes have width), hit strips at least `hit_height` tall."""
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        y0, y1 = min(ys) - margin, max(ys) + margin
        grow = max(3.0, (hit_height - (y1 - y0)) / 2)
        return Feature(min(xs) - margin, max(xs) + margin, n, y0, y1, y0 - grow, y1 + grow, reach)

    def mirror(self):
        return Feature(-self.x1, -self.x0, self.n, self.y0, self.y1, self.hy0, self.hy1, self.reach)

    def width(self):
        return (self.x1 - self.x0) / self.n

    def slices(self):
        """(centre x, centre y, mask path, hit path) for each slice, left to right; paths around the centre."""
        w = self.width()
        cy = round((self.y0 + self.y1) / 2, 1)
        out = []
        for i in range(self.n):
            cx = round(self.x0 + w * (i + 0.5), 2)
            # Hit strips overlap their neighbours by HIT_OVERLAP of a slice on each side: a pointer that jumps
            # up to a strip's width between two reported moves still lands on every strip it passes.
            left = w / 2 + (self.reach if i == 0 else w * HIT_OVERLAP)
            right = w / 2 + (self.reach if i == self.n - 1 else w * HIT_OVERLAP)
            hit = polygon([(-left, self.hy0 - cy), (right, self.hy0 - cy), (right, self.hy1 - cy),
                           (-left, self.hy1 - cy)])
            out.append((cx, cy, bristle_slice(w, self.y0 - cy, self.y1 - cy), hit))
        return out


def bristle_slice(w, top, bottom, overlap=SLICE_OVERLAP, wave=SLICE_WAVE, teeth=5):
    """A slice a little wider than w with gently toothed sides, like the edge of a brush stroke; the teeth
    stay outside the slice's own width, so side by side the slices leave no gap."""
    h = bottom - top
    right = [(w / 2 + overlap + (wave if k % 2 else -wave), top + h * k / (2 * teeth))
             for k in range(2 * teeth + 1)]
    left = [(-x, y) for x, y in right][::-1]
    return polygon(right + left)


def layer_origin(features, parked):
    """Where a layer stands in the face: so that its mask pieces, parked at x = `parked` in the layer, wait
    just left of the feature furthest left, inside the face's own bounds and covering none of the picture."""
    widest = max(f.width() for f in features) / 2 + SLICE_OVERLAP + SLICE_WAVE
    return min(f.x0 for f in features) - widest - 1.5 - parked


def piece_groups(L, symbol, features, parked, origin):
    """The symbols of `lpmsk` and `htarea` for a layer standing at x = `origin` in the face: mask piece i
    parked at x = `parked`, hit piece i at its slice, both at the slice's y, in the same order. Neither kind
    is ever seen: both are placed at opacity 0 (never drawn; point tests and a mask's coverage ignore
    opacity) and filled with a clear colour, since before the layer's first colour the mask group is an
    ordinary child."""
    masks, hits = [], []
    for f in features:
        for cx, cy, mask, hit in f.slices():
            masks.append(shape([draw(mask, CLEAR)], x=parked, y=cy, alpha=0))
            hits.append(shape([draw(hit, CLEAR)], x=cx - origin, y=cy, alpha=0))
    mask_symbol = L.symbol(f"{symbol}Mask", [still("pieces", *masks)])
    hit_symbol = L.symbol(f"{symbol}Hit", [still("pieces", *hits)])
    return mask_symbol, hit_symbol


# --- outlines and guides ---------------------------------------------------------------------------------

def dotted(points, closed=True, step=2.6):
    """A dotted guide along the smooth curve through the points: white dots with a pink centre."""
    pts = points_along(points, step, closed)
    halo = " ".join(circle(x, y, 0.85) for x, y in pts)
    core = " ".join(circle(x, y, 0.5) for x, y in pts)
    return [draw(halo, alpha(WHITE, 0.95)), draw(core, "#ff4f9e")]


def outline_symbol(L, name, points, closed=True):
    return L.symbol(name, [still("dots", shape(dotted(points, closed)))])


def outline_pair(L, name, right_points, closed=True):
    """Two outline symbols, the left feature's (`name`L) and the right's (`name`R)."""
    return (outline_symbol(L, f"{name}L", flip(right_points), closed),
            outline_symbol(L, f"{name}R", right_points, closed))


def guide_symbol(L, name, pts):
    """A faint sketch of the cosmetic: soft dots at the points (right side) and their mirror, under the
    picture, showing where the colour goes. It lies wholly inside what the finished picture covers, so a complete
    layer looks the same with or without it."""
    dots_right = " ".join(circle(x, y, 0.55) for x, y in pts)
    dots_left = " ".join(circle(-x, y, 0.55) for x, y in pts)
    return L.symbol(name, [still("sketch", shape([draw(dots_right + " " + dots_left, alpha(WHITE, 0.9))]))])


# --- layers ----------------------------------------------------------------------------------------------

def masked_layer(L, symbol, palette, picture, features, parked, outlines, guide=None):
    """A masked makeup layer: frame 1 bare, frame n the picture in colour n; every other child is one
    placement on all frames. Returns the symbol and the x it stands at in the face."""
    frames = max(palette)
    origin = layer_origin(features, parked)
    mask_symbol, hit_symbol = piece_groups(L, symbol, features, parked, origin)
    pictures = [key(n, [shape(L.shape(f"{symbol}{n}", *picture(palette[n][1])), "lp", x=-origin)])
                for n in sorted(palette)]
    layers = []
    if guide:
        # The guide is not an outline: nothing hides it on a bare face, so it exists on the colour frames only
        # (one placement from frame 2 on), and each colour frame's entry shows it. It lies under the picture.
        layers.append(layer("guide", key(2, [clip(guide, "el", x=-origin)])))
    layers += [layer("picture", *pictures),
               still("mask", clip(mask_symbol, "lpmsk")),
               still("hits", clip(hit_symbol, "htarea")),
               still("outlines", *[clip(s, name, x=-origin) for name, s in outlines])]
    L.symbol(symbol, layers, cls=symbol, frames=frames)
    return symbol, origin


def rouge_layer(L):
    """The rouge layer: on frame n both cheeks in colour n, invisible until the brush fades them in."""
    def cheeks(n):
        color = ROUGE[max(2, n)][1]
        return [shape(L.shape(f"mblush{n}L", *cheek_picture(color, -1)), "r1", alpha=0),
                shape(L.shape(f"mblush{n}R", *cheek_picture(color, 1)), "r2", alpha=0)]
    cx, cy, rx, ry = CHEEK
    ring = [(cx + (rx + 1.5) * math.cos(a), cy + (ry + 1.5) * math.sin(a))
            for a in (math.radians(d) for d in range(0, 360, 45))]
    ro1, ro2 = outline_pair(L, "mblushOutline", ring)
    L.symbol("mblush", [
        layer("cheeks", *[key(n, cheeks(n)) for n in range(1, 8)]),
        still("outlines", clip(ro1, "ro1"), clip(ro2, "ro2"))], cls="mblush", frames=7)
    return "mblush", 0


def lash_points():
    return [p for s in lash_strokes() for p in s]


def eyes(feature):
    return [feature.mirror(), feature]


def build_layers(L):
    """The six layer symbols with the x each stands at in the face, by layer name."""
    # the lash line, inside its thick colour stroke, and the brow's spine
    lash_spine = [p for p in points_along(EYE_UP, 1.6) if p[0] > 8]
    brow_spine = points_along(BROW_SPINE, 1.6)
    lash_tips = [(4.5, 113)] + [s[-1] for s in lash_strokes()] + [(43, 103)]
    shadow = Feature.around(SHADOW, 5, hit_height=34)
    lashes = Feature.around(lash_points() + EYE_UP, 6, hit_height=30)
    liner = Feature.around(liner_outline(), 6, hit_height=26)
    lips = Feature.around(LIPSTICK, 5, hit_height=26, reach=5)
    brows = Feature.around(BROW_FILL, 4, hit_height=21)
    return {
        "eshade": masked_layer(L, "eyeshadow", EYE_SHADOW, shadow_picture, eyes(shadow), -100,
                               zip(("ou1", "ou2"), outline_pair(L, "eyeshadowOutline", SHADOW))),
        "elash1": masked_layer(L, "meyelays", EYELASHES, lash_picture, eyes(lashes), -100,
                               zip(("ou1", "ou2"), outline_pair(L, "meyelaysOutline", lash_tips, closed=False)),
                               guide_symbol(L, "meyelaysGuide", lash_spine)),
        "rouge": rouge_layer(L),
        "lips": masked_layer(L, "mlips", LIPS, lips_picture, [lips], -50,
                             [("ou", outline_symbol(L, "mlipsOutline", LIPSTICK))]),
        "elsh1": masked_layer(L, "eyeline", EYELINER, liner_picture, eyes(liner), -30,
                              zip(("eou1", "eou2"), outline_pair(L, "eyelineOutline", EYE_UP + [(42.5, 102)],
                                                                 closed=False))),
        "ebrow1": masked_layer(L, "meyebrow", EYEBROWS, brow_picture, eyes(brows), -50,
                               zip(("ou1", "ou2"), outline_pair(L, "meyebrowOutline", BROW_FILL)),
                               guide_symbol(L, "meyebrowGuide", brow_spine)),
    }


# Back to front: blush under everything, liner over shadow, lashes over liner.
LAYER_ORDER = ["rouge", "eshade", "elsh1", "elash1", "ebrow1", "lips"]


def build_face(L):
    """DollFace: the bare face with the makeup container `tat` over it."""
    layers = build_layers(L)
    tat = L.symbol("FaceMakeup", [still("layers", *[clip(layers[n][0], n, x=layers[n][1]) for n in LAYER_ORDER])])
    face = L.shape("face", *face_drawing())
    return L.symbol("DollFace", [still("face", shape(face)), still("makeup", clip(tat, "tat"))])
