"""What the customers wear. The origin is at the neck, just under the chin; the counter hides all below y 44."""

from dataclasses import dataclass

from kit import CREAM, GOLD, INK, RED, TEAL, WHITE, circle, cord, darker, down, lighter, path, rect, soft, star
from people_faces import shade
from people_hats import BLACK, LINEN, STEEL, flower
from people_shapes import both, brush, flat, inside, points, twice, whole

TORSO = whole("M0 0C14 0 32 3 39 11C46 19 48 40 49 64L0 64")
CREW = "M-13 1C-13 16 13 16 13 1"
SCOOP = "M-17 2C-16 22 16 22 17 2"
VEE = "M-13 1L0 21L13 1"


@dataclass
class Outfit:
    colour: str  # of the cloth beneath all else, and so of the sleeves
    cloth: list = ()  # patterns and panels, which the body's shading falls on
    trim: list = ()  # collars and the like, over the neck
    neckline: str = CREW


def body(outfit, skin):
    neck = f"M-11 -12L-11 0L{outfit.neckline[1:]}L11 0L11 -12Z"
    return [
        flat(TORSO, down(lighter(outfit.colour, 0.14), darker(outfit.colour, 0.1))),
        outfit.cloth,
        flat("M27 4Q35 6 39 11C46 19 48 40 49 64L40 64Q42 20 27 4Z" + twice("M33 27L34 64L28 64Z"), INK, 0.17),
        brush("M-41 25Q-39 11 -25 7", WHITE, 3, 0.35),
        path(TORSO),
        path(twice("M32.5 28L34 64"), line=1.6),
        path(neck, down((0.45, shade(skin, 0.5)), (0.8, skin)), line=1.8),
        outfit.trim,
    ]


def _stripes(colour):
    return [flat(inside(f"M-60 {y}Q0 {y + 6} 60 {y}L60 {y + 5}Q0 {y + 11} -60 {y + 5}Z", TORSO, 4), colour)
            for y in range(8, 56, 10)]


def _buttons(colour, x=0, top=27):
    return [circle(x, y, 2, colour, line=1) for y in range(top, 56, 11)]


def _collar(colour):
    return both(path("M12 -2L0 12L9 20Q17 12 17 2Z", soft(colour), line=1.6))


def _panels(colour, gap=7):
    """The two fronts of a waistcoat."""
    return both(path(f"M14 1L28 4.5Q27 20 33 30L34 64L{gap} 64L{gap} 32Z", soft(colour), line=1.6))


def _shirt_front(colour):
    return path("M-15 1L15 1L7 64L-7 64Z", soft(colour), line=1.5)


def _lapels(colour):
    return both(path("M15 0L25 11L20 16L25 20L3 50Q11 24 15 0Z", soft(lighter(colour, 0.1)), line=1.6))


def tie(colour):
    return [path(whole("M0 16L2.5 17L6 42L0 50"), soft(colour), line=1.4),
            path(whole("M0 11L4.5 13L3 19L0 19"), colour, line=1.4)]


def bow_tie(colour):
    return [both(path("M0 14L12 8Q15 14 12 21Z", soft(colour), line=1.5)), circle(0, 14, 3.2, colour, line=1.4)]


def beads(*colours):
    spots = points("M-16 5C-14 29 14 29 16 5", 9)
    return [circle(x, y, 2.9, colours[index % len(colours)], line=1.1) for index, (x, y) in enumerate(spots)]


def kerchief(colour):
    cloth = path(whole("M0 7Q10 6 15 -1Q21 3 19 10Q12 22 0 30"), soft(colour), line=1.8)
    return [cloth, brush("M-14 9Q0 19 14 9M-8 18Q0 24 8 18", darker(colour, 0.4), 1.6)]


def scarf(colour):
    end = [path("M8 12L21 9Q26 26 25 40L11 41Q12 26 8 12Z", soft(colour), line=1.8),
           path("M13 30L23 29M13 35L23.5 34", stroke=darker(colour, 0.35))]
    wrap = path(whole("M0 5Q12 5 19 -3Q26 2 23 11Q14 19 0 19"), soft(colour), line=1.8)
    return [end, wrap, brush("M-19 6Q-2 17 17 8", darker(colour, 0.35), 1.8)]


def medal():
    return [path("M-13 5L0 28L13 5", line=4, stroke="#3d7be0"), circle(0, 32, 7, soft(GOLD), line=1.6),
            flat(star(0, 32, 4.4), darker(GOLD, 0.35))]


def pendant(colour):
    return [path("M-12 4Q-9 20 0 26Q9 20 12 4", line=1.5, stroke=GOLD), path(star(0, 30, 7), colour, line=1.3)]


def zigzag(colour):
    return path("M-28 36" + "".join(f"L{x} {36 - x % 14}" for x in range(-21, 29, 7)), line=3, stroke=colour)


def tee(colour, *extras, stripes=None):
    ribbing = cord(CREW, stripes or darker(colour), 2.6, 1.2)
    return Outfit(colour, _stripes(stripes) if stripes else (), [ribbing, extras])


