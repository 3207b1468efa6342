// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Encrypted file container: byte layout, read-back, tampering, the older
// formats, version check, wrappers, corrupt input and path limits.

#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace testsupport;

namespace {

constexpr int kHeader = ENCRYPTAPI_HEADER_SIZE;
constexpr int kPad = ENCRYPTAPI_PAD_SIZE;
// The payload starts right after the header and the pad.
constexpr int kPayloadOffset = kHeader + kPad;

// Mirrors getEncryptAESResultSize, e.g. 40 rounds to 48 and becomes 50; an empty file has no
// payload at all.
int payloadSizeFor(int plain)
{
    return plain == 0 ? 0 : (plain + 15) / 16 * 16 + 2;
}

// Little-endian: the loop starts at byte offset + 3, so the byte at offset ends up as the lowest.
quint32 le32(const QByteArray &bytes, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uchar(bytes.at(offset + i));
    return value;
}

// Writes the low byte first, matching le32.
void setLe32(QByteArray &bytes, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// Recomputes the header CRC after a deliberate change.
void resealHeader(QByteArray &file)
{
    // The CRC covers bytes 0 to 88 and is stored little-endian at 91, after the 0xA4 tag at 89 and
    // its length byte at 90.
    setLe32(file, 91, crcRegister(0xFFFFFFFFu, file.left(89)));
}

} // namespace

class TestContainer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void layout_data();
    void layout();
    void payloadMatchesOpenssl();
    void freshPadPerFile();
    void tamperedHeader();
    void olderFormats();
    void versionCheck_data();
    void versionCheck();
    void keyedWrappers_data();
    void keyedWrappers();
    void corruptInput_data();
    void corruptInput();
    void refusedJobs();
    void pathLimits();
    void sameFileRefused();
    void nonAsciiPaths();
    void replacedDestinations();
    void specialDestinations_data();
    void specialDestinations();

private:
    // Every file lives in the temporary folder that init makes for the current test.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QByteArray writeContainer(const QByteArray &plain, const QString &name = QStringLiteral("c.dl"));
    int decrypt(const QString &source, const QString &destination);

