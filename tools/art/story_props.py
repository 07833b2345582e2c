"""The story's props: the invitation, the clock and the makeover tools."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import (circle, clip, draw, heart, key,  # noqa: E402
                    layer, linear, rrect, shape, still, text)
from story_common import EASE, P, both, loop_layer, pulse_layers  # noqa: E402

TXT = {"font": "sans-serif", "bold": True, "align": "center", "width": 240}
CLOCK_TICKS = " ".join(P("M", 50 * math.cos(math.radians(a)), 50 * math.sin(math.radians(a)), "L",
                         42 * math.cos(math.radians(a)), 42 * math.sin(math.radians(a))) for a in range(0, 360, 30))


def bob_symbol(lib, name, sh, period, phase, dy=6, rot=6):
    poses = [(0, {"y": dy, "rotation": rot}, "easeInOut"), (period // 2, {"y": -dy, "rotation": -rot}, "easeInOut")]
    lib.symbol(name, [loop_layer("bob", period, phase, poses, lambda v: shape(sh, **v))], frames=period)
    return name


# The invitation's own frames (the story shows it from its frame 6 to 102) and how it rocks while it floats:
# (frame, tilt in degrees) keys eased in and out. It enters at the first tilt and leaves at the last; the
# story spins it in and out around them.
INVITE_FRAMES = 97
INVITE_ROCK = [(15, 4), (23, -2), (39, 3), (55, -3), (73, 1)]
TILT_MIN = -3


def invite_tilt(f):
    """The invitation's tilt on its frame f, in whole degrees."""
    if f <= INVITE_ROCK[0][0]:
        return INVITE_ROCK[0][1]
    for (f0, a0), (f1, a1) in zip(INVITE_ROCK, INVITE_ROCK[1:]):
        if f <= f1:
            return round(a0 + (a1 - a0) * EASE["easeInOut"]((f - f0) / (f1 - f0)))
    return INVITE_ROCK[-1][1]


