#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the utility: directly when a switch with the utility's USB IDs is
# attached, otherwise under the virtual switch, which then prints every
# report it receives.
#
#   tools/run-utility.sh EXECUTABLE [ARGS...]
#
# VIRTUAL_SWITCH names the launcher (default: virtual-switch beside
# EXECUTABLE, then PATH); ORVA_VIRTUAL_SWITCH=1 uses it even when a switch
# is attached.
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 EXECUTABLE [ARGS...]" >&2
    exit 2
fi
exe=$1
shift

here=$(cd "$(dirname "$0")" && pwd)
ids="$here/../data/switch.json"
read_id() {
    python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))[sys.argv[2]][2:])' "$ids" "$1" 2>/dev/null || true
}
vid=$(read_id vid)
pid=$(read_id pid)
if [ -z "$vid" ] || [ -z "$pid" ]; then
    echo "$0: cannot read the USB IDs from $ids" >&2
    exit 1
fi
vid=$(printf '%08X' "0x$vid")
pid=$(printf '%08X' "0x$pid")

attached=no
for uevent in /sys/bus/hid/devices/*/uevent; do
    if grep -qsi "^HID_ID=[0-9A-Fa-f]*:$vid:$pid\$" "$uevent"; then
        attached=yes
        break
    fi
done

if [ "$attached" = yes ] && [ "${ORVA_VIRTUAL_SWITCH:-0}" != 1 ]; then
    echo "RV480DL attached: starting the utility on it."
    exec "$exe" "$@"
fi

launcher=${VIRTUAL_SWITCH:-}
if [ -z "$launcher" ]; then
    launcher="$(dirname "$exe")/virtual-switch"
    [ -x "$launcher" ] || launcher=$(command -v virtual-switch || true)
fi
if [ -z "$launcher" ] || [ ! -x "$launcher" ]; then
    echo "$0: no RV480DL attached and no virtual-switch found (set VIRTUAL_SWITCH)" >&2
    exit 1
fi
echo "No RV480DL (USB ${vid#0000}:${pid#0000}) attached: using the virtual switch; it prints what it receives."
exec "$launcher" --hex -- "$exe" "$@"
