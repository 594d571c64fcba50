#!/usr/bin/env python3
"""Render the Kestrane QORIN plugin icon (KestraneQORIN/Resources/Icon128.png).

The emblem is a bold "Q" ring whose tail doubles as a magnifier handle, with an
ascending bar chart inside the lens. Shapes are signed distance functions,
anti-aliased by 4x4 supersampling. Only the Python standard library is used and
the output is byte-for-byte deterministic.

Usage: python3 Tools/MakeIcon.py
"""
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4  # supersamples per axis

# Palette (RGB)
OUTLINE = (16, 20, 30)
LENS = (30, 42, 62)
RING = (255, 158, 27)
BARS = (236, 243, 250)

# Geometry (pixel units, y grows downwards)
CX, CY = 52.0, 52.0        # centre of the Q ring
R_OUT, R_IN = 47.0, 32.0   # ring radii
TAIL_A, TAIL_B = (80.0, 80.0), (112.0, 112.0)  # tail / handle
TAIL_R = 10.0              # half thickness of the tail
EDGE = 4.0                 # dark outline width around the silhouette
# Bar chart: (left, right, top); edges chosen so the bars stay separate at 16, 20
# and 24 px.
BAR_BOTTOM = 72.0
BAR_CHART = ((30.0, 39.0, 56.0), (48.0, 57.0, 46.0), (64.0, 73.0, 36.0))


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def capsule(x, y, a, b, r):
    ax, ay = a
    bx, by = b
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - t * dx, py - t * dy) - r


def round_box(x, y, x0, y0, x1, y1, r):
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx = abs(x - (x0 + x1) / 2) - hx
    qy = abs(y - (y0 + y1) / 2) - hy
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def silhouette(x, y):
    """Distance to the outer shape: ring disc plus tail."""
    return min(circle(x, y, CX, CY, R_OUT), capsule(x, y, TAIL_A, TAIL_B, TAIL_R))


def ring(x, y):
    d_ring = max(circle(x, y, CX, CY, R_OUT), -circle(x, y, CX, CY, R_IN))
    return min(d_ring, capsule(x, y, TAIL_A, TAIL_B, TAIL_R))


def bars(x, y):
    return min(round_box(x, y, x0, top, x1, BAR_BOTTOM, 2.0) for x0, x1, top in BAR_CHART)


# Layers painted back to front: (colour, signed distance function)
LAYERS = (
    (OUTLINE, lambda x, y: silhouette(x, y) - EDGE),
    (LENS, lambda x, y: circle(x, y, CX, CY, R_IN + 1.0)),
    (RING, ring),
    (BARS, bars),
)


def render():
    offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    n = float(SAMPLES * SAMPLES)
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # PNG filter type 0 (None)
        for px in range(SIZE):
            # Premultiplied "over" compositing of each layer's coverage.
            r = g = b = a = 0.0
            for colour, sdf in LAYERS:
                hits = sum(1 for oy in offsets for ox in offsets
                           if sdf(px + ox, py + oy) <= 0.0)
                if hits:
                    c = hits / n
                    r = colour[0] * c + r * (1 - c)
                    g = colour[1] * c + g * (1 - c)
                    b = colour[2] * c + b * (1 - c)
                    a = c + a * (1 - c)
            if a > 0:
                pixel = (round(r / a), round(g / a), round(b / a), round(a * 255))
            else:
                pixel = (0, 0, 0, 0)
            row.extend(pixel)
        rows.append(bytes(row))
    return b"".join(rows)


def png_chunk(tag, data):
    body = tag + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, raw):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(png_chunk(b"IHDR", header))
        f.write(png_chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(png_chunk(b"IEND", b""))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "KestraneQORIN", "Resources", "Icon128.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    write_png(out, render())
    print("wrote", out)


if __name__ == "__main__":
    main()