def build(lib):
    """Adds this part's shapes and symbols to library lib."""
    lib.shape("inviteCard",
              draw(rrect(-128, -84, 256, 176, 18), {"color": "#5a2a6a", "alpha": 0.25}),
              draw(rrect(-124, -88, 248, 170, 16), linear(0, -88, 0, 82, (0, "#fffaf0"), (1, "#ffe8f3")), "#e0a83a", 3),
              draw(rrect(-114, -78, 228, 150, 10), None, "#ff9ccf", 1.6),
              draw(P("M", -114, -40, "Q", -92, -36, -88, -78) + " " + P("M", 114, -40, "Q", 92, -36, 88, -78),
                   None, "#ffcc4d", 1.6),
              draw(heart(0, -86, 16), linear(0, -100, 0, -72, (0, "#ff8cc6"), (1, "#e2488f")), "#b8326f", 2),
              draw(P("M", -60, 50, "H", 60), None, "#ffcc4d", 2, cap="round"))
    lib.symbol("StoryInviteArt", [
        still("card", shape("inviteCard")),
        still("words",
              text("You're invited to the", dict(TXT, size=15, height=22, color="#a0527a"), x=-120, y=-58),
              text("Fashion Gala", dict(TXT, size=32, height=44, color="#e0468f"), x=-120, y=-34),
              text("tonight!", dict(TXT, size=20, height=30, color="#7d5bd6"), x=-120, y=14))])
    # The card rocks through tilts a degree apart, each a picture of its own turned as it is drawn, which then
    # only shows in its turn: a picture turned as it is placed costs many times one placed straight.
    shown = [invite_tilt(f) for f in range(1, INVITE_FRAMES + 1)]
    tilts = []
    for k in sorted(set(shown)):
        pose = lib.symbol(f"StoryInviteTilt{k - TILT_MIN}", [still("art", clip("StoryInviteArt", rotation=k))],
                          cls="PictureClip")
        ks = [key(f, [clip(pose, visible=shown[f - 1] == k)]) for f in range(1, INVITE_FRAMES + 1)
              if f == 1 or (shown[f - 1] == k) != (shown[f - 2] == k)]
        tilts.append(layer(f"tilt{k - TILT_MIN}", *ks))
    lib.symbol("StoryInviteTwinkles", pulse_layers("tw", [("twinkle", -122, -80, 0.9, 0), ("twinkle", 126, 40, 1.0, 8),
                                                          ("twinklePink", 110, -86, 0.8, 16)], 36), frames=36)
    lib.symbol("StoryInvite", [*tilts, still("twinkles", clip("StoryInviteTwinkles"))], frames=INVITE_FRAMES)
    lib.shape("clockBody",
              draw(P("M", -38, 52, "L", -50, 72, "M", 38, 52, "L", 50, 72), None, "#b8326f", 7, cap="round"),
              draw(both(circle(-40, -56, 17)), linear(0, -74, 0, -40, (0, "#ffe38a"), (1, "#f0a830")), "#b87a10", 2.5),
              draw(rrect(-6, -76, 12, 12, 3), "#f0a830", "#b87a10", 2),
              draw(circle(0, 0, 64), linear(0, -64, 0, 64, (0, "#ff9ccf"), (1, "#e2488f")), "#b8326f", 3),
              draw(circle(0, 0, 54), "#fffaf4", "#ffd0e6", 2),
              draw(CLOCK_TICKS, None, "#c77fb0", 3, cap="round"),
              draw(P("M", 0, 0, "L", -20, -18), None, "#5a2a6a", 5, cap="round"))
    lib.shape("clockHand", draw(P("M", 0, 6, "L", 0, -42), None, "#e2488f", 3.5, cap="round"),
              draw(circle(0, 0, 5), "#5a2a6a"))
    # drawn at three quarters of the size of its shapes, the size it rests at
    lib.symbol("StoryClockHand", [layer("spin", key(1, [shape("clockHand", scaleX=0.75, scaleY=0.75)], "linear"),
                                        key(24, [shape("clockHand", scaleX=0.75, scaleY=0.75, rotation=345)]))],
               frames=24)
    lib.symbol("StoryClockFace", [still("art", shape("clockBody", scaleX=0.75, scaleY=0.75))], cls="PictureClip")
    lib.symbol("StoryClock", [still("body", clip("StoryClockFace")), still("hand", clip("StoryClockHand"))])
    lib.shape("toolLipstick",
              draw(rrect(-11, 0, 22, 30, 4), linear(-11, 0, 11, 0, (0, "#ffd66b"), (1, "#e0a830")), "#a87a10", 2),
              draw(rrect(-8, -14, 16, 16, 2), "#ffe9a8", "#a87a10", 1.6),
              draw(P("M", -7, -14, "L", -7, -30, "Q", 0, -40, 7, -34, "L", 7, -14, "Z"), "#e2488f", "#a8286a", 1.6))
    lib.shape("toolBrush",
              draw(P("M", -4, -6, "L", -3, 44, "Q", 0, 48, 3, 44, "L", 4, -6, "Z"), "#c9a6ff", "#7f5bd0", 1.6),
              draw(rrect(-6, -14, 12, 10, 2), "#dcdcf0", "#8a8aa8", 1.4),
              draw(P("M", -6, -14, "Q", -10, -34, 0, -44, "Q", 10, -34, 6, -14, "Z"), "#ff9ccf", "#c2407e", 1.6))
    lib.shape("toolDress",
              draw(P("M", 0, -34, "Q", -6, -40, 0, -44, "Q", 6, -42, 4, -36, "M", -24, -22, "L", 0, -34, "L", 24,
                     -22), None, "#8a8aa8", 2.2, cap="round"),
              draw(P("M", -12, -24, "Q", 0, -18, 12, -24, "L", 10, -4, "L", 26, 30, "Q", 0, 38, -26, 30, "L", -10, -4,
                     "Z"), linear(0, -24, 0, 34, (0, "#8fe3c8"), (1, "#3fc3a0")), "#2f9a7e", 2),
              draw(rrect(-11, -6, 22, 5, 2), "#ffffff"))
    lib.symbol("StoryTools", [
        still("lip", clip(bob_symbol(lib, "StoryToolLipstick", "toolLipstick", 36, 0), x=-70, y=0, rotation=-12)),
        still("dress", clip(bob_symbol(lib, "StoryToolDress", "toolDress", 36, 12), x=0, y=-10)),
        still("brush", clip(bob_symbol(lib, "StoryToolBrush", "toolBrush", 36, 24), x=70, y=0, rotation=14))])
