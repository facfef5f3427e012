"""What holds the food: pans, the fries warmer and the donut stand, with their lights, badge and bread selectors.

A holder is two pictures, a back and a front, with the portions between them. Its origin is the middle of its
press box.
"""

from food_burger import bun_bottom, bun_top
from food_shapes import patch, stroke
from food_sides import roll_far, roll_near
from kit import (CREAM, GOLD, INK, RED, TEAL, WHITE, circle, down, ellipse, glow, group, path, rect, save, shadow,
                 shine, soft, star)

STEEL = down("#fbfdfd", "#cbd7db", "#a6b7be")
NARROW, WIDE = 37, 51.5
WELL_TOP, WELL_HEIGHT, RIM = -30, 54, 3.5
LIGHT_PITCH = 7  # As in the symbol stockLight.


def light_strip(count, y):
    """The sockets over which the stage lays a light for each portion."""
    half = count * LIGHT_PITCH / 2
    return [
        rect(-half - 1.5, y - 4, half * 2 + 3, 8, "#2c2a30", 4, line=0),
        [circle((index + 0.5) * LIGHT_PITCH - half, y, 2.2, "#5b5a63", line=0) for index in range(count)],
    ]


def light(colour):
    return [
        circle(0, 0, 4, glow(0, 0, 4, (0.5, colour, 0.6), (1, colour, 0)), line=0),
        circle(0, 0, 2.5, colour, line=0),
        circle(-0.6, -0.7, 1, WHITE, line=0, opacity=0.85),
    ]


def pan(half, floor, *lining):
    well = (RIM - half, WELL_TOP, 2 * (half - RIM), WELL_HEIGHT)
    return [
        rect(-half - 1, -30, 2 * half + 2, 67.5, "#10222a", 8, line=0, opacity=0.35),
        rect(-half, -34, 2 * half, 68, STEEL, 7),
        rect(*well, floor, 4, line=0),
        lining,
        rect(*well, down((0, INK, 0.4), (0.2, INK, 0.06), (1, INK, 0)), 4, line=1.2),
    ]


def pan_front(half, fill=STEEL):
    panel = f"M{-half} 21 H{half} V27 Q{half} 34 {half - 7} 34 H{7 - half} Q{-half} 34 {-half} 27Z"
    return [path(panel, fill, line=1.8), shine(f"M{3 - half} 22.8 H{half - 3}", 0.9), light_strip(8, 28)]


def gingham():
    """Teal, against which a crust looks its most golden."""
    left = RIM - NARROW
    return [
        [rect(left + 4 + 13 * index, WELL_TOP, 6.5, WELL_HEIGHT, TEAL, line=0, opacity=0.4) for index in range(5)],
        [rect(left, WELL_TOP + 4 + 13 * index, -2 * left, 6.5, TEAL, line=0, opacity=0.4) for index in range(4)],
    ]


def board():
    grain = "M-22 -29 Q-24 -6 -21 20 M-8 -29 Q-6 -10 -9 20 M9 -29 Q7 0 10 20 M23 -29 Q25 -12 22 20"
    return stroke(grain, "#6e3f20", 1, 0.5)


def grate():
    return [
        [stroke(f"M{x} -28.5 V22", colour, width) for colour, width in (("#4a4048", 3.2), ("#d5d9de", 1.6))]
        for x in range(-28, 29, 8)
    ]


def rollers():
    roller = down("#8496a0", "#eef4f5", "#a9b9c0", "#5d6d77")
    return [rect(RIM - NARROW, y, 2 * (NARROW - RIM), 8.6, roller, 2, line=0) for y in range(-28, 22, 10)]


def chilled_floor():
    """The sloping walls of a deep steel pan."""
    return [
        patch("M-48 -27 L-41 -18 V24 H-48Z M48 -27 L41 -18 V24 H48Z", "#5f7f8c", 0.35),
        rect(-41, -18, 82, 42, down("#cfe2e6", "#e9f4f4"), 4, line=0),
        shine("M-22 -13 L-34 14 M-13 -13 L-21 5", 3.5, 0.5),
    ]


def warmer():
    hood = "M-47 -36 H47 Q53 -36 54 -30 V-26 H-54 V-30 Q-53 -36 -47 -36Z"
    return [
        rect(-57, 22, 114, 15.5, INK, 7, line=0, opacity=0.22),
        rect(-52, -30, 104, 56, STEEL, 2),
        rect(-48.5, -28, 97, 52, glow(0, -26, 66, "#ffe9a0", "#f0922e", "#8f3d1c"), line=1.2),
        patch("M-42 0 H42 L48 23 H-48Z", down("#c98a52", "#f0cf9c")),
        [ellipse(x, -26, 9, 3.6, "#fffbe0", line=1, stroke="#f7b032") for x in (-28, 0, 28)],
        path(hood, soft(RED), line=1.8),
        shine("M-48 -32.8 H-20 M-15 -32.8 H-11", 1.5, 0.55),
    ]


