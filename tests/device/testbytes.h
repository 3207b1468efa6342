// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TESTBYTES_H
#define TESTBYTES_H

#include "hidapi_fake.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// "41 00 ... 41" <-> bytes, so that failures print readable reports.
inline QString hexOf(const hidfake::Bytes &bytes)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size())).toHex(' '));
}

inline QStringList writtenHex()
{
    QStringList out;
    for (const hidfake::Bytes &report : hidfake::writtenReports())
        out << hexOf(report);
    return out;
}

#endif // TESTBYTES_H
