"""The doll's smaller layers: the hand `hand1` (two poses), the hand `bhand` that holds bag 15, the front
layer `facc1` (bag 10's bag before the hand, and hairstyle 10's lock over the shoulder) and the ribbon that
hairstyle 10 wears in the colour of each dress."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import alpha, dark, draw, light, line, linear, shape, spline  # noqa: E402
from face import SKIN, SKIN_LINE  # noqa: E402
from doll_dresses import DRESS_COLOURS  # noqa: E402

HAIR10, HAIR10_LINE = "#4fd1c5", "#1f8479"

# A right hand in its own coordinates: the wrist's middle at (0, 0), the fingers pointing down (+y), the
# thumb on the side towards the body (-x).
HAND = [(-4.6, 0), (-5.6, 6), (-8.6, 9.5), (-9.4, 12.5), (-7, 13.2), (-5.2, 12), (-4.6, 17.5), (-1.5, 21),
        (2.6, 20.5), (5.4, 16.5), (6.2, 9), (5, 0)]
FIST = [(-4.6, 0), (-5.8, 5), (-8, 8.5), (-7.6, 12), (-4.4, 14.5), (0, 15.8), (4.4, 14.6), (6.4, 10),
        (6.2, 4.5), (5, 0)]


def placed(points, x, y, turn=0.0, mirror=False):
    """Hand points turned by `turn` degrees (clockwise) around the wrist and moved to (x, y)."""
    a = math.radians(turn)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for p in points:
        px = -p[0] if mirror else p[0]
        out.append((x + px * ca - p[1] * sa, y + px * sa + p[1] * ca) + tuple(p[2:]))
    return out


def hand_entries(points):
    return [draw(spline(points), SKIN, SKIN_LINE, 1.6)]


def hands(L):
    """hand1: frame 1 the right hand hanging relaxed, frame 2 the same hand turned out in a ballet pose."""
    usual = L.shape("hand1", *hand_entries(placed(HAND, 56.5, 322, -8)))
    ballet = L.shape("hand2", *hand_entries(placed(HAND, 57, 320, -42)),
                     draw(line(placed([(-2, 12), (0, 18)], 57, 320, -42)), None, alpha(SKIN_LINE, 0.6), 1))
    return {1: [shape(usual)], 2: [shape(ballet)]}


BAG_HAND_AT = (-56.5, 322)


def bag_hand_elements():
    return [shape("bagHand")]


def bag_hand(L):
    """bhand: the left hand closed round the handle of bag 15."""
    x, y = BAG_HAND_AT
    L.shape("bagHand", *hand_entries(placed(FIST, x, y, 8, mirror=True)),
            draw(line(placed([(-4, 9), (4, 9.5)], x, y, 8, mirror=True)), None, alpha(SKIN_LINE, 0.7), 1))
    return bag_hand_elements()


def front_bag(L):
    """Bag 10's bag: a satchel at the right hip, before the hand (its strap is the bag layer's)."""
    c = "#ff9f6b"
    return [shape(L.shape(
        "bag10Front",
        draw(spline([(56, 292, 0.3), (92, 292, 0.3), (94, 326, 0.3), (54, 326, 0.3)]),
             linear(0, 292, 0, 326, (0, light(c, 0.3)), (1, c)), dark(c, 0.45), 1.8),
        draw(spline([(55, 293, 0), (93, 293, 0), (92, 308, 0.3), (74, 312), (56, 308, 0.3)]), dark(c, 0.12),
             dark(c, 0.45), 1.4),
        draw(spline([(71, 306, 0), (77, 306, 0), (77, 314, 0), (71, 314, 0)]), "#ffd66b", "#a8701a", 1)))]


def front_lock(L):
    """Hairstyle 10's lock of hair falling over the left shoulder onto the chest, before everything."""
    pts = [(-46, 96), (-40, 130), (-34, 180), (-30, 230), (-26, 276, 0.2), (-20, 262), (-22, 214), (-28, 166),
           (-36, 120)]
    return [shape(L.shape(
        "hair10Lock",
        draw(spline(pts), linear(0, 96, 0, 276, (0, light(HAIR10, 0.3)), (1, dark(HAIR10, 0.2))), HAIR10_LINE, 1.8),
        draw(line([(-40, 120), (-31, 190), (-25, 250)]), None, alpha(HAIR10_LINE, 0.5), 1.2)))]


def fronts(L, front_bag_frame):
    """facc1's frames: 1 nothing (the doll before her first outfit), the bag's frame its bag, every other
    frame hairstyle 10's lock (shown while that hairstyle is on)."""
    bag, lock = front_bag(L), front_lock(L)
    return {n: [] if n == 1 else bag if n == front_bag_frame else lock for n in range(1, 24)}


def ribbons(L):
    """HairRibbon frame n: a bow on the crown of hairstyle 10 in dress n's colour."""
    out = {}
    for n, (c, edge) in enumerate(DRESS_COLOURS, 1):
        bow = spline([(40, 52, 0), (30, 30), (48, 24), (52, 44, 0.4), (40, 52, 0), (58, 56), (66, 42), (54, 36),
                      (40, 52, 0)])
        out[n] = [shape(L.shape(
            f"ribbon{n}",
            draw(bow, linear(30, 24, 66, 56, (0, light(c, 0.35)), (1, c)), edge, 1.6),
            draw(spline([(37, 49), (43, 47), (44, 55), (38, 56)]), dark(c, 0.1), edge, 1.4),
            draw(spline([(38, 56, 0), (34, 74, 0), (40, 70, 0), (44, 56, 0)]), c, edge, 1.3)))]
    return out
