// One running instance: real processes meet over the local socket.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const char kServerName[] = "ORVARV480DL Driftway Switching Utility";
}

class tst_QSingleApplication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondInstanceIsRefused_data();
    void secondInstanceIsRefused();
    void staleSocketFileIsRemoved();

private:
    QProcessEnvironment environment() const;
    void startFirst(QProcess &first);
    QString probe() const { return QStringLiteral(SHELLPROBE); }

    QScopedPointer<QTemporaryDir> m_tmp;
};

void tst_QSingleApplication::init()
{
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(m_tmp->isValid());
}

void tst_QSingleApplication::cleanup()
{
    m_tmp.reset();
}

QProcessEnvironment tst_QSingleApplication::environment() const
{
    // A private TMPDIR gives each test a private socket name space.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), m_tmp->path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PROBE_SINGLE"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    return env;
}

void tst_QSingleApplication::startFirst(QProcess &first)
{
    first.setProcessEnvironment(environment());
    first.start(probe(), QStringList());
    QVERIFY(first.waitForStarted());
    QVERIFY(first.waitForReadyRead(10000));
    QCOMPARE(first.readAllStandardOutput().trimmed(), QByteArray("first"));
}

void tst_QSingleApplication::secondInstanceIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("received");

    QTest::newRow("no argument") << QStringList() << QString();
    QTest::newRow("one word") << QStringList{QStringLiteral("layout.dl")} << QStringLiteral("layout.dl");
    QTest::newRow("first word only") << QStringList{QStringLiteral("my layout.dl")} << QStringLiteral("my");
    QTest::newRow("last argument only") << QStringList{QStringLiteral("a.dl"), QStringLiteral("b.dl")}
                                        << QStringLiteral("b.dl");
}

void tst_QSingleApplication::secondInstanceIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, received);

    QProcess first;
    startFirst(first);

    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(probe(), arguments);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("second"));
    QVERIFY(second.readAllStandardError().contains("Have already connected to server."));

    // The first instance logs exactly the first word it was sent.
    const QString expected = QStringLiteral("The value is: %1").arg(received);
    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT((log += first.readAllStandardError(),
                              QString::fromUtf8(log).split(QLatin1Char('\n')).contains(expected)),
                             5000);
    QCOMPARE(first.state(), QProcess::Running);

    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
}

void tst_QSingleApplication::staleSocketFileIsRemoved()
{
    // A socket file nobody listens on, as a crash leaves it.
    const QByteArray path = (m_tmp->path() + QLatin1Char('/') + QLatin1String(kServerName)).toLocal8Bit();
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof address.sun_path);
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(QString::fromLocal8Bit(path)));

    QProcess first;
    startFirst(first);

    // It really listens: a second start finds it.
    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(probe(), QStringList());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("second"));

    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(tst_QSingleApplication)
#include "tst_singleapplication.moc"
