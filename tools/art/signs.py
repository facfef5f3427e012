"""Signs and markers laid over the kitchen: the start of a day, locked equipment and the tutorial's pointers."""

import math

from kit import (CHROME, CREAM, GOLD, INK, RED, TEAL, WHITE, circle, cord, down, glow, group, lighter, path, polygon,
                 rect, save, shine, soft, star)
from room_parts import BRASS, POLISH, SLATE, STEEL, rivet

SHUTTERS = {"Drinks": (204, 158), "Fries": (112, 74), "Sausages": (78, 72), "Sauce": (70, 146)}
FROST = down((0, "#d8f6fb", 0.5), (1, "#8fd0dc", 0.42))
CONFETTI = (RED, TEAL, GOLD, "#ff8fb4")


def marquee():
    """Where the bulbs sit, in order round the sign's pill-shaped rim."""
    half = [(x, -43) for x in range(-72, 72, 18)]
    half += [(72 + 43 * math.sin(step * math.pi / 8), -43 * math.cos(step * math.pi / 8)) for step in range(8)]
    return half + [(-x, -y) for x, y in half]


def lit_bulb(x, y):
    halo = glow(x, y, 9, (0.4, "#fff3a8", 0.9), (1, "#fff3a8", 0))
    return [circle(x, y, 9, halo, line=0), circle(x, y, 3.8, WHITE, line=0)]


def draw_ready():
    fins = [rect(-141 + inset, y, 282 - 2 * inset, 13, CHROME, 6.5) for y, inset in ((-22, 8), (9, 8), (-6.5, 0))]
    save(
        "signs/ready",
        (-144, -70, 144, 72),
        rect(-122, -42, 250, 104, INK, 52, line=0, opacity=0.3),
        path(polygon([(-128, -44), (112, -66), (130, 46), (-108, 66)]), soft(TEAL), line=3),
        path(polygon([(-121, -39), (107, -60), (123, 41), (-103, 60)]), "none", line=1.5, stroke=lighter(TEAL, 0.6)),
        fins,
        rect(-124, -52, 248, 104, down("#ff7563", RED, "#c4332b"), 52, line=3),
        rect(-106, -34, 212, 68, down((0, "#ecd2a6"), (0.18, CREAM), (1, WHITE)), 34, line=2.5),
        [circle(x, y, 4.4, "#f3b64a", line=1.3) for x, y in marquee()],
        path(star(-112, -46, 19), BRASS),
        path(star(116, 46, 15), BRASS),
    )
    for turn in range(2):
        save(f"signs/readyLights{turn}", (-126, -54, 126, 54), [lit_bulb(*place) for place in marquee()[turn::2]])


def draw_opening():
    save(
        "signs/burst",
        (-126, -80, 126, 82),
        group(
            group(path(star(0, 0, 120, 94, tips=14), INK, line=0, opacity=0.25), y=7),
            path(star(0, 0, 120, 94, tips=14), soft(RED), line=3.5),
            path(star(0, 0, 103, 83, tips=14), glow(0, 0, 103, "#fffbe0", "#ffe066", "#ffb91f"), line=0),
            scale=(1, 0.62),
        ),
    )
    save("signs/star", (-14, -14, 14, 13), path(star(0, 0, 12), BRASS, line=1.6))
    for index, colour in enumerate(CONFETTI):
        save(f"signs/confetti{index}", (-9, -7, 9, 7),
             path("M-7 -2 q7 -5 14 -2 l-1 7 q-6 -3 -12 1Z", soft(colour), line=1.2))


def chain(x, y):
    """From the origin out to (x, y)."""
    length = math.hypot(x, y)
    count = round(length / 11)
    pitch = length / count
    rings = [cord(f"M{pitch * n + 3.5} -2.6 h{pitch - 7} a2.6 2.6 0 0 1 0 5.2 h{7 - pitch} a2.6 2.6 0 0 1 0 -5.2",
                  POLISH, 1.6, 1) for n in range(count)]
    bars = [cord(f"M{pitch * n - 2.4} 0 h4.8", STEEL, 1.8, 1) for n in range(1, count)]
    return group(rings, bars, rotate=math.degrees(math.atan2(y, x)))


