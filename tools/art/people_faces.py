"""The customers' heads, and their faces in every mood. The origin is the point between the eyes."""

from dataclasses import dataclass

from kit import WHITE, circle, darker, down, ellipse, glow, group, lighter, mix, path
from people_shapes import both, brush, flat, inside, moved, oval, twice, whole

LASH = "#2f1710"
THROAT = "#7a1f24"
TONGUE = "#f47c80"
BLUSH = "#ff5f5f"
FLUSH = "#f5281b"
EYE_X = 14
MOUTH_Y = 21

SKULL = "M0 -41C19 -41 33 -29 33 -8"
JAWS = {
    "oval": "C33 20 22 36 0 36",
    "round": "L34 4C35 23 19 35.5 0 35.5",
    "square": "L33 12C33 29 19 38 0 38",
    "heart": "C33 8 32 16 25 24C18 32 8 36 0 36",
    "wide": "L36 13C37 30 20 38 0 38",
    "long": "C33 24 24 41 0 41",
}


@dataclass
class Eye:
    rx: float
    ry: float
    iris: float  # its radius; 0 for an eye that is all pupil
    lid: float = 0  # the share of it that the lid covers at rest
    lashes: bool = False


EYES = {
    "round": Eye(7.3, 8, 5.7),
    "wide": Eye(7.8, 9, 6.5),
    "doe": Eye(7.7, 8.4, 6.3, lashes=True),
    "almond": Eye(7.6, 6.2, 5.3),
    "winged": Eye(7.8, 6.8, 5.7, lashes=True),
    "small": Eye(5.9, 6.6, 4.7),
    "easy": Eye(7.2, 7.8, 5.6, lid=0.17),
    "soft": Eye(7.6, 8, 6, lid=0.15, lashes=True),
    "bead": Eye(4, 5.6, 0),
}
BROWS = {"fine": 2.2, "plain": 3.2, "thick": 4.6, "bushy": 6.2}

# Each nose is its line and the patch of shade that gives it depth.
NOSES = {
    "button": ("M-3.4 11.5Q0 14.8 3.4 11.5", oval(0, 10.4, 4.2, 3.1)),
    "broad": ("M-5.5 9C-8 12 -5.5 14 -3.5 13.3Q0 15.6 3.5 13.3C5.5 14 8 12 5.5 9", oval(0, 10.6, 6, 3.8)),
    "bulb": ("M-4.5 6C-9.5 11 -5 15.5 0 15.5C5 15.5 9.5 11 4.5 6", oval(0, 10.2, 6.3, 5.2)),
    "pointed": ("M-1.5 2Q-2.5 7 -5.2 10.5Q-5.5 14 1.5 14", "M-1.5 3L-5 11Q-3 15 3 13.5Q5 10 -1.5 3Z"),
    "long": ("M3 0Q3.5 6 5.5 10.5Q5.5 14 0 15Q-3.5 14.6 -5 12", "M3 1L5.5 11Q4 15 0 15L-5 12Q2 11 3 1Z"),
}

# A mouth is a line, or an opening with the depth of its upper teeth.
MOUTHS = {
    "smile": ("M-10 -1.5Q0 8.5 10 -1.5", None),
    "small": ("M-6 0.5Q0 5.5 6 0.5", None),
    "smirk": ("M-7 2Q3 6.5 10 -2", None),
    "grin": ("M-11 -2Q0 1 11 -2C9 10 -9 10 -11 -2Z", 4.4),
    "open": ("M-10.5 -3Q0 1.5 10.5 -3C9 12.5 -9 12.5 -10.5 -3Z", 2),
    "tight": ("M-7 4.5Q-2 1.2 2 2.6Q5 3.6 8 4.6", None),
    "pout": ("M-9 6.5Q0 -4.5 9 6.5", None),
    "laugh": ("M-13 -3.5Q0 -0.5 13 -3.5C13 16 -13 16 -13 -3.5Z", 1.6),
    "shout": ("M-11 7C-11 -5.5 11 -5.5 11 7Q11 10.5 7 9.5Q0 8 -7 9.5Q-11 10.5 -11 7Z", 1.6),
}
SNARL = "M-10.5 4.5C-10.5 -3.5 10.5 -3.5 10.5 4.5Q10.5 9 6 8Q0 6.8 -6 8Q-10.5 9 -10.5 4.5Z"
TONGUES = {"grin": (6.3, 3.5, 0.8), "open": (5.8, 4.6, 2.2), "laugh": (7.8, 6.2, 3.1), "shout": (6.2, 4.8, 2.2)}

