// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ENCRYPTAPI_REPLACINGFILE_H
#define ENCRYPTAPI_REPLACINGFILE_H

// The one writer of every file the library and the programs built on it
// produce (the library's file functions, the command-line tool's pictures
// and profiles, the utility's "Save to local"). Plain C++ and POSIX: no Qt,
// no OpenSSL, nothing exported.
//
// The output rule:
//
//  1. Links. On the way to the output every symbolic link, in the folders of
//     the path as in its last part, is followed only where the kernel's rule
//     for links in shared folders (fs.protected_symlinks) would follow it,
//     whether or not that rule is switched on: a link in a sticky folder that
//     everyone may write to is followed only when it belongs to the caller
//     or to the folder's owner. A link the rule would not follow is refused
//     (UnsafeLink). With Links::Replace (the library's file functions) a link
//     that is itself the output is not followed at all: the link is replaced
//     and its target never written. With Links::Follow (the programs) it is
//     followed by the same rule, and a link to nothing is refused
//     (DanglingLink): no file is ever created through a link.
//  2. Only a regular file is replaced. A folder, device, FIFO or socket at
//     the output (or at the end of the links) is refused (NotRegular) and
//     left as it is; nothing is opened on it.
//  3. The output is never the input: a regular file with the device and
//     inode of the file being read (also reached through a link or a hard
//     link) is refused (SameAsInput).
//  4. The bytes go to a new file beside the output, in the folder the path
//     leads to (created exclusively, never through a link), are synced, and
//     the file is renamed over the output; the folder is synced after. Until
//     then the output keeps its old bytes; a write that is not committed
//     leaves nothing behind. With Existing::Keep an output that already
//     exists (anything at its name) is never replaced (Exists), also when
//     it appears while the file is written.
//  5. A replaced file keeps its permissions (Access::Shared; a new file gets
//     0666 less the umask); plain text and keys are always 0600
//     (Access::Private).

#include <sys/stat.h>
#include <sys/types.h>

#include <climits>
#include <cstddef>

namespace encapi {

class ReplacingFile {
public:
    enum Access {
        Private,   // plain text or keys: 0600 whatever was there before
        Shared,    // 0666 less the umask, or the permissions of the file replaced
    };
    enum Links {
        Replace,   // a link that is the output is replaced itself
        Follow,    // followed where the kernel's rule would follow it
    };
    enum Existing {
        Overwrite,   // an existing regular file is replaced
        Keep,        // nothing that exists is replaced
    };
    enum Outcome {
        Ok,
        Failed,         // a system call failed: error() holds its errno
        NotRegular,     // a folder, device, FIFO or socket: foundType() says which
        UnsafeLink,     // a link the kernel's rule would not follow
        DanglingLink,   // a link to nothing (Links::Follow)
        SameAsInput,    // the file being read
        Exists,         // Existing::Keep and something is there
    };
    struct Options {
        Access access = Shared;
        Links links = Replace;
        Existing existing = Overwrite;
        const struct stat *input = nullptr;   // the file being read, if any
    };

    ReplacingFile() = default;
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Finds where `destination` (a path in the file system's bytes) leads by
    // the rule above and creates the new file beside it.
    Outcome open(const char *destination, const Options &options);
    bool open(const char *destination, Access access)
    {
        Options options;
        options.access = access;
        return open(destination, options) == Ok;
    }
    int fd() const { return fd_; }
    // Syncs and closes the new file; false when any of it failed.
    bool finish();
    // Renames the finished file over the output and syncs the folder.
    Outcome replace();
    bool commit() { return finish() && replace() == Ok; }
    // Removes the new file (also done by the destructor).
    void discard();

    int error() const { return error_; }
    mode_t foundType() const { return found_; }

private:
    int folder_ = -1;            // the folder the output is in
    int fd_ = -1;
    bool pending_ = false;       // a new file exists under temp_
    Existing existing_ = Overwrite;
    int error_ = 0;
    mode_t found_ = 0;
    char name_[NAME_MAX + 1] = {};
    char temp_[NAME_MAX + 1] = {};
};

} // namespace encapi

#endif // ENCRYPTAPI_REPLACINGFILE_H
