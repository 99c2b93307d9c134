"""Italy: Rome, Venice, Pisa and Florence."""

from kit.buildings import (BRICK, BULB, GLASS, LIMESTONE, MARBLE, TILE, arcade, block, bridge, dome, finial, ledge,
                           roof, terrace, turret, windows)
from kit.colour import BLUE, CORAL, CREAM, GOLD, INK, WHITE, darker, lighter
from kit.gallery import city
from kit.land import ground, hills, trail, water
from kit.life import skiff
from kit.light import DAWN, GOLDEN, NOON, SUNSET
from kit.paths import arch, box, lancet, polar, spread, taper
from kit.plants import cypress, shrubbery, treeline, tulips
from kit.sky import birds, cloud_bank
from kit.street import strollers

OCHRES = ("#ffc872", "#f79a6c", "#ffe2b0", "#ee7f6c")


def _round_arcade(c, y, radius, height, wall, reach=(-80, 80), count=13):
    """Arches around a cylinder: they narrow towards its sides."""
    arches = "".join(arch(polar(radius, 90 - turn)[0], y, polar(radius * 1.9 / count, turn)[0] + 2, height)
                     for turn in spread(*reach, count))
    c.graded(arches, darker(wall, 0.85), darker(wall, 0.55))


@city("italy_city_1", GOLDEN, sun=(860, 860, 66), horizon=1340)
def colosseum(c):
    travertine = "#f5c98c"
    hills(c, 200, haze=0.6)
    treeline(c, size=80, haze=0.3)
    ground(c)
    with c.at(540, 1350):
        c.rounded("M-380 0V-360L120-384 200-360 260-372 330-330 392-324V0z", "#d9925c")
        windows(c, 230, -290, 280, 40, 6, shape=arch, colour=darker(travertine, 0.8), fill=0.4, lit=0)
        c.rounded("M-410 0V-470Q-200-520 20-508L44-450 84-440 110-380 150-364 176-268H410V0z", travertine)
        for level in (-6, -140):
            _round_arcade(c, level, 404, 96, travertine)
        c.graded("".join(arch(x, -274, width, 92) for x, width in
                         ((-394, 14), (-368, 24), (-322, 36), (-258, 46), (-180, 52), (-92, 56), (0, 58), (88, 52))),
                 darker(travertine, 0.85), darker(travertine, 0.55))
        windows(c, -186, -424, 420, 34, 6, colour=darker(travertine, 0.7), fill=0.3, lit=0)
        for x, level, width in ((0, -120, 836), (0, -254, 836), (-156, -388, 524)):
            ledge(c, x, level, width, travertine, 13)
    trail(c, 540)
    for x, y, scale in ((90, 1420, 1.2), (170, 1460, 0.9), (900, 1440, 0.9)):
        cypress(c, x, y, scale)
    strollers(c, (500, 1420), (660, 1620))
    cypress(c, 1000, 1540, 1.5)
    birds(c, 300, 760)
    shrubbery(c)


@city("italy_city_2", DAWN, sun=(330, 940, 66), horizon=1340)
def venice(c):
    with c.at(0, 1340, haze=0.4):
        c.rounded(box(480, 0, 200, 290), MARBLE)
        windows(c, 480, -230, 180, 44, 5, shape=arch)
        dome(c, 480, -290, 196, 140, "#cfe0e6", ribs=WHITE)
        turret(c, 480, -420, 30, 40, MARBLE, MARBLE, 1)
    with c.at(730, 1340, haze=0.1):
        block(c, 0, 0, 100, 450, BRICK, 0.7)
        arcade(c, 0, -200, 80, 230, 4, lighter(BRICK))
        block(c, 0, -450, 112, 64, MARBLE, 0.7)
        arcade(c, 0, -458, 96, 44, 4, MARBLE)
        block(c, 0, -514, 96, 50, BRICK, 0.7)
        roof(c, 0, -564, 100, 130, "#5fc0a4")
        finial(c, 0, -690, 28)
    with c.at(haze=0.3):
        c.graded(box(540, 1340, 560, 150), "#3f6fa8", "#6fb8d0")
    terrace(c, -20, 260, 1340, 400, OCHRES, width=140, shape=lancet)
    terrace(c, 820, 1100, 1340, 380, OCHRES, width=140, shape=lancet)
    with c.at(540, 1340):
        for _ in c.both_sides():
            c.flat("M0-232 300-150V-80L0-160z", LIMESTONE)
            c.line("M0-236 300-154", TILE, 14)
            c.flat("".join(arch(x, -158 + x * 0.27, 26, 54) for x in spread(72, 272, 6)), darker(MARBLE, 0.7))
        c.graded("M-330 0V-76L0-166 330-76V0H230Q200-112 0-116T-230 0z", MARBLE)
        c.line("M-330-80 0-168 330-80M-232-4Q-200-116 0-118T232-4", WHITE, 9)
        c.flat(box(0, -164, 92, 100) + taper(0, -263, 116, 38), MARBLE)
        arcade(c, 0, -168, 80, 80, 1, MARBLE)
    water(c, ("#8fd4dc", "#2a80b8"), 0.6)
    skiff(c, 560, 1590, 1.6, "#33356a")
    for x, y, height in ((90, 1900, 420), (190, 1820, 320), (900, 1850, 330), (1000, 1930, 440)):
        c.rounded(box(x, y, 26, height), WHITE)
        c.flat("".join(f"M{x - 13} {y - level}l26-16v-26l-26 16z" for level in range(4, height - 40, 56)),
               CORAL if x < 540 else BLUE)
        dome(c, x, y - height, 34, 30, GOLD, BULB)


