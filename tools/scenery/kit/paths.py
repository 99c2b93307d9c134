"""Outlines as SVG path data. Upright shapes are placed by the middle of their base."""

import math
import re


def number(value):
    return f"{round(value, 1) + 0:g}"


def _pairs(points):
    return " ".join(f"{number(x)} {number(y)}" for x, y in points)


def polygon(points):
    return f"M{_pairs(points)}z"


def box(x, y, width, height):
    return f"M{x - width / 2:.0f} {y:.0f}v{-height:.0f}h{width:.0f}v{height:.0f}z"


def arch(x, y, width, height):
    radius, wall = number(width / 2), height - width / 2
    return f"M{x - width / 2:.0f} {y:.0f}v{-wall:.0f}a{radius} {radius} 0 0 1 {number(width)} 0v{wall:.0f}z"


def lancet(x, y, width, height):
    rise, half = min(width * 0.8, height), width / 2
    return (f"M{x - half:.0f} {y:.0f}v{rise - height:.0f}q0 {-rise * 0.6:.0f} {half:.0f} {-rise:.0f}"
            f"q{half:.0f} {rise * 0.4:.0f} {half:.0f} {rise:.0f}v{height - rise:.0f}z")


def taper(x, y, width, height, top=0):
    return polygon([(x - width / 2, y), (x - top / 2, y - height), (x + top / 2, y - height), (x + width / 2, y)])


def oval(x, y, radius, radius_y=None):
    """An ellipse around (x, y)."""
    across = max(1, round(radius))
    arc = f"a{across} {max(1, round(radius_y or radius))} 0 0 1"
    return f"M{x - across:.0f} {y:.0f}{arc} {2 * across} 0{arc} {-2 * across} 0z"


def leaf(x, y, length, degrees, girth=0.25):
    dx, dy = polar(length, degrees)
    nx, ny = dy * girth, -dx * girth
    return (f"M{x:.0f} {y:.0f}q{dx / 2 + nx:.0f} {dy / 2 + ny:.0f} {dx:.0f} {dy:.0f}"
            f"q{-dx / 2 - nx:.0f} {-dy / 2 - ny:.0f} {-dx:.0f} {-dy:.0f}z")


def star(x, y, radius, points=5, waist=0.4):
    corners = (polar(radius * (waist if at % 2 else 1), 90 + at * 180 / points) for at in range(2 * points))
    return polygon((x + dx, y + dy) for dx, dy in corners)


def segment(x1, y1, x2, y2):
    return f"M{x1:.0f} {y1:.0f} {x2:.0f} {y2:.0f}"


def wave(points):
    """A soft line through the points, level at each of them."""
    curves = (f"C{(x1 + x2) / 2:.0f} {y1:.0f} {(x1 + x2) / 2:.0f} {y2:.0f} {x2:.0f} {y2:.0f}"
              for (x1, y1), (x2, y2) in zip(points, points[1:]))
    return f"M{_pairs(points[:1])}{''.join(curves)}"


def blob(points):
    """A closed, rounded outline inside the polygon."""
    middles = [((x1 + x2) / 2, (y1 + y2) / 2) for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1])]
    return f"M{_pairs(middles[-1:])}{''.join(f'Q{_pairs(pair)}' for pair in zip(points, middles))}z"


def symmetric(half, x=0, y=0, scale_x=1, scale_y=None):
    """Completes the right half of an outline, given from top to bottom in absolute M, L, Q and C commands."""
    steps = []
    for command, text in re.findall(r"([MLQC])([^MLQC]*)", half):
        values = [float(value) for value in text.split()]
        points = list(zip(values[::2], values[1::2]))
        steps += [(command, points)] if command in "QC" else [("L", [point]) for point in points]

    def place(points, side):
        return _pairs((x + side * px * scale_x, y + py * (scale_y or scale_x)) for px, py in points)

    down = "".join(command + place(points, 1) for command, points in steps[1:])
    up = "".join(command + place(points[-2::-1] + before[-1:], -1)
                 for (command, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]))
    return f"M{place(steps[0][1], 1)}{down}L{place(steps[-1][1][-1:], -1)}{up}z"


def polar(length, degrees):
    """An offset on the picture, with 90 degrees pointing up."""
    return length * math.cos(math.radians(degrees)), -length * math.sin(math.radians(degrees))


def spread(first, last, count):
    if count == 1:
        return [(first + last) / 2]
    return [first + (last - first) * at / (count - 1) for at in range(count)]


def bezier(controls, share):
    """The point at `share` of a quadratic curve."""
    weights = ((1 - share) ** 2, 2 * share * (1 - share), share ** 2)
    return tuple(sum(weight * point[axis] for weight, point in zip(weights, controls)) for axis in (0, 1))
