"""The camera screen's and the show page's art (assets/clips/photo.json).

The camera screen (root frame 7): the viewfinder CameraFrame (`camdrg`, origin at its centre), the hint
PhotoHint (`kht`), five progress polaroids (`tick1`..`tick5`, PhotoTick) over their empty slots, the
indication CameraIndication (`camindication`), the flash FlashLight (`cflash`) and the next button
(`next2`, placed hidden). The wardrobe's doll stays on stage around x 580, so all of this keeps to the
left half and the top, and the viewfinder waits over her face.

The show page (root frame 8): the display doll ShowDoll (`doll`: a Doll `doll` between the big arrows
`next1` and `next2`), the replay and save buttons and the promotion clips of tools/art/promo.py.

shell.py places these lists on GameRoot (`camera_screen()`, `show_page()`) and takes the two screens'
backdrops from here (`backdrops()`).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, circle, clip, draw, key, layer, linear, polygon,  # noqa: E402
                    radial, rect, rrect, shape, still, alpha)
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC, LILAC_DARK, LILAC_DEEP, LILAC_LIGHT, MINT,  # noqa: E402
                   MINT_DARK, MINT_DEEP, PINK, PINK_DARK, PINK_DEEP, WHITE, label, pill, scatter, sparkle_path)

STAGE_W, STAGE_H = 800, 600

# --- camera screen layout ----------------------------------------------------------------------------------
DOLL_X = 580                 # where the wardrobe's doll stands (her layer is the wardrobe's)
VIEWFINDER_AT = (580, 150)   # over her face until the pointer moves it
HINT_AT = (210, 118)
TICKS_AT = [(70 + 70 * i, 226) for i in range(5)]
INDICATION_AT = (210, 380)
NEXT_AT = (210, 530)
FLASH_FRAMES = 20

# --- show page layout --------------------------------------------------------------------------------------
SHOW_DOLL_AT = (400, 36)
SHOW_DOLL_SCALE = 0.92
SHOW_ARROW_DX = 185          # the arrows' distance from the doll's axis, in ShowDoll's coordinates
SHOW_ARROW_Y = 300
REPLAY_AT = (110, 540)
SAVE_AT = (690, 540)


# --- camera screen -----------------------------------------------------------------------------------------

def viewfinder(L):
    """CameraFrame: 200 x 150 with its origin at the centre; a faint glass fills it so a press anywhere on
    it counts."""
    w, h = 200, 150
    x, y = w / 2, h / 2
    arm = 34
    corners = " ".join([
        f"M{-x} {-y + arm} V{-y + 10} Q{-x} {-y} {-x + 10} {-y} H{-x + arm}",
        f"M{x - arm} {-y} H{x - 10} Q{x} {-y} {x} {-y + 10} V{-y + arm}",
        f"M{x} {y - arm} V{y - 10} Q{x} {y} {x - 10} {y} H{x - arm}",
        f"M{-x + arm} {y} H{-x + 10} Q{-x} {y} {-x} {y - 10} V{y - arm}"])
    art = L.shape("viewfinder",
                  draw(rrect(-x, -y, w, h, 12), alpha(WHITE, 0.14)),
                  draw(corners, None, WHITE, 10, cap="round"),
                  draw(corners, None, LILAC_DARK, 5, cap="round"),
                  draw("M-14 0 H14 M0 -14 V14", None, LILAC_DARK, 2.5, cap="round"),
                  draw(circle(0, 0, 24), None, alpha(LILAC_DEEP, 0.85), 1.6),
                  draw(circle(x - 22, -y + 20, 6), "#ff4f6f", WHITE, 1.5))
    return L.symbol("CameraFrame", [still("art", shape(art))])


def hint(L):
    """PhotoHint: a speech-bubble card telling the player what to do, origin at its centre."""
    body = L.shape("hint_body", *pill(340, 64, "#ffffff", LILAC_LIGHT, LILAC_DEEP, r=22, gloss=0.5, width=2.5))
    return L.symbol("PhotoHint", [still(
        "art", shape(body),
        *label("Move the viewfinder onto her", 18, LILAC_DARK, 320, cy=-11),
        *label("and tap to take the photo!", 18, PINK_DARK, 320, cy=12))])


def ticks(L):
    """The five progress polaroids: empty slots (part of the screen) and PhotoTick, the filled polaroid with
    a green tick, one per photographed doll; origin at the polaroid's centre."""
    w, h = 56, 66
    slot = L.shape("tick_slot",
                   draw(rrect(-w / 2, -h / 2, w, h, 6), alpha(WHITE, 0.45), alpha(LILAC_DARK, 0.6), 2),
                   draw(rect(-w / 2 + 6, -h / 2 + 6, w - 12, w - 14), alpha(LILAC_LIGHT, 0.6)))
    photo = L.shape("tick_photo",
                    draw(rrect(-w / 2, -h / 2 + 3, w, h, 6), alpha(LILAC_DARK, 0.3)),
                    draw(rrect(-w / 2, -h / 2, w, h, 6), WHITE, LILAC_DARK, 1.5),
                    draw(rect(-w / 2 + 6, -h / 2 + 6, w - 12, w - 14),
                         linear(0, -h / 2, 0, h / 2 - 20, (0, "#ffd8ee"), (1, LILAC))),
                    draw(circle(0, -12, 8) + " " + "M-12 12 Q0 -4 12 12 Z", alpha(PINK_DEEP, 0.8)),
                    draw(circle(w / 2 - 6, h / 2 - 8, 13), MINT_DEEP, WHITE, 2.5),
                    draw("M" + f"{w / 2 - 13} {h / 2 - 8} L{w / 2 - 8} {h / 2 - 3} L{w / 2 + 1} {h / 2 - 14}",
                         None, WHITE, 3.5, cap="round", join="round"))
    L.symbol("PhotoTick", [still("art", shape(photo))])
    L.symbol("PhotoTickSlots", [still("art", *[shape(slot, x=x, y=y) for x, y in TICKS_AT])])


