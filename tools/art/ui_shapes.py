"""Shapes that the cover, the calendar, the boards and the shop share."""

from kit import (CREAM, GOLD, INK, RED, TEAL, WHITE, circle, darker, down, ellipse, group, lighter, mix, path, polar,
                 polygon, rect, shine)

GREEN = "#5cb936"
ORANGE = "#f7921e"
GREY = "#b9aea3"
SAND = "#ecd9b4"


def blob(points):
    """A closed outline that rounds off every corner of `points`."""
    pairs = list(zip(points, points[1:] + points[:1]))
    middles = [f"{(ax + bx) / 2:.2f} {(ay + by) / 2:.2f}" for (ax, ay), (bx, by) in pairs]
    return f"M{middles[-1]}" + "".join(f" Q{x:.2f} {y:.2f} {to}" for (x, y), to in zip(points, middles)) + "Z"


def disc(x, y, radius):
    """A circle as an outline, for shapes that are merged with others."""
    return f"M{x - radius} {y} a{radius} {radius} 0 1 1 {2 * radius} 0 a{radius} {radius} 0 1 1 {-2 * radius} 0Z"


def star_outline(radius):
    """A plump five-pointed star with blunt tips."""
    corners = [polar(radius * (0.6 if index % 2 else 1.1), index * 36) for index in range(10)]
    points = []
    for index, (x, y) in enumerate(corners):
        share = 0.12 if index % 2 else 0.62
        (ax, ay), (bx, by) = corners[index - 1], corners[(index + 1) % 10]
        points += [(x + (ax - x) * share, y + (ay - y) * share), (x, y), (x + (bx - x) * share, y + (by - y) * share)]
    return blob(points)


def gold_star(radius, line=2):
    facets = [polygon([(0, 0), polar(radius * 0.96, turn), polar(radius * 0.6, turn + 36)])
              for turn in range(0, 360, 72)]
    return [
        path(star_outline(radius), down("#ffe96b", GOLD, "#ffa41f"), line=0),
        path(" ".join(facets), "#f07f12", line=0, opacity=0.3),
        path(star_outline(radius), line=line),
        group(ellipse(0, 0, radius * 0.17, radius * 0.09, WHITE, line=0, opacity=0.9),
              x=-radius * 0.27, y=-radius * 0.24, rotate=-35),
    ]


def rays(x, y, radius, count, fill, opacity=1):
    step = 360 / count
    wedges = (polygon([(x, y), polar(radius, index * step, x, y), polar(radius, (index + 0.5) * step, x, y)])
              for index in range(count))
    return path(" ".join(wedges), fill, line=0, opacity=opacity)


def slab(width, height, fill, radius, y=0, **paint):
    """A rounded rectangle centred on (0, y)."""
    return rect(-width / 2, y - height / 2, width, height, fill, radius, **paint)


def candy(width, height, colour, radius=None):
    """The body of every button: a glossy face on a thick lip, centred on the origin."""
    radius = radius or min(width, height) / 2
    lip = min(6, height * 0.09)
    face = height - lip
    left, top = -width / 2, -height / 2
    gloss = min(radius, face / 2)
    return [
        slab(width, height, INK, radius, y=3, line=0, opacity=0.22),
        slab(width, height, darker(colour, 0.38), radius, line=0),
        slab(width, face, down(lighter(colour, 0.38), (0.5, colour), darker(colour, 0.06)), radius, y=-lip / 2, line=0),
        slab(width, height, "none", radius, line=2.2),
        shine(f"M{left + 5} {top + gloss * 0.82} Q{left + gloss * 0.36} {top + gloss * 0.3} {left + gloss * 0.9}"
              f" {top + 4.5} h{max(0, width - 2 * gloss) * 0.55}", opacity=0.7),
    ]


def panel(width, top, bottom):
    """A cream board in a teal enamel frame."""
    height, middle = bottom - top, (top + bottom) / 2
    return [
        slab(width + 6, height + 4, INK, 33, y=middle + 5, line=0, opacity=0.3),
        slab(width, height, darker(TEAL, 0.35), 30, y=middle, line=0),
        slab(width, height - 5, down(lighter(TEAL, 0.3), TEAL), 30, y=middle - 2.5, line=0),
        slab(width, height, "none", 30, y=middle, line=3),
        shine(f"M{-width / 2 + 6} {top + 70} V{top + 30} q1 -23 24 -24 h30", opacity=0.55),
        slab(width - 24, height - 27, SAND, 20, y=middle - 1.5, line=0),
        slab(width - 24, height - 32, down("#fffbf0", CREAM, "#ffeccb"), 20, y=middle + 1, line=0),
        slab(width - 24, height - 27, "none", 20, y=middle - 1.5),
    ]


