"""The makeup screen's controls (assets/clips/makeup.json): the tool thumbnails, the colour panel with its
swatches, the brushes, the hint, the finish and reset buttons and the stand-ins for the promotion clips.

Every control is drawn around its own origin, in stage pixels, and takes presses on its whole drawn body
(at least 80 by 80). The makeup screen's layout (which control stands where) is in shell.py; the face and
its makeup layers are the doll's own, in face.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, alpha, circle, clip, dark, draw, ellipse, heart, key, layer, light,  # noqa: E402
                    linear, polygon, radial, rrect, shape, spline, still)
from cosmetics import PALETTES  # noqa: E402
from face import SKIN, SKIN_LINE, SKIN_SHADE  # noqa: E402
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC, LILAC_DARK, LILAC_DEEP, LILAC_LIGHT, MINT,  # noqa: E402
                   MINT_DARK, MINT_DEEP, PINK, PINK_DARK, PINK_DEEP, PINK_LIGHT, WHITE, label, pill,
                   sparkle_path)

TOOL_NAMES = ["Shadow", "Lashes", "Blush", "Lips", "Liner", "Brows"]
ITEM_PREFIXES = ["eshad", "elash", "rouge", "slips", "elin", "ebro"]

ITEM_W, ITEM_H = 84, 80  # one colour item's card
PANEL_W = 190
ITEM_COLUMNS = (-46, 46)  # the items' x in the panel, two columns
ITEM_ROWS = (200, 284, 368, 452)  # the items' y in the panel, up to four rows
PANEL_RESET_AT = (50, 118)  # the panel's reset button, in the panel's header


# --- colour items: a card with the product on it -----------------------------------------------------------

def card(L):
    x, y = -ITEM_W / 2, -ITEM_H / 2
    return L.shape("item_card",
                   draw(rrect(x, y + 3, ITEM_W, ITEM_H, 16), alpha(PINK_DARK, 0.22)),
                   draw(rrect(x, y, ITEM_W, ITEM_H, 16), linear(0, y, 0, -y, (0, WHITE), (1, "#fff0f7")),
                        PINK_LIGHT, 2.5))


def shadow_pan(c):
    """A round pan of pressed powder in a gold rim, with a shimmer streak."""
    return [draw(circle(0, 2, 27), alpha(dark(c, 0.5), 0.25)),
            draw(circle(0, 0, 27), linear(-27, -27, 27, 27, (0, "#fff3c8"), (0.5, GOLD), (1, GOLD_DEEP)),
                 GOLD_DARK, 1.5),
            draw(circle(0, 0, 22), radial(-6, -8, 30, (0, light(c, 0.45)), (0.6, c), (1, dark(c, 0.25))),
                 dark(c, 0.3), 1),
            draw("M-13 -6 Q-4 -15 8 -12", None, alpha(WHITE, 0.6), 3, cap="round"),
            draw(" ".join(sparkle_path(x, y, r) for x, y, r in [(9, 6, 4), (-7, 9, 2.6), (12, -6, 2.2)]),
                 alpha(WHITE, 0.85))]


def lash_wand(c):
    """A mascara tube lying aslant, its wand out beside it with coloured bristles."""
    body = polygon([(-30, 14), (-4, -10), (4, -2), (-22, 22)])
    cap = polygon([(-4, -10), (8, -21), (16, -13), (4, -2)])
    bristles = " ".join(f"M{10 + k * 2.6} {18 - k * 2.6} l{-4} {-4} M{10 + k * 2.6} {18 - k * 2.6} l4 4"
                        for k in range(7))
    return [draw(body, linear(-30, 14, 4, -2, (0, dark(c, 0.2)), (0.5, light(c, 0.25)), (1, c)), dark(c, 0.45),
                 1.5, join="round"),
            draw(cap, linear(-4, -10, 16, -13, (0, "#e9e3ee"), (1, "#a79cb3")), "#6e6478", 1.5, join="round"),
            draw("M-25 14 L-6 -4", None, alpha(WHITE, 0.5), 2.5, cap="round"),
            draw("M4 30 L30 4", None, "#8a7f95", 2, cap="round"),
            draw(bristles, None, c, 2.2, cap="round")]


def blush_compact(c):
    """An open compact: the mirror lid behind, the blush disc with a pressed heart in front."""
    return [draw(ellipse(0, -14, 26, 15), linear(0, -29, 0, 1, (0, "#f9e6f3"), (1, "#d8bfd3")), "#b58aa8", 1.5),
            draw(ellipse(0, -14, 20, 10), linear(-20, -24, 20, -4, (0, "#ffffff"), (1, "#cfe6f5")), "#b58aa8", 1),
            draw(ellipse(0, 10, 29, 17), linear(0, -7, 0, 27, (0, "#fbe3f0"), (1, "#d9a9c9")), "#a97397", 1.5),
            draw(ellipse(0, 9, 22, 12), radial(-5, 5, 26, (0, light(c, 0.4)), (0.7, c), (1, dark(c, 0.15))),
                 dark(c, 0.25), 1),
            draw(heart(0, 9, 6), alpha(dark(c, 0.2), 0.45)),
            draw("M-13 3 Q-6 -2 3 -1", None, alpha(WHITE, 0.55), 2.5, cap="round")]


def lipstick_tube(c):
    """A lipstick standing up: gold case, coloured bullet with its slanted tip."""
    return [draw(rrect(-12, 2, 24, 30, 4), linear(-12, 0, 12, 0, (0, GOLD_DEEP), (0.45, "#fff1b8"), (1, GOLD_DEEP)),
                 GOLD_DARK, 1.5),
            draw(rrect(-10, -6, 20, 10, 2), linear(-10, 0, 10, 0, (0, "#c98d1d"), (0.5, "#ffe28a"), (1, "#c98d1d")),
                 GOLD_DARK, 1.2),
            draw("M-8 -6 V-24 Q-8 -30 -2 -33 L8 -38 V-6 Z",
                 linear(-8, 0, 8, 0, (0, dark(c, 0.15)), (0.4, light(c, 0.3)), (1, dark(c, 0.2))), dark(c, 0.4),
                 1.2, join="round"),
            draw("M-4 -10 V-24", None, alpha(WHITE, 0.55), 2, cap="round"),
            draw("M-12 17 H12", None, alpha(GOLD_DARK, 0.6), 1)]


def pencil(c, thick, tip):
    """A pencil lying aslant, its coloured barrel and sharpened point; `tip` is the point's shape: 'fine' for
    a liner, 'angled' for a brow pencil."""
    h = thick / 2
    d = (math.cos(math.radians(-40)), math.sin(math.radians(-40)))
    n = (-d[1], d[0])

    def at(s, o):
        return (s * d[0] + o * n[0], s * d[1] + o * n[1])
    barrel = polygon([at(-34, -h), at(14, -h), at(14, h), at(-34, h)])
    wood = polygon([at(14, -h), at(26, -h * 0.35), at(26, h * 0.35), at(14, h)])
    point = (polygon([at(26, -h * 0.35), at(33, 0), at(26, h * 0.35)]) if tip == "fine" else
             polygon([at(26, -h * 0.35), at(31, -h * 0.35), at(27, h * 0.35)]))
    end = polygon([at(-34, -h), at(-38, -h), at(-38, h), at(-34, h)])
    return [draw(barrel, linear(*at(0, -h), *at(0, h), (0, light(c, 0.35)), (0.5, c), (1, dark(c, 0.25))),
                 dark(c, 0.45), 1.3, join="round"),
            draw(wood, "#f3cf9e", "#b5875a", 1.1, join="round"),
            draw(point, c, dark(c, 0.4), 1, join="round"),
            draw(end, GOLD, GOLD_DARK, 1.1),
            draw(f"M{at(-30, -h * 0.4)[0]:.2f} {at(-30, -h * 0.4)[1]:.2f} L{at(10, -h * 0.4)[0]:.2f} "
                 f"{at(10, -h * 0.4)[1]:.2f}", None, alpha(WHITE, 0.45), 1.6, cap="round")]


PRODUCTS = [shadow_pan, lash_wand, blush_compact, lipstick_tube,
            lambda c: pencil(c, 9, "fine"), lambda c: pencil(c, 12, "angled")]


def colour_items(L):
    """The colour item symbols of every tool, as {tool: [(colour number, symbol)]}."""
    back = card(L)
    items = {}
    for tool, (palette, product) in enumerate(zip(PALETTES, PRODUCTS), 1):
        items[tool] = []
        for n, (name, c) in sorted(palette.items()):
            art = L.shape(f"{ITEM_PREFIXES[tool - 1]}{n}_art", *product(c))
            caption = label(name, 12, dark(c, 0.5), ITEM_W - 8, cx=0, cy=ITEM_H / 2 - 11)
            items[tool].append((n, L.symbol(f"Swatch{tool}_{n}", [
                still("art", shape(back), shape(art, y=-9, scaleX=0.86, scaleY=0.86), *caption)])))
    return items


# --- buttons ---------------------------------------------------------------------------------------------

def round_button(L, name, colors, icon, r=40):
    """A round button of radius r (at least 80 across), origin at its centre."""
    top, bottom, edge = colors
    body = L.shape(f"{name}_body",
                   draw(circle(0, 3, r), alpha(edge, 0.35)),
                   draw(circle(0, 0, r), radial(-r / 4, -r / 3, r * 1.3, (0, top), (1, bottom)), WHITE, 3.5),
                   draw(circle(0, 0, r), None, edge, 1.5),
                   draw(ellipse(-4, -r * 0.52, r * 0.5, r * 0.2), alpha(WHITE, 0.45)))
    return L.symbol(name, [still("art", shape(body), shape(L.shape(f"{name}_icon", *icon)))])


def reset_icon():
    arc = "M14 -10 A17 17 0 1 0 17 5"
    return [draw(arc, None, LILAC_DARK, 8, cap="round"), draw(arc, None, WHITE, 4.5, cap="round"),
            draw(polygon([(7, -17), (22, -20), (19, -5)]), WHITE, LILAC_DARK, 1.5, join="round")]


def finish_button(L):
    """The finish button: a wide mint pill with a tick, 184 by 80."""
    body = L.shape("finish_body", *pill(184, 80, MINT, MINT_DEEP, MINT_DARK, width=3.5))
    tick = L.shape("finish_tick", draw("M-70 0 L-60 11 L-42 -12", None, MINT_DARK, 9, cap="round", join="round"),
                   draw("M-70 0 L-60 11 L-42 -12", None, WHITE, 5, cap="round", join="round"))
    return L.symbol("FinishButton", [still("art", shape(body), shape(tick),
                                           *label("Finish", 30, WHITE, 130, cx=14, cy=1, shadow=MINT_DARK))])


# --- tool thumbnails -------------------------------------------------------------------------------------

THUMB_R = 42
THUMB_HALF = 0.5  # the thumbnails are drawn at half height: the screen shows them at vertical scale 2


def tool_icon(L, tool):
    """Each tool's icon is its first colour's product."""
    palette = PALETTES[tool - 1]
    colour = palette[min(palette)][1]
    return L.shape(f"tool{tool}_icon", *PRODUCTS[tool - 1](colour))


def tool_thumbnails(L):
    """ToolThumb1..6: frame 1 the normal disc, frame 2 the chosen one (rosy, with a gold ring)."""
    r = THUMB_R
    normal = L.shape("thumb_disc",
                     draw(circle(0, 4, r), alpha(PINK_DARK, 0.3)),
                     draw(circle(0, 0, r), radial(-10, -12, 52, (0, "#ffffff"), (1, PINK_LIGHT)), PINK_DEEP, 3),
                     draw(circle(0, 0, r - 6), None, alpha(WHITE, 0.9), 2))
    chosen = L.shape("thumb_disc_chosen",
                     draw(circle(0, 4, r), alpha(PINK_DARK, 0.35)),
                     draw(circle(0, 0, r), radial(-10, -12, 52, (0, "#fff4fa"), (1, PINK)), GOLD_DEEP, 4),
                     draw(circle(0, 0, r - 6), None, GOLD, 2.5),
                     draw(" ".join(sparkle_path(x, y, 6) for x, y in [(-30, -28), (31, -24)]), GOLD, GOLD_DEEP, 1))
    tag = L.shape("thumb_tag", *pill(92, 26, LILAC, LILAC_DEEP, LILAC_DARK, gloss=0.3, width=2))
    names = []
    for tool in range(1, 7):
        icon = tool_icon(L, tool)
        h = THUMB_HALF
        words = [dict(e, y=round(e["y"] * h + (r + 6) * h, 3), scaleY=h)
                 for e in label(TOOL_NAMES[tool - 1], 15, WHITE, 92, cx=0, cy=0)]
        names.append(L.symbol(f"ToolThumb{tool}", [
            layer("disc", key(1, [shape(normal, scaleY=h)]), key(2, [shape(chosen, scaleY=h)])),
            still("icon", shape(icon, scaleY=h * 0.95, scaleX=0.95, y=-3 * h)),
            still("tag", shape(tag, y=(r + 6) * h, scaleY=h), *words)], frames=2, stops=[1]))
    return names


# --- the colour panel ------------------------------------------------------------------------------------

def panel(L, items):
    """ColourPanel: one page per tool (frames 1..6) with that tool's colour items, a waiting page (frame 7),
    and its reset button on every page. Origin at the top centre of the card."""
    card_h = 430
    back = L.shape("panel_card",
                   draw(rrect(-PANEL_W / 2, 78, PANEL_W, card_h, 26), alpha(PINK_DARK, 0.25)),
                   draw(rrect(-PANEL_W / 2, 72, PANEL_W, card_h, 26),
                        linear(0, 72, 0, 72 + card_h, (0, "#fff7fb"), (1, "#ffe1f0")), PINK_DEEP, 3),
                   draw(rrect(-PANEL_W / 2 + 8, 80, PANEL_W - 16, card_h - 16, 20), None, alpha(WHITE, 0.9), 2))
    pages = []
    for tool in range(1, 7):
        els = label(TOOL_NAMES[tool - 1], 18, PINK_DARK, 100, cx=-40, cy=118)
        for k, (n, symbol) in enumerate(items[tool]):
            els.append(clip(symbol, f"{ITEM_PREFIXES[tool - 1]}{n}", x=ITEM_COLUMNS[k % 2], y=ITEM_ROWS[k // 2]))
        pages.append(key(tool, els))
    # Frame 7: the panel before any tool is chosen, with no colour items.
    waiting = label("Pick a tool", 16, PINK_DARK, 100, cx=-40, cy=118) + [
        shape(L.shape("panel_waiting", *waiting_art()), y=300)]
    pages.append(key(7, waiting))
    # What the screen shows where the panel will be while the panel itself is hidden.
    L.symbol("ColourPanelStandby", [still("card", shape(back), *waiting)])
    return L.symbol("ColourPanel", [
        still("card", shape(back)),
        layer("page", *pages),
        still("reset", clip("ResetButton", "rstbtn", x=PANEL_RESET_AT[0], y=PANEL_RESET_AT[1]))],
        frames=7, stops=range(1, 8))


def waiting_art():
    """An empty palette with a few sparkles, for the panel that waits for a tool."""
    return [draw(ellipse(0, 0, 62, 44), linear(0, -44, 0, 44, (0, WHITE), (1, PINK_LIGHT)), PINK, 3),
            draw(" ".join(circle(x, y, 9) for x, y in [(-30, -12), (-4, -22), (22, -12), (30, 12)]), None,
                 alpha(PINK_DEEP, 0.5), 2),
            draw(circle(-18, 16, 10), alpha(PINK, 0.35)),
            draw(" ".join(sparkle_path(x, y, r) for x, y, r in [(-52, -46, 9), (56, -40, 7), (48, 44, 8)]), GOLD)]


# --- the hint --------------------------------------------------------------------------------------------

def hint(L):
    body = L.shape("hint_bubble", *pill(330, 52, WHITE, LILAC_LIGHT, LILAC_DEEP, gloss=0.5, width=2.5),
                   draw(polygon([(-12, 24), (12, 24), (0, 40)]), LILAC_LIGHT, LILAC_DEEP, 2.5, join="round"),
                   draw("M-10 23 H10", None, LILAC_LIGHT, 4))
    return L.symbol("PaintHint", [still("art", shape(body),
                                        *label("Hold the brush and paint!", 19, LILAC_DARK, 320, cx=0, cy=0))])


# --- brushes ---------------------------------------------------------------------------------------------
# A brush is drawn in its own axis coordinates, tip at the origin and the body up the negative y axis, then
# turned so that the body leans up and to the right of the tip, as a right hand holds it. The code drags a
# brush by its origin, so the tip is where it paints, and the tip's drawing covers the origin.

# Leaning well over keeps a carried brush short: a moving brush redraws every row it spans, so at 60 degrees
# a painting frame costs about a third less than at 40.
BRUSH_TURN = 60  # degrees


def turned(points):
    a = math.radians(BRUSH_TURN)
    return [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in points]


def across(at, half, *stops):
    """A gradient across the brush's body at axis position `at` (negative: up the body), `half` wide."""
    (x0, y0), (x1, y1) = turned([(-half, at), (half, at)])
    return linear(x0, y0, x1, y1, *stops)


