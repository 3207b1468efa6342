// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Layout file protection (fileEncrypt, Encrypt_File, Decrypt_File) against a
// temporary home folder.
//
// The standard locations come from HOME and the XDG variables, set before the
// application object exists.  When started as root the test continues as
// "nobody", so that a folder without write permission really refuses writes
// (that is how a failing replace is simulated).
//
// The test program puts its own rename, fsync and fdatasync in front of the C
// library's, to see in which order a save makes its changes durable.

#include "appinfo.h"
#include "fileencrypt.h"
#include "filesizelimit.h"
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

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace testsupport;

// ---- durability calls, recorded while g_recording is set --------------------

namespace {
// Tests how layout profiles are saved into and opened from encrypted files. The fileEncrypt object
// and the free functions Encrypt_File and Decrypt_File move data between a per-process plain work
// file in the data folder, an encrypted work file there, and the user's target file. Interposed
// rename, renameat, fsync and fdatasync forward to the C library; while g_recording is set, each
// also appends one text event to g_events, which folderSyncedAfterRename reads to check the order
// of durability steps. Each test starts from an empty data folder and an empty documents folder,
// and most end by checking that no work file or stray temporary file remains.
std::atomic<bool> g_recording {false};
// Serialises every access to g_events between the interposed calls and the test that clears and
// copies the list.
std::mutex g_eventsLock;
std::vector<std::string> g_events;

void record(const std::string &event)
{
    // Checked before taking the lock, so calls made outside a recording cost only the atomic load.
    if (!g_recording)
        return;
    std::lock_guard<std::mutex> hold(g_eventsLock);
    g_events.push_back(event);
}

// Names the file behind a descriptor by reading its /proc/self/fd link. readlink adds no
// terminator, so the string is built from the returned length, and any failure yields "?".
std::string fdPath(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, size_t(n)) : std::string("?");
}

template <typename F>
F next(const char *name)
{
    // RTLD_NEXT finds the next definition after this program in lookup order, so the wrappers
    // below reach the C library's function instead of calling themselves.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" int rename(const char *from, const char *to) noexcept
{
    // Looked up once, on first use. Only successful renames are recorded, and only their
    // destination, e.g. "rename /tmp/.../docs/durable.dl".
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    const int result = real(from, to);
    if (result == 0)
        record(std::string("rename ") + to);
    return result;
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to) noexcept
{
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    const int result = real(fromFolder, from, toFolder, to);
    // A relative destination is prefixed with the folder its descriptor names, so the event reads
    // as an absolute path and can match the target in folderSyncedAfterRename. An absolute
    // destination is used as given.
    if (result == 0)
        record("rename " + (to[0] == '/' ? std::string() : fdPath(toFolder) + "/") + to);
    return result;
}

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    // Recorded before the real call, so a sync appears even if it then fails. fsync and fdatasync
    // give the same event text, so the test accepts either one.
    record("sync " + fdPath(fd));
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    record("sync " + fdPath(fd));
    return real(fd);
}

