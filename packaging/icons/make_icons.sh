#!/bin/sh
# Draws the PNG icons (48, 128 and 256 pixels) with ImageMagick from the same shapes as the SVG
# icons beside them, which some ImageMagick builds cannot read. Run by hand after changing an icon.
set -eu
cd "$(dirname "$0")"
# Shapes in the SVGs' 256-unit square, drawn four times larger and scaled down for smooth edges.
draw() {
    out=$1
    shift
    big=$(mktemp --suffix=.png)
    convert -size 1024x1024 xc:none "$@" -depth 8 "$big"
    for size in 48 128 256; do
        convert "$big" -resize ${size}x${size} -depth 8 -strip "$out-$size.png"
    done
    rm -f "$big"
}
draw org.tovra.Tovra \
    -fill '#7a1f2b' -draw 'roundrectangle 64,64 960,960 160,160' \
    -fill none -stroke '#ffffff' -strokewidth 64 -draw 'circle 512,512 512,208' -stroke none \
    -fill '#ffcc33' -draw 'polygon 560,176 336,560 488,560 424,848 696,432 536,432 624,176'
draw org.tovra.Karnoz \
    -fill '#1f4e7a' -draw 'roundrectangle 64,64 960,960 160,160' \
    -fill '#ffffff' -draw 'roundrectangle 256,176 768,848 40,40' \
    -fill '#1f4e7a' -draw 'rectangle 336,304 688,352' -draw 'rectangle 336,448 688,496' \
    -draw 'rectangle 336,592 560,640' \
    -fill '#ffcc33' -draw 'polygon 600,784 824,560 888,624 664,848 584,864'
