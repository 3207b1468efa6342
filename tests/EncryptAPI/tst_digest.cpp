// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SHA-256 identification codes and the key-file readers.

#include "testsupport.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;

namespace {

// Checks the SHA-256 identification code calls and the two key-file readers of the encryption API
// against known digests, independent tools and byte-exact buffer contents. Buffer cases fill an
// IdentifyBufJob and compare its 32-byte code field. File cases fill an IdentifyFileJob with
// UTF-16 paths through setPath, then read back the uppercase hex text the call writes. Each test
// gets a fresh temporary folder from init, so names such as abc.txt and code.txt can be reused
// without clearing them.
const QByteArray kAbcDigest =
    QByteArray::fromHex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

// Zero-fills the whole fixed-size field before copying, so a path shorter than
// ENCRYPTAPI_PATH_UNITS ends in a zero unit and no units of an earlier path remain. The copy has
// no bound of its own, so callers keep paths shorter than the field.
void setPath(char16_t (&field)[ENCRYPTAPI_PATH_UNITS], const QString &path)
{
    const std::u16string p = u16(path);
    std::fill(std::begin(field), std::end(field), char16_t(0));
    std::copy(p.begin(), p.end(), field);
}

} // namespace

class TestDigest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void buffer_data();
    void buffer();
    void bufferRefused();
    void file_data();
    void file();
    void fileFailures();
    void matchesIndependentTools();
    void keyReaders_data();
    void keyReaders();

private:
    // Resolves a name inside the current test's temporary folder, so it is only usable after init
    // has created m_dir.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestDigest::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes that folder
    // together with its files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestDigest::buffer_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("codeLength");
    QTest::addColumn<QByteArray>("code");
    // Expected when the code length is not 32: the job's code keeps the 0x11 bytes that buffer()
    // writes before the call, so the call returns 0 but leaves the code alone.
    const QByteArray untouched(32, char(0x11));
    QTest::newRow("abc") << QByteArray("abc") << 32 << kAbcDigest;
    QTest::newRow("empty") << QByteArray("") << 32
                           << QByteArray::fromHex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    QTest::newRow("two blocks (FIPS 180-2)")
        << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq") << 32
        << QByteArray::fromHex("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    QTest::newRow("code length 20") << QByteArray("abc") << 20 << untouched;
}

void TestDigest::buffer()
{
    QFETCH(QByteArray, data);
    QFETCH(int, codeLength);
    QFETCH(QByteArray, code);
    IdentifyBufJob job {};
    job.data = reinterpret_cast<const unsigned char *>(data.constData());
    job.length = data.size();
    job.codeLength = codeLength;
    // The 0x11 prefill lets a row tell an untouched code from a written one, since all 32 bytes
    // are compared whatever codeLength is.
    std::memset(job.code, 0x11, sizeof job.code);
    QCOMPARE(IdentifyCodeByBuf(&job), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(job.code), 32).toHex(), code.toHex());
}

void TestDigest::bufferRefused()
{
    // Refusals return 1: a null job, a job with no data, and, below, a job whose data and length
    // are valid but whose skip is set.
    QCOMPARE(IdentifyCodeByBuf(nullptr), 1);
    IdentifyBufJob job {};
    job.codeLength = 32;
    QCOMPARE(IdentifyCodeByBuf(&job), 1);   // null data
    const QByteArray data("abc");
    job.data = reinterpret_cast<const unsigned char *>(data.constData());
    job.length = 3;
    // For the buffer form, skip alone turns otherwise valid input into a refusal, unlike the file
    // form, where skip returns 0.
    job.skip = 1;
    QCOMPARE(IdentifyCodeByBuf(&job), 1);
}

void TestDigest::file_data()
{
    QTest::addColumn<int>("skip");
    QTest::addColumn<int>("codeLength");
    QTest::addColumn<QByteArray>("expected");
    // The caller's code bytes are i*7, so the expected text begins "00070E15" (0, 7, 14 = 0x0E, 21
    // = 0x15).
    QByteArray callers(32, '\0');
    for (int i = 0; i < 32; ++i)
        callers[i] = char(i * 7);
    // The file receives the code as 64 uppercase hex digits. With skip set, or with a code length
    // other than 32, it receives the caller's code instead of a computed one.
    QTest::newRow("computed") << 0 << 32 << kAbcDigest.toHex().toUpper();
    QTest::newRow("skip 1 writes the caller's code") << 1 << 32 << callers.toHex().toUpper();
    QTest::newRow("code length 20 writes the caller's code") << 0 << 20 << callers.toHex().toUpper();
}

