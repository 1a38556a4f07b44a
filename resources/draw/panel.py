"""The tool panel's pictures.

Tool buttons, 42 x 42: pbarrow, pbbrush, pbknife, pbline, pbfill, pbtext. The button
draws them on its white field and inverts the whole field while the tool is chosen,
so they are drawn dark on white.

Picker items, 16 x 16: pdshp1 (round brush), pdshp2 (square brush); pdsz1..8 (a bar
as thick as the brush); pdhgt1 (flat) and pdhgt2..13 (cone, dome and cusp at four
growing heights, the brush profiles of the same items); pdclr1..16 (the 16 colours).
"""

import math
import os

from imgfmt import (BLACK, DARK_GREY, LIGHT_GREY, PALETTE, WHITE, DARK_RED, write_bmp)
from raster import Canvas, arc_points, circle_points

GREYS = [BLACK, DARK_GREY, LIGHT_GREY, WHITE]


def _rot(cx, cy, angle_deg):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)

    def f(x, y):
        return (cx + x * ca - y * sa, cy + x * sa + y * ca)
    return f


def arrow_button():
    c = Canvas(42, 42)
    # A pointer arrow, tip at the top left.
    ox, oy = 13.0, 6.0
    outline = [(0, 0), (0, 24), (6, 18.5), (10.5, 28.5), (14.5, 26.8), (10.2, 17.2), (18, 17)]
    pts = [(ox + x, oy + y) for (x, y) in outline]
    c.fill([pts], BLACK)
    return c.to_indices(GREYS)


def brush_button():
    c = Canvas(42, 42)
    r = _rot(21, 21, -45)  # the brush lies along the diagonal, tip at the lower left
    # Handle.
    c.fill([[r(1, -2.6), r(17, -2.0), r(18.5, 0), r(17, 2.0), r(1, 2.6)]], DARK_RED, antialias=False)
    c.stroke([r(1, -2.6), r(17, -2.0), r(18.5, 0), r(17, 2.0), r(1, 2.6)], 1.0, BLACK, closed=True)
    # Metal ferrule.
    c.fill([[r(-6, -3.6), r(1, -3.2), r(1, 3.2), r(-6, 3.6)]], LIGHT_GREY, antialias=False)
    c.stroke([r(-6, -3.6), r(1, -3.2), r(1, 3.2), r(-6, 3.6)], 1.0, BLACK, closed=True)
    # Bristles, loaded with paint, to a point.
    tuft = [r(-6, -3.8), r(-12, -3.6), r(-17, -1.2), r(-19.5, 0.5), r(-16, 2.6), r(-12, 3.6), r(-6, 3.8)]
    c.fill([tuft], BLACK)
    # A raised dab of paint under the tip.
    c.fill([arc_points(10, 35, 7.5, 3.5, 180, 360, 16) + [(17.5, 36.5), (2.5, 36.5)]], DARK_GREY)
    return c.to_indices(GREYS + [DARK_RED])


def knife_button():
    c = Canvas(42, 42)
    r = _rot(21, 21, -45)  # point at the lower left, handle at the upper right
    blade = [r(-19, 0.8), r(-8, -4.6), r(3, -5.2), r(3, 2.2), r(-10, 2.4)]
    c.fill([blade], LIGHT_GREY, antialias=False)
    c.stroke(blade, 1.0, BLACK, closed=True)
    c.stroke([r(-15, 0.2), r(1, -1.8)], 0.8, DARK_GREY)  # the edge's bevel
    c.fill([[r(3, -3.6), r(17, -3.2), r(19, 0), r(17, 3.0), r(3, 3.2)]], BLACK)
    c.fill([circle_points(*r(8, -0.2), 0.9)], WHITE)
    c.fill([circle_points(*r(14, -0.1), 0.9)], WHITE)
    # The cut the knife leaves.
    c.fill([arc_points(10, 32, 7.5, 4, 0, 180, 16)], DARK_GREY)
    c.stroke([(1.5, 32), (18.5, 32)], 1.0, BLACK)
    return c.to_indices(GREYS)


def line_button():
    c = Canvas(42, 42)
    pts = [(7, 33), (17, 12), (27, 27), (35, 8)]
    c.stroke(pts, 2.6, BLACK)
    for (x, y) in pts:
        c.rect(x - 3, y - 3, x + 3, y + 3, WHITE)
        c.stroke([(x - 3, y - 3), (x + 3, y - 3), (x + 3, y + 3), (x - 3, y + 3)], 1.0, BLACK, closed=True)
    return c.to_indices(GREYS)


