// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One running instance per user session: real processes meet over the
// local socket in the session's private folder.

#include "appinfo.h"
#include "qsingleapplication.h"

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
    void secondInstanceHandsOverItsFile_data();
    void secondInstanceHandsOverItsFile();
    void argumentNamesProfile_data();
    void argumentNamesProfile();
    void messageNamesPath_data();
    void messageNamesPath();
    void peerMessages_data();
    void peerMessages();
    void staleSocketFileIsRemoved();
    void killedInstanceDoesNotBlock();
    void socketInTempFolderIsIgnored();
    void ownFolderWithoutRuntimeDir();
    void nameNotInTheSystemEncoding_data();
    void nameNotInTheSystemEncoding();
    void squattedTempFolderWithoutRuntimeDir_data();
    void squattedTempFolderWithoutRuntimeDir();
    void simultaneousStarts();
    void silentPeersDoNotBlock();
    void twoSessionsSaveAtOnce();

private:
    QProcessEnvironment environment() const;
    void startFirst(QProcess &first, const QProcessEnvironment &env);
    void startFirst(QProcess &first) { startFirst(first, environment()); }
    QByteArray runSecond(const QStringList &arguments = QStringList());
    void stopFirst(QProcess &first);
    // `seen` collects the output read on the way, when given.
    qint64 pingMs(QProcess &first, QByteArray *seen = nullptr);
    QStringList waitForFiles(QProcess &first, QByteArray &out, int count);
    QString socketPath() const { return m_run + QLatin1Char('/') + QLatin1String(kServerName); }
    QString probe() const { return QStringLiteral(SHELLPROBE); }

    QScopedPointer<QTemporaryDir> m_tmp;
    QString m_run;      // the session's runtime folder
    QString m_temp;     // the temporary folder every user shares
    QString m_cache;    // the user's cache folder
};

void tst_QSingleApplication::init()
{
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(m_tmp->isValid());
    m_run = m_tmp->filePath(QStringLiteral("run"));
    m_temp = m_tmp->filePath(QStringLiteral("tmp"));
    m_cache = m_tmp->filePath(QStringLiteral("cache"));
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
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_cache);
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
qint64 tst_QSingleApplication::pingMs(QProcess &first, QByteArray *seen)
{
    QElapsedTimer timer;
    timer.start();
    first.write("ping\n");
    QByteArray answer;
    while (!answer.contains("pong") && timer.elapsed() < 20000) {
        first.waitForReadyRead(100);
        answer += first.readAllStandardOutput();
    }
    if (seen)
        *seen += answer;
    return timer.elapsed();
}

// The paths the first instance reported so far ("file HEX" lines of its
// output, collected in `out`), once there are `count` of them.
QStringList tst_QSingleApplication::waitForFiles(QProcess &first, QByteArray &out, int count)
{
    QStringList files;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        out += first.readAllStandardOutput();
        files.clear();
        for (const QByteArray &line : out.split('\n')) {
            if (line.startsWith("file "))
                files << QString::fromUtf8(QByteArray::fromHex(line.mid(5)));
        }
        if (files.size() >= count)
            break;
        first.waitForReadyRead(50);
    }
    return files;
}

