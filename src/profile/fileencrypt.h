// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FILEENCRYPT_H
#define FILEENCRYPT_H

#include <QObject>
#include <QString>
#include <QVariantMap>

// Exported from the executable (built with exports enabled) for other
// programs, beside the EncryptAPI library's own entry points.
#define ORVA_FILEPROTECT_EXPORT __attribute__((visibility("default")))

// Layout file protection: turns the plain work file that QML writes into a
// protected profile file and back.
//
// Work files live in the per-user application-data folder and belong to one
// process (two running copies, or two users' sessions sharing a home, never
// meet in them); they are readable by their owner only:
//   dl-<process>.temp  plain work file (the document text)
//   temp-<process>.dl  encrypted work file (exists only during one call)
// Paths taken by encrypt_file/decrypt_file are local paths ("/home/...");
// "file:" URLs are accepted as well and converted with urlToLocalPath().
class fileEncrypt : public QObject
{
    Q_OBJECT
public:
    explicit fileEncrypt(QObject *parent = nullptr);

    // Encrypts the plain work file into distFilePath, replacing an existing
    // file atomically.  The plain work file is removed afterwards.
    Q_INVOKABLE bool encrypt_file(QString distFilePath);
    // Decrypts distFilePath into the plain work file; true when it exists.
    Q_INVOKABLE bool decrypt_file(QString distFilePath);
    // Removes the plain work file; a missing file is no error.
    Q_INVOKABLE void delete_tempfile();
    // URL of the default profile folder (created when missing), ending in "/".
    Q_INVOKABLE QString get_userdocument_path();
    // URL of the plain work file; its folder is created when missing.
    Q_INVOKABLE QString get_userappdata_path();
    // Opens a profile for the editor: the file (a "file:" URL or a path) is
    // read once, and the bytes read are decrypted and checked as a document
    // (profilefile::read, the same code as the command-line tool's). No work
    // file is involved. {"valid": true, "document": the parsed array} for a
    // document the editor opens; {"valid": false} for anything else, the
    // reason in the debug log.
    Q_INVOKABLE QVariantMap read_profile(const QString &location);

    // Turns URL text from the user interface into a local path: "file:" URLs
    // are percent-decoded and keep their leading "/" ("file:///home/x" gives
    // "/home/x"); any other text is returned unchanged. A byte of the URL
    // that is not valid in the system's encoding (an ISO 8859-1 "%E9" in a
    // UTF-8 system) is kept as localfilename.h carries it.
    static QString urlToLocalPath(const QString &urlText);
    // The same as the file system's bytes.
    static QByteArray urlToLocalBytes(const QString &urlText);

    // Copies `source` over `target` by the output rule of outputfile.h (a
    // file written beside the target and renamed over it, so the old target
    // stays intact on any failure; links followed only as the kernel's rule
    // for shared folders would; only a regular file replaced). `reason`
    // gets why it was not done.
    static bool replaceAtomically(const QString &source, const QString &target, QString *reason = nullptr);

    // Local paths of the two work files.  plainWorkFilePath() creates the
    // application-data folder when missing.
    static QString plainWorkFilePath();
    static QString encryptedWorkFilePath();

    // What is opened as a profile: real ones are under 2 KiB
    // (profilefile::MaxBytes).
    static constexpr qint64 kMaxProfileBytes = 1024 * 1024;

    enum class Input {
        Ok,
        Unreadable,   // missing, or no permission
        Refused,      // not a regular file, or larger than kMaxProfileBytes
    };
    // Reads a file that is to be opened as a profile, checked before any
    // copy or decryption: only a regular file of at most kMaxProfileBytes.
    // Never blocks on a FIFO or a device. `reason` gets a short sentence.
    static Input readProfileInput(const QString &path, QByteArray *bytes, QString *reason);
};

// The two file entry points are exported by the program under their plain
// names, like the library's, for programs that load it; they take a QString
// and so are meant for Qt programs.
extern "C" {
// Encrypts the plain work file into `path`; true on success.  An existing
// file at `path` is replaced atomically and stays intact on any failure.
ORVA_FILEPROTECT_EXPORT bool Encrypt_File(QString path);
// Decrypts `path` into the plain work file; true when the plain work file
// exists afterwards (it may be empty for input that holds no payload).
// Anything but a regular file of at most fileEncrypt::kMaxProfileBytes is
// refused (false) before anything is written.
ORVA_FILEPROTECT_EXPORT bool Decrypt_File(QString path);
}

#endif // FILEENCRYPT_H
