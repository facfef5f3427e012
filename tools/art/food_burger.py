"""The burger on the tray, seen from a little above.

A piece's origin is the middle of the surface that it rests on. Fillings lie only a few pixels apart, so each
reaches further forward than the bread and the meat, and hangs over at places that the others leave free.
"""

from food_shapes import (
    CHEESE, CRUMB, CRUST, CRUST_DARK, CRUST_LIGHT, KETCHUP, LETTUCE, MUSTARD,
    baked, curve, edge, frill, onion_ring, patch, patty, pickle_slice, sesame, slalom, spot, squirt, stroke,
    tomato_slice,
)
from kit import WHITE, down, ellipse, glow, group, lighter, path, save, shadow, shine

DOME = "M-31 -3 C-31 -16 -17 -22.5 0 -22.5 C17 -22.5 31 -16 31 -3 C31 3 17 6 0 6 C-17 6 -31 3 -31 -3Z"
SEEDS = [(-3, -18, -8), (8, -17.5, 18), (17, -13, 32), (-9, -12, -18), (2, -11.5, 8), (11, -8, 22), (23, -6.5, 48),
         (-19, -6, -35), (-6, -5, -10)]


def bun_top(line=1.8):
    return [
        patch(DOME, baked(-7, -16, 44)),
        patch("M-31 -4 C-24 4 24 4 31 -4 C31 3 17 6 0 6 C-17 6 -31 3 -31 -4Z", CRUST_LIGHT, 0.85),
        path(DOME, line=line),
        shine("M-25.5 -9 Q-21 -16.5 -11 -18.6", 2.6, 0.65),
        sesame(SEEDS),
    ]


def bun_bottom(line=1.8):
    heel = "M-30 0 A30 8 0 0 1 30 0 C31 6 29 10 24 12.4 C13 17 -13 17 -24 12.4 C-29 10 -31 6 -30 0Z"
    pores = [(-17, 0), (-9, -3), (-6, 3), (4, -1), (12, 3), (13, -4), (20, 0)]
    return [
        path(heel, down((0.4, CRUST_LIGHT), (0.72, CRUST), (1, CRUST_DARK)), line=line),
        ellipse(0, 0.2, 28.8, 7.2, glow(0, 0, 30, "#f8d391", CRUMB, "#fff6dc"), line=0.8, stroke=CRUST_DARK),
        [spot(x, y, 1.4, 0.6, CRUST, opacity=0.55) for x, y in pores],
        shine("M-26 7 Q-22 10.6 -14 11.6", 1.6, 0.5),
    ]


def ketchup():
    pool = [(-30, 0), (-26, -4), (-19, -4.6), (-12, -7.2), (-2, -6.2), (9, -7.6), (17, -5), (26, -4), (30, 1),
            (27, 6), (22, 6.6), (18, 8.6), (15.6, 12), (11, 12.2), (7.6, 9.4), (2, 9.6), (-3, 10.8), (-8, 9.2),
            (-12.6, 9.6), (-14.6, 14), (-18.6, 14.6), (-20.6, 11), (-22, 7.4), (-27, 5.4)]
    return [
        path(curve(pool), down("#f2452f", KETCHUP), **edge(KETCHUP, 1.1)),
        stroke("M-14 3 Q-2 7 12 3.4 Q20 0 10 -2 Q0 -3.4 -5 0", "#b0141c", 1.5, 0.6),
        shine("M-24 0 Q-18 -3 -10 -3.8 M-1 1 Q4 -0.4 9 0.6", 1.5, 0.6),
        shine("M-18.4 9.4 L-18 12 M11.6 9 L12.6 10", 1.1, 0.6),
    ]


def mustard():
    loops = [(-29, -1), (-24, 6.4), (-17, -4), (-10, 9), (-3, -5.4), (4, 9.6), (11, -5), (18, 8), (24, -2.6), (29, 4)]
    return squirt(slalom(loops), MUSTARD, 3.8)


