"""The cross-promotion art (assets/clips/promo.json): the portal's logo (Logo1 on the screens, PortalLogo in
the preloader), the more-games corner button (MoreGames), the social-page button (FaceBook), four thumbnail
panels that advertise other games of the portal (ThumbPanel3, 6, 9, 12, each with its own small picture),
the partner's logo (PartnerLogo) and the preloader section (PreloaderSection, 310 frames: the six category
buttons pop in one after another while a loading bar fills, and the page ends on its play button).

Every control a class arms is a child clip with a solid body, so a press anywhere on it counts; the buttons
are at least 80 x 80 stage pixels, the corner buttons at least 64.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artlib import (Library, circle, clip, draw, ellipse, heart, key, layer, linear, num, polygon,  # noqa: E402
                    radial, rect, rrect, shape, star, still, alpha)
from shell import (GOLD, GOLD_DARK, GOLD_DEEP, LILAC, LILAC_DARK, LILAC_DEEP, LILAC_LIGHT, MINT,  # noqa: E402
                   MINT_DARK, MINT_DEEP, PINK, PINK_DARK, PINK_DEEP, PINK_LIGHT, WHITE, hearts_path, label,
                   pill, scatter, sparkle_path, sparkle_symbol)

# The portal's own colours: night violet with gold and a warm pink.
NIGHT = "#3b2470"
NIGHT_DEEP = "#27164f"
SKY_BLUE = "#7fd3ff"
SKY_DEEP = "#2f8fd8"
SKY_DARK = "#1c5f9c"

PRELOADER_FRAMES = 310
PLAY_FRAME = 310
# The frame each category button is armed at (the class's table); each pops in just before it.
BUTTON_FRAMES = [25, 40, 55, 63, 73, 83]


# --- the portal's logo -----------------------------------------------------------------------------------

def crescent_path(r, shift=0.42, inner=0.82):
    """A crescent opening to the right: the outer circle of radius r minus a circle of radius inner * r
    whose centre lies shift * r to the right, traced as one outline."""
    r2, d = r * inner, r * shift
    # where the two circles cross
    x = (d * d + r * r - r2 * r2) / (2 * d)
    a = math.acos(max(-1.0, min(1.0, x / r)))
    b = math.acos(max(-1.0, min(1.0, (x - d) / r2)))
    pts = []
    for k in range(25):  # the outer arc, through the left
        t = a + (2 * math.pi - 2 * a) * k / 24
        pts.append((r * math.cos(t), r * math.sin(t)))
    for k in range(25):  # the inner arc back, through the left of the inner circle
        t = (2 * math.pi - b) - (2 * math.pi - 2 * b) * k / 24
        pts.append((d + r2 * math.cos(t), r2 * math.sin(t)))
    return polygon(pts)


def moon_mark(L, name, r=22):
    """The portal's mark: a golden crescent moon holding a pink star, centred on (0, 0)."""
    return L.shape(name,
                   draw(crescent_path(r), linear(-r, -r, r, r, (0, "#fff2b0"), (0.5, GOLD), (1, GOLD_DEEP)),
                        GOLD_DARK, 2, join="round"),
                   draw(star(r * 0.45, 0, r * 0.5, r * 0.22), PINK, PINK_DARK, 1.5, join="round"),
                   draw(circle(r * 0.45 - 2, -2, r * 0.08), alpha(WHITE, 0.8)))


def portal_logo_art(L, name, w=172, h=80):
    """The logo plate: a rounded night-violet badge with the mark and the portal's name, centred on (0, 0)."""
    mark = moon_mark(L, f"{name}_mark", r=h * 0.27)
    plate = L.shape(f"{name}_plate",
                    draw(rrect(-w / 2, -h / 2 + 3, w, h, 20), alpha(NIGHT_DEEP, 0.35)),
                    draw(rrect(-w / 2, -h / 2, w, h, 20), linear(0, -h / 2, 0, h / 2, (0, "#5a3aa0"), (1, NIGHT)),
                         GOLD, 3),
                    draw(rrect(-w / 2 + 6, -h / 2 + 5, w - 12, h * 0.34, 14), alpha(WHITE, 0.16)),
                    draw(" ".join(sparkle_path(x, y, 4) for x, y in [(-w / 2 + 18, h / 2 - 16), (w / 2 - 14, -h / 2 + 16),
                                                                     (w / 2 - 30, h / 2 - 12)]),
                         alpha(WHITE, 0.9)))
    cx = h * 0.3 * 0.85
    return [shape(plate), shape(mark, x=-w / 2 + h * 0.33, y=-2)] + \
        label("Lumiloo", h * 0.31, WHITE, w - 50, cx=cx, cy=-h * 0.12, shadow=PINK_DARK) + \
        label("GAMES", h * 0.16, GOLD, w - 50, cx=cx, cy=h * 0.23)


