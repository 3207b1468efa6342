// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef ORVA_TESTS_DOCUMENTBYTES_H
#define ORVA_TESTS_DOCUMENTBYTES_H

// The bytes of a document of the shared table (tests/fixtures/documents.json):
// its text in UTF-8, or in the encoding the entry names ("utf-8-bom",
// "utf-16le-bom", "utf-16be-bom", "utf-16le").

#include <QByteArray>
#include <QString>

inline QByteArray documentBytes(const QString &text, const QString &encoding)
{
    if (encoding.isEmpty() || encoding == QLatin1String("utf-8"))
        return text.toUtf8();
    if (encoding == QLatin1String("utf-8-bom"))
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    const bool big = encoding.startsWith(QLatin1String("utf-16be"));
    QByteArray bytes;
    if (encoding.endsWith(QLatin1String("-bom")))
        bytes = big ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += big ? high : low;
        bytes += big ? low : high;
    }
    return bytes;
}

#endif // ORVA_TESTS_DOCUMENTBYTES_H
