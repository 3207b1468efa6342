// libFuzzer target: the key-file readers over arbitrary file contents.  The
// first input byte picks the length asked for (EncryptGetKey,
// CSEncryptGetKey) and the RSA mode; the rest is the file.  The raw readers
// must return exactly the file's first bytes; the PEM readers behind the RSA
// buffer functions must refuse what is not a key of the mode's kind without
// prompting for a pass phrase and write at most one 1024-bit block.

#include "EncryptApi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string &workFolder()
{
    static const std::string folder = [] {
        const char *base = std::getenv("TMPDIR");
        std::string f = std::string(base && *base ? base : "/tmp") + "/fuzz-keyfile-" + std::to_string(getpid());
        mkdir(f.c_str(), 0700);
        return f;
    }();
    return folder;
}

void setPath(char16_t (&field)[ENCRYPTAPI_PATH_UNITS], const std::u16string &path)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, path.c_str(), (path.size() + 1) * sizeof(char16_t));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t length = data[0];
    const uint8_t *content = data + 1;
    const size_t contentSize = size - 1;
    const std::string file = workFolder() + "/key.bin";
    FILE *f = std::fopen(file.c_str(), "wb");
    if (!f)
        return 0;
    if (contentSize > 0 && std::fwrite(content, 1, contentSize, f) != contentSize) {
        std::fclose(f);
        return 0;
    }
    std::fclose(f);
    const std::u16string path(file.begin(), file.end());

    // Raw readers: exactly `length` bytes of room.
    std::vector<unsigned char> buffer(size_t(length) + 1, 0xEE);
    const int32_t got = EncryptGetKey(path.c_str(), buffer.data(), length);
    const size_t kept = contentSize < size_t(length) ? contentSize : size_t(length);
    if (got != (contentSize >= size_t(length) ? 0 : 1))
        std::abort();
    if (std::memcmp(buffer.data(), content, kept) != 0)
        std::abort();
    for (size_t i = kept; i < size_t(length); ++i) {
        if (buffer[i] != 0)
            std::abort();
    }
    if (buffer[size_t(length)] != 0xEE)   // one byte past the room
        std::abort();
    unsigned char *copy = CSEncryptGetKey(path.c_str(), length);
    if ((copy != nullptr) != (length > 0 && contentSize >= size_t(length)))
        std::abort();
    if (copy && std::memcmp(copy, content, size_t(length)) != 0)
        std::abort();
    std::free(copy);

    // PEM readers, both modes: a refusal or one block of at most 128 bytes.
    static const unsigned char plain[16] = {'k', 'e', 'y', '-', 'f', 'i', 'l', 'e'};
    for (int32_t mode = 0; mode <= 1; ++mode) {
        std::vector<unsigned char> block(128);
        AsymBufJob job;
        std::memset(&job, 0, sizeof job);
        job.source = plain;
        job.destination = block.data();
        setPath(job.keyFilePath, path);
        job.length = sizeof plain;
        job.mode = mode;
        const int32_t produced = AsymEncryptByBuf(&job);
        if (produced != -1 && (produced <= 0 || produced > 128))
            std::abort();
    }
    return 0;
}