def body_part(y0, y1, w0, w1, c, r=0.0):
    """A piece of the body from axis position y0 (nearer the tip) to y1, w0 and w1 half wide at its ends,
    shaded as a round rod in colour c."""
    pts = turned([(-w0, y0), (-w1, y1), (w1, y1), (w0, y0)])
    return draw(polygon(pts), across((y0 + y1) / 2, max(w0, w1), (0, light(c, 0.45)), (0.45, c), (1, dark(c, 0.3))),
                dark(c, 0.45), 1.3, join="round")


def ferrule(y0, y1, w):
    return body_part(y0, y1, w, w, "#e6b84a")


def shine(y0, y1, off):
    (x0, y_0), (x1, y_1) = turned([(-off, y0), (-off, y1)])
    return draw(f"M{x0:.2f} {y_0:.2f} L{x1:.2f} {y_1:.2f}", None, alpha(WHITE, 0.55), 2, cap="round")


def handle(c, start=-30, end=-118, w=6):
    return [body_part(start, end, w, w - 2, c), shine(start - 6, end + 10, w * 0.45)]


def fluffy(c, r, length):
    """A fluffy powder brush head: a rounded tuft `length` long around the tip, in bristle colour c."""
    pts = turned([(0, 4), (r * 0.8, -2), (r, -length * 0.45), (r * 0.6, -length), (-r * 0.6, -length),
                  (-r, -length * 0.45), (-r * 0.8, -2)])
    return [draw(spline(pts), across(-length / 2, r, (0, light(c, 0.4)), (0.5, c), (1, dark(c, 0.25))),
                 dark(c, 0.4), 1.2),
            draw(spline(turned([(-r * 0.35, -length * 0.3), (0, -length * 0.85), (r * 0.15, -length * 0.35)])),
                 alpha(WHITE, 0.35))]


