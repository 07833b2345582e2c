"""The doll's smaller layers: the hand `hand1` (two poses), the hand `bhand` that holds bag 15, the front
layer `facc1` (bag 10's bag before the hand, and hairstyle 10's lock over the shoulder) and the ribbon that
hairstyle 10 wears in the colour of each dress."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import alpha, dark, draw, ellipse, light, line, linear, shape, spline, still  # noqa: E402
from face import SKIN, SKIN_LINE  # noqa: E402
from doll_body import hand, hand_points  # noqa: E402
from doll_dresses import DRESS_COLOURS  # noqa: E402

HAIR10, HAIR10_LINE = "#4fd1c5", "#1f8479"

# The fingers of a hand closed round a handle, in the hand's own coordinates (doll_body.HAND): drawn over
# the bag's handle, which passes across the palm. Without the bag they just cover the same fingers.
FINGERS = [(-6.4, 12.2, 0.3), (-5.2, 18), (-3.2, 22), (0.4, 23.6), (3.8, 21.8), (5.8, 16), (6.2, 11.6, 0.3),
           (0, 10.8)]
FINGER_LINES = [[(-3, 13.5), (-1.6, 21.6)], [(0.6, 13), (1.4, 22.8)], [(3.4, 13.2), (4, 21)]]
BALLET_TURN = -48  # the second pose turns the hand out, away from the skirt, its fingers long and open
BALLET_HAND = [(-4.6, -1), (-5.4, 4.5), (-6.6, 8.5), (-6.8, 12.5), (-5.6, 14.4), (-4.6, 13), (-4.4, 18.5),
               (-2.8, 24.2), (-0.2, 26.2), (2.6, 24.8), (4.2, 20.6), (6.4, 17.8), (8.2, 14.6), (6.6, 13),
               (6.2, 6), (5, -1)]
BALLET_LINES = [[(-4.8, 12.6), (-4.4, 9.6)], [(-0.4, 19), (0.2, 25)], [(2.4, 18.4), (3.2, 23.6)]]


def hands(L):
    """hand1: frame 1 the right hand hanging relaxed, frame 2 the same hand turned out as a dancer holds it."""
    usual = L.shape("hand1", *hand())
    ballet = L.shape("hand2", *hand(turn=BALLET_TURN, outline=BALLET_HAND, lines=BALLET_LINES))
    return {1: [shape(usual)], 2: [shape(ballet)]}


def bag_hand(L):
    """bhand: the left hand's fingers closed round the handle of bag 15."""
    return shape(L.shape(
        "bagHand", draw(spline(hand_points(FINGERS, side=-1)), SKIN, SKIN_LINE, 1.6),
        draw(" ".join(line(hand_points(ln, side=-1)) for ln in FINGER_LINES), None, alpha(SKIN_LINE, 0.6), 1.1)))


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
    """Hairstyle 10's long lock, brought forward over the left shoulder onto the chest and tied with a bead:
    before the dress, the bag layer and the hands."""
    pts = [(-47, 132, 0.5), (-41, 142), (-39.5, 162), (-36, 188), (-30, 214), (-25.5, 240), (-23.5, 264), (-27, 286, 0),
           (-32.5, 264), (-36, 238), (-42.5, 212), (-49, 186), (-53.5, 160), (-54, 142)]
    fill = linear(-54, 132, -24, 286, (0, light(HAIR10, 0.35)), (0.55, HAIR10), (1, dark(HAIR10, 0.2)))
    return [shape(L.shape(
        "hair10Lock",
        draw(spline(pts), fill, HAIR10_LINE, 1.8),
        draw(line([(-48, 150), (-44, 190), (-35, 230), (-29, 268)]), None, alpha(HAIR10_LINE, 0.5), 1.2),
        draw(line([(-43, 156), (-40, 184), (-32, 214)]), None, alpha("#ffffff", 0.45), 1.6, cap="round"),
        draw(ellipse(-29.5, 249, 6.5, 4), linear(0, 245, 0, 253, (0, "#fff1a8"), (1, "#d79a22")), "#9c6a0c", 1.2)))]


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


def hanger(L):
    """DressHanger: a gold hanger at the doll's shoulders, for the wardrobe's icons of the dresses."""
    gold = "#d79a22"
    return L.symbol("DressHanger", [still("art", shape(L.shape(
        "hanger",
        draw(line([(0, 176), (0, 166), (4, 160), (0, 154), (-4, 157)]), None, gold, 3, cap="round"),
        draw(line([(0, 176), (-40, 194), (40, 194), (0, 176)]), None, gold, 3.2, join="round"),
        draw(line([(0, 176), (-40, 194), (40, 194), (0, 176)]), None, "#fff1a8", 1.1, join="round"))))])
