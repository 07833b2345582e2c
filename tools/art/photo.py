"""The camera screen's art (assets/clips/photo.json, root frame 7): a photo studio with a paper backdrop
behind the doll, the viewfinder CameraFrame (`camdrg`, origin at its centre), the hint PhotoHint (`kht`),
five polaroids on a line (`tick1`..`tick5`, PhotoTick, one per photographed doll, over their empty
pegs), the indication CameraIndication (`camindication`), the flash FlashLight (`cflash`) and the next
button PhotoNextButton (`next2`, placed hidden until the flash has ended).

The wardrobe's doll stays on stage around x 580 (her layer is the wardrobe's), so everything but the
viewfinder and the flash keeps to the left of x 440, and the viewfinder waits over her face.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, circle, clip, draw, ellipse, key, layer, line, linear, polygon,  # noqa: E402
                    radial, rect, rrect, shape, still, alpha)
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC, LILAC_DARK, LILAC_DEEP, LILAC_LIGHT, MINT,  # noqa: E402
                   MINT_DARK, MINT_DEEP, PINK, PINK_DARK, PINK_DEEP, PINK_LIGHT, WHITE, label, pill, scatter,
                   sparkle_path)

STAGE_W, STAGE_H = 800, 600
FREE_OF_DOLL = 440           # the screen's own pieces end left of this
VIEWFINDER_AT = (580, 160)   # over the doll's face until the pointer moves it
TITLE_AT = (250, 46)
HINT_AT = (238, 138)
LINE_Y = 214                 # the polaroids' line: where the pegs hold them
TICKS_AT = [(92 + 73 * i, LINE_Y + 44 + (8 if i in (1, 3) else 0)) for i in range(5)]
INDICATION_AT = (238, 392)
NEXT_AT = (238, 528)
FLASH_FRAMES = 20
POLAROID_W, POLAROID_H = 58, 70


# --- the viewfinder and the hint ---------------------------------------------------------------------------

def viewfinder(L):
    """CameraFrame: 200 x 150 with its origin at the centre; a faint glass fills it so a press anywhere on
    it counts."""
    w, h = 200, 150
    x, y = w / 2, h / 2
    arm = 36
    corners = " ".join([
        f"M{-x} {-y + arm} V{-y + 10} Q{-x} {-y} {-x + 10} {-y} H{-x + arm}",
        f"M{x - arm} {-y} H{x - 10} Q{x} {-y} {x} {-y + 10} V{-y + arm}",
        f"M{x} {y - arm} V{y - 10} Q{x} {y} {x - 10} {y} H{x - arm}",
        f"M{-x + arm} {y} H{-x + 10} Q{-x} {y} {-x} {y - 10} V{y - arm}"])
    thirds = (f"M{-x / 3} {-y + 8} V{y - 8} M{x / 3} {-y + 8} V{y - 8} "
              f"M{-x + 8} {-y / 3} H{x - 8} M{-x + 8} {y / 3} H{x - 8}")
    art = L.shape("viewfinder",
                  draw(rrect(-x, -y, w, h, 12), alpha(WHITE, 0.16)),
                  draw(thirds, None, alpha(WHITE, 0.5), 1),
                  draw(corners, None, WHITE, 11, cap="round"),
                  draw(corners, None, LILAC_DARK, 5.5, cap="round"),
                  draw(circle(0, 0, 26), None, alpha(WHITE, 0.9), 4),
                  draw(circle(0, 0, 26), None, LILAC_DEEP, 1.8),
                  draw("M-10 0 H10 M0 -10 V10", None, LILAC_DARK, 2.5, cap="round"),
                  draw(rrect(-x + 14, -y + 12, 44, 18, 9), alpha(LILAC_DARK, 0.7)),
                  draw(circle(-x + 24, -y + 21, 4.5), "#ff4f6f"))
    rec = label("REC", 11, WHITE, 30, cx=-x + 41, cy=-y + 21)
    return L.symbol("CameraFrame", [still("art", shape(art), *rec)])


def hint(L):
    """PhotoHint: a white card with a little speech tail toward the doll, origin at its centre."""
    w, h = 350, 66
    body = L.shape("hint_body",
                   draw(polygon([(w / 2 - 6, -10), (w / 2 + 16, -2), (w / 2 - 6, 8)]), WHITE, LILAC_DEEP, 2.5,
                        join="round"),
                   *pill(w, h, "#ffffff", LILAC_LIGHT, LILAC_DEEP, r=22, gloss=0.55, width=2.5))
    return L.symbol("PhotoHint", [still(
        "art", shape(body),
        *label("Move the viewfinder onto her,", 18, LILAC_DARK, w - 20, cy=-11),
        *label("then tap to take her photo!", 18, PINK_DARK, w - 20, cy=12))])


def title(L):
    """CameraTitle: the screen's name on a clapperboard, origin at its centre."""
    w, h = 250, 58
    # the clapper's slanted stripes, cut to its strip
    top, bottom = -h / 2 - 16, -h / 2
    stripes = []
    for i in range(-1, 9):
        x0 = -w / 2 + 34 * i
        pts = [(x0 + 18, top), (x0 + 36, top), (x0 + 18, bottom), (x0, bottom)]
        pts = [(min(max(px, -w / 2 + 2), w / 2 - 2), py) for px, py in pts]
        stripes.append(polygon(pts))
    stripes = " ".join(stripes)
    board = L.shape("camera_title",
                    draw(rrect(-w / 2, -h / 2 + 4, w, h, 10), alpha(LILAC_DARK, 0.35)),
                    draw(rrect(-w / 2, -h / 2 - 16, w, 16, 4), "#2f2445", "#2f2445", 2),
                    draw(stripes, WHITE),
                    draw(rrect(-w / 2, -h / 2, w, h, 10), linear(0, -h / 2, 0, h / 2, (0, "#4b3a6b"), (1, "#2f2445")),
                         WHITE, 2.5),
                    draw(circle(-w / 2 + 8, -h / 2 - 8, 4), GOLD, GOLD_DARK, 1))
    words = label("Photo shoot", 30, WHITE, w - 20, cy=1, shadow=PINK_DARK)
    return L.symbol("CameraTitle", [still("art", shape(board), *words)])


