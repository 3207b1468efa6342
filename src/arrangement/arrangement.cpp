// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrangement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#endif

#include <algorithm>
#include <cmath>
#include <optional>

namespace arrangement {

namespace {

// A document value as a whole number: a JSON number without fraction, or a
// string of ASCII digits with optional white space around them. Anything
// else has no value. Digit strings too long for an int saturate, which is
// out of every range checked here.
std::optional<long long> wholeNumber(const QJsonValue &value)
{
    // A JSON number counts only when it is finite, has no fraction and lies within 1e15, so that
    // converting it to long long is exact: 3.0 gives 3, while 2.5, NaN and 1e20 give nothing.
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 1e15)
            return std::nullopt;
        return static_cast<long long>(d);
    }
    // Booleans, null, arrays, objects and a missing key (an undefined value) all give nothing, so
    // readInRange fails for an absent field.
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    int begin = 0;
    int end = text.size();
    // QChar::isSpace trims Unicode white space at both ends, not only ASCII blanks; a string that
    // is empty or all white space has no value.
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    while (end > begin && text.at(end - 1).isSpace())
        --end;
    if (begin == end)
        return std::nullopt;
    long long n = 0;
    for (int i = begin; i < end; ++i) {
        const QChar c = text.at(i);
        // No sign is accepted, so "-1" and "+1" fail here and a digit string can never be
        // negative.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // The running value is capped at 2^40 after each digit, so it cannot overflow long long
        // and stays above every `high` passed to readInRange. For example, "99999999999999" ends
        // at 1099511627776 and is rejected as out of range.
        n = std::min<long long>(n * 10 + (c.unicode() - '0'), 1LL << 40);
    }
    return n;
}

// Leaves *out untouched on failure, so the caller's default stays.
bool readInRange(const QJsonObject &object, const char *key, int low, int high, int *out)
{
    const std::optional<long long> n = wholeNumber(object.value(QLatin1String(key)));
    if (!n || *n < low || *n > high)
        return false;
    *out = static_cast<int>(*n);
    return true;
}

// Always returns false, so that a check can end with `return fail(...)`.
bool fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// The offset of the first raw control character (U+0000 to U+001F) inside
// a string of a JSON text, or -1. JSON wants them escaped; the framework's
// parser takes them as they stand.
int rawControlInString(const QByteArray &text)
{
    // Walks raw bytes. Outside a string, control bytes are JSON white space and are skipped; only
    // a quote opens a string. UTF-8 continuation bytes are 0x80 or above and are never flagged.
    bool inString = false;
    bool escaped = false;
    for (int i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text.at(i));
        if (!inString) {
            inString = c == '"';
            continue;
        }
        // Tested before the escape state, so a backslash followed by a raw newline is still
        // reported.
        if (c < 0x20)
            return i;
        // An escaped quote does not close the string; only an unescaped one does.
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
            inString = false;
    }
    return -1;
}

} // namespace

QByteArray documentUtf8(const QByteArray &bytes)
{
    // The byte-order mark names the encoding and goes with the conversion.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    // When no encoding is recognised from the data, the bytes pass through unchanged and are
    // treated as UTF-8.
    if (!encoding)
        return bytes;
    // As Qt 5 read them: a UTF-8 character cut off at the end becomes
    // U+FFFD, a cut-off UTF-16 or UTF-32 unit is left out.
    QStringDecoder decoder(*encoding, *encoding == QStringConverter::Utf8 ? QStringConverter::Flag::Stateless
                                                                          : QStringConverter::Flag::Default);
    QString text = decoder.decode(bytes);
#else
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec)
        return bytes;
    QString text = codec->toUnicode(bytes);
#endif
    // Drops a leading U+FEFF if the conversion kept it, so the JSON parser never sees a byte-order
    // mark.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Re-encoded as UTF-8, so offsets reported by parseDocument count bytes of this converted
    // text, not of the file's bytes.
    return text.toUtf8();
}

