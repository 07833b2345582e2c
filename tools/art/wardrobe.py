"""The wardrobe screen's art (assets/clips/wardrobe.json): the background `bg` with the item panel `panel`
(six pages of item cards and a passing frame 7), the page buttons, the done button, the sparkle Glitr and
the empty clip `cont` that receives the sparkles. shell.py places this screen on GameRoot's frame 6
(`screen_elements`, `background_element`) and the dressed doll in a layer of its own (`DOLL_AT`).

The doll stands on the right, her middle near stage x 580 (the sparkles of a choice are placed there); the
panel with its controls fills the left.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, circle, clip, draw, ellipse, heart, key, layer, linear, polygon,  # noqa: E402
                    radial, rect, rrect, shape, still, alpha)
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC, LILAC_DARK, LILAC_DEEP, LILAC_LIGHT, MINT,  # noqa: E402
                   MINT_DARK, MINT_DEEP, PINK, PINK_DARK, PINK_DEEP, PINK_LIGHT, WHITE, label, pill,
                   sparkle_path)
from wardrobe_icons import doll_library, fit, symbol_box  # noqa: E402

DOLL_AT = (580, 42)  # the doll's top centre on the stage, at scale DOLL_SCALE
DOLL_SCALE = 0.96
PANEL_CX = 226  # the middle of the panel, in stage x
BOARD = (14, 104, 424, 488)  # x, y, width, height of the panel's board
NEXT1_AT, DONE_AT, NEXT2_AT = (70, 540), (226, 540), (382, 540)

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
    ((122, 172), [(3, 220), (3, 402)]),
    ((122, 172), [(3, 220), (2, 402)]),
    ((94, 172), [(4, 220), (4, 402)]),
    ((122, 172), [(3, 311)]),
    ((94, 112), [(4, 192), (4, 312), (3, 432)]),
    ((94, 112), [(4, 192), (4, 312), (3, 432)]),
]
CARD_COLOURS = {"Dresses": (PINK_LIGHT, PINK_DEEP), "Hairstyles": (LILAC_LIGHT, LILAC_DEEP),
                "Accessories": ("#c8f5e6", MINT_DEEP)}
GAP = 100 / 94  # the space between card centres, per unit of card width (plus a little)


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
    dots_off = " ".join(circle(PANEL_CX + (k - 2.5) * 20, 500, 5) for k in range(6))
    dots = L.shape("page_dots", draw(dots_off, alpha(WHITE, 0.7), PINK_DEEP, 1.5))
    dot_on = L.shape("page_dot", draw(circle(0, 0, 7), GOLD, GOLD_DARK, 1.5))

    page_keys, chrome_keys = [], []
    for page, ((caption, items), (size, rows)) in enumerate(zip(PAGES, GRIDS), 1):
        colours = CARD_COLOURS[caption]
        most = 1.0 if caption == "Dresses" else 1.4 if caption == "Hairstyles" else 2.6
        elements = []
        for (name, art), (x, y) in zip(items, grid_positions(size, rows)):
            elements.append(clip(item_symbol(L, art, symbol_box(doll, art), size, colours, most), name, x=x, y=y))
        page_keys.append(key(page, elements))
        chrome_keys.append(key(page, label(caption, 24, WHITE, 220, cx=PANEL_CX, cy=BOARD[1] + 1, shadow=PINK_DARK)
                               + [shape(dot_on, x=PANEL_CX + (page - 3.5) * 20, y=500)]))
    page_keys.append(key(7))
    chrome_keys.append(key(7))
    return L.symbol("WardrobePanel", [
        still("board", shape(board), shape(tab, x=PANEL_CX, y=BOARD[1]), shape(dots)),
        layer("caption", *chrome_keys),
        layer("items", *page_keys)], frames=7, stops=range(1, 8))


# --- background ----------------------------------------------------------------------------------------

def background(L):
    full = rect(0, 0, 800, 600)
    cx = DOLL_AT[0]
    art = L.shape(
        "wardrobe_room",
        draw(full, linear(0, 0, 0, 600, (0, "#e9fbf4"), (1, "#c3f0e0"))),
        draw(" ".join(circle(x, y, 4) for y in range(30, 470, 56) for x in range(20 + (y // 56 % 2) * 28, 800, 56)),
             alpha(WHITE, 0.7)),
        # an arched alcove with curtains behind the doll
        draw(f"M{cx - 170} 470 V170 Q{cx - 170} 20 {cx} 20 Q{cx + 170} 20 {cx + 170} 170 V470 Z",
             linear(0, 20, 0, 470, (0, "#fff8fc"), (1, "#ffe2f0")), GOLD_DEEP, 5),
        draw(f"M{cx - 160} 470 V176 Q{cx - 160} 32 {cx} 32 Q{cx + 160} 32 {cx + 160} 176 V470", None, GOLD, 2),
        draw(f"M{cx - 166} 60 Q{cx - 120} 200 {cx - 150} 470 H{cx - 168} V60 Z "
             f"M{cx + 166} 60 Q{cx + 120} 200 {cx + 150} 470 H{cx + 168} V60 Z", alpha(PINK, 0.8), PINK_DEEP, 2),
        # the floor and a round rug for the doll
        draw("M0 470 H800 V600 H0 Z", linear(0, 470, 0, 600, (0, "#f3d9ec"), (1, "#e4b8d6"))),
        draw(ellipse(cx, 568, 150, 26), alpha(PINK, 0.6), PINK_DEEP, 2.5),
        draw(ellipse(cx, 568, 118, 18), None, alpha(WHITE, 0.7), 2))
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
    tick = L.shape("wardrobe_done_tick", draw("M-58 2 L-48 13 L-30 -10", None, WHITE, 6, cap="round", join="round"))
    return L.symbol("WardrobeDone", [still("art", shape(body), shape(tick),
                                           *label("Done", 32, WHITE, 120, cx=14, cy=1, shadow=MINT_DARK))])


def sparkle(L):
    """Glitr: a burst of twinkles that grows and fades once, then stops on its empty last frame."""
    burst = L.shape("glitr_burst",
                    draw(" ".join(sparkle_path(x, y, r) for x, y, r in
                                  [(0, 0, 22), (-26, -18, 11), (24, -22, 13), (28, 18, 9), (-22, 22, 10)]),
                         GOLD, GOLD_DEEP, 1.2),
                    draw(circle(0, 0, 5), WHITE))
    ring = L.shape("glitr_ring", draw(circle(0, 0, 30), None, alpha(WHITE, 0.9), 3))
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
