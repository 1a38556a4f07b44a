#!/usr/bin/env python3
"""Writes the small design and object files the file-format tests load, good ones and broken ones.

Run from this folder: python3 make_design_fixtures.py. Each broken file breaks exactly one block.
"""
import os

DESIGN_HEADER = b"     Relivographic Depth Workshop Data (Version 0.5)\n\n"
OBJECT_HEADER = b"     Relivographic Depth Workshop Object (Version 0.5)\n\n"


def line(text, length):
    data = text.encode()
    assert len(data) < length
    return data + b" " * (length - 1 - len(data)) + b"\n"


def size_line(w, h):
    return line(f"Width = {w}  Height = {h}", 37)


DEPTH = bytes([0, 10, 20, 30, 40, 50])          # 3 x 2, column by column
STRIP = bytes([1, 2, 3, 0])                     # 2 x 2


def design(header=DESIGN_HEADER, size=None, depth=DEPTH, count=None, strip_line=None, strip=STRIP, tail=b""):
    size = size if size is not None else size_line(3, 2)
    count = count if count is not None else line(" Number of Strips = 5", 30)
    strip_line = strip_line if strip_line is not None else line(" Strip Width = 2   Height = 2   Colors = 4", 67)
    return header + size + depth + count + strip_line + strip + tail


def strip_line(w, h, c):
    return line(f" Strip Width = {w}   Height = {h}   Colors = {c}", 67)


def obj(kind=b"(THREE-D)", size="Width = 2  Height = 3", data=bytes([7, 8, 9, 10, 11, 12])):
    text = size.encode()
    body = text + b" " * (32 - len(text)) + kind
    body += b" " * (47 - len(body)) + b"\n"
    assert len(body) == 48
    return OBJECT_HEADER + body + data


files = {
    "good.rdd": design(),
    "other_version.rdd": design(header=DESIGN_HEADER[:47] + b" 9.9)\n\n"),
    "old_form.rdd": design(count=line(" Objects = 3", 30)),
    "extra_bytes.rdd": design(tail=b"trailing bytes are ignored"),
    "tight_spacing.rdd": design(size=line("Width=3 Height=2", 37), strip_line=line("Strip Width=2 Height=2 Colors=4", 67)),
    "good_depth.rdo": obj(),
    "good_strip.rdo": obj(kind=b"(STRIP)  "),
    # Broken files, one block at a time.
    "short_header.rdd": DESIGN_HEADER[:20],
    "wrong_case_header.rdd": design(header=DESIGN_HEADER.replace(b"Depth", b"depth")),
    "short_size.rdd": DESIGN_HEADER + b"Width = 3  Height = 2",
    "one_number.rdd": design(size=line("Width = 3  Heigth = 2", 37)),
    "zero_width.rdd": design(size=size_line(0, 2)),
    "negative_height.rdd": design(size=size_line(3, -2)),
    "too_wide.rdd": design(size=size_line(3001, 2)),
    "overflowing_width.rdd": design(size=size_line(65539, 2)),
    "short_depth.rdd": design()[:91 + 5],
    "short_count.rdd": design()[:91 + 6 + 12],
    "bad_count.rdd": design(count=line(" Strips = 5", 30)),
    "zero_strips.rdd": design(count=line(" Number of Strips = 0", 30)),
    "short_strip_line.rdd": design()[:91 + 6 + 30 + 40],
    "two_numbers.rdd": design(strip_line=line(" Strip Width = 2   Height = 2   Colours = 4", 67)),
    "zero_colors.rdd": design(strip_line=strip_line(2, 2, 0)),
    "seventeen_colors.rdd": design(strip_line=strip_line(2, 2, 17)),
    "zero_strip_width.rdd": design(strip_line=strip_line(0, 2, 4)),
    "too_high_strip.rdd": design(strip_line=strip_line(2, 3001, 4)),
    "short_strip.rdd": design()[:-1],
    "bad_kind.rdo": obj(kind=b"(STRIP)xx"),
    "short_object.rdo": obj()[:-2],
    "zero_object.rdo": obj(size="Width = 0  Height = 3"),
}

os.makedirs("design_files", exist_ok=True)
for name, data in files.items():
    with open(os.path.join("design_files", name), "wb") as f:
        f.write(data)
