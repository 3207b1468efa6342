#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the installed utility under Xvfb, opens its language list and takes
# two pictures of it (the top of the list, then its end):
#   language-list.sh OUT
# writes OUT/languages-top.png and OUT/languages-end.png. Needs xvfb,
# xdotool and imagemagick; run by clean-root-build.sh in the installed root.
set -eu
out=$1
mkdir -p "$out"
home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" DISPLAY=:41
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >"$home/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
deadline=$(( $(date +%s) + 30 ))
until xdotool getmouselocation >/dev/null 2>&1; do
    [ "$(date +%s)" -lt "$deadline" ] || { echo "Xvfb did not start"; cat "$home/xvfb.log"; exit 1; }
    sleep 0.2
done
rv480dl-utility >"$home/utility.log" 2>&1 &
app=$!
timeout 60 xdotool search --sync --onlyvisible --name 'RV480DL' >/dev/null || { echo "no window"; cat "$home/utility.log"; exit 1; }
sleep 3
xdotool mousemove 1175 71 click 1          # the language list
sleep 1
import -window root -crop 1280x720+0+0 +repage "$out/languages-top.png"
xdotool key Down Down Down Down Down Down Down Down Down
sleep 1
import -window root -crop 1280x720+0+0 +repage "$out/languages-end.png"
echo "the utility's log:"
cat "$home/utility.log"