# Closed lips with lipstick are the line between them and their outline.
SMILING_LIPS = ("M-9.5 -1.2Q0 6.5 9.5 -1.2", whole("M0 0.4Q3 -1.4 8.8 -0.8Q6 7 0 7"))
SULKING_LIPS = {
    "tight": ("M-8 4.4Q0 1.4 8.5 4.6", "M-7.5 4.2Q-3 -2 0 0.2Q4 -1.4 8 4.4Q0 9.5 -7.5 4.2Z"),
    "pout": ("M-8.5 6.5Q0 -1.5 8.5 6.5", whole("M0 -0.5Q4 -2.5 7.5 5.5Q4 7 0 7")),
}


@dataclass
class Mood:
    brows: tuple  # for the left and the right one: the heights of its inner end, middle and outer end
    mouth: str = ""  # none for the customer's own smile
    lid: float = 0
    slant: float = 0  # how far the lids dip towards the nose
    gaze: tuple = (0, 0)
    shut: float = 0  # the bend of closed eyes, downwards
    turn: float = 0  # sliding the features sideways turns the head


RESTING = ((-15.3, -19, -13),) * 2
DOUBTING = ((-10.5, -12, -11.5), (-15, -20.5, -14))
MOODS = {
    "calm": Mood(RESTING),
    "blink": Mood(RESTING, shut=5),
    "impatient": Mood(DOUBTING, "tight", lid=0.4),
    "glance": Mood(DOUBTING, "tight", lid=0.36, gaze=(3, -0.5)),
    "angry": Mood(((-7.5, -11, -15.5),) * 2, "cross", lid=0.24, slant=0.34),
    "walking": Mood(RESTING, "small", gaze=(-2, 0), turn=-3),
    "happy": Mood(((-15.5, -20, -13.5),) * 2, "laugh", shut=-10),
}


def shade(skin, share=0.3):
    """Skin in shadow is redder as well as darker."""
    return mix(darker(skin, share * 0.55), "#a8402c", share * 0.45)


def head(look):
    skin, outline = look.skin, whole(SKULL + JAWS[look.jaw])
    ear = [
        ellipse(34.5, 4, 6, 7.5, mix(skin, BLUSH, 0.08)),
        path("M37.5 1.5Q34.5 1.5 35.5 7", line=1.6, stroke=shade(skin, 0.6)),
    ]
    return [
        [] if any(part.hides_ears for part in look.parts) else both(ear),
        flat(outline, shade(skin, 0.24)),
        group(flat(outline, glow(-8, -6, 44, lighter(skin, 0.16), skin)), x=-2, y=-1.6, scale=0.94),
        [flat(inside(moved(part.casts, 0.5, 4), outline, 4), shade(skin)) for part in look.parts if part.casts],
        path(outline),
    ]


def _shut_eye(eye, bend):
    half, y = max(eye.rx - 0.5, 6), 1.5 if bend > 0 else 2.5
    lashes = f"M{half - 1} {y + bend / 8}L{half + 3} {y - 2.5}" if eye.lashes else ""
    return path(f"M{-half} {y}Q0 {y + bend} {half} {y}" + lashes, line=2.6, stroke=LASH)


def _eyeball(look, mood, side, opening):
    eye = EYES[look.eyes]
    x, y = mood.gaze[0] * side - 0.7, mood.gaze[1] - 0.3
    if not eye.iris:
        return [flat(opening, LASH), circle(x * 0.4 - side, 0.5 if mood.lid else -2, 1.5, WHITE, line=0)]
    radius = eye.iris * (0.84 if mood.lid else 1)
    glint_y = y + (1.5 if mood.lid else -radius * 0.4)
    return [
        path(opening, down("#d5dcec", (0.4, WHITE)), line=1.1),
        flat(inside(oval(x, y, radius, radius * 1.08), opening, 4), down(darker(look.iris, 0.6), look.iris)),
        flat(inside(oval(x, y, radius * 0.58, radius * 0.64), opening, 3), "#1d0f0c"),
        circle(x - side * radius * 0.38, glint_y, radius * (0.24 if mood.lid else 0.34), WHITE, line=0),
        "" if mood.lid else circle(x + side * radius * 0.42, y + radius * 0.45, 0.9, WHITE, line=0),
    ]


def _eye(look, mood, side):
    """The right eye round its own middle. `side` keeps the gaze and the glint true when it is mirrored."""
    eye = EYES[look.eyes]
    if mood.shut:
        return _shut_eye(eye, mood.shut)
    rx, ry, lid = eye.rx, eye.ry, mood.lid or eye.lid
    ball = oval(0, 0, rx, ry)
    if lid:
        y = ry * (2 * lid - 1)
        inner, outer = (f"{x} {y - x * mood.slant}" for x in (-12, 12))
        opening = inside(ball, f"M{inner}L{outer}L12 12L-12 12Z", 4)
        half = max(rx * (1 if mood.lid else 0.88), 5.5)
        top = f"M{-half} {y + half * mood.slant}L{half} {y - half * mood.slant}"
        if not mood.lid:
            y += 2.4
            top = f"M{-rx} {y + 0.8}Q0 {y - 7} {rx} {y}"
        corner = half, y - half * mood.slant
    else:
        opening, corner = ball, (rx * 0.88, -ry * 0.45)
        top = f"M{-rx} -1C{-rx * 0.8} {-ry * 1.28} {rx * 0.8} {-ry * 1.28} {rx} -1" if eye.iris else ""
    if eye.lashes:
        top += moved("M-1 0Q2 0.4 3.6 -2.4", *corner)
    return [
        flat(ball, shade(look.skin, 0.4)) if mood.lid and eye.iris and not mood.slant else "",
        _eyeball(look, mood, side, opening),
        path(top, line=2.3, stroke=LASH) if top else "",
    ]


