"""Flash movies: tiny uncompressed SWF files written byte by byte.

Each movie has a background colour and a few filled shapes (a polygon or a circle of curves), placed
with a matrix per frame. This is the demo's only SWF writer; the C++ tests carry a smaller one of
their own because they cannot run Python.
"""

import math
import os
import struct

from .colours import rgb

class Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc, self.n = 0, 0

    def ub(self, nbits, value):
        for i in range(nbits - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                self.acc, self.n = 0, 0

    def sb(self, nbits, value):
        self.ub(nbits, value & ((1 << nbits) - 1))

    def align(self):
        if self.n:
            self.ub(8 - self.n, 0)
        return bytes(self.out)


def signed_bits(*values):
    return max([v.bit_length() + 1 if v >= 0 else (-v - 1).bit_length() + 1 for v in values] + [2])


def swf_rect(xmin, xmax, ymin, ymax):
    b = Bits()
    n = signed_bits(xmin, xmax, ymin, ymax)
    b.ub(5, n)
    for v in (xmin, xmax, ymin, ymax):
        b.sb(n, v)
    return b.align()


def swf_matrix(tx, ty, scale=1.0, rotate=0.0):
    b = Bits()
    if scale != 1.0 or rotate:
        sx = int(round(scale * math.cos(rotate) * 65536))
        b.ub(1, 1)
        n = signed_bits(sx, sx)
        b.ub(5, n)
        b.sb(n, sx)
        b.sb(n, sx)
    else:
        b.ub(1, 0)
    if rotate:
        r = int(round(scale * math.sin(rotate) * 65536))
        b.ub(1, 1)
        n = signed_bits(r, -r)
        b.ub(5, n)
        b.sb(n, r)
        b.sb(n, -r)
    else:
        b.ub(1, 0)
    n = signed_bits(tx, ty)
    b.ub(5, n)
    b.sb(n, tx)
    b.sb(n, ty)
    return b.align()


def swf_tag(code, body):
    if len(body) < 63:
        return struct.pack("<H", (code << 6) | len(body)) + body
    return struct.pack("<HI", (code << 6) | 0x3F, len(body)) + body


def swf_shape(shape_id, colour, outline, edges, start):
    """DefineShape: one solid fill and one line style; edges are ("l", dx, dy) or ("c", cx, cy, ax, ay)."""
    xs, ys, x, y = [start[0]], [start[1]], start[0], start[1]
    for e in edges:
        if e[0] == "l":
            x, y = x + e[1], y + e[2]
        else:
            xs.append(x + e[1])
            ys.append(y + e[2])
            x, y = x + e[1] + e[3], y + e[2] + e[4]
        xs.append(x)
        ys.append(y)
    body = struct.pack("<H", shape_id) + swf_rect(min(xs) - 40, max(xs) + 40, min(ys) - 40, max(ys) + 40)
    body += bytes([1, 0x00]) + bytes(rgb(colour))            # one solid fill style
    body += bytes([1]) + struct.pack("<H", 60) + bytes(rgb(outline))  # one line style, 3 px
    b = Bits()
    b.ub(4, 1)  # fill style index bits
    b.ub(4, 1)  # line style index bits
    # Style change: move to the start, select fill 1 and line 1.
    b.ub(1, 0)
    b.ub(5, 0b01011)  # new styles 0, line style 1, fill style 1 0, fill style 0 1, move to 1
    n = signed_bits(*start)
    b.ub(5, n)
    b.sb(n, start[0])
    b.sb(n, start[1])
    b.ub(1, 1)  # fill style 0
    b.ub(1, 1)  # line style
    for e in edges:
        if e[0] == "l":
            n = signed_bits(e[1], e[2])
            b.ub(2, 0b11)
            b.ub(4, n - 2)
            b.ub(1, 1)  # general line
            b.sb(n, e[1])
            b.sb(n, e[2])
        else:
            n = signed_bits(*e[1:])
            b.ub(2, 0b10)
            b.ub(4, n - 2)
            for v in e[1:]:
                b.sb(n, v)
    b.ub(6, 0)  # end of shape
    return swf_tag(2, body + b.align())


def star_edges(radius, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        r = radius if i % 2 == 0 else radius * inner
        a = math.pi * i / points - math.pi / 2
        pts.append((int(round(r * math.cos(a))), int(round(r * math.sin(a)))))
    edges = [("l", pts[i + 1][0] - pts[i][0], pts[i + 1][1] - pts[i][1]) for i in range(len(pts) - 1)]
    edges.append(("l", pts[0][0] - pts[-1][0], pts[0][1] - pts[-1][1]))
    return pts[0], edges


def circle_edges(radius):
    # Eight quadratic curves approximate the circle; the control points lie on a larger circle.
    k = radius / math.cos(math.pi / 8)
    pts = [(radius * math.cos(math.pi * i / 4), radius * math.sin(math.pi * i / 4)) for i in range(9)]
    ctl = [(k * math.cos(math.pi * (i + 0.5) / 4), k * math.sin(math.pi * (i + 0.5) / 4)) for i in range(8)]
    edges, x, y = [], int(round(pts[0][0])), int(round(pts[0][1]))
    start = (x, y)
    for i in range(8):
        cx, cy = int(round(ctl[i][0])), int(round(ctl[i][1]))
        ax, ay = int(round(pts[i + 1][0])), int(round(pts[i + 1][1]))
        edges.append(("c", cx - x, cy - y, ax - cx, ay - cy))
        x, y = ax, ay
    return start, edges


def write_swf(out, background, shapes, frames, size=(400, 300), rate=12):
    """shapes: [(id, colour, outline, (start, edges))]; frames: per frame, [(depth, id, x, y, scale, rot)]."""
    W, H = size[0] * 20, size[1] * 20
    tags = swf_tag(9, bytes(rgb(background)))
    for shape_id, colour, outline, (start, edges) in shapes:
        tags += swf_shape(shape_id, colour, outline, edges, start)
    placed = set()
    for frame in frames:
        for depth, shape_id, x, y, scale, rot in frame:
            matrix = swf_matrix(int(x * 20), int(y * 20), scale, rot)
            if depth in placed:
                tags += swf_tag(26, bytes([0x05]) + struct.pack("<H", depth) + matrix)
            else:
                tags += swf_tag(26, bytes([0x06]) + struct.pack("<HH", depth, shape_id) + matrix)
                placed.add(depth)
        tags += swf_tag(1, b"")
    tags += swf_tag(0, b"")
    body = swf_rect(0, W, 0, H) + struct.pack("<HH", rate << 8, len(frames)) + tags
    data = b"FWS" + bytes([6]) + struct.pack("<I", 8 + len(body)) + body
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)
