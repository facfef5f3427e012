"""Headwear, glasses and jewellery. Each gives a Part."""

from kit import (CREAM, GOLD, RED, TEAL, WHITE, circle, cord, darker, down, ellipse, group, lighter, path, rect, shine,
                 soft, star)
from people_shapes import Part, both, brush, cel, curls, flat, oval, ring, twice, whole

LINEN = "#fbfcff"
FOLD = "#c9d0e0"
BLACK = "#3b3545"
STEEL = "#cfd8e0"
GLASS = "#9fe0f5"
DOME = whole("M0 -54C22 -54 37 -42 37 -22Q20 -28 0 -28")
VISOR = whole("M0 -32Q22 -32 36 -25Q24 -17.5 0 -18.5")


def _hat(brim, *shapes, **layers):
    return Part(front=shapes, casts=brim, **layers)


def _sheen():
    return brush("M-28 -35Q-24 -47 -11 -50", WHITE, 3.4, 0.55)


def flower(x, y, radius, colour):
    petals = path(curls(ring(x, y, radius * 0.6, radius * 0.6, 5), 0.85), soft(colour), line=1.4)
    return [petals, circle(x, y, radius * 0.28, GOLD, line=1)]


def hard_hat(colour):
    brim = whole("M0 -31Q28 -31 42 -25Q45 -19 38 -19Q20 -23 0 -22")
    ridge = rect(-7, -59, 14, 30, soft(lighter(colour, 0.15)), 5)
    ribs = path(twice("M19 -46Q22 -40 22 -34"), stroke=darker(colour, 0.35))
    return _hat(brim, cel(DOME, colour), ribs, ridge, _sheen(), path(brim, soft(colour)))


def fire_helmet():
    brim = whole("M0 -32Q26 -32 40 -25Q50 -18 50 -9Q30 -23 0 -22")
    shield = path(whole("M0 -63Q6 -57 13 -57Q15 -38 0 -31"), soft(GOLD))
    flame = flat("M0 -54Q8 -46 5 -41Q0 -36 -5 -41Q-7 -45 -3 -49L-2 -46Z", RED)
    return _hat(brim, cel(DOME, RED), _sheen(), path(brim, soft(darker(RED, 0.1))), shield, flame)


def baseball_cap(colour, peak):
    bill = "M-36 -24Q-4 -38 26 -27Q14 -20 -8 -21Q-32 -21 -48 -13Q-54 -19 -36 -24Z"
    seams = path(twice("M2 -53Q20 -46 22 -29"), line=1.3, stroke=darker(colour, 0.4))
    button = ellipse(0, -55, 4.5, 3, peak, line=1.6)
    return _hat(DOME, button, cel(DOME, colour), seams, _sheen(), flat(star(-1, -41, 8), WHITE), path(bill, soft(peak)))


def peaked_cap(colour, band):
    crown = whole("M0 -60Q26 -59 43 -48Q46 -42 34 -33L0 -33")
    return _hat(
        VISOR,
        cel(crown, colour, 0.1),
        path(whole("M0 -40Q20 -40 35 -35L35 -24L0 -28"), band),
        path(VISOR, soft(BLACK)),
        brush("M-24 -24Q-14 -27 -2 -26", WHITE, 2, 0.5),
        cord("M-32 -28Q0 -36 32 -28", GOLD, 2, 1),
        path(whole("M0 -55L7 -52Q8 -42 0 -38"), soft(GOLD), line=1.5),
        flat(star(0, -47.5, 4), darker(GOLD, 0.45)),
    )


def flat_cap(colour):
    crown = "M-37 -20C-50 -34 -30 -53 2 -52C32 -52 50 -36 37 -20Q0 -36 -37 -20Z"
    tweed = path(twice("M2 -50Q20 -45 26 -31M1 -50Q7 -42 8 -33"), line=1.2, stroke=darker(colour, 0.4))
    return _hat(VISOR, cel(crown, colour), tweed, path(VISOR, soft(darker(colour))), ellipse(0, -52, 4, 2.5, colour))


def sailor_cap():
    cuff = whole("M0 -43Q24 -43 39 -39L33 -22Q18 -27 0 -27")
    stripe = path("M-34 -32Q0 -40 34 -32", line=3, stroke="#31559c")
    hat = group(cel(oval(0, -42, 27, 15), LINEN, 0.08), cel(cuff, LINEN, 0.06), stripe, x=3, y=-2, rotate=-7)
    return Part(front=[hat])


