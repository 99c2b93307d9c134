"""Persia: Isfahan, Persepolis, Tehran and the desert towns."""

from kit.buildings import BULB, MARBLE, arcade, battlements, block, dome, finial, ledge, skyline, statue, windows
from kit.colour import CORAL, CREAM, GOLD, ORANGE, darker
from kit.gallery import city
from kit.land import GRASS, avenue, ground, hills, meadow, mountains, peak, rock, slope, water
from kit.life import camel
from kit.light import DAWN, DUSK, MORNING, NIGHT, NOON
from kit.paths import box, lancet, spread, star, symmetric, taper
from kit.plants import BARK, BLOSSOM, cypress, lilies, palm, shrubbery, tall_grass, treeline, tuft, tulips
from kit.street import fountain, strollers

TURQUOISE = "#2cc4cc"
LAPIS = "#2f62c8"
ADOBE = "#eeb880"


def _minaret(c, x, height, colour=TURQUOISE):
    c.rounded(taper(x, 0, 42, height, 28), colour)
    c.flat("".join(star(x, -level, 12, 4, 0.7) for level in range(40, height - 90, 40)), CREAM, 0.85)
    c.rounded(taper(x, 84 - height, 30, 20, 58) + box(x, 64 - height, 58, 22), ADOBE)
    dome(c, x, -height, 36, 40, colour, BULB)
    finial(c, x, -height - 38, 22)


def _iwan(c, x, width, height):
    """The tall tiled porch of a mosque."""
    block(c, x, 0, width, height, ADOBE, 0.96)
    c.flat(box(x, 0, width - 22, height - 11), LAPIS)
    c.flat("".join(star(px, 32 - height, 11, 4, 0.55) for px in spread(x - width * 0.38, x + width * 0.38, 8)), GOLD)
    c.flat(lancet(x, 0, width * 0.72, height * 0.82), TURQUOISE)
    c.graded(lancet(x, 0, width * 0.62, height * 0.76), "#1c3488", "#2f7fc8")
    for rise, count in ((0.52, 2), (0.42, 4), (0.32, 5)):
        windows(c, x, -height * rise, count * width * 0.11, height * 0.09, count, shape=lancet, colour=TURQUOISE,
                fill=0.8, lit=0)
    windows(c, x, 0, width * 0.4, height * 0.26, 1, shape=lancet, colour=GOLD, lit=1)


@city("percia_city_1", MORNING, sun=(170, 780, 54), horizon=1330)
def isfahan(c):
    mountains(c, 300, "#c99a98", 0, 0.55)
    with c.at(540, 1330):
        c.rounded(box(0, 0, 280, 400), LAPIS)
        c.line("M-130-384H130", CREAM, 6)
        dome(c, 0, -400, 316, 250, TURQUOISE, BULB)
        for level, reach, count in ((-432, 122, 7), (-484, 120, 6), (-536, 96, 5), (-582, 44, 3)):
            c.flat("".join(star(x, level, 17, 4, 0.45) for x in spread(-reach, reach, count)), "#fff0b0", 0.9)
        finial(c, 0, -646, 50)
        block(c, 0, 0, 1080, 190, ADOBE, 0.99)
        windows(c, 0, -8, 1080, 200, 14, 2, lancet, LAPIS, 0.66)
        ledge(c, 0, -186, 1100, TURQUOISE)
        for x in (-216, 216):
            _minaret(c, x, 560)
        _iwan(c, 0, 330, 350)
    water(c, ("#6fe0e0", "#1888c8"), 0.45)
    ledge(c, 540, 1340, 1080, CREAM, 14)
    with c.at(540, 0):
        for _ in c.both_sides():
            c.flat("M230 1330H540V1920H470z", CREAM)
            c.graded("M256 1330H540V1920z", GRASS)
            for x, y, scale in ((330, 1390, 0.7), (400, 1500, 1), (500, 1680, 1.5)):
                cypress(c, x, y, scale)
    shrubbery(c, blooms=(CORAL, BLOSSOM))


@city("percia_city_2", DAWN, sun=(690, 950, 74), horizon=1340)
def persepolis(c):
    stone = "#e0a878"
    mountains(c, 300, "#8a70c0", 0, 0.45)
    with c.at(0, 1250):
        for x, height in ((560, 520), (690, 190), (810, 470), (930, 540), (1030, 280)):
            c.rounded(taper(x, 0, 46, height, 36) + taper(x, 0, 76, 34, 46), stone)
            c.line(f"M{x - 9} -40V{8 - height}M{x + 7} -40V{8 - height}", darker(stone, 0.4), 2.5, 0.6)
            if height > 400:
                c.faceted(symmetric("M0 -54L24 -54 36 -82 62 -74 66 -52 50 -48 52 -26 22 -24 30 -10 20 0", x, -height),
                          stone)
        for x, flip in ((170, False), (400, True)):
            with c.at(x, 0, flip=flip):
                block(c, 0, 0, 140, 440, stone)
                c.flat("M-56-20V-130Q-50-160-10-160L-58-290Q10-270 22-190V-240H18V-290H54V-240L60-190 52-110V-20H32V-90"
                       "H-32V-20z", darker(stone, 0.42))
                c.line("M-42-262 6-196M-30-222 4-178M22-274h28", stone, 4)
        ledge(c, 285, -436, 400, stone, 50)
        battlements(c, 285, -486, 390, stone, 20)
    block(c, 540, 1344, 1080, 96, "#dcae88", 0.99)
    for x in range(30, 1080, 46):
        statue(c, x, 1332, 0.62, darker("#dcae88", 0.35))
    ledge(c, 540, 1254, 1100, stone, 12)
    meadow(c, "#f2c080")
    for x, y, scale in ((150, 1560, 0.8), (900, 1640, 1)):
        rock(c, x, y, scale, "#dcae88")
        tuft(c, x + (540 - x) * 0.26, y + 10, 90 * scale, "#6f8f48")
    camel(c, 560, 1560, 1.1)
    tulips(c, ("#f43f48",), "#6fa850")


