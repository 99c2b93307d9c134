"""Britain: London, Stonehenge, the Highlands and the Channel coast."""

from kit.buildings import (LIMESTONE, NEEDLE, SLATE, arcade, battlements, block, bridge, clock, colonnade, dome, finial,
                           house, ledge, lighthouse, roof, skyline, turret, windows)
from kit.colour import BLUE, CORAL, GOLD, INK, WHITE, darker, lighter
from kit.gallery import city
from kit.land import GRASS, hills, meadow, mountains, rock, shadow, slope, water
from kit.life import bus, ferry, sailboat, sheep
from kit.light import DAWN, DUSK, GOLDEN, MORNING, NOON
from kit.paths import arch, box, lancet, leaf, taper
from kit.plants import BLOSSOM, DEEP_LEAF, LEAF, flowers, grasses, shrubbery, treeline, tuft
from kit.sky import birds, cloud_bank
from kit.street import lamp, promenade


@city("britain_city_1", MORNING, sun=(190, 800, 56), horizon=1400)
def big_ben(c):
    stone = "#efc984"
    cloud_bank(c, 1320, 360)
    with c.at(0, 1300):
        block(c, 280, 0, 620, 190, stone, 0.99)
        roof(c, 280, -190, 620, 44, SLATE, 590)
        windows(c, 280, -10, 600, 190, 18, 2, lancet, fill=0.44)
        c.flat("".join(taper(x, -186, 14, 70) for x in range(10, 580, 66)), stone)
        block(c, 170, 0, 120, 330, stone)
        windows(c, 166, -110, 90, 230, 3, 2, lancet)
        for x in (114, 226):
            turret(c, x, 0, 18, 346, stone, stone, 3)
    with c.at(650, 1300):
        block(c, 0, 0, 132, 380, stone, 0.78)
        windows(c, -6, -10, 100, 400, 4, 4, colour=darker(stone, 0.5), fill=0.36)
        block(c, 0, -370, 164, 150, stone, 0.86)
        clock(c, -4, -444, 50)
        colonnade(c, 0, -520, 140, 30, 7, stone)
        roof(c, 0, -560, 150, 62, SLATE, 66)
        colonnade(c, 0, -622, 60, 26, 4, GOLD)
        dome(c, 0, -658, 76, 90, SLATE, NEEDLE)
        finial(c, 0, -744, 24)
        for level in (-366, -516):
            ledge(c, 0, level, 178, stone)
    treeline(c, size=80, haze=0.1, span=(760, 1080), y=1310)
    c.graded(box(540, 1400, 1080, 100), "#2f5f88", "#4f9ac8")
    bridge(c, 1400, 92, 4, "#5fb08c")
    bus(c, 400, 1300, 0.62)
    for x in (110, 810, 1000):
        lamp(c, x, 1300, 0.42)
    water(c)
    ferry(c, 660, 1560, 1, BLUE, flip=True)
    promenade(c, blooms=(CORAL, GOLD))


@city("britain_city_2", DUSK, sun=(540, 620, 46), horizon=1340)
def tower_bridge(c):
    steel = "#5fc0f0"
    skyline(c, 250, 0.6)
    with c.at(540, 1340, floodlit=True):
        colonnade(c, 0, -390, 340, 30, 14, steel)
        ledge(c, 0, -380, 340, steel)
        for _ in c.both_sides():
            c.line("M290-390Q400-170 560-130M290-360Q380-140 560-130", steel, 9)
            c.line("M340-290V-100M390-216V-100M440-172V-100M490-148V-100", WHITE, 4)
            c.flat("M0-112H560V-90H170V-50Q90-90 0-94z", steel)
            with c.at(225):
                c.faceted(taper(0, 0, 190, 84, 170), "#b9a498")
                roof(c, 0, -470, 116, 130, SLATE, 22)
                finial(c, 0, -600)
                block(c, 0, -84, 130, 390, LIMESTONE)
                windows(c, 0, -200, 78, 280, 3, 3, lancet, lit=0)
                arcade(c, 0, -84, 90, 90, 1, LIMESTONE, lancet)
                for level in (-186, -280, -374, -468):
                    ledge(c, 0, level, 140, LIMESTONE, 7)
                for x in (-62, 62):
                    c.rounded(box(x, -84, 26, 410), LIMESTONE)
                    roof(c, x, -494, 34, 66, SLATE)
    water(c, clarity=0.7)
    with c.at(floodlit=True):
        ferry(c, 480, 1530, 1.1)
    promenade(c)


