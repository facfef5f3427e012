"""The palette and the few SVG shapes that all of the game's art is drawn with.

The game's rasteriser knows paths, basic shapes, groups, transforms, opacity and gradients, and
nothing else: no text, `use`, clip paths, masks or filters.
"""

import hashlib
import math
import re
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"

INK = "#4a2618"
CREAM = "#fff6e3"
RED = "#e8473a"
TEAL = "#2fa99b"
GOLD = "#ffc933"
WHITE = "#ffffff"

_gradients = {}


def num(value):
    """A number as short as it can be written."""
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def mix(colour, other, share):
    """`colour` with a share (0 to 1) of `other` stirred in."""
    pairs = ((int(colour[i : i + 2], 16), int(other[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def lighter(colour, share=0.25):
    return mix(colour, WHITE, share)


def darker(colour, share=0.2):
    """Shades lean to the outline's brown, which keeps them warm."""
    return mix(colour, INK, share)


def _gradient(kind, geometry, stops):
    body = ""
    for index, stop in enumerate(stops):
        offset, colour, opacity = (*stop, 1)[:3] if isinstance(stop, tuple) else (index / (len(stops) - 1), stop, 1)
        body += f'<stop offset="{num(offset * 100)}%" stop-color="{colour}" stop-opacity="{num(opacity)}"/>'
    name = "g" + hashlib.sha1((geometry + body).encode()).hexdigest()[:8]
    _gradients[name] = f'<{kind} id="{name}" {geometry}>{body}</{kind}>'
    return f"url(#{name})"


def down(*stops):
    """A top-to-bottom fill. A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    return _gradient("linearGradient", 'x1="0%" y1="0%" x2="0%" y2="100%"', stops)


def across(*stops):
    """A left-to-right fill."""
    return _gradient("linearGradient", 'x1="0%" y1="0%" x2="100%" y2="0%"', stops)


def glow(x, y, radius, *stops):
    """A round fill, from (x, y) outwards."""
    geometry = f'gradientUnits="userSpaceOnUse" cx="{num(x)}" cy="{num(y)}" r="{num(radius)}"'
    return _gradient("radialGradient", geometry, stops)


def soft(colour):
    """The house fill: `colour`, lit from above."""
    return down(lighter(colour, 0.2), darker(colour, 0.1))


CHROME = down((0, WHITE), (0.4, "#dbe6ea"), (0.6, "#9db1ba"), (1, "#d3dfe4"))


def polar(radius, degrees, x=0, y=0):
    """The point `radius` from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polygon(corners):
    """An outline, for `path`."""
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in corners) + "Z"


def star(x, y, outer, inner=None, tips=5):
    """An outline with sharp tips, the first of them straight up."""
    radii = (outer, inner or outer / 2)
    return polygon(polar(radii[index % 2], index * 180 / tips, x, y) for index in range(tips * 2))


def _shape(tag, geometry, fill, line=2, stroke=INK, opacity=1):
    paint = f'fill="{fill}"'
    if line:
        paint += f' stroke="{stroke}" stroke-width="{num(line)}"'
    if opacity != 1:
        paint += f' opacity="{num(opacity)}"'
    return f"<{tag} {geometry} {paint}/>"


def _attributes(**values):
    return " ".join(f'{name}="{num(value)}"' for name, value in values.items())


def path(outline, fill="none", **paint):
    """Every shape takes `line` (the outline's width, 0 for none), `stroke` and `opacity`."""
    outline = re.sub(r"-?\d+\.\d{3,}(e-\d+)?", lambda long: num(float(long.group())), outline)
    return _shape("path", f'd="{outline}"', fill, **paint)


def rect(x, y, width, height, fill, radius=0, **paint):
    return _shape("rect", _attributes(x=x, y=y, width=width, height=height, rx=radius), fill, **paint)


def ellipse(x, y, rx, ry, fill, **paint):
    return _shape("ellipse", _attributes(cx=x, cy=y, rx=rx, ry=ry), fill, **paint)


def circle(x, y, radius, fill, **paint):
    return ellipse(x, y, radius, radius, fill, **paint)


def shadow(x, y, rx, ry, opacity=0.22):
    """The contact shadow that sets a thing down on what it stands on."""
    return ellipse(x, y, rx, ry, INK, line=0, opacity=opacity)


def shine(outline, line=2.5, opacity=0.6):
    """A stroke of highlight."""
    return path(outline, line=line, stroke=WHITE, opacity=opacity)


def sparkle(x, y, size, fill=WHITE, opacity=1):
    """A four-pointed glint."""
    waist = size * 0.14
    outline = (
        f"M{x} {y - size} Q{x + waist} {y - waist} {x + size} {y} Q{x + waist} {y + waist} {x} {y + size}"
        f" Q{x - waist} {y + waist} {x - size} {y} Q{x - waist} {y - waist} {x} {y - size}Z"
    )
    return path(outline, fill, line=0, opacity=opacity)


def cord(outline, colour, width=3, line=1.5):
    """A thick stroke with an outline of its own: a strap, a pipe, a wire."""
    return [path(outline, line=width + 2 * line), path(outline, line=width, stroke=colour)]


def _join(shapes):
    return "\n".join(shape if isinstance(shape, str) else _join(shape) for shape in shapes)


def group(*shapes, x=0, y=0, scale=1, rotate=0, opacity=1):
    """Shapes (or lists of them) moved as one. `scale` may be a pair; -1 mirrors."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({num(x)} {num(y)}) rotate({num(rotate)}) scale({num(sx)} {num(sy)})"
    fade = f' opacity="{num(opacity)}"' if opacity != 1 else ""
    return f'<g transform="{transform}"{fade}>\n{_join(shapes)}\n</g>'


def save(name, box, *shapes):
    """Writes assets/art/NAME.svg. `box` is (left, top, right, bottom) round the clip's origin."""
    left, top, right, bottom = box
    width, height = num(right - left), num(bottom - top)
    body = _join(shapes)
    used = dict.fromkeys(re.findall(r"url\(#(\w+)\)", body))
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{num(left)} {num(top)} {width} {height}"'
        f' width="{width}" height="{height}">\n<defs>{"".join(_gradients[name] for name in used)}</defs>\n'
        f'<g stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g>\n</svg>\n'
    )
