"""The program's other own pictures: the empty object button "emptyo" (42 x 42), the
text carets "crt32" .. "crt200" and the program icon "relivo".

A caret is drawn by inverting the screen where its bitmap is white, so the caret
bitmaps are white on black: a bar as high as the caret size with short ticks at top
and bottom that mark the character cell's height.
"""

import os
import random

from imgfmt import BLACK, DARK_GREY, LIGHT_GREY, WHITE, write_bmp, write_ico
from raster import Canvas

CARET_SIZES = [32, 48, 64, 80, 96, 112, 128, 200]


def empty_object_button(font_regular):
    from ttf import text_contours, text_width
    c = Canvas(42, 42)
    rows = c.to_indices()
    # A dotted frame: this button has no object yet.
    for i in range(3, 39):
        if i % 3 != 2:
            for (x, y) in ((i, 3), (i, 38), (3, i), (38, i)):
                rows[y][x] = DARK_GREY
    c = Canvas(42, 42)
    size = 10
    w = text_width(font_regular, "empty", size)
    c.fill(text_contours(font_regular, "empty", (42 - w) / 2.0, 24, size), BLACK)
    text = c.to_indices([BLACK, DARK_GREY, LIGHT_GREY, WHITE])
    for y in range(42):
        for x in range(42):
            if text[y][x] != WHITE:
                rows[y][x] = text[y][x]
    return rows


def caret(size):
    width = 8 if size < 200 else 12
    bar = 2 if size < 96 else 3
    rows = [[0] * width for _ in range(size)]
    for y in range(size):
        for x in range(bar):
            rows[y][x] = 1
    for y in (0, size - 1):
        for x in range(width - 2):
            rows[y][x] = 1
    return rows


def icon():
    """32 x 32: a raised pyramid over a field of pattern dots."""
    rng = random.Random(32)
    rows = [[rng.randrange(4, 16) for _ in range(32)] for _ in range(32)]
    mask = [[0] * 32 for _ in range(32)]
    # Pyramid seen from above: four faces lit from the upper left.
    for y in range(6, 26):
        for x in range(6, 26):
            dx, dy = x - 15.5, y - 15.5
            if abs(dx) >= abs(dy):
                face = LIGHT_GREY if dx < 0 else DARK_GREY
            else:
                face = WHITE if dy < 0 else BLACK
            rows[y][x] = face
    for i in range(6, 26):
        for (x, y) in ((i, 6), (i, 25), (6, i), (25, i)):
            rows[y][x] = BLACK
    for y in range(32):
        for x in (0, 31):
            rows[y][x] = BLACK
            rows[x][y] = BLACK
    return rows, mask


def draw_all(bitmap_dir, icon_dir, font_regular):
    os.makedirs(bitmap_dir, exist_ok=True)
    os.makedirs(icon_dir, exist_ok=True)
    made = []
    path = os.path.join(bitmap_dir, "emptyo.bmp")
    write_bmp(path, empty_object_button(font_regular), 4)
    made.append(path)
    for size in CARET_SIZES:
        path = os.path.join(bitmap_dir, "crt%d.bmp" % size)
        write_bmp(path, caret(size), 1)
        made.append(path)
    path = os.path.join(icon_dir, "relivo.ico")
    write_ico(path, *icon())
    made.append(path)
    return made