def blouse(colour, *extras):
    return Outfit(colour, trim=[cord(SCOOP, lighter(colour, 0.4), 2, 1.1), extras], neckline=SCOOP)


def dress(colour, *extras):
    spots = [(-38, 24), (-26, 14), (-22, 31), (-8, 38), (7, 29), (22, 36), (27, 16), (39, 28)]
    collar = both(path("M0 11Q10 8 13 -1Q24 4 20 14C15 22 3 22 0 11Z", soft(LINEN), line=1.6))
    return Outfit(colour, [circle(x, y, 2.6, WHITE, line=0, opacity=0.8) for x, y in spots], [collar, extras])


def dungarees(shirt, colour):
    bib = [rect(-20, 26, 40, 40, soft(colour), 3, line=1.7), path("M-8 35L8 35L8 44L-8 44Z", line=1, stroke=CREAM)]
    strap = [path("M19 3L26 5L20 30L12 30Z", soft(colour), line=1.6), circle(16, 30, 2.8, GOLD, line=1.2)]
    return tee(shirt, bib, both(strap))


def hoodie(colour):
    hood = both(path("M0 17Q13 9 14 -6Q30 -6 29 6Q20 19 0 17Z", soft(lighter(colour, 0.12)), line=1.8))
    return Outfit(colour, trim=[both(cord("M7 17Q9 26 8 35", CREAM, 1.8, 1)), hood])


def shirt(colour, *extras, cloth=()):
    return Outfit(colour, cloth, [path("M0 12L0 64", line=1.4), _collar(lighter(colour, 0.15)), extras])


def plaid(colour):
    bands = [f"M-60 {y}L60 {y}L60 {y + 7}L-60 {y + 7}Z" for y in (10, 25, 40)]
    bands += [f"M{x} 0L{x + 7} 0L{x + 7} 64L{x} 64Z" for x in (-42, -27, -12, 5, 20, 35)]
    return shirt(colour, cloth=[flat(inside(band, TORSO), INK, 0.33) for band in bands])


def beach_shirt(colour):
    blooms = [flower(x, y, 7, WHITE) for x, y in ((-33, 19), (-20, 36), (21, 33), (34, 18), (-40, 41), (40, 42))]
    collar = both(path("M12 -1L0 22L13 17L16 21L24 9Z", soft(lighter(colour, 0.2)), line=1.6))
    return Outfit(colour, blooms, [path("M0 21L0 64", line=1.4), collar, _buttons(CREAM, 3, 30)], VEE)


def waistcoat(sleeves, colour, *extras):
    return Outfit(sleeves, _panels(colour, 0), [_buttons(GOLD, 3, 37), _collar(sleeves), extras])


def cut_off(sleeves, colour):
    rivets = both([circle(x, y, 1.7, STEEL, line=0.8) for x, y in ((24, 12), (24, 20), (26, 28), (27, 36))])
    return Outfit(sleeves, [_panels(colour, 11), rivets])


def safety_vest(sleeves, colour):
    tape = both(rect(17.5, 7, 6, 30, "#f2f5c8", line=0), rect(6, 33, 26.5, 6, "#f2f5c8", line=0))
    return Outfit(sleeves, [_panels(colour, 5), tape], _collar(sleeves))


def suit(colour, *extras, under=LINEN):
    pocket = path("M23 34L26 28L29 31L31 29L31 34Z", under, line=1.1)
    return Outfit(colour, [_shirt_front(under), pocket], [_collar(under), extras, _lapels(colour)])


def jacket(colour, under, *extras):
    return Outfit(colour, [_shirt_front(under)], [_lapels(colour), extras])


def spiked_collar():
    spikes = path("M27 8L33 -1L33 10ZM35 14L41 5L41 16Z", STEEL, line=1.3)
    return [cord("M-11 3Q0 10 11 3", BLACK, 4, 1), both(circle(5, 6, 1.3, STEEL, line=0), spikes)]


def cardigan(colour, under):
    edges = both(cord("M17 2Q15 26 2 38L2 64", lighter(colour, 0.25), 3.5, 1.2))
    return Outfit(colour, [flat("M-17 1L17 1Q15 26 0 40Q-15 26 -17 1Z", under)], [edges, beads(WHITE)])


def varsity(colour):
    ribbing = [cord(CREW, colour, 5, 1.4), path(CREW, line=1.4, stroke=CREAM)]
    return Outfit(CREAM, [_panels(colour, 0), _shirt_front(colour), path(star(-20, 29, 8), GOLD, line=1.2)],
                  [ribbing, _buttons(CREAM, top=23)])


def singlet(skin, colour):
    vest = path(whole("M0 10L16 1L26 4Q25 22 33 30L34 64L0 64"), soft(colour), line=1.6)
    piping = path(twice("M23.5 6Q23 23 31 32"), stroke=WHITE)
    return Outfit(skin, [vest, piping], [cord(SCOOP, WHITE, 2, 1), medal()], SCOOP)


