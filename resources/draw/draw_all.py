#!/usr/bin/env python3
"""Draws every picture of the program that we make ourselves and writes it under
resources/: cursors/*.cur, bitmaps/*.bmp and icons/relivo.ico. The depth map of the
title stereogram goes to draw/work/title_depth.pgm for make_title3d.sh.

Standard library only; the lettering uses the Liberation fonts (fonts-liberation).
Run it from anywhere: python3 resources/draw/draw_all.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import animation  # noqa: E402
import cursors  # noqa: E402
import extras  # noqa: E402
import panel  # noqa: E402
import title  # noqa: E402
from ttf import Font, find_font  # noqa: E402

RESOURCES = os.path.dirname(HERE)


def main():
    bold = Font(find_font("LiberationSans-Bold.ttf"))
    regular = Font(find_font("LiberationSans-Regular.ttf"))
    bitmaps = os.path.join(RESOURCES, "bitmaps")
    made = []
    made += cursors.draw_all(os.path.join(RESOURCES, "cursors"))
    made += panel.draw_all(bitmaps, bold)
    made += title.draw_all(bitmaps, os.path.join(HERE, "work"), bold, regular)
    made += animation.draw_all(bitmaps)
    made += extras.draw_all(bitmaps, os.path.join(RESOURCES, "icons"), regular)
    for path in made:
        print(os.path.relpath(path, RESOURCES))
    print("%d files written; run draw/make_title3d.sh for bitmaps/title3d.bmp" % len(made))


if __name__ == "__main__":
    main()