void tst_QSingleApplication::secondInstanceHandsOverItsFile_data()
{
    // The second instance starts in TEST/work ("@" stands for TEST, the
    // test's temporary folder); "" for no file handed over.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    const QString work = QStringLiteral("@/work");
    QTest::newRow("no argument") << QStringList() << QString();
    QTest::newRow("relative") << QStringList{QStringLiteral("layout.dl")} << work + QStringLiteral("/layout.dl");
    QTest::newRow("space in the name") << QStringList{QStringLiteral("my layout.dl")}
                                       << work + QStringLiteral("/my layout.dl");
    QTest::newRow("last argument only") << QStringList{QStringLiteral("a.dl"), QStringLiteral("b.dl")}
                                        << work + QStringLiteral("/b.dl");
    QTest::newRow("dot segments") << QStringList{QStringLiteral("../up/./x.dl")}
                                  << QStringLiteral("@/up/x.dl");
    const QString odd = QStringLiteral("/srv/Ünïcødé 配置/two\nlines\t100%25 #?.dl");
    QTest::newRow("non-ASCII, newline, tab, percent") << QStringList{odd} << odd;
    QTest::newRow("file URL as desktops pass it")
        << QStringList{QStringLiteral("file:///srv/my%20layout%C3%A9%0A.dl")} << QStringLiteral("/srv/my layouté\n.dl");
    // Too long for the message: refused as a start without a file is.
    QTest::newRow("too long to hand over") << QStringList{QStringLiteral("/") + QString(17000, QLatin1Char('a'))}
                                           << QString();
}

void tst_QSingleApplication::secondInstanceHandsOverItsFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    if (expected.startsWith(QLatin1Char('@')))
        expected.replace(0, 1, m_tmp->path());
    const QString work = m_tmp->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));

    QProcess first;
    startFirst(first);

    QProcess second;
    second.setProcessEnvironment(environment());
    second.setWorkingDirectory(work);
    second.start(probe(), arguments);
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("second"));
    const QByteArray secondLog = second.readAllStandardError();
    QVERIFY(secondLog.contains("Have already connected to server."));
    QCOMPARE(secondLog.contains("handed over"), !expected.isEmpty());

    // The first instance logs the message's first word: the file URL, or
    // nothing.
    QByteArray log;
    const QString logged = QStringLiteral("The value is: ") + (expected.isEmpty() ? QString() : QStringLiteral("file:///"));
    QTRY_VERIFY_WITH_TIMEOUT((log += first.readAllStandardError(),
                              expected.isEmpty() ? QString::fromUtf8(log).split(QLatin1Char('\n')).contains(logged)
                                                 : log.contains(logged.toUtf8())),
                             5000);
    QByteArray out;
    if (expected.isEmpty()) {
        // Heard, and nothing to open: whatever it printed for the message
        // is out before the answer to a later ping.
        pingMs(first, &out);
        QVERIFY2(!out.contains("file "), out.constData());
    } else {
        QCOMPARE(waitForFiles(first, out, 1), QStringList{expected});
    }
    QCOMPARE(first.state(), QProcess::Running);
    stopFirst(first);
}

void tst_QSingleApplication::argumentNamesProfile_data()
{
    // Resolved with TEST/work as the current folder ("@" stands for TEST).
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected");

    const QString base = QStringLiteral("@");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("name") << QStringLiteral("a.dl") << base + QStringLiteral("/work/a.dl");
    QTest::newRow("dot folder") << QStringLiteral("./sub/a.dl") << base + QStringLiteral("/work/sub/a.dl");
    QTest::newRow("parent folder") << QStringLiteral("../a.dl") << base + QStringLiteral("/a.dl");
    QTest::newRow("absolute") << QStringLiteral("/srv/my layout.dl") << QStringLiteral("/srv/my layout.dl");
    QTest::newRow("file URL") << QStringLiteral("file:///srv/my%20layout%25.dl") << QStringLiteral("/srv/my layout%.dl");
    QTest::newRow("file URL, localhost") << QStringLiteral("file://localhost/srv/a.dl") << QStringLiteral("/srv/a.dl");
    QTest::newRow("file URL, another host") << QStringLiteral("file://server/srv/a.dl") << QStringLiteral("//server/srv/a.dl");
    QTest::newRow("file URL, upper case") << QStringLiteral("FILE:///srv/a.dl") << QStringLiteral("/srv/a.dl");
    // Not a URL: a file of that name in the current folder.
    QTest::newRow("name with a colon") << QStringLiteral("filed:a.dl") << base + QStringLiteral("/work/filed:a.dl");
}

