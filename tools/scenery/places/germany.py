"""Germany: Berlin, Bavaria, the Rhine, an old market town and the North Sea."""

from kit.buildings import (BRICK, GLASS, LIMESTONE, MARBLE, SLATE, TILE, arcade, battlements, block, clock, colonnade,
                           house, ledge, lighthouse, roof, skyline, statue, terrace, turret, windows)
from kit.colour import BLUE, CORAL, CREAM, GOLD, LAMPLIGHT, WHITE, darker
from kit.gallery import city
from kit.land import SAND, STONE, hills, mountains, paving, shadow, slope, water
from kit.life import ferry, sailboat
from kit.light import DAWN, GOLDEN, MORNING, NIGHT, SUNSET
from kit.paths import arch, bezier, box, lancet, oval, segment, spread, taper
from kit.plants import AUTUMN, BARK, DEEP_LEAF, LEAF, fir, firwood, flowers, grasses, tall_grass, tree, treeline, tulips
from kit.sky import birds, mist
from kit.street import bunting, cafe_table, fountain, lamp, promenade, strollers


@city("germany_city_1", SUNSET, sun=(540, 1180, 84), horizon=1340)
def brandenburg_gate(c):
    patina = "#3fa890"
    skyline(c, 150)
    with c.at(930, 1340, haze=0.45):
        c.faceted(taper(0, 0, 34, 470, 14) + taper(0, -500, 10, 170, 2), MARBLE)
        c.rounded(oval(0, -480, 42), "#d4dcf0")
        c.line("M-38-474H38", GLASS, 6)
    with c.at(540, 1346, floodlit=True):
        for x in (-420, 420):
            colonnade(c, x, 0, 190, 190, 5, LIMESTONE)
            roof(c, x, -200, 214, 50, LIMESTONE)
        for x in spread(-270, 270, 6):
            c.flat(box(x * 0.94, 0, 52, 320), darker(LIMESTONE, 0.5))
            c.rounded(taper(x, 0, 48, 320, 38) + box(x, 0, 62, 18) + box(x, -306, 58, 14), LIMESTONE)
        block(c, 0, -320, 620, 66, LIMESTONE, 0.97)
        windows(c, 0, -344, 600, 28, 20, colour="#cfa478", lit=0)
        block(c, 0, -386, 560, 44, LIMESTONE, 0.97)
        block(c, 0, -386, 250, 82, LIMESTONE, 0.94)
        c.flat(box(0, -410, 200, 40), "#dcb488")
        ledge(c, 0, -384, 654, LIMESTONE, 14)
        ledge(c, 0, -466, 270, LIMESTONE)
        c.flat("M0-570Q-40-640-62-610Q-44-570 0-556Q44-570 62-610Q40-640 0-570z", darker(patina))
        statue(c, 0, -500, 1.3, patina)
        c.line("M20-560V-664" + oval(20, -678, 13), patina, 5)
        for _ in c.both_sides():
            for x in (26, 78):
                c.faceted(f"M{x - 17}-476l2-44q-8-30 6-46l4-24 8 8 24 20-6 10-14-6q14 24 8 40l2 42h-9l-7-36-8 36z",
                          patina)
    paving(c)
    for x in (170, 910):
        lamp(c, x, 1720, 0.95)
    strollers(c, (400, 1400), (690, 1470), (480, 1600))
    tulips(c, (GOLD, CORAL))


@city("germany_city_2", MORNING, sun=(880, 720, 54), horizon=1380)
def neuschwanstein(c):
    mountains(c, 560, snow=0.5, haze=0.5)
    mist(c, height=300)
    firwood(c, 1380, 200, haze=0.5)
    with c.at(520, 1220):
        c.faceted("M-380 160-300 30-250-10H290L340 60 420 160z", STONE)
        turret(c, 20, 0, 54, 470, MARBLE, steepness=2.2)
        ledge(c, 20, -400, 78, MARBLE, 16)
        block(c, 100, 0, 260, 190, MARBLE)
        roof(c, 100, -190, 270, 56, SLATE, 230)
        windows(c, 90, -80, 200, 100, 5, 2, arch, fill=0.4)
        roof(c, -70, -320, 200, 96, SLATE, 130)
        c.faceted("M-230 0V-320L-146-430-62-320H10V0z", MARBLE, 0.7)
        c.line("M-232-320-146-434-60-320", SLATE, 9)
        windows(c, -146, -50, 130, 290, 3, 5, arch, fill=0.42)
        for x, height in ((-236, 350), (-58, 360)):
            turret(c, x, 0, 30, height, MARBLE, steepness=2.6)
        block(c, 230, 0, 70, 300, MARBLE, 0.7)
        turret(c, 230, -300, 46, 50, MARBLE, steepness=1.4)
        ledge(c, 230, -290, 90, MARBLE, 18)
        block(c, 150, 20, 190, 110, "#e88a68")
        battlements(c, 150, -90, 190, "#e88a68", 12)
        arcade(c, 150, 20, 70, 70, 1, BRICK)
        for x in (50, 256):
            turret(c, x, 20, 36, 136, LIMESTONE)
    treeline(c, AUTUMN, 76, 0, (170, 900), 1320)
    treeline(c, "#e8b83c", 64, 0, (40, 1060), 1364)
    firwood(c, 1380, 110, haze=0)
    water(c, ("#6fd4dc", "#1878b0"), 0.55)
    slope(c, 1800, 1760)
    tree(c, 70, 1860, 1.8, AUTUMN)
    fir(c, 1000, 1880, 2.1)
    flowers(c, 100, 980, 1830, 1910, count=6)


