"""The burger of an order bubble: its layers from the side, in boxes so tight that all ten fit in a column."""

from food_shapes import (CHEESE, CRUMB, CRUST, CRUST_DARK, CRUST_LIGHT, KETCHUP, LETTUCE, MEAT, MUSTARD, THIN, baked,
                         curve, edge, onion_ring, patch, pickle_slice, sesame, slalom, spot, squirt, stroke,
                         tomato_slice, wave)
from kit import INK, darker, down, ellipse, group, lighter, path, save, shine


def bun_top():
    dome = "M-28 4.6 C-28 -5 -15 -9 0 -9 C15 -9 28 -5 28 4.6 Q28 8.6 23 8.6 H-23 Q-28 8.6 -28 4.6Z"
    seeds = [(-4, -5, -8), (6, -5, 14), (15, -2.4, 28), (-10, 0, -18), (1, 0, 6), (10, 2, 18), (21, 2, 42)]
    crown = [
        patch(dome, baked(-6, -5, 40)),
        stroke("M-25.4 7 H25.4", CRUST_LIGHT, 2.2),
        path(dome, line=THIN),
        shine("M-23.4 1 Q-20 -4 -12 -5.6", 2.2, 0.65),
        sesame(seeds, 0.9),
    ]
    return group(crown, y=0.1, scale=(1, 0.9))


def bun_bottom():
    """It shows its pale cut face, without which it would pass for a sausage."""
    heel = "M-28 -2.6 A28 3.7 0 0 1 28 -2.6 C28.6 2 27 4.4 21 5.3 Q0 7.2 -21 5.3 C-27 4.4 -28.6 2 -28 -2.6Z"
    pores = ((-17, -2.6), (-9, -3.8), (-4, -1.4), (5, -3.4), (12, -1.8), (19, -3))
    return [
        patch(heel, down((0.4, CRUST_LIGHT), (0.7, CRUST), (1, CRUST_DARK))),
        ellipse(0, -2.6, 27.6, 3.6, down("#fff9e6", CRUMB), line=0.7, stroke=CRUST_DARK),
        [spot(x, y, 1.3, 0.5, CRUST, opacity=0.6) for x, y in pores],
        path(heel, line=THIN),
    ]


def ketchup():
    pool = [(-27, -1.6), (-22, -3), (-8, -2.8), (8, -3), (22, -2.9), (27, -1.4), (24, 0.4), (20, 0.6), (17.6, 2.9),
            (14, 2.8), (11.6, 0.5), (5, 0.5), (2, 3), (-2.4, 3), (-5, 0.5), (-12, 0.5), (-14.6, 2.8), (-18.4, 2.8),
            (-20.6, 0.6), (-24.6, 0.3)]
    return [path(curve(pool), KETCHUP, **edge(KETCHUP, 0.9)), shine("M-21 -1.5 H-11 M-7 -1.5 H-5", 1, 0.6)]


def mustard():
    return squirt(slalom(wave(-26, 26, 10, 1.6)), MUSTARD, 2.4)


def cheese():
    sheet = "M-28 -4 H28 L30 0.8 L21 -0.8 H15 L1 4.2 L-14 -0.8 H-21 L-30 0.8Z"
    return [
        path(sheet, down("#ffdc55", CHEESE, "#f9a415"), **edge(CHEESE, 1.1)),
        [spot(x, y, rx, rx * 0.55, "#e08a0c") for x, y, rx in ((2, 0.6, 2.2), (-5, -1.4, 1.6), (9, -1.8, 1.4))],
        shine("M-26 -2.5 H-14", 0.9, 0.7),
    ]


def meat():
    top = [(x, y - 4.3) for x, y in wave(-24, 24, 10, 0.25)]
    bottom = [(x, y + 4.3) for x, y in wave(24, -24, 10, 0.3)]
    outline = [*top, (28.4, -2), (28.4, 2), *bottom, (-28.4, 2), (-28.4, -2)]
    return [
        path(curve(outline), down("#ab6436", MEAT, darker(MEAT, 0.3)), line=THIN),
        stroke(" ".join(f"M{x + 2} -2.2 l-3.4 4" for x in range(-18, 19, 9)), INK, 1.7, 0.8),
        shine("M-25.4 -1.4 Q-24.6 -2.6 -21 -2.6", 1.1, 0.4),
    ]


def tomato():
    return [group(tomato_slice(14.6, 3.45, 1.4, 1.1), x=x, y=0.7) for x in (-14.2, 14.2)]


def pickles():
    return [group(pickle_slice(8.4, 3.7, 0.8, 1.1), x=x, y=0.4) for x in (-19, 0, 19)]


def onion():
    return [group(onion_ring(10, 3.1, 2, 0.8, 0.9), x=x, y=0.4) for x in (-17, 17, 0)]


def lettuce():
    """One wide, ragged ruffle, where the pickles are three smooth coins."""
    crest = [(x, y - 3.6) for x, y in wave(-24, 24, 8, -1.2)]
    hem = [(x, y + 2.9 + 0.6 * (index % 3 - 1)) for index, (x, y) in enumerate(wave(27, -27, 14, 1.7))]
    veins = " ".join(f"M{x * 0.8} -2.2 Q{x * 0.95} -0.6 {x} {y - 2}" for x, y in hem[::2])
    return [
        path(curve([*crest, (30.6, 0), *hem, (-30.6, 0)]), down(lighter(LETTUCE, 0.4), LETTUCE, "#4cc02e"),
             **edge(LETTUCE, 1.1)),
        stroke(veins, "#f1fdd0", 1.1, 0.9),
    ]


def draw():
    layers = (
        ("bunTop", bun_top, 30, 9), ("bunBottom", bun_bottom, 30, 7), ("ketchup", ketchup, 29, 4),
        ("mustard", mustard, 29, 4), ("cheese", cheese, 31, 5), ("meat", meat, 30, 6), ("tomato", tomato, 30, 5),
        ("pickles", pickles, 29, 5), ("onion", onion, 30, 6), ("lettuce", lettuce, 32, 6),
    )
    for name, layer, half_width, half_height in layers:
        save(f"order/{name}", (-half_width, -half_height, half_width, half_height), layer())
