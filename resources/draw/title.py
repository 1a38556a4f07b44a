"""The title screen's pictures: "title" (550 x 410), "waitmsg" (128 x 64) and the depth
map from which make_title3d.sh makes the stereogram "title3d".
"""

import os
import random

from imgfmt import (BLACK, DARK_GREY, LIGHT_GREY, PALETTE, RED, WHITE, write_bmp, write_pgm)
from raster import Canvas
from ttf import text_contours, text_width

TITLE_W, TITLE_H = 550, 410
NAME_LINE1, NAME_LINE2 = "Relivographic", "Depth Workshop"
TAGLINE = "Paint a depth map and watch it rise out of the picture"
PROMPT = "Press Return to continue"


def _centred(canvas, font, text, baseline, size, colour, dx=0.0, spacing=0.0):
    width = text_width(font, text, size, spacing)
    x = (canvas.width - width) / 2.0 + dx
    canvas.fill(text_contours(font, text, x, baseline, size, spacing), colour)
    return x, width


def _dot_band(rows, top, height, seed):
    """A band of random colour dots in small clumps, the look of the pattern strip."""
    rng = random.Random(seed)
    clump = 3
    for by in range(top, top + height, clump):
        for bx in range(0, TITLE_W, clump):
            colour = rng.randrange(4, 16) if rng.random() < 0.8 else rng.randrange(0, 4)
            for y in range(by, min(by + clump, top + height)):
                for x in range(bx, min(bx + clump, TITLE_W)):
                    rows[y][x] = colour


def title(font_bold, font_regular):
    c = Canvas(TITLE_W, TITLE_H)
    # The program's name, standing out of the page over its own shadow.
    for line, baseline, size in ((NAME_LINE1, 152, 66), (NAME_LINE2, 218, 54)):
        _centred(c, font_bold, line, baseline + 4, size, DARK_GREY, dx=4)
        _centred(c, font_bold, line, baseline, size, BLACK)
    c.rect(75, 243, 475, 246, RED, antialias=False)
    _centred(c, font_regular, TAGLINE, 280, 17, BLACK)
    _centred(c, font_regular, "Design, view and print single-image stereograms", 304, 17, DARK_GREY)
    # The prompt in a raised box.
    box_w = text_width(font_bold, PROMPT, 22) + 44
    left = int((TITLE_W - box_w) / 2)
    right = TITLE_W - left
    top, bottom = 330, 370
    c.rect(left + 3, top + 3, right + 3, bottom + 3, DARK_GREY, antialias=False)
    c.rect(left, top, right, bottom, LIGHT_GREY, antialias=False)
    c.rect(left, top, right, top + 2, BLACK, antialias=False)
    c.rect(left, bottom - 2, right, bottom, BLACK, antialias=False)
    c.rect(left, top, left + 2, bottom, BLACK, antialias=False)
    c.rect(right - 2, top, right, bottom, BLACK, antialias=False)
    _centred(c, font_bold, PROMPT, 358, 22, BLACK)
    rows = c.to_indices([BLACK, DARK_GREY, LIGHT_GREY, WHITE, RED])
    _dot_band(rows, 0, 54, seed=550)
    for x in range(TITLE_W):
        rows[54][x] = BLACK
        rows[TITLE_H - 22][x] = BLACK
    _dot_band(rows, TITLE_H - 21, 21, seed=410)
    return rows


def waitmsg(font_bold, font_regular):
    c = Canvas(128, 64)
    c.rect(0, 0, 128, 2, BLACK, antialias=False)
    c.rect(0, 62, 128, 64, BLACK, antialias=False)
    c.rect(0, 0, 2, 64, BLACK, antialias=False)
    c.rect(126, 0, 128, 64, BLACK, antialias=False)
    _centred(c, font_bold, "Please wait...", 30, 17, BLACK)
    _centred(c, font_regular, "setting up the workshop", 48, 11, DARK_GREY)
    return c.to_indices([BLACK, DARK_GREY, LIGHT_GREY, WHITE])


TEXT_DEPTH = 170


def title_depth(font_bold):
    """The depth map of the title for the stereogram: white letters (near) on black."""
    c = Canvas(TITLE_W, TITLE_H, background=(0, 0, 0))
    grey = (TEXT_DEPTH, TEXT_DEPTH, TEXT_DEPTH)
    for line, baseline, size in ((NAME_LINE1, 150, 68), ("Depth", 245, 84), ("Workshop", 340, 84)):
        width = text_width(font_bold, line, size, spacing=3)
        x = (TITLE_W - width) / 2.0
        c.fill(text_contours(font_bold, line, x, baseline, size, spacing=3), grey)
    return [[int(p[0] + 0.5) for p in row] for row in c.px]


def draw_all(bitmap_dir, work_dir, font_bold, font_regular):
    os.makedirs(bitmap_dir, exist_ok=True)
    made = []
    path = os.path.join(bitmap_dir, "title.bmp")
    write_bmp(path, title(font_bold, font_regular), 4)
    made.append(path)
    path = os.path.join(bitmap_dir, "waitmsg.bmp")
    write_bmp(path, waitmsg(font_bold, font_regular), 4)
    made.append(path)
    os.makedirs(work_dir, exist_ok=True)
    write_pgm(os.path.join(work_dir, "title_depth.pgm"), title_depth(font_bold))
    assert len(PALETTE) == 16
    return made
