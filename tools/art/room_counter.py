"""The counter with the work unit under it, and what stands there: the bin and the sauces."""

import random

from kit import (CHROME, CREAM, GOLD, INK, RED, TEAL, WHITE, circle, cord, darker, down, ellipse, group, lighter, path,
                 polygon, rect, save, shadow, shine, soft, star)
from room_parts import BRASS, CHROME_TUBE, LEAF, SLATE, leaf, rivet, tube

WOOD = "#e6ab68"
MUSTARD = "#ffc61f"
KETCHUP = "#e3342b"


def grain():
    chance = random.Random(4)
    marks = []
    for top, bottom in ((201, 220), (220, 243), (243, 268)):
        x = -chance.randint(10, 150)
        while x < 800:
            length = chance.randint(170, 260)
            marks.append(rect(x, top, length, bottom - top, chance.choice((WHITE, "#b9702f")), line=0, opacity=0.08))
            marks.append(path(f"M{x} {top} l{(x - 400) / 60} {bottom - top}", line=1, stroke="#a9682f", opacity=0.35))
            for _ in range(4):
                start = f"M{x + chance.randint(6, length - 90)} {chance.randint(top + 4, bottom - 4)}"
                streak = f"{start} q20 -2 40 0 t{chance.randint(20, 44)} 0"
                marks.append(path(streak, line=1, stroke="#b9702f", opacity=0.25))
            x += length
        marks.append(path(f"M-4 {bottom} H804", line=1.2, stroke="#a9682f", opacity=0.4))
        marks.append(shine(f"M-4 {top + 1.3} H804", 1, 0.25))
    return marks


def runner():
    """The gingham cloth that dresses the donuts' end of the counter, with or without donuts."""
    stripe = {"fill": "#ef7f72", "line": 0, "opacity": 0.33}
    return [
        rect(-6, 222, 185, 44, INK, 3, line=0, opacity=0.16),
        rect(-6, 219, 184, 45, CREAM, 3, line=1.2, stroke="#b9805a"),
        [rect(x, 220, 9, 43, **stripe) for x in range(-2, 170, 18)],
        [rect(-6, y, 183, 6.5, **stripe) for y in (225, 238, 251)],
    ]


def top():
    return [
        rect(-4, 199, 808, 70, down(darker(WOOD, 0.06), lighter(WOOD, 0.14), lighter(WOOD, 0.2)), line=0),
        grain(),
        [path(polygon([(x, 201), (x + wide, 201), (x + wide - 50, 268), (x - 50, 268)]), WHITE, line=0, opacity=0.1)
         for x, wide in ((300, 60), (372, 14), (560, 70), (642, 14))],
        runner(),
        rect(-4, 197, 808, 4, INK, line=0),
        rect(-4, 279, 808, 12, down((0, "#0c1f24", 0.55), (1, "#0c1f24", 0)), line=0),
        rect(-4, 268, 808, 12, down("#ff7563", RED, "#c4332b")),
        shine("M-4 270.5 H804", 1.2, 0.45),
        rect(-4, 273, 808, 3, CHROME, line=0),
    ]


def recess(x, y, width, height, colour):
    return [
        rect(x, y + 1.2, width, height, WHITE, 8, line=0, opacity=0.2),
        rect(x, y, width, height, down(darker(colour, 0.25), (0.2, colour), (1, colour)), 8,
             line=1.5, stroke="#17333a"),
    ]


def splashback():
    """The tiles behind the sauces."""
    tiles = [
        rect(x - row % 2 * 14, 279 + row * 14, 26.5, 12.5, down("#5ba39f", "#4c918f"), 2, line=0)
        for row in range(11)
        for x in range(0, 160, 28)
    ]
    return [rect(-4, 276, 148, 158, "#3b7576", line=0), tiles]


def unit():
    return [
        splashback(),
        rect(143, 276, 661, 158, down(lighter(SLATE, 0.07), SLATE), line=0),
        recess(268, 286, 72, 66, "#1f4048"),
        path("".join(f"M278 {y} h52" for y in range(302, 344, 9)), line=2, stroke="#38666f"),
        [rect(x, 276, 4, 158, CHROME_TUBE, line=1, stroke="#17333a") for x in (141.5, 585.5)],
    ]