    // Replaced before each test; reset deletes the previous QTemporaryDir, which removes its
    // folder.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestContainer::init()
{
    // Qt Test runs init before every test function, so each test starts in an empty folder.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// plain.bin is overwritten on each call; an empty result means writing or encrypting failed, since
// EncryptByFilePath reports success with 1.
QByteArray TestContainer::writeContainer(const QByteArray &plain, const QString &name)
{
    const QString source = path(QStringLiteral("plain.bin"));
    const QString destination = path(name);
    if (!writeFile(source, plain))
        return QByteArray();
    const std::u16string s = u16(source), d = u16(destination);
    if (EncryptByFilePath(s.c_str(), d.c_str()) != 1)
        return QByteArray();
    return readFile(destination);
}

// Returns DecryptByFilePath's code; the tests expect 0 when it writes, 2 for refused content and 1
// for refused paths.
int TestContainer::decrypt(const QString &source, const QString &destination)
{
    const std::u16string s = u16(source), d = u16(destination);
    return DecryptByFilePath(s.c_str(), d.c_str());
}

void TestContainer::layout_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("trailer");
    QTest::newRow("empty") << 0 << QByteArray();
    QTest::newRow("1 byte") << 1 << QByteArray("15");
    QTest::newRow("16 bytes") << 16 << QByteArray("00");
    QTest::newRow("17 bytes") << 17 << QByteArray("15");
    // 4101 rounds to 4112, leaving 11 padding bytes.
    QTest::newRow("4101 bytes") << 4101 << QByteArray("11");
    // Across the library's internal I/O chunk boundaries.
    QTest::newRow("1 MiB + 3") << (1 << 20) + 3 << QByteArray("13");
    QTest::newRow("2 MiB") << (2 << 20) << QByteArray("00");
}

void TestContainer::layout()
{
    QFETCH(int, size);
    QFETCH(QByteArray, trailer);
    // Deriving the seed from size gives each row different bytes.
    const QByteArray plain = patternBytes(size, unsigned(size) + 1);
    const QByteArray file = writeContainer(plain);
    const int payload = payloadSizeFor(size);
    QCOMPARE(file.size(), kPayloadOffset + payload);

    QCOMPARE(file.left(4), QByteArray("ZARO"));
    struct Range {
        int type;
        quint32 offset;
        quint32 size;
    };
    // Four range records follow the magic, covering the record area, the attributes, the pad (type
    // 3) and the payload (type 4); corruptInput edits the pad and payload records at 26 and 37.
    const Range ranges[4] = {{1, 4, 44}, {2, 48, 48}, {3, 96, 271}, {4, 367, quint32(payload)}};
    for (int i = 0; i < 4; ++i) {
        // Record i starts at 4 + 11·i; its bytes are type, 9, the LE offset, the LE size and 1.
        const int at = 4 + 11 * i;
        QCOMPARE(int(uchar(file[at])), ranges[i].type);
        QCOMPARE(int(uchar(file[at + 1])), 9);
        QCOMPARE(le32(file, at + 2), ranges[i].offset);
        QCOMPARE(le32(file, at + 6), ranges[i].size);
        QCOMPARE(int(uchar(file[at + 10])), 1);
    }
    QCOMPARE(file.mid(48, 7).toHex(), QByteArray::fromHex("a1050100480a01").toHex());
    QCOMPARE(int(uchar(file[55])), 0xA2);
    QCOMPARE(int(uchar(file[56])), 18);
    // The 0xA2 record holds 17 bytes of UTC time digits, with at least 10 digits and zeros after
    // them, followed by the byte at 74.
    const QByteArray time = file.mid(57, 17);
    const int digits = time.indexOf('\0') < 0 ? 17 : time.indexOf('\0');
    QVERIFY2(digits >= 10 && digits <= 17, time.toHex().constData());
    for (int i = 0; i < 17; ++i)
        QVERIFY(i < digits ? (time[i] >= '0' && time[i] <= '9') : time[i] == '\0');
    QVERIFY(time.startsWith(QByteArray::number(QDateTime::currentDateTimeUtc().date().year())));
    QCOMPARE(int(uchar(file[74])), 1);
    // The 0xA3 tag, a length of 12 and twelve bytes fill 75 to 88, which puts the CRC record at
    // 89.
    QCOMPARE(file.mid(75, 14).toHex(), QByteArray::fromHex("a30c0101010203020301010204" "01").toHex());
    QCOMPARE(int(uchar(file[89])), 0xA4);
    QCOMPARE(int(uchar(file[90])), 5);
    QCOMPARE(le32(file, 91), crcRegister(0xFFFFFFFFu, file.left(89)));
    // The byte after the four CRC bytes closes the header at 95.
    QCOMPARE(int(uchar(file[95])), 0);
    QCOMPARE(file.right(trailer.size()), trailer);

    const std::u16string c = u16(path(QStringLiteral("c.dl")));
    // A freshly written container reports version 4.
    QCOMPARE(CheckAcpFileVer(c.c_str()), 4);
    const QString back = path(QStringLiteral("back.bin"));
    QCOMPARE(decrypt(path(QStringLiteral("c.dl")), back), 0);
    QVERIFY(QFileInfo::exists(back));
    QCOMPARE(readFile(back), plain);
    // The decrypted file is not readable by group or others.
    QVERIFY(!(QFileInfo(back).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
}

void TestContainer::payloadMatchesOpenssl()
{
    REQUIRE_TOOL("openssl", "openssl");
    const QByteArray plain = patternBytes(1000, 42);
    const QByteArray file = writeContainer(plain);
    QVERIFY(!file.isEmpty());
    // Key recomputed independently from the stored pad.
    const QByteArray key = keyFromPad(file.mid(kHeader, kPad));
    const QByteArray payload = file.mid(kPayloadOffset);
    // 1000 bytes round to 1008, so the trailer is 08, and the padding is eight zero bytes.
    QCOMPARE(payload.right(2), QByteArray("08"));
    const ToolResult dec = opensslAesEcb(false, key, payload.left(payload.size() - 2));
    QCOMPARE(dec.exitCode, 0);
    QCOMPARE(dec.out, plain + QByteArray(8, '\0'));
}

// Encrypting the same bytes twice gives another pad and another payload, so the pad is drawn anew
// for each file.
void TestContainer::freshPadPerFile()
{
    const QByteArray plain = patternBytes(64, 9);
    const QByteArray a = writeContainer(plain, QStringLiteral("a.dl"));
    const QByteArray b = writeContainer(plain, QStringLiteral("b.dl"));
    QCOMPARE(a.size(), b.size());
    QVERIFY(a.mid(kHeader, kPad) != b.mid(kHeader, kPad));
    QVERIFY(a.mid(kPayloadOffset) != b.mid(kPayloadOffset));
}

void TestContainer::tamperedHeader()
{
    const QByteArray plain = patternBytes(100, 5);
    const QByteArray original = writeContainer(plain);
    QVERIFY(!original.isEmpty());
    const QString tampered = path(QStringLiteral("t.dl"));
    const QString out = path(QStringLiteral("t.out"));
    // The flipped offsets skip the magic, bytes 50 to 53, which olderFormats rewrites to select
    // format 3, and the CRC record from 89 on.
    QList<int> offsets;
    for (int i = 4; i <= 49; ++i)
        offsets << i;
    for (int i = 54; i <= 88; ++i)
        offsets << i;
    for (int offset : offsets) {
        QByteArray bytes = original;
        bytes[offset] = char(bytes[offset] ^ 0x01);
        QVERIFY(writeFile(tampered, bytes));
        writeFile(out, "stale");
        // Any flipped bit breaks the CRC, and the file is refused with 2.
        QCOMPARE(decrypt(tampered, out), 2);
        // A refused file leaves the destination as it was.
        QVERIFY2(readFile(out) == "stale", qPrintable(QStringLiteral("offset %1").arg(offset)));
    }
    // A wrong CRC field itself.
    QByteArray bytes = original;
    // Flipping a bit in the stored CRC is refused the same way.
    bytes[92] = char(bytes[92] ^ 0x80);
    QVERIFY(writeFile(tampered, bytes));
    QCOMPARE(decrypt(tampered, out), 2);
}

void TestContainer::olderFormats()
{
    const QByteArray plain = patternBytes(333, 6);
    const QByteArray written = writeContainer(plain);
    QVERIFY(!written.isEmpty());
    const QByteArray padAndPayload = written.mid(kHeader);

    // Format 3: 95 header bytes with the format-3 version, then pad and payload.
    QByteArray format3 = written.left(95);
    // Bytes 50 to 53 set to 1, 0, 72, 4 mark format 3; the CRC is not recomputed, yet the file
    // still decrypts.
    format3[50] = 1;
    format3[51] = 0;
    format3[52] = 72;
    format3[53] = 4;
    format3.append(padAndPayload);
    // Format 2: pad and payload only.
    const QByteArray format2 = padAndPayload;

    const struct {
        const char *name;
        QByteArray bytes;
        int version;
    } cases[] = {{"format3.dl", format3, 3}, {"format2.dl", format2, 2}};
    for (const auto &c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        QVERIFY(writeFile(file, c.bytes));
        const std::u16string f = u16(file);
        QCOMPARE(CheckAcpFileVer(f.c_str()), c.version);
        const QString back = path(QStringLiteral("back.bin"));
        QCOMPARE(decrypt(file, back), 0);
        QCOMPARE(readFile(back), plain);

        static const unsigned char key[16] = {};
        const std::u16string b = u16(path(QStringLiteral("cs.bin")));
        // For these older formats the keyed wrapper returns 1 and still yields the plain text.
        QCOMPARE(CSDecryptByFile(f.c_str(), b.c_str(), key, 128, 1), 1);
        QCOMPARE(readFile(path(QStringLiteral("cs.bin"))), plain);
    }
}

void TestContainer::versionCheck_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("expected");

    // format3 is 55 bytes: the magic, zeros, and the format-3 version at 50 to 53.
    QByteArray format3("ZARO");
    format3.append(QByteArray(51, '\0'));
    format3[50] = 1;
    format3[51] = 0;
    format3[52] = 72;
    format3[53] = 4;
    QByteArray other = format3;
    // Any other version byte with the magic counts as format 4.
    other[53] = 10;

    QTest::newRow("missing file") << QByteArray() << false << 1;
    // Files shorter than 55 bytes get 1, like a missing file.
    QTest::newRow("54 bytes") << QByteArray("ZARO").append(QByteArray(50, '\0')) << true << 1;
    // 55 bytes or more without the magic are taken as format 2.
    QTest::newRow("55 bytes without magic") << QByteArray(55, 'x') << true << 2;
    QTest::newRow("format 3 version") << format3 << true << 3;
    QTest::newRow("other version") << other << true << 4;
}

void TestContainer::versionCheck()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QFETCH(int, expected);
    const QString file = path(QStringLiteral("v.dl"));
    if (exists)
        QVERIFY(writeFile(file, content));
    const std::u16string f = u16(file);
    QCOMPARE(CheckAcpFileVer(f.c_str()), expected);
}

void TestContainer::keyedWrappers_data()
{
    // Algorithm 1 is AES and 0 is DES; 2 selects no cipher, and AES-256 cannot be served by a
    // 16-byte key.
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("keySize");
    QTest::addColumn<bool>("supported");
    QTest::newRow("AES-128") << 1 << 128 << true;
    QTest::newRow("DES") << 0 << 56 << true;
    QTest::newRow("AES-256 with a 16-byte key") << 1 << 256 << false;
    QTest::newRow("no cipher") << 2 << 128 << false;
}

void TestContainer::keyedWrappers()
{
    QFETCH(int, algorithm);
    QFETCH(int, keySize);
    QFETCH(bool, supported);
    const QByteArray plain = patternBytes(77, 11);
    const QString source = path(QStringLiteral("p.bin"));
    QVERIFY(writeFile(source, plain));
    const std::u16string s = u16(source), c = u16(path(QStringLiteral("c.dl"))), b = u16(path(QStringLiteral("b.bin")));
    // Only the first three key bytes are set.
    static const unsigned char key[16] = {1, 2, 3};
    // An unsupported combination returns −1 and writes no file.
    QCOMPARE(CSEncryptByFile(s.c_str(), c.c_str(), key, keySize, algorithm), supported ? 1 : -1);
    QCOMPARE(QFileInfo::exists(path(QStringLiteral("c.dl"))), supported);
    if (!supported)
        return;
    // A successful keyed decrypt returns 4, the container version.
    QCOMPARE(CSDecryptByFile(c.c_str(), b.c_str(), key, keySize, algorithm), 4);
    QCOMPARE(readFile(path(QStringLiteral("b.bin"))), plain);
    // Reading with another cipher than the writer's gives other bytes.
    const int other = algorithm == 1 ? 0 : 1;
    // Reading with the other cipher still returns 4 but gives other bytes, so the payload carries
    // no check of its own.
    QCOMPARE(CSDecryptByFile(c.c_str(), b.c_str(), key, other == 1 ? 128 : 56, other), 4);
    QVERIFY(readFile(path(QStringLiteral("b.bin"))) != plain);
}

void TestContainer::corruptInput_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    // emptyOutput matters only for accepted rows: an empty output, or else the plain text.
    QTest::addColumn<bool>("emptyOutput");

