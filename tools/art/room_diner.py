"""The dining room behind the customers. Its outlines are pale, so that people and orders stand out from it."""

from kit import (CHROME, CREAM, GOLD, INK, WHITE, circle, darker, down, glow, group, lighter, path, polygon, rect, save,
                 shine, sparkle)
from room_parts import leaf

EDGE = {"line": 1.5, "stroke": "#b07f5e"}
CORAL = "#f0897a"
MINT = "#8fd3c1"
WINDOWS = (86, 329, 574)
WINDOW_HALF, WINDOW_TOP, SILL = 72, 52, 158
DOOR = 742


def cloud(x, y, scale):
    outline = "M-22 6 a7 7 0 0 1 3 -13 a11 11 0 0 1 20 -5 a9 9 0 0 1 14 5 a7 7 0 0 1 5 13Z"
    return group(path(outline, WHITE, line=0, opacity=0.92), x=x, y=y, scale=scale)


def house(x, width, top, colour, gabled):
    trim = darker(colour, 0.13)
    shapes = [rect(x, top, width, 160 - top, colour, line=0), rect(x + width - 4, top, 4, 60, trim, line=0)]
    if gabled:
        roof = [(x - 3, top + 1), (x + width / 2, top - 14), (x + width + 3, top + 1)]
        shapes.append(path(polygon(roof), "#e9a394", line=0))
    else:
        shapes.append(rect(x - 2, top - 3, width + 4, 5, lighter(colour, 0.55), 1.5, line=0))
    for left in range(x + 6, x + width - 10, 12):
        shapes += [rect(left, y, 7, 9, "#f2fbff", 2, line=0) for y in range(top + 7, 124, 14)]
    shapes.append(rect(x + 5, 137, width - 13, 12, "#c6e6ee", line=0))
    for index, left in enumerate(range(x + 3, x + width - 9, 6)):
        shapes.append(path(f"M{left} 133 h6 v5 a3 3 0 0 1 -6 0Z", WHITE if index % 2 else CORAL, line=0))
    return shapes


def tree(x, y):
    return [
        rect(x - 2, y, 4, 152 - y, "#c39b78", line=0),
        [circle(x + dx, y + dy, radius, "#8fcf8c", line=0) for dx, dy, radius in ((-9, 2, 9), (9, 2, 9), (0, -7, 12))],
        [circle(x + dx, y + dy, radius, "#b0e09c", line=0) for dx, dy, radius in ((-3, -10, 7), (-11, 0, 5))],
    ]


def car(x):
    return group(
        path("M-22 0 v-6 q1 -4 9 -5 q4 -8 12 -8 h5 q7 0 11 8 q8 1 8 7 v4Z", "#f39a8f", line=0),
        path("M-9 -11 q3 -6 9 -6 v6Z M2 -11 v-6 q6 0 9 6Z", "#f2fbff", line=0),
        [[circle(dx, 0, 4.5, "#8d9aa5", line=0), circle(dx, 0, 2, WHITE, line=0)] for dx in (-12, 13)],
        x=x,
        y=145,
    )


def street():
    towers = ((20, 88), (62, 78), (118, 92), (268, 84), (318, 74), (366, 90), (512, 80), (560, 90), (612, 76))
    houses = (
        (8, 46, 104, "#fbd9a8", True), (56, 52, 98, "#f7c3bb", False), (110, 40, 112, "#cfe6c4", True),
        (252, 40, 110, "#d9cdee", False), (294, 52, 102, "#fde6a6", True), (348, 46, 108, "#f7c3bb", False),
        (516, 46, 100, "#c4e6dc", False), (564, 40, 112, "#fbd9a8", True), (606, 46, 104, "#d9cdee", False),
    )
    return [
        rect(0, 44, 800, 120, down("#8ed6f5", "#c9eefa", "#f2fbf3"), line=0),
        circle(36, 72, 46, glow(36, 72, 46, (0.2, "#fff8c9", 0.95), (1, "#fff8c9", 0)), line=0),
        circle(36, 72, 11, "#fff3a8", line=0),
        [rect(x, top, 28, 70, "#b4dff0", 2, line=0) for x, top in towers],
        [cloud(*place) for place in ((122, 72, 0.9), (286, 70, 0.75), (378, 78, 0.9), (548, 70, 1))],
        [house(*each) for each in houses],
        rect(0, 146, 800, 18, "#e6dccd", line=0),
        [tree(*place) for place in ((150, 126), (266, 130), (396, 124), (508, 128), (642, 132))],
        car(352),
    ]


