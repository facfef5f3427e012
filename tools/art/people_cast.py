"""The 42 customers, in the order of their frames on the stage."""

from dataclasses import dataclass

import people_clothes as wear
import people_hair as hair
import people_hats as hat
from kit import CREAM, GOLD, RED, TEAL, WHITE
from people_hats import BLACK, LINEN, STEEL

# Skin
FAIR, PEACH, SAND, OLIVE = "#ffd9ba", "#fcc9a2", "#f4cb98", "#e3ae7c"
TAN, BRONZE, BROWN, DEEP = "#d6975f", "#bd7c4c", "#a2653e", "#855134"
# Hair
JET, COCOA, CHESTNUT, AUBURN, GINGER = "#352a38", "#4f3226", "#84502c", "#b44f28", "#e57a2e"
BLOND, GREY, SNOW = "#f5c552", "#d9d8e4", "#f1f0f4"
# Cloth
BLUE, NAVY, SKY, GREEN, LIME = "#3f86e0", "#33477f", "#8cc6f2", "#3f9d5a", "#84cf48"
PINK, ROSE, PURPLE, LILAC, ORANGE = "#ff8fb5", "#d63a62", "#8252c7", "#bfa0e8", "#ff8a2b"
LEATHER, KHAKI, STRAW = "#9a5c32", "#d6b277", "#f3d27e"

IRISES = {"brown": "#9a5a26", "blue": "#4aa8ee", "green": "#56b85c", "grey": "#8fa6b8"}


@dataclass
class Look:
    skin: str
    hair: str
    features: str  # the jaw, eyes, iris, brows, nose and smile, by their names in people_faces
    outfit: wear.Outfit
    parts: list  # bottom to top
    height: int = 80  # of the eyes above the counter
    build: float = 1  # the body's width
    lips: str = ""
    marks: str = ""
    temper: str = "pout"  # the angry mouth
    head: float = 1  # its size

    def __post_init__(self):
        self.jaw, self.eyes, iris, self.brows, self.nose, self.smile = self.features.split()
        self.iris = IRISES[iris]


SLIM = {"build": 0.9}
BURLY = {"build": 1.12, "temper": "snarl"}
CHILD = {"height": 68, "build": 0.76, "temper": "shout", "head": 0.93}

