#include "fileencrypt.h"

#include "EncryptApi.h"
#include "appinfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Names the work files of this process: its id and a random part, since
// the application-data folder may be shared by several machines.
QString workFileTag()
{
    static const QString tag = QStringLiteral("%1-%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return tag;
}

QString workFile(const char *prefix, const char *suffix)
{
    return appDataFolder() + QLatin1Char('/') + QLatin1String(prefix) + workFileTag() + QLatin1String(suffix);
}

// URL of the plain work file; the folder that holds it is created when missing.
QUrl plainWorkFileUrl()
{
    const QUrl url = QUrl::fromLocalFile(workFile("dl-", ".temp"));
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

// Writes `bytes` to a new file that only its owner may read.
bool writePrivateFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray local = QFile::encodeName(path);
    const int fd = ::open(local.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    const bool closed = ::close(fd) == 0;
    if (done == bytes.size() && closed)
        return true;
    ::unlink(local.constData());
    return false;
}

QByteArray readWhole(const QString &path, bool *ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return QByteArray();
    const QByteArray bytes = file.readAll();
    *ok = file.error() == QFileDevice::NoError;
    return bytes;
}

// True when `container` decrypts to exactly the bytes of `plain`: a save is
// read back before it replaces a profile, so that nothing that went wrong
// on the way (a short write the writer did not see, a full disk, a fault
// of ours) can put an unreadable file in the place of a good one.
bool holdsDocument(const QString &container, const QString &plain)
{
    const QString check = workFile("check-", ".temp");
    QFile::remove(check);
    const bool decrypted = DecryptByFilePath(libraryPath(container), libraryPath(check)) == 0;
    bool readPlain = false;
    bool readCheck = false;
    const QByteArray expected = readWhole(plain, &readPlain);
    const QByteArray got = readWhole(check, &readCheck);
    QFile::remove(check);
    return decrypted && readPlain && readCheck && got == expected;
}

// Makes a rename in `folder` last: the folder's entry is written out.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        qDebug("cannot sync the folder %s: %s", qPrintable(folder), std::strerror(errno));
    if (fd >= 0)
        ::close(fd);
}

bool sizeAllowed(const struct stat &st, QString *reason)
{
    if (!S_ISREG(st.st_mode)) {
        *reason = QStringLiteral("not a regular file");
        return false;
    }
    if (st.st_size > fileEncrypt::kMaxProfileBytes) {
        *reason = QStringLiteral("larger than %1 bytes").arg(fileEncrypt::kMaxProfileBytes);
        return false;
    }
    return true;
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
                         + QLatin1Char('/') + QLatin1String(orva::Organisation) + QLatin1Char('/')
                         + QLatin1String(orva::Application) + QLatin1Char('/');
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
    if (!out.commit())
        return false;
    syncFolder(QFileInfo(target).absolutePath());
    return true;
}

fileEncrypt::Input fileEncrypt::readProfileInput(const QString &path, QByteArray *bytes, QString *reason)
{
    QString why;
    if (!reason)
        reason = &why;
    const QByteArray local = QFile::encodeName(path);
    struct stat st {};
    // Looked at before it is opened: opening a FIFO or a device may block
    // or act on the device.
    if (local.isEmpty() || ::stat(local.constData(), &st) != 0) {
        *reason = QString::fromLocal8Bit(std::strerror(local.isEmpty() ? ENOENT : errno));
        return Input::Unreadable;
    }
    if (!sizeAllowed(st, reason))
        return Input::Refused;

    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return Input::Unreadable;
    }
    // The name may have been given to something else in between.
    if (::fstat(fd, &st) != 0 || !sizeAllowed(st, reason)) {
        ::close(fd);
        return Input::Refused;
    }
    QByteArray data(int(st.st_size) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == data.size()) {
            if (total > kMaxProfileBytes)
                break;
            data.resize(int(std::min<qint64>(total * 2, kMaxProfileBytes + 1)));
        }
        const ssize_t n = ::read(fd, data.data() + total, size_t(data.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return Input::Unreadable;
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    if (total > kMaxProfileBytes) {
        *reason = QStringLiteral("larger than %1 bytes").arg(kMaxProfileBytes);
        return Input::Refused;
    }
    data.resize(int(total));
    if (bytes)
        *bytes = data;
    return Input::Ok;
}

QString fileEncrypt::plainWorkFilePath()
{
    return plainWorkFileUrl().toLocalFile();
}

QString fileEncrypt::encryptedWorkFilePath()
{
    return workFile("temp-", ".dl");
}

bool Encrypt_File(QString path)
{
    const QString plain = fileEncrypt::plainWorkFilePath();
    const QString target = fileEncrypt::urlToLocalPath(path);
    const QString encrypted = fileEncrypt::encryptedWorkFilePath();

    const QString folder = folderOf(target);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        qDebug("the path is invalid");
        QFile::remove(plain);
        return false;
    }

    // A left-over encrypted work file must never be taken for this run's output.
    QFile::remove(encrypted);
    const bool written = EncryptByFilePath(libraryPath(plain), libraryPath(encrypted)) == 1;

    bool result = false;
    if (written && QFileInfo::exists(encrypted)) {
        QFile::setPermissions(encrypted, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!holdsDocument(encrypted, plain)) {
            qDebug("encrypt file failed");
        } else {
            result = fileEncrypt::replaceAtomically(encrypted, target);
            if (!result)
                qDebug("rename failed");
        }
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
    // content: a plain work file counts as success.
    QFile::remove(encrypted);
    QFile::remove(plain);

    QByteArray bytes;
    QString reason;
    switch (fileEncrypt::readProfileInput(source, &bytes, &reason)) {
    case fileEncrypt::Input::Refused:
        // Nothing of it is copied or decrypted.
        qDebug().noquote() << "decrypt_file:" << source << "is refused:" << reason;
        qDebug("decrypt_file : decrypt file failed");
        return false;
    case fileEncrypt::Input::Unreadable:
        qDebug(" decrypt_file: copy file failed");
        break;
    case fileEncrypt::Input::Ok:
        if (writePrivateFile(encrypted, bytes))
            DecryptByFilePath(libraryPath(encrypted), libraryPath(plain));
        else
            qDebug(" decrypt_file: copy file failed");
        break;
    }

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
