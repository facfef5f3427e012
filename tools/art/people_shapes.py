"""Geometry for the customers: mirroring, clipping and brush strokes, worked out on the outlines themselves.

An outline is SVG path data in absolute M, L, Q, C and Z commands, each with its own letter.
"""

import math
import re
from dataclasses import dataclass
from xml.etree import ElementTree

from kit import darker, group, num, path, polygon, soft


@dataclass
class Part:
    """Hair, a hat or the like, round the point between the eyes. The skull's top is at y -41, its sides at x 33."""

    front: list = ()  # over the head
    middle: list = ()  # between the head and the clothes
    back: list = ()  # behind the body
    face: list = ()  # over the eyes and the mouth, and turning with them
    casts: str = ""  # the outline whose shadow falls on the face
    hides_ears: bool = False
    lowers_mouth: float = 0  # so that it shows under a moustache


def _numbers(text):
    return [float(number) for number in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", text)]


def _commands(outline):
    for letter, text in re.findall(r"([MLQCZ])([^MLQCZ]*)", outline):
        values = _numbers(text)
        yield letter, list(zip(values[::2], values[1::2]))


def _command(letter, points):
    return letter + " ".join(num(round(value, 1) + 0.0) for point in points for value in point)


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(controls, controls[1:])]
    return controls[0]


def points(outline, steps=8):
    """The outline as a polygon, with `steps` corners to a curve."""
    found = []
    for letter, controls in _commands(outline):
        if letter in "QC":
            curve = [found[-1], *controls]
            found += [_bezier(curve, step / steps) for step in range(1, steps + 1)]
        else:
            found += controls
    return found


def moved(outline, dx, dy):
    return "".join(_command(letter, [(x + dx, y + dy) for x, y in spots]) for letter, spots in _commands(outline))


def flipped(outline):
    return "".join(_command(letter, [(-x, y) for x, y in spots]) for letter, spots in _commands(outline))


def twice(outline):
    """The outline and its mirror image."""
    return outline + flipped(outline)


def whole(half):
    """Closes a right half, which starts and ends on x 0, with its mirror image."""
    commands = list(_commands(flipped(half)))
    steps = [_command(letter, [*spots[-2::-1], last[-1]]) for (_, last), (letter, spots) in zip(commands, commands[1:])]
    return half + "".join(reversed(steps)) + "Z"


def oval(x, y, rx, ry):
    kx, ky = rx * 0.552, ry * 0.552
    return moved(whole(f"M0 {-ry}C{kx} {-ry} {rx} {-ky} {rx} 0C{rx} {ky} {kx} {ry} 0 {ry}"), x, y)


def ring(x, y, rx, ry, count, first=0, last=360):
    """Points spread along an ellipse, clockwise, between two angles from its top."""
    angles = (math.radians(first + (last - first) * index / count) for index in range(count + 1))
    return [(x + rx * math.sin(angle), y - ry * math.cos(angle)) for angle in angles]


def curls(corners, bulge=0.5):
    """A closed outline that billows out between clockwise corners."""
    outline = _command("M", corners[:1])
    for (ax, ay), (bx, by) in zip(corners, corners[1:]):
        dx, dy = (by - ay) * bulge, (ax - bx) * bulge
        outline += _command("C", [(ax + dx, ay + dy), (bx + dx, by + dy), (bx, by)])
    return outline + "Z"


def inside(outline, window, steps=6):
    """The part of an outline that lies in a convex, clockwise window. The rasteriser cannot clip."""
    corners, edge = points(outline, steps), points(window, steps)
    for (ax, ay), (bx, by) in zip(edge, edge[1:] + edge[:1]):
        depths = [(bx - ax) * (y - ay) - (by - ay) * (x - ax) for x, y in corners]
        kept = []
        for index, (corner, depth) in enumerate(zip(corners, depths)):
            before = depths[index - 1]
            if (before < 0) != (depth < 0):
                kept.append(_bezier([corners[index - 1], corner], before / (before - depth)))
            if depth >= 0:
                kept.append(corner)
        corners = kept
    return polygon(corners) if len(corners) > 2 else ""


def flat(outline, colour, opacity=1):
    """A patch of colour with no line round it."""
    return path(outline, colour, line=0, opacity=opacity) if outline else ""


def brush(curves, colour, width=2, opacity=1):
    """Paints each "M Q" curve as a stroke that tapers to both ends."""
    outline = ""
    for curve in curves.split("M")[1:]:
        ax, ay, cx, cy, bx, by = _numbers(curve)
        reach = width / math.hypot(bx - ax, by - ay)
        dx, dy = (by - ay) * reach, (ax - bx) * reach
        outline += _command("M", [(ax, ay)]) + _command("Q", [(cx + dx, cy + dy), (bx, by)])
        outline += _command("Q", [(cx - dx, cy - dy), (ax, ay)])
    return flat(outline, colour, opacity)


def cel(outline, colour, depth=0.17):
    """A rounded solid, lit from the upper left: a shrunken copy of it lies over its shade."""
    xs, ys = zip(*points(outline))
    x, y = min(xs) * 0.72 + max(xs) * 0.28, min(ys) * 0.72 + max(ys) * 0.28
    lit = group(flat(outline, soft(colour)), x=x * 0.13, y=y * 0.08, scale=(0.87, 0.92))
    return [flat(outline, darker(colour, depth + 0.08)), lit, path(outline)]


def both(*shapes):
    """Shapes on the right, and their mirror image on the left."""
    return [*shapes, group(*shapes, scale=(-1, 1))]


def _reach(element):
    """Points that enclose an SVG element made by the kit, its line included."""
    if element.tag == "g":
        x, y, degrees, sx, sy = _numbers(element.get("transform"))
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        spots = [(px * sx, py * sy) for child in element for px, py in _reach(child)]
        return [(x + px * cos - py * sin, y + px * sin + py * cos) for px, py in spots]
    if element.tag == "path":
        spots = points(element.get("d"))
    elif element.tag == "ellipse":
        spots = ring(*(float(element.get(key)) for key in ("cx", "cy", "rx", "ry")), 16)
    else:
        x, y, width, height = (float(element.get(key)) for key in ("x", "y", "width", "height"))
        spots = [(x, y), (x + width, y), (x, y + height), (x + width, y + height)]
    half = float(element.get("stroke-width", 0)) / 2
    return [(x + side, y + side) for x, y in spots for side in (-half, half)]


def bounds(*shapes):
    """The tightest box of whole numbers that leaves the shapes a clear margin."""
    xs, ys = zip(*_reach(ElementTree.fromstring(group(*shapes))))
    return math.floor(min(xs) - 0.5), math.floor(min(ys) - 0.5), math.ceil(max(xs) + 0.5), math.ceil(max(ys) + 0.5)
