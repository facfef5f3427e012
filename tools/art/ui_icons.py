"""The white signs on the buttons. Each is a list of (outline, stroke width); width 0 fills it."""

from kit import WHITE, darker, group, path, polar, polygon
from ui_shapes import disc, star_outline

_NOTES = [("M-4 8 V-8 L9 -11 V5", 2.6), ("M-4 -8 L9 -11 v4 L-4 -4Z", 0), (disc(-7.5, 8, 4), 0), (disc(5.5, 5, 4), 0)]
_COG = polygon([polar(radius, tooth * 45 + turn) for tooth in range(8)
                for radius, turn in ((9, -15), (12.5, -8), (12.5, 8), (9, 15))])

SIGNS = {
    "play": [("M-6 -10 L11 0 L-6 10Z", 0), ("M-6 -10 L11 0 L-6 10Z", 4)],
    "left": [("M4 -10 L-6 0 L4 10", 6.5)],
    "right": [("M-4 -10 L6 0 L-4 10", 6.5)],
    "up": [("M-10 4 L0 -6 L10 4", 6.5)],
    "down": [("M-10 -4 L0 6 L10 -4", 6.5)],
    "close": [("M-8 -8 L8 8 M8 -8 L-8 8", 6)],
    "tick": [("M-9 1 L-3 7 L9 -7", 5.5)],
    "music": _NOTES,
    "home": [("M0 -12 L13 0 H9 V11 H3.5 V3 H-3.5 V11 H-9 V0 H-13Z", 0)],
    "replay": [("M9.5 4 A10 10 0 1 1 5 -8", 4.6), ("M11 -13 L12 -2 L1 -3Z", 0)],
    "settings": [(_COG, 0)],
    "calendar": [("M-11 -9 H11 V11 H-11Z", 0), ("M-6 -12 v3 M6 -12 v3", 3.2)],
    "shop": [("M-13 -10 h4 L-5 5 H9", 3), ("M-8 -7 H13 L10 2 H-6Z", 0), (disc(-4, 10.5, 2.2), 0),
             (disc(7, 10.5, 2.2), 0)],
    "rate": [(star_outline(13), 0)],
    "follow": [("M0 11 C-20 -2 -8 -17 0 -6 C8 -17 20 -2 0 11Z", 0)],
    "games": [("M-8 -8 H8 C15 -8 18 9 12 9 Q9 9 6 4 H-6 Q-9 9 -12 9 C-18 9 -15 -8 -8 -8Z", 0)],
    "erase": [("M-8 -4 H8 L6.5 12 H-6.5Z", 0), ("M-10 -8 H10 M-3 -11 H3", 3)],
}

# What is cut out of a sign, drawn over it in the colour of its edge.
_CUTS = {
    "settings": ("M0 0 h0.1", 8.5),
    "calendar": ("M-11 -3.5 H11 M-6.5 2 h1 M-0.5 2 h1 M5.5 2 h1 M-6.5 7 h1 M-0.5 7 h1", 2.6),
    "games": ("M-10 -2 h6 M-7 -5 v6 M5 -1 h0.4 M9 -3.5 h0.4", 2.3),
    "erase": ("M-2.6 0 v8 M2.6 0 v8", 1.8),
}


def _layer(parts, colour, swell):
    return [path(outline, "none" if width else colour, line=(width or 1.5) + swell, stroke=colour)
            for outline, width in parts]


def sign(name, colour, x=0, y=0, scale=1):
    """A sign, about 28 px across, edged to suit a button of `colour`."""
    edge = darker(colour, 0.62)
    shapes = [group(_layer(SIGNS[name], edge, 3), y=1), _layer(SIGNS[name], edge, 3), _layer(SIGNS[name], WHITE, 0)]
    if name in _CUTS:
        outline, width = _CUTS[name]
        shapes.append(path(outline, line=width, stroke=edge))
    return group(shapes, x=x, y=y, scale=scale)
