"""Russia: Moscow, Saint Petersburg, the northern lakes and Siberia."""

from kit.buildings import (BRICK, BULB, LIMESTONE, MARBLE, ONION, SLATE, arcade, battlements, block, bridge, clock,
                           dome, finial, ledge, roof, terrace, turret, windows)
from kit.colour import BLUE, CORAL, CREAM, GOLD, INK, LAMPLIGHT, ORANGE, WHITE, darker, lighter
from kit.gallery import city
from kit.land import GRASS, SNOW, paving, peak, slope, snowfield, water
from kit.life import sailboat, skiff, train
from kit.light import DUSK, GOLDEN, MORNING, NIGHT
from kit.paths import arch, box, lancet, leaf, star, taper
from kit.plants import BARK, LEAF, crown, drift, fir, firwood, reeds, tulips
from kit.sky import aurora, birds, cloud_bank
from kit.street import lamp, promenade, strollers

TIMBER = "#a8703f"


def _onion_tower(c, x, height, width, colour, stripes):
    c.rounded(box(x, 0, width, height - 60) + box(x, 60 - height, width * 0.66, 62), BRICK)
    windows(c, x, -height + 48, width * 0.6, 36, 3, shape=arch, colour=CREAM, lit=0)
    windows(c, x, -height + 84, width, 28, 3, shape=arch, colour=CREAM, fill=0.86, lit=0)
    windows(c, x, -height + 170, width * 0.8, 64, 3, shape=lancet, fill=0.4)
    ledge(c, x, -height + 94, width + 10, CREAM, 8)
    with c.at(x, -height, width * 0.0122):
        dome(c, 0, 0, 100, 110, colour, ONION)
        c.flat("M0-108Q-6-74-36-54Q-56-30-32 0H-24Q-42-34-22-54Q-2-76 0-108zM0-108Q6-74 36-54Q56-30 32 0H24"
               "Q42-34 22-54Q2-76 0-108z" + leaf(0, 0, 96, 90, 0.17), stripes, 0.92)
        finial(c, 0, -106, 36, cross=True)


def _birch(c, x, y, scale):
    with c.at(x, y, scale):
        c.faceted(taper(0, 0, 22, 300, 10), WHITE, 0.6)
        c.line("M-9-30h9M2-66h7M-8-104h8M1-140h6M-6-176h6", INK, 4)
        for dx, rise, radius in ((-30, -226, 56), (32, -256, 56), (-4, -310, 58)):
            crown(c, dx, rise, radius, "#ffc93f")


@city("russia_city_1", MORNING, sun=(180, 760, 56), horizon=1350)
def saint_basil(c):
    cloud_bank(c, 1320, 340)
    block(c, 540, 1350, 1080, 110, lighter(BRICK, 0.3), 0.99)
    battlements(c, 540, 1240, 1080, lighter(BRICK, 0.3), 20)
    with c.at(540, 1350):
        c.rounded(box(0, 0, 140, 400), BRICK)
        c.faceted(taper(0, -400, 124, 200, 26), "#f7d9a8", 0.6)
        c.line("M-30-410-6-596M30-410 6-596M-44-460H44M-30-520H30", LEAF, 5)
        for level, width in ((-400, 124), (-366, 144)):
            windows(c, 0, level, width, 32, 4, shape=arch, colour=CREAM, fill=0.88, lit=0)
        dome(c, 0, -598, 56, 70, GOLD, ONION)
        finial(c, 0, -664, cross=True)
        for tower in ((-150, 370, 104, GOLD, LEAF), (150, 380, 104, BLUE, WHITE), (-272, 260, 100, CORAL, WHITE),
                      (272, 250, 100, LEAF, ORANGE), (-66, 230, 76, "#22b8a8", GOLD), (66, 230, 76, "#e8404c", GOLD)):
            _onion_tower(c, *tower)
        block(c, 0, 0, 700, 92, BRICK, 0.95)
        windows(c, 0, 0, 680, 72, 11, shape=arch, colour=CREAM, fill=0.74, lit=0)
        windows(c, 0, 0, 680, 62, 11, shape=arch)
        roof(c, 0, -92, 724, 22, "#3fa878", 680)
    paving(c, "#dcb4a8")
    for x, y, scale in ((110, 1420, 1.2), (970, 1420, 1.2)):
        fir(c, x, y, scale)
    strollers(c, (330, 1410), (700, 1440), (520, 1580))
    tulips(c)


@city("russia_city_2", DUSK, sun=(200, 680, 46))
def petersburg(c):
    with c.at(0, 1320, haze=0.25, floodlit=True):
        terrace(c, -20, 1100, 0, 130, ("#8fd8c4", "#ffd98a", "#f7b0a8"), SLATE, 180, arch)
    c.glow(540, 1020, 300, GOLD, 0.4)
    with c.at(540, 1320, floodlit=True):
        for level, width in ((0, 150), (-110, 112), (-200, 80)):
            block(c, 0, level, width, 112, "#ffd98a")
            windows(c, 0, level - 24, width * 0.8, 56, 3, shape=arch, lit=0)
            ledge(c, 0, level - 106, width + 16, MARBLE)
        dome(c, 0, -316, 80, 56, GOLD, BULB)
        c.faceted(taper(0, -356, 30, 320, 2), GOLD, 0.5)
        finial(c, 0, -672, 36, cross=True)
    with c.at(540, 1320, floodlit=True):
        for _ in c.both_sides():
            bridge(c, 0, 84, 2, "#5f9a9a", (270, 620))
            with c.at(270, -76, turn=56):
                c.graded("M0-10H-290V4Q-110 10 0 60z", "#6fb8b0")
                c.line("M0-26H-290" + "".join(f"M{-x} -26v16" for x in range(0, 300, 29)), CREAM, 3)
                c.dots([(-x, -2) for x in range(10, 300, 28)], LAMPLIGHT, 9, shining=True)
            block(c, 280, 0, 70, 104, LIMESTONE)
            for x in (300, 440):
                lamp(c, x, -90, 0.32)
    water(c, clarity=0.65)
    with c.at(floodlit=True):
        sailboat(c, 700, 1540, 1.1, "#ff3d50", flip=True)
    promenade(c)