def indication(L):
    """CameraIndication: a little camera with a bouncing arrow toward the doll, looping."""
    cam = L.shape("indication_camera",
                  draw(rrect(-34, -20, 68, 46, 10), linear(0, -20, 0, 26, (0, "#5b4a7a"), (1, "#2f2445")),
                       WHITE, 2.5),
                  draw(rrect(-14, -28, 28, 10, 4), "#2f2445", WHITE, 2),
                  draw(circle(0, 3, 15), radial(-4, -2, 18, (0, "#b7d8ff"), (1, "#25406b")), WHITE, 2.5),
                  draw(circle(-4, -1, 4), alpha(WHITE, 0.8)),
                  draw(circle(24, -11, 4), "#ff4f6f"))
    arrow = L.shape("indication_arrow",
                    draw(polygon([(0, -12), (30, -12), (30, -24), (56, 0), (30, 24), (30, 12), (0, 12)]),
                         linear(0, -24, 0, 24, (0, "#fff2a8"), (1, GOLD_DEEP)), GOLD_DARK, 2.5, join="round"))
    return L.symbol("CameraIndication", [
        still("camera", shape(cam, x=-70)),
        layer("arrow",
              key(1, [shape(arrow, x=-22)], "easeInOut"),
              key(12, [shape(arrow, x=0)], "easeInOut"),
              key(24, [shape(arrow, x=-22)]))], frames=24)


def flash(L):
    """FlashLight: frame 1 idle and empty (it stops there); frames 2..20 one white rect over the whole
    stage whose alpha fades out, so the flash costs one fill per frame."""
    white = L.shape("flash_white", draw(rect(0, 0, STAGE_W, STAGE_H), WHITE))
    return L.symbol("FlashLight", [layer(
        "flash",
        key(2, [shape(white, alpha=1)]),
        key(4, [shape(white, alpha=0.95)], "easeIn"),
        key(FLASH_FRAMES, [shape(white, alpha=0)]))], cls="FlashLight", frames=FLASH_FRAMES, stops=[1])


def camera_symbols(L):
    viewfinder(L)
    hint(L)
    indication(L)
    flash(L)
    ticks(L)


def camera_screen():
    """Root frame 7's elements (the wardrobe's doll comes from her own layer)."""
    return [
        clip("PhotoTickSlots"),
        *[clip("PhotoTick", f"tick{i}", x=x, y=y) for i, (x, y) in enumerate(TICKS_AT, 1)],
        clip("PhotoHint", "kht", x=HINT_AT[0], y=HINT_AT[1]),
        clip("CameraIndication", "camindication", x=INDICATION_AT[0], y=INDICATION_AT[1]),
        clip("PhotoNextButton", "next2", x=NEXT_AT[0], y=NEXT_AT[1], visible=False),
        clip("CameraFrame", "camdrg", x=VIEWFINDER_AT[0], y=VIEWFINDER_AT[1]),
        clip("FlashLight", "cflash", x=0, y=0),
    ]


# --- show page ---------------------------------------------------------------------------------------------

def show_arrow(L, name, direction):
    """A big round arrow of 96 x 96, origin at its centre."""
    d = 1 if direction == "right" else -1
    r = 48
    body = L.shape(f"{name}_art",
                   draw(circle(0, 4, r), alpha(PINK_DARK, 0.35)),
                   draw(circle(0, 0, r), radial(-12, -14, 60, (0, "#fff0f8"), (0.6, PINK), (1, PINK_DEEP)), WHITE, 4),
                   draw(circle(0, 0, r), None, PINK_DARK, 1.5),
                   draw(polygon([(-14 * d, -22), (20 * d, 0), (-14 * d, 22)]), WHITE, PINK_DARK, 2.5, join="round"),
                   draw("M-20 -30 Q0 -42 20 -30", None, alpha(WHITE, 0.6), 5, cap="round"))
    return L.symbol(name, [still("art", shape(body))])


