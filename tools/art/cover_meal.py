"""The showpiece meal on the cover, drawn far larger and richer than the food in the kitchen."""

from math import sin
from random import Random

from kit import (CREAM, GOLD, INK, RED, TEAL, WHITE, across, circle, darker, down, ellipse, glow, group, lighter, path,
                 polar, polygon, rect, shadow, shine)
from ui_shapes import blob, star_outline

LINE = 3


def _sag(x):
    """How far the front of a round layer hangs below its sides, seen from a little above."""
    return 11 * (1 - (x / 112) ** 2)


def _heel(line):
    outline = "M-98 -26 Q0 -44 98 -26 C106 -8 96 3 76 7 Q0 19 -76 7 C-96 3 -106 -8 -98 -26Z"
    return [
        path(outline, down("#f9c873", (0.55, "#f0a743"), "#cf7526"), line=line),
        path("M-98 -26 Q0 -44 98 -26 L99 -17 Q0 6 -99 -17Z", "#8a4315", line=0, opacity=0.35),
        shine("M-88 -6 Q-80 1 -52 4", line=3.5, opacity=0.45),
    ]


def _patty(line):
    dice = Random(4)
    steps = range(-96, 97, 12)
    edge = [(x, -14 - _sag(x) * 0.5) for x in steps] + [(110, -11), (107, -2), (112, 5), (106, 13)]
    edge += [(-x, 14 + _sag(x) + (2.4 if x % 24 else -1.4)) for x in steps]
    edge += [(-106, 13), (-112, 5), (-107, -2), (-110, -11)]
    crumbs = []
    for index, x in enumerate(range(-98, 96, 7)):
        y = _sag(x) + dice.uniform(-5, 9)
        crumbs.append(path(f"M{x} {y} q2.5 {dice.choice((-2, 2))} {dice.uniform(4, 7)} 0", line=2.2,
                           stroke="#c07f4c" if index % 2 else "#47200f", opacity=0.75))
    return [path(blob(edge), down("#a25d31", (0.5, "#834222"), "#5a2a15"), line=line), crumbs]


def _cheese(line):
    outline = ("M-100 -8 Q0 -22 100 -8 Q112 0 109 13 Q106 18 100 13 Q86 5 70 9 Q62 11 61 19 Q58 27 53 20 Q51 12 42 14"
               " Q20 19 -6 33 Q-12 36 -18 32 Q-44 14 -68 9 Q-86 7 -101 17 Q-108 20 -109 13 Q-110 0 -100 -8Z")
    return [
        path(outline, down("#f59f17", (0.45, GOLD), "#ffdb4d"), line=line),
        shine("M-42 14 Q-26 20 -13 28 M-102 9 l8 -4", opacity=0.7),
    ]


def _tomatoes(line):
    piece = [
        path("M-52 -6 C-52 -18 52 -18 52 -6 V3 C52 17 -52 17 -52 3Z", down("#ff6a50", "#d42a20"), line=line),
        ellipse(0, -5, 48, 7, "#ff8a6b", line=0),
        shine("M-43 4 Q-32 9 -14 9.5", opacity=0.55),
    ]
    return [group(piece, x=-51, y=2, rotate=4), group(piece, x=51, y=2, rotate=-4)]


def _onions(line):
    ring = "M-33 -3 C-33 12 33 12 33 -3"
    piece = [path(ring, line=7 + 2 * line), path(ring, line=7.5, stroke="#b455b8"),
             group(path(ring, line=2.8, stroke="#fbeaff"), y=-2)]
    return [ellipse(0, -1, 86, 10, "#7d2f6e", line=0),
            [group(piece, x=x, y=_sag(x) - 5, rotate=-x / 9) for x in (-60, 60, 0)]]


def _lettuce(line):
    def leaf(reach, drop, phase, fill):
        hem = [(x * reach, _sag(x) + drop + (7 if index % 2 else -5) + 3 * sin(x / 17 + phase))
               for index, x in enumerate(range(110, -111, -11))]
        return path(blob([(-116 * reach, -4), (-90, -16), (90, -16), (116 * reach, -4)] + hem), fill, line=line * 0.85)

    veins = "".join(f"M{x * 0.93} {_sag(x) - 5} l{x * 0.05} 6" for x in range(-99, 100, 22))
    return [leaf(1.1, 9, 2, "#4c9f2a"), leaf(1.02, 3, 0, down("#5fb52f", "#b2e85a")),
            path(veins, stroke="#e2fba4", opacity=0.8)]


