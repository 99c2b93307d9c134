"""Japan: Fuji, Miyajima, Himeji, Tokyo and Kyoto."""

from kit.buildings import block, colonnade, ledge, roof, skyline, windows
from kit.colour import BLUE, CREAM, GOLD, INK, LAMPLIGHT, ORANGE, WHITE, darker, lighter
from kit.gallery import city
from kit.land import SAND, SNOW, STONE, hills, rock, slope, water
from kit.life import ferry
from kit.light import GOLDEN, MORNING, NIGHT, NOON, SUNSET
from kit.paths import arch, bezier, box, leaf, oval, segment, spread, symmetric, taper
from kit.plants import AUTUMN, BARK, BLOSSOM, DEEP_LEAF, bough, drift, shrubbery, tree, treeline
from kit.sky import birds, cloud_bank, mist

VERMILION = "#f04e38"
ROOF_TILE = "#4c5a88"


def _eaves(c, y, width, colour=ROOF_TILE, height=44, top=0.5):
    """A roof whose corners sweep upwards."""
    half = width / 2
    sweep = f"M{half * top} {-height}Q{half * 0.75} {-height * 0.3} {half} -16L{half - 14} 0"
    c.faceted(symmetric(sweep, 0, y), colour)
    c.line(f"M{-half:.0f} {y - 15}l14 14H{half - 14:.0f}l14-14", lighter(colour, 0.45), 4)


def _fuji(c, x, scale, haze):
    with c.at(x, c.horizon, scale, haze):
        c.graded(symmetric("M0 -552L64 -560Q250 -210 760 0"), "#5f6fd0", "#8fa4e8")
        c.flat("M-64-560 0-552 64-560Q110-470 176-390L112-416 100-350 50-410 10-340-34-410-90-352-104-420-176-390"
               "Q-110-470-64-560z", SNOW)
        c.flat("M30-556 64-560Q250-210 760 0H260Q90-260 30-556z", "#3c3a96", 0.17)


@city("japan_city_1", MORNING, sun=(680, 720, 62), horizon=1340)
def fuji(c):
    _fuji(c, 420, 1.08, 0.1)
    mist(c, opacity=0.6)
    treeline(c, BLOSSOM, 60, 0.25)
    water(c, clarity=0.55)
    slope(c, 1800, 1400)
    with c.at(810, 1490):
        c.faceted(taper(0, 60, 230, 60, 200), STONE, 0.8)
        for storey in range(5):
            y, width = -storey * 108, 170 - storey * 18
            block(c, 0, y, width, 90, VERMILION)
            windows(c, 0, y - 16, width - 20, 40, 3, colour=CREAM, fill=0.66)
            _eaves(c, y - 70, width + 130, "#3f7f80")
        c.line("M0-546V-680M-14-580h28M-12-600h24M-10-620h20M-8-640h16", GOLD, 6)
    c.graded("M780 1550Q740 1660 520 1750T380 1920H720Q700 1800 800 1710T840 1550z", SAND)
    for x, y, scale in ((660, 1600, 0.9), (980, 1600, 1.2)):
        tree(c, x, y, scale, BLOSSOM)
    bough(c, 1520)
    shrubbery(c, BLOSSOM, (WHITE,))
    drift(c, "#ffd6e6", 30)


def _stone_lantern(c, x, y, scale):
    with c.at(x, y, scale):
        c.faceted(symmetric("M30 -150L30 -110 44 -104 16 -86 16 -20 44 -10 44 0"), "#b9b0c4")
        c.glow(0, -130, 90, LAMPLIGHT, 0.6)
        c.emit(box(0, -114, 30, 30), LAMPLIGHT)
        _eaves(c, -148, 130, "#9a94b0", 40, 0.1)


@city("japan_city_2", SUNSET, sun=(540, 1130, 104), horizon=1380)
def miyajima(c):
    hills(c, 330, "#7a62b8", 0.6, 4)
    hills(c, 150, "#4f6f98", 0.35, 7)
    with c.at(540, 1380, floodlit=True):
        for _ in c.both_sides():
            for x in (124, 290):
                c.rounded(box(x, 0, 32, 190), darker(VERMILION, 0.15))
                roof(c, x, -190, 60, 22, ROOF_TILE)
            c.flat(box(207, -130, 200, 20), darker(VERMILION, 0.2))
            c.rounded("M168 0 164-480H216L244 0z", VERMILION)
            c.flat("M167 0v-40h75l2 40z", "#6a3048")
        c.graded(box(0, -350, 590, 38) + box(0, -386, 40, 90), VERMILION)
        c.graded(symmetric("M0 -504Q220 -504 350 -540L330 -490Q200 -458 0 -458"), VERMILION)
        c.graded(symmetric("M0 -530Q230 -530 384 -576L366 -538Q220 -500 0 -500"), ROOF_TILE)
        c.flat(box(0, -392, 62, 78), GOLD)
        c.flat(box(0, -400, 46, 62), INK)
    water(c, clarity=0.7)
    birds(c, 820, 720, 4)
    for x in (150, 930):
        rock(c, x, 1900, 1.7, "#7a7098")
        _stone_lantern(c, x, 1780, 1.3)