CAST = [
    # The regular who shows a new player the ropes
    Look(PEACH, AUBURN, "round doe green fine button open", wear.dungarees(GOLD, TEAL),
         [hair.ponytail(AUBURN, TEAL)], marks="freckles", **SLIM),
    # Builder
    Look(TAN, COCOA, "square small brown thick bulb smile", wear.safety_vest(BLUE, ORANGE),
         [hair.stubble(COCOA), hair.crop(COCOA), hair.moustache(COCOA), hat.hard_hat(GOLD)], 83, **BURLY),
    # Grandmother
    Look(FAIR, GREY, "round bead blue fine button smile", wear.cardigan(LILAC, CREAM),
         [hair.top_knot(GREY), hat.glasses("round", "#8a3566"), hat.studs(WHITE)], 73, 0.94, "#e0707c", "wrinkles"),
    # Schoolboy
    Look(SAND, CHESTNUT, "round wide brown plain button grin", wear.tee(LINEN, stripes=GREEN),
         [hair.crop(CHESTNUT), hat.baseball_cap(RED, BLUE)], marks="freckles", **CHILD),
    # Singer
    Look(BROWN, JET, "heart doe brown fine broad grin", wear.blouse(ORANGE, wear.pendant(GOLD)),
         [hair.afro(JET), hat.headband(GOLD), hat.hoops()], 78, lips="#a3243f", **SLIM),
    # Banker
    Look(SAND, JET, "long almond brown thick long smirk", wear.suit(NAVY, wear.tie(RED)),
         [hair.side_part(JET), hat.glasses("square", BLACK)], 86, temper="snarl"),
    # Nurse
    Look(BRONZE, COCOA, "oval winged brown fine button smile", wear.scrubs("#62cfc4"),
         [hair.bob(COCOA), hat.nurse_cap()], lips="#b8424e", **SLIM),
    # Cowboy
    Look(PEACH, CHESTNUT, "square easy blue thick pointed smirk", wear.waistcoat(SKY, LEATHER, wear.kerchief(RED)),
         [hair.stubble(CHESTNUT), hair.crop(CHESTNUT), hat.cowboy_hat("#c58a4a")], temper="snarl"),
    # Punk
    Look(FAIR, "#f23f93", "heart soft grey plain pointed smirk", wear.jacket(BLACK, LIME, wear.spiked_collar()),
         [hair.mohawk("#f23f93"), hat.studs(STEEL)], 73, 0.92, "#7a3a8f", temper="shout"),
    # Student
    Look(OLIVE, COCOA, "oval doe brown plain long smile", wear.tee(TEAL), [hat.hijab("#d9668f")],
         lips="#c9605e", **SLIM),
    # Sea captain
    Look(PEACH, SNOW, "wide bead blue bushy bulb smile", wear.double_breasted(NAVY, GOLD),
         [hair.beard(SNOW, PEACH), hair.crop(SNOW), hair.moustache(SNOW), hat.peaked_cap(LINEN, NAVY)], 82,
         **BURLY),
    # Little girl
    Look(DEEP, JET, "round doe brown fine button open", wear.dress(GOLD), [hair.puffs(JET, PINK), hat.studs(PINK)],
         **CHILD),
    # Chef
    Look(PEACH, COCOA, "wide bead brown thick bulb open", wear.double_breasted(LINEN, BLACK, wear.kerchief(RED)),
         [hair.crop(COCOA), hair.handlebar(COCOA), hat.toque()], 72, **BURLY),
    # Astronaut
    Look(BRONZE, JET, "oval winged brown fine broad grin", wear.space_suit(),
         [hair.parted(JET), hat.space_helmet()], 84, 1.06),
    # Architect
    Look(TAN, JET, "oval almond brown thick long smile", wear.waistcoat(LINEN, "#8c3550"),
         [hair.beard(JET, TAN, 45), hair.moustache(JET), hat.turban(BLUE)], 83),
    # Painter
    Look(FAIR, JET, "heart soft green fine pointed smile", wear.tee(LINEN, stripes=NAVY),
         [hair.bob(JET), hat.beret(RED)], lips="#dd2f3d", **SLIM),
    # Biker
    Look(OLIVE, "#77707a", "wide small grey bushy bulb grin", wear.cut_off("#a9afb8", BLACK),
         [hair.beard("#77707a", OLIVE, 57), hair.handlebar("#77707a"), hat.bandana(RED), hat.studs(GOLD)], 86, **BURLY),
    # Disc jockey
    Look(BROWN, COCOA, "long easy brown plain broad grin", wear.hoodie(PURPLE),
         [hair.locs("#4c3c4a", GOLD), hat.headphones(LIME)], 84),
    # Grandfather
    Look(PEACH, SNOW, "long bead grey bushy bulb smile", wear.waistcoat(CREAM, GREEN, wear.bow_tie(RED)),
         [hair.balding(SNOW), hat.glasses("square", "#6b3a20")], 79, 0.94, marks="wrinkles", temper="shout"),
    # Firefighter
    Look(TAN, COCOA, "oval winged green plain button grin", wear.fire_coat("#c79a55"),
         [hair.braid(CHESTNUT, RED), hat.fire_helmet()], 82, temper="shout"),
    # Surfer
    Look(OLIVE, BLOND, "square easy blue plain pointed grin", wear.beach_shirt("#22b4d6"), [hair.shaggy(BLOND)], 83),
    # Lawyer
    Look(SAND, JET, "heart winged brown fine button smile", wear.jacket(ROSE, LINEN),
         [hair.sleek(JET)], 83, lips="#d2404f", **SLIM),
    # Police officer
    Look(DEEP, JET, "square round brown thick broad smile", wear.uniform("#6fa5e6"),
         [hair.crop(JET), hair.moustache(JET), hat.peaked_cap(NAVY, BLACK)], 84, 1.08),
    # Farmer
    Look(FAIR, GINGER, "round doe blue fine button grin", wear.dungarees(RED, BLUE),
         [hair.pigtails(GINGER, GREEN), hat.sun_hat(STRAW, GREEN)], 77, marks="freckles", **SLIM),
    # Lumberjack
    Look(PEACH, GINGER, "square small green thick bulb smile", wear.plaid(RED),
         [hair.beard("#cf6528", PEACH), hair.crop("#cf6528"), hair.moustache("#cf6528"), hat.beanie("#2f7f66")], 79,
         **BURLY),
    # Inventor
    Look(FAIR, SNOW, "long wide grey bushy long open", wear.suit(LINEN, wear.tie(PURPLE), under=SKY),
         [hair.wild(SNOW), hat.goggles(LIME)], 82, 0.92, marks="wrinkles", temper="shout"),
    # Fashion designer
    Look(DEEP, JET, "oval winged brown fine broad smile", wear.blouse(TEAL, wear.zigzag(GOLD), wear.beads(GOLD, RED)),
         [hat.head_wrap(PURPLE, GOLD), hat.hoops()], 79, 0.92, "#a8475a"),
    # Sailor
    Look(OLIVE, COCOA, "square round brown thick button grin", wear.sailor_suit("#31559c"),
         [hair.crop(COCOA), hat.sailor_cap()], 82, temper="snarl"),
    # Graduate
    Look(BRONZE, JET, "oval round brown plain broad open", wear.gown("#4a4668", GOLD),
         [hair.curly(JET), hat.mortarboard(), hat.glasses("round", NAVY)], 81, 0.96),
    # Rock-and-roller
    Look(PEACH, JET, "long easy blue thick pointed smirk", wear.varsity(RED), [hair.quiff("#33304d")], 82,
         temper="snarl"),
    # Sprinter
    Look(BROWN, JET, "square round brown thick broad grin", wear.singlet(BROWN, GREEN),
         [hair.flat_top(JET), hat.studs(WHITE)], 86, 1.05, temper="shout"),
    # Birthday princess
    Look(FAIR, BLOND, "round doe blue fine button small", wear.dress(PINK), [hair.wavy(BLOND), hat.crown()], **CHILD),
    # Detective
    Look(SAND, COCOA, "square easy grey thick long smirk", wear.suit(KHAKI, wear.tie(BLACK)),
         [hair.stubble(COCOA), hair.crop(COCOA), hat.fedora("#7d8494")], 82, 1.04),
    # Teacher
    Look(TAN, JET, "oval doe brown fine long smile", wear.sari(ROSE, TEAL),
         [hair.braid(JET, GOLD), hat.bindi(), hat.hoops()], lips="#b0303f", **SLIM),
    # Gamer
    Look(SAND, "#45b8e0", "heart winged brown fine button open", wear.hoodie(PINK), [hair.buns("#45b8e0")], 76,
         temper="shout", **SLIM),
    # Pilot
    Look(PEACH, BLOND, "heart winged blue plain pointed grin", wear.jacket(LEATHER, KHAKI, wear.scarf(LINEN)),
         [hair.forelock(BLOND), hat.flying_cap(LEATHER), hat.goggles(GOLD)], 81, 0.95, "#d8443f"),
    # Magician
    Look(OLIVE, JET, "heart almond green plain long smirk", wear.suit("#63409c", wear.bow_tie(GOLD)),
         [hair.crop(JET), hair.goatee(JET), hair.handlebar(JET), hat.top_hat()], 73, 0.95),
    # Toddler
    Look(TAN, COCOA, "round wide brown fine button small", wear.hoodie(LIME),
         [hair.forelock(COCOA), hat.frog_hood(LIME)], 62, 0.72, head=0.9),
    # Gardener
    Look(BROWN, GREY, "round bead brown fine broad smile", wear.dress(TEAL),
         [hair.curly(GREY), hat.sun_hat(LILAC, PURPLE, hat.flower(22, -38, 11, PINK), hat.flower(7, -37, 8, WHITE)),
          hat.glasses("cat", "#ffb3cd"), hat.studs(WHITE)], 75, 1.02, "#a82c4c", "wrinkles"),
    # Pensioner
    Look(BRONZE, SNOW, "oval small brown bushy broad smile", wear.double_breasted("#7d6a58", KHAKI, wear.scarf(ORANGE)),
         [hair.crop(SNOW), hair.moustache(SNOW), hat.flat_cap("#7f9468")], 77, marks="wrinkles"),
    # Teenager
    Look(FAIR, GINGER, "oval round green plain button grin", wear.track_top(BLUE, GOLD), [hair.spiky(GINGER)], 75,
         0.86, marks="freckles"),
    # Dancer
    Look(OLIVE, COCOA, "heart soft brown fine button grin",
         wear.blouse(GOLD, wear.zigzag(RED), wear.beads(WHITE, TEAL)),
         [hair.wavy("#6b3524"), hat.blossom("#ff5f7e")], 81, lips="#d3354a", **SLIM),
]