bool parseDocument(const QByteArray &bytes, Document *document, QString *reason, QJsonArray *jsonArray)
{
    const QByteArray text = documentUtf8(bytes);
    // Runs before fromJson because the framework's parser would accept such a string. A newline
    // inside a string would be reported as "0x0a".
    const int control = rawControlInString(text);
    if (control >= 0)
        return fail(reason, QStringLiteral("not JSON (a raw control character 0x%1 inside a string at offset %2)")
                                .arg(int(static_cast<unsigned char>(text.at(control))), 2, 16, QLatin1Char('0'))
                                .arg(control));
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(reason, QStringLiteral("not JSON (%1 at offset %2)").arg(error.errorString()).arg(error.offset));
    // The checks run in a fixed order, and the first failing one supplies the reason. This means
    // the shape of the document is judged before any value in it.
    if (!json.isArray() || json.array().size() != 1)
        return fail(reason, QStringLiteral("not an array of exactly one element"));
    const QJsonValue first = json.array().at(0);
    if (!first.isObject() || !first.toObject().value(QLatin1String("monitorlist")).isArray())
        return fail(reason, QStringLiteral("no \"monitorlist\" array"));
    const QJsonObject profile = first.toObject();

    Document result;
    // A missing key fails here too, so every mouse value must be present.
    if (!readInRange(profile, "acceleration", 0, 1, &result.acceleration))
        return fail(reason, QStringLiteral("\"acceleration\" is not 0 or 1"));
    if (!readInRange(profile, "speed", 0, 10, &result.speed))
        return fail(reason, QStringLiteral("\"speed\" is not a whole number from 0 to 10"));
    if (!readInRange(profile, "position", 0, 5, &result.position))
        return fail(reason, QStringLiteral("\"position\" is not a whole number from 0 to 5"));

    const QJsonArray list = profile.value(QLatin1String("monitorlist")).toArray();
    // A list that is too long fails before any of its monitors is examined.
    if (list.size() > MaxMonitors)
        return fail(reason, QStringLiteral("%1 monitors; at most %2 fit").arg(list.size()).arg(MaxMonitors));

    // Indexed by cell() from 0 to 120, which is only valid because row and col are checked first.
    // portTaken is indexed by port from 0 to 8.
    bool cellTaken[GridSize * GridSize] = {};
    bool portTaken[MaxMonitors + 1] = {};
    for (int i = 0; i < list.size(); ++i) {
        // Monitors are numbered from 1 in the file's own order, not in grid order.
        const QString which = QStringLiteral("monitor %1: ").arg(i + 1);
        if (!list.at(i).isObject())
            return fail(reason, which + QStringLiteral("not an object"));
        const QJsonObject m = list.at(i).toObject();
        Monitor monitor;
        if (!readInRange(m, "row", 1, GridSize, &monitor.row) || !readInRange(m, "col", 1, GridSize, &monitor.col))
            return fail(reason, which + QStringLiteral("\"row\" or \"col\" is not a whole number from 1 to %1").arg(GridSize));
        if (!readInRange(m, "portnum", 0, MaxMonitors, &monitor.port))
            return fail(reason, which + QStringLiteral("\"portnum\" is not a whole number from 0 to %1").arg(MaxMonitors));
        // Zero is allowed here and means no resolution has been chosen yet.
        if (!readInRange(m, "width", 0, MaxResolution, &monitor.width)
                || !readInRange(m, "height", 0, MaxResolution, &monitor.height))
            return fail(reason, which + QStringLiteral("\"width\" or \"height\" is not a whole number from 0 to %1").arg(MaxResolution));
        if (cellTaken[monitor.cell()])
            return fail(reason, which + QStringLiteral("a second monitor at row %1, column %2").arg(monitor.row).arg(monitor.col));
        cellTaken[monitor.cell()] = true;
        // Port 0 means no port yet, so any number of monitors may share it.
        if (monitor.port != 0) {
            if (portTaken[monitor.port])
                return fail(reason, which + QStringLiteral("port %1 is used twice").arg(monitor.port));
            portTaken[monitor.port] = true;
        }
        result.monitors.push_back(monitor);
    }
    // Every cell is distinct at this point, so the sort order is unique. Monitors come out in grid
    // order even when the file lists them differently.
    std::sort(result.monitors.begin(), result.monitors.end(),
              [](const Monitor &a, const Monitor &b) { return a.cell() < b.cell(); });
    // The outputs are written only on success, and either may be null. The JSON array keeps the
    // file's order and values, not the sorted ones.
    if (document)
        *document = std::move(result);
    if (jsonArray)
        *jsonArray = json.array();
    return true;
}

