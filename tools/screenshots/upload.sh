#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the upload popup (asking, hovered next button, waiting, not
# ready) and of the upload's result dialogs (success, failure, the secondary
# ports question, the port alert, the span alert), taken from the real utility
# under Xvfb and driven with xdotool by the end-to-end test driver.
#
#   tools/screenshots/upload.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR defaults to build, OUT_DIR to BUILD_DIR/screenshots/upload.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
out=${2:-$build/screenshots/upload}
mkdir -p "$out"
out=$(cd "$out" && pwd)

export ORVA_APP="$build/bin/Orva RV480DL Driftway Switching Utility"
export ORVA_RESOLUTIONS="$top/data/resolutions.json" LC_ALL=C.UTF-8
shots="$top/tests/e2e/upload_screens.py"
xvfb="$top/tests/xvfb.sh"
switch="$build/bin/virtual-switch"

# One unit, so that secondary ports and wide layouts are refused.
"$xvfb" 1920x1080 -- "$switch" --quiet --units 1 -- python3 "$shots" "$out" switch
# A switch that refuses the first record of every list.
"$xvfb" 1920x1080 -- "$switch" --quiet --refuse-record 1 -- python3 "$shots" "$out" refusing
# No switch at all.
"$xvfb" 1920x1080 -- python3 "$shots" "$out" absent

echo "screenshots in $out"
ls "$out"