def nurse_cap():
    heart = flat(whole("M0 -51C4 -57 12 -50 0 -42"), "#f2668b")
    return Part(front=[cel(whole("M0 -60Q16 -60 27 -54L21 -35Q10 -39 0 -39"), LINEN, 0.06), heart])


def toque():
    puff = curls([(-27, -36), (-33, -55), (-13, -65), (13, -65), (33, -55), (27, -36)], 0.45)
    band = whole("M0 -42Q18 -42 31 -38L32 -22Q16 -27 0 -27")
    pleats = brush(twice("M13 -64Q15 -54 11 -44M31 -54Q25 -50 23 -43"), FOLD, 2.6)
    return _hat(band, cel(puff, LINEN, 0.06), pleats, cel(band, LINEN, 0.06))


def cowboy_hat(colour):
    brim = whole("M0 -33Q32 -31 42 -38Q50 -47 54 -41C55 -24 32 -20 0 -21")
    crown = whole("M0 -60Q8 -60 13 -65C24 -66 27 -48 29 -30L0 -28")
    return _hat(
        brim,
        cel(crown, colour),
        brush("M0 -59Q-3 -52 0 -45", darker(colour, 0.4), 2.5),
        path(whole("M0 -39Q16 -39 28 -42L29 -30L0 -28"), darker(colour, 0.6), line=1.5),
        path(brim, soft(colour)),
        brush("M-49 -36Q-40 -25 -16 -27M-20 -58Q-23 -52 -23 -45", WHITE, 2.2, 0.4),
        path(star(0, -38, 6), GOLD, line=1.2),
    )


def _brimmed(crown, brim, colour, band, width=29.5):
    ribbon = path(whole(f"M0 -39Q16 -39 {width} -41L{width + 2} -30L0 -27"), soft(band), line=1.6)
    return [cel(crown, colour), ribbon, path(brim, soft(colour))]


def fedora(colour):
    brim = "M-50 -24Q-42 -34 0 -31Q34 -31 48 -37Q54 -26 24 -22Q-22 -16 -50 -24Z"
    crown = whole("M0 -57Q10 -57 17 -62Q28 -58 31 -30L0 -28")
    dents = brush(twice("M12 -55Q17 -50 15 -43"), darker(colour, 0.4), 2.4)
    return _hat(brim, _brimmed(crown, brim, colour, BLACK), dents)


def top_hat():
    brim = whole("M0 -31Q30 -30 42 -36Q49 -35 44 -27Q30 -21 0 -22")
    crown = whole("M0 -73Q22 -73 33 -69Q28 -50 30 -30L0 -28")
    return _hat(brim, _brimmed(crown, brim, "#4a405c", RED), brush("M-22 -67Q-19 -55 -20 -43", WHITE, 4, 0.3))


def sun_hat(colour, band, *trimmings):
    brim = whole("M0 -32Q36 -35 52 -17Q54 -10 45 -11Q26 -24 0 -23")
    crown = whole("M0 -58C22 -58 32 -52 36 -28L0 -28")
    weave = path("M-21 -47Q0 -52 21 -47M-44 -19Q-24 -29 0 -27.5Q24 -29 44 -19", line=1, stroke=darker(colour, 0.3))
    underside = path(oval(0, -12, 50, 16), darker(colour, 0.3))
    return _hat(brim, _brimmed(crown, brim, colour, band, 33), weave, trimmings, back=[underside])


def beret(colour):
    felt = "M-30 -29C-52 -30 -46 -54 -10 -58C22 -61 44 -46 33 -32Q0 -42 -30 -29Z"
    stalk = cord("M-4 -57L-1 -64", colour, 3)
    return Part(front=[stalk, cel(felt, colour), brush("M-36 -40Q-28 -51 -12 -53", WHITE, 3, 0.35)])


def beanie(colour):
    cuff = whole("M0 -40Q22 -40 37 -34Q40 -26 37 -19Q20 -25 0 -25")
    ribs = twice("M4 -38L4 -27M12 -37.5L12 -26.5M20 -36.5L20 -25.5M28 -35L28 -24")
    bobble = path(curls(ring(0, -59, 7, 6, 7), 0.4), soft(CREAM), line=1.8)
    return _hat(cuff, cel(DOME, colour), bobble, cel(cuff, colour), path(ribs, line=1.5, stroke=darker(colour, 0.35)))


def bandana(colour):
    cloth = whole("M0 -47C22 -47 37 -34 36 -15Q20 -25 0 -24")
    ends = path("M34 -22Q46 -36 54 -27Q48 -19 36 -19Q52 -16 51 -2Q38 -4 34 -18Z", soft(colour))
    spots = [(-24, -28), (-14, -37), (-6, -29), (3, -40), (11, -30), (20, -36), (27, -26)]
    return _hat(cloth, ends, cel(cloth, colour), [circle(x, y, 1.9, CREAM, line=0) for x, y in spots])


