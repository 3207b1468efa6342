// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// RSA key pair, buffer and file operations, cross-checked with
// "openssl pkeyutl" on the library's own key files.

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace testsupport;

namespace {

// These are relative names, and initTestCase makes the temporary directory current, so the key
// files that keyFiles expects AsymGetKey to create are looked up inside it.
const char kPrivate[] = "./RsaPrikey.key";
const char kPublic[] = "./RsaPubkey.key";

// Clears the whole fixed-size field first, so the copied path is followed by zero units that act
// as its terminator.
void setPath(char16_t (&field)[ENCRYPTAPI_PATH_UNITS], const QString &path)
{
    const std::u16string p = u16(path);
    std::fill(std::begin(field), std::end(field), char16_t(0));
    std::copy(p.begin(), p.end(), field);
}

// Builds a buffer job that points straight into source and destination, so both arrays must
// outlive the job and destination must already be big enough (128 bytes in these tests); mode 0
// pairs with a public key file and mode 1 with a private one.
AsymBufJob bufJob(const QByteArray &source, QByteArray &destination, const QString &keyFile, int mode)
{
    AsymBufJob job {};
    job.source = reinterpret_cast<const unsigned char *>(source.constData());
    job.destination = reinterpret_cast<unsigned char *>(destination.data());
    setPath(job.keyFilePath, keyFile);
    job.length = source.size();
    job.mode = mode;
    return job;
}

} // namespace

// QtTest runs the slots in declaration order, and they depend on that order: reservedFieldRefused
// checks that no key files exist yet, keyFiles creates them, and every later slot reads them.
class TestRsa : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void reservedFieldRefused();
    void keyFiles();
    void bufferModes_data();
    void bufferModes();
    void opensslCrossCheck_data();
    void opensslCrossCheck();
    void bufferFailures();
    void files_data();
    void files();
    void corruptCipherFile();

private:
    // Working directory for the whole run; it is removed together with the object, taking the key,
    // plain and cipher files with it.
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

void TestRsa::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Saves the original working directory so cleanupTestCase can restore it.
    m_oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestRsa::cleanupTestCase()
{
    QDir::setCurrent(m_oldCwd);
}

void TestRsa::reservedFieldRefused()
{
    // A nonzero reserved field and a null job must both make AsymGetKey return 1 without writing
    // either key file.
    AsymBufJob job {};
    job.reserved = 1;
    QCOMPARE(AsymGetKey(&job), 1);
    QCOMPARE(AsymGetKey(nullptr), 1);
    QVERIFY(!QFileInfo::exists(QLatin1String(kPrivate)));
    QVERIFY(!QFileInfo::exists(QLatin1String(kPublic)));
}

void TestRsa::keyFiles()
{
    AsymBufJob job {};
    // keySize is filled in as 128 bytes, and the openssl check below confirms this as a 1024-bit
    // modulus with public exponent 65537.
    QCOMPARE(AsymGetKey(&job), 0);
    QCOMPARE(job.keySize, 128);
    QVERIFY(readFile(QLatin1String(kPrivate)).startsWith("-----BEGIN "));
    QVERIFY(readFile(QLatin1String(kPublic)).startsWith("-----BEGIN PUBLIC KEY-----"));
    struct stat st {};
    QCOMPARE(::stat(kPrivate, &st), 0);
    // The private key file must be readable and writable only by its owner.
    QCOMPARE(int(st.st_mode & 0777), 0600);

    // The openssl check runs only where the tool is installed; without it, the slot passes on the
    // library's own results.
    if (haveTool(QStringLiteral("openssl"))) {
        const ToolResult check = runTool(QStringLiteral("openssl"),
                                         {QStringLiteral("rsa"), QStringLiteral("-in"), QLatin1String(kPrivate),
                                          QStringLiteral("-check"), QStringLiteral("-noout"), QStringLiteral("-text")});
        QCOMPARE(check.exitCode, 0);
        QVERIFY(check.out.contains("1024 bit"));
        QVERIFY(check.out.contains("publicExponent: 65537"));
    }
}

void TestRsa::bufferModes_data()
{
    QTest::addColumn<int>("encryptMode");
    QTest::addColumn<QString>("encryptKey");
    QTest::addColumn<int>("decryptMode");
    QTest::addColumn<QString>("decryptKey");
    // Each row encrypts with one half of the pair and decrypts with the other, using mode 0 for
    // the public key and mode 1 for the private key.
    QTest::newRow("public encrypt, private decrypt") << 0 << QString::fromLatin1(kPublic) << 1
                                                     << QString::fromLatin1(kPrivate);
    QTest::newRow("private encrypt, public decrypt") << 1 << QString::fromLatin1(kPrivate) << 0
                                                     << QString::fromLatin1(kPublic);
}