def logos(L):
    L.symbol("PortalLogoButton", [still("art", *portal_logo_art(L, "logo_screen"))])
    L.symbol("Logo1", [still("button", clip("PortalLogoButton", "logo3"))], cls="Logo1")
    # In the preloader the whole clip takes the clicks.
    L.symbol("PortalLogo", [still("art", *portal_logo_art(L, "logo_preloader", w=236, h=100))], cls="PortalLogo")


def partner_logo(L):
    """The partner's logo: a marbled leaf beside the partner's name on a cream plate, 184 x 84."""
    w, h = 184, 84
    plate = L.shape("partner_plate",
                    draw(rrect(-w / 2, -h / 2 + 3, w, h, 16), alpha("#1f4d3a", 0.3)),
                    draw(rrect(-w / 2, -h / 2, w, h, 16),
                         linear(0, -h / 2, 0, h / 2, (0, "#fbfff4"), (1, "#dff3dc")), "#3f8f5e", 3))
    leaf = L.shape("partner_leaf",
                   draw("M0 -26 C22 -18 26 8 0 28 C-26 8 -22 -18 0 -26 Z",
                        linear(-20, -26, 20, 28, (0, "#9fe08a"), (0.5, "#46b06a"), (1, "#227a4a")), "#1f5e3a", 2,
                        join="round"),
                   # marble swirls over the leaf and its vein
                   draw("M-12 -8 Q0 -2 10 -12 M-14 8 Q0 14 12 4", None, alpha(WHITE, 0.7), 2.5, cap="round"),
                   draw("M0 -22 V26", None, "#1f5e3a", 1.6, cap="round"))
    L.symbol("PartnerLogo", [still("art", shape(plate), shape(leaf, x=-62),
                                   *label("marbleleaf", 19, "#24603f", 124, cx=24, cy=-8),
                                   *label("our partner", 12, "#4f8f68", 124, cx=24, cy=16))],
             cls="PartnerLogo")


# --- the corner and social buttons -------------------------------------------------------------------------

def ribbon(L, name, w, h, top, bottom, edge):
    return L.shape(name, *pill(w, h, top, bottom, edge, gloss=0.3, width=2))


def more_games(L):
    """A round badge of four little game tiles with a ribbon "More games" under it: about 100 x 92."""
    r = 34
    badge = L.shape("more_badge",
                    draw(circle(0, 3, r), alpha(PINK_DARK, 0.35)),
                    draw(circle(0, 0, r), radial(-10, -12, 44, (0, "#fff0f8"), (0.6, PINK), (1, PINK_DEEP)), WHITE, 3),
                    draw(circle(0, 0, r), None, PINK_DARK, 1.2))
    s, g = 15, 3
    tiles = L.shape("more_tiles",
                    draw(rrect(-s - g, -s - g - 4, s, s, 4), linear(0, -22, 0, -7, (0, "#fff3a8"), (1, GOLD_DEEP)),
                         GOLD_DARK, 1.5),
                    draw(rrect(g, -s - g - 4, s, s, 4), linear(0, -22, 0, -7, (0, "#d4f9ff"), (1, SKY_DEEP)),
                         SKY_DARK, 1.5),
                    draw(rrect(-s - g, g - 4, s, s, 4), linear(0, -1, 0, 14, (0, "#dcfff1"), (1, MINT_DEEP)),
                         MINT_DARK, 1.5),
                    draw(rrect(g, g - 4, s, s, 4), linear(0, -1, 0, 14, (0, "#f2e7ff"), (1, LILAC_DEEP)),
                         LILAC_DARK, 1.5),
                    draw(star(-s / 2 - g, -s / 2 - g - 4, 5, 2.2) + " " + heart(s / 2 + g, s / 2 + g - 4, 4.2),
                         WHITE),
                    draw(polygon([(s / 2 + g - 3.5, -s / 2 - g - 8.5), (s / 2 + g + 4.5, -s / 2 - g - 4),
                                  (s / 2 + g - 3.5, -s / 2 - g + 0.5)]) + " " + circle(-s / 2 - g, s / 2 + g - 4, 3.6),
                         WHITE))
    tag = ribbon(L, "more_tag", 100, 24, GOLD, GOLD_DEEP, GOLD_DARK)
    L.symbol("MoreGamesButton", [still("art", shape(badge), shape(tiles), shape(tag, y=r + 4),
                                       *label("More games", 13, WHITE, 100, cx=0, cy=r + 5, shadow=GOLD_DARK))])
    L.symbol("MoreGames", [still("button", clip("MoreGamesButton", "logo3"))], cls="MoreGames")