namespace {

// Created by mkdtemp in main and removed, with everything below it, once the tests end.
QString g_root;          // temporary root holding the home folder
// False when the process is still root, since folder permissions then do not refuse its writes;
// failingReplace skips its read-only row in that case.
bool g_permissionsBite;  // a read-only folder refuses writes for this process
// Made while still root: a sticky world-writable folder of root's holding
// a link of a third user ("daemon") to a file of the user the test runs as.
QString g_plantedLink;
// The file the planted link names, owned by the user the test continues as; it is empty whenever
// g_plantedLink is.
QString g_victim;


// The home folder's name holds a non-ASCII letter, so every path the tests use goes through a
// non-ASCII local encoding.
QString home() { return g_root + QString::fromUtf8("/h\xC3\xB6me"); }
// "/<organisation>/<application>", below the data and the documents folders.
QString appFolder()
{
    return QLatin1Char('/') + QLatin1String(orva::Organisation) + QLatin1Char('/') + QLatin1String(orva::Application);
}
// Must equal what QStandardPaths reports for AppDataLocation once XDG_DATA_HOME points into the
// temporary home, which locations() checks.
QString appData() { return home() + QStringLiteral("/.local/share") + appFolder(); }
QString plainWork() { return fileEncrypt::plainWorkFilePath(); }
QString encryptedWork() { return fileEncrypt::encryptedWorkFilePath(); }

// Includes hidden and system entries, so an empty list shows that nothing at all was left in the
// data folder.
QStringList appDataEntries()
{
    return QDir(appData()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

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
    void workFilesBelongToTheProcess();
    void refusedInput_data();
    void refusedInput();
    void inputAtTheLimit();
    void fullDiskKeepsProfile_data();
    void fullDiskKeepsProfile();
    void folderSyncedAfterRename();
    void saveRefusesUnsafeTargets_data();
    void saveRefusesUnsafeTargets();
    void saveFollowsOwnLink();

private:
    // One object serves every test, so the folder clearing in init is what separates one test from
    // the next.
    fileEncrypt m_encrypt;
    QString m_docs;
};

void TestFileEncrypt::init()
{
    // Also removes any work files a previous test left. The folder stays absent until something
    // creates it, so tests that write the plain work file first call get_userappdata_path.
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
    // Starting at methodOffset leaves out QObject's own methods, so only those declared by
    // fileEncrypt are listed, in declaration order.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        names << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(names, (QStringList {QStringLiteral("encrypt_file(QString)"), QStringLiteral("decrypt_file(QString)"),
                                  QStringLiteral("delete_tempfile()"), QStringLiteral("get_userdocument_path()"),
                                  QStringLiteral("get_userappdata_path()"), QStringLiteral("read_profile(QString)")}));
}

void TestFileEncrypt::locations()
{
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), appData());
    QVERIFY(!QDir(appData()).exists());
    // The call itself creates the data folder, which did not exist a line earlier, and returns the
    // plain work file as a file URL ending in ".temp".
    const QString url = m_encrypt.get_userappdata_path();
    QVERIFY(url.startsWith(QLatin1String("file:///")));
    QVERIFY(url.endsWith(QLatin1String(".temp")));
    QCOMPARE(fileEncrypt::urlToLocalPath(url), plainWork());
    QVERIFY(QDir(appData()).exists());

    const QString profiles = home() + QStringLiteral("/Documents") + appFolder() + QLatin1Char('/');
    QDir(home() + QStringLiteral("/Documents")).removeRecursively();
    // Documents was removed first, so the call must create
    // <Documents>/<organisation>/<application>/; a second call returns the same URL, ending in a
    // slash.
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
    // File URLs are percent-decoded, so %25 becomes a percent sign. Text without the scheme comes
    // back untouched, %20 included. The scheme matches regardless of case, and unencoded spaces
    // pass through.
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
    // The URL form is fully encoded, so spaces and non-ASCII letters in some names arrive
    // percent-encoded and go through urlToLocalPath.
    const QString argument = asUrl ? QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded) : target;

    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), document));
    QVERIFY(m_encrypt.encrypt_file(argument));
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(plainWork()));
    QVERIFY(!QFileInfo::exists(encryptedWork()));
    // Only the target remains in the documents folder, so no temporary file used for the replace
    // is left beside it.
    QCOMPARE(QDir(m_docs).entryList(QDir::Files | QDir::Hidden), QStringList {name});
    const std::u16string t = u16(target);
    // A fresh save is reported as container version 4, and its bytes no longer contain the plain
    // JSON keys.
    QCOMPARE(CheckAcpFileVer(t.c_str()), 4);
    QVERIFY(!readFile(target).contains("acceleration"));

    QVERIFY(m_encrypt.decrypt_file(argument));
    QCOMPARE(readFile(plainWork()), document);
    // Masking out the owner's read and write bits must leave nothing, so the opened plain text
    // grants no group or other permissions.
    QCOMPARE(QFileInfo(plainWork()).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(encryptedWork()));
    QVERIFY(QFileInfo::exists(target));
}

