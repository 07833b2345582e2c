"""What the story shows over its scenes: the sparkles, the captions and the play button."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import circle, draw, heart, linear, rrect, shape, still  # noqa: E402
from story_common import P, lines_block, mirror_x, outlined, pulse_layers  # noqa: E402

CAPTION_W = 470
CAPTION_SIZE = 26
SPARK_AT = [(60, 180, 1.1), (170, 120, 0.8), (300, 330, 0.7), (520, 120, 0.9), (640, 240, 1.2), (745, 150, 0.8),
            (40, 330, 0.8), (760, 340, 1.0), (250, 210, 0.9), (560, 330, 0.8), (430, 420, 0.7), (120, 420, 0.9)]


def ribbon(lib, name, w, h, fill1, fill2, edge, tail):
    """A banner ribbon centred on (0, 0), w x h, with folded tails behind both ends."""
    hw, hh = w / 2, h / 2
    t = P("M", hw - 30, -hh + 14, "L", hw + 44, -hh + 14, "L", hw + 26, 8, "L", hw + 44, hh + 14, "L", hw - 30,
          hh + 14, "Z")
    lib.shape(name,
              draw(t + " " + mirror_x(t), tail, edge, 2.5, join="round"),
              draw(P("M", -hw, -hh, "Q", 0, -hh - 12, hw, -hh, "L", hw, hh, "Q", 0, hh - 12, -hw, hh, "Z"),
                   linear(0, -hh - 10, 0, hh, (0, fill1), (1, fill2)), edge, 3, join="round"),
              draw(P("M", -hw + 10, -hh + 6, "Q", 0, -hh - 5, hw - 10, -hh + 6), None,
                   {"color": "#ffffff", "alpha": 0.55}, 2, cap="round"))
    return name


def caption(lines, outline):
    """The words of a wide caption ribbon."""
    return lines_block(lines, CAPTION_SIZE, CAPTION_W - 20, -4, outline=outline)


def build(lib):
    """Adds this part's shapes and symbols to library lib."""
    lib.symbol("StorySparkles", pulse_layers(
        "s", [("twinkle" if k % 2 == 0 else "twinklePink", x, y, s, k * 5)
              for k, (x, y, s) in enumerate(SPARK_AT)], 40),
        frames=40)
    # The wide ribbons end, tails and all, between the corner buttons (more games on the left, mute on
    # the right), so neither covers a word.
    ribbon(lib, "ribbonPink", CAPTION_W, 100, "#ff9ccf", "#e8559e", "#a8286a", "#c23d80")
    ribbon(lib, "ribbonStorm", 440, 76, "#7f7ad0", "#4f4a9a", "#2a2660", "#3b3780")
    ribbon(lib, "ribbonLilac", CAPTION_W, 100, "#c9a6ff", "#9a70e8", "#5a3aa8", "#7a56c8")
    lib.symbol("StoryCaption1", [still("ribbon", shape("ribbonPink")), still("words", *caption(
        ["Five friends are invited to", "the big Fashion Gala tonight!"], "#8a1f5c"))], cls="PictureClip")
    lib.symbol("StoryCaption2", [still("ribbon", shape("ribbonStorm")), still("words", *lines_block(
        ["Oh no! A storm!"], 38, 440, -4, outline="#1f1b4f"))], cls="PictureClip")
    lib.symbol("StoryCaption3", [still("ribbon", shape("ribbonLilac")), still("words", *caption(
        ["Their hair, faces and dresses", "are all ruined!"], "#3f2380"))], cls="PictureClip")
    lib.symbol("StoryCaption4", [still("ribbon", shape("ribbonPink")), still("words", *caption(
        ["Only YOU can make them over", "in time for the Gala!"], "#8a1f5c"))], cls="PictureClip")
    lib.shape("beginHearts", draw(heart(-250, 4, 15) + " " + heart(250, 4, 15), "#ff6fae", "#ffffff", 2.5))
    lib.symbol("StoryCaptionBegin", [still("hearts", shape("beginHearts")), still("words", *lines_block(
        ["Let's begin!"], 58, 400, 0, outline="#7a2a9a", r=3.5, shadow="#3a1050"))], cls="PictureClip")
    lib.shape("playBody",
              draw(rrect(-116, -38, 232, 88, 44), {"color": "#5a1a4a", "alpha": 0.3}),
              draw(rrect(-120, -46, 240, 88, 44), linear(0, -46, 0, 42, (0, "#ffa0d2"), (0.55, "#f0579f"),
                                                         (1, "#d23c86")), "#9a2466", 3.5),
              draw(rrect(-113, -39, 226, 74, 37), None, {"color": "#ffffff", "alpha": 0.7}, 2),
              draw(P("M", -96, -18, "Q", -90, -36, -60, -36, "L", 60, -36, "Q", 90, -36, 96, -18, "Q", 0, -8, -96, -18,
                     "Z"), {"color": "#ffffff", "alpha": 0.35}),
              draw(circle(-66, -2, 26), "#ffffff", "#9a2466", 2.5),
              draw(P("M", -74, -15, "L", -52, -2, "L", -74, 11, "Z"), "#f0579f", "#9a2466", 2, join="round"))
    lib.symbol("PlayButton", [still("body", shape("playBody")), still("label", *outlined(
        "Play", 42, 160, -40, -2 - 42 * 0.58, outline="#8a1f5c", r=2.5))], cls="PictureClip")
