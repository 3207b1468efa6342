// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FILEIO_H
#define FILEIO_H

#include <QObject>
#include <QString>
#include <QUrl>

// Reads and writes one whole text file for the screens: set `source` to a
// file URL, then set `text` and call write(), or call read() and take `text`.
class fileIo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit fileIo(QObject *parent = nullptr);

    QUrl source() const { return m_source; }
    QString text() const { return m_text; }

    // Replaces `text` by the file's contents. A missing file is logged
    // ("Does not exits: " and the path) and leaves `text` as it was.
    Q_INVOKABLE void read();
    // Replaces the file's contents by `text`, creating missing folders; a
    // new file is readable by its owner only. True when the whole text was
    // written; on any failure no part of it is left in the file.
    Q_INVOKABLE bool write();

public slots:
    void setSource(const QUrl &source);
    void setText(const QString &text);

signals:
    void sourceChanged(const QUrl &arg);
    void textChanged(const QString &arg);

private:
    QUrl m_source;
    QString m_text;
};

#endif // FILEIO_H
