#!/usr/bin/env python3
"""Makes the three wood-grain pictures of the 2D views as 24-bit BMP files:
mokume_X.bmp (grain running across), mokume_Y.bmp (grain running up and down) and
mokume_Z.bmp (end grain: growth rings). Deterministic, no libraries needed."""
import math
import struct

SIZE = 128
BASE = (236, 196, 134)   # light pine
DARK = (196, 146, 86)    # late wood


def shade(t):
    """Colour for a grain intensity t in 0..1."""
    return tuple(int(b + (d - b) * t) for b, d in zip(BASE, DARK))


def stripes(u, v):
    """Grain along u: stripes across v with a gentle wave and varied spacing."""
    w = v + 3.0 * math.sin(u / 17.0) + 1.5 * math.sin(u / 5.3 + v / 11.0)
    ring = (w / 9.0) % 1.0
    t = max(0.0, 1.0 - abs(ring - 0.5) * 5.0)  # a thin dark line every 9 px
    return t * 0.9 + 0.08 * (math.sin(u * 0.9 + v * 2.1) * 0.5 + 0.5)


def rings(x, y):
    cx, cy = SIZE * 0.3, SIZE * 1.15
    r = math.hypot(x - cx, y - cy) + 2.0 * math.sin(math.atan2(y - cy, x - cx) * 7.0)
    ring = (r / 8.0) % 1.0
    t = max(0.0, 1.0 - abs(ring - 0.5) * 4.0)
    return t * 0.85


def write_bmp(path, pixel):
    row_bytes = (SIZE * 3 + 3) & ~3
    data = bytearray()
    for y in range(SIZE - 1, -1, -1):  # bottom-up rows
        row = bytearray()
        for x in range(SIZE):
            r, g, b = shade(min(1.0, pixel(x, y)))
            row += bytes((b, g, r))
        row += b"\0" * (row_bytes - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


write_bmp("mokume_X.bmp", lambda x, y: stripes(x, y))
write_bmp("mokume_Y.bmp", lambda x, y: stripes(y, x))
write_bmp("mokume_Z.bmp", rings)