Document templateDocument(int number)
{
    // Monitors as {row, col, port}, in grid order.
    struct Cell { int row, col, port; };
    // Each row lists {row, col, port} for one template. Templates 1 to 9 use four ports and 10 to
    // 12 use eight.
    static const std::vector<Cell> templates[TemplateCount] = {
        {{2, 3, 1}, {2, 4, 2}, {2, 5, 3}, {2, 6, 4}},
        {{2, 3, 1}, {3, 3, 2}, {3, 4, 3}, {3, 5, 4}},
        {{2, 4, 1}, {3, 3, 2}, {3, 4, 3}, {3, 5, 4}},
        {{2, 5, 1}, {3, 3, 2}, {3, 4, 3}, {3, 5, 4}},
        {{2, 3, 1}, {2, 4, 2}, {2, 5, 3}, {3, 3, 4}},
        {{2, 3, 1}, {2, 4, 2}, {2, 5, 3}, {3, 4, 4}},
        {{2, 3, 1}, {2, 4, 2}, {2, 5, 3}, {3, 5, 4}},
        {{2, 3, 1}, {2, 4, 2}, {3, 3, 3}, {3, 4, 4}},
        {{1, 4, 1}, {2, 4, 2}, {3, 4, 3}, {4, 4, 4}},
        {{2, 3, 1}, {2, 4, 2}, {2, 5, 3}, {2, 6, 4}, {3, 3, 5}, {3, 4, 6}, {3, 5, 7}, {3, 6, 8}},
        {{2, 3, 1}, {2, 4, 2}, {2, 5, 3}, {3, 2, 4}, {3, 3, 5}, {3, 4, 6}, {3, 5, 7}, {3, 6, 8}},
        {{1, 3, 1}, {1, 4, 5}, {2, 3, 2}, {2, 4, 6}, {3, 3, 3}, {3, 4, 7}, {4, 3, 4}, {4, 4, 8}},
    };
    Document document;
    // Any number outside 1 to 12 gives a default Document: no monitors and mouse values 0.
    if (number < 1 || number > TemplateCount)
        return document;
    // Width and height stay 0, so checkComplete reports each template monitor as lacking a
    // resolution.
    for (const Cell &c : templates[number - 1]) {
        Monitor m;
        m.row = c.row;
        m.col = c.col;
        m.port = c.port;
        document.monitors.push_back(m);
    }
    return document;
}

Bounds bounds(const std::vector<Monitor> &monitors)
{
    Bounds b;
    for (const Monitor &m : monitors) {
        // The first monitor seeds all four limits; each later one can only widen them.
        if (b.empty) {
            b.minRow = b.maxRow = m.row;
            b.minCol = b.maxCol = m.col;
            b.empty = false;
            continue;
        }
        b.minRow = std::min(b.minRow, m.row);
        b.maxRow = std::max(b.maxRow, m.row);
        b.minCol = std::min(b.minCol, m.col);
        b.maxCol = std::max(b.maxCol, m.col);
    }
    return b;
}

Bounds placeableArea(const std::vector<Monitor> &monitors, int ports)
{
    const Bounds box = bounds(monitors);
    Bounds area;
    area.empty = false;
    area.minRow = area.minCol = 1;
    area.maxRow = area.maxCol = GridSize;
    if (box.empty)
        return area;
    // For example, with ports 4 and monitors in rows 2 to 3 and columns 3 to 5, rows 1 to 5 and
    // columns 2 to 6 remain. When the monitors already span more than `ports` cells, min exceeds
    // max, so no cell lies within, yet `empty` stays false.
    const int span = ports - 1;
    area.minRow = std::max(area.minRow, box.maxRow - span);
    area.maxRow = std::min(area.maxRow, box.minRow + span);
    area.minCol = std::max(area.minCol, box.maxCol - span);
    area.maxCol = std::min(area.maxCol, box.minCol + span);
    return area;
}

