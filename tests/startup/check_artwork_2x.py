#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every PNG picture the screens load has a rendering at twice its size,
built from its SVG source and compiled in beside it as NAME@2x.png, which
Qt Quick loads on screens scaled above 1.

  check_artwork_2x.py SRC_DIR HIDPI_DIR

SRC_DIR holds orva.qrc; HIDPI_DIR the built hidpi.qrc and its pictures.

The pictures of Qt's own controls (Images/controls/) are taken over as Qt
ships them: one has a rendering at twice its size where Qt has one beside
it, and that rendering may be a pixel larger than twice each way, as Qt's
own are; Qt draws the others at their size on every screen, and so do we.
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree


# Where the pictures of Qt's own controls lie among the resources.
QT_CONTROLS = "Images/controls/"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def resources(qrc):
    """{resource name: file path} of a .qrc file."""
    base = os.path.dirname(qrc)
    found = {}
    for entry in ElementTree.parse(qrc).getroot().iter("file"):
        name = entry.get("alias") or entry.text
        found[name] = os.path.normpath(os.path.join(base, entry.text))
    return found


def main():
    src, hidpi = sys.argv[1], sys.argv[2]
    pictures = {n: p for n, p in resources(os.path.join(src, "orva.qrc")).items() if n.endswith(".png")}
    doubles = resources(os.path.join(hidpi, "hidpi.qrc"))
    faults = []
    for name, path in sorted(pictures.items()):
        double = re.sub(r"\.png$", "@2x.png", name)
        from_qt = name.startswith(QT_CONTROLS)
        if from_qt and not os.path.exists(re.sub(r"\.png$", "@2x.png", path)):
            if double in doubles:
                faults.append("%s stands for no rendering Qt ships" % double)
            continue
        if double not in doubles:
            faults.append("%s has no %s (no SVG source in tools/artwork/svg?)" % (name, double))
            continue
        size, size2 = png_size(path), png_size(doubles[double])
        slack = 1 if from_qt else 0
        if not all(2 * a <= b <= 2 * a + slack for a, b in zip(size, size2)):
            faults.append("%s is %s, %s is %s: not twice the size" % (name, size, double, size2))
    for double in sorted(set(doubles) - {re.sub(r"\.png$", "@2x.png", n) for n in pictures}):
        faults.append("%s stands for no picture of orva.qrc" % double)
    for fault in faults:
        print(fault)
    print("%d pictures, %d faults" % (len(pictures), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
