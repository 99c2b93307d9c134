"""The register of pictures: a painter enters it through one of these decorators."""

from kit.canvas import Canvas
from kit.sky import sky

FLAG_SIZE = (180, 120)

# From a picture's path under assets/, without its suffix, to the function that returns its SVG.
PICTURES = {}


def picture(path, sun=None, **settings):
    """Registers a painter. Given a sun as (x, y, radius), it finds the sky already painted."""
    def register(paint):
        def render():
            canvas = Canvas(path, **settings)
            if sun:
                sky(canvas, sun)
            paint(canvas)
            return canvas.svg()

        if path in PICTURES:
            raise ValueError(f"Two painters claim {path}")
        PICTURES[path] = render
        return paint

    return register


def city(name, light, sun, horizon=1320):
    return picture(f"cities/{name}", sun, light=light, horizon=horizon)


def flag(country):
    return picture(f"flags/{country}", size=FLAG_SIZE)
