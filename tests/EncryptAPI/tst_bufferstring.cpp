// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Buffer encryption with a caller pad, and the string functions.

#include "testsupport.h"

#include <QtTest>

using namespace testsupport;

namespace {

// Gives a read-only view of the array's storage as unsigned bytes for the C entry points; the
// pointer stays valid only while the array lives and is not resized.
const uchar *u(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

// The non-const overload goes through data(), which detaches a shared QByteArray, so writes
// through the pointer reach only this array.
uchar *u(QByteArray &bytes)
{
    return reinterpret_cast<uchar *>(bytes.data());
}

// Wraps the string's UTF-16 storage without a copy; the length counts UTF-16 units, so a character
// outside the Basic Multilingual Plane counts as two, and the view is only valid while s lives.
EncryptApiText text(const QString &s)
{
    return EncryptApiText {reinterpret_cast<const char16_t *>(s.utf16()), uint32_t(s.size())};
}

// Only the first length units become the string; units the callee left beyond length are ignored.
QString toQString(const QVector<char16_t> &units, uint32_t length)
{
    return QString(reinterpret_cast<const QChar *>(units.constData()), int(length));
}

} // namespace

class TestBufferString : public QObject
{
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void roundTrip_data();
    void roundTrip();
    void matchesOpenssl();
    void refusedPayloads_data();
    void refusedPayloads();
    void stringRoundTrip_data();
    void stringRoundTrip();
    void stringEmpty();
    void stringLimits();
    void stringBuffers();
};

// Zero stays zero; any other size rounds up to a multiple of 16 and gains two trailer bytes, e.g.
// 17 rounds to 32 and becomes 34.
void TestBufferString::sizes_data()
{
    QTest::addColumn<uint>("plain");
    QTest::addColumn<uint>("encrypted");
    QTest::newRow("0") << 0u << 0u;
    QTest::newRow("1") << 1u << 18u;
    QTest::newRow("16") << 16u << 18u;
    QTest::newRow("17") << 17u << 34u;
    QTest::newRow("32") << 32u << 34u;
    // 0xFFFFFFF0 is already a multiple of 16, so adding the two trailer bytes gives 0xFFFFFFF2,
    // the largest result there is.
    QTest::newRow("largest that fits") << 0xFFFFFFF0u << 0xFFFFFFF2u;
    // One more byte rounds up to 0x100000000, which no longer fits in 32 bits, and the function
    // answers 0.
    QTest::newRow("too large for 32 bits") << 0xFFFFFFF1u << 0u;
}

void TestBufferString::sizes()
{
    QFETCH(uint, plain);
    QFETCH(uint, encrypted);
    QCOMPARE(getEncryptAESResultSize(plain), encrypted);
}

// The trailer is two ASCII digits that equal the bytes added to reach a multiple of 16: 1 gives
// 15, 16 gives 00, and 1000 rounds to 1008, which gives 08.
void TestBufferString::roundTrip_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("trailer");
    QTest::newRow("1") << 1 << QByteArray("15");
    QTest::newRow("16") << 16 << QByteArray("00");
    QTest::newRow("17") << 17 << QByteArray("15");
    QTest::newRow("32") << 32 << QByteArray("00");
    QTest::newRow("1000") << 1000 << QByteArray("08");
}

void TestBufferString::roundTrip()
{
    QFETCH(int, length);
    QFETCH(QByteArray, trailer);
    const QByteArray pad = patternBytes(ENCRYPTAPI_PAD_SIZE, 21);
    const QByteArray plain = patternBytes(length, 22);
    const uint32_t size = getEncryptAESResultSize(uint32_t(length));
    // Eight guard bytes of 0x77 past the announced size show that the encrypter writes no further
    // than getEncryptAESResultSize says.
    QByteArray cipher(int(size) + 8, char(0x77));
    QCOMPARE(EncryptAESByData(u(plain), uint32_t(length), u(cipher), u(pad)), 0);
    QCOMPARE(cipher.mid(int(size) - 2, 2), trailer);
    QCOMPARE(cipher.mid(int(size)), QByteArray(8, char(0x77)));
    cipher.truncate(int(size));

    // The plain size is read back from the cipher itself; for 17 bytes the trailer "15" gives 32 −
    // 15 = 17.
    QCOMPARE(getDecryptAESResultSize(u(cipher), size), uint32_t(length));
    // The 0x66 guard bytes past length check that exactly length bytes are written back.
    QByteArray back(length + 8, char(0x66));
    QCOMPARE(DecryptAESByData(u(cipher), size, u(back), u(pad)), 0);
    QCOMPARE(back.left(length), plain);
    QCOMPARE(back.mid(length), QByteArray(8, char(0x66)));

    // Another pad gives another key.
    QByteArray wrong(length, '\0');
    const QByteArray otherPad = patternBytes(ENCRYPTAPI_PAD_SIZE, 23);
    // A wrong pad still returns 0; only the bytes differ, so the result code alone does not reveal
    // a wrong pad.
    QCOMPARE(DecryptAESByData(u(cipher), size, u(wrong), u(otherPad)), 0);
    QVERIFY(wrong != plain);
}

