"""The juice and coffee machines. Bodies and tanks share an origin, the middle of the part that is pressed."""

import random

from dispensers import light_strip
from kit import (CHROME, CREAM, GOLD, INK, RED, WHITE, across, circle, cord, darker, down, ellipse, glow, group,
                 lighter, path, polygon, rect, save, shadow, shine, soft, sparkle)
from room_parts import BRASS, CHROME_TUBE, LEAF, ORANGE, POLISH, citrus, leaf, tube

STOCK = 8
CUP_LEVELS = 6
BODY = (-51, -54, 51, 114)
GLASS = across("#cfe9ee", "#f4fdff", "#dcf1f4", "#b5d6dd")
LIME = "#8fd13f"
NEON = "#ff5fc8"


def bay(wall, trim):
    """The hollow in which the cup stands."""
    return [
        path("M-30 104 V50 q0 -9 9 -9 h42 q9 0 9 9 V104Z",
             down(darker(wall, 0.6), (0.35, wall), (1, lighter(wall, 0.12)))),
        path(polygon([(-9, 44), (9, 44), (25, 98), (-25, 98)]),
             down((0, "#fff8d8", 0.35), (1, "#fff8d8", 0.05)), line=0),
        path("M-28 96 H28 L35 104 H-35Z", down("#74888f", "#b9c8cf"), line=1.5),
        path("".join(f"M{x} 98 l{x / 6} 4" for x in range(-24, 25, 6)), line=1.2, opacity=0.55),
        rect(-37, 103, 74, 7, trim, 3, line=1.7),
    ]


def juicer(paint, trim, wall, *decoration):
    """The body, with room for the tank between its lid and its shoulders."""
    return [
        shadow(0, 108, 50, 5, 0.4),
        rect(-38, -28, 76, 52, "#8fb3ba", 8, line=0),
        path("M-47 102 V30 q0 -13 13 -13 h68 q13 0 13 13 V102 q0 7 -7 7 h-80 q-7 0 -7 -7Z", paint),
        shine("M-43 44 V31 q0 -7 5 -9", 2.5),
        decoration,
        bay(wall, trim),
        path("M-4 47 l1 5 h6 l1 -5Z", CHROME_TUBE, line=1.4),
        rect(-10, 38, 20, 9, trim, 3, line=1.6),
    ]


def juicer_lid(paint):
    return [path("M-43 -27 q0 -11 16 -11 h54 q16 0 16 11 q0 2 -2 2 h-82 q-2 0 -2 -2Z", paint),
            shine("M-35 -32 q3 -3 9 -3 h14", 2)]


def draw_juicers():
    stripes = [rect(x, y, 15, 3.5, CREAM, line=0) for x in (-46, 31) for y in (84, 91)]
    save(
        "machines/juicer1",
        BODY,
        juicer(tube(ORANGE), CHROME, "#3d5a63", stripes),
        rect(-8, -43, 16, 8, CHROME, 3, line=1.6),
        juicer_lid(soft(ORANGE)),
    )
    fruit = [citrus(x, y, 6.5, colour, line=1.1) for x, y, colour in
             ((-38, 97, ORANGE), (38, 97, "#ffdd3c"), (-38, 80, "#ff7f78"), (38, 80, ORANGE), (-38, 63, "#ffdd3c"),
              (38, 63, "#ff7f78"), (-38, 47, ORANGE), (38, 47, "#ffdd3c"))]
    save(
        "machines/juicer2",
        BODY,
        juicer(tube(LIME), soft(CREAM), "#2f6148", fruit),
        [leaf(side * 24, -35, 21, side * 62, darker(LEAF, 0.1)) for side in (-1, 1)],
        citrus(-18, -37, 11, "#ffdd3c"),
        citrus(18, -37, 11, "#ff7f78"),
        citrus(0, -37, 15),
        juicer_lid(soft(LIME)),
    )
    tubes = [
        [rect(x - 5, 40, 10, 64, "#35215e", 5, line=1.3), path(f"M{x} 46 V98", line=7.5, stroke=NEON, opacity=0.45),
         path(f"M{x} 46 V98", line=4, stroke=NEON), shine(f"M{x} 46 V98", 1.4, 1)]
        for x in (-38.5, 38.5)
    ]
    save(
        "machines/juicer3",
        BODY,
        juicer(CHROME_TUBE, BRASS, "#56358f", tubes),
        path("M-20 -36 L-25 -49 L-11 -43 L0 -52 L11 -43 L25 -49 L20 -36Z", BRASS, line=1.7),
        circle(0, -43, 3, NEON, line=1),
        juicer_lid(BRASS),
        path("M-36 -29.5 h72", line=3, stroke=NEON),
        shine("M-36 -29.5 h72", 1, 1),
        sparkle(37, -41, 7),
        sparkle(-38, -43, 5),
    )


