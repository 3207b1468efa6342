// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qsingleapplication.h"

#include "appinfo.h"
#include "localfilename.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const int kConnectTimeoutMs = 500;
const int kWriteTimeoutMs = 30000;
// How long an incoming connection may take to send its message.
const int kReadTimeoutMs = 1000;
// The message is a file URL: a path of the system's longest (4096 bytes),
// every byte percent-encoded, fits. A longer message is not read but dropped.
const qint64 kMaxMessageBytes = 16384;
// How long a start waits for the holder of the lock to answer; it holds
// the lock only from just before it listens.
const int kHolderWaitMs = 5000;
const int kRetryIntervalMs = 20;

// True when `path` is a real folder (not a link) of this user that nobody
// else may enter. With `tighten`, a folder of this user that others may
// enter is closed to them first.
bool isPrivateFolder(const QByteArray &path, bool tighten)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 077) == 0)
        return true;
    return tighten && ::chmod(path.constData(), 0700) == 0;
}

// Something at `path` that is not a socket of this user is not ours to
// talk to: it goes (the folder is this user's, so this is allowed).
void removeForeignEntry(const QByteArray &path, mode_t type)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return;
    if ((st.st_mode & S_IFMT) != type || st.st_uid != ::geteuid())
        ::unlink(path.constData());
}

int openLockFile(const QByteArray &path)
{
    removeForeignEntry(path, S_IFREG);
    return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}
} // namespace

QSingleApplication::QSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_localServer(nullptr)
    , m_isRunning(false)
    , m_handedOver(false)
    , m_lockFd(-1)
{
    setOrganizationName(QString::fromLatin1(orva::Organisation));
    setApplicationName(QString::fromLatin1(orva::Application));
    setApplicationVersion(QString::fromLatin1(orva::Version));
    // Resolved now, against the folder this process was started in, from
    // the argument's own bytes (the framework has taken its own options out
    // of the vector).
    if (argc >= 2)
        m_requestedFile = profilePath(localfilename::fromBytes(QByteArray(argv[argc - 1])));

    const QString folder = runtimeFolder();
    if (folder.isEmpty()) {
        qWarning("no private folder for the single-instance socket; running without the guard");
        return;
    }
    const QString path = folder + QLatin1Char('/') + serverName();
    removeForeignEntry(QFile::encodeName(path), S_IFSOCK);

    m_lockFd = openLockFile(QFile::encodeName(path + QStringLiteral(".lock")));
    if (m_lockFd < 0) {
        qWarning("cannot open the single-instance lock: %s", std::strerror(errno));
        if (handOver(path, kConnectTimeoutMs))
            m_isRunning = true;
        else
            becomeFirstInstance(path);
        return;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
        // Nobody holds the lock. A socket that answers all the same belongs
        // to an instance that was started without it, and counts.
        if (handOver(path, kConnectTimeoutMs)) {
            ::close(m_lockFd);
            m_lockFd = -1;
            m_isRunning = true;
            return;
        }
        becomeFirstInstance(path);
        return;
    }
    ::close(m_lockFd);
    m_lockFd = -1;

    // Another process holds the lock: the first instance, listening or
    // about to. A socket file is never removed from here.
    QElapsedTimer waited;
    waited.start();
    while (!handOver(path, kConnectTimeoutMs)) {
        if (waited.elapsed() >= kHolderWaitMs) {
            qWarning().noquote() << "the running instance does not answer on" << path;
            break;
        }
        QThread::msleep(kRetryIntervalMs);
    }
    m_isRunning = true;
}

QSingleApplication::~QSingleApplication()
{
    // The socket goes before the lock, so a start that takes the lock never
    // finds this instance half gone.
    delete m_localServer;
    m_localServer = nullptr;
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString QSingleApplication::serverName()
{
    return QCoreApplication::organizationName() + QCoreApplication::applicationName();
}

QString QSingleApplication::runtimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime, false))
        return QFile::decodeName(runtime);

    // Without it, a folder in the user's cache folder: under the home, where
    // no other user can make it first (in the shared temporary folder anyone
    // could, and so switch the guard off).
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return QString();
    const QByteArray own = QFile::encodeName(QDir::cleanPath(cache)) + "/orva-rv480dl";
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    if (!isPrivateFolder(own, true))
        return QString();
    return QFile::decodeName(own);
}

bool QSingleApplication::isRunning()
{
    return m_isRunning;
}

