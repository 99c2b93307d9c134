"""Arithmetic on colours, which are written "#rrggbb"."""

WHITE = "#ffffff"
INK = "#2b2d5b"
CREAM = "#fff8ea"
GOLD = "#ffc933"
CORAL = "#ff5d6c"
ORANGE = "#ff9f2e"
BLUE = "#2f9bf4"
PURPLE = "#7c5cfa"
LAMPLIGHT = "#ffe08a"


def _channels(colour):
    return [int(colour[at:at + 2], 16) for at in (1, 3, 5)]


def _colour(channels):
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def mix(first, second, share):
    return _colour(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def multiply(first, second):
    return _colour(a * b / 255 for a, b in zip(_channels(first), _channels(second)))


def lighter(colour, share=0.25):
    return mix(colour, "#fffbe0", share)


def darker(colour, share=0.25):
    """Shadows lean to violet, which keeps them from looking dirty."""
    return mix(colour, multiply(colour, "#3c3a86"), share)
