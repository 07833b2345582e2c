"""The wardrobe screen's art (assets/clips/wardrobe.json): the background `bg` with the item panel `panel`
(six pages of item cards and a passing frame 7), the page buttons, the done button, the sparkle Glitr and
the empty clip `cont` that receives the sparkles. shell.py places this screen on GameRoot's frame 6
(`screen_elements`, `background_element`) and the dressed doll in a layer of its own (`DOLL_AT`).

The doll stands on the right, her middle near stage x 580 (the sparkles of a choice are placed there); the
panel with its controls fills the left.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, alpha, circle, clip, dark, draw, ellipse, heart, key, layer, line,  # noqa: E402
                    linear, polygon, radial, rect, rrect, shape, still)
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC, LILAC_DARK, LILAC_DEEP, LILAC_LIGHT, MINT,  # noqa: E402
                   MINT_DARK, MINT_DEEP, PINK, PINK_DARK, PINK_DEEP, PINK_LIGHT, WHITE, label, pill,
                   sparkle_path)
from wardrobe_icons import doll_library, fit, symbol_box  # noqa: E402

DOLL_AT = (580, 42)  # the doll's top centre on the stage, at scale DOLL_SCALE
DOLL_SCALE = 0.96
PANEL_CX = 226  # the middle of the panel, in stage x
BOARD = (14, 104, 424, 488)  # x, y, width, height of the panel's board
NEXT1_AT, DONE_AT, NEXT2_AT = (72, 546), (226, 546), (380, 546)

# The pages: the category's caption and the items, each (instance name, art symbol), and the card grid.
PAGES = [
    ("Dresses", [(f"dress{n}", f"DressArt{n}") for n in range(2, 8)]),
    ("Dresses", [(f"dress{n}", f"DressArt{n}") for n in range(8, 13)]),
    ("Hairstyles", [(f"hair{n}", f"HairArt{n}") for n in range(2, 10)]),
    ("Hairstyles", [(f"hair{n}", f"HairArt{n}") for n in range(10, 13)]),
    ("Accessories", [(f"acc{n}", f"AccessoryArt{n}") for n in range(1, 12)]),
    ("Accessories", [(f"acc{n}", f"AccessoryArt{n}") for n in range(12, 23)]),
]
# Card sizes and the rows of each page: (columns in the row, y of the row).
GRIDS = [
    ((122, 166), [(3, 216), (3, 392)]),
    ((122, 166), [(3, 216), (2, 392)]),
    ((94, 166), [(4, 216), (4, 392)]),
    ((122, 200), [(3, 300)]),
    ((94, 108), [(4, 190), (4, 306), (3, 422)]),
    ((94, 108), [(4, 190), (4, 306), (3, 422)]),
]
DOTS_Y = 492
CARD_COLOURS = {"Dresses": (PINK_LIGHT, PINK_DEEP), "Hairstyles": (LILAC_LIGHT, LILAC_DEEP),
                "Accessories": ("#c8f5e6", MINT_DEEP)}


def grid_positions(size, rows):
    w, _ = size
    step = w + 10
    out = []
    for count, y in rows:
        x0 = PANEL_CX - step * (count - 1) / 2
        out += [(x0 + step * k, y) for k in range(count)]
    return out


# --- item cards --------------------------------------------------------------------------------------------

def card_shape(L, size, colours):
    w, h = size
    rim, deep = colours
    name = f"card_{w}x{h}_{deep.lstrip('#')}"
    if name in L.shapes:
        return name
    x, y = -w / 2, -h / 2
    return L.shape(name,
                   draw(rrect(x, y + 4, w, h, 16), alpha(deep, 0.25)),
                   draw(rrect(x, y, w, h, 16), linear(0, y, 0, -y, (0, WHITE), (1, rim)), deep, 2.5),
                   draw(rrect(x + 6, y + 6, w - 12, h * 0.3, 12), alpha(WHITE, 0.55)))


def item_symbol(L, art, box, size, colours, most):
    """One item: the card with the item's own art fitted on it; the whole card takes the presses."""
    s, dx, dy = fit(box, size[0], size[1], 9, most)
    return L.symbol(f"Item{art}", [still("card", shape(card_shape(L, size, colours))),
                                   still("art", clip(art, x=dx, y=dy, scaleX=s, scaleY=s))])