    QTest::newRow("trailer 16") << "trailer16" << 2 << true;
    QTest::newRow("trailer 99") << "trailer99" << 2 << true;
    QTest::newRow("trailer non-digit") << "trailerX" << 2 << true;
    QTest::newRow("file cut by one byte") << "cut1" << 2 << true;
    QTest::newRow("payload size 17") << "size17" << 2 << true;
    QTest::newRow("payload size 0") << "size0" << 0 << true;
    QTest::newRow("pad size 0") << "padsize0" << 0 << true;
    QTest::newRow("payload offset past the end") << "offsetPastEnd" << 0 << true;
    QTest::newRow("payload size beyond the file") << "sizeBeyond" << 0 << false;
    QTest::newRow("truncated header") << "header60" << 2 << true;
    QTest::newRow("fifth range record") << "fifthRange" << 2 << true;
    QTest::newRow("attribute length 0") << "attrLen0" << 2 << true;
    QTest::newRow("attribute length too big") << "attrLenBig" << 2 << true;
    QTest::newRow("unknown record type") << "unknownType" << 2 << true;
    QTest::newRow("legacy file too short for a pad") << "short" << 0 << true;
    QTest::newRow("legacy payload not 16k+2") << "legacyOdd" << 2 << true;
}

void TestContainer::corruptInput()
{
    QFETCH(QString, change);
    QFETCH(int, expected);
    QFETCH(bool, emptyOutput);

    // 40 bytes round to 48, which leaves 8 padding bytes.
    const QByteArray plain = patternBytes(40, 13);   // payload 50 bytes, trailer "08"
    QByteArray file = writeContainer(plain);
    QVERIFY(!file.isEmpty());
    const int end = file.size();
    if (change == QLatin1String("trailer16")) {
        file.replace(end - 2, 2, "16");
    } else if (change == QLatin1String("trailer99")) {
        file.replace(end - 2, 2, "99");
    } else if (change == QLatin1String("trailerX")) {
        file.replace(end - 2, 2, "0x");
    } else if (change == QLatin1String("cut1")) {
        file.chop(1);
    } else if (change == QLatin1String("size17")) {
        // 37 + 6 is the size field of the payload record; 17 is not of the form 16k + 2.
        setLe32(file, 37 + 6, 17);
        resealHeader(file);
    } else if (change == QLatin1String("size0")) {
        // A zero-size payload is accepted and writes an empty file.
        setLe32(file, 37 + 6, 0);
        resealHeader(file);
    } else if (change == QLatin1String("padsize0")) {
        // 26 + 6 is the pad record's size field.
        setLe32(file, 26 + 6, 0);
        resealHeader(file);
    } else if (change == QLatin1String("offsetPastEnd")) {
        // 37 + 2 is the payload record's offset field.
        setLe32(file, 37 + 2, 0x7FFFFFF0u);
        resealHeader(file);
    } else if (change == QLatin1String("sizeBeyond")) {
        // Larger than the file: the payload stops at the end of the file.
        setLe32(file, 37 + 6, 0xFFFFFFFFu);
        resealHeader(file);
    } else if (change == QLatin1String("header60")) {
        // 60 bytes cuts the file inside the 0xA2 record.
        file.truncate(60);
    } else if (change == QLatin1String("fifthRange")) {
        // The 0xA1 record turned into a fifth range record.
        file[48] = 4;
        resealHeader(file);
    } else if (change == QLatin1String("attrLen0")) {
        // The length byte of the 0xA1 record.
        file[49] = 0;
        resealHeader(file);
    } else if (change == QLatin1String("attrLenBig")) {
        // The 0xA3 record's length grows from 12 to 13, so the record reaches into the CRC tag.
        file[76] = 13;
        resealHeader(file);
    } else if (change == QLatin1String("unknownType")) {
        // The 0xA3 tag becomes 0xA5, a type the reader does not know.
        file[75] = char(0xA5);
        resealHeader(file);
    } else if (change == QLatin1String("short")) {
        // 54 bytes without the magic are read as format 2 and are too short to hold a pad; this is
        // accepted with an empty output.
        file = QByteArray(54, 'x');
    } else if (change == QLatin1String("legacyOdd")) {
        // Pad plus 49 payload bytes: 49 is not of the form 16k + 2.
        file = file.mid(kHeader, kPad) + file.mid(kPayloadOffset, 49);
    }
    const QString source = path(QStringLiteral("corrupt.dl"));
    const QString out = path(QStringLiteral("corrupt.out"));
    QVERIFY(writeFile(source, file));
    QVERIFY(writeFile(out, "old content"));
    QCOMPARE(decrypt(source, out), expected);
    QVERIFY(QFileInfo::exists(out));
    // A non-zero result must leave the old content in place.
    if (expected != 0)
        QCOMPARE(readFile(out), QByteArray("old content"));   // a failure replaces nothing
    else if (emptyOutput)
        QCOMPARE(readFile(out), QByteArray());
    else
        QCOMPARE(readFile(out), plain);
}

