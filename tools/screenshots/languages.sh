#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screenshots of every screen in each of the ten interface languages, to see
# whether translated texts fit their boxes: the home page, the editor with
# its menus, port list, delete popup and side panel, every dialog, the
# upload popup and its results, and the small-screen notice. The real
# utility runs under Xvfb (and the virtual switch) and is driven with
# xdotool as a user would click; the language is preset in the settings.
#
#   tools/screenshots/languages.sh [BUILD_DIR] [OUT_DIR] [LANGUAGE_INDEX...]
#
# BUILD_DIR defaults to build, OUT_DIR to BUILD_DIR/screenshots/languages;
# pictures go to OUT_DIR/<catalogue>/NN-name.png, with an overview of them
# in OUT_DIR/<catalogue>-overview.png. Without indexes every language of
# data/languages.json is taken. Needs Xvfb, xdotool, ImageMagick's import and
# python3.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
out=${2:-$build/screenshots/languages}
mkdir -p "$out"
out=$(cd "$out" && pwd)
[ $# -gt 2 ] && shift 2 || set --

# The catalogue stems in the language list's order, from their one list.
catalogues=$(python3 -c 'import json, sys; print(" ".join(l["catalogue"] for l in json.load(open(sys.argv[1], encoding="utf-8"))["languages"]))' "$top/data/languages.json")

if [ -z "${SCREENSHOT_STAGE:-}" ]; then
    for tool in Xvfb xdotool /usr/bin/import; do
        command -v "$tool" >/dev/null 2>&1 || { echo "$0: $tool is needed" >&2; exit 1; }
    done
    [ $# -gt 0 ] || set -- $(seq 0 $(($(echo $catalogues | wc -w) - 1)))
    for index in "$@"; do
        stem=$(echo $catalogues | cut -d' ' -f$((index + 1)))
        mkdir -p "$out/$stem"
        echo "language $index ($stem)"
        # Large screen, one switch unit with older firmware: the firmware
        # alert, the home page, the editor and the upload.
        SCREENSHOT_STAGE=large SCREENSHOT_LANGUAGE=$index \
            "$build/bin/virtual-switch" --quiet --firmware 1060 --units 1 -- \
            "$top/tests/xvfb.sh" 1920x1080 -- "$0" "$build" "$out/$stem"
        # Small screen and no switch: the notice and the not-ready popup.
        SCREENSHOT_STAGE=small SCREENSHOT_LANGUAGE=$index \
            "$top/tests/xvfb.sh" 1366x768 -- "$0" "$build" "$out/$stem"
        # One overview picture per language, to leaf through them quickly.
        if [ -x /usr/bin/montage ]; then
            /usr/bin/montage "$out/$stem"/*.png -tile 6x -geometry '426x240>+2+2' "$out/$stem-overview.png"
        fi
    done
    echo "screenshots in $out"
    exit 0
fi

home=$(mktemp -d)
app=
trap '[ -n "$app" ] && kill $app 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" TMPDIR="$home"
export XDG_RUNTIME_DIR="$home"
chmod 700 "$home"
conf="$XDG_CONFIG_HOME/ORVA/RV480DL Driftway Switching Utility.conf"
mkdir -p "$(dirname "$conf")"
# A recent list whose first file is not a profile.
printf 'not a profile' > "$home/broken.dl"
cat > "$conf" <<CONF
[General]
language=$SCREENSHOT_LANGUAGE
file-recent="{\\"filelist\\":[{\\"path\\":\\"file://$home/broken.dl\\"},{\\"path\\":\\"file://$home/office desks.dl\\"}]}"
CONF

# The window's top-left corner on the screen.
ox=0
oy=0
shot() {
    sleep 0.7
    /usr/bin/import -window root -crop "${2:-1280x720+$ox+$oy}" +repage "$out/$1.png"
}
# Window coordinates; the pointer then rests on an inert spot so that no
# hover colour hides what is being looked at.
click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; sleep 0.5; }
rest() { xdotool mousemove $((ox + 1270)) $((oy + 560)); }
key() { xdotool key "$@"; sleep 0.4; }

# Editor grid: centre of cell (row, col), and its port button and delete icon.
cell() { echo $((1 + ($2 - 1) * 155 + 77)) $((59 + ($1 - 1) * 155 + 77)); }
port() { echo $((1 + ($2 - 1) * 155 + 77)) $((59 + ($1 - 1) * 155 + 99)); }
delete() { echo $((1 + ($2 - 1) * 155 + 128)) $((59 + ($1 - 1) * 155 + 25)); }
# The delete popup's "OK" after a press on the delete icon of cell (row, col).
deleteok() { echo $((1 + ($2 - 1) * 155 + 128 + 59)) $((59 + ($1 - 1) * 155 + 25 + 36)); }
# Row k (0 = the port-less entry) of the port list opened under cell (row, col).
portrow() { echo $((1 + ($2 - 1) * 155 + 77)) $((59 + ($1 - 1) * 155 + 113 + 14 + $3 * 28)); }

# Dialog controls (window coordinates; the dialogs are centred).
ALERT_OK="778 425"
CONFIRM_LEFT="550 415"
CONFIRM_RIGHT="730 415"
CONFIRM_CLOSE="815 277"
SELECT_OK="778 422"
ABOUT_OK="788 425"
SPEED_CLOSE="816 294"
POSITION_CLOSE="826 252"
UPLOAD_NEXT="794 421"
SAVE_LOCAL="1160 625"
SAVE_DEVICE="1160 675"
FILE_MENU="125 17"
SETTINGS_MENU="215 17"
HEADER_EMPTY="600 16"
RESOLUTION="1160 254"

"$build/bin/Orva RV480DL Driftway Switching Utility" >"$home/log" 2>&1 &
app=$!
sleep 3

if [ "$SCREENSHOT_STAGE" = large ]; then
    rest; shot 01-alert-older-firmware
    click $ALERT_OK
    rest; shot 02-home
    click 1255 16;                      rest; shot 03-confirm-quit
    click $CONFIRM_RIGHT
    click 65 71;                        rest; shot 04-about
    click $ABOUT_OK
    click 1175 71;                      shot 05-language-list
    if [ "$SCREENSHOT_LANGUAGE" = 9 ]; then key Up Return; else key Down Return; fi
    rest; shot 06-confirm-language
    click $CONFIRM_RIGHT                # keeps the language
    xdotool mousemove 150 390 click --repeat 2 --delay 80 1
    rest; shot 07-alert-invalid-file
    click $ALERT_OK

    click 170 225                       # "New"
    sleep 1
    rest; shot 08-editor
    click $SAVE_LOCAL;                  rest; shot 09-alert-no-data-saved
    click $ALERT_OK
    click $SAVE_DEVICE;                 rest; shot 10-alert-no-data-upload
    click $ALERT_OK
    click $FILE_MENU;                   rest; shot 11-menu-file
    click $HEADER_EMPTY
    click $SETTINGS_MENU;               rest; shot 12-menu-settings
    click 215 48;                       rest; shot 13-dialog-mouse-acceleration
    click $SPEED_CLOSE
    click $SETTINGS_MENU
    click 215 77;                       rest; shot 14-dialog-mouse-position
    click $POSITION_CLOSE

    click $(cell 2 2);                  rest; shot 15-editor-monitor
    click $(port 2 2);                  rest; shot 16-port-list
    click $(portrow 2 2 0);             rest; shot 17-editor-no-port
    click $(cell 3 3);                  rest; shot 18-select-port
    click $SELECT_OK
    click $(port 2 2)
    click $(portrow 2 2 1)              # P1 again
    click $(cell 3 3);                  rest; shot 19-select-resolution
    click $SELECT_OK
    click $RESOLUTION;                  shot 20-resolution-list
    key Down Return
    click $(delete 2 2);                shot 21-delete-popup
    xdotool mousemove 5 700             # leaving the popup closes it
    sleep 0.4
    click $FILE_MENU
    click 125 48;                       rest; shot 22-confirm-new
    click $CONFIRM_RIGHT
    click $FILE_MENU
    click 125 77;                       rest; shot 23-confirm-load
    click $CONFIRM_RIGHT
    click $SAVE_LOCAL;                  rest; shot 24-confirm-save-profile
    click $CONFIRM_CLOSE
    click $SAVE_DEVICE;                 rest; shot 25-upload-popup
    click $UPLOAD_NEXT
    sleep 2.5
    rest; shot 26-alert-upload-done
    click $ALERT_OK

    # A second monitor on the secondary unit's first port: one unit answers.
    click $(cell 3 3)
    click $(port 3 3)
    click $(portrow 3 3 5)              # S1
    click $SAVE_DEVICE
    click $UPLOAD_NEXT
    sleep 2.5
    rest; shot 27-confirm-ports-1-4
    click $CONFIRM_LEFT                 # "Cancel"
    # A third monitor four columns right of the first: too wide for one unit.
    click $(cell 2 6)
    click $SAVE_DEVICE
    click $UPLOAD_NEXT
    sleep 2.5
    rest; shot 28-alert-span
    click $ALERT_OK
    # Only the monitor on S1 left.
    click $(delete 2 6)
    click $(deleteok 2 6)
    click $(delete 2 2)
    click $(deleteok 2 2)
    rest; shot 29-editor-one-monitor
    click $SAVE_DEVICE
    click $UPLOAD_NEXT
    sleep 2.5
    rest; shot 30-alert-ports-p1-p4
    click $ALERT_OK
    click 1255 16;                      rest; shot 31-confirm-quit-editor
    click $CONFIRM_RIGHT
else
    shot 40-foreword 380x150+0+0
    click 328 115                       # its OK
    sleep 1.5
    ox=43
    oy=24
    rest; shot 41-home-small-screen
    click 170 225
    sleep 1
    click $(cell 2 2)
    click $RESOLUTION
    key Down Return
    click $SAVE_DEVICE
    click $UPLOAD_NEXT
    rest; shot 42-upload-not-ready
fi
