// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "thumbnail.h"

#include "outputfile.h"
#include "stylecolours.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace thumbnail {

namespace {

// The editor's grid: a cell every 155 pixels, tiles 153 pixels wide, so
// 2 pixels of background between neighbours.
constexpr qreal CellPitch = 155;
constexpr qreal CellGap = 2;
// A monitor's longer side, as a part of its tile (the editor's monitor
// picture is 20 pixels smaller than the 153-pixel tile).
constexpr qreal MonitorPart = 133.0 / 153.0;
// The shape of a monitor without a resolution (it counts as landscape), and
// the longest shape drawn: wider screens keep 2:1 so the port name fits.
constexpr qreal UnknownRatio = 16.0 / 10.0;
constexpr qreal MaxRatio = 2.0;
// The port names' height as a part of the tile; names smaller than
// MinLabelPixels are left out (the shapes still tell the arrangement).
constexpr qreal LabelPart = 0.22;
constexpr int MinLabelPixels = 7;

QColor colour(const char *name)
{
    return QColor(QLatin1String(name));
}

// The monitor's rectangle, centred in its tile: landscape when its width is
// at least its height (the editor's rule), in the proportion of its
// resolution.
QRectF monitorShape(const arrangement::Monitor &m, const QRectF &tile)
{
    qreal ratio = UnknownRatio;
    if (m.width > 0 && m.height > 0)
        ratio = std::clamp(qreal(std::max(m.width, m.height)) / std::min(m.width, m.height), 1.0, MaxRatio);
    const qreal longSide = tile.width() * MonitorPart;
    const bool portrait = m.width < m.height;
    QRectF shape(0, 0, portrait ? longSide / ratio : longSide, portrait ? longSide : longSide / ratio);
    shape.moveCenter(tile.center());
    return shape;
}

void drawMonitor(QPainter &painter, const arrangement::Monitor &m, const QRectF &tile)
{
    const QRectF shape = monitorShape(m, tile);
    const qreal shortSide = std::min(shape.width(), shape.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour(style::placedBlue));
    painter.drawRoundedRect(shape, shortSide * 0.12, shortSide * 0.12);

    const QString name = arrangement::portName(m.port);
    if (name.isEmpty())
        return;
    // One size for every name of the picture, from the tile; narrower only
    // where a name would not fit its monitor.
    QFont font(QLatin1String(style::fontFamily));
    font.setBold(true);
    int pixels = int(tile.width() * LabelPart);
    if (pixels < MinLabelPixels)
        return;
    font.setPixelSize(pixels);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(name);
    if (advance > shape.width() * 0.8) {
        pixels = int(pixels * shape.width() * 0.8 / advance);
        if (pixels < MinLabelPixels)
            return;
        font.setPixelSize(pixels);
    }
    painter.setFont(font);
    painter.setPen(colour(style::white));
    painter.drawText(shape, Qt::AlignCenter, name);
}

} // namespace

bool parseSize(const QString &text, int *size)
{
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int n = text.toInt();
    if (n < MinSize || n > MaxSize)
        return false;
    *size = n;
    return true;
}

Region region(const arrangement::Document &document)
{
    Region shown;
    const arrangement::Bounds box = arrangement::bounds(document.monitors);
    if (box.empty)
        return shown;
    const int rows = box.maxRow - box.minRow + 1;
    const int cols = box.maxCol - box.minCol + 1;
    shown.cells = std::min(arrangement::GridSize, std::max(rows, cols) + 2);
    // Centred on the monitors, then moved back inside the grid.
    const auto first = [&](int low, int span) {
        const qreal start = low + span / 2.0 - shown.cells / 2.0;
        return std::clamp(start, 1.0, qreal(arrangement::GridSize - shown.cells + 1));
    };
    shown.firstRow = first(box.minRow, rows);
    shown.firstCol = first(box.minCol, cols);
    return shown;
}

QImage draw(const arrangement::Document &document, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour(style::paper));

    const Region shown = region(document);
    const qreal pitch = qreal(size) / shown.cells;
    const qreal gap = std::max(1.0, pitch * CellGap / CellPitch);
    const auto tile = [&](int row, int col) {
        return QRectF((col - shown.firstCol) * pitch + gap / 2, (row - shown.firstRow) * pitch + gap / 2,
                      pitch - gap, pitch - gap);
    };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    // Cells where the editor would refuse one more monitor are grey there.
    const arrangement::Bounds reach = arrangement::placeableArea(document.monitors, arrangement::MaxMonitors);
    for (int row = 1; row <= arrangement::GridSize; ++row) {
        for (int col = 1; col <= arrangement::GridSize; ++col) {
            const bool inReach = row >= reach.minRow && row <= reach.maxRow && col >= reach.minCol && col <= reach.maxCol;
            painter.setBrush(colour(inReach ? style::white : style::disabledCell));
            painter.drawRect(tile(row, col));
        }
    }
    for (const arrangement::Monitor &m : document.monitors)
        drawMonitor(painter, m, tile(m.row, m.col));
    painter.end();
    return image;
}

bool writePng(const QImage &image, const QByteArray &path, const struct stat *input, QString *reason)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        *reason = QStringLiteral("the picture could not be encoded");
        return false;
    }
    outputfile::Options options;
    options.input = input;
    return outputfile::write(path, png, options, reason) == outputfile::Result::Written;
}

} // namespace thumbnail
