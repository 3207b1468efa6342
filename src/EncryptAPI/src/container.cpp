// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: LGPL-2.1-or-later

// Encrypted file container ("ACP" container, formats 2, 3 and 4): the
// exported file functions. The container itself is read and written in
// containercore.cpp; destinations are written by the output rule of
// replacingfile.h, beside themselves and renamed into place once whole: a
// run that fails leaves the old file as it was.

#include "containercore.h"
#include "internal.h"

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace encapi;

namespace {

constexpr size_t kA3DataOffset = 75 + 2;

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

// An open source file, closed with the object.
struct OpenSource {
    int fd = -1;
    struct stat st {};

    explicit OpenSource(const char *path)
    {
        fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd >= 0 && ::fstat(fd, &st) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~OpenSource()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenSource(const OpenSource &) = delete;
    OpenSource &operator=(const OpenSource &) = delete;
};

// The checks of a job both file functions make first: a job and a key
// pointer, a cipher the container can use, two paths that convert.
bool usableJob(const FileCryptJob *job, char (&source)[kUtf8PathMax], char (&destination)[kUtf8PathMax])
{
    return job && job->key && fileCipherSupported(job->algorithm, job->keySize)
        && pathToUtf8(job->sourcePath, source) && pathToUtf8(job->destinationPath, destination);
}

// DecryptByFile, with the format taken from the source just opened when
// `detectFormat` is set (the path wrappers: one open for both).
int32_t decryptFile(FileCryptJob *job, bool detectFormat)
{
    const ErrorQueueScope errors;
    char source[kUtf8PathMax];
    char destination[kUtf8PathMax];
    if (!usableJob(job, source, destination))
        return 1;

    const OpenSource in(source);
    if (in.fd < 0)
        return 1;
    FileSource bytes(in.fd, in.st.st_size);
    if (detectFormat)
        job->format = containerFormat(bytes);
    // Plain output is readable by its owner only, and replaces an old
    // destination only once it is whole.
    ReplacingFile out;
    ReplacingFile::Options options;
    options.access = ReplacingFile::Private;
    options.input = &in.st;
    if (out.open(destination, options) != ReplacingFile::Ok)
        return 1;
    FileSink sink(out.fd());
    const int32_t result = readContainer(bytes, job->format, job->algorithm, job->keySize, job->header, sink);
    if (result != 0)
        return result;   // no partial plain text is left behind
    return out.commit() ? 0 : 1;
}

// A job of the path wrappers: the two paths, a key pointer the container
// functions never read through, AES-128 unless the caller says otherwise.
bool pathJob(FileCryptJob &job, const char16_t *source, const char16_t *destination)
{
    static const unsigned char kUnusedKey[16] = {};
    std::memset(&job, 0, sizeof job);
    if (!copyPath(job.sourcePath, source) || !copyPath(job.destinationPath, destination))
        return false;
    job.key = kUnusedKey;
    job.keySize = 128;
    job.algorithm = ENCRYPTAPI_ALG_AES;
    return true;
}

} // namespace

extern "C" {

int32_t CheckAcpFileVer(const char16_t *path) noexcept
{
    char local[kUtf8PathMax];
    if (!pathToUtf8(path, local))
        return ENCRYPTAPI_FORMAT_UNREADABLE;
    const OpenSource in(local);
    if (in.fd < 0)
        return ENCRYPTAPI_FORMAT_UNREADABLE;
    return containerFormat(FileSource(in.fd, in.st.st_size));
}

int32_t EncryptByFile(FileCryptJob *job) noexcept
{
    const ErrorQueueScope errors;
    char source[kUtf8PathMax];
    char destination[kUtf8PathMax];
    if (!usableJob(job, source, destination))
        return 1;

    const OpenSource in(source);
    if (in.fd < 0)
        return 1;
    // Written beside the destination; the old file stays until the new one
    // is whole. The destination is never the source.
    ReplacingFile out;
    ReplacingFile::Options options;
    options.input = &in.st;
    if (out.open(destination, options) != ReplacingFile::Ok)
        return 1;
    FileSource plain(in.fd, in.st.st_size);
    FileSink sink(out.fd());
    if (writeContainer(plain, job->format, job->algorithm, job->keySize, job->header, sink) != 0)
        return 1;
    return out.commit() ? 0 : 1;
}

int32_t DecryptByFile(FileCryptJob *job) noexcept
{
    return decryptFile(job, false);
}

int32_t EncryptByFilePath(const char16_t *source, const char16_t *destination) noexcept
{
    FileCryptJob job;
    if (!pathJob(job, source, destination))
        return -1;
    job.format = ENCRYPTAPI_FORMAT_4;
    initContainerHeader(job.header);
    // 1 has always meant "done" here; a failure gets a code of its own.
    return EncryptByFile(&job) == 0 ? 1 : -1;
}

int32_t DecryptByFilePath(const char16_t *source, const char16_t *destination) noexcept
{
    FileCryptJob job;
    if (!pathJob(job, source, destination))
        return 1;
    return decryptFile(&job, true);
}

int32_t CSEncryptByFile(const char16_t *source, const char16_t *destination, const unsigned char *key,
                        int32_t keySize, int32_t algorithm) noexcept
{
    FileCryptJob job;
    if (!pathJob(job, source, destination))
        return -1;
    job.key = key;
    job.keySize = keySize;
    job.algorithm = algorithm;
    job.format = ENCRYPTAPI_FORMAT_4;
    initContainerHeader(job.header);
    // 1 has always meant "done" here; a failure gets a code of its own.
    return EncryptByFile(&job) == 0 ? 1 : -1;
}

int32_t CSDecryptByFile(const char16_t *source, const char16_t *destination, const unsigned char *key,
                        int32_t keySize, int32_t algorithm) noexcept
{
    FileCryptJob job;
    if (!pathJob(job, source, destination))
        return 0;
    job.key = key;
    job.keySize = keySize;
    job.algorithm = algorithm;
    if (decryptFile(&job, true) != 0)
        return 0;
    return job.header[kA3DataOffset + 10];
}

} // extern "C"
