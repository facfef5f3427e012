"""Single portions as they lie in their dispensers, each centred on its origin and with its own shadow."""

from food_burger import bun_top
from food_shapes import (
    CHEESE, CRUMB, CRUST, CRUST_DARK, CRUST_LIGHT, LETTUCE, SAUSAGE,
    edge, frill, onion_ring, patch, patty, pickle_slice, spot, stroke, tomato_slice,
)
from food_sides import donuts, fries
from kit import INK, darker, down, glow, group, lighter, path, rect, save, shadow, shine


def bun():
    heel = "M-29 2 C-31 14 -20 19 0 19 C20 19 31 14 29 2Z"
    whole = [path(heel, down(CRUST_LIGHT, CRUST, CRUST_DARK), line=3), group(bun_top(2.8), y=2, scale=(1, 1.15))]
    return [shadow(0, 7, 15, 5.5), group(whole, y=1, scale=0.48)]


def roll():
    loaf = [
        rect(-16, -4, 32, 13, INK, 6.5, line=0, opacity=0.22),
        rect(-16, -7, 32, 14, down(CRUST_LIGHT, CRUST, CRUST_DARK), 7, line=1.4),
        path("M-13 -0.6 Q0 -4.4 13 -0.6 Q0 2.6 -13 -0.6Z", CRUMB, line=0.8, stroke=CRUST_DARK),
        shine("M-12 -3.8 Q-9 -5 -4 -4.8", 1.2),
    ]
    return group(loaf, rotate=-10)


def cheese():
    sheet = "M-2 -11 Q0 -11.8 2 -11 L26 -1.6 Q28 0 26 1 L2 11 Q0 11.8 -2 11 L-26 1 Q-28 0 -26 -1.6Z"
    holes = ((-11, 0, 3.6), (3, 4, 3.8), (13, -1.6, 3), (0, -5, 2.6))
    return [
        group(path(sheet, "#f09a14", **edge(CHEESE, 1.1)), y=1.4),
        path(sheet, down("#ffe680", "#ffd040", CHEESE), line=0.8, stroke=darker(CHEESE, 0.4)),
        [[spot(x, y, rx, rx / 2, "#dd8a0c"), spot(x, y + 0.5, rx * 0.8, rx / 3, "#f7ae22")] for x, y, rx in holes],
        shine("M-21 -1.4 L-4 -8", 1.2, 0.7),
    ]


def meat():
    return [
        shadow(0, 4, 14.5, 7.5, 0.35),
        group(patty(14.6, 7.4, 4, 1.3), y=2),
        shine("M-10 -4 Q-7 -7 -3 -7.4", 1.1, 0.55),
    ]


def sausage():
    bend = "M-11 -1 Q0 3 11 -1"
    link = [
        group(stroke(bend, INK, 11, 0.3), y=2),
        stroke(bend, INK, 11.4),
        stroke(bend, darker(SAUSAGE, 0.15), 8.8),
        group(stroke(bend, "#e5713f", 6), y=-1.2),
        stroke("M-4 -1.4 l-2 4 M1.6 -1 l-2 4 M7.2 -1.8 l-2 4", darker(SAUSAGE, 0.6), 1.3, 0.8),
        shine("M-12.6 -2.8 Q-11 -3.4 -8 -2.4", 1.3),
    ]
    return group(link, rotate=-10)


def lettuce():
    hem = [(-3, 13), (-11, 8), (-14, 1), (-12, -7), (-6, -11.6), (2, -12.6), (9.6, -9), (13.6, -2), (12, 6), (4, 13)]
    veins = "M0 6 Q-5 4 -9 -1 M0 6 Q5 4 9 -1 M0 0 Q-4 -3 -5.6 -7 M0 0 Q4 -3 5.6 -7"
    leaf = [
        group(patch(frill(hem, 3.6), INK, 0.2), y=2),
        path(frill(hem, 3.6), glow(0, 9, 25, "#e6f9b0", lighter(LETTUCE, 0.2), "#4fb32c"), **edge(LETTUCE)),
        stroke(" ".join(f"M{x} {y} L{x * 0.8} {y * 0.8}" for x, y in hem[1:-1]), "#3f9a2a", 0.9),
        stroke(veins, "#effcc9", 1, 0.9),
        patch("M-1.8 14 Q-1 2 0 -10 Q1 2 2 14Z", "#f3fdd6"),
    ]
    return group(leaf, rotate=14)


def draw():
    save("dispensers/bun", (-17, -13, 17, 14), bun())
    save("dispensers/roll", (-18, -11, 18, 12), roll())
    save("dispensers/cheese", (-29, -13, 29, 15), cheese())
    save("dispensers/meat", (-17, -12, 17, 13), meat())
    save("dispensers/sausage", (-18, -10, 19, 10), sausage())
    save("dispensers/tomato", (-17, -16, 17, 17), shadow(0, 3, 15.5, 13), group(tomato_slice(15, 12.6, 2.4), y=1))
    save("dispensers/pickles", (-16, -15, 16, 16), shadow(0, 3, 14, 12), group(pickle_slice(13.4, 11.6, 2), y=1))
    save("dispensers/onion", (-17, -16, 17, 16), group(onion_ring(12.4, 10.4, 4.2, 2), y=1))
    save("dispensers/lettuce", (-18, -17, 18, 19), lettuce())
    save("dispensers/fries", (-13, -17, 13, 17), group(fries(), scale=0.6))
    for number, donut in enumerate(donuts(), 1):
        save(f"dispensers/donut{number}", (-22, -15, 22, 16), shadow(0, 6, 18, 9), group(donut, scale=(0.98, 0.88)))