def pane(x):
    """Drawn anticlockwise, so that it cuts a hole in the wall."""
    left, right = x - WINDOW_HALF, x + WINDOW_HALF
    return (
        f"M{left + 22} {WINDOW_TOP} q-22 0 -22 22 V{SILL} H{right} V{WINDOW_TOP + 22} q0 -22 -22 -22Z"
    )


def wall():
    holes = "".join(pane(x) for x in WINDOWS)
    paper = []
    for x in range(2, 800, 16):
        clear = all(abs(x + 4 - middle) > WINDOW_HALF + 2 for middle in WINDOWS)
        paper.append(rect(x, 0, 8, 160 if clear else WINDOW_TOP - 2, WHITE, line=0, opacity=0.16))
    tiles = [
        rect(column * 8, 153 + row * 8, 8, 8, "#6dbfae", line=0)
        for row in range(2)
        for column in range(row, 100, 2)
    ]
    return [
        path("M-4 -4 H804 V208 H-4Z" + holes, down("#f5c581", "#ffdfa3", "#ffe6b5"), line=0),
        paper,
        rect(-4, 153, 808, 56, down(MINT, darker(MINT, 0.14)), line=0),
        path("".join(f"M{x} 172 V206" for x in range(6, 800, 12)), line=1, stroke="#68ae9f", opacity=0.6),
        rect(-4, 153, 808, 16, CREAM, line=0),
        tiles,
        [rect(-4, y, 808, 3.5, CHROME, line=0.8, stroke="#9db1ba") for y in (150, 168)],
    ]


def window(x):
    glare = [
        path(polygon([(x + at, 53), (x + at + wide, 53), (x + at + wide - 56, 152), (x + at - 56, 152)]),
             WHITE, line=0, opacity=0.16)
        for at, wide in ((8, 22), (36, 7))
    ]
    return [
        glare,
        path(pane(x), line=9, stroke=EDGE["stroke"]),
        path(pane(x), line=6, stroke=CREAM),
        rect(x - WINDOW_HALF - 8, SILL - 4, 2 * WINDOW_HALF + 16, 8, down(WHITE, "#f1dcbb"), 3, **EDGE),
    ]


def booth(x):
    """The back of a tuck-and-roll bench."""
    rolls = [
        [
            rect(x + left, 172, 18, 44, down(CREAM, "#ecd2b2") if abs(left + 9) < 10 else down(CORAL, "#d4655c"), 8,
                 line=1.2, stroke="#b86558"),
            shine(f"M{x + left + 5} 184 v-3 q0 -4 4 -4", 2, 0.45),
        ]
        for left in range(-72, 72, 18)
    ]
    return [rect(x - 76, 178, 152, 40, CHROME, 8, **EDGE), rolls]


def lamp(x):
    return [
        circle(x, 64, 44, glow(x, 64, 44, (0, "#fffbe0", 0.9), (1, "#fffbe0", 0)), line=0),
        path(f"M{x} 0 V48", **EDGE),
        circle(x, 62, 5.5, "#fffdf0", line=1, stroke="#f0c56a"),
        path(f"M{x - 17} 62 q1 -12 13 -14 v-4 h8 v4 q12 2 13 14Z", down("#7fd0bf", "#4fae9e"),
             line=1.5, stroke="#4d8f84"),
        shine(f"M{x - 11} 58 q2 -5 7 -6", 2),
    ]


def menu_board(x):
    dishes = (
        path("M-6 0 q0 -6 6 -6 t6 6Z M-6 2.5 h12 M-5 5 h10", line=1.4, stroke="#ffd98a"),
        path("M-5 -1 h10 l-1.5 7 h-7Z M-3 -1 v-4 M0 -1 v-5 M3 -1 v-4", line=1.4, stroke="#ffb0a3"),
        path("M-4 -3 h8 l-1 9 h-6Z M0 -3 l1 -4 h3", line=1.4, stroke="#b5ecf5"),
    )
    rows = [
        group(dish, shine(f"M12 -2 h{length} M12 3 h{length - 8}", 1.6, 0.6), circle(44, 0, 2.5, GOLD, line=0),
              x=x - 22, y=92 + index * 17)
        for index, (dish, length) in enumerate(zip(dishes, (24, 18, 22)))
    ]
    return [
        rect(x - 35, 79, 72, 66, INK, 6, line=0, opacity=0.1),
        rect(x - 36, 76, 72, 66, down("#e8b780", "#d39d64"), 6, **EDGE),
        rect(x - 31.5, 80.5, 63, 57, down("#6b968f", "#5a8480"), 3, line=0),
        rows,
    ]


