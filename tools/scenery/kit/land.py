"""Mountains, hills, ground and water."""

from kit.canvas import HEIGHT, MIDDLE, WIDTH
from kit.colour import CREAM, WHITE, darker, lighter, mix
from kit.paths import box, leaf, oval, polygon, spread, taper, wave

GRASS = "#7fd05a"
SAND = "#f8dca0"
SNOW = "#f6f9ff"
STONE = "#a39db4"


def peak(c, x, height, width, colour="#7d86c4", snow=0.35, haze=0.3):
    def slope(reach, jitter):
        return [(reach * share + c.between(-jitter, jitter), -height * (1 - share))
                for share in (0.18, 0.34, 0.52, 0.74, 1)]

    summit = [(0, -height)]
    side = c.shadow_side
    lit, shaded, spine = (slope(side * width * reach, width * 0.04) for reach in (-0.5, 0.5, 0.1))
    with c.at(x, c.horizon, haze=haze):
        c.flat(polygon(lit[::-1] + summit + shaded), colour)
        if snow:
            last = 2 if snow < 0.5 else 3
            fringe = [(px, lit[last - 1][1] + height * (0.09 if at % 2 else -0.04) * c.between(0.5, 1.3))
                      for at, px in enumerate(spread(shaded[last - 1][0], lit[last - 1][0], 9)[1:-1])]
            c.flat(polygon(lit[last - 1::-1] + summit + shaded[:last] + fringe), SNOW)
        c.flat(polygon(spine[::-1] + summit + shaded), "#3c3a96", 0.26)


def mountains(c, height, colour="#7d86c4", snow=0.35, haze=0.45):
    for x, share in ((330, 0.8), (760, 0.88), (70, 1), (1020, 0.95)):
        tall = height * share * c.between(0.9, 1.1)
        peak(c, x, tall, tall * 1.9, colour, snow, haze)


def hills(c, height, colour=GRASS, haze=0.4, bumps=5):
    """A rolling ridge that stands on the horizon."""
    crest = [(x, -height * (c.between(0.35, 0.6) if at % 2 else c.between(0.8, 1)))
             for at, x in enumerate(spread(-c.between(0, 200), WIDTH + c.between(0, 200), bumps))]
    with c.at(0, c.horizon, haze=haze):
        c.graded(f"{wave(crest)}V1H{crest[0][0]:.0f}z", colour, darker(colour, 0.18))


def slope(c, left, right, colour=GRASS):
    """A near fold of land from one side of the picture to the other, down to its bottom."""
    crest = wave([(-100, left), (WIDTH + 100, right)])
    c.graded(f"{crest}V{HEIGHT}H-100z", colour)
    c.line(crest, lighter(colour, 0.3), 5, 0.7)


def ground(c, colour=GRASS, near=None):
    c.graded(_below(c.horizon), lighter(colour, 0.25), near or darker(colour, 0.25))
    _streaks(c, c.horizon, 16, c.tone(darker(colour, 0.4)), 0.16)


def meadow(c, colour=GRASS):
    ground(c, colour)
    slope(c, c.horizon + 90, c.horizon + 230, mix(colour, "#d8e860", 0.2))
    slope(c, c.horizon + 420, c.horizon + 270, darker(colour, 0.12))


def paving(c, colour="#e6cfb4"):
    c.graded(_below(c.horizon), lighter(colour), darker(colour, 0.35))
    rays = "".join(f"M{MIDDLE + at * 60} {c.horizon} {MIDDLE + at * 230} {HEIGHT}" for at in range(-9, 10))
    courses = "".join(f"M0 {c.horizon + 9 * at * at}H{WIDTH}" for at in range(1, 9))
    c.line(rays + courses, darker(colour, 0.6), 2.5, 0.22)


def avenue(c, colour, far=90, near=760, kerb=CREAM, marked=False):
    """A straight way from the horizon to the viewer."""
    def strip(top, bottom):
        return polygon([(MIDDLE - top / 2, c.horizon), (MIDDLE + top / 2, c.horizon),
                        (MIDDLE + bottom / 2, HEIGHT), (MIDDLE - bottom / 2, HEIGHT)])

    c.flat(strip(far + 14, near + 70), kerb)
    c.graded(strip(far, near), lighter(colour), darker(colour, 0.2))
    if marked:
        c.flat("".join(box(MIDDLE, c.horizon + 13 * at * at, 1 + at * 2.5, at * at * 2 + 6) for at in range(1, 8)),
               "#ffe08a")


def trail(c, x, colour=SAND):
    """A path that winds from `x` on the horizon to the viewer."""
    y = c.horizon
    c.graded(f"M{x - 18} {y}C{x - 190} {y + 110} 700 {y + 170} 500 {y + 330}S260 1820 250 {HEIGHT}H740"
             f"C600 1800 640 {y + 420} 720 {y + 310}C830 {y + 140} {x - 90} {y + 100} {x + 18} {y}z",
             lighter(colour), darker(colour, 0.12))


