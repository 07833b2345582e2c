"""The level select's art (assets/clips/levelselect.json): LevelPanel, a board with the two level buttons
LevelButton1 (makeup) and LevelButton2 (dress up), their faces and the padlock that unlocks (Lock)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, circle, clip, draw, heart, key, layer, linear, num,  # noqa: E402
                    radial, rrect, shape, still, alpha)
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC, LILAC_DARK, LILAC_DEEP, LILAC_LIGHT, MINT,  # noqa: E402
                   MINT_DEEP, PINK, PINK_DARK, PINK_DEEP, PINK_LIGHT, WHITE, banner_shape,
                   hearts_path, label, sparkle_path)

FACE_W, FACE_H, FACE_R = 190, 230, 26
BURST_SCALE = 1.25


def face_symbol(L, n, caption, icon, colors):
    """A level button's face, origin at its centre; frame 2 is the highlighted look with a glowing rim."""
    top, bottom, edge = colors
    x, y = -FACE_W / 2, -FACE_H / 2
    box = rrect(x, y, FACE_W, FACE_H, FACE_R)
    card = L.shape(f"face{n}_card",
                   draw(rrect(x, y + 5, FACE_W, FACE_H, FACE_R), alpha(edge, 0.35)),
                   draw(box, linear(0, y, 0, y + FACE_H, (0, top), (1, bottom)), edge, 3),
                   draw(rrect(x + 10, y + 10, FACE_W - 20, FACE_H - 20, FACE_R - 8), None, alpha(WHITE, 0.7), 2),
                   draw(circle(0, -22, 62), radial(0, -22, 62, (0, "#ffffff", 0.85), (1, "#ffffff", 0.15))))
    tag = L.shape(f"face{n}_tag",
                  draw(rrect(-76, 64, 152, 38, 19), linear(0, 64, 0, 102, (0, WHITE), (1, LILAC_LIGHT)), edge, 2.5))
    glow = L.shape(f"face{n}_glow",
                   draw(rrect(x - 9, y - 9, FACE_W + 18, FACE_H + 18, FACE_R + 9), None, alpha(GOLD, 0.45), 10),
                   draw(rrect(x - 3, y - 3, FACE_W + 6, FACE_H + 6, FACE_R + 3), None, GOLD, 4),
                   draw(" ".join(sparkle_path(px, py, 11) for px, py in
                                 [(x + 6, y + 8), (-x - 8, y + 30), (-x - 4, -y - 20), (x + 12, -y - 8)]),
                        WHITE, GOLD_DEEP, 1.2))
    words = label(caption, 24, edge, 152, cx=0, cy=83)
    return L.symbol(f"LevelFace{n}", [
        still("card", shape(card), shape(icon, y=-22), shape(tag), *words),
        layer("glow", key(2, [shape(glow)]))], frames=2, stops=[1])