# --- the polaroids -----------------------------------------------------------------------------------------

def ticks(L):
    """PhotoTick, a polaroid of a doll with a green tick (origin at its centre), and PhotoTickLine, the
    line with five pegs and the empty slots the polaroids hang in."""
    w, h = POLAROID_W, POLAROID_H
    photo = L.shape("tick_photo",
                    draw(rrect(-w / 2 + 2, -h / 2 + 4, w, h, 4), alpha(LILAC_DARK, 0.3)),
                    draw(rrect(-w / 2, -h / 2, w, h, 4), WHITE, LILAC_DARK, 1.5),
                    draw(rect(-w / 2 + 6, -h / 2 + 6, w - 12, w - 14),
                         linear(0, -h / 2, 0, h / 2 - 20, (0, "#ffe1f0"), (1, LILAC))),
                    # a tiny doll in the picture: hair, face, dress
                    draw(ellipse(0, -h / 2 + 24, 12, 13), "#8a5a3a"),
                    draw(circle(0, -h / 2 + 23, 8), "#ffe0cc", "#c8906c", 1),
                    draw("M-11 " + f"{h / 2 - 22} Q0 {-h / 2 + 24} 11 {h / 2 - 22} Z", PINK, PINK_DARK, 1),
                    # the tick badge
                    draw(circle(w / 2 - 8, h / 2 - 10, 14), MINT_DEEP, WHITE, 2.5),
                    draw(f"M{w / 2 - 15} {h / 2 - 10} L{w / 2 - 10} {h / 2 - 5} L{w / 2 - 1} {h / 2 - 16}",
                         None, WHITE, 3.5, cap="round", join="round"))
    L.symbol("PhotoTick", [still("art", shape(photo))])

    x0, x1 = TICKS_AT[0][0] - 52, TICKS_AT[-1][0] + 40
    cord = line([(x0, LINE_Y - 6)] + [(x, LINE_Y + (8 if i in (1, 3) else 0) + 2) for i, (x, _) in
                                      enumerate(TICKS_AT)] + [(x1, LINE_Y - 6)])
    slots = " ".join(rrect(x - w / 2, y - h / 2, w, h, 4) for x, y in TICKS_AT)
    numbers = [e for i, (x, y) in enumerate(TICKS_AT, 1)
               for e in label(str(i), 22, LILAC, 30, cx=x, cy=y - 6)]
    pegs = " ".join(rrect(x - 4, y - h / 2 - 12, 8, 18, 3) for x, y in TICKS_AT)
    art = L.shape("tick_line",
                  draw(slots, alpha(WHITE, 0.45), alpha(LILAC_DEEP, 0.55), 2),
                  draw(cord, None, "#8b6a9e", 2.5, cap="round"),
                  draw(circle(x0, LINE_Y - 6, 5) + " " + circle(x1, LINE_Y - 6, 5), GOLD, GOLD_DARK, 1.5))
    pegs_art = L.shape("tick_pegs", draw(pegs, linear(0, LINE_Y - 10, 0, LINE_Y + 20, (0, "#ffd9a8"),
                                                      (1, "#d49a5a")), "#8a5a2a", 1.2))
    L.symbol("PhotoTickLine", [still("art", shape(art), *numbers)])
    L.symbol("PhotoTickPegs", [still("art", shape(pegs_art))])


