"""Drawing with ImageMagick: each picture is a background plus an MVG drawing, run through convert.

All calls to convert are here, each with an argument list, so the options that keep the output
byte-for-byte the same from run to run (no dates in PNGs, fixed JPEG sampling) are in one place.
"""

import os
import subprocess
import tempfile


def find_font(family):
    """The font file of a DejaVu family as fontconfig knows it; ImageMagick's own name otherwise."""
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}", family], capture_output=True, text=True,
                               check=True).stdout.strip()
        if found and "DejaVu" in found:
            return found
    except (OSError, subprocess.CalledProcessError):
        pass
    return family.replace(" ", "-").replace(":bold", "-Bold")


FONT = find_font("DejaVu Sans:bold")
FONT_CONDENSED = find_font("DejaVu Sans Condensed:bold")
FONT_SERIF = find_font("DejaVu Serif:bold")


class Canvas:
    """Collects MVG drawing commands for one picture."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.ops = []

    def add(self, op):
        self.ops.append(op)

    def line(self, x1, y1, x2, y2, colour, width):
        self.add("stroke '%s' stroke-width %.1f stroke-linecap round line %.1f,%.1f %.1f,%.1f"
                 % (colour, width, x1, y1, x2, y2))

    def circle(self, cx, cy, r, fill, stroke="none", sw=0):
        self.add("fill '%s' stroke '%s' stroke-width %.1f circle %.1f,%.1f %.1f,%.1f"
                 % (fill, stroke, sw, cx, cy, cx + r, cy))
        self.add("stroke none")

    def ellipse(self, cx, cy, rx, ry, fill, stroke="none", sw=0):
        self.add("fill '%s' stroke '%s' stroke-width %.1f ellipse %.1f,%.1f %.1f,%.1f 0,360"
                 % (fill, stroke, sw, cx, cy, rx, ry))
        self.add("stroke none")

    def polygon(self, points, fill, stroke="none", sw=0):
        pts = " ".join("%.1f,%.1f" % p for p in points)
        self.add("fill '%s' stroke '%s' stroke-width %.1f stroke-linejoin round polygon %s"
                 % (fill, stroke, sw, pts))
        self.add("stroke none")

    def rect(self, x1, y1, x2, y2, fill, stroke="none", sw=0, radius=0):
        if radius:
            self.add("fill '%s' stroke '%s' stroke-width %.1f roundrectangle %.1f,%.1f %.1f,%.1f %d,%d"
                     % (fill, stroke, sw, x1, y1, x2, y2, radius, radius))
        else:
            self.add("fill '%s' stroke '%s' stroke-width %.1f rectangle %.1f,%.1f %.1f,%.1f"
                     % (fill, stroke, sw, x1, y1, x2, y2))
        self.add("stroke none")

    def text(self, x, y, text, size, fill, outline=None, ow=2.0, font=None, gravity="NorthWest"):
        safe = text.replace("\\", "\\\\").replace("'", "\\'")
        font = font or FONT
        base = "gravity %s font '%s' font-size %.1f" % (gravity, font, size)
        if outline:
            self.add("%s fill '%s' stroke '%s' stroke-width %.1f stroke-linejoin round text %.1f,%.1f '%s'"
                     % (base, outline, outline, ow * 2, x, y, safe))
        self.add("%s fill '%s' stroke none text %.1f,%.1f '%s'" % (base, fill, x, y, safe))
        self.add("gravity NorthWest")


def render(canvas, background, out, colours=None):
    """Draws the canvas over a background given as ImageMagick input arguments and writes out."""
    # The drawing goes inline: the usual ImageMagick security policy refuses "@file" arguments.
    args = ["convert", "-size", "%dx%d" % (canvas.width, canvas.height)] + list(background)
    args += ["-draw", "\n".join(canvas.ops)]
    args += output_args(out, colours)
    subprocess.run(args, check=True)


def output_args(out, colours=None):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    if out.endswith(".gif"):
        return ["+dither", "-colors", str(colours or 64), out]
    if out.endswith(".jpg"):
        return ["-strip", "-sampling-factor", "2x2", "-quality", "72", out]
    if out.endswith(".png"):
        return ["-strip", "-define", "png:exclude-chunks=date,time", "+dither", "-colors",
                str(colours or 96), out]
    return [out]


def gradient(c1, c2, radial=False):
    return ["%s:%s-%s" % ("radial-gradient" if radial else "gradient", c1, c2)]


def write_icon(canvas, out):
    """Writes a Windows icon holding the canvas at its own size and at 16x16."""
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "icon.png")
        render(canvas, ["xc:none"], png)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["convert", png, "(", "-clone", "0", "-resize", "16x16", ")", out], check=True)


def write_anim(frames_draw, out, size=(96, 112), delay=14, background=None):
    """Each entry of frames_draw draws one frame on a fresh canvas; the frames become a looping GIF."""
    W, H = size
    with tempfile.TemporaryDirectory() as tmp:
        names = []
        for i, draw in enumerate(frames_draw):
            cv = Canvas(W, H)
            draw(cv)
            name = os.path.join(tmp, "f%02d.png" % i)
            render(cv, background, name)
            names.append(name)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        subprocess.run(["convert", "-delay", str(delay), "-loop", "0"] + names +
                       ["+dither", "-colors", "48", "-layers", "Optimize", out], check=True)
