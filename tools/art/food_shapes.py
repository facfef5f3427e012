"""The colours, curves and slices that a food shares wherever it shows: in an order, on the tray or in its pan."""

import math

from kit import INK, WHITE, circle, darker, down, ellipse, glow, group, lighter, path

CRUST = "#f0a03c"
CRUST_LIGHT = "#ffd688"
CRUST_DARK = "#c96c22"
CRUMB = "#ffedc2"
KETCHUP = "#d81f26"
MUSTARD = "#f7c200"
CHEESE = "#ffbb29"
MEAT = "#7d4124"
TOMATO = "#f4472f"
PICKLE = "#467828"
PICKLE_FLESH = "#b5b548"
ONION = "#a944b0"
ONION_FLESH = "#fbeafc"
LETTUCE = "#6fd843"
SAUSAGE = "#c9502e"

THIN = 1.3


def edge(colour, line=THIN):
    """The outline of a thin filling. It keeps some of the food's colour, or a pile of them would be all ink."""
    return {"line": line, "stroke": darker(colour, 0.78)}


def curve(points):
    """A smooth, closed outline through all the points."""
    padded = [points[-1], *points, *points[:2]]
    outline = f"M{points[0][0]:.2f} {points[0][1]:.2f}"
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(padded, padded[1:], padded[2:], padded[3:]):
        outline += (
            f" C{bx + (cx - ax) / 6:.2f} {by + (cy - ay) / 6:.2f}"
            f" {cx - (dx - bx) / 6:.2f} {cy - (dy - by) / 6:.2f} {cx:.2f} {cy:.2f}"
        )
    return outline + "Z"


def ring(rx, ry, count, ripple=(1,), y=0, turn=0):
    """`count` points round an oval, clockwise from its right; their distances are scaled by `ripple` in turn."""
    points = []
    for index in range(count):
        angle, reach = math.tau * (index + turn) / count, ripple[index % len(ripple)]
        points.append((rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)))
    return points


def wave(left, right, bends, height):
    """Points that swing from side to side of y = 0."""
    return [(left + (right - left) * index / bends, height * (-1) ** index) for index in range(bends + 1)]


def slalom(points):
    """A line that swings through the points from left to right, round at every turn."""
    outline = f"M{points[0][0]:.2f} {points[0][1]:.2f}"
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        middle = (ax + bx) / 2
        outline += f" C{middle:.2f} {ay:.2f} {middle:.2f} {by:.2f} {bx:.2f} {by:.2f}"
    return outline


def frill(points, depth):
    """A closed, clockwise outline that billows outwards from each point to the next."""
    outline = f"M{points[0][0]:.2f} {points[0][1]:.2f}"
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        span = math.hypot(bx - ax, by - ay)
        reach = min(depth, span * 0.6) / span
        dx, dy = (by - ay) * reach, (ax - bx) * reach
        outline += f" C{ax + dx:.2f} {ay + dy:.2f} {bx + dx:.2f} {by + dy:.2f} {bx:.2f} {by:.2f}"
    return outline + "Z"


def drum(rx, ry, height):
    """The outline of a disc that stands on y = 0."""
    return f"M{-rx} {-height} A{rx} {ry} 0 0 1 {rx} {-height} V0 A{rx} {ry} 0 0 1 {-rx} 0Z"


def stroke(outline, colour, line, opacity=1):
    return path(outline, line=line, stroke=colour, opacity=opacity)


def patch(outline, fill, opacity=1):
    return path(outline, fill, line=0, opacity=opacity)


def spot(x, y, rx, ry, fill, rotate=0, opacity=1):
    return group(ellipse(0, 0, rx, ry, fill, line=0, opacity=opacity), x=x, y=y, rotate=rotate)


def squirt(outline, colour, width):
    """A glossy line of sauce."""
    return [
        stroke(outline, darker(colour, 0.7), width + 2),
        stroke(outline, colour, width),
        group(stroke(outline, lighter(colour, 0.65), width * 0.25, 0.8), x=-0.3, y=-width * 0.2),
    ]


def baked(x, y, radius):
    """The fill of a golden crust that catches the light at (x, y)."""
    return glow(x, y, radius, (0, CRUST_LIGHT), (0.5, CRUST), (1, CRUST_DARK))


def sesame(seeds, size=1):
    """Seeds at (x, y, tilt), each on a speck of shade."""
    return [
        [
            spot(x + 0.3, y + 0.7 * size, 2.1 * size, 1.1 * size, CRUST_DARK, tilt, 0.7),
            spot(x, y, 2 * size, 1.05 * size, "#fff8e1", tilt),
        ]
        for x, y, tilt in seeds
    ]