def panel(L):
    doll = doll_library()
    board = L.shape(
        "wardrobe_board",
        draw(rrect(BOARD[0], BOARD[1] + 6, BOARD[2], BOARD[3], 26), alpha(PINK_DARK, 0.3)),
        draw(rrect(*BOARD, 26), linear(0, BOARD[1], 0, BOARD[1] + BOARD[3], (0, "#ffd3ea"), (1, "#f7a3cd")),
             PINK_DARK, 3),
        draw(rrect(BOARD[0] + 8, BOARD[1] + 8, BOARD[2] - 16, BOARD[3] - 16, 20), None, alpha(WHITE, 0.6), 2))
    tab = L.shape("wardrobe_tab", *pill(230, 46, "#ffa8d4", PINK_DEEP, PINK_DARK))
    dots_off = " ".join(circle(PANEL_CX + (k - 2.5) * 20, DOTS_Y, 5) for k in range(6))
    dots = L.shape("page_dots", draw(dots_off, alpha(WHITE, 0.7), PINK_DEEP, 1.5))
    dot_on = L.shape("page_dot", draw(circle(0, 0, 7), GOLD, GOLD_DARK, 1.5))

    page_keys, chrome_keys = [], []
    for page, ((caption, items), (size, rows)) in enumerate(zip(PAGES, GRIDS), 1):
        colours = CARD_COLOURS[caption]
        most = 1.3 if caption == "Dresses" else 1.4 if caption == "Hairstyles" else 2.6
        elements = []
        for (name, art), (x, y) in zip(items, grid_positions(size, rows)):
            elements.append(clip(item_symbol(L, art, symbol_box(doll, art), size, colours, most), name, x=x, y=y))
        page_keys.append(key(page, elements))
        chrome_keys.append(key(page, label(caption, 24, WHITE, 220, cx=PANEL_CX, cy=BOARD[1] + 1, shadow=PINK_DARK)
                               + [shape(dot_on, x=PANEL_CX + (page - 3.5) * 20, y=DOTS_Y)]))
    page_keys.append(key(7))
    chrome_keys.append(key(7))
    return L.symbol("WardrobePanel", [
        still("board", shape(board), shape(tab, x=PANEL_CX, y=BOARD[1]), shape(dots)),
        layer("caption", *chrome_keys),
        layer("items", *page_keys)], frames=7, stops=range(1, 8))


# --- background ----------------------------------------------------------------------------------------

