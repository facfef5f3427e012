"""Hairstyles, beards and moustaches. Each takes the hair's colour and gives a Part."""

from kit import cord, darker, ellipse, glow, group, lighter, mix, path
from people_shapes import Part, both, brush, curls, flat, oval, points, ring, twice, whole


def _deep(colour, share=0.3):
    """Dark hair is shaded with black, fair hair with rust and grey hair with slate, so that none turns muddy."""
    red, blue = int(colour[1:3], 16), int(colour[5:7], 16)
    return mix(colour, "#1c0c10" if red < 150 and blue < 150 else "#8a2c0c" if red > blue else "#45446e", share)


def _gloss(colour):
    return mix(lighter(colour, 0.22), "#ffe2b8", 0.18)


def _lock(colour, outline, strands="", gloss=""):
    """A mass of hair, with dark strokes along its strands and light ones where it shines."""
    return [
        path(outline, glow(-10, -40, 85, lighter(colour, 0.1), colour, _deep(colour, 0.2))),
        brush(strands, _deep(colour, 0.4), 1.7),
        brush(gloss, _gloss(colour), 3, 0.9),
    ]


def _style(colour, outline, strands="", gloss="", **layers):
    return Part(front=_lock(colour, outline, strands, gloss), casts=outline, **layers)


def _coils(colour, spots):
    """Little hooks that make a mass of hair read as curly."""
    hooks = "".join(f"M{x - 3.5} {y + 1}Q{x - 1} {y - 4.5} {x + 3.5} {y - 0.5}" for x, y in spots)
    return brush(hooks, _gloss(colour), 1.7, 0.65)


