"""What tells the player how the day stands: the awning's plaques, speech bubbles, patience bars and coins."""

from kit import (CHROME, CREAM, GOLD, INK, RED, WHITE, circle, darker, down, ellipse, group, lighter, path, polar, rect,
                 save, shine, soft, sparkle, star)
from room_parts import BRASS, tube

PINK = "#ffa3b5"
COIN_SHADE = "#d98a12"


def awning():
    stripes = []
    for index, x in enumerate(range(0, 800, 32)):
        colour = CREAM if index % 2 else RED
        flap = f"M{x} 22 h32 v4 a16 13 0 0 1 -32 0Z"
        slope = f"M{x + (400 - x) / 50} -3 H{x + 32 + (368 - x) / 50} L{x + 32} 22 H{x}Z"
        stripes += [
            group(path(flap, INK, line=0, opacity=0.16), y=3),
            path(slope, down(darker(colour, 0.22), lighter(colour, 0.12)), line=0),
            path(flap, down(colour, darker(colour, 0.12)), line=0),
            path(f"M{x} 26 a16 13 0 0 0 32 0"),
        ]
    return [rect(0, 0, 800, 22, RED, line=0), stripes, shine("M0 21.5 H800", 1.5, 0.35)]


def coin_face(radius):
    return group(
        circle(0, 0, 15, BRASS),
        circle(0, 0, 10.8, down("#f5ad1b", "#ffdb57"), line=1.3, stroke=COIN_SHADE),
        path(star(0, 0.5, 7.5, 3.6), "#fff6c4", line=1.1, stroke=COIN_SHADE),
        shine("M-11.5 -5 q2 -5 7 -7", 1.8, 0.9),
        scale=radius / 15,
    )


def calendar():
    return group(
        rect(-13, -12, 26, 26, down(WHITE, "#f3e2c3"), 5),
        path("M-13 -3 v-4 q0 -5 5 -5 h16 q5 0 5 5 v4Z", soft(RED)),
        [rect(x, -16, 4, 8, CHROME, 2, line=1.3) for x in (-8, 4)],
        path(star(0, 5.5, 7, 4.4, tips=8), GOLD, line=1, stroke=COIN_SHADE),
        rotate=-6,
    )


def guest():
    return [
        path("M-13 15 q0 -11 13 -11 t13 11Z", soft("#58a6ee")),
        circle(0, -4, 11, soft("#ffd0a3")),
        path("M-11 -4 a11 11.5 0 0 1 22 0 q-4 -1 -7 -6 q-6 5 -15 6Z", "#8a4b26", line=1.5),
        [circle(x, -2, 1.4, INK, line=0) for x in (-4, 4)],
        path("M-3 2 q3 3 6 0", line=1.3),
    ]


def piggy_bank():
    return [
        circle(1, -11, 5, BRASS, line=1.4),
        [rect(x, 8, 6, 7.5, darker(PINK, 0.1), 2, line=1.6) for x in (-8, 5)],
        ellipse(1, 2, 14.5, 11.5, soft(PINK)),
        path("M-9 -6 l-1 -7 l8 4", PINK, line=1.6),
        rect(-17.5, -1, 7, 8, darker(PINK, 0.08), 3, line=1.6),
        circle(-6.5, -0.5, 1.5, INK, line=0),
        path("M0 -5.5 h6", line=1.6),
        shine("M9 -3 q3 2 3 6", 2),
    ]


def clock():
    return [
        circle(0, 0, 15, soft(RED)),
        circle(0, 0, 11, WHITE, line=1.2),
        [circle(*polar(8.5, angle), 0.9, INK, line=0) for angle in range(0, 360, 90)],
        path("M0 -6 V0 L4.5 3", line=1.8),
    ]


