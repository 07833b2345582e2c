"""The dress-up doll: body, face, dresses, hairstyles and accessories (assets/clips/doll.json).

Doll coordinates: origin at the top centre of the doll, y down; head centre near (0, 105), feet near
y 545, everything inside x -150..150, y 0..560. Every part symbol is drawn in these coordinates, so the
doll places them all at (0, 0).

The layer clips the code steers by frame stop on every frame. Three of them have classes whose frame
scripts act on their siblings: `dress` (DressFront) moves `hand1`, `hair` (DollHair) shows or hides
`facc1` and on frame 10 steers its inner ribbon `hair`, and the bag layer `acc1` (AccessoryBag) moves
`facc1` and shows or hides `bhand`. The item art is also kept as one-frame symbols (DressArt1..12,
HairArt1..12, AccessoryArt1..22) so the wardrobe's icons show exactly what the doll wears.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Library, clip, key, layer, shape, still  # noqa: E402
from face import build_face  # noqa: E402
import doll_body  # noqa: E402
from doll_accessories import ACCESSORIES  # noqa: E402
from doll_dresses import DRESSES  # noqa: E402
from doll_hair import HAIRS  # noqa: E402
import doll_extras  # noqa: E402

# The hairstyle whose front part (`facc1`) and ribbon (its inner `hair`) follow the dress.
RIBBON_HAIR = 10
# The bag whose front part hangs before the hand (`facc1`); bag 15 is the one `bhand` holds.
FRONT_BAG = 10


# --- symbols -----------------------------------------------------------------------------------------------


def framed(L, name, frames, per_frame, cls=None, layer_name="art"):
    """A symbol whose frame n shows per_frame(n): a list of elements, or an empty list for nothing. It stops
    on every frame: it only moves when code sends it to a frame."""
    keys = [key(n, per_frame(n)) for n in range(1, frames + 1)]
    L.symbol(name, [layer(layer_name, *keys)], cls=cls, frames=frames, stops=range(1, frames + 1))


def art_symbol(L, name, elements):
    """A one-frame symbol holding an item's art, for the wardrobe's icons."""
    return L.symbol(name, [still("art", *elements)])


def build(L):
    """Adds the doll and all her parts to library L."""
    body = doll_body.body(L)
    build_face(L)
    head = L.symbol("DollHead", [still("head", shape("face"))])

    hair_back, hair_front = {}, {}
    for n, make in enumerate(HAIRS, 1):
        back, front = make()
        hair_back[n] = [shape(L.shape(f"hair{n}Back", *back))]
        hair_front[n] = [shape(L.shape(f"hair{n}Front", *front))]
    framed(L, "HairBack", 12, lambda n: hair_back[n])
    framed(L, "HairFront", 12, lambda n: hair_front[n])  # the makeup screen's hair: no class, no ribbon
    ribbons = doll_extras.ribbons(L)
    framed(L, "HairRibbon", 12, lambda n: ribbons[n])
    framed(L, "DollHair", 12,
           lambda n: hair_front[n] + ([clip("HairRibbon", "hair")] if n == RIBBON_HAIR else []), cls="hairf")

    dress_back, dress_front, dress_icon = {}, {}, {}
    for n, make in enumerate(DRESSES, 1):
        d = make()
        dress_back[n] = [shape(L.shape(f"dress{n}Back", *d.back))] if d.back else []
        main = [shape(L.shape(f"dress{n}", *d.main))]
        extras = [shape(L.shape(f"dress{n}Extras", *d.extras))] if d.extras else []
        sleeves = [shape(L.shape(f"dress{n}Sleeves", *d.sleeves))] if d.sleeves else []
        dress_front[n] = main + extras + sleeves
        dress_icon[n] = [clip("DressHanger")] + dress_back[n] + main + sleeves
    framed(L, "DressBack", 12, lambda n: dress_back[n])
    framed(L, "DressFront", 12, lambda n: dress_front[n], cls="dress")

    acc = {n: [shape(L.shape(f"acc{n}", *make()))] for n, make in ACCESSORIES.items()}
    acc[23] = []
    framed(L, "Accessory", 23, lambda n: acc[n])
    framed(L, "AccessoryBag", 23, lambda n: acc[n], cls="AccessoriesBag")

    doll_extras.hanger(L)
    hands = doll_extras.hands(L)
    framed(L, "DollHand", 2, lambda n: hands[n])
    L.symbol("BagHand", [still("art", doll_extras.bag_hand(L))])
    fronts = doll_extras.fronts(L, FRONT_BAG)
    framed(L, "AccessoryFront", 23, lambda n: fronts[n])

    for n in range(1, 13):
        art_symbol(L, f"DressArt{n}", dress_icon[n])
        # hairstyle 10 with its ribbon and the lock it brings forward (facc1's frames other than the bag's)
        art_symbol(L, f"HairArt{n}", hair_back[n] + [clip(head)] + hair_front[n]
                   + ([clip("HairRibbon")] + fronts[2] if n == RIBBON_HAIR else []))
    for n in range(1, 23):
        art_symbol(L, f"AccessoryArt{n}", acc[n] + (fronts[n] if n == FRONT_BAG else []))

    L.symbol("Doll", [still(
        "doll",
        clip("HairBack", "bhair"),
        shape(body),
        clip("DressBack", "dress1"),
        clip("DressFront", "dress"),
        clip("DollFace", "doll"),
        clip("DollHair", "hair"),
        clip("Accessory", "acc"),
        clip("AccessoryBag", "acc1"),
        clip("Accessory", "acc2"),
        clip("Accessory", "acc3"),
        clip("DollHand", "hand1"),
        clip("BagHand", "bhand", visible=False),  # shown by bag 15 only
        clip("AccessoryFront", "facc1"),
    )])


def main():
    L = Library()
    build(L)
    return L.write("doll.json", "generated by tools/art/doll.py; edit the generator, not this file")


if __name__ == "__main__":
    print(main())