QString QSingleApplication::requestedFile() const
{
    return m_requestedFile;
}

bool QSingleApplication::handedOver() const
{
    return m_handedOver;
}

QString QSingleApplication::profilePath(const QString &argument)
{
    if (argument.isEmpty())
        return QString();
    QString path = argument;
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        QUrl url(argument);
        if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
            url.setHost(QString());
        if (url.isValid() && url.isLocalFile()) {
            path = localfilename::fromUrl(url);
            // A file of another host ("//server/a.dl") stays as it is named.
            if (!url.host().isEmpty())
                return path;
        }
    }
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QByteArray QSingleApplication::handOverMessage(const QString &path)
{
    const QByteArray message = localfilename::encodedUrl(path) + '\n';
    return message.size() <= kMaxMessageBytes ? message : QByteArray();
}

QString QSingleApplication::pathOfMessage(const QByteArray &message)
{
    QByteArray text = message;
    if (text.endsWith('\n'))
        text.chop(1);
    QString path;
    if (text.startsWith("file:")) {
        path = localfilename::fromUrl(QUrl::fromEncoded(text, QUrl::StrictMode));
    } else {
        path = localfilename::fromBytes(text);
    }
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return QString();
    return path;
}

bool QSingleApplication::handOver(const QString &path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(timeoutMs))
        return false;

    const QByteArray message = m_requestedFile.isEmpty() ? QByteArray() : handOverMessage(m_requestedFile);
    if (!m_requestedFile.isEmpty() && message.isEmpty())
        qWarning("the path named on the command line is too long to hand to the running instance");
    socket.write(message);
    socket.flush();
    qDebug() << "Have already connected to server.";
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWriteTimeoutMs)) {
    }
    m_handedOver = !message.isEmpty() && socket.bytesToWrite() == 0;
    return true;
}

void QSingleApplication::becomeFirstInstance(const QString &path)
{
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this, &QSingleApplication::newLocalConnection);

    // This process holds the lock and nothing answered: whatever is left at
    // the name is the socket of an instance that was killed.
    QLocalServer::removeServer(path);
    if (m_localServer->listen(path)) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return;
    }
    qWarning().noquote() << "cannot listen on the local socket" << path << ":" << m_localServer->errorString();
    // Later starts would wait for an answer that never comes; they run on
    // their own instead, as this one does.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

void QSingleApplication::newLocalConnection()
{
    // The message is collected as it arrives; a peer that sends nothing, or
    // too much, never holds up the event loop. A file URL is whole at its
    // line feed; anything else (an earlier start sends its argument as it
    // was given, which may hold line feeds) only when the peer closes.
    while (QLocalSocket *socket = m_localServer->nextPendingConnection()) {
        socket->setReadBufferSize(kMaxMessageBytes + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket]() {
            if (socket->bytesAvailable() > kMaxMessageBytes
                || (socket->canReadLine() && socket->peek(5) == "file:"))
                finishConnection(socket, false);
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket]() { finishConnection(socket, true); });
        QTimer::singleShot(kReadTimeoutMs, socket, [this, socket]() { finishConnection(socket, false); });
    }
}

void QSingleApplication::finishConnection(QLocalSocket *socket, bool peerClosed)
{
    if (socket->property("orvaFinished").toBool())
        return;
    socket->setProperty("orvaFinished", true);
    socket->disconnect(this);

    QByteArray data = socket->read(kMaxMessageBytes + 1);
    socket->abort();
    socket->deleteLater();
    if (data.size() > kMaxMessageBytes) {
        qWarning("a message of more than %lld bytes from a later start is dropped", kMaxMessageBytes);
        return;
    }
    QTextStream stream(&data, QIODevice::ReadOnly);
    QString word;
    stream >> word;
    qDebug().nospace().noquote() << QStringLiteral("The value is: %1").arg(word);

    // A message cut short may name another file: it is dropped.
    const bool url = data.startsWith("file:");
    const int end = url ? data.indexOf('\n') : -1;
    if (end < 0 && !peerClosed) {
        if (!data.isEmpty())
            qWarning("an unfinished message from a later start is dropped");
        return;
    }
    const QString path = pathOfMessage(end < 0 ? data : data.left(end));
    if (!path.isEmpty())
        emit fileRequested(path);
    else if (!data.isEmpty())
        qWarning("a later start sent a message that names no absolute path; nothing is opened");
}
