// RSA key pair generation and PKCS#1 v1.5 operations with PEM key files.

#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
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

// Creates (or truncates) a file with the given mode and opens it as a stream.
FILE *createStream(const char *path, mode_t mode)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0)
        return nullptr;
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        return nullptr;
    }
    FILE *stream = ::fdopen(fd, "wb");
    if (!stream)
        ::close(fd);
    return stream;
}

RSA *readKey(const char16_t *keyFilePath, int32_t mode)
{
    char path[kUtf8PathMax];
    if (!pathToUtf8(keyFilePath, path))
        return nullptr;
    FILE *stream = std::fopen(path, "rbe");
    if (!stream)
        return nullptr;
    RSA *rsa = mode == ENCRYPTAPI_RSA_MODE_PUBLIC ? PEM_read_RSA_PUBKEY(stream, nullptr, nullptr, nullptr)
                                                  : PEM_read_RSAPrivateKey(stream, nullptr, nullptr, nullptr);
    std::fclose(stream);
    return rsa;
}

// One RSA operation.  `capacity` is the room behind the destination, or 0
// when the caller vouches for one RSA block.
int32_t asymBuf(const AsymBufJob *job, bool encrypt, size_t capacity)
{
    if (!job || job->reserved != 0)
        return -1;
    if (job->mode != ENCRYPTAPI_RSA_MODE_PUBLIC && job->mode != ENCRYPTAPI_RSA_MODE_PRIVATE)
        return -1;
    if (!job->source || !job->destination || job->length < 0)
        return -1;
    RSA *rsa = readKey(job->keyFilePath, job->mode);
    if (!rsa) {
        ERR_clear_error();
        return -1;
    }
    int32_t result = -1;
    const int blockSize = RSA_size(rsa);
    if (blockSize > 0 && (capacity == 0 || size_t(blockSize) <= capacity)) {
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
    ERR_clear_error();
    return result;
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

int32_t AsymGetKey(AsymBufJob *job)
{
    if (!job || job->reserved != 0)
        return 1;
    int32_t result = -1;
    RSA *rsa = RSA_new();
    BIGNUM *e = BN_new();
    FILE *stream = nullptr;
    if (!rsa || !e)
        goto done;
    if (BN_set_word(e, kPublicExponent) != 1)
        goto done;
    if (RSA_generate_key_ex(rsa, kModulusBits, e, nullptr) != 1)
        goto done;
    if (RSA_check_key(rsa) != 1)
        goto done;
    job->keySize = RSA_size(rsa);

    stream = createStream(kPrivateKeyFile, 0600);
    if (!stream)
        goto done;
    if (PEM_write_RSAPrivateKey(stream, rsa, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        std::fclose(stream);
        stream = nullptr;
        goto done;
    }
    if (std::fclose(stream) != 0) {
        stream = nullptr;
        goto done;
    }
    stream = createStream(kPublicKeyFile, 0644);
    if (!stream)
        goto done;
    if (PEM_write_RSA_PUBKEY(stream, rsa) != 1) {
        std::fclose(stream);
        stream = nullptr;
        goto done;
    }
    if (std::fclose(stream) != 0)
        goto done;
    result = 0;

done:
    RSA_free(rsa);   // clears the private key
    BN_free(e);
    ERR_clear_error();
    return result;
}

int32_t AsymEncryptByBuf(AsymBufJob *job)
{
    return asymBuf(job, true, 0);
}

int32_t AsymDecryptByBuf(AsymBufJob *job)
{
    return asymBuf(job, false, 0);
}

int32_t AsymEncryptByFile(AsymFileJob *job)
{
    if (!job)
        return -1;
    char plainPath[kUtf8PathMax];
    char cipherPath[kUtf8PathMax];
    if (!pathToUtf8(job->plainFilePath, plainPath) || !pathToUtf8(job->cipherFilePath, cipherPath))
        return -1;
    const int in = ::open(plainPath, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return -1;
    const int out = ::open(cipherPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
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
            if (produced < 0 || !writeFull(out, block, size_t(produced))) {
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
    if (::close(out) != 0)
        result = -1;
    return result;
}

int32_t AsymDecryptByFile(AsymFileJob *job)
{
    if (!job)
        return 1;
    char plainPath[kUtf8PathMax];
    char cipherPath[kUtf8PathMax];
    if (!pathToUtf8(job->plainFilePath, plainPath) || !pathToUtf8(job->cipherFilePath, cipherPath))
        return 1;
    const int in = ::open(cipherPath, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return 1;
    const int out = ::open(plainPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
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
        if (produced < 0 || !writeFull(out, plain, size_t(produced))) {
            result = 1;   // a block that does not decrypt is a failure
            break;
        }
    }
    OPENSSL_cleanse(plain, sizeof plain);
    ::close(in);
    if (::close(out) != 0)
        result = 1;
    return result;
}

} // extern "C"