def small_cup(x, y):
    return group(cord("M6 -7 q5 0 4 3 t-5 2", WHITE, 1.2, 1),
                 path("M-7 -9 h14 q0 9 -5 9 h-4 q-5 0 -5 -9Z", tube(CREAM), line=1.4), x=x, y=y)


def draw_espresso():
    save(
        "machines/espresso",
        BODY,
        shadow(0, 108, 50, 5, 0.4),
        small_cup(13, -36),
        small_cup(32, -36),
        rect(-47, -36, 94, 145, tube("#cf3a30"), 7),
        rect(-48, -37, 96, 7, CHROME, 3, line=1.7),
        [rect(x, 38, 11, 66, CHROME_TUBE, 3, line=1.3) for x in (-44, 33)],
        bay("#4b3a38", CHROME),
        cord("M-38 48 q-3 8 0 16 l3 16", POLISH, 1.8, 1.1),
        circle(-38.5, 46, 4.5, soft("#3d2a26"), line=1.3),
        path("M-4 53 l1.5 6 h5 l1.5 -6Z", CHROME_TUBE, line=1.3),
        cord("M12 50 l17 4", "#7a4526", 4.5, 1.3),
        path("M-12 45 v4 q0 5 5 5 h14 q5 0 5 -5 v-4Z", CHROME_TUBE, line=1.5),
        rect(-16, 38, 32, 8, CHROME, 2.5, line=1.6),
    )


def cup_button(x, y, radius, rim):
    """The cup's own picture is laid on this."""
    return [
        circle(x, y + 2, radius, INK, line=0, opacity=0.3),
        circle(x, y, radius, rim, line=1.7),
        circle(x, y, radius - 3, down(WHITE, "#fbe9c8"), line=0.8),
    ]


def juice_tank(stock):
    surface = 17 - 4.7 * stock
    juice = [
        path(f"M-40 {surface} q10 -3 20 0 t20 0 t20 0 t20 0 V14 q0 7 -7 7 h-66 q-7 0 -7 -7Z",
             down("#ffc23d", "#ff8412"), line=0),
        path(f"M-39 {surface} q9 -3 19 0 t20 0 t20 0 t19 0", line=2, stroke="#ffe49a"),
        [citrus(x, y, radius, "#ffb020", line=0.8, stroke="#d9650b")
         for x, y, radius in ((-27, 9, 7.5), (-11, -6, 8.5), (-28, -11, 5)) if y - radius > surface - 4],
        [circle(x, y, radius, WHITE, line=0, opacity=0.55)
         for x, y, radius in ((-12, 12, 1.8), (-6, 16, 1.2), (-17, 6, 1.1), (-2, -15, 1.5), (35, 14, 1.3))
         if y > surface + 2],
    ]
    outline = "M-40 -25 H40 V14 q0 7 -7 7 h-66 q-7 0 -7 -7Z"
    return [
        path(outline, GLASS, line=0),
        juice if stock else [],
        path(outline),
        shine("M-35.5 -20 v18 M-35.5 3 v2", 2.5, 0.75),
        cup_button(19, -2, 20, CHROME),
    ]


def bean(x, y, rotate, colour):
    return group(ellipse(0, 0, 4, 2.9, colour, line=0.8, stroke="#2e160b"),
                 path("M-3 0 q1.5 -1 3 0 t3 0", line=0.7, stroke="#2e160b"), x=x, y=y, rotate=rotate)


def bean_hopper(stock):
    chance = random.Random(2)
    beans = []
    for row in range(stock):
        reach = min(6 + row * 3.4, 14)
        count = round(reach / 3) + 1
        for index in range(count):
            x = -23 - reach + 2 * reach * index / (count - 1)
            colour = chance.choice(("#8a4e26", "#a5632f", "#74401f"))
            beans.append(bean(x, 13.5 - row * 4.5 + chance.uniform(-1, 1), chance.randint(-50, 50), colour))
    outline = "M-42 -25 H-4 V2 q0 5 -9 16 h-20 q-9 -11 -9 -16Z"
    return [
        path(outline, GLASS, line=0),
        beans,
        path(outline),
        shine("M-38 -20 v16", 2.2, 0.7),
        rect(-44, -29, 42, 6, soft("#54332a"), 2.5, line=1.6),
        rect(-35, 16, 24, 5, CHROME, 2, line=1.4),
        cup_button(22, -4, 21, BRASS),
    ]


