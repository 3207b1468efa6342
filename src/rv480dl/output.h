// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef RV480DL_OUTPUT_H
#define RV480DL_OUTPUT_H

// What rv480dl prints. Text that comes from a document, a file name or a
// device never reaches the terminal as a control character: each is shown
// escaped. Standard output that cannot be written (a full disk, a closed
// descriptor) is remembered, so that the run can end as a failure.

#include <QByteArray>
#include <QString>

namespace output {

// `text` with every control character shown: U+0000-U+001F and U+007F as
// \xHH, U+0080-U+009F as \u00HH. Line feeds stay with `keepLineFeeds`.
QString printable(const QString &text, bool keepLineFeeds = false);

// A file name as the file system holds it, for messages: valid UTF-8 is
// shown as it stands (control characters escaped as above), any other byte
// as \xHH.
QString fileName(const QByteArray &bytes);

// A JSON text with DEL and the C1 control characters written as \u
// escapes. The others have no raw form in JSON, and these can only stand
// inside strings, so it is the same JSON.
QByteArray jsonWithoutControls(const QByteArray &json);

// Appends to standard output.
void print(const QByteArray &bytes);
// A message line on standard error (printable, line feeds kept).
void say(const QString &text);
// Flushes standard output: false, with the system's reason, when any of it
// could not be written.
bool finish(QString *reason);

} // namespace output

#endif // RV480DL_OUTPUT_H
