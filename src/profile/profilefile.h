// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef PROFILEFILE_H
#define PROFILEFILE_H

// Reading a profile (".dl") or a plain document, the same way in the utility
// and in the command-line tool: the file is opened once, the open descriptor
// is checked (a regular file of at most MaxBytes) and read, and those very
// bytes are decrypted (in memory, with the encryption library's own
// container code) and parsed (arrangement::parseDocument). Nothing is opened
// a second time by its name, and nothing is written anywhere.
//
// Paths are in the file system's bytes (QFile::encodeName for a QString).

#include "arrangement.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <sys/stat.h>

namespace profilefile {

// Real profiles and documents are under 2 KiB.
constexpr qint64 MaxBytes = 1024 * 1024;

enum class Status {
    Ok,
    Unreadable,   // missing, no permission, a read error, no memory
    Refused,      // not a regular file, or larger than MaxBytes
    Invalid,      // it does not decrypt, or is not a document
};

struct Input {
    Status status = Status::Unreadable;
    QByteArray bytes;
    QString reason;          // a short sentence when not Ok
    struct stat identity {}; // the file that was read
};

// Reads a file of at most MaxBytes. A FIFO, device or socket is refused
// before it is read, and its opening never waits for a writer.
Input readFile(const QByteArray &path);

// Reads an open stream (standard input) up to MaxBytes; more is refused.
Input readStream(int fd);

struct Profile {
    Status status = Status::Unreadable;
    QString reason;
    QByteArray text;                 // the document as decrypted
    arrangement::Document document;
    QJsonArray json;                 // the document as parsed
    struct stat identity {};
};

// Reads, decrypts and parses a profile.
Profile read(const QByteArray &path);

// Decrypts a profile's bytes as read from its file.
Profile decrypt(const Input &input);

// Reads and decrypts a protected file that holds some other text (the
// resolution list): `text` only, nothing parsed.
Profile readProtected(const QByteArray &path);

} // namespace profilefile

#endif // PROFILEFILE_H