@city("percia_city_3", NOON, sun=(900, 700, 52), horizon=1340)
def tehran(c):
    mountains(c, 420, haze=0.55)
    peak(c, 250, 600, 1100, snow=0.6, haze=0.35)
    skyline(c, 170, 0.5, "#d9c4b8")
    treeline(c, size=56)
    ground(c)
    avenue(c, "#f0e2cc", 240, 640)
    with c.at(540, 1350):
        c.faceted(symmetric("M112 -560L104 -480Q110 -170 340 0L150 0Q100 -190 0 -250"), MARBLE, 0.72)
        c.graded(symmetric("M0 -440Q76 -340 96 -200Q120 -90 168 0L150 0Q100 -190 0 -250"), "#9fd8ee", "#d8dcf0")
        for _ in c.both_sides():
            c.line("M0-440Q76-340 96-200Q120-90 168 0M0-380 70-270 30-236M0-320 84-196M30-396 0-350M54-340 0-270"
                   "M40-470V-400M72-470Q76-200 220 0M94-470Q100-190 280 0", "#3fa8d0", 3)
        windows(c, 0, -500, 190, 40, 7, shape=lancet, fill=0.4)
        ledge(c, 0, -556, 236, MARBLE)
    for x in (200, 880):
        fountain(c, x, 1530, 0.75)
    strollers(c, (580, 1460))
    shrubbery(c, blooms=(CORAL, GOLD))


@city("percia_city_4", DUSK, sun=(300, 660, 66), horizon=1300)
def yazd(c):
    hills(c, 190, ADOBE, 0.55, 4)
    with c.at(560, 1300, floodlit=True, haze=0.12):
        for x in (90, 210):
            _minaret(c, x, 580)
        _iwan(c, 150, 170, 380)
        c.rounded(box(-40, 0, 150, 210), ADOBE)
        dome(c, -40, -210, 170, 140, TURQUOISE, BULB, CREAM)
        for x, height in ((-350, 250), (-210, 320), (350, 280)):
            block(c, x, 0, 76, height, ADOBE, 0.7)
            arcade(c, x, 96 - height, 68, 80, 4, ADOBE)
            ledge(c, x, -height, 88, ADOBE)
            c.line(f"M{x - 52} {110 - height}h104", BARK, 4)
        for x in range(-420, 440, 120):
            height = c.between(80, 130)
            dome(c, x, -height, 84, 46, ADOBE)
            block(c, x, 0, 124, height, ADOBE)
            windows(c, x, -18, 90, 42, 2, shape=lancet, fill=0.44)
    palm(c, 60, 1310, 0.7)
    palm(c, 1030, 1310, 0.8, flip=True)
    with c.at(floodlit=True, haze=0.25):
        ground(c, ADOBE)
        slope(c, 1360, 1500, "#e8a078")
        for x, y in ((280, 1480), (500, 1510), (720, 1540)):
            camel(c, x, y, 0.9, "#7a4a48")
        slope(c, 1740, 1560, "#c98078")
        slope(c, 1720, 1900, "#8f5f88")
    tall_grass(c, "#6a5498")


@city("percia_city_5", NIGHT, sun=(820, 680, 54), horizon=1340)
def khaju_bridge(c):
    mountains(c, 560, "#8f88d8", 0.3, 0.35)
    c.glow(540, 1200, 700, ORANGE, 0.5, 320)
    with c.at(540, 1340, floodlit=True):
        _bridge_arcades(c, 1080, 250, 12)
        dome(c, 0, -340, 190, 140, TURQUOISE, BULB, CREAM)
        finial(c, 0, -478)
        _bridge_arcades(c, 360, 340, 3)
        c.flat("".join(star(x, -320, 10, 4, 0.55) for x in spread(-160, 160, 11)), LAPIS)
    water(c, clarity=0.75)
    with c.at(floodlit=True, haze=0.2):
        lilies(c)


def _bridge_arcades(c, width, height, count):
    block(c, 0, 0, width, height, "#d9945c", 0.96)
    for level in (0, -height * 0.52):
        windows(c, 0, level, width, height * 0.39, count, shape=lancet, colour="#8a4a48", fill=0.76, lit=0)
        windows(c, 0, level, width, height * 0.31, count, shape=lancet, fill=0.52, lit=1)
        ledge(c, 0, level - height * 0.46, width + 14, TURQUOISE, 8)
