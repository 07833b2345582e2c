#!/usr/bin/env python3
"""Writes the framework tour's clip library (clips/tour.json) and its sounds (sounds/*.wav).

The tour is a small game built with the component framework: a menu, a garden where a doll is dressed,
and a finale with confetti. Run from anywhere: python3 examples/tour/make_tour.py
Python standard library only; the output is deterministic, so regenerating changes nothing.
"""
import json
import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))

# ---- drawing helpers ----


def circle(cx, cy, r):
    return f"M{cx + r} {cy} A{r} {r} 0 1 0 {cx - r} {cy} A{r} {r} 0 1 0 {cx + r} {cy} Z"


def rounded(x, y, w, h, r):
    return (f"M{x + r} {y} H{x + w - r} A{r} {r} 0 0 1 {x + w} {y + r} V{y + h - r} "
            f"A{r} {r} 0 0 1 {x + w - r} {y + h} H{x + r} A{r} {r} 0 0 1 {x} {y + h - r} "
            f"V{y + r} A{r} {r} 0 0 1 {x + r} {y} Z")


def star(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def linear(y0, y1, top, bottom):
    return {"linear": [0, y0, 0, y1], "stops": [[0, top], [1, bottom]]}


def text(t, x, y, w, h, size, color="#ffffff", bold=True, name=None):
    e = {"text": t, "x": x, "y": y,
         "style": {"size": size, "bold": bold, "color": color, "align": "center", "width": w, "height": h}}
    if name:
        e["name"] = name
    return e


def layer(name, *keys):
    return {"name": name, "keys": list(keys)}


def key(frame, *elements, tween=None):
    k = {"frame": frame, "elements": list(elements)}
    if tween:
        k["tween"] = tween
    return k


# ---- shapes ----

SHAPES = {
    "sky": [{"path": "M0 0 H800 V600 H0 Z", "fill": linear(0, 600, "#fde2f3", "#d9e7ff")},
            {"path": circle(120, 110, 70) + " " + circle(690, 480, 110) + " " + circle(610, 140, 34),
             "fill": {"color": "#ffffff", "alpha": 0.4}}],
    "meadow": [{"path": "M0 600 V470 C160 430 300 500 420 470 C560 435 680 450 800 470 V600 Z",
                "fill": linear(430, 600, "#b8e6a4", "#7cc47f")}],
    "curtain": [{"path": "M0 0 H800 V600 H0 Z", "fill": linear(0, 600, "#c86fb3", "#7d5bc8")},
                {"path": star(400, 300, 60, 26), "fill": {"color": "#ffffff", "alpha": 0.8}}],
    "twinkle": [{"path": star(0, 0, 22, 9), "fill": "#ffd54a", "stroke": {"paint": "#f0a400", "width": 2}}],
    "badge": [{"path": circle(0, 0, 32), "fill": linear(-32, 32, "#8fd3ff", "#4a90e2"),
               "stroke": {"paint": "#ffffff", "width": 3}},
              {"path": star(0, 0, 18, 8), "fill": "#ffffff"}],
    "arrow": [{"path": circle(0, 0, 32), "fill": linear(-32, 32, "#ffc36b", "#f08a24"),
               "stroke": {"paint": "#ffffff", "width": 3}},
              {"path": "M8 -16 L-12 0 L8 16 Z", "fill": "#ffffff"}],
    "dollBody": [
        {"path": "M-70 120 C-60 40 -30 10 0 10 C30 10 60 40 70 120 Z", "fill": linear(10, 120, "#ff8ec7", "#e0559d"),
         "stroke": {"paint": "#b83d7e", "width": 2, "join": "round"}},
        {"path": rounded(-12, -8, 24, 22, 8), "fill": "#ffd7bf"},
        {"path": circle(0, -45, 42), "fill": "#ffe2cf", "stroke": {"paint": "#e8b89c", "width": 2}},
        {"path": "M-44 -50 C-44 -100 44 -100 44 -50 C30 -75 -30 -75 -44 -50 Z", "fill": "#8a4b2d"},
        {"path": circle(-15, -44, 5) + " " + circle(15, -44, 5), "fill": "#4b2e83"},
        {"path": "M-10 -24 Q0 -16 10 -24", "stroke": {"paint": "#d0507a", "width": 3, "cap": "round"}},
        {"path": circle(-26, -30, 7) + " " + circle(26, -30, 7), "fill": {"color": "#ff8fab", "alpha": 0.5}},
    ],
    "confetti": [{"path": "M-6 -3 H6 V3 H-6 Z", "fill": "#ff6fa8"}],
    "confettiBlue": [{"path": "M-6 -3 H6 V3 H-6 Z", "fill": "#5fb8ff"}],
    "confettiGold": [{"path": circle(0, 0, 5), "fill": "#ffd23f"}],
    "burst": [{"path": star(0, 0, 70, 30, 8), "fill": {"color": "#fff3a0", "alpha": 0.9},
               "stroke": {"paint": "#ffb300", "width": 3, "join": "round"}}],
}

HATS = [  # straw hat, crown, flower wreath
    [{"path": "M-62 -78 C-40 -92 40 -92 62 -78 C40 -70 -40 -70 -62 -78 Z", "fill": "#f4d27a",
      "stroke": {"paint": "#c9a13b", "width": 2}},
     {"path": "M-30 -80 C-30 -120 30 -120 30 -80 Z", "fill": "#f4d27a", "stroke": {"paint": "#c9a13b", "width": 2}},
     {"path": "M-30 -86 H30 V-80 H-30 Z", "fill": "#e85d8f"}],
    [{"path": "M-34 -80 L-38 -118 L-18 -98 L0 -124 L18 -98 L38 -118 L34 -80 Z", "fill": "#ffd23f",
      "stroke": {"paint": "#d49a00", "width": 2, "join": "round"}},
     {"path": circle(0, -100, 5), "fill": "#e0559d"}],
    [{"path": circle(-30, -86, 10) + " " + circle(0, -94, 11) + " " + circle(30, -86, 10), "fill": "#ff9ccf",
      "stroke": {"paint": "#ffffff", "width": 2}},
     {"path": circle(-30, -86, 4) + " " + circle(0, -94, 4) + " " + circle(30, -86, 4), "fill": "#ffd54a"}],
]
BOWS = ["#7ed3c0", "#b794f6", "#ff8a65"]


def bow(color):
    return [{"path": "M0 30 L-26 16 L-26 44 Z M0 30 L26 16 L26 44 Z", "fill": color,
             "stroke": {"paint": "#ffffff", "width": 2, "join": "round"}},
            {"path": circle(0, 30, 7), "fill": "#ffffff"}]


# ---- symbols ----

def pill_button(cls, label, colors):
    """A 200 x 80 button with normal, roll and click looks on frames 1 to 3."""
    looks = []
    for frame, (top, bottom) in enumerate(colors, start=1):
        looks.append(key(frame, {"shape": [{"path": rounded(-100, -40, 200, 80, 40), "fill": linear(-40, 40, top, bottom),
                                             "stroke": {"paint": "#ffffff", "width": 4}}]}))
    return {"class": cls, "frames": 3, "stops": [1],
            "layers": [layer("look", *looks),
                       layer("label", key(1, text(label, -100, -18, 200, 40, 28)))]}


PINK = [("#ff9ccf", "#e2569f"), ("#ffb8dc", "#f06aae"), ("#e2569f", "#b83d7e")]
GREEN = [("#9be7a8", "#4cb870"), ("#b4f0bf", "#5fcc82"), ("#4cb870", "#2f8f52")]
BLUE = [("#9fd6ff", "#4a90e2"), ("#bde3ff", "#62a4f0"), ("#4a90e2", "#2f6bb8")]

# The confetti pieces: shape, start x and y, drift and turn while they fall 720 pixels.
_scatter = random.Random(7)  # seeded: the same confetti every run
CONFETTI = [(("confetti", "confettiBlue", "confettiGold")[i % 3], round(_scatter.uniform(20, 780)),
             round(_scatter.uniform(-320, -20)), round(_scatter.uniform(-50, 50)),
             0 if i % 3 == 2 else round(_scatter.uniform(180, 360))) for i in range(24)]

SYMBOLS = {
    "TourRoot": {
        "_note": "the tour's root: the screen driver steers it by label; boot holds no unit",
        "class": "TourRoot", "frames": 4, "labels": {"boot": 1, "menu": 2, "garden": 3, "finale": 4},
        "layers": [
            layer("sky", key(1, {"shape": "sky"})),
            layer("meadow", key(1, {"shape": "meadow"})),
            layer("sounds", key(1, {"symbol": "TourSounds", "name": "sounds"})),
            layer("units", key(1), key(2, {"symbol": "MenuUnit", "name": "menu"}),
                  key(3, {"symbol": "GardenUnit", "name": "garden"}),
                  key(4, {"symbol": "FinaleUnit", "name": "finale"})),
            layer("curtain", key(1, {"symbol": "Curtain", "name": "curtain"})),
        ]},
    "TourSounds": {"class": "TourSounds", "frames": 1},
    "Curtain": {
        "_note": "the transition: opens over the new unit and announces its end from its last frame",
        "class": "TourAnimation", "frames": 12,
        "layers": [layer("panel", key(1, {"shape": "curtain", "name": "panel"}, tween="easeIn"),
                         key(12, {"shape": "curtain", "name": "panel", "alpha": 0}))]},
    "Twinkle": {"frames": 24, "layers": [layer("star", key(1, {"shape": "twinkle"}, tween="linear"),
                                               key(24, {"shape": "twinkle", "rotation": 330}))]},
    "MenuUnit": {
        "class": "TourMenu", "frames": 1,
        "layers": [layer("title", key(1, text("Framework Tour", 100, 110, 600, 80, 60, "#9b4a94"),
                                      text("Units, buttons, bodies and animations", 100, 190, 600, 40, 24,
                                           "#6d4fb3", bold=False))),
                   layer("stars", key(1, {"symbol": "Twinkle", "name": "star_1", "x": 160, "y": 300},
                                      {"symbol": "Twinkle", "name": "star_2", "x": 640, "y": 300, "scaleX": 1.4,
                                       "scaleY": 1.4})),
                   layer("buttons", key(1, {"symbol": "StartButton", "name": "next_button", "x": 400, "y": 380},
                                        {"symbol": "PortalLogoButton", "name": "portal_logo", "x": 752, "y": 48}))]},
    "StartButton": pill_button("NextButton", "Start", PINK),
    "ShowButton": pill_button("NextButton", "Show her", PINK),
    "AgainButton": pill_button("ReplayButton", "Again", PINK),
    "HatButton": pill_button("MovieButton", "Hat", GREEN),
    "BowButton": pill_button("MovieButton", "Bow", BLUE),
    "PortalLogoButton": {"class": "LogoButton", "frames": 1, "layers": [layer("badge", key(1, {"shape": "badge"}))]},
    "BackArrowButton": {"class": "BackButton", "frames": 1, "layers": [layer("arrow", key(1, {"shape": "arrow"}))]},
    "Hats": {"frames": 3, "stops": [1],
             "layers": [layer("hat", *[key(i + 1, {"shape": h}) for i, h in enumerate(HATS)])]},
    "Bows": {"frames": 3, "stops": [1],
             "layers": [layer("bow", *[key(i + 1, {"shape": bow(c)}) for i, c in enumerate(BOWS)])]},
    "TourDoll": {
        "_note": "a body: its items are the clips with item in their names",
        "class": "Body", "frames": 1,
        "layers": [layer("figure", key(1, {"shape": "dollBody", "name": "figure"})),
                   layer("items", key(1, {"symbol": "Bows", "name": "bow_item"}, {"symbol": "Hats", "name": "hat_item"}))]},
    "GardenUnit": {
        "class": "TourGarden", "frames": 1,
        "layers": [layer("title", key(1, text("Dress her up", 100, 40, 600, 60, 44, "#9b4a94"))),
                   layer("doll", key(1, {"symbol": "TourDoll", "name": "doll", "x": 400, "y": 300, "scaleX": 1.5,
                                         "scaleY": 1.5})),
                   layer("buttons", key(1, {"symbol": "HatButton", "name": "hat_button", "x": 150, "y": 250},
                                        {"symbol": "BowButton", "name": "bow_button", "x": 150, "y": 370},
                                        {"symbol": "ShowButton", "name": "next_button", "x": 650, "y": 520},
                                        {"symbol": "BackArrowButton", "name": "back_button", "x": 48, "y": 48}))]},
    "Confetti": {
        "_note": "the finale's animation: a cue point at frame 20 (label cue_sparkle), its end at frame 40",
        "class": "TourAnimation", "frames": 40, "labels": {"cue_sparkle": 20},
        "layers": [layer(f"piece{i}",
                         key(1, {"shape": shape, "x": x, "y": y, "rotation": 0, "scaleX": 1.6, "scaleY": 1.6},
                             tween="easeIn"),
                         key(40, {"shape": shape, "x": x + dx, "y": y + 720, "rotation": rot, "scaleX": 1.6,
                                  "scaleY": 1.6}))
                   for i, (shape, x, y, dx, rot) in enumerate(CONFETTI)]
        + [layer("burst", key(1), key(20, {"shape": "burst", "name": "burst", "x": 640, "y": 190}, tween="easeOut"),
                 key(40, {"shape": "burst", "name": "burst", "x": 640, "y": 190, "alpha": 0, "scaleX": 1.6,
                          "scaleY": 1.6}))]},
    "FinaleUnit": {
        "class": "TourFinale", "frames": 1,
        "layers": [layer("title", key(1, text("Ta-da!", 100, 40, 600, 70, 56, "#9b4a94", name="bravo"))),
                   layer("doll", key(1, {"symbol": "TourDoll", "name": "doll", "x": 400, "y": 320, "scaleX": 1.7,
                                         "scaleY": 1.7})),
                   layer("confetti", key(1, {"symbol": "Confetti", "name": "confetti"})),
                   layer("buttons", key(1, {"symbol": "AgainButton", "name": "replay_button", "x": 650, "y": 520},
                                        {"symbol": "BackArrowButton", "name": "back_button", "x": 48, "y": 48}))]},
}

# ---- sounds ----

RATE = 22050


def write_wav(name, samples):
    path = os.path.join(HERE, "sounds", name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def tone(freqs, seconds, volume, decay):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-decay * t) * min(1.0, i / 60)
        out.append(volume * env * sum(math.sin(2 * math.pi * f * t) for f in freqs) / len(freqs))
    return out


def music():
    # A gentle four-bar arpeggio that loops cleanly: every note ends before the next starts.
    notes = [523.25, 659.25, 783.99, 659.25, 587.33, 698.46, 880.0, 698.46,
             523.25, 659.25, 783.99, 1046.5, 587.33, 698.46, 783.99, 659.25]
    out = []
    for f in notes:
        out += tone([f, f / 2], 0.25, 0.22, 6.0)
    return out


def main():
    os.makedirs(os.path.join(HERE, "clips"), exist_ok=True)
    os.makedirs(os.path.join(HERE, "sounds"), exist_ok=True)
    library = {"library": 1,
               "_note": "written by examples/tour/make_tour.py; edit the generator, not this file",
               "shapes": SHAPES, "symbols": SYMBOLS}
    with open(os.path.join(HERE, "clips", "tour.json"), "w") as f:
        json.dump(library, f, indent=1, sort_keys=True)
        f.write("\n")
    write_wav("Click", tone([1400, 2100], 0.06, 0.5, 60.0))
    write_wav("Hover", tone([880], 0.08, 0.25, 40.0))
    write_wav("Chime", tone([1046.5, 1318.5, 1568.0], 0.6, 0.4, 5.0))
    write_wav("Music", music())


if __name__ == "__main__":
    main()
