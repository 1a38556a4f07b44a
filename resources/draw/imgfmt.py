"""Writers for the classic picture files the program loads: .BMP, .CUR and .ICO.

Every screen picture of the program uses the fixed 16-colour palette below, so the
4-bit writer takes palette indices. Rows are written bottom-up and padded to a
multiple of 4 bytes, as the bitmap file format requires.
"""

import struct

# The program's 16 colours (red, green, blue), index 0..15.
PALETTE = [
    (0, 0, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255),
    (255, 255, 0), (127, 127, 0), (255, 0, 0), (127, 0, 0),
    (127, 0, 127), (255, 0, 255), (0, 0, 255), (0, 0, 127),
    (0, 127, 127), (0, 255, 255), (0, 255, 0), (0, 127, 0),
]

BLACK, DARK_GREY, LIGHT_GREY, WHITE = 0, 1, 2, 3
YELLOW, OLIVE, RED, DARK_RED, PURPLE, MAGENTA = 4, 5, 6, 7, 8, 9
BLUE, NAVY, TEAL, CYAN, GREEN, DARK_GREEN = 10, 11, 12, 13, 14, 15


def _row_bytes(width, bits):
    raw = (width * bits + 7) // 8
    return (raw + 3) & ~3


def _pack_rows(rows, width, bits):
    """Packs rows of pixel values (top row first) bottom-up with padding."""
    stride = _row_bytes(width, bits)
    out = bytearray()
    per_byte = 8 // bits
    for row in reversed(rows):
        if len(row) != width:
            raise ValueError("row of %d pixels in a picture %d wide" % (len(row), width))
        packed = bytearray(stride)
        for x, value in enumerate(row):
            shift = 8 - bits * (x % per_byte + 1)
            packed[x // per_byte] |= (value & ((1 << bits) - 1)) << shift
        out += packed
    return bytes(out)


def _info_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 0, 0, colours, 0)


def _colour_table(colours):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in colours)


def bmp_bytes(rows, bits=4, colours=None):
    """A whole .BMP file. `rows` holds palette indices (top row first) for 1 and 4 bits,
    (r, g, b) tuples for 24 bits."""
    height = len(rows)
    width = len(rows[0])
    if bits == 24:
        stride = _row_bytes(width, 24)
        pixels = bytearray()
        for row in reversed(rows):
            line = bytearray()
            for (r, g, b) in row:
                line += bytes((b, g, r))
            line += bytes(stride - len(line))
            pixels += line
        table = b""
        ncolours = 0
    else:
        if colours is None:
            colours = PALETTE if bits == 4 else [(0, 0, 0), (255, 255, 255)]
        pixels = _pack_rows(rows, width, bits)
        table = _colour_table(colours)
        ncolours = len(colours)
    info = _info_header(width, height, bits, len(pixels), ncolours)
    offset = 14 + len(info) + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + table + bytes(pixels)


def write_bmp(path, rows, bits=4, colours=None):
    with open(path, "wb") as f:
        f.write(bmp_bytes(rows, bits, colours))


# Cursor and icon pixels: what the screen shows under each pixel of the masks.
TRANSPARENT, CUR_BLACK, CUR_WHITE, INVERT = ".", "#", "o", "x"


def _mono_masks(grid):
    """AND and XOR masks (rows of 0/1, top row first) of a grid of cursor pixels."""
    and_rows, xor_rows = [], []
    for line in grid:
        and_row, xor_row = [], []
        for ch in line:
            and_row.append(1 if ch in (TRANSPARENT, INVERT) else 0)
            xor_row.append(1 if ch in (CUR_WHITE, INVERT) else 0)
        and_rows.append(and_row)
        xor_rows.append(xor_row)
    return and_rows, xor_rows


def cur_bytes(grid, hotspot):
    """A 32 x 32 monochrome .CUR file from a grid of 32 strings of 32 cursor pixels."""
    if len(grid) != 32 or any(len(line) != 32 for line in grid):
        raise ValueError("a cursor is 32 x 32 pixels")
    hx, hy = hotspot
    if not (0 <= hx < 32 and 0 <= hy < 32):
        raise ValueError("hot spot outside the cursor")
    and_rows, xor_rows = _mono_masks(grid)
    xor_bits = _pack_rows(xor_rows, 32, 1)
    and_bits = _pack_rows(and_rows, 32, 1)
    info = _info_header(32, 64, 1, len(xor_bits) + len(and_bits), 2)
    image = info + _colour_table([(0, 0, 0), (255, 255, 255)]) + xor_bits + and_bits
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, hx, hy, len(image), 6 + 16)
    return directory + entry + image


def write_cur(path, grid, hotspot):
    with open(path, "wb") as f:
        f.write(cur_bytes(grid, hotspot))


def ico_bytes(rows, mask):
    """A 32 x 32, 16-colour .ICO file: `rows` palette indices, `mask` 1 where transparent."""
    size = len(rows)
    xor_bits = _pack_rows(rows, size, 4)
    and_bits = _pack_rows(mask, size, 1)
    info = _info_header(size, size * 2, 4, len(xor_bits) + len(and_bits), 16)
    image = info + _colour_table(PALETTE) + xor_bits + and_bits
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def write_ico(path, rows, mask):
    with open(path, "wb") as f:
        f.write(ico_bytes(rows, mask))


def write_pgm(path, rows):
    """A binary grey map (P5, 8 bits) from rows of values 0..255, top row first."""
    height = len(rows)
    width = len(rows[0])
    with open(path, "wb") as f:
        f.write(b"P5\n%d %d\n255\n" % (width, height))
        for row in rows:
            f.write(bytes(row))
