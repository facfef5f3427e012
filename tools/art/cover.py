"""The cover, a sunny diner behind the title and the meal, and the pictures of the loading screen."""

from cover_logo import logo
from cover_meal import LAYERS, LINE, coffee, meal, tray
from kit import (CHROME, CREAM, INK, RED, TEAL, WHITE, circle, darker, down, glow, group, lighter, mix, path, rect,
                 save, shadow, shine)
from ui_shapes import awning, checks, disc, rays, slab

SUN = (590, 215)
COUNTER_Y = 338
DISTANT = "#b0764e"  # the outline of what stands back, so that the title and the meal come forward


def _cloud(x, y, scale):
    outline = "M-44 12 a13 13 0 0 1 6 -25 a21 21 0 0 1 38 -10 a16 16 0 0 1 27 11 a12 12 0 0 1 8 24Z"
    return group(path(outline, down(WHITE, "#e9f8fb"), line=0), x=x, y=y, scale=scale)


def _house(x, width, height, colour):
    top = 300 - height
    panes = [rect(x + 9 + column * 17, top + 14 + row * 22, 9, 13, WHITE, 2, line=0, opacity=0.65)
             for column in range((width - 8) // 17) for row in range(height // 24)]
    return [rect(x, top, width, height, colour, line=0),
            rect(x - 3, top - 4, width + 6, 7, darker(colour, 0.1), 2, line=0), panes]


def _street():
    colours = ("#f9c9b0", "#b9dfe0", "#fbe3a6", "#d9cdea")
    houses = ((0, 62, 96), (62, 46, 70), (108, 62, 84), (170, 62, 60), (232, 46, 80), (278, 62, 56), (340, 46, 74),
              (386, 62, 52), (448, 62, 66), (680, 62, 78), (742, 62, 112))
    bushes = "".join(disc(x, 300 + x * 7 % 13, 24 + x % 9) for x in range(0, 830, 37))
    return [
        rect(-4, -4, 808, 340, down("#55bfee", "#9fe0f5", "#e6f9ee"), line=0),
        rays(*SUN, 700, 16, glow(*SUN, 620, (0, "#fffbd0", 0.9), (0.45, "#fffbd0", 0.35), (1, "#fffbd0", 0.08))),
        circle(*SUN, 230, glow(*SUN, 230, (0.35, "#fff3a0", 1), (1, "#fff3a0", 0)), line=0),
        _cloud(512, 84, 0.75), _cloud(752, 112, 0.9), _cloud(62, 72, 0.6),
        [_house(*house, colours[index % 4]) for index, house in enumerate(houses)],
        path(bushes, down("#a6dd7c", "#6fc06a"), line=0),
    ]


def _booth(x):
    seat = mix(TEAL, CREAM, 0.15)
    pleats = "".join(f"M{offset} 300 V345" for offset in range(-48, 49, 24))
    return group(rect(-72, 292, 144, 70, down(lighter(seat, 0.2), darker(seat, 0.2)), 20, stroke=darker(TEAL, 0.5)),
                 path(pleats, stroke=darker(TEAL, 0.4), opacity=0.5), shine("M-62 306 q3 -8 14 -8 h30", opacity=0.45),
                 x=x)


def _canopy():
    return group(awning(850, 16, 17), x=400, y=-2)


def _room():
    return [
        [rect(x, -4, 22, 320, CREAM, stroke=DISTANT) for x in (-10, 788)],
        rect(-4, 310, 808, 40, "#ffe3ae", line=0), rect(-4, 302, 808, 11, CREAM, stroke=DISTANT),
        [_booth(x) for x in range(70, 800, 165)],
        [rect(x, 10, 7, 110, "#dfe8eb") for x in (116, 368)],  # the rods that the sign hangs from
        _canopy(),
    ]


def _counter():
    grain = "M20 362 h90 M330 352 h70 M40 420 h50 M300 428 h110 M620 432 h130 M330 384 h40"
    return [
        rect(-4, COUNTER_Y, 808, 106, down("#e9ad68", (0.25, "#f8cd8e"), "#efb672"), line=2.5),
        path(grain, stroke="#cf8c45", opacity=0.45), shine(f"M0 {COUNTER_Y + 4} H800", line=2, opacity=0.45),
        rect(-4, 452, 808, 32, CREAM, line=0), checks(0, 456, 67, 2, 12, darker(TEAL, 0.1)),
        rect(-4, 456, 808, 6, INK, line=0, opacity=0.25), rect(-4, 440, 808, 16, CHROME, line=2.5),
        rect(-4, 445.5, 808, 5, RED, line=0),
    ]


def _loading_screen():
    """The cover's counter, with a burger being stacked in the limelight."""
    wall = [rect(-4, -4, 808, 350, glow(400, 230, 480, "#9fe6d2", (0.45, TEAL), darker(TEAL, 0.25)), line=0),
            rays(400, 250, 520, 18, glow(400, 250, 480, (0.2, CREAM, 0.4), (1, CREAM, 0.04)))]
    save("cover/loading", (0, 0, 800, 480), wall, _canopy(), _counter(),
         group(tray(), shadow(0, -34, 112, 17, 0.3), x=400, y=386, scale=0.82),
         group(slab(330, 28, CREAM, 14, line=2.5), slab(318, 16, darker(TEAL, 0.5), 4, line=1.5), x=400, y=420))
    for name, layer, _, box in LAYERS:
        save(f"cover/layer_{name}", box, layer(LINE))


def draw():
    _loading_screen()
    save("cover/diner", (0, 0, 800, 480), _street(), _room(), _counter(), group(meal(), x=586, y=416),
         group(coffee(), x=56, y=404, scale=0.9),
         # Under the "more games" button, which would turn muddy if the wood showed through it when dimmed.
         group(slab(174, 42, CREAM, 21, line=0), x=244, y=404))
    save("cover/logo", (-226, -142, 228, 122), logo())
    save("cover/steam", (-9, -22, 9, 22),
         path("M0 20 C-14 6 8 -2 -1 -20 C16 -4 -2 6 0 20Z", WHITE, line=2, stroke=WHITE))
