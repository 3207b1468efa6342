// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: LGPL-2.1-or-later

// Encrypted file container ("ACP" container, formats 2, 3 and 4) between
// byte sources and sinks.
//
// The payload is streamed in large chunks; memory use does not depend on the
// size of the data. The header of a format-4 container is written first with
// a zero payload size and completed once the payload is known.

#include "containercore.h"

#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <openssl/crypto.h>
#include <unistd.h>

namespace encapi {

namespace {

constexpr size_t kMagicSize = 4;
constexpr size_t kRangeRecordSize = 11;
// Range records follow the 4-byte magic. Each is 11 bytes: a type, a length byte of 9, a
// little-endian 32-bit offset, a 32-bit size and a flag. The four of them fill bytes 4 to 47, and
// the 0xA1 record starts at 48.
constexpr size_t kRangeTableOffset = 4;
// A format-3 header is 95 bytes long, and its pad is read from offset 95.
constexpr size_t kFormat3HeaderSize = 95;
// containerFormat needs the 4 magic bytes and the version bytes 50 to 53, and 55 bytes cover both.
constexpr size_t kVersionCheckSize = 55;
constexpr long long kPayloadOffset4 = ENCRYPTAPI_HEADER_SIZE + ENCRYPTAPI_PAD_SIZE; // 367

// Attribute records: tag, offset of the record in the header, data size.
struct AttributeSlot {
    unsigned char tag;
    // offset is the position of the tag byte. A record takes fieldSize + 3 bytes: the tag, a
    // length byte of fieldSize + 1, the data and a flag. For 0xA1, that is tag 48, length 5, data
    // 50 to 53 and flag 54.
    size_t offset;
    size_t fieldSize;
};
// Indexed by tag minus 0xA1 in parseHeader.
constexpr AttributeSlot kAttributes[4] = {
    {0xA1, 48, 4},
    {0xA2, 55, 17},
    {0xA3, 75, 11},
    {0xA4, 89, 4},
};
// The data of 0xA3 starts after its tag and length byte and fills bytes 77 to 87.
constexpr size_t kA3DataOffset = 75 + 2;
constexpr size_t kA4DataOffset = 89 + 2;
// The CRC covers bytes 0 to 88, which is everything before the 0xA4 record.
constexpr size_t kCrcCoveredBytes = 89;

// Version bytes written into the 0xA1 record.
constexpr unsigned char kWrittenVersion[4] = {1, 0, 72, 10};
// Attribute bytes written into the 0xA3 record.
constexpr unsigned char kWrittenAttributes[11] = {1, 1, 1, 2, 3, 2, 3, 1, 1, 2, 4};
// Version text that marks format 3.
constexpr char kFormat3Version[] = "1.0.072.004";

const char kMagic[kMagicSize] = {'Z', 'A', 'R', 'O'};

// Slots 0 to 3 start at 4 + slot * 11. A flag of 1 tells parseHeader that another record follows.
void putRange(unsigned char *header, int slot, unsigned char type, uint32_t offset, uint32_t size)
{
    unsigned char *r = header + kRangeTableOffset + size_t(slot) * kRangeRecordSize;
    r[0] = type;
    r[1] = 9;
    putLe32(r + 2, offset);
    putLe32(r + 6, size);
    r[10] = 1;
}

// Writes the 7-byte 0xA4 record at 89: the CRC goes in bytes 91 to 94, as crcRegister returns it
// with no final inversion. The flag 0 in byte 95 ends the record chain.
void putHeaderCrc(unsigned char *header)
{
    header[89] = 0xA4;
    header[90] = 5;
    putLe32(header + kA4DataOffset, crcRegister(0xFFFFFFFFu, header, kCrcCoveredBytes));
    header[95] = 0;
}

// The buffers and key material of one container run.
struct ContainerRun {
    unsigned char *buffer = nullptr;
    size_t bufferSize = 0;   // a multiple of kUnit
    unsigned char key[kDerivedKeySize] = {};
    unsigned char pad[ENCRYPTAPI_PAD_SIZE] = {};

    ContainerRun() = default;
    ContainerRun(const ContainerRun &) = delete;
    ContainerRun &operator=(const ContainerRun &) = delete;
    // Wipes the chunk buffer, which held plain or decrypted data, as well as the key and the pad.
    ~ContainerRun()
    {
        if (buffer) {
            OPENSSL_cleanse(buffer, bufferSize);
            std::free(buffer);
        }
        OPENSSL_cleanse(key, sizeof key);
        OPENSSL_cleanse(pad, sizeof pad);
    }

