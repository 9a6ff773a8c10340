"""Colour arithmetic on "#rrggbb" strings, and the seeded randomness the pictures and tunes share.

Every random choice comes from a generator seeded by a name, so a picture or a tune changes only
when what it depicts changes.
"""

import random
import zlib


def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


def darker(c, t=0.45):
    return mix(c, "#000000", t)


def lighter(c, t=0.45):
    return mix(c, "#ffffff", t)


def rotate_hue(c, steps):
    r, g, b = rgb(c)
    for _ in range(steps % 3):
        r, g, b = b, r, g
    return hexc((r, g, b))


def seeded(name):
    return random.Random(zlib.crc32(name.encode("utf-8")))
