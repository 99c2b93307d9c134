"""Cuba: Havana, Trinidad, the tobacco valleys and the beaches."""

from kit.buildings import (BULB, LIMESTONE, TILE, battlements, block, capitol, dome, finial, ledge, lighthouse, roof,
                           terrace, windows)
from kit.colour import CORAL, CREAM, GOLD, INK, LAMPLIGHT, ORANGE, WHITE, darker
from kit.gallery import city
from kit.land import beach, crag, ground, hills, paving, rock, shadow, water
from kit.life import car, sailboat
from kit.light import GOLDEN, MORNING, SUNSET, TROPICAL
from kit.paths import arch, box, leaf, spread, star, taper
from kit.plants import BARK, LEAF, jungle, palm, shrubbery, treeline
from kit.sky import birds, cloud_bank, mist
from kit.street import bunting, parasol, promenade, strollers

CARIBBEAN = ("#ff8fa8", "#4fd0d8", "#ffd24f", "#8fdc7c", "#ff9f5c", "#8fb0ff")
THATCH = "#d9a858"


@city("cuba_city_1", TROPICAL, sun=(190, 760, 56), horizon=1340)
def havana(c):
    cloud_bank(c, 1300, 340)
    capitol(c, 540, 1330, 1.08, "#fdeed2", "#ffd25c")
    terrace(c, -60, 200, 1344, 280, CARIBBEAN, CREAM, 130, arch)
    terrace(c, 880, 1140, 1344, 280, CARIBBEAN, CREAM, 130, arch)
    treeline(c, size=30, haze=0, span=(220, 860))
    paving(c)
    c.graded(box(540, 1720, 1080, 300), "#9490b4")
    c.line("M0 1420H1080M0 1720H1080", CREAM, 12)
    c.flat("".join(box(x, 1560, 90, 8) for x in range(40, 1100, 170)), CREAM)
    palm(c, 130, 1410, 1.2)
    palm(c, 950, 1410, 1.2, flip=True)
    car(c, 800, 1510, 0.85, "#2fc8d0", flip=True)
    car(c, 360, 1680, 1.4, "#ff5d8c")
    jungle(c)


@city("cuba_city_2", GOLDEN, sun=(250, 860, 66), horizon=1340)
def trinidad(c):
    hills(c, 380, "#4f9a88", 0.6)
    hills(c, 240, LEAF, 0.35, 6)
    with c.at(560, 1340):
        for level, width, height in ((0, 190, 240), (-240, 156, 150), (-390, 118, 120)):
            block(c, 0, level, width, height, "#ffd45c", 0.76)
            windows(c, 0, level - 26, width, height * 0.6, 1, shape=arch, colour=CREAM, fill=0.48)
            windows(c, 0, level - 26, width, height * 0.54, 1, shape=arch, fill=0.36)
            ledge(c, 0, level - height + 4, width + 22, "#4fb89c", 14)
        dome(c, 0, -426, 26, 36, GOLD)
        dome(c, 0, -520, 96, 84, TILE, BULB)
        finial(c, 0, -600, 50, cross=True)
    palm(c, 760, 1300, 1.1)
    paving(c, "#d9b498")
    for at, (reach, y, scale) in enumerate(((170, 1360, 0.7), (290, 1420, 1), (470, 1530, 1.45))):
        for side in (-1, 1):
            with c.at(540 + side * reach, y, scale):
                block(c, 0, 0, 190, 190, CARIBBEAN[2 * at + (side > 0)], 0.88)
                roof(c, 0, -190, 220, 46, TILE, 160)
                windows(c, -6, 0, 160, 138, 2, shape=arch, colour=CREAM, fill=0.7)
                windows(c, -6, 0, 160, 128, 2, shape=arch, colour="#2f7fb8", fill=0.5)
    bunting(c, (130, 1200), (950, 1200))
    strollers(c, (520, 1410))
    car(c, 560, 1640, 1.15, "#2fb8e0", flip=True)
    shrubbery(c, blooms=("#ff5db0", GOLD))


