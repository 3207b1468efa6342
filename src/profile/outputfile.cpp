// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outputfile.h"

#include "containercore.h"
#include "replacingfile.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace outputfile {

namespace {

using encapi::ReplacingFile;

QString typeName(mode_t type)
{
    switch (type) {
    case S_IFDIR:
        return QStringLiteral("a folder");
    case S_IFCHR:
    case S_IFBLK:
        return QStringLiteral("a device");
    case S_IFIFO:
        return QStringLiteral("a FIFO");
    case S_IFSOCK:
        return QStringLiteral("a socket");
    }
    return QStringLiteral("not a regular file");
}

Result refusal(ReplacingFile::Outcome outcome, const ReplacingFile &file, QString *reason)
{
    switch (outcome) {
    case ReplacingFile::Ok:
        return Result::Written;
    case ReplacingFile::NotRegular:
        *reason = QStringLiteral("it is %1, not a regular file; it is left as it is").arg(typeName(file.foundType()));
        return Result::Refused;
    case ReplacingFile::UnsafeLink:
        *reason = QStringLiteral("the path goes through another user's link in a folder everyone may write to, "
                                 "which is not followed");
        return Result::Refused;
    case ReplacingFile::DanglingLink:
        *reason = QStringLiteral("it is a link to a file that does not exist; no file is created through a link");
        return Result::Refused;
    case ReplacingFile::SameAsInput:
        *reason = QStringLiteral("it is the file being read");
        return Result::Refused;
    case ReplacingFile::Exists:
        *reason = QStringLiteral("it exists");
        return Result::Exists;
    case ReplacingFile::Failed:
        break;
    }
    *reason = QString::fromLocal8Bit(std::strerror(file.error() ? file.error() : EIO));
    return Result::Failed;
}

Result writeWith(const QByteArray &path, const Options &options, QString *reason,
                 const std::function<bool(int)> &fill)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    ReplacingFile file;
    ReplacingFile::Options rule;
    rule.access = options.ownerOnly ? ReplacingFile::Private : ReplacingFile::Shared;
    rule.links = ReplacingFile::Follow;
    rule.existing = options.replace ? ReplacingFile::Overwrite : ReplacingFile::Keep;
    rule.input = options.input;
    const ReplacingFile::Outcome opened = file.open(path.constData(), rule);
    if (opened != ReplacingFile::Ok)
        return refusal(opened, file, reason);
    errno = 0;
    if (!fill(file.fd())) {
        // A short write without an error: a file size limit.
        *reason = QString::fromLocal8Bit(std::strerror(errno ? errno : EFBIG));
        return Result::Failed;
    }
    if (!file.finish())
        return refusal(ReplacingFile::Failed, file, reason);
    return refusal(file.replace(), file, reason);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

Result write(const QByteArray &path, const QByteArray &bytes, const Options &options, QString *reason)
{
    return writeWith(path, options, reason, [&bytes](int fd) { return writeAll(fd, bytes); });
}

Result writeProfile(const QByteArray &path, const QByteArray &document, const Options &options, QString *reason)
{
    return writeWith(path, options, reason, [&document](int fd) {
        return encapi::encryptContainerTo(fd, reinterpret_cast<const unsigned char *>(document.constData()),
                                          size_t(document.size()));
    });
}

} // namespace outputfile