def social_button(L):
    """The social-page button: a sky-blue badge with a heart in a speech bubble and a ribbon "Follow us"."""
    r = 34
    badge = L.shape("social_badge",
                    draw(circle(0, 3, r), alpha(SKY_DARK, 0.35)),
                    draw(circle(0, 0, r), radial(-10, -12, 44, (0, "#f0fbff"), (0.6, SKY_BLUE), (1, SKY_DEEP)), WHITE, 3),
                    draw(circle(0, 0, r), None, SKY_DARK, 1.2))
    bubble = L.shape("social_bubble",
                     draw("M-20 -18 H20 Q26 -18 26 -12 V8 Q26 14 20 14 H-2 L-12 24 L-10 14 H-20 Q-26 14 -26 8 V-12 "
                          "Q-26 -18 -20 -18 Z", WHITE, SKY_DARK, 2, join="round"),
                     draw(heart(0, -3, 10), PINK, PINK_DARK, 1.5),
                     draw(circle(-4, -7, 2.2), alpha(WHITE, 0.8)))
    tag = ribbon(L, "social_tag", 96, 24, PINK, PINK_DEEP, PINK_DARK)
    L.symbol("SocialButton", [still("art", shape(badge), shape(bubble, y=-2), shape(tag, y=r + 4),
                                    *label("Follow us", 13, WHITE, 96, cx=0, cy=r + 5, shadow=PINK_DARK))])
    L.symbol("FaceBook", [still("button", clip("SocialButton", "logo3"))], cls="FaceBook")


# --- thumbnail panels --------------------------------------------------------------------------------------

def cupcake(L):
    return L.shape(
        "thumb_cupcake",
        draw(rect(-65, -50, 130, 100), linear(0, -50, 0, 50, (0, "#dffcf0"), (1, "#9ee9d0"))),
        draw(" ".join(circle(x, y, 5) for x, y in [(-50, -35), (-20, -40), (40, -36), (55, -10), (-55, 0),
                                                    (-45, 35), (50, 30)]), alpha(WHITE, 0.7)),
        # the cup with its pleats, the swirl of frosting, sprinkles and a cherry
        draw("M-30 6 H30 L22 44 H-22 Z", linear(-30, 0, 30, 0, (0, "#f7a8cf"), (0.5, "#ffd3e9"), (1, "#f7a8cf")),
             PINK_DARK, 2, join="round"),
        draw("M-18 8 L-13 42 M-6 8 L-4 42 M6 8 L4 42 M18 8 L13 42", None, alpha(PINK_DARK, 0.55), 1.5),
        draw("M-34 8 Q-40 -6 -26 -10 Q-30 -24 -12 -24 Q-8 -38 8 -32 Q24 -34 22 -20 Q38 -18 32 -4 Q40 4 34 8 Z",
             linear(0, -38, 0, 8, (0, "#fff6fb"), (1, "#ffc2df")), PINK_DEEP, 2, join="round"),
        draw("M-24 -2 Q-6 -10 12 -6 M-14 -16 Q2 -22 16 -16", None, alpha(PINK_DEEP, 0.5), 2, cap="round"),
        draw("M-18 -8 l4 -2 M-2 -14 l3 3 M14 -4 l4 1 M6 -24 l-3 2 M22 -12 l2 -4", None, "#6fc7e8", 2.5, cap="round"),
        draw("M-10 -4 l3 3 M2 -8 l4 -1 M-20 -16 l1 4", None, GOLD_DEEP, 2.5, cap="round"),
        draw("M4 -36 Q8 -46 16 -48", None, "#3a7d3a", 2, cap="round"),
        draw(circle(2, -38, 7), radial(0, -41, 9, (0, "#ff8a9a"), (1, "#c8102e")), "#8a0a1e", 1.5),
        draw(circle(0, -40, 2), alpha(WHITE, 0.8)))