void TestContainer::refusedJobs()
{
    // A null job is refused with 1 in both directions.
    QCOMPARE(EncryptByFile(nullptr), 1);
    QCOMPARE(DecryptByFile(nullptr), 1);
    // The {} zero-fills the path arrays, so the copied paths below stay terminated without an
    // explicit zero.
    QScopedPointer<FileCryptJob> job(new FileCryptJob {});
    const std::u16string s = u16(path(QStringLiteral("p.bin"))), d = u16(path(QStringLiteral("d.dl")));
    QVERIFY(writeFile(path(QStringLiteral("p.bin")), "data"));
    std::copy(s.begin(), s.end(), job->sourcePath);
    std::copy(d.begin(), d.end(), job->destinationPath);
    job->keySize = 128;
    job->algorithm = 1;
    job->format = 4;
    job->key = nullptr;
    // A null key is refused with 1, and no destination appears.
    QCOMPARE(EncryptByFile(job.data()), 1);
    QCOMPARE(DecryptByFile(job.data()), 1);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("d.dl"))));

    // Format 2 writes pad and payload only.
    static const unsigned char key[16] = {};
    job->key = key;
    job->format = 2;
    // Here success is 0, and four data bytes give the pad plus 16 + 2.
    QCOMPARE(EncryptByFile(job.data()), 0);
    QCOMPARE(QFileInfo(path(QStringLiteral("d.dl"))).size(), qint64(kPad + 18));

    // Missing source: no destination.
    const std::u16string missing = u16(path(QStringLiteral("missing.bin"))), d2 = u16(path(QStringLiteral("d2.dl")));
    // A missing source gives −1 when encrypting and 1 when decrypting.
    QCOMPARE(EncryptByFilePath(missing.c_str(), d2.c_str()), -1);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("d2.dl"))));
    QCOMPARE(DecryptByFilePath(missing.c_str(), d2.c_str()), 1);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("d2.dl"))));
    // A folder is not a readable source.
    const std::u16string folder = u16(m_dir->path());
    // Only the absence of a destination is checked here, not the return code.
    EncryptByFilePath(folder.c_str(), d2.c_str());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("d2.dl"))));
    QCOMPARE(DecryptByFilePath(folder.c_str(), d2.c_str()), 1);
    QCOMPARE(EncryptByFilePath(nullptr, d2.c_str()), -1);
    QCOMPARE(DecryptByFilePath(s.c_str(), nullptr), 1);
}

