// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profilefile.h"

#include "containercore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace profilefile {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString tooLarge()
{
    return QStringLiteral("larger than %1 bytes").arg(MaxBytes);
}

// Only a regular file within the limit is read.
bool allowed(const struct stat &st, Input &in)
{
    if (!S_ISREG(st.st_mode)) {
        in.status = Status::Refused;
        in.reason = QStringLiteral("not a regular file");
        return false;
    }
    if (st.st_size > MaxBytes) {
        in.status = Status::Refused;
        in.reason = tooLarge();
        return false;
    }
    return true;
}

// Reads `fd` to its end, but never more than MaxBytes + 1 bytes.
void readLimited(int fd, qint64 expected, Input &in)
{
    QByteArray data(int(std::min<qint64>(std::max<qint64>(expected, 0), MaxBytes) + 1), Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == data.size()) {
            if (total > MaxBytes)
                break;
            data.resize(int(std::min<qint64>(total * 2, MaxBytes + 1)));
        }
        const ssize_t n = ::read(fd, data.data() + total, size_t(data.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wait {fd, POLLIN, 0};
            ::poll(&wait, 1, -1);
            continue;
        }
        if (n < 0) {
            in.status = Status::Unreadable;
            in.reason = systemError(errno);
            return;
        }
        if (n == 0)
            break;
        total += n;
    }
    if (total > MaxBytes) {
        in.status = Status::Refused;
        in.reason = tooLarge();
        return;
    }
    data.resize(int(total));
    in.bytes = data;
    in.status = Status::Ok;
}

} // namespace

Input readFile(const QByteArray &path)
{
    Input in;
    // Looked at before it is opened: opening a FIFO or a device may wait or
    // act on the device.
    if (path.isEmpty() || ::stat(path.constData(), &in.identity) != 0) {
        in.reason = systemError(path.isEmpty() ? ENOENT : errno);
        return in;
    }
    if (!allowed(in.identity, in))
        return in;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        in.reason = systemError(errno);
        return in;
    }
    // What is read is what the descriptor holds: the name may have been
    // given to something else in between.
    if (::fstat(fd, &in.identity) != 0)
        in.reason = systemError(errno);
    else if (allowed(in.identity, in))
        readLimited(fd, in.identity.st_size, in);
    ::close(fd);
    return in;
}

Input readStream(int fd)
{
    Input in;
    if (::fstat(fd, &in.identity) != 0) {
        in.reason = systemError(errno);
        return in;
    }
    readLimited(fd, S_ISREG(in.identity.st_mode) ? in.identity.st_size : 4096, in);
    return in;
}

namespace {

// The container's plain text: `text` and Ok, or why not.
Profile decryptText(const Input &input)
{
    Profile profile;
    profile.identity = input.identity;
    if (input.status != Status::Ok) {
        profile.status = input.status;
        profile.reason = input.reason;
        return profile;
    }
    QByteArray plain(input.bytes.size(), Qt::Uninitialized);
    size_t length = 0;
    const int32_t result = encapi::decryptContainerBytes(reinterpret_cast<const unsigned char *>(input.bytes.constData()),
                                                         size_t(input.bytes.size()),
                                                         reinterpret_cast<unsigned char *>(plain.data()), &length);
    if (result == 1) {
        profile.reason = QStringLiteral("it could not be decrypted: out of memory");
        return profile;
    }
    if (result != 0) {
        profile.status = Status::Invalid;
        profile.reason = QStringLiteral("not a profile file (it does not decrypt)");
        return profile;
    }
    plain.resize(int(length));
    profile.text = plain;
    profile.status = Status::Ok;
    return profile;
}

} // namespace

Profile decrypt(const Input &input)
{
    Profile profile = decryptText(input);
    if (profile.status == Status::Ok
            && !arrangement::parseDocument(profile.text, &profile.document, &profile.reason, &profile.json))
        profile.status = Status::Invalid;
    return profile;
}

Profile readProtected(const QByteArray &path)
{
    return decryptText(readFile(path));
}

Profile read(const QByteArray &path)
{
    return decrypt(readFile(path));
}

} // namespace profilefile