void TestDigest::file()
{
    QFETCH(int, skip);
    QFETCH(int, codeLength);
    QFETCH(QByteArray, expected);
    QVERIFY(writeFile(path(QStringLiteral("abc.txt")), "abc"));
    IdentifyFileJob job {};
    // With skip set, the input path names a file that does not exist, yet the call still returns
    // 0, so no input is read in that case.
    setPath(job.inputPath, path(skip ? QStringLiteral("missing.txt") : QStringLiteral("abc.txt")));
    setPath(job.outputPath, path(QStringLiteral("code.txt")));
    job.codeLength = codeLength;
    job.skip = skip;
    for (int i = 0; i < 32; ++i)
        job.code[i] = uchar(i * 7);
    QCOMPARE(IdentifyCodeByFile(&job), 0);
    QCOMPARE(readFile(path(QStringLiteral("code.txt"))), expected);
}

void TestDigest::fileFailures()
{
    QCOMPARE(IdentifyCodeByFile(nullptr), 1);
    IdentifyFileJob job {};
    job.codeLength = 32;
    setPath(job.inputPath, path(QStringLiteral("missing.txt")));
    setPath(job.outputPath, path(QStringLiteral("code.txt")));
    // A missing input returns 1 and creates no output file, while an output in a folder that does
    // not exist returns -1 (below), so the sign tells the two failures apart.
    QCOMPARE(IdentifyCodeByFile(&job), 1);   // unreadable input is reported
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("code.txt"))));

    QVERIFY(writeFile(path(QStringLiteral("abc.txt")), "abc"));
    setPath(job.inputPath, path(QStringLiteral("abc.txt")));
    setPath(job.outputPath, path(QStringLiteral("no/such/folder/code.txt")));
    QCOMPARE(IdentifyCodeByFile(&job), -1);
}

void TestDigest::matchesIndependentTools()
{
    // Several I/O chunks and a ragged end.
    const QByteArray data = patternBytes(3 * (1 << 20) + 12345, 61);
    // Writes 3 * 2^20 + 12345 = 3158073 bytes.
    const QString input = path(QStringLiteral("big.bin"));
    QVERIFY(writeFile(input, data));
    IdentifyFileJob job {};
    setPath(job.inputPath, input);
    setPath(job.outputPath, path(QStringLiteral("big.code")));
    job.codeLength = 32;
    QCOMPARE(IdentifyCodeByFile(&job), 0);
    const QByteArray ours = readFile(path(QStringLiteral("big.code")));
    // Thirty-two bytes as hex give exactly 64 characters with no line break, and comparing with
    // toUpper shows that no lowercase digit appears.
    QCOMPARE(ours.size(), 64);
    QCOMPARE(ours, ours.toUpper());

    REQUIRE_TOOL("sha256sum", "coreutils");
    REQUIRE_TOOL("python3", "python3");
    const ToolResult sum = runTool(QStringLiteral("sha256sum"), {input});
    QCOMPARE(sum.exitCode, 0);
    // sha256sum prints lowercase hex followed by the file name, so only the first 64 characters
    // are compared, after raising their case.
    QCOMPARE(sum.out.left(64).toUpper(), ours);
    const ToolResult python = runTool(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import hashlib,sys; print(hashlib.sha256(open(sys.argv[1],'rb').read()).hexdigest())"),
         input});
    QCOMPARE(python.exitCode, 0);
    // Python prints the digest followed by a newline, which trimmed removes before the comparison.
    QCOMPARE(python.out.trimmed().toUpper(), ours);
}

void TestDigest::keyReaders_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("exact");
    QTest::newRow("10-byte file, length 16") << 10 << 16 << false;
    QTest::newRow("10-byte file, length 10") << 10 << 10 << true;
    QTest::newRow("20-byte file, length 16") << 20 << 16 << true;
}

void TestDigest::keyReaders()
{
    QFETCH(int, fileSize);
    QFETCH(int, length);
    QFETCH(bool, exact);
    const QByteArray content = patternBytes(fileSize, 62);
    const QString file = path(QStringLiteral("key.bin"));
    QVERIFY(writeFile(file, content));
    const std::u16string p = u16(file);

    // Four 0x99 guard bytes past length catch any write beyond the requested size.
    QByteArray buffer(length + 4, char(0x99));
    // Returns 0 only when the file supplies all length bytes, and 1 when it is shorter. For the
    // 10-byte file with length 16, bytes 0..9 come from the file, bytes 10..15 are zeroed, and the
    // guards at 16..19 stay 0x99.
    QCOMPARE(EncryptGetKey(p.c_str(), reinterpret_cast<unsigned char *>(buffer.data()), length), exact ? 0 : 1);
    const int read = qMin(fileSize, length);
    QCOMPARE(buffer.left(read), content.left(read));
    QCOMPARE(buffer.mid(read, length - read), QByteArray(length - read, '\0'));
    QCOMPARE(buffer.mid(length), QByteArray(4, char(0x99)));

    // Allocates the key itself and returns null for a short file. A returned buffer holds the
    // first length bytes of the file and is released here with free.
    unsigned char *key = CSEncryptGetKey(p.c_str(), length);
    QCOMPARE(key != nullptr, exact);
    if (key) {
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(key), length), content.left(length));
        free(key);
    }
}

QTEST_GUILESS_MAIN(TestDigest)
#include "tst_digest.moc"