def fill_button():
    c = Canvas(42, 42)
    r = _rot(24, 19, -35)
    body = [r(-9, -8), r(9, -8), r(7.5, 10), r(-7.5, 10)]
    c.fill([body], LIGHT_GREY, antialias=False)
    c.stroke(body, 1.4, BLACK, closed=True)
    # Opening with paint in it.
    c.fill([arc_points(*r(0, -8), 9, 2.6, 0, 360, 24)], BLACK)
    handle = [r(9 * math.cos(math.radians(a)), -8 + 7.5 * math.sin(math.radians(a)))
              for a in range(0, -181, -12)]
    c.stroke(handle, 1.2, BLACK)
    # Paint flowing from the lip and pooling below.
    lip = r(-9.5, -8)
    c.stroke([lip, (lip[0] - 2.5, lip[1] + 4), (lip[0] - 3, lip[1] + 14)], 2.4, BLACK)
    c.fill([arc_points(lip[0] - 3, 36, 7, 2.6, 0, 360, 24)], BLACK)
    return c.to_indices(GREYS)


def text_button(font):
    from ttf import text_contours, text_width
    c = Canvas(42, 42)
    size = 30
    w = text_width(font, "A", size)
    x = 6 + (22 - w) / 2
    c.fill(text_contours(font, "A", x, 33, size), BLACK)
    # The text caret beside the letter.
    c.stroke([(33, 8), (33, 35)], 1.6, BLACK, caps=False)
    c.stroke([(30, 8), (36, 8)], 1.2, BLACK, caps=False)
    c.stroke([(30, 35), (36, 35)], 1.2, BLACK, caps=False)
    return c.to_indices(GREYS)


# --- picker items (16 x 16) ---------------------------------------------------

def shape_item(square):
    c = Canvas(16, 16)
    if square:
        c.rect(2, 2, 14, 14, BLACK, antialias=False)
    else:
        c.circle(8, 8, 6.3, BLACK)
    return c.to_indices(GREYS)


def size_item(index):
    """Item i (1..8): a bar 2i - 1 pixels thick, like the brush's 4i - 2 at half scale."""
    c = Canvas(16, 16)
    thick = 2 * index - 1
    top = (16 - thick) // 2
    c.rect(1, top, 15, top + thick, BLACK, antialias=False)
    return c.to_indices(GREYS)


HEIGHTS = [3, 6, 10, 13]  # the four growing heights in pixels (ratio as the brush's H)


def _profile(kind, h, base, left, right):
    """Points of a brush profile over [left, right] rising h pixels above `base`."""
    radius = (right - left) / 2.0
    centre = left + radius
    pts = []
    steps = 40
    for i in range(steps + 1):
        x = left + (right - left) * i / steps
        o = abs(x - centre) / radius  # 0 at the centre, 1 at the rim
        if kind == "cone":
            rel = 1 - o
        elif kind == "dome":
            rel = math.sqrt(max(0.0, 1 - o * o))
        else:  # cusp: concave sides, a sharp peak
            rel = 1 - math.sqrt(max(0.0, 1 - (1 - o) * (1 - o)))
        pts.append((x, base - rel * h))
    return pts


def height_item(index):
    """Item 1 flat; items 2..13 cone, dome, cusp at heights 1..4."""
    c = Canvas(16, 16)
    base = 14.5
    if index == 1:
        c.rect(1, 10, 15, 13, LIGHT_GREY, antialias=False)
        c.stroke([(1, 10), (15, 10)], 1.2, BLACK, caps=False)
        c.stroke([(0.5, 13.5), (15.5, 13.5)], 1.0, BLACK, caps=False)
        return c.to_indices(GREYS)
    kind = ["cone", "dome", "cusp"][(index - 2) % 3]
    h = HEIGHTS[(index - 2) // 3]
    pts = _profile(kind, h, base - 1, 1, 15)
    c.fill([pts + [(15, base - 1), (1, base - 1)]], LIGHT_GREY)
    c.stroke(pts, 1.1, BLACK, caps=False)
    c.stroke([(0.5, base - 0.5), (15.5, base - 0.5)], 1.0, BLACK, caps=False)
    return c.to_indices(GREYS)


def colour_item(index):
    """Item i (1..16): palette colour i - 1 in a black frame."""
    rows = []
    for y in range(16):
        row = []
        for x in range(16):
            edge = x in (0, 15) or y in (0, 15)
            row.append(BLACK if edge else index - 1)
        rows.append(row)
    return rows


def draw_all(out_dir, font_bold):
    os.makedirs(out_dir, exist_ok=True)
    made = []

    def save(name, rows):
        path = os.path.join(out_dir, name + ".bmp")
        write_bmp(path, rows, 4)
        made.append(path)

    save("pbarrow", arrow_button())
    save("pbbrush", brush_button())
    save("pbknife", knife_button())
    save("pbline", line_button())
    save("pbfill", fill_button())
    save("pbtext", text_button(font_bold))
    save("pdshp1", shape_item(square=False))
    save("pdshp2", shape_item(square=True))
    for i in range(1, 9):
        save("pdsz%d" % i, size_item(i))
    for i in range(1, 14):
        save("pdhgt%d" % i, height_item(i))
    for i in range(1, 17):
        save("pdclr%d" % i, colour_item(i))
    assert len(PALETTE) == 16
    return made
