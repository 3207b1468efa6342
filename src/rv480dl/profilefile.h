#ifndef RV480DL_PROFILEFILE_H
#define RV480DL_PROFILEFILE_H

// Protected profile files (".dl") for the command-line tool. The plain text
// only ever exists in a private temporary folder of this process, never in
// the utility's own work files, so the tool can run beside the utility.

#include <QByteArray>
#include <QString>

namespace profilefile {

enum class Status {
    Ok,
    Unreadable,   // the file cannot be opened (missing, no permission)
    Invalid,      // it does not decrypt
    Unwritable,   // the destination cannot be written
};

// Decrypts `path` into `text`. `error` gets a sentence for the user.
Status read(const QString &path, QByteArray *text, QString *error);

// Writes `text` to `path` as a protected profile, replacing an existing
// file atomically: on any failure the old file stays as it was.
Status write(const QString &path, const QByteArray &text, QString *error);

} // namespace profilefile

#endif // RV480DL_PROFILEFILE_H
