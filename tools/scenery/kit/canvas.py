"""Collects shapes and writes them as SVG Tiny 1.2."""

import random
from contextlib import contextmanager

from kit.colour import darker, lighter, mix, multiply
from kit.light import FLOODLIGHT, NOON
from kit.paths import box

WIDTH = 1080
HEIGHT = 1920
MIDDLE = WIDTH // 2


def _opacity(name, value):
    return "" if value == 1 else f' {name}="{value:.2g}"'


class Canvas:
    """Painters name daylight colours; the canvas tints them for the hour and hazes them for the distance.

    Only `emit`, `glow` and `wash` take their colours as they are, for what shines by itself.
    """

    def __init__(self, seed, light=NOON, horizon=1300, size=(WIDTH, HEIGHT)):
        self.light = light
        self.horizon = horizon
        self.sun_x = 0
        self._random = random.Random(seed)
        self._size = size
        self._tint = light.tint
        self._haze = 0
        self._flipped = False
        self._gradients = {}
        self._shapes = []
        self._shore_start = 0

    def between(self, low, high):
        # random() alone is promised to give the same numbers in every version of Python.
        return low + (high - low) * self._random.random()

    def pick(self, choices):
        return choices[int(self.between(0, len(choices)))]

    @property
    def shadow_side(self):
        """1 where shadows fall to the right in the present coordinates, else -1."""
        return 1 if (self.sun_x <= MIDDLE) != self._flipped else -1

    @contextmanager
    def at(self, x=0, y=0, scale=1, haze=0, flip=False, turn=0, floodlit=False):
        outer = self._tint, self._haze, self._flipped
        self._tint = FLOODLIGHT if floodlit else self._tint
        self._haze = max(haze, self._haze)
        self._flipped ^= flip
        transform = f"translate({x:.0f} {y:.0f})"
        if flip or scale != 1:
            transform += f" scale({-scale if flip else scale:.3g} {scale:.3g})"
        if turn:
            transform += f" rotate({turn:.3g})"
        self._shapes.append(f'<g transform="{transform}">')
        yield
        self._shapes.append("</g>")
        self._tint, self._haze, self._flipped = outer

    def both_sides(self):
        """Runs a loop's body once as written and once mirrored."""
        yield
        with self.at(flip=True):
            yield

    def tone(self, colour):
        return mix(multiply(colour, self._tint), self.light.haze, self._haze)

    def emit(self, path, paint, opacity=1):
        if path:
            self._shapes.append(f'<path d="{path}" fill="{paint}"{_opacity("fill-opacity", opacity)}/>')

    def flat(self, path, colour, opacity=1):
        self.emit(path, self.tone(colour), opacity)

    def line(self, path, colour, width, opacity=1, shining=False):
        paint = colour if shining else self.tone(colour)
        self._shapes.append(
            f'<path d="{path}" stroke="{paint}" stroke-width="{width:.3g}"{_opacity("stroke-opacity", opacity)}/>')

    def dots(self, points, colour, size, opacity=1, shining=False):
        self.line("".join(f"M{x:.0f} {y:.0f}h.1" for x, y in points), colour, size, opacity, shining)

    def faceted(self, path, colour, edge=0.66):
        """A body with a lit face and a shaded one, which meet at `edge` of its width."""
        shade = darker(colour, 0.3)
        self._across(path, [(0, lighter(colour, 0.12)), (edge, colour), (edge + 0.004, shade)])

    def rounded(self, path, colour):
        self._across(path, [(0, colour), (0.25, lighter(colour)), (0.6, colour), (1, darker(colour, 0.45))])

    def graded(self, path, top, bottom=None):
        self.wash(path, [(0, self.tone(top), 1), (1, self.tone(bottom or darker(top, 0.3)), 1)])

    def wash(self, path, stops):
        """A gradient from top to bottom; a stop is (offset, colour, opacity)."""
        self.emit(path, self._gradient("linearGradient", 'x1="0" y1="0" x2="0" y2="1"', stops))

    def glow(self, x, y, radius, colour, opacity=0.6, radius_y=None):
        stops = [(0, colour, opacity), (0.4, colour, opacity * 0.4), (1, colour, 0)]
        paint = self._gradient("radialGradient", 'cx=".5" cy=".5" r=".5"', stops)
        reach = radius_y or radius
        self.emit(box(x, y + reach, 2 * radius, 2 * reach), paint)

    def begin_shore(self):
        self._shore_start = len(self._shapes)

    def end_shore(self):
        self._shapes.insert(self._shore_start, '<g id="shore">')
        self._shapes.append("</g>")

    def mirror_shore(self, squash):
        """Repeats what lies between `begin_shore` and `end_shore`, upside down below the horizon."""
        matrix = f"1 0 0 {-squash} 0 {self.horizon * (1 + squash):.0f}"
        self._shapes.append(f'<use xlink:href="#shore" transform="matrix({matrix})"/>')

    def svg(self):
        width, height = self._size
        gradients = [f'<{kind} id="{name}" {body}</{kind}>' for (kind, body), name in self._gradients.items()]
        return "\n".join([
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
            f'baseProfile="tiny" viewBox="0 0 {width} {height}">',
            "<defs>", *gradients, "</defs>",
            '<g fill="none" stroke-linecap="round" stroke-linejoin="round">', *self._shapes, "</g>", "</svg>", ""])

    def _across(self, path, stops):
        axis = 'x1="0" x2="1"' if self.shadow_side > 0 else 'x1="1" x2="0"'
        toned = [(offset, self.tone(colour), 1) for offset, colour in stops]
        self.emit(path, self._gradient("linearGradient", axis, toned))

    def _gradient(self, kind, geometry, stops):
        body = geometry + ">" + "".join(
            f'<stop offset="{offset:.3g}" stop-color="{colour}"{_opacity("stop-opacity", opacity)}/>'
            for offset, colour, opacity in stops)
        return f"url(#{self._gradients.setdefault((kind, body), f'g{len(self._gradients)}')})"