def plaque(left, right, icon):
    width = right - left
    return [
        rect(left, 10, width, 30, INK, 15, line=0, opacity=0.3),
        rect(left, 7, width, 30, down(WHITE, "#e9c98f"), 15),
        rect(left + 3.5, 10.5, width - 7, 23, down("#14595a", "#238a82"), 11.5, line=1, stroke="#11484a"),
        group(icon, x=left + 9, y=22),
    ]


def draw_awning():
    save("room/awning", (0, 0, 800, 43), awning())
    save(
        "room/plaques",
        (96, 3, 794, 42),
        plaque(106, 210, coin_face(17)),
        plaque(240, 346, calendar()),
        plaque(376, 482, guest()),
        plaque(512, 624, piggy_bank()),
        plaque(654, 792, clock()),
    )


def draw_bubble():
    tail = "Q-3 33 -14 27 Q4 21 10 4"
    outline = f"M24 -80 H130 q14 0 14 14 V30 q0 14 -14 14 H24 q-14 0 -14 -14 {tail} V-66 q0 -14 14 -14Z"
    save(
        "room/bubble",
        (-17, -83, 148, 50),
        group(path(outline, INK, line=0, opacity=0.2), x=2, y=4),
        path(outline, down((0, WHITE), (0.8, WHITE), (1, "#f9efdf"))),
    )


def draw_patience():
    """The column rises 96 px from the origin, and a face that shows the mood rides on it."""
    save("room/patienceTrack", (-7, -103, 7, 7), rect(-5.5, -101.5, 11, 107, tube("#e6dacb"), 5.5, line=1.5))
    save("room/patienceAlarm", (-10, -106, 10, 10), rect(-6.5, -102.5, 13, 109, "#ffb3a8", 6.5, line=4, stroke=RED))
    for name, colour, mouth in (("Green", "#56c440", 2.6), ("Amber", "#ffab1a", 0), ("Red", "#f03a2e", -2.4)):
        save(f"room/patience{name}", (-6, -96, 6, 0), rect(-4.7, -98, 9.4, 100, tube(colour), line=0))
        save(f"room/patience{name}Foot", (-6, -2, 6, 6),
             path("M-4.7 -1 V0 a4.7 4.7 0 0 0 9.4 0 V-1Z", tube(colour), line=0))
        save(
            f"room/patience{name}Face",
            (-8, -8, 8, 8),
            circle(0, 0, 6.2, lighter(colour, 0.3), line=1.4),
            [circle(x, -1.4, 0.95, INK, line=0) for x in (-2.2, 2.2)],
            path(f"M-2.6 {2.3 - mouth / 4} q2.6 {mouth} 5.2 0", line=1.1),
        )


def draw_coins():
    milling = "".join(f"M{x} {-2.2 + 6.8 * (1 - (x / 16) ** 2) ** 0.5} v3.6" for x in range(-12, 13, 4))
    save(
        "coins/lying",
        (-18, -12, 18, 12),
        path("M-16 -3 v6 a16 7 0 0 0 32 0 v-6Z", tube("#f2a81c"), line=1.7),
        path(milling, line=1, stroke="#b56d0c"),
        ellipse(0, -3, 16, 7, down("#fff0a6", GOLD), line=1.5),
        ellipse(0, -3, 11.3, 4.5, down("#f5ad1b", "#ffdb57"), line=1, stroke=COIN_SHADE),
        group(path(star(0, 0, 7.5, 3.6), "#fff6c4", line=0), y=-2.8, scale=(1, 0.48)),
    )
    save("coins/face", (-12, -12, 12, 12), coin_face(10))
    save("coins/bill", (-31, -17, 35, 20), rect(-29, -12, 62, 30, INK, 15, line=0, opacity=0.3),
         rect(-29, -15, 62, 30, down(WHITE, CREAM), 15))
    save("coins/glint", (-9, -9, 9, 9), circle(0, 0, 4.5, "#fff3a8", line=0, opacity=0.5), sparkle(0, 0, 8))


def draw():
    draw_awning()
    draw_bubble()
    draw_patience()
    draw_coins()
