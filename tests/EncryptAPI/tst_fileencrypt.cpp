// Layout file protection (fileEncrypt, Encrypt_File, Decrypt_File) against a
// temporary home folder.
//
// The standard locations come from HOME and the XDG variables, set before the
// application object exists.  When started as root the test continues as
// "nobody", so that a folder without write permission really refuses writes
// (that is how a failing replace is simulated).

#include "fileencrypt.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

QString g_root;          // temporary root holding the home folder
bool g_permissionsBite;  // a read-only folder refuses writes for this process

const char kAppFolder[] = "/ORVA/RV480DL Driftway Switching Utility";

QString home() { return g_root + QString::fromUtf8("/h\xC3\xB6me"); }
QString appData() { return home() + QStringLiteral("/.local/share") + QLatin1String(kAppFolder); }
QString plainWork() { return appData() + QStringLiteral("/dl.temp"); }
QString encryptedWork() { return appData() + QStringLiteral("/temp.dl"); }

bool writeText(const QString &path, const QByteArray &text)
{
    return writeFile(path, text);
}

} // namespace

class TestFileEncrypt : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void invokableMethods();
    void locations();
    void urlToLocalPath_data();
    void urlToLocalPath();
    void saveAndOpen_data();
    void saveAndOpen();
    void saveReplacesExisting();
    void saveIntoMissingFolder();
    void saveWithoutPlainWorkFile();
    void failingReplace_data();
    void failingReplace();
    void openMissingFile();
    void openIgnoresStaleWorkFiles();
    void openShortFile();
    void deleteTempfile();
    void resolutionResource();

private:
    fileEncrypt m_encrypt;
    QString m_docs;
};

void TestFileEncrypt::init()
{
    QDir(appData()).removeRecursively();
    m_docs = g_root + QStringLiteral("/docs");
    QDir(m_docs).removeRecursively();
    QVERIFY(QDir().mkpath(m_docs));
}

void TestFileEncrypt::invokableMethods()
{
    // The user interface reaches these by name; their order is part of the
    // object's published interface.
    const QMetaObject *meta = m_encrypt.metaObject();
    QStringList names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        names << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(names, (QStringList {QStringLiteral("encrypt_file(QString)"), QStringLiteral("decrypt_file(QString)"),
                                  QStringLiteral("delete_tempfile()"), QStringLiteral("get_userdocument_path()"),
                                  QStringLiteral("get_userappdata_path()")}));
}

void TestFileEncrypt::locations()
{
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), appData());
    QVERIFY(!QDir(appData()).exists());
    const QString url = m_encrypt.get_userappdata_path();
    QVERIFY(url.startsWith(QLatin1String("file:///")));
    QVERIFY(url.endsWith(QLatin1String("/dl.temp")));
    QCOMPARE(fileEncrypt::urlToLocalPath(url), plainWork());
    QVERIFY(QDir(appData()).exists());

    const QString profiles = home() + QStringLiteral("/Documents") + QLatin1String(kAppFolder) + QLatin1Char('/');
    QDir(home() + QStringLiteral("/Documents")).removeRecursively();
    const QString first = m_encrypt.get_userdocument_path();
    QVERIFY(QDir(profiles).exists());
    const QString second = m_encrypt.get_userdocument_path();
    QCOMPARE(second, first);
    QVERIFY(first.startsWith(QLatin1String("file:///")));
    QVERIFY(first.endsWith(QLatin1Char('/')));
    QCOMPARE(fileEncrypt::urlToLocalPath(first), profiles);
}

void TestFileEncrypt::urlToLocalPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("file URL keeps the leading slash") << "file:///home/x/a.dl" << "/home/x/a.dl";
    QTest::newRow("percent-encoded") << "file:///home/a%20b/%C3%BC%23.dl" << QString::fromUtf8("/home/a b/\xC3\xBC#.dl");
    QTest::newRow("encoded percent sign") << "file:///tmp/50%25.dl" << "/tmp/50%.dl";
    QTest::newRow("spaces as given by a dialog") << "file:///home/my files/a.dl" << "/home/my files/a.dl";
    QTest::newRow("local path unchanged") << "/home/x/50%20.dl" << "/home/x/50%20.dl";
    QTest::newRow("upper-case scheme") << "FILE:///srv/a.dl" << "/srv/a.dl";
}

void TestFileEncrypt::urlToLocalPath()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(fileEncrypt::urlToLocalPath(text), path);
}

void TestFileEncrypt::saveAndOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("asUrl");
    QTest::newRow("plain path") << "profile.dl" << false;
    QTest::newRow("file URL") << "my profile.dl" << true;
    QTest::newRow("non-ascii name") << QString::fromUtf8("Arbeitspl\xC3\xA4tze \xE6\x97\xA5.dl") << true;
    QTest::newRow("no extension") << "profile" << false;
}

