"""The wardrobe's item icons: each item's own art from the doll (DressArt, HairArt, AccessoryArt in
doll.json) on a card, scaled to fill it. The art's extent is measured here from the doll library's
drawings, so every icon frames its item whatever its size (a gown to the floor, a pair of earrings)."""
import re

from artlib import Library

_TOKEN = re.compile(r"[AaCcHhLlMmQqSsTtVvZz]|-?(?:\d+\.?\d*|\.\d+)(?:[eE]-?\d+)?")
_ARITY = {"M": 2, "L": 2, "T": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "A": 7, "Z": 0}


def path_points(d):
    """The points a path passes through or is pulled towards (control points included, so the box is never
    too small); an arc adds its end point and the box of its radii around its chord's middle."""
    tokens = _TOKEN.findall(d)
    pts, x, y, sx, sy, i, cmd = [], 0.0, 0.0, 0.0, 0.0, 0, "M"
    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        up, rel = cmd.upper(), cmd.islower()
        args = [float(t) for t in tokens[i:i + _ARITY[up]]]
        i += _ARITY[up]
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if up == "H":
            x = args[0] + (x if rel else 0)
        elif up == "V":
            y = args[0] + (y if rel else 0)
        elif up == "A":
            ex, ey = args[5] + ox, args[6] + oy
            mx, my = (x + ex) / 2, (y + ey) / 2
            pts += [(mx - args[0], my - args[1]), (mx + args[0], my + args[1])]
            x, y = ex, ey
        else:
            coords = [(args[k] + ox, args[k + 1] + oy) for k in range(0, len(args), 2)]
            pts += coords[:-1]
            x, y = coords[-1]
        if up == "M":
            sx, sy = x, y
            cmd = "l" if rel else "L"
        pts.append((x, y))
    return pts


def entries_box(entries):
    xs, ys = [], []
    for e in entries:
        grow = e["stroke"]["width"] / 2 if "stroke" in e else 0
        for px, py in path_points(e["path"]):
            xs += [px - grow, px + grow]
            ys += [py - grow, py + grow]
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def union(a, b):
    if a is None or b is None:
        return a or b
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def symbol_box(L, name):
    """The box of frame 1 of symbol `name` in library L (its placements moved and scaled, not rotated)."""
    box = None
    for lay in L.symbols[name]["layers"]:
        first = lay["keys"][0] if lay["keys"] else None
        if not first or first["frame"] != 1:
            continue
        for e in first.get("elements", []):
            if "shape" in e:
                drawing = L.shapes[e["shape"]] if isinstance(e["shape"], str) else e["shape"]
                inner = entries_box(drawing)
            elif "symbol" in e:
                inner = symbol_box(L, e["symbol"])
            else:
                continue
            if inner is None:
                continue
            sx, sy, tx, ty = e.get("scaleX", 1), e.get("scaleY", 1), e.get("x", 0), e.get("y", 0)
            xs = sorted((inner[0] * sx + tx, inner[2] * sx + tx))
            ys = sorted((inner[1] * sy + ty, inner[3] * sy + ty))
            box = union(box, (xs[0], ys[0], xs[1], ys[1]))
    return box


def doll_library():
    """The doll's symbols and shapes, built in memory to measure the art."""
    import doll
    L = Library()
    doll.build(L)
    return L


def fit(box, w, h, pad, most):
    """The scale and offset that centre `box` in a w by h card around (0, 0), `pad` from its edges, at most
    `most` times the art's own size."""
    bw, bh = box[2] - box[0], box[3] - box[1]
    s = min((w - 2 * pad) / bw, (h - 2 * pad) / bh, most)
    return s, -(box[0] + bw / 2) * s, -(box[1] + bh / 2) * s
