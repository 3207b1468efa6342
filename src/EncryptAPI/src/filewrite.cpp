// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: LGPL-2.1-or-later

// Replacing writes: every file the library produces is written beside its
// destination and renamed over it once complete and on disk, by the output
// rule of replacingfile.h.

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

// Folders are walked through without being opened for reading.
#ifdef O_PATH
constexpr int kWalkFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kWalkFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
// Links followed on the way to one output, as the kernel allows.
constexpr int kMaxLinks = 40;

// Length of the folder part of `path` (without the last separator), or -1
// when the path has no folder part.
long folderLength(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? static_cast<long>(slash - path) : -1;
}

std::atomic<unsigned> g_sequence {0};

// A name for a new file beside `base`: ".base.<pid>-<tag>.tmp", the base
// cut so the whole stays a valid name.
bool besideName(const char *base, char *out, size_t size)
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const unsigned tag = static_cast<unsigned>(now.tv_nsec) ^ (g_sequence.fetch_add(1) * 0x9E3779B9u);
    const int n = std::snprintf(out, size, ".%.200s.%ld-%08x.tmp", base, static_cast<long>(getpid()), tag);
    return n > 0 && static_cast<size_t>(n) < size;
}

// The kernel's rule for following a link found in `folder`: anywhere but
// in a sticky folder everyone may write to; there only the caller's own
// links and those of the folder's owner.
bool followable(int folder, const struct stat &link)
{
    struct stat st {};
    if (::fstat(folder, &st) != 0)
        return false;
    if ((st.st_mode & S_ISVTX) == 0 || (st.st_mode & S_IWOTH) == 0)
        return true;
    return link.st_uid == ::geteuid() || link.st_uid == st.st_uid;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Where an output leads: the folder (a descriptor owned by the caller), the
// name in it and what stands there now.
struct Found {
    int folder = -1;
    char name[NAME_MAX + 1] = {};
    bool exists = false;
    struct stat entry {};
    mode_t type = 0;     // for NotRegular
    int error = 0;       // for Failed
};

ReplacingFile::Outcome failed(Found &found, int error)
{
    found.error = error;
    return ReplacingFile::Failed;
}

// Walks `path` one name at a time from "/" or the working folder, following
// links by the rule of replacingfile.h.
ReplacingFile::Outcome resolve(const char *path, ReplacingFile::Links links, Found &found)
{
    char buffers[2][PATH_MAX];
    int current = 0;
    const size_t length = std::strlen(path);
    if (length == 0)
        return failed(found, ENOENT);
    if (length >= sizeof buffers[0])
        return failed(found, ENAMETOOLONG);
    std::memcpy(buffers[current], path, length + 1);
    found.folder = ::open(path[0] == '/' ? "/" : ".", kWalkFlags);
    if (found.folder < 0)
        return failed(found, errno);

    int followed = 0;
    bool lastWasLink = false;   // the last name of the path so far came from a link
    const char *p = buffers[current];
    for (;;) {
        while (*p == '/')
            ++p;
        const char *end = p;
        while (*end != '\0' && *end != '/')
            ++end;
        const char *rest = end;
        while (*rest == '/')
            ++rest;
        const size_t n = static_cast<size_t>(end - p);
        const bool last = *rest == '\0';
        // "dir/" and "/" name folders.
        const bool folderMeant = last && *end == '/';
        if (n == 0) {
            found.type = S_IFDIR;
            return ReplacingFile::NotRegular;
        }
        if (n > NAME_MAX)
            return failed(found, ENAMETOOLONG);
        char name[NAME_MAX + 1];
        std::memcpy(name, p, n);
        name[n] = '\0';

        struct stat st {};
        if (::fstatat(found.folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && last && !folderMeant) {
                if (lastWasLink)
                    return ReplacingFile::DanglingLink;
                std::memcpy(found.name, name, n + 1);
                return ReplacingFile::Ok;
            }
            return failed(found, errno);
        }
        if (S_ISLNK(st.st_mode)) {
            if (last && !folderMeant && links == ReplacingFile::Replace) {
                std::memcpy(found.name, name, n + 1);
                found.exists = true;
                found.entry = st;
                return ReplacingFile::Ok;
            }
            if (!followable(found.folder, st))
                return ReplacingFile::UnsafeLink;
            if (++followed > kMaxLinks)
                return failed(found, ELOOP);
            // The link's text takes the place of its name in the path.
            char *next = buffers[1 - current];
            const ssize_t t = ::readlinkat(found.folder, name, next, sizeof buffers[0] - 1);
            if (t < 0)
                return failed(found, errno);
            if (t == 0)
                return failed(found, ENOENT);
            const size_t restLength = std::strlen(rest);
            if (static_cast<size_t>(t) + 1 + restLength + 1 + (folderMeant ? 1 : 0) > sizeof buffers[0])
                return failed(found, ENAMETOOLONG);
            size_t at = static_cast<size_t>(t);
            if (restLength > 0 || folderMeant)
                next[at++] = '/';
            std::memcpy(next + at, rest, restLength + 1);
            if (next[0] == '/') {
                const int root = ::open("/", kWalkFlags);
                if (root < 0)
                    return failed(found, errno);
                ::close(found.folder);
                found.folder = root;
            }
            lastWasLink = last;
            current = 1 - current;
            p = buffers[current];
            continue;
        }
        if (!last || folderMeant) {
            if (!S_ISDIR(st.st_mode))
                return failed(found, ENOTDIR);
            if (last) {
                found.type = S_IFDIR;
                return ReplacingFile::NotRegular;
            }
            const int next = ::openat(found.folder, name, kWalkFlags | O_NOFOLLOW);
            if (next < 0)
                return failed(found, errno);
            ::close(found.folder);
            found.folder = next;
            p = rest;
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            found.type = st.st_mode & S_IFMT;
            return ReplacingFile::NotRegular;
        }
        std::memcpy(found.name, name, n + 1);
        found.exists = true;
        found.entry = st;
        return ReplacingFile::Ok;
    }
}

// Syncs the folder open as `folder` (walked, perhaps not readable).
void syncFolder(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);   // some file systems cannot sync folders
    ::close(fd);
}

} // namespace