def floor():
    def corner(column, y):
        return 400 + column * 36 * (1 + (y - 448) / 110), y

    rows = (448, 457, 468, 483)
    tiles = [
        path(polygon([corner(column, far), corner(column + 1, far), corner(column + 1, near), corner(column, near)]),
             "#d98474", line=0)
        for row, (far, near) in enumerate(zip(rows, rows[1:]))
        for column in range(-12 + row % 2, 12, 2)
    ]
    vents = "".join(f"M{x + dx} 440.5 v4" for x in (60, 370, 680) for dx in range(0, 61, 6))
    return [
        rect(-4, 446, 808, 38, "#f3e2c3", line=0),
        tiles,
        rect(-4, 448, 808, 34, down((0, "#1a2226", 0.55), (0.5, "#1a2226", 0.16), (1, "#1a2226", 0.06)), line=0),
        rect(-4, 434, 808, 14, down("#15292f", "#27474f"), line=1.5, stroke="#15292f"),
        path(vents, line=2, stroke="#0d1b1f"),
        rect(-4, 430, 808, 7, CHROME, line=1.5),
        [rivet(x, 433.3, 1.3) for x in range(25, 800, 50)],
    ]


def draw_bin():
    """The body stands on its origin; the lid turns about its hinge, at its right end."""
    sign = "M-6 -27 l1.2 12 h9.6 l1.2 -12Z M-7.5 -30 h15 M-2 -32 h4 M-2 -24 v6 M2 -24 v6"
    save(
        "room/bin",
        (-43, -57, 43, 6),
        shadow(0, -2, 41, 7),
        path("M-35 -46 L-30 -5 Q0 5 30 -5 L35 -46Z", tube(TEAL)),
        path("M-24 -35 l2 23 M-18 -34 l1.4 23 M24 -35 l-2 23 M18 -34 l-1.4 23", line=2, stroke=darker(TEAL, 0.3)),
        path("M-31.5 -10 Q0 -1 31.5 -10 L31 -4 Q0 6 -31 -4Z", CHROME_TUBE),
        rect(-10, -4, 20, 6.5, soft(RED), 3, line=1.5),
        circle(0, -22.5, 13, CREAM, line=1.5),
        group(path(sign, line=1.6), y=1),
        ellipse(0, -46, 37, 8.5, CHROME_TUBE),
        ellipse(0, -46.5, 31, 5.2, down("#0f1d21", "#29474e"), line=1.2),
    )
    save(
        "room/binLid",
        (-77, -25, 5, 11),
        cord("M-44 -14 v-3 q0 -3 3 -3 h10 q3 0 3 3 v3", RED, 3),
        path("M-74 0 Q-70 -16 -36 -16 T2 0 Q0 8 -36 8 T-74 0Z", CHROME_TUBE),
        path("M-71 -3 Q-62 3.5 -36 3.5 T-1 -3", line=1.2, opacity=0.5),
        shine("M-62 -7 q8 -5 20 -5.5", 2.5, 0.9),
    )


def tomato():
    return [circle(0, 1, 8, soft(KETCHUP), line=1.3), path(star(0, -5.5, 5, 1.8), LEAF, line=1),
            shine("M-5 1 q0 -2 1 -3", 1.5)]


def mustard_drop():
    return [path("M0 -10 Q8 0 7 3.5 a7.2 7 0 0 1 -14 0 Q-8 0 0 -10Z", soft(MUSTARD), line=1.3),
            shine("M-4 3 q0 -3 2 -5", 1.5)]


def draw_bottle(name, colour, emblem):
    save(
        f"room/{name}",
        (-23, -97, 23, 6),
        shadow(0, -1, 22, 5.5, 0.28),
        path("M-5.5 -76 L-2.2 -93 q2.2 -2.5 4.4 0 L5.5 -76Z", tube(colour)),
        path("M-11 -68 Q-19 -65 -19 -55 Q-17 -32 -19 -9 Q-19 0 -9 0 H9 Q19 0 19 -9 Q17 -32 19 -55 Q19 -65 11 -68Z",
             tube(colour)),
        rect(-12.5, -78, 25, 11, tube("#f4ead6"), 3),
        path("M-7 -75 v5 M-2.3 -75 v5 M2.3 -75 v5 M7 -75 v5", line=1, opacity=0.35),
        path("M-18.3 -47 Q0 -43 18.3 -47 Q17.7 -32 18.3 -18 Q0 -13 -18.3 -18 Q-17.7 -32 -18.3 -47Z",
             tube(CREAM), line=1.5),
        group(emblem, y=-30),
        shine("M-13 -51 v-4 q0 -5 4 -7", 3, 0.75),
        shine("M-13 -11 q0 4 3 5", 2.5, 0.45),
    )