def _brow(look, heights):
    """Blunt by the nose, tapering to the temple."""
    inner, middle, outer = heights
    half = BROWS[look.brows] / 2
    outline = (
        f"M7 {inner - half}Q15 {middle - half * 1.3} 22.5 {outer}Q15 {middle + half * 1.3} 7.5 {inner + half}"
        f"Q{7 - half} {inner} 7 {inner - half}Z"
    )
    pale = int(look.hair[3:5], 16) > 190 and look.brows == "bushy"
    colour = look.hair if pale else mix(look.hair, LASH, 0.5)
    return path(outline, colour, line=1.2 if pale else 0.6, stroke=LASH if pale else colour)


def _closed_mouth(look, name):
    if not look.lips:
        return [path(MOUTHS[name][0], line=2.1, stroke=LASH), brush("M-4 7Q0 9 4 7", shade(look.skin, 0.45), 1.8)]
    line, outline = SULKING_LIPS.get(name, SMILING_LIPS)
    return [flat(outline, look.lips), path(line, line=1.5, stroke=LASH), brush("M-3.5 4.6Q-1 5.8 2 5.2", WHITE, 1, 0.6)]


def _mouth(look, mood):
    name = look.temper if mood.mouth == "cross" else mood.mouth or look.smile
    rim = {"line": 1.9, "stroke": mix(look.lips, LASH, 0.35)} if look.lips else {"line": 1.7, "stroke": LASH}
    if name == "snarl":
        gaps = "M-10 3.2Q0 1.8 10 3.2M-5 -1L-5 7M0 -1.5L0 7M5 -1L5 7"
        return [flat(SNARL, WHITE), path(gaps, line=0.9, stroke="#b9a39c"), path(SNARL, **rim)]
    outline, teeth = MOUTHS[name]
    if teeth is None:
        return _closed_mouth(look, name)
    return [
        flat(outline, THROAT),
        ellipse(0.5, *TONGUES[name], TONGUE, line=0),
        flat(inside(outline, f"M-14 -6L14 -6L14 {teeth - 1}L0 {teeth + 0.8}L-14 {teeth - 1}Z"), WHITE),
        path(outline, **rim),
    ]


def _nose(look):
    line, patch = NOSES[look.nose]
    return [
        flat(patch, mix(shade(look.skin, 0.2), BLUSH, 0.14)),
        ellipse(-1.2, 9, 1.9, 1.2, lighter(look.skin, 0.45), line=0),
        path(line, line=1.6, stroke=mix(shade(look.skin, 0.7), LASH, 0.5)),
    ]


def _colouring(mood):
    if mood.slant:
        flush = glow(0, 2, 30, (0, FLUSH, 0.46), (0.6, FLUSH, 0.38), (0.95, FLUSH, 0))
        return ellipse(0, 2, 30, 26, flush, line=0)
    if mood.mouth != "laugh":
        return []
    return both(ellipse(22, 12, 6, 3.8, BLUSH, line=0, opacity=0.4))


def cheeks(look):
    """What the skin shows in every mood."""
    dark = shade(look.skin, 0.65)
    marks = {
        "freckles": path(twice("M17 11L17.1 11M21.5 13.5L21.6 13.5M25 10.5L25.1 10.5"), line=1.8, stroke=dark),
        "wrinkles": brush(twice("M25 1Q28 0 30.5 -2M25 4Q28 4 30.5 5.5M12 14Q17 17 17 23"), dark, 1.2),
    }
    return [
        both(circle(21, 13, 10, glow(21, 13, 10, (0.2, mix(BLUSH, look.skin, 0.15), 0.32), (1, BLUSH, 0)), line=0)),
        marks.get(look.marks, ""),
    ]


def face(look, mood):
    sides = list(zip((-1, 1), mood.brows))
    return group(
        _colouring(mood),
        [group(_eye(look, mood, side), x=side * EYE_X, scale=(side, 1)) for side, _ in sides],
        group(_mouth(look, mood), y=MOUTH_Y + sum(part.lowers_mouth for part in look.parts)),
        [part.face for part in look.parts],
        [group(_brow(look, heights), scale=(side, 1)) for side, heights in sides],
        _nose(look),
        x=mood.turn,
    )