def stand():
    return [
        shadow(0, 28, 26, 5),
        path("M-17 16 H17 Q22 20 22 28 Q22 31 18 31 H-18 Q-22 31 -22 28 Q-22 20 -17 16Z", soft(TEAL), line=1.6),
        ellipse(0, 12.4, 26.4, 9, "#c5d6da", line=1.6),
        ellipse(0, 10.6, 26.4, 9, WHITE, line=1.2),
        ellipse(0, 10.8, 19, 5.8, "#e4eef0", line=0),
    ]


def badge():
    """The stage writes the price to the right of the coin."""
    arrow = [
        stroke("M5.2 2.2 A5.6 5.6 0 1 1 2.6 -5", WHITE, 2.6),
        path("M1 -0.8 L7 -2 L5 -8Z", WHITE, line=0.8, stroke=WHITE),
    ]
    return [
        rect(-26, -10, 52, 25, INK, 12.5, line=0, opacity=0.3),
        rect(-26, -13, 52, 25, down("#7fdc52", "#35a53a"), 12.5),
        shine("M-17 -10 H15", 1.5, 0.45),
        group(arrow, x=-15),
        circle(1.6, 0, 6.8, soft(GOLD), line=1.4),
        group(patch(star(0, 0, 4.2), "#d98c12"), x=1.6),
    ]


def selector(icon, chosen):
    """A key on the rail that runs to the bread basket. The chosen one glows."""
    face = down("#fff3b8", GOLD) if chosen else down("#aebfc6", "#7f949e")
    return [
        rect(-26, -22, 52, 52, "#10222a", 11, line=0, opacity=0.35),
        rect(-25, -24, 50, 51, "#d98c12" if chosen else "#566972", 10),
        rect(-25, -27, 50, 49, face, 10, line=1.8),
        shine("M-21 -15 Q-21 -23 -13 -23.4 H-4", 1.8),
        shadow(0, 7, 19, 3.5),
        group(icon, y=-6),
        rect(-11, 12.5, 22, 6.5, "#2c2a30", 3.25, line=0),
        rect(-9.4, 14, 18.8, 3.5, down("#c8ff9e", "#5fdc3c") if chosen else "#5b5a63", 1.75, line=0),
    ]


def draw_holders():
    pans = (
        ("basket", NARROW, CREAM, gingham()),
        ("board", NARROW, down("#96592e", "#b87a44"), board()),
        ("grill", NARROW, glow(0, 4, 46, "#ffd95e", "#ff8f2e", "#d8451f"), grate()),
        ("rollers", NARROW, "#3a3138", rollers()),
        ("chiller", WIDE, down("#8fabb5", "#b5ccd2"), chilled_floor()),
    )
    for name, half, floor, lining in pans:
        reach = int(half + 2.5)
        save(f"dispensers/{name}", (-reach, -36, reach, 39), pan(half, floor, lining))
    save("dispensers/narrowFront", (-39, 19, 39, 36), pan_front(NARROW))
    save("dispensers/wideFront", (-54, 19, 54, 36), pan_front(WIDE))
    save("dispensers/warmer", (-58, -38, 58, 39), warmer())
    save("dispensers/warmerFront", (-56, 19, 56, 36), pan_front(54, soft(RED)))
    save("dispensers/stand", (-28, 0, 28, 34), stand())
    save("dispensers/standFront", (-20, 21, 20, 31), light_strip(5, 26))


def draw():
    draw_holders()
    save("dispensers/light", (-4, -4, 4, 4), light("#74ee4c"))
    save("dispensers/lightLow", (-4, -4, 4, 4), light("#ffa726"))
    save("dispensers/badge", (-28, -15, 28, 16), badge())
    bun = group(group(bun_bottom(2.4), y=5), group(bun_top(2.4), y=1), y=1, scale=0.62)
    roll = group(roll_far(), roll_near(), scale=0.56, rotate=-14)
    for name, icon in (("bun", bun), ("roll", roll)):
        for state, chosen in (("Off", False), ("On", True)):
            save(f"dispensers/{name}Key{state}", (-27, -29, 27, 31), selector(icon, chosen))
    save("dispensers/rail", (-52, -17, 52, 17), rect(-50, -15, 100, 30, STEEL, line=1.8))
