#!/usr/bin/env python3
"""Draws the two faces of the pull-down control, beside this script:

  dropix.bmp   42 x 46  the raised caption button (rows 0..22) over the white box (rows 23..45)
               in which the chosen item's picture is shown
  pullsel.bmp  40 x 21  the sunken button, copied over the raised one while it is held

Both are 4-bit pictures over the program's 16 colours, of which they use black, white, dark grey
and light grey. Run it after changing a face:  python3 src/libs/dropix/faces/draw_faces.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "resources", "draw"))

from imgfmt import BLACK, DARK_GREY, LIGHT_GREY, WHITE, write_bmp  # noqa: E402


def row(width, fill, **cells):
    """A row of `fill` with single cells or inclusive spans (given as c<col>=colour or
    s<first>_<last>=colour) set."""
    pixels = [fill] * width
    for key, colour in cells.items():
        if key.startswith("s"):
            first, last = (int(n) for n in key[1:].split("_"))
            for x in range(first, last + 1):
                pixels[x] = colour
        else:
            pixels[int(key[1:])] = colour
    return pixels


def dropix_face():
    width = 42
    rows = [row(width, BLACK)]                                                 # row 0
    rows.append(row(width, WHITE, s0_1=BLACK, s40_41=BLACK))                    # row 1
    for y in range(2, 21):                                                      # rows 2..20
        face = row(width, LIGHT_GREY, c0=BLACK, c1=WHITE, c40=DARK_GREY, c41=BLACK)
        if y == 2:
            face[2] = WHITE
        rows.append(face)
    rows.append(row(width, DARK_GREY, s0_1=BLACK, s40_41=BLACK))                # row 21
    rows.append(row(width, BLACK))                                              # row 22
    for _ in range(23, 45):                                                     # rows 23..44
        rows.append(row(width, WHITE, c0=BLACK, c41=BLACK))
    rows.append(row(width, BLACK))                                              # row 45
    assert len(rows) == 46
    return rows


def pullsel_face():
    width = 40
    rows = [row(width, DARK_GREY, c0=BLACK, c39=BLACK)]                         # row 0
    rows.append(row(width, DARK_GREY, c39=BLACK))                               # row 1
    for _ in range(2, 20):                                                      # rows 2..19
        rows.append(row(width, LIGHT_GREY, s0_1=DARK_GREY))
    rows.append(row(width, LIGHT_GREY, c0=BLACK, c1=DARK_GREY, c39=BLACK))      # row 20
    assert len(rows) == 21
    return rows


def main():
    write_bmp(os.path.join(HERE, "dropix.bmp"), dropix_face())
    write_bmp(os.path.join(HERE, "pullsel.bmp"), pullsel_face())


if __name__ == "__main__":
    main()