void TestContainer::pathLimits()
{
    // Build a folder chain so that a file name lands exactly on 255 units.
    QString folder = m_dir->path();
    // Appends 21-unit segments until the folder path reaches at least 200 units.
    while (folder.size() < 200) {
        folder += QStringLiteral("/dddddddddddddddddddd");
        QVERIFY(QDir().mkpath(folder));
    }
    const QString base = folder + QLatin1Char('/');
    // Fills the file name with 'f' so that the whole path is exactly 255 units, and tooLong is
    // 256.
    const QString fits = base + QString(255 - base.size(), QLatin1Char('f'));
    const QString tooLong = fits + QLatin1Char('g');
    QCOMPARE(fits.size(), 255);
    const QString source = path(QStringLiteral("p.bin"));
    QVERIFY(writeFile(source, "some text"));
    const std::u16string s = u16(source), f = u16(fits), t = u16(tooLong);

    EncryptByFilePath(s.c_str(), f.c_str());
    QVERIFY(QFileInfo::exists(fits));
    EncryptByFilePath(s.c_str(), t.c_str());
    QVERIFY(!QFileInfo::exists(tooLong));
    // Never shortened into the 255-unit name either.
    QFile::remove(fits);
    EncryptByFilePath(s.c_str(), t.c_str());
    QVERIFY(!QFileInfo::exists(fits));

    // Qt can create the 256-unit path; the limit lies in the library, which answers 1 and leaves
    // the destination untouched.
    QVERIFY(writeFile(tooLong, "x"));
    QCOMPARE(CheckAcpFileVer(t.c_str()), 1);
    QCOMPARE(DecryptByFilePath(t.c_str(), s.c_str()), 1);
    QCOMPARE(readFile(source), QByteArray("some text"));
}