def water(c, colours=None, clarity=0.5):
    """Mirrors everything that stands on the horizon, so it comes after the far shore."""
    far, near = colours or c.light.water
    c.end_shore()
    c.wash(_below(c.horizon), [(0, far, 1), (1, near, 1)])
    c.mirror_shore(0.8)
    c.wash(_below(c.horizon), [(0, far, 1 - clarity), (0.55, mix(far, near, 0.6), 1 - clarity / 2), (1, near, 0.96)])
    c.glow(c.sun_x, c.horizon + 190, 150, c.light.sun, 0.3, 190)
    _streaks(c, c.horizon, 34, mix(far, near, 0.4), 0.6)
    _streaks(c, c.horizon, 30, mix(far, WHITE, 0.6), 0.4)
    c.line(f"M0 {c.horizon + 1}H{WIDTH}", mix(far, WHITE, 0.5), 3, 0.6, shining=True)


def beach(c, left, right):
    for rise, colour, opacity in ((80, WHITE, 0.25), (26, WHITE, 0.9), (6, "#e2bf86", 1)):
        edge = [(x, y - rise + c.between(-14, 14)) for x, y in zip(spread(-40, WIDTH + 40, 7), spread(left, right, 7))]
        c.flat(f"{wave(edge)}V{HEIGHT}H-40z", colour, opacity)
    c.graded(f"M0 {left + 30}L{WIDTH} {right + 30}V{HEIGHT}H0z", SAND, "#f2c47e")
    c.dots([(c.between(0, WIDTH), c.between(max(left, right) + 40, HEIGHT)) for _ in range(40)], "#c9965a", 6, 0.5)


def rock(c, x, y, scale=1, colour=STONE):
    with c.at(x, y, scale):
        c.flat("M-100 0-78-58-24-92 40-80 84-40 104 0Q0 16-100 0z", colour)
        c.flat("M-78-58-24-92 40-80 8-52z", lighter(colour, 0.3))
        c.flat("M40-80 84-40 104 0Q60 7 26 8L8-52z", darker(colour, 0.35))


def crag(c, x, y, width, height, colour=STONE, cap="#4fb35c", haze=0):
    """A tower of rock under a cap of greenery."""
    with c.at(x, y, haze=haze):
        w, h = width / 2, height
        c.faceted(polygon([(-w * 0.8, 0), (-w, -h * 0.3), (-w * 0.9, -h * 0.6), (-w * 0.7, -h * 0.86), (0, -h * 0.97),
                           (w * 0.7, -h * 0.85), (w, -h * 0.45), (w * 0.92, -h * 0.2), (w * 0.74, 0)]), colour)
        c.flat("".join(leaf(px, -h * c.between(0.05, 0.25), h * 0.5, 90, 0.05) for px in spread(-w * 0.6, w * 0.6, 5)),
               darker(colour, 0.5), 0.35)
        tufts = [(w * share, -h * (0.95 - 0.3 * share * share) + c.between(-8, 8)) for share in spread(-0.8, 0.8, 9)]
        c.dots([(px * 0.95, py + w * c.between(0.15, 0.5)) for px, py in tufts], darker(cap), w * 0.48)
        c.dots(tufts, cap, w * 0.44)
        c.dots([(px - w * 0.05, py - w * 0.06) for px, py in tufts[:6]], lighter(cap, 0.2), w * 0.22)


def shadow(c, x, y, radius):
    c.flat(oval(x, y, radius, radius * 0.14), "#2b2d5b", 0.2)


def _below(y):
    return box(MIDDLE, HEIGHT, WIDTH, HEIGHT - y)


def _streaks(c, top, count, paint, opacity):
    streaks = ""
    for depth in spread(0.1, 1, count):
        length = c.between(70, 170) * (0.5 + depth)
        streaks += leaf(c.between(-80, WIDTH), top + (HEIGHT - top) * depth ** 1.8, length, 0, 0.04)
    c.emit(streaks, paint, opacity)


def waterfall(c, x, top, width, height):
    c.graded(taper(x, top + height, width * 1.12, height, width), "#58b8ee", "#e4f6ff")
    for colour, count in ((WHITE, 5 + width // 36), ("#58b0e8", 3 + width // 70)):
        c.flat("".join(leaf(px, top + height * c.between(0, 0.3), height * c.between(0.4, 0.7), 270, 0.025)
                       for px in spread(x - width * 0.42, x + width * 0.42, count)), colour, 0.7)
    c.glow(x, top + height - 20, width * 0.6 + 60, WHITE, 0.7, 60)


def snowfield(c, far, near):
    """Snow takes its colours from the sky, so they are not tinted again."""
    c.wash(_below(c.horizon), [(0, far, 1), (1, near, 1)])
    for left, right in ((110, 230), (430, 310)):
        crest = wave([(-100, c.horizon + left), (WIDTH + 100, c.horizon + right)])
        c.wash(f"{crest}V{HEIGHT}H-100z", [(0, far, 1), (0.7, near, 1)])
