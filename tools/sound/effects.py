"""The sound effects. Those with a pitch keep to the tune's key of C, so they chime with it."""

import numpy as np

from synth import curve, decay, fade, glide, hertz, mix, noise, phase, resonate, ring, rms, samples

STEP = 1 / 3  # the game times each walk in repeats of the footstep


def puff(seconds, low, high, seed=0):
    """A burst of noise that dies away."""
    return fade(noise(seconds, low, high, seed) * decay(seconds, seconds / 4), 0.001, seconds / 4)


def bloop(seconds, *frequencies):
    """A bubble if it rises, a soft thud if it falls."""
    return fade(glide(seconds, frequencies) * decay(seconds, seconds / 2.5), 0.002, seconds / 3)


def knock(seconds, frequency):
    """Wood or hard plastic."""
    modes = [(1, 1, seconds / 3.5), (2.4, 0.45, seconds / 7), (4.1, 0.2, seconds / 12)]
    return fade(ring(seconds, frequency, modes), 0.0005, seconds / 3)


def chime(seconds, note):
    modes = [(1, 1, seconds / 2.8), (2, 0.3, seconds / 5), (3, 0.12, seconds / 8), (5.4, 0.06, seconds / 14)]
    return fade(ring(seconds, hertz(note), modes), 0.001, seconds / 3)


def clink(seconds, frequency):
    """A coin: the modes of a metal disc, the lowest split in two so that it shimmers."""
    modes = [(1, 1, 1), (1.007, 0.4, 1), (1.73, 0.55, 0.7), (2.33, 0.4, 0.55), (3.9, 0.2, 0.3)]
    disc = ring(seconds, frequency, [(ratio, strength, life * seconds / 3.5) for ratio, strength, life in modes])
    return fade(disc, 0.0005, seconds / 3) / 2


def swish(seconds, frequencies, width, seed):
    """Noise through a moving resonance, with an RMS of 1."""
    air = resonate(noise(seconds, 500, 9000, seed), curve(seconds, frequencies), width)
    return air / rms(air)


def bubbles(seconds, count, pitches, seed):
    """Bubbles scattered over a time, their pitch drifting through `pitches`."""
    random = np.random.default_rng(seed)
    layers = []
    for share in (np.arange(count) + random.random(count)) / count:
        pitch = np.interp(share, (0, 1), pitches) * random.uniform(0.75, 1.35)
        bubble = bloop(random.uniform(0.025, 0.06), pitch, 1.5 * pitch)
        layers.append((share * seconds, random.uniform(0.3, 1) * bubble))
    return mix(*layers)


def footstep():
    """Heel, then toe, with silence at both ends for the loop to turn in."""
    heel = mix((0, bloop(0.07, 230, 140)), (0, 0.4 * knock(0.05, 480)), (0, 0.14 * puff(0.05, 400, 1800)))
    toe = mix((0, 0.3 * knock(0.05, 360)), (0, 0.09 * puff(0.08, 600, 2400, seed=1)))
    step = mix((0.03, heel), (0.105, toe))
    return np.pad(step, (0, samples(STEP) - len(step)))


def button():
    """A plump "bu-dip"."""
    press = mix((0, 0.8 * bloop(0.07, 390, 523, 523)), (0, 0.25 * knock(0.03, 1050)))
    return mix((0, press), (0.055, bloop(0.11, 660, 784, 784, 784)))


def click():
    return mix((0, knock(0.07, hertz("C6"))), (0, 0.2 * puff(0.012, 2000, 7000)), (0.025, 0.35 * knock(0.04, 1570)))


def page_turn():
    """The sheet lifts, crinkles through the air and flaps down."""
    crinkle = 1 + 0.35 * noise(0.24, 30, 160, seed=2)
    sweep = swish(0.24, (1100, 2000, 3400), 1800, seed=3) * crinkle * curve(0.24, (0.3, 0.5, 1, 0.7, 0.1))
    return mix((0, fade(sweep, 0.015)), (0.2, 1.3 * puff(0.11, 300, 2400)), (0.2, 0.8 * bloop(0.06, 240, 160)))


def selector():
    """A sliding switch that springs into its notch."""
    slide = fade(swish(0.06, (900, 2200), 700, seed=4), 0.01, 0.02)
    return mix((0, 0.7 * knock(0.06, hertz("E5"))), (0.01, 0.12 * slide), (0.07, knock(0.12, hertz("A5"))))


def grab():
    """A quick upward "fwup"."""
    return mix((0, 0.16 * fade(swish(0.06, (700, 1800), 900, seed=5), 0.01, 0.03)), (0.012, bloop(0.12, 360, 620, 880)))


def ingredient():
    """Something soft and juicy lands: a plop with a wet slap on it."""
    slap = swish(0.08, (2400, 900), 600, seed=6) * decay(0.08, 0.022)
    return mix((0, bloop(0.13, 560, 300, 210, 180)), (0, 0.4 * fade(slap)), (0.05, 0.25 * bloop(0.05, 700, 1100)))


