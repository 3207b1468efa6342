#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of the main window, its dialogs, the about box and the
# small-screen notice, taken from the real utility under Xvfb and driven
# with xdotool, as a user would click.
#
#   tools/screenshots/mainwindow.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR defaults to build, OUT_DIR to BUILD_DIR/screenshots/mainwindow.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
out=${2:-$build/screenshots/mainwindow}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${SCREENSHOT_STAGE:-}" ]; then
    # Outer call: one run on a large screen under the virtual switch with
    # older firmware, one on a small screen.
    SCREENSHOT_STAGE=large "$build/bin/virtual-switch" --quiet --firmware 1060 -- \
        "$top/tests/xvfb.sh" 1920x1080 -- "$0" "$build" "$out"
    SCREENSHOT_STAGE=small "$top/tests/xvfb.sh" 1366x768 -- "$0" "$build" "$out"
    echo "screenshots in $out"
    exit 0
fi

home=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" TMPDIR="$home"
conf="$XDG_CONFIG_HOME/ORVA/RV480DL Driftway Switching Utility.conf"
mkdir -p "$(dirname "$conf")"
# A recent list whose first file is not a profile.
printf 'not a profile' > "$home/broken.dl"
cat > "$conf" <<CONF
[General]
language=0
file-recent="{\\"filelist\\":[{\\"path\\":\\"file://$home/broken.dl\\"},{\\"path\\":\\"file://$home/office desks.dl\\"}]}"
CONF

shot() { sleep 0.7; /usr/bin/import -window root -crop "${2:-1280x720+0+0}" +repage "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.5; }

"$build/bin/Orva RV480DL Driftway Switching Utility" >"$home/log" 2>&1 &
app=$!
sleep 3

if [ "$SCREENSHOT_STAGE" = large ]; then
    shot alert-older-firmware
    click 778 425                     # its OK
    xdotool mousemove 900 690
    shot home
    click 1255 16                     # header close control
    shot confirm-quit
    click 730 415                     # "Cancel"
    click 65 71                       # logo
    shot about
    click 788 425                     # its OK
    click 1175 71                     # language list
    shot language-list 1280x720+0+0
    xdotool key Down Down Down Return
    sleep 0.5
    shot confirm-language
    click 550 415                     # "OK"
    xdotool mousemove 900 690
    shot home-japanese
    xdotool mousemove 150 390 click --repeat 2 --delay 80 1   # recent row: double-click
    shot alert-invalid-file
    click 778 425
    click 170 225                     # "New"
    shot editor-new
else
    shot foreword 380x150+0+0
    click 328 115                     # its OK
    sleep 1
    shot foreword-after-ok 1366x768+0+0
fi
