#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the picture fuzzer's seeds for the other formats a face may be in and
# for the shapes that once cost the reader the most, into corpus/picture beside
# the bitmap seeds (which are not written here). Run it again after changing
# it; the files it writes are committed.
set -euo pipefail
out=$(dirname "$0")/corpus/picture
mkdir -p "$out"

# Small pictures in each format besides bitmaps: PNG and GIF by ImageMagick,
# the netpbm kinds byte by byte, the binary ones a face may be and a plain-text
# one it may not.
convert -size 8x8 pattern:checkerboard -colors 4 -define png:exclude-chunks=date,tIME "png:$out/png-8x8.png"
convert -size 8x8 pattern:checkerboard -colors 4 "gif:$out/gif-8x8.gif"
{ printf 'P6\n# a comment\n4 2\n255\n'; printf '\xff\x00\x00\x00\xff\x00\x00\x00\xff\x80\x80\x80%.0s' 1 2; } >"$out/ppm-4x2.ppm"
{ printf 'P5\n4 2\n255\n'; printf '\x00\x40\x80\xff\xff\x80\x40\x00'; } >"$out/pgm-4x2.pgm"
{ printf 'P4\n8 2\n'; printf '\xa5\x5a'; } >"$out/pbm-8x2.pbm"
printf 'P3\n2 2\n15\n15 0 0  0 15 0\n0 0 15  7 7 7\n' >"$out/ppm-plain-2x2.ppm"

# An 8-bit run-length bitmap of 1 x 4096 pixels, the most a run-length face may
# have, with a two-colour table and as long a stream as the reader walks: runs
# of 255 pixels that never end a row, each of them past its end.
/usr/bin/python3 - "$out/rle8-runs-past-the-row-end-1x4096.bmp" <<'EOF'
import struct, sys
width, height = 1, 4096
stream = b"\xff\x01" * ((2 * width * height + 8 * height + 4096) // 2 - 1) + b"\x00\x01"
table = bytes.fromhex("00000000ffffff00")
info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(stream), 2835, 2835, 2, 0)
at = 14 + len(info) + len(table)
with open(sys.argv[1], "wb") as f:
    f.write(b"BM" + struct.pack("<IHHI", at + len(stream), 0, 0, at) + info + table + stream)
EOF

# A 2048 x 2048 SVG whose drawing doubles with each of its six levels of
# translucent groups, each using the level below twice.
{
    printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="2048" height="2048"><defs><g id="g0"><rect width="2048" height="2048" fill="#c00"/></g>\n'
    for k in 1 2 3 4 5 6; do
        printf '<g id="g%d" opacity="0.5"><use xlink:href="#g%d"/><use xlink:href="#g%d" x="1"/></g>\n' "$k" $((k - 1)) $((k - 1))
    done
    printf '</defs><use xlink:href="#g6"/></svg>\n'
} >"$out/svg-nested-translucent-groups.svg"
