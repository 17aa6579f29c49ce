#!/usr/bin/env python3
"""Draws the program's toolbar buttons and icons and writes them as PNG files.

Run from anywhere: python3 make_images.py. The PNGs it writes next to this script are
committed, so the build needs no Python; run it again after changing a drawing.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    '.': (0, 0, 0, 0),  # transparent
    'K': (0, 0, 0, 255),
    'W': (255, 255, 255, 255),
    'L': (200, 200, 200, 255),
    'G': (128, 128, 128, 255),
    'B': (0, 0, 160, 255),
    'b': (40, 110, 230, 255),
    'g': (0, 150, 60, 255),
    'R': (200, 30, 30, 255),
    'O': (230, 140, 20, 255),
    'Y': (250, 210, 90, 255),
    'N': (150, 90, 20, 255),
}


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b''.join(b'\x00' + b''.join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(raw, 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as out:
        out.write(png)


def from_art(art):
    rows = [line for line in art.strip('\n').split('\n')]
    return [[PALETTE[c] for c in row] for row in rows]


# Toolbar buttons, 16 x 15 each, in the order of the toolbar.
NEW = """
................
..KKKKKKKK......
..KWWWWWWKK.....
..KWWWWWWKWK....
..KWWWWWWKKKK...
..KWLWLWLWLWK...
..KWWWWWWWWWK...
..KWLWLWLWgWK...
..KWWWWWWWgWK...
..KWLWLWgggggK..
..KWWWWWWWgWK...
..KWLWLWLWgWK...
..KWWWWWWWWWK...
..KKKKKKKKKKK...
................
"""

OPEN = """
................
................
..NNNN..........
.NYYYYN.........
.NYYYYNNNNNNN...
.NYYYYYYYYYYN...
.NYYNNNNNNNNNNN.
.NYNOOOOOOOOOON.
.NYNOOOOOOOOON..
.NNOOOOOOOOOON..
.NNOOOOOOOOON...
.NOOOOOOOOOON...
.NNNNNNNNNNN....
................
................
"""

SAVE = """
................
.......bb.......
.......bb.......
.......bb.......
.......bb.......
....bbbbbbbb....
.....bbbbbb.....
......bbbb......
.......bb.......
.GG..........GG.
.GKGGGGGGGGGGKG.
.GKWWWWWWWWWWKG.
.GKKKKKKKKKKKKG.
.GGGGGGGGGGGGGG.
................
"""

ABOUT = """
................
.....BBBBBB.....
...BBbbbbbbBB...
..BbbbbWWbbbbB..
..BbbbbWWbbbbB..
.BbbbbbbbbbbbbB.
.BbbbbWWWbbbbbB.
.BbbbbbWWbbbbbB.
.BbbbbbWWbbbbbB.
.BbbbbbWWbbbbbB.
..BbbbbWWbbbbB..
..BbbbWWWWbbbB..
...BBbbbbbbBB...
.....BBBBBB.....
................
"""

CONTEXT_HELP = """
................
.K.......bbbb...
.KK.....bb..bb..
.KWK....bb..bb..
.KWWK.......bb..
.KWWWK.....bb...
.KWWWWK...bb....
.KWWWWWK..bb....
.KWWWKKKK.......
.KWKWK....bb....
.KK.KWK...bb....
.K..KWK.........
.....KWK........
.....KK.........
................
"""


TAKE_BACK = """
................
................
....B...........
...BB...........
..BbBBBBBBB.....
.BbbbbbbbbbBB...
..BbBBBBBBBbbB..
...BB......BbB..
....B.......BbB.
............BbB.
............BbB.
...........BbB..
.......BBBBbbB..
.......BBBBBB...
................
"""

def toolbar_strip():
    buttons = [from_art(a) for a in (NEW, OPEN, SAVE, ABOUT, CONTEXT_HELP, TAKE_BACK)]
    for button in buttons:
        assert len(button) == 15 and all(len(row) == 16 for row in button)
    rows = []
    for y in range(15):
        row = []
        for button in buttons:
            row.extend(button[y])
        rows.append(row)
    return rows


def board_icon(size, document):
    """A table of cells with a five of X highlighted and a few O; as a page when document."""
    transparent = PALETTE['.']
    pixels = [[transparent for _ in range(size)] for _ in range(size)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(size, y1)):
            for x in range(max(0, x0), min(size, x1)):
                pixels[y][x] = colour

    margin = max(1, size // 16)
    left, top, right, bottom = margin, margin, size - margin, size - margin
    if document:
        left += size // 8
        right -= size // 8
    fill(left, top, right, bottom, (250, 248, 236, 255))
    # Outline.
    outline = (60, 60, 60, 255)
    fill(left, top, right, top + 1, outline)
    fill(left, bottom - 1, right, bottom, outline)
    fill(left, top, left + 1, bottom, outline)
    fill(right - 1, top, right, bottom, outline)
    if document:
        fold = size // 5
        for i in range(fold):
            fill(right - fold + i, top, right, top + i + 1, transparent)
            pixels[min(size - 1, top + i)][right - fold + i] = outline
        fill(right - fold, top + fold - 1, right, top + fold, outline)
        fill(right - fold, top, right - fold + 1, top + fold, outline)

    cells = 5
    inner = (right - left) - 2 * margin - 2
    cell = max(2, inner // cells)
    gx = left + (right - left - cell * cells) // 2
    gy = top + (bottom - top - cell * cells) // 2
    if document:
        gy += size // 16
    line = (140, 140, 140, 255)
    for k in range(cells + 1):
        fill(gx + k * cell, gy, gx + k * cell + 1, gy + cells * cell + 1, line)
        fill(gx, gy + k * cell, gx + cells * cell + 1, gy + k * cell + 1, line)

    highlight = (0, 0, 255, 255)
    red = (210, 20, 20, 255)
    green = (0, 140, 60, 255)
    for k in range(cells):
        x0, y0 = gx + k * cell + 1, gy + k * cell + 1
        fill(x0, y0, x0 + cell - 1, y0 + cell - 1, highlight)
        if cell >= 4:
            for d in range(1, cell - 2):
                pixels[y0 + d][x0 + d] = red
                pixels[y0 + d][x0 + cell - 2 - d] = red
    for (c, l) in ((3, 0), (4, 1), (0, 3), (1, 4)):
        x0, y0 = gx + c * cell + 1, gy + l * cell + 1
        if cell >= 4:
            fill(x0 + 1, y0 + 1, x0 + cell - 2, y0 + cell - 2, green)
            fill(x0 + 2, y0 + 2, x0 + cell - 3, y0 + cell - 3, (250, 248, 236, 255))
        else:
            fill(x0, y0, x0 + cell - 1, y0 + cell - 1, green)
    return pixels


def main():
    strip = toolbar_strip()
    write_png(os.path.join(HERE, 'toolbar128.png'), len(strip[0]), len(strip), strip)
    for size in (16, 32, 48):
        write_png(os.path.join(HERE, 'icon128-%d.png' % size), size, size, board_icon(size, False))
        write_png(os.path.join(HERE, 'icon129-%d.png' % size), size, size, board_icon(size, True))


if __name__ == '__main__':
    main()
