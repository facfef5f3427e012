"""The level map: a calendar on the diner's wall, with a tint for each of its six pages."""

from kit import (CHROME, CREAM, GOLD, INK, RED, TEAL, WHITE, across, circle, darker, down, ellipse, glow, group,
                 lighter, mix, path, rect, save, shine)
from ui_icons import sign
from ui_shapes import ORANGE, SAND, candy, checks, coin, gold_star, padlock, piggy, rays, slab, star_outline

TINTS = (RED, "#f28a1c", "#3f9fdc", "#ec6a9c", "#58ad3c", "#9565cf")
LEFT, TOP, WIDTH, BOTTOM = 190, 26, 420, 432
HEADER = 74
DAY_WIDTH, DAY_HEIGHT = 122, 88
WOOD = down("#f0bb78", "#cf8d48")


def _wall():
    mint = "#8fd8c8"
    return [
        rect(-4, -4, 808, 488, glow(400, 170, 520, lighter(mint, 0.55), mint, mix(mint, TEAL, 0.5)), line=0),
        path("".join(f"M{x} 0h20v350h-20Z" for x in range(-10, 800, 40)), WHITE, line=0, opacity=0.16),
        rect(-4, 350, 808, 134, down(CREAM, "#f3ddb5"), line=0), checks(0, 358, 40, 2, 20, RED, 0.85),
        path("".join(f"M0 {y}H800" for y in range(398, 480, 20)) + "".join(f"M{x} 398V480" for x in range(0, 800, 20)),
             line=1, stroke="#dcc196"),
        rect(-4, 358, 808, 5, INK, line=0, opacity=0.18), rect(-4, 346, 808, 12, CHROME),
        rect(-4, 456, 808, 30, down(TEAL, darker(TEAL, 0.3))), shine("M0 460 H800", line=2, opacity=0.3),
    ]


def _shelf():
    """Its top is at the origin."""
    return [rect(-70, 8, 144, 9, INK, 4, line=0, opacity=0.15), rect(-74, 0, 148, 11, WOOD, 4),
            shine("M-68 3.5 h50", line=1.6)]


def _savings():
    """The piggy bank on its shelf, over the plate that the total is written on."""
    return [
        path("M-44 8 v14 M44 8 v14", line=3), slab(140, 40, INK, 12, y=42, line=0, opacity=0.15),
        slab(140, 40, down(darker(TEAL, 0.45), darker(TEAL, 0.2)), 12, y=38),
        group(coin(12), x=-50, y=38), _shelf(), group(piggy(), y=-36, scale=0.86),
    ]


def _plant():
    leaf = [path("M0 0 C-16 -18 -12 -42 0 -56 C12 -42 16 -18 0 0Z", across("#8bd655", "#459c33")),
            path("M0 -6 V-42", line=1.4, stroke="#2f7427")]
    return [
        [group(leaf, y=-26, rotate=turn, scale=size) for turn, size in ((-58, 0.7), (58, 0.7), (-28, 0.9), (28, 0.9),
                                                                        (0, 1))],
        path("M-19 -26 H19 L14 0 H-14Z", across("#f4925c", "#cf6234")), rect(-22, -33, 44, 10, "#f4925c", 3),
    ]


def _bottle(colour):
    return [
        path("M-4 -48 L-1.5 -63 h3 L4 -48Z", colour), rect(-8, -50, 16, 9, CREAM, 2),
        rect(-12, -43, 24, 43, across(lighter(colour, 0.2), darker(colour, 0.12)), 6),
        rect(-12, -29, 24, 16, CREAM, line=1.5), ellipse(0, -21, 3.5, 4.5, colour, line=0),
    ]