void TestFileEncrypt::saveReplacesExisting()
{
    const QString target = m_docs + QStringLiteral("/existing.dl");
    // The existing target is not a container at all, so a save replaces whatever regular file is
    // there.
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
    // ignoreMessage both silences the expected debug line and fails the test if that line is never
    // printed.
    QTest::ignoreMessage(QtDebugMsg, "the path is invalid");
    QVERIFY(!Encrypt_File(target));
    QVERIFY(!QFileInfo::exists(target));
    // The document's plain text does not stay behind after a failed save.
    QVERIFY(!QFileInfo::exists(plainWork()));

    QTest::ignoreMessage(QtDebugMsg, "the path is invalid");
    // A bare file name with no folder part is refused with the same message.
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
    // A valid container copied into the encrypted work path stands for output from an earlier run;
    // the plain work file is already gone after the save above.
    QVERIFY(QFile::copy(other, encryptedWork()));

    QTest::ignoreMessage(QtDebugMsg, "encrypt file failed");
    // With no plain work file, the save must fail, leave the target's bytes as they were, and
    // remove the stale encrypted work file.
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
        // In this case the target is a non-empty folder, which renaming a file onto it cannot
        // replace.
        QVERIFY(QDir().mkpath(target));
        QVERIFY(writeText(target + QStringLiteral("/inside"), "the user's file"));
    }
    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), "document"));

    QTest::ignoreMessage(QtDebugMsg, "rename failed");
    const bool saved = Encrypt_File(target);
    // Write permission is restored before any check, because a failing QVERIFY returns at once and
    // a read-only folder would stop removeRecursively from deleting its contents.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved);
    if (kind == QLatin1String("readonly")) {
        QCOMPARE(readFile(target), QByteArray("the user's file"));
        // Only profile.dl remains, so the temporary file made for the replace was removed after
        // the failed rename.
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
    // Leaves a stale encrypted copy and a stale plain text behind, as an earlier open might have.
    QVERIFY(QFile::copy(stale, encryptedWork()));
    QVERIFY(writeText(plainWork(), "stale plain text"));

    QTest::ignoreMessage(QtDebugMsg, " decrypt_file: copy file failed");
    QTest::ignoreMessage(QtDebugMsg, "decrypt_file : decrypt file failed");
    // Opening a missing file must fail and remove both stale work files, so their content cannot
    // be read as this open's result.
    QVERIFY(!Decrypt_File(m_docs + QStringLiteral("/missing.dl")));
    QVERIFY(!QFileInfo::exists(plainWork()));
    QVERIFY(!QFileInfo::exists(encryptedWork()));

    // With a real source and stale work files, the source's content is read.
    const QString fresh = m_docs + QStringLiteral("/fresh.dl");
    QVERIFY(writeText(plainWork(), "fresh document"));
    QVERIFY(Encrypt_File(fresh));
    // Stale work files are planted again after the fresh save, and the open must still decrypt the
    // real source over them.
    QVERIFY(QFile::copy(stale, encryptedWork()));
    QVERIFY(writeText(plainWork(), "stale plain text"));
    QVERIFY(Decrypt_File(fresh));
    QCOMPARE(readFile(plainWork()), QByteArray("fresh document"));
}

void TestFileEncrypt::openShortFile()
{
    const QString file = m_docs + QStringLiteral("/short.dl");
    // Ten bytes without the container's mark still open successfully, but the result is an empty
    // plain work file.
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
    // A second call, with no file present, succeeds quietly and leaves nothing behind.
    m_encrypt.delete_tempfile();
    QVERIFY(!QFileInfo::exists(plainWork()));
}

void TestFileEncrypt::resolutionResource()
{
    // Paths of the built resolution resource and its JSON source come from build macros. QFAIL
    // rather than QSKIP makes a missing built resource count as a failure.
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
    // Entries must be sorted by non-decreasing width, each no taller than it is wide, and the list
    // must end at a width of 7680.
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

void TestFileEncrypt::workFilesBelongToTheProcess()
{
    // Named for this process, so that another running copy sharing the
    // folder never meets them.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (const QString &path : {plainWork(), encryptedWork()}) {
        QCOMPARE(QFileInfo(path).absolutePath(), appData());
        // Each work file name contains "-<pid>-", e.g. "-4242-" for process 4242, and both files
        // lie directly in the data folder.
        QVERIFY2(QFileInfo(path).fileName().contains(QLatin1Char('-') + pid + QLatin1Char('-')), qPrintable(path));
    }
    QCOMPARE(fileEncrypt::urlToLocalPath(m_encrypt.get_userappdata_path()), plainWork());
    QVERIFY(plainWork() != encryptedWork());

    // Opening leaves a plain work file that only its owner can read.
    const QString target = m_docs + QStringLiteral("/own.dl");
    QVERIFY(writeText(plainWork(), "document"));
    QVERIFY(Encrypt_File(target));
    QVERIFY(Decrypt_File(target));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(plainWork()).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    m_encrypt.delete_tempfile();
    // After delete_tempfile the data folder is empty, so no encrypted work file survived the save
    // and the open either.
    QCOMPARE(appDataEntries(), QStringList());
}