def tomato_slice(rx, ry, thickness, line=THIN):
    chamber = [
        patch("M2.6 -1 L6.4 -3.3 Q7.6 -3.7 8 -2.2 Q8.5 0 8 2.2 Q7.6 3.7 6.4 3.3 L2.6 1 Q1.8 0 2.6 -1Z", "#c9231c"),
        [spot(5.9, side * 1.3, 1.15, 0.6, "#ffdd85", side * 22) for side in (-1, 1)],
    ]
    return [
        path(drum(rx, ry, thickness), "#dc2a20", **edge(TOMATO, line)),
        group(
            circle(0, 0, 10, down("#ff7d5e", TOMATO), line=0),
            circle(0, 0, 3.2, "#ff9d7e", line=0, opacity=0.8),
            [group(chamber, rotate=18 + 72 * index) for index in range(5)],
            stroke("M-8.6 -3 A9.1 9.1 0 0 1 -2.5 -8.8", WHITE, 0.8, 0.65),
            y=-thickness,
            scale=((rx - line / 2) / 10, (ry - line / 2) / 10),
        ),
    ]


def pickle_slice(rx, ry, thickness, line=THIN):
    """Crinkle-cut, so that its ridges and dark, knobbly skin tell it from lettuce."""
    knobs = (1.02, 0.965)
    faces = [curve(ring(rx - 0.4, ry - 0.4, 24, knobs, y)) for y in (0, -thickness)]
    ridges = [(-5.6, 4.4), (-1.9, 7), (1.9, 7), (5.6, 4.4)]
    return [
        [path(face, **edge(PICKLE, line * 1.6)) for face in faces],
        [patch(face, skin) for face, skin in zip(faces, (darker(PICKLE, 0.12), PICKLE))],
        group(
            circle(0, 0, 7.7, glow(0, 0, 8, "#dcd982", PICKLE_FLESH, "#8c9c34"), line=0),
            group([stroke(f"M{x} {-half} V{half}", "#7d8a2a", 1.1, 0.6) for x, half in ridges], rotate=28),
            [spot(x, y, 1.3, 0.75, "#fbfcdc", 60 * index) for index, (x, y) in enumerate(ring(3.7, 3.7, 6))],
            y=-thickness,
            scale=(rx / 10, ry / 10),
        ),
    ]


def onion_ring(rx, ry, width, thickness, line=THIN):
    """A hoop that shows what lies under it: purple skin, with the pale cut face on top."""

    def hoop(y, colour, breadth):
        return ellipse(0, y, rx, ry, "none", line=breadth, stroke=colour)

    ink = edge(ONION)["stroke"]
    return [
        [hoop(y, ink, width + line * 1.6) for y in (0, -thickness)],
        hoop(0, darker(ONION, 0.08), width),
        hoop(-thickness, lighter(ONION, 0.2), width),
        hoop(-thickness, ONION_FLESH, width * 0.5),
    ]


def patty(rx, ry, thickness, line=1.6):
    """Grilled, with a rough edge; it stands on y = 0."""
    rough = (1.02, 0.985, 1.01, 0.975)
    front, back = ring(rx - 1, ry, 32, rough)[:17], ring(rx - 1, ry, 32, rough, -thickness)[16:]
    outline = [*front, (-rx - 0.4, -thickness / 2), *back, (rx - 1, -thickness), (rx + 0.4, -thickness / 2)]
    marks = [(-5.6, 3.8), (-1.9, 6.4), (1.9, 6.4), (5.6, 3.8)]
    crumbs = ring(rx - 2, ry, 2 * round(rx / 2.2), y=-thickness * 0.45, turn=0.5)[: round(rx / 2.2)]
    return [
        path(curve(outline), down(MEAT, MEAT, darker(MEAT, 0.45)), line=line),
        path(curve(ring(rx - 2, ry - 0.7, 32, rough, -thickness)), down("#bd7540", "#9c562d"), line=0),
        group(
            group([stroke(f"M{x} {-half} V{half}", "#57280f", 1.3, 0.85) for x, half in marks], rotate=32),
            y=-thickness,
            scale=(rx / 10, ry / 10),
        ),
        [
            spot(x, y + thickness * (0.17, -0.12, 0.05)[index % 3], 1.5, 0.7, ("#b5713f", INK)[index % 2], 0, 0.75)
            for index, (x, y) in enumerate(crumbs)
        ],
    ]
