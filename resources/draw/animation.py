"""The play style buttons of the animation's Play Style dialog, 42 x 42 each:
forwd (forward, once), backwd (backward, once), bck_for (back and forth),
forlp (forward loop), backlp (backward loop).

Each shows a strip of three film frames and, below it, how playback moves over
them: a straight arrow for the styles that play once, a double-headed arrow for
back and forth, and a circling arrow for the loops. Drawn dark on white, like the
tool buttons, because the button inverts its field while the style is chosen.
"""

import math
import os

from imgfmt import BLACK, DARK_GREY, LIGHT_GREY, WHITE, NAVY, write_bmp
from raster import Canvas, arc_points

COLOURS = [BLACK, DARK_GREY, LIGHT_GREY, WHITE, NAVY]


def _film(c):
    # Three frames in a strip with sprocket holes, across the upper half.
    c.rect(4, 5, 38, 20, BLACK, antialias=False)
    for i, shade in enumerate([LIGHT_GREY, DARK_GREY, LIGHT_GREY]):
        x = 6 + i * 11
        c.rect(x, 8, x + 8, 17, shade, antialias=False)
    for x in range(6, 37, 4):
        c.rect(x, 6, x + 2, 7, WHITE, antialias=False)
        c.rect(x, 18, x + 2, 19, WHITE, antialias=False)


def _head(c, tip_x, tip_y, direction):
    # A filled arrow head pointing along direction (degrees, 0 = right, 90 = down).
    a = math.radians(direction)
    back = [(tip_x - 7 * math.cos(a) - 4.5 * math.sin(a), tip_y - 7 * math.sin(a) + 4.5 * math.cos(a)),
            (tip_x - 7 * math.cos(a) + 4.5 * math.sin(a), tip_y - 7 * math.sin(a) - 4.5 * math.cos(a))]
    c.fill([[(tip_x, tip_y)] + back], NAVY, antialias=False)


def straight(forward):
    c = Canvas(42, 42)
    _film(c)
    if forward:
        c.stroke([(6, 31), (31, 31)], 2.6, NAVY, antialias=False)
        _head(c, 37, 31, 0)
    else:
        c.stroke([(11, 31), (36, 31)], 2.6, NAVY, antialias=False)
        _head(c, 5, 31, 180)
    return c.to_indices(COLOURS)


def back_and_forth():
    c = Canvas(42, 42)
    _film(c)
    c.stroke([(11, 31), (31, 31)], 2.6, NAVY, antialias=False)
    _head(c, 37, 31, 0)
    _head(c, 5, 31, 180)
    return c.to_indices(COLOURS)


def loop(forward):
    c = Canvas(42, 42)
    _film(c)
    # An oval path under the strip, open where the head sits.
    if forward:
        points = arc_points(21, 31, 13, 6, -150, 150, 28)
        c.stroke(points, 2.4, NAVY, antialias=False)
        end = points[-1]
        _head(c, end[0] - 1.5, end[1] - 2.0, 220)
    else:
        points = arc_points(21, 31, 13, 6, 30, 330, 28)
        c.stroke(points, 2.4, NAVY, antialias=False)
        end = points[0]
        _head(c, end[0] + 1.5, end[1] - 2.0, -40)
    return c.to_indices(COLOURS)


def draw_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    made = []

    def save(name, rows):
        path = os.path.join(out_dir, name + ".bmp")
        write_bmp(path, rows, 4)
        made.append(path)

    save("forwd", straight(forward=True))
    save("backwd", straight(forward=False))
    save("bck_for", back_and_forth())
    save("forlp", loop(forward=True))
    save("backlp", loop(forward=False))
    return made
