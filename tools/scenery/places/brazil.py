"""Brazil: Rio, the falls, the capital and the Amazon."""

from kit.buildings import MARBLE, block, dome, roof, skyline, windows
from kit.colour import CORAL, CREAM, GOLD, INK, LAMPLIGHT, WHITE
from kit.gallery import city
from kit.land import STONE, beach, hills, rock, slope, water, waterfall
from kit.life import cable_car, parasol, sailboat, skiff, toucan
from kit.light import DUSK, GOLDEN, MORNING, SUNSET, TROPICAL
from kit.paths import box, oval, spread, symmetric, taper, wave
from kit.plants import BARK, DEEP_LEAF, LEAF, acacia, crown, flowers, jungle, lilies, palm, tree, treeline
from kit.sky import birds, cloud_bank, mist, rainbow

MORRO = "M0 -100C26 -100 30 -44 50 0"


@city("brazil_city_1", MORNING, sun=(200, 820, 60), horizon=1300)
def corcovado(c):
    cloud_bank(c, 1280, 260)
    for x, width, height, haze in ((110, 300, 170, 0.6), (920, 260, 270, 0.45), (780, 240, 120, 0.45)):
        with c.at(haze=haze):
            dome(c, x, 1300, width, height, "#4f9a88", MORRO)
    water(c)
    sailboat(c, 900, 1440, 0.5)
    sailboat(c, 150, 1400, 0.4, GOLD)
    c.faceted("M60 1920Q300 1500 430 1200Q540 1130 650 1200Q760 1520 1040 1920z", "#4fae68", 0.58)
    c.faceted("M560 1220 650 1210Q690 1340 750 1470L640 1420z", STONE)
    with c.at(540, 1190):
        c.faceted(taper(0, 0, 110, 70, 86), "#8f8ca8")
        c.faceted(symmetric("M12 -462L50 -448 196 -446 232 -440 230 -428 190 -424 176 -392 56 -366 42 -300 50 -70"),
                  "#f0f2ea", 0.56)
        c.faceted(oval(0, -486, 24, 32), "#f0f2ea", 0.6)
        c.line("M-20-290-26-80M4-280V-80M26-290 30-80M-42-304H42M-40-440Q0-380 36-310M-110-436v50M110-436v50",
               "#a9b0cc", 4, 0.8)
    for y, reach, size in ((1250, 100, 50), (1440, 190, 66), (1620, 300, 84), (1800, 400, 110)):
        for x in spread(540 - reach, 540 + reach, 4):
            crown(c, x, y + c.between(-36, 36), size, c.pick((LEAF, "#62c85c", "#35a868")))
    birds(c, 820, 920, 4)
    jungle(c)


@city("brazil_city_2", SUNSET, sun=(230, 1060, 90), horizon=1300)
def sugarloaf(c):
    hills(c, 150, "#7a62b8", 0.55, 7)
    dome(c, 720, 1300, 520, 580, "#8f78a8", MORRO)
    c.line("M760 780Q810 900 830 1100M700 800Q690 940 660 1080", "#5f4c8f", 5, 0.4)
    dome(c, 350, 1300, 460, 250, "#4f8f78", MORRO)
    block(c, 716, 730, 56, 26, CREAM)
    treeline(c, DEEP_LEAF, 84, 0.1, (200, 980))
    cable_car(c, (-10, 1010), (700, 716), 0.56)
    skyline(c, 84, 0.1, MARBLE, glazed=True)
    water(c)
    sailboat(c, 820, 1450, 0.75, GOLD)
    beach(c, 1560, 1620)
    c.flat(box(540, 1920, 1080, 190), CREAM)
    for y in (1764, 1826, 1890):
        c.line(wave([(x, y + (16 if x % 240 else -16)) for x in range(-120, 1300, 120)]), INK, 24)
    palm(c, 30, 1730, 1.5)
    parasol(c, 900, 1710, 0.85, LEAF)


