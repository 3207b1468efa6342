// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Library-internal routines: CRC register, key derivation, path conversion.
// Built with its own copy of the block layer source.

#include "internal.h"
#include "testsupport.h"

#include <QtTest>

using namespace testsupport;

using Units = QVector<char16_t>;
// Registers the vector of UTF-16 units with Qt's meta-type system so pathConversion_data can use
// it as a column type.
Q_DECLARE_METATYPE(Units)

static_assert(testsupport::kSecondCrcSeed == encapi::kSecondCrcSeed,
              "the tests' copy of the key-derivation seed is out of date");

// Checks the library's internal CRC register, key derivation and UTF-16 path conversion against
// the reference helpers in testsupport.
class TestInternals : public QObject
{
    Q_OBJECT
private slots:
    void crcCheckValue();
    void crcMatchesZlib_data();
    void crcMatchesZlib();
    void keyDerivation_data();
    void keyDerivation();
    void shortHexHalf();
    void pathConversion_data();
    void pathConversion();
};

void TestInternals::crcCheckValue()
{
    const QByteArray text("123456789");
    const uint32_t reg = encapi::crcRegister(0xFFFFFFFFu, reinterpret_cast<const unsigned char *>(text.constData()),
                                             size_t(text.size()));
    // The register is compared as the library leaves it, without a final inversion; its complement
    // on the next line is the standard CRC-32 check value for "123456789".
    QCOMPARE(reg, 0x340BC6D9u);
    QCOMPARE(~reg, 0xCBF43926u);
}

void TestInternals::crcMatchesZlib_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<QByteArray>("data");
    // The rows vary the start value, including zero and a non-default one, so the library's result
    // must depend on the start it is given.
    QTest::newRow("empty") << quint32(0xFFFFFFFFu) << QByteArray();
    QTest::newRow("pad-sized") << quint32(0xFFFFFFFFu) << patternBytes(271, 3);
    QTest::newRow("other start") << quint32(0x12345678u) << patternBytes(1000, 4);
    QTest::newRow("zero start") << quint32(0) << patternBytes(33, 5);
}

void TestInternals::crcMatchesZlib()
{
    QFETCH(quint32, start);
    QFETCH(QByteArray, data);
    QCOMPARE(encapi::crcRegister(start, reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size())),
             crcRegister(start, data));
}

void TestInternals::keyDerivation_data()
{
    QTest::addColumn<QByteArray>("pad");
    for (unsigned seed = 1; seed <= 6; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("pad %1").arg(seed))) << patternBytes(ENCRYPTAPI_PAD_SIZE, seed);
    QTest::newRow("zero pad") << QByteArray(ENCRYPTAPI_PAD_SIZE, '\0');
}

void TestInternals::keyDerivation()
{
    QFETCH(QByteArray, pad);
    unsigned char key[16];
    // The key is prefilled with 0xEE, which is neither zero nor a hex digit, so any byte deriveKey
    // leaves unwritten fails both checks below.
    std::memset(key, 0xEE, sizeof key);
    encapi::deriveKey(reinterpret_cast<const unsigned char *>(pad.constData()), size_t(pad.size()), key);
    const QByteArray derived(reinterpret_cast<const char *>(key), 16);
    QCOMPARE(derived, keyFromPad(pad));
    // Every derived byte must be zero or an uppercase hexadecimal digit, so the key is hex text
    // that may contain zero bytes.
    for (char c : derived)
        QVERIFY(c == 0 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
}

void TestInternals::shortHexHalf()
{
    // Look for a pad whose first CRC has fewer than eight hex digits.
    QByteArray pad;
    for (unsigned seed = 1; seed < 10000; ++seed) {
        const QByteArray candidate = patternBytes(ENCRYPTAPI_PAD_SIZE, seed);
        // A register below 0x10000000 has a zero top nibble, so its hex text without leading zeros
        // has at most seven digits; for example, 0x0ABCDEF1 gives ABCDEF1.
        if (crcRegister(0xFFFFFFFFu, candidate) < 0x10000000u) {
            pad = candidate;
            break;
        }
    }
    // If none of the 9999 seeds qualifies, the test fails here instead of deriving a key from an
    // empty pad.
    QVERIFY(!pad.isEmpty());
    unsigned char key[16];
    encapi::deriveKey(reinterpret_cast<const unsigned char *>(pad.constData()), size_t(pad.size()), key);
    // With seven or fewer digits, byte 7 of the 16-byte key must stay zero while byte 0 still
    // holds a digit, and the whole key must still match keyFromPad.
    QCOMPARE(key[7], static_cast<unsigned char>(0));
    QVERIFY(key[0] != 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(key), 16), keyFromPad(pad));
}

