// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the EncryptAPI tests: files, UTF-16 paths, external
// tools, and an independent recomputation of the container key with zlib.
#ifndef ENCRYPTAPI_TESTSUPPORT_H
#define ENCRYPTAPI_TESTSUPPORT_H

#include "EncryptApi.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string>

#include <zlib.h>

namespace testsupport {

// Start value of the library's second key-derivation CRC (see the library's
// internal header); repeated here so the tests compute keys independently.
constexpr uint32_t kSecondCrcSeed = 0x5EC0A7D1u;

inline std::u16string u16(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size()));
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Deterministic test data.
inline QByteArray patternBytes(int size, unsigned seed = 1)
{
    QByteArray bytes(size, Qt::Uninitialized);
    uint32_t x = seed * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes[i] = char(x & 0xFF);
    }
    return bytes;
}

// Raw register of the library's CRC routine, from zlib's standard CRC-32.
inline uint32_t crcRegister(uint32_t start, const QByteArray &data)
{
    const uLong crc = crc32(~start & 0xFFFFFFFFu, reinterpret_cast<const Bytef *>(data.constData()),
                            uInt(data.size()));
    return ~uint32_t(crc);
}

// Container key recomputed from a pad: "%X" of two CRC registers, each half
// zero-filled to 8 bytes.
inline QByteArray keyFromPad(const QByteArray &pad)
{
    QByteArray key(16, '\0');
    char half[16];
    std::snprintf(half, sizeof half, "%X", crcRegister(0xFFFFFFFFu, pad));
    std::memcpy(key.data(), half, qstrlen(half));
    std::snprintf(half, sizeof half, "%X", crcRegister(kSecondCrcSeed, pad));
    std::memcpy(key.data() + 8, half, qstrlen(half));
    return key;
}

struct ToolResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline bool haveTool(const QString &name)
{
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// Fails the test function when the program `tool` is missing, naming the
// Debian package that brings it: a skip would let a machine without the
// cross-check read as green.
#define REQUIRE_TOOL(tool, package)                                                                       \
    do {                                                                                                  \
        if (!haveTool(QStringLiteral(tool)))                                                              \
            QFAIL(tool " is missing: install the Debian package " package " (make deps installs it)"); \
    } while (false)

inline ToolResult runTool(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
{
    ToolResult result;
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// AES-ECB without padding through the openssl command line tool.
inline ToolResult opensslAesEcb(bool encrypt, const QByteArray &key, const QByteArray &data)
{
    const QString cipher = QStringLiteral("-aes-%1-ecb").arg(key.size() * 8);
    QStringList args {QStringLiteral("enc"), cipher, QStringLiteral("-nopad"), QStringLiteral("-K"),
                      QString::fromLatin1(key.toHex())};
    if (!encrypt)
        args << QStringLiteral("-d");
    return runTool(QStringLiteral("openssl"), args, data);
}

} // namespace testsupport

#endif // ENCRYPTAPI_TESTSUPPORT_H