def shadow_brush(_):
    return handle(LILAC_DEEP) + [ferrule(-18, -32, 6)] + fluffy("#c9a27e", 8, 20)


def blush_brush(_):
    return handle(PINK_DEEP, start=-34, w=7) + [ferrule(-24, -36, 8)] + fluffy("#e9c2a0", 14, 28)


def mascara_wand(c):
    """The wand out of its tube: a thin rod and a bristled brush at the tip in the mascara's colour."""
    bristles = " ".join(f"M{x0:.2f} {y0:.2f} L{x1:.2f} {y1:.2f}" for k in range(8)
                        for (x0, y0), (x1, y1) in [turned([(-4.5, -2 - k * 2.6), (4.5, -2 - k * 2.6)])])
    return ([body_part(-60, -122, 6.5, 5.5, "#f06aa8"), shine(-64, -112, 3), ferrule(-52, -60, 5)] +
            [body_part(-22, -52, 1.3, 1.3, "#9b93a3"),
             draw(bristles, None, c, 2.3, cap="round"),
             draw(circle(0, 0, 3.5), c)])


def lipstick(c):
    """The lipstick itself: gold case, then the coloured bullet with its slanted tip at the origin."""
    bullet = turned([(-6, -20), (-6, -4), (2, 3), (6, -1), (6, -20)])
    return [body_part(-30, -92, 9, 9, "#e3ad35"), shine(-34, -86, 4.5), body_part(-20, -30, 7.5, 7.5, "#c98d1d"),
            draw(polygon(bullet), across(-10, 6, (0, light(c, 0.35)), (0.5, c), (1, dark(c, 0.25))), dark(c, 0.4),
                 1.2, join="round"),
            draw(circle(0, -3, 4.5), c)]