void TestInternals::pathConversion_data()
{
    QTest::addColumn<QVector<char16_t>>("units");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("utf8");

    // Converts a QString into UTF-16 units and appends the 0 terminator that pathToUtf8 looks for;
    // a character outside the BMP stays as its two surrogate units.
    auto fromString = [](const QString &s) {
        QVector<char16_t> v;
        for (QChar c : s)
            v.append(char16_t(c.unicode()));
        v.append(0);
        return v;
    };
    QTest::newRow("ascii") << fromString(QStringLiteral("/tmp/a.dl")) << true << QByteArray("/tmp/a.dl");
    QTest::newRow("non-ascii") << fromString(QString::fromUtf8("/home/J\xC3\xBCrgen/\xE6\x97\xA5.dl")) << true
                               << QByteArray("/home/J\xC3\xBCrgen/\xE6\x97\xA5.dl");
    QTest::newRow("surrogate pair") << fromString(QString::fromUtf8("/x/\xF0\x9F\x98\x80")) << true
                                    << QByteArray("/x/\xF0\x9F\x98\x80");
    // A surrogate without its partner must make the conversion fail, whether it is high (0xD800)
    // or low (0xDC00).
    QVector<char16_t> lone {u'/', u'a', char16_t(0xD800), u'b', 0};
    QTest::newRow("lone high surrogate") << lone << false << QByteArray();
    QVector<char16_t> loneLow {u'/', char16_t(0xDC00), 0};
    QTest::newRow("lone low surrogate") << loneLow << false << QByteArray();
    // A bare terminator is an empty path and must be refused.
    QTest::newRow("empty") << QVector<char16_t> {0} << false << QByteArray();

    // With the terminator in the last slot of ENCRYPTAPI_PATH_UNITS units, this is the longest
    // accepted path: "/" plus 254 'a' is 255 characters, one fewer than the field.
    QVector<char16_t> longest(ENCRYPTAPI_PATH_UNITS, u'a');
    longest[0] = u'/';
    longest[ENCRYPTAPI_PATH_UNITS - 1] = 0;
    QTest::newRow("255 units") << longest << true << (QByteArray("/") + QByteArray(254, 'a'));
    // The only terminator sits 10 units past the end of the field, so no 0 appears within the
    // first ENCRYPTAPI_PATH_UNITS units and the path is refused.
    QVector<char16_t> tooLong(ENCRYPTAPI_PATH_UNITS + 10, u'a');
    tooLong.last() = 0;
    QTest::newRow("no terminator within 256") << tooLong << false << QByteArray();
    // 255 units of U+65E5 take three UTF-8 bytes each, giving 765 bytes, so this row also checks
    // that kUtf8PathMax has room for the longest multibyte path plus its terminator.
    QVector<char16_t> wide(ENCRYPTAPI_PATH_UNITS, char16_t(0x65E5));
    wide.last() = 0;
    QTest::newRow("255 three-byte units") << wide << true
                                         << QString(ENCRYPTAPI_PATH_UNITS - 1, QChar(0x65E5)).toUtf8();
}

void TestInternals::pathConversion()
{
    QFETCH(QVector<char16_t>, units);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, utf8);
    // QByteArray(out) reads up to the first zero byte, so on success pathToUtf8 must terminate the
    // output; on failure out is never read.
    char out[encapi::kUtf8PathMax];
    QCOMPARE(encapi::pathToUtf8(units.constData(), out), accepted);
    if (accepted)
        QCOMPARE(QByteArray(out), utf8);
}

QTEST_GUILESS_MAIN(TestInternals)
#include "tst_internals.moc"
