"""The diner's red trays: the one in play and the stack of empty ones."""

from food_shapes import patch, stroke
from kit import CREAM, INK, RED, TEAL, darker, down, ellipse, glow, group, lighter, path, polygon, save, shine, star


def slab(back, front, top, bottom, corner):
    """A rounded oblong in perspective; `back` and `front` are half the lengths of those edges."""
    lean = (front - back) / (bottom - top) * corner
    return (
        f"M{corner - back} {top} H{back - corner} Q{back} {top} {back + lean * 0.7} {top + corner * 0.7}"
        f" L{front - lean} {bottom - corner} Q{front} {bottom} {front - corner} {bottom} H{corner - front}"
        f" Q{-front} {bottom} {lean - front} {bottom - corner} L{-back - lean * 0.7} {top + corner * 0.7}"
        f" Q{-back} {top} {corner - back} {top}Z"
    )


def bare_tray(back, front, depth, rim):
    """Its origin is the middle of its front edge."""
    body = slab(back, front, -depth, -0.5, 9)
    floor = slab(back - rim, front - rim - 2, rim * 0.7 - depth, -4 - rim * 0.7, 6)
    return [
        patch(body, darker(RED, 0.24)),
        path(slab(back, front - 1, -depth, -4, 9), down(RED, lighter(RED, 0.2)), line=1, stroke=darker(RED, 0.45)),
        path(body, line=1.7),
        patch(floor, down((0, darker(RED, 0.45)), (0.14, darker(RED, 0.16)), (1, darker(RED, 0.04)))),
        shine(f"M{12 - front} -6.2 H{-front * 0.35} M{6 - front * 0.35} -6.2 h5", 1.2, 0.55),
    ]


def liner():
    """Paper with a chequered border, pale enough for any food to stand out on it."""
    columns, rows = 26, 10

    def corner(column, row):
        return (column / columns * 2 - 1) * (68 + 11 * row / rows), -49.5 + 39 * row / rows

    def square(column, row, width=1, height=1):
        steps = ((0, 0), (width, 0), (width, height), (0, height))
        return polygon([corner(column + right, row + lower) for right, lower in steps])

    border = [
        square(column, row)
        for column in range(columns)
        for row in range(rows)
        if (column + row) % 2 and not (1 < column < columns - 2 and 1 < row < rows - 2)
    ]
    return [
        patch(square(0, 0, columns, rows), down("#f6e4c4", CREAM, "#fffcf2")),
        patch(" ".join(border), TEAL, 0.3),
        stroke(square(0, 0, columns, rows), darker(RED, 0.4), 0.8, 0.7),
    ]


def stack():
    trays = [group(bare_tray(36, 47, 34, 5), x=x, y=28 - 7 * index) for index, x in enumerate((0, 1, -1, 0))]
    emblem = [ellipse(0, 0, 15, 15, "none", line=1.8, stroke=CREAM), path(star(0, 0, 10), CREAM, stroke=CREAM)]
    return [patch(slab(38, 49, -2, 31.5, 10), INK, 0.22), trays, group(emblem, y=-11, scale=(1, 0.55), opacity=0.9)]


def draw():
    save("tray/tray", (-94, -58, 94, 4), patch(slab(80, 95, -50, 3, 11), INK, 0.22), bare_tray(77, 92, 56, 6), liner())
    save("tray/stack", (-48, -29, 48, 33), stack())
    pool = ellipse(0, 0, 20, 20, glow(0, 0, 20, (0.7, INK, 0.28), (1, INK, 0)), line=0)
    save("tray/shadow", (-21, -7, 21, 7), group(pool, scale=(1, 0.3)))
