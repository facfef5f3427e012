"""All that is served besides burgers: drinks, fries, donuts and the hot dog. Each is centred on its origin."""

from food_shapes import (CRUMB, CRUST, CRUST_DARK, CRUST_LIGHT, KETCHUP, MUSTARD, SAUSAGE, curve, patch, ring, slalom,
                         spot, squirt, stroke, wave)
from kit import (CREAM, GOLD, INK, RED, TEAL, WHITE, across, circle, darker, down, ellipse, group, lighter, path, rect,
                 save, shadow, shine, star)


def rounded(colour):
    """The fill of an upright cup, lit from the left."""
    return across((0, colour), (0.25, lighter(colour, 0.25)), (0.6, colour), (1, darker(colour, 0.22)))


def juice():
    straw = "M1 -13 L3.5 -23 L11.5 -25.4"
    cup = "M-13.5 -11 L-9.8 24 Q0 29.6 9.8 24 L13.5 -11Z"
    segments = " ".join(f"M0 0 L{x} {y}" for x, y in ring(6, 6, 8, turn=0.5))
    return [
        patch(cup, rounded("#ff9416")),
        patch("M-13.5 -11 H13.5 L12.7 -4.5 Q0 -0.5 -12.7 -4.5Z", "#c9560a", 0.4),
        patch("M-10.3 19.4 Q0 24.4 10.3 19.4 L9.8 24 Q0 29.6 -9.8 24Z", rounded(CREAM)),
        path(cup, line=1.8),
        group(
            circle(0, 0, 7.6, CREAM, line=1, stroke="#d9650b"),
            circle(0, 0, 5.8, "#ffab1f", line=0),
            stroke(segments, CREAM, 0.9),
            path("M3 -7 Q4 -11 9 -10 Q8 -5.6 3 -7Z", "#5dbb3a", line=0.8),
            x=0.6,
            y=9,
        ),
        shine("M-10 -2 L-8.9 9", 1.7),
        path("M-15 -13 V-10 C-12 -5 12 -5 15 -10 V-13Z", rounded("#eef3f2"), line=1.7),
        ellipse(0, -13, 15, 3.8, WHITE, line=1.5),
        ellipse(0, -13.2, 9.5, 1.9, "#d9e6e6", line=0),
        stroke(straw, INK, 5.2),
        stroke(straw, lighter(TEAL, 0.15), 2.8),
        shine("M0.8 -14 L3 -23.2 L10 -25.5", 0.8),
    ]


def coffee():
    cup = "M-12.8 -11 L-9.6 17.4 Q0 22.6 9.6 17.4 L12.8 -11Z"
    brim = "M-14.4 -13 V-10.4 C-11 -5.6 11 -5.6 14.4 -10.4 V-13 C11 -16.6 -11 -16.6 -14.4 -13Z"
    lid = "#54332a"
    return [
        path(cup, rounded("#f3dfc0"), line=1.8),
        patch("M-12 -10 H12 L11.4 -6 Q0 -2.6 -11.4 -6Z", INK, 0.2),
        path("M-12.6 -3.6 Q0 1 12.6 -3.6 L10.9 11.6 Q0 16.4 -10.9 11.6Z", rounded("#9a5a2e"), line=1.4),
        spot(0, 6.4, 5.4, 5.4, CREAM),
        group(ellipse(0, 0, 2.8, 4, lid, line=0), stroke("M0 -3.6 Q-1.4 -1 0 0 T0 3.6", CREAM, 0.8), y=6.4, rotate=30),
        shine("M-9.4 0.4 L-8.5 9", 1.4, 0.4),
        path(brim, rounded(lid), line=1.7),
        path("M-11 -17.4 L-11.8 -13 C-8 -9.8 8 -9.8 11.8 -13 L11 -17.4Z", rounded(lid), line=1.2),
        ellipse(0, -17.4, 11, 2.8, lighter(lid, 0.22), line=1.3),
        spot(4, -16.8, 2.8, 0.9, "#2a140c"),
        shine("M-12 -10.6 Q-9 -8.9 -5 -8.6", 1, 0.45),
    ]


def fry(x, top, tilt):
    return group(
        rect(-2.6, top, 5.2, -top, down("#ffe680", "#ffcf3f", "#eb9d1c"), 1.2, line=1.2, stroke="#8a4a14"),
        stroke(f"M1.3 {top + 1.6} V-2", "#e89a1c", 1.2, 0.6),
        shine(f"M-1 {top + 2} v6", 0.9, 0.7),
        x=x,
        y=8,
        rotate=tilt,
    )


def fries():
    sticks = [(-9, -26, -15), (9, -27, 14), (-4.5, -31, -8), (5, -30, 7), (0, -33, -1), (-11, -19, -15), (11, -20, 16),
              (-6, -22, -6), (7, -21, 7), (2, -25, 3), (-2, -17, -5)]
    carton = "M-18 -4 Q-12 -3.4 -9 0.6 Q0 7.6 9 0.6 Q12 -3.4 18 -4 L13.6 22.6 Q13.3 24.3 11 24.6 Q0 26 -11 24.6"
    carton += " Q-13.3 24.3 -13.6 22.6Z"
    return [
        path("M-18 -4 Q0 -13 18 -4 L13 12 H-13Z", darker(RED, 0.4), line=1.6),
        [fry(*stick) for stick in sticks],
        patch(carton, rounded("#ea3b2f")),
        stroke("M-16.4 -1 Q-13 -0.4 -10.6 2.8 Q0 10.6 10.6 2.8 Q13 -0.4 16.4 -1", CREAM, 1.4, 0.9),
        path(carton, line=1.8),
        group(path(star(0, 0, 5.8), GOLD, line=1.2, stroke="#fff0b8"), y=16.2),
        shine("M-13.4 5.4 L-11.4 18", 1.7, 0.45),
    ]


