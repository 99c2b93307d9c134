"""Tanzania: Kilimanjaro, the plains, the soda lakes and Zanzibar."""

from kit.buildings import LIMESTONE, MARBLE, TILE, block, clock, colonnade, roof, terrace, windows
from kit.colour import CORAL, CREAM, GOLD, ORANGE, WHITE, darker
from kit.gallery import city
from kit.land import SAND, SNOW, beach, ground, hills, meadow, mountains, peak, rock, slope, water
from kit.life import elephant, flamingo, giraffe
from kit.light import DAWN, DUSK, EMBER, MORNING, TROPICAL
from kit.paths import arch, box, lancet, leaf, symmetric
from kit.plants import BARK, acacia, grasses, jungle, palm, tall_grass
from kit.sky import birds, cloud, cloud_bank

SAVANNA = "#e2c05a"


@city("tanzania_city_1", MORNING, sun=(880, 740, 56))
def kilimanjaro(c):
    with c.at(520, 1320, haze=0.15):
        c.graded("M-700 0Q-330-210-160-500L-90-530-10-516 80-534 160-496Q330-220 720 0z", "#7f7fd0", "#8fb0d8")
        c.flat("M-160-500-90-530-10-516 80-534 160-496 228-392 160-424 140-360 84-430 40-350-6-426-70-364-100-436"
               "-170-372-166-428-232-390z", SNOW)
        c.flat("M80-534 160-496Q330-220 720 0H240L190-200 110-330z", "#3c3a96", 0.2)
    cloud(c, 230, 1100, 1.1, 0.85)
    cloud(c, 830, 1150, 1.2, 0.85)
    hills(c, 80, "#9fbc5c", 0.35)
    meadow(c, SAVANNA)
    for x, y, scale in ((400, 1330, 0.3), (660, 1334, 0.4), (960, 1470, 1.5)):
        acacia(c, x, y, scale)
    elephant(c, 230, 1530, 1.4)
    elephant(c, 540, 1540, 0.75)
    rock(c, 880, 1680, 0.9, "#b9987c")
    grasses(c, "#8f9a3c", 12, 1580)
    tall_grass(c, "#a8b444")


@city("tanzania_city_2", EMBER, sun=(540, 1080, 190), horizon=1340)
def serengeti(c):
    shade = "#58284c"
    hills(c, 110, "#b04a6a", 0.5)
    ground(c, "#d9783f", "#6a2c50")
    acacia(c, 210, 1380, 1.9, shade, shade)
    giraffe(c, 720, 1440, 1.2, True, "#8f4448")
    giraffe(c, 920, 1470, 0.78, True, "#8f4448")
    birds(c, 780, 790, 6, shade)
    slope(c, 1640, 1560, "#8f4048")
    slope(c, 1740, 1840, shade)
    grasses(c, "#48204a", 12, 1560)
    tall_grass(c, "#7a3458")


def _dhow(c, x, y, scale):
    with c.at(x, y, scale):
        c.flat(leaf(-230, 8, 460, 0, 0.03), WHITE, 0.6)
        c.faceted("M170-70Q120-300-110-420Q-90-220-160-66Q0-100 170-70z", CREAM, 0.8)
        c.line("M184-56Q126-304-122-430M20-30V-330", BARK, 6)
        c.graded("M-180-52Q0-20 200-60Q160 6 110 6H-150z", "#b8683a")
        c.line("M-168-34Q0-8 180-40", "#2fc8d0", 7)


@city("tanzania_city_3", TROPICAL, sun=(860, 760, 60), horizon=1260)
def zanzibar(c):
    cloud_bank(c, 1230, 300)
    with c.at(300, 1250):
        block(c, 0, -180, 64, 170, MARBLE)
        clock(c, 0, -310, 18)
        roof(c, 0, -350, 84, 64, TILE)
        for storey in range(3):
            colonnade(c, 0, -storey * 68, 280, 58, 9, MARBLE)
        roof(c, 0, -204, 306, 32, TILE, 220)
    for x in (70, 520, 900):
        palm(c, x, 1250, 0.62, flip=x > 100)
    terrace(c, -20, 160, 1250, 130, (CREAM, LIMESTONE), shape=lancet)
    terrace(c, 440, 900, 1250, 120, (CREAM, "#ffd0a8", LIMESTONE), shape=lancet)
    c.flat("M0 1244H900Q1000 1248 1030 1260H0z", SAND)
    water(c, clarity=0.4)
    _dhow(c, 720, 1450, 1.3)
    _dhow(c, 200, 1380, 0.45)
    beach(c, 1700, 1760)
    jungle(c, blooms=(GOLD,))


@city("tanzania_city_4", DUSK, sun=(860, 700, 56), horizon=1340)
def baobab(c):
    bark = "#e0a488"
    hills(c, 150, "#6a5aa8", 0.5)
    ground(c, "#e8a0a0", "#7a58a8")
    slope(c, 1720, 1640, "#9a6cb0")
    with c.at(440, 1400):
        for x, y in ((-270, -540), (-140, -630), (30, -660), (180, -620), (290, -530)):
            c.graded(symmetric("M0 -46Q36 -50 54 -26Q92 -26 104 8Q50 22 0 16", x, y), "#5fbf78")
        c.line("M-50-370Q-120-470-260-520M-24-380Q-60-520-140-606M6-380 28-640M34-380Q90-510 176-596"
               "M54-366Q150-460 284-510", bark, 26)
        c.line("M-160-476-190-560M-70-510-40-610M110-520 90-620M190-470 214-556", bark, 11)
        c.rounded(symmetric("M70 -400Q66 -300 94 -170Q104 -40 140 0"), bark)
        c.line("M-40-330Q-60-160-64-30M10-280V-60M48-240Q64-120 70-20", darker(bark, 0.5), 4, 0.5)
    for x, y, scale in ((720, 1390, 0.8), (910, 1450, 1.15), (130, 1450, 0.95)):
        with c.at(x, y, scale, floodlit=True, haze=0.2):
            c.rounded(box(0, 0, 150, 90), "#d98f5c")
            windows(c, 0, 0, 80, 64, 1, shape=arch, lit=1)
            c.faceted(symmetric("M0 -190Q40 -120 104 -78L0 -72"), "#d9b068", 0.55)
    c.glow(560, 1580, 260, ORANGE, 0.7, 170)
    c.line("M516 1622l88-18M516 1604l88 18", BARK, 14)
    c.wash("M560 1608Q500 1590 536 1536L548 1556 566 1490Q630 1590 560 1608z", [(0, CORAL, 1), (1, GOLD, 1)])
    tall_grass(c, "#5f54a0")


@city("tanzania_city_5", DAWN, sun=(830, 1000, 76), horizon=1280)
def flamingo_lake(c):
    mountains(c, 220, snow=0, haze=0.65)
    peak(c, 400, 540, 1100, "#7a68c8", 0, 0.2)
    hills(c, 60, "#8fae78", 0.4, 7)
    acacia(c, 900, 1276, 0.5)
    water(c, ("#ffb8cc", "#7a70d8"), 0.55)
    for x in range(90, 1060, 110):
        flamingo(c, x + c.between(-30, 30), c.between(1320, 1380), 0.34, flip=c.pick((True, False)))
    for x, y, scale in ((430, 1540, 0.9), (640, 1500, 0.75), (160, 1830, 1.7), (920, 1850, 1.8)):
        flamingo(c, x, y, scale, flip=x > 540)
    birds(c, 760, 760, 6, "#ff6f9c")
    tall_grass(c, "#4f9f98")
