#!/usr/bin/env python3
"""Writes the demo application folder; the work is done by the demo_media package beside this file.

Usage: make_demo_media.py [--text-only] [demo folder]   (default: the demo folder beside scripts/)
"""

import sys

from demo_media.__main__ import main

if __name__ == "__main__":
    sys.exit(main())
