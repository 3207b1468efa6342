// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileencrypt.h"

#include "EncryptApi.h"
#include "appinfo.h"
#include "containercore.h"
#include "localfilename.h"
#include "outputfile.h"
#include "profilefile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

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
            return localfilename::fromUrl(url);
    }
    return urlText;
}

bool fileEncrypt::replaceAtomically(const QString &source, const QString &target, QString *reason)
{
    QString why;
    if (!reason)
        reason = &why;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *reason = in.errorString();
        return false;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        *reason = in.errorString();
        return false;
    }
    return outputfile::write(localfilename::toBytes(target), bytes, outputfile::Options(), reason)
        == outputfile::Result::Written;
}

fileEncrypt::Input fileEncrypt::readProfileInput(const QString &path, QByteArray *bytes, QString *reason)
{
    const profilefile::Input in = profilefile::readFile(localfilename::toBytes(path));
    if (reason)
        *reason = in.reason;
    if (in.status == profilefile::Status::Refused)
        return Input::Refused;
    if (in.status != profilefile::Status::Ok)
        return Input::Unreadable;
    if (bytes)
        *bytes = in.bytes;
    return Input::Ok;
}

QByteArray fileEncrypt::urlToLocalBytes(const QString &urlText)
{
    return localfilename::toBytes(urlToLocalPath(urlText));
}

QVariantMap fileEncrypt::read_profile(const QString &location)
{
    const QByteArray path = urlToLocalBytes(location);
    const profilefile::Profile profile = profilefile::read(path);
    if (profile.status != profilefile::Status::Ok) {
        QString reason = profile.reason;
        // A name the system's encoding cannot hold came here already changed.
        if (profile.status == profilefile::Status::Unreadable && QFile::decodeName(path).contains(QChar::ReplacementCharacter))
            reason += QStringLiteral(" (the name holds characters that are not valid in the system's encoding; "
                                     "the file cannot be reached by it)");
        qDebug().noquote() << "read_profile:" << QFile::decodeName(path) << "is not opened:" << reason;
        return {{QStringLiteral("valid"), false}};
    }
    return {{QStringLiteral("valid"), true}, {QStringLiteral("document"), profile.json.toVariantList()}};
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
    struct stat st {};
    if (folder.isEmpty() || ::stat(localfilename::toBytes(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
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
            QString reason;
            result = fileEncrypt::replaceAtomically(encrypted, target, &reason);
            if (!result) {
                qDebug().noquote() << "cannot write" << target << ":" << reason;
                qDebug("rename failed");
            }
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
    const QString plain = fileEncrypt::plainWorkFilePath();
    // A left-over work file of an earlier run would be read as this file's
    // content: a plain work file counts as success.
    QFile::remove(fileEncrypt::encryptedWorkFilePath());
    QFile::remove(plain);

    // Read once and checked before anything is decrypted; the bytes read
    // are the bytes decrypted.
    const QByteArray source = fileEncrypt::urlToLocalBytes(path);
    const profilefile::Input in = profilefile::readFile(source);
    if (in.status == profilefile::Status::Refused) {
        qDebug().noquote() << "decrypt_file:" << QFile::decodeName(source) << "is refused:" << in.reason;
        qDebug("decrypt_file : decrypt file failed");
        return false;
    }
    if (in.status != profilefile::Status::Ok) {
        qDebug(" decrypt_file: copy file failed");
    } else {
        QByteArray text(in.bytes.size(), Qt::Uninitialized);
        size_t length = 0;
        if (encapi::decryptContainerBytes(reinterpret_cast<const unsigned char *>(in.bytes.constData()),
                                          size_t(in.bytes.size()), reinterpret_cast<unsigned char *>(text.data()),
                                          &length) == 0) {
            text.resize(int(length));
            outputfile::Options owner;
            owner.ownerOnly = true;
            outputfile::write(localfilename::toBytes(plain), text, owner, nullptr);
        }
    }
    if (QFileInfo::exists(plain))
        return true;
    qDebug("decrypt_file : decrypt file failed");
    return false;
}
