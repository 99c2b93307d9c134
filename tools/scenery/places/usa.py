"""The USA, first visit: New York, San Francisco and the desert."""

from kit.buildings import LIMESTONE, MARBLE, ONION, block, colonnade, dome, ledge, roof, skyline, windows
from kit.colour import CORAL, CREAM, GOLD, LAMPLIGHT, ORANGE, WHITE, darker, lighter
from kit.gallery import city
from kit.land import SAND, avenue, ground, hills, rock, shadow, slope, water
from kit.life import ferry, sailboat
from kit.light import DAWN, GOLDEN, NIGHT, NOON
from kit.paths import bezier, box, lancet, leaf, oval, segment, spread, symmetric, taper
from kit.plants import DEEP_LEAF, LEAF, flowers, treeline, tuft, tulips
from kit.sky import birds, cloud_bank
from kit.street import promenade

REDROCK = "#e8703f"


def _liberty(c, x, y, scale):
    copper = "#62cdb0"
    with c.at(x, y, scale):
        c.faceted(taper(0, 0, 420, 56, 400) + taper(0, -56, 250, 44, 230), "#dcc4a4", 0.75)
        c.faceted(taper(0, -100, 170, 150, 132), LIMESTONE, 0.72)
        colonnade(c, -6, -184, 84, 44, 4, LIMESTONE)
        for level, width in ((-98, 186), (-246, 156)):
            ledge(c, 0, level, width, LIMESTONE, 12)
        c.faceted("M-58-258Q-44-380-42-490L-70-540-74-624H-56L-44-556-16-520H14Q48-514 52-470L46-400Q52-320 60-258z",
                  copper, 0.62)
        c.line("M30-504Q4-440-40-420M38-450Q10-380-44-356M-22-350-30-266M4-366 2-266M28-390 34-266",
               darker(copper, 0.5), 4, 0.7)
        c.faceted("M42-496 80-484 62-416 28-428z", lighter(copper, 0.15))
        c.flat("".join(leaf(0, -552, 62, degrees, 0.09) for degrees in spread(10, 170, 7)), darker(copper, 0.1))
        c.faceted(oval(0, -542, 21, 27), lighter(copper, 0.2))
        c.line("M-22-552Q0-572 22-552M-82-632h34M-65-632v26", darker(copper, 0.3), 8)
        c.glow(-65, -660, 70, GOLD, 0.8)
        dome(c, -65, -636, 30, 52, GOLD, ONION)


@city("usa_city_1", NOON, sun=(200, 760, 56), horizon=1350)
def liberty_island(c):
    cloud_bank(c, 1300, 380)
    skyline(c, 330, 0.7)
    skyline(c, 200, 0.4, glazed=True)
    treeline(c, size=56, haze=0, span=(230, 850), y=1336)
    _liberty(c, 540, 1336, 1.04)
    block(c, 540, 1350, 720, 18, "#c9b49c", 0.9)
    water(c)
    ferry(c, 290, 1500, 1.1, ORANGE)
    sailboat(c, 880, 1480, 0.9, flip=True)
    birds(c, 810, 860, colour=WHITE)
    promenade(c, MARBLE, (CORAL, WHITE))


@city("usa_city_2", DAWN, sun=(600, 960, 80), horizon=1340)
def golden_gate(c):
    steel = "#f4432e"
    hills(c, 260, "#7a7fd0", 0.55)
    hills(c, 120, "#6a5aa8", 0.3, 6)
    cloud_bank(c, 1340, 110, 0.7)
    spans = (((-60, 1190), (170, 1110), (300, 700)), ((300, 700), (600, 1420), (850, 900)),
             ((850, 900), (950, 1150), (1100, 1220)))
    for span in spans:
        cable = [bezier(span, share) for share in spread(0, 1, 19)]
        c.line("".join(segment(x, y, x, 1200 + x * 0.04) for x, y in cable), steel, 2.5, 0.85)
        c.line("M{} {}Q{} {} {} {}".format(*span[0], *span[1], *span[2]), steel, 8)
    for x, scale in ((300, 1), (850, 0.69)):
        with c.at(x, 1340, scale):
            c.flat("".join(box(0, -level, 80, 30) for level in (250, 380, 490, 596)), darker(steel, 0.2))
            c.line("M-36-20 36-110M36-20-36-110", steel, 10)
            for leg in (-42, 42):
                c.faceted(taper(leg, 0, 34, 646, 22), steel, 0.6)
            block(c, 0, 0, 150, 26, LIMESTONE)
    c.flat("M0 1192 1080 1238V1254L0 1220z", darker(steel, 0.25))
    c.line("M0 1192 1080 1238", lighter(steel, 0.2), 6)
    water(c)
    sailboat(c, 800, 1520, 0.95, GOLD)
    birds(c, 760, 780)
    slope(c, 1660, 1900, "#4f9a62")
    tulips(c, (ORANGE, GOLD))