void tst_QSingleApplication::argumentNamesProfile()
{
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    if (expected.startsWith(QLatin1Char('@')))
        expected.replace(0, 1, m_tmp->path());
    const QString work = m_tmp->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work));
    const QString path = QSingleApplication::profilePath(argument);
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(path, expected);
}

void tst_QSingleApplication::messageNamesPath_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("expected");

    // What a start sends arrives as it was meant.
    const QStringList paths{QStringLiteral("/srv/a.dl"), QStringLiteral("/srv/my layout.dl"),
                            QStringLiteral("/srv/Ünïcødé 配置.dl"), QStringLiteral("/srv/two\nlines.dl"),
                            QStringLiteral("/srv/100% #1?.dl"), QStringLiteral("/srv/ trailing space ")};
    for (const QString &path : paths)
        QTest::newRow(qPrintable(QStringLiteral("sent: ") + path)) << QSingleApplication::handOverMessage(path) << path;
    // Earlier starts sent their argument as it was given, without an end.
    QTest::newRow("earlier start, absolute") << QByteArray("/srv/my layout.dl") << QStringLiteral("/srv/my layout.dl");
    QTest::newRow("earlier start, relative") << QByteArray("my layout.dl") << QString();
    QTest::newRow("nothing") << QByteArray() << QString();
    QTest::newRow("relative file URL") << QByteArray("file:a.dl\n") << QString();
    QTest::newRow("another scheme") << QByteArray("http://example.com/a.dl\n") << QString();
    QTest::newRow("NUL in the path") << QByteArray("file:///srv/a.dl%00.txt\n") << QString();
    QTest::newRow("broken escape") << QByteArray("file:///srv/%zz.dl\n") << QString();
}

void tst_QSingleApplication::messageNamesPath()
{
    QFETCH(QByteArray, message);
    QFETCH(QString, expected);
    QCOMPARE(QSingleApplication::pathOfMessage(message), expected);
    if (!expected.isEmpty()) {
        // No white space: an earlier instance logs the whole of it.
        const QByteArray sent = QSingleApplication::handOverMessage(expected);
        QCOMPARE(sent.simplified() + '\n', sent);
    }
}

void tst_QSingleApplication::peerMessages_data()
{
    // What a peer writes, whether it stays connected past the deadline, and
    // the path the first instance opens ("" for none).
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<QString>("expected");

    QTest::newRow("earlier start, absolute") << QByteArray("/srv/my layout.dl") << false
                                             << QStringLiteral("/srv/my layout.dl");
    QTest::newRow("earlier start, relative") << QByteArray("my layout.dl") << false << QString();
    // Not cut at its line feed.
    QTest::newRow("earlier start, line feed in the name") << QByteArray("/srv/a\nb.dl") << false
                                                          << QStringLiteral("/srv/a\nb.dl");
    QTest::newRow("earlier start, peer stays") << QByteArray("/srv/a\nb.dl") << true << QString();
    QTest::newRow("whole line, peer stays") << QByteArray("file:///srv/a%20b.dl\n") << true
                                            << QStringLiteral("/srv/a b.dl");
    // A path that is cut short may name another file.
    QTest::newRow("no end before the deadline") << QByteArray("file:///srv/cut.dl") << true << QString();
    QTest::newRow("over the limit")
        << QByteArray("file:///srv/" + QByteArray(16384, 'a') + ".dl\n") << false << QString();
    QTest::newRow("flood") << QByteArray("/" + QByteArray(1 << 20, 'a')) << true << QString();
}

