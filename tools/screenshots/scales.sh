#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the home page, the editor with a monitor's port list open,
# and an alert, at the scale factors 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR),
# each on an Xvfb screen of 1440 x 900 logical pixels at that scale.
#
#   tools/screenshots/scales.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR defaults to build, OUT_DIR to BUILD_DIR/screenshots/scales.
# Pictures are named SCALE-WHAT.png and are 1280 x 720 logical pixels.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
out=${2:-$build/screenshots/scales}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${SCREENSHOT_SCALE:-}" ]; then
    for scale in 1 1.25 1.5 2; do
        size=$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 1440 * s, 900 * s }')
        SCREENSHOT_SCALE=$scale "$top/tests/xvfb.sh" "$size" -- "$0" "$build" "$out"
    done
    echo "screenshots in $out"
    exit 0
fi

home=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" TMPDIR="$home"
export QT_SCALE_FACTOR="$SCREENSHOT_SCALE" QT_QUICK_BACKEND="${QT_QUICK_BACKEND-software}"
s=$SCREENSHOT_SCALE
# A point of the 1280 x 720 window in device pixels.
px() { awk -v s="$s" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }
crop=$(px 1280)x$(px 720)+0+0
shot() { sleep 0.8; /usr/bin/import -window root -crop "$crop" +repage "$out/$s-$1.png"; }
click() { xdotool mousemove "$(px "$1")" "$(px "$2")" click 1; sleep 0.5; }

"$build/bin/Orva RV480DL Driftway Switching Utility" >"$home/log" 2>&1 &
app=$!
sleep 3
xdotool mousemove "$(px 900)" "$(px 712)"
shot home
click 170 225                         # "New"
xdotool mousemove "$(px 600)" "$(px 712)"
shot editor
click 1160 675                        # "Save to device" with no monitor: an alert
shot alert
click 777 425                         # its OK
click 232 254                         # a monitor in cell (2, 2)
click 232 313                         # its port button: the port list
shot port-list
