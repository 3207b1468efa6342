// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: LGPL-2.1-or-later

// RSA key pair generation and PKCS#1 v1.5 operations with PEM key files.

#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace encapi;

namespace {

constexpr int kModulusBits = 1024;
constexpr unsigned long kPublicExponent = 65537;
constexpr char kPrivateKeyFile[] = "./RsaPrikey.key";
constexpr char kPublicKeyFile[] = "./RsaPubkey.key";
constexpr size_t kPlainPiece = 16;
constexpr size_t kCipherPiece = 128;

// Pass phrase callback of the PEM readers: the library never asks for one,
// so a protected key file fails at once instead of prompting on the terminal
// or reading standard input.
int refusePassphrase(char *, int, int, void *)
{
    return -1;
}

RSA *readKey(const char16_t *keyFilePath, int32_t mode)
{
    char path[kUtf8PathMax];
    if (!pathToUtf8(keyFilePath, path))
        return nullptr;
    FILE *stream = std::fopen(path, "rbe");
    if (!stream)
        return nullptr;
    RSA *rsa = mode == ENCRYPTAPI_RSA_MODE_PUBLIC
        ? PEM_read_RSA_PUBKEY(stream, nullptr, refusePassphrase, nullptr)
        : PEM_read_RSAPrivateKey(stream, nullptr, refusePassphrase, nullptr);
    std::fclose(stream);
    return rsa;
}

// One RSA operation.  `capacity` is the room behind the destination: a key
// whose blocks do not fit is refused before anything is written.
int32_t asymBuf(const AsymBufJob *job, bool encrypt, size_t capacity)
{
    if (!job || job->reserved != 0)
        return -1;
    if (job->mode != ENCRYPTAPI_RSA_MODE_PUBLIC && job->mode != ENCRYPTAPI_RSA_MODE_PRIVATE)
        return -1;
    if (!job->source || !job->destination || job->length < 0)
        return -1;
    RSA *rsa = readKey(job->keyFilePath, job->mode);
    if (!rsa)
        return -1;
    int32_t result = -1;
    const int blockSize = RSA_size(rsa);
    if (blockSize > 0 && size_t(blockSize) <= capacity) {
        int n;
        if (encrypt) {
            n = job->mode == ENCRYPTAPI_RSA_MODE_PUBLIC
                  ? RSA_public_encrypt(job->length, job->source, job->destination, rsa, RSA_PKCS1_PADDING)
                  : RSA_private_encrypt(job->length, job->source, job->destination, rsa, RSA_PKCS1_PADDING);
        } else {
            n = job->mode == ENCRYPTAPI_RSA_MODE_PUBLIC
                  ? RSA_public_decrypt(job->length, job->source, job->destination, rsa, RSA_PKCS1_PADDING)
                  : RSA_private_decrypt(job->length, job->source, job->destination, rsa, RSA_PKCS1_PADDING);
        }
        result = n > 0 ? n : -1;
    }
    RSA_free(rsa);
    return result;
}

struct RsaFree {
    void operator()(RSA *rsa) const { RSA_free(rsa); }   // clears a private key
};
struct BnFree {
    void operator()(BIGNUM *bn) const { BN_free(bn); }
};
using RsaPtr = std::unique_ptr<RSA, RsaFree>;
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;

// Writes the private (PKCS#1, not encrypted) or public ("PUBLIC KEY") PEM form
// of `rsa` to `fd`.
bool writePem(int fd, RSA *rsa, bool privateKey)
{
    BIO *memory = BIO_new(BIO_s_mem());
    if (!memory)
        return false;
    bool ok = privateKey ? PEM_write_bio_RSAPrivateKey(memory, rsa, nullptr, nullptr, 0, nullptr, nullptr) == 1
                         : PEM_write_bio_RSA_PUBKEY(memory, rsa) == 1;
    if (ok) {
        char *text = nullptr;
        const long length = BIO_get_mem_data(memory, &text);
        ok = length > 0 && writeFull(fd, text, size_t(length));
        if (text && length > 0)
            OPENSSL_cleanse(text, size_t(length));
    }
    BIO_free(memory);
    return ok;
}

AsymBufJob pieceJob(const AsymFileJob *job, const unsigned char *in, unsigned char *out)
{
    AsymBufJob piece;
    std::memset(&piece, 0, sizeof piece);
    piece.source = in;
    piece.destination = out;
    std::memcpy(piece.keyFilePath, job->keyFilePath, sizeof piece.keyFilePath);
    piece.reserved = job->reserved;
    piece.mode = job->mode;
    std::memcpy(piece.keyAreas, job->keyAreas, sizeof piece.keyAreas);
    piece.keySize = job->keySize;
    return piece;
}

} // namespace

