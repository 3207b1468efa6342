// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// mkresource: protects the resolution list for the utility.
//
//   mkresource <resolutions.json> <resolution.res>
//
// Checks that the input is a JSON array of objects with positive "width" and
// "height" (numbers or digit strings), writes it as compact JSON text and
// protects it with the library's container writer.  The result is read back
// and compared before the tool reports success.

#include "EncryptApi.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Hands the library a pointer to the string's own UTF-16 buffer, which stays valid only while that
// QString lives unchanged.
const char16_t *libraryPath(const QString &path)
{
    return reinterpret_cast<const char16_t *>(path.utf16());
}

bool positiveDimension(const QJsonValue &value)
{
    // A number must be whole and at least 1: 1920 passes, while 2.5 fails because toInt() cannot
    // give back 2.5.
    if (value.isDouble())
        return value.toDouble() >= 1 && value.toDouble() == static_cast<double>(value.toInt());
    if (value.isString()) {
        bool ok = false;
        // A digit string such as "1080" passes; "abc" sets ok to false, and "0" fails the lower
        // bound.
        return value.toString().toInt(&ok) >= 1 && ok;
    }
    return false;
}

int fail(const QString &text)
{
    std::fprintf(stderr, "mkresource: %s\n", qPrintable(text));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // arguments() counts the program name, so the two paths make a size of three.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: mkresource <resolutions.json> <resolution.res>"));

    QFile input(args.at(1));
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(args.at(1)));
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1: %2 at offset %3").arg(args.at(1), error.errorString()).arg(error.offset));
    if (!document.isArray() || document.array().isEmpty())
        return fail(QStringLiteral("%1: expected a non-empty array").arg(args.at(1)));
    int index = 0;
    for (const QJsonValue &entry : document.array()) {
        // A non-object entry gives an empty object here, so the isObject() test is what rejects
        // it; the reported index starts at 0.
        const QJsonObject object = entry.toObject();
        if (!entry.isObject() || !positiveDimension(object.value(QStringLiteral("width")))
            || !positiveDimension(object.value(QStringLiteral("height"))))
            return fail(QStringLiteral("%1: entry %2 needs a positive width and height").arg(args.at(1)).arg(index));
        ++index;
    }
    // These compact bytes are what gets protected, and also the reference that the read-back check
    // compares against.
    const QByteArray text = document.toJson(QJsonDocument::Compact);

    // The folder and all three intermediate files are removed when work goes out of scope, on
    // every return path.
    QTemporaryDir work;
    if (!work.isValid())
        return fail(QStringLiteral("cannot create a work folder"));
    const QString plainPath = work.filePath(QStringLiteral("resolution.json"));
    const QString sealedPath = work.filePath(QStringLiteral("resolution.res"));
    const QString checkPath = work.filePath(QStringLiteral("check.json"));
    QFile plain(plainPath);
    if (!plain.open(QIODevice::WriteOnly) || plain.write(text) != text.size() || !plain.flush())
        return fail(QStringLiteral("cannot write %1").arg(plainPath));
    plain.close();

    // The writer's result is not used; success is judged only by whether the container file now
    // exists.
    EncryptByFilePath(libraryPath(plainPath), libraryPath(sealedPath));
    if (!QFileInfo::exists(sealedPath))
        return fail(QStringLiteral("the container writer failed (path too long?)"));
    // Any nonzero return from the reader counts as failure.
    if (DecryptByFilePath(libraryPath(sealedPath), libraryPath(checkPath)) != 0)
        return fail(QStringLiteral("the written container does not read back"));
    QFile check(checkPath);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != text)
        return fail(QStringLiteral("the written container reads back different text"));

    const QString output = QFileInfo(args.at(2)).absoluteFilePath();
    // The old output is removed first because QFile::copy() refuses to overwrite an existing file.
    QFile::remove(output);
    if (!QFile::copy(sealedPath, output))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