def headband(colour):
    band = whole("M0 -36Q22 -36 35 -24L35 -14Q22 -26 0 -26")
    spots = [circle(x, y, 1.7, WHITE, line=0) for x, y in ring(0, -12, 35, 19, 6, -56, 56)]
    bow = group(both(path("M0 0Q10 -14 18 -7Q16 6 0 0Z", soft(colour), line=1.8)), circle(0, 0, 4.5, colour, line=1.8),
                x=20, y=-32, rotate=24)
    return Part(front=[path(band, soft(colour), line=1.8), spots, bow])


def mortarboard():
    cap = whole("M0 -50L31 -46L34 -24Q18 -30 0 -26")
    board = path("M0 -64L52 -50L0 -37L-52 -50Z", soft("#4a4668"))
    tassel = [cord("M0 -51L42 -47L43 -30", GOLD, 1.8, 1), path("M43 -32L48 -15L38 -15Z", soft(GOLD), line=1.5)]
    return _hat(cap, path(cap, BLACK), board, tassel, ellipse(0, -51, 3.5, 2.2, GOLD, line=1.2))


def crown():
    gold = path(whole("M0 -66L8 -52L20 -61L17 -39Q8 -42 0 -42"), soft(GOLD))
    pearls = [circle(x, y, 3, WHITE, line=1.4) for x, y in ((-20, -62), (0, -67), (20, -62))]
    return Part(front=[gold, pearls, ellipse(0, -49, 3.2, 4, "#f2508b", line=1.2)])


def turban(colour):
    under = "M36 3C47 -16 42 -48 8 -59Q-10 -62 -20 -50L0 -29Q26 -20 32 3Z"
    over = "M-36 3C-48 -18 -40 -52 -4 -61Q14 -64 24 -52C8 -34 -24 -28 -32 3Z"
    folds = "M-37 -12Q-26 -38 16 -56M-37 -27Q-26 -48 4 -58M9 -35Q30 -28 37 -10M17 -43Q34 -37 39 -24"
    return _hat(
        whole("M0 -50L36 -40L32 3Q26 -20 0 -29"),
        path(whole("M0 -42L14 -34L11 -25L0 -27"), GOLD, line=1.5),
        path(under, soft(darker(colour, 0.12))),
        path(over, soft(colour)),
        brush(folds, darker(colour, 0.45), 2),
        brush("M-33 -25Q-22 -43 0 -53", WHITE, 2.2, 0.4),
        hides_ears=True,
    )


def head_wrap(colour, pattern):
    """Pleated, and spread into a tall fan."""
    fan = curls([(-32, -16)] + ring(3, -34, 44, 31, 6, -84, 84) + [(32, -16)], 0.12)
    pleats = "".join(f"M{x * 0.4} -34Q{x * 0.7} {y * 0.6 - 20} {x} {y}" for x, y in ring(3, -34, 43, 30, 4, -56, 56))
    wrap = "M-35 -4C-42 -30 -24 -48 2 -48C26 -48 41 -30 35 -4Q28 -22 6 -28Q-24 -26 -35 -4Z"
    layers = brush("M-35 -13Q-22 -37 18 -35M-34 -24Q-18 -44 14 -43M14 -30Q30 -26 35 -13", pattern, 2.8)
    return _hat(wrap, cel(fan, colour), brush(pleats, pattern, 3), cel(wrap, colour), layers)


def hijab(colour):
    drape = whole("M0 -48C28 -48 42 -28 42 0Q42 22 34 34Q42 40 40 47Q22 66 0 67")
    frame = whole("M0 -48C28 -48 42 -28 42 0C42 28 22 44 0 44L0 36C20 35 31 20 31 0C31 -20 16 -31 0 -33")
    folds = brush("M-32 38Q-6 60 30 40M-24 52Q2 66 28 51M-36 24Q-26 44 -4 48", darker(colour, 0.4), 2)
    rim = whole("M0 -48C28 -48 42 -28 42 0C42 28 22 44 0 44")
    return _hat(
        whole("M0 -48L36 -30L27 -16Q14 -25 0 -25"),
        path(whole("M0 -36L20 -31L28 -15Q14 -25 0 -25"), CREAM, line=1.5),
        flat(frame, soft(colour)),
        path(rim + whole("M0 36C20 35 31 20 31 0C31 -20 16 -31 0 -33")),
        brush("M-35 -14Q-30 -38 -8 -43", WHITE, 3, 0.4),
        flower(31, -25, 7, WHITE),
        middle=[cel(drape, colour), folds],
        hides_ears=True,
    )


