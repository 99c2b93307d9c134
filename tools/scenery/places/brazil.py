"""Brazil: Rio, the falls, the capital and the Amazon."""

from kit.buildings import MARBLE, block, dome, roof, skyline, windows
from kit.colour import CORAL, CREAM, GOLD, LAMPLIGHT, WHITE
from kit.gallery import city
from kit.land import STONE, beach, crag, hills, rock, slope, water, waterfall
from kit.life import cable_car, sailboat, skiff, toucan
from kit.light import DUSK, GOLDEN, MORNING, SUNSET, TROPICAL
from kit.paths import box, leaf, oval, spread, symmetric, taper, wave
from kit.plants import BARK, DEEP_LEAF, LEAF, acacia, crown, flowers, jungle, palm, tree, treeline
from kit.sky import birds, cloud_bank, mist, rainbow
from kit.street import parasol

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
    for y in spread(1240, 1900, 7):
        reach, size = 70 + (y - 1240) * 0.56, 50 + (y - 1240) * 0.09
        for x in spread(540 - reach, 540 + reach, int(reach / size * 1.4) + 2):
            crown(c, x + c.between(-16, 16), y + c.between(-30, 30), size, c.pick((LEAF, "#62c85c", "#35a868")))
    birds(c, 820, 920, 4)
    jungle(c)


@city("brazil_city_2", SUNSET, sun=(200, 1100, 84), horizon=1300)
def sugarloaf(c):
    hills(c, 150, "#7a62b8", 0.55, 7)
    dome(c, 720, 1300, 520, 580, "#8f78a8", MORRO)
    c.flat("".join(leaf(720 + lean * 3, 770 + abs(lean) * 3, 380, 270 + lean, 0.035) for lean in (-15, -6, 4, 14)),
           "#5f4c8f", 0.35)
    dome(c, 350, 1300, 460, 250, "#4f8f78", MORRO)
    block(c, 716, 730, 56, 26, CREAM)
    treeline(c, DEEP_LEAF, 84, 0.1, (200, 980))
    cable_car(c, (-10, 1010), (700, 716), 0.56)
    skyline(c, 84, 0.1, MARBLE, glazed=True)
    water(c, ("#f0909c", "#3f58c0"), 0.3)
    sailboat(c, 820, 1450, 0.75, GOLD)
    beach(c, 1560, 1620)
    c.flat(box(540, 1920, 1080, 190), CREAM)
    for y in (1764, 1826, 1890):
        c.line(wave([(x, y + (16 if x % 240 else -16)) for x in range(-120, 1300, 120)]), "#7a68a8", 22)
    palm(c, 60, 1700, 1.1)
    parasol(c, 900, 1710, 0.85, LEAF)


@city("brazil_city_3", TROPICAL, sun=(620, 660, 54), horizon=1400)
def iguazu(c):
    cloud_bank(c, 960, 200)
    treeline(c, size=110, haze=0.4, y=930)
    with c.at(haze=0.2):
        c.graded(box(540, 1400, 1080, 480), "#9a7060")
    waterfall(c, 540, 916, 560, 330)
    c.flat(oval(540, 1250, 420, 30), "#7fdcf0")
    waterfall(c, 540, 1250, 700, 150)
    for x, width, height in ((90, 400, 590), (1000, 380, 540), (420, 110, 200), (730, 90, 170)):
        crag(c, x, 1400, width, height, "#b9846c")
    for x, top in ((180, 1060), (900, 1100)):
        waterfall(c, x, top, 64, 1400 - top)
        treeline(c, size=50, haze=0, span=(x - 50, x + 50), y=top + 14)
    water(c, clarity=0.25)
    for size, opacity in ((90, 0.45), (50, 0.85)):
        c.dots([(x, 1404 + c.between(-12, 12)) for x in range(130, 970, 36)], WHITE, size, opacity)
    rainbow(c, 540, 1390, 380)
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
                c.graded(f"M{foot:.0f} 0Q{waist + 10:.0f} -210 {waist + 12:.0f} -360"
                         f"Q{waist + 16:.0f} -440 {tip:.0f} -540"
                         f"Q{waist - 14:.0f} -440 {waist - 12:.0f} -350Q{waist - 24:.0f} -180 {foot - 14:.0f} 0z",
                         WHITE, "#dcd8f0")
        c.line("M0-400V-640M-28-600H28", WHITE, 7)
    water(c, clarity=0.75)
    slope(c, 1800, 1800, DEEP_LEAF)
    with c.at(floodlit=True, haze=0.15):
        tree(c, 70, 1850, 1.7, GOLD)
        tree(c, 1010, 1870, 1.5, "#ff8fd0")
    flowers(c, 100, 980, 1840, 1910, (GOLD, WHITE), 6)


@city("brazil_city_5", GOLDEN, sun=(560, 840, 76))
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
    skiff(c, 380, 1500, 1.05)
    with c.at(1080, 0, flip=True):
        toucan(c, 170, 1620, 1.15)
    birds(c, 300, 700, 5, CORAL)
    jungle(c, blooms=())