bool wholeWithin(double value, int low, int high)
{
    // Every comparison with NaN is false, so NaN fails. Infinity fails the bound check.
    return value >= low && value <= high && std::floor(value) == value;
}

namespace {

int pixels(double value)
{
    // NaN and negatives give 0 (NaN >= 0 is false). The fraction is cut off and the value is
    // capped at INT_MAX, so 1920.7 gives 1920.
    return value >= 0 ? int(std::min(std::floor(value), 2147483647.0)) : 0;
}

} // namespace

std::optional<Monitor> lenientMonitor(double row, double col, double port, double width, double height, int ports)
{
    if (!wholeWithin(row, 1, GridSize) || !wholeWithin(col, 1, GridSize))
        return std::nullopt;
    Monitor m;
    m.row = int(row);
    m.col = int(col);
    // Unlike parseDocument, a bad port is replaced by 0 instead of rejecting the monitor. Width
    // and height are not bounded by MaxResolution.
    m.port = wholeWithin(port, 1, ports) ? int(port) : 0;
    m.width = pixels(width);
    m.height = pixels(height);
    return m;
}

QByteArray documentText(const Document &document)
{
    std::vector<Monitor> monitors = document.monitors;
    // stable_sort keeps the given order among monitors sharing a cell, since a document passed
    // here has not been checked for duplicates.
    std::stable_sort(monitors.begin(), monitors.end(),
                     [](const Monitor &a, const Monitor &b) { return a.cell() < b.cell(); });
    // The mouse values are written as they stand, without the range checks of parseDocument. Each
    // monitor's keys come in the fixed order row, col, width, height, portnum.
    QByteArray text = "[{\"acceleration\":\"" + QByteArray::number(document.acceleration)
            + "\",\"speed\":\"" + QByteArray::number(document.speed)
            + "\",\"position\":\"" + QByteArray::number(document.position) + "\",\"monitorlist\":[";
    for (size_t i = 0; i < monitors.size(); ++i) {
        const Monitor &m = monitors[i];
        if (i > 0)
            text += ',';
        text += "{\"row\":\"" + QByteArray::number(m.row) + "\",\"col\":\"" + QByteArray::number(m.col)
                + "\",\"width\":\"" + QByteArray::number(m.width) + "\",\"height\":\"" + QByteArray::number(m.height)
                + "\",\"portnum\":\"" + QByteArray::number(m.port) + "\"}";
    }
    // With no monitors the text ends in "monitorlist":[]}].
    return text + "]}]";
}

QString portName(int port)
{
    if (port < 1 || port > MaxMonitors)
        return QString();
    // Ports 1 to 4 and 5 to 8 both map onto 1 to 4. Port 5 gives (4 % 4) + 1 = 1, hence "S1"; port
    // 3 gives "P3".
    const int n = (port - 1) % 4 + 1;
    return QLatin1Char(port > 4 ? 'S' : 'P') + QString::number(n);
}

Completeness checkComplete(const Document &document)
{
    Completeness result;
    if (document.monitors.empty()) {
        result.kind = Completeness::NoMonitors;
        return result;
    }
    // Monitors are scanned in stored order, which is grid order for a parsed document. Only the
    // width is tested for a missing resolution; the height is not.
    for (size_t i = 0; i < document.monitors.size(); ++i) {
        const Monitor &m = document.monitors[i];
        if (m.port == 0 || m.width == 0) {
            // The port is tested first, so a monitor lacking both reports PortMissing.
            result.kind = m.port == 0 ? Completeness::PortMissing : Completeness::ResolutionMissing;
            result.index = static_cast<int>(i);
            return result;
        }
    }
    return result;
}

QString completenessText(Completeness::Kind kind)
{
    switch (kind) {
    case Completeness::NoMonitors:
        return QStringLiteral("No data to be upload.");
    case Completeness::PortMissing:
        return QStringLiteral("Please select a number.");
    case Completeness::ResolutionMissing:
        return QStringLiteral("Please select a resolution.");
    case Completeness::Complete:
        break;
    }
    // Complete, and any value outside the enum, falls through to an empty string.
    return QString();
}

QString invalidFileText()
{
    return QStringLiteral("The file is invalid.");
}

} // namespace arrangement
