#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Velmora's pictures into src/ui/pictures: the 16 x 16, 16-colour button pictures (XPM,
transparent where the bottom-left pixel's colour is) and the program icon at every desktop size
(PNG). Run it after changing a design; its output is committed. The .svg files beside them are
the same designs drawn by hand for any scale (velmora.svg is also the installed scalable icon):
change a design in both."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), '..', 'src', 'ui', 'pictures')


def icon_sizes():
    """The icon's sizes, as the build installs them: VELMORA_ICON_SIZES in cmake/Identity.cmake."""
    with open(os.path.join(os.path.dirname(__file__), '..', 'cmake', 'Identity.cmake')) as f:
        for line in f:
            if line.startswith('set(VELMORA_ICON_SIZES '):
                return [int(word) for word in line.rstrip().rstrip(')').split()[1:]]
    raise SystemExit('cmake/Identity.cmake sets no VELMORA_ICON_SIZES')

# The 16 colours of the classic palette.
VGA = {
    'k': (0, 0, 0), 'm': (128, 0, 0), 'g': (0, 128, 0), 'o': (128, 128, 0),
    'n': (0, 0, 128), 'p': (128, 0, 128), 't': (0, 128, 128), 's': (192, 192, 192),
    'd': (128, 128, 128), 'r': (255, 0, 0), 'l': (0, 255, 0), 'y': (255, 255, 0),
    'b': (0, 0, 255), 'f': (255, 0, 255), 'a': (0, 255, 255), 'w': (255, 255, 255),
}


def write_xpm(name, rows):
    assert len(rows) == 16 and all(len(r) == 16 for r in rows), name
    assert rows[15][0] == '.', name + ': the bottom-left pixel is the transparent colour'
    used = sorted({c for r in rows for c in r} - {'.'})
    lines = ['/* XPM */', 'static const char *%s[] = {' % name.replace('-', '_'),
             '"16 16 %d 1",' % (len(used) + 1), '". c None",']
    lines += ['"%s c #%02X%02X%02X",' % ((c,) + VGA[c]) for c in used]
    lines += ['"%s"%s' % (r, ',' if i < 15 else '') for i, r in enumerate(rows)]
    lines.append('};')
    with open(os.path.join(OUT, name + '.xpm'), 'w') as f:
        f.write('\n'.join(lines) + '\n')


# A blue arrow pointing at a list of short black bars, a red plus sign below.
ADD_ARTIST = [
    "................",
    "..........k.kkkk",
    "................",
    "..........k.kkkk",
    "...n............",
    "...nn.....k.kkkk",
    "nnnnbn..........",
    "nbbbbbn...k.kkkk",
    "nnnnbn..........",
    "...nn.....k.kkkk",
    "...n............",
    "....mm..........",
    "....rm..........",
    "..mmrrmm........",
    "..rrrrrm........",
    "....rm..........",
]

# A calendar sheet: red band with JAN, the day 1 below.
SHOW_YEAR = [
    "................",
    ".mmmmmmmmmmmmmm.",
    ".rrrwrrwrrwrwrr.",
    ".rrrwrwrwrwwwrr.",
    ".rwrwrwwwrwwwrr.",
    ".rrwrrwrwrwrwrr.",
    ".mmmmmmmmmmmmmm.",
    ".wwwwwwwwwwwwwwd",
    ".wwwwwwkkwwwwwwd",
    ".wwwwwkkkwwwwwwd",
    ".wwwwwwkkwwwwwwd",
    ".wwwwwwkkwwwwwwd",
    ".wwwwwwkkwwwwwwd",
    ".wwwwwkkkkwwwwwd",
    ".wwwwwwwwwwwwwwd",
    ".dddddddddddddd.",
]


def jewel():
    """A round red jewel in a silver ring, lit from the upper left."""
    rows = []
    for y in range(16):
        row = ''
        for x in range(16):
            dx, dy = x - 7.5, y - 7.5
            r = math.hypot(dx, dy)
            light = -(dx + dy) / (r or 1)  # 1 toward the upper left
            if r > 7.4:
                c = '.'
            elif r > 6.4:
                c = 'w' if light > 0.5 else 's' if light > -0.4 else 'd'
            elif r > 5.4:
                c = 'd' if light > 0.3 else 's'
            elif r > 4.6:
                c = 'm'
            else:
                hx, hy = x - 5.5, y - 5.5
                if math.hypot(hx, hy) < 1.1:
                    c = 'w'
                elif light > 0.2 or r < 2.5:
                    c = 'r'
                else:
                    c = 'm' if r > 3.6 else 'r'
            row += c
        rows.append(row)
    return rows


