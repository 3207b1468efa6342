// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: LGPL-2.1-or-later

// Internal helpers shared by the EncryptAPI translation units.  Nothing here is
// exported; the library is built with hidden visibility.
#ifndef ENCRYPTAPI_INTERNAL_H
#define ENCRYPTAPI_INTERNAL_H

#include "EncryptApi.h"
#include "replacingfile.h"

#include <cstddef>
#include <cstdint>

#include <openssl/des.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <sys/types.h>

namespace encapi {

// Start value of the second CRC of the key derivation.  Writer and reader
// must agree on it: changing it makes every existing container unreadable.
constexpr uint32_t kSecondCrcSeed = 0x5EC0A7D1u;

constexpr size_t kDerivedKeySize = 16;
constexpr size_t kUnit = 16;

// Longest UTF-8 form of a path of ENCRYPTAPI_PATH_UNITS - 1 UTF-16 units.
constexpr size_t kUtf8PathMax = 3 * (ENCRYPTAPI_PATH_UNITS - 1) + 1;

// Chunk size for streaming file work; a multiple of kUnit.
constexpr size_t kIoChunk = 1u << 20;

// Held for the length of an entry point: whatever OpenSSL queues during the
// call, on any path, is dropped on return; what the caller's thread had
// queued before stays as it was.
class ErrorQueueScope {
public:
    ErrorQueueScope() noexcept { ERR_set_mark(); }
    ~ErrorQueueScope() { ERR_pop_to_mark(); }
    ErrorQueueScope(const ErrorQueueScope &) = delete;
    ErrorQueueScope &operator=(const ErrorQueueScope &) = delete;
};

// Raw CRC-32 register (reflected, polynomial 0xEDB88320, no final inversion).
uint32_t crcRegister(uint32_t start, const unsigned char *data, size_t length);

// Derives the 16-byte container key from a pad.
void deriveKey(const unsigned char *pad, size_t padLength, unsigned char key[kDerivedKeySize]);

// Fills `buffer` with cryptographically strong random bytes.
bool makePad(unsigned char *buffer, size_t length);

// Converts a zero-terminated UTF-16 path of at most ENCRYPTAPI_PATH_UNITS
// units (terminator included) into UTF-8.  False for null, empty, missing
// terminator or unpaired surrogates.
bool pathToUtf8(const char16_t *path, char out[kUtf8PathMax]);

// Number of units before the terminator, or -1 when there is none within
// ENCRYPTAPI_PATH_UNITS units.
int pathUnits(const char16_t *path);

// Read/write loops that survive short transfers and EINTR.
// readFull returns the number of bytes read (less than `length` only at end
// of file), or -1 on error.
long long readFull(int fd, void *buffer, size_t length);
long long preadFull(int fd, void *buffer, size_t length, long long offset);
bool writeFull(int fd, const void *buffer, size_t length);

// Creates a uniquely named file beside `destination` (exclusive create,
// never through a link); the name goes to `temp`.  Returns the descriptor
// or -1.
int createBeside(const char *destination, mode_t mode, char (&temp)[kUtf8PathMax + 32]);

// Syncs the folder holding `path`.
bool syncFolderOf(const char *path);

// Cipher of whole 16-byte units with one key, for the block functions and the
// container.  Supports algorithm 0 (DES, key size 56) and 1 (AES 128/192/256).
class UnitCipher {
public:
    UnitCipher() = default;
    ~UnitCipher();
    UnitCipher(const UnitCipher &) = delete;
    UnitCipher &operator=(const UnitCipher &) = delete;

    // False for an unsupported algorithm/key size or a set-up failure.
    bool init(bool encrypt, int32_t algorithm, int32_t keySize, const unsigned char *key);
    // Transforms `length` bytes; `length` must be a multiple of the block size
    // of the cipher (8 for DES, 16 for AES).  In place is allowed.
    bool run(const unsigned char *in, unsigned char *out, size_t length);

private:
    EVP_CIPHER_CTX *ctx_ = nullptr;
    bool des_ = false;
    bool encrypt_ = true;
    DES_key_schedule desSchedule_ {};
};

// True for the cipher settings the container functions accept with their
// 16-byte derived key.
inline bool fileCipherSupported(int32_t algorithm, int32_t keySize)
{
    return (algorithm == ENCRYPTAPI_ALG_AES && keySize == 128)
        || (algorithm == ENCRYPTAPI_ALG_DES && keySize == 56);
}

inline void putLe32(unsigned char *p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

inline uint32_t getLe32(const unsigned char *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Parses the two-digit trailer "00".."15"; -1 for anything else.
inline int parseTrailer(const unsigned char *two)
{
    if (two[0] < '0' || two[0] > '9' || two[1] < '0' || two[1] > '9')
        return -1;
    const int value = (two[0] - '0') * 10 + (two[1] - '0');
    return value <= 15 ? value : -1;
}

} // namespace encapi

#endif // ENCRYPTAPI_INTERNAL_H
