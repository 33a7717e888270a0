#!/usr/bin/env python3
"""Draws the fabric tiles Hoopscope ships: 128 x 128 pixel, 24-bit Windows bitmaps of plain
weave, twill, denim, felt, terry cloth and linen, each repeating seamlessly and grey with a mean
near 128, so the viewer's tint (2p + c - 255) lands on the colour the user picks.

Standard library only and deterministic (fixed seeds): running it again writes the same bytes.
Usage: generate.py [OUTPUT_FOLDER]   (default: the folder of this script)
"""

import math
import os
import random
import struct
import sys

SIZE = 128


def value_noise(rng, cells):
    """Smooth noise that repeats every SIZE pixels: a `cells` x `cells` lattice of random
    values, wrapped at the edges and blended with a smooth step."""
    lattice = [[rng.random() for _ in range(cells)] for _ in range(cells)]
    step = SIZE / cells

    def smooth(t):
        return t * t * (3 - 2 * t)

    out = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        gy, fy = divmod(y / step, 1)
        y0, y1 = int(gy) % cells, (int(gy) + 1) % cells
        sy = smooth(fy)
        for x in range(SIZE):
            gx, fx = divmod(x / step, 1)
            x0, x1 = int(gx) % cells, (int(gx) + 1) % cells
            sx = smooth(fx)
            top = lattice[y0][x0] * (1 - sx) + lattice[y0][x1] * sx
            bottom = lattice[y1][x0] * (1 - sx) + lattice[y1][x1] * sx
            out[y][x] = top * (1 - sy) + bottom * sy
    return out


def fractal_noise(rng, octaves, cells=4):
    """Sum of value noise octaves (`cells`, twice as many, ...), each half as strong as the
    one before, in 0..1."""
    total = [[0.0] * SIZE for _ in range(SIZE)]
    weight_sum = 0.0
    weight = 1.0
    for _ in range(octaves):
        layer = value_noise(rng, cells)
        for y in range(SIZE):
            for x in range(SIZE):
                total[y][x] += weight * layer[y][x]
        weight_sum += weight
        weight /= 2
        cells *= 2
    return [[v / weight_sum for v in row] for row in total]


def thread_profile(t):
    """Brightness across a thread, t in 0..1 from one edge to the other: round, lit from
    above, dark at the edges where it dips under its neighbour."""
    return math.sin(math.pi * t) ** 0.6


def woven(rng, cell, warp_on_top, warp_shade=1.0, weft_shade=1.0, slub=0.0, fuzz=0.08):
    """A weave of vertical (warp) and horizontal (weft) threads `cell` pixels wide. The thread
    on top in cell (column, row) is the warp when warp_on_top(column, row). `slub` varies each
    thread's brightness along its length, `fuzz` adds fine fibre noise."""
    threads = SIZE // cell
    # Slubs: brightness that changes along a thread and stays the same across it.
    along_noise = [value_noise(rng, 16) for _ in range(2)]
    fibre = fractal_noise(rng, 4)
    warp_tone = [1 + slub * (rng.random() - 0.5) for _ in range(threads)]
    weft_tone = [1 + slub * (rng.random() - 0.5) for _ in range(threads)]
    out = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        row, fy = divmod(y, cell)
        for x in range(SIZE):
            column, fx = divmod(x, cell)
            if warp_on_top(column, row):
                across = thread_profile((fx + 0.5) / cell)
                along = 0.85 + 0.15 * math.cos(math.pi * ((fy + 0.5) / cell - 0.5))
                slubs = along_noise[0][y][column * cell]
                tone = warp_shade * warp_tone[column] * (1 + slub * (slubs - 0.5))
            else:
                across = thread_profile((fy + 0.5) / cell)
                along = 0.85 + 0.15 * math.cos(math.pi * ((fx + 0.5) / cell - 0.5))
                slubs = along_noise[1][row * cell][x]
                tone = weft_shade * weft_tone[row] * (1 + slub * (slubs - 0.5))
            out[y][x] = (0.35 + 0.65 * across * along) * tone + fuzz * (fibre[y][x] - 0.5)
    return out