def liner_pen(_):
    """A liquid liner pen: slim dark barrel with a gold band and a fine felt tip."""
    return ([body_part(-16, -116, 5, 5, "#3a2d46"), shine(-22, -108, 2.4), ferrule(-70, -76, 5.2)] +
            [draw(polygon(turned([(-3.5, -16), (0, 3), (3.5, -16)])), "#15111b", "#15111b", 1, join="round"),
             draw(circle(0, 0, 3), "#15111b")])


def brow_pencil(c):
    """A brow pencil: coloured barrel, bare wood and a blunt angled point at the origin."""
    return [body_part(-18, -112, 6, 6, light(c, 0.15)), shine(-24, -104, 2.8),
            body_part(-4, -18, 3.2, 6, "#f0c890"),
            draw(polygon(turned([(-3.2, -5), (-2, 2), (3, 3), (3.2, -5)])), c, dark(c, 0.3), 1, join="round"),
            draw(circle(0, 0, 3.2), c)]


def brush_symbol(L, name, draw_brush, palette=None):
    """A brush symbol (class MakeupBrush): one picture, or with `palette` one frame per colour number
    (frame 1 shows the first colour)."""
    if palette is None:
        return L.symbol(name, [still("art", shape(L.shape(f"{name}_art", *draw_brush(None))))], cls="MakeupBrush")
    first = min(palette)
    keys = [key(n, [shape(L.shape(f"{name}{n}", *draw_brush(palette[max(n, first)][1])))])
            for n in range(1, max(palette) + 1)]
    return L.symbol(name, [layer("art", *keys)], cls="MakeupBrush", frames=max(palette))


