#ifndef QSINGLEAPPLICATION_H
#define QSINGLEAPPLICATION_H

#include <QApplication>

class QLocalServer;

// The application object. Only one instance of the utility runs at a time:
// on construction it looks for a running instance on a local socket named
// after the organisation and application; when one answers, this process
// hands it its last command-line argument and reports isRunning() == true.
// Otherwise it becomes the first instance and listens on that name.
class QSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // argc must outlive the application object: QApplication keeps a
    // reference to it.
    QSingleApplication(int &argc, char **argv);

    bool isRunning();

    // The local socket name both instances use: organisation name followed
    // directly by the application name.
    static QString serverName();

private slots:
    void newLocalConnection();

private:
    void becomeFirstInstance(const QString &name);

    QLocalServer *m_localServer;
    bool m_isRunning;
};

#endif // QSINGLEAPPLICATION_H