def draw_shutter(name, width, height):
    """The shutter hangs from its origin, so that it can roll up; the chains cross at theirs."""
    half = width // 2
    slats = range(18, height - 12, 12)
    save(
        f"signs/shutter{name}",
        (-half - 1, -1, half + 1, height + 1),
        rect(1 - half, 1, width - 2, height - 2, FROST, 5, line=1.6),
        path("".join(f"M{3 - half} {y} h{width - 6}" for y in slats), line=1, stroke=SLATE, opacity=0.25),
        shine("".join(f"M{3 - half} {y + 1.3} h{width - 6}" for y in slats), 1, 0.35),
        [rect(1 - half, y, width - 2, 7, CHROME, 3, line=1.6) for y in (1, height - 8)],
        [rivet(x, y, 1.3) for x in (7 - half, half - 7) for y in (4.3, height - 4.7)],
    )
    reach, drop = half - 4, min(height // 2 - 14, half * 2 // 3)
    save(
        f"signs/chains{name}",
        (-half - 1, -drop - 6, half + 1, drop + 6),
        [[chain(x, y), circle(x, y, 3, CHROME, line=1.3)] for x in (-reach, reach) for y in (-drop, drop)],
    )


def draw_padlock():
    body = [
        rect(-14, -7, 28, 23, INK, 6, line=0, opacity=0.25),
        rect(-14, -9, 28, 23, BRASS, 6),
        path("M-1.4 3 a3.3 3.3 0 1 1 2.8 0 l1 5.5 h-4.8Z", INK, line=0),
        shine("M-10 4 v-6 q0 -3 3 -3", 2, 0.9),
    ]
    save("signs/lockShut", (-16, -27, 16, 17), cord("M7.5 -6 V-15 a7.5 7.5 0 0 0 -15 0 V-6", POLISH, 3.6, 1.8), body)
    save("signs/lockOpen", (-16, -33, 28, 17), cord("M7.5 -6 V-21 a7.5 7.5 0 0 1 15 0 v4", POLISH, 3.6, 1.8), body)
    save(
        "signs/tag",
        (-29, -11, 29, 13),
        rect(-27, -7, 54, 19, INK, 6, line=0, opacity=0.25),
        rect(-27, -9, 54, 19, down(WHITE, "#f6e2bd"), 6, line=1.7),
    )


def draw_pointers():
    glove = (
        "M-6 6 a6 6 0 0 1 12 0 V21 q5 -5 10 1 q6 -3 9 3 q8 -1 8 8 q1 13 -6 20 H1 Q-6 48 -15 36 q-4 -6 0 -9 t9 5Z"
    )
    save(
        "signs/hand",
        (-12, -3, 48, 68),
        group(
            group(path(glove, INK, line=0, opacity=0.22), x=2, y=4),
            path(glove, down(WHITE, WHITE, "#d9e3ec"), line=2.4),
            path("M6 21 v8 M16 22 v7 M25 25 v6 M-6 32 v4", line=1.8),
            path("M8 38 l1 8 M15 38 v8 M22 38 l-1 8", line=1.5, stroke="#a9bbc9"),
            rect(-2, 52, 32, 10, soft(RED), 5, line=2.4),
            shine("M3 55.5 h12", 1.6),
            rotate=-16,
        ),
    )
    corner = "M0 19 V9 Q0 0 9 0 H19"
    save("signs/corner", (-7, -7, 26, 26), cord(corner, GOLD, 7, 2.2), group(shine(corner, 2, 0.85), x=-1, y=-1))
    save("signs/marker", (-15, -10, 3, 10), path(polygon([(0, 0), (-12, -7.5), (-12, 7.5)]), soft(RED), line=1.8))


def draw_trail():
    """An arrow from the tray to the customer, in the stage's own coordinates."""
    arrow = "M290 232 Q190 246 134 186 L121 198 L112 150 L160 162 L148 173 Q200 226 290 224 Q295 228 290 232Z"
    save("signs/trail", (108, 146, 298, 242), group(path(arrow, INK, line=0, opacity=0.25), x=1, y=4),
         path(arrow, BRASS, line=2.5), shine("M119 158 l4 24 M142 175 Q170 207 212 220", 2.5, 0.8))


def draw_caption():
    """The board that the tutorial's sentences stand on."""
    save(
        "signs/caption",
        (-218, -58, 218, 56),
        rect(-206, -40, 416, 92, INK, 26, line=0, opacity=0.28),
        rect(-208, -46, 416, 92, soft(TEAL), 26, line=3),
        rect(-199, -37, 398, 74, down(WHITE, CREAM), 18),
        shine("M-172 -41.5 h120", 2),
        path(star(-198, -38, 17), BRASS),
        path(star(201, 37, 12), BRASS),
    )


def draw():
    draw_ready()
    draw_opening()
    for name, size in SHUTTERS.items():
        draw_shutter(name, *size)
    draw_padlock()
    draw_pointers()
    draw_trail()
    draw_caption()