def mermaid(L):
    scales = " ".join(f"M{num(x - 5)} {num(y)} Q{num(x)} {num(y + 6)} {num(x + 5)} {num(y)}"
                      for y, xs in [(-24, (-5, 5)), (-14, (-10, 0, 10)), (-4, (-10, 0, 10)), (6, (-5, 5))]
                      for x in xs)
    return L.shape(
        "thumb_mermaid",
        draw(rect(-65, -50, 130, 100), linear(0, -50, 0, 50, (0, "#c9f3ff"), (0.6, "#5fc3e8"), (1, "#2a86b8"))),
        draw("M-65 30 Q-40 22 -15 30 T35 30 T65 28 V50 H-65 Z", alpha("#e9f9ff", 0.5)),
        draw(" ".join(circle(x, y, r) for x, y, r in [(-44, -30, 5), (-50, -14, 3), (-40, -2, 4), (46, -34, 4),
                                                       (52, -20, 6), (42, 0, 3)]), alpha(WHITE, 0.55), WHITE, 1),
        # the tail: a curved body of scales ending in a wide fin
        draw("M-16 -40 Q-20 -10 -10 14 Q-4 26 -18 38 Q0 30 6 44 Q10 26 24 20 Q8 20 10 6 Q16 -14 12 -40 Z",
             linear(-16, -40, 16, 30, (0, "#7ff0d8"), (0.5, "#27b8a8"), (1, "#7b5fd6")), "#1d6f74", 2, join="round"),
        draw(scales, None, alpha(WHITE, 0.55), 1.5, cap="round"),
        draw("M-16 -40 Q-2 -44 12 -40", None, GOLD, 3, cap="round"),
        draw(star(30, -30, 9, 4), GOLD, GOLD_DEEP, 1.2, join="round"))


def snow_gown(L):
    flakes = " ".join(f"M{num(x - r)} {num(y)} H{num(x + r)} M{num(x)} {num(y - r)} V{num(y + r)} "
                      f"M{num(x - r * 0.7)} {num(y - r * 0.7)} L{num(x + r * 0.7)} {num(y + r * 0.7)} "
                      f"M{num(x - r * 0.7)} {num(y + r * 0.7)} L{num(x + r * 0.7)} {num(y - r * 0.7)}"
                      for x, y, r in [(-46, -32, 7), (44, -30, 6), (-50, 14, 5), (50, 10, 7), (30, 40, 4),
                                      (-34, 40, 4)])
    return L.shape(
        "thumb_gown",
        draw(rect(-65, -50, 130, 100), linear(0, -50, 0, 50, (0, "#2b2f7a"), (1, "#6a7fd6"))),
        draw(" ".join(circle(x, y, 1.6) for x, y in scatter(31, 14, -62, -48, 62, 48)), alpha(WHITE, 0.8)),
        draw(flakes, None, alpha(WHITE, 0.85), 1.6, cap="round"),
        # the gown on its stand: bodice, waist bow and a wide skirt with frills
        draw("M-8 -40 Q0 -44 8 -40 L12 -14 H-12 Z", linear(0, -44, 0, -14, (0, "#f3fbff"), (1, "#a9d8ff")),
             "#3f6fb8", 1.8, join="round"),
        draw("M-12 -14 H12 Q30 18 40 40 Q0 48 -40 40 Q-30 18 -12 -14 Z",
             linear(0, -14, 0, 44, (0, "#e4f4ff"), (0.6, "#9ccfff"), (1, "#6fa8f0")), "#3f6fb8", 2, join="round"),
        draw("M-40 40 Q-30 34 -20 41 Q-10 35 0 42 Q10 35 20 41 Q30 34 40 40", None, WHITE, 2.5, cap="round"),
        draw("M-8 -14 Q-14 -22 -4 -16 Q0 -14 4 -16 Q14 -22 8 -14 Z", PINK, PINK_DARK, 1.2, join="round"),
        draw(" ".join(sparkle_path(x, y, 4) for x, y in [(-14, 10), (10, 22), (22, 2), (-4, 30)]), WHITE))


