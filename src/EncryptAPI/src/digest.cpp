// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: LGPL-2.1-or-later

// SHA-256 identification codes and raw key-file readers.

#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <unistd.h>

using namespace encapi;

namespace {

// Hashes the buffer in one call and reports success only when the digest has exactly
// ENCRYPTAPI_CODE_SIZE bytes.
bool sha256Buffer(const unsigned char *data, size_t length, unsigned char code[ENCRYPTAPI_CODE_SIZE])
{
    unsigned int produced = 0;
    return EVP_Digest(data, length, code, &produced, EVP_sha256(), nullptr) == 1
        && produced == ENCRYPTAPI_CODE_SIZE;
}

// SHA-256 over a whole file, read in large pieces.  False when the file
// cannot be opened or read.
bool sha256File(const char *path, unsigned char code[ENCRYPTAPI_CODE_SIZE])
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = false;
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    auto *buffer = static_cast<unsigned char *>(std::malloc(kIoChunk));
    if (ctx && buffer && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1) {
        ok = true;
        for (;;) {
            // Pieces of kIoChunk bytes each; a short piece means readFull reached the end of the
            // file, so the loop stops without another read. For a 2.5 MiB file that is 1 MiB, 1
            // MiB and 0.5 MiB; an exact multiple ends on a read of 0.
            const long long n = readFull(fd, buffer, kIoChunk);
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            if (EVP_DigestUpdate(ctx, buffer, size_t(n)) != 1) {
                ok = false;
                break;
            }
            if (size_t(n) < kIoChunk)
                break;
        }
        unsigned int produced = 0;
        unsigned char digest[EVP_MAX_MD_SIZE];
        // The digest is copied into `code` only after finalising succeeds, so `code` is untouched
        // on any failure.
        if (ok && (EVP_DigestFinal_ex(ctx, digest, &produced) != 1 || produced != ENCRYPTAPI_CODE_SIZE))
            ok = false;
        if (ok)
            std::memcpy(code, digest, ENCRYPTAPI_CODE_SIZE);
    }
    // Every path after the open reaches this cleanup, including a failed allocation of the context
    // or the buffer.
    std::free(buffer);
    EVP_MD_CTX_free(ctx);
    ::close(fd);
    return ok;
}

// Opens a key file and reads up to `length` bytes; returns the count read or
// -1 when the file cannot be opened or read.
long long readKeyFile(const char16_t *keyFilePath, unsigned char *buffer, size_t length)
{
    char path[kUtf8PathMax];
    if (!pathToUtf8(keyFilePath, path))
        return -1;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const long long n = readFull(fd, buffer, length);
    ::close(fd);
    return n;
}

} // namespace

extern "C" {

int32_t IdentifyCodeByBuf(IdentifyBufJob *job) noexcept
{
    const ErrorQueueScope errors;
    // A nonzero `skip`, a null job or data, or a negative length is rejected before anything is
    // hashed.
    if (!job || !job->data || job->skip != 0 || job->length < 0)
        return 1;
    // Any other code length returns 0 without hashing, leaving `code` as it was.
    if (job->codeLength != ENCRYPTAPI_CODE_SIZE)
        return 0;
    return sha256Buffer(job->data, size_t(job->length), job->code) ? 0 : 1;
}

int32_t IdentifyCodeByFile(IdentifyFileJob *job) noexcept
{
    const ErrorQueueScope errors;
    if (!job)
        return 1;
    char input[kUtf8PathMax];
    char output[kUtf8PathMax];
    // The output path is converted before any hashing, so a bad output path fails with 1 and no
    // file is read.
    if (!pathToUtf8(job->outputPath, output))
        return 1;
    // Only here is the input hashed; otherwise the code already in the job is what gets written
    // out.
    if (job->skip == 0 && job->codeLength == ENCRYPTAPI_CODE_SIZE) {
        if (!pathToUtf8(job->inputPath, input) || !sha256File(input, job->code))
            return 1;
    }
    ReplacingFile out;
    // Failures on the output side return -1, apart from the 1 of input failures.
    if (!out.open(output, ReplacingFile::Shared))
        return -1;
    char text[2 * ENCRYPTAPI_CODE_SIZE + 1];
    for (size_t i = 0; i < ENCRYPTAPI_CODE_SIZE; ++i)
        std::snprintf(text + 2 * i, 3, "%02X", static_cast<unsigned>(job->code[i]));
    // If the write or the commit fails, the destructor's discard removes the unfinished file.
    return writeFull(out.fd(), text, 2 * ENCRYPTAPI_CODE_SIZE) && out.commit() ? 0 : -1;
}

int32_t EncryptGetKey(const char16_t *keyFilePath, unsigned char *buffer, int32_t length) noexcept
{
    if (!keyFilePath || !buffer || length < 0)
        return 1;
    char path[kUtf8PathMax];
    if (!pathToUtf8(keyFilePath, path))
        return 1;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    // The buffer is cleared first, so the bytes past a short read are zeros, though the result is
    // still 1.
    std::memset(buffer, 0, size_t(length));
    const long long n = readFull(fd, buffer, size_t(length));
    ::close(fd);
    // Success needs the file to supply the full `length`; a longer file is read only up to
    // `length`.
    return n == length ? 0 : 1;
}

unsigned char *CSEncryptGetKey(const char16_t *keyFilePath, int32_t length) noexcept
{
    if (!keyFilePath || length <= 0)
        return nullptr;
    auto *buffer = static_cast<unsigned char *>(std::calloc(size_t(length), 1));
    if (!buffer)
        return nullptr;
    if (readKeyFile(keyFilePath, buffer, size_t(length)) != length) {
        // Partial key bytes are wiped before the memory is freed.
        OPENSSL_cleanse(buffer, size_t(length));
        std::free(buffer);
        return nullptr;
    }
    // The caller owns this calloc'd buffer.
    return buffer;
}

} // extern "C"