    // A chunk buffer for `expected` bytes of data: small data gets a small
    // buffer, large data at most kIoChunk.
    bool allocate(long long expected)
    {
        // The size is strictly larger than expected, rounded to whole units. For example, with
        // 16-byte units, 20 bytes give 32 and 32 bytes give 48. A small source then arrives in one
        // short read, which ends writeContainer's loop, and the zero-fill of a partial unit stays
        // inside the buffer. A negative expected size gets kIoChunk.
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
    // Bytes 0 to 3 are skipped; the magic is checked only by containerFormat.
    size_t pos = kMagicSize;
    int slots = 0;
    while (pos < length) {
        const unsigned char type = h[pos];
        unsigned char flag = 0;
        // Range records are copied into the next free table slot in the order they appear, up to
        // four of them; the slot position does not depend on the type byte. The flag is their last
        // byte.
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
        // A zero flag ends the chain, and end points just past that record.
        if (flag == 0)
            break;
    }
    end = pos;
    return true;
}

// Decrypts `payloadSize` bytes of payload starting at `payloadOffset` into
// `out`.  Returns 0, 1 (I/O) or 2 (malformed payload).
int32_t decryptPayload(ContainerRun &run, const ByteSource &in, ByteSink &out, int32_t algorithm, int32_t keySize,
                       long long payloadOffset, long long payloadSize)
{
    if (payloadSize == 0)
        return 0;
    // A payload must be at least one 16-byte unit plus the 2 trailer bytes, with nothing else. A
    // payload of size 0 is accepted above as empty.
    if (payloadSize < 18 || (payloadSize - 2) % 16 != 0)
        return 2;
    unsigned char trailer[2];
    if (in.readAt(trailer, 2, payloadOffset + payloadSize - 2) != 2)
        return 1;
    const int zeros = parseTrailer(trailer);
    if (zeros < 0)
        return 2;

    UnitCipher cipher;
    if (!cipher.init(false, algorithm, keySize, run.key))
        return 1;

    // Only the unit bytes are decrypted; the trailer is read separately above.
    long long left = payloadSize - 2;   // whole units
    long long offset = payloadOffset;
    while (left > 0) {
        // Each chunk is decrypted in place in the run buffer, and it never exceeds bufferSize.
        const size_t part = left < static_cast<long long>(run.bufferSize) ? static_cast<size_t>(left) : run.bufferSize;
        if (in.readAt(run.buffer, part, offset) != static_cast<long long>(part))
            return 1;
        if (!cipher.run(run.buffer, run.buffer, part))
            return 1;
        left -= static_cast<long long>(part);
        offset += static_cast<long long>(part);
        // The zero-fill bytes are dropped only from the final chunk, where the writer appended
        // them. For example, a final chunk of 32 bytes with zeros 12 writes 20 bytes.
        const size_t keep = left == 0 ? part - size_t(zeros) : part;
        if (!out.write(run.buffer, keep))
            return 1;
    }
    return 0;
}

} // namespace

// Returns fewer bytes than asked only at the end of the file, and -1 on a read error.
long long FileSource::readAt(void *buffer, size_t length, long long offset) const
{
    return preadFull(fd_, buffer, length, offset);
}

long long FileSource::readNext(void *buffer, size_t length)
{
    return readFull(fd_, buffer, length);
}

// A negative offset gives -1, an offset at or past the end gives 0, and otherwise the copy is
// limited to the bytes left.
long long MemorySource::readAt(void *buffer, size_t length, long long offset) const
{
    if (offset < 0)
        return -1;
    if (static_cast<unsigned long long>(offset) >= size_)
        return 0;
    const size_t available = size_ - static_cast<size_t>(offset);
    const size_t n = length < available ? length : available;
    std::memcpy(buffer, data_ + offset, n);
    return static_cast<long long>(n);
}

// The cursor advances only by the bytes actually read.
long long MemorySource::readNext(void *buffer, size_t length)
{
    const long long n = readAt(buffer, length, static_cast<long long>(next_));
    if (n > 0)
        next_ += static_cast<size_t>(n);
    return n;
}

bool FileSink::write(const void *data, size_t length)
{
    return writeFull(fd_, data, length);
}

// Writes at an absolute offset without moving the descriptor's file position; writeContainer uses
// this to rewrite the header after the payload.
bool FileSink::writeAt(const void *data, size_t length, long long offset)
{
    auto *p = static_cast<const unsigned char *>(data);
    size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(fd_, p + done, length - done, static_cast<off_t>(offset + done));
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Appends, or fails without writing anything when the data does not fit into the remaining
// capacity.
bool MemorySink::write(const void *data, size_t length)
{
    if (length > capacity_ - used_)
        return false;
    std::memcpy(buffer_ + used_, data, length);
    used_ += length;
    return true;
}

// Overwrites only bytes that have already been written; it never extends the data.
bool MemorySink::writeAt(const void *data, size_t length, long long offset)
{
    if (offset < 0 || static_cast<unsigned long long>(offset) > used_ || length > used_ - size_t(offset))
        return false;
    std::memcpy(buffer_ + offset, data, length);
    return true;
}

// A source shorter than 55 bytes is unreadable, and one without the magic is format 2, which is a
// bare pad and payload. Version bytes 50 to 53 equal to 1, 0, 72 and 4 mark format 3, and anything
// else is format 4. The kWrittenVersion bytes end in 10, so containers written here read as format
// 4.
int32_t containerFormat(const ByteSource &in)
{
    unsigned char head[kVersionCheckSize];
    if (in.readAt(head, sizeof head, 0) != static_cast<long long>(sizeof head))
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
        // After the fourth part, next points at the terminating NUL and the loop ends.
        p = (*next == '.') ? next + 1 : next;
    }
    return ENCRYPTAPI_FORMAT_3;
}

// Fills in the magic, four empty range records of types 1 to 4, and the 0xA1, 0xA2 and 0xA3
// records. The CRC comes last. writeContainer replaces the ranges and the CRC once the payload
// size is known.
void initContainerHeader(unsigned char *header)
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
    // A length byte of 18 means 17 data bytes plus 1.
    header[56] = 18;
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm utc {};
    gmtime_r(&now.tv_sec, &utc);
    char text[32] = {};
    // The fields are not zero-padded, so the width of the text varies with the date and time.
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

int32_t readContainer(const ByteSource &in, int32_t format, int32_t algorithm, int32_t keySize,
                      unsigned char *jobHeader, ByteSink &out)
{
    // Format 2 has no header, so its pad starts at offset 0.
    const size_t headerLength = format == ENCRYPTAPI_FORMAT_4 ? ENCRYPTAPI_HEADER_SIZE
                              : format == ENCRYPTAPI_FORMAT_3 ? kFormat3HeaderSize
                                                              : 0;
    const long long fileSize = in.size();
    ContainerRun run;
    bool payloadPresent = true;   // false: success with an empty destination
    long long padOffset = static_cast<long long>(headerLength);
    long long payloadOffset = 0;
    long long payloadSize = 0;
    if (headerLength > 0) {
        unsigned char header[ENCRYPTAPI_HEADER_SIZE];
        const long long got = in.readAt(header, headerLength, 0);
        if (got < 0)
            return 1;
        // A read error returns 1, while a header that is too short is malformed and returns 2.
        if (got != static_cast<long long>(headerLength))
            return 2;
        if (format == ENCRYPTAPI_FORMAT_4) {
            size_t end = 0;
            // The final record must be the 7-byte 0xA4, so end - 7 is where the CRC coverage
            // stops. For example, a header from putHeaderCrc gives end 96, so bytes 0 to 88 are
            // checked. A failed parse clears the 0xA3 data.
            if (!parseHeader(header, headerLength, jobHeader, end) || end < 7) {
                std::memset(jobHeader + kA3DataOffset, 0, 11);
                return 2;
            }
            if (crcRegister(0xFFFFFFFFu, header, end - 7) != getLe32(jobHeader + kA4DataOffset))
                return 2;

            // The last slot of each type counts.
            long long padSize = 0;
            for (int slot = 0; slot < 4; ++slot) {
                const unsigned char *r = jobHeader + kRangeTableOffset + size_t(slot) * kRangeRecordSize;
                if (r[0] == 3) {
                    padOffset = getLe32(r + 2);
                    padSize = getLe32(r + 6);
                } else if (r[0] == 4) {
                    payloadOffset = getLe32(r + 2);
                    payloadSize = getLe32(r + 6);
                }
            }
            // A zero pad or payload size succeeds with nothing written; writeContainer records a
            // payload size of 0 for an empty source.
            if (padSize == 0 || payloadSize == 0)
                payloadPresent = false;
        }
    }

    if (payloadPresent) {
        const long long padRead = in.readAt(run.pad, sizeof run.pad, padOffset);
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
            // In formats 2 and 3, the payload runs from just after the pad to the end of the file.
            payloadOffset = padOffset + ENCRYPTAPI_PAD_SIZE;
            payloadSize = fileSize > payloadOffset ? fileSize - payloadOffset : 0;
        }
        if (!run.allocate(payloadSize))
            return 1;
        const int32_t result = decryptPayload(run, in, out, algorithm, keySize, payloadOffset, payloadSize);
        if (result != 0)
            return result;
    }
    // Formats 2 and 3 carry no 0xA3 record, so its 11 data bytes in the job header are set to 1.
    if (format != ENCRYPTAPI_FORMAT_4)
        std::memset(jobHeader + kA3DataOffset, 1, 11);
    return 0;
}

// Writes in this order: a random pad, the key derived from it, the header as given (left out for
// format 2), the pad, the encrypted chunks and the trailer. After that it rewrites the header in
// place with the ranges and the CRC, so the sink must support writeAt at offset 0.
int32_t writeContainer(ByteSource &plain, int32_t format, int32_t algorithm, int32_t keySize,
                       unsigned char *header, ByteSink &out)
{
    ContainerRun run;
    if (!makePad(run.pad, sizeof run.pad))
        return 1;
    deriveKey(run.pad, sizeof run.pad, run.key);
    if (!run.allocate(plain.size()))
        return 1;
    const bool withHeader = format != ENCRYPTAPI_FORMAT_2;
    if (withHeader && !out.write(header, ENCRYPTAPI_HEADER_SIZE))
        return 1;   // its sizes and CRC are filled in after the payload
    if (!out.write(run.pad, sizeof run.pad))
        return 1;

    UnitCipher cipher;
    if (!cipher.init(true, algorithm, keySize, run.key))
        return 1;
    // Keeps the rounded payload plus its 2-byte trailer within the 32-bit size field.
    const unsigned long long sizeLimit = 0xFFFFFFFFull - kPayloadOffset4 - 2;
    unsigned long long total = 0;
    for (;;) {
        const long long n = plain.readNext(run.buffer, run.bufferSize);
        if (n < 0)
            return 1;
        if (n == 0)
            break;
        total += static_cast<unsigned long long>(n);
        if (total > sizeLimit)
            return 1;   // the range record cannot describe the payload
        // readNext fills the whole buffer except at the end of the data, so a partial unit occurs
        // only in the last chunk. Its zero-fill is the count the trailer records.
        size_t units = static_cast<size_t>(n);
        const size_t rest = units % kUnit;
        if (rest != 0) {
            std::memset(run.buffer + units, 0, kUnit - rest);
            units += kUnit - rest;
        }
        if (!cipher.run(run.buffer, run.buffer, units) || !out.write(run.buffer, units))
            return 1;
        // When the data size is an exact multiple of bufferSize, the loop ends on one more
        // readNext that returns 0.
        if (static_cast<size_t>(n) < run.bufferSize)
            break;   // short read: end of the data
    }
    uint32_t payload = 0;
    if (total > 0) {
        char trailer[3] = {};
        // For example, 20 bytes give (16 - 4) % 16 = 12, written as "12", and 32 bytes give "00".
        // An empty source gets no trailer and a payload size of 0.
        std::snprintf(trailer, sizeof trailer, "%02d", static_cast<int>((kUnit - total % kUnit) % kUnit));
        if (!out.write(trailer, 2))
            return 1;
        payload = static_cast<uint32_t>((total + kUnit - 1) / kUnit * kUnit + 2);
    }

    if (withHeader) {
        // Range 1 covers the range records at 4 to 47, range 2 the attribute records at 48 to 95,
        // range 3 the pad after the header, and range 4 the payload at 367. For example, 20 plain
        // bytes record a payload of 34.
        putRange(header, 0, 1, 4, 44);
        putRange(header, 1, 2, 48, 48);
        putRange(header, 2, 3, ENCRYPTAPI_HEADER_SIZE, ENCRYPTAPI_PAD_SIZE);
        putRange(header, 3, 4, static_cast<uint32_t>(kPayloadOffset4), payload);
        putHeaderCrc(header);
        if (!out.writeAt(header, ENCRYPTAPI_HEADER_SIZE, 0))
            return 1;
    }
    return 0;
}

// Detects the format from the bytes themselves and always decrypts with AES-128. plainSize is set
// to 0 on failure.
int32_t decryptContainerBytes(const unsigned char *data, size_t size, unsigned char *plain, size_t *plainSize)
{
    const ErrorQueueScope errors;
    MemorySource in(data, size);
    MemorySink out(plain, size);
    unsigned char header[ENCRYPTAPI_HEADER_SIZE] = {};
    const int32_t result = readContainer(in, containerFormat(in), ENCRYPTAPI_ALG_AES, 128, header, out);
    *plainSize = result == 0 ? out.size() : 0;
    return result;
}

// Always writes a format-4, AES-128 container with a fresh header and a new random pad. fd must
// accept pwrite at offset 0.
bool encryptContainerTo(int fd, const unsigned char *plain, size_t size)
{
    const ErrorQueueScope errors;
    MemorySource in(plain, size);
    FileSink out(fd);
    unsigned char header[ENCRYPTAPI_HEADER_SIZE];
    initContainerHeader(header);
    return writeContainer(in, ENCRYPTAPI_FORMAT_4, ENCRYPTAPI_ALG_AES, 128, header, out) == 0;
}

} // namespace encapi
