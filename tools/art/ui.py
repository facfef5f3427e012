"""The buttons, the settings panel, the placeholder advertisements, the window's surround and the icon."""

from cover_meal import burger
from kit import (CREAM, GOLD, INK, RED, TEAL, WHITE, circle, darker, down, glow, group, lighter, path, rect, save,
                 sparkle)
from ui_icons import sign
from ui_shapes import GREEN, GREY, ORANGE, candy, checks, panel, rays, ribbon, slab

SLATE = "#51707d"
BERRY = "#ee6f9a"

# picture: (sign, colour, diameter)
ROUND_BUTTONS = {
    "music": ("music", TEAL, 42),
    "close": ("close", RED, 46),
    "home": ("home", TEAL, 54),
    "calendar": ("calendar", TEAL, 54),
    "replay": ("replay", ORANGE, 54),
    "shop": ("shop", RED, 54),
    "settings": ("settings", TEAL, 54),
    "rate": ("rate", "#e9b43c", 36),
    "follow": ("follow", BERRY, 36),
}
ARROWS = {"left": 68, "right": 68, "up": 50, "down": 50}

# picture: (sign, colour, width, height)
WIDE_BUTTONS = {
    "ui/wide_music": ("music", TEAL, 232, 54),
    "ui/wide_rate": ("rate", ORANGE, 232, 54),
    "ui/wide_home": ("home", RED, 232, 54),
    "ui/wide_play": ("play", GREEN, 232, 58),
    "ui/wide_play_off": ("play", GREY, 232, 58),
    "cover/play": ("play", GREEN, 224, 80),
    "cover/more_games": ("games", TEAL, 176, 44),
    "calendar/erase": ("erase", RED, 140, 46),
}


def _save_button(name, width, height, *shapes):
    save(name, (-width // 2 - 2, -height // 2 - 2, width // 2 + 2, height // 2 + 5), shapes)


def _round(name, mark, colour, size, *extras):
    _save_button(f"ui/{name}", size, size, candy(size, size, colour), sign(mark, colour, y=-size * 0.04,
                                                                           scale=size / 50), extras)


def _wide(name, mark, colour, width, height, *extras):
    _save_button(name, width, height, candy(width, height, colour),
                 sign(mark, colour, x=(height * 1.2 - width) / 2, y=-2.5, scale=height / 54), extras)


def _struck_out(x):
    return group(path("M-12 -13 L12 10", line=6.5), path("M-12 -13 L12 10", line=3.2, stroke=RED), x=x)


def _buttons():
    for name, look in ROUND_BUTTONS.items():
        _round(name, *look)
    for name, size in ARROWS.items():
        _round(name, name, ORANGE, size)
        _round(f"{name}_off", name, lighter(GREY, 0.2), size)
    for name, look in WIDE_BUTTONS.items():
        _wide(name, *look)
    _round("music_off", "music", GREY, 42, _struck_out(0))
    _wide("ui/wide_music_off", "music", GREY, 232, 54, _struck_out(-84))


def _megaphone():
    return [
        path("M-13 6 l3 13 h7 l-2 -13Z", CREAM), rect(-21, -7, 12, 14, RED, 4),
        path("M-11 -7 Q2 -8 11 -17 V17 Q2 8 -11 7Z", down(WHITE, "#dfd3bd")), rect(9, -18, 6, 36, RED, 3),
        path("M21 -8 l5 -4 M22 0 h7 M21 8 l5 4", line=2.5, stroke=GOLD),
    ]


def _advertisements():
    save("ui/ad_banner", (240, 432, 560, 480),
         rect(242, 434, 316, 44, down(SLATE, darker(SLATE, 0.3)), 9),
         rect(246, 438, 308, 36, "none", 6, line=1, stroke=WHITE, opacity=0.3),
         group(_megaphone(), x=273, y=456, scale=0.72))
    save("ui/ad_poster", (-234, -144, 234, 144),
         slab(460, 280, down(SLATE, darker(SLATE, 0.2)), 22, line=3),
         slab(440, 260, "none", 14, line=1.5, stroke=WHITE, opacity=0.3),
         group(_megaphone(), x=-6, y=-52, scale=2.4, rotate=-12))


def _app_icon():
    save("icon", (0, 0, 128, 128),
         rect(3, 3, 122, 122, glow(64, 56, 80, lighter(TEAL, 0.5), TEAL), 28, line=0),
         rays(64, 64, 60, 10, glow(64, 64, 60, (0.5, WHITE, 0.4), (1, WHITE, 0))),
         rect(3, 3, 122, 122, "none", 28, line=4),
         path("M12 98 H116 Q114 114 100 114 H28 Q14 114 12 98Z", down(RED, darker(RED)), line=3.5),
         rect(9, 94, 110, 9, lighter(RED, 0.2), 4.5, line=3.5),
         group(burger(line=7), x=64, y=94, scale=0.4))


def draw():
    _buttons()
    _advertisements()
    _app_icon()
    save("ui/settings_panel", (-164, -200, 164, 186), panel(300, -168, 176), group(ribbon(240, 54), y=-170))
    save("ui/surround", (0, 0, 64, 64), rect(-2, -2, 68, 68, "#1d3435", line=0), checks(0, 0, 2, 2, 32, "#203a3b"))
    save("ui/sparkle", (-14, -14, 14, 14),
         circle(0, 0, 10, glow(0, 0, 10, (0, "#fff3b0", 0.9), (1, "#fff3b0", 0)), line=0), sparkle(0, 0, 13))
    for name, colour, radius, edge in (("dot", "#dcc7a0", 4.5, "#b89c70"), ("dot_lit", ORANGE, 7, INK)):
        save(f"ui/{name}", (-9, -9, 9, 9), circle(0, 0, radius, down(lighter(colour), colour), line=1.5, stroke=edge))
