"""France, second visit: the Seine, the Loire, the Riviera, the Alps and the Louvre."""

from kit.buildings import (BULB, LIMESTONE, MARBLE, SLATE, TILE, arcade, battlements, block, bridge, clock, dome,
                           finial, ledge, roof, skyline, terrace, turret, windows)
from kit.colour import BLUE, CORAL, CREAM, GOLD, LAMPLIGHT, PURPLE, WHITE
from kit.gallery import city
from kit.land import SNOW, beach, hills, mountains, peak, snowfield, water
from kit.life import cable_car, ferry, sailboat
from kit.light import DAWN, MORNING, NIGHT, NOON, SUNSET
from kit.paths import arch, box, lancet, leaf, oval, segment, spread, symmetric, taper
from kit.plants import AUTUMN, BARK, LEAF, drift, fir, firwood, lilies, palm, tree, treeline
from kit.sky import birds, cloud_bank, mist
from kit.street import parasol, promenade


@city("france_city_2_1", SUNSET, sun=(880, 1080, 80))
def notre_dame(c):
    skyline(c, 190)
    with c.at(0, 1270, haze=0.2):
        terrace(c, -20, 1100, 0, 140, (LIMESTONE, "#f7cfae"), SLATE, 140)
    with c.at(520, 1270, floodlit=True):
        roof(c, 0, -380, 44, 290, SLATE)
        block(c, 0, 0, 400, 400, LIMESTONE, 0.92)
        for x in (-130, 130):
            block(c, x, -400, 136, 170, LIMESTONE)
            arcade(c, x, -416, 104, 126, 2, LIMESTONE, lancet)
            ledge(c, x, -566, 148, LIMESTONE)
            battlements(c, x, -576, 146, LIMESTONE, 10)
            windows(c, x, -206, 100, 86, 2, shape=lancet, fill=0.6, lit=0)
        arcade(c, 0, -336, 390, 52, 17, LIMESTONE, lancet)
        arcade(c, 0, -158, 390, 24, 21, LIMESTONE)
        for level in (-396, -322, -186, -144):
            ledge(c, 0, level, 412, LIMESTONE, 8)
        windows(c, 0, 0, 390, 132, 3, shape=lancet, colour="#d9ac7c", fill=0.8, lit=0)
        arcade(c, 0, 0, 390, 104, 3, LIMESTONE, lancet)
        c.flat(oval(0, -254, 58), "#6f55c8")
        c.flat("".join(leaf(0, -254, 55, degrees, 0.2) for degrees in range(0, 360, 30)), LAMPLIGHT)
    for x in (110, 240, 800, 960):
        tree(c, x, 1280, 0.85, AUTUMN)
    bridge(c, 1320, 56, 9, LIMESTONE)
    water(c)
    ferry(c, 660, 1480, 1.1, BLUE)
    promenade(c)


@city("france_city_2_2", MORNING, sun=(520, 800, 60))
def loire_chateau(c):
    cloud_bank(c, 1260, 330)
    hills(c, 170)
    treeline(c, size=90, haze=0.3)
    bridge(c, 1320, 110, 5, LIMESTONE, (60, 660))
    with c.at(0, 1210):
        block(c, 360, 0, 600, 150, MARBLE, 0.98)
        windows(c, 360, -18, 570, 136, 10, 2, fill=0.42)
        roof(c, 360, -150, 616, 74, SLATE, 560)
        windows(c, 360, -150, 560, 44, 7, shape=lancet, colour=MARBLE, fill=0.36)
        block(c, 770, 110, 250, 330, MARBLE)
        c.flat(box(720, -330, 18, 60) + box(822, -330, 18, 60), LIMESTONE)
        roof(c, 770, -220, 260, 140, SLATE, 120)
        windows(c, 770, -220, 170, 62, 3, shape=lancet, colour=MARBLE)
        windows(c, 770, 20, 170, 230, 3, 3)
        for x in (646, 894):
            turret(c, x, 110, 60, 350, MARBLE, steepness=2.2)
            finial(c, x, -366, 30)
    water(c, ("#8fdcd8", "#1f86b8"), 0.7)
    birds(c, 250, 880)
    lilies(c)


