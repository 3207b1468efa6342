// Encrypted file container ("ACP" container, formats 2, 3 and 4).
//
// The payload is streamed straight between source and destination in large
// chunks; memory use does not depend on the file size.  The header of a
// format-4 file is written first with a zero payload size and completed once
// the payload is known, so no intermediate file is needed.  Destinations are
// written beside themselves and renamed into place once whole: a run that
// fails leaves the old file as it was.

#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace encapi;

namespace {

constexpr size_t kMagicSize = 4;
constexpr size_t kRangeRecordSize = 11;
constexpr size_t kRangeTableOffset = 4;
constexpr size_t kFormat3HeaderSize = 95;
constexpr size_t kVersionCheckSize = 55;
constexpr long long kPayloadOffset4 = ENCRYPTAPI_HEADER_SIZE + ENCRYPTAPI_PAD_SIZE; // 367

// Attribute records: tag, offset of the record in the header, data size.
struct AttributeSlot {
    unsigned char tag;
    size_t offset;
    size_t fieldSize;
};
constexpr AttributeSlot kAttributes[4] = {
    {0xA1, 48, 4},
    {0xA2, 55, 17},
    {0xA3, 75, 11},
    {0xA4, 89, 4},
};
constexpr size_t kA3DataOffset = 75 + 2;
constexpr size_t kA4DataOffset = 89 + 2;
constexpr size_t kCrcCoveredBytes = 89;

// Version bytes written into the 0xA1 record.
constexpr unsigned char kWrittenVersion[4] = {1, 0, 72, 10};
// Attribute bytes written into the 0xA3 record.
constexpr unsigned char kWrittenAttributes[11] = {1, 1, 1, 2, 3, 2, 3, 1, 1, 2, 4};
// Version text that marks format 3.
constexpr char kFormat3Version[] = "1.0.072.004";

const char kMagic[kMagicSize] = {'Z', 'A', 'R', 'O'};

void putRange(unsigned char *header, int slot, unsigned char type, uint32_t offset, uint32_t size)
{
    unsigned char *r = header + kRangeTableOffset + size_t(slot) * kRangeRecordSize;
    r[0] = type;
    r[1] = 9;
    putLe32(r + 2, offset);
    putLe32(r + 6, size);
    r[10] = 1;
}

void putHeaderCrc(unsigned char *header)
{
    header[89] = 0xA4;
    header[90] = 5;
    putLe32(header + kA4DataOffset, crcRegister(0xFFFFFFFFu, header, kCrcCoveredBytes));
    header[95] = 0;
}

// Header initialiser of the path wrappers: magic, range skeletons, the four
// attribute records with version, creation time and attribute bytes.
void initHeader(unsigned char *header)
{
    std::memset(header, 0, ENCRYPTAPI_HEADER_SIZE);
    std::memcpy(header, kMagic, kMagicSize);
    for (int slot = 0; slot < 4; ++slot)
        putRange(header, slot, static_cast<unsigned char>(slot + 1), 0, 0);

    header[48] = 0xA1;
    header[49] = 5;
    std::memcpy(header + 50, kWrittenVersion, sizeof kWrittenVersion);
    header[54] = 1;

    header[55] = 0xA2;
    header[56] = 18;
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm utc {};
    gmtime_r(&now.tv_sec, &utc);
    char text[32] = {};
    std::snprintf(text, sizeof text, "%d%d%d%d%d%d%d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(now.tv_nsec / 1000000));
    std::memcpy(header + 57, text, 17);   // at most 17 characters; zero-filled
    header[74] = 1;

    header[75] = 0xA3;
    header[76] = 12;
    std::memcpy(header + kA3DataOffset, kWrittenAttributes, sizeof kWrittenAttributes);
    header[88] = 1;

    putHeaderCrc(header);
}

// Copies a zero-terminated path into a record field; false when it does not
// fit (it is never shortened).
bool copyPath(char16_t (&field)[ENCRYPTAPI_PATH_UNITS], const char16_t *path)
{
    const int units = pathUnits(path);
    if (units < 0)
        return false;
    std::memcpy(field, path, sizeof(char16_t) * size_t(units + 1));
    return true;
}

// True when `path` names the file open as `fd` (through a link or not).
bool sameFile(int fd, const char *path)
{
    struct stat sa {}, sb {};
    if (fstat(fd, &sa) != 0)
        return true;   // cannot tell: refuse rather than risk the source
    if (::stat(path, &sb) != 0)
        return false;  // no such file yet
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Owns the descriptors and buffers of one container run.
struct ContainerRun {
    int in = -1;
    unsigned char *buffer = nullptr;
    size_t bufferSize = 0;   // a multiple of kUnit
    unsigned char key[kDerivedKeySize] = {};
    unsigned char pad[ENCRYPTAPI_PAD_SIZE] = {};

    ~ContainerRun()
    {
        if (buffer) {
            OPENSSL_cleanse(buffer, bufferSize);
            std::free(buffer);
        }
        OPENSSL_cleanse(key, sizeof key);
        OPENSSL_cleanse(pad, sizeof pad);
        if (in >= 0)
            ::close(in);
    }

    // A chunk buffer for `expected` bytes of data: small files get a small
    // buffer, large ones at most kIoChunk.
    bool allocate(long long expected)
    {
        size_t size = kIoChunk;
        if (expected >= 0 && static_cast<unsigned long long>(expected) < kIoChunk)
            size = (static_cast<size_t>(expected) / kUnit + 1) * kUnit;
        buffer = static_cast<unsigned char *>(std::malloc(size));
        bufferSize = buffer ? size : 0;
        return buffer != nullptr;
    }
};

// Header parse of format 4 into the job's header.  Returns false on a parse
// failure; `end` receives the position after the last record.
bool parseHeader(const unsigned char *h, size_t length, unsigned char *jobHeader, size_t &end)
{
    size_t pos = kMagicSize;
    int slots = 0;
    while (pos < length) {
        const unsigned char type = h[pos];
        unsigned char flag = 0;
        if (type >= 1 && type <= 4) {
            if (slots >= 4 || pos + kRangeRecordSize > length)
                return false;
            std::memcpy(jobHeader + kRangeTableOffset + size_t(slots) * kRangeRecordSize, h + pos,
                        kRangeRecordSize);
            ++slots;
            flag = h[pos + kRangeRecordSize - 1];
            pos += kRangeRecordSize;
        } else if (type >= 0xA1 && type <= 0xA4) {
            const AttributeSlot &slot = kAttributes[type - 0xA1];
            if (pos + 2 > length)
                return false;
            const size_t l = h[pos + 1];
            if (l < 1 || l > slot.fieldSize + 1 || pos + l + 2 > length)
                return false;
            jobHeader[slot.offset] = type;
            jobHeader[slot.offset + 1] = static_cast<unsigned char>(l);
            std::memcpy(jobHeader + slot.offset + 2, h + pos + 2, l - 1);
            flag = h[pos + l + 1];
            jobHeader[slot.offset + 2 + slot.fieldSize] = flag;
            pos += l + 2;
        } else {
            return false;
        }
        if (flag == 0)
            break;
    }
    end = pos;
    return true;
}

// Decrypts `payloadSize` bytes of payload starting at `payloadOffset` into
// the destination.  Returns 0, 1 (I/O) or 2 (malformed payload).
int32_t decryptPayload(ContainerRun &run, int out, const FileCryptJob &job, long long payloadOffset,
                       long long payloadSize)
{
    if (payloadSize == 0)
        return 0;
    if (payloadSize < 18 || (payloadSize - 2) % 16 != 0)
        return 2;
    unsigned char trailer[2];
    if (preadFull(run.in, trailer, 2, payloadOffset + payloadSize - 2) != 2)
        return 1;
    const int zeros = parseTrailer(trailer);
    if (zeros < 0)
        return 2;

    UnitCipher cipher;
    if (!cipher.init(false, job.algorithm, job.keySize, run.key))
        return 1;

    long long left = payloadSize - 2;   // whole units
    long long offset = payloadOffset;
    while (left > 0) {
        const size_t part = left < static_cast<long long>(run.bufferSize) ? static_cast<size_t>(left) : run.bufferSize;
        if (preadFull(run.in, run.buffer, part, offset) != static_cast<long long>(part))
            return 1;
        if (!cipher.run(run.buffer, run.buffer, part))
            return 1;
        left -= static_cast<long long>(part);
        offset += static_cast<long long>(part);
        const size_t keep = left == 0 ? part - size_t(zeros) : part;
        if (!writeFull(out, run.buffer, keep))
            return 1;
    }
    return 0;
}

} // namespace

extern "C" {

int32_t CheckAcpFileVer(const char16_t *path) noexcept
{
    char local[kUtf8PathMax];
    if (!pathToUtf8(path, local))
        return ENCRYPTAPI_FORMAT_UNREADABLE;
    const int fd = ::open(local, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ENCRYPTAPI_FORMAT_UNREADABLE;
    unsigned char head[kVersionCheckSize];
    const long long n = readFull(fd, head, sizeof head);
    ::close(fd);
    if (n != static_cast<long long>(sizeof head))
        return ENCRYPTAPI_FORMAT_UNREADABLE;
    if (std::memcmp(head, kMagic, kMagicSize) != 0)
        return ENCRYPTAPI_FORMAT_2;

    // The format-3 version, held as text, compared part by part.
    const char *p = kFormat3Version;
    for (int part = 0; part < 4; ++part) {
        char *next = nullptr;
        const long value = std::strtol(p, &next, 10);
        if (next == p || value != head[50 + part])
            return ENCRYPTAPI_FORMAT_4;
        p = (*next == '.') ? next + 1 : next;
    }
    return ENCRYPTAPI_FORMAT_3;
}

int32_t EncryptByFile(FileCryptJob *job) noexcept
{
    const ErrorQueueScope errors;
    if (!job || !job->key)
        return 1;
    if (!fileCipherSupported(job->algorithm, job->keySize))
        return 1;
    char source[kUtf8PathMax];
    char destination[kUtf8PathMax];
    if (!pathToUtf8(job->sourcePath, source) || !pathToUtf8(job->destinationPath, destination))
        return 1;

    ContainerRun run;
    if (!makePad(run.pad, sizeof run.pad))
        return 1;
    deriveKey(run.pad, sizeof run.pad, run.key);

    run.in = ::open(source, O_RDONLY | O_CLOEXEC);
    if (run.in < 0)
        return 1;
    if (sameFile(run.in, destination))
        return 1;   // the destination is the source: leave it alone
    struct stat st {};
    if (fstat(run.in, &st) != 0 || !run.allocate(static_cast<long long>(st.st_size)))
        return 1;
    // Written beside the destination; the old file stays until the new one is whole.
    ReplacingFile out;
    if (!out.open(destination, ReplacingFile::Shared))
        return 1;
    const bool withHeader = job->format != ENCRYPTAPI_FORMAT_2;
    if (withHeader && !writeFull(out.fd(), job->header, ENCRYPTAPI_HEADER_SIZE))
        return 1;   // its sizes and CRC are filled in after the payload
    if (!writeFull(out.fd(), run.pad, sizeof run.pad))
        return 1;

    UnitCipher cipher;
    if (!cipher.init(true, job->algorithm, job->keySize, run.key))
        return 1;
    const unsigned long long sizeLimit = 0xFFFFFFFFull - kPayloadOffset4 - 2;
    unsigned long long total = 0;
    for (;;) {
        const long long n = readFull(run.in, run.buffer, run.bufferSize);
        if (n < 0)
            return 1;
        if (n == 0)
            break;
        total += static_cast<unsigned long long>(n);
        if (total > sizeLimit)
            return 1;   // the range record cannot describe the payload
        size_t units = static_cast<size_t>(n);
        const size_t rest = units % kUnit;
        if (rest != 0) {
            std::memset(run.buffer + units, 0, kUnit - rest);
            units += kUnit - rest;
        }
        if (!cipher.run(run.buffer, run.buffer, units) || !writeFull(out.fd(), run.buffer, units))
            return 1;
        if (static_cast<size_t>(n) < run.bufferSize)
            break;   // short read: end of file
    }
    uint32_t payload = 0;
    if (total > 0) {
        char trailer[3] = {};
        std::snprintf(trailer, sizeof trailer, "%02d", static_cast<int>((kUnit - total % kUnit) % kUnit));
        if (!writeFull(out.fd(), trailer, 2))
            return 1;
        payload = static_cast<uint32_t>((total + kUnit - 1) / kUnit * kUnit + 2);
    }

    if (withHeader) {
        putRange(job->header, 0, 1, 4, 44);
        putRange(job->header, 1, 2, 48, 48);
        putRange(job->header, 2, 3, ENCRYPTAPI_HEADER_SIZE, ENCRYPTAPI_PAD_SIZE);
        putRange(job->header, 3, 4, static_cast<uint32_t>(kPayloadOffset4), payload);
        putHeaderCrc(job->header);
        if (::pwrite(out.fd(), job->header, ENCRYPTAPI_HEADER_SIZE, 0) != ENCRYPTAPI_HEADER_SIZE)
            return 1;
    }
    return out.commit() ? 0 : 1;
}

int32_t DecryptByFile(FileCryptJob *job) noexcept
{
    const ErrorQueueScope errors;
    if (!job || !job->key)
        return 1;
    if (!fileCipherSupported(job->algorithm, job->keySize))
        return 1;
    const int32_t format = job->format;
    const size_t headerLength = format == ENCRYPTAPI_FORMAT_4 ? ENCRYPTAPI_HEADER_SIZE
                              : format == ENCRYPTAPI_FORMAT_3 ? kFormat3HeaderSize
                                                              : 0;
    char source[kUtf8PathMax];
    char destination[kUtf8PathMax];
    if (!pathToUtf8(job->sourcePath, source) || !pathToUtf8(job->destinationPath, destination))
        return 1;

    ContainerRun run;
    run.in = ::open(source, O_RDONLY | O_CLOEXEC);
    if (run.in < 0)
        return 1;
    if (sameFile(run.in, destination))
        return 1;
    struct stat st {};
    if (fstat(run.in, &st) != 0)
        return 1;
    const long long fileSize = st.st_size;
    // Plain output is readable by its owner only, and replaces an old
    // destination only once it is whole.
    ReplacingFile out;
    if (!out.open(destination, ReplacingFile::Private))
        return 1;

    bool payloadPresent = true;   // false: success with an empty destination
    long long padOffset = static_cast<long long>(headerLength);
    long long payloadOffset = 0;
    long long payloadSize = 0;
    if (headerLength > 0) {
        unsigned char header[ENCRYPTAPI_HEADER_SIZE];
        const long long got = preadFull(run.in, header, headerLength, 0);
        if (got < 0)
            return 1;
        if (got != static_cast<long long>(headerLength))
            return 2;
        if (format == ENCRYPTAPI_FORMAT_4) {
            size_t end = 0;
            if (!parseHeader(header, headerLength, job->header, end) || end < 7) {
                std::memset(job->header + kA3DataOffset, 0, 11);
                return 2;
            }
            if (crcRegister(0xFFFFFFFFu, header, end - 7) != getLe32(job->header + kA4DataOffset))
                return 2;

            // The last slot of each type counts.
            long long padSize = 0;
            for (int slot = 0; slot < 4; ++slot) {
                const unsigned char *r = job->header + kRangeTableOffset + size_t(slot) * kRangeRecordSize;
                if (r[0] == 3) {
                    padOffset = getLe32(r + 2);
                    padSize = getLe32(r + 6);
                } else if (r[0] == 4) {
                    payloadOffset = getLe32(r + 2);
                    payloadSize = getLe32(r + 6);
                }
            }
            if (padSize == 0 || payloadSize == 0)
                payloadPresent = false;
        }
    }

    if (payloadPresent) {
        const long long padRead = preadFull(run.in, run.pad, sizeof run.pad, padOffset);
        if (padRead < 0)
            return 1;
        payloadPresent = padRead == static_cast<long long>(sizeof run.pad);   // else too short to hold a pad
    }
    if (payloadPresent) {
        deriveKey(run.pad, sizeof run.pad, run.key);
        if (format == ENCRYPTAPI_FORMAT_4) {
            // A payload reaching past the end of the file stops there.
            const long long available = fileSize > payloadOffset ? fileSize - payloadOffset : 0;
            if (payloadSize > available)
                payloadSize = available;
        } else {
            payloadOffset = padOffset + ENCRYPTAPI_PAD_SIZE;
            payloadSize = fileSize > payloadOffset ? fileSize - payloadOffset : 0;
        }
        if (!run.allocate(payloadSize))
            return 1;
        const int32_t result = decryptPayload(run, out.fd(), *job, payloadOffset, payloadSize);
        if (result != 0)
            return result;   // no partial plain text is left behind
    }
    if (!out.commit())
        return 1;
    if (format != ENCRYPTAPI_FORMAT_4)
        std::memset(job->header + kA3DataOffset, 1, 11);
    return 0;
}

int32_t EncryptByFilePath(const char16_t *source, const char16_t *destination) noexcept
{
    static const unsigned char kUnusedKey[16] = {};
    FileCryptJob job;
    std::memset(&job, 0, sizeof job);
    if (!copyPath(job.sourcePath, source) || !copyPath(job.destinationPath, destination))
        return -1;
    job.key = kUnusedKey;
    job.keySize = 128;
    job.algorithm = ENCRYPTAPI_ALG_AES;
    job.format = ENCRYPTAPI_FORMAT_4;
    initHeader(job.header);
    // 1 has always meant "done" here; a failure gets a code of its own.
    return EncryptByFile(&job) == 0 ? 1 : -1;
}

int32_t DecryptByFilePath(const char16_t *source, const char16_t *destination) noexcept
{
    static const unsigned char kUnusedKey[16] = {};
    FileCryptJob job;
    std::memset(&job, 0, sizeof job);
    if (!copyPath(job.sourcePath, source) || !copyPath(job.destinationPath, destination))
        return 1;
    job.format = CheckAcpFileVer(job.sourcePath);
    job.key = kUnusedKey;
    job.keySize = 128;
    job.algorithm = ENCRYPTAPI_ALG_AES;
    return DecryptByFile(&job);
}

int32_t CSEncryptByFile(const char16_t *source, const char16_t *destination, const unsigned char *key,
                        int32_t keySize, int32_t algorithm) noexcept
{
    FileCryptJob job;
    std::memset(&job, 0, sizeof job);
    if (!copyPath(job.sourcePath, source) || !copyPath(job.destinationPath, destination))
        return -1;
    job.key = key;
    job.keySize = keySize;
    job.algorithm = algorithm;
    job.format = ENCRYPTAPI_FORMAT_4;
    initHeader(job.header);
    // 1 has always meant "done" here; a failure gets a code of its own.
    return EncryptByFile(&job) == 0 ? 1 : -1;
}

int32_t CSDecryptByFile(const char16_t *source, const char16_t *destination, const unsigned char *key,
                        int32_t keySize, int32_t algorithm) noexcept
{
    FileCryptJob job;
    std::memset(&job, 0, sizeof job);
    if (!copyPath(job.sourcePath, source) || !copyPath(job.destinationPath, destination))
        return 0;
    job.key = key;
    job.keySize = keySize;
    job.algorithm = algorithm;
    job.format = CheckAcpFileVer(job.sourcePath);
    if (DecryptByFile(&job) != 0)
        return 0;
    return job.header[kA3DataOffset + 10];
}

} // extern "C"
