"""What furnishes squares and embankments, and the people who stroll there."""

from kit.buildings import LIMESTONE, MARBLE, block, dome, ledge
from kit.canvas import HEIGHT, MIDDLE, WIDTH
from kit.colour import BLUE, CORAL, CREAM, GOLD, INK, LAMPLIGHT, PURPLE, WHITE, darker
from kit.land import shadow
from kit.paths import bezier, box, oval, spread, symmetric, taper
from kit.plants import BARK, LEAF, crown, flowers

CLOTHES = (CORAL, BLUE, GOLD, PURPLE, WHITE)
SKINS = ("#f6c49c", "#d99a6c", "#9a6444")


def lamp(c, x, y, scale=1):
    with c.at(x, y, scale):
        if c.light.lamps:
            c.glow(0, -290, 120, LAMPLIGHT, 0.7)
        c.emit(taper(0, -268, 22, 44, 40), LAMPLIGHT if c.light.lamps else "#fff3c4")
        c.flat(symmetric("M11 -270L4 -254 5 -70 11 -60 11 -14 20 0") + taper(0, -311, 52, 22, 6), "#34386c")


def promenade(c, colour=LIMESTONE, blooms=None):
    """The balustrade from which the viewer looks out. Its posts carry lamps, or urns if `blooms` are given."""
    rail, foot = 1816, 1890
    c.flat("".join(symmetric("M8 -76Q4 -56 13 -30Q17 -14 8 0", x, foot) for x in spread(20, WIDTH - 20, 21)),
           darker(colour, 0.2))
    ledge(c, MIDDLE, rail, WIDTH + 20, colour, 22)
    c.graded(box(MIDDLE, HEIGHT, WIDTH, HEIGHT - foot), colour)
    for x in (170, 910):
        if blooms:
            crown(c, x, 1676, 66, LEAF)
            flowers(c, x - 54, x + 54, 1630, 1696, blooms, 4)
            c.rounded(symmetric("M52 -76Q50 -30 12 -22L12 -12 28 0", x, 1780), colour)
        else:
            lamp(c, x, 1780, 0.72)
        block(c, x, foot + 10, 76, 116, colour)
        ledge(c, x, 1788, 92, colour, 14)


def bunting(c, start, end, colours=(CORAL, GOLD, BLUE, CREAM)):
    controls = (start, ((start[0] + end[0]) / 2, max(start[1], end[1]) + 110), end)
    c.line("M{} {}Q{} {} {} {}".format(*controls[0], *controls[1], *controls[2]), INK, 2)
    for at, share in enumerate(spread(0.04, 0.96, 18)):
        c.flat(taper(*bezier(controls, share), 26, -34), colours[at % len(colours)])


def fountain(c, x, y, scale=1):
    with c.at(x, y, scale):
        shadow(c, 0, 22, 200)
        c.rounded("M-170-30V0Q0 56 170 0V-30z", LIMESTONE)
        c.flat(oval(0, -30, 174, 32), MARBLE)
        c.graded(oval(0, -30, 154, 24), BLUE, "#8fe4f6")
        c.rounded(symmetric("M8 -170L10 -126 76 -126Q66 -96 14 -90L12 -50 28 -30"), MARBLE)
        c.line("M0-170v-46M0-170q-40-70-56 40M0-170q40-70 56 40M-76-124q-34 6-42 90M76-124q34 6 42 90",
               "#c9f2ff", 6, 0.9)


def strollers(c, *places):
    """A couple at each (x, y), larger the nearer they stand."""
    for x, y in places:
        with c.at(x, y, 0.36 + (y - c.horizon) / 520, flip=c.pick((True, False))):
            shadow(c, 0, 2, 46)
            c.line("M-27 0l3-46M-12 0l-3-46M14 0l2-30M26 0l-2-30", INK, 7)
            c.flat("M-35-42V-78q0-12 15-12t15 12V-42z", c.pick(CLOTHES))
            c.flat("M2-26 9-74q11-14 22 0L38-26z", c.pick(CLOTHES))
            c.dots([(-21, -106), (21, -96)], BARK, 23)
            c.dots([(-19, -101), (19, -92)], c.pick(SKINS), 18)


def parasol(c, x, y, scale, colour):
    with c.at(x, y, scale):
        shadow(c, 0, 0, 110)
        c.line("M0 0V-200", CREAM, 7)
        for width, paint in ((250, colour), (160, WHITE), (56, colour)):
            dome(c, 0, -150, width, 66, paint)


def cafe_table(c, x, y, scale, colour):
    parasol(c, x, y, scale, colour)
    with c.at(x, y, scale):
        c.line("M60 0V-40H96M96 0V-84M-60 0V-40H-96M-96 0V-84", BARK, 7)
        c.line("M-44-62H44", WHITE, 10)