def show_doll(L):
    """ShowDoll: the Doll `doll` with the arrows `next1` (previous) and `next2` (next) at her sides; origin
    at the doll's top centre."""
    show_arrow(L, "ShowArrowLeft", "left")
    show_arrow(L, "ShowArrowRight", "right")
    return L.symbol("ShowDoll", [still(
        "art",
        clip("Doll", "doll"),
        clip("ShowArrowLeft", "next1", x=-SHOW_ARROW_DX, y=SHOW_ARROW_Y),
        clip("ShowArrowRight", "next2", x=SHOW_ARROW_DX, y=SHOW_ARROW_Y))])


def round_button(L, name, caption, colors, icon):
    """A 170 x 84 pill with an icon disc on its left and a caption, origin at its centre."""
    top, bottom, edge = colors
    body = L.shape(f"{name}_body", *pill(170, 84, top, bottom, edge, width=3.5),
                   draw(circle(-46, 0, 28), alpha(WHITE, 0.3), WHITE, 2.5))
    return L.symbol(name, [still("art", shape(body), shape(icon, x=-46), *label(caption, 24, WHITE, 110, cx=24,
                                                                                 cy=1, shadow=edge))])


def show_buttons(L):
    replay_icon = L.shape("replay_icon",
                          draw("M14 -8 A16 16 0 1 0 15 6", None, WHITE, 5, cap="round"),
                          draw(polygon([(6, -14), (20, -16), (18, -2)]), WHITE, WHITE, 2, join="round"))
    save_icon = L.shape("save_icon",
                        draw(rrect(-16, -12, 32, 24, 5), WHITE),
                        draw(circle(0, 0, 8), GOLD_DEEP, GOLD_DARK, 1.5),
                        draw(rrect(-8, -17, 16, 6, 2), WHITE))
    next_icon = L.shape("next_icon", draw(polygon([(-12, -16), (14, 0), (-12, 16)]), WHITE, WHITE, 3,
                                          join="round"))
    round_button(L, "PhotoNextButton", "Next", (PINK, PINK_DEEP, PINK_DARK), next_icon)
    round_button(L, "ReplayButton", "Replay", (LILAC, LILAC_DEEP, LILAC_DARK), replay_icon)
    round_button(L, "SaveButton", "Save", (GOLD, GOLD_DEEP, GOLD_DARK), save_icon)


def show_symbols(L):
    show_doll(L)
    show_buttons(L)


def show_page():
    """Root frame 8's elements; the promotion clips come from shell.SHOW_PROMOS."""
    return [
        clip("ShowDoll", "doll", x=SHOW_DOLL_AT[0], y=SHOW_DOLL_AT[1], scaleX=SHOW_DOLL_SCALE,
             scaleY=SHOW_DOLL_SCALE),
        clip("ReplayButton", "replay", x=REPLAY_AT[0], y=REPLAY_AT[1]),
        clip("SaveButton", "saveBtn", x=SAVE_AT[0], y=SAVE_AT[1]),
    ]


# --- backdrops ---------------------------------------------------------------------------------------------

def backdrops(L):
    """The two screens' backgrounds, added to the root's library L (shell.json) as shapes of its background
    layer: {7: studio, 8: runway}."""
    full = rect(0, 0, STAGE_W, STAGE_H)
    studio = L.shape(
        "bg_photo",
        draw(full, radial(400, 280, 520, (0, "#f2e6ff"), (0.6, "#cdb6f2"), (1, "#9d7fd6"))),
        draw("M360 0 H800 V440 Q580 480 360 440 Z", linear(0, 0, 0, 470, (0, "#ffffff"), (1, "#f4e7ff")),
             LILAC_DEEP, 2),
        draw("M0 470 H800 V600 H0 Z", linear(0, 470, 0, 600, (0, "#b89ae6"), (1, "#8d6cc8"))),
        draw(" ".join(sparkle_path(x, y, 8) for x, y in scatter(23, 10, 20, 40, 340, 460)), alpha(LILAC, 0.8)))
    runway = L.shape(
        "bg_show",
        draw(full, linear(0, 0, 0, 600, (0, "#4d2a7a"), (0.55, "#8e3f9a"), (1, "#e46aa8"))),
        draw(" ".join(circle(x, y, 1.5 + (i % 3)) for i, (x, y) in enumerate(scatter(5, 40, 0, 0, 800, 300))),
             alpha(WHITE, 0.8)),
        draw("M0 0 H110 Q90 200 130 420 Q60 430 0 440 Z M800 0 H690 Q710 200 670 420 Q740 430 800 440 Z",
             linear(0, 0, 140, 0, (0, "#c2185b"), (0.5, "#f06292"), (1, "#c2185b"), spread="reflect"),
             "#7d1040", 2),
        draw("M330 250 H470 L720 600 H80 Z", linear(0, 250, 0, 600, (0, "#f8d9ef"), (1, "#ffffff")), GOLD_DEEP, 3),
        draw("M400 0 L300 250 H500 Z", alpha(WHITE, 0.18)))
    return {7: studio, 8: runway}


def build(L):
    """Adds this generator's symbols to library L."""
    camera_symbols(L)
    show_symbols(L)


def main():
    L = Library()
    build(L)
    return L.write("photo.json", "Generated by tools/art/photo.py; do not edit by hand.")


if __name__ == "__main__":
    main()