def frog_hood(colour):
    peak = whole("M0 -50C26 -50 42 -32 42 -4L33 -2C31 -20 18 -28 0 -28")
    eye = [circle(22, -49, 13, soft(colour)), circle(22, -50, 8, WHITE, line=1.4), circle(21, -49, 4.2, BLACK, line=0)]
    return _hat(
        peak,
        flat(peak, down(lighter(colour, 0.25), (0.8, colour))),
        path("M-42 -4C-42 -32 -26 -50 0 -50C26 -50 42 -32 42 -4M-33 -2C-31 -20 -18 -28 0 -28C18 -28 31 -20 33 -2"),
        both(eye, circle(19.5, -51, 1.5, WHITE, line=0), circle(4, -37, 1.3, BLACK, line=0)),
        both(ellipse(31, -27, 4.5, 3, "#ff9c9c", line=0)),
        middle=[path(whole("M0 -40L42 -6C44 26 26 44 0 44"), down((0.5, colour), darker(colour)))],
        hides_ears=True,
    )


def goggles(rim):
    lens = [circle(14, -36, 11.5, soft(rim)), circle(14, -36, 7.5, soft(GLASS), line=1.4)]
    glints = shine("M-18 -36L-14 -40M10 -36L14 -40", 2, 0.9)
    return Part(front=[cord("M-35 -25Q0 -44 35 -25", BLACK, 5), both(lens), glints])


def flying_cap(colour):
    cap = whole("M0 -50C26 -50 40 -34 40 -8Q43 16 36 24Q29 24 30 10Q32 -20 18 -26L0 -27")
    flap = [cord("M36 22L37 36", darker(colour), 3), ellipse(36, 5, 4.5, 8, lighter(colour, 0.25), line=1.4)]
    return _hat(cap, path(cap, soft(colour)), both(flap), hides_ears=True)


def space_helmet():
    shell, window = oval(0, -5, 51, 52), oval(0, -3, 42, 43)
    return Part(
        middle=[
            both(rect(45, -14, 9, 24, soft("#f58634"), 4)),
            cel(shell, LINEN, 0.1),
            path(window, down("#27407c", "#5fa9d8")),
        ],
        front=[
            path(window, line=3.5, stroke="#8d9bb3"),
            brush("M-35 -14Q-31 -35 -10 -41M37 8Q34 22 26 29", WHITE, 4, 0.75),
            path(whole("M0 40Q20 40 31 34Q36 39 32 45Q18 51 0 51"), soft(STEEL)),
            [circle(x, 45.3, 2, colour, line=1) for x, colour in ((-8, RED), (0, GOLD), (8, TEAL))],
        ],
    )


def headphones(colour):
    cup = [rect(37, -10, 12, 24, soft(colour), 6), rect(31, -14, 9, 32, soft(BLACK), 4.5)]
    band = cord("M-42 -8C-46 -66 46 -66 42 -8", colour, 5)
    return Part(front=[band, both(cup), shine("M-32 -38Q-24 -48 -12 -50", 1.6)])


def blossom(colour):
    leaf = path("M-30 -28Q-48 -30 -50 -16Q-36 -14 -30 -28Z", soft("#58b647"), line=1.5)
    return Part(front=[leaf, flower(-29, -32, 14, colour)])


LENSES = {
    "round": oval(14.5, 0, 11.5, 11.3),
    "square": "M7 -9.5L23 -9.5Q26.5 -9.5 26.5 -5Q26.5 10 20 10L9 10Q3 10 3 -5Q3 -9.5 7 -9.5Z",
    "cat": "M3 -3Q6 -11 28 -11C27 4 23 10 14 10Q3 10 3 -3Z",
}


def glasses(shape, colour):
    lenses = twice(LENSES[shape])
    frame = path(lenses + "M-3 -2Q0 -4.5 3 -2" + twice("M26.5 -3L30 -4.5"), line=2.1, stroke=colour)
    return Part(face=[frame, shine("M-23 3L-21 6.5M21 6.5L23 3", 1.3, 0.7)])


def hoops():
    return Part(front=both(cord(oval(36.5, 17, 5, 6.5), GOLD, 2, 1)))


def studs(colour):
    return Part(front=both(circle(36, 11, 2.8, colour, line=1.2)))


def bindi():
    return Part(face=[circle(0, -12, 2.1, "#c4202f", line=0)])
