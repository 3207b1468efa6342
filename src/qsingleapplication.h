#ifndef QSINGLEAPPLICATION_H
#define QSINGLEAPPLICATION_H

#include <QApplication>

class QLocalServer;
class QLocalSocket;

// The application object. Only one instance of the utility runs per user
// session: on construction it looks for a running instance on a local
// socket named after the organisation and application; when one answers,
// this process hands it its last command-line argument and reports
// isRunning() == true. Otherwise it becomes the first instance and listens
// on that name.
//
// The socket and a lock file beside it live in a folder only this user can
// enter ($XDG_RUNTIME_DIR, or a 0700 folder of the user in the temporary
// folder). The first instance holds the lock for its whole run, so start-ups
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

    // The local socket name both instances use: organisation name followed
    // directly by the application name.
    static QString serverName();

    // The folder that holds the socket and its lock: $XDG_RUNTIME_DIR when it
    // is a folder of this user that nobody else may enter, else a 0700 folder
    // of the user in the temporary folder. Empty when neither can be had.
    static QString runtimeFolder();

private slots:
    void newLocalConnection();

private:
    bool handOver(const QString &path, int timeoutMs);
    void becomeFirstInstance(const QString &path);
    void finishConnection(QLocalSocket *socket);

    QLocalServer *m_localServer;
    bool m_isRunning;
    int m_lockFd;
};

#endif // QSINGLEAPPLICATION_H
