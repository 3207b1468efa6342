// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef QSINGLEAPPLICATION_H
#define QSINGLEAPPLICATION_H

#include <QApplication>

class QLocalServer;
class QLocalSocket;

// The application object. Only one instance of the utility runs per user
// session: on construction it looks for a running instance on a local
// socket named after the organisation and application; when one answers,
// this process hands it the profile named by its last command-line argument
// and reports isRunning() == true. Otherwise it becomes the first instance,
// listens on that name and emits fileRequested() for each profile a later
// start hands it.
//
// The message on the socket: the profile's absolute path as an encoded file
// URL (no white space: an earlier instance, which logs the first word,
// logs all of it) and a line feed; nothing at all for a start without a
// file. There is no reply.
//
// The socket and a lock file beside it live in a folder only this user can
// enter ($XDG_RUNTIME_DIR, or the 0700 folder "orva-rv480dl" in the user's
// cache folder, which no other user can make first). The first instance holds the lock for its whole run, so start-ups
// are decided one at a time and a killed instance releases it by itself.
class QSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // argc must outlive the application object: QApplication keeps a
    // reference to it.
    QSingleApplication(int &argc, char **argv);
    ~QSingleApplication() override;

    bool isRunning();

    // The profile named by the last command-line argument, as an absolute
    // path (see profilePath()); empty when there is no argument.
    QString requestedFile() const;

    // In a second instance: true when the running instance was sent
    // requestedFile() (it then opens it; this process shows nothing).
    bool handedOver() const;

    // The absolute path of the profile a command-line argument names: a
    // file URL ("file:///home/u/a%20b.dl", as desktops pass it) gives its
    // local path, anything else is a path, taken against the current
    // working directory when relative. Empty for an empty argument.
    static QString profilePath(const QString &argument);

    // The message that hands `path` (absolute) to the running instance;
    // empty when it would not fit the limit the receiver reads.
    static QByteArray handOverMessage(const QString &path);

    // The absolute path a whole message names, or empty: a file URL with a
    // local absolute path, or, as an earlier start sends it, the bare
    // absolute path. A relative path (its folder is unknown here), a path
    // with a NUL character and anything else give nothing.
    static QString pathOfMessage(const QByteArray &message);

    // The local socket name both instances use: organisation name followed
    // directly by the application name.
    static QString serverName();

    // The folder that holds the socket and its lock: $XDG_RUNTIME_DIR when it
    // is a folder of this user that nobody else may enter, else the 0700
    // folder "orva-rv480dl" of the user in the cache folder ($XDG_CACHE_HOME
    // or ~/.cache). Empty when neither can be had.
    static QString runtimeFolder();

signals:
    // In the first instance: a later start named the profile at `path`
    // (absolute).
    void fileRequested(const QString &path);

private slots:
    void newLocalConnection();

private:
    bool handOver(const QString &path, int timeoutMs);
    void becomeFirstInstance(const QString &path);
    void finishConnection(QLocalSocket *socket, bool peerClosed);

    QLocalServer *m_localServer;
    bool m_isRunning;
    bool m_handedOver;
    int m_lockFd;
    QString m_requestedFile;
};

#endif // QSINGLEAPPLICATION_H