def draw_tables():
    box = (0, 284, 145, 432)
    slab = "M5 380 H137 L141 406 H1Z"
    save(
        "room/sauceTable",
        (0, 377, 145, 432),
        rect(5, 408, 132, 22, down(darker(WOOD, 0.4), darker(WOOD, 0.2))),
        [[rect(x, 416, 56, 11, soft(darker(WOOD, 0.08)), 2, line=1.3), circle(x + 28, 421.5, 2.3, CHROME, line=1)]
         for x in (11, 75)],
        path(slab, down(darker(WOOD, 0.08), lighter(WOOD, 0.25))),
        path("M14 388 q20 -2 40 0 t30 0 M60 400 q20 -2 40 0 t30 0", line=1, stroke="#b9702f", opacity=0.4),
        rect(1, 405, 140, 8, soft(darker(WOOD, 0.1)), 2.5),
    )
    swags = [path(f"M{x} 406 h28 v5 q-14 15 -28 0Z", down("#ff7563", "#c4332b"), line=1.5) for x in range(1, 140, 28)]
    bulbs = [(x, 289 + 9 * (1 - ((x - 71) / 68) ** 2)) for x in range(8, 140, 18)]
    save(
        "room/sauceBar",
        box,
        path("M2 286 Q71 304 140 286", line=1.3),
        [[circle(x, y, 6.5, "#fff3a8", line=0, opacity=0.3), circle(x, y, 3.2, "#fff3a8", line=1)] for x, y in bulbs],
        rect(2, 406, 138, 24, down("#e6d6bb", WHITE), 2),
        path("".join(f"M{x} 414 v14" for x in range(9, 140, 9)), line=1.2, stroke="#cdb897"),
        cord("M6 382 v-12 H136 v12", GOLD, 2.2, 1.2),
        path(slab, down("#eadfca", WHITE)),
        path("M10 384 H132 L135 402 H7Z", line=1.2, stroke=GOLD),
        swags,
        rect(1, 404, 140, 4, BRASS, 2, line=1.3),
        [circle(x, 410, 2.6, BRASS, line=1) for x in range(29, 140, 28)],
    )


def shaker(x, contents):
    return group(
        path("M-5 -15 L-6.5 -2 q0 2 2 2 h9 q2 0 2 -2 L5 -15Z", tube(contents), line=1.4),
        path("M-5 -15 q0 -6 5 -6 t5 6Z", CHROME_TUBE, line=1.4),
        shine("M-3 -11 l-.6 7", 1.3),
        x=x,
    )


def glass_bottle(x, colour, height):
    outline = f"M-2.5 {-height} v9 q-4.5 3 -4.5 9 V-2 q0 2 2 2 h10 q2 0 2 -2 V{18 - height} q0 -6 -4.5 -9 v-9Z"
    return group(
        path(outline, tube(colour), line=1.4),
        rect(-3, -height - 4, 6, 5, BRASS, 1.5, line=1.2),
        path(star(0, 25 - height, 5, 3.6, tips=4), CREAM, line=0),
        shine(f"M-4.3 {17 - height} v5", 1.3),
        x=x,
    )


def draw_extras():
    save(
        "room/napkins",
        (-14, -40, 14, 5),
        shadow(0, 0, 13, 3.5),
        path("M-8 -22 L-10 -35 L2 -32 L4 -22Z", "#f1e6d2", line=1.4),
        path("M-5 -22 L0 -38 L10 -31 L7 -22Z", WHITE, line=1.4),
        rect(-11, -25, 22, 25, CHROME_TUBE, 4, line=1.6),
        rect(-7, -20, 14, 15, soft(RED), 2.5, line=1),
        path(star(0, -12.3, 4.5, 2), CREAM, line=0),
    )
    save(
        "room/condiments",
        (-20, -76, 21, 6),
        shadow(0, 0, 19, 4),
        group(glass_bottle(-7, "#86a83a", 50), glass_bottle(9, "#7a3f26", 44), leaf(-7, -52, 13, -25), y=-9),
        shaker(-8, "#f7fbfc"),
        shaker(8, "#77696a"),
        rect(-17, -6, 34, 7, BRASS, 2.5, line=1.4),
    )


def draw():
    save("room/counter", (0, 199, 800, 480), rect(-4, 195, 808, 290, SLATE, line=0), unit(), floor(), top())
    draw_bin()
    draw_bottle("mustard", MUSTARD, mustard_drop())
    draw_bottle("ketchup", KETCHUP, tomato())
    draw_tables()
    draw_extras()
