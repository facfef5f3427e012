"""Materials and small shapes that the room, its machines and its signs share."""

from kit import CREAM, GOLD, INK, WHITE, across, circle, darker, down, group, lighter, path, polar, shine

STEEL = "#b9c8cf"
POLISH = "#dbe6ea"
SLATE = "#2c555e"
ORANGE = "#ff9a1f"
LEAF = "#63bb46"

CHROME_TUBE = across((0, "#a9bbc3"), (0.25, WHITE), (0.55, "#d3dfe4"), (0.85, "#93a8b2"), (1, "#b9c8cf"))
BRASS = down((0, "#fff0a6"), (0.45, GOLD), (1, "#e39414"))


def tube(colour):
    """The fill of an upright cylinder, lit from the left."""
    return across((0, colour), (0.25, lighter(colour, 0.25)), (0.6, colour), (1, darker(colour, 0.22)))


def rivet(x, y, radius=1.8):
    return [circle(x, y + 0.6, radius, INK, line=0, opacity=0.4), circle(x, y, radius, "#e4edf0", line=0)]


def leaf(x, y, length, rotate, colour=LEAF, **paint):
    """A leaf growing upwards from (x, y)."""
    half = length * 0.42
    blade = f"M0 0 Q{-half} {-length * 0.5} 0 {-length} Q{half} {-length * 0.5} 0 0Z"
    vein = shine(f"M0 {-length * 0.2} V{-length * 0.7}", 1, 0.45)
    return group(path(blade, colour, **{"line": 1.5, **paint}), vein, x=x, y=y, rotate=rotate)


def citrus(x, y, radius, colour=ORANGE, **paint):
    """A slice of orange, lemon or lime."""
    spokes = "".join("M0 0 L{:.2f} {:.2f}".format(*polar(radius * 0.75, angle)) for angle in range(20, 380, 45))
    return group(
        circle(0, 0, radius, colour, **{"line": 1.5, **paint}),
        circle(0, 0, radius * 0.75, lighter(colour, 0.15), line=radius * 0.13, stroke=CREAM),
        path(spokes, line=radius * 0.09, stroke=CREAM),
        x=x,
        y=y,
    )
