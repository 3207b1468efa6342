#!/bin/sh

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Re-render every image of the utility from tools/artwork/make_artwork.py and
# check the results.  Needs python3, rsvg-convert (librsvg2-bin) and
# ImageMagick (/usr/bin/convert, /usr/bin/montage).
# With --contact, also writes a contact sheet to the path that follows
# (default /tmp/artwork-contact.png).
set -e
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
python3 "$here/make_artwork.py"
python3 "$here/make_artwork.py" --check
if [ "$1" = "--contact" ]; then
    sheet=${2:-/tmp/artwork-contact.png}
    cd "$repo"
    # the long lines and the grid background would stretch every cell
    files=$(ls src/ui/Images/*.png company/orva/logo.png company/orva/logo_s.png |
            grep -v -e application_line -e bg-homepagelinew -e img-line.png -e sideline.png)
    /usr/bin/montage -background '#6D7F90' -fill white -pointsize 10 -label '%t' \
        $files -tile 8x -geometry '160x130>+6+6' "$sheet"
    echo "contact sheet: $sheet"
fi
