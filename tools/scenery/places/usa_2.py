"""The USA, second visit: from the capital to the Pacific."""

from kit.buildings import MARBLE, capitol, colonnade, ledge, skyline, windows
from kit.colour import CORAL, CREAM, GOLD, INK, LAMPLIGHT, ORANGE, WHITE
from kit.gallery import city
from kit.land import GRASS, STONE, beach, hills, mountains, peak, rock, slope, water, waterfall
from kit.life import ferry, sailboat
from kit.light import DAWN, DUSK, EMBER, MORNING, NOON
from kit.paths import box, leaf, oval, spread, star, symmetric, taper
from kit.plants import (BLOSSOM, DEEP_LEAF, LEAF, bough, drift, fir, firwood, flowers, jungle, palm, reeds, shrubbery,
                        tree, treeline)
from kit.sky import birds, cloud_bank, mist


@city("usa_city_2_1", DAWN, sun=(860, 960, 70))
def washington(c):
    cloud_bank(c, 1280, 280, 0.6)
    treeline(c, size=110, haze=0.45)
    capitol(c, 540, 1296, 1.02)
    c.flat(box(540, 1320, 1080, 26), GRASS)
    for x in (60, 170, 910, 1020):
        tree(c, x, 1316, 0.85, BLOSSOM)
    water(c, clarity=0.7)
    bough(c, 1620)
    bough(c, 1740, flip=True)
    shrubbery(c, BLOSSOM, (WHITE,))
    drift(c, "#ffd6e6", 30)


@city("usa_city_2_2", DUSK, sun=(840, 620, 46), horizon=1340)
def seattle(c):
    peak(c, 790, 500, 1150, snow=0.6, haze=0.25)
    skyline(c, 280, 0.5)
    skyline(c, 200, 0.1, glazed=True)
    with c.at(370, 1340, floodlit=True):
        c.flat(box(0, 0, 16, 540), "#9f8fb8")
        for _ in c.both_sides():
            c.line("M72 0Q-12-380 48-536", MARBLE, 14)
        ledge(c, 0, -140, 116, MARBLE, 14)
        ledge(c, 0, -370, 60, MARBLE)
        c.glow(0, -570, 220, LAMPLIGHT, 0.4)
        c.rounded(symmetric("M0 -700L4 -632 26 -626 30 -612Q70 -606 98 -590L96 -570 128 -562 92 -550 54 -528"), MARBLE)
        c.flat(symmetric("M30 -614Q70 -608 100 -590"), ORANGE)
        windows(c, 0, -572, 186, 14, 11, colour=INK, fill=0.8, lit=0)
    treeline(c, DEEP_LEAF, 44, 0)
    water(c, clarity=0.6)
    with c.at(floodlit=True):
        ferry(c, 720, 1500, 1.2, LEAF, flip=True)
    slope(c, 1800, 1860, DEEP_LEAF)
    for x, y, scale in ((70, 1880, 2.2), (210, 1920, 1.4), (1010, 1920, 2), (880, 1940, 1.2)):
        fir(c, x, y, scale)


@city("usa_city_2_3", NOON, sun=(170, 740, 54))
def gateway_arch(c):
    cloud_bank(c, 1280, 300)
    skyline(c, 290)
    skyline(c, 170, 0.3, glazed=True)
    c.rounded("M200 1320C330 430 750 430 880 1320H826C716 480 364 480 254 1320z", "#f0f2fa")
    c.line("M232 1316C348 462 732 462 848 1316", "#98a4cf", 4, 0.6)
    treeline(c, size=52, haze=0)
    water(c)
    with c.at(470, 1540, 1.15):
        for x in (70, 116):
            c.flat(box(x, -120, 16, 110) + taper(x, -226, 16, 16, 30), INK)
        for level, width in ((-26, 400), (-72, 360), (-118, 200)):
            colonnade(c, 0, level, width, 38, width // 24, WHITE)
        c.graded("M-230-28H250Q236 6 200 6H-220z", CORAL)
        c.line(oval(-226, -40, 48) + star(-226, -40, 56, 10, 0.05), "#d8404c", 5)
        c.flat(leaf(-340, 8, 620, 0, 0.02), WHITE, 0.7)
    birds(c, 900, 800, 4)
    reeds(c)


@city("usa_city_2_4", MORNING, sun=(640, 800, 56), horizon=1340)
def yosemite(c):
    granite = "#a9a0c8"
    mountains(c, 400, haze=0.65)
    with c.at(0, 1340):
        with c.at(haze=0.35):
            c.faceted("M440 0Q500-300 590-400V-480Q760-490 830-250L900 0z", granite, 0.36)
        c.faceted("M-20 0V-660Q160-690 300-640Q344-620 350-540L390-240 480 0z", "#f0cdb0", 0.66)
        c.flat("M-20-420 70-470 110-330 90 0H-20zM150-660 200-520 170-300 230-120 210 0H300V-640z", "#b9848f", 0.3)
        c.flat("".join(leaf(x, -c.between(60, 220), 380, 92, 0.025) for x in spread(30, 270, 6)), STONE, 0.5)
        c.faceted("M690 0 760-330 800-470 860-450H930L970-560 1100-600V0z", granite, 0.85)
    firwood(c, 684, 46, haze=0.1, span=(0, 270))
    firwood(c, 894, 44, haze=0.2, span=(820, 936))
    waterfall(c, 880, 888, 56, 420)
    mist(c, opacity=0.5)
    firwood(c, 1340, 170, haze=0.35)
    firwood(c, 1340, 105, haze=0)
    water(c, ("#7fdce0", "#1c7fb8"), 0.6)
    slope(c, 1740, 1900)
    rock(c, 800, 1700, 0.8)
    rock(c, 960, 1830, 1.4)
    fir(c, 80, 1840, 2.4)
    fir(c, 240, 1880, 1.4)
    flowers(c, 0, 600, 1860, 1915, count=5)


@city("usa_city_2_5", EMBER, sun=(830, 1030, 100), horizon=1280)
def hawaii(c):
    with c.at(400, 1280):
        for at in range(6):
            c.flat(oval(at * at * 7, -470 - at * 44, 36 + at * 15, 26 + at * 8), "#ffd8d0", 0.55 - at * 0.08)
        c.glow(0, -440, 170, GOLD, 0.8)
        c.faceted(symmetric("M0 -424L60 -440Q170 -170 560 0"), "#6a4c98", 0.52)
        c.wash("M-58-440 0-426 58-440 74-380 40-400 44-290 14-380-16-230-30-390-78-330z", [(0, GOLD, 1), (1, CORAL, 1)])
    hills(c, 90, DEEP_LEAF, 0.1, 7)
    for x in (90, 170, 620, 700):
        palm(c, x, 1280, 0.36, x > 150, DEEP_LEAF)
    water(c, ("#ff8f7f", "#6a3cc8"), 0.25)
    sailboat(c, 560, 1440, 0.7)
    beach(c, 1600, 1700)
    palm(c, 1070, 1820, 1.45, flip=True)
    for x, turn, colour in ((170, -8, "#2fd0d0"), (270, 7, CORAL)):
        with c.at(x, 1770, turn=turn):
            c.faceted(symmetric("M0 -300Q66 -200 28 0"), colour, 0.5)
            c.line("M0-284V-4", CREAM, 8)
    jungle(c)
