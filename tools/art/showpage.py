"""The show page's art (assets/clips/showpage.json, root frame 8): a theatre stage with velvet curtains, a
spotlight and a runway; the display doll ShowDoll (`doll`: a Doll `doll` between the big arrows `next1`
and `next2`), the marquee sign, and the replay and save buttons. The promotion clips (`t1`..`t4`,
`more_btn`, `facbtn`) come from tools/art/promo.py and are placed by shell.py.

The saved picture shows this page without its buttons and thumbnails, so the sign, the stage and the
arrows make a complete picture on their own.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, circle, clip, draw, ellipse, heart, key, layer, linear, num, polygon,  # noqa: E402
                    radial, rect, rrect, shape, star, still, alpha)
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC, LILAC_DARK, LILAC_DEEP, PINK, PINK_DARK,  # noqa: E402
                   PINK_DEEP, WHITE, label, pill, scatter, sparkle_path, sparkle_symbol)

DOLL_AT = (400, 74)          # the display doll's top centre on the stage
DOLL_SCALE = 0.9
ARROW_DX = 186               # the arrows' distance from the doll's axis, in ShowDoll's coordinates
ARROW_Y = 300
ARROW_R = 48
SIGN_AT = (400, 40)
REPLAY_AT = (112, 540)
SAVE_AT = (688, 540)
BUTTON_W, BUTTON_H = 172, 86

VELVET = "#b0173f"
VELVET_LIGHT = "#e24a6c"
VELVET_DARK = "#5e0722"
NIGHT = "#2a1248"


# --- the stage ---------------------------------------------------------------------------------------------

def curtain_path(side):
    """One side curtain, gathered at its tie-back: full at the top, pinched at y 300, flaring to the floor."""
    if side == "L":
        return ("M-10 0 H150 Q128 120 96 250 Q88 290 70 305 Q92 330 108 420 Q122 520 150 600 H-10 Z")
    return ("M810 0 H650 Q672 120 704 250 Q712 290 730 305 Q708 330 692 420 Q678 520 650 600 H810 Z")


def backdrop(L):
    """The show page's background, added to the root's library L as a shape of its background layer."""
    full = rect(0, 0, 800, 600)
    folds = linear(0, 0, 36, 0, (0, VELVET_DARK), (0.45, VELVET_LIGHT), (1, VELVET_DARK), spread="reflect")
    valance = "M-10 -10 H810 V58 " + " ".join(
        f"Q{num(810 - i * 82 - 41)} 104 {num(810 - (i + 1) * 82)} 58" for i in range(10)) + " Z"
    fringe = " ".join(circle(810 - (i + 0.5) * 82, 96, 6) for i in range(10))
    # Gold bulbs along both runway edges, larger as they come nearer.
    bulbs = []
    for i in range(9):
        t = i / 8
        y = 360 + t * 240
        for x in (330 - t * 230, 470 + t * 230):
            bulbs.append(circle(x, y, 3.5 + t * 3.5))
    crowd = " ".join(ellipse(x, 602 - h, 26 + (i % 3) * 3, h) + " " + circle(x, 560 - h - (i % 2) * 6, 17)
                     for i, (x, h) in enumerate([(18, 36), (62, 48), (108, 40), (690, 40), (736, 48), (782, 36)]))
    flashes = " ".join(sparkle_path(x, y, r) for x, y, r in [(50, 520, 14), (110, 548, 9), (704, 530, 12),
                                                              (760, 512, 9)])
    return L.shape(
        "bg_show",
        draw(full, linear(0, 0, 0, 600, (0, NIGHT), (0.6, "#5a2378"), (1, "#a0387e"))),
        # the back wall's star dust
        draw(" ".join(circle(x, y, 1.2 + (i % 3) * 0.8) for i, (x, y) in
                      enumerate(scatter(5, 46, 150, 90, 650, 340))), alpha(WHITE, 0.7)),
        draw(" ".join(star(x, y, 6, 2.5) for x, y in scatter(17, 8, 170, 110, 630, 300)), alpha(GOLD, 0.8)),
        # the spotlight's cone from above and its pool on the runway
        draw("M352 0 H448 L590 600 H210 Z", linear(0, 0, 0, 600, (0, WHITE, 0.32), (1, WHITE, 0.04))),
        # the runway in perspective, its centre stripe and its lights
        draw("M330 360 H470 L700 600 H100 Z", linear(0, 360, 0, 600, (0, "#f6d3ea"), (1, "#fff7fb")), GOLD_DEEP, 3),
        draw("M392 360 H408 L440 600 H360 Z", alpha(PINK, 0.35)),
        draw(" ".join(bulbs), "#fff3b8", GOLD_DARK, 1.2),
        draw(ellipse(400, 556, 150, 26), radial(400, 556, 150, (0, WHITE, 0.85), (1, WHITE, 0))),
        # the curtains and their gold tie-backs
        draw(curtain_path("L") + " " + curtain_path("R"), folds, VELVET_DARK, 2),
        draw("M58 296 Q80 318 106 300 M742 296 Q720 318 694 300", None, GOLD_DARK, 9, cap="round"),
        draw("M58 296 Q80 318 106 300 M742 296 Q720 318 694 300", None, GOLD, 5, cap="round"),
        draw(circle(82, 310, 9) + " " + circle(718, 310, 9), GOLD, GOLD_DARK, 2),
        # the valance with its gold fringe
        draw(valance, linear(0, 0, 0, 104, (0, VELVET_DARK), (0.6, VELVET), (1, VELVET_LIGHT)), VELVET_DARK, 2),
        draw("M-10 52 H810", None, GOLD, 5),
        draw(fringe, GOLD, GOLD_DARK, 1.5),
        # the audience in the front corners, their cameras flashing
        draw(crowd, alpha("#1a0a2e", 0.85)),
        draw(flashes, WHITE, alpha(GOLD, 0.9), 1.2))


# --- the display doll --------------------------------------------------------------------------------------

def arrow(L, name, direction):
    """A big round arrow of 96 x 96, origin at its centre."""
    d = 1 if direction == "right" else -1
    r = ARROW_R
    body = L.shape(f"{name}_art",
                   draw(circle(0, 4, r), alpha(VELVET_DARK, 0.4)),
                   draw(circle(0, 0, r), radial(-14, -16, 64, (0, "#fff0f8"), (0.55, PINK), (1, PINK_DEEP)), WHITE,
                        4),
                   draw(circle(0, 0, r), None, PINK_DARK, 1.5),
                   draw(circle(0, 0, r - 9), None, alpha(WHITE, 0.45), 2),
                   draw(polygon([(-12 * d, -22), (20 * d, 0), (-12 * d, 22)]), WHITE, PINK_DARK, 2.5, join="round"),
                   draw("M-22 -32 Q0 -44 22 -32", None, alpha(WHITE, 0.65), 5, cap="round"))
    return L.symbol(name, [still("art", shape(body))])


def show_doll(L):
    """ShowDoll: the Doll `doll` (origin at her top centre) with the arrows `next1` (previous) and `next2`
    (next) at her sides."""
    arrow(L, "ShowArrowLeft", "left")
    arrow(L, "ShowArrowRight", "right")
    return L.symbol("ShowDoll", [still(
        "art",
        clip("Doll", "doll"),
        clip("ShowArrowLeft", "next1", x=-ARROW_DX, y=ARROW_Y),
        clip("ShowArrowRight", "next2", x=ARROW_DX, y=ARROW_Y))])


# --- sign and buttons --------------------------------------------------------------------------------------

def marquee(L):
    """ShowSign: a gold-framed marquee with bulbs that chase around it, origin at its centre."""
    w, h = 336, 62
    plate = L.shape("sign_plate",
                    draw(rrect(-w / 2, -h / 2 + 4, w, h, 18), alpha(VELVET_DARK, 0.5)),
                    draw(rrect(-w / 2, -h / 2, w, h, 18), linear(0, -h / 2, 0, h / 2, (0, "#fff0b3"), (1, GOLD_DEEP)),
                         GOLD_DARK, 3),
                    draw(rrect(-w / 2 + 9, -h / 2 + 9, w - 18, h - 18, 11),
                         linear(0, -h / 2, 0, h / 2, (0, "#7a2a9a"), (1, NIGHT)), GOLD_DARK, 2),
                    draw(heart(-w / 2 + 26, 1, 8) + " " + heart(w / 2 - 26, 1, 8), PINK, PINK_DARK, 1.2))
    spots = [(-w / 2 + 8 + (w - 16) * i / 16, -h / 2 + 4.5) for i in range(17)] + \
            [(-w / 2 + 8 + (w - 16) * i / 16, h / 2 - 4.5) for i in range(17)]
    on = L.shape("sign_bulbs_on", draw(" ".join(circle(x, y, 3.2) for x, y in spots[0::2]), "#fffbe0",
                                       alpha(WHITE, 0.9), 1.5))
    off = L.shape("sign_bulbs_off", draw(" ".join(circle(x, y, 3.2) for x, y in spots[1::2]), "#fffbe0",
                                         alpha(WHITE, 0.9), 1.5))
    words = label("Fashion Show", 30, WHITE, w - 60, cy=0, shadow=PINK_DARK)
    return L.symbol("ShowSign", [
        still("plate", shape(plate), *words),
        layer("bulbs", key(1, [shape(on)]), key(9, [shape(off)]))], frames=16)


def button(L, name, caption, colors, icon):
    """A round-ended button of 172 x 86 with an icon disc and a caption, origin at its centre."""
    top, bottom, edge = colors
    w, h = BUTTON_W, BUTTON_H
    body = L.shape(f"{name}_body", *pill(w, h, top, bottom, edge, width=3.5),
                   draw(circle(-w / 2 + h / 2, 0, h / 2 - 12), alpha(WHITE, 0.28), WHITE, 2.5))
    return L.symbol(name, [still("art", shape(body), shape(icon, x=-w / 2 + h / 2),
                                 *label(caption, 22, WHITE, 96, cx=h / 4 + 8, cy=1, shadow=edge))])


def buttons(L):
    replay = L.shape("replay_icon",
                     draw("M13 -9 A16 16 0 1 0 15 7", None, WHITE, 5.5, cap="round"),
                     draw(polygon([(5, -17), (21, -17), (17, -2)]), WHITE, WHITE, 2, join="round"))
    save = L.shape("save_icon",
                   draw(rrect(-17, -11, 34, 25, 5), WHITE),
                   draw(rrect(-8, -17, 14, 7, 2), WHITE),
                   draw(circle(0, 2, 8.5), GOLD_DEEP, GOLD_DARK, 2),
                   draw(circle(-2, 0, 2.5), alpha(WHITE, 0.9)),
                   draw(circle(11, -6, 2), GOLD_DARK))
    button(L, "ReplayButton", "Replay", (LILAC, LILAC_DEEP, LILAC_DARK), replay)
    button(L, "SaveButton", "Save", (GOLD, GOLD_DEEP, GOLD_DARK), save)


def build(L):
    """Adds the show page's symbols to library L."""
    show_doll(L)
    marquee(L)
    buttons(L)
    sparkle_symbol(L, "ShowTwinkle", WHITE, r=11, frames=30)


TWINKLES_AT = [(228, 40), (572, 40), (300, 150), (510, 190)]


def page():
    """Root frame 8's own elements; the promotion clips come from shell.SHOW_PROMOS."""
    return [
        *[clip("ShowTwinkle", x=x, y=y) for x, y in TWINKLES_AT],
        clip("ShowSign", x=SIGN_AT[0], y=SIGN_AT[1]),
        clip("ShowDoll", "doll", x=DOLL_AT[0], y=DOLL_AT[1], scaleX=DOLL_SCALE, scaleY=DOLL_SCALE),
        clip("ReplayButton", "replay", x=REPLAY_AT[0], y=REPLAY_AT[1]),
        clip("SaveButton", "saveBtn", x=SAVE_AT[0], y=SAVE_AT[1]),
    ]



def main():
    L = Library()
    build(L)
    return L.write("showpage.json", "Generated by tools/art/showpage.py; do not edit by hand.")


if __name__ == "__main__":
    main()
