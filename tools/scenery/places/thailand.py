"""Thailand: Bangkok, the Andaman coast and the northern hills."""

from kit.buildings import MARBLE, TILE, block, colonnade, dome, finial, roof, skyline, windows
from kit.colour import BLUE, CORAL, CREAM, GOLD, LAMPLIGHT, ORANGE, WHITE, darker, mix
from kit.gallery import city
from kit.land import beach, crag, hills, mountains, paving, shadow, water
from kit.life import elephant, skiff
from kit.light import DAWN, NIGHT, NOON, SUNSET, TROPICAL
from kit.paths import arch, lancet, leaf, oval, segment, spread, star, taper, wave
from kit.plants import BARK, DEEP_LEAF, LEAF, crown, grasses, jungle, lilies, palm, shrubbery, treeline
from kit.sky import birds, cloud_bank, mist, sky_lantern
from kit.street import strollers

CHEDI = "M0 -100L2 -70 9 -52 13 -51 13 -46Q24 -44 26 -26L33 -22 33 -16 41 -14 41 -8 50 -6 50 0"


def _prang(c, x, y, scale, colour):
    """A temple tower that rises in ever narrower steps."""
    with c.at(x, y, scale):
        c.rounded(arch(0, -380, 76, 220), colour)
        c.line("M-34-440h68M-34-476h68M-34-512h68M-30-548h60", darker(colour, 0.45), 4)
        finial(c, 0, -598, 56)
        for step in range(9, -1, -1):
            width = 84 + 290 * (1 - step / 9) ** 2
            block(c, 0, -step * 40, width, 42, colour, 0.68)
            c.line(segment(-width / 2, -step * 40 - 40, width / 2, -step * 40 - 40), "#3fb0a0" if step % 2 else TILE, 5)
            if scale > 0.8:
                windows(c, 0, -step * 40 - 8, width * 0.9, 20, int(width / 26), shape=lancet,
                        colour=darker(colour, 0.45), lit=0)
        windows(c, 0, -330, 70, 76, 1, shape=lancet, lit=1)


def _chedi(c, x, y, width, height):
    """A gilded, bell-shaped shrine under a ringed spire."""
    dome(c, x, y, width, height, GOLD, CHEDI)
    rings = ((0.07, 0.44), (0.15, 0.36), (0.24, 0.28), (0.46, 0.13), (0.52, 0.09), (0.57, 0.065), (0.62, 0.045))
    for colour, drop in (("#d98a1f", 0.008), ("#fff0a8", 0)):
        c.line("".join(f"M{x - width * reach:.0f} {y - height * (rise - drop):.0f}h{2 * width * reach:.0f}"
                       for rise, reach in rings), colour, height / 110)
    c.flat(lancet(x, y, width * 0.16, height * 0.2), "#fff0a8")
    c.flat(lancet(x, y, width * 0.11, height * 0.16), "#c8383f")


def _temple_hall(c, x, y, scale):
    with c.at(x, y, scale):
        colonnade(c, 0, 0, 420, 170, 8, MARBLE)
        windows(c, 0, 0, 130, 140, 1, shape=lancet, colour=GOLD)
        for level, width, height, colour in ((-160, 560, 150, "#2f9a68"), (-210, 430, 220, "#f0703a"),
                                             (-220, 290, 230, "#c8383f")):
            half = width // 2
            outline = f"M{-half} {level}Q{-half * 0.4:.0f} {level - height * 0.35:.0f} 0 {level - height}" \
                      f"Q{half * 0.4:.0f} {level - height * 0.35:.0f} {half} {level}"
            c.faceted(outline + "z", colour, 0.5)
            c.line(f"{outline}q22-8 16-44M{-half} {level}q-22-8-16-44", GOLD, 9)
        c.line("M0-450q-14-26 8-54", GOLD, 8)
        c.line("M-84-240Q-30-290 0-376Q30-290 84-240z", GOLD, 5)
        c.flat(star(0, -280, 30, 8, 0.62), GOLD)


@city("thailand_city_1", SUNSET, sun=(850, 980, 80), horizon=1340)
def wat_arun(c):
    skyline(c, 170)
    with c.at(floodlit=True):
        for x, scale in ((330, 0.5), (750, 0.5), (540, 1.04), (190, 0.56), (890, 0.56)):
            _prang(c, x, 1320, scale, "#fbe8d0")
    treeline(c, size=44, haze=0)
    water(c, clarity=0.6)
    skiff(c, 660, 1560, 1.25, canopy=BLUE)
    birds(c, 260, 820)
    lilies(c)


