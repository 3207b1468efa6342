// Replacing writes: every file the library produces is written beside its
// destination and renamed over it once complete and on disk.

#include "internal.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace encapi {

namespace {

// Length of the folder part of `path` (without the last separator), or -1
// when the path has no folder part.
long folderLength(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? static_cast<long>(slash - path) : -1;
}

std::atomic<unsigned> g_sequence {0};

} // namespace

int createBeside(const char *destination, mode_t mode, char (&temp)[kUtf8PathMax + 32])
{
    const long folder = folderLength(destination);
    const char *base = folder >= 0 ? destination + folder + 1 : destination;
    if (*base == '\0')
        return -1;   // a folder, not a file
    for (int attempt = 0; attempt < 64; ++attempt) {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const unsigned tag = static_cast<unsigned>(now.tv_nsec) ^ (g_sequence.fetch_add(1) * 0x9E3779B9u);
        // ".name.<pid>-<tag>.tmp" beside the destination; the base name is
        // cut so the whole stays within the buffer.
        const int n = std::snprintf(temp, sizeof temp, "%.*s%s.%.200s.%ld-%08x.tmp", static_cast<int>(folder + 1),
                                    destination, folder >= 0 ? "" : "./", base,
                                    static_cast<long>(getpid()), tag);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof temp)
            return -1;
        const int fd = ::open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool syncFolderOf(const char *path)
{
    char folder[kUtf8PathMax];
    const long length = folderLength(path);
    if (length < 0) {
        std::strcpy(folder, ".");
    } else if (length == 0) {
        std::strcpy(folder, "/");
    } else {
        std::memcpy(folder, path, static_cast<size_t>(length));
        folder[length] = '\0';
    }
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;   // some file systems cannot sync folders
    ::close(fd);
    return synced;
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::open(const char *destination, Access access)
{
    discard();
    const size_t length = std::strlen(destination);
    if (length == 0 || length >= sizeof destination_)
        return false;
    std::memcpy(destination_, destination, length + 1);
    fd_ = createBeside(destination_, access == Private ? 0600 : 0666, temp_);
    if (fd_ < 0)
        return false;
    pending_ = true;
    if (access == Shared) {
        // A replaced file keeps its permissions, as an in-place write would.
        struct stat old {};
        if (::lstat(destination_, &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd_, old.st_mode & 07777) != 0) {
            discard();
            return false;
        }
    }
    return true;
}

bool ReplacingFile::finish()
{
    if (fd_ < 0)
        return false;
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return synced && closed;
}

bool ReplacingFile::replace()
{
    if (!pending_ || fd_ >= 0)
        return false;
    if (::rename(temp_, destination_) != 0)
        return false;
    pending_ = false;
    // The new content is in place; a folder that cannot be synced leaves
    // only the durability of the name change open, which is not reported.
    syncFolderOf(destination_);
    return true;
}

void ReplacingFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (pending_) {
        ::unlink(temp_);
        pending_ = false;
    }
}

} // namespace encapi