def donut(icing, topping):
    body = "M-20.4 0 C-20.4 -9 -11 -14 0 -14 C11 -14 20.4 -9 20.4 0 C20.4 10 11 14.2 0 14.2 C-11 14.2 -20.4 10 -20.4 0Z"
    glaze = [(-19.4, -2), (-16.5, -8.6), (-9, -12.5), (0, -13.5), (9, -12.5), (16.5, -8.6), (19.4, -2), (18, 3.6),
             (14.6, 4.6), (11.6, 8.6), (7, 7.4), (2.6, 8), (-1.4, 10.4), (-5.6, 7.8), (-10, 7), (-14, 7.4), (-16.6, 3)]
    return [
        patch(body, down((0.4, CRUST_LIGHT), (0.78, CRUST), (1, CRUST_DARK))),
        group(patch(curve(glaze), CRUST_DARK, 0.55), y=1.3),
        path(curve(glaze), down(lighter(icing, 0.22), icing, darker(icing, 0.06)), line=0.8, stroke=darker(icing, 0.4)),
        path(body, line=1.8),
        ellipse(0, -4, 8.2, 4.6, darker(icing, 0.2), line=0, opacity=0.55),
        topping,
        ellipse(0, -3.6, 5.6, 2.9, down(CRUST, "#6b3516"), line=1.3),
        shine("M-16 -4.6 Q-14 -9.4 -7.6 -11", 1.8, 0.7),
    ]


def sprinkles():
    colours = (WHITE, "#ffe14d", "#3cc8e8", WHITE, "#7be05a")
    places = ring(13.4, 7.4, 14, (1.12, 0.86), -3, 0.2)
    return [
        group(stroke("M-1.3 0 H1.3", colours[index % 5], 1.6), x=x, y=y, rotate=index * 67 + 25)
        for index, (x, y) in enumerate(places)
    ]


def drizzle():
    lines = "M-15 2 Q-15 -5 -9.6 -10 M-9.4 5 Q-10 -5 -3 -11.8 M-3 6.6 Q-3 -4 3.6 -11.8 M3.6 5.6 Q4 -4 9.6 -10.2"
    return stroke(lines + " M10 5 Q11 -2 14.6 -7", "#ffe9c4", 1.4)


def sugar_stars():
    places = ring(13, 7.2, 7, y=-3, turn=-0.25)
    return [
        group(path(star(0, 0, 2.7), WHITE, line=0.5, stroke=WHITE), x=x, y=y, rotate=index * 57)
        for index, (x, y) in enumerate(places)
    ]


def donuts():
    return [donut("#ff77ad", sprinkles()), donut("#7a3f1d", drizzle()), donut("#6fcdf2", sugar_stars())]


def roll_far():
    return [
        path("M-35 0 C-38 -11 -31 -16 -20 -16 H20 C31 -16 38 -11 35 0 L30 7 H-30Z", down(CRUST, CRUST_DARK), line=1.8),
        patch("M-33 0 C-35 -8 -29 -12 -20 -12 H20 C29 -12 35 -8 33 0 L29 6 H-29Z", down("#fff5d9", CRUMB, "#d99a4e")),
        shine("M-26 -14 H-10", 1, 0.5),
    ]


def sausage():
    body = "M-34 -11 Q0 -9 34 -11 C42 -12 43 2 35 3.4 Q0 8 -35 3.4 C-43 2 -42 -12 -34 -11Z"
    return [
        path(body, down("#ee8552", SAUSAGE, darker(SAUSAGE, 0.4)), line=1.7),
        stroke(" ".join(f"M{x + 2} -6 l-3 5" for x in range(-24, 25, 12)), darker(SAUSAGE, 0.6), 1.6, 0.7),
        shine("M-37 -6.6 Q-36 -8.8 -32 -8.3 Q-22 -7.2 -14 -7", 1.4, 0.55),
    ]


def roll_near():
    body = "M-30 0.4 Q0 5.6 30 0.4 C40 -1 39 15 24 15.6 Q0 17 -24 15.6 C-39 15 -40 -1 -30 0.4Z"
    return [
        patch(body, down((0, CRUST_LIGHT), (0.5, CRUST), (1, CRUST_DARK))),
        stroke("M-32 2 Q0 7.4 32 2", CRUMB, 2),
        path(body, line=1.8),
        shine("M-31 6.6 Q-24 8.2 -14 8.4 M-9 8.6 H-6", 2, 0.5),
    ]


def roll_ketchup():
    return group(squirt(slalom(wave(-27, 27, 7, 1.9)), KETCHUP, 2.6), y=-9.4)


def roll_mustard():
    return group(squirt(slalom(wave(-27, 27, 11, 1.6)), MUSTARD, 2.1), y=-4.6)


def draw():
    save("food/juice", (-17, -29, 17, 29), juice())
    save("food/coffee", (-16, -22, 16, 22), coffee())
    save("food/fries", (-21, -27, 21, 27), fries())
    for number, flavour in enumerate(donuts(), 1):
        save(f"food/donut{number}", (-22, -16, 22, 16), flavour)
    save("food/hotdog", (-43, -18, 43, 18), roll_far(), sausage(), roll_near(), roll_mustard(), roll_ketchup())
    save("tray/rollFar", (-41, -18, 41, 20), shadow(0, 12, 39, 7), roll_far())
    save("tray/sausage", (-43, -13, 43, 8), sausage())
    save("tray/rollNear", (-39, -3, 39, 18), roll_near())
    save("tray/rollMustard", (-30, -9, 30, 0), roll_mustard())
    save("tray/rollKetchup", (-30, -14, 30, -4), roll_ketchup())