@city("france_city_2_3", NOON, sun=(200, 800, 58), horizon=1270)
def riviera(c):
    cloud_bank(c, 1240, 260)
    peak(c, 700, 440, 1000, "#6f94b8", 0, 0.5)
    peak(c, 1020, 560, 1000, "#6fa88c", 0, 0.35)
    c.graded("M150 1270Q420 1040 700 1000T1080 940V1270z", LEAF)
    with c.at(660, 1060):
        block(c, 0, 0, 70, 260, "#ffd27a", 0.7)
        arcade(c, 0, -196, 56, 48, 1, "#ffd27a")
        clock(c, 0, -160, 16)
        ledge(c, 0, -258, 84, CREAM)
        dome(c, 0, -268, 66, 70, TILE, BULB)
    for left, y in ((520, 1090), (370, 1170), (230, 1254)):
        terrace(c, left, 1090, y, 105, width=100)
    ledge(c, 640, 1268, 920, LIMESTONE, 18)
    water(c, ("#35c4e8", "#148fd0"))
    sailboat(c, 440, 1400, 0.7)
    sailboat(c, 840, 1470, 1.1, GOLD, flip=True)
    beach(c, 1640, 1760)
    parasol(c, 210, 1830, 1.1, BLUE)
    parasol(c, 860, 1890, 1, CORAL)
    palm(c, 20, 1800, 1.9)


@city("france_city_2_4", DAWN, sun=(850, 760, 58), horizon=1340)
def alps(c):
    mountains(c, 480, snow=0.6, haze=0.45)
    peak(c, 500, 700, 1150, snow=0.6, haze=0.08)
    mist(c)
    firwood(c, 1344, 130)
    snowfield(c, "#fdeefa", "#a9a8ee")
    cable_car(c, (0, 900), (1080, 1130), 0.76)
    with c.at(340, 1500, 1.1):
        c.faceted("M-120 0V-130L0-210 120-130V0z", "#b8703f", 0.85)
        c.flat(box(0, 0, 240, 60) + box(70, -170, 26, 60), CREAM)
        c.emit("".join(box(x, y, 30, 34) for x, y in ((-70, -14), (70, -14), (-44, -104), (44, -104))), LAMPLIGHT)
        c.flat(arch(0, 0, 36, 54), BARK)
        windows(c, 0, -64, 250, 26, 16, colour=BARK, lit=0)
        c.line("M-126-90H126M-148-110 0-208 148-110", BARK, 9)
        c.line("M-150-124 0-222 150-124", SNOW, 22)
    for x, y, scale in ((110, 1500, 1.1), (800, 1560, 0.9), (930, 1740, 1.7), (1050, 1880, 2.1), (60, 1930, 1.9)):
        fir(c, x, y, scale, snowy=True)
    drift(c)


@city("france_city_2_5", NIGHT, sun=(220, 660, 50))
def louvre(c):
    with c.at(540, 1320, floodlit=True, haze=0.12):
        block(c, 0, 0, 1080, 200, LIMESTONE, 0.99)
        roof(c, 0, -200, 1100, 54, SLATE, 1080)
        windows(c, 0, -14, 1080, 190, 22, 2, arch, lit=0.8)
        ledge(c, 0, -96, 1100, LIMESTONE)
        for x in (-350, 350):
            block(c, x, 0, 190, 300, LIMESTONE)
            windows(c, x, -14, 160, 285, 3, 3, arch, lit=1)
            c.faceted(symmetric("M50 -120Q92 -90 98 0", x, -300), SLATE)
            roof(c, x, -300, 150, 44, CREAM)
            ledge(c, x, -296, 206, LIMESTONE)
            ledge(c, x, -418, 112, GOLD, 8)
    c.glow(540, 1200, 480, GOLD, 0.5)
    c.wash(taper(540, 1320, 680, 460), [(0, "#9fdcff", 0.92), (1, "#ffd76a", 0.95)])
    c.emit("M540 860 880 1320H690z", PURPLE, 0.22)
    panes = "".join(segment(540 + side * 340 * share, 860 + 460 * share, 540 + side * (680 * share - 340), 1320)
                    for share in spread(0, 1, 10) for side in (-1, 1))
    c.line(panes, WHITE, 3, 0.75, shining=True)
    water(c, clarity=0.75)
    promenade(c)
