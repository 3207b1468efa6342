// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LOCALFILENAME_H
#define LOCALFILENAME_H

// File names as the file system holds them (bytes) and as the program
// carries them (QString), for names that are not valid in the system's
// encoding: an ISO 8859-1 "é" (the byte 0xE9) in a UTF-8 system. Qt turns
// such a byte into U+FFFD and can never name the file again. Here each byte
// that does not decode is carried as the lone surrogate U+DC00 + byte (as
// Python's "surrogateescape" does), which no valid name contains, and turned
// back into that byte on the way out. In a file URL the byte is
// percent-encoded ("%E9"), as desktops pass such names.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QUrl>

namespace localfilename {

// The length of the valid UTF-8 sequence at `p` (at most `left` bytes), or
// 0 when none starts there.
inline int utf8Length(const unsigned char *p, int left)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    int length = 0;
    uint min = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    uint code = c & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

inline QString fromBytes(const QByteArray &bytes)
{
    const QString decoded = QFile::decodeName(bytes);
    if (QFile::encodeName(decoded) == bytes)
        return decoded;
    QString name;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (int i = 0; i < bytes.size();) {
        const int length = utf8Length(p + i, bytes.size() - i);
        if (length == 0) {
            name += QChar(0xDC00 + p[i]);
            ++i;
        } else {
            name += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return name;
}

inline QByteArray toBytes(const QString &name)
{
    QByteArray bytes;
    int from = 0;
    for (int i = 0; i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;   // a pair: a character like any other
        } else if (c >= 0xDC80 && c <= 0xDCFF) {
            bytes += QFile::encodeName(name.mid(from, i - from));
            bytes += char(c - 0xDC00);
            from = i + 1;
        }
    }
    return bytes + QFile::encodeName(name.mid(from));
}

// The path of a "file:" URL with the bytes its percent-encoding gives;
// empty for anything else.
inline QString fromUrl(const QUrl &url)
{
    if (!url.isValid() || !url.isLocalFile())
        return QString();
    const QString path = fromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    return url.host().isEmpty() ? path : QStringLiteral("//") + url.host() + path;
}

// The encoded file URL of an absolute path.
inline QByteArray encodedUrl(const QString &path)
{
    const QByteArray bytes = toBytes(path);
    if (QFile::decodeName(bytes) == path)
        return QUrl::fromLocalFile(path).toEncoded();
    return "file://" + bytes.toPercentEncoding("/");
}

// The file URL of an absolute path as the open dialog gives it.
inline QString urlText(const QString &path)
{
    if (QFile::decodeName(toBytes(path)) == path)
        return QUrl::fromLocalFile(path).toString();
    return QString::fromLatin1(encodedUrl(path));
}

} // namespace localfilename

#endif // LOCALFILENAME_H
