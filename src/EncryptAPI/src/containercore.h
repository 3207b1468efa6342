// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ENCRYPTAPI_CONTAINERCORE_H
#define ENCRYPTAPI_CONTAINERCORE_H

// The encrypted file container, read and written between byte sources and
// sinks: the library's file functions run it on open files, the programs
// built on the library on bytes they have read once (so that what was
// checked is what is decrypted). Plain C++: no Qt, no OpenSSL, nothing
// exported.

#include <cstddef>
#include <cstdint>

namespace encapi {

// Bytes to read: at any offset (the reader), or one piece after the other
// (the writer).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual long long size() const = 0;
    // Up to `length` bytes at `offset`: the number read (less only at the
    // end), or -1 on an error.
    virtual long long readAt(void *buffer, size_t length, long long offset) const = 0;
    // The next up to `length` bytes, as readAt.
    virtual long long readNext(void *buffer, size_t length) = 0;
};

class FileSource final : public ByteSource {
public:
    FileSource(int fd, long long size) : fd_(fd), size_(size) {}
    long long size() const override { return size_; }
    long long readAt(void *buffer, size_t length, long long offset) const override;
    long long readNext(void *buffer, size_t length) override;

private:
    int fd_;
    long long size_;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const unsigned char *data, size_t size) : data_(data), size_(size) {}
    long long size() const override { return static_cast<long long>(size_); }
    long long readAt(void *buffer, size_t length, long long offset) const override;
    long long readNext(void *buffer, size_t length) override;

private:
    const unsigned char *data_;
    size_t size_;
    size_t next_ = 0;
};

// Where bytes go: appended, and (the writer's header) at an offset already
// written.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(const void *data, size_t length) = 0;
    virtual bool writeAt(const void *data, size_t length, long long offset) = 0;
};

class FileSink final : public ByteSink {
public:
    explicit FileSink(int fd) : fd_(fd) {}
    bool write(const void *data, size_t length) override;
    bool writeAt(const void *data, size_t length, long long offset) override;

private:
    int fd_;
};

// A caller's buffer of `capacity` bytes; writing beyond it fails.
class MemorySink final : public ByteSink {
public:
    MemorySink(unsigned char *buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {}
    bool write(const void *data, size_t length) override;
    bool writeAt(const void *data, size_t length, long long offset) override;
    size_t size() const { return used_; }

private:
    unsigned char *buffer_;
    size_t capacity_;
    size_t used_ = 0;
};

// The format of the container in `in`, as CheckAcpFileVer gives it for a
// file: 1 shorter than 55 bytes or unreadable, 2 no magic, 3, 4.
int32_t containerFormat(const ByteSource &in);

// The header initialiser of the path wrappers: magic, range skeletons,
// version, creation time and attribute records, CRC.
void initContainerHeader(unsigned char *header);

// The container reader: `in` of `format` (2, 3 or 4; 1 is read like 2)
// decrypted into `out`, `header` (ENCRYPTAPI_HEADER_SIZE bytes) filled as
// DecryptByFile fills the job's. The results of DecryptByFile: 0, 1 (an
// error reading or writing, no memory, a cipher that cannot be set up), 2
// (a malformed header or payload). The algorithm and key size must be
// supported by the container functions.
int32_t readContainer(const ByteSource &in, int32_t format, int32_t algorithm, int32_t keySize,
                      unsigned char *header, ByteSink &out);

// The container writer: all of `plain`, read piece by piece, encrypted into
// a container of `format` (2, or any other value for the 96-byte header
// prepared in `header`, completed here). 0, or 1 on any failure.
int32_t writeContainer(ByteSource &plain, int32_t format, int32_t algorithm, int32_t keySize,
                       unsigned char *header, ByteSink &out);

// A whole container held in memory, read as DecryptByFilePath reads a file
// (format from its bytes, AES-128): 0, 1 or 2. `plain` must hold `size`
// bytes (the plain text is never longer than its container); `plainSize`
// gets its length.
int32_t decryptContainerBytes(const unsigned char *data, size_t size, unsigned char *plain, size_t *plainSize);

// `plain` written to the open file `fd` as EncryptByFilePath writes its
// destination (format 4, AES-128, a fresh pad). True when all of it was
// written.
bool encryptContainerTo(int fd, const unsigned char *plain, size_t size);

} // namespace encapi

#endif // ENCRYPTAPI_CONTAINERCORE_H
