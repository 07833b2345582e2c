"""Generates assets/clips/story.json: the animated story shown before the first level.

`StoryLine3` (397 frames) tells the tale in five scenes: five friends are invited to the fashion gala
tonight, a storm catches them, their hair, faces and dresses are ruined, only the player can make them over
in time, and "Let's begin!" with the `play1` button (symbol `PlayButton`). Every scene's art lives in its
own symbols (backgrounds, girl groups, captions), so the story timeline only moves, fades and swaps whole
clips; small loops (hops, rain, sparkles, clock hands) are multi-frame clips that play on their own.

Run: python3 tools/art/story.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Library, clip, key, layer, shape  # noqa: E402
import story_common  # noqa: E402
import story_girls  # noqa: E402
import story_backgrounds  # noqa: E402
import story_props  # noqa: E402
import story_captions  # noqa: E402

CAP_Y = 68


def pop(sym, f, x, y, name=None, settle=14, over=1.1, start=0.3):
    """Keys that pop a clip in from small and transparent, overshoot a little and settle."""
    a = max(1, settle * 2 // 3)
    return [key(f, [clip(sym, name, x=x, y=y, scaleX=start, scaleY=start, alpha=0)], "easeOut"),
            key(f + a, [clip(sym, name, x=x, y=y, scaleX=over, scaleY=over)], "easeInOut"),
            key(f + settle, [clip(sym, name, x=x, y=y)])]


# The storm clouds: (frame, tween to the next, then each cloud's x, y, scale x, scale y, opacity).
CLOUD_KEYS = [
    (80, "easeOut", [(80, 90, 0.9, 0.8, 0), (716, 100, -1.0, 0.9, 0), (400, 70, 1.0, 0.8, 0)]),
    (100, "easeInOut", [(100, 90, 1.3, 1.1, 1), (696, 100, -1.4, 1.2, 1), (390, 80, 1.5, 1.0, 1)]),
    (176, "easeIn", [(120, 92, 1.3, 1.1, 1), (680, 100, -1.4, 1.2, 1), (405, 78, 1.5, 1.0, 1)]),
    (250, None, [(90, 90, 1.0, 0.9, 0), (710, 100, -1.1, 1.0, 0), (405, 74, 1.2, 0.9, 0)]),
]


def cloud_keys():
    """The clouds gather, drift and go. Each is drawn at the size it drifts at (story_backgrounds.CLOUD_SIZES),
    so while it drifts its picture is only moved."""
    ks = []
    for frame, tween, clouds in CLOUD_KEYS:
        els = []
        for k, (x, y, sx, sy, a) in enumerate(clouds):
            bx, by = story_backgrounds.CLOUD_SIZES[k]
            els.append(clip(f"StoryCloud{k + 1}", x=x, y=y, scaleX=sx / bx if sx != bx else None,
                            scaleY=sy / by if sy != by else None, alpha=a if a != 1 else None))
        ks.append(key(frame, els, tween))
    return ks + [key(CLOUD_KEYS[-1][0] + 1, [])]


def rain_keys(start, full, fading, end):
    """The rain's steps, one a frame from `start`, fading in until `full`, out from `fading` to `end`.

    Each frame places its step's streaks as one shape with the fade in its own opacity, which is drawn
    straight onto the stage, where a fading clip of the rain would be drawn into a layer first."""
    ks = []
    for f in range(start, end + 1):
        if f < full:
            a = (f - start) / (full - start)
        elif f > fading:
            a = (end - f) / (end - fading)
        else:
            a = 1
        ks.append(key(f, [shape(f"rain{(f - start) % story_backgrounds.RAIN_STEPS}", alpha=a)]))
    return ks + [key(end + 1, [])]


def fade_out(sym, f, x, y, frames=8):
    return [key(f, [clip(sym, x=x, y=y)], "easeIn"),
            key(f + frames, [clip(sym, x=x, y=y, scaleX=0.92, scaleY=0.92, alpha=0)]),
            key(f + frames + 1, [])]


def build(lib):
    """Adds the story, its scenes and its timeline to library lib."""
    story_common.build(lib)
    happy_row, shock_row, ruined_row, hope_row = story_girls.build(lib)
    story_backgrounds.build(lib)
    story_props.build(lib)
    story_captions.build(lib)
    story = [
        layer("bgGala", key(1, [clip("StoryBgGala")]), key(100, [])),
        # The magic stage lies under the storm, which fades away over it: the storm is a picture, so its fade
        # only places it, where the magic stage fading in would be drawn into a layer first. Both are opaque,
        # so the blend is the same.
        layer("bgMagic", key(244, [clip("StoryBgMagic")])),
        layer("bgStorm", key(80, [clip("StoryBgStorm", alpha=0)], "linear"), key(98, [clip("StoryBgStorm")]),
              key(244, [clip("StoryBgStorm")], "linear"), key(262, [clip("StoryBgStorm", alpha=0)]), key(263, [])),
        layer("clouds", *cloud_keys()),
        layer("invite",
              key(6, [clip("StoryInvite", x=400, y=250, rotation=-24, scaleX=0.2, scaleY=0.2, alpha=0)], "easeOut"),
              key(20, [clip("StoryInvite", x=400, y=246, scaleX=1.1, scaleY=1.1)], "easeInOut"),
              key(28, [clip("StoryInvite", x=400, y=246)], "easeInOut"),
              key(44, [clip("StoryInvite", x=400, y=254)], "easeInOut"),
              key(60, [clip("StoryInvite", x=400, y=244)], "easeInOut"),
              key(78, [clip("StoryInvite", x=400, y=250)], "easeIn"),
              key(102, [clip("StoryInvite", x=700, y=150, rotation=239, scaleX=0.3, scaleY=0.3, alpha=0)]),
              key(103, [])),
        layer("girls", key(1, [clip(happy_row)]), key(97, [clip(shock_row)]), key(179, [clip(ruined_row)]),
              key(254, [clip(hope_row)])),
        layer("umbrella",
              key(112, [clip("StoryUmbrella", x=100, y=430, rotation=-30, alpha=0)], "linear"),
              key(118, [clip("StoryUmbrella", x=160, y=402, rotation=10)], "linear"),
              key(140, [clip("StoryUmbrella", x=380, y=300, rotation=160, scaleX=0.9, scaleY=0.9)], "linear"),
              key(160, [clip("StoryUmbrella", x=640, y=190, rotation=330, scaleX=0.75, scaleY=0.75)], "linear"),
              key(168, [clip("StoryUmbrella", x=700, y=170, rotation=380, scaleX=0.7, scaleY=0.7, alpha=0)]),
              key(169, [])),
        layer("rain", *rain_keys(86, 100, 200, 246)),
        layer("tools", *pop("StoryTools", 270, 640, 250, settle=14)[:2],
              key(280, [clip("StoryTools", x=640, y=250)], "easeInOut"),
              key(294, [clip("StoryTools", x=696, y=318, scaleX=0.95, scaleY=0.95)])),
        # the clock is drawn at the size it rests at in the corner, so it rests as a picture placed straight
        layer("clock", *pop("StoryClock", 258, 400, 250, settle=14, over=1.1 / 0.75, start=0.3 / 0.75)[:2],
              key(272, [clip("StoryClock", x=400, y=250, scaleX=1 / 0.75, scaleY=1 / 0.75)], "easeInOut"),
              key(292, [clip("StoryClock", x=104, y=300)])),
        # the sparkles come as the glow bursts, each growing from nothing in its own twinkle
        layer("sparkles", key(256, [clip("StorySparkles")])),
        layer("flash",
              key(96, [shape("flash", alpha=0.85), shape("bolt", x=560, y=60, scaleX=1.3, scaleY=1.3)], "easeOut"),
              key(106, [shape("flash", alpha=0), shape("bolt", x=560, y=60, scaleX=1.3, scaleY=1.3, alpha=0)]),
              key(107, []),
              key(130, [shape("flash", alpha=0.5), shape("bolt", x=190, y=50, scaleX=0.9, scaleY=0.9)], "easeOut"),
              key(138, [shape("flash", alpha=0), shape("bolt", x=190, y=50, scaleX=0.9, scaleY=0.9, alpha=0)]),
              key(139, []),
              key(150, [shape("flash", alpha=0.4), shape("bolt", x=660, y=70)], "easeOut"),
              key(156, [shape("flash", alpha=0), shape("bolt", x=660, y=70, alpha=0)]),
              key(157, []),
              key(172, [shape("flash", alpha=0), shape("bolt", x=400, y=40, scaleX=1.5, scaleY=1.5, alpha=0)],
                  "easeIn"),
              key(177, [shape("flash", alpha=1), shape("bolt", x=400, y=40, scaleX=1.5, scaleY=1.5)]),
              key(181, [shape("flash", alpha=1), shape("bolt", x=400, y=40, scaleX=1.5, scaleY=1.5)], "easeOut"),
              key(192, [shape("flash", alpha=0), shape("bolt", x=400, y=40, scaleX=1.5, scaleY=1.5, alpha=0)]),
              key(193, []),
              key(248, [clip("StoryGlowBurst", alpha=0)], "easeOut"),
              key(256, [clip("StoryGlowBurst", alpha=1)], "easeIn"),
              key(270, [clip("StoryGlowBurst", alpha=0)]),
              key(271, [])),
        layer("captions",
              key(1, [clip("StoryCaption1", x=400, y=CAP_Y)], "easeIn"),
              *fade_out("StoryCaption1", 80, 400, CAP_Y, frames=10),
              *pop("StoryCaption2", 104, 400, CAP_Y, over=1.05),
              *fade_out("StoryCaption2", 166, 400, CAP_Y),
              *pop("StoryCaption3", 190, 400, CAP_Y, over=1.05),
              *fade_out("StoryCaption3", 240, 400, CAP_Y),
              *pop("StoryCaption4", 262, 400, CAP_Y, over=1.05)),
        layer("begin", *pop("StoryCaptionBegin", 284, 400, 188, settle=14, over=1.15)),
        layer("play", *pop("PlayButton", 286, 400, 302, name="play1", settle=14, over=1.12, start=0.2)),
    ]
    lib.symbol("StoryLine3", story, cls="StoryLine3", frames=397)


def main():
    lib = Library()
    build(lib)
    return lib.write("story.json", "Generated by tools/art/story.py; do not edit by hand.")


if __name__ == "__main__":
    main()