extern "C" {

int32_t AsymGetKey(AsymBufJob *job) noexcept
{
    const ErrorQueueScope errors;
    if (!job || job->reserved != 0)
        return 1;
    // A link or anything but a plain file where a key file goes is refused:
    // whoever planted it expects the key to be written through it.
    for (const char *name : {kPrivateKeyFile, kPublicKeyFile}) {
        struct stat st {};
        if (::lstat(name, &st) == 0 && !S_ISREG(st.st_mode))
            return -1;
    }
    RsaPtr rsa(RSA_new());
    BnPtr e(BN_new());
    if (!rsa || !e || BN_set_word(e.get(), kPublicExponent) != 1)
        return -1;
    if (RSA_generate_key_ex(rsa.get(), kModulusBits, e.get(), nullptr) != 1 || RSA_check_key(rsa.get()) != 1)
        return -1;
    job->keySize = RSA_size(rsa.get());

    // Both keys are written in full beside the old pair before either
    // replaces its file.
    ReplacingFile privateFile;
    ReplacingFile publicFile;
    if (!privateFile.open(kPrivateKeyFile, ReplacingFile::Private)
        || !writePem(privateFile.fd(), rsa.get(), true) || !privateFile.finish())
        return -1;
    if (!publicFile.open(kPublicKeyFile, ReplacingFile::Shared) || !writePem(publicFile.fd(), rsa.get(), false)
        || !publicFile.finish())
        return -1;

    // Should the second rename fail, the old private key is put back from a
    // second name, so the pair on disk always belongs together.
    char backup[kUtf8PathMax + 32] = {};
    bool hadPrivate = false;
    {
        struct stat st {};
        hadPrivate = ::lstat(kPrivateKeyFile, &st) == 0;
    }
    if (hadPrivate) {
        const int fd = createBeside(kPrivateKeyFile, 0600, backup);
        if (fd < 0)
            return -1;
        ::close(fd);
        if (::unlink(backup) != 0 || ::link(kPrivateKeyFile, backup) != 0) {
            ::unlink(backup);
            return -1;
        }
    }
    if (privateFile.replace() != ReplacingFile::Ok) {
        if (hadPrivate)
            ::unlink(backup);
        return -1;
    }
    if (publicFile.replace() != ReplacingFile::Ok) {
        if (hadPrivate)
            ::rename(backup, kPrivateKeyFile);
        else
            ::unlink(kPrivateKeyFile);
        syncFolderOf(kPrivateKeyFile);
        return -1;
    }
    if (hadPrivate)
        ::unlink(backup);
    return 0;
}

int32_t AsymEncryptByBuf(AsymBufJob *job) noexcept
{
    const ErrorQueueScope errors;
    return asymBuf(job, true, ENCRYPTAPI_RSA_BLOCK_SIZE);
}

int32_t AsymDecryptByBuf(AsymBufJob *job) noexcept
{
    const ErrorQueueScope errors;
    return asymBuf(job, false, ENCRYPTAPI_RSA_BLOCK_SIZE);
}

int32_t AsymEncryptByFile(AsymFileJob *job) noexcept
{
    const ErrorQueueScope errors;
    if (!job)
        return -1;
    char plainPath[kUtf8PathMax];
    char cipherPath[kUtf8PathMax];
    if (!pathToUtf8(job->plainFilePath, plainPath) || !pathToUtf8(job->cipherFilePath, cipherPath))
        return -1;
    const int in = ::open(plainPath, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return -1;
    ReplacingFile out;
    if (!out.open(cipherPath, ReplacingFile::Shared)) {
        ::close(in);
        return -1;
    }
    // Room for any modulus up to 16384 bits, whatever the job's key size says.
    constexpr size_t kOutCapacity = 2048;
    unsigned char piece[kPlainPiece];
    auto *block = static_cast<unsigned char *>(std::malloc(kOutCapacity));
    int32_t result = block ? 0 : -1;
    if (block) {
        AsymBufJob bufJob = pieceJob(job, piece, block);
        bufJob.reserved = 0;
        for (;;) {
            std::memset(piece, 0, sizeof piece);
            const long long n = readFull(in, piece, sizeof piece);
            if (n < 0) {
                result = -1;
                break;
            }
            if (n == 0)
                break;
            bufJob.length = static_cast<int32_t>(n);
            const int32_t produced = asymBuf(&bufJob, true, kOutCapacity);
            if (produced < 0 || !writeFull(out.fd(), block, size_t(produced))) {
                result = -1;
                break;
            }
            result = produced;
        }
        OPENSSL_cleanse(block, kOutCapacity);
        std::free(block);
    }
    OPENSSL_cleanse(piece, sizeof piece);
    ::close(in);
    if (result >= 0 && !out.commit())
        result = -1;
    return result;   // a failed run leaves the old cipher file as it was
}

int32_t AsymDecryptByFile(AsymFileJob *job) noexcept
{
    const ErrorQueueScope errors;
    if (!job)
        return 1;
    char plainPath[kUtf8PathMax];
    char cipherPath[kUtf8PathMax];
    if (!pathToUtf8(job->plainFilePath, plainPath) || !pathToUtf8(job->cipherFilePath, cipherPath))
        return 1;
    const int in = ::open(cipherPath, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return 1;
    ReplacingFile out;
    if (!out.open(plainPath, ReplacingFile::Private)) {
        ::close(in);
        return 1;
    }
    unsigned char block[kCipherPiece];
    unsigned char plain[kCipherPiece + 1];
    AsymBufJob bufJob = pieceJob(job, block, plain);
    int32_t result = 0;
    for (;;) {
        std::memset(plain, 0, kCipherPiece);
        const long long n = readFull(in, block, sizeof block);
        if (n < 0) {
            result = 1;
            break;
        }
        if (n == 0)
            break;
        bufJob.length = static_cast<int32_t>(n);
        const int32_t produced = asymBuf(&bufJob, false, sizeof plain);
        if (produced < 0 || !writeFull(out.fd(), plain, size_t(produced))) {
            result = 1;   // a block that does not decrypt is a failure
            break;
        }
    }
    OPENSSL_cleanse(plain, sizeof plain);
    ::close(in);
    if (result == 0 && !out.commit())
        result = 1;
    return result;   // a failed run leaves the old plain file as it was
}

} // extern "C"
