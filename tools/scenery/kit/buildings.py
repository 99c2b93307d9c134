"""Pieces of architecture. Each is placed by the middle of its base."""

from kit.canvas import WIDTH
from kit.colour import CREAM, GOLD, INK, LAMPLIGHT, darker, lighter
from kit.paths import arch, box, oval, spread, symmetric, taper

GLASS = "#4a5590"
LIMESTONE = "#f4dfb8"
MARBLE = "#fbf3e8"
BRICK = "#d4584a"
SLATE = "#56679f"
TILE = "#e26a45"
PASTELS = ("#ffc85e", "#ff8f86", "#6fd0d4", "#ffe9c4", "#f7a862", "#b9a2f0")

DOME = "M0 -100C30 -100 50 -58 50 0"
ONION = "M0 -100C6 -72 50 -64 50 -32Q50 -10 32 0"
BULB = "M0 -100C14 -84 50 -74 50 -30Q50 -12 45 0"
NEEDLE = "M0 -100Q10 -30 50 0"


def block(c, x, y, width, height, colour, edge=0.8):
    c.faceted(box(x, y, width, height), colour, edge)


def ledge(c, x, y, width, colour, height=10):
    c.flat(box(x, y + 5, width - 10, 6), darker(colour, 0.45), 0.6)
    c.flat(box(x, y, width, height), lighter(colour, 0.3))


def roof(c, x, y, width, height, colour, top=0):
    c.faceted(taper(x, y, width, height, top), colour, 0.72 if top else 0.55)


def dome(c, x, y, width, height, colour, profile=DOME, ribs=None):
    c.rounded(symmetric(profile, x, y, width / 100, height / 100), colour)
    if ribs:
        c.line("".join(symmetric(profile, x, y, width / 100 * share, height / 100) for share in (0.28, 0.7)),
               ribs, max(2, width / 36), 0.85)


def finial(c, x, y, height=40, cross=False):
    c.line(f"M{x:.0f} {y:.0f}v{-height}" + (f"m-9 {height // 4}h18" if cross else ""), GOLD, 4)
    c.dots([(x, y - 4)], GOLD, 11)


def windows(c, x, y, width, height, columns, rows=1, shape=box, colour=GLASS, fill=0.5, lit=0.7):
    """A grid of openings over the area; after dark the share `lit` of them shines."""
    pitch, storey = width / columns, height / rows
    tall = storey * (0.62 if rows > 1 else 1)
    dark = bright = ""
    for row in range(rows):
        for centre in spread(x - (width - pitch) / 2, x + (width - pitch) / 2, columns):
            opening = shape(centre, y - row * storey, pitch * fill, tall)
            if c.light.lamps and c.between(0, 1) < lit:
                bright += opening
            else:
                dark += opening
    c.flat(dark, colour)
    c.emit(bright, LAMPLIGHT)


def arcade(c, x, y, width, height, count, wall, shape=arch):
    windows(c, x, y, width, height, count, shape=shape, colour=darker(wall, 0.68), fill=0.64, lit=0)


def colonnade(c, x, y, width, height, count, colour):
    c.graded(box(x, y, width, height), darker(colour, 0.7), darker(colour, 0.4))
    windows(c, x, y, width * (1 + 0.5 / count), height, count, colour=colour, lit=0)
    ledge(c, x, y - height, width + 14, colour)


def battlements(c, x, y, width, colour, size=16):
    windows(c, x, y + 1, width, size, max(2, round(width / size / 1.7)), colour=colour, fill=0.62, lit=0)


def turret(c, x, y, width, height, wall, cap=SLATE, steepness=1.7):
    c.rounded(box(x, y, width, height), wall)
    windows(c, x, y - height * 0.42, width * 0.5, height * 0.5, 1, max(2, round(height / 110)), arch)
    ledge(c, x, y - height + 8, width + 10, wall)
    roof(c, x, y - height, width + 16, width * steepness, cap)


def statue(c, x, y, scale, colour):
    c.flat(symmetric("M0 -100Q12 -98 6 -80L15 -74 17 -44 10 -40 15 0", x, y, scale), colour)


def clock(c, x, y, radius):
    c.flat(oval(x, y, radius * 1.2), GOLD)
    c.emit(oval(x, y, radius), "#fff3c4" if c.light.lamps else CREAM)
    c.line(f"M{x} {y - radius * 0.72:.0f}V{y}l{radius * 0.45:.0f} {radius * 0.3:.0f}", INK, radius / 7)


