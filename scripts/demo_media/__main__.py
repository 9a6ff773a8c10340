"""Command line: python3 -m demo_media [--text-only] [demo folder]"""

import argparse
import os
import shutil
import sys

from .media import GENERATED, make_media
from .textfiles import CheckError, check_catalogue, write_catalogue

DEFAULT_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "demo")


def parse_args(argv):
    parser = argparse.ArgumentParser(prog="make_demo_media.py",
                                     description="Writes the demo application folder's catalogue and media.")
    parser.add_argument("root", nargs="?", default=DEFAULT_ROOT,
                        help="the demo folder to write into (default: demo/ at the top of the sources)")
    parser.add_argument("--text-only", action="store_true",
                        help="rewrite only the catalogue text files and leave the media alone")
    return parser.parse_args(argv)


def main(argv=None):
    args = parse_args(sys.argv[1:] if argv is None else argv)
    root = os.path.abspath(args.root)
    if not args.text_only:
        for folder in GENERATED:
            shutil.rmtree(os.path.join(root, folder), ignore_errors=True)
    try:
        write_catalogue(root)
        check_catalogue(root)
        if not args.text_only:
            make_media(root)
    except CheckError as error:
        print("make_demo_media: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