def _puff(colour, x, y, rx, ry, count):
    spots = ring(x, y, rx * 0.72, ry * 0.72, count // 2, -110, 100)
    return [_lock(colour, curls(ring(x, y, rx, ry, count), 0.36)), _coils(colour, spots)]


def _plait(colour, spine, width, tie):
    spots = points(spine, 5)
    x, y = spots[-1]
    tuft = _lock(colour, f"M{x} {y}Q{x + 11} {y + 10} {x + 1} {y + 18}Q{x - 11} {y + 11} {x} {y}Z")
    links = [
        group(
            ellipse(0, 0, width, 5.6, colour, line=1.6),
            brush("M-5 1Q0 3 5 1", _gloss(colour), 2.2),
            x=px, y=py, rotate=28 if index % 2 else -28,
        )
        for index, (px, py) in enumerate(spots[:-1])
    ]
    return [tuft, ellipse(x, y + 0.5, 5, 3.5, tie, line=1.6), links[::-1]]


def crop(colour):
    """Short, and close enough to go under any hat."""
    outline = whole("M0 -44C22 -44 36 -32 36 -12L34 3L30 4Q30 -12 25 -20Q25 -28 16 -28L0 -28")
    return _style(colour, outline, gloss="M-24 -32Q-14 -41 2 -39")


def side_part(colour):
    outline = (
        "M-33 3C-39 -8 -41 -26 -33 -36Q-29 -44 -20 -44C-12 -57 18 -55 31 -43C42 -35 39 -10 33 3L30 2"
        "Q30 -14 25 -25C12 -20 -8 -23 -19 -32Q-29 -22 -30 2Z"
    )
    strands = "M-20 -44Q-21 -38 -19 -31M-14 -35Q6 -28 28 -32M-12 -41Q12 -42 33 -33M-25 -35Q-34 -26 -34 -12"
    return _style(colour, outline, strands, "M-12 -45Q2 -52 20 -45M-8 -37Q4 -35 16 -36")


def quiff(colour):
    outline = (
        "M-33 9C-38 -6 -40 -22 -34 -33C-46 -46 -34 -63 -12 -63C10 -64 32 -54 35 -36Q40 -18 33 9L28 10"
        "Q30 -12 25 -26Q12 -31 2 -28Q-3 -24 1 -19Q-9 -20 -10 -28Q-18 -27 -25 -28Q-30 -12 -28 10Z"
    )
    strands = "M-34 -33Q-30 -29 -23 -28M-10 -28Q-26 -40 -20 -54M2 -29Q-10 -42 -2 -56M16 -30Q8 -42 14 -51"
    return _style(colour, outline, strands, "M-31 -40Q-35 -52 -22 -58M-13 -38Q-18 -48 -11 -57M4 -39Q1 -47 6 -54")


def spiky(colour):
    outline = (
        "M-33 3Q-40 -10 -38 -22L-45 -27Q-40 -33 -35 -34L-39 -46Q-30 -48 -23 -46L-21 -58Q-11 -55 -5 -50L4 -61"
        "Q11 -56 14 -49L27 -54Q30 -47 30 -41L42 -39Q41 -32 37 -27Q40 -12 33 3L30 1Q30 -12 26 -22L20 -26L17 -20"
        "Q10 -23 7 -28L0 -20Q-6 -23 -8 -29L-17 -21L-21 -27Q-30 -16 -30 1Z"
    )
    strands = "M-8 -28Q-9 -38 -5 -49M7 -28Q8 -38 14 -48M-21 -27Q-24 -36 -23 -45M20 -26Q24 -34 30 -40"
    return _style(colour, outline, strands, "M-15 -34Q-17 -42 -16 -50M0 -34Q0 -44 4 -53M-29 -29Q-30 -36 -32 -42")


def shaggy(colour):
    outline = (
        "M2 -48Q6 -57 16 -57Q12 -53 13 -48C34 -46 42 -28 41 -12Q42 -2 48 3Q42 7 37 3Q37 12 33 15Q28 0 27 -18"
        "Q22 -22 19 -29Q14 -19 2 -17Q6 -22 6 -27Q-6 -17 -20 -18Q-17 -21 -17 -24Q-22 -19 -27 -17Q-28 0 -33 15"
        "Q-37 12 -37 3Q-42 7 -48 2Q-42 -3 -41 -14C-41 -38 -22 -53 2 -48Z"
    )
    strands = "M19 -29Q19 -38 14 -45M6 -27Q11 -34 11 -44M-17 -24Q-6 -31 0 -42M37 3Q36 -16 28 -32M-37 3Q-36 -16 -27 -29"
    nape = _lock(_deep(colour), whole("M0 0L38 0Q37 18 44 26Q36 31 30 28Q28 35 18 36L0 36"))
    return _style(colour, outline, strands, "M-30 -28Q-22 -42 -8 -43M-6 -26Q2 -31 5 -39", back=nape, hides_ears=True)


def flat_top(colour):
    outline = whole("M0 -59L25 -58Q32 -57 33 -50L35 -14L33 1L30 1L29 -16L24 -20L23 -28L0 -29")
    style = _style(colour, outline)
    style.front += [
        _coils(colour, [(-22, -49), (-9, -52), (5, -50), (19, -51), (-16, -39), (-1, -40), (14, -39)]),
        path(twice("M28 -28L33 -31M29.5 -22L33.5 -24.5"), line=1.3, stroke=_gloss(colour)),
    ]
    return style


def mohawk(colour):
    crest = (
        "M0 -24Q-11 -29 -13 -39L-24 -56L-12 -52L-14 -68L-4 -59L2 -73L7 -58L18 -66L14 -50L25 -53L13 -38Q10 -29 0 -24Z"
    )
    strands = "M-3 -28Q-9 -40 -12 -52M4 -28Q10 -38 14 -50M1 -32Q4 -45 7 -58"
    style = _style(colour, crest, strands, "M-3 -36Q-4 -50 0 -62")
    shaved = whole("M0 -41C19 -41 33 -29 33 -8L31 -2Q29 -20 20 -25L0 -28")
    style.front.insert(0, flat(shaved, _deep(colour, 0.7), 0.28))
    return style


def balding(colour):
    tuft = curls([(30, 0), (28, -12), (27, -25), (37, -25), (41, -14), (39, -4), (30, 0)], 0.3)
    return Part(front=[
        both(_lock(colour, tuft, "M32 -20Q37 -18 36 -12")),
        brush("M-20 -29Q-14 -37 -3 -37", "#ffffff", 3.4, 0.5),
        brush("M-11 -27Q0 -30 11 -27M-8 -23Q0 -25 8 -23", "#a8604a", 1.2, 0.6),
    ])


def wild(colour):
    mane = whole(
        "M0 -60L8 -50Q16 -58 27 -59L26 -48Q38 -51 48 -46L41 -37Q50 -33 55 -25L45 -21Q52 -13 53 -4L43 -6Q46 3 43 12"
        "L30 6L0 6"
    )
    strands = twice("M24 -38Q30 -42 38 -44M33 -26Q40 -28 46 -27M35 -14Q42 -13 46 -9M12 -43Q15 -49 20 -53")
    temple = "M20 -36Q34 -36 37 -22L36 -3L31 -2Q31 -12 27 -16L29 -21Q22 -25 20 -36Z"
    return Part(back=_lock(colour, mane, strands), front=both(_lock(colour, temple)))


def curly(colour):
    fringe = [(31, -2), (28, -16), (19, -25), (6, -27), (-7, -27), (-19, -25), (-28, -16), (-31, -2), (-37, -6)]
    style = _style(colour, curls(ring(0, -16, 39, 35, 10, -105, 105) + fringe, 0.36))
    style.front.append(_coils(colour, ring(0, -14, 32, 28, 6, -80, 80) + [(-9, -33), (7, -33)]))
    return style


def _swept_back(colour, back):
    outline = whole("M0 -45C22 -45 37 -32 36 -10L33 1L31 0C29 -16 18 -27 0 -29")
    strands = twice("M8 -29Q10 -37 6 -44M19 -24Q22 -33 16 -41M28 -14Q32 -25 26 -35")
    return _style(colour, outline, strands, "M-26 -26Q-24 -34 -18 -38M-14 -31Q-15 -37 -11 -41", back=back)


def afro(colour):
    outline = whole("M0 -44C22 -44 37 -32 36 -10L33 1L31 0C29 -16 18 -27 0 -28")
    return Part(back=_puff(colour, 0, -19, 50, 45, 17), front=[flat(outline, colour)], casts=outline)


def puffs(colour, tie):
    return _swept_back(colour, both(_puff(colour, 33, -43, 17, 17, 9), cord("M19 -44Q30 -42 35 -29", tie, 5)))


def buns(colour):
    bun = _lock(colour, oval(30, -44, 15, 14), "M22 -50Q36 -54 39 -40M26 -45Q33 -47 34 -39", "M22 -53Q30 -58 38 -52")
    outline = whole("M0 -46C24 -46 38 -32 38 -10Q38 10 32 24Q28 4 27 -19Q20 -19 15 -21L13 -26L10 -21L0 -21")
    gloss = "M-28 -28Q-22 -38 -12 -40M-7 -39Q0 -41 7 -39"
    return _style(colour, outline, twice("M13 -26Q12 -34 8 -41M27 -19Q27 -28 22 -35"), gloss, back=both(bun))


def parted(colour, **layers):
    outline = whole("M0 -44C20 -51 40 -34 38 -10Q37 -2 33 2C30 -14 12 -18 0 -32")
    strands = "M0 -44Q0.5 -38 0 -31" + twice("M5 -35Q22 -28 33 -12M8 -41Q28 -38 35 -22")
    return _style(colour, outline, strands, "M-29 -25Q-22 -37 -9 -39M10 -37Q18 -35 24 -30", **layers)


def top_knot(colour):
    knot = _lock(colour, oval(0, -52, 18, 15), "M-10 -48Q-10 -60 2 -63M0 -48Q2 -57 10 -59", "M-14 -52Q-13 -60 -6 -63")
    return parted(colour, back=knot)


def pigtails(colour, tie):
    return parted(colour, middle=both(_plait(colour, "M33 12Q41 28 38 48", 7, tie)))


def braid(colour, tie):
    nape = _lock(_deep(colour), oval(0, 4, 36, 30))
    return parted(colour, back=nape, middle=_plait(colour, "M-27 22Q-35 38 -29 58", 8.5, tie))


def ponytail(colour, tie):
    tail = "M14 -44C20 -68 52 -66 53 -36C54 -18 46 -8 54 8C40 10 34 -2 34 -14Z"
    back = [
        _lock(colour, tail, "M28 -50Q48 -50 44 -16M40 -28Q38 -8 47 4", "M26 -55Q38 -62 46 -48"),
        cord("M15 -48Q26 -48 31 -38", tie, 5.5),
    ]
    outline = (
        "M-32 10C-42 -8 -42 -44 -6 -47C24 -50 40 -32 36 -8L32 5Q29 -16 17 -29Q10 -20 -4 -19Q0 -23 1 -27"
        "Q-12 -18 -27 -17Q-31 -6 -32 10Z"
    )
    strands = "M17 -29Q17 -38 12 -45M1 -27Q7 -33 8 -41M-26 -18Q-22 -30 -8 -38M22 -36Q31 -28 33 -14"
    return _style(colour, outline, strands, "M-31 -24Q-26 -40 -10 -42M-13 -26Q-4 -30 1 -37", back=back)


def bob(colour):
    outline = whole(
        "M0 -48C27 -48 42 -31 43 -4C45 14 42 30 25 31Q32 14 28 -18Q22 -20 17 -20L15 -27L12 -21Q6 -22 0 -21"
    )
    strands = twice("M15 -27Q14 -36 9 -43M28 -18Q28 -28 22 -38M36 -10Q40 10 33 26")
    gloss = "M-35 -16Q-33 -31 -24 -37M-19 -33Q-18 -38 -15 -41M-7 -31Q-7 -37 -5 -42M2 -31Q2 -37 2 -42"
    return _style(colour, outline, strands, gloss, back=_lock(_deep(colour), oval(0, 14, 34, 20)), hides_ears=True)


def sleek(colour):
    outline = (
        "M-12 -46C20 -55 41 -34 41 -4C41 20 46 40 40 58Q30 54 27 44C30 28 33 8 28 -12C14 -16 -4 -20 -13 -31"
        "Q-28 -20 -31 0L-37 -2C-44 -24 -32 -46 -12 -46Z"
    )
    strands = "M-12 -46Q-14 -38 -13 -30M-8 -35Q14 -24 32 -19M35 -8Q38 20 34 48M-18 -36Q-32 -28 -35 -12"
    back = _lock(_deep(colour, 0.15), whole("M0 -30L36 -20Q44 10 42 52L0 52"), "M-36 12Q-38 28 -36 44")
    return _style(colour, outline, strands, "M-5 -42Q16 -44 30 -28M0 -36Q10 -34 18 -29", back=back)


def wavy(colour):
    outline = whole(
        "M0 -45C20 -54 40 -38 41 -18C50 -8 44 2 47 10C55 22 46 30 48 38C50 52 36 62 27 56C35 50 24 44 27 34"
        "C34 22 29 14 31 4C32 -16 12 -16 0 -32"
    )
    waves = twice("M6 -36Q28 -28 35 -12M37 -6Q35 6 40 16M42 20Q42 28 36 36M34 38Q40 46 37 54")
    strands = "M0 -45Q0.5 -38 0 -31" + waves
    gloss = "M-33 -22Q-26 -40 -10 -42M10 -41Q22 -41 29 -33" + twice("M42 9Q48 18 45 26")
    return _style(colour, outline, strands, gloss, back=_lock(_deep(colour), oval(0, 20, 38, 34)), hides_ears=True)


def forelock(colour):
    """What peeps out from under a hood or a close cap."""
    outline = "M-28 -32L26 -32Q27 -20 22 -17Q14 -18 10 -23Q4 -17 -6 -18L-4 -23Q-16 -15 -30 -14Z"
    return _style(colour, outline)


def locs(colour, bead):
    hanging = ("M20 -34Q50 -26 48 18", "M20 -30Q42 -16 41 32", "M18 -20Q35 0 32 40")
    crown = ("M2 -44Q30 -52 41 -22", "M2 -40Q30 -40 34 -8", "M1 -36Q18 -36 24 -23")

    def rope(spine):
        return [cord(spine, colour, 7), path(spine, line=1.6, stroke=_gloss(colour), opacity=0.35)]

    scalp = crop(colour)
    back = both([rope(spine) for spine in hanging], cord("M39 22L43 22", bead, 4), cord("M46 8L50 8", bead, 4))
    return Part(back=back, front=[scalp.front, both([rope(spine) for spine in crown])], casts=scalp.casts)


def _round_the_mouth(skin):
    return ellipse(0, 25, 13.5, 8.5, darker(skin, 0.04), line=0)


def beard(colour, skin, length=50):
    edge = [(34, 4), (36, 18), (31, length - 18), (21, length - 7), (8, length)]
    rim = curls(edge + [(-x, y) for x, y in reversed(edge)], 0.24)[:-1]
    outline = rim + "L-30 2Q-27 18 -13 17L13 17Q27 18 30 2Z"
    strands = twice(f"M29 20Q29 27 25 32M19 30Q19 {length - 14} 14 {length - 8}") + f"M1 36Q3 42 0 {length - 2}"
    return Part(front=[_lock(colour, outline, strands, "M-23 25Q-22 33 -17 37"), _round_the_mouth(skin)])


def stubble(colour):
    return Part(front=[flat(whole("M0 15Q10 14 16 18Q28 18 32 6L32 14C32 30 20 37 0 37"), _deep(colour), 0.24)])


def goatee(colour):
    return Part(front=_lock(colour, whole("M0 34L7 33Q7 41 0 45")))


def moustache(colour):
    outline = whole("M0 13.5C7 11 16 13 18.5 20.5Q8 22.5 0 18")
    gloss = brush("M-13 17.5Q-9 14.5 -4 15.5", _gloss(colour), 1.5)
    return Part(face=[path(outline, colour, line=1.5), gloss], lowers_mouth=2.5)


def handlebar(colour):
    outline = whole("M0 14.5C8 10 13 19 19 16Q22 14 20 10C28 14 23 23 13 22Q5 21.5 0 18")
    return Part(face=[path(outline, colour, line=1.4)], lowers_mouth=2.5)