void TestFileEncrypt::saveAndOpen()
{
    QFETCH(QString, name);
    QFETCH(bool, asUrl);
    const QByteArray document(R"([{"acceleration":"1","speed":"5","position":"4","monitorlist":[]}])");
    const QString target = m_docs + QLatin1Char('/') + name;
    const QString argument = asUrl ? QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded) : target;

    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), document));
    QVERIFY(m_encrypt.encrypt_file(argument));
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(plainWork()));
    QVERIFY(!QFileInfo::exists(encryptedWork()));
    QCOMPARE(QDir(m_docs).entryList(QDir::Files | QDir::Hidden), QStringList {name});
    const std::u16string t = u16(target);
    QCOMPARE(CheckAcpFileVer(t.c_str()), 4);
    QVERIFY(!readFile(target).contains("acceleration"));

    QVERIFY(m_encrypt.decrypt_file(argument));
    QCOMPARE(readFile(plainWork()), document);
    QCOMPARE(QFileInfo(plainWork()).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(encryptedWork()));
    QVERIFY(QFileInfo::exists(target));
}

void TestFileEncrypt::saveReplacesExisting()
{
    const QString target = m_docs + QStringLiteral("/existing.dl");
    QVERIFY(writeText(target, "old content"));
    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), "new document"));
    QVERIFY(Encrypt_File(target));
    QVERIFY(!QFileInfo::exists(plainWork()));
    QVERIFY(!QFileInfo::exists(encryptedWork()));
    QVERIFY(Decrypt_File(target));
    QCOMPARE(readFile(plainWork()), QByteArray("new document"));
}

void TestFileEncrypt::saveIntoMissingFolder()
{
    const QString target = m_docs + QStringLiteral("/no/such/folder/a.dl");
    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), "document"));
    QTest::ignoreMessage(QtDebugMsg, "the path is invalid");
    QVERIFY(!Encrypt_File(target));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(readFile(plainWork()), QByteArray("document"));

    QTest::ignoreMessage(QtDebugMsg, "the path is invalid");
    QVERIFY(!Encrypt_File(QStringLiteral("bare-name.dl")));
}

void TestFileEncrypt::saveWithoutPlainWorkFile()
{
    const QString target = m_docs + QStringLiteral("/kept.dl");
    QVERIFY(writeText(target, "the user's file"));
    m_encrypt.get_userappdata_path();
    // A stale encrypted work file from an earlier run must not be taken
    // for this run's output.
    const QString other = m_docs + QStringLiteral("/other.dl");
    QVERIFY(writeText(plainWork(), "another document"));
    QVERIFY(Encrypt_File(other));
    QVERIFY(QFile::copy(other, encryptedWork()));

    QTest::ignoreMessage(QtDebugMsg, "encrypt file failed");
    QVERIFY(!Encrypt_File(target));
    QCOMPARE(readFile(target), QByteArray("the user's file"));
    QVERIFY(!QFileInfo::exists(encryptedWork()));
}

void TestFileEncrypt::failingReplace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder without write permission") << "readonly";
    QTest::newRow("target is a folder") << "folder";
}

void TestFileEncrypt::failingReplace()
{
    QFETCH(QString, kind);
    const QString folder = m_docs + QStringLiteral("/locked");
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/profile.dl");
    if (kind == QLatin1String("readonly")) {
        if (!g_permissionsBite)
            QSKIP("folder permissions do not apply to this process");
        QVERIFY(writeText(target, "the user's file"));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else {
        QVERIFY(QDir().mkpath(target));
        QVERIFY(writeText(target + QStringLiteral("/inside"), "the user's file"));
    }
    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), "document"));

    QTest::ignoreMessage(QtDebugMsg, "rename failed");
    const bool saved = Encrypt_File(target);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved);
    if (kind == QLatin1String("readonly")) {
        QCOMPARE(readFile(target), QByteArray("the user's file"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("profile.dl")});
    } else {
        QCOMPARE(readFile(target + QStringLiteral("/inside")), QByteArray("the user's file"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList {QStringLiteral("profile.dl")});
    }
    QVERIFY(!QFileInfo::exists(encryptedWork()));
    QDir(folder).removeRecursively();
}

void TestFileEncrypt::openMissingFile()
{
    QTest::ignoreMessage(QtDebugMsg, " decrypt_file: copy file failed");
    QTest::ignoreMessage(QtDebugMsg, "decrypt_file : decrypt file failed");
    QVERIFY(!m_encrypt.decrypt_file(m_docs + QStringLiteral("/missing.dl")));
    QVERIFY(!QFileInfo::exists(plainWork()));
}