def _butte(c, x, width, height, haze, spire=0):
    with c.at(x, c.horizon, haze=haze):
        foot = -height * 0.34
        if spire:
            c.faceted(taper(spire, foot + 40, 44, height * 0.64, 20), REDROCK)
        c.faceted(symmetric("M30 -100L42 -98 44 -88 48 -86 52 -30", 0, 0, width / 100, height / 100), REDROCK, 0.7)
        c.flat("".join(leaf(px, foot, height * c.between(0.4, 0.62), 90, 0.04)
                       for px in spread(-width * 0.36, width * 0.36, 6)), darker(REDROCK, 0.5), 0.45)
        c.faceted(symmetric("M66 -36Q84 -14 130 0", 0, 0, width / 100, height / 100), "#f08f50", 0.64)
        c.line(segment(-width * 0.76, foot * 0.7, width * 0.76, foot * 0.7)
               + segment(-width * 0.92, foot * 0.4, width * 0.92, foot * 0.4), darker(REDROCK), 5, 0.35)


def _saguaro(c, x, y, scale):
    with c.at(x, y, scale):
        shadow(c, 0, 4, 70)
        limbs = "M0-10V-260M0-90H-26q-30 0-30-30V-180M0-130H26q30 0 30-30V-214"
        c.line(limbs, DEEP_LEAF, 36)
        with c.at(-6, -2):
            c.line(limbs, LEAF, 14)
        flowers(c, -4, 4, -282, -276, (CORAL,), 1)


@city("usa_city_3", GOLDEN, sun=(560, 1130, 70), horizon=1300)
def monument_valley(c):
    for x, width, height in ((470, 90, 130), (660, 70, 160), (1040, 150, 230)):
        _butte(c, x, width, height, 0.6)
    _butte(c, 830, 190, 440, 0.16, -122)
    _butte(c, 230, 270, 560, 0, 168)
    ground(c, "#f5a65c", "#cf6a3c")
    avenue(c, "#6d648c", 24, 720, SAND, marked=True)
    for x, y, scale in ((330, 1390, 0.3), (760, 1420, 0.4), (150, 1700, 1.15), (950, 1830, 1.5)):
        _saguaro(c, x, y, scale)
        rock(c, x + (x - 540) * 0.2, y + 30 * scale, scale * 0.6, REDROCK)
        tuft(c, x - 50 * scale, y + 36 * scale, 70 * scale, "#8fa84c")
    birds(c, 680, 760, 3)


def _skyscraper(c, x, tiers, colour):
    """`tiers` are (width, height) from the street up; returns the level of the roof."""
    y = c.horizon
    for width, height in tiers:
        block(c, x, y, width, height, colour, 0.7)
        windows(c, x, y - 6, width * 0.84, height - 8, max(2, width // 24), max(1, height // 34), fill=0.44, lit=0.65)
        y -= height
    return y


@city("usa_city_4", NIGHT, sun=(850, 600, 54), horizon=1340)
def manhattan(c):
    c.glow(540, 1300, 700, "#ff9fc8", 0.5, 480)
    skyline(c, 420, 0.75)
    top = _skyscraper(c, 470, ((170, 170), (128, 300), (92, 70), (54, 40)), "#d8d0f0")
    c.glow(470, top, 130, CORAL, 0.6)
    c.wash(symmetric("M0 -150L4 -70 13 -60 16 0", 470, top), [(0, WHITE, 1), (1, CORAL, 1)])
    top = _skyscraper(c, 750, ((124, 200), (88, 190)), "#b9c4ee")
    with c.at(750, top, floodlit=True):
        roof(c, 0, -90, 14, 110, CREAM)
        for width, height in ((34, 124), (54, 96), (72, 66), (88, 36)):
            c.graded(lancet(0, 0, width, height), CREAM, "#c9a060")
    _skyscraper(c, 220, ((130, 330), (90, 70)), "#e6a9b8")
    _skyscraper(c, 960, ((120, 340),), "#8fd0e0")
    skyline(c, 190, 0.1, "#6f72b8", glazed=True)
    c.dots([(x, 1334) for x in spread(10, 1070, 36)], LAMPLIGHT, 7, shining=True)
    water(c, clarity=0.7)
    with c.at(floodlit=True):
        ferry(c, 660, 1510, 1.1, ORANGE, flip=True)
    promenade(c)