void TestContainer::sameFileRefused()
{
    const QString file = path(QStringLiteral("same.dl"));
    const QByteArray plain = patternBytes(50, 3);
    QVERIFY(writeFile(file, plain));
    const std::u16string f = u16(file);
    // Encrypting a file onto itself leaves its bytes unchanged.
    EncryptByFilePath(f.c_str(), f.c_str());
    QCOMPARE(readFile(file), plain);

    const QByteArray container = writeContainer(plain);
    QVERIFY(writeFile(file, container));
    QCOMPARE(DecryptByFilePath(f.c_str(), f.c_str()), 1);
    QCOMPARE(readFile(file), container);
}

void TestContainer::nonAsciiPaths()
{
    // A folder name with non-ASCII characters; the file name below also holds a character outside
    // the Basic Multilingual Plane.
    const QString folder = path(QString::fromUtf8("J\xC3\xBCrgen \xE6\x97\xA5\xE6\x9C\xAC"));
    QVERIFY(QDir().mkpath(folder));
    const QString source = folder + QStringLiteral("/plain.txt");
    const QString sealed = folder + QString::fromUtf8("/profil \xF0\x9F\x96\xA5.dl");
    const QString back = folder + QStringLiteral("/back.txt");
    QVERIFY(writeFile(source, "layout"));
    const std::u16string s = u16(source), c = u16(sealed);
    EncryptByFilePath(s.c_str(), c.c_str());
    QVERIFY(QFileInfo::exists(sealed));
    QCOMPARE(decrypt(sealed, back), 0);
    QCOMPARE(readFile(back), QByteArray("layout"));
}

