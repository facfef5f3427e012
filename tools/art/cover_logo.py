"""The title on its illuminated sign. The letters are the display font's, read with fontTools."""

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from kit import (ART, CHROME, GOLD, INK, RED, TEAL, WHITE, circle, darker, down, glow, group, lighter, num, path, polar,
                 rect, shine)
from ui_shapes import ribbon, slab

TITLE = "Tray Bien"
KERNING = {"T": -0.05, " ": -0.07}  # after the letter, in ems
WIDTH, HEIGHT = 440, 160


def _title_outline(size):
    """The title as one outline on the baseline y = 0, and its width."""
    font = TTFont(ART.parent / "fonts" / "LobsterTwo.otf")
    glyphs, names = font.getGlyphSet(), font.getBestCmap()
    scale = size / font["head"].unitsPerEm
    pen = SVGPathPen(glyphs, ntos=lambda value: num(float(value)))
    x = 0
    for letter in TITLE:
        glyph = glyphs[names[ord(letter)]]
        glyph.draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        x += glyph.width * scale + (KERNING.get(letter, 0) + 0.008) * size
    return pen.getCommands(), x


def _letters():
    outline, width = _title_outline(96)

    def copy(drop, fill, line):
        return group(path(outline, fill, line=line, stroke=fill), x=drop * 0.4, y=drop)

    face = down(WHITE, (0.35, "#fff6cf"), (0.62, "#ffd84f"), "#ffab24")
    return group(copy(7, INK, 10), copy(3, INK, 10), copy(0, INK, 9), copy(5.5, "#c9661a", 3), copy(3, "#e0801c", 3),
                 copy(0, "#fffbe8", 3), path(outline, face, line=0), x=-width / 2 - 4, y=24)


def _bulbs():
    reach, radius = (WIDTH - HEIGHT) / 2, HEIGHT / 2 - 10
    places = [(-reach + index * reach / 5, side * radius) for index in range(11) for side in (-1, 1)]
    places += [polar(radius, side * index * 22.5, side * reach) for index in range(1, 8) for side in (-1, 1)]
    bulb = [circle(0, 0, 10, glow(0, 0, 10, (0.3, "#fff3a6", 0.8), (1, "#fff3a6", 0)), line=0),
            circle(0, 0, 4.6, down(WHITE, GOLD), line=1.2, stroke=darker(TEAL, 0.5))]
    return [group(bulb, x=x, y=y) for x, y in places]


def _cloche():
    return [
        circle(0, -47, 7, down("#ffe96b", "#f5a31a"), line=2.6),
        path("M-58 0 C-56 -56 56 -56 58 0Z", glow(-20, -30, 84, WHITE, (0.5, "#d3e0e5"), "#8fa5b0"), line=3),
        shine("M-42 -15 Q-34 -30 -16 -34", line=4, opacity=1),
        rect(-68, -5, 136, 10, CHROME, 5, line=2.6),
    ]


def logo():
    """The sign, centred on the origin, with a ribbon at y = 94 for the motto."""
    board = [
        slab(WIDTH + 4, HEIGHT, INK, HEIGHT / 2, y=12, line=0, opacity=0.22),
        slab(WIDTH, HEIGHT, darker(TEAL, 0.4), HEIGHT / 2, y=6, line=3.5),
        slab(WIDTH, HEIGHT, down(lighter(TEAL, 0.15), darker(TEAL, 0.08)), HEIGHT / 2, line=3.5),
        group(_cloche(), y=-HEIGHT / 2 - 3),
        slab(WIDTH - 40, HEIGHT - 40, glow(0, -10, 220, lighter(RED, 0.15), RED, darker(RED, 0.25)), HEIGHT / 2 - 20,
             line=3),
        _bulbs(),
    ]
    return [group(board, rotate=-4), group(ribbon(236, 32, GOLD), y=94), group(_letters(), rotate=-4)]
