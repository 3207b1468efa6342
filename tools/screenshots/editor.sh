#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Pictures of the layout editor under Xvfb: empty editor, eight monitors
# with a selection, the port list, the delete popup, both mouse dialogs,
# the validation dialog and the two menus.
#   tools/screenshots/editor.sh [BUILD_DIR] [OUT_DIR]
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build-ui}
out=${2:-$build/screenshots/editor}
mkdir -p "$out"
out=$(cd "$out" && pwd)
ORVA_SCREENSHOT_DIR=$out QT_QUICK_BACKEND=software LC_ALL=C.UTF-8 \
    "$here/tests/xvfb.sh" 1920x1080 -- \
    "$build/bin/tst_qml_editor" -input "$here/tests/ui/editor/screenshots/editor_screens.qml"
echo "screenshots in $out"
ls "$out"
