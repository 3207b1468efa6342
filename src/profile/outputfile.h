// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef OUTPUTFILE_H
#define OUTPUTFILE_H

// Every file the utility and the command-line tool write for the user (a
// profile saved or imported, a thumbnail) is written by the encryption
// library's one writer, with links followed as the kernel's rule would
// follow them (ReplacingFile::Follow). The rule is stated once, in
// src/EncryptAPI/src/replacingfile.h: in short, no link another user planted
// in a shared folder is followed, no file is created through a link to
// nothing, only a regular file is replaced, the file being read is never the
// output, and the new file replaces the old one in one rename.
//
// Paths are in the file system's bytes (localfilename::toBytes for a
// QString).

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