def icons(L):
    makeup = L.shape(
        "ico_makeup",
        # lipstick: case, collar and bullet
        draw(rrect(-44, -2, 34, 52, 6), linear(-44, 0, -10, 0, (0, "#6d3fb0"), (1, "#a77be6")), LILAC_DARK, 2),
        draw(rrect(-42, -16, 30, 16, 3), GOLD, GOLD_DARK, 2),
        draw("M-39 -16 V-44 Q-39 -52 -27 -56 L-15 -50 V-16 Z", "#ff3f86", "#a3124a", 2, join="round"),
        draw("M-34 -20 V-42", None, alpha(WHITE, 0.6), 3, cap="round"),
        # brush: handle, ferrule and soft bristles
        draw("M12 54 L22 -2 L34 0 L28 56 Q20 62 12 54 Z", "#ffb3d6", PINK_DARK, 2, join="round"),
        draw("M21 -2 L23 -16 L37 -14 L34 0 Z", "#d8d8e6", "#7a7a96", 1.5, join="round"),
        draw("M23 -16 Q18 -40 34 -56 Q46 -38 37 -14 Z", "#f7c9a8", "#b07050", 2, join="round"),
        draw("M30 -22 Q28 -38 35 -48", None, alpha(WHITE, 0.7), 2, cap="round"),
        draw(heart(0, 32, 7), PINK_DEEP))
    dress = L.shape(
        "ico_dress",
        # hanger
        draw("M0 -48 Q-2 -60 8 -60 Q16 -60 14 -52 M0 -48 L-40 -28 H40 Z", None, "#8b8ba0", 3, cap="round",
             join="round"),
        # dress: bodice, waist bow and flared skirt
        draw("M-16 -40 Q0 -32 16 -40 L22 -6 Q0 0 -22 -6 Z", linear(0, -40, 0, 0, (0, "#ff9ccc"), (1, PINK_DEEP)),
             PINK_DARK, 2, join="round"),
        draw("M-22 -6 Q0 0 22 -6 Q48 30 56 52 Q0 66 -56 52 Q-48 30 -22 -6 Z",
             linear(0, -6, 0, 60, (0, "#ffb6da"), (1, "#ff5fa6")), PINK_DARK, 2, join="round"),
        draw("M-40 44 Q-20 52 0 46 Q20 52 40 44", None, alpha(WHITE, 0.8), 2.5, cap="round"),
        draw(heart(-4, -6, 6) + " " + heart(4, -6, 6), GOLD, GOLD_DARK, 1),
        draw(" ".join(circle(px, py, 2.5) for px, py in [(-24, 26), (0, 34), (24, 26), (-10, 14), (12, 14)]),
             WHITE))
    return makeup, dress


def lock_symbol(L):
    """The padlock: closed on frame 1; 2..30 the shackle pops open, it wiggles, falls and fades away."""
    body = L.shape("lock_body",
                   draw(rrect(-34, -10, 68, 56, 12), linear(0, -10, 0, 46, (0, "#ffe48a"), (1, GOLD_DEEP)),
                        GOLD_DARK, 3),
                   draw(rrect(-26, -4, 52, 10, 5), alpha(WHITE, 0.45)),
                   draw(heart(0, 20, 11), "#8a5a10"),
                   draw("M0 22 V34", None, "#8a5a10", 5, cap="round"))
    def shackle(lift=0, turn=0):
        # the U of the shackle, lifted and swung about its right leg
        pts = [(-22, -8), (-22, -28), (-22, -52), (0, -52), (22, -52), (22, -28), (22, -8)]
        c, s_ = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        px, py = 22, -8 - lift

        def t(p):
            x, y = p[0] - px, p[1] - lift - py
            return f"{num(px + x * c - y * s_)} {num(py + x * s_ + y * c)}"
        q = [t(p) for p in pts]
        return f"M{q[0]} L{q[1]} Q{q[2]} {q[3]} Q{q[4]} {q[5]} L{q[6]}"
    closed_path, open_path = shackle(), shackle(18, 0) + " L22 -8"
    closed = L.shape("lock_shackle_closed",
                     draw(closed_path, None, GOLD_DARK, 12, cap="round"),
                     draw(closed_path, None, "#e7e7f2", 7, cap="round"))
    opened = L.shape("lock_shackle_open",
                     draw(open_path, None, GOLD_DARK, 12, cap="round"),
                     draw(open_path, None, "#f5f5ff", 7, cap="round"))
    # The burst rings the lock inside its button's picture, clear of the caption tag below and of the
    # board's heading above, at its largest (BURST_SCALE).
    burst = L.shape("lock_burst", draw(" ".join(sparkle_path(px, py, 11) for px, py in
                                                [(0, -74), (56, -42), (56, 22), (-56, 22), (-56, -42)]),
                                       WHITE, GOLD_DEEP, 1.5),
                    draw(" ".join(circle(px, py, 4) for px, py in [(30, -64), (62, -10), (-62, -10), (-30, -64)]),
                         GOLD))

    def lock(rot=0, x=0, y=0, a=1, open_=False, lift=0):
        # shackle and body share one transform so the lock turns as one piece
        return [shape(opened if open_ else closed, x=x, y=y - lift, rotation=rot, alpha=a),
                shape(body, x=x, y=y, rotation=rot, alpha=a)]

    return L.symbol("Lock", [
        layer("lock",
              key(1, lock()),
              key(2, lock(), "easeIn"),
              key(5, lock(lift=5), "easeOut"),
              key(6, lock(open_=True, lift=0), "easeInOut"),
              key(9, lock(rot=-14, open_=True, lift=0), "easeInOut"),
              key(12, lock(rot=14, open_=True, lift=0), "easeInOut"),
              key(15, lock(rot=-8, open_=True, lift=0), "easeInOut"),
              key(17, lock(rot=0, open_=True, lift=0), "easeIn"),
              key(29, lock(rot=40, x=30, y=150, a=0, open_=True, lift=0)),
              key(30)),
        layer("burst",
              key(6, [shape(burst, scaleX=0.4, scaleY=0.4, alpha=1)], "easeOut"),
              key(14, [shape(burst, scaleX=BURST_SCALE, scaleY=BURST_SCALE, alpha=0)]),
              key(15)),
    ], cls="Lock", frames=30)