void TestRsa::bufferModes()
{
    QFETCH(int, encryptMode);
    QFETCH(QString, encryptKey);
    QFETCH(int, decryptMode);
    QFETCH(QString, decryptKey);
    const QByteArray plain = patternBytes(16, 51);
    // A 1024-bit key turns the 16-byte plaintext into one 128-byte block; decryption returns the
    // recovered length, 16, and writes the plaintext at the start of a 128-byte buffer.
    QByteArray cipher(128, '\0');
    AsymBufJob enc = bufJob(plain, cipher, encryptKey, encryptMode);
    QCOMPARE(AsymEncryptByBuf(&enc), 128);
    QByteArray back(128, '\0');
    AsymBufJob dec = bufJob(cipher, back, decryptKey, decryptMode);
    QCOMPARE(AsymDecryptByBuf(&dec), 16);
    QCOMPARE(back.left(16), plain);
}

void TestRsa::opensslCrossCheck_data()
{
    QTest::addColumn<bool>("libraryFirst");
    QTest::addColumn<int>("libraryMode");
    QTest::addColumn<QStringList>("opensslArgs");
    // Every row uses PKCS#1 v1.5 padding; the library's private-key encryption matches openssl's
    // -sign and -verifyrecover.
    const QStringList base {QStringLiteral("pkeyutl"), QStringLiteral("-pkeyopt"), QStringLiteral("rsa_padding_mode:pkcs1")};
    QTest::newRow("library public encrypt -> openssl decrypt")
        << true << 0 << (base + QStringList {QStringLiteral("-decrypt"), QStringLiteral("-inkey"), QLatin1String(kPrivate)});
    QTest::newRow("library private encrypt -> openssl verifyrecover")
        << true << 1
        << (base + QStringList {QStringLiteral("-verifyrecover"), QStringLiteral("-pubin"), QStringLiteral("-inkey"),
                                QLatin1String(kPublic)});
    QTest::newRow("openssl encrypt -> library private decrypt")
        << false << 1
        << (base + QStringList {QStringLiteral("-encrypt"), QStringLiteral("-pubin"), QStringLiteral("-inkey"),
                                QLatin1String(kPublic)});
    QTest::newRow("openssl sign -> library public decrypt")
        << false << 0 << (base + QStringList {QStringLiteral("-sign"), QStringLiteral("-inkey"), QLatin1String(kPrivate)});
}

void TestRsa::opensslCrossCheck()
{
    REQUIRE_TOOL("openssl", "openssl");
    QFETCH(bool, libraryFirst);
    QFETCH(int, libraryMode);
    QFETCH(QStringList, opensslArgs);
    const QByteArray plain = patternBytes(40, 52);
    // The key file follows the library's mode, so openssl's arguments always name the other half
    // of the pair.
    const QString key = QLatin1String(libraryMode == 0 ? kPublic : kPrivate);
    if (libraryFirst) {
        QByteArray cipher(128, '\0');
        AsymBufJob enc = bufJob(plain, cipher, key, libraryMode);
        QCOMPARE(AsymEncryptByBuf(&enc), 128);
        // The library's ciphertext is handed to openssl with the row's arguments, and openssl's
        // output must equal the original plaintext.
        const ToolResult r = runTool(QStringLiteral("openssl"), opensslArgs, cipher);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, plain);
    } else {
        const ToolResult r = runTool(QStringLiteral("openssl"), opensslArgs, plain);
        QCOMPARE(r.exitCode, 0);
        // openssl must produce one full 128-byte block, which the library then decrypts back to
        // the 40-byte plaintext.
        QCOMPARE(r.out.size(), 128);
        QByteArray back(128, '\0');
        AsymBufJob dec = bufJob(r.out, back, key, libraryMode);
        QCOMPARE(AsymDecryptByBuf(&dec), plain.size());
        QCOMPARE(back.left(plain.size()), plain);
    }
}

void TestRsa::bufferFailures()
{
    const QByteArray plain = patternBytes(16, 53);
    QByteArray out(128, '\0');
    // Mode 2 is neither public nor private, so both directions must fail with -1.
    AsymBufJob job = bufJob(plain, out, QLatin1String(kPublic), 2);
    QCOMPARE(AsymEncryptByBuf(&job), -1);
    QCOMPARE(AsymDecryptByBuf(&job), -1);
    // Each following case reuses job with one thing wrong: a missing key file, a public key read
    // as private, a nonzero reserved field, then a null pointer.
    job = bufJob(plain, out, QStringLiteral("./missing.key"), 0);
    QCOMPARE(AsymEncryptByBuf(&job), -1);
    job = bufJob(plain, out, QLatin1String(kPublic), 1);   // a public key file read as private
    QCOMPARE(AsymEncryptByBuf(&job), -1);
    job = bufJob(plain, out, QLatin1String(kPublic), 0);
    job.reserved = 1;
    QCOMPARE(AsymEncryptByBuf(&job), -1);
    QCOMPARE(AsymEncryptByBuf(nullptr), -1);
    // More than one block carries with PKCS#1 v1.5 padding.
    const QByteArray tooLong = patternBytes(118, 54);
    job = bufJob(tooLong, out, QLatin1String(kPublic), 0);
    QCOMPARE(AsymEncryptByBuf(&job), -1);
    // A block that does not decrypt.
    const QByteArray noise = patternBytes(128, 55);
    job = bufJob(noise, out, QLatin1String(kPrivate), 1);
    QCOMPARE(AsymDecryptByBuf(&job), -1);
}

