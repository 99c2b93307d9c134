"""France, first visit: Paris, Provence and the Norman coast."""

from kit.buildings import (LIMESTONE, SLATE, TILE, arcade, battlements, block, clock, finial, ledge, roof, skyline,
                           statue, terrace, turret, windows)
from kit.canvas import WIDTH
from kit.colour import BLUE, CORAL, CREAM, GOLD, LAMPLIGHT, WHITE, darker, lighter
from kit.gallery import city
from kit.land import SAND, avenue, ground, hills, mountains, shadow, slope, water
from kit.life import car, sheep
from kit.light import DAWN, DUSK, GOLDEN, MORNING
from kit.paths import arch, box, lancet, leaf, oval, spread, symmetric
from kit.plants import BLOSSOM, cypress, flowers, tree, treeline, tulips
from kit.sky import balloon, birds, cloud_bank
from kit.street import lamp, strollers


def eiffel_tower(c, x, y, scale):
    iron = "#b9784e"
    with c.at(x, y, scale):
        c.faceted(symmetric("M0 -790L4 -730 13 -716Q24 -450 62 -310Q100 -150 196 0L122 0Q90 -112 0 -116")
                  + "M-26-290-52-176H52L26-290z", iron, 0.5)
        for _ in c.both_sides():
            c.line("M0-700 14-668 0-636 18-600 0-564 25-526 0-488 34-448 0-408 48-366 0-326M32-296 72-262 44-236 92-200"
                   " 58-178M62-140 130-112 96-78 164-48 126-8M112-140 76-104 146-78 114-42 184-8", darker(iron, 0.6), 4)
        c.line("M-120-4Q-88-112 0-114Q88-112 120-4", lighter(iron, 0.35), 6)
        for level, width, height in ((-148, 250, 28), (-298, 150, 22), (-706, 42, 20)):
            block(c, 0, level, width, height, darker(iron, 0.15), 0.5)
            windows(c, 0, level - 6, width - 10, height - 13, width // 16, colour=LIMESTONE)


def _paris_roofs(c, height, haze):
    with c.at(0, c.horizon, haze=haze):
        for left, right in ((-20, 340), (740, 1100)):
            terrace(c, left, right, 0, height, (LIMESTONE, "#f7cfae"), SLATE, 120)


@city("france_city_1", MORNING, sun=(190, 880, 62), horizon=1340)
def champ_de_mars(c):
    cloud_bank(c, 1300, 300)
    skyline(c, 170, 0.75)
    _paris_roofs(c, 170, 0.25)
    treeline(c, size=56)
    ground(c)
    avenue(c, SAND, 150, 700)
    eiffel_tower(c, 540, 1350, 1)
    balloon(c, 850, 960, 0.62, CORAL)
    birds(c, 300, 1010, 4)
    for reach, y, scale in ((270, 1400, 0.7), (370, 1500, 1.05), (490, 1660, 1.55)):
        for x in (540 - reach, 540 + reach):
            shadow(c, x, y, 70 * scale)
            tree(c, x, y, scale, BLOSSOM)
    strollers(c, (500, 1400), (610, 1500))
    tulips(c)


@city("france_city_2", GOLDEN, sun=(820, 1010, 84), horizon=1260)
def provence(c):
    mountains(c, 250, "#8f7fd0", 0, 0.6)
    hills(c, 120, "#8fb860")
    c.graded("M-60 1262Q160 1080 400 1090T860 1262z", "#a5c95a")
    with c.at(420, 1110):
        block(c, 0, 0, 84, 300, LIMESTONE, 0.7)
        arcade(c, 0, -226, 66, 52, 2, LIMESTONE)
        clock(c, 0, -184, 17)
        roof(c, 0, -300, 102, 84, TILE)
    walls = (LIMESTONE, "#f9c98a", "#f7b08a")
    terrace(c, 250, 590, 1150, 125, walls)
    treeline(c, size=44, haze=0, span=(230, 620), y=1172)
    terrace(c, 150, 700, 1250, 100, walls)
    for x, scale in ((120, 1), (720, 0.9), (770, 0.68), (960, 0.6)):
        cypress(c, x, 1264, scale)
    ground(c, "#8fb060", "#3f5a58")
    for row in sorted(range(-6, 7), key=abs, reverse=True):
        _lavender_row(c, 540 + row * 88, 540 + row * 430)
    for x in (*spread(10, 250, 4), *spread(830, 1070, 4)):
        _lavender_sprig(c, x, 190 + abs(x - 540) * c.between(0.1, 0.4))


def _lavender_row(c, far, near):
    """A hedge of bushes from `far` on the horizon to `near` on the bottom edge."""
    bushes = [(far + (near - far) * depth + c.between(-8, 8) * depth, c.horizon + 18 + 700 * depth, 36 + 146 * depth)
              for depth in (share ** 2 for share in spread(0, 1, 14))]
    bushes = [(x, y, size) for x, y, size in bushes if -size < x < WIDTH + size]
    for colour, share, shift in (("#5a3cc4", 1, 0), ("#8562f4", 0.78, 0.16), ("#ab8cff", 0.42, 0.36)):
        c.flat("".join(oval(x + size * shift, y - size * shift * 0.6, size * share, size * share * 0.62)
                       for x, y, size in bushes), colour)
    for colour in ("#d4bfff", "#6f4cdc"):
        c.line("".join(f"M{x + size * c.between(-0.8, 0.8):.0f} {y - size * c.between(-0.3, 0.5):.0f}v{-size / 11:.0f}"
                       for x, y, size in bushes for _ in range(int(size / 28))), colour, 5, 0.75)


def _lavender_sprig(c, x, height):
    with c.at(x, 1940, turn=c.between(-14, 14)):
        c.line(f"M0 0V{-height:.0f}", "#7fc884", 5)
        c.flat(leaf(0, -30, 110, 64, 0.1) + leaf(0, -50, 100, 114, 0.1), "#7fc884")
        for degrees, colour in ((56, "#e6d6ff"), (124, "#c4a6ff")):
            c.flat("".join(leaf(0, at * 19 - height, 20 + at * 3, degrees, 0.45) for at in range(6)), colour)


@city("france_city_3", DAWN, sun=(200, 1130, 76))
def mont_saint_michel(c):
    granite = "#e8cdb0"
    hills(c, 50, haze=0.7)
    with c.at(540, 1320):
        c.faceted("M-440 0Q-300-110-190-260H190Q300-120 440 0z", "#8f9a7c")
        roof(c, 10, -470, 62, 220, SLATE)
        finial(c, 10, -684)
        block(c, 10, -380, 64, 96, granite)
        windows(c, 10, -424, 50, 40, 2, shape=lancet)
        for x in (110, 146, 180):
            turret(c, x, -300, 16, 150 - x * 0.3, granite, granite, 3)
        block(c, 0, -290, 270, 90, granite)
        roof(c, 0, -380, 280, 40, SLATE, 240)
        windows(c, 0, -316, 240, 48, 7, shape=lancet, fill=0.4)
        block(c, 0, -180, 400, 116, granite)
        arcade(c, 0, -190, 370, 88, 9, granite, lancet)
        treeline(c, size=62, haze=0, span=(-250, 250), y=-130)
        terrace(c, -190, 270, -96, 66, (granite, CREAM), SLATE, 76)
        treeline(c, size=50, haze=0, span=(-340, 340), y=-56)
        terrace(c, -310, 320, -40, 60, (CREAM, granite), SLATE, 90)
        block(c, 0, 0, 820, 48, granite)
        battlements(c, 0, -48, 820, granite, 12)
        for x in (-400, -150, 140, 400):
            turret(c, x, 0, 54, 78, granite, steepness=0.8)
    water(c, clarity=0.65)
    birds(c, 830, 900)
    slope(c, 1700, 1830, "#8fc06a")
    sheep(c, 190, 1790, 1.3)
    sheep(c, 380, 1850, 1.1, flip=True)
    flowers(c, 0, 1080, 1860, 1915, (WHITE, BLOSSOM))


@city("france_city_4", DUSK, sun=(860, 640, 48), horizon=1340)
def arc_de_triomphe(c):
    skyline(c, 220)
    _paris_roofs(c, 230, 0.1)
    ground(c, "#b9a9c8")
    avenue(c, "#7a76a8", 420, 1200, marked=True)
    c.glow(540, 1100, 520, LAMPLIGHT, 0.35)
    with c.at(540, 1346, floodlit=True):
        c.flat("M-104 0V-260a104 104 0 0 1 208 0V0H78V-250a78 78 0 0 0-156 0V0z", darker(LIMESTONE, 0.5))
        c.graded("M-250 0V-540H250V0H102V-260a102 102 0 0 0-204 0V0z", "#f2cf9e", "#fff0c8")
        c.line("M-112-260a112 112 0 0 1 224 0", CREAM, 9)
        windows(c, 0, -478, 470, 40, 11, shape=arch, colour="#d9ac7c", fill=0.62, lit=0)
        windows(c, 0, -408, 490, 30, 24, colour="#d9ac7c", lit=0)
        for level, width in ((-536, 520), (-448, 540), (-390, 516)):
            ledge(c, 0, level, width, LIMESTONE, 14)
        for _ in c.both_sides():
            ledge(c, 176, -250, 160, LIMESTONE)
            c.flat(box(180, -286, 100, 70) + arch(180, -70, 96, 156), "#d9ac7c")
            for x, y, scale in ((154, -70, 0.9), (206, -70, 0.9), (180, -70, 1.4), (152, -288, 0.6), (180, -288, 0.6),
                                (208, -288, 0.6)):
                statue(c, x, y, scale, CREAM)
            ledge(c, 180, -4, 112, LIMESTONE, 66)
        for x, colour in ((-26, BLUE), (0, WHITE), (26, CORAL)):
            c.flat(box(x, -210, 26, 130), colour)
    for reach, y, scale in ((330, 1420, 0.8), (430, 1560, 1.2), (560, 1780, 1.8)):
        for side in (-1, 1):
            tree(c, 540 + side * (reach + 30), y, scale)
            lamp(c, 540 + side * (reach * 0.8), y + 40, scale * 0.62)
    with c.at(floodlit=True):
        car(c, 620, 1430, 0.5, GOLD, flip=True)
        car(c, 450, 1570, 0.8)
