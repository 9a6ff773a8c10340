"""Writes the demo application folder: an invented catalogue with its pictures, sounds and movies.

Everything is made up for the demo; no name, picture or sound belongs to a real game. The catalogue
is described by the tables in catalogue.py; textfiles.py turns them into the text files of the
application folder, pictures.py draws the pictures with ImageMagick (convert), sound.py synthesises
the sounds and encodes them with lame, and swf.py writes the Flash movies byte by byte. The output
depends only on this package (and the tools' versions), so running it again rewrites the same files.

Run it as `python3 scripts/make_demo_media.py` or, from scripts/, `python3 -m demo_media`.
"""