def cheese():
    sheet = (
        "M-33 -3 L-6 -11.5 Q-2 -12.4 3 -11.4 L32 -4 Q35 -2 34.5 4.5 Q34 6.4 32 5 Q29 3 24 5 Q14 8 8 10.6"
        " Q3 13 0 15.4 Q-2 16.6 -4 15 Q-9 10.6 -16 7.8 Q-27 3.4 -31.5 6.4 Q-34 7.6 -34.5 5 Q-35 -1 -33 -3Z"
    )
    return [
        path(sheet, down("#ffe066", "#ffd040", CHEESE), **edge(CHEESE)),
        patch("M-14 7 Q-2 9.6 11 8 Q3 12 -2 15 Q-8 10 -14 7Z", "#f59e14", 0.55),
        [spot(x, y, rx, rx * 0.42, "#eb9a12") for x, y, rx in ((-13, -2, 3.6), (5, 2, 4.2), (15, -3, 3), (0, -7, 2.4))],
        shine("M-29 -2 L-9 -8.4", 1.3),
    ]


def meat():
    return [patty(31.5, 8, 6.5), shine("M-24 -9 Q-19 -12 -10 -12.8", 1.2, 0.35)]


def tomato():
    places = ((1, -3.5), (-15, 2), (15, 3))
    return [group(tomato_slice(17.5, 6.4, 3), x=x, y=y) for x, y in places]


def pickles():
    places = ((-10, -4), (11, -4), (-22, 1.6), (22.5, 2), (-8, 5.2), (10, 5.6))
    return [group(pickle_slice(11.5, 5, 1.4, 1.1), x=x, y=y) for x, y in places]


def onion():
    places = ((1, -3.5), (-18, 2), (18, 2), (-1, 4.2))
    return [group(onion_ring(13, 4.2, 2.4, 1.4, 1.1), x=x, y=y) for x, y in places]


def lettuce():
    hem = [(-31, -2), (-25, -7), (-15, -8), (-6, -10), (5, -9), (15, -9), (25, -6), (31, -2), (29.5, 3.6), (22, 5),
           (15, 8), (6.5, 7), (-2, 9), (-10.5, 7), (-19, 7.4), (-25, 4), (-31, 3)]
    heart = [(x * 0.84, y * 0.74 - 1.4) for x, y in hem]
    folds = " ".join(f"M{x} {y} L{x * 0.86} {y * 0.7 - 1}" for x, y in hem)
    return [
        path(frill(hem, 4.2), down(lighter(LETTUCE, 0.1), LETTUCE, "#5cbd30"), **edge(LETTUCE, 1.2)),
        patch(frill(heart, 4), glow(0, -3, 30, "#e6f9b0", "#9be258")),
        stroke(folds, "#3f9a2a", 1, 0.8),
        stroke("M-19 -2 Q0 -5 19 -3 M-9 -3.4 L-3 1 M2 -4 L9 0 M-5 -3.8 L1 -7.4", WHITE, 1, 0.65),
    ]


def whole():
    """The burger of the signs and the shop, piled more generously than one on the tray."""
    pile = ((bun_bottom, 14), (meat, 13), (cheese, 5), (tomato, 1), (lettuce, -4.5), (bun_top, -9))
    return group([group(piece(), y=y) for piece, y in pile], y=0.6, scale=0.87)


def draw():
    save("food/burger", (-33, -29, 33, 29), whole())
    save("tray/bunBottom", (-35, -2, 35, 28), shadow(0, 18, 34, 9), group(bun_bottom(), y=8))
    save("tray/bunTop", (-33, -25, 33, 8), bun_top())
    save("tray/ketchup", (-32, -10, 33, 17), ketchup())
    save("tray/mustard", (-33, -10, 33, 14), mustard())
    save("tray/cheese", (-37, -14, 37, 18), cheese())
    save("tray/meat", (-34, -17, 34, 10), meat())
    save("tray/tomato", (-35, -15, 35, 11), tomato())
    save("tray/pickles", (-36, -13, 36, 13), pickles())
    save("tray/onion", (-35, -13, 35, 13), onion())
    save("tray/lettuce", (-37, -16, 37, 12), group(lettuce(), y=-1.4))