def puppy(L):
    return L.shape(
        "thumb_puppy",
        draw(rect(-65, -50, 130, 100), linear(0, -50, 0, 50, (0, "#f6edff"), (1, "#cbb3f5"))),
        draw(" ".join(circle(x, y, r) for x, y, r in [(-46, -30, 8), (-52, 6, 5), (48, -26, 6), (52, 12, 9),
                                                       (-40, 36, 6), (40, 38, 5)]),
             alpha(WHITE, 0.6), alpha(WHITE, 0.9), 1.2),
        # floppy ears, the head, a muzzle, eyes and a bow
        draw("M-24 -26 Q-44 -22 -40 6 Q-36 18 -26 8 Z M24 -26 Q44 -22 40 6 Q36 18 26 8 Z", "#b27a4e", "#6e4426",
             2, join="round"),
        draw(ellipse(0, -4, 28, 30), linear(0, -34, 0, 26, (0, "#f4d6b4"), (1, "#dcae82")), "#6e4426", 2),
        draw(ellipse(0, 10, 15, 11), "#fff4e8", "#6e4426", 1.5),
        draw(ellipse(0, 4, 6, 4.5), "#3a2418"),
        draw("M0 9 V13 M-6 15 Q0 19 6 15", None, "#3a2418", 1.6, cap="round"),
        draw(circle(-11, -10, 5) + " " + circle(11, -10, 5), "#2d1b14"),
        draw(circle(-9.5, -12, 1.8) + " " + circle(12.5, -12, 1.8), WHITE),
        draw(ellipse(-18, 4, 5, 3) + " " + ellipse(18, 4, 5, 3), alpha("#ff8fb4", 0.7)),
        draw("M14 -34 Q4 -46 6 -30 Q4 -20 14 -30 Q24 -20 22 -30 Q24 -46 14 -34 Z", PINK, PINK_DARK, 1.5,
             join="round"),
        draw(circle(14, -31, 3), PINK_LIGHT, PINK_DARK, 1))


GAMES = [
    # (class, caption, picture, card colours (top, bottom, edge, caption))
    ("ThumbPanel3", "Cupcake Café", cupcake, (PINK_LIGHT, PINK, PINK_DEEP, PINK_DARK)),
    ("ThumbPanel6", "Mermaid Bay", mermaid, ("#c7f2ff", SKY_BLUE, SKY_DEEP, SKY_DARK)),
    ("ThumbPanel9", "Snow Ball", snow_gown, (LILAC_LIGHT, LILAC, LILAC_DEEP, LILAC_DARK)),
    ("ThumbPanel12", "Puppy Salon", puppy, ("#fff1c2", GOLD, GOLD_DEEP, GOLD_DARK)),
]


def thumbnails(L):
    """Cards of 150 x 196, origin at the centre: the game's picture, its name and a "Play" ribbon."""
    w, h = 150, 196
    twinkle = sparkle_symbol(L, "PromoTwinkle", WHITE, r=9, frames=30)
    play_tag = L.shape("thumb_play", *pill(104, 32, MINT, MINT_DEEP, MINT_DARK, gloss=0.35, width=2),
                       draw(polygon([(-34, -8), (-22, 0), (-34, 8)]), WHITE, MINT_DARK, 1.2, join="round"))
    for n, (cls, caption, picture, (top, bottom, edge, ink)) in enumerate(GAMES, start=1):
        card = L.shape(f"thumb_card{n}",
                       draw(rrect(-w / 2, -h / 2 + 4, w, h, 18), alpha(edge, 0.35)),
                       draw(rrect(-w / 2, -h / 2, w, h, 18), linear(0, -h / 2, 0, h / 2, (0, top), (1, bottom)),
                            WHITE, 4),
                       draw(rrect(-w / 2, -h / 2, w, h, 18), None, edge, 1.5),
                       draw(rrect(-69, -86, 138, 108, 12), WHITE, edge, 2))
        art = picture(L)
        window = L.shape(f"thumb_window{n}", draw(rrect(-65, -82, 130, 100, 10), None, alpha(edge, 0.8), 2))
        elements = [shape(card), shape(art, y=-32), shape(window)]
        elements += label(caption, 16, WHITE, w - 4, cx=1, cy=41) + label(caption, 16, ink, w - 4, cx=0, cy=40)
        elements += [shape(play_tag, y=72)] + label("Play", 17, WHITE, 80, cx=6, cy=72, shadow=MINT_DARK)
        elements += [clip(twinkle, x=48, y=-70)]
        L.symbol(f"ThumbArt{n}", [still("art", *elements)])
        L.symbol(cls, [still("panel", clip(f"ThumbArt{n}", "logo3"))], cls=cls)


