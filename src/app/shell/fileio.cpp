// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileio.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

namespace {
void makeParentFolder(const QString &path)
{
    if (path.isEmpty())
        return;
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists())
        folder.mkpath(QStringLiteral("."));
}
} // namespace

fileIo::fileIo(QObject *parent)
    : QObject(parent)
{
}

void fileIo::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged(m_source);
}

void fileIo::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

void fileIo::read()
{
    if (m_source.isEmpty())
        return;

    // toLocalFile() gives an empty path for a URL that is not a local file, and the check below
    // then reports it as missing.
    const QString path = m_source.toLocalFile();
    makeParentFolder(path);

    if (path.isEmpty() || !QFile::exists(path)) {
        qWarning().noquote() << QStringLiteral("Does not exits: ") + path;
        return;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;

    QTextStream stream(&file);
    // The whole file replaces `text`. If the file cannot be opened, `text` stays as it was and
    // nothing is emitted.
    m_text = stream.readAll();
    emit textChanged(m_text);
    file.close();
}

bool fileIo::write()
{
    if (m_source.isEmpty())
        return false;

    const QString path = m_source.toLocalFile();
    if (path.isEmpty())
        return false;
    makeParentFolder(path);

    // POSIX open is used instead of QFile::open so that a new file is created with mode 0600. An
    // existing file is truncated and keeps its own mode. O_CLOEXEC keeps the descriptor out of
    // child processes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    QFile file;
    // AutoCloseHandle gives the descriptor to the QFile, which closes it on close(). Only when
    // this open fails is the descriptor closed here.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }

    QTextStream stream(&file);
    stream << m_text;
    stream.flush();
    // An error can show up at the flush or only at close, so the result is checked at both points.
    bool written = stream.status() == QTextStream::Ok && file.flush() && file.error() == QFileDevice::NoError;
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    if (!written) {
        // A short text must never be taken for the document.
        qWarning().noquote() << "cannot write" << path << ":" << file.errorString();
        QFile::remove(path);
    }
    return written;
}