@city("russia_city_3", GOLDEN, sun=(880, 840, 64))
def kizhi(c):
    firwood(c, 1320, 130, haze=0.55)
    with c.at(480, 1290):
        tiers = ((-440, 80, (0,)), (-340, 160, (-70, 70)), (-230, 280, (-140, 0, 140)),
                 (-120, 420, (-210, -76, 76, 210)))
        for level, width, cupolas in tiers:
            block(c, 0, 0, width, -level, TIMBER, 0.74)
            c.line("".join(f"M{-width // 2} {y}h{width}" for y in range(level + 8, 0, 16)), BARK, 2.5, 0.6)
            for x in cupolas:
                size = 1.7 if len(cupolas) == 1 else 1
                dome(c, x, level + 44, 96, 74, darker(TIMBER, 0.2), BULB)
                c.rounded(box(x, level - 20, 24 * size, 26 * size), TIMBER)
                dome(c, x, level - 20 - 22 * size, 62 * size, 76 * size, "#dfe2ee", ONION)
                finial(c, x, level - 20 - 94 * size, 28, cross=True)
        windows(c, 0, -20, 360, 40, 5, colour=CREAM, fill=0.36)
        turret(c, 340, 0, 70, 210, TIMBER, "#c4c8dc", 2)
        finial(c, 340, -346, 28, cross=True)
    c.graded("M20 1320Q160 1270 500 1276T1020 1320z", GRASS)
    _birch(c, 150, 1304, 0.6)
    water(c, clarity=0.65)
    skiff(c, 680, 1540, 0.85)
    slope(c, 1740, 1900, "#a8c24c")
    _birch(c, 70, 1830, 1.6)
    birds(c, 230, 800)
    reeds(c, "#6f9a3c")


@city("russia_city_4", NIGHT, sun=(850, 660, 50), horizon=1360)
def kremlin(c):
    spire = "#3fae88"
    c.glow(540, 1100, 520, "#ffb88a", 0.35)
    with c.at(540, 1360, floodlit=True):
        for x, level, width in ((-300, -230, 60), (-190, -230, 60), (-245, -280, 80), (290, -320, 76)):
            c.rounded(box(x, 0, width * 0.8, -level), MARBLE)
            windows(c, x, level + 56, width * 0.7, 40, 3, shape=arch, lit=0)
            dome(c, x, level, width * 1.15, width * 1.3, GOLD, ONION)
            finial(c, x, level - width * 1.26, 30, cross=True)
        block(c, 0, 0, 1080, 140, darker(BRICK, 0.15), 0.99)
        battlements(c, 0, -140, 1080, darker(BRICK, 0.15), 24)
        roof(c, 0, -500, 76, 170, spire)
        for level, width, height in ((-430, 84, 72), (-280, 136, 152), (0, 200, 282)):
            block(c, 0, level, width, height, BRICK, 0.76)
            ledge(c, 0, level - height + 6, width + 14, MARBLE)
            for x in (-width / 2, width / 2):
                roof(c, x, level - height, 18, 56, MARBLE)
        arcade(c, 0, -440, 70, 46, 3, BRICK)
        clock(c, 0, -356, 42)
        windows(c, 0, -190, 160, 56, 4, shape=lancet, colour=MARBLE, lit=0)
        windows(c, 0, 0, 150, 126, 1, shape=arch, lit=1)
        c.glow(0, -694, 100, CORAL, 0.9)
        c.emit(star(0, -694, 34), "#ff4a58")
    snowfield(c, "#b9c4f8", "#5565c4")
    c.glow(540, 1400, 360, LAMPLIGHT, 0.5, 70)
    strollers(c, (600, 1500))
    for x, y, scale in ((300, 1400, 0.7), (780, 1400, 0.7), (120, 1480, 1.2), (960, 1500, 1.3), (30, 1900, 2.2),
                        (1050, 1920, 2.2)):
        fir(c, x, y, scale, "#3fb890", snowy=True)
    lamp(c, 210, 1780, 1.1)
    lamp(c, 870, 1780, 1.1)
    drift(c, count=80)


@city("russia_city_5", NIGHT, sun=(860, 250, 40), horizon=1380)
def siberia(c):
    aurora(c)
    peak(c, 820, 520, 900, "#6f7cc8", 0.6, 0.25)
    peak(c, 330, 620, 1050, "#6f7cc8", 0.6, 0.1)
    firwood(c, 1380, 210, haze=0.3)
    bridge(c, 1380, 150, 6, "#e0dcf4")
    train(c, 760, 1222, 1.05)
    water(c, ("#3a86b8", "#141c58"), 0.6)
    slope(c, 1720, 1840, SNOW)
    slope(c, 1930, 1760, SNOW)
    for x, y, scale in ((80, 1800, 2.1), (230, 1840, 1.2), (1000, 1880, 2.2), (860, 1900, 1.2)):
        fir(c, x, y, scale, "#3fb890", snowy=True)
