"""Just enough of a TrueType reader to draw text: glyph outlines (quadratic contours,
simple and composite glyphs), advance widths and the character map (format 4).

The pictures' lettering comes from the Liberation fonts of the system (package
fonts-liberation); the outlines are filled by raster.py.
"""

import os
import struct

from raster import quad_bezier

FONT_DIRS = ["/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2"]


def find_font(file_name):
    for folder in FONT_DIRS:
        path = os.path.join(folder, file_name)
        if os.path.exists(path):
            return path
    raise SystemExit("font %s not found in %s (install the package fonts-liberation)"
                     % (file_name, ", ".join(FONT_DIRS)))


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.tables = {}
        num_tables = struct.unpack_from(">H", self.data, 4)[0]
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units_per_em = struct.unpack_from(">H", self.data, head + 18)[0]
        self.loca_long = struct.unpack_from(">h", self.data, head + 50)[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascender, self.descender = struct.unpack_from(">hh", self.data, hhea + 4)
        self.num_hmetrics = struct.unpack_from(">H", self.data, hhea + 34)[0]
        maxp = self.tables["maxp"][0]
        self.num_glyphs = struct.unpack_from(">H", self.data, maxp + 4)[0]
        self.cmap = self._read_cmap()
        self._outline_cache = {}

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            sub = base + offset
            if struct.unpack_from(">H", self.data, sub)[0] == 4 and platform in (0, 3):
                return self._read_format4(sub)
        raise ValueError("font has no Unicode character map")

    def _read_format4(self, sub):
        segx2 = struct.unpack_from(">H", self.data, sub + 6)[0]
        seg = segx2 // 2
        ends = struct.unpack_from(">%dH" % seg, self.data, sub + 14)
        starts = struct.unpack_from(">%dH" % seg, self.data, sub + 16 + segx2)
        deltas = struct.unpack_from(">%dh" % seg, self.data, sub + 16 + 2 * segx2)
        range_pos = sub + 16 + 3 * segx2
        offsets = struct.unpack_from(">%dH" % seg, self.data, range_pos)
        mapping = {}
        for i in range(seg):
            for code in range(starts[i], min(ends[i], 0x24FF) + 1):
                if offsets[i] == 0:
                    glyph = (code + deltas[i]) & 0xFFFF
                else:
                    addr = range_pos + 2 * i + offsets[i] + 2 * (code - starts[i])
                    glyph = struct.unpack_from(">H", self.data, addr)[0]
                    if glyph:
                        glyph = (glyph + deltas[i]) & 0xFFFF
                mapping[code] = glyph
        return mapping

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        index = min(glyph, self.num_hmetrics - 1)
        return struct.unpack_from(">H", self.data, hmtx + 4 * index)[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.loca_long:
            a, b = struct.unpack_from(">II", self.data, loca + 4 * glyph)
        else:
            a, b = struct.unpack_from(">HH", self.data, loca + 2 * glyph)
            a, b = a * 2, b * 2
        return self.tables["glyf"][0] + a, b - a

    def outline(self, glyph):
        """Contours of a glyph in font units (y up), each a list of (x, y, on_curve)."""
        if glyph in self._outline_cache:
            return self._outline_cache[glyph]
        pos, length = self._glyph_range(glyph)
        contours = []
        if length > 0:
            ncont = struct.unpack_from(">h", self.data, pos)[0]
            if ncont >= 0:
                contours = self._simple(pos, ncont)
            else:
                contours = self._composite(pos)
        self._outline_cache[glyph] = contours
        return contours

    def _simple(self, pos, ncont):
        ends = struct.unpack_from(">%dH" % ncont, self.data, pos + 10)
        npts = ends[-1] + 1 if ncont else 0
        p = pos + 10 + 2 * ncont
        ilen = struct.unpack_from(">H", self.data, p)[0]
        p += 2 + ilen
        flags = []
        while len(flags) < npts:
            flag = self.data[p]
            p += 1
            flags.append(flag)
            if flag & 8:
                repeat = self.data[p]
                p += 1
                flags.extend([flag] * repeat)
        xs, p = self._coords(flags, p, 2, 16)
        ys, p = self._coords(flags, p, 4, 32)
        contours, start = [], 0
        for end in ends:
            contours.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return contours

    def _coords(self, flags, p, short_bit, same_bit):
        values, v = [], 0
        for flag in flags:
            if flag & short_bit:
                d = self.data[p]
                p += 1
                v += d if flag & same_bit else -d
            elif not flag & same_bit:
                v += struct.unpack_from(">h", self.data, p)[0]
                p += 2
            values.append(v)
        return values, p

    def _composite(self, pos):
        p = pos + 10
        contours = []
        while True:
            flags, glyph = struct.unpack_from(">HH", self.data, p)
            p += 4
            if flags & 1:
                dx, dy = struct.unpack_from(">hh", self.data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from(">bb", self.data, p)
                p += 2
            scale = (1.0, 0.0, 0.0, 1.0)
            if flags & 8:
                s = struct.unpack_from(">h", self.data, p)[0] / 16384.0
                scale = (s, 0.0, 0.0, s)
                p += 2
            elif flags & 0x40:
                sx, sy = struct.unpack_from(">hh", self.data, p)
                scale = (sx / 16384.0, 0.0, 0.0, sy / 16384.0)
                p += 4
            elif flags & 0x80:
                scale = tuple(v / 16384.0 for v in struct.unpack_from(">hhhh", self.data, p))
                p += 8
            for contour in self.outline(glyph):
                contours.append([(x * scale[0] + y * scale[2] + dx, x * scale[1] + y * scale[3] + dy, on)
                                 for (x, y, on) in contour])
            if not flags & 0x20:
                break
        return contours

    def glyph_for(self, ch):
        return self.cmap.get(ord(ch), 0)


def _flatten(contour, steps):
    """Turns a TrueType contour (on/off curve points) into a polygon."""
    pts = contour
    n = len(pts)
    if n == 0:
        return []
    # Start on an on-curve point (or the midpoint of two off-curve points).
    start = next((i for i in range(n) if pts[i][2]), None)
    if start is None:
        a, b = pts[0], pts[1 % n]
        first = ((a[0] + b[0]) / 2.0, (a[1] + b[1]) / 2.0)
        order = pts[1:] + pts[:1]
    else:
        first = (pts[start][0], pts[start][1])
        order = pts[start + 1:] + pts[:start + 1]
    poly = [first]
    current = first
    control = None
    for (x, y, on) in order:
        if on:
            if control is None:
                poly.append((x, y))
            else:
                poly.extend(quad_bezier(current, control, (x, y), steps))
                control = None
            current = (x, y)
        else:
            if control is not None:
                mid = ((control[0] + x) / 2.0, (control[1] + y) / 2.0)
                poly.extend(quad_bezier(current, control, mid, steps))
                current = mid
            control = (x, y)
    if control is not None:
        poly.extend(quad_bezier(current, control, first, steps))
    return poly


def text_width(font, text, size, spacing=0.0):
    scale = size / font.units_per_em
    return sum(font.advance(font.glyph_for(ch)) * scale + spacing for ch in text) - (spacing if text else 0)


def text_contours(font, text, x, baseline, size, spacing=0.0, slant=0.0):
    """Polygons of a line of text: `size` is the em size in pixels, (x, baseline) its origin."""
    scale = size / font.units_per_em
    steps = 4 if size < 30 else 8
    contours = []
    pen = x
    for ch in text:
        glyph = font.glyph_for(ch)
        for contour in font.outline(glyph):
            poly = _flatten(contour, steps)
            contours.append([(pen + (px + py * slant) * scale, baseline - py * scale) for (px, py) in poly])
        pen += font.advance(glyph) * scale + spacing
    return contours