def neon(outline, colour):
    return [
        path(outline, line=8, stroke=colour, opacity=0.22),
        path(outline, line=3.6, stroke=colour),
        path(outline, line=1.2, stroke=WHITE, opacity=0.9),
    ]


def neon_burger(x):
    return group(
        circle(1, 3, 34, INK, line=0, opacity=0.1),
        circle(0, 0, 34, CHROME, **EDGE),
        circle(0, 0, 30, down("#7d7fae", "#68709c"), line=0),
        neon("M-18 -5 q1 -14 18 -14 t18 14Z M-17 13 h34 q-1 6 -7 6 h-20 q-6 0 -7 -6", "#ffc95e"),
        neon("M-20 1 q3.3 -3 6.7 0 t6.7 0 t6.7 0 t6.7 0 t6.7 0 t6.7 0", "#8fee9a"),
        neon("M-18 7 h36", "#ff8fa8"),
        x=x,
        y=109,
    )


def jukebox(x):
    arch = "M{0} 208 V180 a{1} {1} 0 0 1 {2} 0 V208"
    return [
        path(arch.format(x - 30, 30, 60), "#d59a68", **EDGE),
        path(arch.format(x - 24, 24, 48), "#fff0cf", line=6, stroke="#ffd66e"),
        path(arch.format(x - 18.5, 18.5, 37), line=3.5, stroke=CORAL),
        circle(x, 180, 11, "#8b7c80", line=0),
        circle(x, 180, 4, CORAL, line=0),
        rect(x - 17, 182, 34, 7, CHROME, 2, **EDGE),
        path("".join(f"M{x + dx} 192 v12" for dx in range(-12, 13, 6)), **EDGE),
        rect(x - 5, 147, 10, 12, CHROME, 3, **EDGE),
    ]


def plant(x, height):
    fronds = ((-62, 0.6), (60, 0.62), (-38, 0.85), (36, 0.82), (-14, 1), (13, 0.94), (-24, 0.55), (22, 0.55))
    return [
        [leaf(x, 188, height * share, angle, ("#7cc47f", "#9ad58c")[index // 2 % 2], stroke="#5a9c66", line=1.2)
         for index, (angle, share) in enumerate(fronds)],
        path(f"M{x - 13} 188 l3 20 h20 l3 -20Z", down("#eaa57c", "#cf845e"), **EDGE),
        rect(x - 15, 183, 30, 7, "#f3b78f", 2.5, **EDGE),
    ]


def door(x):
    view = glow(x, 84, 50, "#a3def6", "#e6f8fb")
    return [
        rect(x - 46, 52, 92, 160, CREAM, 12, **EDGE),
        rect(x - 39, 59, 78, 150, down(CORAL, "#dd7367"), 7, **EDGE),
        circle(x, 100, 28, CHROME, **EDGE),
        circle(x, 100, 22.5, view, **EDGE),
        cloud(x + 2, 97, 0.6),
        path(f"M{x - 18} 112 q8 -10 17 -2 q9 -7 18 3 a22 22 0 0 1 -35 -1Z", "#9ad58c", line=0),
        rect(x - 33, 142, 66, 6, CHROME, 3, **EDGE),
        [rect(x - 38, y, 76, 2.5, CREAM, line=0, opacity=0.8) for y in (162, 168, 174)],
        rect(x - 33, 184, 66, 24, CHROME, 2, **EDGE),
    ]


def draw():
    save(
        "room/diner",
        (0, 0, 800, 204),
        rect(-4, -4, 808, 212, CREAM, line=0),
        street(),
        wall(),
        [[window(x), booth(x)] for x in WINDOWS],
        lamp(207),
        lamp(451),
        menu_board(207),
        neon_burger(451),
        jukebox(451),
        plant(207, 40),
        door(DOOR),
        [sparkle(x, y, size, "#f0a070", opacity=0.7) for x, y, size in ((670, 74, 10), (680, 92, 6), (665, 102, 4.5))],
        plant(673, 62),
        rect(-4, 22, 808, 32, down((0, INK, 0.25), (1, INK, 0)), line=0),
        rect(-4, 184, 808, 24, down((0, INK, 0), (1, INK, 0.22)), line=0),
    )
