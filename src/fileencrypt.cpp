#include "fileencrypt.h"

#include "EncryptApi.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char kCompanyName[] = "ORVA";
const char kProfileFolder[] = "/RV480DL Driftway Switching Utility/";
const char kPlainWorkFile[] = "/dl.temp";
const char kEncryptedWorkFile[] = "/temp.dl";

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// URL of the plain work file; the folder that holds it is created when missing.
QUrl plainWorkFileUrl()
{
    const QUrl url = QUrl::fromLocalFile(appDataFolder() + QLatin1String(kPlainWorkFile));
    const QString folder = QFileInfo(url.toLocalFile()).absolutePath();
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
    return url;
}

const char16_t *libraryPath(const QString &path)
{
    return reinterpret_cast<const char16_t *>(path.utf16());
}

// Folder part of a local path: everything before its last "/".
QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

} // namespace

fileEncrypt::fileEncrypt(QObject *parent)
    : QObject(parent)
{
}

bool fileEncrypt::encrypt_file(QString distFilePath)
{
    return Encrypt_File(distFilePath);
}

bool fileEncrypt::decrypt_file(QString distFilePath)
{
    return Decrypt_File(distFilePath);
}

void fileEncrypt::delete_tempfile()
{
    QFile::remove(urlToLocalPath(get_userappdata_path()));
}

QString fileEncrypt::get_userdocument_path()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                         + QLatin1Char('/') + QLatin1String(kCompanyName) + QLatin1String(kProfileFolder);
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(folder);
    return QUrl::fromLocalFile(folder).toString();
}

QString fileEncrypt::get_userappdata_path()
{
    return plainWorkFileUrl().toString();
}

QString fileEncrypt::urlToLocalPath(const QString &urlText)
{
    if (urlText.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(urlText, QUrl::TolerantMode);
        if (url.isValid() && url.isLocalFile())
            return url.toLocalFile();
    }
    return urlText;
}

bool fileEncrypt::replaceAtomically(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = in.read(chunk, sizeof chunk);
        if (n < 0) {
            out.cancelWriting();
            break;
        }
        if (n == 0)
            break;
        if (out.write(chunk, n) != n) {
            out.cancelWriting();
            break;
        }
    }
    return out.commit();
}

QString fileEncrypt::plainWorkFilePath()
{
    return plainWorkFileUrl().toLocalFile();
}

QString fileEncrypt::encryptedWorkFilePath()
{
    return appDataFolder() + QLatin1String(kEncryptedWorkFile);
}

bool Encrypt_File(QString path)
{
    const QString plain = fileEncrypt::plainWorkFilePath();
    const QString target = fileEncrypt::urlToLocalPath(path);
    const QString encrypted = fileEncrypt::encryptedWorkFilePath();

    const QString folder = folderOf(target);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        qDebug("the path is invalid");
        return false;
    }

    // A left-over encrypted work file must never be taken for this run's output.
    QFile::remove(encrypted);
    EncryptByFilePath(libraryPath(plain), libraryPath(encrypted));

    bool result = false;
    if (QFileInfo::exists(encrypted)) {
        result = fileEncrypt::replaceAtomically(encrypted, target);
        if (!result)
            qDebug("rename failed");
    } else {
        qDebug("encrypt file failed");
    }
    QFile::remove(encrypted);
    QFile::remove(plain);
    return result;
}

bool Decrypt_File(QString path)
{
    const QString source = fileEncrypt::urlToLocalPath(path);
    const QString encrypted = fileEncrypt::encryptedWorkFilePath();
    const QString plain = fileEncrypt::plainWorkFilePath();

    // Left-over work files of an earlier run would be read as this file's
    // content: the copy below does not overwrite, and a plain work file
    // counts as success.
    QFile::remove(encrypted);
    QFile::remove(plain);

    if (!QFile::copy(source, encrypted))
        qDebug(" decrypt_file: copy file failed");

    DecryptByFilePath(libraryPath(encrypted), libraryPath(plain));

    if (QFileInfo::exists(encrypted))
        QFile::remove(encrypted);

    if (QFileInfo::exists(plain)) {
        // Created owner-only by the library; keep it so whatever made it.
        QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    }
    qDebug("decrypt_file : decrypt file failed");
    return false;
}