def drink(top, half, foot, colour, froth):
    """What stands in a cup up to `top`, where it is `half` wide to either side; `foot` outlines the cup's base."""
    return [path(f"M{-half} {top} {foot} L{half} {top}Z", tube(colour), line=0),
            ellipse(0, top, half, 2.4, froth, line=0)]


def open_juice_cup(share):
    top = 23 - 31 * share
    half = 9.8 + 3.7 * (24 - top) / 35
    foot = "L-9.8 24 Q0 29.6 9.8 24"
    outline = f"M-13.5 -11 {foot} L13.5 -11Z"
    return [
        path(outline, GLASS, line=0, opacity=0.85),
        drink(top, half, foot, "#ff9416", "#ffd066") if share else [],
        path(outline, line=1.8),
        shine("M-10 -4 L-8.4 12", 1.7),
        ellipse(0, -11, 13.8, 3, "none", line=1.5),
    ]


def open_coffee_cup(share):
    """Its paper is thin enough for the coffee to be seen rising."""
    top = 17 - 26 * share
    half = 9.6 + 3.2 * (17.4 - top) / 28.4
    foot = "L-9.6 17.4 Q0 22.6 9.6 17.4"
    outline = f"M-12.8 -11 {foot} L12.8 -11Z"
    return [
        path(outline, tube("#f3dfc0"), line=0),
        drink(top, half, foot, "#8a4e26", "#dba56a") if share else [],
        path(outline, line=1.8),
        ellipse(0, -11, 13, 3, "none", line=1.5),
    ]


def draw_pouring():
    for level in range(CUP_LEVELS + 1):
        save(f"machines/juiceCup{level}", (-16, -16, 16, 29), open_juice_cup(level / CUP_LEVELS))
        save(f"machines/coffeeCup{level}", (-16, -16, 16, 23), open_coffee_cup(level / CUP_LEVELS))
    for drink, colour, lid in (("juice", "#ffab1f", WHITE), ("coffee", "#a5632f", "#54332a")):
        save(f"machines/{drink}Stream", (-3, 0, 3, 41), rect(-2, 0, 4, 40, tube(colour), 2, line=0))
        save(f"machines/{drink}Lid", (-17, -19, 17, -4),
             path("M-14.7 -13 v3 c3 5 26.4 5 29.4 0 v-3Z", tube(lid), line=1.7),
             ellipse(0, -13, 14.7, 3.6, lighter(lid, 0.2), line=1.5))
    save("machines/cupGlow", (-28, -30, 28, 30),
         ellipse(0, 0, 28, 30, glow(0, 0, 28, (0.3, "#fff3a8", 0.85), (1, GOLD, 0)), line=0))


def draw_turbo():
    """Clamped to both sides of the cup's bay, which it leaves in view."""
    save(
        "machines/turbo",
        (-51, 38, 51, 106),
        cord("M-38 62 V90 q0 6 6 6", "#49c8f5", 4),
        cord("M38 66 V90 q0 6 -6 6", "#49c8f5", 4),
        [rect(x - 5, y, 10, 3.5, CHROME, 1.5, line=1) for x in (-38, 38) for y in (78, 85)],
        circle(-37, 59, 12, CHROME, line=1.7),
        circle(-37, 59, 8.8, WHITE, line=1),
        path("M-43 61 a6.3 6.3 0 0 1 6 -8.3", line=2.4, stroke=LEAF),
        path("M-35.5 53 a6.3 6.3 0 0 1 4.5 8", line=2.4, stroke=RED),
        path("M-37 60 l5 -4", line=1.6),
        circle(-37, 60, 1.8, INK, line=0),
        circle(37, 59, 12, soft("#1f8fe0"), line=1.7),
        path("M42 41 L28 62 h7.5 L32 77 L46.5 55 h-8Z", down("#fffbc9", "#ffd21f"), line=1.6),
    )


def draw():
    draw_juicers()
    draw_espresso()
    lights = light_strip(STOCK, 29)
    for stock in range(STOCK + 1):
        save(f"machines/juiceStock{stock}", (-42, -27, 42, 34), juice_tank(stock), lights)
        save(f"machines/coffeeStock{stock}", (-46, -31, 45, 34), bean_hopper(stock), lights)
    draw_pouring()
    draw_turbo()