int createBeside(const char *destination, mode_t mode, char (&temp)[kUtf8PathMax + 32])
{
    const long folder = folderLength(destination);
    const char *base = folder >= 0 ? destination + folder + 1 : destination;
    if (*base == '\0')
        return -1;   // a folder, not a file
    for (int attempt = 0; attempt < 64; ++attempt) {
        char name[NAME_MAX + 1];
        if (!besideName(base, name, sizeof name))
            return -1;
        const int n = std::snprintf(temp, sizeof temp, "%.*s%s%s", static_cast<int>(folder + 1), destination,
                                    folder >= 0 ? "" : "./", name);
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

ReplacingFile::Outcome ReplacingFile::open(const char *destination, const Options &options)
{
    discard();
    error_ = 0;
    found_ = 0;
    existing_ = options.existing;
    Found found;
    const Outcome outcome = resolve(destination, options.links, found);
    folder_ = found.folder;
    error_ = found.error;
    found_ = found.type;
    if (outcome != Ok)
        return outcome;
    if (found.exists && options.existing == Keep)
        return Exists;
    if (found.exists && options.input) {
        struct stat through {};
        if (sameFile(found.entry, *options.input)
            || (S_ISLNK(found.entry.st_mode) && ::fstatat(folder_, found.name, &through, 0) == 0
                && sameFile(through, *options.input)))
            return SameAsInput;
    }
    std::memcpy(name_, found.name, sizeof name_);

    const mode_t mode = options.access == Private ? 0600 : 0666;
    for (int attempt = 0; attempt < 64 && fd_ < 0; ++attempt) {
        if (!besideName(name_, temp_, sizeof temp_)) {
            error_ = ENAMETOOLONG;
            return Failed;
        }
        fd_ = ::openat(folder_, temp_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST) {
            error_ = errno;
            return Failed;
        }
    }
    if (fd_ < 0) {
        error_ = EEXIST;
        return Failed;
    }
    pending_ = true;
    // A replaced file keeps its permissions, as an in-place write would.
    if (options.access == Shared && found.exists && S_ISREG(found.entry.st_mode)
        && ::fchmod(fd_, found.entry.st_mode & 07777) != 0) {
        error_ = errno;
        discard();
        return Failed;
    }
    return Ok;
}

bool ReplacingFile::finish()
{
    if (fd_ < 0)
        return false;
    const bool synced = ::fsync(fd_) == 0;
    if (!synced)
        error_ = errno;
    const bool closed = ::close(fd_) == 0;
    if (synced && !closed)
        error_ = errno;
    fd_ = -1;
    return synced && closed;
}

ReplacingFile::Outcome ReplacingFile::replace()
{
    if (!pending_ || fd_ >= 0)
        return Failed;
    if (existing_ == Keep) {
        // A rename that never replaces anything; where the file system has
        // none, a second name, then the first goes.
        int done = -1;
#ifdef RENAME_NOREPLACE
        done = ::renameat2(folder_, temp_, folder_, name_, RENAME_NOREPLACE);
        if (done != 0 && errno != EINVAL && errno != ENOSYS) {
            error_ = errno;
            return errno == EEXIST ? Exists : Failed;
        }
#endif
        if (done != 0) {
            if (::linkat(folder_, temp_, folder_, name_, 0) != 0) {
                error_ = errno;
                return errno == EEXIST ? Exists : Failed;
            }
            ::unlinkat(folder_, temp_, 0);
        }
    } else if (::renameat(folder_, temp_, folder_, name_) != 0) {
        error_ = errno;
        return Failed;
    }
    pending_ = false;
    // The new content is in place; a folder that cannot be synced leaves
    // only the durability of the name change open, which is not reported.
    syncFolder(folder_);
    return Ok;
}

void ReplacingFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (pending_) {
        ::unlinkat(folder_, temp_, 0);
        pending_ = false;
    }
    if (folder_ >= 0) {
        ::close(folder_);
        folder_ = -1;
    }
}

} // namespace encapi
