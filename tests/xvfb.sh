#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private Xvfb server of the given screen size.
#   tests/xvfb.sh 1440x900 -- command args...
# The server picks a free display itself (-displayfd), so tests may run in
# parallel; it is stopped when the command ends.
set -eu
size=$1; shift
[ "$1" = "--" ] && shift
# The server, and the command when it is given by name.
case $1 in
    */*) "$(dirname "$0")/support/require.sh" Xvfb || exit 1 ;;
    *) "$(dirname "$0")/support/require.sh" Xvfb "$1" || exit 1 ;;
esac

fifo=$(mktemp -u "${TMPDIR:-/tmp}/xvfb-fd.XXXXXX")
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset +extension GLX 3>"$fifo" 2>/dev/null &
xvfb=$!
display=$(head -n 1 "$fifo")
rm -f "$fifo"
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT INT TERM
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }

set +e
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
exit $?
