"""The shop window, its product cards and their price tags."""

from kit import (GOLD, INK, RED, TEAL, WHITE, across, circle, darker, down, ellipse, glow, group, lighter, path, polar,
                 polygon, save, shadow, sparkle)
from ui_icons import sign
from ui_shapes import GREEN, SAND, awning, candy, coin, padlock, panel, piggy, rays, slab

CARD_HEIGHT = 288
TAG_WIDTH, TAG_HEIGHT = 160, 48


def _window():
    return [
        panel(600, -180, 200),
        group(slab(30, 164, SAND, 15, line=0, opacity=0.55), x=250, y=28),
        group(awning(624, 42, 13, flare=22), y=-200),
        slab(170, 58, INK, 20, y=-178, line=0, opacity=0.25),
        slab(170, 58, down(lighter(TEAL), darker(TEAL, 0.1)), 20, y=-183, line=2.6),
        slab(158, 46, "none", 15, y=-183, line=1.5, stroke=WHITE, opacity=0.5),
        group(slab(140, 40, down(darker(TEAL, 0.5), darker(TEAL, 0.22)), 16), group(piggy(), x=-47, scale=0.36),
              x=172, y=-176),
    ]


def _display(width, height, floor):
    """A lit alcove centred on the origin, with a shelf whose top is at y = `floor`."""
    reach = min(width, height) / 2
    return [
        slab(width, height, glow(0, 0, max(width, height) * 0.6, "#fffbe2", "#bfeadd", "#84d2c3"), 11, line=0),
        rays(0, 0, reach, 12, glow(0, 0, reach, (0.4, WHITE, 0.8), (1, WHITE, 0))),
        path(f"M{-width / 2} {floor - 8} h{width} V{height / 2 - 11} q0 11 -11 11 h{22 - width} q-11 0 -11 -11Z",
             down("#f8cd8e", "#dc9c55"), line=1.5),
        slab(width, height, "none", 11, line=1.8),
        [sparkle(width * u, height * v, size) for u, v, size in ((-0.38, -0.26, 9), (0.41, 0.1, 6))],
    ]


def _cake_stand():
    """It stands on the origin."""
    return [
        shadow(0, 1, 54, 9),
        path("M-13 -44 Q-8 -14 -42 -5 Q-46 0 -38 3 Q0 10 38 3 Q46 0 42 -5 Q8 -14 13 -44Z",
             across(lighter(TEAL), darker(TEAL)), line=3),
        ellipse(0, -56, 104, 24, "#c5d6da", line=3), ellipse(0, -61, 104, 23, WHITE, line=3),
        shadow(0, -58, 88, 14, 0.14),
    ]


def _card(width):
    return [slab(width, CARD_HEIGHT, INK, 17, y=3, line=0, opacity=0.16), slab(width, CARD_HEIGHT, WHITE, 17)]


def _save_tag(name, *shapes):
    save(f"shop/tag_{name}", (-TAG_WIDTH // 2 - 2, -TAG_HEIGHT // 2 - 2, TAG_WIDTH // 2 + 2, TAG_HEIGHT // 2 + 5),
         shapes)


def _tags():
    _save_tag("sale", candy(TAG_WIDTH, TAG_HEIGHT, GREEN), group(coin(12), x=2, y=-2))
    _save_tag("locked", slab(TAG_WIDTH, TAG_HEIGHT - 4, down("#ddd3c4", "#ebe3d6"), 22, stroke="#a3937d"),
              group(padlock("#c2b39b", "#7d6a52"), x=-44), circle(2, 0, 11, "#d2c4ab", stroke="#7d6a52"),
              circle(2, 0, 6.5, "none", line=1.2, stroke="#a3937d"))
    _save_tag("bought", slab(TAG_WIDTH, TAG_HEIGHT - 4, down("#fff3bf", lighter(GOLD, 0.45)), 22, stroke="#d9a326"),
              circle(-52, 0, 14, GREEN, line=1.8), sign("tick", GREEN, x=-52, scale=0.7))


def draw():
    save("shop/window", (-315, -215, 315, 209), _window())
    save("shop/card", (-120, -146, 120, 149), _card(236), group(_display(222, 140, 62), y=-67))
    save("shop/card_wide", (-244, -146, 244, 149), _card(484), group(_display(232, 274, 96), x=-119),
         path("M30 -76 H208", stroke=SAND))
    save("shop/cake_stand", (-107, -87, 107, 12), _cake_stand())
    burst = polygon([polar(23 if index % 2 else 29, index * 15) for index in range(24)])
    save("shop/burst", (-31, -31, 31, 31), path(burst, down(lighter(RED), RED)))
    _tags()
