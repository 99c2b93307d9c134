"""The pictures behind the screens that belong to no city."""

from kit.buildings import BULB, MARBLE, dome, finial, ledge, lighthouse, terrace, windows
from kit.canvas import HEIGHT, MIDDLE, WIDTH
from kit.colour import CORAL, CREAM, GOLD, PURPLE, WHITE
from kit.gallery import picture
from kit.land import SNOW, hills, mountains, peak, slope, water
from kit.life import ferry, sailboat
from kit.light import DAWN, FOG, MORNING, NOON
from kit.paths import bezier, blob, box, oval, spread, taper
from kit.plants import BLOSSOM, drift, fir, firwood, lilies, palm, reeds, shrubbery, tree, treeline
from kit.sky import balloon, birds, cloud, cloud_bank, mist
from places.france import eiffel_tower

CONTINENTS = (
    ((-60, 130), (170, 60), (420, 120), (500, 260), (370, 330), (400, 470), (260, 560), (270, 700), (150, 590),
     (90, 420), (-80, 380)),
    ((210, 780), (340, 730), (500, 880), (450, 1040), (340, 1160), (290, 1380), (210, 1250), (230, 1040), (140, 900)),
    ((620, 330), (720, 160), (900, 190), (1160, 90), (1160, 640), (1000, 600), (950, 720), (860, 550), (740, 500),
     (600, 560), (570, 440), (680, 420)),
    ((600, 720), (740, 660), (870, 780), (970, 880), (870, 1000), (840, 1200), (720, 1260), (700, 1000), (560, 920)),
    ((680, 1500), (830, 1400), (900, 1470), (970, 1390), (1070, 1580), (940, 1700), (820, 1620), (690, 1660)),
    ((-80, 1660), (110, 1570), (220, 1700), (400, 1740), (470, 1880), (300, 2000), (-80, 2000)),
)


@picture("backdrops/boot", sun=(540, 930, 76), light=MORNING, horizon=1340)
def boot(c):
    cloud_bank(c, 1300, 280)
    mountains(c, 300, haze=0.55)
    hills(c, 120, haze=0.3)
    with c.at(haze=0.12):
        eiffel_tower(c, 230, 1336, 0.56)
        lighthouse(c, 900, 1330, 0.62, bands=CORAL)
        terrace(c, 640, 850, 1334, 90, width=70)
    treeline(c, size=44, haze=0.05)
    water(c)
    sailboat(c, 700, 1470, 0.7)
    balloon(c, 890, 860, 0.95, CORAL)
    balloon(c, 130, 800, 0.5, PURPLE, GOLD)
    birds(c, 700, 760, 4)
    slope(c, 1740, 1600, "#9fdc5c")
    slope(c, 1640, 1850)
    tree(c, 70, 1700, 1.4, BLOSSOM)
    shrubbery(c)


@picture("backdrops/sky", sun=(880, 330, 70), light=NOON, horizon=1920)
def open_sky(c):
    cloud(c, 900, 1180, 1.1, 0.7)
    cloud(c, 150, 1330, 1.3, 0.8)
    balloon(c, 190, 1130, 0.5, CORAL)
    balloon(c, 900, 1440, 0.36, PURPLE, GOLD)
    for y, height, opacity in ((1900, 340, 0.5), (2020, 320, 0.8), (2140, 310, 1)):
        cloud_bank(c, y, height, opacity)


@picture("backdrops/daily", sun=(540, 1120, 86), light=DAWN, horizon=1340)
def garden(c):
    hills(c, 230, "#8f88d0", 0.6, 4)
    treeline(c, size=100, haze=0.5)
    mist(c, opacity=0.45)
    with c.at(770, 1330):
        c.flat("".join(box(x, 0, 13, 170) for x in (-84, -30, 30, 84)), MARBLE)
        windows(c, 0, 0, 180, 46, 12, colour=MARBLE, fill=0.4)
        for level in (6, -44, -166):
            ledge(c, 0, level, 200, MARBLE)
        dome(c, 0, -176, 190, 110, "#6fc8c0", BULB, CREAM)
        finial(c, 0, -284, 28)
    treeline(c, size=34, haze=0.1)
    for x, scale, colour in ((90, 1.8, BLOSSOM), (270, 1.1, "#c9a4f8"), (1020, 1.5, BLOSSOM)):
        tree(c, x, 1340, scale, colour)
    water(c, clarity=0.6)
    lilies(c)
    reeds(c)
    drift(c, "#ffe2ee", 24)


@picture("backdrops/world")
def world(c):
    c.graded(box(MIDDLE, HEIGHT, WIDTH, HEIGHT), "#56c2f6", "#2f8fe8")
    c.line("".join(f"M0 {y}Q540 {y + (y - 960) // 6} 1080 {y}" for y in range(160, HEIGHT, 320))
           + "".join(f"M{x} 0Q{x + (x - 540) // 2} 960 {x} 1920" for x in range(60, WIDTH, 240)), WHITE, 2, 0.16)
    c.line("".join(f"M{c.between(0, WIDTH):.0f} {y:.0f}q12 12 24 0q12 12 24 0" for y in spread(40, 1880, 40)),
           WHITE, 4, 0.3)
    land = "".join(blob(list(corners)) for corners in CONTINENTS)
    land += oval(560, 90, 60, 36) + oval(1010, 1130, 40, 26) + oval(940, 1240, 26, 18) + oval(90, 1180, 34, 24)
    for colour, width, opacity in ((WHITE, 110, 0.1), (WHITE, 60, 0.16), ("#fbe8b4", 20, 1)):
        c.line(land, colour, width, opacity)
    c.graded(land, "#9fe07c", "#62cc80")
    for x, y in ((130, 270), (210, 300), (900, 380), (990, 410), (270, 1040), (110, 1780)):
        c.faceted(taper(x, y, 110, 84), "#8fa4d0", 0.5)
        c.flat(taper(x, y - 54, 39, 30), SNOW)
    for x, y in ((330, 230), (250, 470), (760, 320), (1040, 290), (350, 900), (400, 960), (260, 1830)):
        fir(c, x, y, 0.36, "#35a868")
    for x, y in ((720, 850), (780, 1090), (860, 1570)):
        palm(c, x, y, 0.24)
    route = ((300, 400), (640, 620), (380, 1000)), ((380, 1000), (480, 1520), (820, 1520))
    c.dots([bezier(leg, share) for leg in route for share in spread(0, 1, 22)], WHITE, 8, 0.7)
    sailboat(c, 110, 1440, 0.5)
    ferry(c, 680, 1820, 0.42)
    for x, y in ((90, 740), (1000, 1020), (560, 1360)):
        cloud(c, x, y, 0.55, 0.7)


@picture("map/country_locked", sun=(760, 820, 70), light=FOG, horizon=1300)
def country_locked(c):
    mountains(c, 460, "#7a82a4", haze=0.6)
    peak(c, 500, 580, 1000, "#7a82a4", haze=0.35)
    mist(c, height=300, opacity=0.9)
    firwood(c, 1300, 140, "#5f6a88", 0.4)
    water(c)
    mist(c, 1380, opacity=0.6)
    cloud(c, 230, 1080, 1.3, 0.7)
    cloud(c, 880, 1150, 1.2, 0.7)
    slope(c, 1660, 1820, "#737d9c")
    slope(c, 1900, 1740, "#5f6888")
    for x, y, scale in ((90, 1760, 1.9), (230, 1780, 1.1), (990, 1850, 2)):
        with c.at(haze=0.15):
            fir(c, x, y, scale, "#566080")