def squirt():
    """A squeezed bottle splutters and ends on a blob."""
    splutter = (0.5 + 0.5 * glide(0.28, (62, 45, 24))) ** 2
    jet = swish(0.28, (900, 2300, 1900, 1100), 450, seed=7)
    angle = phase(curve(0.28, (300, 520, 430, 260)))
    nozzle = np.sin(angle + 1.5 * np.sin(angle))
    sauce = fade((0.4 * jet + 0.5 * nozzle) * (0.2 + splutter), 0.012, 0.08)
    return mix((0, sauce), (0.26, 0.7 * bloop(0.08, 330, 700)))


def pour():
    """The switch, the pump's hum, and a stream whose note climbs as the cup fills."""
    pump = ring(1.1, hertz("C3"), [(harmonic, 1 / harmonic, 9) for harmonic in range(1, 7)])
    stream = swish(1.1, (700, 1050, 1700), 300, seed=8) * (1 + 0.3 * noise(1.1, 8, 40, seed=9))
    return mix(
        (0, 0.7 * knock(0.06, 620)),
        (0.02, 0.07 * fade(pump, 0.06, 0.2)),
        (0.07, 0.13 * fade(stream, 0.1, 0.25)),
        (0.1, 0.5 * bubbles(0.92, 50, (430, 1000), seed=10)),
        (1.12, 0.45 * bloop(0.08, 850, 1400)),
    )


def refill():
    """Portions rattle in like a counter running up."""
    run = "C5 D5 E5 G5 A5 C6".split()
    return mix(*((0.052 * index, knock(0.09, hertz(note))) for index, note in enumerate(run)))


def ready():
    """A pop with a bright ding on top."""
    return mix((0, 0.9 * bloop(0.045, 500, 1300)), (0.025, chime(0.28, "E6")))


def coins_drop():
    """Three coins hit the counter and bounce, ever quicker."""
    bounces = ((0, 1), (0.11, 0.65), (0.185, 0.45), (0.235, 0.3), (0.27, 0.2))
    coins = ((0, 2093), (0.045, 2637), (0.135, 2349))
    landings = [(start, 0.4 * knock(0.05, frequency / 6)) for start, frequency in coins]
    rings = [(start + delay, force * clink(0.11, frequency)) for start, frequency in coins for delay, force in bounces]
    return mix(*landings, *rings)


def bin_toss():
    """A whoosh, a hollow thump, and the tin lid clattering shut."""
    tin = [(1, 1, 0.07), (1.59, 0.8, 0.06), (2.14, 0.7, 0.05), (2.65, 0.5, 0.04), (3.6, 0.4, 0.03), (5.2, 0.2, 0.02)]
    lid = fade(ring(0.2, 340, tin), 0.001, 0.06)
    return mix(
        (0, 0.16 * fade(swish(0.1, (2000, 700), 900, seed=11), 0.03, 0.03)),
        (0.07, 0.9 * bloop(0.18, 210, 120, 95)),
        (0.07, 0.25 * puff(0.22, 500, 4000)),
        (0.08, 0.3 * lid),
        (0.22, 0.25 * lid),
        (0.3, 0.13 * lid),
    )


def coins_lift():
    """The pile is swept up in a rising sparkle."""
    run = (("E6", 0.1), ("G6", 0.1), ("C7", 0.28))
    return mix(*((0.055 * index, clink(seconds, hertz(note))) for index, (note, seconds) in enumerate(run)))


def till():
    """Ka-ching: the drawer's ratchet, then the bell."""
    ratchet = [(0.028 * index, 0.4 * knock(0.04, 600 + 130 * index)) for index in range(3)]
    return mix(
        *ratchet,
        (0, 0.22 * puff(0.1, 1200, 6000)),
        (0.11, 0.55 * chime(0.55, "C6")),
        (0.11, 0.4 * chime(0.55, "G6")),
        (0.11, 0.6 * clink(0.55, hertz("E7"))),
    )


# Each file's recipe and RMS level. The footsteps are heard almost all the time, so they stay inside the music.
EFFECTS = {
    "footstepsSnd": (footstep, -33),
    "butoaneSnd": (button, -20.5),
    "click1": (click, -21),
    "dapaginaSnd": (page_turn, -21.3),
    "meniuSnd": (selector, -21),
    "grabSnd": (grab, -20),
    "obiecteSnd": (ingredient, -20),
    "ketchupSnd": (squirt, -21),
    "cafeaSnd": (pour, -21.5),
    "countSnd": (refill, -21),
    "minusSnd": (ready, -21.5),
    "cadSnd": (coins_drop, -21.5),
    "gunoiSnd": (bin_toss, -21),
    "coinSnd": (coins_lift, -21.5),
    "banincasatiSnd": (till, -21.5),
}