def brushes(L):
    brush_symbol(L, "ShadowBrush", shadow_brush)
    brush_symbol(L, "MascaraBrush", mascara_wand, PALETTES[1])
    brush_symbol(L, "BlushBrush", blush_brush)
    brush_symbol(L, "LipstickBrush", lipstick, PALETTES[3])
    brush_symbol(L, "LinerBrush", liner_pen)
    brush_symbol(L, "BrowBrush", brow_pencil, PALETTES[5])


# --- the doll's neck and shoulders under the large face ----------------------------------------------------

def bust(L):
    """MakeupBust: neck, shoulders and a frilled top in doll coordinates, placed with the face."""
    neck = "M-9 140 C-9 160 -10 172 -14 184 C-26 190 -48 194 -62 206 L-70 240 H70 L62 206 C48 194 26 190 14 184 " \
           "C10 172 9 160 9 140 Z"
    top = "M-64 204 Q-40 196 -24 200 Q0 214 24 200 Q40 196 64 204 L70 240 H-70 Z"
    frill = " ".join(circle(x, 202 + abs(x) * 0.02, 4.2) for x in range(-22, 23, 7))
    return L.symbol("MakeupBust", [still("art", shape(L.shape(
        "bust",
        draw(neck, linear(0, 150, 0, 200, (0, SKIN_SHADE), (0.35, SKIN), (1, SKIN)), SKIN_LINE, 1.8),
        draw("M-7 176 Q0 181 7 176", None, alpha(SKIN_LINE, 0.5), 1.2, cap="round"),
        draw(top, linear(0, 196, 0, 240, (0, LILAC_LIGHT), (1, LILAC)), LILAC_DEEP, 1.8),
        draw(frill, WHITE, LILAC_DEEP, 1))))])


def build(L):
    """Adds this generator's symbols to library L."""
    round_button(L, "ResetButton", (LILAC_LIGHT, LILAC_DEEP, LILAC_DARK), reset_icon())
    panel(L, colour_items(L))
    tool_thumbnails(L)
    brushes(L)
    hint(L)
    finish_button(L)
    bust(L)


def main():
    L = Library()
    build(L)
    return L.write("makeup.json", "Generated by tools/art/makeup.py; do not edit by hand.")


if __name__ == "__main__":
    print(main())
