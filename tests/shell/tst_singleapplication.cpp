// One running instance per user session: real processes meet over the
// local socket in the session's private folder.

#include "appinfo.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The socket is named after the organisation and the application.
const QByteArray kServerName = QByteArray(orva::Organisation) + orva::Application;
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
    void killedInstanceDoesNotBlock();
    void socketInTempFolderIsIgnored();
    void ownFolderWithoutRuntimeDir();
    void simultaneousStarts();
    void silentPeersDoNotBlock();
    void overlongWordIsCut();
    void twoSessionsSaveAtOnce();

private:
    QProcessEnvironment environment() const;
    void startFirst(QProcess &first, const QProcessEnvironment &env);
    void startFirst(QProcess &first) { startFirst(first, environment()); }
    QByteArray runSecond(const QStringList &arguments = QStringList());
    void stopFirst(QProcess &first);
    qint64 pingMs(QProcess &first);
    QString socketPath() const { return m_run + QLatin1Char('/') + QLatin1String(kServerName); }
    QString probe() const { return QStringLiteral(SHELLPROBE); }

    QScopedPointer<QTemporaryDir> m_tmp;
    QString m_run;      // the session's runtime folder
    QString m_temp;     // the temporary folder every user shares
};

void tst_QSingleApplication::init()
{
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(m_tmp->isValid());
    m_run = m_tmp->filePath(QStringLiteral("run"));
    m_temp = m_tmp->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(m_run));
    QVERIFY(QDir().mkpath(m_temp));
    QVERIFY(QFile::setPermissions(m_run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void tst_QSingleApplication::cleanup()
{
    m_tmp.reset();
}

QProcessEnvironment tst_QSingleApplication::environment() const
{
    // A private runtime and temporary folder give each test a private
    // socket name space.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), m_temp);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_run);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PROBE_SINGLE"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    return env;
}

void tst_QSingleApplication::startFirst(QProcess &first, const QProcessEnvironment &env)
{
    first.setProcessEnvironment(env);
    first.start(probe(), QStringList());
    QVERIFY(first.waitForStarted());
    QVERIFY(first.waitForReadyRead(10000));
    QCOMPARE(first.readAllStandardOutput().trimmed(), QByteArray("first"));
}

// Starts one more probe in the test's session; returns what it printed.
QByteArray tst_QSingleApplication::runSecond(const QStringList &arguments)
{
    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(probe(), arguments);
    second.closeWriteChannel();
    if (!second.waitForFinished(10000)) {
        second.kill();
        second.waitForFinished();
        return QByteArray("did not end");
    }
    return second.readAllStandardOutput().trimmed();
}

void tst_QSingleApplication::stopFirst(QProcess &first)
{
    first.closeWriteChannel();
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
}

// Round trip of one event through the first instance's event loop, as a
// click or an expose takes it.
qint64 tst_QSingleApplication::pingMs(QProcess &first)
{
    QElapsedTimer timer;
    timer.start();
    first.write("ping\n");
    QByteArray answer;
    while (!answer.contains("pong") && timer.elapsed() < 20000) {
        first.waitForReadyRead(100);
        answer += first.readAllStandardOutput();
    }
    return timer.elapsed();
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
    const QByteArray path = socketPath().toLocal8Bit();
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

void tst_QSingleApplication::killedInstanceDoesNotBlock()
{
    QProcess first;
    startFirst(first);
    QVERIFY(QFileInfo::exists(socketPath()));
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    // Its socket file stays behind; the next start takes over all the same.
    QVERIFY(QFileInfo::exists(socketPath()));

    QProcess next;
    startFirst(next);
    QCOMPARE(runSecond(), QByteArray("second"));
    stopFirst(next);
}

void tst_QSingleApplication::socketInTempFolderIsIgnored()
{
    // Any local process may bind the name in the shared temporary folder.
    QLocalServer squatter;
    QVERIFY(squatter.listen(m_temp + QLatin1Char('/') + QLatin1String(kServerName)));

    QProcess first;
    startFirst(first);
    QCOMPARE(runSecond({QStringLiteral("secret.dl")}), QByteArray("second"));
    QVERIFY(!squatter.hasPendingConnections());
    QVERIFY(!squatter.waitForNewConnection(0));
    stopFirst(first);
}

void tst_QSingleApplication::ownFolderWithoutRuntimeDir()
{
    QProcessEnvironment env = environment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess first;
    startFirst(first, env);

    const QString own = m_temp + QStringLiteral("/orva-rv480dl-") + QString::number(::geteuid());
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(own).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(int(st.st_mode & 0777), 0700);
    QCOMPARE(st.st_uid, ::geteuid());
    QVERIFY(QFileInfo::exists(own + QLatin1Char('/') + QLatin1String(kServerName)));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(probe(), QStringList());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("second"));
    stopFirst(first);
}

void tst_QSingleApplication::simultaneousStarts()
{
    // Two starts at the same moment: exactly one becomes the first
    // instance, every time.
    for (int round = 0; round < 10; ++round) {
        QProcess a;
        QProcess b;
        a.setProcessEnvironment(environment());
        b.setProcessEnvironment(environment());
        a.start(probe(), QStringList());
        b.start(probe(), QStringList());
        QVERIFY(a.waitForStarted());
        QVERIFY(b.waitForStarted());
        QByteArray outA;
        QByteArray outB;
        QElapsedTimer timer;
        timer.start();
        while ((!outA.contains('\n') || !outB.contains('\n')) && timer.elapsed() < 15000) {
            a.waitForReadyRead(20);
            b.waitForReadyRead(20);
            outA += a.readAllStandardOutput();
            outB += b.readAllStandardOutput();
        }
        const QByteArrayList words {outA.trimmed(), outB.trimmed()};
        QVERIFY2(words.count("first") == 1 && words.count("second") == 1,
                 qPrintable(QStringLiteral("round %1: %2 and %3").arg(round).arg(QString::fromUtf8(words[0]),
                                                                              QString::fromUtf8(words[1]))));
        a.closeWriteChannel();
        b.closeWriteChannel();
        // (A second instance may have ended already.)
        QVERIFY(a.state() == QProcess::NotRunning || a.waitForFinished(10000));
        QVERIFY(b.state() == QProcess::NotRunning || b.waitForFinished(10000));
    }
}

void tst_QSingleApplication::silentPeersDoNotBlock()
{
    QProcess first;
    startFirst(first);
    const qint64 before = pingMs(first);

    // Ten connections that never send anything and stay open.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 10; ++i) {
        silent.emplace_back(new QLocalSocket);
        silent.back()->connectToServer(socketPath());
        QVERIFY(silent.back()->waitForConnected(2000));
    }
    // Pings over the second in which the connections wait for their word.
    // A blocked event loop delays nearly all of them; a busy machine only a
    // few, so the middle one is compared.
    std::vector<qint64> times;
    for (int i = 0; i < 5; ++i) {
        times.push_back(pingMs(first));
        QTest::qWait(150);
    }
    QString shown;
    for (qint64 t : times)
        shown += QStringLiteral(" %1").arg(t);
    std::sort(times.begin(), times.end());
    qInfo("event round trip: %lld ms alone; beside ten silent connections (ms):%s", before, qPrintable(shown));
    QVERIFY2(times[2] < 100, qPrintable(shown));

    // Each is given up after its deadline with an empty word.
    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT((log += first.readAllStandardError(), log.count("The value is: \n") >= 10), 5000);
    for (auto &socket : silent)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(runSecond({QStringLiteral("after.dl")}), QByteArray("second"));
    stopFirst(first);
}

void tst_QSingleApplication::overlongWordIsCut()
{
    QProcess first;
    startFirst(first);
    QLocalSocket flood;
    flood.connectToServer(socketPath());
    QVERIFY(flood.waitForConnected(2000));
    const QByteArray word(1 << 20, 'a');
    flood.write(word);
    flood.waitForBytesWritten(200);

    QByteArray log;
    const auto wholeLine = [&log]() {
        const int at = log.indexOf("The value is: a");
        return at >= 0 && log.indexOf('\n', at) > at;
    };
    QTRY_VERIFY_WITH_TIMEOUT((log += first.readAllStandardError(), wholeLine()), 5000);
    const int start = log.indexOf("The value is: ") + int(qstrlen("The value is: "));
    const int length = log.indexOf('\n', start) - start;
    QVERIFY2(length > 0 && length <= 4096, qPrintable(QString::number(length)));
    QVERIFY(pingMs(first) < 1000);
    QTRY_COMPARE_WITH_TIMEOUT(flood.state(), QLocalSocket::UnconnectedState, 5000);
    stopFirst(first);
}

void tst_QSingleApplication::twoSessionsSaveAtOnce()
{
    // Two sessions of one user: one instance each, one application-data
    // folder for both. Each saves and reopens its own documents.
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcess one;
    QProcess two;
    const QString otherRun = m_tmp->filePath(QStringLiteral("run2"));
    QVERIFY(QDir().mkpath(otherRun));
    QVERIFY(QFile::setPermissions(otherRun, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString otherTemp = m_tmp->filePath(QStringLiteral("tmp2"));
    QVERIFY(QDir().mkpath(otherTemp));

    struct Session {
        QProcess *process;
        QString run;
        QString temp;
        QString text;
    };
    const Session sessions[] = {{&one, m_run, m_temp, QStringLiteral("first-session-")},
                                {&two, otherRun, otherTemp, QStringLiteral("second-session-document-")}};
    for (const Session &s : sessions) {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), s.run);
        env.insert(QStringLiteral("TMPDIR"), s.temp);
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("PROBE_SAVE"), data.filePath(s.text + QStringLiteral(".dl")));
        env.insert(QStringLiteral("PROBE_TEXT"), s.text);
        startFirst(*s.process, env);
    }
    one.write("go\n");
    two.write("go\n");
    for (const Session &s : sessions) {
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += s.process->readAllStandardOutput(), out.contains('\n')), 60000);
        QCOMPARE(out.trimmed(), QByteArray("saved 200/200"));
    }
    stopFirst(one);
    stopFirst(two);
    // No work file is left behind.
    const QString appData
        = data.filePath(QLatin1String(orva::Organisation) + QLatin1Char('/') + QLatin1String(orva::Application));
    QCOMPARE(QDir(appData).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(tst_QSingleApplication)
#include "tst_singleapplication.moc"