void TestBufferString::matchesOpenssl()
{
    REQUIRE_TOOL("openssl", "openssl");
    const QByteArray pad = patternBytes(ENCRYPTAPI_PAD_SIZE, 31);
    const QByteArray plain = patternBytes(100, 32);
    QByteArray cipher(int(getEncryptAESResultSize(100)), '\0');
    QCOMPARE(EncryptAESByData(u(plain), 100, u(cipher), u(pad)), 0);
    // The two trailer digits are cut off, and openssl decrypts the remaining 112 bytes as plain
    // AES-ECB with the key keyFromPad derives from the pad.
    const ToolResult dec = opensslAesEcb(false, keyFromPad(pad), cipher.left(cipher.size() - 2));
    QCOMPARE(dec.exitCode, 0);
    // 100 bytes round up to 112, and the twelve padding bytes are zeros.
    QCOMPARE(dec.out, plain + QByteArray(12, '\0'));
}

// Valid cipher input is 16k + 2 bytes with k ≥ 1 and a decimal trailer from 00 to 15; each refused
// row expects size 0 and result 1.
void TestBufferString::refusedPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<uint>("size");   // expected getDecryptAESResultSize
    QTest::addColumn<int>("result");  // expected DecryptAESByData

    const QByteArray units = patternBytes(32, 40);
    QTest::newRow("N = 16") << units.left(16) << 0u << 1;
    // 17 bytes is not of the form 16k + 2, although it ends in "00".
    QTest::newRow("N = 17") << units.left(15) + "00" << 0u << 1;
    QTest::newRow("N = 35") << units + QByteArray("1") + QByteArray("00") << 0u << 1;
    // A trailer of 16 or more would remove a whole block, so it is refused, as are a hex digit and
    // a sign.
    QTest::newRow("trailer 16") << units + QByteArray("16") << 0u << 1;
    QTest::newRow("trailer 99") << units + QByteArray("99") << 0u << 1;
    QTest::newRow("trailer non-digit") << units + QByteArray("1a") << 0u << 1;
    QTest::newRow("trailer with sign") << units + QByteArray("-1") << 0u << 1;
    // Accepted: 32 − 15 = 17 plain bytes.
    QTest::newRow("N = 34, trailer 15") << units + QByteArray("15") << 17u << 0;
    // Accepted: one block with trailer 00 gives all 16 bytes.
    QTest::newRow("N = 18, trailer 00") << units.left(16) + QByteArray("00") << 16u << 0;
}

void TestBufferString::refusedPayloads()
{
    QFETCH(QByteArray, payload);
    QFETCH(uint, size);
    QFETCH(int, result);
    const QByteArray pad = patternBytes(ENCRYPTAPI_PAD_SIZE, 41);
    QCOMPARE(getDecryptAESResultSize(u(payload), uint32_t(payload.size())), uint32_t(size));
    // The 0x3C fill is checked from the announced size on; for refused rows that size is 0, so
    // nothing may be written at all.
    QByteArray out(64, char(0x3C));
    QCOMPARE(DecryptAESByData(u(payload), uint32_t(payload.size()), u(out), u(pad)), result);
    // Never a byte beyond the announced size.
    QCOMPARE(out.mid(int(size)), QByteArray(64 - int(size), char(0x3C)));
}

void TestBufferString::stringRoundTrip_data()
{
    QTest::addColumn<QString>("plain");
    QTest::newRow("ascii") << QStringLiteral("hello");
    // The last character lies outside the Basic Multilingual Plane and takes two UTF-16 units.
    QTest::newRow("non-ascii") << QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80");
    QTest::newRow("one block frame") << QStringLiteral("abcd");
    // 4999 units sits just below the 5000-unit string that stringLimits uses.
    QTest::newRow("4999 units") << QString(4999, QLatin1Char('z'));
}