def house(c, x, y, width, height, wall, cap=TILE, shape=box):
    block(c, x, y, width, height, wall, 0.84)
    roof(c, x, y - height, width + 14, width * 0.24, cap, width * 0.6)
    windows(c, x, y - height * 0.14, width * 0.8, height * 0.84, max(2, round(width / 45)),
            max(2, round(height / 55)), shape)


def terrace(c, left, right, y, height, walls=PASTELS, cap=TILE, width=110, shape=box):
    count = max(1, round((right - left) / width))
    pitch = (right - left) / count
    first = int(c.between(0, len(walls)))
    for at in range(count):
        house(c, left + pitch * (at + 0.5), y, pitch + 1, height * c.between(0.75, 1.1),
              walls[(first + at) % len(walls)], cap, shape)


def skyline(c, height, haze=0.65, colour="#7f8fcf", glazed=False):
    x = -20
    with c.at(0, c.horizon, haze=haze):
        while x < WIDTH:
            width, tall = c.between(56, 96), height * c.between(0.45, 1)
            block(c, x + width / 2, 0, width, tall, colour, 0.7)
            c.flat(box(x + width / 2, 1 - tall, width * c.between(0.1, 0.7), c.between(10, 26)), colour)
            if glazed:
                windows(c, x + width / 2, -12, width * 0.76, tall - 20, 3, max(2, round(tall / 44)),
                        colour=lighter(colour, 0.3), fill=0.42, lit=0.5)
            x += width + c.between(-6, 8)


def bridge(c, y, height, count, colour, span=(0, WIDTH)):
    """A stone bridge whose arches are open to what lies behind."""
    left, right = span
    pitch = (right - left) / count
    gap, pier = pitch * 0.78, pitch * 0.11
    opening = f"h{pier:.1f}a{gap / 2:.1f} {height * 0.7:.0f} 0 0 1 {gap:.1f} 0h{pier:.1f}"
    c.graded(f"M{left} {y}{opening * count}v{-height}H{left}z", colour)
    ledge(c, (left + right) / 2, y - height, right - left + 10, colour)


def lighthouse(c, x, y, scale, wall=MARBLE, bands=None):
    with c.at(x, y, scale):
        c.rounded(taper(0, 0, 110, 360, 66), wall)
        for foot in (50, 160, 270) if bands else ():
            c.rounded(taper(0, -foot, 110 - foot * 0.122, 55, 103 - foot * 0.122), bands)
        windows(c, 0, -10, 30, 330, 1, 6, arch)
        if c.light.lamps:
            c.glow(0, -395, 190, LAMPLIGHT, 0.8)
        c.emit(box(0, -368, 48, 50), LAMPLIGHT)
        c.line("M-46-362H46M-46-384H46M-46-362v-22M46-362v-22M-24-362v-56M0-362v-56M24-362v-56", INK, 4)
        dome(c, 0, -416, 64, 36, bands or SLATE)
        finial(c, 0, -450, 24)


def capitol(c, x, y, scale, wall=MARBLE, cupola=MARBLE):
    with c.at(x, y, scale):
        colonnade(c, 0, -490, 44, 50, 4, wall)
        dome(c, 0, -548, 46, 28, cupola)
        statue(c, 0, -570, 0.45, GOLD)
        dome(c, 0, -356, 196, 144, cupola, ribs=darker(cupola, 0.3))
        c.rounded(box(0, -312, 204, 46), wall)
        windows(c, 0, -322, 190, 24, 10, shape=arch)
        colonnade(c, 0, -226, 236, 82, 11, wall)
        c.rounded(box(0, -150, 264, 78), wall)
        block(c, 0, 0, 860, 150, wall, 0.98)
        windows(c, 0, -12, 840, 140, 22, 2, arch, fill=0.42)
        ledge(c, 0, -146, 876, wall)
        for centre, width in ((-350, 150), (350, 150), (0, 240)):
            colonnade(c, centre, -50, width, 104, width // 28, wall)
            roof(c, centre, -164, width + 24, width * 0.22, wall)
            block(c, centre, 0, width + 16, 50, wall, 0.92)
            arcade(c, centre, 0, width, 36, width // 44, wall)
