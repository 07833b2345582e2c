"""Small helpers for writing clip library files (assets/clips/*.json) from Python.

A generator builds a Library, adds named shapes and symbols, and writes it; the format is described in
assets/clips/README.md. Output is deterministic: the same generator always writes the same bytes.
"""
import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CLIPS = os.path.join(ROOT, "assets", "clips")


def num(v):
    """A coordinate as short text: at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# --- path data -------------------------------------------------------------------------------------------

def rect(x, y, w, h):
    return f"M{num(x)} {num(y)} H{num(x + w)} V{num(y + h)} H{num(x)} Z"


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)} {num(y)} H{num(x + w - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)} "
            f"V{num(y + h - r)} A{num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)} H{num(x + r)} "
            f"A{num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)} V{num(y + r)} A{num(r)} {num(r)} 0 0 1 "
            f"{num(x + r)} {num(y)} Z")


def ellipse(cx, cy, rx, ry):
    return (f"M{num(cx + rx)} {num(cy)} A{num(rx)} {num(ry)} 0 1 0 {num(cx - rx)} {num(cy)} "
            f"A{num(rx)} {num(ry)} 0 1 0 {num(cx + rx)} {num(cy)} Z")


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def polygon(points, close=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if close else "")


def star(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def heart(cx, cy, s):
    """A heart of about 2s wide, its centre at (cx, cy)."""
    return (f"M{num(cx)} {num(cy + s * 0.9)} C{num(cx - s * 1.4)} {num(cy)} {num(cx - s * 0.9)} {num(cy - s * 1.1)} "
            f"{num(cx)} {num(cy - s * 0.45)} C{num(cx + s * 0.9)} {num(cy - s * 1.1)} {num(cx + s * 1.4)} {num(cy)} "
            f"{num(cx)} {num(cy + s * 0.9)} Z")


# --- colours -----------------------------------------------------------------------------------------------


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    pa, pb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(pa, pb))


def dark(c, t=0.35):
    return mix(c, "#2a1030", t)


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


# --- smooth paths -----------------------------------------------------------------------------------------


def _pt(p):
    return (p[0], p[1], p[2] if len(p) > 2 else 1.0)


def segments(points, closed=True, tension=1.0):
    """Catmull-Rom segments through the points as cubic béziers [(p0, c1, c2, p1)]. A point given as
    (x, y, k) scales its tangent by k: k = 0 makes a sharp corner."""
    pts = [_pt(p) for p in points]
    n = len(pts)

    def at(i):
        if closed:
            return pts[i % n]
        return pts[max(0, min(n - 1, i))]

    tans = []
    for i in range(n):
        a, b = at(i - 1), at(i + 1)
        k = pts[i][2] * tension / 6
        tans.append(((b[0] - a[0]) * k, (b[1] - a[1]) * k))
    segs = []
    for i in range(n if closed else n - 1):
        j = (i + 1) % n
        p0, p1 = pts[i], pts[j]
        segs.append(((p0[0], p0[1]), (p0[0] + tans[i][0], p0[1] + tans[i][1]),
                     (p1[0] - tans[j][0], p1[1] - tans[j][1]), (p1[0], p1[1])))
    return segs


def chain(segs, close=False):
    if not segs:
        return ""
    d = [f"M{num(segs[0][0][0])} {num(segs[0][0][1])}"]
    for _, c1, c2, p in segs:
        d.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p[0])} {num(p[1])}")
    return " ".join(d) + (" Z" if close else "")


def spline(points, closed=True, tension=1.0):
    return chain(segments(points, closed, tension), close=closed)


def flip(points):
    return [(-p[0], p[1]) + tuple(p[2:]) for p in points]


def sym(right):
    """A closed shape symmetric about x = 0 from its right half, listed from the top of the axis to the
    bottom of the axis."""
    inner = right[1:-1]
    return spline(list(right) + flip(inner[::-1]))


def both(points, closed=True):
    """The same outline on the right and mirrored on the left, as one path."""
    return spline(points, closed) + " " + spline(flip(points), closed)


def line(points):
    return spline(points, closed=False)


def pair(points):
    return line(points) + " " + line(flip(points))


def moved(points, dx=0, dy=0):
    return [(p[0] + dx, p[1] + dy) + tuple(p[2:]) for p in points]


def dots(centres, r):
    return " ".join(circle(x, y, r) for x, y in centres)


def bezier_point(seg, t):
    """The point at parameter t (0..1) of one cubic segment (p0, c1, c2, p1)."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = seg
    u = 1 - t
    a, b, c, d = u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t
    return (a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3)


