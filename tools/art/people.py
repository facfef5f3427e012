"""Draws the customers: for each a figure, a face for every mood and two hands, and the signs of temper they share.

Every figure and face has its origin on the counter's far edge, under the middle of the customer.
"""

from kit import GOLD, RED, WHITE, circle, down, group, path, save, shine, soft
from people_cast import CAST
from people_clothes import arm, body
from people_faces import MOODS, cheeks, face, head
from people_shapes import bounds, curls, ring, whole

NECK = 36  # from the eyes down to the clothes' origin
WIDTHS = {"long": 0.94, "heart": 0.98, "wide": 1.03}
TILTS = (-3, 0, 3, -3, 2, 0, -2, 0, 3)  # in degrees, dealt out in turn so that a queue does not stand to attention
HIDDEN = 14  # how much is drawn below the counter's edge, for the bob and the bounce to lift into view


def _save(name, *shapes):
    save(f"people/{name}", bounds(*shapes), *shapes)


def _save_behind_counter(name, *shapes):
    save(f"people/{name}", (*bounds(*shapes)[:3], HIDDEN), *shapes)


def _on_neck(look, tilt, *shapes):
    """Sets shapes drawn round the eyes on the neck. A long face narrows the whole head, hat and all."""
    size = (look.head * WIDTHS.get(look.jaw, 1), look.head)
    return group(group(*shapes, y=-NECK), y=NECK - look.height, scale=size, rotate=tilt)


def _figure(look, tilt):
    return [
        _on_neck(look, tilt, [part.back for part in look.parts]),
        group(body(look.outfit, look.skin), y=NECK - look.height, scale=(look.build, 1)),
        _on_neck(
            look, tilt, [part.middle for part in look.parts], head(look), cheeks(look),
            [part.front for part in look.parts],
        ),
    ]


def _draw_signs():
    drop = path(whole("M0 -10Q7 0 6.5 3.5Q5.5 9 0 9"), down("#d6f4ff", "#58bdf0"), line=1.6)
    _save("sweat", drop, shine("M-2.5 1L-3 4", 1.8, 0.9))

    cloud = down(WHITE, "#e3dfe6")
    puff = path(curls(ring(3, -7, 9, 8, 6), 0.5), cloud, line=1.6)
    _save("steam", circle(-4, 10, 3, cloud, line=1.3), puff, path("M0 -6Q4 -2 8 -7", line=1.3, stroke="#b9b2c2"))

    bend = "M2.5 -8Q2.5 -2.5 8 -2.5"
    _save("vein", [
        group(path(bend, line=line, stroke=colour), rotate=angle + 12)
        for line, colour in ((5.6, WHITE), (3, "#e5231b"))
        for angle in range(0, 360, 90)
    ])

    heart = path(whole("M0 -4C5 -13 18 -2 0 9"), down("#ff8aa5", RED), line=1.6)
    sparkle = path(whole("M0 -7Q1.2 -1.2 6 0Q1.2 1.2 0 7"), soft(GOLD), line=1.2)
    large = group(heart, shine("M-6 -2Q-6 -4 -4 -4", 1.6, 0.9), rotate=14, scale=1.15)
    _save("hearts", large, group(sparkle, x=-9, y=-18), group(heart, x=4, y=19, scale=0.6))


def draw():
    for number, look in enumerate(CAST, 1):
        tilt = TILTS[(number - 1) % len(TILTS)]
        _save_behind_counter(f"{number}/figure", _figure(look, tilt))
        for name, mood in MOODS.items():
            _save(f"{number}/{name}", _on_neck(look, tilt, face(look, mood)))
        _save_behind_counter(f"{number}/fist", arm(look.outfit, look.skin, thumb_up=False))
        _save_behind_counter(f"{number}/thumb", arm(look.outfit, look.skin, thumb_up=True))
    _draw_signs()