# --- the preloader section ---------------------------------------------------------------------------------

CATEGORIES = [
    # (caption, icon name, card colours)
    ("Exclusive", "crown", (GOLD, GOLD_DEEP, GOLD_DARK)),
    ("Dress Up", "dress", (PINK, PINK_DEEP, PINK_DARK)),
    ("Facial Beauty", "face", ("#ffc9b0", "#f08a72", "#a64a3a")),
    ("Make Up", "lipstick", (LILAC, LILAC_DEEP, LILAC_DARK)),
    ("Cooking", "chef", (MINT, MINT_DEEP, MINT_DARK)),
    ("Celebrities", "star", (SKY_BLUE, SKY_DEEP, SKY_DARK)),
]


def category_icons(L):
    """Icons of about 56 px, centred on (0, 0)."""
    return {
        "crown": L.shape("cat_crown",
                         draw("M-26 14 L-30 -14 L-14 0 L0 -22 L14 0 L30 -14 L26 14 Z",
                              linear(0, -22, 0, 14, (0, "#fff6c4"), (1, GOLD)), GOLD_DARK, 2.5, join="round"),
                         draw(rrect(-27, 14, 54, 9, 3), GOLD_DEEP, GOLD_DARK, 2),
                         draw(circle(-14, 5, 3.5) + " " + circle(14, 5, 3.5), PINK, PINK_DARK, 1),
                         draw(circle(0, 2, 4.5), "#6fc7e8", "#2f7fb0", 1),
                         draw(circle(-30, -14, 3) + " " + circle(0, -22, 3) + " " + circle(30, -14, 3), WHITE,
                              GOLD_DARK, 1)),
        "dress": L.shape("cat_dress",
                         draw("M-9 -28 Q0 -24 9 -28 L12 -8 Q26 12 30 28 Q0 34 -30 28 Q-26 12 -12 -8 Z",
                              linear(0, -28, 0, 30, (0, "#ffe3f1"), (1, PINK)), PINK_DARK, 2.2, join="round"),
                         draw("M-12 -8 H12", None, PINK_DARK, 2),
                         draw(heart(0, -15, 5), PINK_DEEP),
                         draw("M-30 28 Q-20 22 -10 29 Q0 23 10 29 Q20 22 30 28", None, WHITE, 2.5, cap="round")),
        "face": L.shape("cat_face",
                        draw(ellipse(0, 2, 22, 26), linear(0, -24, 0, 28, (0, "#ffe6d6"), (1, "#f7c6a8")), "#a66a4e",
                             2),
                        draw("M-22 -2 Q-24 -30 0 -30 Q24 -30 22 -2 Q14 -20 0 -18 Q-14 -20 -22 -2 Z", "#7a4a2e",
                             "#4a2a18", 1.5),
                        draw("M-12 2 Q-8 -2 -4 2 M4 2 Q8 -2 12 2", None, "#4a2a18", 2, cap="round"),
                        draw(ellipse(-12, 11, 5, 3) + " " + ellipse(12, 11, 5, 3), alpha("#ff8fb4", 0.8)),
                        draw("M-6 16 Q0 21 6 16", None, "#c8305f", 2.2, cap="round"),
                        draw(sparkle_path(22, -22, 8) + " " + sparkle_path(-24, 20, 6), GOLD, GOLD_DEEP, 1)),
        "lipstick": L.shape("cat_lipstick",
                            draw("M-8 -26 L8 -18 V2 H-8 Z", linear(-8, 0, 8, 0, (0, "#ff4f8f"), (1, "#c8124f")),
                                 "#7d0a30", 2, join="round"),
                            draw(rect(-11, 2, 22, 8), GOLD, GOLD_DARK, 1.8),
                            draw(rrect(-11, 10, 22, 22, 3), linear(-11, 0, 11, 0, (0, "#b98ae8"), (1, "#6f43b8")),
                                 LILAC_DARK, 2),
                            draw("M-4 -18 V-2", None, alpha(WHITE, 0.6), 2.5, cap="round"),
                            draw(heart(20, -14, 6), PINK, PINK_DARK, 1.2)),
        "chef": L.shape("cat_chef",
                        draw("M-16 4 Q-30 2 -26 -12 Q-22 -24 -10 -20 Q-6 -32 6 -28 Q18 -32 18 -20 Q30 -22 28 -8 "
                             "Q28 4 16 4 Z", WHITE, "#8c8ca0", 2, join="round"),
                        draw(rrect(-16, 4, 32, 14, 3), WHITE, "#8c8ca0", 2),
                        draw("M-8 6 V16 M0 6 V16 M8 6 V16", None, alpha("#8c8ca0", 0.7), 1.5),
                        draw("M-24 30 H24", None, "#8c8ca0", 2.5, cap="round"),
                        draw(ellipse(0, 24, 14, 5), "#ffd1a0", "#c07a3a", 1.5)),
        "star": L.shape("cat_star",
                        draw(star(0, 0, 28, 12), linear(0, -28, 0, 24, (0, "#fff6c4"), (1, GOLD)), GOLD_DARK, 2.5,
                             join="round"),
                        draw("M-13 -4 H-2 Q0 4 -8 4 Q-14 4 -13 -4 Z M2 -4 H13 Q14 4 8 4 Q0 4 2 -4 Z M-2 -3 H2",
                             "#2d1b38", "#2d1b38", 1.5, join="round"),
                        draw("M-5 10 Q0 14 5 10", None, "#7a3a1a", 2, cap="round"),
                        draw(sparkle_path(24, -22, 7), WHITE)),
    }


