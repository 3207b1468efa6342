#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the keyboard focus mark: on the home page (a button, the
# language list, the recent list, a template, the header's close) and in
# dialogs (the about box, the quit question), reached with Tab alone.
#
#   tools/screenshots/focus.sh [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR defaults to build, OUT_DIR to BUILD_DIR/screenshots/focus.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
out=${2:-$build/screenshots/focus}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -z "${SCREENSHOT_STAGE:-}" ]; then
    SCREENSHOT_STAGE=run "$top/tests/xvfb.sh" 1920x1080 -- "$0" "$build" "$out"
    echo "screenshots in $out"
    exit 0
fi

home=$(mktemp -d)
trap 'kill $app 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" TMPDIR="$home"
conf="$XDG_CONFIG_HOME/ORVA/RV480DL Driftway Switching Utility.conf"
mkdir -p "$(dirname "$conf")"
cat > "$conf" <<CONF
[General]
language=0
file-recent="{\\"filelist\\":[{\\"path\\":\\"file://$home/office desks.dl\\"},{\\"path\\":\\"file://$home/lab.dl\\"}]}"
CONF

shot() { sleep 0.7; /usr/bin/import -window root -crop "${2:-1280x720+0+0}" +repage "$out/$1.png"; }
# One key per call: several in one call lose track of Shift.
key() { for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.15; done; }
tab() { key $(yes Tab | head -n "$1"); }

QT_QUICK_BACKEND=software "$build/bin/Orva RV480DL Driftway Switching Utility" >"$home/log" 2>&1 &
app=$!
sleep 3
# The pointer out of the way; the keyboard to the window.
xdotool mousemove 1270 715
# (xdotool's name filter misses the frameless window: every window is asked.)
for w in $(xdotool search --onlyvisible --name ""); do
    if [ "$(xdotool getwindowname "$w")" = "RV480DL Driftway Switching Utility" ]; then
        xdotool windowfocus --sync "$w"
    fi
done

tab 1; shot home-minimise
tab 3; shot home-language
tab 1; shot home-new
tab 2; key Down; shot home-recent
tab 1; shot home-recent-open
tab 1; shot home-template-1
key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
shot home-about
key Return; shot about-opened
tab 2; shot about-link
tab 1; shot about-ok
key Escape
key shift+Tab; shot home-close
key Return; tab 3; shot confirm-quit-cancel
key Escape; shot home-after-escape
