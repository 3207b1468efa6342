// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// EncryptByBuf / DecryptByBuf: published vectors, partial blocks, codes,
// and a cross-check with the openssl command.

#include "testsupport.h"

#include <QtTest>

using namespace testsupport;

// C++ callers see every entry point as noexcept: nothing thrown inside may
// unwind into a C caller's frames.
static_assert(noexcept(EncryptByBuf(nullptr)) && noexcept(DecryptByBuf(nullptr)), "block layer");
// The operands of noexcept are never evaluated, so these null pointers and zero sizes call
// nothing; they only pick each entry point's signature, and the check fails to compile if any
// container function could throw.
static_assert(noexcept(EncryptByFile(nullptr)) && noexcept(DecryptByFile(nullptr))
                  && noexcept(EncryptByFilePath(nullptr, nullptr)) && noexcept(DecryptByFilePath(nullptr, nullptr))
                  && noexcept(CSEncryptByFile(nullptr, nullptr, nullptr, 0, 0))
                  && noexcept(CSDecryptByFile(nullptr, nullptr, nullptr, 0, 0)) && noexcept(CheckAcpFileVer(nullptr)),
              "container");
// EncryptApiText {} is a value-initialized temporary that only supplies the argument type; no
// string is read.
static_assert(noexcept(EncryptString(EncryptApiText {}, nullptr)) && noexcept(DecryptString(EncryptApiText {}, nullptr))
                  && noexcept(EncryptAESByData(nullptr, 0, nullptr, nullptr))
                  && noexcept(DecryptAESByData(nullptr, 0, nullptr, nullptr))
                  && noexcept(getEncryptAESResultSize(0)) && noexcept(getDecryptAESResultSize(nullptr, 0)),
              "buffers and strings");
static_assert(noexcept(AsymGetKey(nullptr)) && noexcept(AsymEncryptByBuf(nullptr)) && noexcept(AsymDecryptByBuf(nullptr))
                  && noexcept(AsymEncryptByFile(nullptr)) && noexcept(AsymDecryptByFile(nullptr)),
              "RSA");
static_assert(noexcept(IdentifyCodeByBuf(nullptr)) && noexcept(IdentifyCodeByFile(nullptr))
                  && noexcept(EncryptGetKey(nullptr, nullptr, 0)) && noexcept(CSEncryptGetKey(nullptr, 0)),
              "digests and key files");

namespace {

// Builds a BlockCryptParams by aggregate initialization, so the values follow the struct's field
// order. A negative length stands for the whole source (64 bytes of source with length 17 gives
// 17). The destination is taken by non-const reference so data() yields a writable pointer; the
// caller sizes it.
BlockCryptParams params(const QByteArray &source, QByteArray &destination, const QByteArray &key, int keySize,
                        int algorithm, int length = -1)
{
    return BlockCryptParams {reinterpret_cast<const unsigned char *>(source.constData()),
                             reinterpret_cast<unsigned char *>(destination.data()),
                             uint32_t(length < 0 ? source.size() : length),
                             reinterpret_cast<const unsigned char *>(key.constData()), keySize, algorithm};
}

} // namespace

// Data-driven Qt Test: each X_data slot fills a table and the matching X slot runs once per row.
class TestBlockCipher : public QObject
{
    Q_OBJECT
private slots:
    void knownAnswers_data();
    void knownAnswers();
    void partialBlocks_data();
    void partialBlocks();
    void refused_data();
    void refused();
    void nullPointers();
    void matchesOpensslCommand_data();
    void matchesOpensslCommand();
};

// Known-answer rows, as the row names say; algorithm code 1 is AES at 128, 192 or 256 bits and
// code 0 is DES with key size 56.
void TestBlockCipher::knownAnswers_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("keySize");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");

    const QByteArray fipsPlain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QTest::newRow("AES-128 FIPS-197 C.1") << 1 << 128 << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")
                                          << fipsPlain << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("AES-192 FIPS-197 C.2") << 1 << 192
                                          << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f1011121314151617")
                                          << fipsPlain << QByteArray::fromHex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("AES-256 FIPS-197 C.3")
        << 1 << 256 << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
        << fipsPlain << QByteArray::fromHex("8ea2b7ca516745bfeafc49904b496089");
    QTest::newRow("AES-128 SP800-38A ECB, 4 blocks")
        << 1 << 128 << QByteArray::fromHex("2b7e151628aed2a6abf7158809cf4f3c")
        << QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                               "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710")
        << QByteArray::fromHex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                               "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
    QTest::newRow("DES classic") << 0 << 56 << QByteArray::fromHex("133457799BBCDFF1")
                                 << QByteArray::fromHex("0123456789ABCDEF") << QByteArray::fromHex("85E813540F0AB405");
    QTest::newRow("DES two blocks") << 0 << 56 << QByteArray::fromHex("0E329232EA6D0D73")
                                    << QByteArray::fromHex("87878787878787878787878787878787")
                                    << QByteArray::fromHex("00000000000000000000000000000000");
    // Same plain and cipher text as the classic row but with four extra key bytes, so a different
    // result would show the bytes past the eighth being read.
    QTest::newRow("DES reads only 8 key bytes") << 0 << 56 << QByteArray::fromHex("133457799BBCDFF1FFFFFFFF")
                                                << QByteArray::fromHex("0123456789ABCDEF")
                                                << QByteArray::fromHex("85E813540F0AB405");
}