def level_button(L, n, face):
    """Frame 1 the closed (dim) look, frame 2 the open look; `panel` and `llock` are the same on both."""
    x, y = -FACE_W / 2, -FACE_H / 2
    dim = L.shape(f"lbtn{n}_dim", draw(rrect(x, y, FACE_W, FACE_H, FACE_R), alpha("#b9b0c9", 0.62)))
    halo = L.shape(f"lbtn{n}_halo",
                   draw(rrect(x - 18, y - 18, FACE_W + 36, FACE_H + 36, FACE_R + 18),
                        radial(0, 0, 170, (0, "#fff6c8", 0.9), (1, "#fff6c8", 0))))
    return L.symbol(f"LevelButton{n}", [
        layer("halo", key(2, [shape(halo)])),
        still("face", clip(face, "panel")),
        layer("dim", key(1, [shape(dim)]), key(2)),
        still("lock", clip("Lock", "llock", y=4)),
    ], frames=2, stops=[1])


def build(L):
    """Adds this generator's symbols to library L."""
    ico_makeup, ico_dress = icons(L)
    lock_symbol(L)
    f1 = face_symbol(L, 1, "Makeup", ico_makeup, (PINK_LIGHT, PINK, PINK_DEEP))
    f2 = face_symbol(L, 2, "Dress Up", ico_dress, ("#e6fff6", MINT, MINT_DEEP))
    level_button(L, 1, f1)
    level_button(L, 2, f2)

    bw, bh = 580, 420
    board = L.shape("board",
                    draw(rrect(-bw / 2, -bh / 2 + 8, bw, bh, 34), alpha(LILAC_DARK, 0.3)),
                    draw(rrect(-bw / 2, -bh / 2, bw, bh, 34),
                         linear(0, -bh / 2, 0, bh / 2, (0, "#fffafd"), (1, LILAC_LIGHT)), LILAC_DEEP, 3),
                    draw(rrect(-bw / 2 + 12, -bh / 2 + 12, bw - 24, bh - 24, 24), None, alpha(LILAC, 0.9), 2),
                    draw(hearts_path([(-250, 170), (250, 170), (-250, -150), (250, -150)], 9), alpha(PINK, 0.7)),
                    draw(hearts_path([(-26, 172), (0, 170), (26, 172)], 7), GOLD, GOLD_DEEP, 1))
    ribbon = banner_shape(L, "board_banner", w=380, h=54, top=LILAC, bottom=LILAC_DEEP, edge=LILAC_DARK)
    L.symbol("LevelPanel", [still(
        "board", shape(board), shape(ribbon, y=-bh / 2 + 4),
        *label("Choose your next step", 26, WHITE, 380, cx=0, cy=-bh / 2 + 2, shadow=LILAC_DARK),
        clip("LevelButton1", "lbtn1", x=-130, y=30),
        clip("LevelButton2", "lbtn2", x=130, y=30))])


def main():
    L = Library()
    build(L)
    return L.write("levelselect.json", "Generated by tools/art/levelselect.py; do not edit by hand.")


if __name__ == "__main__":
    main()