@city("cuba_city_3", SUNSET, sun=(220, 1150, 96))
def morro_castle(c):
    stone = "#e8c498"
    with c.at(0, 1320):
        c.faceted("M330 0 390-90 450-130H1100V0z", "#8a6f88", 0.2)
        for x, level, width, height in ((900, -200, 420, 110), (770, -110, 700, 120)):
            c.faceted(taper(x, level, width, height, width - 40), stone, 0.3)
            battlements(c, x, level - height, width - 40, stone, 18)
            windows(c, x, level - 44, width - 100, 28, width // 90, shape=arch, fill=0.2)
        c.line("M880-326v-130", INK, 4)
        c.flat("M880-456h84v54H880z", "#2f62c8")
        c.flat("M880-445h84v11H880zM880-424h84v11H880z", WHITE)
        c.flat("M880-456l42 27-42 27z", CORAL)
    c.wash("M560 780 0 660V880z", [(0, LAMPLIGHT, 0.1), (0.5, LAMPLIGHT, 0.4), (1, LAMPLIGHT, 0.1)])
    with c.at(floodlit=True):
        lighthouse(c, 560, 1196, 1.05, LIMESTONE)
    for x, scale in ((390, 0.7), (560, 0.9), (780, 0.6), (980, 1)):
        rock(c, x, 1318, scale, "#8a6f88")
    water(c)
    sailboat(c, 370, 1500, 0.9, GOLD)
    birds(c, 260, 940)
    promenade(c, blooms=(CORAL, GOLD))


@city("cuba_city_4", MORNING, sun=(560, 860, 60))
def vinales(c):
    limestone = "#b0ac9c"
    for x, width, height, haze in ((470, 260, 300, 0.6), (680, 220, 250, 0.6), (900, 380, 480, 0.25),
                                   (190, 420, 560, 0.15)):
        crag(c, x, 1320, width, height, limestone, haze=haze)
    mist(c, opacity=0.55)
    treeline(c, size=56)
    ground(c, "#dc8452", "#a8503a")
    with c.at(700, 1400):
        c.faceted("M-130 0V-50L-60-170H70L150-50V0z", THATCH, 0.45)
        c.flat("M-118 0V-52L-60-150-2-52V0z", CREAM)
        c.flat(box(-60, 0, 40, 66), BARK)
    for x, y, scale in ((330, 1370, 0.7), (420, 1350, 0.5), (920, 1420, 0.95)):
        palm(c, x, y, scale, flip=x > 400)
    for y, size in ((1440, 36), (1510, 54), (1610, 76), (1750, 108), (1930, 150)):
        for shade, reach, fan in ((0.35, 1, (20, 160, 5)), (0, 0.85, (55, 125, 3))):
            c.flat("".join(leaf(540 + at * size * 1.9, y, size * reach, degrees, 0.3)
                           for at in range(-300 // size, 300 // size + 2) for degrees in spread(*fan)),
                   darker("#62cc5a", shade))
    birds(c, 620, 740, 4)


@city("cuba_city_5", TROPICAL, sun=(830, 820, 66), horizon=1200)
def varadero(c):
    cloud_bank(c, 1200, 280, 0.9)
    c.graded("M800 1200Q940 1150 1100 1200z", LEAF)
    palm(c, 930, 1186, 0.26)
    water(c, clarity=0.3)
    sailboat(c, 720, 1330, 1.1)
    beach(c, 1400, 1560)
    with c.at(400, 1520):
        shadow(c, 0, 0, 170)
        c.faceted(box(0, 0, 220, 170), "#4fd0d8", 0.8)
        c.flat(box(-10, -70, 150, 80), "#1f6f98")
        ledge(c, -10, -62, 190, CREAM)
        c.dots([(-50, -84), (-20, -84), (30, -84)], ORANGE, 22)
        c.faceted("M-170-140 0-290 170-140l-34-8-20 14-30-14-28 14-30-14-28 14-28-14-30 14-28-14-30 14-20-14z", THATCH)
    palm(c, 110, 1620, 2.3)
    parasol(c, 880, 1760, 1.15, CORAL)
    c.flat(star(300, 1820, 40, waist=0.45) + star(700, 1870, 28, waist=0.45), "#ff7f5c")
    birds(c, 640, 940, 4, WHITE)
