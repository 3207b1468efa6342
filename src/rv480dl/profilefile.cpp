/*
 * Reads and writes protected profile files through the library's DecryptByFilePath and
 * EncryptByFilePath, which take file paths, so the plain text passes through a fresh QTemporaryDir
 * made for each call. read checks that the source opens, decrypts it into that folder, reads the
 * result and then overwrites it with zeros. write puts the text there, encrypts it beside it,
 * deletes the plain copy and moves the encrypted file over the destination with
 * fileEncrypt::replaceAtomically. The folder and whatever is left in it are removed when the
 * QTemporaryDir goes out of scope.
 */
#include "profilefile.h"

#include "EncryptApi.h"
#include "fileencrypt.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace profilefile {

namespace {

const char16_t *libraryPath(const QString &path)
{
    // The pointer lives only as long as the QString; the temporaries passed below last until the
    // full call expression ends.
    return reinterpret_cast<const char16_t *>(path.utf16());
}

// A folder only this process's user can enter (QTemporaryDir makes it 0700).
bool privateFolder(QTemporaryDir &dir, QString *error)
{
    if (dir.isValid())
        return true;
    // error may be null; callers then get only the return value.
    if (error)
        *error = QStringLiteral("cannot create a temporary folder: %1").arg(dir.errorString());
    return false;
}

} // namespace

Status read(const QString &path, QByteArray *text, QString *error)
{
    QFile source(path);
    // Opened only as a check, so a missing or forbidden file gives Unreadable with the system's
    // reason rather than Invalid.
    if (!source.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, source.errorString());
        return Status::Unreadable;
    }
    source.close();

    QTemporaryDir dir;
    if (!privateFolder(dir, error))
        return Status::Unreadable;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const int32_t result = DecryptByFilePath(libraryPath(QFileInfo(path).absoluteFilePath()), libraryPath(plain));
    QFile in(plain);
    // A nonzero library result, or no output file, both count as Invalid.
    if (result != 0 || !in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 is not a profile file (it does not decrypt)").arg(path);
        return Status::Invalid;
    }
    *text = in.readAll();
    in.close();
    // The plain text goes with the folder; overwrite it first.
    if (in.open(QIODevice::WriteOnly)) {
        in.write(QByteArray(text->size(), '\0'));
        in.close();
    }
    return Status::Ok;
}

Status write(const QString &path, const QByteArray &text, QString *error)
{
    QTemporaryDir dir;
    if (!privateFolder(dir, error))
        return Status::Unwritable;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QString encrypted = dir.filePath(QStringLiteral("encrypted.dl"));
    {
        // Scoped so that out is closed, and its data flushed, before the library reads the file.
        QFile out(plain);
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
            if (error)
                *error = QStringLiteral("cannot write a temporary file: %1").arg(out.errorString());
            return Status::Unwritable;
        }
    }
    EncryptByFilePath(libraryPath(plain), libraryPath(encrypted));
    // The plain copy is removed before any later failure can return.
    QFile::remove(plain);

    // Success of encryption is judged by whether the encrypted file appeared.
    if (!QFileInfo::exists(encrypted)) {
        if (error)
            *error = QStringLiteral("encryption failed");
        return Status::Unwritable;
    }
    // The destination is touched only here, so every earlier failure leaves it as it was.
    if (!fileEncrypt::replaceAtomically(encrypted, path)) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(path);
        return Status::Unwritable;
    }
    return Status::Ok;
}

} // namespace profilefile