def plain_weave(rng):
    return woven(rng, 4, lambda c, r: (c + r) % 2 == 0, slub=0.10)


def twill(rng):
    # 2/2 twill: the diagonal runs up to the right.
    return woven(rng, 4, lambda c, r: (c + r) % 4 < 2, slub=0.12)


def denim(rng):
    # 3/1 twill with a dark warp and a light weft, the warp slubby as ring-spun yarn is.
    return woven(rng, 4, lambda c, r: (c + r) % 4 != 0, warp_shade=0.8, weft_shade=1.25,
                 slub=0.30, fuzz=0.12)


def linen(rng):
    # Plain weave of uneven, slubby threads.
    return woven(rng, 4, lambda c, r: (c + r) % 2 == 0, slub=0.45, fuzz=0.15)


def felt(rng):
    # Matted fibres: mostly fine noise, with a faint cloudiness that does not show the tile.
    cloud = fractal_noise(rng, 3, cells=8)
    fibres = fractal_noise(rng, 3, cells=32)
    return [[0.3 * cloud[y][x] + 0.7 * fibres[y][x] for x in range(SIZE)] for y in range(SIZE)]


def terry(rng):
    """Loops of pile on a grid, each a soft bright dome, a little out of line, with fibre
    noise over all of them."""
    pitch = 8
    loops = SIZE // pitch
    offsets = [[(rng.uniform(-1.2, 1.2), rng.uniform(-1.2, 1.2), rng.uniform(0.8, 1.2))
                for _ in range(loops)] for _ in range(loops)]
    fibre = fractal_noise(rng, 3, cells=16)
    out = [[0.0] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            best = 0.0
            row0, column0 = y // pitch, x // pitch
            for dr in (-1, 0, 1):
                for dc in (-1, 0, 1):
                    row, column = row0 + dr, column0 + dc
                    ox, oy, tone = offsets[row % loops][column % loops]
                    cx = column * pitch + pitch / 2 + ox
                    cy = row * pitch + pitch / 2 + oy
                    d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / (pitch * 0.7)
                    if d < 1:
                        best = max(best, (1 - d * d) * tone)
            out[y][x] = 0.3 + 0.7 * best + 0.35 * (fibre[y][x] - 0.5)
    return out


def to_grey(values, spread=26):
    """0..255 grey with a mean of 128 and a standard deviation of about `spread`."""
    flat = [v for row in values for v in row]
    mean = sum(flat) / len(flat)
    deviation = math.sqrt(sum((v - mean) ** 2 for v in flat) / len(flat)) or 1.0
    scale = spread / deviation
    return [[max(0, min(255, round(128 + (v - mean) * scale))) for v in row] for row in values]


def bmp_bytes(grey):
    """A 24-bit bottom-up BITMAPINFOHEADER bitmap of the grey rows (rows are 384 bytes, a
    multiple of four, so no padding)."""
    row_bytes = SIZE * 3
    pixels = bytearray()
    for row in reversed(grey):
        for v in row:
            pixels += bytes((v, v, v))
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE, 1, 24, 0, row_bytes * SIZE, 2835, 2835,
                       0, 0)
    return header + info + bytes(pixels)


FABRICS = [
    ('plain-weave', plain_weave, 1),
    ('twill', twill, 2),
    ('denim', denim, 3),
    ('felt', felt, 4),
    ('terry', terry, 5),
    ('linen', linen, 6),
]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, draw, seed in FABRICS:
        grey = to_grey(draw(random.Random(seed)))
        mean = sum(v for row in grey for v in row) / (SIZE * SIZE)
        path = os.path.join(folder, name + '.bmp')
        with open(path, 'wb') as f:
            f.write(bmp_bytes(grey))
        print(f'{path}: mean grey {mean:.1f}')


if __name__ == '__main__':
    main()