def _crown(line):
    outline = "M-102 -6 C-106 -54 -62 -82 0 -82 C62 -82 106 -54 102 -6 Q101 3 88 6 Q0 22 -88 6 Q-101 3 -102 -6Z"
    seeds = ((-70, -34, -50), (-44, -40, -20), (-48, -16, -40), (-18, -52, 10), (-16, -26, -15), (8, -68, 0),
             (14, -42, 30), (12, -14, 10), (38, -60, 20), (44, -30, 50), (66, -44, 35), (76, -20, 60), (-78, -12, -70))
    seed = [ellipse(0.6, 1.6, 5.5, 2.8, "#b8621d", line=0, opacity=0.6),
            path("M-5.5 0 Q-3 -4 2 -2.6 Q6 -1 6.5 0 Q2 4 -3 2.6Z", "#fff6dc", line=0)]
    return [
        path(outline, glow(-26, -58, 140, "#ffd784", (0.4, "#f5a93f"), "#cf6d1f"), line=0),
        path("M-102 -8 Q0 16 102 -8 Q101 3 88 6 Q0 22 -88 6 Q-101 3 -102 -8Z", "#ffdf9e", line=0, opacity=0.75),
        path("M58 -70 C90 -54 104 -32 102 -8 Q84 -3 62 0 Q92 -30 58 -70Z", "#a9501a", line=0, opacity=0.22),
        path(outline, line=line),
        shine("M-80 -46 Q-64 -66 -36 -71", line=6), shine("M-88 -31 l1 -3", line=5),
        [group(seed, x=x, y=y, rotate=turn) for x, y, turn in seeds],
    ]


# The burger from the bottom up: (name, drawing, y, the box round the drawing).
LAYERS = (
    ("heel", _heel, -4, (-104, -39, 104, 17)),
    ("patty", _patty, -40, (-114, -23, 114, 30)),
    ("cheese", _cheese, -54, (-113, -19, 113, 38)),
    ("tomatoes", _tomatoes, -67, (-107, -19, 107, 20)),
    ("onions", _onions, -80, (-102, -14, 102, 24)),
    ("lettuce", _lettuce, -101, (-128, -19, 128, 30)),
    ("crown", _crown, -114, (-106, -85, 106, 18)),
)


def burger(line=LINE):
    """About 250 x 210, standing on the origin."""
    return [group(layer(line), y=y) for _, layer, y, _ in LAYERS]


def _badge(y, radius, colour):
    return group(circle(0, 0, radius, CREAM, line=2.4), path(star_outline(radius * 0.66), colour, line=0), y=y)


def _fries():
    dice = Random(2)
    chips = []
    for count, top, colour in ((6, -152, "#ffbb24"), (7, -134, "#ffd233"), (6, -112, "#ffe04d")):
        for index in range(count):
            offset = index - (count - 1) / 2
            reach = top + abs(offset) * 5 + dice.uniform(-8, 8) + 40
            chip = [rect(-6.5, reach, 13, -reach, down(lighter(colour, 0.25), colour, "#f59f17"), 2.5, line=2),
                    path(f"M3.5 {reach + 4} V0", line=3, stroke="#e08f1a", opacity=0.5)]
            chips.append(group(chip, x=offset * 9.5, y=-40, rotate=offset * 4.5 + dice.uniform(-2, 2)))
    return [
        path("M-50 -96 H50 L36 -10 H-36Z", darker(RED, 0.4), line=LINE), chips,
        path("M-53 -94 Q-46 -92 -40 -88 Q0 -54 40 -88 Q46 -92 53 -94 L40 -4 Q0 6 -40 -4Z",
             across(lighter(RED, 0.15), RED, darker(RED, 0.25)), line=LINE),
        shine("M-44 -80 L-35 -18", line=4, opacity=0.4), _badge(-36, 19, GOLD),
    ]


def _juice():
    straw = "M4 -160 L10 -214 L40 -228"
    pulp = [path(polygon([polar(3, turn + 22), polar(20, turn + 5), polar(20, turn + 40)]), "#ff9a1f", line=0)
            for turn in range(0, 360, 45)]
    drops = ((-24, -128, 4), (22, -118, 3), (-12, -30, 3.5), (18, -22, 2.5), (4, -136, 2.5))
    return [
        path(straw, line=14), path(straw, line=8.5, stroke=WHITE),
        path("M5.5 -176 l.8 -7 M7.7 -195 l.8 -7 M13 -215.5 l5 -2.3 M31 -224 l5 -2.3", line=7, stroke=RED),
        path("M-47 -156 H47 L35 -4 Q0 8 -35 -4Z", across("#ffc247", "#ff9f24", "#e9731a"), line=LINE),
        path("M-43 -106 Q0 -94 43 -106 L38.5 -48 Q0 -36 -38.5 -48Z", across(WHITE, CREAM, "#ecd5ae"), line=2.4),
        group(circle(0, 0, 24, "#ffe9a8", line=4, stroke="#f5821a"), pulp, y=-71, scale=0.88),
        path("M-46 -150 H46 L45 -138 Q0 -128 -45 -138Z", INK, line=0, opacity=0.18),
        [circle(x, y, radius, WHITE, line=0, opacity=0.45) for x, y, radius in drops],
        shine("M-36 -132 L-27 -16", line=5, opacity=0.45),
        path("M-42 -160 L-38 -174 Q0 -182 38 -174 L42 -160Z", across(WHITE, "#d9e2e6"), line=LINE),
        path("M-51 -163 Q0 -157 51 -163 Q55 -156 51 -150 Q0 -140 -51 -150 Q-55 -156 -51 -163Z",
             across(WHITE, WHITE, "#cdd9de"), line=LINE),
    ]