void TestFileEncrypt::openIgnoresStaleWorkFiles()
{
    // A profile whose content would be wrongly reported for another file.
    const QString stale = m_docs + QStringLiteral("/stale.dl");
    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), "stale document"));
    QVERIFY(Encrypt_File(stale));
    QVERIFY(QFile::copy(stale, encryptedWork()));
    QVERIFY(writeText(plainWork(), "stale plain text"));

    QTest::ignoreMessage(QtDebugMsg, " decrypt_file: copy file failed");
    QTest::ignoreMessage(QtDebugMsg, "decrypt_file : decrypt file failed");
    QVERIFY(!Decrypt_File(m_docs + QStringLiteral("/missing.dl")));
    QVERIFY(!QFileInfo::exists(plainWork()));
    QVERIFY(!QFileInfo::exists(encryptedWork()));

    // With a real source and stale work files, the source's content is read.
    const QString fresh = m_docs + QStringLiteral("/fresh.dl");
    QVERIFY(writeText(plainWork(), "fresh document"));
    QVERIFY(Encrypt_File(fresh));
    QVERIFY(QFile::copy(stale, encryptedWork()));
    QVERIFY(writeText(plainWork(), "stale plain text"));
    QVERIFY(Decrypt_File(fresh));
    QCOMPARE(readFile(plainWork()), QByteArray("fresh document"));
}

void TestFileEncrypt::openShortFile()
{
    const QString file = m_docs + QStringLiteral("/short.dl");
    QVERIFY(writeText(file, "0123456789"));
    QVERIFY(m_encrypt.decrypt_file(file));
    QVERIFY(QFileInfo::exists(plainWork()));
    QCOMPARE(readFile(plainWork()), QByteArray());
}

void TestFileEncrypt::deleteTempfile()
{
    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), "x"));
    m_encrypt.delete_tempfile();
    QVERIFY(!QFileInfo::exists(plainWork()));
    m_encrypt.delete_tempfile();
    QVERIFY(!QFileInfo::exists(plainWork()));
}

void TestFileEncrypt::resolutionResource()
{
    const QString resource = QStringLiteral(ORVA_RESOLUTION_RES);
    if (!QFileInfo::exists(resource))
        QFAIL("bin/resolution.res has not been built");
    QVERIFY(m_encrypt.decrypt_file(resource));
    const QJsonDocument decrypted = QJsonDocument::fromJson(readFile(plainWork()));
    m_encrypt.delete_tempfile();
    const QJsonDocument source = QJsonDocument::fromJson(readFile(QStringLiteral(ORVA_RESOLUTION_JSON)));
    QVERIFY(decrypted.isArray());
    QVERIFY(decrypted.array().size() >= 10);
    QCOMPARE(decrypted, source);
    int previousWidth = 0;
    for (const QJsonValue &v : decrypted.array()) {
        const int width = v.toObject().value(QStringLiteral("width")).toInt();
        const int height = v.toObject().value(QStringLiteral("height")).toInt();
        QVERIFY(width >= height);
        QVERIFY(width >= previousWidth);
        previousWidth = width;
    }
    QCOMPARE(previousWidth, 7680);
}

int main(int argc, char *argv[])
{
    char rootTemplate[] = "/tmp/orva-fileencrypt-XXXXXX";
    if (!mkdtemp(rootTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_root = QString::fromLocal8Bit(rootTemplate);

    if (geteuid() == 0) {
        // Continue as an unprivileged user so permissions apply.
        const passwd *nobody = getpwnam("nobody");
        if (nobody && chown(rootTemplate, nobody->pw_uid, nobody->pw_gid) == 0 && setgroups(0, nullptr) == 0
            && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0) {
            // Keep the process traceable for the leak checker of sanitizer builds.
            prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        }
    }
    g_permissionsBite = geteuid() != 0;

    const QByteArray homeDir = home().toLocal8Bit();
    QDir().mkpath(home());
    setenv("HOME", homeDir.constData(), 1);
    setenv("XDG_DATA_HOME", (homeDir + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (homeDir + "/.config").constData(), 1);
    setenv("XDG_DOCUMENTS_DIR", (homeDir + "/Documents").constData(), 1);
    unsetenv("XDG_DATA_DIRS");

    int result = 0;
    {
        QCoreApplication app(argc, argv);
        app.setOrganizationName(QStringLiteral("ORVA"));
        app.setApplicationName(QStringLiteral("RV480DL Driftway Switching Utility"));
        TestFileEncrypt test;
        result = QTest::qExec(&test, argc, argv);
    }
    QDir(g_root).removeRecursively();
    return result;
}

#include "tst_fileencrypt.moc"
