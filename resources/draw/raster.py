"""A small anti-aliased rasteriser: filled polygons with the non-zero rule, strokes,
circles and arcs, on an RGB canvas that is finally reduced to the program's palette.

Coverage is exact across each pixel and sampled on SUBROWS sub-scanlines down it,
which is plenty for pictures of a few hundred pixels.
"""

import math

from imgfmt import PALETTE

SUBROWS = 8


def _signed_area(points):
    area = 0.0
    for i in range(len(points)):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % len(points)]
        area += x0 * y1 - x1 * y0
    return area / 2.0


def _same_orientation(contours):
    """Turns every contour the same way, so the non-zero rule gives their union."""
    return [c if _signed_area(c) >= 0 else list(reversed(c)) for c in contours]


def coverage(contours, width, height):
    """Per-pixel coverage (0..1) of the polygon made of `contours` (non-zero rule)."""
    cov = [[0.0] * (width + 1) for _ in range(height)]
    edges = []
    for contour in contours:
        n = len(contour)
        for i in range(n):
            x0, y0 = contour[i]
            x1, y1 = contour[(i + 1) % n]
            if y0 == y1:
                continue
            direction = 1 if y1 > y0 else -1
            if y0 > y1:
                x0, y0, x1, y1 = x1, y1, x0, y0
            edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), direction))
    if not edges:
        return cov
    top = max(0, int(math.floor(min(e[0] for e in edges))))
    bottom = min(height, int(math.ceil(max(e[1] for e in edges))))
    weight = 1.0 / SUBROWS
    for py in range(top, bottom):
        row = cov[py]
        for s in range(SUBROWS):
            sy = py + (s + 0.5) / SUBROWS
            crossings = []
            for (y0, y1, x0, slope, direction) in edges:
                if y0 <= sy < y1:
                    crossings.append((x0 + (sy - y0) * slope, direction))
            if not crossings:
                continue
            crossings.sort()
            winding = 0
            for i, (x, direction) in enumerate(crossings):
                before = winding
                winding += direction
                if before == 0 and winding != 0:
                    start = x
                elif before != 0 and winding == 0:
                    _add_span(row, start, x, width, weight)
    return cov


def _add_span(row, a, b, width, weight):
    a = max(0.0, a)
    b = min(float(width), b)
    if b <= a:
        return
    ia, ib = int(a), int(b)
    if ia == ib:
        row[ia] += (b - a) * weight
        return
    row[ia] += (ia + 1 - a) * weight
    for x in range(ia + 1, ib):
        row[x] += weight
    if ib < width:
        row[ib] += (b - ib) * weight


class Canvas:
    """RGB pixels (floats 0..255), top row first."""

    def __init__(self, width, height, background=(255, 255, 255)):
        self.width = width
        self.height = height
        self.px = [[tuple(map(float, background)) for _ in range(width)] for _ in range(height)]

    # --- filling -------------------------------------------------------------

    def fill(self, contours, colour, antialias=True, union=False, alpha=1.0):
        if union:
            contours = _same_orientation(contours)
        cov = coverage(contours, self.width, self.height)
        colour = _rgb(colour)
        for y in range(self.height):
            row = self.px[y]
            crow = cov[y]
            for x in range(self.width):
                a = min(1.0, crow[x])
                if a <= 0.0:
                    continue
                if not antialias:
                    a = 1.0 if a >= 0.5 else 0.0
                    if a == 0.0:
                        continue
                a *= alpha
                r, g, b = row[x]
                row[x] = (r + (colour[0] - r) * a, g + (colour[1] - g) * a, b + (colour[2] - b) * a)

    def rect(self, x0, y0, x1, y1, colour, antialias=True):
        self.fill([[(x0, y0), (x1, y0), (x1, y1), (x0, y1)]], colour, antialias)

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = tuple(map(float, _rgb(colour)))

    def circle(self, cx, cy, r, colour, antialias=True):
        self.fill([circle_points(cx, cy, r)], colour, antialias)

    def ring(self, cx, cy, r, w, colour, antialias=True):
        outer = circle_points(cx, cy, r + w / 2.0)
        inner = list(reversed(circle_points(cx, cy, max(0.01, r - w / 2.0))))
        self.fill([outer, inner], colour, antialias)

    def stroke(self, points, w, colour, antialias=True, closed=False, caps=True):
        self.fill(stroke_contours(points, w, closed, caps), colour, antialias, union=True)

    # --- output --------------------------------------------------------------

    def to_indices(self, palette_subset=None):
        """Nearest palette colour of every pixel (optionally only among some indices)."""
        choices = palette_subset if palette_subset is not None else range(len(PALETTE))
        cache = {}
        rows = []
        for row in self.px:
            out = []
            for p in row:
                key = (int(p[0] + 0.5), int(p[1] + 0.5), int(p[2] + 0.5))
                idx = cache.get(key)
                if idx is None:
                    idx = min(choices, key=lambda i: _distance(key, PALETTE[i]))
                    cache[key] = idx
                out.append(idx)
            rows.append(out)
        return rows


def _distance(a, b):
    return sum((p - q) * (p - q) for p, q in zip(a, b))


def _rgb(colour):
    if isinstance(colour, int):
        return PALETTE[colour]
    return colour


def circle_points(cx, cy, r, steps=None):
    if steps is None:
        steps = max(16, int(r * 6))
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def arc_points(cx, cy, rx, ry, a0, a1, steps=32):
    """Points of an elliptic arc from angle a0 to a1 (degrees, y down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


def stroke_contours(points, w, closed=False, caps=True):
    """Contours covering a polyline of width w: one quad per segment, round joins."""
    half = w / 2.0
    contours = []
    n = len(points)
    segments = n if closed else n - 1
    for i in range(segments):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % n]
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            continue
        nx, ny = -dy / length * half, dx / length * half
        contours.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    joints = points if (caps or closed) else points[1:-1]
    if w > 1.2:
        for (x, y) in joints:
            contours.append(circle_points(x, y, half, steps=max(12, int(w * 4))))
    return contours


def quad_bezier(p0, p1, p2, steps=8):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(1, steps + 1))]


def cubic_bezier(p0, p1, p2, p3, steps=16):
    pts = []
    for i in range(1, steps + 1):
        t = i / steps
        u = 1 - t
        pts.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return pts