void TestFileEncrypt::refusedInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    const int refused = int(fileEncrypt::Input::Refused);
    // Every unusual kind must be Refused and only a missing path Unreadable; each must fail
    // quickly, give a reason and return no bytes.
    QTest::newRow("sparse 64 MiB file") << "sparse" << refused;
    QTest::newRow("one byte over 1 MiB") << "over" << refused;
    QTest::newRow("FIFO without a writer") << "fifo" << refused;
    QTest::newRow("folder") << "folder" << refused;
    QTest::newRow("character device") << "device" << refused;
    QTest::newRow("socket") << "socket" << refused;
    QTest::newRow("missing") << "missing" << int(fileEncrypt::Input::Unreadable);
}

void TestFileEncrypt::refusedInput()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QString path = m_docs + QStringLiteral("/input.dl");
    const QByteArray local = QFile::encodeName(path);
    std::thread unblock;
    std::atomic<bool> finished {false};
    int socketFd = -1;
    if (kind == QLatin1String("sparse") || kind == QLatin1String("over")) {
        // Without the container's mark a file is read as the oldest form:
        // the pad, then whole units and a two-digit trailer. The sparse one
        // would decrypt to almost 64 MiB.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("sparse")) {
            // With r = (64 MiB - ENCRYPTAPI_PAD_SIZE - 2) % 16, the size is 64 MiB - r, so the
            // body between pad and trailer is whole 16-byte units. Writing only the last two bytes
            // makes a sparse file of that size.
            const qint64 size = (64 << 20) - ((64 << 20) - ENCRYPTAPI_PAD_SIZE - 2) % 16;
            QVERIFY(f.seek(size - 2));
            QCOMPARE(f.write("00"), qint64(2));
        } else {
            // One byte above kMaxProfileBytes, the smallest size that must be refused.
            QVERIFY(f.resize(fileEncrypt::kMaxProfileBytes + 1));
        }
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(local.constData(), 0600), 0);
        // Should anything open it for reading and wait for a writer, a
        // writer comes after 3 s, well past the second the test allows.
        unblock = std::thread([local, &finished]() {
            // Polls the finished flag every 100 ms for at most 30 rounds, so the thread ends soon
            // after the checks, or after 3 s at the latest.
            for (int i = 0; i < 30 && !finished; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // On Linux, opening a FIFO for reading and writing with O_NONBLOCK does not wait; it
            // supplies the missing writer and releases any reader stuck in open.
            const int fd = ::open(local.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("device")) {
        // /dev/zero never reaches an end, so reading it without a type check would not stop.
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("socket")) {
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // The address was zeroed, so a path strictly shorter than sun_path keeps a terminating
        // zero after the copy.
        QVERIFY(size_t(local.size()) < sizeof address.sun_path);
        memcpy(address.sun_path, local.constData(), size_t(local.size()));
        QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(socketFd, 1), 0);
    }

    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    QString reason;
    const fileEncrypt::Input input = fileEncrypt::readProfileInput(path, &bytes, &reason);
    // restart returns the time taken by the check and starts timing the open. Both must stay under
    // a second, so neither may wait on the FIFO or read the device or the sparse file in full.
    const qint64 checkMs = timer.restart();
    const bool opened = m_encrypt.decrypt_file(path);
    const qint64 openMs = timer.elapsed();
    // Set before joining, so the FIFO thread stops polling instead of sleeping out its 3 s.
    finished = true;
    if (unblock.joinable())
        unblock.join();
    if (socketFd >= 0)
        ::close(socketFd);

    QCOMPARE(int(input), status);
    QVERIFY(!reason.isEmpty());
    QVERIFY(bytes.isEmpty());
    QVERIFY(!opened);
    QVERIFY2(checkMs < 1000 && openMs < 1000, qPrintable(QStringLiteral("%1 ms, %2 ms").arg(checkMs).arg(openMs)));
    // Nothing of it was copied or decrypted.
    QCOMPARE(appDataEntries(), QStringList());
    QFile::remove(path);
    QDir(path).removeRecursively();
}

void TestFileEncrypt::inputAtTheLimit()
{
    // A file of exactly the limit is read whole.
    const QString path = m_docs + QStringLiteral("/limit.dl");
    // A file of exactly kMaxProfileBytes is accepted and returned unchanged.
    const QByteArray content = patternBytes(int(fileEncrypt::kMaxProfileBytes), 7);
    QVERIFY(writeText(path, content));
    QByteArray bytes;
    QString reason;
    QCOMPARE(int(fileEncrypt::readProfileInput(path, &bytes, &reason)), int(fileEncrypt::Input::Ok));
    QCOMPARE(bytes, content);

    // A real profile just under the limit opens whole: the container's
    // overhead is learnt from a first save, the second one fills the rest.
    m_encrypt.get_userappdata_path();
    const qint64 limit = qint64(fileEncrypt::kMaxProfileBytes);
    QByteArray document(int(limit / 2), 'x');
    QVERIFY(writeText(plainWork(), document));
    QVERIFY(m_encrypt.encrypt_file(path));
    // The overhead is the container size minus the document size, and the second document is limit
    // - overhead - 16 bytes. With a limit of 1048576 and an overhead of 100, for example, it holds
    // 1048460 bytes, and the saved file must be at most the limit but larger than limit - 64.
    const qint64 overhead = QFileInfo(path).size() - document.size();
    document = QByteArray(int(limit - overhead - 16), 'y');
    QVERIFY(writeText(plainWork(), document));
    QVERIFY(m_encrypt.encrypt_file(path));
    const qint64 size = QFileInfo(path).size();
    QVERIFY2(size <= limit && size > limit - 64, qPrintable(QString::number(size)));
    QVERIFY(m_encrypt.decrypt_file(path));
    QCOMPARE(readFile(plainWork()), document);
    m_encrypt.delete_tempfile();
}

void TestFileEncrypt::fullDiskKeepsProfile_data()
{
    // Limits on the size of any file this process writes.
    QTest::addColumn<int>("limit");
    QTest::newRow("nothing fits") << 0;
    QTest::newRow("the header fits") << 100;
    // The test replaces -1 with the old container's size minus one byte.
    QTest::newRow("one byte short of the container") << -1;
}

void TestFileEncrypt::fullDiskKeepsProfile()
{
    QFETCH(int, limit);
    const QByteArray document(R"([{"acceleration":"1","speed":"5","position":"4","monitorlist":[]}])");
    const QString target = m_docs + QStringLiteral("/profile.dl");
    QVERIFY(writeText(plainWork(), "the saved document"));
    QVERIFY(Encrypt_File(target));
    const QByteArray old = readFile(target);
    if (limit < 0)
        limit = old.size() - 1;

    QVERIFY(writeText(plainWork(), document));
    bool saved = true;
    {
        // The limit holds only inside this block, so the checks and the open below run without it.
        FileSizeLimit full {rlim_t(limit)};
        saved = Encrypt_File(target);
    }
    QVERIFY(!saved);
    // Whatever the limit, the failed save leaves the old profile byte for byte, no stray entry
    // beside it and an empty data folder, and the old document still opens.
    QCOMPARE(readFile(target), old);
    QCOMPARE(QDir(m_docs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("profile.dl")});
    QCOMPARE(appDataEntries(), QStringList());
    QVERIFY(Decrypt_File(target));
    QCOMPARE(readFile(plainWork()), QByteArray("the saved document"));
    m_encrypt.delete_tempfile();
}

void TestFileEncrypt::folderSyncedAfterRename()
{
    const QString target = m_docs + QStringLiteral("/durable.dl");
    QVERIFY(writeText(target, "old"));
    QVERIFY(writeText(plainWork(), "document"));
    {
        // The list is cleared and later copied under the lock, and recording is on only around the
        // save, so the trace holds nothing but the save's own calls.
        std::lock_guard<std::mutex> hold(g_eventsLock);
        g_events.clear();
    }
    g_recording = true;
    const bool saved = Encrypt_File(target);
    g_recording = false;
    QVERIFY(saved);

    std::vector<std::string> events;
    {
        std::lock_guard<std::mutex> hold(g_eventsLock);
        events = g_events;
    }
    QString trace;
    for (const std::string &e : events)
        trace += QString::fromStdString(e) + QLatin1Char('\n');
    const std::string file = QFile::encodeName(target).toStdString();
    const std::string folder = QFile::encodeName(m_docs).toStdString();
    // A valid trace is, for example, "sync <docs>/<new file>", "rename <docs>/durable.dl", "sync
    // <docs>". Something inside the documents folder must be synced before the rename, and the
    // folder itself after it.
    const auto renamed = std::find(events.begin(), events.end(), "rename " + file);
    QVERIFY2(renamed != events.end(), qPrintable(trace));
    // The new file's data is on disk before its name is, and the name after.
    // (The new file may have no name of its own before it gets the target's.)
    QVERIFY2(std::any_of(events.begin(), renamed,
                         [&](const std::string &e) { return e.rfind("sync " + folder + "/", 0) == 0; }),
             qPrintable(trace));
    // Matches the folder's path exactly, so a sync of a file inside the folder does not count
    // here.
    QVERIFY2(std::find(renamed, events.end(), "sync " + folder) != events.end(), qPrintable(trace));
}

void TestFileEncrypt::saveRefusesUnsafeTargets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("one's own link to nothing") << "dangling";
    // This row exists only when main, running as root, completed every step of planting the link.
    if (!g_plantedLink.isEmpty())
        QTest::newRow("another user's link in a sticky folder") << "planted";
}