def _pad():
    """The sheets under the page, and the cord that they hang by."""
    height = BOTTOM - TOP
    return [
        path(f"M320 {TOP} L400 7 L480 {TOP}", line=2.5), circle(400, 8, 5, down("#ffe96b", "#f5a31a")),
        rect(LEFT - 2, TOP + 12, WIDTH + 10, height + 4, INK, 16, line=0, opacity=0.2),
        [rect(LEFT + drop / 2, TOP + drop, WIDTH - drop, height, SAND, 14, line=1.8) for drop in (9, 4.5)],
        rect(LEFT, TOP, WIDTH, height, down("#fffdf6", CREAM), 14, line=2.5),
    ]


def _header(tint):
    edge = WIDTH / 2
    ring = [circle(0, 12, 4.5, darker(tint, 0.7), line=0), rect(-3.2, -8, 6.4, 22, across(WHITE, "#a9bac2"), 3.2,
                                                                line=1.6)]
    medal = [circle(0, 0, 28, lighter(tint, 0.82)), rays(0, 0, 27, 8, lighter(tint, 0.65))]
    return [
        rect(-edge + 1, HEADER, WIDTH - 2, 5, INK, line=0, opacity=0.12),
        path(f"M{-edge} {HEADER} V14 q0 -14 14 -14 H{edge - 14} q14 0 14 14 V{HEADER}Z",
             down(lighter(tint, 0.22), tint, darker(tint, 0.08)), line=2.5),
        shine(f"M{-edge + 6} 26 V15 q0 -9 9 -9 h14", opacity=0.5),
        [group(ring, x=x) for x in range(-120, 121, 40)],
        [group(medal, x=x, y=38) for x in (-168, 168)],
    ]


def _open_day(tint):
    return [
        slab(DAY_WIDTH, DAY_HEIGHT, INK, 14, y=2.5, line=0, opacity=0.18),
        slab(DAY_WIDTH, DAY_HEIGHT, darker(tint, 0.3), 14, line=0),
        slab(DAY_WIDTH, DAY_HEIGHT - 5, down(lighter(tint, 0.45), lighter(tint, 0.05)), 14, y=-2.5, line=0),
        slab(DAY_WIDTH, DAY_HEIGHT, "none", 14), shine("M-55 -20 v-9 q0 -9 9 -9 h18", opacity=0.65),
        group(candy(84, 27, GOLD), sign("play", ORANGE, y=-1, scale=0.6), y=20.5),
    ]


def _locked_day():
    return [slab(DAY_WIDTH, DAY_HEIGHT, down("#e9dcc2", "#f3e9d4"), 14, line=1.6, stroke="#cdb994"),
            group(padlock("#cdbb9b", "#9c8563"), y=21)]


def _stars(count):
    """Lies over the open day's play sign."""
    places = ((-32, 22), (0, 22), (32, 22))
    socket = path(star_outline(12), "#e2cfa9", line=1.2, stroke="#c3aa7e")
    return [slab(108, 31, CREAM, 11, y=21.5, line=1.6),
            [group(gold_star(14.5, 1.7) if index < count else socket, x=x, y=y) for index, (x, y) in enumerate(places)]]


def draw():
    condiments = [_shelf(), group(_plant(), x=30), group(_bottle(RED), x=-50), group(_bottle(GOLD), x=-21)]
    save("calendar/wall", (0, 0, 800, 480), _wall(), group(_savings(), x=96, y=136), group(condiments, x=706, y=176),
         _pad())
    day = (-DAY_WIDTH // 2 - 2, -DAY_HEIGHT // 2 - 2, DAY_WIDTH // 2 + 2, DAY_HEIGHT // 2 + 4)
    save("calendar/day_locked", day, _locked_day())
    for page, tint in enumerate(TINTS, 1):
        save(f"calendar/header{page}", (-WIDTH // 2 - 3, -10, WIDTH // 2 + 3, HEADER + 6), _header(tint))
        save(f"calendar/day{page}", day, _open_day(tint))
    for count in (1, 2, 3):
        save(f"calendar/stars{count}", (-56, 4, 56, 39), _stars(count))