def _donut():
    dice = Random(8)
    icing = [(x, y * 0.56 - 27) for x, y in (polar(47 + (5 if turn % 40 and 90 < turn < 270 else -2), turn)
                                             for turn in range(0, 360, 20))]
    sprinkles = [group(path("M-2.5 0 h5", line=2.8, stroke=(WHITE, GOLD, "#55d0e0", "#8fdc4f")[index % 4]),
                       x=x, y=y * 0.55 - 28, rotate=dice.uniform(0, 180))
                 for index, (x, y) in enumerate(polar(dice.uniform(26, 38), turn) for turn in range(0, 360, 22))]
    return [
        ellipse(0, -20, 50, 31, down("#fbcb7c", (0.7, "#f0ac52"), "#d47f2e"), line=LINE),
        path(blob(icing), down("#ffb3cd", "#f9709f"), line=2.4),
        ellipse(0, -30, 14, 7.5, down("#8a4a1e", "#e39a48"), line=2.4),
        shine("M-37 -33 Q-30 -45 -14 -47", line=3.5), sprinkles,
    ]


def coffee():
    """A diner mug on its saucer, standing on the origin."""
    handle = "M24 -42 C50 -46 46 -16 20 -17"
    return [
        shadow(2, 5, 48, 9), ellipse(0, -2, 44, 10, down(WHITE, "#d8e0e2"), line=2.6),
        path(handle, line=11), path(handle, line=6, stroke=CREAM),
        path("M-30 -50 H30 Q30 -2 12 -2 H-12 Q-30 -2 -30 -50Z", across(WHITE, CREAM, "#e2cfae"), line=2.6),
        path("M-27 -34 Q0 -25 27 -34", line=5, stroke=TEAL),
        ellipse(0, -50, 30, 8, CREAM, line=2.6), ellipse(0, -49, 24, 4.8, "#6b3a1e", line=0),
    ]


def _flag():
    return [
        path("M0 0 V-62", line=8), path("M0 0 V-62", line=3.5, stroke="#f3d9a4"),
        path("M3 -60 Q22 -66 50 -50 Q26 -44 3 -32Z", down(lighter(RED), RED), line=2.6),
        group(path(star_outline(7), CREAM, line=0), x=17, y=-50), circle(0, -64, 5, GOLD, line=2.4),
    ]


def _on_liner(u, v):
    """A point of the tray's paper: u from left to right, v from back to front, both 0 to 1."""
    return (u - 0.5) * (304 + 52 * v), -72 + 58 * v


def tray():
    """About 410 x 100; the origin is the middle of its front edge."""
    squares = (polygon([_on_liner((column + du) / 14, (row + dv) / 4) for du, dv in ((0, 0), (1, 0), (1, 1), (0, 1))])
               for row in range(4) for column in range(14) if (row + column) % 2)
    liner = polygon([_on_liner(*corner) for corner in ((0, 0), (1, 0), (1, 1), (0, 1))])
    rim = "M-152 -84 H152 q14 0 20 12 l27 54 q6 16 -13 16 H-186 q-19 0 -13 -16 l27 -54 q6 -12 20 -12Z"
    return [
        rect(-204, -14, 412, 32, INK, 16, line=0, opacity=0.22),
        group(path(rim, darker(RED, 0.35), line=LINE), y=10),
        path(rim, down(RED, lighter(RED, 0.15)), line=LINE),
        path(liner, CREAM, line=5, stroke=darker(RED, 0.35)), path(liner, CREAM, line=0),
        path("".join(squares), lighter(TEAL, 0.5), line=0),
        shine("M-186 -7.5 H-70 M-58 -7.5 h12", opacity=0.55),
    ]


def meal():
    """The laden tray, about 410 x 300; the origin is the middle of its front edge."""
    return [
        tray(),
        shadow(-130, -36, 46, 10), group(_fries(), x=-132, y=-38, rotate=-4),
        shadow(130, -56, 40, 10), group(_juice(), x=132, y=-58, rotate=3),
        group(_flag(), x=10, y=-228, rotate=5),
        shadow(6, -30, 108, 16, 0.3), group(burger(), x=4, y=-34, scale=(0.98, 1.04)),
        shadow(134, -17, 44, 9), group(_donut(), x=132, y=-21, scale=0.92),
    ]