@city("thailand_city_2", TROPICAL, sun=(850, 720, 56), horizon=1300)
def andaman_coast(c):
    limestone = "#d4b498"
    cloud_bank(c, 1270, 260)
    for x, width, height, haze in ((360, 170, 210, 0.65), (760, 200, 260, 0.6), (990, 300, 440, 0.3),
                                   (90, 340, 520, 0.25), (560, 230, 560, 0)):
        crag(c, x, 1300, width, height, limestone, haze=haze)
    water(c, clarity=0.4)
    skiff(c, 330, 1530, 1.35, canopy=CORAL)
    skiff(c, 850, 1420, 0.65, flip=True, canopy=GOLD)
    beach(c, 1740, 1660)
    c.flat(star(700, 1840, 34, waist=0.45), CORAL)
    jungle(c, blooms=(WHITE,))


@city("thailand_city_3", NOON, sun=(180, 740, 54), horizon=1350)
def grand_palace(c):
    cloud_bank(c, 1320, 380)
    treeline(c, size=90, haze=0.3)
    _chedi(c, 830, 1350, 420, 680)
    _prang(c, 130, 1350, 0.7, MARBLE)
    _temple_hall(c, 440, 1356, 1.1)
    paving(c, "#f0dcc0")
    y = 1560
    for x in (160, 920):
        shadow(c, x, y, 80)
        c.line(f"M{x} {y - 40}v-170m0 90l-50-30m50 0l50-30", BARK, 9)
        for dx, rise in ((-56, 150), (56, 184), (0, 236)):
            crown(c, x + dx, y - rise, 42, LEAF)
        c.rounded(taper(x, y, 64, 56, 96), "#3f74d0")
    strollers(c, (400, 1420), (640, 1540))
    shrubbery(c, blooms=("#ff6fc0", GOLD))


@city("thailand_city_4", NIGHT, sun=(860, 560, 48), horizon=1340)
def lantern_festival(c):
    hills(c, 330, "#6f7fd0", 0.55, 4)
    c.glow(540, 1120, 520, ORANGE, 0.5)
    treeline(c, DEEP_LEAF, 100, 0.15)
    with c.at(floodlit=True):
        _chedi(c, 540, 1340, 440, 660)
        for x in (200, 880):
            _temple_hall(c, x, 1340, 0.52)
    for at, x in enumerate(spread(60, 1020, 16)):
        depth = (at * 7 % 16 + c.between(-2, 2)) / 15
        sky_lantern(c, x, 620 + 440 * depth, 0.45 + 0.75 * depth)
    water(c, clarity=0.65)
    for x, y, scale in ((160, 1560, 0.7), (900, 1600, 0.8), (220, 1800, 1.3), (560, 1860, 1), (880, 1820, 1.4)):
        with c.at(x, y, scale, floodlit=True):
            c.glow(0, -40, 130, ORANGE, 0.6)
            c.flat(oval(0, 0, 62, 14), LEAF)
            c.flat("".join(leaf(0, 0, 58, degrees, 0.34) for degrees in spread(20, 160, 6)), "#ff94bc")
            c.line("M0-20v-34", CREAM, 9)
            c.emit(leaf(0, -58, 30, 90, 0.45), LAMPLIGHT)


@city("thailand_city_5", DAWN, sun=(780, 900, 72), horizon=1220)
def rice_terraces(c):
    mountains(c, 380, "#6f88c0", 0, 0.55)
    mist(c)
    c.graded("M-100 1220Q160 960 360 980T800 1220z", "#4fae78")
    _chedi(c, 340, 1000, 200, 310)
    treeline(c, size=44, haze=0.1, span=(220, 470), y=1030)
    hills(c, 100, LEAF, 0.2)
    for step, y in enumerate((1200, 1250, 1310, 1385, 1475, 1580, 1700, 1830)):
        edge = wave([(x + step * 30, y + sway * (14 + step * 5))
                     for x, sway in ((-300, 1), (80, -1), (480, 1), (860, -0.6), (1200, 0.6))])
        c.graded(f"{edge}V1920H-300z", "#9fdce8" if step in (2, 5) else mix("#b4e460", LEAF, step % 3 * 0.3))
        c.line(edge, "#2f8f55", 7 + step * 2.5)
    palm(c, 930, 1330, 0.9, flip=True)
    elephant(c, 690, 1440, 1.2, flip=True, blanket=CORAL)
    with c.at(190, 1400):
        c.line("M-50 0v-70M50 0v-70M-64-26H64", BARK, 8)
        roof(c, 0, -66, 180, 76, "#d9a858", 40)
    grasses(c, DEEP_LEAF, 16, 1560)
