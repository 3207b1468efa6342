// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef OUTPUTFILE_H
#define OUTPUTFILE_H

// Every file the utility and the command-line tool write for the user (a
// profile saved or imported, a thumbnail) is written by the encryption
// library's one writer (src/EncryptAPI/src/replacingfile.h), whose rule is:
//
//  - a link on the way is followed only where the kernel's rule for links in
//    shared folders would follow it: not another user's link in a sticky
//    folder everyone may write to, unless it is the folder owner's; a link to
//    nothing is never followed to create a file;
//  - only a regular file is replaced; a folder, device, FIFO or socket is
//    refused and left as it is;
//  - the file being read is never the output (same device and inode);
//  - the bytes go to a new file beside the output, which is synced and
//    renamed over it: the old file stays whole until then, and nothing is
//    left behind on failure. A replaced file keeps its permissions.
//
// Paths are in the file system's bytes (QFile::encodeName for a QString).

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace outputfile {

enum class Result {
    Written,
    Refused,   // the rule refuses what stands there (or where the path leads)
    Exists,    // Options::replace is false and something is there
    Failed,    // the system refused (no room, no permission, no such folder)
};

struct Options {
    bool replace = true;                  // false: never replace what exists
    bool ownerOnly = false;               // plain text: 0600 whatever was there
    const struct stat *input = nullptr;   // the file being read, if any
};

// Writes `bytes` to `path`. `reason` gets a sentence for the user: what
// stands there, or the system's error.
Result write(const QByteArray &path, const QByteArray &bytes, const Options &options, QString *reason);

// Writes `document` to `path` as a protected profile, encrypted straight
// into the new file (the plain text never reaches the disk).
Result writeProfile(const QByteArray &path, const QByteArray &document, const Options &options, QString *reason);

} // namespace outputfile

#endif // OUTPUTFILE_H
