"""Trees, flowers, and the foliage that frames a picture's lower corners."""

from kit.canvas import HEIGHT, WIDTH
from kit.colour import CORAL, GOLD, WHITE, darker, lighter
from kit.land import SNOW, shadow
from kit.paths import leaf, oval, polar, spread, symmetric

LEAF = "#46b95a"
DEEP_LEAF = "#23895a"
BLOSSOM = "#ffa9cb"
AUTUMN = "#ff8a35"
BARK = "#7a5040"

FIR = "M0 -200L30 -140 17 -142 46 -84 28 -87 62 -22 0 -14"


def crown(c, x, y, radius, colour):
    lobes = [(x + dx, y + dy * 0.85) for dx, dy in
             (polar(radius * c.between(0.5, 0.66), degrees) for degrees in range(0, 360, 52))]
    sunward = -c.shadow_side * radius
    c.dots(lobes + [(x, y)], darker(colour, 0.28), radius * 0.92)
    c.dots([(px + sunward * 0.07, py - radius * 0.1) for px, py in lobes[:5] + [(x, y)]], colour, radius * 0.78)
    c.dots([(x + sunward * dx, y - radius * dy) for dx, dy in ((0.5, 0.42), (0.16, 0.68), (0.12, 0.3))],
           lighter(colour, 0.24), radius * 0.36)


def tree(c, x, y, scale=1, colour=LEAF, bark=BARK):
    with c.at(x, y, scale):
        c.flat("M-11 0-6-120H6L11 0z", bark)
        crown(c, 0, -145, 80, colour)
        c.line("M0-60V-118M0-74l-26-34M0-86l22-26", bark, 6)


def treeline(c, colour=LEAF, size=70, haze=0.15, span=(0, WIDTH), y=None):
    count = int((span[1] - span[0]) / size * 1.5) + 2
    tops = [(x, -size * c.between(0.5, 0.95)) for x in spread(*span, count)]
    with c.at(0, y or c.horizon, haze=haze):
        c.dots(tops + [(x, -size * 0.45) for x, _ in tops], darker(colour, 0.25), size)
        c.dots([(x - c.shadow_side * size * 0.08, top - size * 0.12) for x, top in tops], colour, size * 0.7)


def fir(c, x, y, scale=1, colour=DEEP_LEAF, snowy=False):
    with c.at(x, y, scale):
        c.flat("M-7 0v-20h14v20z", BARK)
        c.faceted(symmetric(FIR), colour, 0.5)
        if snowy:
            c.flat("M0-202 22-156 6-164-4-152-22-156zM-18-140 0-130 18-140 36-102 12-110-2-98-14-110-36-102z"
                   "M-29-85 0-74 29-85 50-44 20-54 0-40-20-54-50-44z", SNOW, 0.92)


def firwood(c, y, height=110, colour=DEEP_LEAF, haze=0.3, span=(0, WIDTH)):
    spires = ""
    for x in spread(*span, int((span[1] - span[0]) / height * 3.2)):
        tall = round(height * c.between(0.65, 1.15))
        spires += f"M{x - tall / 4:.0f} 0l{tall // 4} {-tall} {tall // 4} {tall}z"
    with c.at(0, y, haze=haze):
        c.graded(spires, colour)


def cypress(c, x, y, scale=1):
    shadow(c, x, y, 40 * scale)
    c.faceted(symmetric("M0 -240C22 -190 44 -40 8 0", x, y, scale), "#2f8f55", 0.52)


def palm(c, x, y, scale=1, flip=False, colour="#35ad5c"):
    with c.at(x, y, scale, flip=flip):
        c.graded("M-14 0Q-6-190 52-330L64-326Q16-190 16 0Q0 8-14 0z", "#8a5c3c", "#c2925c")
        tuft(c, 0, 8, 40, darker(colour, 0.15), 0.12)
        c.line("M-10-40h22M-7-90h20M1-140h18M11-190h16M24-240h14", BARK, 3, 0.6)
        for turn, size, shade in ((38, 0.8, 0.35), (4, 1, 0.15), (-32, 0.92, 0), (-66, 0.66, 0.1)):
            for mirrored in (False, True):
                with c.at(58, -328, size, flip=mirrored, turn=turn + c.between(-7, 7)):
                    c.flat("M0 0Q96-76 180 34L146 8 144 22 116-4 110 14 86-10 76 10 56-8 44 10z", darker(colour, shade))
        c.dots([(48, -318), (68, -316)], BARK, 20)


def acacia(c, x, y, scale=1, colour="#5c9e45", bark="#5e3f34"):
    with c.at(x, y, scale):
        c.line("M0 0Q8-70-4-110", bark, 18)
        c.line("M-4-104Q-50-160-120-188M-2-100Q40-160 110-192M-4-110-14-220M46-156 50-215M-60-160-70-210", bark, 8)
        for cx, cy, reach in ((-108, -186, 1), (104, -192, 1.05), (-6, -222, 1.45)):
            c.graded(symmetric("M0 -32Q30 -36 46 -22Q78 -22 90 0Q50 10 0 6", cx, cy, reach, 1), colour)


def flowers(c, left, right, top, bottom, colours=(CORAL, WHITE, GOLD), count=8, size=13):
    for colour in colours:
        hearts = [(c.between(left, right), c.between(top, bottom)) for _ in range(count)]
        petals = [polar(size * 0.62, degrees) for degrees in range(18, 378, 72)]
        c.dots([(x + dx, y + dy) for x, y in hearts for dx, dy in petals], colour, size)
        c.dots(hearts, "#ff9f2e" if colour == GOLD else GOLD, size * 0.6)