def points_along(points, step, closed=False):
    """Points about `step` apart along the smooth curve through `points` (for dotted guides)."""
    fine = []
    for seg in segments(points, closed):
        fine += [bezier_point(seg, k / 24) for k in range(24)]
    fine.append(fine[0] if closed else segments(points, closed)[-1][3])
    out, run = [fine[0]], 0.0
    for a, b in zip(fine, fine[1:]):
        run += math.hypot(b[0] - a[0], b[1] - a[1])
        if run >= step:
            out.append(b)
            run = 0.0
    return out


# --- paints and drawing entries --------------------------------------------------------------------------

def linear(x1, y1, x2, y2, *stops, spread=None):
    p = {"linear": [x1, y1, x2, y2], "stops": [list(s) for s in stops]}
    if spread:
        p["spread"] = spread
    return p


def radial(cx, cy, r, *stops, focus=None):
    p = {"radial": [cx, cy, r] + (list(focus) if focus else []), "stops": [list(s) for s in stops]}
    return p


def alpha(color, a):
    return {"color": color, "alpha": a}


def draw(path, fill=None, stroke=None, width=1.0, evenodd=False, cap=None, join=None):
    """One drawing entry: a path with an optional fill and an optional stroke of `width`."""
    e = {"path": path}
    if fill is not None:
        e["fill"] = fill
    if evenodd:
        e["fillRule"] = "evenodd"
    if stroke is not None:
        s = {"paint": stroke, "width": width}
        if cap:
            s["cap"] = cap
        if join:
            s["join"] = join
        e["stroke"] = s
    return e


# --- elements, keys, layers ------------------------------------------------------------------------------

def _placed(e, name, t):
    """Adds the instance name and the placement fields; `visible=False` places the object hidden (only a
    hidden placement is written: shown is the default)."""
    if name:
        e["name"] = name
    for k in ("x", "y", "scaleX", "scaleY", "rotation", "alpha"):
        if k in t and t[k] is not None:
            e[k] = round(t[k], 3)
    if t.get("visible", True) is False:
        e["visible"] = False
    unknown = set(t) - {"x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible"}
    if unknown:
        raise ValueError(f"unknown placement fields {sorted(unknown)}")
    return e


def clip(symbol, name=None, **t):
    """An instance of a symbol."""
    return _placed({"symbol": symbol}, name, t)


def shape(drawing, name=None, **t):
    """A named shape of the file (a string) or an inline drawing (a list of entries)."""
    return _placed({"shape": drawing}, name, t)


def text(value, style=None, name=None, **t):
    e = {"text": value}
    if style:
        e["style"] = style
    return _placed(e, name, t)


def key(frame, elements=None, tween=None):
    k = {"frame": frame}
    if tween:
        k["tween"] = tween
    if elements is not None:
        k["elements"] = elements
    return k


def layer(name, *keys):
    return {"name": name, "keys": list(keys)}


def still(name, *elements, frame=1):
    """A layer with one key that shows the elements from `frame` on."""
    return layer(name, key(frame, list(elements)))


class Library:
    def __init__(self):
        self.shapes = {}
        self.symbols = {}

    def shape(self, name, *entries):
        if name in self.shapes:
            raise ValueError(f"shape {name} defined twice")
        self.shapes[name] = list(entries)
        return name

    def symbol(self, name, layers=(), cls=None, frames=None, labels=None, stops=None):
        if name in self.symbols:
            raise ValueError(f"symbol {name} defined twice")
        s = {}
        if cls:
            s["class"] = cls
        if frames:
            s["frames"] = frames
        if labels:
            s["labels"] = labels
        if stops:
            s["stops"] = sorted(set(stops))
        s["layers"] = list(layers)
        self.symbols[name] = s
        return name

    def text(self, note):
        """The library as the JSON text written to assets/clips/."""
        data = {"library": 1, "_note": note, "shapes": self.shapes, "symbols": self.symbols}
        return json.dumps(data, indent=1, ensure_ascii=False) + "\n"

    def write(self, file_name, note):
        path = os.path.join(CLIPS, file_name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text(note))
        return path
