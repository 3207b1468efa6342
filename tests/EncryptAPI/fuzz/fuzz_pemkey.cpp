// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the PEM key-file readers behind the RSA buffer functions
// over arbitrary file contents (the first input byte is ignored, so the seeds
// are shared with the raw readers' target).  In both modes a file must be
// refused unless it holds a key of the mode's kind, without asking for a pass
// phrase, and at most one 1024-bit block may be written.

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
    static const std::string folder = makeFuzzFolder("pemkey");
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
    const uint8_t *content = data + 1;
    const size_t contentSize = size - 1;
    const std::u16string path = writeInputFile(workFolder() + "/key.bin", content, contentSize);
    if (path.empty())
        return 0;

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