void tst_QSingleApplication::peerMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(bool, staysOpen);
    QFETCH(QString, expected);

    QProcess first;
    startFirst(first);
    QLocalSocket peer;
    peer.connectToServer(socketPath());
    QVERIFY(peer.waitForConnected(2000));
    peer.write(message);
    peer.waitForBytesWritten(200);
    if (!staysOpen)
        peer.disconnectFromServer();
    // The first instance closes every connection by its deadline.
    QTRY_COMPARE_WITH_TIMEOUT(peer.state(), QLocalSocket::UnconnectedState, 5000);
    QByteArray out;
    QVERIFY(pingMs(first, &out) < 1000);

    // A proper start after it: the only file opened before it is `expected`.
    QLocalSocket next;
    next.connectToServer(socketPath());
    QVERIFY(next.waitForConnected(2000));
    next.write(QSingleApplication::handOverMessage(QStringLiteral("/srv/next.dl")));
    QVERIFY(next.waitForBytesWritten(2000) || next.bytesToWrite() == 0);
    QStringList want;
    if (!expected.isEmpty())
        want << expected;
    want << QStringLiteral("/srv/next.dl");
    QCOMPARE(waitForFiles(first, out, want.size()), want);
    stopFirst(first);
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

    const QString own = m_cache + QStringLiteral("/orva-rv480dl");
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

void tst_QSingleApplication::nameNotInTheSystemEncoding_data()
{
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("path");
    // An ISO 8859-1 "é" (the byte 0xE9) in a UTF-8 system.
    const QByteArray path("/srv/caf\xE9 " "d\xE9sk.dl");
    QTest::newRow("a path") << path << path;
    QTest::newRow("a file URL") << QByteArray("file:///srv/caf%E9%20d%E9sk.dl") << path;
}

// A name the system's encoding cannot hold reaches the running instance with
// its own bytes.
void tst_QSingleApplication::nameNotInTheSystemEncoding()
{
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, path);
    QProcess first;
    startFirst(first);
    // The bytes go through a file: a process's arguments are text here.
    const QString holder = m_tmp->filePath(QStringLiteral("argument"));
    {
        QFile file(holder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(argument);
    }
    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(cat \"$1\")\""),
                                             probe(), holder});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("second"));
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += first.readAllStandardOutput(), out.contains("file ") && out.endsWith('\n')),
                             10000);
    const QByteArray line = out.mid(out.indexOf("file ") + 5).split('\n').first();
    QCOMPARE(QByteArray::fromHex(line), path);
    stopFirst(first);
}

void tst_QSingleApplication::squattedTempFolderWithoutRuntimeDir_data()
{
    QTest::addColumn<QString>("squat");
    // What another user can put first at the name a folder in the shared
    // temporary folder would have.
    QTest::newRow("a folder of another user") << "folder";
    QTest::newRow("a link to another user's folder") << "link";
    QTest::newRow("a file") << "file";
}

// Without a runtime folder the guard still holds, whatever another user
// made first in the shared temporary folder: the second start finds the
// first and hands over its file.
void tst_QSingleApplication::squattedTempFolderWithoutRuntimeDir()
{
    QFETCH(QString, squat);
    const QByteArray name = QFile::encodeName(m_temp) + "/orva-rv480dl-" + QByteArray::number(::geteuid());
    if (squat == QLatin1String("folder")) {
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
        // Another user's when the test may give it away; the test's own
        // otherwise, with others let in, which is as unusable.
        if (::geteuid() != 0 || ::chown(name.constData(), 65534, 65534) != 0)
            QCOMPARE(::chmod(name.constData(), 0777), 0);
    } else if (squat == QLatin1String("link")) {
        QCOMPARE(::symlink("/", name.constData()), 0);
    } else {
        QFile file(QFile::decodeName(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment env = environment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess first;
    first.setProcessChannelMode(QProcess::SeparateChannels);
    startFirst(first, env);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(probe(), {QStringLiteral("/tmp/handed.dl")});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("second"));
    QByteArray out;
    QCOMPARE(waitForFiles(first, out, 1), QStringList {QStringLiteral("/tmp/handed.dl")});
    stopFirst(first);
    QVERIFY2(!first.readAllStandardError().contains("without the guard"), "the first instance ran without it");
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