void TestRsa::files_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cipherSize");
    QTest::addColumn<int>("result");
    // Ciphertext grows in 128-byte blocks: 40 bytes take three blocks (384 bytes) and 16 bytes
    // take one; the call returns 128 for the non-empty files and 0 for the empty one, which leaves
    // an empty cipher file.
    QTest::newRow("40 bytes") << 40 << 384 << 128;
    QTest::newRow("16 bytes") << 16 << 128 << 128;
    QTest::newRow("empty") << 0 << 0 << 0;
}

void TestRsa::files()
{
    QFETCH(int, size);
    QFETCH(int, cipherSize);
    QFETCH(int, result);
    const QByteArray plain = patternBytes(size, 56);
    QVERIFY(writeFile(QStringLiteral("plain.bin"), plain));
    AsymFileJob job {};
    setPath(job.plainFilePath, QStringLiteral("plain.bin"));
    setPath(job.cipherFilePath, QStringLiteral("cipher.bin"));
    setPath(job.keyFilePath, QLatin1String(kPublic));
    // Encrypts with the public key in mode 0; the private key decrypts the result below in mode 1.
    job.mode = 0;
    job.keySize = 128;
    QCOMPARE(AsymEncryptByFile(&job), result);
    QCOMPARE(QFileInfo(QStringLiteral("cipher.bin")).size(), qint64(cipherSize));

    AsymFileJob back {};
    setPath(back.plainFilePath, QStringLiteral("back.bin"));
    setPath(back.cipherFilePath, QStringLiteral("cipher.bin"));
    setPath(back.keyFilePath, QLatin1String(kPrivate));
    back.mode = 1;
    back.keySize = 128;
    // File decryption returns 0 on success, while file encryption returns 128 for non-empty input.
    QCOMPARE(AsymDecryptByFile(&back), 0);
    QCOMPARE(readFile(QStringLiteral("back.bin")), plain);
    struct stat st {};
    QCOMPARE(::stat("back.bin", &st), 0);
    // The restored file must grant no permissions to group or others.
    QCOMPARE(int(st.st_mode & 0077), 0);
}

void TestRsa::corruptCipherFile()
{
    // File decryption reports each failure here as 1: a ciphertext that does not decrypt, a
    // missing cipher file and a null job.
    AsymFileJob job {};
    setPath(job.plainFilePath, QStringLiteral("back2.bin"));
    setPath(job.cipherFilePath, QStringLiteral("noise.bin"));
    setPath(job.keyFilePath, QLatin1String(kPrivate));
    job.mode = 1;
    QVERIFY(writeFile(QStringLiteral("noise.bin"), patternBytes(256, 57)));
    QCOMPARE(AsymDecryptByFile(&job), 1);
    setPath(job.cipherFilePath, QStringLiteral("missing.bin"));
    QCOMPARE(AsymDecryptByFile(&job), 1);
    QCOMPARE(AsymDecryptByFile(nullptr), 1);

    AsymFileJob enc {};
    setPath(enc.plainFilePath, QStringLiteral("missing.bin"));
    setPath(enc.cipherFilePath, QStringLiteral("c.bin"));
    setPath(enc.keyFilePath, QLatin1String(kPublic));
    // File encryption reports failure as -1 instead, both for a missing plain file and for a null
    // job.
    QCOMPARE(AsymEncryptByFile(&enc), -1);
    QCOMPARE(AsymEncryptByFile(nullptr), -1);
    // Job key size 0 does not matter: the buffer is sized by the library.
    QVERIFY(writeFile(QStringLiteral("p.bin"), patternBytes(20, 58)));
    setPath(enc.plainFilePath, QStringLiteral("p.bin"));
    enc.keySize = 0;
    // enc.mode is still 0 from value-initialisation, so this public-key encryption must return 128
    // even though keySize is 0.
    QCOMPARE(AsymEncryptByFile(&enc), 128);
}

QTEST_GUILESS_MAIN(TestRsa)
#include "tst_rsa.moc"
