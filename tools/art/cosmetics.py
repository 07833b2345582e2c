"""The makeup colours, shared by the face's makeup layers (doll.json) and the makeup screen's swatches and
brushes (makeup.json). Colour number n is frame n of its layer, so every table starts at 2 (frame 1 is
bare). Each colour is a name for the swatch's card and a base tone; the art derives its shades from it.
"""

EYE_SHADOW = {
    2: ("Rose", "#f0609a"),
    3: ("Lavender", "#a27ce8"),
    4: ("Sky", "#4aa3ea"),
    5: ("Mint", "#33c4a0"),
    6: ("Gold", "#e3a72e"),
    7: ("Coral", "#ff7f5c"),
    8: ("Plum", "#8a3a96"),
    9: ("Smoky", "#5d6178"),
}

EYELASHES = {
    2: ("Black", "#1d1822"),
    3: ("Brown", "#5e3622"),
    4: ("Navy", "#22348a"),
    5: ("Violet", "#7a2fb0"),
    6: ("Emerald", "#17805c"),
    7: ("Fuchsia", "#d0307e"),
}

ROUGE = {
    2: ("Baby pink", "#ff93c0"),
    3: ("Peach", "#ffa57a"),
    4: ("Coral", "#ff6f66"),
    5: ("Rose", "#e25a96"),
    6: ("Berry", "#b8457e"),
    7: ("Lilac", "#cc8cf0"),
}

LIPS = {
    2: ("Cherry", "#d4173a"),
    3: ("Bubblegum", "#ff4d9c"),
    4: ("Coral", "#ff6a45"),
    5: ("Berry", "#951a5a"),
    6: ("Nude", "#d8857f"),
    7: ("Violet", "#8a3cc4"),
}

EYELINER = {
    2: ("Black", "#15111b"),
    3: ("Cocoa", "#5c3a24"),
    4: ("Cobalt", "#2446c4"),
    5: ("Purple", "#7a2cc8"),
    6: ("Teal", "#0f8a80"),
    7: ("Gold", "#c8962a"),
}

EYEBROWS = {
    2: ("Espresso", "#3f2618"),
    3: ("Chestnut", "#7a4526"),
    4: ("Honey", "#b5894f"),
    5: ("Ash", "#6e6460"),
}

# Tool k (1..6): its palette in the order of the makeup screen's thumbnails.
PALETTES = [EYE_SHADOW, EYELASHES, ROUGE, LIPS, EYELINER, EYEBROWS]