def category_buttons(L):
    icons = category_icons(L)
    w, h = 196, 118
    names = []
    for n, (caption, icon, (top, bottom, edge)) in enumerate(CATEGORIES, start=1):
        body = L.shape(f"cat_body{n}",
                       draw(rrect(-w / 2, -h / 2 + 5, w, h, 22), alpha(NIGHT_DEEP, 0.45)),
                       draw(rrect(-w / 2, -h / 2, w, h, 22), linear(0, -h / 2, 0, h / 2, (0, top), (1, bottom)),
                            WHITE, 4),
                       draw(rrect(-w / 2, -h / 2, w, h, 22), None, edge, 1.5),
                       draw(rrect(-w / 2 + 10, -h / 2 + 6, w - 20, h * 0.3, 14), alpha(WHITE, 0.3)),
                       draw(circle(0, -14, 34), alpha(WHITE, 0.55)))
        names.append(L.symbol(f"CategoryButton{n}", [still("art", shape(body), shape(icons[icon], y=-14),
                                                           *label(caption, 20, WHITE, w - 12, cx=0, cy=36,
                                                                  shadow=edge))]))
    return names


def preloader_background(L):
    full = rect(0, 0, 800, 600)
    art = L.shape("pre_bg",
                  draw(full, radial(400, 260, 560, (0, "#6d4bc0"), (0.55, "#4a2d94"), (1, NIGHT_DEEP))),
                  draw(" ".join(circle(x, y, 1.2 + (i % 3) * 0.8) for i, (x, y) in
                                enumerate(scatter(41, 70, 0, 0, 800, 600))), alpha(WHITE, 0.75)),
                  draw(" ".join(circle(x, y, r) for x, y, r in [(80, 560, 120), (720, 560, 130), (400, 640, 160),
                                                               (-20, 200, 90), (820, 240, 100)]),
                       alpha("#8f6fe0", 0.35)),
                  draw(hearts_path(scatter(43, 12, 20, 120, 780, 580), 8), alpha(PINK, 0.3)),
                  draw(" ".join(sparkle_path(x, y, 8) for x, y in scatter(47, 10, 20, 120, 780, 580)),
                       alpha(GOLD, 0.7)))
    return L.symbol("PreloaderBackground", [still("art", shape(art))])


def play_button(L):
    """The preloader's play button: a big round gold badge with a pink play sign, 120 px across."""
    r = 60
    art = L.shape("pre_play",
                  draw(circle(0, 5, r), alpha(NIGHT_DEEP, 0.5)),
                  draw(circle(0, 0, r), radial(-18, -22, 80, (0, "#fff6c4"), (0.6, GOLD), (1, GOLD_DEEP)), WHITE, 5),
                  draw(circle(0, 0, r), None, GOLD_DARK, 2),
                  draw(circle(0, 0, r - 12), None, alpha(WHITE, 0.7), 2.5),
                  draw(polygon([(-16, -26), (28, 0), (-16, 26)]), linear(0, -26, 0, 26, (0, "#ff9ccc"), (1, PINK_DEEP)),
                       PINK_DARK, 3, join="round"),
                  draw(ellipse(-14, -34, 22, 9), alpha(WHITE, 0.5)))
    return L.symbol("PreloaderPlayButton", [still("art", shape(art))])


