"""The screen window's own cursors (32 x 32, monochrome, black drawing with a white
halo so they show on the black depth view, the white background and on colours).

- sqrcur1..8 / rndcur1..8: the outline of the brush footprint at sizes 1..8. The
  footprint is nDepthSize = size index * 4 + 2 pixels across, placed with its top-left
  corner at the pointer minus nDepthSize / 2, so the outline here covers exactly the
  pixels a dab changes (round: the cells strictly within the radius).
- zbrush, zknife, zbigbr, zbigkn: the zoomed display, where a dab paints the one 8 x 8
  cell under the pointer (smallest size) or a block of 2 x 2 cells whose top-left cell
  is under the pointer (larger sizes); a small brush or knife marks raise or cut.
- fillcur: a paint bucket pouring; the hot spot is the tip of the drip.
- text: an I-beam whose hot spot is its top end, where the top-left corner of the next
  character lands.
- hand: a grabbing hand for moving a selected area; hot spot in the palm.
"""

import math
import os

import raster
from imgfmt import CUR_BLACK, CUR_WHITE, TRANSPARENT, write_cur

SIZE = 32


class Cursor:
    def __init__(self):
        self.cells = [[TRANSPARENT] * SIZE for _ in range(SIZE)]

    def put(self, x, y, value):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.cells[y][x] = value

    def get(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            return self.cells[y][x]
        return None

    def paint(self, contours, value, union=True):
        """Sets every pixel at least half covered by the polygon."""
        if union:
            contours = raster._same_orientation(contours)
        cov = raster.coverage(contours, SIZE, SIZE)
        for y in range(SIZE):
            for x in range(SIZE):
                if cov[y][x] >= 0.5:
                    self.cells[y][x] = value

    def stroke(self, points, width, value=CUR_BLACK, closed=False):
        self.paint(raster.stroke_contours(points, width, closed), value)

    def halo(self):
        """Whitens every transparent pixel that touches a black one (8 neighbours)."""
        add = []
        for y in range(SIZE):
            for x in range(SIZE):
                if self.cells[y][x] != TRANSPARENT:
                    continue
                if any(self.get(x + dx, y + dy) == CUR_BLACK
                       for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    add.append((x, y))
        for (x, y) in add:
            self.cells[y][x] = CUR_WHITE

    def grid(self):
        return ["".join(row) for row in self.cells]


def footprint(size_index, round_shape):
    """The cells (dx, dy) a dab covers, relative to the pointer."""
    side = size_index * 4 + 2
    r = side // 2
    cells = set()
    for j in range(side):
        for k in range(side):
            dx, dy = k - r, j - r
            if round_shape and not math.sqrt(dx * dx + dy * dy) < r:
                continue
            cells.add((dx, dy))
    return cells


BRUSH_HOT = (16, 16)


def brush_cursor(size_index, round_shape):
    cur = Cursor()
    cells = footprint(size_index, round_shape)
    hx, hy = BRUSH_HOT
    # The outline: footprint cells with a 4-neighbour outside the footprint.
    for (dx, dy) in cells:
        edge = any((dx + ex, dy + ey) not in cells for ex, ey in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        if edge:
            cur.put(hx + dx, hy + dy, CUR_BLACK)
    side = size_index * 4 + 2
    if side <= 6:
        # Too small to find on its own: four crosshair arms point at it.
        for d in range(side // 2 + 3, side // 2 + 8):
            cur.put(hx + d - 1, hy, CUR_BLACK)
            cur.put(hx - d, hy, CUR_BLACK)
            cur.put(hx, hy + d - 1, CUR_BLACK)
            cur.put(hx, hy - d, CUR_BLACK)
    else:
        cur.put(hx, hy, CUR_BLACK)  # the centre of the dab
    cur.halo()
    return cur, BRUSH_HOT


BRUSH_MARK = [
    "..........##",
    ".........#o#",
    "........#o#.",
    ".......#o#..",
    "......#o#...",
    ".....###....",
    "....####....",
    "...#####....",
    "..#####.....",
    ".#####......",
    ".####.......",
    "##..........",
]

KNIFE_MARK = [
    "..........##",
    ".........###",
    "........###.",
    ".......###..",
    "......###...",
    ".....#o#....",
    "....#oo#....",
    "...#oo#.....",
    "..#oo#......",
    ".#oo#.......",
    ".#o#........",
    "##..........",
]


def _put_art(cur, art, left, top):
    for j, line in enumerate(art):
        for i, ch in enumerate(line):
            if ch != TRANSPARENT:
                cur.put(left + i, top + j, ch)


def zoom_cursor(big, knife):
    """The zoomed display: the 8 x 8 cell (or 2 x 2 cells) a dab will paint."""
    cur = Cursor()
    cells = 2 if big else 1
    # The pointer lies in the top-left cell; its hot spot is that cell's centre.
    left, top = 2, 14
    hot = (left + 4, top + 4)
    side = 8 * cells
    for i in range(side):
        cur.put(left + i, top, CUR_BLACK)
        cur.put(left + i, top + side - 1, CUR_BLACK)
        cur.put(left, top + i, CUR_BLACK)
        cur.put(left + side - 1, top + i, CUR_BLACK)
    if big:
        # Divide the block into its four cells.
        for i in range(2, side - 2):
            if i % 2 == 0:
                cur.put(left + 8, top + i, CUR_BLACK)
                cur.put(left + i, top + 8, CUR_BLACK)
    cur.put(hot[0], hot[1], CUR_BLACK)
    cur.put(hot[0] - 1, hot[1], CUR_BLACK)
    cur.put(hot[0], hot[1] - 1, CUR_BLACK)
    cur.put(hot[0] - 1, hot[1] - 1, CUR_BLACK)
    # Brush or knife, beside the block's top-right corner.
    _put_art(cur, KNIFE_MARK if knife else BRUSH_MARK, left + side + 2, top - 13)
    cur.halo()
    return cur, hot


def fill_cursor():
    cur = Cursor()
    # Tilted bucket: a box rotated 35 degrees, open side towards the lower left.
    angle = math.radians(-35)
    cx, cy = 19.0, 14.0

    def rot(x, y):
        return (cx + x * math.cos(angle) - y * math.sin(angle), cy + x * math.sin(angle) + y * math.cos(angle))

    body = [rot(-7, -6), rot(7, -6), rot(6, 8), rot(-6, 8)]
    cur.paint([body], CUR_BLACK)
    inner = [rot(-5.2, -4.3), rot(5.2, -4.3), rot(4.4, 6.3), rot(-4.4, 6.3)]
    cur.paint([inner], CUR_WHITE)
    # The paint in it and the rim.
    cur.stroke([rot(-7.5, -6), rot(7.5, -6)], 2.0)
    # Handle arc over the top.
    handle = [rot(7.5 * math.cos(math.radians(a)), -6 + 4.5 * math.sin(math.radians(a)))
              for a in range(0, -181, -15)]
    cur.stroke(handle, 1.6)
    # Paint pouring from the lip down to the drip.
    lip = rot(-7.5, -6)
    cur.stroke([lip, (lip[0] - 2.5, lip[1] + 3), (lip[0] - 3.5, lip[1] + 9)], 2.4)
    tip = (int(round(lip[0] - 3.5)), int(round(lip[1] + 13)))
    cur.paint([[(tip[0] - 2.2, tip[1] - 4.2), (tip[0] + 2.2, tip[1] - 4.2), (tip[0] + 0.5, tip[1] + 0.5)]],
              CUR_BLACK)
    cur.put(tip[0], tip[1], CUR_BLACK)
    cur.halo()
    return cur, tip


def text_cursor():
    cur = Cursor()
    top, bottom = 6, 25
    x = 10
    for y in range(top, bottom + 1):
        cur.put(x, y, CUR_BLACK)
    for dx in (-3, -2, -1, 1, 2, 3):
        cur.put(x + dx, top, CUR_BLACK)
        cur.put(x + dx, bottom, CUR_BLACK)
    for dx in (-1, 1):
        cur.put(x + dx, 15, CUR_BLACK)
    # A small letter to the lower right: where the text will go.
    cur.stroke([(14.5, 26.5), (18.5, 14.5), (22.5, 26.5)], 1.4)
    cur.stroke([(16.0, 22.0), (21.0, 22.0)], 1.2)
    cur.halo()
    return cur, (x, top)


HAND = [
    "..........##.##.##......",
    ".........#oo#oo#oo#.....",
    ".........#oo#oo#oo#.##..",
    "....##...#oo#oo#oo##oo#.",
    "...#oo#..#oo#oo#oo#ooo#.",
    "...#ooo#.#oo#oo#oo#ooo#.",
    "....#ooo##oooooooo#oo#..",
    ".....#ooo#ooooooooooo#..",
    "......#oooooooooooooo#..",
    ".......#ooooooooooooo#..",
    ".......#oooooooooooo#...",
    "........#ooooooooooo#...",
    "........#oooooooooo#....",
    ".........#ooooooooo#....",
    ".........#ooooooooo#....",
    ".........###########....",
]


def hand_cursor():
    cur = Cursor()
    ox, oy = 4, 8
    for j, line in enumerate(HAND):
        for i, ch in enumerate(line):
            if ch != TRANSPARENT:
                cur.put(ox + i, oy + j, ch)
    cur.halo()
    return cur, (ox + 14, oy + 9)


def draw_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    made = []

    def save(name, result):
        cur, hot = result
        path = os.path.join(out_dir, name + ".cur")
        write_cur(path, cur.grid(), hot)
        made.append(path)

    for size in range(8):
        save("sqrcur%d" % (size + 1), brush_cursor(size, round_shape=False))
        save("rndcur%d" % (size + 1), brush_cursor(size, round_shape=True))
    save("zbrush", zoom_cursor(big=False, knife=False))
    save("zknife", zoom_cursor(big=False, knife=True))
    save("zbigbr", zoom_cursor(big=True, knife=False))
    save("zbigkn", zoom_cursor(big=True, knife=True))
    save("fillcur", fill_cursor())
    save("text", text_cursor())
    save("hand", hand_cursor())
    return made
