"""The board that shows a day's results."""

from kit import CREAM, GOLD, TEAL, darker, down, glow, group, lighter, path, rect, save, sparkle
from ui_shapes import SAND, coin, gold_star, panel, piggy, ribbon, slab, star_outline

STAR_RADIUS = 43
# (x, y, scale, rotation) of each star's socket; the stage puts the stars on them.
SOCKETS = ((-80, -164, 0.8, -14), (80, -164, 0.8, 14), (0, -172, 1, 0))


def _crest():
    """The marquee behind the stars, which keeps them clear of the kitchen."""
    def arch(inset):
        reach, top = 146 - inset, -229 + inset
        return f"M{-reach} -120 C{-reach - 4} {top + 26} -80 {top} 0 {top} S{reach + 4} {top + 26} {reach} -120Z"

    return [
        path(arch(0), down(lighter(TEAL, 0.35), lighter(TEAL, 0.2)), line=3),
        path(arch(9), glow(0, -150, 140, "#238a82", "#14595a")),
        [sparkle(side * x, y, size, CREAM, 0.8) for side in (-1, 1) for x, y, size in ((48, -204, 6), (124, -150, 4))],
    ]


def _socket():
    return [path(star_outline(STAR_RADIUS), down("#ffe9a0", GOLD, "#e39414"), line=2.5),
            path(star_outline(STAR_RADIUS - 10), down("#3c968c", "#8fdccb"), line=1.5)]


def _plate(emblem):
    return [slab(168, 50, down(darker(TEAL, 0.5), darker(TEAL, 0.22)), 16), group(emblem, x=-58)]


def draw():
    save("board/body", (-226, -232, 226, 211),
         _crest(),
         panel(440, -140, 202),
         rect(-207, 21, 414, 89, SAND, line=0, opacity=0.55),
         [group(_socket(), x=x, y=y, scale=scale, rotate=turn) for x, y, scale, turn in SOCKETS],
         group(ribbon(230, 46), y=-112),
         group(_plate(coin(17)), x=-92, y=-14), group(_plate(group(piggy(), y=1, scale=0.42)), x=92, y=-14),
         # The replay button hides this ornament, which fills its place on a board without one.
         group(path(star_outline(19), "#e0c898", line=0), y=57))
    save("board/star", (-47, -48, 47, 42), gold_star(STAR_RADIUS, 3), sparkle(17, -17, 8))