def loading_bar(L):
    """The loading bar's track (x from 0 to 360) and its fill, which the section stretches from the left."""
    track = L.shape("pre_track",
                    draw(rrect(-4, -4, 368, 30, 15), alpha(NIGHT_DEEP, 0.6), alpha(WHITE, 0.8), 2.5))
    fill = L.shape("pre_fill",
                   draw(rrect(0, 0, 360, 22, 11), linear(0, 0, 360, 0, (0, PINK), (0.5, GOLD), (1, MINT)),
                        alpha(WHITE, 0.9), 1.5),
                   draw(rrect(6, 3, 348, 7, 4), alpha(WHITE, 0.45)))
    return track, fill


def pop_in(name, symbol, x, y, armed, lead=8):
    """Keys of a layer whose clip pops in over `lead` frames, landing at full size on frame `armed`."""
    return layer(name,
                 key(armed - lead, [clip(symbol, name, x=x, y=y, scaleX=0.2, scaleY=0.2, alpha=0)], "easeOut"),
                 key(armed - 2, [clip(symbol, name, x=x, y=y, scaleX=1.1, scaleY=1.1, alpha=1)], "easeInOut"),
                 key(armed, [clip(symbol, name, x=x, y=y)]))


def preloader(L):
    preloader_background(L)
    play_button(L)
    buttons = category_buttons(L)
    track, fill = loading_bar(L)
    twinkle = sparkle_symbol(L, "PreloaderTwinkle", GOLD, r=12, frames=24)
    grid = [(170, 262), (400, 262), (630, 262), (170, 398), (400, 398), (630, 398)]
    bar_x, bar_y, bar_end = 220, 512, 290
    layers = [
        layer("background", key(1, [clip("PreloaderBackground", "bg")])),
        layer("logo",
              key(1, [clip("PortalLogo", "logo", x=400, y=-60)], "easeOut"),
              key(12, [clip("PortalLogo", "logo", x=400, y=76)])),
        layer("headline",
              key(1, label("Lots more games to play!", 26, WHITE, 600, cx=400, cy=160, shadow=NIGHT_DEEP,
                           alpha=0), "linear"),
              key(16, label("Lots more games to play!", 26, WHITE, 600, cx=400, cy=160, shadow=NIGHT_DEEP))),
    ]
    layers += [pop_in(f"button{n}", sym, x, y, armed)
               for n, (sym, (x, y), armed) in enumerate(zip(buttons, grid, BUTTON_FRAMES), start=1)]
    layers += [
        layer("partner", key(1, [clip("PartnerLogo", "partner", x=110, y=540)])),
        layer("loading",
              key(1, [shape(track, x=bar_x, y=bar_y), shape(fill, x=bar_x, y=bar_y + 2, scaleX=0.02)], "easeInOut"),
              key(bar_end, [shape(track, x=bar_x, y=bar_y), shape(fill, x=bar_x, y=bar_y + 2)], "linear"),
              key(bar_end + 6, [shape(track, x=bar_x, y=bar_y, alpha=0), shape(fill, x=bar_x, y=bar_y + 2, alpha=0)]),
              key(bar_end + 7)),
        layer("loading_text",
              key(1, label("Loading...", 18, WHITE, 300, cx=400, cy=494)),
              key(bar_end, label("Ready!", 18, GOLD, 300, cx=400, cy=494)),
              key(bar_end + 7)),
        layer("twinkles",
              key(1, [clip(twinkle, x=x, y=y) for x, y in [(92, 168), (712, 150), (760, 470), (300, 560)]])),
        pop_in("playButton", "PreloaderPlayButton", 400, 520, PLAY_FRAME, lead=12),
    ]
    L.symbol("PreloaderSection", layers, cls="PreloaderSection", frames=PRELOADER_FRAMES)


def build(L):
    """Adds this generator's symbols to library L."""
    logos(L)
    partner_logo(L)
    more_games(L)
    social_button(L)
    thumbnails(L)
    preloader(L)


def main():
    L = Library()
    build(L)
    return L.write("promo.json", "Generated by tools/art/promo.py; do not edit by hand.")


if __name__ == "__main__":
    main()