def _trilithon(c, x, y, scale, haze=0, lintel=True):
    sarsen = "#b9b0bc"
    with c.at(x, y, scale, haze):
        shadow(c, 0, 4, 150)
        c.faceted("M-112 0-116-150-100-290H-30L-20-130-26 0z", sarsen)
        if lintel:
            c.faceted("M24 0 22-170 34-290H100L116-120 110 0z", sarsen)
            c.graded("M-126-284-122-340-40-350 118-342 126-288z", lighter(sarsen, 0.15))
        c.line("M-90-220l10 50-6 40M-56-90l-6 50", darker(sarsen, 0.5), 3, 0.5)
        tuft(c, -104, 6, 50)


@city("britain_city_3", DAWN, sun=(540, 1130, 74), horizon=1290)
def stonehenge(c):
    hills(c, 110, haze=0.55)
    meadow(c)
    for x, scale, lintel in ((330, 0.72, True), (750, 0.72, True), (70, 0.7, False), (1090, 0.7, False)):
        _trilithon(c, x, 1310, scale, 0.35, lintel)
    for x, y, scale in ((190, 1410, 1.05), (890, 1450, 1.15), (540, 1420, 1.55)):
        _trilithon(c, x, y, scale)
    rock(c, 740, 1500, 0.7)
    birds(c, 800, 820)
    sheep(c, 170, 1660, 1.2)
    sheep(c, 920, 1730, 1.4, flip=True)
    grasses(c, DEEP_LEAF, 12, 1600)
    flowers(c, 0, 1080, 1760, 1910, (WHITE, GOLD), 10)


@city("britain_city_4", GOLDEN, sun=(210, 800, 62), horizon=1340)
def highlands(c):
    stone = "#e2c8a8"
    mountains(c, 520, "#6f62c0", 0, 0.4)
    hills(c, 260, "#4fa068", 0.2)
    bridge(c, 1340, 66, 4, stone, (-20, 400))
    with c.at(620, 1290):
        c.flat(box(-70, -380, 26, 60) + box(70, -380, 26, 60), stone)
        roof(c, 0, -330, 190, 80, SLATE, 140)
        block(c, 0, 0, 210, 330, stone, 0.72)
        battlements(c, 0, -330, 220, stone)
        windows(c, -20, -110, 130, 210, 2, 3, arch, fill=0.3)
        house(c, 190, 0, 190, 180, stone, SLATE, arch)
        turret(c, -130, 0, 66, 230, stone, steepness=1.3)
        turret(c, 104, -270, 36, 84, stone)
        block(c, 20, 10, 520, 90, darker(stone, 0.1), 0.9)
        battlements(c, 20, -80, 520, darker(stone, 0.1))
        arcade(c, -60, 10, 80, 70, 1, stone)
        c.line("M0-410v-90", INK, 3)
        c.flat("M0-500h70v44H0z", BLUE)
        c.line("M3-497l64 38M67-497l-64 38", WHITE, 6)
    c.graded("M320 1340Q380 1280 620 1284T980 1340z", GRASS)
    water(c, clarity=0.65)
    with c.at(800, 1560):
        c.line("M-120 0q24-56 48 0M-44 0q24-64 50 0M44 0Q30-90 60-90h18", "#2f8f78", 20)
        c.dots([(68, -94)], WHITE, 6)
        c.flat(leaf(-160, 8, 250, 0, 0.04), "#9fd0ea")
    rock(c, 330, 1900, 1.2)
    shrubbery(c, "#a874dc", (BLOSSOM,))


@city("britain_city_5", NOON, sun=(880, 780, 58), horizon=1240)
def white_cliffs(c):
    cloud_bank(c, 1240, 260)
    water(c, clarity=0.25)
    for right, top, foot, haze in ((860, 1110, 1280, 0.45), (660, 1020, 1380, 0.2), (420, 1010, 1540, 0)):
        with c.at(haze=haze):
            c.flat(leaf(-100, foot + 20, right + 230, 2, 0.06), WHITE, 0.7)
            c.graded(f"M0 {top - 40}L{right - 30} {top}l22 {(foot - top) // 2} 40 {(foot - top) // 2}L0 {foot + 40}z",
                     WHITE, "#d8dcec")
            c.flat("".join(taper(x, foot + 10, 46, (foot - top) * c.between(0.6, 0.95))
                           for x in range(right - 30, 0, -84)), "#a9b4dc", 0.45)
            c.graded(f"M0 {top - 110}Q{right * 0.6:.0f} {top - 110} {right - 20} {top + 10}"
                     f"Q{right // 2} {top + 30} 0 {top + 10}z", "#8fdc62", LEAF)
    lighthouse(c, 250, 970, 0.62)
    house(c, 150, 968, 110, 56, WHITE)
    ferry(c, 900, 1370, 0.6, flip=True)
    sailboat(c, 760, 1560, 1.05)
    birds(c, 620, 820, colour=WHITE)
    slope(c, 1720, 1830)
    sheep(c, 190, 1830, 1.3)
    flowers(c, 0, 1080, 1850, 1915, (CORAL, WHITE), 10)