// Each vector is checked in both directions with destinations exactly the input size; hex
// comparison makes a mismatch readable in the log.
void TestBlockCipher::knownAnswers()
{
    QFETCH(int, algorithm);
    QFETCH(int, keySize);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);

    QByteArray out(plain.size(), '\0');
    BlockCryptParams enc = params(plain, out, key, keySize, algorithm);
    QCOMPARE(EncryptByBuf(&enc), 0);
    QCOMPARE(out.toHex(), cipher.toHex());

    QByteArray back(cipher.size(), '\0');
    BlockCryptParams dec = params(cipher, back, key, keySize, algorithm);
    QCOMPARE(DecryptByBuf(&dec), 0);
    QCOMPARE(back.toHex(), plain.toHex());
}

// AES rounds a partial block up (1 becomes 16, 17 becomes 32, 33 becomes 48), DES drops it (12
// becomes 8, 7 becomes 0), and code 2 writes nothing yet still returns 0 with key size 999.
void TestBlockCipher::partialBlocks_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("keySize");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("written");   // destination bytes that change

    QTest::newRow("AES length 0") << 1 << 128 << 0 << 0;
    QTest::newRow("AES length 1") << 1 << 128 << 1 << 16;
    QTest::newRow("AES length 17") << 1 << 128 << 17 << 32;
    QTest::newRow("AES-256 length 33") << 1 << 256 << 33 << 48;
    QTest::newRow("DES length 12") << 0 << 56 << 12 << 8;
    QTest::newRow("DES length 7") << 0 << 56 << 7 << 0;
    QTest::newRow("none") << 2 << 999 << 32 << 0;
}

// The 64-byte destination starts filled with a sentinel; every byte from written onward must still
// hold it, so no run writes past its rounded length.
void TestBlockCipher::partialBlocks()
{
    QFETCH(int, algorithm);
    QFETCH(int, keySize);
    QFETCH(int, length);
    QFETCH(int, written);

    const QByteArray key = patternBytes(32, 7);
    const QByteArray source = patternBytes(64, 8);
    const char sentinel = char(0xA5);
    QByteArray out(64, sentinel);
    BlockCryptParams enc = params(source, out, key, keySize, algorithm, length);
    QCOMPARE(EncryptByBuf(&enc), 0);
    QCOMPARE(out.mid(written), QByteArray(64 - written, sentinel));

    // Only AES pads, so only AES is compared against an encryption of the zero-padded input; for
    // length 17 the reference encrypts 17 source bytes plus 15 zeros, and decrypting must return
    // those 32 bytes including the zeros.
    if (algorithm == 1 && length > 0) {
        // The last block is the remaining bytes followed by zeros.
        QByteArray padded = source.left(length);
        padded.append(QByteArray(written - length, '\0'));
        QByteArray reference(written, '\0');
        BlockCryptParams whole = params(padded, reference, key, keySize, algorithm);
        QCOMPARE(EncryptByBuf(&whole), 0);
        QCOMPARE(out.left(written).toHex(), reference.toHex());

        QByteArray back(written, '\0');
        BlockCryptParams dec = params(out.left(written), back, key, keySize, algorithm);
        QCOMPARE(DecryptByBuf(&dec), 0);
        QCOMPARE(back, padded);
    }
}

// Key sizes that do not belong to the algorithm, and codes outside those accepted in the other
// tests.
void TestBlockCipher::refused_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("keySize");
    QTest::newRow("AES key size 64") << 1 << 64;
    QTest::newRow("AES key size 0") << 1 << 0;
    QTest::newRow("DES key size 64") << 0 << 64;
    QTest::newRow("DES key size 128") << 0 << 128;
    QTest::newRow("code 3") << 3 << 128;
    QTest::newRow("code -1") << -1 << 128;
}