@city("japan_city_3", NOON, sun=(890, 740, 54), horizon=1360)
def himeji(c):
    cloud_bank(c, 1320, 400)
    hills(c, 220, haze=0.55)
    with c.at(540, 1360):
        c.faceted(symmetric("M240 -150Q256 -60 310 0"), "#b0a8a4", 0.8)
        for level in range(4):
            windows(c, level % 2 * 24 - 12, -8 - level * 36, 500 - level * 16, 24, 9, colour="#8f889c", fill=0.8)
        for storey, width in enumerate((450, 390, 320, 250, 180)):
            y = -150 - storey * 100
            block(c, 0, y, width, 80, WHITE, 0.84)
            windows(c, 0, y - 20, width * 0.8, 26, width // 50, fill=0.36)
            _eaves(c, y - 62, width + 100, height=66 if storey == 4 else 42, top=0.5 if storey == 4 else 0.66)
        for x, y, width in ((-120, -216, 130), (120, -216, 130), (0, -316, 190), (0, -516, 110)):
            c.flat(taper(x, y, width, width * 0.42), WHITE)
            c.line(f"M{x - width // 2} {y}q{width * 0.3:.0f} {-width * 0.14:.0f} {width // 2} {-width * 0.44:.0f}"
                   f"q{width * 0.2:.0f} {width * 0.3:.0f} {width // 2} {width * 0.44:.0f}", ROOF_TILE, 11)
        c.line("M-66-680q-12-10-2-24M66-680q12-10 2-24", GOLD, 8)
    for x, scale in ((70, 1.3), (210, 1), (870, 1), (1010, 1.3)):
        tree(c, x, 1360, scale, BLOSSOM)
    water(c, ("#6fd0d8", "#1878b0"), 0.55)
    deck = ((-20, 1820), (540, 1520), (1100, 1820))
    c.line("".join(segment(x, y, x, y - 84) for x, y in (bezier(deck, at) for at in spread(0.04, 0.96, 11))),
           darker(VERMILION, 0.15), 14)
    c.line("M-20 1750Q540 1450 1100 1750", VERMILION, 13)
    c.line("M-20 1826Q540 1526 1100 1826", VERMILION, 36)
    shrubbery(c, blooms=(BLOSSOM, WHITE))


@city("japan_city_4", NIGHT, sun=(220, 640, 52), horizon=1360)
def tokyo(c):
    c.glow(540, 1340, 760, "#ff7fd0", 0.55, 460)
    _fuji(c, 850, 0.8, 0.4)
    skyline(c, 330, 0.55, glazed=True)
    c.glow(500, 1040, 320, ORANGE, 0.4, 440)
    with c.at(500, 1340, floodlit=True):
        c.faceted(symmetric("M0 -760L7 -600 16 -560Q40 -200 170 0L116 0Q70 -110 0 -116"), "#ff6a38", 0.5)
        c.flat(taper(0, -420, 62, 50, 50) + taper(0, -630, 11, 50, 7) + taper(0, -190, 148, 34, 128), WHITE)
        for _ in c.both_sides():
            c.line("M0-550 22-510 0-470M0-420 38-380 0-340M0-290 58-240 0-224M0-186 92-140 50-110 130-60 104-30",
                   LAMPLIGHT, 3.5)
        for level, width, height in ((-290, 140, 46), (-552, 58, 28)):
            block(c, 0, level, width, height, WHITE)
            windows(c, 0, level - 10, width - 10, height - 20, width // 16, colour=BLUE, fill=0.7, lit=0)
    skyline(c, 140, 0.05, "#7a72c8", glazed=True)
    for x, colour in ((130, "#ff6fc0"), (300, "#5ff0e8"), (760, GOLD), (930, "#5ff0e8")):
        c.glow(x, 1250, 70, colour, 0.7)
        c.line(f"M{x} 1220v60", colour, 16, shining=True)
    water(c, clarity=0.7)
    with c.at(floodlit=True, haze=0.2):
        ferry(c, 700, 1520, 1)
        bough(c, 1680)
        bough(c, 1800, flip=True)


@city("japan_city_5", GOLDEN, sun=(820, 820, 64), horizon=1340)
def golden_pavilion(c):
    maple = "#f0523c"
    hills(c, 420, "#5f8f88", 0.6, 4)
    treeline(c, DEEP_LEAF, 170, 0.35)
    for x, scale, colour in ((90, 1.7, maple), (230, 1.2, GOLD), (860, 1.3, AUTUMN), (1010, 1.8, maple)):
        tree(c, x, 1340, scale, colour)
    with c.at(540, 1340, 1.08):
        colonnade(c, 0, -14, 400, 110, 8, BARK)
        windows(c, 0, -30, 340, 70, 5, colour=CREAM, fill=0.6)
        ledge(c, 0, -2, 480, BARK, 14)
        for y, width, cap in ((-134, 400, 0.42), (-296, 230, 0.02)):
            block(c, 0, y, width, 124, GOLD, 0.82)
            windows(c, 0, y - 40, width * 0.86, 56, width // 70, shape=arch, colour="#c9861f")
            windows(c, 0, y, width + 50, 28, width // 20, colour="#e09a20", fill=0.2)
            c.line(f"M{-width // 2 - 26} {y - 28}h{width + 52}M{-width // 2 - 26} {y}h{width + 52}", "#ffe07a", 6)
            _eaves(c, y - 116, width + 180, "#6a5058", 48 if cap > 0.1 else 96, cap)
        c.flat("M0-506-6-530-30-556-4-544 6-566 20-560 10-552 12-532z", GOLD)
    water(c, ("#8fd0b8", "#1f7898"), 0.72)
    for x, y, turn in ((420, 1760, -20), (640, 1840, 200)):
        with c.at(x, y, turn=turn):
            c.flat(leaf(-50, 0, 110, 0, 0.3) + "M-44 0l-34-18 10 18-10 18z", WHITE, 0.85)
            c.flat(oval(20, 0, 16, 11) + oval(-16, 0, 10, 8), "#ff6a38")
    rock(c, 880, 1560, 0.8)
    bough(c, 1640, maple)
    shrubbery(c, AUTUMN, ())