@city("germany_city_3", NIGHT, sun=(850, 700, 52), horizon=1340)
def cologne(c):
    stone = "#d9c8b8"
    c.glow(400, 1050, 480, "#8fe0ff", 0.35)
    skyline(c, 200)
    with c.at(390, 1320, floodlit=True):
        block(c, 230, 0, 240, 230, stone, 0.9)
        roof(c, 220, -230, 260, 66, SLATE, 220)
        roof(c, 240, -280, 26, 150, SLATE)
        windows(c, 250, -110, 180, 100, 4, shape=lancet, lit=1)
        c.faceted("M-40 0V-320L0-400 40-320V0z", darker(stone, 0.15))
        windows(c, 0, -170, 80, 130, 1, shape=lancet, lit=1)
        for x in (-96, 96):
            roof(c, x, -450, 88, 240, stone)
            c.line(f"M{x}-686v-22m-9 10h18M{x - 26}-500h52M{x - 17}-550h34M{x - 9}-600h18", darker(stone, 0.4), 4)
            c.faceted(box(x, 0, 128, 340) + box(x, -340, 98, 112), stone, 0.76)
            for dx, level in ((-58, -340), (58, -340), (-44, -450), (44, -450)):
                roof(c, x + dx, level, 18, 76, stone)
            windows(c, x, -354, 76, 84, 2, shape=lancet, lit=0)
            windows(c, x, -80, 104, 290, 3, 2, lancet, fill=0.46, lit=0.4)
    with c.at(floodlit=True, haze=0.25):
        terrace(c, -10, 620, 1340, 100, cap=SLATE, width=70)
        for left in (600, 850):
            span = ((left, 1290), (left + 125, 1040), (left + 250, 1290))
            hangers = "".join(segment(x, y, x, 1290) for x, y in (bezier(span, at) for at in spread(0.1, 0.9, 9)))
            c.line(hangers, "#8fe0c8", 3)
            c.line(f"M{left} 1290q125-250 250 0z", "#8fe0c8", 11)
            block(c, left, 1340, 40, 50, stone)
    water(c, clarity=0.7)
    with c.at(floodlit=True):
        ferry(c, 620, 1530, 1.1)
    promenade(c)


def _timbered_house(c, x, y, scale, wall):
    with c.at(x, y, scale):
        c.flat(box(50, -300, 24, 90), BRICK)
        c.faceted("M-90 0V-270L0-410 90-270V0z", wall, 0.88)
        c.flat(box(0, 0, 180, 92), darker(wall, 0.15))
        c.line("M-88-92H88M-88-180H88M-88-268H88M-46-336H46M-88-92V-268M88-92V-268M-30-92V-336M30-92V-336"
               "M-88-92l58-30M88-92l-58-30M-88-180l58-30M88-180l-58-30M-30-92l60-30M30-92l-60-30M0-336v-60", BARK, 6)
        for level in (-130, -218):
            windows(c, 0, level, 176, 38, 3, fill=0.5)
            c.dots([(px + dx, level + 2) for px in (-59, 0, 59) for dx in (-10, 0, 10)], CORAL, 11)
        windows(c, 0, -282, 60, 38, 1)
        windows(c, 0, 0, 170, 66, 2, shape=arch, colour=BARK, fill=0.56)
        c.line("M-98-264 0-416 98-264", TILE, 17)


@city("germany_city_4", GOLDEN, sun=(750, 800, 60), horizon=1360)
def market_town(c):
    hills(c, 330, DEEP_LEAF, 0.6)
    with c.at(540, 1360):
        block(c, 0, 0, 330, 150, "#dcbc98", 0.98)
        block(c, 0, 0, 150, 480, LIMESTONE, 0.78)
        roof(c, 0, -480, 176, 130, TILE, 30)
        turret(c, 0, -606, 28, 34, LIMESTONE, "#4fae94", 2)
        clock(c, 0, -400, 34)
        windows(c, 0, -190, 100, 160, 2, 2, arch, fill=0.36)
        arcade(c, 0, 0, 140, 130, 1, LIMESTONE)
    paving(c, "#dcc0a4")
    for x, y, scale, wall in ((340, 1380, 0.9, "#ffd670"), (740, 1380, 0.95, "#a8dcc8"), (150, 1460, 1.25, CREAM),
                              (940, 1470, 1.3, "#ffb8a4")):
        _timbered_house(c, x, y, scale, wall)
    bunting(c, (250, 1120), (830, 1110))
    strollers(c, (620, 1420))
    fountain(c, 540, 1640, 1.1)
    cafe_table(c, 170, 1850, 1.2, CORAL)
    cafe_table(c, 920, 1830, 1.1, LEAF)


@city("germany_city_5", DAWN, sun=(230, 1160, 80), horizon=1280)
def north_sea(c):
    water(c)
    sailboat(c, 190, 1370, 0.7)
    c.graded("M240 1440Q440 1300 660 1310T1080 1340V1520z", "#9fce6a")
    c.glow(620, 760, 260, LAMPLIGHT, 0.5)
    lighthouse(c, 620, 1340, 1.45, bands="#f0444c")
    house(c, 800, 1360, 170, 90, BRICK, SLATE)
    house(c, 450, 1372, 130, 76, CREAM)
    slope(c, 1520, 1430, SAND)
    slope(c, 1620, 1780, "#f2cc8c")
    for x, y, colour in ((170, 1640, BLUE), (900, 1620, CORAL)):
        shadow(c, x, y, 100)
        c.faceted(arch(x, y, 136, 190), "#d9a468")
        c.flat(arch(x, y - 50, 108, 126), WHITE)
        windows(c, x, y - 50, 108, 92, 4, colour=colour)
        ledge(c, x, y - 40, 140, colour, 16)
    birds(c, 330, 860, colour=WHITE)
    grasses(c, "#6fa850", 8, 1560)
    tall_grass(c, "#8fb858")
