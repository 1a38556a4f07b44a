#!/bin/sh
# Makes bitmaps/title3d.bmp: a random-dot stereogram of the program's name, built by
# our own generator (relivo-cli) from the depth map that draw_all.py draws.
#
#   resources/draw/make_title3d.sh [path/to/relivo-cli]
#
# Without an argument it uses relivo-cli from $PATH, else build/res/src/cli/relivo-cli.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$here")
repo=$(dirname "$resources")
work="$here/work"

cli=${1:-}
if [ -z "$cli" ]; then
    if command -v relivo-cli >/dev/null 2>&1; then
        cli=$(command -v relivo-cli)
    else
        cli=$(find "$repo/build" -type f -name relivo-cli -perm -u+x 2>/dev/null | head -n 1)
    fi
fi
if [ -z "$cli" ] || [ ! -x "$cli" ]; then
    echo "relivo-cli not found; build it first:" >&2
    echo "  cmake -S . -B build/res -G Ninja && cmake --build build/res --target relivo-cli -j2" >&2
    exit 1
fi

if [ ! -f "$work/title_depth.pgm" ]; then
    python3 "$here/draw_all.py" >/dev/null
fi

# The title's letters stand at height 170 over a flat background at 0. Sixteen colours
# and seven strips across the 550 pixels (a period of 78 pixels) keep the letters
# easy to fuse; the fixed seed makes the picture the same on every run.
"$cli" import "$work/title_depth.pgm" "$work/title.rdd" \
    --strip 80x410 --colors 16 --strips 7 --seed 1994
"$cli" render "$work/title.rdd" "$resources/bitmaps/title3d.bmp" \
    --view stereo --algorithm smooth --size 550x410 --bits 4
echo "wrote $resources/bitmaps/title3d.bmp"
