// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: LGPL-2.1-or-later

// Buffer encryption with a caller-supplied pad, and string encryption with
// the library's fixed string key.

#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <openssl/crypto.h>

using namespace encapi;

namespace {

// Fixed AES-128 key of the string functions.
constexpr unsigned char kStringKey[16] = {
    0x3B, 0x91, 0xC4, 0x07, 0x5E, 0xA2, 0x68, 0xF1, 0x2D, 0x84, 0x19, 0xB6, 0x7C, 0xE3, 0x50, 0x0A,
};

// Longest string accepted by the string functions, in UTF-16 units.
constexpr uint32_t kMaxStringUnits = 1u << 28;

// Rounds up to the next multiple of kUnit. An exact multiple and 0 stay as they are; with 16-byte
// units, 33 becomes 48.
uint64_t roundUpUnit(uint64_t bytes)
{
    return (bytes + kUnit - 1) / kUnit * kUnit;
}

} // namespace

extern "C" {

// Gives the output size of EncryptAESByData: the padded data plus a two-character trailer. With
// 16-byte units, 20 gives 32 + 2 = 34. A result of 0 covers both empty input and a size past 32
// bits.
uint32_t getEncryptAESResultSize(uint32_t plainLength) noexcept
{
    if (plainLength == 0)
        return 0;
    const uint64_t size = roundUpUnit(plainLength) + 2;
    return size > 0xFFFFFFFFull ? 0 : static_cast<uint32_t>(size);
}

// Accepts only one or more whole 16-byte units plus 2 trailer bytes, then subtracts the zero-fill
// count read from the trailer. For example, 34 bytes whose trailer parseTrailer reads as 12 give
// 34 - 12 - 2 = 20.
uint32_t getDecryptAESResultSize(const unsigned char *cipher, uint32_t cipherLength) noexcept
{
    if (!cipher || cipherLength < 18 || cipherLength % 16 != 2)
        return 0;
    const int zeros = parseTrailer(cipher + cipherLength - 2);
    if (zeros < 0)
        return 0;
    return cipherLength - static_cast<uint32_t>(zeros) - 2;
}

int32_t EncryptAESByData(const unsigned char *plain, uint32_t plainLength, unsigned char *cipher,
                         const unsigned char *pad) noexcept
{
    const ErrorQueueScope errors;
    if (!plain || !cipher || !pad || plainLength == 0)
        return 1;
    const uint32_t outSize = getEncryptAESResultSize(plainLength);
    if (outSize == 0)
        return 1;

    unsigned char key[kDerivedKeySize];
    // The key depends only on the pad, so decryption must be given the same pad. The pad must hold
    // ENCRYPTAPI_PAD_SIZE bytes.
    deriveKey(pad, ENCRYPTAPI_PAD_SIZE, key);
    int32_t result = 1;
    {
        UnitCipher aes;
        if (aes.init(true, ENCRYPTAPI_ALG_AES, 128, key)) {
            // For example, a plainLength of 20 gives whole 16, rest 4 and zeros 12, and the
            // trailer becomes "12".
            const uint32_t whole = plainLength / kUnit * kUnit;
            const uint32_t rest = plainLength - whole;
            const uint32_t zeros = rest ? static_cast<uint32_t>(kUnit) - rest : 0;
            // The output is zeroed before use and again on failure, so a failed call leaves no
            // partial cipher text.
            std::memset(cipher, 0, outSize);
            bool ok = whole == 0 || aes.run(plain, cipher, whole);
            if (ok && rest) {
                unsigned char last[kUnit] = {};
                std::memcpy(last, plain + whole, rest);
                ok = aes.run(last, cipher + whole, kUnit);
                OPENSSL_cleanse(last, sizeof last);
            }
            if (ok) {
                char trailer[3];
                // Two decimal digits, which are 00 when plainLength is a whole number of units.
                // The terminating NUL lands in trailer[2] and is not copied.
                std::snprintf(trailer, sizeof trailer, "%02u", static_cast<unsigned>(zeros));
                std::memcpy(cipher + outSize - 2, trailer, 2);
                result = 0;
            } else {
                std::memset(cipher, 0, outSize);
            }
        }
    }
    OPENSSL_cleanse(key, sizeof key);
    return result;
}

int32_t DecryptAESByData(const unsigned char *cipher, uint32_t cipherLength, unsigned char *plain,
                         const unsigned char *pad) noexcept
{
    const ErrorQueueScope errors;
    // This is the same shape test as in getDecryptAESResultSize; a length of 17 or less is the
    // same as a length under 18.
    if (!cipher || !plain || !pad || cipherLength <= 17 || cipherLength % 16 != 2)
        return 1;
    const uint32_t outSize = getDecryptAESResultSize(cipher, cipherLength);
    if (outSize == 0)
        return 1;   // corrupt trailer: nothing is written
    const uint32_t units = cipherLength - 2;
    // The number of bytes of the final unit that belong to the plain text. For example, with 34
    // bytes and zeros 12: units is 32, head is 16, outSize is 20 and keepLast is 4.
    const uint32_t keepLast = outSize - (units - static_cast<uint32_t>(kUnit));

    unsigned char key[kDerivedKeySize];
    deriveKey(pad, ENCRYPTAPI_PAD_SIZE, key);
    int32_t result = 1;
    {
        UnitCipher aes;
        if (aes.init(false, ENCRYPTAPI_ALG_AES, 128, key)) {
            std::memset(plain, 0, outSize);
            const uint32_t head = units - static_cast<uint32_t>(kUnit);
            bool ok = head == 0 || aes.run(cipher, plain, head);
            // The final unit is decrypted into a local buffer, so its zero-fill never reaches
            // plain, which holds only outSize bytes.
            unsigned char last[kUnit];
            if (ok)
                ok = aes.run(cipher + head, last, kUnit);
            if (ok) {
                std::memcpy(plain + head, last, keepLast);
                result = 0;
            } else {
                std::memset(plain, 0, outSize);
            }
            OPENSSL_cleanse(last, sizeof last);
        }
    }
    OPENSSL_cleanse(key, sizeof key);
    return result;
}

// Builds a frame of the byte count, written as UTF-16 decimal digits, followed by the text. It
// encrypts the frame with the fixed key through EncryptByBuf and returns the cipher bytes as
// UTF-16 units. When the buffer is too small, length still reports the units needed.
int32_t EncryptString(EncryptApiText plain, EncryptApiTextBuffer *cipher) noexcept
{
    if (!cipher)
        return 1;
    cipher->length = 0;
    if ((!plain.units && plain.length > 0) || plain.length > kMaxStringUnits)
        return 1;

    char digits[16] = {};
    // Gives at least four digits, and more once the byte count passes 9999. For example, 3 units
    // give "0006".
    const int digitCount = std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(plain.length) * 2u);
    if (digitCount <= 0)
        return 1;
    // For example, 3 units give 4 + 3 = 7 frame units, which is 14 bytes; with 16-byte units this
    // rounds to 16 cipher bytes.
    const uint64_t frameUnits = uint64_t(digitCount) + plain.length;
    const uint64_t frameBytes = frameUnits * 2;
    const uint64_t cipherBytes = roundUpUnit(frameBytes);

    auto *frame = static_cast<char16_t *>(std::calloc(cipherBytes / 2 + 1, sizeof(char16_t)));
    auto *out = static_cast<unsigned char *>(std::calloc(cipherBytes + 1, 1));
    int32_t result = 1;
    if (frame && out) {
        for (int i = 0; i < digitCount; ++i)
            frame[i] = static_cast<char16_t>(digits[i]);
        if (plain.length > 0)
            std::memcpy(frame + digitCount, plain.units, size_t(plain.length) * sizeof(char16_t));
        BlockCryptParams params {reinterpret_cast<const unsigned char *>(frame), out,
                                 static_cast<uint32_t>(frameBytes), kStringKey, 128, ENCRYPTAPI_ALG_AES};
        if (EncryptByBuf(&params) == 0) {
            // The cipher bytes are carried as UTF-16 text up to the first zero unit.
            const uint64_t totalUnits = cipherBytes / 2;
            uint64_t count = 0;
            while (count < totalUnits) {
                char16_t unit;
                std::memcpy(&unit, out + count * 2, sizeof unit);
                if (unit == 0)
                    break;
                ++count;
            }
            // The capacity must also hold the terminating zero unit. If it is too small, or units
            // is null, the call returns 1 with length set to the count needed.
            if (count + 1 > cipher->capacity || !cipher->units) {
                cipher->length = static_cast<uint32_t>(count);
            } else {
                std::memcpy(cipher->units, out, size_t(count) * 2);
                cipher->units[count] = 0;
                cipher->length = static_cast<uint32_t>(count);
                result = 0;
            }
        }
    }
    if (frame) {
        OPENSSL_cleanse(frame, size_t(cipherBytes / 2 + 1) * sizeof(char16_t));
        std::free(frame);
    }
    if (out)
        std::free(out);
    return result;
}

