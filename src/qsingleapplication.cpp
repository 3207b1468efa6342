#include "qsingleapplication.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

namespace {
const char kOrganisation[] = "ORVA";
const char kApplication[] = "RV480DL Driftway Switching Utility";
const int kConnectTimeoutMs = 500;
const int kWriteTimeoutMs = 30000;
const int kReadTimeoutMs = 1000;

// Where the local socket of a relative server name lives on this platform.
QString socketFilePath(const QString &name)
{
#ifdef Q_OS_WIN
    return QStringLiteral("\\\\.\\pipe\\") + name;
#else
    return QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + name;
#endif
}
} // namespace

QSingleApplication::QSingleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_localServer(nullptr)
    , m_isRunning(false)
{
    setOrganizationName(QString::fromLatin1(kOrganisation));
    setApplicationName(QString::fromLatin1(kApplication));

    const QString name = serverName();

    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (socket.waitForConnected(kConnectTimeoutMs)) {
        QTextStream stream(&socket);
        const QStringList args = arguments();
        const QString message = args.size() < 2 ? QString() : args.last();
        stream << message;
        stream.flush();
        qDebug() << "Have already connected to server.";
        socket.waitForBytesWritten(kWriteTimeoutMs);
        m_isRunning = true;
        return;
    }

    becomeFirstInstance(name);
}

QString QSingleApplication::serverName()
{
    return QCoreApplication::organizationName() + QCoreApplication::applicationName();
}

bool QSingleApplication::isRunning()
{
    return m_isRunning;
}

void QSingleApplication::becomeFirstInstance(const QString &name)
{
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this, &QSingleApplication::newLocalConnection);

    if (m_localServer->listen(name))
        return;

    // A crash leaves the socket file behind; nobody answered on it above,
    // so it is stale and may go.
    if (m_localServer->serverError() == QAbstractSocket::AddressInUseError
        && QFile::exists(socketFilePath(name))) {
        QLocalServer::removeServer(name);
        if (m_localServer->listen(name))
            return;
    }
    qWarning().noquote() << "cannot listen on the local socket" << name << ":" << m_localServer->errorString();
}

void QSingleApplication::newLocalConnection()
{
    QLocalSocket *socket = m_localServer->nextPendingConnection();
    if (!socket)
        return;

    socket->waitForReadyRead(kReadTimeoutMs);
    QTextStream stream(socket);
    QString word;
    stream >> word;
    qDebug().nospace().noquote() << QStringLiteral("The value is: %1").arg(word);
    delete socket;
}
