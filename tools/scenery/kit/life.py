"""Boats, vehicles and animals. All face right unless flipped."""

from kit.buildings import windows
from kit.colour import BLUE, CORAL, CREAM, GOLD, INK, WHITE, darker
from kit.land import shadow
from kit.paths import box, leaf, oval, segment


def _wake(c, length):
    c.flat(oval(0, 10, length * 0.42, 12), INK, 0.2)
    c.flat(leaf(-length * 0.7, 4, length * 1.3, 0, 0.03) + leaf(-length * 0.4, 26, length * 0.6, 0, 0.03), WHITE, 0.55)


def _wheels(c, places, size):
    for colour, share in ((INK, 1), (CREAM, 0.58), ("#8f96b8", 0.3)):
        c.dots([(x, -size / 2) for x in places], colour, size * share)


def sailboat(c, x, y, scale=1, colour=CORAL, flip=False):
    with c.at(x, y, scale, flip=flip):
        _wake(c, 170)
        c.faceted("M-4-200Q-24-100-76-36H-4z", WHITE, 0.8)
        c.flat("M4-180Q66-110 72-36H4z", colour)
        c.line("M0-206V-20", "#6b4a3a", 4)
        c.graded("M-84-26H92Q76 4 50 4H-66z", CREAM)


def ferry(c, x, y, scale=1, colour=CORAL, flip=False):
    with c.at(x, y, scale, flip=flip):
        _wake(c, 330)
        c.faceted(box(-20, -96, 28, 44), colour)
        c.flat(box(-10, -30, 240, 40) + box(0, -68, 160, 34), CREAM)
        windows(c, -10, -42, 220, 18, 9, fill=0.6, lit=0)
        windows(c, 0, -78, 140, 15, 6, fill=0.6, lit=0)
        c.line("M-136-70H116M-86-102H86", darker(colour), 5)
        c.graded("M-160-32H110L172-44Q156 4 124 4H-146z", colour)


def skiff(c, x, y, scale=1, colour="#a8623a", flip=False, canopy=None):
    """A long boat with a high prow and a standing boatman."""
    with c.at(x, y, scale, flip=flip):
        _wake(c, 320)
        c.line("M-104-24l4-44M-88-24l-8-44", INK, 10)
        c.line("M-98-70l4-32 26 18", WHITE, 17)
        c.line("M-56-104-150 22", "#6b4a3a", 4)
        c.dots([(-92, -122)], "#e8a878", 21)
        c.flat(oval(-92, -129, 20, 4) + oval(-92, -134, 10, 7), GOLD)
        if canopy:
            c.line("M-40-20V-84M70-20V-84", "#6b4a3a", 5)
            c.graded("M-54-78Q14-116 84-78z", canopy)
        c.graded("M-176-56Q-130-22 0-24T168-92L182-88Q160 6 60 6H-80Q-150 4-176-56z", colour)
        c.line("M-150-32Q-100-12 0-14T152-50", GOLD, 4)


def car(c, x, y, scale=1, colour=CORAL, flip=False):
    with c.at(x, y, scale, flip=flip):
        shadow(c, 0, 0, 190)
        c.flat("M-96-76Q-80-128-40-128H24Q52-126 74-76z", CREAM)
        c.flat("M-76-80Q-66-116-40-116H-16V-80zM-6-80V-116H22Q42-114 56-80z", "#5fa8d8")
        c.graded("M-170-24-182-94-110-80H120Q172-78 176-44V-24z", colour)
        c.flat("M-176-70 40-60-172-46z", CREAM)
        c.line("M-180-26H182", "#dfe6f5", 10)
        c.dots([(166, -60)], GOLD, 18)
        _wheels(c, (-100, 108), 60)


def bus(c, x, y, scale=1):
    with c.at(x, y, scale):
        shadow(c, 0, 0, 200)
        c.graded("M-180-22V-196q0-24 24-24H150q26 0 28 26L184-22z", "#f5434a")
        windows(c, 0, -158, 340, 42, 6, colour="#bfe6fa", fill=0.8, lit=1)
        windows(c, 0, -74, 340, 44, 6, colour="#bfe6fa", fill=0.8, lit=1)
        c.line("M-176-138H176", CREAM, 9)
        _wheels(c, (-106, 116), 58)


def train(c, x, y, scale=1):
    with c.at(x, y, scale, floodlit=True):
        for at in (-190, -380, -570):
            c.graded(box(at, -14, 178, 72), "#2f9a78")
            c.flat(box(at, -84, 186, 10), WHITE)
            windows(c, at, -46, 160, 26, 5, fill=0.62, lit=1)
            _wheels(c, (at - 56, at + 56), 24)
        c.graded("M-90-14V-104h62v30H40v-38h26v38q28 0 28 30L116-6H80z", CORAL)
        windows(c, -58, -64, 60, 28, 1, lit=1)
        _wheels(c, (-56, -4, 48), 42)
        c.glow(104, -52, 90, GOLD, 0.8)
        for at in range(5):
            c.flat(oval(46 - at * at * 10 - at * 20, -130 - at * 17, 16 + at * 8, 13 + at * 5), WHITE, 0.6 - at * 0.11)