// A destination is replaced as a whole: a container keeps the permissions of
// the file it replaces, plain text is always its owner's only, and a link at
// the destination is replaced without its target being written.
void TestContainer::replacedDestinations()
{
    const QByteArray plain = patternBytes(40, 9);
    const QString source = path(QStringLiteral("plain.bin"));
    QVERIFY(writeFile(source, plain));
    const QString sealed = path(QStringLiteral("sealed.dl"));
    QVERIFY(writeFile(sealed, "old"));
    // The container must keep this 0640 mode after replacing the file.
    QCOMPARE(::chmod(QFile::encodeName(sealed).constData(), 0640), 0);
    const std::u16string s = u16(source), c = u16(sealed);
    QCOMPARE(EncryptByFilePath(s.c_str(), c.c_str()), 1);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(sealed).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0640);

    const QString back = path(QStringLiteral("back.txt"));
    QVERIFY(writeFile(back, "old"));
    QCOMPARE(::chmod(QFile::encodeName(back).constData(), 0644), 0);
    const std::u16string b = u16(back);
    QCOMPARE(DecryptByFilePath(c.c_str(), b.c_str()), 0);
    QCOMPARE(readFile(back), plain);
    QCOMPARE(::stat(QFile::encodeName(back).constData(), &st), 0);
    // The plain-text destination ends up at 0600 although it was 0644.
    QCOMPARE(int(st.st_mode & 0777), 0600);

    const QString target = path(QStringLiteral("target.txt"));
    QVERIFY(writeFile(target, "shared"));
    const QString link = path(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(target, link));
    const std::u16string l = u16(link);
    // Decrypting onto a symlink replaces the link with a regular file and leaves target.txt
    // unchanged.
    QCOMPARE(DecryptByFilePath(c.c_str(), l.c_str()), 0);
    QCOMPARE(readFile(target), QByteArray("shared"));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(readFile(link), plain);
    // Exactly five files (plain.bin, sealed.dl, back.txt, target.txt and link.txt) remain, so no
    // working file is left beside them.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 5);
}