// A save never writes through a link the kernel would not follow, never
// creates a file through a link to nothing, and never replaces what is not
// a regular file: it fails, and everything stays as it was.
void TestFileEncrypt::saveRefusesUnsafeTargets()
{
    QFETCH(QString, kind);
    QString target = m_docs + QStringLiteral("/target.dl");
    // watched lists every path whose state must not change: the dangling case adds the link's
    // missing destination, the planted case the link and the file it names.
    QStringList watched {target};
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (kind == QLatin1String("dangling")) {
        const QString created = m_docs + QStringLiteral("/created.dl");
        QVERIFY(QFile::link(created, target));
        watched << created;
    } else {
        target = g_plantedLink;
        watched = QStringList {g_plantedLink, g_victim};
    }
    auto state = [](const QString &path) {
        // A FIFO is never opened here: that would wait for a writer.
        const QFileInfo info(path);
        // State means the link target, whether the path exists, whether it is a regular file and,
        // only for a regular file, its contents in hex.
        return QStringList {info.symLinkTarget(), QString::number(info.exists()), QString::number(info.isFile()),
                            info.isFile() ? QString::fromLatin1(readFile(path).toHex()) : QString()};
    };
    QList<QStringList> before;
    for (const QString &p : watched)
        before << state(p);
    // The listing of the target's folder, hidden and system entries included, is compared after
    // the save to show that no temporary file was left.
    const QStringList entries = QDir(QFileInfo(target).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden
                                                                                 | QDir::System);
    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), "document"));
    QTest::ignoreMessage(QtDebugMsg, "rename failed");
    QVERIFY(!Encrypt_File(target));
    QList<QStringList> after;
    for (const QString &p : watched)
        after << state(p);
    QCOMPARE(after, before);
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System),
             entries);
    QVERIFY(!QFileInfo::exists(encryptedWork()));
}

