"""The countries' flags, with their emblems simplified for a small size."""

from kit.colour import WHITE
from kit.gallery import FLAG_SIZE, flag
from kit.paths import box, number, oval, spread, star

FLAG_WIDTH, FLAG_HEIGHT = FLAG_SIZE


def _rows(c, *colours):
    # Each stripe runs to the bottom edge, so that no seam shows between two of them.
    for at, colour in enumerate(colours):
        c.emit(f"M0 {number(FLAG_HEIGHT * at / len(colours))}H{FLAG_WIDTH}V{FLAG_HEIGHT}H0z", colour)


def _columns(c, *colours):
    for at, colour in enumerate(colours):
        c.emit(f"M{number(FLAG_WIDTH * at / len(colours))} 0V{FLAG_HEIGHT}H{FLAG_WIDTH}V0z", colour)


@flag("france")
@flag("france_2")
def france(c):
    _columns(c, "#1447a8", WHITE, "#ee2b3b")


@flag("usa")
@flag("usa_2")
def usa(c):
    _rows(c, *(("#d02a3c", WHITE) * 7)[:13])
    c.emit("M0 0H76V64.6H0z", "#27387e")
    c.emit("".join(star(6.33 * column, 6.46 * row, 2.9) for row in range(1, 10) for column in range(1, 12)
                   if row % 2 == column % 2), WHITE)


@flag("italy")
def italy(c):
    _columns(c, "#0f9a50", WHITE, "#d82c3a")


@flag("russia")
def russia(c):
    _rows(c, WHITE, "#1447b4", "#dc2f26")


@flag("persia")
def persia(c):
    red = "#dc1f26"
    _rows(c, "#25a244", WHITE, red)
    c.emit("".join(box(x, y, 10, 3) for x in spread(10, 170, 11) for y in (38, 85)), WHITE)
    with c.at(90, 60):
        for _ in c.both_sides():
            c.emit("M0-12 2-9V11L0 16zM8-12C22-2 14 14 1 12C12 9 16-2 8-12zM4-10C14 0 8 10-6 14C5 8 9 0 4-10z"
                   "M0-15Q3-12 5-16Q4-10 0-13z", red)


@flag("germany")
def germany(c):
    _rows(c, "#1c1c22", "#e01c1c", "#ffce00")


@flag("cuba")
def cuba(c):
    blue = "#12409c"
    _rows(c, blue, WHITE, blue, WHITE, blue)
    c.emit("M0 0 96 60 0 120z", "#d41c2c")
    c.emit(star(33, 60, 20), WHITE)


@flag("britain")
def britain(c):
    red = "#d01c34"
    _rows(c, "#14307e")
    c.emit("M0 0H21.6L180 105.6V120H158.4L0 14.4zM180 0V14.4L21.6 120H0V105.6L158.4 0z", WHITE)
    c.emit("M0 0 90 60H75.6L0 9.6zM180 0 90 60V50.4L165.6 0zM180 120 90 60H104.4L180 110.4zM0 120 90 60V69.6L14.4 120z",
           red)
    c.emit("M70 0h40V120H70zM0 80V40H180V80z", WHITE)
    c.emit("M78 0h24V120H78zM0 72V48H180V72z", red)


@flag("tanzania")
def tanzania(c):
    _rows(c, "#1eb53a")
    c.emit("M180 0V120H0z", "#00a3dd")
    c.emit("M0 120V92L138 0H180V28L42 120z", "#fcd116")
    c.emit("M0 120V100L150 0H180V20L30 120z", "#1c1c22")


@flag("brazil")
def brazil(c):
    _rows(c, "#0fa044")
    c.emit("M15 60 90 11 165 60 90 109z", "#ffdf00")
    c.emit(oval(90, 60, 30), "#14348a")
    c.emit("M62 49Q95 44 119.6 65L118 70Q94 50 60.5 54.5z", WHITE)
    c.dots([(70, 64), (78, 74), (85, 63), (90, 71), (90, 82), (98, 66), (102, 78), (108, 73), (100, 47)], WHITE, 2.6)


@flag("japan")
def japan(c):
    _rows(c, WHITE)
    c.emit(oval(90, 60, 36), "#cc1236")


@flag("thailand")
def thailand(c):
    red, blue = "#c41e36", "#2d2f6a"
    _rows(c, red, WHITE, blue, blue, WHITE, red)