def tuft(c, x, y, height, colour=LEAF, girth=0.07):
    c.flat("".join(leaf(x, y, height * c.between(0.65, 1), degrees, girth) for degrees in spread(52, 128, 6)), colour)


def grasses(c, colour, count=12, top=1480):
    for y in spread(top, HEIGHT + 10, count):
        tuft(c, c.between(0, WIDTH), y, 24 + (y - top) * 0.16, colour)


def shrubbery(c, colour=LEAF, blooms=(CORAL, WHITE)):
    for edge, inward in ((0, 1), (WIDTH, -1)):
        tuft(c, edge + inward * 190, 1880, 250, darker(colour, 0.42), 0.16)
        for reach, y, radius, shade in ((40, 1770, 140, 0.25), (330, 1925, 90, 0.2), (170, 1890, 130, 0)):
            crown(c, edge + inward * reach, y + c.between(-20, 20), radius, darker(colour, shade))
        flowers(c, edge, edge + inward * 280, 1780, 1910, blooms, 4, 15)


def jungle(c, colour="#2fae66", blooms=(CORAL,)):
    for edge, facing in ((40, 62), (WIDTH - 40, 118)):
        for length, shade in ((420, 0.5), (290, 0.12)):
            blades = [(length * c.between(0.8, 1.05), facing + turn + shade * 26) for turn in spread(-58, 42, 5)]
            c.graded("".join(leaf(edge, 1950, *blade, 0.27) for blade in blades), darker(colour, shade))
            veins = "".join("M{} 1950l{:.0f} {:.0f}".format(edge, *polar(reach * 0.9, to)) for reach, to in blades)
            c.line(veins, lighter(colour), 3, 0.4)
        flowers(c, edge - 120, edge + 120, 1780, 1900, blooms, 3, 26)


def reeds(c, colour=DEEP_LEAF):
    for x in (30, 130, 230, 860, 960, 1060):
        height = 150 + abs(x - WIDTH / 2) * 0.36
        tuft(c, x, 1940, height, darker(colour, c.between(0, 0.4)), 0.05)
        c.line(f"M{x} 1930l14 {-height:.0f}", colour, 4)
        c.line(f"M{x + 14} {1930 - height:.0f}l2-40", BARK, 14)


def lilies(c):
    for x, y, radius in ((130, 1690, 70), (930, 1730, 84), (290, 1830, 96), (770, 1870, 80), (70, 1880, 84)):
        c.flat(oval(x, y + 6, radius, radius * 0.3), DEEP_LEAF)
        c.graded(oval(x, y, radius, radius * 0.28), "#7fd66e", LEAF)
        if radius > 80:
            for length, fan, colour in ((64, (25, 155, 6), "#ff86b4"), (56, (58, 122, 3), "#ffd0e2")):
                c.flat("".join(leaf(x, y, length, degrees, 0.36) for degrees in spread(*fan)), colour)


def bough(c, y, colour=BLOSSOM, flip=False):
    """A branch that reaches into the picture from one side."""
    with c.at(WIDTH if flip else 0, y, flip=flip):
        c.line("M-10 60Q90 50 170 0", BARK, 16)
        c.line("M170 0Q240-40 330-30M90 36Q160 90 250 84M60 44Q80-30 140-70", BARK, 7)
        for x, rise in ((140, -66), (300, -30), (220, 82), (50, 10), (190, -6)):
            c.dots([(x + c.between(-50, 50), rise + c.between(-32, 32)) for _ in range(7)], darker(colour, 0.1), 30)
            flowers(c, x - 48, x + 48, rise - 32, rise + 32, (lighter(colour, 0.45),), 3, 15)


def drift(c, colour=WHITE, count=50):
    """Snow or petals in the air."""
    for size, opacity in ((6, 0.6), (10, 0.8)):
        c.dots([(c.between(0, WIDTH), c.between(700, HEIGHT)) for _ in range(count // 2)], colour, size, opacity, True)


def tulips(c, colours=(CORAL, GOLD), leaves=LEAF):
    """A bed along the bottom edge that rises towards both corners."""
    bed = [(x, 1880 - ((x - 540) / 54) ** 2 * 1.5 + c.between(-10, 10)) for x in spread(0, WIDTH, 16)]
    c.dots(bed + [(x, y + 90) for x, y in bed], darker(leaves, 0.55), 130)
    for foot, shade in ((1880, 0.3), (1960, 0)):
        stems = [(x + c.between(-14, 14), foot - 70 - ((x - 540) / 54) ** 2 * 1.5 - c.between(0, 40))
                 for x in spread(20, WIDTH - 20, 18)]
        c.line("".join(f"M{x:.0f} {y:.0f}V{HEIGHT}" for x, y in stems), darker(leaves, shade + 0.2), 6)
        c.flat("".join(leaf(x, HEIGHT + 30, (HEIGHT - y) * 0.95, 90 + lean, 0.13)
                       for x, y in stems for lean in (-14, 12)), darker(leaves, shade))
        for at, colour in enumerate(colours):
            c.flat("".join(f"M{x:.0f} {y:.0f}q-26-2-19-46l11 12 8-16 8 16 11-12q7 44-19 46z"
                           for x, y in stems[at::len(colours)]), darker(colour, shade / 5))


def tall_grass(c, colour):
    """Blades along the bottom edge, highest in the corners."""
    for shade, share in ((0.35, 1), (0, 0.66)):
        c.flat("".join(leaf(x, HEIGHT + 20, (120 + ((x - 540) / 36) ** 2) * share * c.between(0.7, 1.1),
                            c.between(68, 112), 0.06) for x in spread(0, WIDTH, 70)), darker(colour, shade))
