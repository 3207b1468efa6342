// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: LGPL-2.1-or-later

// Block layer: the unit cipher, the CRC register routine, the key
// derivation, the pad generator and the file and path helpers shared by the
// library's functions. The exported block functions are in blockjob.cpp.

#include "internal.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <unistd.h>

namespace encapi {

namespace {

constexpr std::array<uint32_t, 256> makeCrcTable()
{
    std::array<uint32_t, 256> table {};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : (c >> 1);
        table[n] = c;
    }
    return table;
}

// Computed at compile time: identical for every use and never written at
// run time, so concurrent callers share it safely.
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

const EVP_CIPHER *aesCipher(int32_t keySize)
{
    switch (keySize) {
    case 128: return EVP_aes_128_ecb();
    case 192: return EVP_aes_192_ecb();
    case 256: return EVP_aes_256_ecb();
    default: return nullptr;
    }
}

// Writes "%X" of `value` into 8 key bytes, zero-filled after the digits.
void hexHalf(uint32_t value, unsigned char out[8])
{
    char text[9] = {};
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned int>(value));
    std::memcpy(out, text, 8);
    OPENSSL_cleanse(text, sizeof text);
}

} // namespace

uint32_t crcRegister(uint32_t start, const unsigned char *data, size_t length)
{
    uint32_t reg = start;
    for (size_t i = 0; i < length; ++i)
        reg = (reg >> 8) ^ kCrcTable[(reg ^ data[i]) & 0xFFu];
    return reg;
}

void deriveKey(const unsigned char *pad, size_t padLength, unsigned char key[kDerivedKeySize])
{
    std::memset(key, 0, kDerivedKeySize);
    uint32_t c1 = crcRegister(0xFFFFFFFFu, pad, padLength);
    uint32_t c2 = crcRegister(kSecondCrcSeed, pad, padLength);
    hexHalf(c1, key);
    hexHalf(c2, key + 8);
    OPENSSL_cleanse(&c1, sizeof c1);
    OPENSSL_cleanse(&c2, sizeof c2);
}

bool makePad(unsigned char *buffer, size_t length)
{
    if (length > INT_MAX)
        return false;
    return RAND_bytes(buffer, static_cast<int>(length)) == 1;
}

int pathUnits(const char16_t *path)
{
    if (!path)
        return -1;
    for (int i = 0; i < ENCRYPTAPI_PATH_UNITS; ++i) {
        if (path[i] == 0)
            return i;
    }
    return -1;
}

bool pathToUtf8(const char16_t *path, char out[kUtf8PathMax])
{
    const int units = pathUnits(path);
    if (units <= 0)
        return false;
    size_t o = 0;
    for (int i = 0; i < units; ++i) {
        uint32_t cp = path[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (i + 1 >= units || path[i + 1] < 0xDC00 || path[i + 1] > 0xDFFF)
                return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (uint32_t(path[i + 1]) - 0xDC00);
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return false;
        }
        // Four bytes at most per step; the buffer holds three per unit, and a
        // four-byte sequence always consumes two units.
        if (cp < 0x80) {
            out[o++] = static_cast<char>(cp);
        } else if (cp < 0x800) {
            out[o++] = static_cast<char>(0xC0 | (cp >> 6));
            out[o++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out[o++] = static_cast<char>(0xE0 | (cp >> 12));
            out[o++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[o++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out[o++] = static_cast<char>(0xF0 | (cp >> 18));
            out[o++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out[o++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[o++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    out[o] = '\0';
    return true;
}

long long readFull(int fd, void *buffer, size_t length)
{
    auto *p = static_cast<unsigned char *>(buffer);
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::read(fd, p + done, length - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long long>(done);
}

long long preadFull(int fd, void *buffer, size_t length, long long offset)
{
    auto *p = static_cast<unsigned char *>(buffer);
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, p + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long long>(done);
}

bool writeFull(int fd, const void *buffer, size_t length)
{
    const auto *p = static_cast<const unsigned char *>(buffer);
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, p + done, length - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

UnitCipher::~UnitCipher()
{
    EVP_CIPHER_CTX_free(ctx_);   // wipes the expanded key
    OPENSSL_cleanse(&desSchedule_, sizeof desSchedule_);
}

bool UnitCipher::init(bool encrypt, int32_t algorithm, int32_t keySize, const unsigned char *key)
{
    encrypt_ = encrypt;
    if (algorithm == ENCRYPTAPI_ALG_DES) {
        if (keySize != 56)
            return false;
        DES_cblock block;
        std::memcpy(block, key, sizeof block);
        // The parity bits play no part in the key; the schedule is built as is.
        DES_set_key_unchecked(&block, &desSchedule_);
        OPENSSL_cleanse(block, sizeof block);
        des_ = true;
        return true;
    }
    if (algorithm != ENCRYPTAPI_ALG_AES)
        return false;
    const EVP_CIPHER *cipher = aesCipher(keySize);
    if (!cipher)
        return false;
    ctx_ = EVP_CIPHER_CTX_new();
    if (!ctx_)
        return false;
    if (EVP_CipherInit_ex(ctx_, cipher, nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        return false;
    if (EVP_CIPHER_CTX_set_padding(ctx_, 0) != 1)
        return false;
    return true;
}

bool UnitCipher::run(const unsigned char *in, unsigned char *out, size_t length)
{
    if (des_) {
        if (length % 8 != 0)
            return false;
        for (size_t i = 0; i < length; i += 8) {
            DES_cblock src;
            std::memcpy(src, in + i, 8);
            DES_cblock dst;
            DES_ecb_encrypt(&src, &dst, &desSchedule_, encrypt_ ? DES_ENCRYPT : DES_DECRYPT);
            std::memcpy(out + i, dst, 8);
        }
        return true;
    }
    if (!ctx_ || length % kUnit != 0)
        return false;
    // ECB without padding: each block is transformed on its own, exactly as
    // single-block calls would; lengths go in slices that fit an int.
    constexpr size_t kSlice = size_t(1) << 30;
    size_t done = 0;
    while (done < length) {
        const size_t part = (length - done < kSlice) ? length - done : kSlice;
        int produced = 0;
        if (EVP_CipherUpdate(ctx_, out + done, &produced, in + done, static_cast<int>(part)) != 1)
            return false;
        if (produced != static_cast<int>(part))
            return false;
        done += part;
    }
    return true;
}

} // namespace encapi