@city("italy_city_3", NOON, sun=(190, 740, 54), horizon=1340)
def pisa(c):
    cloud_bank(c, 1300, 360)
    hills(c, 170, haze=0.55)
    treeline(c, size=60)
    with c.at(250, 1344):
        c.rounded(box(-50, -190, 140, 130), MARBLE)
        dome(c, -50, -320, 144, 104, TILE)
        finial(c, -50, -420, cross=True)
        c.faceted("M-190 0V-150L-90-196V-264L0-312 90-264V-196L190-150V0z", MARBLE, 0.9)
        c.line("M-194-150-90-198M-96-262 0-314 96-262M90-198 194-150", TILE, 9)
        arcade(c, 0, 0, 360, 90, 7, lighter(MARBLE))
        arcade(c, 0, -110, 330, 42, 13, MARBLE)
        arcade(c, 0, -170, 170, 36, 7, MARBLE)
        arcade(c, 0, -220, 160, 36, 7, MARBLE)
    with c.at(630, 1360, turn=6.5):
        c.rounded(box(0, 0, 200, 610) + box(0, -610, 140, 78), MARBLE)
        _round_arcade(c, -20, 98, 92, MARBLE, count=7)
        _round_arcade(c, -620, 68, 48, MARBLE, count=5)
        for storey in range(7):
            ledge(c, 0, -128 - storey * 79, 220, MARBLE)
            if storey < 6:
                _round_arcade(c, -140 - storey * 79, 100, 56, MARBLE, count=9)
        ledge(c, 0, -684, 152, MARBLE)
        c.line("M0-694v-50", INK, 3)
        c.flat("M0-744l44 12-44 14z", CORAL)
    ground(c)
    trail(c, 600, CREAM)
    for x, y, scale in ((860, 1380, 0.9), (940, 1440, 1.3), (1030, 1540, 1.8), (60, 1540, 1.5)):
        cypress(c, x, y, scale)
    strollers(c, (340, 1440), (680, 1600))
    tulips(c, (CORAL, WHITE))


@city("italy_city_4", SUNSET, sun=(900, 960, 76), horizon=1380)
def florence(c):
    hills(c, 380, "#8a6fc0", 0.65)
    hills(c, 260, "#5f8f78", 0.45, 6)
    with c.at(620, 1300, floodlit=True):
        block(c, -190, 0, 260, 200, MARBLE, 0.98)
        roof(c, -190, -200, 270, 40, TILE, 250)
        block(c, 0, 0, 310, 300, MARBLE, 0.76)
        c.line("M-150-200H150M-150-284H150M-76-200v-84M76-200v-84M-310-150H-156", "#5f9a84", 5)
        c.dots([(-112, -242), (0, -242), (112, -242), (-200, -174), (-260, -174)], GLASS, 34)
        dome(c, 0, -304, 304, 236, TILE, "M6 -100Q50 -74 50 0", CREAM)
        ledge(c, 0, -296, 326, MARBLE, 14)
        turret(c, 0, -536, 38, 58, MARBLE, MARBLE, 1)
        finial(c, 0, -630, 30, cross=True)
        for x in (-90, 90):
            dome(c, x, -130, 130, 66, TILE, ribs=CREAM)
        block(c, -360, 0, 96, 500, "#fbe2d8", 0.72)
        windows(c, -360, -150, 72, 350, 2, 3, lancet, lit=0)
        for level in (-250, -366, -494):
            ledge(c, -360, level, 114, MARBLE, 14)
    terrace(c, -40, 1100, 1300, 110, OCHRES, width=130)
    bridge(c, 1380, 76, 4, "#e8b884")
    terrace(c, 60, 1020, 1298, 52, OCHRES, width=96)
    water(c, clarity=0.6)
    skiff(c, 760, 1560, 0.9, flip=True)
    cypress(c, 70, 1900, 2.4)
    cypress(c, 1020, 1900, 2)
    shrubbery(c)