// One's own link, also in a sticky folder, is followed: the file it names
// gets the profile and the link stays.
void TestFileEncrypt::saveFollowsOwnLink()
{
    const QString shared = m_docs + QStringLiteral("/shared");
    QVERIFY(QDir().mkpath(shared));
    // Mode 01777 makes the folder world-writable with the sticky bit, like the planted case's
    // folder, but the link here belongs to the test's own user.
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString file = m_docs + QStringLiteral("/mine.dl");
    QVERIFY(writeText(file, "old"));
    const QString link = shared + QStringLiteral("/mine.dl");
    QVERIFY(QFile::link(file, link));
    m_encrypt.get_userappdata_path();
    QVERIFY(writeText(plainWork(), "document"));
    QVERIFY(Encrypt_File(link));
    // The link still points at the same file, so the save followed it rather than replacing it
    // with a regular file.
    QCOMPARE(QFileInfo(link).symLinkTarget(), file);
    QVERIFY(m_encrypt.decrypt_file(link));
    QCOMPARE(readFile(plainWork()), QByteArray("document"));
    m_encrypt.delete_tempfile();
}

int main(int argc, char *argv[])
{
    char rootTemplate[] = "/tmp/orva-fileencrypt-XXXXXX";
    // mkdtemp replaces the X characters in place, so rootTemplate then holds the created folder's
    // path.
    if (!mkdtemp(rootTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    g_root = QString::fromLocal8Bit(rootTemplate);

    if (geteuid() == 0) {
        // Continue as an unprivileged user so permissions apply.
        // getpwnam() hands out one record: the third user's ids are taken
        // before "nobody" is looked up.
        const passwd *daemon = getpwnam("daemon");
        const uid_t daemonUid = daemon ? daemon->pw_uid : 0;
        const gid_t daemonGid = daemon ? daemon->pw_gid : 0;
        const passwd *nobody = getpwnam("nobody");
        const QByteArray shared = QByteArray(rootTemplate) + "/shared";
        const QByteArray victim = QByteArray(rootTemplate) + "/victim.txt";
        const QByteArray planted = shared + "/planted.dl";
        // Each step runs only if the one before it succeeded, so any failure leaves g_plantedLink
        // and g_victim empty and drops the planted row. lchown changes the owner of the link
        // itself, not of the file it names.
        if (nobody && daemon && ::mkdir(shared.constData(), 0755) == 0 && ::chmod(shared.constData(), 01777) == 0
            && writeFile(QString::fromLocal8Bit(victim), "the victim's notes")
            && ::chown(victim.constData(), nobody->pw_uid, nobody->pw_gid) == 0
            && ::symlink(victim.constData(), planted.constData()) == 0
            && ::lchown(planted.constData(), daemonUid, daemonGid) == 0) {
            g_plantedLink = QString::fromLocal8Bit(planted);
            g_victim = QString::fromLocal8Bit(victim);
        }
        // The root folder goes to nobody so the unprivileged process can create the home folder
        // below it. Groups are set before the user id, because after setuid the process can no
        // longer change them.
        if (nobody && chown(rootTemplate, nobody->pw_uid, nobody->pw_gid) == 0 && setgroups(0, nullptr) == 0
            && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0) {
            // Keep the process traceable for the leak checker of sanitizer builds.
            prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        }
    }
    // False only when the process is still root after the attempt to drop privileges.
    g_permissionsBite = geteuid() != 0;

    const QByteArray homeDir = home().toLocal8Bit();
    QDir().mkpath(home());
    // HOME and XDG_DATA_HOME decide where AppDataLocation lands, which locations() compares with
    // appData().
    setenv("HOME", homeDir.constData(), 1);
    setenv("XDG_DATA_HOME", (homeDir + "/.local/share").constData(), 1);
    setenv("XDG_CONFIG_HOME", (homeDir + "/.config").constData(), 1);
    setenv("XDG_DOCUMENTS_DIR", (homeDir + "/Documents").constData(), 1);
    unsetenv("XDG_DATA_DIRS");

    int result = 0;
    {
        QCoreApplication app(argc, argv);
        // The organisation and application names supply the "/<organisation>/<application>" part
        // of every standard location the tests expect.
        app.setOrganizationName(QString::fromLatin1(orva::Organisation));
        app.setApplicationName(QString::fromLatin1(orva::Application));
        TestFileEncrypt test;
        // The application lives only inside this block, so it is destroyed before the temporary
        // root is removed; main returns qExec's result.
        result = QTest::qExec(&test, argc, argv);
    }
    QDir(g_root).removeRecursively();
    return result;
}

#include "tst_fileencrypt.moc"
