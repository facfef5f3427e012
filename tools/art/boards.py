"""The board that shows a day's results."""

from kit import CREAM, TEAL, darker, down, group, path, rect, save
from ui_shapes import SAND, coin, panel, piggy, ribbon, slab, sparkle, star, star_outline

STAR_RADIUS = 42
# (x, y, scale, rotation) of each star's socket; the stage puts the stars on them.
SOCKETS = ((-82, -165, 0.8, -14), (82, -165, 0.8, 14), (0, -177, 1, 0))


def _socket():
    return [path(star_outline(STAR_RADIUS + 8), down(CREAM, SAND), line=3),
            path(star_outline(STAR_RADIUS - 2), down("#8a6a4c", "#bd9e76"), stroke=darker(SAND, 0.7))]


def _plate(emblem):
    return [slab(168, 50, down(darker(TEAL, 0.5), darker(TEAL, 0.22)), 16), group(emblem, x=-58)]


def draw():
    save("board/body", (-226, -231, 226, 211),
         panel(440, -140, 202),
         rect(-207, 21, 414, 89, SAND, line=0, opacity=0.55),
         [group(_socket(), x=x, y=y, scale=scale, rotate=turn) for x, y, scale, turn in SOCKETS],
         group(ribbon(230, 46), y=-112),
         group(_plate(coin(17)), x=-92, y=-14), group(_plate(group(piggy(), y=1, scale=0.42)), x=92, y=-14),
         # The replay button hides this ornament, which fills its place on a board without one.
         group(path(star_outline(19), "#e0c898", line=0), y=57))
    save("board/star", (-45, -46, 45, 40), star(STAR_RADIUS, 3), group(sparkle(8), x=17, y=-17))