@city("brazil_city_3", TROPICAL, sun=(880, 700, 54), horizon=1400)
def iguazu(c):
    cloud_bank(c, 1060, 220)
    for top, height, haze, falls in ((960, 240, 0.25, ((200, 150), (520, 330), (860, 190))),
                                     (1190, 210, 0, ((90, 170), (380, 210), (700, 250), (1000, 150)))):
        if haze:
            treeline(c, size=90, haze=haze, y=top + 10)
        with c.at(haze=haze):
            c.graded(box(540, top + height, 1080, height), "#a8785c")
        for x, width in falls:
            waterfall(c, x, top, width, height)
        for (left, left_width), (right, right_width) in zip(falls, falls[1:]):
            gap = (left + left_width / 2 + right - right_width / 2) / 2
            crown(c, gap, top + 70, 44, DEEP_LEAF)
            crown(c, gap, top, 62, LEAF)
    palm(c, 30, 1010, 0.6)
    palm(c, 1040, 1010, 0.7, flip=True)
    water(c, clarity=0.3)
    c.dots([(x, 1400 + c.between(-12, 12)) for x in range(0, 1100, 44)], WHITE, 70, 0.8)
    rainbow(c, 540, 1400, 430)
    rock(c, 800, 1620, 0.8)
    toucan(c, 160, 1660, 1.2)
    jungle(c)


@city("brazil_city_4", DUSK, sun=(220, 680, 48))
def brasilia(c):
    with c.at(900, 1320, haze=0.3, floodlit=True):
        for x in (-34, 34):
            block(c, x, 0, 52, 440, MARBLE)
            windows(c, x, -30, 40, 400, 2, 12)
    treeline(c, size=50, haze=0.3)
    c.glow(500, 1150, 460, "#7fe8ff", 0.45)
    with c.at(500, 1320, floodlit=True):
        c.wash(symmetric("M84 -370Q120 -170 370 0"), [(0, "#2f62c8", 1), (0.5, "#3fd0dc", 1), (1, LAMPLIGHT, 1)])
        for _ in c.both_sides():
            for share in (1, 0.76, 0.47, 0.16):
                foot, waist, tip = 380 * share, 84 * share, 170 * share
                c.graded(f"M{foot:.0f} 0Q{waist + 10:.0f} -210 {waist + 12:.0f} -360Q{waist + 16:.0f} -440 {tip:.0f} -540"
                         f"Q{waist - 14:.0f} -440 {waist - 12:.0f} -350Q{waist - 24:.0f} -180 {foot - 14:.0f} 0z",
                         WHITE, "#dcd8f0")
        c.line("M0-400V-640M-28-600H28", WHITE, 7)
    water(c, clarity=0.75)
    slope(c, 1800, 1800, DEEP_LEAF)
    with c.at(floodlit=True, haze=0.15):
        tree(c, 70, 1850, 1.7, GOLD)
        tree(c, 1010, 1870, 1.5, "#ff8fd0")
    flowers(c, 100, 980, 1840, 1910, (GOLD, WHITE), 6)


@city("brazil_city_5", GOLDEN, sun=(560, 940, 84))
def amazon(c):
    treeline(c, DEEP_LEAF, 210, 0.65)
    mist(c, 1220, opacity=0.5)
    for x, scale in ((130, 2.3), (960, 2)):
        acacia(c, x, 1300, scale, "#35a060")
    treeline(c, DEEP_LEAF, 120, 0.3)
    palm(c, 300, 1310, 0.9)
    palm(c, 820, 1310, 1, flip=True)
    for x, scale, wall in ((450, 1, "#ff9f5c"), (680, 0.8, "#4fd0d8")):
        with c.at(x, 1320, scale):
            c.line("M-70 0v-60M-24 0v-60M24 0v-60M70 0v-60M-96-56H96", BARK, 8)
            block(c, 0, -60, 156, 96, wall)
            windows(c, 0, -84, 130, 44, 3)
            roof(c, 0, -150, 220, 90, "#d9a858", 70)
    water(c, ("#a8d8a0", "#1c8f88"), 0.55)
    skiff(c, 620, 1510, 1.05)
    lilies(c)
    with c.at(1080, 0, flip=True):
        toucan(c, 170, 1560, 1.15)
    birds(c, 540, 740, 5, CORAL)
    jungle(c, blooms=())