def elephant(c, x, y, scale=1, flip=False, colour="#9691ac", blanket=None):
    with c.at(x, y, scale, flip=flip):
        shadow(c, 0, 0, 130)
        c.flat("M-66 0v-70h32V0zM14 0v-70h30V0z", darker(colour, 0.4))
        c.line("M-106-120q-20 20-16 60", darker(colour), 5)
        c.graded("M-104 0Q-126-160-50-172Q10-182 50-166Q90-192 124-160Q146-130 142-80Q140-46 160-34L152-20"
                 "Q114-36 114-94Q96-92 80-80L78 0H44L38-62Q-10-46-60-64L-70 0z", colour)
        if blanket:
            c.flat("M-62-171Q-20-182 20-175V-96H-62z", blanket)
            c.line("M-60-100H18", GOLD, 8)
        c.flat("M78-166Q20-186 22-130Q30-84 62-88Q88-110 78-166z", darker(colour, 0.3))
        c.flat("M108-102Q126-80 160-88Q126-62 100-92z", CREAM)
        c.dots([(112, -136)], INK, 7)


def giraffe(c, x, y, scale=1, flip=False, colour="#f2b350"):
    with c.at(x, y, scale, flip=flip):
        shadow(c, 0, 0, 90)
        c.line("M-52-140-62-70-58 0M-36-140-34-70-40 0M22-150 24 0M38-150 48-74 46 0", darker(colour, 0.2), 10)
        c.line("M-64-166q-18 24-14 64M78-342l-4-24M88-342v-24", darker(colour, 0.5), 5)
        c.flat("M-66-130Q-76-180-20-192Q16-204 28-226L72-338 56-352 90-346 132-318 126-306 94-314 56-180"
               "Q54-130 20-126Q-20-120-66-130z", colour)
        c.dots([(-48, -160), (-22, -174), (-20, -144), (6, -184), (8, -152), (34, -166), (36, -198), (48, -228),
                (60, -258), (72, -290)], darker("#c0702e", 0.1), 15)
        c.dots([(98, -330)], INK, 6)


def camel(c, x, y, scale=1, colour="#a86a40"):
    with c.at(x, y, scale):
        shadow(c, 0, 0, 90)
        c.line("M-52-90-66-46-60 0M-38-90-34-46-24 0M24-90 18 0M36-90 52-48 50 0", colour, 9)
        c.flat("M-66-86Q-76-126-44-136Q-16-186 16-140Q40-124 56-122Q72-126 74-168Q82-186 104-178L124-166 120-154 96-156"
               "Q96-92 44-84Q-10-66-66-86z", colour)
        c.flat("M-42-140Q-16-184 14-144V-102H-42z", CORAL)
        c.line("M-40-104H12", GOLD, 6)


def flamingo(c, x, y, scale=1, flip=False):
    pink = "#ff7fa2"
    with c.at(x, y, scale, flip=flip):
        c.flat(leaf(-50, 0, 100, 0, 0.08), WHITE, 0.5)
        c.line("M0 0V-110M-6-110-36-66 0-56", "#d9507c", 4)
        c.line("M32-132C76-160 14-200 34-230Q48-244 60-226", pink, 13)
        c.graded("M-72-112Q-40-166 14-158Q52-150 40-122Q10-92-72-112z", "#ffb0c4", pink)
        c.flat(leaf(18, -136, 78, 192), "#f0588a")
        c.flat(oval(52, -231, 14, 11), pink)
        c.flat("M62-237Q80-228 74-208L60-223z", CREAM)
        c.flat("M75-222 74-208 67-216z" + oval(53, -234, 2), INK)


def sheep(c, x, y, scale=1, flip=False):
    with c.at(x, y, scale, flip=flip):
        shadow(c, 0, 0, 56)
        c.line("M-22 0v-24M20 0v-24", INK, 7)
        c.dots([(-28, -40), (-10, -54), (14, -54), (24, -38), (0, -34)], CREAM, 38)
        c.flat(oval(48, -54, 16, 12) + leaf(42, -60, 20, 150, 0.4), INK)


def toucan(c, x, y, scale=1):
    with c.at(x, y, scale):
        c.line("M-260 50Q-80-10 90 12", "#7a5040", 18)
        c.flat("M-56 70-40-20Q-56-100-10-140Q30-160 44-124Q60-40 8 0L-26 76z", INK)
        c.flat("M4-132Q40-146 44-116Q50-80 36-60Q-6-74 4-132z", "#fff2b0")
        c.graded("M38-140Q120-156 146-96Q90-112 42-106z", GOLD, "#ff7a2e")
        c.flat("M122-130Q140-116 146-96L118-103z", INK)
        c.dots([(22, -122)], BLUE, 18)
        c.dots([(22, -122)], INK, 9)
        c.line("M-8-2v12M8-4v12", GOLD, 6)


def cable_car(c, start, end, share):
    """A cable between two points, with a cabin at `share` of the way."""
    c.line(segment(*start, *end), INK, 3, 0.8)
    with c.at(*(a + (b - a) * share for a, b in zip(start, end))):
        c.line("M-14-2 0 34 14 2", INK, 5)
        c.faceted("M-32 32H32L44 62 36 102H-36L-44 62z", CORAL, 0.8)
        windows(c, 0, 70, 70, 26, 3, colour="#cfeeff", fill=0.76)
