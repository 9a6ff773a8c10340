"""Video snaps: a few seconds of a game's drawn in-game screen, panned over, with the game's sound.

All calls to ffmpeg are here, each with an argument list and the options that keep the output the
same from run to run (one encoding thread, no dates or tool names in the file).
"""

import os
import subprocess

SECONDS = 4
RATE = 15


def make_video(picture, sound, out):
    """Pans a 256x192 window over the picture enlarged by half, looping seamlessly, as H.264 in mp4."""
    os.makedirs(os.path.dirname(out), exist_ok=True)
    # The window circles the enlarged picture once in the video's length, so the loop has no seam.
    pan = ("scale=384:288:flags=bicubic,"
           "crop=256:192:x='64+64*sin(2*PI*t/{s})':y='48+48*cos(2*PI*t/{s})',"
           "format=yuv420p").format(s=SECONDS)
    args = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
            "-f", "image2", "-loop", "1", "-framerate", str(RATE), "-i", picture]
    if sound:
        args += ["-i", sound]
    args += ["-filter_complex", "[0:v]%s[v]" % pan, "-map", "[v]"]
    if sound:
        args += ["-map", "1:a", "-c:a", "aac", "-b:a", "48k", "-ac", "1"]
    args += ["-t", str(SECONDS), "-r", str(RATE),
             "-c:v", "libx264", "-preset", "medium", "-crf", "28", "-threads", "1",
             "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1",
             "-movflags", "+faststart", out]
    subprocess.run(args, check=True)
