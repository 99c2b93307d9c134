"""The sky and what is in it. Its upper part stays calm, as the crossword lies there."""

from kit.canvas import HEIGHT, MIDDLE, WIDTH
from kit.colour import CREAM, INK, LAMPLIGHT, WHITE
from kit.paths import box, oval, star, symmetric, taper

CUMULUS = ("M-190 0a34 34 0 0 1 38-40a52 52 0 0 1 76-36a74 74 0 0 1 142-4a48 48 0 0 1 72 36a38 38 0 0 1 52 44z",
           "M-220 0a30 30 0 0 1 44-28a46 46 0 0 1 78-22a62 62 0 0 1 118-14a44 44 0 0 1 74 22a40 40 0 0 1 62 14"
           "a34 34 0 0 1 54 28z")


def sky(c, sun):
    """`sun` is (x, y, radius); under stars it is the moon."""
    c.sun_x = sun[0]
    level = c.horizon / HEIGHT
    stops = [(share * level, colour, 1) for share, colour in zip((0, 0.36, 0.72, 1), c.light.sky)]
    c.wash(box(MIDDLE, HEIGHT, WIDTH, HEIGHT), stops)
    if c.light.starry:
        _stars(c)
        _moon(c, *sun)
    else:
        _sun(c, *sun)
    _high_clouds(c, sun)
    c.begin_shore()


def _high_clouds(c, sun):
    """Four clouds on alternate sides, starting so that the one nearest the sun is across from it."""
    levels = ((230, 0.26), (470, 0.3), (700, 0.45), (930, 0.65))
    nearest = min(range(len(levels)), key=lambda at: abs(levels[at][0] - sun[1]))
    for at, (y, opacity) in enumerate(levels):
        side = c.shadow_side * (-1) ** (at - nearest)
        if at <= nearest or y > sun[1] + 250:
            cloud(c, MIDDLE + side * c.between(300, 450), y + c.between(-50, 20), c.between(0.7, 1.1), opacity)


def _sun(c, x, y, radius):
    c.glow(x, y, radius * 5, c.light.sun, 0.6)
    for ring, opacity in ((1.75, 0.12), (1.33, 0.2), (1, 0.95)):
        c.emit(oval(x, y, radius * ring), c.light.sun, opacity)


def _moon(c, x, y, radius):
    c.glow(x, y, radius * 4, "#c9d4ff", 0.4)
    with c.at(x, y, radius / 50, turn=-25):
        c.emit("M14-48A50 50 0 1 0 14 48A54 54 0 0 1 14-48z", c.light.sun)


def _stars(c):
    def places(count):
        return [(c.between(0, WIDTH), c.between(0, 950)) for _ in range(count)]

    c.dots(places(60), WHITE, 3, 0.5, shining=True)
    c.dots(places(22), WHITE, 5, 0.7, shining=True)
    c.emit("".join(star(x, y, 12, 4, 0.25) for x, y in places(6)), c.light.sun, 0.85)


def cloud(c, x, y, scale=1, opacity=1):
    top, underside = c.light.cloud
    with c.at(x, y, scale, flip=c.pick((True, False))):
        c.wash(c.pick(CUMULUS), [(0, top, opacity), (1, underside, opacity * 0.75)])
        c.line("M-90 20H130M170 20h60", underside, 12, opacity * 0.55, shining=True)


def cloud_bank(c, y, height=170, opacity=0.8):
    """Billows across the whole picture, highest at its sides, that fade away down to `y`."""
    outline, x = f"M-80 {y}V{y - height}", -80
    while x < WIDTH:
        step = c.between(80, 170)
        x += step
        top = y - height * (0.5 + 0.6 * abs(x - MIDDLE) / MIDDLE) + c.between(-25, 25)
        outline += f"A{step * 0.6:.0f} {step * 0.6:.0f} 0 0 1 {x:.0f} {top:.0f}"
    crest, underside = c.light.cloud
    c.wash(f"{outline}V{y}z", [(0, crest, opacity), (0.55, underside, opacity * 0.8), (1, underside, 0)])


def mist(c, y=None, height=160, opacity=0.7):
    colour = c.light.sky[-1]
    c.wash(box(MIDDLE, (y or c.horizon) + 40, WIDTH, height + 40),
           [(0, colour, 0), (0.8, colour, opacity), (1, colour, 0)])


def aurora(c):
    for rise, colour in ((0, "#55f2b8"), (-230, "#a07cff")):
        for fringe in (0, 26, 52):
            with c.at(0, rise - fringe):
                c.wash("M0 860C260 1000 380 660 620 740S940 760 1080 560V330C900 480 800 470 620 430S260 660 0 540z",
                       [(0, colour, 0), (0.45, colour, 0.1), (1, colour, 0.34)])


def rainbow(c, x, y, radius):
    for band, colour in enumerate(("#ff6a78", "#ffb347", "#ffee70", "#6fe08a", "#62b8ff", "#a488ff")):
        reach = radius - band * 14
        c.line(f"M{x - reach} {y}a{reach} {reach} 0 0 1 {2 * reach} 0", colour, 14, 0.4, shining=True)


def birds(c, x, y, count=5, colour=INK):
    for at in range(count):
        with c.at(x + at * 46 - count * 23, y + c.between(-55, 55), c.between(0.55, 1), turn=c.between(-18, 18)):
            c.flat("M-26-6Q-10-16 0-2Q10-16 26-6Q10-8 0 5Q-10-8-26-6z", colour, 0.75)


def balloon(c, x, y, scale, colour, stripe=CREAM):
    envelope = "M0 -200C110 -200 110 -90 20 -30"
    with c.at(x, y, scale):
        c.line("M-18-32-11 0M18-32 11 0", "#6b4a3a", 2)
        for girth, paint in ((1, colour), (0.68, stripe), (0.28, colour)):
            c.rounded(symmetric(envelope, scale_x=girth, scale_y=1), paint)
        c.faceted(taper(0, 16, 22, 20, 28), "#a8703f")


def sky_lantern(c, x, y, scale):
    with c.at(x, y, scale):
        c.glow(0, -16, 70, "#ffb347", 0.55)
        c.wash("M-13 0-20-36Q0-54 20-36L13 0Q0 6-13 0z", [(0, "#ff8f3a", 1), (1, LAMPLIGHT, 1)])