def background(L):
    """The dressing room: striped wallpaper, bunting across the top, an arched alcove with bulbs and tied
    curtains behind the doll, a boarded floor and a round rug under her feet."""
    cx = DOLL_AT[0]
    top, left, right = 22, cx - 172, cx + 172
    arch = f"M{left} 476 V176 Q{left} {top} {cx} {top} Q{right} {top} {right} 176 V476 Z"
    inner = f"M{left + 14} 476 V182 Q{left + 14} {top + 16} {cx} {top + 16} Q{right - 14} {top + 16} {right - 14} 182 V476"
    bulbs = [(cx + 172 * math.cos(math.radians(a)), 176 - 154 * math.sin(math.radians(a))) for a in range(5, 180, 17)]
    flags = []
    for k in range(9):
        x0 = 116 + k * 36
        sag = 10 * math.sin(math.pi * (k + 0.5) / 9)
        flags.append((x0, 18 + sag, x0 + 30, 18 + 10 * math.sin(math.pi * (k + 1) / 9)))
    flag_paths = {c: " ".join(polygon([(x0, y0), (x1, y1), ((x0 + x1) / 2, (y0 + y1) / 2 + 26)])
                              for k, (x0, y0, x1, y1) in enumerate(flags) if k % 3 == i)
                  for i, c in enumerate((PINK, LILAC, MINT))}
    def drape(x, d):
        # from the arch's inner edge, swept aside to a tie and falling to the floor
        return (f"M{x + d * 8} 150 Q{x + d * 74} 190 {x + d * 34} 262 Q{x + d * 58} 330 {x + d * 44} 476 "
                f"H{x + d * 8} Z")
    curtain = drape(left + 10, 1) + " " + drape(right - 10, -1)
    art = L.shape(
        "wardrobe_room",
        draw(rect(0, 0, 800, 600), linear(0, 0, 0, 476, (0, "#e4faf1"), (1, "#c9f1e2"))),
        draw(" ".join(rect(x, 0, 18, 476) for x in range(8, 800, 52)), alpha(WHITE, 0.35)),
        draw(" ".join(heart(x + 9 + 26, y, 5) for x in range(8, 800, 52) for y in range(60 + (x // 52 % 2) * 40, 470, 80)),
             alpha(PINK, 0.3)),
        # the bunting
        draw(line([(110, 16), (270, 30), (440, 16)]), None, GOLD_DEEP, 2),
        *[draw(d, c, dark(c, 0.25), 1.2) for c, d in flag_paths.items()],
        # the alcove, its bulbs and curtains
        draw(arch, linear(0, top, 0, 476, (0, "#fffafc"), (1, "#ffe3f1")), GOLD_DEEP, 6),
        draw(inner, None, alpha(GOLD, 0.9), 2.5),
        draw(f"M{cx - 120} 120 Q{cx - 90} 70 {cx - 40} 56", None, alpha(WHITE, 0.9), 8, cap="round"),
        draw(" ".join(circle(x, y, 7) for x, y in bulbs), "#fff3b0", GOLD_DARK, 1.5),
        draw(" ".join(circle(x - 2, y - 2, 2.2) for x, y in bulbs), alpha(WHITE, 0.9)),
        draw(curtain, linear(left - 20, 0, left + 40, 0, (0, "#f06aa6"), (0.5, "#ff9cc8"), (1, "#f06aa6"), spread="reflect"),
             PINK_DARK, 2),
        draw(ellipse(left + 45, 262, 11, 7) + " " + ellipse(right - 45, 262, 11, 7), GOLD, GOLD_DARK, 1.5),
        # the floor and the rug
        draw("M0 476 H800 V600 H0 Z", linear(0, 476, 0, 600, (0, "#f6dcef"), (1, "#e6b9d8"))),
        draw("M0 476 H800", None, PINK_DEEP, 3),
        draw(" ".join(f"M{x} 478 L{x + (x - 400) * 0.25} 600" for x in range(0, 801, 80)), None, alpha(PINK_DEEP, 0.25), 1.5),
        draw(ellipse(cx, 568, 152, 26), radial(cx, 568, 152, (0, "#ffd6ea"), (1, PINK)), PINK_DEEP, 2.5),
        draw(ellipse(cx, 568, 120, 18), None, alpha(WHITE, 0.8), 2),
        draw(" ".join(heart(cx + dx, 568 + dy, 5) for dx, dy in [(-80, 2), (80, 2), (0, 14)]), alpha(WHITE, 0.8)))
    return L.symbol("WardrobeBackground", [still("room", shape(art)), still("panel", clip("WardrobePanel", "panel"))])


# --- controls -----------------------------------------------------------------------------------------

def arrow(L, name, direction):
    """A round page button, 88 across, origin at its centre."""
    d = 1 if direction == "right" else -1
    art = L.shape(f"{name}_art",
                  draw(circle(0, 4, 44), alpha(LILAC_DARK, 0.3)),
                  draw(circle(0, 0, 44), radial(-10, -14, 56, (0, "#f4ecff"), (0.6, LILAC), (1, LILAC_DEEP)), WHITE, 4),
                  draw(circle(0, 0, 44), None, LILAC_DARK, 1.5),
                  draw(polygon([(-12 * d, -20), (18 * d, 0), (-12 * d, 20)]), WHITE, LILAC_DARK, 2.5, join="round"),
                  draw(ellipse(-6, -24, 20, 8), alpha(WHITE, 0.45)))
    return L.symbol(name, [still("art", shape(art))])


def done_button(L):
    """The done button, 156 by 84, origin at its centre."""
    body = L.shape("wardrobe_done_body", *pill(156, 84, MINT, MINT_DEEP, MINT_DARK, r=30))
    tick = L.shape("wardrobe_done_tick",
                   draw("M-60 1 L-51 11 L-37 -9", None, MINT_DARK, 9, cap="round", join="round"),
                   draw("M-60 1 L-51 11 L-37 -9", None, WHITE, 5.5, cap="round", join="round"))
    return L.symbol("WardrobeDone", [still("art", shape(body), shape(tick),
                                           *label("Done", 32, WHITE, 110, cx=20, cy=1, shadow=MINT_DARK))])


def sparkle(L):
    """Glitr: a burst of twinkles that grows and fades once, then stops on its empty last frame."""
    burst = L.shape("glitr_burst",
                    draw(" ".join(sparkle_path(x, y, r) for x, y, r in
                                  [(0, 0, 22), (-26, -18, 11), (24, -22, 13), (28, 18, 9), (-22, 22, 10)]),
                         GOLD, GOLD_DEEP, 1.2),
                    draw(circle(0, 0, 5), WHITE))
    ring = L.shape("glitr_ring", draw(circle(0, 0, 30), None, alpha(WHITE, 0.9), 3))
    twinkles = L.shape("glitr_twinkles",
                       draw(" ".join(sparkle_path(x, y, r) for x, y, r in
                                     [(-34, 4, 7), (34, -6, 8), (4, -36, 7), (-6, 34, 6)]), WHITE, LILAC_DEEP, 0.8))
    L.symbol("Glitr", [
        layer("burst",
              key(1, [shape(burst, scaleX=0.2, scaleY=0.2, rotation=0)], "easeOut"),
              key(7, [shape(burst, scaleX=1.1, scaleY=1.1, rotation=30)], "easeIn"),
              key(16, [shape(burst, scaleX=0.6, scaleY=0.6, rotation=60, alpha=0)]),
              key(17)),
        layer("ring",
              key(1, [shape(ring, scaleX=0.3, scaleY=0.3, alpha=1)], "easeOut"),
              key(12, [shape(ring, scaleX=1.6, scaleY=1.6, alpha=0)]),
              key(13)),
        layer("twinkles",
              key(3, [shape(twinkles, scaleX=0.4, scaleY=0.4, rotation=0)], "easeOut"),
              key(10, [shape(twinkles, scaleX=1.3, scaleY=1.3, rotation=-40)], "easeIn"),
              key(16, [shape(twinkles, scaleX=1.5, scaleY=1.5, rotation=-60, alpha=0)]),
              key(17)),
    ], frames=17, stops=[17])


def build(L):
    """Adds this generator's symbols to library L."""
    panel(L)
    background(L)
    arrow(L, "WardrobePrevious", "left")
    arrow(L, "WardrobeNext", "right")
    done_button(L)
    sparkle(L)
    L.symbol("SparkleHolder", [])


def background_element():
    """The wardrobe's background with its panel, for GameRoot's frame 6 (a layer behind the doll)."""
    return clip("WardrobeBackground", "bg", x=0, y=0)


def doll_element():
    """The dressed doll of frames 6 and 7."""
    return clip("Doll", "doll", x=DOLL_AT[0], y=DOLL_AT[1], scaleX=DOLL_SCALE, scaleY=DOLL_SCALE)


def screen_elements():
    """The wardrobe's controls on GameRoot's frame 6, in front of the doll."""
    return [clip("WardrobePrevious", "next1", x=NEXT1_AT[0], y=NEXT1_AT[1]),
            clip("WardrobeNext", "next2", x=NEXT2_AT[0], y=NEXT2_AT[1]),
            clip("WardrobeDone", "done", x=DONE_AT[0], y=DONE_AT[1]),
            clip("SparkleHolder", "cont", x=0, y=0)]


def main():
    L = Library()
    build(L)
    return L.write("wardrobe.json", "Generated by tools/art/wardrobe.py; do not edit by hand.")


if __name__ == "__main__":
    print(main())