# --- the indication, the flash and the next button ---------------------------------------------------------

def indication(L):
    """CameraIndication: a camera whose lens glints and an arrow that nudges toward the doll, looping."""
    cam = L.shape("indication_camera",
                  draw(rrect(-40, -24, 80, 54, 12), alpha(LILAC_DARK, 0.3)),
                  draw(rrect(-40, -28, 80, 54, 12), linear(0, -28, 0, 26, (0, "#6b5a8e"), (1, "#2f2445")),
                       WHITE, 2.5),
                  draw(rrect(-16, -38, 32, 12, 4), "#2f2445", WHITE, 2),
                  draw(circle(0, -1, 18), radial(-5, -6, 22, (0, "#c7e4ff"), (1, "#25406b")), WHITE, 3),
                  draw(circle(0, -1, 9), "#18284a"),
                  draw(circle(28, -17, 4.5), "#ff4f6f"),
                  draw(rrect(-34, -22, 14, 7, 3), alpha(WHITE, 0.6)))
    glint = L.shape("indication_glint", draw(sparkle_path(0, 0, 9), WHITE))
    arrow = L.shape("indication_arrow",
                    draw(polygon([(0, -11), (32, -11), (32, -24), (60, 0), (32, 24), (32, 11), (0, 11)]),
                         linear(0, -24, 0, 24, (0, "#fff2a8"), (1, GOLD_DEEP)), GOLD_DARK, 2.5, join="round"))
    words = label("Snap her look!", 19, LILAC_DARK, 200, cx=-30, cy=48)
    return L.symbol("CameraIndication", [
        still("camera", shape(cam, x=-70), *words),
        layer("glint",
              key(1, [shape(glint, x=-76, y=-8, scaleX=0.2, scaleY=0.2, alpha=0)], "easeOut"),
              key(6, [shape(glint, x=-76, y=-8, scaleX=1, scaleY=1, rotation=45)], "easeIn"),
              key(12, [shape(glint, x=-76, y=-8, scaleX=0.2, scaleY=0.2, alpha=0, rotation=90)]),
              key(13)),
        layer("arrow",
              key(1, [shape(arrow, x=-12)], "easeInOut"),
              key(12, [shape(arrow, x=12)], "easeInOut"),
              key(24, [shape(arrow, x=-12)]))], frames=24)


def flash(L):
    """FlashLight: frame 1 idle and empty (it stops there); frames 2..20 one white rect over the whole
    stage whose alpha fades out, so the flash costs one fill per frame."""
    white = L.shape("flash_white", draw(rect(0, 0, STAGE_W, STAGE_H), WHITE))
    return L.symbol("FlashLight", [layer(
        "flash",
        key(2, [shape(white, alpha=1)]),
        key(4, [shape(white, alpha=0.95)], "easeIn"),
        key(FLASH_FRAMES, [shape(white, alpha=0)]))], cls="FlashLight", frames=FLASH_FRAMES, stops=[1])


def next_button(L):
    """PhotoNextButton: 180 x 86, origin at its centre."""
    w, h = 180, 86
    body = L.shape("photo_next_body", *pill(w, h, PINK, PINK_DEEP, PINK_DARK, width=3.5),
                   draw(circle(w / 2 - h / 2, 0, h / 2 - 12), alpha(WHITE, 0.28), WHITE, 2.5),
                   draw(polygon([(w / 2 - h / 2 - 8, -14), (w / 2 - h / 2 + 14, 0), (w / 2 - h / 2 - 8, 14)]), WHITE,
                        WHITE, 3, join="round"))
    return L.symbol("PhotoNextButton", [still("art", shape(body),
                                              *label("Next", 28, WHITE, 110, cx=-h / 4 - 4, cy=1, shadow=PINK_DARK))])


