"""The title screen's art (assets/clips/title.json): TitleScreen with its background, the "Tavirelle"
logo, two dolls (doll1, doll2), sparkles and the start button (StartButton), and the intro of frames 2..43
(the logo drops and bounces, the dolls slide in, sparkles appear, the start button pops in)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, circle, clip, draw, ellipse, heart, key, layer, linear, num,  # noqa: E402
                    radial, rect, rrect, shape, still, text, alpha)
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC_DARK, LILAC_DEEP, PINK, PINK_DARK,  # noqa: E402
                   PINK_DEEP, PINK_LIGHT, WHITE, hearts_path, label, scatter, sparkle_path, sparkle_symbol,
                   style)

DOLL_SCALE = 0.8
DOLL_Y = 150          # feet (doll y 545) at stage y 586
DOLL1_X, DOLL2_X = 150, 650
LOGO_Y = 96
CROWN_AT = (-158, -34)  # on the logo's "T", low enough that the stage's top edge never cuts it
START_AT = (400, 505)


def background(L):
    rays = " ".join(
        f"M400 330 L{num(400 + 900 * math.cos(a0))} {num(330 + 900 * math.sin(a0))} "
        f"L{num(400 + 900 * math.cos(a0 + 0.13))} {num(330 + 900 * math.sin(a0 + 0.13))} Z"
        for a0 in [i * 0.314 for i in range(20)])
    clouds = " ".join(circle(x, y, r) for x, y, r in [
        (60, 250, 50), (120, 230, 60), (190, 255, 45), (610, 220, 50), (680, 200, 64), (750, 230, 48),
        (300, 380, 40), (350, 365, 48), (410, 380, 36), (500, 380, 40), (540, 365, 34)])
    return L.shape(
        "title_bg",
        draw(rect(0, 0, 800, 600), linear(0, 0, 0, 600, (0, "#ffd6ec"), (0.55, "#e8d2ff"), (1, "#c6b0f3"))),
        draw(rays, alpha(WHITE, 0.18)),
        draw(clouds, alpha(WHITE, 0.55)),
        draw(hearts_path(scatter(3, 16, 20, 200, 780, 560), 8), alpha(PINK, 0.35)),
        draw(" ".join(sparkle_path(x, y, 7) for x, y in scatter(9, 14, 20, 170, 780, 480)), alpha(WHITE, 0.95)),
        # a big soft heart behind the middle of the stage
        draw(heart(400, 330, 96), radial(400, 300, 140, (0, WHITE, 0.65), (1, PINK_LIGHT, 0.25)), alpha(WHITE, 0.9), 3),
        draw(heart(400, 330, 80), None, alpha(PINK, 0.5), 2),
        # the stage floor with a scalloped edge and two podiums for the dolls
        draw("M0 520 " + " ".join(f"Q{num(i * 80 + 40)} 500 {num(i * 80 + 80)} 520" for i in range(10)) +
             " V600 H0 Z", linear(0, 500, 0, 600, (0, "#ffb3d9"), (1, "#f07fb8")), PINK_DEEP, 2),
        draw(ellipse(DOLL1_X, 584, 118, 18) + " " + ellipse(DOLL2_X, 584, 118, 18),
             linear(0, 566, 0, 602, (0, "#fff1c4"), (1, GOLD)), GOLD_DEEP, 2.5),
        draw(ellipse(DOLL1_X, 580, 90, 9) + " " + ellipse(DOLL2_X, 580, 90, 9), alpha(WHITE, 0.55)))


def logo(L):
    """The big decorated logo, origin at its centre."""
    plaque = L.shape(
        "logo_plaque",
        draw("M-250 -30 Q-270 -62 -226 -66 Q-200 -96 -150 -74 Q-100 -104 -40 -80 Q0 -104 40 -80 Q100 -104 150 -74 "
             "Q200 -96 226 -66 Q270 -62 250 -30 Q280 0 250 30 Q270 62 226 66 Q200 96 150 74 Q100 104 40 80 "
             "Q0 104 -40 80 Q-100 104 -150 74 Q-200 96 -226 66 Q-270 62 -250 30 Q-280 0 -250 -30 Z",
             linear(0, -100, 0, 100, (0, "#fff3fa"), (1, "#f6c6ff")), GOLD_DEEP, 4),
        draw(hearts_path([(-236, 0), (236, 0)], 12), PINK_DEEP, PINK_DARK, 1.5))
    crown = L.shape(
        "logo_crown",
        draw("M-36 10 L-42 -22 L-20 -4 L0 -32 L20 -4 L42 -22 L36 10 Z",
             linear(0, -32, 0, 10, (0, "#fff2a8"), (1, GOLD_DEEP)), GOLD_DARK, 2.5, join="round"),
        draw(circle(-42, -24, 5) + " " + circle(42, -24, 5) + " " + circle(0, -34, 6), "#ff6fae", PINK_DARK, 1.5),
        draw(heart(0, -1, 6), PINK_DEEP))
    twinkles = L.shape("logo_twinkles", draw(" ".join(sparkle_path(x, y, r) for x, y, r in
                                                      [(-210, -58, 13), (214, 52, 15), (170, -64, 9),
                                                       (-170, 62, 9)]), WHITE, GOLD_DEEP, 1.2))
    size, w = 78, 520
    y0 = -size * 0.58
    words = []
    for dx, dy in [(-3, 0), (3, 0), (0, -3), (0, 3), (-2, -2), (2, -2), (-2, 2), (2, 2)]:
        words.append(text("Tavirelle", style(size, PINK_DEEP, w), x=-w / 2 + dx, y=y0 + dy))
    words.insert(0, text("Tavirelle", style(size, LILAC_DARK, w), x=-w / 2 + 2, y=y0 + 7))
    words.append(text("Tavirelle", style(size, WHITE, w), x=-w / 2, y=y0))
    return L.symbol("TitleLogo", [still("logo", shape(plaque, scaleY=0.85), *words, shape(crown, x=CROWN_AT[0], y=CROWN_AT[1], rotation=-14),
                                        shape(twinkles))])


def start_button(L):
    w, h = 236, 78
    body = L.shape(
        "start_body",
        draw(rrect(-w / 2, -h / 2 + 6, w, h, 26), alpha(PINK_DARK, 0.35)),
        draw(rrect(-w / 2, -h / 2, w, h, 26), linear(0, -h / 2, 0, h / 2, (0, "#ffa8d4"), (1, PINK_DEEP)),
             GOLD_DEEP, 4),
        draw(rrect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 20), None, alpha(WHITE, 0.5), 2),
        draw(rrect(-w / 2 + 14, -h / 2 + 8, w - 28, 24, 12), alpha(WHITE, 0.35)),
        draw(heart(-82, 2, 12) + " " + heart(82, 2, 12), WHITE, PINK_DARK, 1.5))
    return L.symbol("StartButton", [still("art", shape(body),
                                          *label("Start", 40, WHITE, 160, cx=0, cy=2, shadow=PINK_DARK))])


def build(L):
    """Adds this generator's symbols to library L."""
    bg = background(L)
    logo(L)
    start_button(L)
    sparkle_symbol(L, "TitleTwinkle", GOLD, r=14, frames=24)
    sparkle_symbol(L, "TitleTwinkleWhite", WHITE, r=10, frames=18)
    subtitle_body = L.shape("subtitle_body",
                            draw(rrect(-150, -18, 300, 36, 18), alpha(WHITE, 0.75), LILAC_DEEP, 2))
    floater = L.shape("floater", draw(heart(0, 0, 10), alpha(PINK, 0.85), PINK_DEEP, 1.2))
    burst = L.shape("start_burst", draw(" ".join(sparkle_path(x, y, 12) for x, y in
                                                 [(-150, -20), (150, -20), (-120, 40), (120, 40), (0, -60)]),
                                        GOLD, GOLD_DEEP, 1.2))

    def dolls(off, a):
        return [clip("Doll", "doll1", x=DOLL1_X - off, y=DOLL_Y, scaleX=DOLL_SCALE, scaleY=DOLL_SCALE, alpha=a),
                clip("Doll", "doll2", x=DOLL2_X + off, y=DOLL_Y, scaleX=DOLL_SCALE, scaleY=DOLL_SCALE, alpha=a)]

    def lg(y, sx=1.0, sy=1.0, a=1.0):
        return [clip("TitleLogo", "logo", x=400, y=y, scaleX=sx, scaleY=sy, alpha=a)]

    twinkle_at = [(255, 210, "TitleTwinkle"), (545, 240, "TitleTwinkleWhite"), (300, 330, "TitleTwinkleWhite"),
                  (520, 345, "TitleTwinkle"), (60, 120, "TitleTwinkleWhite"), (740, 140, "TitleTwinkle"),
                  (400, 410, "TitleTwinkleWhite")]

    def twinkles(a):
        return [clip(sym, x=x, y=y, alpha=a) for x, y, sym in twinkle_at]

    floats = [(260, 560), (330, 600), (470, 580), (540, 610), (400, 640)]

    def floaters(dy, a):
        return [shape(floater, x=x, y=y - dy, alpha=a, rotation=(i - 2) * 12) for i, (x, y) in enumerate(floats)]

    def start(s, a):
        return [clip("StartButton", "start_btn", x=START_AT[0], y=START_AT[1], scaleX=s, scaleY=s, alpha=a)]

    L.symbol("TitleScreen", [
        still("background", shape(bg)),
        layer("floaters",
              key(2, floaters(0, 0.9), "linear"),
              key(40, floaters(520, 0)),
              key(41)),
        layer("dolls",
              key(1, dolls(110, 0.25), "easeOut"),
              key(16, dolls(0, 1))),
        layer("logo",
              key(1, lg(-190), "easeIn"),
              key(10, lg(LOGO_Y + 8, 1.06, 0.9), "easeOut"),
              key(14, lg(LOGO_Y - 5, 0.98, 1.04), "easeInOut"),
              key(18, lg(LOGO_Y))),
        layer("subtitle",
              key(14, [shape(subtitle_body, x=400, y=204, alpha=0),
                       *label("Makeover & Dress Up", 20, LILAC_DARK, 300, cx=400, cy=204, alpha=0)], "easeOut"),
              key(22, [shape(subtitle_body, x=400, y=194),
                       *label("Makeover & Dress Up", 20, LILAC_DARK, 300, cx=400, cy=194)])),
        layer("twinkles",
              key(10, twinkles(0), "easeOut"),
              key(18, twinkles(1))),
        layer("burst",
              key(27, [shape(burst, x=START_AT[0], y=START_AT[1], scaleX=0.5, scaleY=0.5, alpha=1)], "easeOut"),
              key(36, [shape(burst, x=START_AT[0], y=START_AT[1], scaleX=1.2, scaleY=1.2, alpha=0)]),
              key(37)),
        layer("start",
              key(22, start(0.1, 0), "easeOut"),
              key(28, start(1.15, 1), "easeInOut"),
              key(33, start(0.94, 1), "easeInOut"),
              key(37, start(1.04, 1), "easeInOut"),
              key(40, start(1, 1))),
    ], cls="TitleScreen", frames=43)


def main():
    L = Library()
    build(L)
    return L.write("title.json", "Generated by tools/art/title.py; do not edit by hand.")


if __name__ == "__main__":
    main()