void TestContainer::specialDestinations_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a socket") << "socket";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a character device") << "device";
}

// What is not a regular file is never replaced by one: every file writer of
// the library fails with its code and leaves it as it is, with nothing beside
// it.
void TestContainer::specialDestinations()
{
    QFETCH(QString, kind);
    const QString folder = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    QString destination = folder + QStringLiteral("/special");
    const QByteArray local = QFile::encodeName(destination);
    // The socket's descriptor is kept open until the end of the test.
    int listener = -1;
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(local.constData(), 0600), 0);
    } else if (kind == QLatin1String("socket")) {
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Copying at most sizeof − 1 bytes into the zero-filled address keeps sun_path terminated.
        std::strncpy(address.sun_path, local.constData(), sizeof address.sun_path - 1);
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(destination));
    } else if (::geteuid() == 0) {
        // A node of the null device where the test may lose it.
        QCOMPARE(::mknod(local.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else {
        // Only root could replace it; the refusal comes first all the same.
        destination = QStringLiteral("/dev/null");
    }
    struct stat before {};
    // lstat records the entry itself without following links; mode, inode and device number are
    // compared after the calls.
    QCOMPARE(::lstat(QFile::encodeName(destination).constData(), &before), 0);

    const QString source = path(QStringLiteral("plain.bin"));
    QVERIFY(writeFile(source, "profile"));
    const QString sealed = path(QStringLiteral("sealed.dl"));
    const std::u16string s = u16(source), c = u16(sealed), d = u16(destination);
    // This regular container feeds the decrypt calls below.
    QCOMPARE(EncryptByFilePath(s.c_str(), c.c_str()), 1);
    QCOMPARE(EncryptByFilePath(s.c_str(), d.c_str()), -1);
    static const unsigned char key[16] = {};
    QCOMPARE(CSEncryptByFile(s.c_str(), d.c_str(), key, 128, ENCRYPTAPI_ALG_AES), -1);
    QCOMPARE(DecryptByFilePath(c.c_str(), d.c_str()), 1);
    // Each writer has its own refusal code: −1 for both encrypters and IdentifyCodeByFile, 1 for
    // DecryptByFilePath, and 0 for CSDecryptByFile, whose success is 4.
    QCOMPARE(CSDecryptByFile(c.c_str(), d.c_str(), key, 128, ENCRYPTAPI_ALG_AES), 0);
    IdentifyFileJob job {};
    // The size + 1 units include the terminating zero of each path.
    std::memcpy(job.inputPath, s.c_str(), (s.size() + 1) * sizeof(char16_t));
    std::memcpy(job.outputPath, d.c_str(), (d.size() + 1) * sizeof(char16_t));
    job.codeLength = 32;
    QCOMPARE(IdentifyCodeByFile(&job), -1);

    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(destination).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
    // The folder must hold only the special entry, or nothing when the destination is /dev/null.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             destination.startsWith(folder) ? QStringList {QStringLiteral("special")} : QStringList());
    if (listener >= 0)
        ::close(listener);
}

QTEST_GUILESS_MAIN(TestContainer)
#include "tst_container.moc"
