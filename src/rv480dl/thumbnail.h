// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RV480DL_THUMBNAIL_H
#define RV480DL_THUMBNAIL_H

// The picture of an arrangement that file managers show for a profile: the
// part of the editor's grid the monitors stand on, each monitor a rectangle
// in its orientation with its port name, in the editor's colours.
//
// Drawing text needs a QGuiApplication (fonts); the tool makes one on the
// offscreen platform for this, so no display server is involved.

#include "arrangement.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

#include <sys/stat.h>

namespace thumbnail {

// Width and height of the picture in pixels. 256 is the file managers'
// "large" thumbnail.
constexpr int MinSize = 16;
constexpr int MaxSize = 1024;
constexpr int DefaultSize = 256;

// Reads a --size value: decimal digits only, MinSize..MaxSize.
bool parseSize(const QString &text, int *size);

// The square of the grid shown: as many cells wide and high as the
// monitors' rows or columns span, plus one empty cell on either side,
// centred on the monitors (so it may begin part way into a cell) and moved
// back inside the grid where it would stand out of it. The whole grid when
// there are no monitors.
struct Region
{
    qreal firstRow = 1;   // grid row (1..11) at the picture's top edge
    qreal firstCol = 1;   // grid column at its left edge
    int cells = arrangement::GridSize;   // rows, and columns
};
Region region(const arrangement::Document &document);

// Draws the arrangement, `size` x `size` pixels.
QImage draw(const arrangement::Document &document, int size);

// Writes `image` as a PNG to `path` (the file system's bytes) by the output
// rule of outputfile.h: it is renamed over `path` once complete, so a reader
// never sees part of a picture; a link the kernel's rule would not follow, a
// link to nothing, anything but a regular file and the profile being read
// (`input`) are refused. On failure `path` is left as it was and `reason`
// gets a sentence.
bool writePng(const QImage &image, const QByteArray &path, const struct stat *input, QString *reason);

} // namespace thumbnail

#endif // RV480DL_THUMBNAIL_H