int32_t DecryptString(EncryptApiText cipher, EncryptApiTextBuffer *plain) noexcept
{
    if (!plain)
        return 1;
    plain->length = 0;
    if (!cipher.units || cipher.length == 0 || cipher.length > kMaxStringUnits)
        return 1;

    const uint64_t bytes = uint64_t(cipher.length) * 2;
    // DecryptByBuf writes a whole final unit for a partial one, so the output buffer is sized to
    // the rounded length.
    const uint64_t plainBytes = roundUpUnit(bytes);
    auto *out = static_cast<unsigned char *>(std::calloc(plainBytes + 1, 1));
    if (!out)
        return 1;
    int32_t result = 1;
    BlockCryptParams params {reinterpret_cast<const unsigned char *>(cipher.units), out,
                             static_cast<uint32_t>(bytes), kStringKey, 128, ENCRYPTAPI_ALG_AES};
    // At least 8 bytes are needed so that the four digit units exist.
    if (DecryptByBuf(&params) == 0 && plainBytes >= 8) {
        // The first four units hold the recorded byte length.
        uint64_t recorded = 0;
        bool digits = true;
        for (int i = 0; i < 4; ++i) {
            char16_t unit;
            std::memcpy(&unit, out + i * 2, sizeof unit);
            if (unit < u'0' || unit > u'9') {
                digits = false;
                break;
            }
            // For example, the units '0','0','0','6' give recorded 6 bytes, which is 3 units.
            recorded = recorded * 10 + (unit - u'0');
        }
        if (digits) {
            const uint64_t available = plainBytes - 8;
            // The recorded count is limited to the bytes after the 8-byte prefix and then halved
            // to units, so an odd byte count drops its last byte.
            const uint64_t take = (recorded < available ? recorded : available) / 2;
            // The same capacity rule as EncryptString: room for take units plus a terminating
            // zero.
            if (take + 1 > plain->capacity || !plain->units) {
                plain->length = static_cast<uint32_t>(take);
            } else {
                if (take > 0)
                    std::memcpy(plain->units, out + 8, size_t(take) * 2);
                plain->units[take] = 0;
                plain->length = static_cast<uint32_t>(take);
                result = 0;
            }
        }
    }
    // The whole buffer, including the decrypted text, is wiped before it is freed.
    OPENSSL_cleanse(out, size_t(plainBytes + 1));
    std::free(out);
    return result;
}

} // extern "C"