# --- the studio --------------------------------------------------------------------------------------------

def backdrop(L):
    """The camera screen's background, added to the root's library L as a shape of its background layer."""
    full = rect(0, 0, STAGE_W, STAGE_H)
    paper = "M402 34 H786 V452 Q594 486 402 452 Z"
    return L.shape(
        "bg_photo",
        draw(full, radial(300, 260, 560, (0, "#f4e9ff"), (0.6, "#d2bcf4"), (1, "#a487da"))),
        draw(" ".join(rect(x, 0, 18, 470) for x in range(14, 400, 48)), alpha(WHITE, 0.18)),
        draw(" ".join(sparkle_path(x, y, 7) for x, y in scatter(23, 9, 20, 300, 380, 460)), alpha(WHITE, 0.75)),
        # the floor
        draw("M0 466 H800 V600 H0 Z", linear(0, 466, 0, 600, (0, "#b89ae6"), (1, "#8d6cc8"))),
        draw(" ".join(f"M{x} 466 L{x + (x - 400) * 0.6} 600" for x in range(0, 801, 80)), None,
             alpha(WHITE, 0.18), 2),
        # the paper backdrop hanging from its roll, and the soft light on it
        draw(paper, linear(0, 34, 0, 480, (0, "#ffffff"), (0.75, "#fbefff"), (1, "#efdcfb")), LILAC_DEEP, 2),
        draw(ellipse(594, 250, 170, 200), radial(594, 250, 200, (0, WHITE, 0.9), (1, WHITE, 0))),
        draw(rrect(392, 22, 404, 20, 10), linear(0, 22, 0, 42, (0, "#9a86b8"), (1, "#5a4a78")), "#3e3158", 2),
        draw(ellipse(594, 470, 180, 24), alpha(LILAC_DARK, 0.18)),
        # the pool of light the doll stands in
        draw(ellipse(582, 548, 150, 30), radial(582, 548, 150, (0, WHITE, 0.75), (1, WHITE, 0))),
        # a softbox on its stand at the right, lighting the doll
        draw("M770 140 L760 470 M760 470 L736 500 M760 470 L784 500 M760 470 V504", None, "#3e3158", 4,
             cap="round"),
        draw(polygon([(792, 96), (744, 118), (744, 178), (792, 200)]), linear(744, 0, 792, 0, (0, "#ffffff"),
                                                                          (1, "#d8cdea")), "#3e3158", 3,
             join="round"),
        draw(polygon([(744, 118), (700, 132), (700, 164), (744, 178)]), alpha(WHITE, 0.35)))


# --- the screen --------------------------------------------------------------------------------------------

def build(L):
    """Adds the camera screen's symbols to library L."""
    viewfinder(L)
    hint(L)
    title(L)
    ticks(L)
    indication(L)
    flash(L)
    next_button(L)


def screen():
    """Root frame 7's own elements, back to front (the wardrobe's doll comes from her own layer, the flash
    `cflash` from the root's front layer)."""
    return [
        clip("CameraTitle", x=TITLE_AT[0], y=TITLE_AT[1]),
        clip("PhotoTickLine"),
        *[clip("PhotoTick", f"tick{i}", x=x, y=y) for i, (x, y) in enumerate(TICKS_AT, 1)],
        clip("PhotoTickPegs"),
        clip("PhotoHint", "kht", x=HINT_AT[0], y=HINT_AT[1]),
        clip("CameraIndication", "camindication", x=INDICATION_AT[0], y=INDICATION_AT[1]),
        clip("PhotoNextButton", "next2", x=NEXT_AT[0], y=NEXT_AT[1], visible=False),
        clip("CameraFrame", "camdrg", x=VIEWFINDER_AT[0], y=VIEWFINDER_AT[1]),
    ]


def main():
    L = Library()
    build(L)
    return L.write("photo.json", "Generated by tools/art/photo.py; do not edit by hand.")


if __name__ == "__main__":
    main()
