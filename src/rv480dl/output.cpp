// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include "localfilename.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace output {

namespace {

// Set by print or finish; once it is nonzero, print drops every later write, so finish reports the
// errno of the first failure.
int g_outError = 0;   // errno of the first failed write to standard output

bool isControl(uint c)
{
    // C0 controls U+0000 to U+001F, DEL U+007F and C1 controls U+0080 to U+009F; tab and line feed
    // count too.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A byte as \xHH.
QString byteEscape(uint byte)
{
    // Example: 0x7 becomes "\x07", because rightJustified pads the hex digits to two.
    return QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// A control character: \xHH below U+0080, \u00HH above.
QString escaped(uint c)
{
    if (c < 0x80)
        return byteEscape(c);
    return QStringLiteral("\\u") + QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

QString printable(const QString &text, bool keepLineFeeds)
{
    QString result;
    result.reserve(text.size());
    // Iterates UTF-16 code units; surrogates lie outside the control ranges, so surrogate pairs
    // pass through unchanged.
    for (const QChar c : text) {
        if (isControl(c.unicode()) && !(keepLineFeeds && c == QLatin1Char('\n')))
            result += escaped(c.unicode());
        else
            result += c;
    }
    return result;
}

QString fileName(const QByteArray &bytes)
{
    QString result;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int size = bytes.size();
    for (int i = 0; i < size;) {
        // A length of 0 sends that single byte out as \xHH and moves on by one byte, so invalid
        // bytes never stop the walk.
        const int length = localfilename::utf8Length(p + i, size - i);
        if (length == 0) {
            result += byteEscape(p[i]);
            ++i;
            continue;
        }
        result += printable(QString::fromUtf8(bytes.constData() + i, length));
        i += length;
    }
    return result;
}

QByteArray jsonWithoutControls(const QByteArray &json)
{
    const QString text = QString::fromUtf8(json);
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x7F && c.unicode() <= 0x9F)
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result.toUtf8();
}

void print(const QByteArray &bytes)
{
    if (bytes.isEmpty() || g_outError != 0)
        return;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        g_outError = errno ? errno : EIO;
}

void say(const QString &text)
{
    const QByteArray line = printable(text, true).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    // Flushed at once, so each message is out before the next step runs.
    std::fflush(stderr);
}

bool finish(QString *reason)
{
    // Cleared so that a leftover errno from earlier calls is not taken as fflush's reason.
    errno = 0;
    if (g_outError == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        g_outError = errno ? errno : EIO;
    if (g_outError == 0)
        return true;
    *reason = QString::fromLocal8Bit(std::strerror(g_outError));
    return false;
}

} // namespace output
