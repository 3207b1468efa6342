// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the raw key-file readers (EncryptGetKey, CSEncryptGetKey)
// over arbitrary file contents.  The first input byte is the length asked
// for, the rest the file; both readers must return exactly the file's first
// bytes, and EncryptGetKey zeros the rest of its buffer and nothing beyond.

#include "EncryptApi.h"
#include "fuzzsupport.h"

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
    static const std::string folder = makeFuzzFolder("keyfile");
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t length = data[0];
    const uint8_t *content = data + 1;
    const size_t contentSize = size - 1;
    const std::u16string path = writeInputFile(workFolder() + "/key.bin", content, contentSize);
    if (path.empty())
        return 0;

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
    return 0;
}