def scrubs(colour):
    tube = cord("M-15 2Q-24 16 -19 30M15 2Q25 14 20 26Q14 30 15 38M20 26Q27 29 26 37", "#55607a", 2, 1)
    chestpiece = [circle(-18.5, 33, 5, soft(STEEL), line=1.5), circle(-18.5, 33, 2, WHITE, line=0.8)]
    return Outfit(colour, trim=[cord(VEE, lighter(colour, 0.4), 3, 1.2), tube, chestpiece], neckline=VEE)


def double_breasted(colour, buttons, *extras):
    return Outfit(colour, [path("M16 12Q19 30 18 64", line=1.4), both(_buttons(buttons, 11, 26))], extras)


def uniform(colour):
    epaulette = path("M21 2L37 8L35 13L19 7Z", darker(colour, 0.55), line=1.4)
    pocket = path("M13 28L28 28L28 33L20.5 36L13 33Z", darker(colour, 0.15), line=1.3)
    return shirt(colour, tie("#283560"), cloth=[both(epaulette, pocket), path(star(21, 24, 7), GOLD, line=1.2)])


def fire_coat(colour):
    tape = [flat(inside("M-60 27L60 27L60 38L-60 38Z", TORSO), "#f4ee55"), rect(-45, 31, 90, 3, STEEL, line=0)]
    collar = both(path("M0 13L13 -4L24 0L19 17Z", soft(darker(colour, 0.3)), line=1.7))
    return Outfit(colour, tape, [rect(-4, 12, 8, 52, colour, line=1.5), collar, _buttons(STEEL, top=22)])


def sailor_suit(colour):
    piping = path("M28 8Q22 19 5 26", line=1.4, stroke=WHITE)
    collar = both(path("M13 0L33 6Q26 22 0 31L0 21Z", soft(colour), line=1.7), piping)
    knot = [both(path("M0 30L10 40L3 44Z", RED, line=1.4)), circle(0, 30, 3.6, RED, line=1.4)]
    return Outfit(LINEN, trim=[collar, knot], neckline=VEE)


def gown(colour, stole):
    bands = both(path("M13 0L24 3L17 64L4 64Z", soft(stole), line=1.6))
    return Outfit(colour, [_shirt_front(LINEN)], [bands, _collar(LINEN)])


def sari(colour, bodice):
    drape = path("M17 1Q34 4 40 12L42 24Q22 52 -6 64L-36 64L-34 46Q4 34 17 1Z", soft(colour), line=1.7)
    border = path("M20 4Q7 37 -32 49", line=4, stroke=GOLD)
    folds = brush("M29 9Q20 32 0 46M36 16Q28 36 14 47", darker(colour, 0.35), 1.8)
    return blouse(bodice, path("M-12 4Q0 20 12 4", stroke=GOLD), drape, border, folds)


def track_top(colour, band):
    chest = flat(inside("M-60 22L0 30L60 22L60 32L0 40L-60 32Z", TORSO), band)
    zipper = [path("M0 14L0 64", line=1.4), rect(-1.8, 16, 3.6, 7, STEEL, 1, line=1)]
    return Outfit(colour, [chest], [cord(CREW, band, 3, 1.2), zipper])


def space_suit():
    panel = [rect(-16, 24, 32, 24, soft(STEEL), 4, line=1.6), rect(-11, 29, 13, 8, TEAL, 1.5, line=1.1),
             circle(9, 33, 3, RED, line=1.1)]
    return Outfit(LINEN, [both(path("M34 26L45 24L46.5 31L34 33Z", "#f58634", line=1.2)), panel])


def arm(outfit, skin, thumb_up):
    """A raised fist, with its origin where the forearm comes up from behind the counter."""
    crease = shade(skin, 0.8)
    if thumb_up:
        hand = [
            path("M-9 -19Q-13 -28 -7 -35Q-4 -39 -4.5 -45C-4 -51 4 -50 4 -43L3 -37L8 -37Q13 -35 11.5 -31"
                 "Q14 -27 11.5 -25Q12 -17 5 -16L-4 -16Z", soft(skin), line=1.8),
            path("M3 -31L11 -31M3 -26L11 -25.5M3 -21.5L9.5 -21", line=1.2, stroke=crease),
        ]
    else:
        hand = [
            path("M-7 -16Q-13 -22 -12 -32Q-11 -38 -6 -37Q-3 -40 0 -38Q3 -40 6 -37Q11 -38 11.5 -31Q13 -22 7 -16Z",
                 soft(skin), line=1.8),
            path("M-6 -36L-5.5 -29M0 -37L0 -30M6 -36L5.5 -30M11 -28L1 -28Q-2 -24 4 -22", line=1.2, stroke=crease),
        ]
    sleeve = path("M-9 -14L9 -14L11 16L-12 16Z", soft(outfit.colour), line=1.8)
    return [hand, sleeve, rect(-10.5, -17, 21, 6, lighter(outfit.colour, 0.3), 2.5, line=1.6)]
