"""The game shell's art (assets/clips/shell.json): the root clip GameRoot with its eight frames, the
screen-change curtain (TransitionPanel / Title2Animation), the mute button, the backgrounds of frames 4..8
and the layout of the screens of frames 5..8 (the wardrobe's from wardrobe.py, the camera's and the show
page's from photo.py and showpage.py).

The helpers at the top (labels, pills, sparkles) are shared with title.py and levelselect.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, circle, clip, draw, ellipse, heart, key, layer, linear, num, polygon,  # noqa: E402
                    radial, rect, rrect, shape, still, text, alpha)

# --- palette ---------------------------------------------------------------------------------------------
PINK = "#ff8cc6"
PINK_LIGHT = "#ffc4e1"
PINK_DEEP = "#d9488f"
PINK_DARK = "#a8306c"
LILAC = "#c9a8f5"
LILAC_LIGHT = "#e9dcff"
LILAC_DEEP = "#8b5fd0"
LILAC_DARK = "#5f3a9e"
MINT = "#9ee9d0"
MINT_DEEP = "#3caf8c"
MINT_DARK = "#24775f"
GOLD = "#ffd56b"
GOLD_DEEP = "#d79a22"
GOLD_DARK = "#9c6a0c"
CREAM = "#fff5fb"
WHITE = "#ffffff"


# --- shared helpers --------------------------------------------------------------------------------------

def style(size, color=WHITE, width=200, height=None, align="center", bold=True):
    return {"font": "sans-serif", "size": size, "color": color, "bold": bold, "align": align,
            "width": width, "height": height or round(size * 1.3)}


def label(value, size, color=WHITE, width=200, cx=0, cy=0, shadow=None, **t):
    """A bold label centred on (cx, cy); with `shadow`, a darker copy 2 px below it first."""
    st = style(size, color, width)
    out = []
    if shadow:
        out.append(text(value, style(size, shadow, width), x=cx - width / 2, y=cy - size * 0.58 + 2, **t))
    out.append(text(value, st, x=cx - width / 2, y=cy - size * 0.58, **t))
    return out


def sparkle_path(cx, cy, r, thin=0.22):
    """A four-pointed twinkle drawn with soft curves."""
    k = r * thin
    return (f"M{num(cx)} {num(cy - r)} Q{num(cx + k)} {num(cy - k)} {num(cx + r)} {num(cy)} "
            f"Q{num(cx + k)} {num(cy + k)} {num(cx)} {num(cy + r)} Q{num(cx - k)} {num(cy + k)} {num(cx - r)} {num(cy)} "
            f"Q{num(cx - k)} {num(cy - k)} {num(cx)} {num(cy - r)} Z")


def pill(w, h, top, bottom, edge, r=None, gloss=0.35, width=3):
    """A button body centred on (0, 0): a gradient rounded box with a darker rim and a soft top gloss."""
    r = h / 2 if r is None else r
    x, y = -w / 2, -h / 2
    return [draw(rrect(x, y, w, h, r), linear(0, y, 0, y + h, (0, top), (1, bottom)), edge, width),
            draw(rrect(x + 8, y + 5, w - 16, h * 0.38, min(r, h * 0.19)), alpha(WHITE, gloss))]


def hearts_path(points, s):
    return " ".join(heart(x, y, s) for x, y in points)


def scatter(seed, n, x0, y0, x1, y1):
    """Deterministic pseudo-random points (a small LCG, so every run writes the same bytes)."""
    v = seed
    out = []
    for _ in range(n):
        v = (v * 1103515245 + 12345) % 2147483648
        a = v / 2147483648
        v = (v * 1103515245 + 12345) % 2147483648
        b = v / 2147483648
        out.append((x0 + a * (x1 - x0), y0 + b * (y1 - y0)))
    return out


def sparkle_symbol(L, name="Twinkle", color=WHITE, r=12, frames=24, phase=0):
    """A looping twinkle: grows, turns and fades; plays on its own (decoration only)."""
    art = L.shape(f"{name}_art", draw(sparkle_path(0, 0, r), color, None),
                  draw(circle(0, 0, r * 0.22), WHITE))
    half = frames // 2
    return L.symbol(name, [layer(
        "twinkle",
        key(1, [shape(art, scaleX=0.3, scaleY=0.3, alpha=0.2, rotation=0)], "easeInOut"),
        key(half, [shape(art, scaleX=1, scaleY=1, alpha=1, rotation=45)], "easeInOut"),
        key(frames, [shape(art, scaleX=0.3, scaleY=0.3, alpha=0.2, rotation=90)]))], frames=frames)


def banner_shape(L, name, w=340, h=56, top=PINK, bottom=PINK_DEEP, edge=PINK_DARK):
    """A ribbon banner centred on (0, 0) with folded tails."""
    x, y = -w / 2, -h / 2
    tail = 46
    left = polygon([(x + 16, y + 12), (x - tail, y + 12), (x - tail + 18, y + h / 2 + 10), (x - tail, y + h + 8),
                    (x + 16, y + h + 8)])
    right = polygon([(-x - 16, y + 12), (-x + tail, y + 12), (-x + tail - 18, y + h / 2 + 10), (-x + tail, y + h + 8),
                     (-x - 16, y + h + 8)])
    body = (f"M{num(x)} {num(y)} Q0 {num(y - 10)} {num(-x)} {num(y)} V{num(y + h)} Q0 {num(y + h - 10)} "
            f"{num(x)} {num(y + h)} Z")
    return L.shape(name,
                   draw(left + " " + right, bottom, edge, 2.5),
                   draw(body, linear(0, y - 10, 0, y + h, (0, top), (1, bottom)), edge, 3),
                   draw(f"M{num(x + 10)} {num(y + 7)} Q0 {num(y - 3)} {num(-x - 10)} {num(y + 7)}", None,
                        alpha(WHITE, 0.6), 2, cap="round"))


# --- backgrounds of frames 4..8 ------------------------------------------------------------------------

def backgrounds(L):
    full = rect(0, 0, 800, 600)
    sky = L.shape(
        "bg_levelselect",
        draw(full, linear(0, 0, 0, 600, (0, "#f6e6ff"), (0.6, "#e5cffb"), (1, "#ffd3ea"))),
        draw(" ".join(circle(x, y, r) for x, y, r in
                      [(90, 110, 70), (700, 90, 90), (740, 470, 120), (60, 520, 90), (400, 600, 140)]),
             alpha(WHITE, 0.35)),
        draw(hearts_path(scatter(7, 14, 20, 20, 780, 580), 9), alpha(PINK, 0.35)),
        draw(" ".join(sparkle_path(x, y, 9) for x, y in scatter(11, 12, 20, 20, 780, 580)), alpha(WHITE, 0.9)))

    vanity = L.shape(
        "bg_makeup",
        draw(full, linear(0, 0, 0, 600, (0, "#ffe3f1"), (1, "#ffc1df"))),
        # soft vertical wallpaper stripes
        draw(" ".join(rect(x, 0, 22, 430) for x in range(10, 800, 56)), alpha(WHITE, 0.3)),
        # table top
        draw("M0 430 H800 V600 H0 Z", linear(0, 430, 0, 600, (0, "#f7a8cf"), (1, "#e27bb0"))),
        draw("M0 430 H800 V446 H0 Z", "#fbd0e5", PINK_DEEP, 1.5),
        # the mirror with its bulbs, behind the doll's face in the middle of the makeup screen
        draw(ellipse(400, 300, 205, 238), linear(195, 62, 605, 538, (0, "#ffffff"), (1, "#dff3ff")),
             GOLD_DEEP, 10),
        draw(ellipse(400, 300, 193, 226), None, GOLD, 3),
        draw(" ".join(circle(400 + 222 * math.cos(math.radians(a)), 300 + 254 * math.sin(math.radians(a)), 8)
                      for a in range(-160, -19, 20)), "#fff7c9", GOLD_DEEP, 2),
        draw("M250 170 Q285 120 335 100 M268 215 Q300 160 360 138", None, alpha(WHITE, 0.9), 6, cap="round"))

    # imported here: these modules take their palette and helpers from this one
    import photo
    import showpage
    return {4: sky, 5: vanity, 7: photo.backdrop(L), 8: showpage.backdrop(L)}  # the wardrobe draws its own


# --- transition ------------------------------------------------------------------------------------------

def transition(L):
    """Two heart-patterned curtains, a valance and a heart badge; frame 2 covers the stage, then it opens."""
    def edge(side):
        # the inner edge: a column of soft scallops, never inside x = 400 from its own side
        d = 1 if side == "L" else -1
        y = -10
        path = f"M{400} {y}"
        while y < 610:
            path += f" Q{400 + d * 34} {y + 22} {400} {y + 44}"
            y += 44
        return path, y
    folds = linear(0, 0, 70, 0, (0, "#ffa6d2"), (0.5, "#e4609f"), (1, "#ffa6d2"), spread="repeat")
    shapes = {}
    for side in ("L", "R"):
        path, y_end = edge(side)
        outer = -20 if side == "L" else 820
        body = path + f" L400 {y_end} H{outer} V-10 Z"
        hx = [60, 130, 200, 270, 340] if side == "L" else [460, 530, 600, 670, 740]
        hearts = hearts_path([(x + (20 if (i // 5) % 2 else 0), 30 + (i // 5) * 70)
                              for i, x in enumerate(hx * 9)], 11)
        shapes[side] = L.shape(f"curtain{side}",
                               draw(body, folds, None),
                               draw(hearts, alpha(WHITE, 0.4)),
                               draw(path, None, GOLD_DEEP, 9),
                               draw(path, None, GOLD, 4))
    val_path = "M-10 -10 H810 V64 " + " ".join(
        f"Q{num(810 - i * 820 / 10 - 41)} 110 {num(810 - (i + 1) * 820 / 10)} 64" for i in range(10)) + " Z"
    valance = L.shape("valance",
                      draw(val_path, linear(0, 0, 0, 110, (0, "#c9408a"), (1, "#f58bc0")), PINK_DARK, 3),
                      draw("M-10 56 H810", None, GOLD, 5),
                      draw(" ".join(circle(810 - (i + 0.5) * 82, 104, 7) for i in range(10)),
                           GOLD, GOLD_DEEP, 2))
    badge = L.shape("badge",
                    draw(heart(0, 0, 78), radial(-20, -30, 120, (0, "#fff0f7"), (0.5, PINK), (1, PINK_DEEP)),
                         GOLD_DEEP, 6),
                    draw(heart(0, 0, 66), None, alpha(GOLD, 0.9), 3),
                    draw(sparkle_path(-34, -28, 16), WHITE))
    sparkle = L.shape("seam_sparkle", draw(sparkle_path(0, 0, 22), GOLD, GOLD_DEEP, 1.5),
                      draw(circle(0, 0, 5), WHITE))
    spark_pts = [(400, 120), (370, 230), (430, 330), (380, 450), (420, 540), (400, 300)]

    def sparks(scale, a, turn, spread):
        return [shape(sparkle, x=400 + (x - 400) * spread, y=y, scaleX=scale, scaleY=scale, alpha=a,
                      rotation=turn) for x, y in spark_pts]

    L.symbol("Title2Animation", [
        layer("curtains",
              key(2, [shape(shapes["L"], x=0), shape(shapes["R"], x=0)], "easeIn"),
              key(5, [shape(shapes["L"], x=-24), shape(shapes["R"], x=24)], "easeInOut"),
              key(17, [shape(shapes["L"], x=-440), shape(shapes["R"], x=440)]),
              key(18)),
        layer("valance",
              key(2, [shape(valance, y=0)], "easeIn"),
              key(16, [shape(valance, y=-130)]),
              key(17)),
        layer("badge",
              key(2, [shape(badge, x=400, y=300, scaleX=1, scaleY=1)], "easeOut"),
              key(4, [shape(badge, x=400, y=300, scaleX=1.12, scaleY=1.12)], "easeIn"),
              key(9, [shape(badge, x=400, y=300, scaleX=1.9, scaleY=1.9, alpha=0)]),
              key(10)),
        layer("sparkles",
              key(5, sparks(0.3, 0.4, 0, 1), "easeOut"),
              key(10, sparks(1.1, 1, 60, 3), "easeIn"),
              key(16, sparks(0.3, 0, 120, 6)),
              key(17)),
    ], cls="Title2Animation", frames=18)
    L.symbol("TransitionPanel", [still("txt", clip("Title2Animation", "txt"))])


# --- mute button -----------------------------------------------------------------------------------------

def mute_button(L):
    """A round corner button of 66 px (at least 64 to press it), origin at its centre; frame 1 sound on,
    frame 2 muted."""
    r = 33
    base = L.shape("mute_base",
                   draw(circle(0, 2, r), alpha(LILAC_DARK, 0.35)),
                   draw(circle(0, 0, r), radial(-9, -12, 40, (0, "#e6d4ff"), (1, LILAC_DEEP)), WHITE, 3),
                   draw(circle(0, 0, r), None, LILAC_DARK, 1.2),
                   draw(ellipse(-5, -17, 16, 7), alpha(WHITE, 0.45)))
    speaker = "M-15 -6 H-7 L3 -15 V15 L-7 6 H-15 Z"
    on = L.shape("mute_on", draw(speaker, WHITE, LILAC_DARK, 1.5, join="round"),
                 draw("M8 -7 Q13 0 8 7 M12 -13 Q21 0 12 13", None, WHITE, 3, cap="round"))
    off = L.shape("mute_off", draw(speaker, alpha(WHITE, 0.75), LILAC_DARK, 1.5, join="round"),
                  draw("M8 -8 L20 8 M20 -8 L8 8", None, PINK_DARK, 6.5, cap="round"),
                  draw("M8 -8 L20 8 M20 -8 L8 8", None, "#ff6fae", 3.5, cap="round"))
    icon = dict(scaleX=1.18, scaleY=1.18)
    L.symbol("MuteButton", [still("base", shape(base)),
                            layer("icon", key(1, [shape(on, **icon)]), key(2, [shape(off, **icon)]))],
             frames=2, stops=[1])


# --- the makeup screen -----------------------------------------------------------------------------------

FACE_AT = (400, -28.8)  # the doll's face, scaled up, fills the mirror between the thumbnails and the panel
FACE_SCALE = 3.2
THUMBS = [(52, 150), (148, 150), (52, 262), (148, 262), (52, 374), (148, 374)]
PANEL_AT = (700, 0)
BRUSH_PARK = (-1000, 300)  # out of reach until a colour picks a brush up
MAKEUP_BRUSHES = ["ShadowBrush", "MascaraBrush", "BlushBrush", "LipstickBrush", "LinerBrush", "BrowBrush"]


def makeup_screen():
    """Frame 5: the face `doll` (the dressed doll's own face, larger) with hair behind and before it, the
    tool thumbnails, the colour panel and the buttons; the brushes last, above everything they pass over.
    The symbols are in makeup.json and doll.json."""
    fx, fy = FACE_AT
    at = dict(x=fx, y=fy, scaleX=FACE_SCALE, scaleY=FACE_SCALE)
    return [
        clip("HairBack", **at), clip("MakeupBust", **at), clip("DollFace", "doll", **at), clip("HairFront", **at),
        *[clip(f"ToolThumb{i}", f"facc{i}", x=x, y=y, scaleX=1, scaleY=2) for i, (x, y) in enumerate(THUMBS, 1)],
        clip("ColourPanelStandby", x=PANEL_AT[0], y=PANEL_AT[1]),
        clip("ColourPanel", "ipn", x=PANEL_AT[0], y=PANEL_AT[1]),
        clip("ResetButton", "rstbtn", x=PANEL_AT[0] + 50, y=118),  # over the panel's own reset button
        clip("PaintHint", "hnt", x=400, y=44),
        clip("FinishButton", "nxtfbtn", x=700, y=550),
        clip("Logo1", "logo_mc", x=92, y=44),
        clip("MoreGames", "morbtn", x=100, y=545),
        *[clip(b, f"brush{i}", x=BRUSH_PARK[0], y=BRUSH_PARK[1]) for i, b in enumerate(MAKEUP_BRUSHES, 1)],
    ]


def standins(L):
    import wardrobe as wardrobe_screen  # here, not at the top: wardrobe.py uses this file's helpers
    makeup = makeup_screen()
    wardrobe = wardrobe_screen.screen_elements()
    # imported here: these modules take their palette and helpers from this one
    import photo
    import showpage
    camera = photo.screen()
    show = showpage.page() + SHOW_PROMOS
    return {5: makeup, 6: wardrobe, 7: camera, 8: show}


# --- the root --------------------------------------------------------------------------------------------

MUTE_AT = (760, 40)
# The promotion clips (tools/art/promo.py). The more-games button `morbtn` sits in the top-left corner of
# the screens from the title to the camera; the makeup screen places its own (beside its portal logo
# `logo_mc`), and so does the show page (`more_btn`), which offers two thumbnails at a time: t1/t3 on the
# left, t2/t4 on the right.
MORE_GAMES_AT = (52, 50)
MORE_GAMES = clip("MoreGames", "morbtn", x=MORE_GAMES_AT[0], y=MORE_GAMES_AT[1])
SHOW_PROMOS = [clip("MoreGames", "more_btn", x=MORE_GAMES_AT[0], y=MORE_GAMES_AT[1]),
               clip("FaceBook", "facbtn", x=672, y=50)] + [
    clip(f"ThumbPanel{3 * n}", f"t{n}", x=105 if n % 2 else 695, y=300) for n in range(1, 5)]


def build(L):
    """Adds this generator's symbols to library L."""
    import wardrobe  # here, not at the top: wardrobe.py uses this file's helpers
    bgs = backgrounds(L)
    transition(L)
    mute_button(L)
    screens = standins(L)
    L.symbol("GameRoot", [
        layer("backgrounds", *[key(f, [shape(bgs[f])] if f in bgs else None) for f in range(4, 9)]),
        # The wardrobe's background with its item panel, then the dressed doll: one placement on frames 6
        # and 7, so the doll chosen on the wardrobe is the same object on the camera screen.
        layer("wardrobe", key(6, [wardrobe.background_element()]), key(7)),
        layer("doll", key(6, [wardrobe.doll_element()]), key(8)),
        layer("screens",
              key(2, [clip("TitleScreen", "ani", x=0, y=0)]),
              key(3, [clip("StoryLine3", "ani1", x=0, y=0)]),
              key(4, [clip("LevelPanel", "lpanel", x=400, y=320)]),
              *[key(f, screens[f]) for f in range(5, 9)]),
        layer("promo", key(2, [MORE_GAMES]), key(5), key(6, [MORE_GAMES]), key(8)),
        layer("transition",
              key(2, [clip("TransitionPanel", "leveluppans", x=0, y=-700)]),
              key(3, [clip("TransitionPanel", "leveluppans", x=0, y=0)])),
        layer("mute", key(2, [clip("MuteButton", "mute_btn", x=MUTE_AT[0], y=MUTE_AT[1])])),
        # the camera's flash, in front of everything so it whitens the whole stage
        layer("flash", key(7, [clip("FlashLight", "cflash")]), key(8)),
    ], cls="GameRoot", frames=8, labels={
        "startpage": 2, "storyline": 3, "levelselect": 4, "gamepage1": 5, "gamepage2": 6, "gamepage3": 7,
        "showpage": 8})


def main():
    L = Library()
    build(L)
    return L.write("shell.json", "Generated by tools/art/shell.py; do not edit by hand.")


if __name__ == "__main__":
    main()