def ribbon(width, height, colour=RED):
    """A banner with folded swallowtails, centred on the origin."""
    w, h = width / 2, height / 2
    tail = [
        path(f"M{w - h} {-h * 0.45} H{w + h * 1.5} l{-h * 0.6} {h * 0.95} l{h * 0.6} {h * 0.95} H{w - h}Z",
             darker(colour, 0.2), line=2.4),
        path(f"M{w - h} {h * 1.45} V{h - 2} H{w}Z", darker(colour, 0.6)),
    ]
    return [
        tail, group(tail, scale=(-1, 1)),
        slab(width, height, down(lighter(colour, 0.22), colour, darker(colour, 0.1)), 5, line=2.4),
        shine(f"M{-w + 7} {-h + 4.5} H{w - 7} M{-w + 7} {h - 4.5} H{w - 7}", line=1.4, opacity=0.4),
    ]


def checks(left, top, columns, rows, size, colour, opacity=1):
    """The coloured half of a chequerboard."""
    squares = (f"M{left + column * size} {top + row * size}h{size}v{size}h{-size}Z"
               for row in range(rows) for column in range(columns) if (row + column) % 2 == 0)
    return path("".join(squares), colour, line=0, opacity=opacity)


def awning(width, height, stripes, flare=0):
    """A striped canopy hanging from (0, 0); its top is narrower by `flare` on each side."""
    step, top_step = width / stripes, (width - 2 * flare) / stripes
    shade, cloth = [], []
    for index in range(stripes):
        x, top_x = index * step - width / 2, index * top_step - width / 2 + flare
        colour = CREAM if index % 2 else RED
        scallop = f"M{x} {height} v4 c0 {step * 0.45} {step} {step * 0.45} {step} 0 v-4Z"
        shade.append(path(scallop, INK, line=0, opacity=0.18))
        cloth += [
            path(f"M{top_x} 0 h{top_step} L{x + step} {height} H{x}Z",
                 down(darker(colour, 0.14), lighter(colour, 0.14))),
            path(scallop, darker(colour, 0.06)),
        ]
    return [group(shade, y=6), cloth]


def coin(radius):
    return [
        circle(0, 0, radius, down("#ffe66e", "#f5a31a")),
        circle(0, 0, radius * 0.68, down("#f7ae1e", "#ffd84d"), line=1, stroke="#c97b12"),
        path(star_outline(radius * 0.45), "#fff4b8", line=0),
    ]


def piggy():
    """The piggy bank that stands for the lifetime total, about 100 x 90."""
    pink = "#ff9fb0"
    skin, dark = down(lighter(pink, 0.35), pink, mix(pink, RED, 0.25)), mix(pink, RED, 0.4)
    return [
        path("M-40 0 q-12 2 -10 -7 q3 -6 5 0 q0 6 -8 9", line=3),
        [rect(x, 20, 15, 22, dark, 5, line=3) for x in (-28, 10)],
        group(coin(14), x=-7, y=-32),
        ellipse(0, 5, 42, 32, skin, line=3),
        path("M-20 -20 q12 -5 25 -2", line=4),
        path("M12 -19 q0 -17 14 -17 q7 8 5 21", dark, line=3),
        rect(34, -4, 17, 22, dark, 8, line=3),
        path("M41 4 v5 M46 4 v5", line=2.2),
        circle(23, -2, 3.8, INK, line=0), circle(24, -3.4, 1.3, WHITE, line=0),
        ellipse(13, 11, 7, 5, RED, line=0, opacity=0.3),
        path("M21 19 q5 5 11 3", line=2.2),
        shine("M-33 2 q2 -10 10 -15", line=4),
    ]


def padlock(colour=GOLD, edge=INK):
    """About 22 x 28."""
    shackle = "M-6 -2 v-4 a6 6.5 0 0 1 12 0 v4"
    return [
        path(shackle, line=6, stroke=edge), path(shackle, line=2.6, stroke="#eef1f2"),
        rect(-10, -3, 20, 16, down(lighter(colour, 0.3), colour), 4, line=1.8, stroke=edge),
        circle(0, 3.5, 2.3, edge, line=0), path("M0 4 v4.5", stroke=edge),
    ]