void TestBufferString::stringRoundTrip()
{
    QFETCH(QString, plain);
    // 24 spare units leave room for the frame and its rounding.
    QVector<char16_t> cipher(plain.size() + 24);
    EncryptApiTextBuffer cipherBuffer {cipher.data(), uint32_t(cipher.size()), 0};
    QCOMPARE(EncryptString(text(plain), &cipherBuffer), 0);
    const QString cipherText = toQString(cipher, cipherBuffer.length);
    QVERIFY(cipherText != plain);
    // The key is fixed, so these rows always encrypt to the same text; none
    // of them holds a zero unit, which would cut the cipher text short.
    QVERIFY2(cipherBuffer.length >= uint32_t((plain.size() + 4 + 7) / 8 * 8),
             "the cipher text was cut at a zero unit");

    // One extra unit leaves room for the terminating zero checked below.
    QVector<char16_t> back(int(cipherBuffer.length) + 1);
    EncryptApiTextBuffer backBuffer {back.data(), uint32_t(back.size()), 0};
    QCOMPARE(DecryptString(text(cipherText), &backBuffer), 0);
    QCOMPARE(toQString(back, backBuffer.length), plain);
    // The unit right after the text is set to zero by DecryptString.
    QCOMPARE(back[int(backBuffer.length)], char16_t(0));
}

void TestBufferString::stringEmpty()
{
    // The frame "0000" alone: eight bytes, one AES unit.
    QVector<char16_t> cipher(32);
    EncryptApiTextBuffer cipherBuffer {cipher.data(), uint32_t(cipher.size()), 0};
    QCOMPARE(EncryptString(text(QString()), &cipherBuffer), 0);
    QVERIFY(cipherBuffer.length <= 8);
    QVERIFY(cipherBuffer.length > 0);
    // The 0x1234 fill and the preset length of 99 show that DecryptString sets length to 0 for an
    // empty text.
    QVector<char16_t> back(16, char16_t(0x1234));
    EncryptApiTextBuffer backBuffer {back.data(), uint32_t(back.size()), 99};
    QCOMPARE(DecryptString(text(toQString(cipher, cipherBuffer.length)), &backBuffer), 0);
    QCOMPARE(backBuffer.length, 0u);

    // Decrypting an empty text is refused.
    QCOMPARE(DecryptString(text(QString()), &backBuffer), 1);
    // length still reads 0 after the refusal.
    QCOMPARE(backBuffer.length, 0u);
}

void TestBufferString::stringLimits()
{
    // Five or more length digits: only four are read back.
    const QString plain(5000, QLatin1Char('q'));
    QVector<char16_t> cipher(plain.size() + 24);
    EncryptApiTextBuffer cipherBuffer {cipher.data(), uint32_t(cipher.size()), 0};
    QCOMPARE(EncryptString(text(plain), &cipherBuffer), 0);
    QVector<char16_t> back(cipher.size() + 1);
    EncryptApiTextBuffer backBuffer {back.data(), uint32_t(back.size()), 0};
    const int result = DecryptString(text(toQString(cipher, cipherBuffer.length)), &backBuffer);
    // Either a refusal or a wrong round trip passes; the only requirement is that 5000 units do
    // not come back intact.
    QVERIFY(result != 0 || toQString(back, backBuffer.length) != plain);

    // A cipher text whose first units are not the digits frame is refused.
    const QString garbage = QStringLiteral("not a cipher text");
    QCOMPARE(DecryptString(text(garbage), &backBuffer), 1);
}

void TestBufferString::stringBuffers()
{
    const QString plain = QStringLiteral("a somewhat longer text for the buffer check");
    QVector<char16_t> small(4);
    EncryptApiTextBuffer smallBuffer {small.data(), uint32_t(small.size()), 0};
    // A four-unit buffer is refused with 1, and length then reports how many units are needed.
    QCOMPARE(EncryptString(text(plain), &smallBuffer), 1);
    QVERIFY(smallBuffer.length > 4);   // units needed
    QCOMPARE(EncryptString(text(plain), nullptr), 1);
    // A null pointer with a non-zero length is refused by both directions.
    EncryptApiText broken {nullptr, 3};
    QVector<char16_t> out(64);
    EncryptApiTextBuffer outBuffer {out.data(), uint32_t(out.size()), 0};
    QCOMPARE(EncryptString(broken, &outBuffer), 1);
    QCOMPARE(DecryptString(broken, &outBuffer), 1);
}

QTEST_GUILESS_MAIN(TestBufferString)
#include "tst_bufferstring.moc"