// The same params serve both directions; both must return 1, and the destination must still hold
// 0x5A afterwards, so a refusal happens before any byte is written.
void TestBlockCipher::refused()
{
    QFETCH(int, algorithm);
    QFETCH(int, keySize);
    const QByteArray key = patternBytes(32, 1);
    const QByteArray source = patternBytes(32, 2);
    QByteArray out(32, char(0x5A));
    BlockCryptParams p = params(source, out, key, keySize, algorithm);
    QCOMPARE(EncryptByBuf(&p), 1);
    QCOMPARE(DecryptByBuf(&p), 1);
    QCOMPARE(out, QByteArray(32, char(0x5A)));
}

// Each pointer is nulled on its own, with the params rebuilt between cases, so every refusal has a
// single cause.
void TestBlockCipher::nullPointers()
{
    const QByteArray key = patternBytes(16, 1);
    const QByteArray source = patternBytes(16, 2);
    QByteArray out(16, '\0');
    QCOMPARE(EncryptByBuf(nullptr), 1);
    QCOMPARE(DecryptByBuf(nullptr), 1);
    BlockCryptParams p = params(source, out, key, 128, 1);
    p.source = nullptr;
    QCOMPARE(EncryptByBuf(&p), 1);
    p = params(source, out, key, 128, 1);
    p.destination = nullptr;
    QCOMPARE(EncryptByBuf(&p), 1);
    p = params(source, out, key, 128, 1);
    p.key = nullptr;
    QCOMPARE(DecryptByBuf(&p), 1);
    // Code 2 still needs its pointers.
    p = params(source, out, key, 128, 2);
    p.key = nullptr;
    QCOMPARE(EncryptByBuf(&p), 1);
}

// The lengths are whole blocks for both ciphers, so -nopad accepts them.
void TestBlockCipher::matchesOpensslCommand_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("keySize");
    QTest::addColumn<int>("length");
    QTest::newRow("AES-128, 4 KiB") << 1 << 128 << 4096;
    QTest::newRow("AES-192, 1 block") << 1 << 192 << 16;
    QTest::newRow("AES-256, 1000 blocks") << 1 << 256 << 16000;
    QTest::newRow("DES, 512 blocks") << 0 << 56 << 4096;
}

void TestBlockCipher::matchesOpensslCommand()
{
    REQUIRE_TOOL("openssl", "openssl");
    QFETCH(int, algorithm);
    QFETCH(int, keySize);
    QFETCH(int, length);
    // DES always takes an 8-byte key; AES takes keySize / 8. The seeds follow key size and length,
    // so each row gets its own key and data.
    const QByteArray key = patternBytes(algorithm == 0 ? 8 : keySize / 8, unsigned(keySize));
    const QByteArray plain = patternBytes(length, unsigned(length));

    QByteArray ours(length, '\0');
    BlockCryptParams p = params(plain, ours, key, keySize, algorithm);
    QCOMPARE(EncryptByBuf(&p), 0);

    // Builds the openssl enc arguments for the same cipher in ECB mode, which takes no IV.
    QStringList args;
    if (algorithm == 0) {
        // DES lives in the legacy provider of OpenSSL 3.
        args << QStringLiteral("enc") << QStringLiteral("-des-ecb") << QStringLiteral("-provider")
             << QStringLiteral("legacy") << QStringLiteral("-provider") << QStringLiteral("default");
    } else {
        args << QStringLiteral("enc") << QStringLiteral("-aes-%1-ecb").arg(keySize);
    }
    // -nopad stops openssl from adding its own padding, so both sides encrypt exactly the given
    // whole blocks.
    args << QStringLiteral("-nopad") << QStringLiteral("-K") << QString::fromLatin1(key.toHex());
    const ToolResult enc = runTool(QStringLiteral("openssl"), args, plain);
    // Only a DES failure is taken as the tool lacking the legacy provider and skipped; an AES
    // failure fails at the next check.
    if (algorithm == 0 && enc.exitCode != 0)
        QSKIP("openssl has no legacy provider for DES");
    QCOMPARE(enc.exitCode, 0);
    QCOMPARE(ours.toHex(), enc.out.toHex());

    // Appending -d to args in place reuses the same cipher and key to decrypt the library's output
    // back to the plain text.
    const ToolResult dec = runTool(QStringLiteral("openssl"), args << QStringLiteral("-d"), ours);
    QCOMPARE(dec.exitCode, 0);
    QCOMPARE(dec.out, plain);
}

// Generates a main without a GUI application object; the moc include is needed because Q_OBJECT is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestBlockCipher)
#include "tst_blockcipher.moc"