def pencil():
    """A yellow pencil, its red eraser end rubbing out black crumbs at the lower left."""
    tip = (14.0, 1.0)
    d = (-1 / math.sqrt(2), 1 / math.sqrt(2))
    crumbs = {(1, 13), (3, 14), (5, 13), (2, 11), (6, 14), (0, 12)}
    rows = []
    for y in range(16):
        row = ''
        for x in range(16):
            px, py = x + 0.5 - tip[0], y + 0.5 - tip[1]
            t = px * d[0] + py * d[1]
            side = px * d[1] - py * d[0]  # > 0 toward the upper left
            c = '.'
            width = 2.1 if t > 2.6 else 2.1 * t / 2.6
            if 0 <= t <= 13.2 and abs(side) <= width + 0.05:
                if t < 1.0:
                    c = 'k'
                elif t < 2.6:
                    c = 'o' if side < 0 else 'y'
                elif t < 10.0:
                    c = 'w' if side > 0.9 else 'o' if side < -0.7 else 'y'
                elif t < 11.0:
                    c = 'd' if side < 0 else 's'
                else:
                    c = 'm' if side < -0.5 else 'r'
            elif (x, y) in crumbs:
                c = 'k'
            row += c
        rows.append(row)
    return rows


def write_png(path, size, pixels):
    raw = b''.join(b'\0' + bytes(v for px in pixels[y * size:(y + 1) * size] for v in px) for y in range(size))
    chunk = lambda t, d: struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def icon_colour(u, v):
    """The program icon at point (u, v) of the unit square: RGBA, or None outside."""
    dx, dy = u - 0.5, v - 0.5
    r = math.hypot(dx, dy)
    # The tile of four colours at the lower right, over everything else.
    if 0.66 <= u <= 0.96 and 0.66 <= v <= 0.96:
        if min(u - 0.66, 0.96 - u, v - 0.66, 0.96 - v) < 0.025:
            return (40, 40, 40, 255)
        right, low = u > 0.81, v > 0.81
        return [[(220, 30, 30), (30, 160, 50)], [(40, 80, 220), (240, 200, 20)]][low][right] + (255,)
    if r > 0.48:
        return None
    if r > 0.36:  # the silver disc, brighter toward the upper left
        t = 0.5 - (dx + dy) / (2 * 0.48)
        g = int(150 + 95 * max(0.0, min(1.0, t)))
        return (g, g, min(255, g + 8), 255)
    # A bronze sphere lit from the upper left.
    lx, ly = dx + 0.12, dy + 0.12
    shade = max(0.0, 1 - math.hypot(lx, ly) / 0.5)
    colour = tuple(int(c0 + (c1 - c0) * shade) for c0, c1 in zip((90, 50, 20), (235, 170, 90)))
    # The white letter-like shape: a V of two strokes.
    def stroke(ax, ay, bx, by, w):
        px, py = u - ax, v - ay
        qx, qy = bx - ax, by - ay
        t = max(0.0, min(1.0, (px * qx + py * qy) / (qx * qx + qy * qy)))
        return math.hypot(px - t * qx, py - t * qy) < w
    if stroke(0.34, 0.32, 0.5, 0.66, 0.05) or stroke(0.66, 0.32, 0.5, 0.66, 0.05):
        colour = (255, 255, 255)
    return colour + (255,)


def draw_icon(size):
    samples = 4 if size < 64 else 2
    pixels = []
    for y in range(size):
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = icon_colour((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size)
                    if c:
                        for i in range(3):
                            acc[i] += c[i] * c[3]
                        acc[3] += c[3]
            n = samples * samples
            alpha = acc[3] / n
            pixels.append(tuple(int(acc[i] / acc[3]) if acc[3] else 0 for i in range(3)) + (int(alpha),))
    write_png(os.path.join(OUT, 'velmora-%d.png' % size), size, pixels)


if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    write_xpm('add-artist', ADD_ARTIST)
    write_xpm('show-year', SHOW_YEAR)
    write_xpm('jewel', jewel())
    write_xpm('pencil', pencil())
    for size in icon_sizes():
        draw_icon(size)
